// The modal dialogs as real Qt dialogs: message boxes, the input box, file, colour and
// font dialogs, and the error report.
#pragma once

#include "platform/dialogs.h"

#include <QString>

class QWidget;

namespace qtui {

class QtDialogs : public platform::Dialogs {
  public:
    // Dialogs open over `parent` when it is shown, else over the active window.
    void setParent(QWidget *parent) { parent_ = parent; }
    // Where a file dialog that names no folder starts (the data folder), rather than the
    // working folder the program happened to be started in.
    void setDefaultFolder(const QString &folder) { defaultFolder_ = folder; }

    platform::Answer message(const platform::MessageBox &box) override;
    std::optional<std::string> input(const std::string &prompt, const std::string &title,
                                     const std::string &defaultAnswer) override;
    std::optional<std::string> openFile(const platform::FileDialog &d) override;
    std::optional<std::string> saveFile(const platform::FileDialog &d) override;
    std::optional<long> colour(long initial) override;
    std::optional<platform::FontChoice> font(const std::string &proposed,
                                             double proposedSize) override;
    void error(int number, const std::string &description) override;

  private:
    QWidget *parent() const;
    std::optional<std::string> fileDialog(const platform::FileDialog &d, bool save);

    QWidget *parent_ = nullptr;
    QString defaultFolder_;
};

// "Description|*.ext|Other|*.x" as Qt writes file filters: "Description (*.ext);;Other (*.x)".
QString qtFileFilter(const std::string &filter);

// A font family as a page names it: "Nimbus Sans [urw]" is "Nimbus Sans".
QString browserFamily(const QString &family);

} // namespace qtui
