#!/usr/bin/env bash
# The phone page of a list made through grocella-drive, then tested in headless Chromium
# at a phone's size (phone_page_test.mjs). The screenshot is kept in OUTPUT_DIR.
#   phone_page.sh GROCELLA_DRIVE OUTPUT_DIR
set -uo pipefail
drive=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
    echo "puppeteer-core is not installed in $here: run make deps (npm ci from the lockfile)"
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/grocella-phone.XXXXXX")
trap 'rm -rf "$work"' EXIT
app="$work/app"
mkdir -p "$app" "$out"
printf '*Dairy\xb0 Butter\r\nDairy\xb0 Cr\xe8me fra\xeeche\r\nDairy\xb0 Milk\r\nProduce\xb0 Apples\r\nProduce\xb0 Jalape\xf1os\r\nspecial\xb0 Birthday Candles\r\n' \
    > "$app/My Shopping List.gcl"
"$drive" "$app" > "$work/transcript.txt" <<'SCRIPT' || { cat "$work/transcript.txt"; exit 1; }
date 03-07-2026
start
menu mu_MakePhonePage
SCRIPT
node "$here/phone_page_test.mjs" "$app/webpages/list.htm" "$out/phone_page.png"
