#include "gui/print_preview_view.h"

#include "platform/qt/print_preview_dialog.h"
#include "platform/qt/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

namespace gui {

namespace {

// The dialog's own Print button opens Qt's print dialog, which proposes a file of its
// own choosing where there is no printer. It is replaced by the model's PrintButton, which
// prints as the Print command does.
void printThroughModel(QWidget *dialog, output::PrintPreview &model) {
    auto *bar = dialog->findChild<QToolBar *>();
    if (!bar) return;
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *own : bar->actions()) {
        if (own->text() != print) continue;
        auto *button = new QAction(own->icon(), qtui::toQt(model.PrintButton.caption()), bar);
        button->setObjectName(QString::fromStdString(model.PrintButton.name()));
        button->setToolTip(own->toolTip());
        QObject::connect(button, &QAction::triggered, dialog,
                         [&model] { model.PrintButton.raise(ui::Event::Click); });
        bar->insertAction(own, button);
        own->setVisible(false);
        return;
    }
}

} // namespace

QWidget *makePrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent) {
    std::vector<qtui::TextDocument> documents;
    documents.reserve(model.documents.size());
    for (const auto &d : model.documents)
        documents.push_back({d.font.name, d.font.size, d.font.bold, d.lines});
    auto *dialog = new qtui::PrintPreviewDialog(std::move(documents), parent);
    dialog->setObjectName(QString::fromStdString(model.name()));
    dialog->setWindowTitle(qtui::toQt(model.form.caption()));
    printThroughModel(dialog, model);
    QObject::connect(dialog, &QDialog::finished, dialog, [&model, &forms] {
        if (model.form.visible()) forms.close(model);
    });
    return dialog;
}

} // namespace gui
