/*
 * Reduces an ingredient line to the name it is about and matches such names against the
 * catalogue's item names. cleanIngredient removes bracketed notes and everything after the first
 * comma or semicolon. It then drops leading quantities, ranges and measure words, and trailing
 * how-phrases. matchIngredients folds each name into singular words and hashes them, and walks the
 * catalogue once, keeping only items whose every word occurs in some name. For each name it picks
 * an exact match, or else the item with the most words, then the most letters, all of them found
 * in that name. matchWord applies the same folding and singular form to a single word.
 */
#include "recipe_import/ingredient_matcher.h"

#include "platform/text.h"

#include <algorithm>
#include <unordered_set>

namespace recipe_import {

namespace {

// Words that measure or pack an ingredient, or only join the quantity to it.
const std::unordered_set<std::string_view> &measureWords() {
    // Besides units, the set holds sizes, approximations and filler words such as "a" and "of".
    // cleanIngredient skips all of these at the start of a line.
    static const std::unordered_set<std::string_view> words = {"cup",
                                                               "cups",
                                                               "c",
                                                               "tbsp",
                                                               "tbsps",
                                                               "tbs",
                                                               "tbl",
                                                               "tblsp",
                                                               "tablespoon",
                                                               "tablespoons",
                                                               "tsp",
                                                               "tsps",
                                                               "teaspoon",
                                                               "teaspoons",
                                                               "g",
                                                               "gr",
                                                               "gram",
                                                               "grams",
                                                               "kg",
                                                               "kilogram",
                                                               "kilograms",
                                                               "mg",
                                                               "ml",
                                                               "milliliter",
                                                               "milliliters",
                                                               "millilitre",
                                                               "millilitres",
                                                               "l",
                                                               "liter",
                                                               "liters",
                                                               "litre",
                                                               "litres",
                                                               "dl",
                                                               "cl",
                                                               "oz",
                                                               "ounce",
                                                               "ounces",
                                                               "fl",
                                                               "lb",
                                                               "lbs",
                                                               "pound",
                                                               "pounds",
                                                               "pt",
                                                               "pint",
                                                               "pints",
                                                               "qt",
                                                               "quart",
                                                               "quarts",
                                                               "gal",
                                                               "gallon",
                                                               "gallons",
                                                               "pinch",
                                                               "pinches",
                                                               "dash",
                                                               "dashes",
                                                               "splash",
                                                               "can",
                                                               "cans",
                                                               "tin",
                                                               "tins",
                                                               "jar",
                                                               "jars",
                                                               "package",
                                                               "packages",
                                                               "pkg",
                                                               "pkgs",
                                                               "packet",
                                                               "packets",
                                                               "pack",
                                                               "packs",
                                                               "bag",
                                                               "bags",
                                                               "box",
                                                               "boxes",
                                                               "bottle",
                                                               "bottles",
                                                               "carton",
                                                               "cartons",
                                                               "container",
                                                               "containers",
                                                               "bunch",
                                                               "bunches",
                                                               "handful",
                                                               "handfuls",
                                                               "sprig",
                                                               "sprigs",
                                                               "stick",
                                                               "sticks",
                                                               "slice",
                                                               "slices",
                                                               "piece",
                                                               "pieces",
                                                               "clove",
                                                               "cloves",
                                                               "head",
                                                               "heads",
                                                               "stalk",
                                                               "stalks",
                                                               "sheet",
                                                               "sheets",
                                                               "drop",
                                                               "drops",
                                                               "scoop",
                                                               "scoops",
                                                               "cube",
                                                               "cubes",
                                                               "knob",
                                                               "whole",
                                                               "large",
                                                               "medium",
                                                               "small",
                                                               "heaping",
                                                               "heaped",
                                                               "level",
                                                               "generous",
                                                               "scant",
                                                               "about",
                                                               "approx",
                                                               "approximately",
                                                               "around",
                                                               "a",
                                                               "an",
                                                               "of",
                                                               "x",
                                                               "plus",
                                                               "some",
                                                               "few",
                                                               "several",
                                                               "extra"};
    return words;
}

// Phrases at the end of a line that say how, not what.
// Longer endings before the shorter ones they end in.
constexpr std::string_view trailingPhrases[] = {" or to taste", " to taste",       " for garnish",
                                                " for serving", " for decoration", " optional",
                                                " divided",     " as needed",      " or more"};

bool isFractionByte(unsigned char c) {
    return c >= 0xBC && c <= 0xBE; // ¼ ½ ¾
}

// "2", "1/2", "1½", "2-3", "1.5", "½".
bool isQuantity(std::string_view t) {
    // True only when the token holds at least one digit or fraction byte and nothing else but the
    // separators below. So "1/2" and "2-3" pass, while a bare "/" or "-" does not.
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
    // Lower-casing and dropping trailing dots lets "Tbsp." and "OZ." look up as "tbsp" and "oz".
    std::string word = text::lower(t);
    while (!word.empty() && word.back() == '.')
        word.pop_back();
    return measureWords().count(word) != 0;
}

// "200g", "2tbsp", "1½cups": a quantity with its unit written on.
bool isQuantityWithUnit(std::string_view t) {
    // Each byte is tested alone, and a lone separator holds no digit, so the prefix is the run of
    // digits and fraction bytes. For "200g" the run stops at i = 3, and the rest, "g", is a
    // measure.
    std::size_t i = 0;
    while (i < t.size() && isQuantity(t.substr(i, 1)))
        ++i;
    // i > 0 needs a number first and i < size needs letters after it, so a plain "200" or "cups"
    // is not taken here.
    return i > 0 && i < t.size() && isMeasure(t.substr(i));
}

// Nested brackets are counted, and a comma inside them does not end the line. Each opening bracket
// becomes a space so the words on either side stay apart: "1 (14 oz, drained) can beans" gives "1
// can beans".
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
            // Tabs become spaces because cleanIngredient splits on spaces alone.
            out += c == '\t' ? ' ' : c;
        }
    }
    return out;
}

