#include "help_viewer/help_request.h"

namespace help {

namespace {

QString argument(const QStringList &args, int index) {
    if (index >= args.size()) return {};
    const QString value = args.at(index).trimmed();
    return value == QStringLiteral("-") ? QString() : value;
}

// A window dimension in pixels, or `fallback` when the text is not a sensible one.
int dimension(const QString &text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 200 && value <= 10000 ? value : fallback;
}

} // namespace

HelpRequest parseHelpArguments(const QStringList &args) {
    HelpRequest request;
    QString page = argument(args, 1);
    // The anchor follows the last "#"; a page path itself may hold blanks.
    if (const qsizetype hash = page.lastIndexOf('#'); hash >= 0) {
        request.anchor = page.mid(hash + 1);
        page.truncate(hash);
    }
    request.page = page;
    request.linkTitle = argument(args, 2);
    request.linkAddress = argument(args, 3);
    request.size = QSize(dimension(argument(args, 6), request.size.width()),
                         dimension(argument(args, 7), request.size.height()));
    return request;
}

} // namespace help
