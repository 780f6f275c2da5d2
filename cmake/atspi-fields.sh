#!/usr/bin/env bash
# The real executable's first edit field set and inserted into through the
# accessibility bridge, as assistive technology does it (AT-SPI's
# EditableText over D-Bus, cmake/atspi_fields.py): under an Xvfb and a
# session bus of its own with the accessibility bus.
#   cmake/atspi-fields.sh <program> <common/include/common/fields.h>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${KT_ATSPI_INNER:-}" ]; then
    exec "$here/../common/testing/with-xvfb" -- env KT_ATSPI_INNER=1 dbus-run-session -- "$0" "$@"
fi
program=$1
limits=$2
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
enabled=""
for _ in $(seq 100); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null 2>&1 \
        && { enabled=yes; break; }
    sleep 0.1
done
[ -n "$enabled" ] || { cat "$work/at-spi.log" >&2; echo "atspi-fields: the accessibility bus did not start" >&2; exit 1; }
"$program" >"$work/program.log" 2>&1 &
pids+=($!)
/usr/bin/python3 -u "$here/atspi_fields.py" "$(basename "$program")" "$limits"