// Counts ASCII letters and digits, plus the upper bytes listed, as word characters of the
// application's single-byte text.
bool isLetterOrDigit(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c >= 0xC0 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C ||
           c == 0x9E || c == 0x9F;
}

// The singular of a folded word, in place: "BERRIES" -> "BERRY", "TOMATOES" -> "TOMATO",
// "PEACHES" -> "PEACH", "EGGS" -> "EGG"; "GLASS", "HUMMUS" and short words stay.
std::size_t singular(char *w, std::size_t n) {
    const std::string_view v(w, n);
    // An ending only counts when at least two letters stand before it. So "PIES" (n = 4) fails the
    // "IES" test and falls to the plain S rule, giving "PIE".
    const auto ends = [&](std::string_view e) { return n > e.size() + 1 && v.ends_with(e); };
    // Words of three letters or fewer are kept whole, so "GAS" stays.
    if (n <= 3) return n;
    if (ends("IES")) {
        // For "BERRIES" (n = 7), index 4 holds the I, which becomes Y, and length 5 keeps "BERRY".
        w[n - 3] = 'Y';
        return n - 2;
    }
    if (ends("OES") || ends("SSES") || ends("XES") || ends("CHES") || ends("SHES") || ends("ZES"))
        return n - 2;
    if (v.ends_with('S') && !v.ends_with("SS") && !v.ends_with("US") && !v.ends_with("IS"))
        return n - 1;
    return n;
}

// Calls `take` with each word of folded text, made singular; apostrophes are dropped
// ("BAKER'S" is one word). No allocation: the catalogue is walked word by word.
template <typename Take> void eachWord(std::string_view folded, Take take) {
    // A word longer than the 64-byte buffer keeps only its first 64 bytes, which singular then
    // works on.
    char word[64];
    std::size_t n = 0;
    auto flush = [&] {
        // singular rewrites the buffer in place and returns the new length, which may be shorter
        // than n.
        if (n) take(std::string_view(word, singular(word, n)));
        n = 0;
    };
    for (char ch : folded) {
        const auto c = static_cast<unsigned char>(ch);
        // Apostrophes are skipped without ending the word, so "BAKER'S" stays one word and then
        // loses its S to become "BAKER".
        if (c == '\'' || c == 0x92) continue;
        if (isLetterOrDigit(c)) {
            if (n < sizeof word) word[n++] = ch;
        } else {
            // Any other byte, such as a space or hyphen, ends the word: "ALL-PURPOSE" gives "ALL"
            // and "PURPOSE".
            flush();
        }
    }
    // Flushes the last word, which no separator follows.
    flush();
}

std::size_t wordHash(std::string_view w) {
    // Words are compared by this hash alone, both when an item is ruled out and when one is
    // chosen.
    return std::hash<std::string_view>{}(w);
}

// The words of a name in order, as one hash.
std::size_t combine(std::size_t key, std::size_t word) {
    // The key depends on order: "BROWN SUGAR" and "SUGAR BROWN" get different keys. Keys start at
    // 0, so a one-word key is that word's own hash.
    return key * 1000003u ^ word;
}

} // namespace

