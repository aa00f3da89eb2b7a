/*
 * Finds the first element marked as a schema.org Recipe item and reads its microdata properties
 * into an ImportedRecipe. Properties are gathered from the item's subtree in document order,
 * stopping at nested itemscope elements. Each value comes from a content or datetime attribute,
 * else from the element's shown lines. Instructions may be plain elements, items with text
 * properties, or HowToSection items whose name becomes a heading and whose itemListElement entries
 * are read recursively.
 */
#include "recipe_import/microdata_recipe.h"

#include "platform/text.h"
#include "recipe_import/durations.h"
#include "recipe_import/page_text.h"

#include <gumbo.h>

#include <sstream>

namespace recipe_import {

namespace {

// Gives null when the attribute is absent, so callers can test presence of attributes such as
// itemscope, whose value is usually empty. The node must be an element or template.
const char *attribute(const GumboNode *n, const char *name) {
    const GumboAttribute *a = gumbo_get_attribute(&n->v.element.attributes, name);
    return a ? a->value : nullptr;
}

// Template nodes keep their data in the element member too, so both are read as elements.
bool isElement(const GumboNode *n) {
    return n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE;
}

const GumboVector &childrenOf(const GumboNode *n) {
    return n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
}

// Whether an itemtype names the schema.org type `wanted` ("https://schema.org/Recipe").
bool itemTypeIs(const GumboNode *n, std::string_view wanted) {
    const char *type = attribute(n, "itemtype");
    if (!type) return false;
    std::istringstream words(type);
    std::string word;
    while (words >> word) {
        while (word.ends_with('/'))
            word.pop_back();
        const auto cut = word.find_last_of("/:");
        if ((cut == std::string::npos ? word : word.substr(cut + 1)) == wanted) return true;
    }
    return false;
}

// Matching is exact and case-sensitive against each space-separated word, since one element may
// carry several properties.
bool hasProperty(const GumboNode *n, std::string_view wanted) {
    const char *props = attribute(n, "itemprop");
    if (!props) return false;
    std::istringstream words(props);
    std::string word;
    while (words >> word)
        if (word == wanted) return true;
    return false;
}

// Every element in the scope of `item` (not inside a nested item) that has the
// property, in document order. Iterative: pages nest deeply.
std::vector<const GumboNode *> properties(const GumboNode *item, std::string_view name) {
    // Children are pushed in reverse so that popping yields document order.
    std::vector<const GumboNode *> found, stack;
    const GumboVector &top = childrenOf(item);
    for (unsigned i = top.length; i-- > 0;)
        stack.push_back(static_cast<const GumboNode *>(top.data[i]));
    while (!stack.empty()) {
        const GumboNode *n = stack.back();
        stack.pop_back();
        if (!isElement(n)) continue;
        if (hasProperty(n, name)) found.push_back(n);
        // The nested item element is still matched above, so it can be the property's value (a
        // HowToSection in recipeInstructions), but its descendants are never collected.
        if (attribute(n, "itemscope")) continue; // a nested item keeps its own properties
        const GumboVector &children = n->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode *>(children.data[i]));
    }
    return found;
}

// A property's value: the attribute that holds it for the elements that keep it in one,
// else the text the element shows.
std::vector<std::string> valueLines(const GumboNode *n) {
    // The content attribute is checked before datetime. An empty content still wins and gives no
    // lines, so the element's text is then not read.
    for (const char *name : {"content", "datetime"})
        if (const char *v = attribute(n, name)) return textLines(v);
    if (n->v.element.tag == GUMBO_TAG_META) return {};
    std::vector<std::string> lines;
    for (auto &line : nodeLines(n)) {
        // nodeLines gives UTF-8; each line is brought to Windows-1252 to match what textLines
        // returns.
        std::string converted(text::trim(toWindows1252(line)));
        if (!converted.empty()) lines.push_back(std::move(converted));
    }
    return lines;
}

std::string valueText(const GumboNode *n) {
    std::string joined;
    for (const auto &line : valueLines(n))
        joined += (joined.empty() ? "" : " ") + line;
    return joined;
}

std::string firstValue(const GumboNode *item, std::string_view name) {
    // Empty values are skipped, so a blank first "name" lets a later one through.
    for (const GumboNode *n : properties(item, name))
        if (auto v = valueText(n); !v.empty()) return v;
    return {};
}

void addSteps(const GumboNode *n, std::vector<Instruction> &out, int depth) {
    // Only HowToSections nested up to depth 8 are read; anything deeper is dropped without notice.
    if (depth > 8) return;
    if (attribute(n, "itemscope")) {
        if (itemTypeIs(n, "HowToSection")) {
            if (auto heading = firstValue(n, "name"); !heading.empty())
                out.push_back({heading, true});
            for (const GumboNode *step : properties(n, "itemListElement"))
                addSteps(step, out, depth + 1);
            return;
        }
        // Any other item, such as a step, gives its text properties. An item with none falls
        // through and gives all its shown lines.
        auto texts = properties(n, "text");
        if (!texts.empty()) {
            for (const GumboNode *t : texts)
                for (auto &line : valueLines(t))
                    out.push_back({line, false});
            return;
        }
    }
    for (auto &line : valueLines(n))
        out.push_back({line, false});
}

const GumboNode *findRecipeItem(const GumboNode *root) {
    std::vector<const GumboNode *> stack{root};
    while (!stack.empty()) {
        const GumboNode *n = stack.back();
        stack.pop_back();
        if (n->type != GUMBO_NODE_DOCUMENT && !isElement(n)) continue;
        // The search does not stop at itemscope, so a Recipe nested inside another item is still
        // found; the first one in document order is returned.
        if (isElement(n) && attribute(n, "itemscope") && itemTypeIs(n, "Recipe")) return n;
        const GumboVector &children = childrenOf(n);
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode *>(children.data[i]));
    }
    return nullptr;
}

} // namespace

std::optional<ImportedRecipe> microdataRecipe(const GumboNode *root) {
    const GumboNode *item = findRecipeItem(root);
    if (!item) return std::nullopt;
    ImportedRecipe recipe;
    recipe.name = firstValue(item, "name");
    auto ingredients = properties(item, "recipeIngredient");
    // The older "ingredients" property is read only when no recipeIngredient property exists at
    // all.
    if (ingredients.empty()) ingredients = properties(item, "ingredients");
    for (const GumboNode *n : ingredients)
        for (auto &line : valueLines(n))
            recipe.ingredients.push_back(std::move(line));
    for (const GumboNode *n : properties(item, "recipeInstructions"))
        addSteps(n, recipe.instructions, 0);
    recipe.yield = firstValue(item, "recipeYield");
    recipe.prepTime = readableDuration(firstValue(item, "prepTime"));
    recipe.cookTime = readableDuration(firstValue(item, "cookTime"));
    recipe.totalTime = readableDuration(firstValue(item, "totalTime"));
    // Only elements carrying href count, and the first one wins even if its text comes out empty.
    for (const GumboNode *n : properties(item, "url"))
        if (const char *href = attribute(n, "href")) {
            recipe.address = plainText(href);
            break;
        }
    return recipe;
}

} // namespace recipe_import
