#include "gui/import_recipe_view.h"

#include "platform/qt/bound_list_view.h"
#include "platform/qt/list_models.h"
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
    if (QScreen *screen = QGuiApplication::primaryScreen())
        scale_ = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    resize(scale_.x(window.form.width()), scale_.y(window.form.height()));
    auto &f = form_;
    auto *layout = new QVBoxLayout(this);
    auto caption = [this](const char *text) {
        auto *label = new QLabel(QString::fromUtf8(text), this);
        return label;
    };

    layout->addWidget(caption("Web address or saved page:"));
    auto *addressRow = new QHBoxLayout;
    QLineEdit *address = lineEdit(f.AddressEd);
    address->setPlaceholderText(QStringLiteral("https://..."));
    // Enter reads the page, as the Read button does.
    QObject::connect(address, &QLineEdit::returnPressed, address, [&f] {
        if (f.ReadBtn.enabled()) f.ReadBtn.raise(ui::Event::Click);
    });
    addressRow->addWidget(address, 1);
    addressRow->addWidget(button(f.BrowseBtn));
    addressRow->addWidget(button(f.ReadBtn));
    layout->addLayout(addressRow);

    auto *progressRow = new QHBoxLayout;
    auto *progress = new QProgressBar(this);
    bind(f.ReadProgress, progress, [&f, progress] {
        // Counted in kilobytes, which a 10 MB page keeps well inside an int.
        const auto max = f.ReadProgress.maximum() / 1024, value = f.ReadProgress.value() / 1024;
        progress->setRange(0, static_cast<int>(max)); // 0 to 0: a busy bar
        if (max > 0) progress->setValue(static_cast<int>(std::min(value, max)));
    });
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(button(f.StopBtn));
    layout->addLayout(progressRow);

    layout->addWidget(caption("Recipe name:"));
    layout->addWidget(lineEdit(f.NameEd));
    auto *matched = new QLabel(this);
    matched->setTextFormat(Qt::PlainText);
    bind(f.MatchLabel, matched, [&f, matched] { matched->setText(toQt(f.MatchLabel.caption())); });
    layout->addWidget(matched);

    auto list = [this](ui::ListBox &model) {
        auto *view = new BoundListView(model, this);
        view->setModel(new ListBoxModel(model, life_, view));
        observe(model.listChanged, life_, [view](ui::ListBox::Change c, int) {
            view->showCurrent(c == ui::ListBox::Change::Current);
        });
        bind(model, view);
        return view;
    };
    layout->addWidget(list(f.IngredientList), 2);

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
    layout->addWidget(list(f.SearchList), 1);

    layout->addWidget(caption("Instructions:"));
    layout->addWidget(textEdit(f.InstructionsEd), 2);

    auto *endRow = new QHBoxLayout;
    endRow->addStretch(1);
    endRow->addWidget(button(f.SaveBtn));
    endRow->addWidget(button(f.CancelBtn));
    layout->addLayout(endRow);
    setFocusProxy(address);
}

void ImportRecipeView::bind(ui::Control &model, QWidget *widget, std::function<void()> extra) {
    widget->setObjectName(QString::fromStdString(model.name()));
    // The window lays its controls out itself; the model gives what each shows.
    auto binding =
        std::make_unique<ControlBinding>(model, widget, scale_, BindOptions{.geometry = false});
    ControlBinding *b = binding.get();
    bindings_.push_back(std::move(binding));
    auto apply = [b, extra = std::move(extra)] {
        b->apply();
        if (extra) extra();
    };
    observe(model.changed, life_, apply);
    apply();
}

QLineEdit *ImportRecipeView::lineEdit(ui::TextBox &model) {
    auto *edit = new QLineEdit(this);
    if (model.maxLength > 0) edit->setMaxLength(static_cast<int>(model.maxLength));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&model](const QString &t) {
        model.setText(fromQt(t));
        model.raise(ui::Event::Change);
    });
    bind(model, edit, [&model, edit] {
        if (fromQt(edit->text()) != model.text()) edit->setText(toQt(model.text()));
    });
    return edit;
}

QPlainTextEdit *ImportRecipeView::textEdit(ui::TextBox &model) {
    auto *edit = new QPlainTextEdit(this);
    auto updating = std::make_shared<bool>(false);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [&model, edit, updating] {
        if (*updating) return;
        model.setText(fromQtLines(edit->toPlainText()));
        model.raise(ui::Event::Change);
    });
    bind(model, edit, [&model, edit, updating] {
        if (fromQtLines(edit->toPlainText()) == model.text()) return;
        *updating = true;
        edit->setPlainText(toQtLines(model.text()));
        *updating = false;
    });
    return edit;
}

QPushButton *ImportRecipeView::button(ui::Button &model) {
    auto *b = new QPushButton(this);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [&model] { model.raise(ui::Event::Click); });
    bind(model, b, [&model, b] { b->setText(toQt(model.caption())); });
    return b;
}

} // namespace gui
