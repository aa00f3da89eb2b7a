/*
 * Finds a schema.org Recipe in the text of one JSON-LD script block and reads it into an
 * ImportedRecipe. The text is unwrapped from comment or CDATA markers, control bytes inside
 * strings are escaped, and it is parsed without exceptions. A parse failure, or no Recipe found,
 * gives no result. The search is depth-first with @graph tried before other members, and both it
 * and the step reader stop past MaxDepth levels. Values become text through textOf and plainText,
 * so strings, numbers and objects carrying text, name or @value all read.
 */
#include "recipe_import/json_ld_recipe.h"

#include "recipe_import/durations.h"
#include "recipe_import/page_text.h"

#include <nlohmann/json.hpp>

namespace recipe_import {

namespace {

using nlohmann::json;

// Deeper than any real page nests its data; a limit keeps hostile pages harmless.
constexpr int MaxDepth = 64;

// JSON forbids raw control characters inside strings, yet pages write line breaks and
// tabs there: they are escaped so the text parses as the page meant it.
std::string escapeControlsInStrings(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool inString = false, escaped = false;
    for (char c : s) {
        // Tracks whether the scan is inside a string and whether the last byte was a backslash, so
        // an escaped quote does not end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
                continue;
            }
        } else if (c == '"') {
            inString = true;
        }
        out += c;
    }
    return out;
}

// Pages wrap their data in comment or CDATA markers now and then.
std::string_view unwrap(std::string_view s) {
    auto trim = [](std::string_view v) {
        const auto b = v.find_first_not_of(" \t\r\n\f");
        if (b == std::string_view::npos) return std::string_view();
        return v.substr(b, v.find_last_not_of(" \t\r\n\f") - b + 1);
    };
    s = trim(s);
    // Markers are tried in list order and each is removed at most once, so "<!--" followed by
    // "//<![CDATA[" both come off.
    for (std::string_view open : {"<!--", "//<![CDATA[", "<![CDATA["})
        if (s.starts_with(open)) s = trim(s.substr(open.size()));
    for (std::string_view close : {"-->", "//]]>", "]]>"})
        if (s.ends_with(close)) s = trim(s.substr(0, s.size() - close.size()));
    // A trailing semicolon, as script code often has, would make the parse fail.
    if (s.ends_with(';')) s = trim(s.substr(0, s.size() - 1));
    return s;
}

bool typeIs(const json &value, std::string_view wanted) {
    auto matches = [&](const json &t) {
        if (!t.is_string()) return false;
        std::string_view name = t.get_ref<const std::string &>();
        // "Recipe", "schema:Recipe", "http://schema.org/Recipe".
        const auto cut = name.find_last_of(":/");
        if (cut != std::string_view::npos) name = name.substr(cut + 1);
        return name == wanted;
    };
    if (!value.is_object()) return false;
    const auto it = value.find("@type");
    if (it == value.end()) return false;
    // @type may be one name or a list; any matching name in the list counts.
    if (it->is_array()) {
        for (const auto &t : *it)
            if (matches(t)) return true;
        return false;
    }
    return matches(*it);
}

const json *findRecipe(const json &value, int depth) {
    // Past the limit, the branch is treated as holding no recipe.
    if (depth > MaxDepth) return nullptr;
    if (typeIs(value, "Recipe")) return &value;
    if (value.is_array()) {
        for (const auto &v : value)
            if (const json *r = findRecipe(v, depth + 1)) return r;
    } else if (value.is_object()) {
        // "@graph" first, then whatever else holds objects ("mainEntity", ...).
        if (const auto g = value.find("@graph"); g != value.end())
            if (const json *r = findRecipe(*g, depth + 1)) return r;
        // Scalar members are skipped, since no recipe can be inside them.
        for (const auto &[key, v] : value.items())
            if (key != "@graph" && (v.is_object() || v.is_array()))
                if (const json *r = findRecipe(v, depth + 1)) return r;
    }
    return nullptr;
}

