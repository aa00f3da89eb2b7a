#include "catalogue/items_by_category.h"

#include "catalogue/records.h"

namespace catalogue {

const files::RecordFile &ItemsByCategory::file(const std::string &path, unsigned long changes) {
    // Stamped before the read: a change during the read shows as a new stamp next time.
    const auto stamp = files::FileStamp::of(path);
    if (file_ && file_->path() == path && changes == changes_ && stamp == stamp_ &&
        stamp_.settled())
        return *file_;
    byCategory_.clear();
    file_.emplace(path, ItemRecordLength);
    stamp_ = stamp;
    changes_ = changes;
    for (std::size_t n = 1; n <= file_->count(); ++n)
        byCategory_[categoryOf(file_->view(n))].push_back(static_cast<std::uint32_t>(n));
    return *file_;
}

const std::vector<std::uint32_t> &ItemsByCategory::recordsOf(std::string_view category) const {
    static const std::vector<std::uint32_t> none;
    const auto it = byCategory_.find(category);
    return it == byCategory_.end() ? none : it->second;
}

} // namespace catalogue
