// The main window as a person meets it: built from a MainScreen over a small data
// folder, showing the models' entries, and turning clicks and keys into the handlers.
#include "platform/files.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

using guitest::item;

// Fixture for the main window over a folder with two categories, three catalogue items and a list
// with one ticked entry; it keeps pointers to the model screen and the window for the tests.
class MainWindowTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-gui");
        clock_.deliverEvents = true;
        // Categories are stored in the order Produce, Dairy, but CatList shows Dairy, Produce, so
        // the view lists them sorted.
        files::writeAtomic(dir_ + "category.lst",
                           text::fixed30("Produce") + text::fixed30("Dairy"));
        files::writeAtomic(dir_ + "std_item.lst", item("Dairy", "Milk") +
                                                      item("Produce", "Apples") +
                                                      item("Dairy", "Eggs"));
        files::writeAtomic(dir_ + "My Shopping List.gcl", "*Dairy\xB0 Milk\r\n");

        startApp();
        screen_ = &app_->screen();
        window_ = &app_->window();
        // Lets pending show and layout events run before a test looks at geometry or contents.
        QCoreApplication::processEvents();
    }

    // Looks a list view up by object name; the result is null if no child has that name.
    QListView *view(const char *name) { return window_->findChild<QListView *>(name); }

    // Reads the display text of each row, trimmed, so the comparisons do not depend on padding.
    QStringList rows(const char *name) {
        QStringList out;
        auto *m = view(name)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString().trimmed();
        return out;
    }

    // visualRect is in viewport coordinates, the same ones click sends its events in, so the point
    // lands on the middle of the row.
    QPoint centreOf(const char *list, int row) {
        auto *v = view(list);
        return v->visualRect(v->model()->index(row, 0)).center();
    }

    void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // Press and double-click events carry the button among the held buttons; a release carries
        // none, as real mouse events do.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }

    void click(const char *list, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Item views take mouse events on their viewport, not on the view itself.
        QWidget *port = view(list)->viewport();
        mouse(port, QEvent::MouseButtonPress, at, button);
        mouse(port, QEvent::MouseButtonRelease, at, button);
    }

    void doubleClick(const char *list, QPoint at) {
        // Replays the order Qt delivers for a real double-click: press, release, double-click,
        // release.
        QWidget *port = view(list)->viewport();
        click(list, at);
        mouse(port, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    void key(const char *list, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        // Key events go to the view itself, which handles arrows, Return and Delete.
        QCoreApplication::sendEvent(view(list), &e);
    }

    std::string listFile() { return files::readAll(dir_ + "My Shopping List.gcl"); }

    MainScreen *screen_ = nullptr;
    gui::MainWindow *window_ = nullptr;
};

TEST_F(MainWindowTest, ShowsWhatTheModelsHold) {
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Quillmoor presents - Grocella! 3.2"));
    // Rows are trimmed, and the empty item list shows that no category is selected at start.
    EXPECT_EQ(rows("CatList"), (QStringList{"Dairy", "Produce"}));
    EXPECT_TRUE(rows("StdList").isEmpty());
    EXPECT_EQ(rows("TmpList"), QStringList{QStringLiteral("Dairy° Milk")});
    // The stored "*" on the one entry shows up as a checked tick box.
    EXPECT_EQ(view("TmpList")->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(window_->findChild<QLabel *>("panel2")->text(),
              QStringLiteral("1 Items listed for: My Shopping List"));
    EXPECT_EQ(window_->findChild<QLabel *>("panel3")->text(), QStringLiteral("03/07/2026"));

    // The menus with their captions, shortcuts and state.
    auto *exit = window_->menuBar()->findChild<QAction *>("MU_File_Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("E&xit"));
    auto *clear = window_->menuBar()->findChild<QAction *>("mu_ClearList");
    EXPECT_EQ(clear->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_FALSE(window_->menuBar()->findChild<QAction *>("mu_NewRecipe")->isEnabled());
    EXPECT_TRUE(window_->menuBar()->findChild<QAction *>("MU_TT")->isChecked());
    EXPECT_FALSE(window_->menuBar()->findChild<QAction *>("MU_HostBrowse")->isVisible());

    // The toolbar: eleven buttons with their tips, "Items" unavailable in the item view.
    auto *bar = window_->findChild<QToolBar *>("Toolbar1");
    ASSERT_NE(bar, nullptr);
    int buttons = 0;
    // Separators are actions too, so they are left out of the count.
    for (QAction *a : bar->actions())
        buttons += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(buttons, 11);
    EXPECT_EQ(bar->findChild<QAction *>("Print")->toolTip(),
              QStringLiteral("Print your shopping list or recipe"));
    EXPECT_FALSE(bar->findChild<QAction *>("Items")->isEnabled());

    // Absolute places from the layout rule, below the real toolbar.
    const auto &s = window_->scale();
    EXPECT_EQ(view("StdList")->geometry(), s.rect(screen_->StdList));
    EXPECT_EQ(view("TmpList")->geometry(), s.rect(screen_->TmpList));
    // The item list starts right below the toolbar, so its y equals the toolbar's height.
    EXPECT_EQ(view("StdList")->y(), bar->height());
    EXPECT_FALSE(window_->findChild<QGroupBox *>("MoveBox")->isVisible());
}

TEST_F(MainWindowTest, ClickOnCategoryFillsTheItemList) {
    click("CatList", centreOf("CatList", 0));
    EXPECT_EQ(screen_->CatList.listIndex(), 0);
    EXPECT_EQ(screen_->CatEdit.text(), text::fixed30("Dairy"));
    // Dairy's items are stored as Milk, then Eggs, and are shown sorted as Eggs, Milk.
    EXPECT_EQ(rows("StdList"), (QStringList{"Eggs", "Milk"}));

    // An arrow key moves to the next category and selects it the same way.
    key("CatList", Qt::Key_Down);
    EXPECT_EQ(screen_->CatList.listIndex(), 1);
    EXPECT_EQ(rows("StdList"), QStringList{"Apples"});
    EXPECT_TRUE(
        view("CatList")->selectionModel()->isSelected(view("CatList")->model()->index(1, 0)));
}

TEST_F(MainWindowTest, DoubleClickAndKeysReachTheListHandlers) {
    click("CatList", centreOf("CatList", 0));
    doubleClick("StdList", centreOf("StdList", 0)); // Eggs
    // The new entry comes first and unticked; the SIGTERM test saves the same pair as "Dairy…
    // Eggs" with no "*" before "*Dairy… Milk".
    EXPECT_EQ(rows("TmpList"),
              (QStringList{QStringLiteral("Dairy° Eggs"), QStringLiteral("Dairy° Milk")}));
    // The new entry is the current one, and the view shows it selected.
    EXPECT_EQ(screen_->TmpList.listIndex(), 0);
    EXPECT_EQ(view("TmpList")->currentIndex().row(), 0);
    EXPECT_EQ(window_->findChild<QLabel *>("panel2")->text(),
              QStringLiteral("2 Items listed for: My Shopping List"));

    // Enter in the item list adds the selected item; it is there already, so nothing changes.
    key("StdList", Qt::Key_Return);
    EXPECT_EQ(screen_->TmpList.count(), 2);

    // Delete removes the current entry of today's list.
    click("TmpList", centreOf("TmpList", 1));
    key("TmpList", Qt::Key_Delete);
    EXPECT_EQ(rows("TmpList"), QStringList{QStringLiteral("Dairy° Eggs")});
}

TEST_F(MainWindowTest, RightClickOpensTheEditBoxWithoutMovingTheSelection) {
    click("CatList", centreOf("CatList", 0));
    click("StdList", centreOf("StdList", 1)); // Milk
    // The right click is on row 0 (Eggs) while Milk is selected; the selection stays on 1, and the
    // box shows Milk.
    click("StdList", centreOf("StdList", 0), Qt::RightButton);
    EXPECT_EQ(screen_->StdList.listIndex(), 1);
    auto *box = window_->findChild<QGroupBox *>("MoveBox");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), window_->scale().rect(screen_->StdList));
    auto *edit = window_->findChild<QLineEdit *>("MoveEd");
    EXPECT_EQ(edit->text(), QStringLiteral("Milk"));
    // The edit's limit matches the 30-character width that item names are stored padded to.
    EXPECT_EQ(edit->maxLength(), 30);

    // The box has the keyboard on Cancel; it only shows the name, and the list under it
    // takes no key that could change the item unseen.
    EXPECT_EQ(window_->focusWidget(), window_->findChild<QPushButton *>("MoveCancel"));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(view("StdList")->focusPolicy(), Qt::NoFocus);

    window_->findChild<QPushButton *>("MoveCancel")->click();
    EXPECT_FALSE(box->isVisible());
    // Closing the box gives the list back a focus policy that lets it take keys.
    EXPECT_NE(view("StdList")->focusPolicy(), Qt::NoFocus);

    // Opened again, the recipe view closes it as Cancel does.
    click("StdList", centreOf("StdList", 0), Qt::RightButton);
    EXPECT_TRUE(box->isVisible());
    window_->menuBar()->findChild<QAction *>("mu_ShowRecipeCollection")->trigger();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(MainWindowTest, WhatTheUserTypesReachesTheModelInTheApplicationsCodePage) {
    window_->menuBar()->findChild<QAction *>("mu_ShowRecipeCollection")->trigger();
    auto *editor = window_->findChild<QPlainTextEdit *>("EditorBox");
    ASSERT_NE(editor, nullptr);
    // The check mark has no byte in the model's text, so it arrives as "?", and the newline
    // arrives as "\r\n".
    editor->setPlainText(QStringLiteral("Crème ✓\nfraîche"));
    EXPECT_EQ(screen_->EditorBox.text(), "Cr\xE8me ?\r\nfra\xEE"
                                         "che");
}

TEST_F(MainWindowTest, RecipeViewLoadsTypedInstructionsAndSavesThemOnTheNextSelection) {
    files::writeAtomic(dir_ + "Pie.rcp", "");
    files::writeAtomic(dir_ + "Pie.txt", "Bake.\r\n");
    files::writeAtomic(dir_ + "Stew.rcp", "");
    window_->menuBar()->findChild<QAction *>("mu_ShowRecipeCollection")->trigger();
    QCoreApplication::processEvents();
    // Only the .rcp files are listed, sorted; Pie.txt holds Pie's instructions and is not listed.
    EXPECT_EQ(rows("File1"), (QStringList{"Pie.rcp", "Stew.rcp"}));
    auto *editor = window_->findChild<QPlainTextEdit *>("EditorBox");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    click("File1", centreOf("File1", 0));
    // Loading turns the stored "\r\n" into "\n" and does not count as a change.
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Bake.\n"));
    EXPECT_FALSE(screen_->g.RecipeTextChanged);
    editor->setPlainText(QStringLiteral("Bake longer."));
    EXPECT_TRUE(screen_->g.RecipeTextChanged);
    // Moving to Stew saves the changed text of Pie first: "Bake longer." is written with "\r\n"
    // line ends, and a final one is added.
    key("File1", Qt::Key_Down);
    EXPECT_EQ(screen_->g.CurrentRecipe, "Stew");
    EXPECT_EQ(files::readAll(dir_ + "Pie.txt"), "Bake longer.\r\n");

    // The picture buttons carry their pictures and tips.
    for (const char *name : {"NewRecipeButton", "DeleteRecipe", "SaveMacro", "RunMacro", "btn_Web1",
                             "btn_WebIndex", "btn_PageStyle"}) {
        auto *button = window_->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
}

TEST_F(MainWindowTest, ListsShowEntriesWithoutTheirStoredPadding) {
    click("CatList", centreOf("CatList", 0));
    EXPECT_EQ(view("StdList")->model()->index(0, 0).data().toString(), QStringLiteral("Eggs"));
    EXPECT_EQ(view("CatList")->model()->index(0, 0).data().toString(), QStringLiteral("Dairy"));
    // The model keeps the stored text.
    EXPECT_EQ(screen_->StdList.text(0), text::fixed30("Eggs"));
}

TEST_F(MainWindowTest, BoldFontsReachTheStatusBar) {
    auto *panel = window_->findChild<QLabel *>("panel2");
    EXPECT_FALSE(panel->font().bold());
    // Toggling the font changes the status bar panel as well as the lists.
    window_->menuBar()->findChild<QAction *>("mu_FontToggle")->trigger();
    EXPECT_TRUE(panel->font().bold());
    EXPECT_TRUE(view("TmpList")->font().bold());
}

TEST_F(MainWindowTest, SigtermClosesAsTheCloseBoxDoesWithoutAsking) {
    click("CatList", centreOf("CatList", 0));
    doubleClick("StdList", centreOf("StdList", 0)); // Eggs
    ASSERT_EQ(screen_->TmpList.count(), 2);
    ::raise(SIGTERM);
    for (int i = 0; i < 100 && !screen_->ended(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(screen_->ended());
    EXPECT_FALSE(window_->isVisible());
    // The list is saved on the way out, as a close does, and the configuration file is written
    // too.
    EXPECT_EQ(listFile(), "Dairy\xB0 Eggs\r\n*Dairy\xB0 Milk\r\n");
    EXPECT_TRUE(fs::exists(folder_ / "gc32.cfg"));
}

TEST_F(MainWindowTest, ASignalCloseThatCannotSaveAsksNothingAndReportsOnStandardError) {
    const std::string list = dir_ + "My Shopping List.gcl";
    // A folder at the list file's path makes saving the list fail.
    fs::remove(list);
    fs::create_directory(list);
    // Stderr is captured before the signal so the report written while handling it is caught.
    testing::internal::CaptureStderr();
    ::raise(SIGHUP);
    for (int i = 0; i < 100 && !screen_->ended(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(screen_->ended());
    // No modal box is left open, so the failure was only reported on standard error.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(err.find("today's list " + list + " not saved: error"), std::string::npos) << err;
}

TEST(InputBox, ShowsThePromptLiterallyAndRoomForTheLongestAnswer) {
    // The "&" and "<b>" in the prompt would be read as a mnemonic and markup if the label treated
    // them so; the checks below show they are shown as typed.
    qtui::InputBox box(QStringLiteral("New item for category: Dairy & Eggs <b>"),
                       QStringLiteral("New item"), QString(), nullptr);
    box.show();
    auto *prompt = box.findChild<QLabel *>("prompt");
    EXPECT_EQ(prompt->text(), QStringLiteral("New item for category: Dairy & Eggs <b>"));
    EXPECT_EQ(prompt->textFormat(), Qt::PlainText);
    EXPECT_EQ(prompt->buddy(), nullptr);
    auto *answer = box.findChild<QLineEdit *>("answer");
    const QString longest(qtui::InputBox::LongestAnswer, QChar('n'));
    // The answer field is at least as wide as LongestAnswer copies of "n" in its own font.
    EXPECT_GE(answer->width(), answer->fontMetrics().horizontalAdvance(longest));
}

TEST_F(MainWindowTest, TickBoxesAreBoundToTheEntries) {
    auto *v = view("TmpList");
    const QRect r = v->visualRect(v->model()->index(0, 0));
    // Eight pixels in from the row's left edge hits the tick box, so the click unticks the entry
    // instead of only selecting it.
    click("TmpList", QPoint(r.left() + 8, r.center().y()));
    EXPECT_FALSE(screen_->TmpList.ticked(0));
    // A change made in the model is shown by the view too, so the binding runs both ways.
    screen_->TmpList.setTicked(0, true);
    EXPECT_EQ(v->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(MainWindowTest, MenuItemsAndResizingLayTheWindowOut) {
    auto *view1 = view("StdList");
    window_->menuBar()->findChild<QAction *>("mu_ToolbarToggle")->trigger();
    EXPECT_FALSE(window_->findChild<QToolBar *>("Toolbar1")->isVisible());
    // With the toolbar hidden, the lists move up to the top of the central widget.
    EXPECT_EQ(view1->y(), 0);

    window_->menuBar()->findChild<QAction *>("mu_ShowRecipeCollection")->trigger();
    EXPECT_TRUE(window_->findChild<QGroupBox *>("MacroFrame")->isVisible());
    EXPECT_TRUE(window_->findChild<QListView *>("File1")->isVisible());

    // A resize reaches the model as the outer size in twips, and the rule lays out again.
    window_->resize(700, 520);
    QCoreApplication::processEvents();
    const auto &s = window_->scale();
    // The model's width, in twips, maps through the scale back to the window's outer frame width.
    EXPECT_EQ(s.x(screen_->form.width()), window_->frameGeometry().width());
    EXPECT_EQ(view("TmpList")->geometry(), s.rect(screen_->TmpList));
    // The rule leaves today's list 15 twips short of the right edge.
    EXPECT_NEAR(view("TmpList")->geometry().right() + 1, window_->centralWidget()->width(), 1);
}

TEST_F(MainWindowTest, ClosingSavesTodaysListAndEnds) {
    screen_->TmpList.setTicked(0, false);
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(screen_->ended());
    // The entry was unticked before closing, so it is saved without its "*".
    EXPECT_EQ(listFile(), "Dairy\xB0 Milk\r\n");
}

TEST_F(MainWindowTest, ACloseThatCannotSaveTheListKeepsTheWindowOpen) {
    // The list file's name is taken by a folder, so the list cannot be written.
    const std::string list = dir_ + "My Shopping List.gcl";
    fs::remove(list);
    fs::create_directory(list);
    // Answers each box as it comes: the error report with OK, the question whether to
    // leave anyway with No.
    QStringList seen;
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        seen << box->text();
        if (auto *no = box->button(QMessageBox::No))
            no->click();
        else
            box->accept();
    });
    answerer.start();
    // close returns false because the question whether to leave anyway was answered No.
    EXPECT_FALSE(window_->close());
    answerer.stop();
    EXPECT_FALSE(screen_->ended());
    EXPECT_TRUE(window_->isVisible());
    // Exactly two boxes: the error report first, then the question.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("Error "))) << seen[0].toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("could not be saved"))) << seen[1].toStdString();
    EXPECT_EQ(screen_->TmpList.count(), 1);
}

TEST_F(MainWindowTest, ExitChosenFromTheMenuEndsTheEventLoop) {
    // The zero-delay shot fires only once exec below is running, so Exit has to end that loop
    // itself.
    QTimer::singleShot(
        0, [this] { window_->menuBar()->findChild<QAction *>("MU_File_Exit")->trigger(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    // If Exit fails to end the loop, this timer ends it after five seconds with status 7, so a
    // hang shows up as a wrong status instead of blocking the run.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(5000);
    const int status = QCoreApplication::exec();
    stuck.stop();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(screen_->ended());
    EXPECT_FALSE(window_->isVisible());
    // The list is saved unchanged, with its entry still ticked.
    EXPECT_EQ(listFile(), "*Dairy\xB0 Milk\r\n");
}

TEST_F(MainWindowTest, TheBusyPointerShowsDuringACommandAndIsGoneAfterItAndAfterItsError) {
    // Records the pointer whenever the window's model changes, after the window's own
    // observer has followed the change.
    auto seen = std::make_shared<std::vector<Qt::CursorShape>>();
    screen_->form.changed.connect([seen] {
        const QCursor *c = QApplication::overrideCursor();
        seen->push_back(c ? c->shape() : Qt::ArrowCursor);
    });
    QTimer answerer;
    answerer.setInterval(0);
    // Each box is answered with its default button, or accepted if it has none.
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->defaultButton() ? box->defaultButton()->click() : box->accept();
    });
    answerer.start();
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "export fails" : "export succeeds");
        if (failing) {
            fs::remove(folder_ / "export.txt");
            // A non-empty folder named export.txt makes the export fail on the second pass.
            fs::create_directories(folder_ / "export.txt" / "inside");
        }
        seen->clear();
        window_->menuBar()->findChild<QAction *>("mu_export")->trigger();
        // The wait pointer must be seen at some change during the command, and no override pointer
        // may be left after it, even after a failure.
        EXPECT_NE(std::find(seen->begin(), seen->end(), Qt::WaitCursor), seen->end());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    answerer.stop();
}

TEST(QtPrinter, NoPrinterAtAllIsFoundWhereTheDocumentMeetsIt) {
    // The check needs a machine with no printer, so it is skipped where one exists.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    qtui::QtPrinter printer;
    printer.printLine("Milk");
    // printLine does not fail; the missing printer is found at endDoc, and abortDoc is then called
    // after the failed end.
    EXPECT_THROW(printer.endDoc(), platform::NoPrinterError);
    printer.abortDoc();
}

TEST(QtDialogs, MessageBoxAnswersWithItsDefaultButton) {
    qtui::QtDialogs dialogs;
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
        // Clicking the default button gives No, as the check on the returned answer shows.
        box->defaultButton()->click();
    });
    const auto answer = dialogs.message(
        {"Delete?", "Confirm", platform::Buttons::YesNo, platform::Icon::Question, 2});
    EXPECT_EQ(answer, platform::Answer::No);
}

TEST(QtDialogs, ASaveDialogThatOnlyPicksAFolderAsksNothingAboutAFileThere) {
    // The process id in the folder name keeps parallel runs from sharing the folder.
    const fs::path folder =
        fs::temp_directory_path() / ("grocella-folder-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    files::writeAtomic((folder / "index.htm").string(), "old index");
    qtui::QtDialogs dialogs;
    bool asked = false;
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&asked] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            asked = true;
            // Any message box here sets asked; the test expects none, since askBeforeReplacing is
            // off.
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        } else if (modal && modal->inherits("QFileDialog")) {
            auto *name = modal->findChild<QLineEdit *>("fileNameEdit");
            // Enter is pressed only once the dialog's name field shows index.htm, so the dialog
            // accepts the name suggested in d.
            if (!name || name->text() != QStringLiteral("index.htm")) return;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(name, &enter);
        }
    });
    answerer.start();
    platform::FileDialog d{"Save As...", "Web Pages|*.htm|", "index.htm", folder.string() + "/"};
    d.askBeforeReplacing = false;
    const auto chosen = dialogs.saveFile(d);
    answerer.stop();
    EXPECT_FALSE(asked);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (folder / "index.htm").string());
    fs::remove_all(folder);
}

TEST(QtText, FileFiltersAndUntypeableCharacters) {
    EXPECT_EQ(qtui::qtFileFilter("Grocella! list files|*.gcl"),
              QStringLiteral("Grocella! list files (*.gcl)"));
    // Characters that have a byte in the application's text survive; the check mark has none and
    // becomes "?".
    EXPECT_EQ(qtui::fromQt(QStringLiteral("Dairy° €5 ✓")), "Dairy\xB0 \x80"
                                                           "5 ?");
    EXPECT_EQ(qtui::fromQtLines(QStringLiteral("a\nb")), "a\r\nb");
}

} // namespace
