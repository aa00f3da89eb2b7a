// How the driver writes the application's text into a transcript: one line, no byte lost.
#include "platform/headless/transcript.h"

#include <gtest/gtest.h>

namespace {

TEST(TranscriptQuote, EscapesWhatWouldOtherwiseVanishOrBreakTheLine) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Dairy\xB0 Milk", "\"Dairy° Milk\""},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"x\r\ny\tz", R"("x\r\ny\tz")"},
        {std::string("\x01\x7F", 2), R"("\x01\x7F")"},
        {"\x80\x81\x8D\x8F\x90\x9D\x9F", R"("€\x81\x8D\x8F\x90\x9DŸ")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(headless::quote(c.in), c.out) << c.out;
}

} // namespace
