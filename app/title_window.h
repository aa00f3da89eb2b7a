// The opening title window: a picture and one line of text, shown during start-up.
#pragma once

#include "platform/window.h"

class TitleWindow : public ui::Window {
  public:
    explicit TitleWindow(platform::Dialogs &dialogs) : ui::Window("GC_QM_Splash", dialogs) {
        form.setCaption("Grocella!");
        form.setVisible(false);
        form.setBounds(0, 0, 5400, 3600);
        Label1.setCaption("Your kitchen, your list, your recipes.");
        add(Label1);
    }

    ui::Label Label1{"Label1"};
};
