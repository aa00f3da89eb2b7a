#!/usr/bin/env bash
# The application under a screen reader's eyes: a virtual display, a D-Bus session of its
# own with the accessibility bus and registry, the application started in a copy of its
# folder over a small data set, and check_tree.py reading it through the bus.
# Usage: run_a11y.sh APPDIR   (the staged application folder: grocella and its data)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
appdir=$(cd "$1" && pwd)

if [ -z "${GROCELLA_A11Y_INNER:-}" ]; then
  for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (at-spi2-core, dbus, xvfb)"; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi"; exit 1; }
  export GROCELLA_A11Y_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi || true
  kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

cp -r "$appdir"/. "$work"/
rm -f "$work"/*.gcl "$work"/*.rcp "$work"/*.txt "$work"/gc32.cfg "$work"/category.* "$work"/std_item.*
# Two categories, today's list with one ticked entry, one recipe (Windows-1252 text).
python3 - "$work" <<'PY'
import sys
d = sys.argv[1] + "/"
f30 = lambda s: s.ljust(30)[:30].encode("cp1252")
open(d + "category.lst", "wb").write(f30("Dairy") + f30("Pantry"))
open(d + "std_item.lst", "wb").write(f30("Dairy") + f30("Eggs") + f30("Dairy") + f30("Milk")
                                     + f30("Pantry") + f30("Flour"))
open(d + "My Shopping List.gcl", "wb").write("Dairy° Eggs\r\n*Dairy° Milk\r\n".encode("cp1252"))
open(d + "Lemon Cake.rcp", "wb").write("Dairy° Eggs\r\n".encode("cp1252"))
open(d + "Lemon Cake.txt", "wb").write(b"Beat the eggs.")
PY

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$work/grocella" >"$work/app.log" 2>&1 &
app_pid=$!
status=0
/usr/bin/python3 "$here/check_tree.py" || status=$?
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL the application ended during the walk"; cat "$work/app.log"; status=1
fi
exit $status
