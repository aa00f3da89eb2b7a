// The printed list: documents of lines, broken into pages by the list's own line count.
#include "output/list_walk.h"

namespace output {
namespace {

// Collects the lines of a printout and ends a document whenever the count passes the
// page length; every continuation document starts with three blank lines.
class PageWriter {
  public:
    explicit PageWriter(const ListPrintOptions &options) : options_(options) {
        current_.font = options.font;
        current_.lines = {"", "", listNameLine(options.header), dateLine(options.header.date), ""};
        count_ = 5;
    }

    void line(std::string text, int counted = 1) {
        current_.lines.push_back(std::move(text));
        count_ += counted;
    }

    // A new category: its blank line and, when asked for, its heading. It counts two
    // lines either way.
    void category(std::string_view name, std::size_t width) {
        current_.lines.emplace_back();
        if (options_.includeHeadings) current_.lines.push_back(detail::heading(name, width));
        count_ += 2;
    }

    void breakPageWhenFull() {
        if (count_ <= options_.pageLength) return;
        endDocument();
        current_.lines = {"", "", ""};
        count_ = 3;
    }

    Printout finish() {
        endDocument();
        return std::move(printout_);
    }

  private:
    void endDocument() {
        printout_.push_back(current_);
        current_.lines.clear();
    }

    const ListPrintOptions &options_;
    PrintDocument current_;
    int count_ = 0;
    Printout printout_;
};

} // namespace

Printout listPrintout(const ListEntries &entries, const ListPrintOptions &options) {
    PageWriter pages(options);
    detail::walkEntries(
        entries,
        [&](std::string_view category) { pages.category(category, detail::HeadingWidth1Col); },
        [&](bool ticked, std::string_view item) {
            std::string line = ticked ? "   * " : "     ";
            line += item;
            pages.line(std::move(line));
            pages.breakPageWhenFull();
        });
    return pages.finish();
}

Printout listPrintout2Col(const ListEntries &entries, const ListPrintOptions &options) {
    PageWriter pages(options);
    pages.line(detail::OpeningLine2Col);
    detail::walkRows(
        entries,
        [&](std::string_view category) { pages.category(category, detail::HeadingWidth2Col); },
        [&](std::string row) {
            pages.line(std::move(row));
            pages.breakPageWhenFull();
        });
    return pages.finish();
}

} // namespace output
