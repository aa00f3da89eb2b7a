// Today's list on the phone in the real window: "Show List on Phone" (Ctrl+Shift+Q)
// shows the list as QR codes, which a real decoder reads back byte for byte from the
// window's own pixels, for a short list, an accented one and one that needs several
// codes; the code stays crisp black and white at the screen's scale.
#include "output/phone_list.h"
#include "platform/files.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct PhoneCase {
    const char *name;
    std::string listFile; // Windows-1252 lines of "My Shopping List.gcl"
    int codes;
};

std::string longListFile() {
    std::string file;
    for (int i = 0; i < 150; ++i)
        file += (i % 4 == 0 ? "*" : "") + std::string("Pantry ") + std::to_string(i / 20) +
                "\xB0 Item " + std::to_string(i) + " with a longer name\r\n";
    return file;
}

void PrintTo(const PhoneCase &c, std::ostream *os) {
    *os << c.name;
}

const PhoneCase Cases[] = {
    {"Short", "*Dairy\xB0 Butter\r\nDairy\xB0 Milk\r\nProduce\xB0 Apples\r\n", 1},
    {"Accented",
     "Dairy\xB0 Cr\xE8me fra\xEE"
     "che\r\n*\xC9picerie\xB0 P\xE2t\xE9 \x80 5\r\nspecial\xB0 Gr\xFC\xDF"
     "e an \xD8ystein\r\n",
     1},
    {"SeveralCodes", longListFile(), 0},
};

// Crisp at the screen's scale: every module is the same whole number of pixels, pure
// black or white, with at least four light modules of quiet zone around the code.
void expectCrisp(const QImage &shot, const ui::CodeModules &modules) {
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.constScanLine(y)[x] != 255) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const int side = right - left + 1;
    ASSERT_EQ(side, bottom - top + 1);
    ASSERT_EQ(side % modules.size, 0) << side << " pixels for " << modules.size << " modules";
    const int per = side / modules.size;
    EXPECT_GE(std::min({left, top, shot.width() - 1 - right, shot.height() - 1 - bottom}), 4 * per);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int want = modules.isDark(y / per, x / per) ? 0 : 255;
            if (shot.constScanLine(top + y)[left + x] != want) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is "
                              << int(shot.constScanLine(top + y)[left + x]);
                return;
            }
        }
}

class PhoneFormTest : public guitest::AppTest, public ::testing::WithParamInterface<PhoneCase> {
  protected:
    void SetUp() override {
        makeFolder("grocella-phone");
        files::writeAtomic(dir_ + "My Shopping List.gcl", GetParam().listFile);
        startApp();
        QCoreApplication::processEvents();
    }

    // What a real decoder reads from the code as the window shows it: its bytes, unchanged.
    std::string decode(QWidget *code, const ui::CodeModules &modules) {
        QImage shot = code->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        expectCrisp(shot, modules);
        const QString png = QString::fromStdString(dir_ + "code.png");
        EXPECT_TRUE(shot.save(png));
        QProcess zbar;
        zbar.start("zbarimg",
                   {"--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", "-Sbinary", png});
        EXPECT_TRUE(zbar.waitForFinished(30000));
        EXPECT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
        return zbar.readAllStandardOutput().toStdString();
    }
};

TEST_P(PhoneFormTest, EveryCodeDecodesToItsPartOfTheList) {
    auto &screen = app_->screen();
    auto *show = app_->window().menuBar()->findChild<QAction *>("mu_ListToPhone");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    show->trigger();
    QCoreApplication::processEvents();

    auto &phone = screen.phone.PhoneForm;
    QWidget *window = app_->qt().forms.widget(phone);
    ASSERT_NE(window, nullptr);
    window->resize(480, 600);
    auto *code = window->findChild<QWidget *>("QrPicture");
    auto *next = window->findChild<QPushButton *>("NextBtn");
    ASSERT_NE(code, nullptr);
    ASSERT_NE(next, nullptr);

    const auto expected = output::phoneCodeTexts(
        screen.TmpList.entries(), {screen.g.CurrentListName, screen.g.HostName, clock_.today()});
    if (GetParam().codes > 0)
        EXPECT_EQ(static_cast<int>(expected.size()), GetParam().codes);
    else
        EXPECT_GE(expected.size(), 3u);
    ASSERT_EQ(phone.parts(), static_cast<int>(expected.size()));

    std::string items;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(phone.QrPicture.caption(),
                  std::to_string(k + 1) + " of " + std::to_string(expected.size()));
        EXPECT_EQ(decode(code, phone.QrPicture.modules()), text::toUtf8(expected[k]));
        items += expected[k];
        EXPECT_EQ(next->isEnabled(), k + 1 < expected.size());
        if (next->isEnabled()) next->click();
        QCoreApplication::processEvents();
    }
    // Every entry of the list stands in some code.
    for (const auto &e : screen.TmpList.entries()) {
        const auto item = e.text.substr(e.text.find("\xB0 ") + 2);
        EXPECT_NE(items.find(item), std::string::npos) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, PhoneFormTest, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
