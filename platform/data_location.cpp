/*
 * Works out where this copy keeps its data, its delivered files and its helper programs, starting
 * from the executable's folder. `forExecutable` gathers the environment, the passwd entry and
 * whether the shared folder exists into `Facts`. `choose` then turns those facts into a
 * `Location`, using `sharedFolderFor` and `userDataFolder`. Folders are passed through `withSlash`
 * so that callers can append names to them directly.
 */
#include "platform/data_location.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace data_location {

namespace {

// Appends '/' only when it is missing, so applying it twice, as `userDataFolder` does, never
// doubles the slash.
std::string withSlash(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::string homeFromPasswd() {
    // This is the fallback when HOME is unset or empty; it gives an empty string when there is no
    // passwd entry or it has no directory.
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

} // namespace

namespace {

// `<prefix>` for an executable in `<prefix>/bin` or `<prefix>/lib/grocella`; else empty.
std::filesystem::path installPrefix(const std::string &exeFolder) {
    // Normalising keeps a trailing slash, so "/usr/./bin/" becomes "/usr/bin/" with an empty
    // filename, and the next line then takes "/usr/bin" as the folder.
    const std::filesystem::path exe = std::filesystem::path(exeFolder).lexically_normal();
    const auto folder = exe.has_filename() ? exe : exe.parent_path();
    // For example, "/usr/bin" gives the prefix "/usr".
    if (folder.filename() == "bin") return folder.parent_path();
    const std::filesystem::path helpers(HelperFolder);
    // `HelperFolder` splits into filename "grocella" and parent "lib", so "/opt/x/lib/grocella"
    // gives the prefix "/opt/x".
    if (folder.filename() == helpers.filename() &&
        folder.parent_path().filename() == helpers.parent_path())
        return folder.parent_path().parent_path();
    return {};
}

} // namespace

std::string sharedFolderFor(const std::string &exeFolder) {
    const auto prefix = installPrefix(exeFolder);
    if (prefix.empty()) return {};
    return withSlash((prefix / "share" / "grocella").string());
}

std::string helperFolder(const Location &where, const std::string &exeFolder) {
    if (!where.installed()) return withSlash(exeFolder);
    // With "/usr/share/grocella/", the first parent_path only drops the trailing slash, so three
    // calls are needed to reach "/usr".
    const std::filesystem::path shared(where.sharedFolder);
    // <prefix>/share/grocella/ -> <prefix>/lib/grocella/
    return withSlash((shared.parent_path().parent_path().parent_path() / HelperFolder).string());
}

std::string userDataFolder(const std::string &xdgDataHome, const std::string &home) {
    // Relative values of the variable are to be ignored, as the XDG rules say.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return withSlash(withSlash(xdgDataHome) + "grocella");
    if (!home.empty()) return withSlash(withSlash(home) + ".local/share/grocella");
    return {};
}

Location choose(const Facts &facts) {
    const std::string shared = sharedFolderFor(facts.exeFolder);
    // A prefix layout without an existing share folder is still treated as portable.
    if (shared.empty() || !facts.sharedFolderExists) return {withSlash(facts.exeFolder), {}};
    // The data folder is empty when neither XDG_DATA_HOME nor a home folder is known.
    return {userDataFolder(facts.xdgDataHome, facts.home), shared};
}

std::string executableFolder() {
    std::error_code ec;
    // This reads the Linux /proc link; any failure yields an empty folder rather than an
    // exception.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

Location forExecutable(const std::string &exeFolder) {
    Facts facts;
    facts.exeFolder = exeFolder;
    const std::string shared = sharedFolderFor(exeFolder);
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder count as absent instead of
    // throwing.
    facts.sharedFolderExists = !shared.empty() && std::filesystem::is_directory(shared, ec);
    if (const char *v = std::getenv("XDG_DATA_HOME")) facts.xdgDataHome = v;
    if (const char *v = std::getenv("HOME")) facts.home = v;
    if (facts.home.empty()) facts.home = homeFromPasswd();
    return choose(facts);
}

} // namespace data_location
