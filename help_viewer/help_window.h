// The help viewer's window: one help page at a time, with back, forward and contents.
#pragma once

#include "help_viewer/help_request.h"

#include <QMainWindow>
#include <QUrl>

class QTextBrowser;

namespace help {

class HelpWindow : public QMainWindow {
  public:
    explicit HelpWindow(const HelpRequest &request, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return browser_; }

  private:
    void showPage(const QString &page, const QString &anchor);
    void showMessage(const QString &title, const QString &text);
    void followLink(const QUrl &url);
    void updateTitle();

    QTextBrowser *browser_;
    QUrl home_;
};

} // namespace help
