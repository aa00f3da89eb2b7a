// The input box: a prompt shown as it is written (an "&" is an ampersand, not a
// keyboard shortcut), a line to answer in that is wide enough for the longest answer
// the application takes, OK and Cancel.
#pragma once

#include <QDialog>

class QLineEdit;

namespace qtui {

class InputBox : public QDialog {
  public:
    // The longest answer any input box of the application takes: a list entry, two
    // 30-character names joined by the degree sign and a space.
    static constexpr int LongestAnswer = 62;

    InputBox(const QString &prompt, const QString &title, const QString &answer, QWidget *parent);
    QString answer() const;

  private:
    QLineEdit *edit_;
};

} // namespace qtui
