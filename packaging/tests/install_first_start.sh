#!/bin/sh
# Installs the build into a temporary prefix and starts the installed copy with a fresh
# home folder: the user's data folder is set up with the delivered catalogue, nothing is
# written to the installed folder, and a second start keeps what the user changed.
#
#   install_first_start.sh BUILD_DIR
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
shared=$prefix/share/grocella
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/grocella/grocella-drive share/grocella/category.new share/grocella/std_item.new \
         share/applications/com.quillmoor.Grocella.desktop \
         share/metainfo/com.quillmoor.Grocella.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.quillmoor.Grocella.svg \
         share/icons/hicolor/16x16/apps/com.quillmoor.Grocella.png \
         share/icons/hicolor/256x256/apps/com.quillmoor.Grocella.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -s "$shared/std_item.new" ] || fail "the delivered catalogue is empty"
# Only the application is on the search path; its helpers lie in the package's folder.
extra=$(ls "$prefix/bin" | grep -vx grocella || true)
[ -z "$extra" ] || fail "bin holds more than grocella: $extra"
if [ -e "$prefix/bin/grocella" ]; then
  [ -x "$prefix/lib/grocella/cdb" ] || fail "the help viewer is not in lib/grocella"
fi

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot > "$tmp/installed.before"

export HOME="$tmp/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
user=$HOME/.local/share/grocella
drive() { "$prefix/lib/grocella/grocella-drive" --user-data > "$tmp/transcript" 2>&1 ||
            { cat "$tmp/transcript" >&2; fail "the driver failed"; }; }

# First start: the delivered catalogue becomes the user's; the user adds a category.
drive <<'SCRIPT'
start
show globals
answer input "Zz My Own Category"
menu mu_NewCategory
close
SCRIPT
grep -qF "global DataPath \"$user/\"" "$tmp/transcript" || fail "data folder is not $user/"
cmp -s "$user/std_item.lst" "$shared/std_item.new" || fail "items not set up from the delivered ones"
size=$(stat -c %s "$shared/category.new")
head -c "$size" "$user/category.lst" | cmp -s - "$shared/category.new" ||
  fail "categories not set up from the delivered ones"
[ -z "$(find "$user" -name '*.new')" ] || fail ".new files left in the user folder"
[ -f "$user/gc32.cfg" ] || fail "no settings written to the user folder"

# The help viewer is started from the package's own folder.
drive <<'SCRIPT'
start
menu MU_Inst
show launches
close
SCRIPT
grep -qF "launch file=\"$prefix/lib/grocella/cdb " "$tmp/transcript" ||
  { cat "$tmp/transcript" >&2; fail "the help viewer is not started from lib/grocella"; }

# Second start: no upgrade question (it would be an unanswered dialog), the change stays.
drive <<'SCRIPT'
start
show CatList
close
SCRIPT
grep -q '"Zz My Own Category' "$tmp/transcript" || fail "the user's category is lost"
cmp -s "$user/std_item.lst" "$shared/std_item.new" || fail "items changed on the second start"

# XDG_DATA_HOME, when set, is where the data goes.
XDG_DATA_HOME="$tmp/xdg" drive <<'SCRIPT'
start
close
SCRIPT
cmp -s "$tmp/xdg/grocella/std_item.lst" "$shared/std_item.new" || fail "XDG_DATA_HOME not used"

# The real application, off screen, sets up the user's folder the same way at its start.
if [ -x "$prefix/bin/grocella" ]; then
  export HOME="$tmp/home2"
  mkdir -p "$HOME"
  rc=0
  QT_QPA_PLATFORM=offscreen timeout 10 "$prefix/bin/grocella" >/dev/null 2>&1 || rc=$?
  [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] || fail "grocella ended with status $rc"
  cmp -s "$HOME/.local/share/grocella/std_item.lst" "$shared/std_item.new" ||
    fail "grocella did not set up the user folder"
fi

snapshot > "$tmp/installed.after"
diff "$tmp/installed.before" "$tmp/installed.after" >&2 || fail "the installed folder changed"
echo "installed copy set up $user and kept the installed folder unchanged"
