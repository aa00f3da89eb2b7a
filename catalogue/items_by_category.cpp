#include "catalogue/items_by_category.h"

#include "catalogue/records.h"
#include "platform/text.h"

#include <algorithm>

namespace catalogue {

void ItemsByCategory::refresh(const std::string &path) {
    // While the file layer is still to write what the last change saved, the file will
    // hold these records as soon as it may be read; they are checked once it was written.
    if (bytes_ && path_ == path && files::pendingWrite(path) == bytes_) return;
    // Stamped before the read: a change during the read shows as a new stamp next time.
    const auto stamp = files::FileStamp::of(path);
    if (bytes_ && path_ == path && stamped_ && stamp == stamp_ && stamp_.settled()) return;
    stamped_ = false;
    auto read = nextBuffer();
    bool exact;
    try {
        exact = files::readRecords(path, RecordLength, *read);
    } catch (...) {
        bytes_.reset();
        byCategory_.clear();
        throw;
    }
    const bool same = bytes_ && path_ == path && *read == *bytes_;
    path_ = path;
    exact_ = exact;
    stamp_ = stamp;
    stamped_ = true;
    if (same) {
        previous_ = std::move(read);
        return;
    }
    previous_ = std::move(bytes_);
    bytes_ = std::move(read);
    regroup();
}

const std::vector<std::uint32_t> &ItemsByCategory::recordsOf(std::string_view category) const {
    static const std::vector<std::uint32_t> none;
    const auto it = byCategory_.find(category);
    return it == byCategory_.end() ? none : it->second;
}

std::vector<std::string_view> ItemsByCategory::categoriesNamed(std::string_view name) const {
    std::vector<std::string_view> named;
    for (const auto &[category, records] : byCategory_)
        if (!records.empty() && text::trim(category) == name) named.push_back(category);
    return named;
}

std::shared_ptr<std::string> ItemsByCategory::nextBuffer() {
    std::shared_ptr<std::string> buffer;
    if (previous_ && previous_.use_count() == 1)
        buffer = std::move(previous_);
    else
        buffer = std::make_shared<std::string>();
    previous_.reset();
    // Room to spare, so neither a read of the file (which asks for a byte more than it
    // holds) nor the next items added make a large buffer move.
    const std::size_t size = bytes_ ? bytes_->size() : 0;
    if (buffer->capacity() < size + RecordLength + 1) buffer->reserve(size + size / 16 + 4096);
    return buffer;
}

void ItemsByCategory::save(std::shared_ptr<std::string> next) {
    files::writeAtomicInBackground(path_, exact_ ? bytes_ : nullptr, next);
    previous_ = std::move(bytes_);
    bytes_ = std::move(next);
    exact_ = true;
    // The file was just written: its stamp is taken at the next read, which compares.
    stamped_ = false;
    if (onSaved) onSaved();
}

void ItemsByCategory::add(std::string_view category, std::uint32_t n) {
    auto it = byCategory_.find(category);
    if (it == byCategory_.end()) it = byCategory_.emplace(std::string(category), 0).first;
    auto &records = it->second;
    records.insert(std::upper_bound(records.begin(), records.end(), n), n);
}

void ItemsByCategory::regroup() {
    byCategory_.clear();
    group(*bytes_, byCategory_);
}

void ItemsByCategory::group(std::string_view bytes, Groups &groups) {
    std::vector<std::uint32_t> *last = nullptr;
    std::string_view lastCategory;
    const std::size_t count = bytes.size() / RecordLength;
    for (std::size_t n = 1; n <= count; ++n) {
        const auto category = categoryOf(bytes.substr((n - 1) * RecordLength, RecordLength));
        // Records of one category mostly stand together: no look-up for the next one.
        if (!last || category != lastCategory) {
            auto it = groups.find(category);
            if (it == groups.end()) it = groups.emplace(std::string(category), 0).first;
            last = &it->second;
            lastCategory = it->first;
        }
        last->push_back(static_cast<std::uint32_t>(n));
    }
}

ItemsByCategory::Reading ItemsByCategory::read(const std::string &path) {
    Reading reading;
    reading.path_ = path;
    // Stamped before the read, as refresh stamps.
    reading.stamp_ = files::FileStamp::of(path);
    reading.bytes_ = std::make_shared<std::string>();
    reading.exact_ = files::readRecords(path, RecordLength, *reading.bytes_);
    group(*reading.bytes_, reading.byCategory_);
    return reading;
}

void ItemsByCategory::take(Reading reading) {
    path_ = std::move(reading.path_);
    stamp_ = reading.stamp_;
    stamped_ = true;
    exact_ = reading.exact_;
    previous_.reset();
    bytes_ = std::move(reading.bytes_);
    byCategory_ = std::move(reading.byCategory_);
}

void ItemsByCategory::append(std::string_view record) {
    auto next = nextBuffer();
    next->assign(*bytes_);
    next->append(record.substr(0, RecordLength));
    next->resize(bytes_->size() + RecordLength, ' ');
    save(std::move(next));
    add(categoryOf(this->record(count())), static_cast<std::uint32_t>(count()));
}

void ItemsByCategory::replace(const std::vector<std::pair<std::uint32_t, std::string>> &records) {
    auto next = nextBuffer();
    next->assign(*bytes_);
    for (const auto &[n, rec] : records) {
        std::string padded = rec.substr(0, RecordLength);
        padded.resize(RecordLength, ' ');
        next->replace((n - 1) * RecordLength, RecordLength, padded);
    }
    const std::shared_ptr<const std::string> before = bytes_;
    save(std::move(next));
    for (const auto &[n, rec] : records) {
        const auto was = categoryOf(std::string_view(*before).substr((n - 1) * RecordLength));
        const auto now = categoryOf(record(n));
        if (was == now) continue;
        auto &old = byCategory_.find(was)->second;
        old.erase(std::lower_bound(old.begin(), old.end(), n));
        add(now, n);
    }
}

void ItemsByCategory::remove(const std::vector<std::uint32_t> &numbers) {
    if (numbers.empty()) return;
    auto next = nextBuffer();
    next->clear();
    next->reserve(bytes_->size());
    std::size_t from = 0;
    for (const auto n : numbers) {
        const std::size_t at = (n - 1) * RecordLength;
        next->append(*bytes_, from, at - from);
        from = at + RecordLength;
    }
    next->append(*bytes_, from);
    save(std::move(next));
    // Every record after a removed one moves up by the number removed before it.
    for (auto &[category, records] : byCategory_) {
        std::size_t kept = 0;
        for (const auto n : records) {
            const auto before = std::upper_bound(numbers.begin(), numbers.end(), n);
            if (before != numbers.begin() && *(before - 1) == n) continue;
            records[kept++] = n - static_cast<std::uint32_t>(before - numbers.begin());
        }
        records.resize(kept);
    }
}

} // namespace catalogue
