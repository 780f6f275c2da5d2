#!/usr/bin/env bash
# Runs the benchmarks from a build made with -DKT_BENCH=ON (./run bench does
# both). Each part prints its table; the lines starting with "row" are the
# figures for README.md.
#   bench/bench.sh BUILD_DIR [start] [phases] [click] [paste] [rules] [soak] [heard]
# KT_BENCH_PAIRS (start-up pairs, default 31), KT_BENCH_CYCLES (click cycles,
# default per window) and KT_SOAK_CLICKS (default 1000000) shorten a run.
set -euo pipefail
dir=$1
shift
parts=${*:-start phases click paste rules soak heard}
pairs=${KT_BENCH_PAIRS:-31}
cycles=${KT_BENCH_CYCLES:+--cycles $KT_BENCH_CYCLES}
soak_clicks=${KT_SOAK_CLICKS:-1000000}
# Every X server here comes from the project's one Xvfb starter.
with_xvfb="$(cd "$(dirname "$0")/.." && pwd)/common/testing/with-xvfb"
screen=1280x1024x24
# A command on a server of its own (DISPLAY).
xvfb() { "$with_xvfb" --screen "$screen" -- "$@"; }
# A command on two servers: DISPLAY, and XBENCH_BASELINE_DISPLAY for the
# baseline's.
two_xvfb() {
    # shellcheck disable=SC2016 # expanded by the inner shell, on the outer server
    xvfb bash -c 'export XBENCH_BASELINE_DISPLAY=$DISPLAY; exec "$0" --screen "$1" -- "${@:2}"' \
        "$with_xvfb" "$screen" "$@"
}

program() { find "$dir" -maxdepth 3 -type f -name "$1" -perm -u+x | head -n 1; }
# "<program>:<folder>" for each program (the build's programs.txt), and for
# the first program of each folder.
programs=$(awk '{ print $1 ":" $2 }' "$dir/programs.txt")
first_of_folders=$(awk '!seen[$2]++ { print $1 ":" $2 }' "$dir/programs.txt")

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?')"
for part in $parts; do
    case $part in
    start)
        # Each program against the same-look baseline and the truly bare
        # window, in turns; in C, in German (the toolkit's translations),
        # and as on GNOME.
        german=(--env LC_ALL=de_DE.UTF-8 --env LANG=de_DE.UTF-8 --env "LOCPATH=$dir/common/tests/locales")
        for desktop in plain German GNOME; do
            options=(--pairs "$pairs")
            [ "$desktop" = German ] && options+=(--label "plain X, de_DE.UTF-8" "${german[@]}")
            [ "$desktop" = GNOME ] && options+=(--label "as on GNOME" --env XDG_CURRENT_DESKTOP=GNOME)
            for pair in $programs; do
                xvfb "$dir/bench/startbench" "${options[@]}" -- "$(program "${pair%%:*}")" \
                    -- "$dir/bench/baseline_${pair##*:}" -- "$dir/bench/bare_${pair##*:}"
            done
        done
        ;;
    phases)
        # The start's steps, medians over fresh processes, in C and German.
        for language in C.UTF-8 de_DE.UTF-8; do
            for pair in $programs; do
                name=${pair%%:*}
                echo "start steps, $name, $language, median of $pairs processes (ms)"
                for _ in $(seq "$pairs"); do
                    LC_ALL=$language LANG=$language LOCPATH="$dir/common/tests/locales" \
                        xvfb "$dir/bench/startphases_$name"
                done | awk -F '\t' '
                    { if (!($1 in seen)) { seen[$1] = 1; order[++steps] = $1 } values[$1, ++count[$1]] = $2 }
                    END {
                        for (s = 1; s <= steps; ++s) {
                            step = order[s]; n = count[step]
                            for (i = 1; i <= n; ++i) sorted[i] = values[step, i]
                            for (i = 2; i <= n; ++i) { v = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > v; --j) sorted[j + 1] = sorted[j]; sorted[j + 1] = v }
                            median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
                            printf "  %-32s %8.2f\n", step, median
                            printf "phase\t%s\t%s\t%s\t%.2f\n", "'"$name"'", "'"$language"'", step, median
                        }
                    }'
            done
        done
        ;;
    click)
        # Each folder's first program whose folder names its clicks.
        for pair in $first_of_folders; do
            bench=$dir/bench/clickbench_${pair%%:*}
            [ -x "$bench" ] || continue
            # shellcheck disable=SC2086
            two_xvfb "$bench" $cycles "$(program "${pair%%:*}")" "$dir/bench/baseline_${pair##*:}"
        done
        ;;
    paste)
        # Each program whose folder names a field to paste into; one process
        # per size, so that each peak memory is its own.
        for pair in $programs; do
            bench=$dir/bench/pastebench_${pair%%:*}
            [ -x "$bench" ] || continue
            echo "paste, ${pair%%:*}"
            for chars in 40000 250000 1000000 10000000 100000000; do
                xvfb "$bench" "$chars"
            done
        done
        ;;
    rules)
        for pair in $first_of_folders; do
            "$dir/bench/rulebench_${pair%%:*}"
        done
        ;;
    soak)
        for pair in $first_of_folders; do
            soak=$dir/bench/soak_${pair%%:*}
            if [ -x "$soak" ]; then "$soak" "$soak_clicks"; fi
        done
        ;;
    heard)
        # From the key to Orca's speech: each program's screen-reader play
        # beside Orca, each key pressed once Orca is idle.
        root=$(cd "$(dirname "$0")/.." && pwd)
        for pair in $programs; do
            name=${pair%%:*}
            built=$(cd "$(dirname "$(program "$name")")" && pwd)/$name
            (cd "$root/${pair##*:}/tests" &&
                "$root/common/testing/with-orca" python3 "$root/bench/heard/keytospeech.py" "heard_$name.py" "$built")
        done
        ;;
    *)
        echo "unknown part $part (start, phases, click, paste, rules, soak, heard)" >&2
        exit 2
        ;;
    esac
done
