#include "output/word_wrap.h"

#include "platform/text.h"

#include <algorithm>
#include <string>

namespace output {
namespace {

class WrapWriter {
  public:
    explicit WrapWriter(const WrapOptions &options)
        : options_(options), margin_(static_cast<std::size_t>(std::max(options.margin, 0)), ' ') {
        current_.font = options.font;
        startPage();
    }

    // Prints the line with its margin unless it is blank; true when printed.
    bool print(const std::string &line) {
        if (text::isBlank(line)) return false;
        current_.lines.push_back(margin_ + line);
        ++count_;
        return true;
    }

    void paragraphEnd() {
        current_.lines.emplace_back();
        ++count_;
    }

    void breakPageWhenFull() {
        if (count_ <= options_.pageLines) return;
        printout_.push_back(std::move(current_));
        current_ = PrintDocument{options_.font, {}};
        startPage();
    }

    Printout finish() {
        printout_.push_back(std::move(current_));
        return std::move(printout_);
    }

  private:
    void startPage() {
        current_.lines.assign(static_cast<std::size_t>(std::max(options_.topLines + 1, 0)), "");
        count_ = options_.topLines;
    }

    const WrapOptions &options_;
    const std::string margin_;
    PrintDocument current_;
    long count_ = 0;
    Printout printout_;
};

} // namespace

Printout wrappedPrintout(std::string_view text, const WrapOptions &options) {
    WrapWriter out(options);
    const long width = options.width;
    std::string line;
    long column = 0;
    for (const char c : text::trim(text)) {
        ++column;
        const bool lineBreak = c == '\r' || c == '\n';
        if (!lineBreak && (column < width || c != ' ')) line += c;
        if (lineBreak) {
            // A bare line feed ends a paragraph as a carriage return does, and its
            // paragraph end counts as the two lines it prints.
            if (out.print(line)) out.paragraphEnd();
            line.clear();
            column = 0;
        } else if (c == ' ' && column >= width) {
            out.print(line);
            line.clear();
            column = 0;
        }
        out.breakPageWhenFull();
    }
    out.print(line);
    return out.finish();
}

} // namespace output
