// Writing a recipe page and copying its pictures, in a scratch data folder: any recipe
// files and any picture paths give the page of those files, copy only pictures into the
// page folder, change nothing outside it, and never hang or fail over a picture.
//
// Input: a byte of flags (where the page folder is, which pictures are used, list
// included, which recipe files exist), then the three picture paths (back, top, side; each
// under the data folder) one a line, the recipe name, the instructions, the ingredient
// file and the bytes of the picture files, the parts cut at "\n---\n". The data folder
// holds "gofore.jpg", the pictures "pics/a.gif", "pics/B.GIF" and "pics/sub/a.gif" and
// "pics/sub/pipe.gif" (empty), a folder "pics/dir.gif" and a pipe "pics/pipe.gif" that nobody
// writes to.
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/text.h"
#include "web/html_text.h"
#include "web/recipe_page.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Every regular file under the folder, by the application's path, with its bytes.
std::map<std::string, std::string> snapshot(const std::string &folder) {
    std::map<std::string, std::string> found;
    for (const auto &e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const auto path = files::fromFileSystem(e.path().string());
        fuzz::check(path.has_value(), "every file has a name the application can hold");
        found[*path] = files::readAll(*path);
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const auto parts = fuzz::splitInput(data + (size > 0), size - (size > 0), 5);
    auto paths = files::splitLines(parts[0]);
    paths.resize(3);
    for (auto &p : paths) {
        if (p.find("..") != std::string::npos) return 0; // stay inside the data folder
        std::erase(p, '\0');                             // no file name holds one
    }
    const auto nameLines = files::splitLines(parts[1]);
    std::string name = nameLines.empty() ? "" : nameLines[0].substr(0, 60);
    // A recipe name is a file name in the data folder.
    std::erase_if(name, [](char c) { return c == '/' || c == '\0'; });
    if (text::isBlank(name) || name == "." || name == "..") name = "Recipe";

    fuzz::clearScratch();
    const std::string &folder = fuzz::scratchFolder();
    fuzz::writeFile("gofore.jpg", "gofore");
    fs::create_directories(folder + "pics/sub");
    fs::create_directories(folder + "pics/dir.gif");
    fs::create_directories(folder + "pages");
    fuzz::writeFile("pics/a.gif", parts[4]);
    fuzz::writeFile("pics/B.GIF", std::string(parts[4]) + "B");
    fuzz::writeFile("pics/sub/a.gif", "sub");
    fuzz::writeFile("pics/sub/pipe.gif", "");
    ::mkfifo((folder + "pics/pipe.gif").c_str(), 0644);
    const bool hasText = flags & 16, hasIngredients = flags & 32;
    if (hasText) fuzz::writeFile(name + ".txt", parts[2]);
    if (hasIngredients) fuzz::writeFile(name + ".rcp", parts[3]);

    web::WebStyle style = web::defaultWebStyle(folder);
    style.backGraphicPath = folder + paths[0];
    style.topGraphicPath = folder + paths[1];
    style.sideGraphicPath = folder + paths[2];
    style.plainBackground = flags & 1;
    style.useTopGraphic = flags & 2;
    style.useSideGraphic = flags & 4;
    style.includeList = flags & 8;
    static const char *const PageFolders[] = {"pages/", "", "pics/", "pics/sub/"};
    const std::string pageFolder = folder + PageFolders[flags >> 6];

    const auto before = snapshot(folder);
    const std::string pageName = text::lower(name) + ".htm";
    const std::string written =
        web::MakeRecipePage(pageFolder + name + ".htm", name, folder, pageFolder, style);
    fuzz::check(written == pageFolder + pageName, "the page is written under its lower-case name");
    const auto after = snapshot(folder);

    const std::string ingredients = hasIngredients ? std::string(parts[3]) : "";
    fuzz::check(after.at(written) == web::recipePageText(style, name, hasText ? parts[2] : "",
                                                         style.includeList ? ingredients : ""),
                "the page is the page of the recipe's files");
    if (style.includeList && !hasIngredients)
        fuzz::check(after.at(folder + name + ".rcp").empty(), "a missing ingredient file is made");

    // A file may change only in the page folder, as the page or a picture copied there
    // under its picture name, holding the bytes some picture had.
    std::set<std::string> sources{before.at(folder + "gofore.jpg")};
    std::set<std::string> names{"gofore.jpg", pageName};
    for (const auto &p : paths) {
        names.insert(web::pictureName(folder + p));
        const auto source = fs::path(std::string(text::trim(folder + p))).lexically_normal();
        if (auto it = before.find(source.string()); it != before.end()) sources.insert(it->second);
    }
    for (const auto &[path, bytes] : after) {
        const auto old = before.find(path);
        if (path == written || (old != before.end() && old->second == bytes)) continue;
        if (style.includeList && !hasIngredients && path == folder + name + ".rcp") continue;
        const auto slash = path.find_last_of('/');
        fuzz::check(path.substr(0, slash + 1) == pageFolder && names.count(path.substr(slash + 1)),
                    "only the page and its pictures change, in the page folder");
        fuzz::check(sources.count(bytes) == 1, "a copied picture holds a picture's bytes");
    }
    for (const auto &[path, bytes] : before)
        fuzz::check(after.count(path) == 1, "no file is removed");
    return 0;
}
