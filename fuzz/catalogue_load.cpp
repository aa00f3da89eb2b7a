// Catalogue loading: category.lst into CatList and, per category, the items of
// std_item.lst into StdList; a rewrite of what was loaded loads the same again.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/merge.h"
#include "catalogue/records.h"
#include "fuzz/main_controls.h"
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text.h"

#include <sstream>
#include <unordered_set>

namespace {

using Controls = fuzz::MainControls;

// Copies the entry texts, so a snapshot stays comparable after the list is reloaded.
std::vector<std::string> texts(const ui::ListBox &list) {
    std::vector<std::string> r;
    for (const auto &e : list.entries())
        r.push_back(e.text);
    return r;
}

// The items StdList shows for each selected category, the selections bounded per input.
std::vector<std::vector<std::string>> itemsPerCategory(catalogue::Catalogue &cat, Controls &c) {
    std::vector<std::vector<std::string>> shown;
    const auto categories = texts(c.CatList);
    for (std::size_t i = 0; i < categories.size() && i < 32; ++i) {
        // A category is selected by putting its listed text into CatEdit before LoadItemList is
        // called; at most 32 categories are tried per input.
        c.CatEdit.setText(categories[i]);
        cat.LoadItemList();
        for (const auto &item : texts(c.StdList))
            fuzz::check(item.size() == catalogue::ItemRecordLength / 2, "an item is 30 bytes");
        shown.push_back(texts(c.StdList));
    }
    return shown;
}

// Checks filedItems as a purge of items against categories: it yields whole item records and never
// more bytes than it was given, and each record it keeps is under a listed category and has a
// non-blank item name.
void checkPurge(std::string_view items, std::string_view categories) {
    auto kept = catalogue::filedItems(items, categories);
    fuzz::check(kept.size() % catalogue::ItemRecordLength == 0, "a purge keeps whole records");
    fuzz::check(kept.size() <= items.size(), "a purge adds nothing");
    std::unordered_set<std::string_view> names;
    // Names of the whole 30-byte category records, trimmed; a trailing partial record is ignored,
    // since i + 30 must fit within the bytes.
    for (std::size_t i = 0; i + 30 <= categories.size(); i += 30)
        names.insert(text::trim(categories.substr(i, 30)));
    for (std::size_t i = 0; i < kept.size(); i += catalogue::ItemRecordLength) {
        auto record = std::string_view(kept).substr(i, catalogue::ItemRecordLength);
        fuzz::check(names.count(text::trim(catalogue::categoryOf(record))) == 1,
                    "a kept item is filed under a category");
        fuzz::check(!text::isBlank(catalogue::itemOf(record)), "a kept item has a name");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The input is split into two parts: the bytes of the category file and the bytes of the item
    // file.
    auto parts = fuzz::splitInput(data, size, 2);
    // Clearing the scratch folder first keeps the files of an earlier input from reaching this
    // one.
    fuzz::clearScratch();
    fuzz::writeFile(catalogue::CategoryFile, parts[0]);
    fuzz::writeFile(catalogue::ItemFile, parts[1]);
    const std::string &folder = fuzz::scratchFolder();

    std::ostringstream transcript;
    // Dialog output goes to a transcript that is never read; only the checks decide the outcome.
    headless::HeadlessDialogs dialogs(transcript, folder);
    Controls c;
    catalogue::Catalogue cat({c.CatList, c.StdList, c.TmpList, c.CatEdit, c.StdEdit, c.TmpEdit,
                              c.MoveBox, c.MoveEd, c.form},
                             dialogs, folder);

    cat.LoadCategoryList();
    // The list length must equal files::recordCount for the category file's size and record
    // length.
    fuzz::check(static_cast<std::size_t>(c.CatList.count()) ==
                    files::recordCount(parts[0].size(), catalogue::CategoryRecordLength),
                "every category record is listed");
    for (const auto &name : texts(c.CatList))
        fuzz::check(name.size() == catalogue::CategoryRecordLength, "a category is 30 bytes");
    const auto shown = itemsPerCategory(cat, c);
    // Loading and selecting only read, so both files must still hold the input bytes.
    fuzz::check(files::readAll(folder + catalogue::CategoryFile) == parts[0] &&
                    files::readAll(folder + catalogue::ItemFile) == parts[1],
                "loading leaves the files as they were");

    // A rewrite that drops nothing keeps every record that loaded.
    catalogue::rewriteWithout(folder + catalogue::ItemFile, folder + catalogue::ItemWorkFile,
                              catalogue::ItemRecordLength, [](std::string_view) { return false; });
    fuzz::check(itemsPerCategory(cat, c) == shown, "a rewrite loads the same items again");

    // Reopened after the rewrite, so the purge check sees the files as they now are.
    files::RecordFile categories(folder + catalogue::CategoryFile, catalogue::CategoryRecordLength);
    files::RecordFile items(folder + catalogue::ItemFile, catalogue::ItemRecordLength);
    checkPurge(items.bytes(), categories.bytes());
    // Failures surface only through fuzz::check; the input itself is always accepted.
    return 0;
}
