// The window that shows today's list as codes a phone's camera reads: one code at a
// time, with the buttons that step through the codes of a list too long for one.
#pragma once

#include "platform/code_picture.h"
#include "platform/controls.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace output {

class PhoneForm : public ui::Window {
  public:
    explicit PhoneForm(platform::Dialogs &dialogs);

    // The code, the text it holds and which code it is ("2 of 3").
    ui::CodePicture QrPicture{"QrPicture"};
    ui::Label PartLabel{"PartLabel"};
    ui::Label HintLabel{"HintLabel"};
    ui::Button PrevBtn{"PrevBtn"};
    ui::Button NextBtn{"NextBtn"};

    // Takes the texts of the codes (Windows-1252) and shows the first.
    void showCodes(std::vector<std::string> texts);
    int part() const { return current_; }
    int parts() const { return static_cast<int>(texts_.size()); }

  private:
    void showPart(int index);

    std::vector<std::string> texts_;
    int current_ = 0;
};

} // namespace output
