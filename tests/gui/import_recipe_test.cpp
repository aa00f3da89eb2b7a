// Importing a recipe in the real windows: downloads through Qt Network from a server on
// loopback (redirects, errors, an oversized page, a slow page cancelled or timed out),
// and the import window driven by its widgets from the address to the saved recipe.
#include "platform/files.h"
#include "platform/qt/qt_downloader.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"
#include "tests/support/loopback_server.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` holds or the seconds pass; whether it came to hold.
template <typename F> bool waitFor(F done, int seconds = 10) {
    // The loop pumps events in slices of at most 20 ms, so a condition that turns true is seen
    // within about one slice; the time limit is checked only between slices.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Checked once more after the loop, so a condition that came true during the last slice still
    // counts, and false means only that time ran out.
    return done();
}

// Filled in by the callback that fetch() passes. The done flag is needed because a default
// Download alone cannot show whether the callback has run.
struct Fetched {
    bool done = false;
    platform::Download result;
};

// The callback holds `into` by reference, so the Fetched must still exist when the download
// reports, or the download must be cancelled first. The first element of the braced argument is
// left value-initialised; only the completion callback is given.
void fetch(qtui::QtDownloader &d, const std::string &address, Fetched &into) {
    d.start(address, {{}, [&into](platform::Download r) {
                          into.result = std::move(r);
                          into.done = true;
                      }});
}

// The GROCELLA_RECIPE_PAGES prefix is joined to the name with no separator, so the prefix itself
// must end in one.
std::string fixture(const std::string &name) {
    return files::readAll(std::string(GROCELLA_RECIPE_PAGES) + name);
}

} // namespace

TEST(QtDownload, RedirectsErrorsSizeLimitCancelAndTimeOut) {
    LoopbackServer server;
    server.route("/page", {200, "", "<html>page</html>"});
    // Builds a chain: /hop1 redirects to /page, and each /hopN to /hop(N-1). So /hop5 needs five
    // redirects to reach the page and /hop6 needs six, one more than the limit the expected
    // message names.
    for (int hop = 1; hop <= 6; ++hop)
        server.route(
            "/hop" + std::to_string(hop),
            {302,
             "Location: " + (hop == 1 ? std::string("/page") : "/hop" + std::to_string(hop - 1)) +
                 "\r\n",
             ""});
    // The last figure, 11 * 1024 * 1024, is above the 10 MB named in the expected error, although
    // the body actually sent here is only 64 KiB.
    server.route("/big", {200, "", std::string(64 * 1024, 'x'), 0, {}, 11 * 1024 * 1024});
    server.route("/slow", {200, "", std::string(50, 'x'), 1, std::chrono::milliseconds(300)});
    qtui::QtDownloader downloader;

    struct Case {
        std::string path;
        bool ok;
        std::string text; // the body, or the start of the message
    };
    const Case cases[] = {
        {"/hop5", true, "<html>page</html>"},
        {"/hop6", false, "The page was redirected more than 5 times:"},
        {"/missing", false, "The site answered with an error (HTTP 404 Not Found):"},
        {"/big", false, "The page is larger than 10 MB and was not read:"},
    };
    for (const auto &c : cases) {
        Fetched f;
        fetch(downloader, server.url(c.path), f);
        // Waits up to the default ten seconds. A case that never completes ends the test here
        // instead of reading a result that was never set.
        ASSERT_TRUE(waitFor([&] { return f.done; })) << c.path;
        EXPECT_EQ(f.result.ok, c.ok) << c.path;
        // For a failure, only as many leading characters of the error as the expected text has are
        // compared. Whatever follows the colon is not checked; on a mismatch the full error is
        // printed.
        EXPECT_EQ((c.ok ? f.result.body : f.result.error.substr(0, c.text.size())), c.text)
            << f.result.error;
    }

    // Cancelled while it drips in: no answer comes, and nothing is running.
    Fetched slow;
    fetch(downloader, server.url("/slow"), slow);
    // Checked straight after start, with no events processed, so the slow page cannot have
    // finished yet.
    EXPECT_TRUE(downloader.running());
    // A condition that never holds turns waitFor into a plain one-second pump of the event loop,
    // so part of the slow body arrives before the cancel.
    waitFor([] { return false; }, 1);
    downloader.cancel();
    EXPECT_FALSE(downloader.running());
    // A second second of events gives a late callback time to show up. None may come after
    // cancel().
    waitFor([] { return false; }, 1);
    EXPECT_FALSE(slow.done);

    // A server that goes silent runs into the time-out.
    server.route("/silent", {200, "", "ab", 1, std::chrono::milliseconds(1500)});
    // Half a second is below the 1500 ms figure on the /silent route, so the time-out fires before
    // the rest of the body arrives.
    downloader.transferTimeoutMs = 500;
    Fetched silent;
    fetch(downloader, server.url("/silent"), silent);
    ASSERT_TRUE(waitFor([&] { return silent.done; }));
    // The whole message is compared here: the text, a CRLF, and then the full address.
    EXPECT_EQ(silent.result.error, "The site did not answer in time:\r\n" + server.url("/silent"));
}

