#!/usr/bin/env bash
# What every program shares knows no program: no file in bench/, common/ or
# cmake/ names one of the programs or their folders, in its path or its
# text, as a word of its own or as part of an identifier, target or path
# (tst_<name>_window, <folder>/window.h). Prose (*.md) is left out. The
# project's name may be a program's too; it is the project's, and allowed,
# as the package's or the source release's name (followed by "_" or "-" and
# a version, "*", a variable or "dbgsym") and inside the application ids'
# prefix.
#   cmake/names-no-program.sh <source dir> <project> <app id prefix> <name>...
set -u
cd "$1" || exit 1
project=$2
prefix=$3
shift 3
names=$(printf '%s|' "$@")
names=${names%|}
pattern="(^|[^[:alnum:]])($names)([^[:alnum:]]|\$)"
escape() { sed 's/[.[\*^$/]/\\&/g' <<<"$1"; }
# The project's own uses, taken out of each line before it is searched.
project_uses="s/$(escape "$prefix")//Ig; s/$(escape "$project")[-_]([0-9*\$<@{]|dbgsym)//Ig"
folders=(bench common cmake)
found=$({
    find "${folders[@]}" -not -name '*.md' | grep -iE "$pattern" | sed 's/$/: its name/'
    grep -rnIi --exclude='*.md' -E "$pattern" "${folders[@]}" |
        sed -E 's/^([^:]*:[0-9]*:)/\1\x01/' |
        while IFS=$'\x01' read -r where text; do
            grep -qiE "$pattern" <<<"$(sed -E "$project_uses" <<<"$text")" && printf '%s%s\n' "$where" "$text"
        done
})
if [ -n "$found" ]; then
    printf '%s\n' "$found"
    echo "FAIL: ${folders[*]} serve every program, but these name one of: $*"
    echo "What is about one program alone goes into its folder, beside its fuzz driver;"
    echo "what the shared code needs to know of it is a property of its target (cmake/Program.cmake)."
    exit 1
fi
echo "PASS: ${folders[*]} name none of: $*"
