// A progress bar: how much of a known whole is done, or a busy bar while the whole is
// unknown (maximum 0).
#pragma once

#include "platform/controls.h"

#include <cstdint>

namespace ui {

class ProgressBar : public Control {
  public:
    using Control::Control;
    std::int64_t value() const { return value_; }
    std::int64_t maximum() const { return maximum_; }
    void setProgress(std::int64_t value, std::int64_t maximum) {
        if (value == value_ && maximum == maximum_) return;
        value_ = value;
        maximum_ = maximum;
        changed.emit();
    }

  private:
    std::int64_t value_ = 0;
    std::int64_t maximum_ = 0;
};

} // namespace ui
