/*
 * Catches anything thrown during Qt's event delivery and reports it, through the reporter once one
 * is set.
 */
#include "platform/qt/guarded_application.h"

#include "platform/errors.h"

#include <cstdio>

namespace qtui {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(errors::reportOfCurrent());
    }
    // An event whose handler threw counts as not handled.
    return false;
}

void GuardedApplication::report(const errors::Report &report) {
    // A reporter that throws falls back to standard error.
    try {
        if (reporter_) {
            reporter_->error(report.number, report.description);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "error %d: %s\n", report.number, report.description.c_str());
}

} // namespace qtui
