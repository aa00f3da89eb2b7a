/*
 * Assembles the running program. Qt services fill a platform bundle, and the MainScreen model is
 * built on that bundle. Each form model gets a factory registered with qt_.forms that builds its
 * Qt view. start() then raises the main form's Load event, shows the window and queues the find
 * index.
 */
#include "gui/application.h"

#include "gui/config_form_view.h"
#include "gui/find_window_view.h"
#include "gui/import_recipe_view.h"
#include "gui/phone_form_view.h"
#include "gui/print_preview_view.h"
#include "gui/title_window_view.h"

#include <QTimer>

namespace gui {

// The header declares qt_ before platform_ and screen_, so these services exist before they are
// passed on here. A clock given by the caller replaces the desktop's.
Application::Application(const std::string &dataFolder, platform::Clock *clock)
    : platform_{qt_.dialogs,    qt_.forms,      qt_.printer,
                qt_.clipboard,  qt_.shell,      clock ? *clock : qt_.clock,
                qt_.downloader, &qt_.fileWatch, &qt_.deferred},
      screen_(std::make_unique<MainScreen>(platform_, dataFolder)) {
    qt_.forms.add(screen_->GC_QM_Splash,
                  [this] { return new TitleWindowView(screen_->GC_QM_Splash); });
    qt_.forms.add(screen_->styleWindow,
                  [this] { return new ConfigFormView(screen_->styleWindow); });
    // The window is made after the splash and style factories are registered. The later factories
    // pass window_.get() as the parent, and it is only read when a factory runs.
    window_ = std::make_unique<MainWindow>(*screen_);
    qt_.forms.add(screen_->FindForm,
                  [this] { return new FindWindowView(screen_->FindForm, window_.get()); });
    qt_.forms.add(screen_->ImportRecipeForm, [this] {
        return new ImportRecipeView(screen_->ImportRecipeForm, window_.get());
    });
    qt_.forms.add(screen_->output.preview, [this] {
        return makePrintPreviewView(screen_->output.preview, qt_.forms, window_.get());
    });
    qt_.forms.add(screen_->phone.PhoneForm,
                  [this] { return new PhoneFormView(screen_->phone.PhoneForm, window_.get()); });
    qt_.dialogs.setParent(window_.get());
}

// Views go first because they refer to models inside screen_ and to window_. The window then goes
// before the screen model it renders.
Application::~Application() {
    qt_.forms.deleteAll();
    window_.reset();
    screen_.reset();
}

void Application::start() {
    window_->binder().raise(screen_->form, ui::Event::Load);
    // If Load ended the program, the window is never shown and no index task is queued.
    if (screen_->ended()) return;
    window_->show();
    // Once the window has been painted, the find box's index is built on the side.
    QTimer::singleShot(0, window_.get(), [this] {
        // The timer waits for the event loop, and the program may end before it fires, so ended()
        // is checked again.
        if (!screen_->ended()) screen_->FindForm.prepareIndex();
    });
}

} // namespace gui
