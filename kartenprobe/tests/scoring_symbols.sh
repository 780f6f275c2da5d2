#!/bin/sh
# Whether a program holds the scoring: its symbols as nm names them, all
# of them (with) or none (without).
#
#     scoring_symbols.sh <program> with|without
set -eu
program=$1
expected=$2
symbols=$(nm -C "$program")
# A symbol of the rules both programs have: the reading worked.
echo "$symbols" | grep -q 'kartenprobe::Button1Click(' || { echo "no symbols read from $program" >&2; exit 1; }
status=0
for name in 'kartenprobe::Bewertung(' 'kartenprobe::Sieger(' 'kartenprobe::Button5Click(' 'kartenprobe::Button6Click(' \
    'kartenprobe::SiegerAnsage[' 'kartenprobe::BewerteAnsage[' \
    'kartenprobe::TForm1::Button5Click(' 'kartenprobe::TForm1::Button6Click(' 'kartenprobe::TForm1::kBewertung'; do
    if echo "$symbols" | grep -qF "$name"; then
        [ "$expected" = with ] || { echo "$program holds $name" >&2; status=1; }
    else
        [ "$expected" = without ] || { echo "$program lacks $name" >&2; status=1; }
    fi
done
exit $status
