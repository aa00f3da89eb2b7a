#include "platform/headless/headless_platform.h"

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/window.h"

#include <algorithm>
#include <optional>

#include <chrono>
#include <ctime>

namespace headless {

namespace {

const char *buttonsName(platform::Buttons b) {
    switch (b) {
    case platform::Buttons::OK:
        return "OK";
    case platform::Buttons::OKCancel:
        return "OKCancel";
    case platform::Buttons::YesNo:
        return "YesNo";
    case platform::Buttons::YesNoCancel:
        return "YesNoCancel";
    }
    return "OK";
}

const char *iconName(platform::Icon i) {
    switch (i) {
    case platform::Icon::None:
        return "none";
    case platform::Icon::Information:
        return "information";
    case platform::Icon::Question:
        return "question";
    case platform::Icon::Exclamation:
        return "exclamation";
    }
    return "none";
}

const char *answerName(platform::Answer a) {
    switch (a) {
    case platform::Answer::Ok:
        return "Ok";
    case platform::Answer::Cancel:
        return "Cancel";
    case platform::Answer::Yes:
        return "Yes";
    case platform::Answer::No:
        return "No";
    }
    return "Ok";
}

// Whether a scripted button is one the box shows; for YesNoCancel any answer but Ok passes, so
// Yes, No and Cancel all do.
bool offered(platform::Buttons b, platform::Answer a) {
    using platform::Answer;
    switch (b) {
    case platform::Buttons::OK:
        return a == Answer::Ok;
    case platform::Buttons::OKCancel:
        return a == Answer::Ok || a == Answer::Cancel;
    case platform::Buttons::YesNo:
        return a == Answer::Yes || a == Answer::No;
    case platform::Buttons::YesNoCancel:
        return a != Answer::Ok;
    }
    return false;
}

std::string sizeText(double size) {
    return text::shortestDecimal(size);
}

} // namespace

// Takes the next queued answer for a dialog whose line is already begun in the transcript;
// without a fitting answer the line is ended before the script stops.
ScriptedAnswer HeadlessDialogs::take(ScriptedAnswer::Kind kind, const char *what) {
    // Ends the half-written transcript line and builds the error as reason plus dialog name, e.g.
    // "no answer queued for the " followed by "input box"; callers throw it.
    auto fail = [&](const std::string &why) {
        out_ << "(no answer)\n";
        return DriverError(why + what);
    };
    if (answers_.empty()) throw fail("no answer queued for the ");
    // An answer of the wrong kind stays at the front of the queue.
    if (answers_.front().kind != kind) throw fail("the next queued answer does not fit the ");
    auto a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

platform::Answer HeadlessDialogs::message(const platform::MessageBox &box) {
    out_ << "msgbox title=" << quote(box.title) << " text=" << quote(box.text)
         << " buttons=" << buttonsName(box.buttons) << " icon=" << iconName(box.icon)
         << " default=" << box.defaultButton << " -> ";
    platform::Answer answer = platform::Answer::Ok;
    // A box with only OK needs no scripted answer and leaves the queue untouched.
    if (box.buttons != platform::Buttons::OK) {
        auto a = take(ScriptedAnswer::Kind::Button, "message box");
        // The answer is already off the queue here; a button the box does not show ends the line
        // and stops the script.
        if (!offered(box.buttons, a.button)) {
            out_ << "(no answer)\n";
            throw DriverError(std::string("the message box has no button ") + answerName(a.button));
        }
        answer = a.button;
    }
    out_ << answerName(answer) << "\n";
    return answer;
}

std::optional<std::string> HeadlessDialogs::input(const std::string &prompt,
                                                  const std::string &title,
                                                  const std::string &defaultAnswer) {
    out_ << "inputbox title=" << quote(title) << " prompt=" << quote(prompt)
         << " default=" << quote(defaultAnswer) << " -> ";
    ScriptedAnswer a = take(ScriptedAnswer::Kind::Input, "input box");
    if (a.cancel) {
        out_ << "cancel\n";
        return std::nullopt;
    }
    out_ << quote(a.text) << "\n";
    return a.text;
}

std::optional<std::string> HeadlessDialogs::fileDialog(const char *mode,
                                                       const platform::FileDialog &d) {
    out_ << "filedialog " << mode << " title=" << quote(d.title) << " filter=" << quote(d.filter)
         << " name=" << quote(d.fileName) << " folder=" << quote(d.folder) << " -> ";
    ScriptedAnswer a = take(ScriptedAnswer::Kind::File, "file dialog");
    if (a.cancel) {
        out_ << "cancel\n";
        return std::nullopt;
    }
    // The transcript shows the path as the script gave it, so it does not depend on
    // where the application folder lies; the application gets the full path.
    out_ << quote(a.text) << "\n";
    // An absolute path passes unchanged; any other path, empty included, is appended to appDir_ as
    // it stands, with no separator added.
    if (!a.text.empty() && a.text[0] == '/') return a.text;
    return appDir_ + a.text;
}

std::optional<std::string> HeadlessDialogs::openFile(const platform::FileDialog &d) {
    return fileDialog("open", d);
}

std::optional<std::string> HeadlessDialogs::saveFile(const platform::FileDialog &d) {
    return fileDialog("save", d);
}

// The starting colour is not used; the transcript shows only the answer.
std::optional<long> HeadlessDialogs::colour(long) {
    out_ << "colourdialog -> ";
    ScriptedAnswer a = take(ScriptedAnswer::Kind::Colour, "colour dialog");
    if (a.cancel) {
        out_ << "cancel\n";
        return std::nullopt;
    }
    out_ << a.colour << "\n";
    return a.colour;
}

// The proposed size is not used; the answer supplies both name and size.
std::optional<platform::FontChoice> HeadlessDialogs::font(const std::string &proposed, double) {
    out_ << "fontdialog proposed=" << quote(proposed) << " -> ";
    ScriptedAnswer a = take(ScriptedAnswer::Kind::Font, "font dialog");
    if (a.cancel) {
        out_ << "cancel\n";
        return std::nullopt;
    }
    out_ << quote(a.text) << " " << sizeText(a.size) << "\n";
    return platform::FontChoice{a.text, a.size};
}

void HeadlessDialogs::error(int number, const std::string &description) {
    out_ << "error " << number << " " << quote(description) << "\n";
}

void HeadlessDialogs::show(ui::Window &window) {
    out_ << "form " << window.name() << " shown\n";
    // Each show writes a line, but a window enters open_ only once however often it is shown.
    if (std::find(open_.begin(), open_.end(), &window) == open_.end()) open_.push_back(&window);
    window.form.setVisible(true);
}

void HeadlessDialogs::showModal(ui::Window &window) {
    show(window);
    // modal_ keeps modal windows in the order first shown; modal() gives the latest that is not
    // yet closed.
    if (std::find(modal_.begin(), modal_.end(), &window) == modal_.end()) modal_.push_back(&window);
}

void HeadlessDialogs::close(ui::Window &window) {
    out_ << "form " << window.name() << " closed\n";
    std::erase(open_, &window);
    std::erase(modal_, &window);
    window.form.setVisible(false);
}

ui::Window *HeadlessDialogs::modal() const {
    return modal_.empty() ? nullptr : modal_.back();
}

// setFont, printLine and endDoc start here: a Fail state throws printer error 482, None throws the
// no-printer error, and any other state passes.
void HeadlessPrinter::check() {
    if (state == State::Fail) throw platform::PrinterError(482, "Printer error");
    if (state == State::None) throw platform::NoPrinterError();
}

// Opens a document on first use after the last end, numbered from counter_ and taking the font
// settings current then; a later setFont affects only documents opened after it.
HeadlessPrinter::Document &HeadlessPrinter::current() {
    if (!open_) {
        documents_.push_back({++counter_, font_, size_, bold_, {}, false});
        open_ = true;
    }
    return documents_.back();
}

void HeadlessPrinter::setFont(const std::string &name, double size, bool bold) {
    check();
    font_ = name;
    size_ = size;
    bold_ = bold;
}

void HeadlessPrinter::printLine(const std::string &line) {
    check();
    current().lines.push_back(line);
}

// With nothing open, this records an empty document marked ended.
void HeadlessPrinter::endDoc() {
    check();
    current().ended = true;
    open_ = false;
}

// Skips check, so a withdrawal works in any printer state.
void HeadlessPrinter::abortDoc() noexcept {
    // The withdrawn document stays in the record, shown as not ended.
    open_ = false;
}

// Documents from a PDF are numbered after all given so far; an open document keeps its earlier
// number but moves to the end, e.g. open document 3 plus two saved ones reads 4, 5, 3.
void HeadlessPrinter::record(std::vector<Document> documents) {
    // A document left open by the printer stays the last one of the record.
    std::optional<Document> open;
    if (open_) {
        open = std::move(documents_.back());
        documents_.pop_back();
    }
    for (auto &d : documents) {
        d.number = ++counter_;
        documents_.push_back(std::move(d));
    }
    if (open) documents_.push_back(std::move(*open));
}

namespace {

// Collects documents as the printer does, whatever the printer's state; saving hands
// them to the printer's record.
class HeadlessPdfFile : public platform::PdfFile {
  public:
    explicit HeadlessPdfFile(HeadlessPrinter &printer) : printer_(printer) {}
    // Sets only the template for the next document begun; an open document keeps its font.
    void setFont(const std::string &name, double size, bool bold) override {
        font_ = {0, name, size, bold, {}, false};
    }
    void printLine(const std::string &line) override {
        // Each document starts as a copy of font_, with number 0 until record numbers it.
        if (!open_) documents_.push_back(font_);
        open_ = true;
        documents_.back().lines.push_back(line);
    }
    void endDoc() override {
        if (!open_) documents_.push_back(font_);
        documents_.back().ended = true;
        open_ = false;
    }
    void abortDoc() noexcept override {
        // A withdrawn PDF document is dropped, unlike the printer's, which stays as not ended.
        if (open_) documents_.pop_back();
        open_ = false;
    }
    void save() override {
        // Drops any document still open, so the printer's record gets only ended ones.
        abortDoc();
        printer_.record(std::move(documents_));
        documents_.clear();
    }

  private:
    HeadlessPrinter &printer_;
    HeadlessPrinter::Document font_{0, "Arial", 10, false, {}, false};
    std::vector<HeadlessPrinter::Document> documents_;
    bool open_ = false;
};

} // namespace

std::unique_ptr<platform::PdfFile> HeadlessPrinter::pdfFile(const std::string &,
                                                            const std::string &) {
    auto file = std::make_unique<HeadlessPdfFile>(*this);
    // A new PDF starts with the printer's current font settings.
    file->setFont(font_, size_, bold_);
    return file;
}

void HeadlessPrinter::report(std::ostream &out) {
    if (documents_.empty()) {
        out << "printer nothing\n";
        return;
    }
    for (const auto &d : documents_) {
        out << "document " << d.number << " font=" << quote(d.font) << " size=" << sizeText(d.size)
            << " bold=" << (d.bold ? "yes" : "no") << "\n";
        for (const auto &l : d.lines)
            out << "  " << quote(l) << "\n";
        if (!d.ended) out << "  (not ended)\n";
    }
    // A document still being printed keeps collecting lines after this report.
    if (open_) {
        // The open document keeps its number with its lines cleared, e.g. document 2 shows its
        // three lines now, and the next report shows only the lines printed after this one.
        auto last = documents_.back();
        last.lines.clear();
        documents_.assign(1, last);
    } else {
        documents_.clear();
    }
}

std::optional<std::string> HeadlessShell::findExecutable(const std::string &file) {
    // Logs the lookup and answers with the scripted browser, whatever file is asked for; none when
    // browser is unset.
    log_.push_back("lookup " + quote(file) + " -> " + (browser ? quote(*browser) : "none"));
    return browser;
}

bool HeadlessShell::execute(const std::string &file, const std::string &params) {
    log_.push_back("launch file=" + quote(file) + " params=" + quote(params));
    return launchOk;
}

void HeadlessShell::report(std::ostream &out) {
    for (const auto &l : log_)
        out << l << "\n";
    // Each report shows only the entries made since the previous one.
    log_.clear();
}

VirtualClock::VirtualClock() {
    // Starts at the real local date; tm_mon counts from 0 and tm_year from 1900, so the fields
    // become a month from 1 to 12, the day, and the full year.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    date = {tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900};
}

} // namespace headless
