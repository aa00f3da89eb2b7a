#include "gui/print_preview_view.h"

#include "platform/qt/print_preview_dialog.h"
#include "platform/qt/qt_text.h"

namespace gui {

QWidget *makePrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent) {
    std::vector<qtui::TextDocument> documents;
    documents.reserve(model.documents.size());
    for (const auto &d : model.documents)
        documents.push_back({d.font.name, d.font.size, d.font.bold, d.lines});
    auto *dialog = new qtui::PrintPreviewDialog(std::move(documents), parent);
    dialog->setObjectName(QString::fromStdString(model.name()));
    dialog->setWindowTitle(qtui::toQt(model.form.caption()));
    QObject::connect(dialog, &QDialog::finished, dialog, [&model, &forms] {
        if (model.form.visible()) forms.close(model);
    });
    return dialog;
}

} // namespace gui