std::string cleanIngredient(std::string_view line) {
    // Notes and the comma tail go first, so the token walk below sees only the leading part of the
    // line.
    const std::string rest = withoutNotes(line);
    std::vector<std::string_view> tokens;
    std::string_view s = rest;
    // Splits on runs of spaces. The tokens are views into rest, which lives until the function
    // returns.
    while (true) {
        const auto b = s.find_first_not_of(' ');
        if (b == std::string_view::npos) break;
        s.remove_prefix(b);
        const auto e = s.find(' ');
        tokens.push_back(s.substr(0, e));
        if (e == std::string_view::npos) break;
        s.remove_prefix(e);
    }
    // first is the index of the first kept token. afterQuantity says whether the token just
    // skipped was a number, which a range word needs.
    std::size_t first = 0;
    bool afterQuantity = false;
    // The last word is kept whatever it is: "6 cloves" is about cloves.
    while (first + 1 < tokens.size()) {
        const auto t = tokens[first];
        const bool quantity = isQuantity(t) || isQuantityWithUnit(t);
        // "to", "or" or a dash count as part of the quantity only between two numbers. In "2 to 3
        // eggs" the "to" is skipped because 2 came before it and 3 follows.
        const bool range =
            afterQuantity &&
            (text::lower(t) == "to" || text::lower(t) == "or" || t == "-" || t == "\x96") &&
            isQuantity(tokens[first + 1]);
        // The first token that is not a number, range word or measure word ends the skipping: "2
        // large eggs" skips "2" and "large" and keeps "eggs".
        if (!quantity && !range && !isMeasure(t)) break;
        // Only a number sets this, so a range word must follow a number directly; a range or
        // measure word clears it.
        afterQuantity = quantity;
        ++first;
    }
    std::string name;
    // Rejoins the kept tokens with single spaces, which also closes the gaps left by removed
    // notes.
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (!name.empty()) name += ' ';
        name += tokens[i];
    }
    // Repeats until no phrase is cut, so stacked endings all go: "sugar optional to taste" loses "
    // to taste", then " optional", leaving "sugar".
    for (bool cut = true; cut;) {
        cut = false;
        const std::string lowered = text::lower(name);
        for (auto phrase : trailingPhrases)
            if (lowered.size() > phrase.size() && lowered.ends_with(phrase)) {
                name.resize(name.size() - phrase.size());
                cut = true;
                break; // the name is shorter now: look again from the start
            }
    }
    return std::string(text::trim(name));
}

std::string matchWord(std::string_view word) {
    // Uses the same folding and singular form as eachWord, but on the whole string: apostrophes
    // and separators are not removed here.
    std::string w = text::foldForSearch(word);
    w.resize(singular(w.data(), w.size()));
    return w;
}

std::vector<std::optional<catalogue::ItemIndex::Entry>>
matchIngredients(const catalogue::ItemIndex &index, const std::vector<std::string> &cleanedNames) {
    // Each name gets its set of word hashes and its ordered key, which is used to spot an exact
    // match.
    struct Wanted {
        std::unordered_set<std::size_t> words;
        std::size_t key = 0;
    };
    std::vector<Wanted> wanted(cleanedNames.size());
    // The union of every name's words. It lets the catalogue pass drop an item at its first word
    // no name holds.
    std::unordered_set<std::size_t> anyWord;
    for (std::size_t i = 0; i < cleanedNames.size(); ++i)
        eachWord(text::foldForSearch(cleanedNames[i]), [&](std::string_view w) {
            const std::size_t h = wordHash(w);
            wanted[i].words.insert(h);
            wanted[i].key = combine(wanted[i].key, h);
            anyWord.insert(h);
        });

    // Only items whose every word some name holds can match: one pass finds those few.
    struct Candidate {
        catalogue::ItemIndex::Entry entry;
        std::vector<std::size_t> words;
        std::size_t key = 0;
        std::size_t length = 0; // letters of its words, for "the longest"
    };
    std::vector<Candidate> candidates;
    // The single walk over the catalogue keeps an item when each of its words occurs in at least
    // one name, not necessarily the same one. The per-name check below settles that.
    index.forEach([&](catalogue::ItemIndex::Entry entry) {
        Candidate c{entry, {}, 0, 0};
        bool possible = true;
        eachWord(index.folded(entry), [&](std::string_view w) {
            // Once one word is unknown, the remaining words are ignored, though eachWord still
            // walks to the end of the name.
            if (!possible) return;
            const std::size_t h = wordHash(w);
            if (!anyWord.count(h)) {
                possible = false;
                return;
            }
            c.words.push_back(h);
            c.key = combine(c.key, h);
            c.length += w.size();
        });
        // An item whose name yields no words is never a candidate.
        if (possible && !c.words.empty()) candidates.push_back(std::move(c));
    });

    // One slot per input name, in the same order. A slot stays empty for a name with no words or
    // no match.
    std::vector<std::optional<catalogue::ItemIndex::Entry>> found(cleanedNames.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Wanted &name = wanted[i];
        if (name.words.empty()) continue;
        const Candidate *best = nullptr;
        // An item of exactly that name comes first.
        for (const auto &c : candidates)
            if (c.key == name.key && c.words.size() == name.words.size()) {
                best = &c;
                break;
            }
        for (const auto &c : candidates) {
            // Once best is exact, no other item is looked at. Otherwise all candidates are
            // scanned, and a partial best found earlier can be replaced.
            if (best && best->key == name.key) break;
            // Every word of the item must be in this name; extra words in the name are allowed.
            const bool all = std::all_of(c.words.begin(), c.words.end(),
                                         [&](std::size_t w) { return name.words.count(w) != 0; });
            // More words win, then more letters; on a full tie the earlier candidate stays. For
            // "dark brown sugar" with items "Sugar" and "Brown Sugar", "Brown Sugar" wins with 2
            // words to 1.
            if (all && (!best || c.words.size() > best->words.size() ||
                        (c.words.size() == best->words.size() && c.length > best->length)))
                best = &c;
        }
        if (best) found[i] = best->entry;
    }
    return found;
}

} // namespace recipe_import
