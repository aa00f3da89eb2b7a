/*
 * Shows a print preview model's documents in Qt's preview dialog, with printing and closing routed
 * back through the model. documentsOf copies each document's font and lines for the dialog; the
 * dialog's own Print action is swapped for one that raises the model's PrintButton, and finishing
 * the dialog closes the model through forms.
 */
#include "gui/print_preview_view.h"

#include "platform/qt/binder.h"
#include "platform/qt/print_preview_dialog.h"
#include "platform/qt/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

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
        printThroughModel(model);
        // Finishing covers every way the dialog ends; the visibility test keeps a model already
        // closed from being closed a second time, and the close runs through binder_.
        QObject::connect(this, &QDialog::finished, this, [this, &model, &forms] {
            binder_.event([&] {
                if (model.form.visible()) forms.close(model);
            });
        });
    }

  private:
    // The dialog's own Print button opens Qt's print dialog, which proposes a file of its
    // own choosing where there is no printer. It is replaced by the model's PrintButton,
    // which prints as the Print command does.
    void printThroughModel(output::PrintPreview &model) {
        auto *bar = findChild<QToolBar *>();
        if (!bar) return;
        // Matched against Qt's own translation of its Print action, so the search works in
        // whatever language Qt shows.
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *own : bar->actions()) {
            if (own->text() != print) continue;
            auto *button = new QAction(own->icon(), qtui::toQt(model.PrintButton.caption()), bar);
            button->setObjectName(QString::fromStdString(model.PrintButton.name()));
            button->setToolTip(own->toolTip());
            QObject::connect(button, &QAction::triggered, this, [this, &model] {
                binder_.raise(model.PrintButton, ui::Event::Click);
            });
            // The new action takes the old one's place, and only the first match is replaced; with
            // no toolbar or no match the dialog keeps its own Print.
            bar->insertAction(own, button);
            own->setVisible(false);
            return;
        }
    }

    qtui::Binder binder_;
};

} // namespace

QWidget *makePrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent) {
    return new PrintPreviewView(model, forms, parent);
}

} // namespace gui
