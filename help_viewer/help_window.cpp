/*
 * A help viewer window: a text browser showing local help pages, with Back, Forward and Contents
 * buttons and an optional link to the maker's web site. The constructor builds it from a
 * HelpRequest and loads the page through showPage, which records the page as home_ for Contents or
 * shows a message in its place. Every clicked link goes through followLink, which keeps only
 * existing local help pages inside the browser and hands everything else to the desktop;
 * updateTitle follows each page's own title.
 */
#include "help_viewer/help_window.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>

namespace help {

namespace {

const QString kDefaultTitle = QStringLiteral("Grocella! Help");

// Addresses in these schemes are opened by the desktop, never in the browser.
bool isOutsideLink(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https") ||
           scheme == QStringLiteral("mailto") || scheme == QStringLiteral("ftp");
}

// Only these suffixes, in any case, are shown in the browser; other local files go to the desktop.
bool isHelpPage(const QString &file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QStringLiteral("htm") || suffix == QStringLiteral("html") ||
           suffix == QStringLiteral("txt");
}

// A page path as given, or with "\" read as "/" when only that form exists.
QString existingPage(const QString &page) {
    if (QFileInfo(page).isFile()) return page;
    QString slashed = page;
    slashed.replace('\\', '/');
    // An empty result tells showPage the page was not found.
    return QFileInfo(slashed).isFile() ? slashed : QString();
}

} // namespace

HelpWindow::HelpWindow(const HelpRequest &request, QWidget *parent)
    : QMainWindow(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(kDefaultTitle);
    setCentralWidget(browser_);
    // Every link comes through followLink, so outside addresses never load in here.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    QToolBar *bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    QAction *back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    QAction *forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    QAction *contents = bar->addAction(QStringLiteral("Contents"), this, [this] {
        if (!home_.isEmpty()) browser_->setSource(home_);
    });
    // Back and Forward wait for the browser to report history; Contents waits for showPage to set
    // home_.
    back->setEnabled(false);
    forward->setEnabled(false);
    contents->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    if (!request.linkAddress.isEmpty()) {
        // fromUserInput also takes an address written without a scheme.
        const QUrl site = QUrl::fromUserInput(request.linkAddress);
        const QString caption =
            request.linkTitle.isEmpty() ? request.linkAddress : request.linkTitle;
        QAction *visit = bar->addAction(caption, this, [site] { QDesktopServices::openUrl(site); });
        visit->setToolTip(request.linkAddress);
    }

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    // Never larger than the screen it opens on.
    QSize size = request.size;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);

    showPage(request.page, request.anchor);
    contents->setEnabled(!home_.isEmpty());
}

void HelpWindow::showPage(const QString &page, const QString &anchor) {
    if (page.isEmpty()) {
        showMessage(QStringLiteral("No help page"),
                    QStringLiteral("The help viewer was started without a help page to show. "
                                   "Open help from the Grocella! Help menu."));
        return;
    }
    const QString file = existingPage(page);
    if (file.isEmpty()) {
        showMessage(QStringLiteral("Help page not found"),
                    QStringLiteral("The help page could not be found:\n%1\n\n"
                                   "The help pages belong in the \"gc_help\" folder of the "
                                   "Grocella! folder.")
                        .arg(page));
        return;
    }
    // The absolute path keeps home_ independent of the working directory, and relative links on
    // the page resolve against it.
    home_ = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    QUrl start = home_;
    if (!anchor.isEmpty()) start.setFragment(anchor);
    browser_->setSource(start);
}

void HelpWindow::showMessage(const QString &title, const QString &text) {
    // Both parts are escaped, so a page path holding markup characters shows as text; the line
    // breaks become <br> only after escaping.
    browser_->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                          .arg(title.toHtmlEscaped(),
                               text.toHtmlEscaped().replace('\n', QStringLiteral("<br>"))));
    setWindowTitle(kDefaultTitle + QStringLiteral(" - ") + title);
}

void HelpWindow::followLink(const QUrl &link) {
    if (isOutsideLink(link)) {
        QDesktopServices::openUrl(link);
        return;
    }
    // Relative links resolve against the page now shown.
    const QUrl url = browser_->source().resolved(link);
    // A help page that is missing gets a message rather than an empty browser; anything that is
    // not a local help page falls through to the desktop.
    if (url.isLocalFile() && isHelpPage(url.toLocalFile())) {
        if (QFileInfo(url.toLocalFile()).isFile()) {
            browser_->setSource(url);
            return;
        }
        showMessage(QStringLiteral("Help page not found"),
                    QStringLiteral("The help page could not be found:\n%1").arg(url.toLocalFile()));
        return;
    }
    // A picture or any other file: the desktop knows best what to open it with.
    QDesktopServices::openUrl(url);
}

void HelpWindow::updateTitle() {
    const QString title = browser_->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? kDefaultTitle : title);
}

} // namespace help
