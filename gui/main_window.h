// The main window: a real top-level window bound to the MainScreen model. Its client
// area is laid out absolutely from the models' positions in twips, as the layout rule
// computes them; the window feeds its real sizes back so the rule computes with them.
#pragma once

#include "app/main_screen.h"
#include "platform/qt/binder.h"
#include "platform/qt/twips.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <memory>
#include <vector>

namespace qtui {
class SignalClose;
class StatusBar;
class ToolBar;
} // namespace qtui
namespace gui {

using qtui::TwipsScale;

class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(MainScreen &screen);
    ~MainWindow() override;

    MainScreen &screen() { return screen_; }
    // Ends as the close box does, saving settings and list, but asks nothing: for a
    // signal or the session's end. What cannot be saved is reported on standard error.
    void endUnattended();
    const TwipsScale &scale() const { return scale_; }
    // Every event of the main window goes through it.
    qtui::Binder &binder() { return *binder_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A web page or its address dropped on the window is imported as a recipe.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    void buildClientArea();
    void buildLists();
    void buildRecipeTools();
    void buildEditBox();
    // Tab goes through the visible controls in reading order: the left column from top to
    // bottom, then today's list.
    void setReadingOrder();
    void afterEvent();
    // Which controls take keys: a list the view or the edit box covers takes none, and
    // after a view switch the keyboard goes to a control of the view just shown.
    void updateKeyboardReach();
    void caretToNewRecipe();
    QWidget *child(const char *name) const;
    void formChanged();
    void layoutBars();
    void feedBarHeights();

    // The window's place and size: from the model at start, back to the model after.
    void placeFromModel();
    void measureFrame();
    void feedGeometry();

    MainScreen &screen_;
    TwipsScale scale_;
    std::unique_ptr<qtui::Binder> binder_;
    QWidget *client_ = nullptr;
    qtui::ToolBar *toolBar_ = nullptr;
    qtui::StatusBar *statusBar_ = nullptr;
    qtui::SignalClose *signalClose_ = nullptr;

    bool visibleByModel_ = true;
    bool recipeViewShown_ = false;
    bool editBoxOpen_ = false;
    Qt::FocusPolicy listFocusPolicy_ = Qt::StrongFocus;
    int recipeCount_ = 0;
    std::string recipeBefore_;
    bool feeding_ = false;
    bool placing_ = false;
    // Until the window manager has framed the window, the frame it will get is a guess;
    // the placement is redone with the real frame once it is known.
    struct Placement {
        ui::Twips left = 0, top = 0, width = 0, height = 0;
    } intended_;
    QElapsedTimer shownFor_;
    int placedBorder_ = -1, placedCaption_ = -1;
};

} // namespace gui
