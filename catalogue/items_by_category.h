// The item file's records held in memory and grouped by category. They are read once and
// kept while the file is unchanged on disk, and the catalogue's own commands change them
// in place and save them, so a category click costs what the category holds and a
// command what it changes plus the one write of the file, not a read and a grouping of
// the whole catalogue.
#pragma once

#include "platform/file_stamp.h"
#include "platform/files.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace catalogue {

class ItemsByCategory {
  public:
    // Brings the records in step with the item file at `path`. They are kept while the
    // file's stamp is the one taken before they were read and the file had settled by
    // then; otherwise the file is read again, and grouped again only when its records
    // differ from those held. A missing file is created empty.
    void refresh(const std::string &path);

    std::size_t count() const { return bytes_ ? bytes_->size() / RecordLength : 0; }
    // Record n, counted from 1 up to count().
    std::string_view record(std::size_t n) const {
        return std::string_view(*bytes_).substr((n - 1) * RecordLength, RecordLength);
    }
    // The record numbers (from 1, in file order) of the records of `category`, all 30
    // characters compared.
    const std::vector<std::uint32_t> &recordsOf(std::string_view category) const;
    // The categories, as their records hold them, whose name trimmed is `name`.
    std::vector<std::string_view> categoriesNamed(std::string_view name) const;

    // The changes the catalogue's commands make. Each saves the file atomically, in the
    // background where the file layer writes so, and changes the records held; a save
    // that fails at once changes nothing. After a save that failed in the background the
    // records are read again, as the file's stamp was never taken.
    void append(std::string_view record);
    // Puts each record at its number (the numbers differ).
    void replace(const std::vector<std::pair<std::uint32_t, std::string>> &records);
    // Removes the records of these numbers, given in ascending order.
    void remove(const std::vector<std::uint32_t> &numbers);

    // Told after each save was handed to the file layer.
    std::function<void()> onSaved;

    // The records of an item file read and grouped by read, which touches nothing held,
    // so on any thread (start-up's, while the title window is up).
    class Reading;
    static Reading read(const std::string &path);
    // Holds a reading made aside as refresh would have read it: refresh keeps it while
    // the file is as it was read, by its own rule.
    void take(Reading reading);

  private:
    static constexpr std::size_t RecordLength = 60;

    // A buffer for the next version of the records: the one the last change replaced,
    // when nobody holds it any more, so its memory is used again.
    std::shared_ptr<std::string> nextBuffer();
    // Saves `next` as the file's new content and makes it the records held.
    void save(std::shared_ptr<std::string> next);
    void regroup();
    void add(std::string_view category, std::uint32_t n);

    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Groups = std::unordered_map<std::string, std::vector<std::uint32_t>, TransparentHash,
                                      std::equal_to<>>;
    // Groups the records of `bytes` by category into the empty `groups`.
    static void group(std::string_view bytes, Groups &groups);

    std::string path_;
    std::shared_ptr<std::string> bytes_;    // the records, whole
    std::shared_ptr<std::string> previous_; // the version before the last change
    bool exact_ = false;                    // bytes_ is what the file holds, byte for byte
    bool stamped_ = false;                  // stamp_ was taken before bytes_ was read
    files::FileStamp stamp_;
    Groups byCategory_;

  public:
    class Reading {
        friend class ItemsByCategory;
        std::string path_;
        files::FileStamp stamp_; // taken before the read
        std::shared_ptr<std::string> bytes_;
        bool exact_ = false;
        Groups byCategory_;
    };
};

} // namespace catalogue
