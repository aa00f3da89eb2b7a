#!/usr/bin/env bash
# The generated pages as a browser shows them: recipe pages, the index and the style
# window's preview, made through grocella-drive from the delivered pictures, each opened
# in headless Chromium, which must load every picture the page shows.
#   pages_in_chromium.sh GROCELLA_DRIVE STAGED_APP_DIR
set -uo pipefail
drive=$1
staged=$2
here=$(cd "$(dirname "$0")" && pwd)
chromium=$(command -v chromium || command -v chromium-browser) || {
    echo "chromium is not installed"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/grocella-chromium.XXXXXX")
trap 'rm -rf "$work"' EXIT
app="$work/app"
mkdir -p "$app/webpages"
cp -a "$staged/gofore.jpg" "$staged/graphics" "$app/"
printf 'Dairy\xb0 Milk\r\nProduce\xb0 Apples\r\n' > "$app/Apple Pie.rcp"
printf 'Peel the apples.\r\nBake for an <i>hour</i>.\r\n' > "$app/Apple Pie.txt"
printf 'Produce\xb0 Carrots\r\n' > "$app/Carrot Soup.rcp"
printf 'Simmer.\r\n' > "$app/Carrot Soup.txt"
# An accented name: the files are named in UTF-8 on disk, their text is Windows-1252.
printf 'Produce\xb0 Spinach\r\n' > "$app/Épinards à la Crème.rcp"
printf 'Wash the spinach.\r\n' > "$app/Épinards à la Crème.txt"

"$drive" "$app" > "$work/transcript.txt" <<'SCRIPT' || { cat "$work/transcript.txt"; exit 1; }
browser "/usr/bin/chromium"
start
menu mu_ShowRecipeCollection
answer file "webpages/index.htm"
menu mu_MakeAll
menu mu_Configuration
button PreviewPage
menu cmu_QuitNoSave
SCRIPT

failed=0
check() { # FOLDER PAGE MINIMUM_PICTURES
    cp "$here/check.html" "$1/check.html"
    out=$("$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --allow-file-access-from-files --user-data-dir="$work/profile" \
        --virtual-time-budget=5000 --dump-dom "file://$1/check.html?page=$2" 2>"$work/chromium.log")
    report=$(printf '%s' "$out" | sed -n '/<pre id="out">/,/<\/pre>/p' | sed 's/<[^>]*>//g')
    echo "$report"
    # Here-strings, not pipes: with pipefail, grep -q leaving early would fail the writer.
    pictures=$(grep -c '^ok ' <<<"$report")
    if ! grep -qF "page $(printf '%b' "${2//%/\\x}") table=true" <<<"$report"; then
        echo "[$2] did not load"; failed=1
    elif grep -q '^missing ' <<<"$report"; then
        echo "[$2] a picture did not load"; failed=1
    elif grep -q '^link broken ' <<<"$report"; then
        echo "[$2] a link does not reach its page"; failed=1
    elif [ "$pictures" -lt "$3" ]; then
        echo "[$2] $pictures pictures loaded, expected at least $3"; failed=1
    fi
}
# Recipe page: top, side and background pictures; index: those and a go button a recipe.
check "$app/webpages" "apple%20pie.htm" 3
check "$app/webpages" "carrot%20soup.htm" 3
check "$app/webpages" "%C3%A9pinards%20%C3%A0%20la%20cr%C3%A8me.htm" 3
check "$app/webpages" "index.htm" 5
if ! grep -qF "link reached épinards à la crème.htm" <<<"$report"; then
    echo "[index.htm] no link reaches the accented recipe's page"; failed=1
fi
check "$app" "preview.htm" 3
exit $failed
