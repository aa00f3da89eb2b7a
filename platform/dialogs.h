// The modal dialogs the application asks the user through.
#pragma once

#include <optional>
#include <string>

namespace ui {
class Window;
}

namespace platform {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1..3, counted from the left
};

struct FileDialog {
    std::string title;
    std::string filter; // "Description|*.ext"
    std::string fileName;
    std::string folder;
    // A save dialog asks before a file that exists is replaced; not where only the
    // folder of the answer is used.
    bool askBeforeReplacing = true;
};

struct FontChoice {
    std::string name;
    double size = 10;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer message(const MessageBox &box) = 0;
    // Nothing when cancelled.
    virtual std::optional<std::string> input(const std::string &prompt, const std::string &title,
                                             const std::string &defaultAnswer) = 0;
    virtual std::optional<std::string> openFile(const FileDialog &d) = 0;
    virtual std::optional<std::string> saveFile(const FileDialog &d) = 0;
    virtual std::optional<long> colour(long initial) = 0;
    // Opens on the proposed font name and point size.
    virtual std::optional<FontChoice> font(const std::string &proposed, double proposedSize) = 0;
    // The report of an error that no command handles; the application goes on.
    virtual void error(int number, const std::string &description) = 0;
};

// Shows and closes the secondary windows (the title window, the style window). Showing
// makes the window's form visible and closing hides it.
class Forms {
  public:
    virtual ~Forms() = default;
    virtual void show(ui::Window &window) = 0;
    // A modal window: the other windows take no input until it closes. The call returns
    // at once in every front end; what follows the window is done by its own handlers.
    virtual void showModal(ui::Window &window) = 0;
    virtual void close(ui::Window &window) = 0;
};

} // namespace platform
