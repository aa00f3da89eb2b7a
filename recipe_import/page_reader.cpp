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

const GumboNode *firstElement(const GumboNode *root, GumboTag tag) {
    std::vector<const GumboNode *> stack{root};
    while (!stack.empty()) {
        const GumboNode *n = stack.back();
        stack.pop_back();
        if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == tag) return n;
        if (n->type != GUMBO_NODE_ELEMENT && n->type != GUMBO_NODE_DOCUMENT) continue;
        const GumboVector &children =
            n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode *>(children.data[i]));
    }
    return nullptr;
}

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

// Whether the ASCII tag text ("<script", "</script") stands at `at`, in any case.
bool tagAt(std::string_view s, std::size_t at, std::string_view what) {
    if (at + what.size() > s.size()) return false;
    for (std::size_t k = 0; k < what.size(); ++k) {
        const char c = s[at + k];
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != what[k]) return false;
    }
    return true;
}

// The next place of a tag text from `from`, in any case.
std::size_t findNoCase(std::string_view s, std::string_view what, std::size_t from) {
    for (std::size_t at = s.find('<', from); at != std::string_view::npos; at = s.find('<', at + 1))
        if (tagAt(s, at, what)) return at;
    return std::string_view::npos;
}

bool containsNoCase(std::string_view s, std::string_view lowerWord) {
    for (std::size_t at = 0; at + lowerWord.size() <= s.size(); ++at) {
        std::size_t k = 0;
        while (k < lowerWord.size()) {
            const char c = s[at + k];
            if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != lowerWord[k]) break;
            ++k;
        }
        if (k == lowerWord.size()) return true;
    }
    return false;
}

bool endsTagName(std::string_view s, std::size_t at) {
    if (at >= s.size()) return true;
    const char c = s[at];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

// Where a start tag that begins at `at` ends (after its ">"), quoted values skipped.
std::size_t tagEnd(std::string_view s, std::size_t at) {
    char quote = 0;
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            if (s[i - 1] == '=' || s[i - 1] == ' ') quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return s.size();
}

// The JSON-LD texts of a page. Script contents are raw text in HTML, so each is the text
// from its start tag to "</script"; the start tag itself goes through the HTML5 parser,
// which reads its attributes as a browser does (character references and all). Comments
// are passed over. The rest of the page need not be parsed for this, which keeps a page
// of megabytes quick to read.
std::vector<std::string_view> jsonLdTexts(std::string_view html) {
    std::vector<std::string_view> texts;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.compare(at, 4, "<!--") == 0) {
            const std::size_t close = html.find("-->", at + 4);
            if (close == std::string_view::npos) break;
            at = close + 3;
            continue;
        }
        if (!tagAt(html, at, "<script") || !endsTagName(html, at + 7)) {
            ++at;
            continue;
        }
        const std::size_t contentStart = tagEnd(html, at);
        std::size_t close = contentStart;
        while ((close = findNoCase(html, "</script", close)) != std::string_view::npos &&
               !endsTagName(html, close + 8))
            ++close;
        const std::size_t contentEnd = close == std::string_view::npos ? html.size() : close;
        const std::string tag(html.substr(at, contentStart - at));
        ParsedPage start(tag);
        if (const GumboNode *script = firstElement(start.output->root, GUMBO_TAG_SCRIPT);
            script && isJsonLd(script))
            texts.push_back(html.substr(contentStart, contentEnd - contentStart));
        at = contentEnd;
    }
    return texts;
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
            if (n->v.element.tag == GUMBO_TAG_LINK && rel &&
                std::string_view(rel->value) == "canonical")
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
    std::optional<ImportedRecipe> found;
    for (std::string_view text : jsonLdTexts(html)) {
        found = jsonLdRecipe(text);
        if (found && hasContent(*found)) break;
        found.reset();
    }
    if (found) {
        // The page's address, where the data gives none, is in its head.
        if (found->address.empty()) {
            const std::size_t body = findNoCase(html, "<body", 0);
            ParsedPage head(html.substr(0, body == std::string::npos ? html.size() : body));
            found->address = canonicalAddress(head.output->root);
        }
        return std::move(*found);
    }
    // Microdata lies anywhere in the page's elements: the whole page is parsed, unless
    // no attribute name could declare an item there.
    if (!containsNoCase(html, "itemtype")) throw PageError(NoRecipeMessage);
    ParsedPage parsed(html);
    found = microdataRecipe(parsed.output->root);
    if (!found || !hasContent(*found)) throw PageError(NoRecipeMessage);
    if (found->address.empty()) found->address = canonicalAddress(parsed.output->root);
    return std::move(*found);
}

} // namespace recipe_import
