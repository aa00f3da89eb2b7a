/*
 * Lets the user read a recipe from a web address or a saved HTML page, check how each ingredient
 * line maps onto the catalogue, and save the result as a recipe. read sends web addresses to the
 * downloader, which reports back through callbacks, and sends paths to readFile. Both routes end
 * in pageArrived, which checks the size and that the page is HTML, parses it and calls show. show
 * builds lines_ with one Line per ingredient line, and the buttons change the selected Line.
 * refreshLines then redraws the list from lines_. recipe_, source_ and lines_ hold the review,
 * which clearReview empties and save writes.
 */
#include "recipe_import/import_recipe_form.h"

#include "platform/files.h"
#include "platform/text.h"
#include "recipe_import/ingredient_matcher.h"
#include "recipe_import/page_reader.h"

#include <algorithm>
#include <cctype>

namespace recipe_import {

namespace {

constexpr const char *Title = "Import Recipe";
constexpr std::size_t SpecialNameLength = 30; // as a one-time item's
// Separates a page's ingredient line from the entry it becomes in the list.
constexpr const char *Arrow = "  ->  ";

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    // Only s is lowercased, so prefix must be given in lowercase.
    return s.size() >= prefix.size() && text::lower(s.substr(0, prefix.size())) == prefix;
}

bool isWebAddress(std::string_view a) {
    return startsWithNoCase(a, "http://") || startsWithNoCase(a, "https://");
}

std::string specialEntry(std::string_view name) {
    // The name is cut to 30 characters before trimming, so spaces left at the cut are removed too.
    return std::string("special") + text::DegreeSign + ' ' +
           std::string(text::trim(name.substr(0, SpecialNameLength)));
}

// "file:///home/x/page.html" as a path; "%20" and the like decoded.
std::string pathOfFileAddress(std::string_view address) {
    std::string_view rest = address.substr(7);
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // A '%' not followed by two hex digits is kept as it is.
        if (rest[i] == '%' && i + 2 < rest.size() &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // The address's bytes are UTF-8; the application's text is Windows-1252.
    return text::fromUtf8(path).value_or(path);
}

} // namespace

// Controls are placed before any connect, because connect refuses names that no added control
// raises. The form starts hidden, with the download controls off and Save disabled.
ImportRecipeForm::ImportRecipeForm(platform::Dialogs &dialogs, Services services)
    : ui::Window("ImportRecipeForm", dialogs), s_(std::move(services)) {
    form.setCaption("Import Recipe from Web Page");
    form.setVisible(false);
    form.setBounds(0, 0, 9600, 9000);
    place(AddressEd, 120, 120, 6480, 315, "A web address (http or https) or a saved page's file");
    place(BrowseBtn, 6720, 120, 1320, 315, "Choose a saved web page");
    BrowseBtn.setCaption("Choose File...");
    place(ReadBtn, 8160, 120, 1320, 315, "Read the recipe from the page");
    ReadBtn.setCaption("Read");
    place(ReadProgress, 120, 540, 8040, 255, nullptr);
    place(StopBtn, 8160, 510, 1320, 315, "Stop reading the page");
    StopBtn.setCaption("Cancel");
    place(NameEd, 120, 960, 9360, 315, "The recipe's name");
    // show cuts the page's recipe name to this length.
    NameEd.maxLength = 100; // room left in a file name for the extension
    place(MatchLabel, 120, 1380, 9360, 255, nullptr);
    IngredientList.setTrimmedIndex(false);
    place(IngredientList, 120, 1680, 9360, 2400,
          "Each ingredient line and the catalogue item it goes on the list as");
    place(SearchEd, 120, 4200, 4560, 315,
          "Type part of an item's name to find it in the catalogue");
    SearchEd.maxLength = 30;
    place(UseItemBtn, 4800, 4200, 1440, 315, "Use the found item for the selected line");
    UseItemBtn.setCaption("Use Item");
    place(SpecialBtn, 6360, 4200, 1560, 315, "Put the selected line on the list as a special item");
    SpecialBtn.setCaption("Make Special");
    place(LeaveOutBtn, 8040, 4200, 1440, 315, "Leave the selected line off the recipe's list");
    LeaveOutBtn.setCaption("Leave Out");
    SearchList.setTrimmedIndex(false);
    place(SearchList, 120, 4620, 9360, 1200, "Double-click to use this item for the selected line");
    place(InstructionsEd, 120, 5940, 9360, 2280, "The recipe's steps");
    InstructionsEd.multiLine = true;
    place(SaveBtn, 6240, 8400, 1560, 375, "Save the recipe to your collection");
    SaveBtn.setCaption("Save Recipe");
    place(CancelBtn, 7920, 8400, 1560, 375, "Close without saving");
    CancelBtn.setCaption("Cancel");
    // What a screen reader calls the fields and lists, as the labels beside them say.
    AddressEd.setAccessibleName("Web address or saved page");
    ReadProgress.setAccessibleName("Download progress");
    NameEd.setAccessibleName("Recipe name");
    IngredientList.setAccessibleName("Ingredient lines");
    SearchEd.setAccessibleName("Catalogue item for the selected line");
    SearchList.setAccessibleName("Matching catalogue items");
    InstructionsEd.setAccessibleName("Instructions");
    // The window starts with the download controls hidden and an empty review with Save disabled.
    downloading(false);
    clearReview();

    connect("BrowseBtn_Click", [this] { chooseFile(); });
    connect("ReadBtn_Click", [this] { read(); });
    // The controls are reset at once, without waiting for the downloader to call back.
    connect("StopBtn_Click", [this] {
        s_.downloader.cancel();
        downloading(false);
    });
    connect("IngredientList_Click", [this] { lineSelected(); });
    connect("SearchEd_Change", [this] { search(); });
    connect("SearchList_DblClick", [this] { useItem(); });
    connect("UseItemBtn_Click", [this] { useItem(); });
    connect("SpecialBtn_Click", [this] { makeSpecial(); });
    connect("LeaveOutBtn_Click", [this] { leaveOut(); });
    connect("SaveBtn_Click", [this] { save(); });
    connect("CancelBtn_Click", [this] { close(); });
    // The close box: a running download ends with the window.
    connect("Form_Unload", [this] {
        s_.downloader.cancel();
        downloading(false);
    });
}

// An empty address only shows the window. Any other address is read at once.
void ImportRecipeForm::open(const std::string &address) {
    s_.forms.show(*this);
    if (address.empty()) return;
    AddressEd.setText(address);
    read();
}

bool ImportRecipeForm::isImportable(const std::string &given) {
    const std::string address(text::trim(given));
    if (isWebAddress(address)) return true;
    const std::string lowered = text::lower(address);
    return lowered.ends_with(".html") || lowered.ends_with(".htm");
}

// The download is always stopped, but the window is closed only when it is showing. The review is
// kept; save clears it itself.
void ImportRecipeForm::close() {
    s_.downloader.cancel();
    downloading(false);
    if (form.visible()) s_.forms.close(*this);
}

void ImportRecipeForm::warn(const std::string &message) {
    dialogs_.message({message, Title, platform::Buttons::OK, platform::Icon::Exclamation, 1});
}

void ImportRecipeForm::downloading(bool on) {
    ReadProgress.setVisible(on);
    StopBtn.setVisible(on);
    ReadBtn.setEnabled(!on);
    BrowseBtn.setEnabled(!on);
    AddressEd.setEnabled(!on);
    // Ending a download empties the progress bar for the next one.
    if (!on) ReadProgress.setProgress(0, 0);
}

void ImportRecipeForm::clearReview() {
    recipe_ = {};
    source_.clear();
    lines_.clear();
    NameEd.setText("");
    InstructionsEd.setText("");
    IngredientList.clear();
    SearchEd.setText("");
    SearchList.clear();
    MatchLabel.setCaption("");
    SaveBtn.setEnabled(false);
}

void ImportRecipeForm::chooseFile() {
    // Starts in the data folder; cancelling the dialog changes nothing.
    auto path =
        dialogs_.openFile({"Choose a Saved Web Page", "Web pages|*.html;*.htm", "", s_.dataPath});
    if (!path) return;
    AddressEd.setText(*path);
    read();
}

void ImportRecipeForm::read() {
    const std::string address(text::trim(AddressEd.text()));
    if (address.empty()) {
        warn("Please type a web address or choose a saved page.");
        return;
    }
    if (isWebAddress(address)) {
        downloading(true);
        s_.downloader.start(address, {[this](std::int64_t received, std::int64_t total) {
                                          // A total of zero or less, meaning an unknown size, is
                                          // passed as 0.
                                          ReadProgress.setProgress(received, total > 0 ? total : 0);
                                      },
                                      [this, address](platform::Download d) {
                                          // Called from the event loop in the real window: the
                                          // guard reports errors.
                                          guard([&] {
                                              downloading(false);
                                              if (!d.ok) {
                                                  warn(d.error);
                                                  return;
                                              }
                                              pageArrived(d.body, address);
                                          });
                                      }});
        return;
    }
    // readFile opens the decoded path, but the typed address is the one kept as where the page
    // came from.
    if (startsWithNoCase(address, "file://")) return readFile(pathOfFileAddress(address), address);
    if (address.find("://") != std::string::npos) {
        warn("Only web addresses (http or https) and saved pages can be read:" +
             std::string(text::CrLf) + address);
        return;
    }
    readFile(address.front() == '/' ? address : s_.dataPath + address, address);
}

void ImportRecipeForm::readFile(const std::string &path, const std::string &typed) {
    const std::string crlf = text::CrLf;
    // Missing files, folders and pages over MaxPageBytes are refused before anything is read.
    if (!files::exists(path) || files::isDirectory(path)) {
        warn("There is no saved page at" + crlf + path);
        return;
    }
    if (files::length(path) > platform::MaxPageBytes) {
        warn("The page is larger than 10 MB and was not read:" + crlf + path);
        return;
    }
    std::string bytes;
    try {
        bytes = files::readAll(path);
    } catch (const files::FileError &e) {
        warn("The saved page could not be read:" + crlf + path + crlf + crlf + e.what());
        return;
    }
    pageArrived(bytes, typed);
}

void ImportRecipeForm::pageArrived(const std::string &bytes, const std::string &where) {
    const std::string crlf = text::CrLf;
    // Checked again here because a downloaded body does not pass through readFile's length check.
    if (bytes.size() > platform::MaxPageBytes) {
        warn("The page is larger than 10 MB and was not read:" + crlf + where);
        return;
    }
    if (!looksLikeHtml(bytes)) {
        warn("This is not a web page (HTML):" + crlf + where);
        return;
    }
    try {
        ImportedRecipe recipe = readRecipePage(bytes);
        // A saved page is credited to the site it came from, where it says so.
        const bool web = isWebAddress(where);
        // A saved file is credited to the address the page gives for itself, when that is a web
        // address. Otherwise the credit goes to what was typed or downloaded.
        std::string source = !web && isWebAddress(recipe.address) ? recipe.address : where;
        show(std::move(recipe), source);
    } catch (const PageError &e) {
        warn(e.what());
    }
}

// The matches are read by position, one per cleaned name. A matched line takes the catalogue's
// text. An unmatched line becomes a special entry named after its cleaned name, or after the raw
// line when cleaning left nothing.
void ImportRecipeForm::show(ImportedRecipe recipe, const std::string &source) {
    clearReview();
    recipe_ = std::move(recipe);
    source_ = source;
    std::vector<std::string> names;
    for (const auto &text : recipe_.ingredients)
        names.push_back(cleanIngredient(text));
    const auto &catalogueIndex = index();
    const auto items = matchIngredients(catalogueIndex, names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Line line;
        line.text = recipe_.ingredients[i];
        line.cleaned = names[i];
        if (items[i]) {
            line.kind = Line::Kind::Item;
            line.entry = catalogueIndex.text(*items[i]);
        } else {
            line.entry = specialEntry(line.cleaned.empty() ? line.text : line.cleaned);
        }
        lines_.push_back(std::move(line));
    }
    std::string name = recipe_.name;
    // The page's name is cut to the field's 100 characters.
    NameEd.setText(NameEd.maxLength ? name.substr(0, NameEd.maxLength) : name);
    InstructionsEd.setText(numberedSteps(recipe_.instructions));
    refreshLines();
    // Selecting the first line fills the search with its name and lists its catalogue choices.
    if (!lines_.empty()) {
        IngredientList.setListIndex(0);
        lineSelected();
    }
    SaveBtn.setEnabled(true);
}

void ImportRecipeForm::refreshLines() {
    // The whole list is rebuilt. The selection is kept when its index is still in range, and only
    // Item lines count as matched, for example "2 of 5 ingredient lines matched to the catalogue".
    const int current = IngredientList.listIndex();
    std::vector<ui::ListBox::Entry> entries;
    std::size_t matched = 0;
    for (const auto &l : lines_) {
        if (l.kind == Line::Kind::Item) ++matched;
        entries.push_back(
            {l.text + Arrow + (l.kind == Line::Kind::LeftOut ? "(left out)" : l.entry)});
    }
    IngredientList.clear();
    IngredientList.addItems(std::move(entries));
    if (current >= 0 && current < IngredientList.count()) IngredientList.setListIndex(current);
    MatchLabel.setCaption(text::number(static_cast<long long>(matched)) + " of " +
                          text::number(static_cast<long long>(lines_.size())) +
                          " ingredient lines matched to the catalogue");
}

ImportRecipeForm::Line *ImportRecipeForm::currentLine() {
    const int i = IngredientList.listIndex();
    // Null when nothing is selected or the selection lies beyond lines_.
    return i >= 0 && i < static_cast<int>(lines_.size()) ? &lines_[static_cast<std::size_t>(i)]
                                                         : nullptr;
}

const catalogue::ItemIndex &ImportRecipeForm::index() {
    return s_.catalogueIndex();
}

// A selected line offers the catalogue's items for its name, to pick another.
void ImportRecipeForm::lineSelected() {
    const Line *line = currentLine();
    if (!line) return;
    // The cleaned name is cut to the search field's 30 characters.
    SearchEd.setText(line->cleaned.substr(0, SearchEd.maxLength));
    search();
}

void ImportRecipeForm::search() {
    const std::string &typed = SearchEd.text();
    std::vector<ui::ListBox::Entry> entries;
    // A blank search empties the list. Otherwise the first result is selected, so Use Item works
    // without a click.
    if (!text::isBlank(typed)) {
        const auto &catalogueIndex = index();
        for (const auto e : catalogueIndex.find(typed))
            entries.push_back({catalogueIndex.text(e)});
    }
    SearchList.clear();
    SearchList.addItems(std::move(entries));
    if (SearchList.count() > 0) SearchList.setListIndex(0);
}

void ImportRecipeForm::useItem() {
    Line *line = currentLine();
    const std::string item = SearchList.currentText();
    // Needs both a selected line and a found item; otherwise nothing changes.
    if (!line || item.empty()) return;
    line->kind = Line::Kind::Item;
    line->entry = item;
    refreshLines();
}

void ImportRecipeForm::makeSpecial() {
    Line *line = currentLine();
    if (!line) return;
    // What the user typed in the search field names the special item; else the line's name.
    const std::string typed(text::trim(SearchEd.text()));
    // The name is chosen in this order: the search text, then the cleaned name, then the raw line.
    line->kind = Line::Kind::Special;
    line->entry = specialEntry(!typed.empty()           ? typed
                               : !line->cleaned.empty() ? line->cleaned
                                                        : line->text);
    refreshLines();
}

void ImportRecipeForm::leaveOut() {
    Line *line = currentLine();
    if (!line) return;
    line->kind = Line::Kind::LeftOut;
    // Left-out lines are skipped when the ingredient file is built.
    line->entry.clear();
    refreshLines();
}

void ImportRecipeForm::save() {
    // Save is disabled until show has filled a review, so this stops a save with nothing read.
    if (!SaveBtn.enabled()) return;
    std::string typed = NameEd.text();
    const std::string name = recipes::NoIllegals(typed);
    if (name.empty()) {
        warn("Please give the recipe a name.");
        return;
    }
    // When this returns true, the save stops here and this window shows no message of its own.
    if (s_.recipes.refuseNameInUse(name)) return;
    std::vector<std::string> entries;
    for (const auto &l : lines_)
        if (l.kind != Line::Kind::LeftOut) entries.push_back(l.entry);
    // Whether the recipe list is current is read before writing and passed to recipeFileChanged.
    // The window closes and clears only after both files are written, then the saved callback gets
    // what was written.
    auto commit = [&] {
        // The recipe list takes the new name without listing the folder again.
        const bool listed = s_.recipes.listingCurrent();
        const SavedRecipe saved =
            saveImportedRecipe(s_.dataPath, name, ingredientFileContent(entries),
                               instructionFileContent(recipe_, InstructionsEd.text(), source_));
        s_.recipes.recipeFileChanged(name, true, listed);
        close();
        clearReview();
        AddressEd.setText("");
        if (s_.saved) s_.saved(saved);
    };
    // When asStep is set, it runs commit. A write failure throws before the list is told or the
    // window closes, so the review stays open to try again.
    try {
        if (s_.asStep)
            s_.asStep(commit);
        else
            commit();
    } catch (const files::FileError &e) {
        warn("The recipe " + name + " could not be saved." + std::string(text::CrLf) + text::CrLf +
             e.what());
    }
}

} // namespace recipe_import
