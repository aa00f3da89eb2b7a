#include "platform/qt/guarded_application.h"

#include "platform/errors.h"

#include <cstdio>
#include <exception>

namespace qtui {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const errors::Error &e) {
        report(e.number(), e.description());
    } catch (const std::exception &e) {
        report(errors::Unexpected, std::string("Unexpected error: ") + e.what());
    } catch (...) {
        report(errors::Unexpected, "Unexpected error");
    }
    return false;
}

void GuardedApplication::report(int number, const std::string &description) {
    try {
        if (reporter_) {
            reporter_->error(number, description);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "error %d: %s\n", number, description.c_str());
}

} // namespace qtui
