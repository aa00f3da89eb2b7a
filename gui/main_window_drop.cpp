// Dropping a saved web page (.html, .htm) or a web address on the main window starts the
// recipe import with it.
#include "gui/main_window.h"

#include "platform/qt/qt_text.h"
#include "recipe_import/import_recipe_form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace gui {

namespace {

// What was dragged, as the import window's address: a local file's path or the address.
std::string droppedAddress(const QMimeData *data) {
    if (data->hasUrls() && !data->urls().isEmpty()) {
        const QUrl url = data->urls().first();
        return qtui::fromQt(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    if (data->hasText()) return qtui::fromQt(data->text().trimmed());
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (recipe_import::ImportRecipeForm::isImportable(droppedAddress(event->mimeData())))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event) {
    const std::string address = droppedAddress(event->mimeData());
    bool taken = false;
    screen_.guard([&] { taken = screen_.dropped(address); });
    if (taken) event->acceptProposedAction();
}

} // namespace gui
