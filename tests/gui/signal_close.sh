#!/usr/bin/env bash
# Ends a running `grocella` with SIGTERM and finds today's list saved as the close box
# saves it: rewritten with CR LF line ends in its sorted order, the settings written,
# the exit clean and nothing asked. Then ends one on SIGTERM while its start-up question
# (the delivered catalogue over an existing one) is open: it ends at once, cleanly, and
# takes no answer for the user: both catalogues stay as they were.
set -uo pipefail
grocella=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/grocella-signal.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Starts the copy of the application in folder $1 and waits until it has read its
# settings (start-up then shows the title window for two seconds); its pid in $pid.
start_in() {
    QT_QPA_PLATFORM=offscreen "$1/grocella" 2> "$1/err.txt" &
    pid=$!
    for _ in $(seq 1 50); do
        [ -f "$1/gc32.cfg" ] && break
        sleep 0.1
    done
}
cp "$grocella" "$work/grocella"
# Written with bare LF line ends and out of order; a save writes it sorted, in CR LF.
printf 'Produce\260 Pears\n*Dairy\260 Milk\n' > "$work/My Shopping List.gcl"
start_in "$work"
sleep 3
kill -TERM "$pid"
wait "$pid"
status=$?
failed=0
expected=$(printf '*Dairy\260 Milk\r\nProduce\260 Pears\r\n' | od -c)
actual=$(od -c < "$work/My Shopping List.gcl")
if [ "$expected" != "$actual" ]; then
    echo "today's list not saved by SIGTERM:"; echo "$actual"; failed=1
fi
if [ "$status" != 0 ]; then echo "exit status $status"; failed=1; fi
# The application's own reports start with its name; the platform's notes may vary.
if grep -q '^grocella:' "$work/err.txt"; then
    echo "standard error:"; cat "$work/err.txt"; failed=1
fi

# The question at start-up.
delivered=$(dirname "$grocella")
up="$work/upgrade"
mkdir -p "$up"
cp "$grocella" "$up/grocella"
for f in std_item category; do
    cp "$delivered/$f.new" "$up/$f.new"
    cp "$delivered/$f.new" "$up/$f.lst"
done
before=$(cd "$up" && md5sum std_item.new category.new std_item.lst category.lst)
start_in "$up"
sleep 1
kill -TERM "$pid"
for _ in $(seq 1 50); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2> /dev/null; then
    echo "still running 5 s after SIGTERM with the start-up question open"; failed=1
    kill -9 "$pid"
fi
wait "$pid"
status=$?
if [ "$status" != 0 ]; then echo "exit status $status with the question open"; failed=1; fi
after=$(cd "$up" && md5sum std_item.new category.new std_item.lst category.lst 2>&1)
if [ "$before" != "$after" ]; then
    echo "the catalogues changed without an answer:"; echo "$after"; failed=1
fi
if grep -q '^grocella:' "$up/err.txt"; then
    echo "standard error:"; cat "$up/err.txt"; failed=1
fi
exit $failed
