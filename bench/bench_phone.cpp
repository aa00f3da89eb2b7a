// Today's list for the phone at size: a list of 20,000 entries as code texts, the QR codes
// of them all, and the phone page. Prints figures.
#include "bench/support.h"
#include "output/phone_list.h"
#include "output/qr_code.h"
#include "platform/text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 7;

template <typename Build> void time(const char *what, Build build) {
    bench::printMedian(what, Runs, build);
}

// 500 categories of 40 items, every seventh ticked, some accented.
output::ListEntries bigList() {
    output::ListEntries list;
    for (int c = 0; c < 500; ++c) {
        const std::string category = "Category " + std::to_string(c);
        for (int i = 0; i < 40; ++i) {
            const std::string item =
                "Item " + std::to_string(i) + " cr\xE8me " + std::string(3 + (c + i) % 20, 'x');
            list.push_back({category + "\xB0 " + item, (c + i) % 7 == 0});
        }
    }
    return list;
}

} // namespace

int main() {
    const auto list = bigList();
    const output::ListHeader header{"My Shopping List", "Quillmoor", {3, 7, 2026}};
    const auto parts = output::phoneCodeTexts(list, header);
    std::printf("20,000 entries: %zu codes of at most %zu bytes\n", parts.size(),
                output::MaxCodeBytes);
    time("code texts, 20,000 entries", [&] { return output::phoneCodeTexts(list, header).size(); });
    time("one full QR code",
         [&] { return output::qrCode(text::toUtf8(parts.front())).dark.size(); });
    time("phone page, 20,000 entries", [&] { return output::phonePageHtml(list, header).size(); });
}
