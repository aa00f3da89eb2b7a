// Export and import of the whole catalogue.
#include "exchange/exchange.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/data_setup.h"
#include "catalogue/records.h"
#include "exchange/exchange_format.h"
#include "platform/files.h"

namespace exchange {

void Exchange::exportCatalogue() {
    if (dialogs_.message({"Data will be exported to file EXPORT.TXT", "Ready to export...",
                          platform::Buttons::OKCancel, platform::Icon::Question, 1}) !=
        platform::Answer::Ok)
        return;
    v_.form.setBusyPointer(true);
    files::RecordFile categories(dataPath_ + catalogue::CategoryFile,
                                 catalogue::CategoryRecordLength);
    files::RecordFile items(dataPath_ + catalogue::ItemFile, catalogue::ItemRecordLength);
    files::writeAtomic(dataPath_ + ExportFile, exportText(categories.bytes(), items.bytes()));
    v_.form.setBusyPointer(false);
    dialogs_.message({"Your entire Grocella! data set has been exported to a plain text file\r\n"
                      "called EXPORT.TXT which has an identical format to a Grocella!\r\n"
                      "import file. This file may be manually edited, renamed, and imported.\r\n"
                      "Please read the help file for details on this ADVANCED procedure!",
                      "Export complete!", platform::Buttons::OK, platform::Icon::Information, 1});
}

void Exchange::importCatalogue() {
    if (dialogs_.message(
            {"Import file format: Categories are identified with preceeding [!]Category Name. "
             "Line items follow with no identifier. No blank lines. See help file for details. "
             "Import file -> IMPORT.TXT ?",
             "Ready to import...", platform::Buttons::YesNo, platform::Icon::Question, 2}) !=
        platform::Answer::Yes)
        return;
    v_.form.setBusyPointer(true);
    const std::string categoryNew = dataPath_ + catalogue::CategoryNewFile;
    const std::string itemNew = dataPath_ + catalogue::ItemNewFile;
    try {
        // The messages name the file IMPORT.TXT, so a file named so in any letter case
        // is taken when there is no import.txt.
        const std::string importPath = files::findIgnoringCase(dataPath_, ImportFile);
        if (!files::exists(importPath))
            throw files::FileError(files::err::FileNotFound, "File not found");
        auto imported = parseImport(files::readAll(importPath));
        // Each ".new" file is replaced whole, so no record of an earlier import survives.
        files::writeAtomic(categoryNew, imported.categories);
        files::writeAtomic(itemNew, imported.items);
    } catch (const files::FileError &) {
        dialogs_.message({"Can't find file IMPORT.TXT - Please press F1 to run help, and "
                          "review the import procedure.",
                          "Import failed!", platform::Buttons::OK, platform::Icon::Exclamation, 1});
        // What an earlier import left behind must not be merged in place of this one.
        try {
            files::removeIfExists(categoryNew);
            files::removeIfExists(itemNew);
        } catch (const files::FileError &) {
        }
    }
    catalogue::SetUpDataFiles(dialogs_, dataPath_, 1);
    catalogue_.ClearItemEdits();
    catalogue_.LoadCategoryList();
    // The shown category may have received items: show them, not the old list.
    catalogue_.LoadItemList();
    v_.form.setBusyPointer(false);
}

} // namespace exchange
