// A picture display that shows a two-dimensional code: the text the code holds, a
// caption saying which of several codes it is ("1 of 3"), and the code's modules. The
// core makes the modules; a front end only paints them, so it needs no code library.
#pragma once

#include "platform/controls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// A square of modules, row by row from the top left, 1 for a dark module. The quiet zone
// around it is not part of it: whoever paints the code adds it.
struct CodeModules {
    int size = 0;
    std::vector<std::uint8_t> dark;
    bool isDark(int row, int column) const {
        return dark[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                    static_cast<std::size_t>(column)] != 0;
    }
};

class CodePicture : public Control {
  public:
    using Control::Control;
    const std::string &text() const { return text_; }
    const std::string &caption() const { return caption_; }
    const CodeModules &modules() const { return modules_; }
    void show(std::string text, std::string caption, CodeModules modules) {
        text_ = std::move(text);
        caption_ = std::move(caption);
        modules_ = std::move(modules);
        changed.emit();
    }

  private:
    std::string text_;
    std::string caption_;
    CodeModules modules_;
};

} // namespace ui
