#include "recipes/recipe_listing.h"

#include "platform/files.h"
#include "platform/sync_names.h"
#include "platform/text.h"
#include "recipes/recipe_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace recipes {

namespace {

// The order of File1: without regard to case, then by the exact bytes.
bool fileListLess(const std::string &a, const std::string &b) {
    const int c = text::compareNoCase(a, b);
    return c != 0 ? c < 0 : a < b;
}

// The name with the case of its ASCII letters turned over: on a file system that ignores
// case it names the same file.
std::string caseTurned(std::string name) {
    for (char &c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

files::FileStamp stampOfFolder(const std::string &folder) {
    return files::FileStamp::of(files::toFileSystem(folder));
}

} // namespace

bool isListedRecipeFile(const std::string &fileName) {
    // Recipe files are exactly "NAME.rcp": the ingredient and instruction files are opened
    // by that name, so a differently cased extension would be a different recipe's file.
    const std::string_view extension = IngredientExtension;
    return fileName.size() > extension.size() && fileName.ends_with(extension) &&
           !sync_names::isSyncToolFile(fileName);
}

void sortAsFileList(std::vector<std::string> &names) {
    // A folder listing comes mostly in that order already: one pass checks it.
    if (std::is_sorted(names.begin(), names.end(), fileListLess)) return;
    // Each name's sort key (the bytes compareNoCase weighs first) is made once, and its
    // first 24 bytes packed into three numbers, so most comparisons are of numbers
    // instead of a walk through two names and the case table. Keys compare as
    // compareNoCase does: byte by byte, then the shorter first (a key has no zero byte).
    constexpr std::size_t Words = 3;
    struct Item {
        std::array<std::uint64_t, Words> head;
        std::uint32_t index;
    };
    // The keys are made in one go: sortKey weighs each byte on its own.
    std::string all;
    for (const auto &n : names)
        all += n;
    const std::string keys = text::sortKey(all);
    std::vector<Item> items(names.size());
    std::size_t offset = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view key = std::string_view(keys).substr(offset, names[i].size());
        offset += names[i].size();
        auto &item = items[i];
        item.index = static_cast<std::uint32_t>(i);
        for (std::size_t w = 0; w < Words; ++w) {
            std::uint64_t word = 0;
            for (std::size_t k = w * 8; k < w * 8 + 8; ++k)
                word = word << 8 | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0u);
            item.head[w] = word;
        }
    }
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        for (std::size_t w = 0; w < Words; ++w)
            if (a.head[w] != b.head[w]) return a.head[w] < b.head[w];
        return fileListLess(names[a.index], names[b.index]);
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const auto &item : items)
        sorted.push_back(std::move(names[item.index]));
    names = std::move(sorted);
}

namespace {

// The recipe entries of a reading as the file system names them, each followed by "/"
// (which no name holds); nothing when one of them is a link, whose target may change
// while the folder does not.
std::optional<std::string> recipeEntries(const files::FolderScan &scan) {
    std::string entries;
    for (const auto &entry : scan.entries) {
        const auto name = scan.name(entry);
        if (!name.ends_with(IngredientExtension)) continue;
        if (!entry.plain) return std::nullopt;
        entries.append(name).push_back('/');
    }
    return entries;
}

} // namespace

std::vector<std::string> recipeFileNames(const files::FolderScan &scan) {
    const std::string_view extension = IngredientExtension;
    std::vector<std::string> names;
    names.reserve(scan.entries.size());
    for (const auto &entry : scan.entries) {
        // The extension is the same in the file system's bytes and in the text.
        const auto name = scan.name(entry);
        if (!name.ends_with(extension) || !files::isPlainFile(scan, entry)) continue;
        auto text = files::fromFileSystem(name);
        if (text && isListedRecipeFile(*text)) names.push_back(std::move(*text));
    }
    sortAsFileList(names);
    return names;
}

const RecipeListing::Names &RecipeListing::names(const std::string &folder, bool throughOwnChanges,
                                                 const std::function<void()> &letGo) {
    const bool trusted = trustOnce_;
    trustOnce_ = false;
    if (trusted && listed_ && folder == folderPath_ && stampOfFolder(folder) == stamp_)
        return *names_;
    const auto &scan =
        throughOwnChanges ? folder_.servingThroughOwnChanges(folder) : folder_.current(folder);
    // A listing with links is made again from the same reading: where a link leads can
    // change without the folder changing.
    if (listed_ && folder == folderPath_ && reading_ == folder_.readings() && !linked_)
        followChanges(scan, letGo);
    else
        listFrom(scan);
    return *names_;
}

void RecipeListing::followChanges(const files::FolderScan &scan,
                                  const std::function<void()> &letGo) {
    const auto changed = folder_.takeChangedNames();
    if (!changed) return listFrom(scan);
    // The recipes whose files came or went, as they are now.
    std::vector<std::pair<std::string, bool>> edits;
    for (const auto &name : *changed) {
        if (!std::string_view(name).ends_with(IngredientExtension)) continue;
        auto text = files::fromFileSystem(name);
        if (!text || !isListedRecipeFile(*text)) continue;
        const auto *entry = folder_.find(name);
        if (entry && !entry->plain) return listFrom(scan);
        edits.emplace_back(std::move(*text), entry != nullptr);
    }
    takeInNames(std::move(edits), letGo);
}

