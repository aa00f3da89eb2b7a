#!/bin/sh
# The include direction check fails on a wrong include planted in a small tree that
# uses the repository's own table, and passes the same tree without it.
#
#   include_directions_test.sh CHECKER TABLE
set -u
checker=$1 table=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# A clean tree: each layer includes only what lies under it, and a test includes a
# header beside it by its bare name.
plant() { mkdir -p "$tree/$(dirname "$1")" && printf '#include "%s"\n' "$2" >>"$tree/$1"; }
reset() {
    rm -rf "$tree"/* && cp "$table" "$tree/include_directions.txt"
    plant platform/files.h "platform/text.h"
    plant platform/text.h "string_view_of_no_file.h"
    plant catalogue/catalogue.h "platform/files.h"
    plant app/main_screen.h "catalogue/catalogue.h"
    plant platform/qt/tool_bar.cpp "platform/files.h"
    plant tests/unit/temp_folder.h "platform/files.h"
    plant tests/unit/files_test.cpp "temp_folder.h"
    plant main.cpp "app/main_screen.h"
    plant recipes/recipe_names.h "platform/text.h"
    plant recipes/recipes.h "recipes/recipe_names.h"
    plant web/recipe_page.cpp "recipes/recipe_names.h"
}

# expect STATUS MESSAGE: runs the check on the tree, wants that status and that text.
expect() {
    out=$("$checker" "$tree" 2>&1)
    status=$?
    if [ "$status" -ne "$1" ] || ! printf '%s\n' "$out" | grep -qF -- "$2"; then
        echo "FAIL: wanted status $1 and \"$2\"; got $status:"
        printf '%s\n' "$out"
        failures=$((failures + 1))
    fi
}

reset
expect 0 ""

for planted in "platform/files.cpp catalogue/catalogue.h platform may not include" \
               "platform/qt/tool_bar.cpp app/main_screen.h platform/qt may not include" \
               "catalogue/item_index.cpp app/main_screen.h catalogue may not include" \
               "help_viewer/main.cpp platform/files.h help_viewer may not include" \
               "web/web_pages.cpp recipes/recipes.h web may not include" \
               "recipes/recipe_names.cpp catalogue/catalogue.h recipes/recipe_names may not" \
               "unlisted_folder/reader.cpp platform/text.h its folder is not in"; do
    set -- $planted
    file=$1 include=$2
    shift 2
    reset
    plant "$file" "$include"
    expect 1 "$file"
    expect 1 "$*"
done

[ "$failures" -eq 0 ] && echo "include direction check: all cases as expected"
exit "$failures"
