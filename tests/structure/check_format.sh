#!/bin/sh
# Checks every C++ source under ROOT against .clang-format and names each file whose
# layout differs from what clang-format would make of it. Exit status: 0 when none
# differs, 1 otherwise. With --fix the files are formatted in place instead.
#
#   check_format.sh ROOT [--fix]
set -eu
root=${1:?usage: check_format.sh ROOT [--fix]}
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }

# The sources: every .cpp and .h of the repository, build and hidden folders left out.
sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
find . \( -path './build*' -o -name '.?*' -o -name node_modules \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    sed 's|^\./||' | sort >"$sources"

if [ "${2:-}" = "--fix" ]; then
    xargs -d '\n' clang-format -i <"$sources"
    exit 0
fi

drifted=0
while IFS= read -r f; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "$f: not as clang-format lays it out"
        drifted=$((drifted + 1))
    fi
done <"$sources"
if [ "$drifted" -gt 0 ]; then
    echo "$drifted file(s) differ from .clang-format; \`make format\` lays them out"
    exit 1
fi
