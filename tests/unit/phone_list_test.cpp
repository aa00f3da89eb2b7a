// Today's list for a phone: the text of its codes, how a long list is split into codes,
// the size of the codes, and the phone page.
#include "output/phone_list.h"
#include "output/qr_code.h"
#include "platform/errors.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using output::ListEntries;

ui::ListBox::Entry entry(const std::string &category, const std::string &item,
                         bool ticked = false) {
    return {category + "\xB0 " + item, ticked};
}

const output::ListHeader Header{"My Shopping List", "Quillmoor", {3, 7, 2026}};

const ListEntries Small = {entry("Dairy", "Butter", true), entry("Dairy", "Milk"),
                           entry("Produce", "Apples")};

// A list of `count` items of about 20 characters over several categories.
ListEntries longList(int count) {
    ListEntries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(entry("Category " + std::to_string(i / 7),
                                "Item number " + std::to_string(i) + " p\xE2t\xE9", i % 5 == 0));
    return entries;
}

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    out.push_back(text.substr(start));
    return out;
}

TEST(PhoneListText, NameDateThenCategoriesWithTheirItemsInListOrder) {
    EXPECT_EQ(output::phoneListText(Small, Header), "My Shopping List\n03-07-2026\n"
                                                    "\nDairy\n* Butter\n  Milk\n"
                                                    "\nProduce\n  Apples");
    // A host other than the maker heads the name, as on the printout.
    const output::ListHeader host{"Party", "Corner Shop ", {12, 24, 2026}};
    EXPECT_EQ(
        lines(output::phoneListText({entry("special", "Cr\xE8me")}, host)),
        (std::vector<std::string>{"Corner Shop Party", "12-24-2026", "", "special", "  Cr\xE8me"}));
}

TEST(PhoneCodeTexts, AShortListIsOneCodeOfTheWholeText) {
    const auto parts = output::phoneCodeTexts(Small, Header);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], output::phoneListText(Small, Header));
}

TEST(PhoneCodeTexts, ALongListIsSplitIntoNumberedCodesThatEachFitAndReadOnTheirOwn) {
    const auto entries = longList(120);
    for (std::size_t max : {std::size_t{300}, std::size_t{600}, output::MaxCodeBytes}) {
        SCOPED_TRACE(max);
        const auto parts = output::phoneCodeTexts(entries, Header, max);
        ASSERT_GT(parts.size(), 1u);
        // Every item line of the whole text stands in exactly one part, in order.
        std::vector<std::string> items;
        for (const auto &l : lines(output::phoneListText(entries, Header)))
            if (l.starts_with("  ") || l.starts_with("* ")) items.push_back(l);
        std::vector<std::string> seen;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const auto &part = parts[k];
            EXPECT_LE(text::toUtf8(part).size(), max);
            const auto l = lines(part);
            EXPECT_EQ(l[0], "My Shopping List (" + std::to_string(k + 1) + " of " +
                                std::to_string(parts.size()) + ")");
            EXPECT_EQ(l[1], "03-07-2026");
            // The first line after the date names a category, never an item alone.
            const std::size_t first = l[2].empty() ? 3 : 2;
            EXPECT_TRUE(l[first].starts_with("Category ")) << l[first];
            EXPECT_FALSE(l.back().empty());
            for (const auto &line : l)
                if (line.starts_with("  ") || line.starts_with("* ")) seen.push_back(line);
        }
        EXPECT_EQ(seen, items);
    }
}

TEST(PhoneCodeTexts, ALineTooLongForAnyCodeIsCutToFit) {
    const ListEntries entries = {entry("Dairy", std::string(400, '\xE9'))};
    const auto parts = output::phoneCodeTexts(entries, Header, 200);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_LE(text::toUtf8(parts[0]).size(), 200u);
    EXPECT_EQ(lines(parts[0])[2], "Dairy");
}

TEST(QrCode, AFullCodeStaysAtVersion25SoAPhoneReadsItFromTheScreen) {
    // Version v has 17 + 4v modules a side: version 25 is 117.
    const auto full = output::qrCode(std::string(output::MaxCodeBytes, '\xC3'));
    EXPECT_LE(full.size, 117);
    EXPECT_EQ(full.dark.size(), static_cast<std::size_t>(full.size * full.size));
    EXPECT_EQ(output::qrCode("Milk").size, 21); // the smallest code
    EXPECT_THROW(output::qrCode(std::string(3000, 'x')), errors::Error);
}

TEST(PhonePage, SelfContainedWithCategoriesInOrderAndOneButtonPerItem) {
    ListEntries entries = Small;
    entries.push_back(entry("Produce", "Cr\xE8me <i>fra\xEE"
                                       "che</i>"));
    entries.push_back(entry("Produce", "Apples"));
    const output::ListHeader header{"Tom's \"big\" list", "Quillmoor", {3, 7, 2026}};
    const std::string page = output::phonePageHtml(entries, header);

    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
    EXPECT_NE(page.find("prefers-color-scheme: dark"), std::string::npos);
    EXPECT_NE(page.find("localStorage"), std::string::npos);
    // Nothing outside the file is referred to.
    for (const char *outside : {"src=", "href=", "url(", "@import", "http:", "https:", "//cdn"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // Texts in UTF-8; item text passes as on the recipe pages, attributes are escaped.
    EXPECT_NE(page.find("* Butter</button>"), std::string::npos);
    EXPECT_NE(page.find("Cr\xC3\xA8me <i>fra\xC3\xAE"
                        "che</i></button>"),
              std::string::npos);
    EXPECT_NE(page.find("data-list=\"Tom's &quot;big&quot; list\" data-date=\"2026-03-07\""),
              std::string::npos);

    const std::regex heading("<h2>([^<]*)</h2>");
    std::vector<std::string> headings;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), heading);
         it != std::sregex_iterator(); ++it)
        headings.push_back((*it)[1]);
    EXPECT_EQ(headings, (std::vector<std::string>{"Dairy", "Produce"}));
    // One tap target per item, each with a key of its own (a repeated item numbered).
    const std::regex key("class=\"item\"[^>]*data-k=\"([^\"]*)\"");
    std::vector<std::string> keys;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), key);
         it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    EXPECT_EQ(keys, (std::vector<std::string>{"Dairy\xC2\xB0 Butter", "Dairy\xC2\xB0 Milk",
                                              "Produce\xC2\xB0 Apples",
                                              "Produce\xC2\xB0 Cr\xC3\xA8me &lt;i&gt;fra\xC3\xAE"
                                              "che&lt;/i&gt;",
                                              "Produce\xC2\xB0 Apples #2"}));
}

} // namespace
