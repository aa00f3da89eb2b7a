/*
 * Gives each process one temporary data folder, made with mkdtemp on the first call to
 * scratchFolder and removed at exit, plus helpers that write inputs into it, empty it between
 * inputs, cut one input into pieces and abort on a failed check. writeFile and clearScratch reach
 * the folder through scratchFolder, so whichever runs first creates it.
 */
#include "fuzz/support.h"

#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzz {

namespace {

void removeScratch() {
    std::error_code ignored;
    // Uses the error_code overload so that a failed removal at exit does not throw.
    std::filesystem::remove_all(scratchFolder(), ignored);
}

} // namespace

const std::string &scratchFolder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "grocella-fuzz-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, which is why it gets the writable buffer;
        // if it fails, the run stops.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return pattern + "/";
    }();
    // The exit handler is registered once, after the folder exists.
    static const bool registered = [] { return std::atexit(removeScratch) == 0; }();
    (void)registered;
    return folder;
}

void writeFile(const std::string &name, std::string_view content) {
    files::writeAtomic(scratchFolder() + name, content);
}

void clearScratch() {
    for (const auto &entry : std::filesystem::directory_iterator(scratchFolder()))
        std::filesystem::remove_all(entry.path());
}

std::vector<std::string_view> splitInput(const std::uint8_t *data, std::size_t size,
                                         std::size_t parts) {
    constexpr std::string_view separator = "\n---\n";
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> pieces;
    // Makes at most parts−1 cuts, so the last piece keeps any later separators: with parts 2,
    // "a\n---\nb\n---\nc" gives "a" and "b\n---\nc". resize then fills any missing pieces with
    // empty views.
    while (pieces.size() + 1 < parts) {
        auto at = rest.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + separator.size());
    }
    pieces.push_back(rest);
    pieces.resize(parts);
    return pieces;
}

void check(bool condition, const char *what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
