// "New Category", "Edit Category" and "Delete Category".
#include "catalogue/catalogue.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace catalogue {

namespace {

constexpr const char *NameLimit = "(maximum length of category limited to 30 characters)";

} // namespace

void Catalogue::inform(const std::string &message) {
    dialogs_.message(
        {message, "Nothing to do!", platform::Buttons::OK, platform::Icon::Information, 1});
}

bool Catalogue::confirm(const std::string &question, platform::Icon icon) {
    return dialogs_.message({question, "Confirm", platform::Buttons::YesNo, icon, 2}) ==
           platform::Answer::Yes;
}

Catalogue::CategoryRecords Catalogue::categoryRecords() {
    // A save still to be written holds what the file will hold: no need to wait for it.
    if (auto pending = files::pendingWrite(path(CategoryFile))) return {pending, true};
    auto bytes = std::make_shared<std::string>();
    const bool exact = files::readRecords(path(CategoryFile), CategoryRecordLength, *bytes);
    return {std::move(bytes), exact};
}

void Catalogue::saveCategories(const CategoryRecords &before, std::string bytes) {
    files::writeAtomicInBackground(path(CategoryFile), before.exact ? before.bytes : nullptr,
                                   std::make_shared<const std::string>(std::move(bytes)));
    if (savedInBackground_) savedInBackground_();
}

void Catalogue::newCategory() {
    LastCategoryName = dialogs_
                           .input(std::string("New category name...\r\n\r\n") + NameLimit,
                                  "New Category", LastCategoryName)
                           .value_or("");
    LastCategoryName = withoutTickMark(LastCategoryName);
    // A name of spaces only would be a category that no command can select.
    if (text::isBlank(LastCategoryName)) return;

    const auto categories = categoryRecords();
    const std::string_view records = *categories.bytes;
    // Compared as it would be stored: a longer answer is cut to 30 characters first, so
    // the same long name entered twice is found the second time.
    const std::string stored = text::fixed30(LastCategoryName);
    const std::string wanted = text::upper(text::trim(stored));
    bool present = false;
    for (std::size_t at = 0; at < records.size() && !present; at += CategoryRecordLength)
        present = text::upper(text::trim(records.substr(at, CategoryRecordLength))) == wanted;
    if (!present) saveCategories(categories, std::string(records) + stored);
    LoadCategoryList();
}

void Catalogue::editCategory() {
    if (text::isBlank(v_.CatEdit.text())) return inform("Please pick a category to edit.");
    LastCategoryName = dialogs_
                           .input(std::string("Change category name...\r\n\r\n") + NameLimit,
                                  "New Category", v_.CatEdit.text())
                           .value_or("");
    LastCategoryName = withoutTickMark(LastCategoryName);
    // As for a new category, a blank name would hide the category and its items.
    if (text::isBlank(LastCategoryName)) return;
    const std::string newName = text::fixed30(LastCategoryName);
    const auto oldName = text::trim(SelectedCategory);

    const auto categories = categoryRecords();
    const std::string_view records = *categories.bytes;
    for (std::size_t at = 0; at < records.size(); at += CategoryRecordLength) {
        if (text::trim(records.substr(at, CategoryRecordLength)) == oldName) {
            std::string renamed(records);
            renamed.replace(at, CategoryRecordLength, newName);
            saveCategories(categories, std::move(renamed));
            break;
        }
    }

    items_.refresh(path(ItemFile));
    std::vector<std::pair<std::uint32_t, std::string>> renamed;
    for (const auto named : items_.categoriesNamed(oldName))
        for (const auto n : items_.recordsOf(named))
            renamed.emplace_back(n, newName + std::string(itemOf(items_.record(n))));
    if (!renamed.empty()) items_.replace(renamed);

    ClearItemEdits();
    v_.StdList.clear();
    // The old name is gone: nothing may be filed under it any more.
    v_.CatEdit.setText("");
    LoadCategoryList();
}

void Catalogue::deleteCategory() {
    if (text::isBlank(v_.CatEdit.text())) return inform("Please pick a category to delete.");
    const std::string name(text::trim(v_.CatEdit.text()));
    if (!confirm("Delete Category: " + name + " ?", platform::Icon::Question)) return;
    if (!confirm("Are you sure you want to delete category: " + name +
                     " ?\r\n\r\nIf you do, you will not be able to see any of the line items "
                     "for the category anymore!",
                 platform::Icon::Exclamation))
        return;

    const auto categories = categoryRecords();
    const std::string_view records = *categories.bytes;
    std::string kept;
    kept.reserve(records.size());
    for (std::size_t at = 0; at < records.size(); at += CategoryRecordLength)
        if (text::trim(records.substr(at, CategoryRecordLength)) != name)
            kept.append(records.substr(at, CategoryRecordLength));
    saveCategories(categories, std::move(kept));
    v_.CatEdit.setText("");
    LoadCategoryList();
    v_.StdList.clear();
    ClearItemEdits();
}

} // namespace catalogue
