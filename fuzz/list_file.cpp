// The list file: every line loads as an entry, a leading "*" as a tick; what a save
// writes loads and saves again to the same bytes.
#include "catalogue/catalogue.h"
#include "fuzz/main_controls.h"
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "shopping_list/today_list.h"

#include <algorithm>
#include <sstream>

namespace {

using Controls = fuzz::MainControls;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view content(reinterpret_cast<const char *>(data), size);
    fuzz::clearScratch();
    const std::string &folder = fuzz::scratchFolder();
    std::string listFile = folder + "My Shopping List.gcl";
    std::string listName = "My Shopping List";
    fuzz::writeFile("My Shopping List.gcl", content);

    std::ostringstream transcript;
    headless::HeadlessDialogs dialogs(transcript, folder);
    Controls c;
    c.StatusBar1.panels.resize(3);
    catalogue::Catalogue cat({c.CatList, c.StdList, c.TmpList, c.CatEdit, c.StdEdit, c.TmpEdit,
                              c.MoveBox, c.MoveEd, c.form},
                             dialogs, folder);
    shopping_list::TodayList today({c.TmpList, c.StdList, c.CatEdit, c.StatusBar1},
                                   {listFile, listName}, dialogs, cat);

    today.LoadListFile();
    const auto lines = files::splitLines(content);
    fuzz::check(static_cast<std::size_t>(c.TmpList.count()) == lines.size(),
                "every line loads as an entry");
    fuzz::check(files::readAll(listFile) == content, "loading leaves the file as it was");

    // An entry whose text begins with "*" saves as a ticked line, so the first save may
    // change such entries; from then on a save loads and saves again to the same lines.
    // The list is sorted again on loading, so they may come back in another order.
    today.SaveListFile();
    auto reload = [&] {
        c.TmpList.clear();
        today.LoadListFile();
        today.SaveListFile();
        auto lines = files::readLines(listFile);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    auto saved = reload();
    fuzz::check(reload() == saved, "a saved list saves again with the same lines");
    return 0;
}
