#include "recipe_import/page_reader.h"

#include "recipe_import/json_ld_recipe.h"
#include "recipe_import/microdata_recipe.h"
#include "recipe_import/page_text.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace recipe_import {

namespace {

struct ParsedPage {
    explicit ParsedPage(const std::string &html)
        : output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size())) {}
    ~ParsedPage() { gumbo_destroy_output(&kGumboDefaultOptions, output); }
    ParsedPage(const ParsedPage &) = delete;
    ParsedPage &operator=(const ParsedPage &) = delete;
    GumboOutput *output;
};

// The type attribute names JSON-LD ("application/ld+json", in any case, spaces around).
// The parser has already resolved character references written in it.
bool isJsonLd(const GumboNode *script) {
    const GumboAttribute *type = gumbo_get_attribute(&script->v.element.attributes, "type");
    if (!type) return false;
    std::string t;
    for (const char *p = type->value; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            t += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p + 32 : *p);
    return t == "application/ld+json" || t.starts_with("application/ld+json;");
}

std::string scriptText(const GumboNode *script) {
    std::string text;
    const GumboVector &children = script->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
            child->type == GUMBO_NODE_CDATA)
            text += child->v.text.text;
    }
    return text;
}

std::vector<const GumboNode *> jsonLdScripts(const GumboNode *root) {
    std::vector<const GumboNode *> scripts, stack{root};
    while (!stack.empty()) {
        const GumboNode *n = stack.back();
        stack.pop_back();
        if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == GUMBO_TAG_SCRIPT) {
            if (isJsonLd(n)) scripts.push_back(n);
            continue;
        }
        if (n->type != GUMBO_NODE_ELEMENT && n->type != GUMBO_NODE_DOCUMENT &&
            n->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboVector &children =
            n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode *>(children.data[i]));
    }
    return scripts;
}

// The address the page says it lives at: <link rel="canonical"> or <meta property="og:url">.
std::string canonicalAddress(const GumboNode *root) {
    std::vector<const GumboNode *> stack{root};
    while (!stack.empty()) {
        const GumboNode *n = stack.back();
        stack.pop_back();
        if (n->type == GUMBO_NODE_ELEMENT) {
            const GumboVector &attrs = n->v.element.attributes;
            const GumboAttribute *rel = gumbo_get_attribute(&attrs, "rel");
            const GumboAttribute *property = gumbo_get_attribute(&attrs, "property");
            if (n->v.element.tag == GUMBO_TAG_LINK && rel && std::string_view(rel->value) == "canonical")
                if (const GumboAttribute *href = gumbo_get_attribute(&attrs, "href"))
                    return plainText(href->value);
            if (n->v.element.tag == GUMBO_TAG_META && property &&
                std::string_view(property->value) == "og:url")
                if (const GumboAttribute *content = gumbo_get_attribute(&attrs, "content"))
                    return plainText(content->value);
            // The address is given in the head; the body is not searched.
            if (n->v.element.tag == GUMBO_TAG_BODY) continue;
        } else if (n->type != GUMBO_NODE_DOCUMENT) {
            continue;
        }
        const GumboVector &children =
            n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode *>(children.data[i]));
    }
    return {};
}

bool hasContent(const ImportedRecipe &r) {
    return !r.ingredients.empty() || !r.instructions.empty();
}

} // namespace

bool looksLikeHtml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Text documents have no NUL bytes; pictures and archives do, early on.
    if (bytes.substr(0, 4096).find('\0') != std::string_view::npos) return false;
    const auto first = bytes.find_first_not_of(" \t\r\n\f");
    return first != std::string_view::npos && bytes[first] == '<';
}

ImportedRecipe readRecipePage(std::string_view page) {
    const std::string html = pageAsUtf8(page);
    ParsedPage parsed(html);
    std::optional<ImportedRecipe> found;
    for (const GumboNode *script : jsonLdScripts(parsed.output->root)) {
        found = jsonLdRecipe(scriptText(script));
        if (found && hasContent(*found)) break;
        found.reset();
    }
    if (!found) found = microdataRecipe(parsed.output->root);
    if (!found || !hasContent(*found)) throw PageError(NoRecipeMessage);
    if (found->address.empty()) found->address = canonicalAddress(parsed.output->root);
    return std::move(*found);
}

} // namespace recipe_import