// The names are merged with the listing in one pass, in its order, however many came or
// went (a sync tool brings a whole folder over); those it has as they are already are left
// out first.
void RecipeListing::takeInNames(std::vector<std::pair<std::string, bool>> edits,
                                const std::function<void()> &letGo) {
    const auto isThere = [&](const std::string &name) {
        const auto at = std::lower_bound(names_->begin(), names_->end(), name, fileListLess);
        return at != names_->end() && *at == name;
    };
    std::erase_if(edits, [&](const auto &edit) { return edit.second == isThere(edit.first); });
    if (edits.empty()) return;
    std::sort(edits.begin(), edits.end(),
              [](const auto &a, const auto &b) { return fileListLess(a.first, b.first); });
    edits.erase(std::unique(edits.begin(), edits.end()), edits.end());
    if (letGo && names_.use_count() > 1) letGo();
    // Names another holder still shows are left to it: they are copied, not moved.
    const bool own = names_.use_count() == 1;
    Names merged;
    merged.reserve(names_->size() + edits.size());
    auto held = names_->begin();
    const auto keep = [&] { merged.push_back(own ? std::move(*held++) : *held++); };
    for (const auto &[name, present] : edits) {
        while (held != names_->end() && fileListLess(*held, name))
            keep();
        if (present)
            merged.push_back(name);
        else
            ++held; // the name itself
    }
    while (held != names_->end())
        keep();
    entries_ = nullptr;
    names_ = std::make_shared<Names>(std::move(merged));
    ++version_;
}

void RecipeListing::takeScan(files::FolderScan scan) {
    listFrom(folder_.take(std::move(scan)));
}

RecipeListing::Prepared RecipeListing::prepare(files::FolderScan scan) {
    Prepared prepared;
    prepared.entries = recipeEntries(scan);
    prepared.names = recipeFileNames(scan);
    prepared.scan = std::move(scan);
    return prepared;
}

void RecipeListing::takePrepared(Prepared prepared) {
    listFrom(folder_.take(std::move(prepared.scan)), std::move(prepared.entries),
             [&] { return std::move(prepared.names); });
}

void RecipeListing::listFrom(const files::FolderScan &scan) {
    listFrom(scan, recipeEntries(scan), [&] { return recipeFileNames(scan); });
}

void RecipeListing::listFrom(const files::FolderScan &scan, std::optional<std::string> entries,
                             const std::function<std::vector<std::string>()> &names) {
    reading_ = folder_.readings();
    // The names changed so far are in the reading the listing is made from.
    folder_.takeChangedNames();
    // The same recipe files read again, in the same order, give the same names: most new
    // readings come from a change to some other file of the folder.
    linked_ = !entries;
    if (listed_ && scan.folder == folderPath_ && entries && entries_ && *entries == *entries_) {
        stamp_ = scan.stamp;
        return;
    }
    entries_ = entries ? std::make_shared<const std::string>(std::move(*entries)) : nullptr;
    hold(names(), scan.stamp, scan.folder);
}

RecipeListing::ReadingAside RecipeListing::readAside(const std::string &folder,
                                                     std::shared_ptr<const std::string> held) {
    ReadingAside reading{files::scanFolder(folder, true), nullptr, std::nullopt, std::move(held)};
    auto entries = recipeEntries(reading.scan);
    if (entries && reading.comparedWith && *entries == *reading.comparedWith) {
        reading.entries = reading.comparedWith;
        return reading;
    }
    if (entries) reading.entries = std::make_shared<const std::string>(std::move(*entries));
    reading.names = recipeFileNames(reading.scan);
    return reading;
}

void RecipeListing::takeReadingAside(ReadingAside reading) {
    const auto &scan = folder_.take(std::move(reading.scan));
    const bool sameFolder = listed_ && scan.folder == folderPath_;
    if (reading.names) {
        reading_ = folder_.readings();
        linked_ = !reading.entries;
        entries_ = std::move(reading.entries);
        hold(std::move(*reading.names), scan.stamp, scan.folder);
    } else if (sameFolder && entries_ && entries_ == reading.comparedWith) {
        // The same recipe files as the listing held, which has not changed since.
        reading_ = folder_.readings();
        linked_ = false;
        stamp_ = scan.stamp;
    } else {
        listFrom(scan);
    }
}

void RecipeListing::hold(Names names, const files::FileStamp &stamp, const std::string &folder) {
    const bool same = listed_ && folder == folderPath_ && names == *names_;
    folderPath_ = folder;
    stamp_ = stamp;
    listed_ = true;
    // The same names read again keep their version: File1 holds them already.
    if (same) return;
    names_ = std::make_shared<Names>(std::move(names));
    ++version_;
}

bool RecipeListing::current(const std::string &folder) {
    names(folder, true);
    // A listing that follows its folder's journal holds every change already.
    return folder_.keptByJournal(folder) || stamp_.settled();
}

void RecipeListing::recipeFileChanged(const std::string &folder, const std::string &fileName,
                                      bool present, bool wasCurrent) {
    const std::string path = folder + fileName;
    // The name as a reading of the folder would list it: the file's name on disk turned
    // back into text.
    const auto listedAs = files::fromFileSystem(text::toUtf8(fileName));
    const bool known = wasCurrent && listed_ && folder == folderPath_ && listedAs == fileName &&
                       (present ? files::isFile(path) : !files::exists(path));
    // A file system that ignores case may have kept the name of a file that was there.
    const std::string turned = caseTurned(fileName);
    if (!known || (present && turned != fileName && files::sameFile(path, folder + turned))) {
        listed_ = false;
        return;
    }
    stamp_ = stampOfFolder(folder);
    trustOnce_ = true;
    if (isListedRecipeFile(fileName)) takeInNames({{fileName, present}}, {});
}

} // namespace recipes
