/*
 * Checks how launch parameters are split into arguments. A string that begins with a quote is read
 * as a row of quoted arguments. Any other string stays one whole argument.
 */
#include "platform/shell_arguments.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

struct SplitCase {
    const char *params;
    Args expected;
};

TEST(SplitLaunchParameters, QuotedRowsSplitAndPlainTextStaysWhole) {
    // The cases cover several rules. Empty input gives no arguments. A pair of empty quotes gives
    // an empty argument. Runs of blanks only separate arguments. An unclosed quote runs to the
    // end. A bare word between quoted ones is its own argument. A single leading blank makes the
    // whole string plain.
    const SplitCase cases[] = {
        {"", {}},
        // The help viewer's eight arguments, a page path with an anchor holding blanks.
        {R"("-" "/home/a b/gc_help/help.htm#Making Web Pages" "Quillmoor Website" )"
         R"("https://example.org/gc-in.htm" "-" "-" "550" "640")",
         {"-", "/home/a b/gc_help/help.htm#Making Web Pages", "Quillmoor Website",
          "https://example.org/gc-in.htm", "-", "-", "550", "640"}},
        {R"("a")", {"a"}},
        {R"("" "x")", {"", "x"}},
        {R"("a"   "b")", {"a", "b"}},
        {R"("unclosed quote)", {"unclosed quote"}},
        {R"("a" bare "c")", {"a", "bare", "c"}},
        // Not quoted: one argument, blanks and inner quotes included.
        {"/home/me/My Recipes/pie.htm", {"/home/me/My Recipes/pie.htm"}},
        {"https://example.org/a b", {"https://example.org/a b"}},
        {R"( "leading blank")", {R"( "leading blank")"}},
    };
    // The raw parameters are streamed into each failure so that it names its case.
    for (const SplitCase &c : cases)
        EXPECT_EQ(platform::splitLaunchParameters(c.params), c.expected) << c.params;
}

} // namespace
