#include "gui/print_preview_view.h"

#include "platform/qt/binder.h"
#include "platform/qt/print_preview_dialog.h"
#include "platform/qt/qt_text.h"

namespace gui {

namespace {

std::vector<qtui::TextDocument> documentsOf(const output::PrintPreview &model) {
    std::vector<qtui::TextDocument> documents;
    documents.reserve(model.documents.size());
    for (const auto &d : model.documents)
        documents.push_back({d.font.name, d.font.size, d.font.bold, d.lines});
    return documents;
}

class PrintPreviewView : public qtui::PrintPreviewDialog {
  public:
    PrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent)
        : PrintPreviewDialog(documentsOf(model), parent), binder_(model, this, {}) {
        setObjectName(QString::fromStdString(model.name()));
        setWindowTitle(qtui::toQt(model.form.caption()));
        QObject::connect(this, &QDialog::finished, this, [this, &model, &forms] {
            binder_.event([&] {
                if (model.form.visible()) forms.close(model);
            });
        });
    }

  private:
    qtui::Binder binder_;
};

} // namespace

QWidget *makePrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent) {
    return new PrintPreviewView(model, forms, parent);
}

} // namespace gui
