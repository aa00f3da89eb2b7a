// The main window's controls that the subsystems under test read and write, as plain
// models, so a target can run catalogue, list and recipe code without the window.
#pragma once

#include "platform/controls.h"

namespace fuzz {

struct MainControls {
    ui::ListBox CatList{"CatList", true}, StdList{"StdList", true}, TmpList{"TmpList", true, true};
    ui::ListBox File1{"File1", false};
    ui::TextBox CatEdit{"CatEdit"}, StdEdit{"StdEdit"}, TmpEdit{"TmpEdit"}, MoveEd{"MoveEd"};
    ui::TextBox EditorBox{"EditorBox"};
    ui::Frame MoveBox{"MoveBox"};
    ui::Form form{"MainScreen"};
    ui::StatusBar StatusBar1{"StatusBar1"};
    ui::MenuBar menu{"MenuBar"};
};

} // namespace fuzz