// A certificate that no authority signed is refused, and the message says so. The
// secure server is a real one, openssl's, on loopback.
TEST(QtDownload, RefusedCertificate) {
    // QTemporaryDir deletes the key and the certificate with its folder when the test ends.
    QTemporaryDir dir;
    const QString key = dir.filePath("key.pem"), cert = dir.filePath("cert.pem");
    ASSERT_EQ(
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                      "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert}),
        0);
    int port = 0;
    {
        // Listening on port 0 lets the system pick a free port. The probe closes at the end of
        // this block, so s_server can bind that port.
        QTcpServer probe; // a free port, handed to the server
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QProcess server;
    server.start("openssl", {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port),
                             "-www", "-cert", cert, "-key", key, "-quiet"});
    ASSERT_TRUE(server.waitForStarted());
    // Polls until s_server accepts connections, allowing each attempt up to 100 ms to connect.
    ASSERT_TRUE(waitFor([&] {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        return s.waitForConnected(100);
    }));
    qtui::QtDownloader downloader;
    Fetched f;
    const std::string address = "https://127.0.0.1:" + std::to_string(port) + "/";
    fetch(downloader, address, f);
    ASSERT_TRUE(waitFor([&] { return f.done; }));
    server.kill();
    server.waitForFinished();
    EXPECT_FALSE(f.result.ok);
    // Only the first 60 characters of each side are compared, and the full error is printed on a
    // mismatch.
    EXPECT_EQ(f.result.error.substr(0, 60),
              ("The site's security certificate was refused:\r\n" + address).substr(0, 60))
        << f.result.error;
}

class ImportRecipeWindowTest : public guitest::AppTest {
  protected:
    // The catalogue has two categories, each holding one item. The test below expects flour to
    // match it and sugar not to.
    void SetUp() override {
        makeFolder("grocella-import");
        files::writeAtomic(dir_ + "category.lst", text::fixed30("Baking") + text::fixed30("Dairy"));
        files::writeAtomic(dir_ + "std_item.lst", guitest::item("Baking", "All-Purpose Flour") +
                                                      guitest::item("Dairy", "Eggs"));
        startApp();
        QCoreApplication::processEvents();
    }
    // The tests expect this to be null once the import form has closed, and they rely on that
    // after Save.
    QWidget *window() { return app_->qt().forms.widget(app_->screen().ImportRecipeForm); }
    template <typename T> T *child(const char *name) { return window()->findChild<T *>(name); }
    // Reads column 0 of every row of the named list view as display text.
    QStringList rows(const char *list) {
        auto *view = child<QListView>(list);
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out << view->model()->index(r, 0).data().toString();
        return out;
    }
};

TEST_F(ImportRecipeWindowTest, MenuAddressReadProgressReviewAndSave) {
    LoopbackServer server;
    server.route("/loaf", {200, "", fixture("graph.html"), 4096, std::chrono::milliseconds(30)});
    auto *action = app_->window().menuBar()->findChild<QAction *>("mu_ImportRecipe");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    action->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(child<QPushButton>("SaveBtn")->isEnabled());

    auto *address = child<QLineEdit>("AddressEd");
    // Typed one key press at a time instead of through setText, so QLineEdit emits textEdited as
    // it does for real typing.
    for (const QChar c : QString::fromStdString(server.url("/loaf"))) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(address, &key);
    }
    child<QPushButton>("ReadBtn")->click();
    // The page drips in: the progress bar and Cancel show while the window keeps working.
    EXPECT_TRUE(child<QProgressBar>("ReadProgress")->isVisible());
    EXPECT_TRUE(child<QPushButton>("StopBtn")->isVisible());
    EXPECT_FALSE(child<QPushButton>("ReadBtn")->isEnabled());
    // Save becoming enabled marks the end of reading, which comes only after the progress bar is
    // hidden.
    ASSERT_TRUE(waitFor([&] { return child<QPushButton>("SaveBtn")->isEnabled(); }));
    EXPECT_FALSE(child<QProgressBar>("ReadProgress")->isVisible());
    EXPECT_EQ(child<QLineEdit>("NameEd")->text(), QStringLiteral("Lemon Drizzle Loaf & Glaze"));
    const QStringList lines = rows("IngredientList");
    ASSERT_EQ(lines.size(), 6);
    // Each row shows the line from the page, then an arrow, then the catalogue entry it matched,
    // as category° item.
    EXPECT_EQ(lines[0], QStringLiteral(
                            "2 1/2 cups all-purpose flour, sifted  ->  Baking° All-Purpose Flour"));
    // Sugar is not in the catalogue written by SetUp, so it falls under special.
    EXPECT_EQ(lines[1], QStringLiteral("1 cup sugar  ->  special° sugar"));

    child<QPushButton>("SaveBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window(), nullptr); // closed
    // The recipe file takes the recipe's name exactly, ampersand included, with .rcp added.
    EXPECT_TRUE(files::exists(dir_ + "Lemon Drizzle Loaf & Glaze.rcp"));
    auto &screen = app_->screen();
    EXPECT_TRUE(screen.recipeView());
    EXPECT_EQ(screen.g.CurrentRecipe, "Lemon Drizzle Loaf & Glaze");
}

TEST_F(ImportRecipeWindowTest, ASavedPageDroppedOnTheWindowIsRead) {
    files::writeAtomic(dir_ + "oats.html", fixture("microdata_only.html"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir_ + "oats.html"))});
    // The drag enter must be accepted for a page file before the drop is sent.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&app_->window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&app_->window(), &drop);
    QCoreApplication::processEvents();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(child<QLineEdit>("NameEd")->text(), QStringLiteral("Overnight Oats"));
    EXPECT_EQ(rows("IngredientList").size(), 3);

    // Something else is not taken.
    QMimeData picture;
    picture.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/photo.png"))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    // Cleared explicitly, so the expectation below can hold only if the window leaves the event
    // unaccepted.
    other.setAccepted(false);
    QCoreApplication::sendEvent(&app_->window(), &other);
    EXPECT_FALSE(other.isAccepted());
}
