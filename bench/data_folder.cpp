/*
 * Generates a benchmark data folder from a generator with a fixed seed, so a given size always
 * yields the same bytes. Categories are built first and saved as one file. Items are then encoded
 * and saved as the item file, the first listEntries items become the sorted list file, and recipes
 * come last. Every path is formed by appending to `folder`, so it is expected to end in "/".
 */
#include "bench/data_folder.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/config_file.h"
#include "shopping_list/today_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// These word pools are indexed below by rng() % 24, % 16 and % 12, which equal the array lengths,
// so adding a word means changing its divisor too.
const char *const nouns[] = {"Milk",   "Butter", "Cheese", "Yogurt", "Apples",  "Pears",
                             "Bread",  "Rolls",  "Rice",   "Pasta",  "Beans",   "Lentils",
                             "Coffee", "Tea",    "Juice",  "Water",  "Chicken", "Beef",
                             "Salmon", "Tuna",   "Onions", "Garlic", "Carrots", "Peppers"};
const char *const adjectives[] = {"Organic", "Fresh",    "Frozen", "Smoked", "Dried",  "Sliced",
                                  "Whole",   "Light",    "Spicy",  "Sweet",  "Salted", "Plain",
                                  "Crème",   "Jalapeño", "Greek",  "Wild"};
const char *const aisles[] = {"Dairy", "Produce", "Bakery", "Pantry", "Drinks",    "Meat",
                              "Fish",  "Frozen",  "Snacks", "Spices", "Household", "Baby"};

// A fixture file written plainly: tens of thousands of recipe files need no flush each.
void writePlain(const std::string &path, const std::string &content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Writes two files per recipe, NAME.rcp and NAME.txt, with NAME taken from recipeName(i) so that
// benchmarks can find recipe i again. The contents vary with i (i % 97, 20 + i % 40), so the files
// differ.
void makeRecipes(const std::string &folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = folder + recipeName(i);
        writePlain(name + ".rcp", "Dairy\xB0 Milk " + std::to_string(i % 97) +
                                      "\r\nBakery\xB0 Flour\r\nProduce\xB0 Onions\r\n");
        writePlain(name + ".txt",
                   "Mix, bake for " + std::to_string(20 + i % 40) + " minutes and serve.\r\n");
    }
}

} // namespace

std::vector<Scale> scalesFromArguments(int argc, char **argv) {
    std::vector<Scale> scales;
    // Unknown arguments are ignored, and a repeated flag adds its scale again, which gives an
    // extra column.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--usual") == 0) scales.push_back(UsualScale);
        if (std::strcmp(argv[i], "--ten") == 0) scales.push_back(TenTimesScale);
    }
    if (scales.empty()) scales = {UsualScale, TenTimesScale};
    return scales;
}

std::string recipeName(int i) {
    static const char *const kinds[] = {"Main Dish", "Desert", "Soup", "Salad", "Bread"};
    // For example, i = 7 picks kinds[2], giving "Soup - Recipe 7".
    return std::string(kinds[i % 5]) + " - Recipe " + std::to_string(i);
}

void makeDataFolder(const std::string &folder, const DataFolderSize &size) {
    std::mt19937 rng(42);
    std::vector<std::string> categories;
    std::string catBytes;
    for (int c = 0; c < size.categories; ++c) {
        // For c = 13 this gives aisles[1] and 13 / 12 + 1 = 2, so "Produce 2". Each aisle and
        // number pair occurs once, so every category name is unique.
        std::string name = std::string(aisles[c % 12]) + " " + std::to_string(c / 12 + 1);
        categories.push_back(text::fixed30(name));
        catBytes += categories.back();
    }
    std::string itemBytes;
    std::vector<std::string> entries;
    for (int i = 0; i < size.items; ++i) {
        // The generator is drawn three times per item, in the order category, adjective, noun.
        // Reordering these calls changes every generated folder.
        const auto &cat = categories[rng() % categories.size()];
        std::string item =
            std::string(adjectives[rng() % 16]) + " " + nouns[rng() % 24] + " " + std::to_string(i);
        // Windows-1252 bytes for the accented adjectives.
        auto cp = text::fromUtf8(item);
        // When the conversion fails, the UTF-8 text is stored unchanged.
        itemBytes += catalogue::ItemRecord::make(cat, cp ? *cp : item).bytes();
        // Only the first listEntries items become list entries.
        if (static_cast<int>(entries.size()) < size.listEntries)
            entries.push_back(shopping_list::makeEntry(cat, cp ? *cp : item));
    }
    files::writeAtomic(folder + catalogue::CategoryFile, catBytes);
    files::writeAtomic(folder + catalogue::ItemFile, itemBytes);
    if (size.listEntries > 0) {
        // In the order the application saves its sorted list, as a list file usually is.
        std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            // The stable sort keeps entries that compare equal in their generation order. Entries
            // are compared trimmed and without regard to case.
            return text::compareNoCase(text::trim(a), text::trim(b)) < 0;
        });
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < entries.size(); ++k)
            lines.push_back((k % 7 == 0 ? "*" : "") + std::string(text::trim(entries[k])));
        files::writeAtomic(folder + "My Shopping List.gcl", files::joinLines(lines));
    }
    makeRecipes(folder, size.recipes);
    // As in a folder the application has run on before: the settings file and the folder
    // for web pages that a first start makes are there, so a start changes nothing.
    config_file::load(folder);
    files::ensureFolder(folder + "webpages/");
}

std::string temporaryFolder(const std::string &tag) {
    std::string pattern = "/tmp/grocella-bench-" + tag + "-XXXXXX";
    // mkdtemp replaces the XXXXXX inside the string itself, so afterwards pattern holds the name
    // of the folder it created. The trailing "/" lets callers append file names.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern + "/";
}

} // namespace bench
