#!/usr/bin/env bash
# Ends a running `grocella` with SIGTERM and finds today's list saved as the close box
# saves it: rewritten with CR LF line ends in its sorted order, the settings written,
# the exit clean and nothing asked.
set -uo pipefail
grocella=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/grocella-signal.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$grocella" "$work/grocella"
# Written with bare LF line ends and out of order; a save writes it sorted, in CR LF.
printf 'Produce\260 Pears\n*Dairy\260 Milk\n' > "$work/My Shopping List.gcl"
QT_QPA_PLATFORM=offscreen "$work/grocella" 2> "$work/err.txt" &
pid=$!
# Start-up shows the title window for two seconds first.
for _ in $(seq 1 50); do
    [ -f "$work/gc32.cfg" ] && break
    sleep 0.1
done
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
exit $failed
