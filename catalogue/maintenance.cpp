// "Purge Orphan Line Items" and "Data Information".
#include "catalogue/catalogue.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/merge.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace catalogue {

// The purge asks first, and answering anything but yes leaves both files untouched. Otherwise it
// reads the whole item and category files, keeps what filedItems returns, and rewrites the item
// file through the work copy. It then reloads the list and clears the item edits. The message
// reports the difference in record counts: 120 items before and 100 kept reads "20 items have been
// permanently removed".
void Catalogue::purgeOrphans() {
    if (!confirm("When you delete a category, the line items remain (but hidden from view). "
                 "(You may recover items lost this way by adding the same name category back "
                 "in.) This option, however, removes the orphan records altogether (possibly "
                 "improving program speed). Proceed?",
                 platform::Icon::Question))
        return;
    // The busy pointer covers the reads, the rewrite and the reload, and is cleared only after the
    // list is loaded again.
    v_.form.setBusyPointer(true);
    files::RecordFile items(path(ItemFile), ItemRecordLength);
    files::RecordFile categories(path(CategoryFile), CategoryRecordLength);
    const std::size_t oldCount = items.count();
    // filedItems also reorders: kept records come out grouped by category-record order, so the
    // rewritten file is sorted as well as shorter.
    const std::string kept = filedItems(items.bytes(), categories.bytes());
    replaceThroughWorkCopy(path(ItemFile), path(ItemWorkFile), kept);
    // The new file holds exactly the kept records.
    const std::size_t newCount = kept.size() / ItemRecordLength;
    // The new count comes from the kept bytes, not from reading the rewritten file back.
    itemCount = newCount;
    LoadItemList();
    ClearItemEdits();
    v_.form.setBusyPointer(false);
    dialogs_.message({text::number(static_cast<long long>(oldCount - newCount)) +
                          " items have been permanently removed.\r\n\r\nYour item file contains " +
                          text::number(static_cast<long long>(newCount)) + " unique items.",
                      "Complete", platform::Buttons::OK, platform::Icon::Information, 1});
}

void Catalogue::dataInformation() {
    // Both counts are taken from the files on disk each time and stored, so the dialog shows the
    // files as they are now, not counts held from earlier.
    itemCount = countRecords(path(ItemFile), ItemRecordLength);
    categoryCount = countRecords(path(CategoryFile), CategoryRecordLength);
    dialogs_.message(
        {"You have " + text::number(static_cast<long long>(categoryCount)) +
             " categories with a total of " + text::number(static_cast<long long>(itemCount)) +
             " unique line items!\r\n\r\nThe data files are in folder " + dataPath_,
         "Your Shopping List Data...", platform::Buttons::OK, platform::Icon::Information, 1});
}

} // namespace catalogue
