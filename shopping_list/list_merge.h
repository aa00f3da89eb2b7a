// Today's list as plain lines, and the three-way merge that brings together the list as
// this copy last read or wrote it, the list as it is now in the window, and the list as
// another copy (another computer, another window on the same folder) left it in the file.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace shopping_list {

struct ListLine {
    std::string text;
    bool ticked = false;
    bool operator==(const ListLine &) const = default;
};

// The lines of a list file: a leading "*" marks a ticked entry.
std::vector<ListLine> parseListLines(std::string_view content);
// Calls `visit(text, ticked)` for each line as parseListLines reads it, the text a view
// into `content`.
template <typename Visit> void forEachListLine(std::string_view content, Visit visit) {
    files::forEachLine(content, [&visit](std::string_view line) {
        const bool ticked = !line.empty() && line[0] == '*';
        visit(ticked ? line.substr(1) : line, ticked);
    });
}
// The file's text: blank entries dropped, each line trimmed and followed by CR LF.
std::string formatListLines(const std::vector<ListLine> &lines);
// Adds one entry to a file's text as formatListLines writes it.
void appendListLine(std::string &out, std::string_view text, bool ticked);
// Whether the line written for an entry reads back as that very entry: a text that is
// not blank, has no surrounding spaces and no line end, and when not ticked, does not
// start with the tick mark.
bool readsBack(std::string_view text, bool ticked);

// Merges `ours` and `theirs`, both descended from `base`. Entries are matched by their
// trimmed text (the k-th equal entry of one list with the k-th of another):
// - an entry added on either side is kept;
// - an entry removed on one side and untouched on the other stays removed;
// - a tick changed on one side takes that side's state;
// - an entry removed on one side whose tick was changed on the other is kept, with the
//   change: what someone just did is not dropped silently;
// - an entry added on both sides with different ticks is kept once, ticked.
// The result follows `ours` in order, with the entries only `theirs` has at the end.
// Linear in the sizes of the three lists.
std::vector<ListLine> mergeLists(const std::vector<ListLine> &base,
                                 const std::vector<ListLine> &ours,
                                 const std::vector<ListLine> &theirs);

} // namespace shopping_list
