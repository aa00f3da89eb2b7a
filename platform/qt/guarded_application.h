// The Qt application object with a last guard around event delivery: an exception that
// escaped every window's own guard is reported and the event loop goes on, so nothing
// thrown in an event handler reaches Qt.
#pragma once

#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QApplication>

namespace qtui {

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    // Where the reports go; until set, they go to standard error.
    void setReporter(platform::Dialogs *dialogs) { reporter_ = dialogs; }
    bool notify(QObject *receiver, QEvent *event) override;

  private:
    void report(const errors::Report &report);

    platform::Dialogs *reporter_ = nullptr;
};

} // namespace qtui
