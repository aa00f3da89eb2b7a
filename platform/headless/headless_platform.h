// The platform as a script sees it: dialogs answered from a queue, a printer, clipboard
// and shell that only record, and a clock that needs no waiting. Everything that reaches
// the user is written to the transcript.
#pragma once

#include "platform/headless/headless_disk.h"
#include "platform/headless/loopback_downloader.h"
#include "platform/headless/transcript.h"
#include "platform/platform.h"

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace headless {

struct ScriptedAnswer {
    enum class Kind { Button, Input, File, Colour, Font };
    Kind kind = Kind::Button;
    bool cancel = false;
    platform::Answer button = platform::Answer::Ok;
    std::string text; // input text or file path, application encoding
    long colour = 0;
    double size = 0;
};

class HeadlessDialogs : public platform::Dialogs, public platform::Forms {
  public:
    HeadlessDialogs(std::ostream &out, std::string appDir)
        : out_(out), appDir_(std::move(appDir)) {}

    void queue(ScriptedAnswer a) { answers_.push_back(std::move(a)); }
    std::size_t pending() const { return answers_.size(); }

    platform::Answer message(const platform::MessageBox &box) override;
    std::optional<std::string> input(const std::string &prompt, const std::string &title,
                                     const std::string &defaultAnswer) override;
    std::optional<std::string> openFile(const platform::FileDialog &d) override;
    std::optional<std::string> saveFile(const platform::FileDialog &d) override;
    std::optional<long> colour(long initial) override;
    std::optional<platform::FontChoice> font(const std::string &proposed,
                                             double proposedSize) override;
    void error(int number, const std::string &description) override;

    // Each logs "form NAME shown" or "form NAME closed".
    void show(ui::Window &window) override;
    void showModal(ui::Window &window) override;
    void close(ui::Window &window) override;
    // The open secondary windows, the latest last; the modal one on top, if any.
    const std::vector<ui::Window *> &openWindows() const { return open_; }
    ui::Window *modal() const;

  private:
    ScriptedAnswer take(ScriptedAnswer::Kind kind, const char *what);
    std::optional<std::string> fileDialog(const char *mode, const platform::FileDialog &d);

    std::ostream &out_;
    std::string appDir_;
    std::deque<ScriptedAnswer> answers_;
    std::vector<ui::Window *> open_;
    std::vector<ui::Window *> modal_;
};

// Records what is printed. "printer fail" makes every operation from the next on fail;
// "printer none" is a machine without a printer. A PDF file saved in place of the
// printer shows its documents in the same record, as the printer would have had them.
class HeadlessPrinter : public platform::Printer {
  public:
    enum class State { Ok, Fail, None };
    State state = State::Ok;

    void setFont(const std::string &name, double size, bool bold) override;
    void printLine(const std::string &line) override;
    void endDoc() override;
    void abortDoc() noexcept override;
    std::unique_ptr<platform::PdfFile> pdfFile(const std::string &path,
                                               const std::string &title) override;

    // Every document since the last call, in the transcript's form.
    void report(std::ostream &out);

    struct Document {
        int number = 0;
        std::string font;
        double size = 10;
        bool bold = false;
        std::vector<std::string> lines;
        bool ended = false;
    };
    // Numbers the documents and adds them to the record.
    void record(std::vector<Document> documents);

  private:
    void check();
    Document &current();

    std::string font_ = "Arial";
    double size_ = 10;
    bool bold_ = false;
    std::vector<Document> documents_;
    bool open_ = false;
    int counter_ = 0;
};

class HeadlessClipboard : public platform::Clipboard {
  public:
    void clear() override { text_.reset(); }
    void setText(const std::string &t) override { text_ = t; }
    const std::optional<std::string> &text() const { return text_; }

  private:
    std::optional<std::string> text_;
};

class HeadlessShell : public platform::Shell {
  public:
    std::optional<std::string> browser; // the program associated with HTML files
    bool launchOk = true;

    std::optional<std::string> findExecutable(const std::string &file) override;
    bool execute(const std::string &file, const std::string &params) override;
    void report(std::ostream &out);

  private:
    std::vector<std::string> log_;
};

class VirtualClock : public platform::Clock {
  public:
    VirtualClock();
    platform::Date date;
    platform::Date today() override { return date; }
    double elapsedSeconds() override { return seconds_; }
    void pumpEvents() override { seconds_ += 0.25; }

  private:
    double seconds_ = 0;
};

// All the headless pieces together, as the application takes them.
struct HeadlessPlatform {
    HeadlessPlatform(std::ostream &out, std::string appDir)
        : dialogs(out, std::move(appDir)), platform{dialogs,    dialogs,    printer,
                                                    clipboard,  shell,      clock,
                                                    downloader, &fileWatch, &deferred} {}
    HeadlessDialogs dialogs;
    HeadlessPrinter printer;
    HeadlessClipboard clipboard;
    HeadlessShell shell;
    VirtualClock clock;
    LoopbackDownloader downloader;
    HeadlessFileWatch fileWatch;
    HeadlessDeferred deferred;
    platform::Platform platform;
};

} // namespace headless
