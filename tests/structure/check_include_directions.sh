#!/bin/sh
# Compares every #include of the C++ sources under ROOT with the table of allowed
# directions (ROOT/include_directions.txt, or TABLE) and names each include that goes
# another way. Exit status: 0 when every include keeps to the table, 1 otherwise.
#
#   check_include_directions.sh ROOT [TABLE]
#
# An include is looked up as the compiler does: beside the including file first, then
# from the top of the repository; one that is neither (a system or library header) is
# none of the table's business.
set -eu
root=${1:?usage: check_include_directions.sh ROOT [TABLE]}
table=${2:-$root/include_directions.txt}
[ -r "$table" ] || { echo "no table of include directions: $table" >&2; exit 2; }
table=$(cd "$(dirname "$table")" && pwd)/$(basename "$table")
cd "$root"

# Every file of the repository (for resolving includes), then the sources to check;
# build folders and hidden folders are not part of it.
files=$(mktemp)
find . \( -path './build*' -o -name '.?*' \) -prune -o -type f -print | sed 's|^\./||' >"$files"

sources=$(mktemp)
trap 'rm -f "$files" "$sources"' EXIT
grep -E '\.(cpp|h|hpp)$' "$files" | sort >"$sources" || exit 0 # nothing to check
awk -v table="$table" -v files="$files" -v sources="$sources" '
function folderOf(path,    best, k) {
    if (path !~ /\//) return (". " in known) ? "." : ""
    best = ""
    for (k in known)
        if (k != "." && k !~ / $/ && length(k) > length(best) &&
            (index(path, k "/") == 1 || index(path, k ".") == 1 && substr(path, length(k) + 2) !~ /[\/.]/))
            best = k
    return best
}
function normalise(path,    n, parts, out, i, m) {
    n = split(path, parts, "/"); m = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && m > 0 && out[m] != "..") { m--; continue }
        out[++m] = parts[i]
    }
    path = ""
    for (i = 1; i <= m; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
# Whether folder `from` may include from folder `to`: its own, or one it builds on,
# directly or through the folders those build on.
function allowed(from, to,    seen, queue, head, tail, f, n, deps, i) {
    if (from == to) return 1
    head = 1; tail = 0; queue[++tail] = from; seen[from] = 1
    while (head <= tail) {
        f = queue[head++]
        n = split(uses[f], deps, " ")
        for (i = 1; i <= n; i++) {
            if (deps[i] == to) return 1
            if (!(deps[i] in seen)) { seen[deps[i]] = 1; queue[++tail] = deps[i] }
        }
    }
    return 0
}
BEGIN {
    while ((getline line < table) > 0) {
        sub(/#.*/, "", line)
        n = split(line, w, /[ \t]+/)
        if (line ~ /^[ \t]/ || n == 0 || w[1] == "") continue
        known[w[1]] = 1; known[w[1] " "] = 1
        uses[w[1]] = ""
        for (i = 2; i <= n; i++) if (w[i] != "-" && w[i] != "") uses[w[1]] = uses[w[1]] " " w[i]
    }
    for (k in uses) {
        n = split(uses[k], deps, " ")
        for (i = 1; i <= n; i++)
            if (!(deps[i] in known)) { print table ": " k " builds on " deps[i] ", which it does not list"; bad = 1 }
    }
    while ((getline f < files) > 0) exists[f] = 1
    ARGC = 1
    while ((getline f < sources) > 0) ARGV[ARGC++] = f
}
FNR == 1 {
    file = FILENAME
    from = folderOf(file)
    dir = file; if (!sub(/\/[^\/]*$/, "", dir)) dir = ""
    if (from == "") { print file ": its folder is not in " table; bad = 1; nextfile }
}
/^[ \t]*#[ \t]*include[ \t]*["<]/ {
    target = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", target)
    sub(/[">].*/, "", target)
    quoted = $0 ~ /include[ \t]*"/
    path = ""
    if (quoted && dir != "" && normalise(dir "/" target) in exists) path = normalise(dir "/" target)
    else if (quoted && dir == "" && normalise(target) in exists) path = normalise(target)
    else if (normalise(target) in exists) path = normalise(target)
    if (path == "") next
    to = folderOf(path)
    if (to == "") { print file ":" FNR ": includes " target ", whose folder is not in " table; bad = 1; next }
    if (!allowed(from, to)) {
        print file ":" FNR ": " from " may not include " target " (" to ")"
        bad = 1
    }
}
END {
    if (bad) { print "Include directions: see " table; exit 1 }
}
'
