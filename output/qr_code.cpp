#include "output/qr_code.h"

#include "platform/errors.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace output {

ui::CodeModules qrCode(std::string_view utf8) {
    // Encoding the data as one byte-mode segment keeps it byte for byte what it is, so
    // accents reach the phone as the UTF-8 they were written in.
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeData(static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char *>(utf8.data()), 0, QR_ECLEVEL_M),
        QRcode_free);
    if (!code) {
        const bool tooLong = errno == ERANGE;
        throw errors::Error(tooLong ? 6 : errors::Unexpected,
                            tooLong ? "The text is too long for a QR code."
                                    : "The QR code could not be made.");
    }
    ui::CodeModules modules;
    modules.size = code->width;
    const auto count =
        static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width);
    modules.dark.resize(count);
    // The lowest bit of each byte is the module's colour; the others describe its role.
    for (std::size_t i = 0; i < count; ++i)
        modules.dark[i] = code->data[i] & 1;
    return modules;
}

} // namespace output
