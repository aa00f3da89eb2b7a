#!/usr/bin/env bash
# Runs one acceptance case through grocella-drive and compares the result byte for byte.
#
# A case is a folder holding:
#   script.txt    the driver script
#   expected.txt  the expected transcript; the application folder's path reads $APPDIR
#   before/       (optional) files laid into the empty application folder first
#   after/        (optional) files the application folder must then hold, byte for byte
#   absent        (optional) names, one a line, that must not exist afterwards
#   exit_code     (optional) the expected exit status of the driver (default 0)
set -uo pipefail
case_dir=$1
drive=$2
name=$(basename "$case_dir")
work=$(mktemp -d "${TMPDIR:-/tmp}/grocella-case.XXXXXX")
trap 'rm -rf "$work"' EXIT
app="$work/app"
mkdir -p "$app"
if [ -d "$case_dir/before" ]; then cp -a "$case_dir/before/." "$app/"; fi

"$drive" "$app" < "$case_dir/script.txt" > "$work/out.raw" 2> "$work/err.txt"
status=$?
expected_status=0
[ -f "$case_dir/exit_code" ] && expected_status=$(cat "$case_dir/exit_code")

failed=0
# Show the transcript with the folder's path written as $APPDIR.
APP="$app/" perl -pe 's/\Q$ENV{APP}\E/\$APPDIR\//g' "$work/out.raw" > "$work/out.txt"
if ! diff -u "$case_dir/expected.txt" "$work/out.txt"; then
    echo "[$name] transcript differs (- expected, + actual)"
    failed=1
fi
if [ "$status" != "$expected_status" ]; then
    echo "[$name] exit status $status, expected $expected_status"
    cat "$work/err.txt"
    failed=1
fi
if [ -d "$case_dir/after" ]; then
    while IFS= read -r -d '' f; do
        rel=${f#"$case_dir/after/"}
        if [ ! -f "$app/$rel" ]; then
            echo "[$name] missing file: $rel"
            failed=1
        elif ! cmp -s "$f" "$app/$rel"; then
            echo "[$name] file differs: $rel"
            diff <(od -c "$f") <(od -c "$app/$rel") | head -20
            failed=1
        fi
    done < <(find "$case_dir/after" -type f -print0)
fi
if [ -f "$case_dir/absent" ]; then
    while IFS= read -r rel; do
        [ -z "$rel" ] && continue
        if [ -e "$app/$rel" ]; then
            echo "[$name] should not exist: $rel"
            failed=1
        fi
    done < "$case_dir/absent"
fi
exit $failed
