// Two-dimensional codes of a text: a QR code at error correction level M, the text's
// UTF-8 bytes in byte mode, made by the QR library.
#pragma once

#include "platform/code_picture.h"

#include <string_view>

namespace output {

// The modules of the smallest code that holds `utf8`. A text too long for any code is an
// error (errors::Error) the user sees.
ui::CodeModules qrCode(std::string_view utf8);

} // namespace output
