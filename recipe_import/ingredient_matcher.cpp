#include "recipe_import/ingredient_matcher.h"

#include "platform/text.h"

#include <unordered_set>

namespace recipe_import {

namespace {

// Words that measure or pack an ingredient, or only join the quantity to it.
const std::unordered_set<std::string_view> &measureWords() {
    static const std::unordered_set<std::string_view> words = {
        "cup", "cups", "c", "tbsp", "tbsps", "tbs", "tbl", "tblsp", "tablespoon", "tablespoons",
        "tsp", "tsps", "teaspoon", "teaspoons", "g", "gr", "gram", "grams", "kg", "kilogram",
        "kilograms", "mg", "ml", "milliliter", "milliliters", "millilitre", "millilitres", "l",
        "liter", "liters", "litre", "litres", "dl", "cl", "oz", "ounce", "ounces", "fl", "lb",
        "lbs", "pound", "pounds", "pt", "pint", "pints", "qt", "quart", "quarts", "gal",
        "gallon", "gallons", "pinch", "pinches", "dash", "dashes", "splash", "can", "cans",
        "tin", "tins", "jar", "jars", "package", "packages", "pkg", "pkgs", "packet", "packets",
        "pack", "packs", "bag", "bags", "box", "boxes", "bottle", "bottles", "carton", "cartons",
        "container", "containers", "bunch", "bunches", "handful", "handfuls", "sprig", "sprigs",
        "stick", "sticks", "slice", "slices", "piece", "pieces", "clove", "cloves", "head",
        "heads", "stalk", "stalks", "sheet", "sheets", "drop", "drops", "scoop", "scoops",
        "cube", "cubes", "knob", "whole", "large", "medium", "small", "heaping", "heaped",
        "level", "generous", "scant", "about", "approx", "approximately", "around", "a", "an",
        "of", "x", "plus", "some", "few", "several", "extra"};
    return words;
}

// Phrases at the end of a line that say how, not what.
constexpr std::string_view trailingPhrases[] = {" to taste", " for garnish", " for serving",
                                               " for decoration", " optional", " divided",
                                               " as needed", " or more", " or to taste"};

bool isFractionByte(unsigned char c) {
    return c >= 0xBC && c <= 0xBE; // ¼ ½ ¾
}

// "2", "1/2", "1½", "2-3", "1.5", "½".
bool isQuantity(std::string_view t) {
    bool number = false;
    for (char ch : t) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || isFractionByte(c))
            number = true;
        else if (c != '/' && c != '.' && c != '-' && c != ',' && c != 0x96 && c != '~')
            return false;
    }
    return number;
}

bool isMeasure(std::string_view t) {
    std::string word = text::lower(t);
    while (!word.empty() && word.back() == '.') word.pop_back();
    return measureWords().count(word) != 0;
}

// "200g", "2tbsp", "1½cups": a quantity with its unit written on.
bool isQuantityWithUnit(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && isQuantity(t.substr(i, 1))) ++i;
    return i > 0 && i < t.size() && isMeasure(t.substr(i));
}

std::string withoutNotes(std::string_view line) {
    std::string out;
    int depth = 0;
    for (char c : line) {
        if (c == '(' || c == '[') {
            ++depth;
            out += ' ';
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            if (c == ',' || c == ';') break;
            out += c == '\t' ? ' ' : c;
        }
    }
    return out;
}

bool isLetterOrDigit(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0xC0 ||
           c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Words of a text as matchWords, apostrophes dropped ("baker's" is one word).
std::vector<std::string> matchWords(std::string_view s) {
    std::vector<std::string> words;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) words.push_back(matchWord(current));
        current.clear();
    };
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\'' || c == 0x92) continue;
        if (isLetterOrDigit(c))
            current += ch;
        else
            flush();
    }
    flush();
    return words;
}

std::string joined(const std::vector<std::string> &words) {
    std::string r;
    for (const auto &w : words) {
        if (!r.empty()) r += ' ';
        r += w;
    }
    return r;
}

} // namespace

