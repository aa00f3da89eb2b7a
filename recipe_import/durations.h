// Durations as recipe data writes them, in ISO 8601 ("PT1H30M"), made readable.
#pragma once

#include <string>
#include <string_view>

namespace recipe_import {

// "PT1H30M" -> "1 hr 30 min", "P1DT2H" -> "1 day 2 hr", "PT0S" -> "" (nothing to say).
// A text that is not such a duration is returned as it stands, trimmed.
std::string readableDuration(std::string_view iso);

} // namespace recipe_import
