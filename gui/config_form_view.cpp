#include "gui/config_form_view.h"

#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace gui {

using namespace qtui;

namespace {

QColor qtColour(long c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The picture at `path` scaled to fit `size`, keeping its proportions; empty when it
// cannot be read.
QPixmap fitted(const std::string &path, QSize size) {
    if (path.empty()) return {};
    QImageReader reader(toQtPath(path));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

template <typename W> W *ConfigFormView::tracked(W *widget) {
    widget->installEventFilter(this);
    return widget;
}

ConfigFormView::ConfigFormView(ConfigForm &form)
    // A window of fixed size: a title and a close box, and no maximise button, which the
    // window system adds unless the hints are given as a whole.
    : FormView(form, nullptr,
               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint),
      form_(form) {
    const TwipsScale scale{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())};
    binder_ = std::make_unique<Binder>(form_, this, scale);
    auto *bar = new QMenuBar(this);
    binder_->menu(bar);
    const int barHeight = bar->sizeHint().height();
    // The window's outer size is fixed; inside it, the menu bar and the client area.
    const ui::Form &f = form_.form;
    const QSize inside(scale.x(f.width() - 2 * f.borderWidth),
                       scale.y(f.height() - 2 * f.borderWidth - f.captionHeight - f.menuHeight));
    bar->setGeometry(0, 0, inside.width(), barHeight);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, barHeight, inside.width(), inside.height());
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    setFixedSize(inside.width(), barHeight + inside.height());

    // The sample shows the chosen font and colours.
    auto *sample = tracked(new QLabel(client_));
    sample->setTextFormat(Qt::PlainText);
    sample->setAlignment(Qt::AlignCenter);
    sample->setAutoFillBackground(true);
    sample->setFrameShape(QFrame::Box);
    binder_->bind(form_.Label1, sample, {}, [this, sample] {
        sample->setText(toQt(form_.Label1.caption()));
        QPalette p = sample->palette();
        p.setColor(QPalette::Window, qtColour(form_.Label1.backColor()));
        p.setColor(QPalette::WindowText, qtColour(form_.Label1.foreColor()));
        sample->setPalette(p);
    });
    for (ui::Button *b :
         {&form_.FontSelect, &form_.FontColorSelect, &form_.BGColorSelect, &form_.BackGraphicSelect,
          &form_.TopGraphicSelect, &form_.SideGraphicSelect, &form_.PageWidthLess,
          &form_.PageWidthMore, &form_.PreviewPage, &form_.SaveConfig})
        binder_->button(*b, tracked(new QPushButton(client_)));
    for (ui::Picture *p : {&form_.BackGraphic, &form_.TopGraphic, &form_.SideGraphic})
        picture(*p);
    for (ui::CheckBox *c : {&form_.UseBackgraphicCheck, &form_.UseTopGraphicCheck,
                            &form_.UseSideGraphicCheck, &form_.IncListCheck})
        binder_->checkBox(*c, tracked(new QCheckBox(client_)));
    binder_->label(form_.Label2, tracked(new QLabel(client_)));
    binder_->label(form_.PageWidth, tracked(new QLabel(client_)))->setAlignment(Qt::AlignCenter);
    auto *helper = binder_->label(form_.Helper, tracked(new QLabel(client_)));
    helper->setWordWrap(true);
    helper->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helper->setFrameShape(QFrame::Panel);
    helper->setFrameShadow(QFrame::Sunken);
    for (ui::Control *line : {&form_.Line1, &form_.Line2}) {
        auto *l = new QFrame(client_);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        binder_->bind(*line, tracked(l));
    }
    orderTabsByPlace();
}

void ConfigFormView::orderTabsByPlace() {
    // The controls are made by kind; Tab follows them as they are laid out instead: row by
    // row (controls whose middles lie within a small step share a row), left to right.
    constexpr ui::Twips SameRow = 120;
    struct Stop {
        QWidget *widget;
        ui::Twips middle, left;
    };
    std::vector<Stop> stops;
    for (QWidget *w : client_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        ui::Control *model = Binder::control(w);
        if (model && w->focusPolicy() & Qt::TabFocus)
            stops.push_back({w, model->top() + model->height() / 2, model->left()});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) {
        if (std::abs(a.middle - b.middle) > SameRow) return a.middle < b.middle;
        return a.left < b.left;
    });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

void ConfigFormView::keyPressEvent(QKeyEvent *event) {
    // Escape closes the window as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    FormView::keyPressEvent(event);
}

void ConfigFormView::picture(ui::Picture &model) {
    auto *l = tracked(new QLabel(client_));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    auto shown = std::make_shared<std::string>("\n"); // no path ever looks like this
    binder_->bind(model, l, {}, [&model, l, shown] {
        if (*shown == model.picture()) return;
        *shown = model.picture();
        l->setPixmap(fitted(model.picture(), l->contentsRect().size()));
        // A screen reader says which picture the display shows.
        const std::string &path = model.picture();
        l->setAccessibleDescription(path.empty() ? QStringLiteral("No picture")
                                                 : QStringLiteral("Picture ") +
                                                       toQt(path.substr(path.rfind('/') + 1)));
    });
}

bool ConfigFormView::eventFilter(QObject *watched, QEvent *event) {
    const auto type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return FormView::eventFilter(watched, event);
    if (watched == client_) {
        // The free area: no control under the pointer.
        const auto *move = dynamic_cast<QMouseEvent *>(event);
        const QPoint at =
            move ? move->position().toPoint() : client_->mapFromGlobal(QCursor::pos());
        if (!client_->childAt(at)) binder_->raise(form_.form, ui::Event::MouseMove);
    } else if (type == QEvent::Enter) {
        if (ui::Control *model = Binder::control(watched))
            binder_->raise(*model, ui::Event::MouseMove);
    }
    return FormView::eventFilter(watched, event);
}

} // namespace gui
