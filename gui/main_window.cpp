#include "gui/main_window.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/signal_close.h"
#include "platform/qt/status_bar.h"
#include "platform/qt/tool_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <iostream>

namespace gui {

using namespace qtui;

namespace {

// The client area: tells the window when its size changes, so the bars follow.
class ClientArea : public QWidget {
  public:
    ClientArea(std::function<void()> resized, QWidget *parent)
        : QWidget(parent), resized_(std::move(resized)) {}

  protected:
    void resizeEvent(QResizeEvent *) override { resized_(); }

  private:
    std::function<void()> resized_;
};

constexpr double PlacementSettleSeconds = 1.5;

} // namespace

MainWindow::MainWindow(MainScreen &screen) : screen_(screen) {
    setObjectName(QStringLiteral("MainScreen"));
    scale_ = {static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())};
    setWindowTitle(toQt(screen_.form.caption()));
    visibleByModel_ = screen_.form.visible();
    binder_ = std::make_unique<Binder>(screen_, this, scale_, [this] { afterEvent(); });

    binder_->menu(menuBar());
    buildClientArea();
    feedBarHeights();
    measureFrame();
    placeFromModel();
    binder_->observe(screen_.form.changed, [this] { formChanged(); });
    signalClose_ = new SignalClose([this] { endUnattended(); }, this);
    setAcceptDrops(true);
    // Whatever else ends the event loop saves as well.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!screen_.ended()) endUnattended();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildClientArea() {
    client_ = new ClientArea([this] { layoutBars(); }, this);
    setCentralWidget(client_);
    // Created in this order, so the recipe tools and the edit box lie above the lists.
    buildLists();
    buildRecipeTools();
    buildEditBox();
    toolBar_ = new ToolBar(
        screen_.Toolbar1, binder_->life(),
        [this](const std::string &key) {
            binder_->raise(screen_.Toolbar1, ui::Event::ButtonClick, ui::EventArgs{0, key, true});
        },
        client_);
    binder_->observe(screen_.Toolbar1.changed, [this] {
        toolBar_->setVisible(screen_.Toolbar1.visible());
        layoutBars();
    });
    toolBar_->setVisible(screen_.Toolbar1.visible());
    statusBar_ = new StatusBar(screen_.StatusBar1, binder_->life(), client_);
    toolBar_->setAccessibleName(toQt(screen_.Toolbar1.accessibleName()));
    statusBar_->setAccessibleName(toQt(screen_.StatusBar1.accessibleName()));
    setReadingOrder();
    // After the bindings, so the controls are shown or hidden when the keyboard moves.
    listFocusPolicy_ = child("StdList")->focusPolicy();
    for (ui::Control *c :
         {static_cast<ui::Control *>(&screen_.MacroFrame),
          static_cast<ui::Control *>(&screen_.File1), static_cast<ui::Control *>(&screen_.MoveBox)})
        binder_->observe(c->changed, [this] { updateKeyboardReach(); });
    updateKeyboardReach();
}

QWidget *MainWindow::child(const char *name) const {
    return client_->findChild<QWidget *>(QLatin1String(name));
}

