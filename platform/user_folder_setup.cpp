/*
 * Fills a user's data folder from a shared one in a fixed order: prepare refuses an empty user
 * folder, passes both folders through holdFolder, creates the user folder, copies the catalogue
 * files, then every other regular file. The catalogue pair is copied only when its size-and-time
 * text differs from the stamp left by the last copy. Other files are copied whenever the user's
 * copy is missing or older.
 */
#include "platform/user_folder_setup.h"

#include "platform/files.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace user_folder {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CatalogueFiles[] = {"category.new", "std_item.new"};

bool isCatalogueFile(const fs::path &relative) {
    for (auto name : CatalogueFiles)
        if (relative == fs::path(name)) return true;
    return false;
}

// Size and modification time of each delivered catalogue file: a new version of the
// package delivers files that differ in at least one of them.
std::string catalogueVersion(const std::string &shared) {
    std::string version;
    for (auto name : CatalogueFiles) {
        struct stat st;
        const std::string path = shared + std::string(name);
        // shared is joined to the name directly, so it must end with its separator; a file that
        // can't be stat'ed gives an empty version and no catalogue copy.
        if (::stat(path.c_str(), &st) != 0) return {};
        version += std::string(name) + " " + std::to_string(st.st_size) + " " +
                   std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) +
                   "\r\n";
    }
    return version;
}

// This set-up walks the folders by the file system's names; the file layer takes the
// application's text for them. A name that text cannot hold is not the application's.
std::optional<std::string> held(const fs::path &path) {
    return files::fromFileSystem(path.string());
}

files::FileError errorOn(int errnoValue, const fs::path &path) {
    return files::errorFromErrno(errnoValue, held(path).value_or(path.string()));
}

void makeFolder(const fs::path &folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw errorOn(ec.value(), folder);
}

void takeCatalogue(const std::string &shared, const std::string &user) {
    const std::string version = catalogueVersion(shared);
    if (version.empty()) return;
    const std::string userText = files::holdFolder(user);
    const std::string sharedText = files::holdFolder(shared);
    const std::string stamp = userText + DeliveredStamp;
    // The stamp is written only after both copies, so a run cut short copies again next time.
    if (files::readAll(stamp) == version) return;
    for (auto name : CatalogueFiles)
        files::copy(sharedText + std::string(name), userText + std::string(name));
    files::writeAtomic(stamp, version);
}

bool olderOrMissing(const fs::path &target, const fs::path &source) {
    std::error_code ec;
    const auto targetTime = fs::last_write_time(target, ec);
    // A target whose time can't be read, a missing one among them, is copied; a source whose time
    // can't be read is not, and equal times copy nothing.
    if (ec) return true;
    const auto sourceTime = fs::last_write_time(source, ec);
    return !ec && targetTime < sourceTime;
}

void takeOtherFiles(const std::string &shared, const std::string &user) {
    std::error_code ec;
    fs::recursive_directory_iterator it(shared, ec), end;
    if (ec) throw errorOn(ec.value(), shared);
    for (; it != end; it.increment(ec)) {
        if (ec) throw errorOn(ec.value(), shared);
        if (!it->is_regular_file()) continue;
        const fs::path relative = it->path().lexically_relative(shared);
        // The relative path matches a catalogue name only at the top of the shared folder; those
        // two files are left to takeCatalogue.
        if (isCatalogueFile(relative)) continue;
        const fs::path target = fs::path(user) / relative;
        if (!olderOrMissing(target, it->path())) continue;
        const auto from = held(it->path());
        const auto to = held(target);
        // Files whose names the application's text can't hold are skipped without an error.
        if (!from || !to) continue;
        makeFolder(target.parent_path());
        files::copy(*from, *to);
    }
}

} // namespace

void prepare(const std::string &sharedFolder, const std::string &userFolder) {
    if (userFolder.empty())
        throw files::FileError(files::err::PathNotFound,
                               "Path not found: no home folder to keep the data in");
    files::holdFolder(userFolder);
    files::holdFolder(sharedFolder);
    // The folder must exist before takeCatalogue writes its stamp into it.
    makeFolder(userFolder);
    takeCatalogue(sharedFolder, userFolder);
    takeOtherFiles(sharedFolder, userFolder);
}

} // namespace user_folder