// A value as text: strings as they are, numbers written out, the first of a list.
std::string textOf(const json &v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    if (v.is_number_float()) {
        // std::to_string writes six decimals: 1.5 gives "1.500000", cut to "1.5"; 4.0 gives
        // "4.000000", then "4.", then "4".
        std::string s = std::to_string(v.get<double>());
        s.erase(s.find_last_not_of('0') + 1);
        if (s.ends_with('.')) s.pop_back();
        return s;
    }
    if (v.is_object()) {
        for (const char *key : {"text", "name", "@value"})
            if (const auto it = v.find(key); it != v.end() && it->is_string())
                return it->get<std::string>();
    }
    return {};
}

const json *member(const json &object, const char *key) {
    const auto it = object.find(key);
    // A null member counts as absent.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void addSteps(const json &v, std::vector<Instruction> &out, int depth) {
    if (depth > MaxDepth) return;
    if (v.is_string()) {
        for (auto &line : textLines(v.get_ref<const std::string &>()))
            out.push_back({line, false});
    } else if (v.is_array()) {
        for (const auto &item : v)
            addSteps(item, out, depth + 1);
    } else if (v.is_object()) {
        const json *items = member(v, "itemListElement");
        // An object with itemListElement is a section when typed HowToSection, or when it has no
        // text of its own. Then only its items become steps.
        if (items && (typeIs(v, "HowToSection") || !member(v, "text"))) {
            if (typeIs(v, "HowToSection"))
                if (const json *name = member(v, "name"))
                    if (auto heading = plainText(textOf(*name)); !heading.empty())
                        out.push_back({heading, true});
            addSteps(*items, out, depth + 1);
            return;
        }
        const json *text = member(v, "text");
        if (!text) text = member(v, "name");
        // The text is wrapped back into a JSON string so the string branch splits it into lines
        // like any other step.
        if (text) addSteps(json(textOf(*text)), out, depth + 1);
    } else if (v.is_number()) {
        addSteps(json(textOf(v)), out, depth + 1);
    }
}

std::string yieldOf(const json &v) {
    if (!v.is_array()) return plainText(textOf(v));
    // Pages give "4" beside "4 servings": the fuller one says more.
    std::string best;
    for (const auto &item : v) {
        std::string t = plainText(textOf(item));
        // Only a strictly longer text wins, so among equal lengths the first stays.
        if (t.size() > best.size()) best = std::move(t);
    }
    return best;
}

ImportedRecipe readRecipe(const json &r) {
    ImportedRecipe recipe;
    if (const json *name = member(r, "name")) recipe.name = plainText(textOf(*name));
    const json *ingredients = member(r, "recipeIngredient");
    // recipeIngredient is preferred; ingredients is read only when the first is absent or null.
    if (!ingredients) ingredients = member(r, "ingredients");
    if (ingredients) {
        auto add = [&](const json &item) {
            // One item may hold several lines, and each becomes its own ingredient.
            for (auto &line : textLines(textOf(item)))
                recipe.ingredients.push_back(std::move(line));
        };
        if (ingredients->is_array())
            for (const auto &item : *ingredients)
                add(item);
        else
            add(*ingredients);
    }
    if (const json *steps = member(r, "recipeInstructions"))
        addSteps(*steps, recipe.instructions, 0);
    if (const json *yield = member(r, "recipeYield")) recipe.yield = yieldOf(*yield);
    auto time = [&](const char *key, std::string &into) {
        if (const json *t = member(r, key)) into = readableDuration(plainText(textOf(*t)));
    };
    time("prepTime", recipe.prepTime);
    time("cookTime", recipe.cookTime);
    time("totalTime", recipe.totalTime);
    if (const json *url = member(r, "url")) recipe.address = plainText(textOf(*url));
    return recipe;
}

} // namespace

std::optional<ImportedRecipe> jsonLdRecipe(std::string_view scriptText) {
    // With no callback and exceptions off, a parse error gives a discarded value rather than an
    // exception.
    const json data = json::parse(escapeControlsInStrings(unwrap(scriptText)), nullptr, false);
    if (data.is_discarded()) return std::nullopt;
    const json *recipe = findRecipe(data, 0);
    if (!recipe) return std::nullopt;
    return readRecipe(*recipe);
}

} // namespace recipe_import
