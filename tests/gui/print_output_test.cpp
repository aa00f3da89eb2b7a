// Real output of the printing commands: the main window's commands answered by script,
// printing through the Qt printer and copying to the Qt clipboard. One run saves a PDF
// file where no printer is set up; another prints to a private CUPS queue (started by
// private_cups.sh). The text of each page is read back with pdftotext.
#include "app/main_screen.h"
#include "gui/print_preview_view.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/print_preview_dialog.h"
#include "platform/qt/qt_platform.h"

#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The text pdftotext finds on one page of a PDF file (from 1), in its layout.
std::string pageText(const std::string &pdf, int page) {
    const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf + "' - 2>/dev/null";
    std::string text;
    if (FILE *p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            text.append(buf, n);
        ::pclose(p);
    }
    return text;
}

// The document title of a PDF file, as pdfinfo reads it.
std::string pdfTitle(const std::string &pdf) {
    std::string title;
    const std::string command = "pdfinfo '" + pdf + "' 2>/dev/null";
    if (FILE *p = ::popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, p))
            if (std::strncmp(line, "Title:", 6) == 0) {
                title = line + 6;
                title.erase(title.find_last_not_of(" \r\n") + 1);
                title.erase(0, title.find_first_not_of(' '));
            }
        ::pclose(p);
    }
    return title;
}

// The number of pages of a PDF file, as pdfinfo counts them; 0 when it is not one.
int pageCount(const std::string &pdf) {
    int pages = 0;
    const std::string command = "pdfinfo '" + pdf + "' 2>/dev/null";
    if (FILE *p = ::popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, p))
            if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
        ::pclose(p);
    }
    return pages;
}

// The text of every page of the PDF files, in order.
std::vector<std::string> pagesOf(const std::vector<std::string> &pdfs) {
    std::vector<std::string> pages;
    for (const auto &pdf : pdfs)
        for (int i = 1, n = pageCount(pdf); i <= n; ++i)
            pages.push_back(pageText(pdf, i));
    return pages;
}

class PrintOutput : public TempFolderTest, protected ScriptedScreen {
  protected:
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }
    void start(const std::vector<std::string> &listLines) {
        startScreen(dir, listLines, &printer, &clipboard);
    }

    // The print preview window the command opened, its pages painted as it shows them,
    // then printed by its own print call to a PDF file at `path`; returns the number of
    // pages the window showed.
    int previewAndSave(const std::string &path) {
        EXPECT_TRUE(app->output.preview.form.visible()) << transcript.str();
        std::unique_ptr<QWidget> view(
            gui::makePrintPreviewView(app->output.preview, forms, nullptr));
        auto *dialog = dynamic_cast<qtui::PrintPreviewDialog *>(view.get());
        if (!dialog) return -1;
        dialog->show();
        QCoreApplication::processEvents();
        dialog->pages()->updatePreview();
        const int shown = dialog->pages()->pageCount();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString(path));
        dialog->pages()->print();
        return shown;
    }

    qtui::QtForms forms;
    qtui::QtPrinter printer;
    qtui::QtClipboard clipboard;
};

std::vector<std::string> longList() {
    std::vector<std::string> lines{"*Dairy\xB0 Butter"};
    for (int i = 10; i < 70; ++i)
        lines.push_back("Produce\xB0 Item " + std::to_string(i));
    return lines;
}

bool has(const std::string &text, const std::string &what) {
    return text.find(what) != std::string::npos;
}

// Without a printer the list goes to one PDF file: its first document on page 1, the
// continuation on page 2, each line as printed.
TEST_F(PrintOutput, PdfFileInPlaceOfAMissingPrinterHoldsEachDocumentOnItsPages) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    start(longList());
    answer(platform::Answer::Yes); // category names
    answer(platform::Answer::Yes); // save as PDF
    answerFile("list.pdf");
    app->menu.choose("Menu_Print");
    ASSERT_TRUE(files::exists(dir + "list.pdf")) << transcript.str();
    const std::string page1 = pageText(dir + "list.pdf", 1);
    const std::string page2 = pageText(dir + "list.pdf", 2);
    EXPECT_TRUE(has(page1, "My Shopping List")) << page1;
    EXPECT_TRUE(has(page1, "Printed: 03-07-2026")) << page1;
    EXPECT_TRUE(has(page1, "Dairy --------------------------")) << page1;
    EXPECT_TRUE(has(page1, "* Butter")) << page1;
    // 5 header lines, 2 + 1 for Dairy, 2 for Produce: the page ends after its 54th item.
    EXPECT_TRUE(has(page1, "Item 63")) << page1;
    EXPECT_FALSE(has(page1, "Item 64")) << page1;
    EXPECT_TRUE(has(page2, "Item 64")) << page2;
    EXPECT_TRUE(has(page2, "Item 69")) << page2;
    EXPECT_FALSE(has(page2, "Item 63")) << page2;
    EXPECT_EQ(pageText(dir + "list.pdf", 3), "");
    // The file carries the list's name as its title, whatever the file is called.
    EXPECT_EQ(pdfTitle(dir + "list.pdf"), "My Shopping List");
}

