#!/usr/bin/env bash
# Runs the association test in a private desktop: its own home, data and configuration
# folders, so that the only programs the desktop knows are the ones made here. GIO reads
# these folders when it first looks a program up, so they are set before the test starts.
#
#   desktop_association.sh TEST_BINARY associated|none
#
# associated: a test browser (a script in a folder whose name holds a blank) handles web
#             pages and is the default for them; another program claims web pages too.
# none:       no program handles web pages; one handles PDF files.
set -euo pipefail
test_binary=$1
mode=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/grocella-desktop.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/data/applications" "$root/dirs" "$root/config" "$root/config-dirs" \
    "$root/my browser"

# A program that writes its arguments, one a line, to args.txt beside itself; the file
# appears whole, so the test sees all of it or none.
write_program() {
    cat > "$1" <<'SCRIPT'
#!/bin/sh
out="$(dirname "$0")/args.txt"
for a in "$@"; do printf '%s\n' "$a"; done > "$out.part"
mv "$out.part" "$out"
SCRIPT
    chmod +x "$1"
}

desktop_entry() { # FILE NAME EXEC_PATH MIME_TYPES
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec="%s" %%u\nMimeType=%s\n' \
        "$2" "$3" "$4" > "$1"
}

browser="$root/my browser/testbrowser"
write_program "$browser"
case $mode in
associated)
    mkdir -p "$root/other"
    write_program "$root/other/otherbrowser"
    # Sorts before the test browser, so only the default makes the test browser win.
    desktop_entry "$root/data/applications/aaa-otherbrowser.desktop" "Other Browser" \
        "$root/other/otherbrowser" "text/html;"
    desktop_entry "$root/data/applications/testbrowser.desktop" "Test Browser" "$browser" \
        "text/html;application/xhtml+xml;"
    printf '[Default Applications]\ntext/html=testbrowser.desktop\n' > "$root/config/mimeapps.list"
    filter='Associated*'
    ;;
none)
    desktop_entry "$root/data/applications/pdfviewer.desktop" "PDF Viewer" "$browser" \
        "application/pdf;"
    filter='NoAssociation*'
    ;;
*)
    echo "unknown mode: $mode" >&2
    exit 2
    ;;
esac

# The desktop finds a type's programs through the cache that installing a program updates.
update-desktop-database "$root/data/applications"

unset XDG_CURRENT_DESKTOP XDG_DATA_DIRS XDG_CONFIG_DIRS
export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_DATA_DIRS="$root/dirs" \
    XDG_CONFIG_HOME="$root/config" XDG_CONFIG_DIRS="$root/config-dirs" GIO_USE_VFS=local \
    QT_QPA_PLATFORM=offscreen GROCELLA_TEST_ROOT="$root" GROCELLA_TEST_BROWSER="$browser"
"$test_binary" --gtest_filter="$filter"
