/*
 * Puts today's list on a phone: as codes in a modal window, or as an HTML page written into a
 * folder. Both commands stop at listIsEmpty, which shows its own message, and both build the same
 * header from the list name, host name and today's date. The page folder comes from the
 * page-folder global, else the trimmed web-folder setting, else "webpages/" under the data path.
 * Folder and file failures surface as files errors thrown to the caller.
 */
#include "output/phone_commands.h"

#include "output/phone_list.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace output {

namespace {
constexpr const char *PhonePageName = "list.htm";
} // namespace

bool Phone::listIsEmpty() {
    if (list_.count() > 0) return false;
    platform_.dialogs.message({"Please build a list to show on your phone.", "Nothing to do!",
                               platform::Buttons::OK, platform::Icon::Information});
    return true;
}

void Phone::mu_ListToPhone_Click() {
    if (listIsEmpty()) return;
    const ListHeader header{g_.CurrentListName, g_.HostName, platform_.clock.today()};
    PhoneForm.showCodes(phoneCodeTexts(list_.entries(), header));
    // Opened again, it shows the list as it is now.
    if (PhoneForm.form.visible()) platform_.forms.close(PhoneForm);
    platform_.forms.showModal(PhoneForm);
}

std::string Phone::phonePageFolder() const {
    std::string folder = g_.PageFolder;
    if (folder.empty()) folder = std::string(text::trim(config_.field(cfg::WebFolder)));
    if (folder.empty()) folder = g_.DataPath + "webpages/";
    // The trailing slash lets the page name be appended directly.
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

void Phone::mu_MakePhonePage_Click() {
    if (listIsEmpty()) return;
    const std::string folder = phonePageFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A file standing where the folder should be is no folder, rather than a file that
    // already exists.
    if (ec) throw files::errorFromErrno(ec.value() == EEXIST ? ENOTDIR : ec.value(), folder);
    const ListHeader header{g_.CurrentListName, g_.HostName, platform_.clock.today()};
    const std::string path = folder + PhonePageName;
    files::writeAtomic(path, phonePageHtml(list_.entries(), header));
    platform_.dialogs.message({"Today's list is on the phone page\r\n\r\n" + path, "Phone Page",
                               platform::Buttons::OK, platform::Icon::Information});
}

} // namespace output