// Windows-1252 text reaches the desktop's clipboard as Unicode.
TEST_F(PrintOutput, RecipeNotesReachTheClipboardAsUnicode) {
    start({});
    app->g.CurrentRecipe = "Soup";
    files::writeAtomic(dir + "Soup.txt", "Serve at 60\xB0 \x80 2\r\n");
    answer(platform::Answer::Yes);
    app->menu.choose("mu_ClipNotes");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Serve at 60° € 2\n"));
}

// Through a real print queue: the list printed as one job, whose document as the queue
// received it holds the printed lines.
TEST_F(PrintOutput, ListReachesTheDefaultCupsQueueAsOneJob) {
    const char *spool = std::getenv("GROCELLA_CUPS_SPOOL");
    if (!spool) GTEST_SKIP() << "run by private_cups.sh";
    start({"*Dairy\xB0 Butter", "Dairy\xB0 Milk"});
    answer(platform::Answer::Yes);
    app->menu.choose("Menu_Print");
    EXPECT_EQ(transcript.str().find("Printer not responding!"), std::string::npos);
    const std::string job = std::string(spool) + "/d00001-001";
    for (int i = 0; i < 100 && !files::exists(job); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(files::exists(job));
    const std::string text = pageText(job, 1);
    EXPECT_TRUE(has(text, "My Shopping List")) << text;
    EXPECT_TRUE(has(text, "Dairy --------------------------")) << text;
    EXPECT_TRUE(has(text, "* Butter")) << text;
    EXPECT_TRUE(has(text, "Milk")) << text;
    EXPECT_FALSE(files::exists(std::string(spool) + "/d00002-001"));
}

// Previewed and printed with the same answers, a long list with a continuation shows in
// the preview exactly the pages the printer path gives: without a printer the PDF file
// offered in its place, with the same page count and the same text on every page.
TEST_F(PrintOutput, PreviewShowsThePagesOfThePdfFileInPlaceOfAMissingPrinter) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    start(longList());
    answer(platform::Answer::Yes); // category names
    app->menu.choose("mu_PrintPreview");
    const int shown = previewAndSave(dir + "preview.pdf");
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes); // save as PDF
    answerFile("list.pdf");
    app->menu.choose("Menu_Print");
    const auto printed = pagesOf({dir + "list.pdf"});
    ASSERT_EQ(printed.size(), 2u) << transcript.str();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(pagesOf({dir + "preview.pdf"}), printed);
}

// The preview's own Print button prints as the Print command does: without a printer, the
// same question and the same PDF file proposed under the list's name in the data folder.
TEST_F(PrintOutput, PreviewPrintButtonSavesThePdfFileThePrintCommandWould) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
    start(longList());
    answer(platform::Answer::Yes); // category names
    app->menu.choose("mu_PrintPreview");
    std::unique_ptr<QWidget> view(gui::makePrintPreviewView(app->output.preview, forms, nullptr));
    QAction *print = nullptr;
    for (QAction *a : view->findChildren<QAction *>())
        if (a->isVisible() && a->objectName() == QStringLiteral("PrintButton")) print = a;
    ASSERT_NE(print, nullptr);
    for (QAction *a : view->findChildren<QAction *>())
        EXPECT_FALSE(a != print && a->isVisible() && a->text() == print->text());
    answer(platform::Answer::Yes); // save as PDF
    answerFile(dir + "My Shopping List.pdf");
    print->trigger();
    EXPECT_NE(transcript.str().find("name=\"My Shopping List.pdf\" folder=\"" + dir + "\""),
              std::string::npos)
        << transcript.str();
    EXPECT_EQ(pageCount(dir + "My Shopping List.pdf"), 2);
    EXPECT_EQ(pdfTitle(dir + "My Shopping List.pdf"), "My Shopping List");
    EXPECT_FALSE(app->output.preview.form.visible());
}

// With a print queue, the preview's pages are those of the jobs the queue receives, the
// first page of the list and its continuation each a job of its own.
TEST_F(PrintOutput, PreviewShowsThePagesTheCupsQueueReceives) {
    const char *spool = std::getenv("GROCELLA_CUPS_SPOOL");
    if (!spool) GTEST_SKIP() << "run by private_cups.sh";
    start(longList());
    answer(platform::Answer::Yes);
    app->menu.choose("mu_PrintPreview");
    const int shown = previewAndSave(dir + "preview.pdf");
    // The queue numbers jobs on from those of earlier tests.
    auto jobFile = [&](int job) {
        char name[32];
        std::snprintf(name, sizeof name, "/d%05d-001", job);
        return std::string(spool) + name;
    };
    int before = 0;
    while (files::exists(jobFile(before + 1)))
        ++before;
    answer(platform::Answer::Yes);
    app->menu.choose("Menu_Print");
    std::vector<std::string> jobs;
    for (int job = before + 1; job <= before + 2; ++job) {
        jobs.push_back(jobFile(job));
        for (int i = 0; i < 100 && !files::exists(jobs.back()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(files::exists(jobs.back()));
    }
    const auto printed = pagesOf(jobs);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(pagesOf({dir + "preview.pdf"}), printed);
}

} // namespace
