// The help viewer as the application starts it: its eight arguments, the page shown at
// the anchor asked for, links inside the help followed, odd arguments answered calmly.
#include "help_viewer/help_request.h"
#include "help_viewer/help_window.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Builds the eight arguments the help viewer is started with: page second, link title third, link
// address fourth, width and height last, with "-" in the unused places.
QStringList launchArguments(const QString &page) {
    return {QStringLiteral("-"),
            page,
            QStringLiteral("Quillmoor Website"),
            QStringLiteral("https://example.org/gc-in.htm"),
            QStringLiteral("-"),
            QStringLiteral("-"),
            QStringLiteral("550"),
            QStringLiteral("640")};
}

TEST(HelpArguments, ReadsPageAnchorLinkAndSize) {
    const help::HelpRequest r =
        help::parseHelpArguments(launchArguments("/a b/gc_help/help.htm#Making Web Pages"));
    // The page is cut at "#", and the blanks in the anchor are kept.
    EXPECT_EQ(r.page, QStringLiteral("/a b/gc_help/help.htm"));
    EXPECT_EQ(r.anchor, QStringLiteral("Making Web Pages"));
    EXPECT_EQ(r.linkTitle, QStringLiteral("Quillmoor Website"));
    EXPECT_EQ(r.linkAddress, QStringLiteral("https://example.org/gc-in.htm"));
    EXPECT_EQ(r.size, QSize(550, 640));

    const help::HelpRequest none = help::parseHelpArguments({});
    EXPECT_TRUE(none.page.isEmpty());
    // With no arguments the size falls back to 550 by 640.
    EXPECT_EQ(none.size, QSize(550, 640));
    const help::HelpRequest odd = help::parseHelpArguments(
        {"-", "-", "-", "-", "-", "-", QStringLiteral("wide"), QStringLiteral("-5")});
    EXPECT_TRUE(odd.page.isEmpty());
    EXPECT_TRUE(odd.linkAddress.isEmpty());
    EXPECT_EQ(odd.size, QSize(550, 640));
}

// Fixture that writes a long help page with an anchor halfway through, after 300 paragraphs and
// before 300 more, so opening at that anchor has to scroll well down; a second page with its own
// title is the target of a link.
class HelpWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QString body = QStringLiteral("<html><head><title>Test Help</title></head><body>"
                                      "<a href=\"#Making Web Pages\">web</a>"
                                      " <a href=\"other.htm\">other</a>");
        for (int i = 0; i < 300; ++i)
            body += QStringLiteral("<p>Line %1</p>").arg(i);
        body += QStringLiteral("<a name=\"Making Web Pages\"></a><h2>Web</h2>");
        for (int i = 0; i < 300; ++i)
            body += QStringLiteral("<p>More %1</p>").arg(i);
        body += QStringLiteral("</body></html>");
        write(QStringLiteral("help.htm"), body);
        write(QStringLiteral("other.htm"),
              QStringLiteral("<html><head><title>Other</title></head><body>x</body></html>"));
    }
    void write(const QString &name, const QString &html) {
        // As with any gtest ASSERT, a failed open returns only from this helper, not from the
        // test.
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
    }
    QString page() const { return dir_.filePath(QStringLiteral("help.htm")); }

    QTemporaryDir dir_;
};

TEST_F(HelpWindowTest, OpensAtTheAnchorAndFollowsLinks) {
    help::HelpWindow top(help::parseHelpArguments(launchArguments(page())));
    top.show();
    QApplication::processEvents();
    EXPECT_EQ(top.windowTitle(), QStringLiteral("Test Help"));
    EXPECT_EQ(top.browser()->verticalScrollBar()->value(), 0);

    help::HelpWindow at(
        help::parseHelpArguments(launchArguments(page() + QStringLiteral("#Making Web Pages"))));
    at.show();
    QApplication::processEvents();
    const int anchored = at.browser()->verticalScrollBar()->value();
    // The anchor sits about halfway down the page, so the scroll position has to pass a quarter of
    // the range.
    EXPECT_GT(anchored, at.browser()->verticalScrollBar()->maximum() / 4);

    // An internal link with blanks in its anchor, then a link to another help page.
    Q_EMIT top.browser()->anchorClicked(QUrl(QStringLiteral("#Making Web Pages")));
    QApplication::processEvents();
    EXPECT_GT(top.browser()->verticalScrollBar()->value(), 0);
    Q_EMIT top.browser()->anchorClicked(QUrl(QStringLiteral("other.htm")));
    QApplication::processEvents();
    EXPECT_EQ(top.windowTitle(), QStringLiteral("Other"));
    // Following the link to other.htm leaves help.htm in the history, so going back is possible.
    EXPECT_TRUE(top.browser()->isBackwardAvailable());
}

TEST_F(HelpWindowTest, MissingPageOrArgumentsShowAMessage) {
    // The message is there without show(), so the window builds its content when it is
    // constructed.
    help::HelpWindow missing(
        help::parseHelpArguments(launchArguments(dir_.filePath(QStringLiteral("nowhere.htm")))));
    EXPECT_TRUE(missing.browser()->toPlainText().contains(QStringLiteral("could not be found")));
    EXPECT_TRUE(missing.browser()->toPlainText().contains(QStringLiteral("nowhere.htm")));

    help::HelpWindow empty(help::parseHelpArguments({}));
    EXPECT_TRUE(empty.browser()->toPlainText().contains(QStringLiteral("without a help page")));
}

} // namespace
