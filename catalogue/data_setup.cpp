// Turning delivered or imported ".new" catalogue files into the catalogue.
#include "catalogue/data_setup.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cerrno>

namespace catalogue {

void SetUpDataFiles(platform::Dialogs &dialogs, const std::string &dataPath,
                    int mergeWithoutAsking) {
    const std::string itemList = dataPath + ItemFile;
    const std::string itemNew = dataPath + ItemNewFile;
    const std::string categoryList = dataPath + CategoryFile;
    const std::string categoryNew = dataPath + CategoryNewFile;
    try {
        files::ensureExists(itemList);
        const auto listLength = files::length(itemList);
        // With a catalogue there, a missing delivered file would only be made to be
        // removed again: the data folder is left as it is, so a start changes nothing in it.
        if (listLength == 0 || files::exists(itemNew)) files::ensureExists(itemNew);
        const auto newLength = files::length(itemNew);

        if (listLength > 0 && newLength == 0) {
            files::removeIfExists(itemNew);
        } else if (listLength == 0 && newLength > 0) {
            // First installation: the delivered files become the catalogue. Both must be
            // there before either is taken, and each rename replaces the old file in one
            // step, so a failure leaves the catalogue as it was.
            if (!files::exists(categoryNew)) throw files::errorFromErrno(ENOENT, categoryNew);
            files::rename(itemNew, itemList);
            // The delivered categories replace whatever category.lst held.
            files::ensureExists(categoryList);
            files::rename(categoryNew, categoryList);
        } else if (listLength > 0 && newLength > 0) {
            bool merge = mergeWithoutAsking == 1;
            if (!merge) {
                const auto answer = dialogs.message(
                    {"It looks like you are installing a new version over an older "
                     "version.\r\nWould you like to merge together your existing "
                     "category and item\r\nlists with the new data that came with this "
                     "version?",
                     "Upgrade Installation", platform::Buttons::YesNo, platform::Icon::Question,
                     1});
                // A question ended without an answer (the application closed meanwhile)
                // leaves both catalogues in place, to be asked about at the next start.
                if (answer != platform::Answer::Yes && answer != platform::Answer::No) return;
                merge = answer == platform::Answer::Yes;
            }
            if (merge) {
                mergeRecordFile(itemList, itemNew, ItemRecordLength);
                files::remove(itemNew);
                mergeRecordFile(categoryList, categoryNew, CategoryRecordLength);
                files::remove(categoryNew);
            } else {
                files::removeIfExists(itemNew);
                files::removeIfExists(categoryNew);
            }
        }
    } catch (const files::FileError &e) {
        dialogs.message({text::number(e.number()) + "\r\n" + e.description(), "Grocella!",
                         platform::Buttons::OK, platform::Icon::None, 1});
    }
}

} // namespace catalogue