std::string cleanIngredient(std::string_view line) {
    const std::string rest = withoutNotes(line);
    std::vector<std::string_view> tokens;
    std::string_view s = rest;
    while (true) {
        const auto b = s.find_first_not_of(' ');
        if (b == std::string_view::npos) break;
        s.remove_prefix(b);
        const auto e = s.find(' ');
        tokens.push_back(s.substr(0, e));
        if (e == std::string_view::npos) break;
        s.remove_prefix(e);
    }
    std::size_t first = 0;
    bool afterQuantity = false;
    // The last word is kept whatever it is: "6 cloves" is about cloves.
    while (first + 1 < tokens.size()) {
        const auto t = tokens[first];
        const bool quantity = isQuantity(t) || isQuantityWithUnit(t);
        const bool range = afterQuantity && (text::lower(t) == "to" || text::lower(t) == "or" ||
                                             t == "-" || t == "\x96") &&
                           isQuantity(tokens[first + 1]);
        if (!quantity && !range && !isMeasure(t)) break;
        afterQuantity = quantity;
        ++first;
    }
    std::string name;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (!name.empty()) name += ' ';
        name += tokens[i];
    }
    for (bool cut = true; cut;) {
        cut = false;
        const std::string lowered = text::lower(name);
        for (auto phrase : trailingPhrases)
            if (lowered.size() > phrase.size() && lowered.ends_with(phrase)) {
                name.resize(name.size() - phrase.size());
                cut = true;
            }
    }
    return std::string(text::trim(name));
}

std::string matchWord(std::string_view word) {
    std::string w = text::foldForSearch(word);
    const auto ends = [&](std::string_view e) { return w.size() > e.size() + 1 && w.ends_with(e); };
    if (w.size() <= 3) return w;
    if (ends("IES"))
        w.replace(w.size() - 3, 3, "Y");
    else if (ends("OES") || ends("SSES") || ends("XES") || ends("CHES") || ends("SHES") ||
             ends("ZES"))
        w.resize(w.size() - 2);
    else if (w.ends_with('S') && !w.ends_with("SS") && !w.ends_with("US") && !w.ends_with("IS"))
        w.pop_back();
    return w;
}

IngredientMatcher::IngredientMatcher(const catalogue::ItemIndex &index) {
    items_.reserve(index.size());
    for (const auto &entry : index.entries()) {
        auto words = matchWords(entry.item);
        if (words.empty()) continue;
        std::size_t length = 0;
        for (const auto &w : words) length += w.size();
        const std::size_t at = items_.size();
        byName_.emplace(joined(words), at); // the first of equal names stays
        byFirstWord_[words.front()].push_back(at);
        items_.push_back({&entry, std::move(words), length});
    }
}

const catalogue::ItemIndex::Entry *IngredientMatcher::match(std::string_view cleanedName) const {
    const auto words = matchWords(cleanedName);
    if (words.empty()) return nullptr;
    if (const auto it = byName_.find(joined(words)); it != byName_.end())
        return items_[it->second].entry;
    const std::unordered_set<std::string_view> present(words.begin(), words.end());
    const Item *best = nullptr;
    std::size_t bestAt = 0;
    std::unordered_set<std::string_view> tried;
    for (const auto &word : words) {
        if (!tried.insert(word).second) continue;
        const auto candidates = byFirstWord_.find(word);
        if (candidates == byFirstWord_.end()) continue;
        for (std::size_t at : candidates->second) {
            const Item &item = items_[at];
            bool all = true;
            for (const auto &w : item.words)
                if (!present.count(w)) {
                    all = false;
                    break;
                }
            if (!all) continue;
            const bool better = !best || item.words.size() > best->words.size() ||
                                (item.words.size() == best->words.size() &&
                                 (item.length > best->length ||
                                  (item.length == best->length && at < bestAt)));
            if (better) {
                best = &item;
                bestAt = at;
            }
        }
    }
    return best ? best->entry : nullptr;
}

} // namespace recipe_import
