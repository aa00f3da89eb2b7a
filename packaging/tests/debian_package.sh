#!/bin/sh
# Builds the Debian package into a temporary folder, checks the dependencies it declares,
# and starts the application from the menu entry's command out of the unpacked package.
#
#   debian_package.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >/dev/null)
deb=$(ls "$tmp"/out/grocella_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6printsupport6 libstdc++6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$need" || fail "Depends lacks $need: $depends"
done

root=$tmp/root
dpkg-deb -x "$deb" "$root"
# Only the application on every user's search path: no generic names that clash with
# other packages' commands.
[ "$(ls "$root/usr/bin")" = grocella ] || fail "usr/bin holds: $(ls "$root/usr/bin")"
for helper in cdb grocella-drive; do
  [ -x "$root/usr/lib/grocella/$helper" ] || fail "usr/lib/grocella/$helper missing"
done
entry=$root/usr/share/applications/com.quillmoor.Grocella.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$command" = grocella ] || fail "unexpected menu command: $command"

# The menu runs the command through the search path, as the desktop does.
export HOME="$tmp/home" PATH="$root/usr/bin:$PATH"
unset XDG_DATA_HOME
mkdir -p "$HOME"
rc=0
QT_QPA_PLATFORM=offscreen timeout 10 $command >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] || fail "$command ended with status $rc"
cmp -s "$HOME/.local/share/grocella/std_item.lst" "$root/usr/share/grocella/std_item.new" ||
  fail "the packaged application did not set up the user's catalogue"
echo "package $(basename "$deb") starts from its menu entry"
