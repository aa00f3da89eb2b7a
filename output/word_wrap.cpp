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

    // The blank line after a paragraph. After a carriage return it counts as a line;
    // after a bare line feed it is printed but only the line before it is counted.
    void paragraphEnd(bool counted) {
        current_.lines.emplace_back();
        if (counted) ++count_;
    }

    bool full() const { return count_ > options_.pageLines; }

    void breakPageWhenFull() {
        if (!full()) return;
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
    const std::string_view body = text::trim(text);
    std::string line;
    long column = 0;
    std::size_t i = 0;
    while (i < body.size()) {
        // Characters other than spaces and line breaks always join the line and change
        // no count, so a run of them is taken at once; only a page that is full even
        // when empty (page lines below the top lines) needs its break after each one.
        std::size_t stop = i;
        while (stop < body.size() && body[stop] != ' ' && body[stop] != '\r' && body[stop] != '\n')
            ++stop;
        if (out.full()) {
            for (; i < stop; ++i) {
                line += body[i];
                ++column;
                out.breakPageWhenFull();
            }
        } else {
            line.append(body, i, stop - i);
            column += static_cast<long>(stop - i);
            i = stop;
        }
        if (i == body.size()) break;

        const char c = body[i++];
        ++column;
        if (c == ' ') {
            if (column < width) {
                line += c;
            } else {
                // The line breaks here and the space is dropped.
                out.print(line);
                line.clear();
                column = 0;
            }
        } else {
            // A carriage return or a bare line feed ends a paragraph with a blank line.
            if (out.print(line)) out.paragraphEnd(c == '\r');
            line.clear();
            column = 0;
        }
        out.breakPageWhenFull();
    }
    out.print(line);
    return out.finish();
}

} // namespace output
