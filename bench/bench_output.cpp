// The printed and clipboard layouts at size: a list of 20,000 entries in one and two
// columns, and a recipe of 1 MB word-wrapped for printing. Prints figures.
#include "bench/support.h"
#include "output/list_layout.h"
#include "output/word_wrap.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The number of runs handed to bench::printMedian for each figure below.
constexpr int Runs = 15;

// Each call site gives only a label and a lambda, and the lambda returns a count (lines or bytes,
// as its label says), so every figure comes with the size of what was built.
template <typename Build> void time(const char *what, Build build) {
    bench::printMedian(what, Runs, build);
}

// 500 categories of 40 items, every seventh ticked, items of 8 to 40 characters.
output::ListEntries bigList() {
    output::ListEntries list;
    // 500 categories of 40 items make the 20,000 entries the first printf reports.
    for (int c = 0; c < 500; ++c) {
        const std::string category = "Category " + std::to_string(c);
        for (int i = 0; i < 40; ++i) {
            // The run of x's is 3 + (c + i) % 33 long, so 3 to 35 characters; for c = 2, i = 5 it
            // is 10 x's, and (2 + 5) % 7 == 0 ticks that entry.
            const std::string item =
                "Item " + std::to_string(i) + std::string(3 + (c + i) % 33, 'x');
            list.push_back({category + "\xB0 " + item, (c + i) % 7 == 0});
        }
    }
    return list;
}

// Paragraphs of 40 to 200 words of 1 to 12 letters, CR LF between them.
std::string bigRecipe() {
    std::string text;
    int word = 0;
    // Whole paragraphs are added until the text reaches at least 1,048,576 bytes, so the last
    // paragraph can carry it past that size.
    while (text.size() < 1024 * 1024) {
        // word keeps counting across paragraphs, so lengths vary: the first paragraph has 40
        // words, and the next starts at word 40 and has 80.
        const int words = 40 + word % 161;
        for (int i = 0; i < words; ++i, ++word) {
            if (i) text += ' ';
            // Word 13 is 1 + 13 % 12 = 2 letters of 'a' + 13, so "nn".
            text.append(static_cast<std::size_t>(1 + word % 12),
                        static_cast<char>('a' + word % 26));
        }
        text += "\r\n\r\n";
    }
    return text;
}

// Sums the lines of every document in the printout, so a timed layout returns a count that depends
// on its whole result.
std::size_t linesOf(const output::Printout &printout) {
    std::size_t n = 0;
    for (const auto &d : printout)
        n += d.lines.size();
    return n;
}

} // namespace

int main() {
    const auto list = bigList();
    output::ListPrintOptions options;
    options.header = {"My Shopping List", "Quillmoor", {3, 7, 2024}};
    options.includeHeadings = true;
    options.pageLength = output::pageLength(false, 0);
    options.font = output::printFont(false, false);
    std::printf("list of %zu entries\n", list.size());
    time("printout, one column (lines)",
         [&] { return linesOf(output::listPrintout(list, options)); });
    time("printout, two columns (lines)",
         [&] { return linesOf(output::listPrintout2Col(list, options)); });
    time("clipboard, one column (bytes)",
         [&] { return output::listClipboardText(list, options.header).size(); });
    time("clipboard, two columns (bytes)",
         [&] { return output::listClipboardText2Col(list, options.header).size(); });

    const auto recipe = bigRecipe();
    std::printf("recipe of %zu bytes\n", recipe.size());
    output::WrapOptions wrap;
    wrap.font = output::printFont(false, false);
    time("word wrap at 70 (lines)", [&] { return linesOf(output::wrappedPrintout(recipe, wrap)); });
    return 0;
}