void MainWindow::updateKeyboardReach() {
    const bool recipes = screen_.recipeView();
    const bool editBox = screen_.MoveBox.visible();
    // In the recipe view the item and category lists lie under the recipe tools; while
    // the edit box is open, the item list lies under it.
    QWidget *items = child("StdList"), *categories = child("CatList");
    items->setFocusPolicy(recipes || editBox ? Qt::NoFocus : listFocusPolicy_);
    categories->setFocusPolicy(recipes ? Qt::NoFocus : listFocusPolicy_);
    QWidget *focus = nullptr;
    if (recipes != recipeViewShown_) {
        recipeViewShown_ = recipes;
        focus = child(recipes ? "File1" : "TmpList");
    }
    if (editBox != editBoxOpen_) {
        editBoxOpen_ = editBox;
        // Open, it starts on Cancel, so Enter leaves the item as it is; closed, the item
        // list it covered takes the keyboard back unless the view changed.
        if (editBox)
            focus = child("MoveCancel");
        else if (!focus && !recipes)
            focus = items;
    }
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void MainWindow::caretToNewRecipe() {
    // A recipe added to the list and selected by the event just ended (New Recipe) is
    // one the user is about to write: the caret goes to its instructions.
    const int count = screen_.File1.count();
    const std::string &recipe = screen_.g.CurrentRecipe;
    if (screen_.recipeView() && count > recipeCount_ && !recipe.empty() &&
        recipe != recipeBefore_ && screen_.EditorBox.visible())
        child("EditorBox")->setFocus(Qt::OtherFocusReason);
    recipeCount_ = count;
    recipeBefore_ = recipe;
}

void MainWindow::layoutBars() {
    if (!client_) return;
    const int w = client_->width(), h = client_->height();
    const int barHeight = scale_.y(screen_.Toolbar1.height());
    const int statusHeight = scale_.y(screen_.StatusBar1.height());
    toolBar_->setGeometry(0, 0, w, barHeight);
    statusBar_->setGeometry(0, h - statusHeight, w, statusHeight);
    toolBar_->raise();
    statusBar_->raise();
}

void MainWindow::feedBarHeights() {
    screen_.Toolbar1.setHeight(scale_.fromY(toolBar_->sizeHint().height()));
    screen_.StatusBar1.setHeight(scale_.fromY(statusBar_->sizeHint().height()));
    layoutBars();
}

void MainWindow::endUnattended() {
    if (screen_.ended()) return;
    for (const std::string &failure : screen_.endUnattended())
        std::cerr << "grocella: " << failure << std::endl;
    // A question still open ends without an answer, and the command that asked it takes
    // none for the user; at start-up no event loop runs yet that quit() could end.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->done(0);
    close();
    QCoreApplication::quit();
}

void MainWindow::afterEvent() {
    if (!screen_.ended()) {
        caretToNewRecipe();
        return;
    }
    // File, Exit saved today's list and ends the program without the window's own
    // closing, which would write the geometry.
    close();
    QCoreApplication::quit();
}

void MainWindow::formChanged() {
    const auto &form = screen_.form;
    const QString title = toQt(form.caption());
    if (windowTitle() != title) setWindowTitle(title);
    if (!feeding_) {
        const QRect f = frameGeometry();
        if (scale_.x(form.left()) != f.x() || scale_.y(form.top()) != f.y() ||
            scale_.x(form.width()) != f.width() || scale_.y(form.height()) != f.height())
            placeFromModel();
    }
    if (form.visible() != visibleByModel_) {
        visibleByModel_ = form.visible();
        setVisible(visibleByModel_);
    }
}

void MainWindow::measureFrame() {
    auto &form = screen_.form;
    const QRect outer = frameGeometry(), inner = geometry();
    // Window managers frame the bottom edge differently from the sides; counting all the
    // height the frame takes beyond two borders as caption keeps the inside size exact.
    const int border = std::max(0, (outer.width() - inner.width()) / 2);
    const int caption = std::max(0, outer.height() - inner.height() - 2 * border);
    form.borderWidth = scale_.fromX(border);
    form.captionHeight = scale_.fromY(caption);
    const int menu = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
    form.menuHeight = scale_.fromY(menu);
}

void MainWindow::placeFromModel() {
    const auto &form = screen_.form;
    intended_ = {form.left(), form.top(), form.width(), form.height()};
    placedBorder_ = scale_.x(form.borderWidth);
    placedCaption_ = scale_.y(form.captionHeight);
    // A stored size too small to use, or a place on no screen (as a window closed while
    // minimised leaves), would lose the window: keep it usable and visible.
    const int width = std::max(scale_.x(form.width()) - 2 * placedBorder_, 200);
    const int height = std::max(scale_.y(form.height()) - 2 * placedBorder_ - placedCaption_, 150);
    QRect outer(scale_.x(form.left()), scale_.y(form.top()), width + 2 * placedBorder_,
                height + 2 * placedBorder_ + placedCaption_);
    if (!QGuiApplication::screenAt(outer.center()) && QGuiApplication::primaryScreen())
        outer.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    placing_ = true;
    resize(width, height);
    move(outer.topLeft());
    placing_ = false;
}

void MainWindow::feedGeometry() {
    if (!isVisible() || placing_) return;
    measureFrame();
    if (shownFor_.isValid() && shownFor_.elapsed() < PlacementSettleSeconds * 1000 &&
        (scale_.x(screen_.form.borderWidth) != placedBorder_ ||
         scale_.y(screen_.form.captionHeight) != placedCaption_)) {
        // The window manager has just framed the window: place it again with that frame.
        auto &form = screen_.form;
        feeding_ = true;
        form.setLeft(intended_.left);
        form.setTop(intended_.top);
        form.setWidth(intended_.width);
        form.setHeight(intended_.height);
        feeding_ = false;
        placeFromModel();
    }
    const QRect f = frameGeometry();
    auto &form = screen_.form;
    feeding_ = true;
    form.setLeft(scale_.fromX(f.x()));
    form.setTop(scale_.fromY(f.y()));
    form.setWidth(scale_.fromX(f.width()));
    form.setHeight(scale_.fromY(f.height()));
    feeding_ = false;
    binder_->raise(screen_.form, ui::Event::Resize);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    feedGeometry();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    feedGeometry();
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!shownFor_.isValid()) shownFor_.start();
    feedGeometry();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Closing saves the settings and today's list. When the list cannot be saved and the
    // user chooses to stay, the window stays open with the list.
    if (!screen_.ended()) screen_.requestClose();
    if (screen_.ended())
        event->accept();
    else
        event->ignore();
}

} // namespace gui
