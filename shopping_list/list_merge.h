// Today's list as plain lines, and the three-way merge that brings together the list as
// this copy last read or wrote it, the list as it is now in the window, and the list as
// another copy (another computer, another window on the same folder) left it in the file.
#pragma once

#include "platform/files.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shopping_list {

struct ListLine {
    std::string text;
    bool ticked = false;
    bool operator==(const ListLine &) const = default;
};

// A line of a list whose text is held elsewhere (in a file's bytes, in a list box).
struct LineView {
    std::string_view text;
    bool ticked = false;
    bool operator==(const LineView &) const = default;
};

// Whether two lines are the same entry in the same state, as the merge tells them: the same
// text without surrounding spaces, and the same tick. An entry shown with padding is its
// line in the file.
bool sameEntry(const LineView &a, const LineView &b);

// The lines of a list file: a leading "*" marks a ticked entry.
std::vector<ListLine> parseListLines(std::string_view content);
// The same lines as views into `content`.
std::vector<LineView> lineViews(std::string_view content);
std::vector<LineView> lineViews(const std::vector<ListLine> &lines);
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
// The same over views; `fromOurs`, when given, is set to the number of entries of the
// result that follow `ours` (the rest are those only `theirs` has).
std::vector<ListLine> mergeLists(std::span<const LineView> base, std::span<const LineView> ours,
                                 std::span<const LineView> theirs, std::size_t *fromOurs = nullptr);

// mergeLists' result, worked out on the part of the three lists between the entries they
// all begin with and the entries they all end with: when another copy changed a few
// entries of a long list, the merge costs what changed, not what stayed.
struct MergeWindow {
    std::size_t first = 0;          // the entries all three begin with
    std::size_t oursEnd = 0;        // where the entries all three end with begin in ours
    std::size_t theirsEnd = 0;      // ... and in theirs
    std::vector<ListLine> inWindow; // what ours' entries [first, oursEnd) become
    std::vector<ListLine> appended; // the entries only theirs has, after ours' last one
};
// Nothing when the window's result could differ from mergeLists' over the whole lists:
// when a text whose number of entries differs between the three windows also stands among
// the entries they end with (the k-th equal entry would then match another one).
// `countInOurs`, when given, tells how many entries of ours have a trimmed text (a hashed
// count spares looking through the entries the lists end with).
using CountInOurs = std::function<std::optional<std::size_t>(std::string_view)>;
std::optional<MergeWindow> mergeWindow(std::span<const LineView> base,
                                       std::span<const LineView> ours,
                                       std::span<const LineView> theirs,
                                       const CountInOurs &countInOurs = {});
// The same for windows found otherwise: `windows` (base, ours, theirs) start at entry
// `first` of each list, and `after` are the entries all three end with.
std::optional<MergeWindow> mergeBetween(std::size_t first,
                                        const std::array<std::span<const LineView>, 3> &windows,
                                        std::span<const LineView> after,
                                        const CountInOurs &countInOurs = {});

// Where another version of a list file differs from the base, found by comparing bytes
// (a file of megabytes in a fraction of a millisecond): the base's lines before `first`
// and from `baseEnd` on are also the first and the last lines of `theirBytes`, whose
// bytes [theirsFrom, theirsTo) hold the lines between.
struct DifferingLines {
    std::size_t first = 0, baseEnd = 0;
    std::size_t theirsFrom = 0, theirsTo = 0;
};
// `baseLines` are the lines of `baseBytes` as lineViews cut them.
DifferingLines differingLines(std::string_view baseBytes, std::span<const LineView> baseLines,
                              std::string_view theirBytes);

} // namespace shopping_list
