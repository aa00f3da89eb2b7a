/*
 * Builds the recipe import window as rows in one vertical layout. Each widget is bound through one
 * Binder to a control of the ImportRecipeForm model. Binding with geometry off lets the layouts
 * size everything, while the model supplies text, state and events. Top to bottom come the address
 * and read row, progress, the name and ingredient list, a catalogue search for the selected line,
 * the instructions, and Save and Cancel.
 */
#include "gui/import_recipe_view.h"

#include "platform/qt/bound_list_view.h"
#include "platform/qt/qt_text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace gui {

using namespace qtui;

ImportRecipeView::ImportRecipeView(recipe_import::ImportRecipeForm &window, QWidget *parent)
    : FormView(window, parent, Qt::Window), form_(window) {
    // Without a primary screen, the default scale is kept.
    TwipsScale scale;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        scale = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    binder_ = std::make_unique<Binder>(form_, this, scale);
    // Only the first size comes from the model's twips; the layout sets where each control goes.
    resize(scale.x(window.form.width()), scale.y(window.form.height()));
    // The window lays its controls out itself; the model gives what each shows.
    const BindOptions laidOut{.geometry = false};
    auto &f = form_;
    auto *layout = new QVBoxLayout(this);
    // Captions are plain labels that are not bound to the model, so their text is fixed.
    auto caption = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    // These helpers capture laidOut and this by reference and are called only inside this
    // constructor.
    auto lineEdit = [&](ui::TextBox &model) {
        auto *edit = new QLineEdit(this);
        binder_->lineEdit(model, edit, laidOut);
        return edit;
    };
    auto button = [&](ui::Button &model) {
        auto *b = new QPushButton(this);
        // Not auto-default, so Enter in a line edit does not press a button.
        b->setAutoDefault(false);
        binder_->button(model, b, true, laidOut);
        return b;
    };

    layout->addWidget(caption("Web address or saved page:"));
    auto *addressRow = new QHBoxLayout;
    QLineEdit *address = lineEdit(f.AddressEd);
    address->setPlaceholderText(QStringLiteral("https://..."));
    // Enter reads the page, as the Read button does.
    QObject::connect(address, &QLineEdit::returnPressed, address, [this, &f] {
        // The click is raised only while Read is enabled, so Enter does nothing when the button
        // would be disabled.
        if (f.ReadBtn.enabled()) binder_->raise(f.ReadBtn, ui::Event::Click);
    });
    addressRow->addWidget(address, 1);
    addressRow->addWidget(button(f.BrowseBtn));
    addressRow->addWidget(button(f.ReadBtn));
    layout->addLayout(addressRow);

    auto *progressRow = new QHBoxLayout;
    auto *progress = new QProgressBar(this);
    binder_->bind(f.ReadProgress, progress, laidOut, [&f, progress] {
        // Counted in kilobytes, which a 10 MB page keeps well inside an int.
        const auto max = f.ReadProgress.maximum() / 1024, value = f.ReadProgress.value() / 1024;
        // A maximum under 1024 bytes divides to 0, which shows the busy bar. For example, 3,000
        // bytes gives a maximum of 2, and 10,485,760 gives 10,240.
        progress->setRange(0, static_cast<int>(max)); // 0 to 0: a busy bar
        // The value is capped at the maximum, so a read that passes the reported size shows a full
        // bar.
        if (max > 0) progress->setValue(static_cast<int>(std::min(value, max)));
    });
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(button(f.StopBtn));
    layout->addLayout(progressRow);

    layout->addWidget(caption("Recipe name:"));
    layout->addWidget(lineEdit(f.NameEd));
    layout->addWidget(binder_->label(f.MatchLabel, new QLabel(this), laidOut));
    // The ingredient list and the instructions get stretch 2 against 1 for the search results, so
    // extra height goes mostly to those two.
    layout->addWidget(binder_->listView(f.IngredientList, this, laidOut), 2);

    layout->addWidget(caption("Catalogue item for the selected line:"));
    auto *pickRow = new QHBoxLayout;
    QLineEdit *search = lineEdit(f.SearchEd);
    search->setPlaceholderText(QStringLiteral("Find a catalogue item"));
    search->setClearButtonEnabled(true);
    pickRow->addWidget(search, 1);
    pickRow->addWidget(button(f.UseItemBtn));
    pickRow->addWidget(button(f.SpecialBtn));
    pickRow->addWidget(button(f.LeaveOutBtn));
    layout->addLayout(pickRow);
    // The search results sit below the search row and take the remaining stretch of 1.
    layout->addWidget(binder_->listView(f.SearchList, this, laidOut), 1);

    layout->addWidget(caption("Instructions:"));
    auto *instructions = new QPlainTextEdit(this);
    binder_->textEdit(f.InstructionsEd, instructions, laidOut);
    layout->addWidget(instructions, 2);

    auto *endRow = new QHBoxLayout;
    endRow->addStretch(1);
    endRow->addWidget(button(f.SaveBtn));
    endRow->addWidget(button(f.CancelBtn));
    layout->addLayout(endRow);
    // Focus given to the window lands in the address field.
    setFocusProxy(address);
}

} // namespace gui
