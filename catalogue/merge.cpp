/*
 * Implements the two byte-level rules over whole record buffers by hashing string_views that point
 * into the inputs. The returned strings are the only copies made. The inputs must stay alive
 * during a call, but the results do not depend on them. Record counts come from integer division,
 * so a trailing partial record is never read, kept or appended.
 */
#include "catalogue/merge.h"

#include "catalogue/records.h"
#include "platform/text.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace catalogue {

namespace {

// A trailing fragment is dropped: 125 bytes at 60 per record gives 2 records, and the last 5 bytes
// are ignored.
std::size_t wholeRecords(std::string_view bytes, std::size_t recordLength) {
    return bytes.size() / recordLength;
}

} // namespace

std::string newRecords(std::string_view target, std::string_view source, std::size_t recordLength) {
    const std::size_t n = wholeRecords(target, recordLength);
    const std::size_t m = wholeRecords(source, recordLength);
    std::unordered_set<std::string_view> present;
    // Reserving for both inputs up front means the set need not rehash while it holds the target's
    // records plus every new source record.
    present.reserve(n + m);
    for (std::size_t i = 0; i < n; ++i)
        present.insert(target.substr(i * recordLength, recordLength));
    std::string appended;
    for (std::size_t i = 0; i < m; ++i) {
        auto record = source.substr(i * recordLength, recordLength);
        // Accepted source records go into the same set, so duplicates inside the source are caught
        // too: with a target holding B and a source of A, B, A, only one A is appended.
        if (present.insert(record).second) appended.append(record);
    }
    return appended;
}

std::string filedItems(std::string_view items, std::string_view categories) {
    // One bucket per distinct trimmed category name, in the order of first appearance.
    std::unordered_map<std::string_view, std::size_t> bucketOf;
    const std::size_t categoryCount = wholeRecords(categories, CategoryRecordLength);
    bucketOf.reserve(categoryCount);
    for (std::size_t i = 0; i < categoryCount; ++i) {
        auto name = text::trim(categories.substr(i * CategoryRecordLength, CategoryRecordLength));
        // The index is the map's size before the insert, so distinct names get 0, 1, 2… in order
        // of first appearance. A later duplicate leaves its first index unchanged: "Fruit",
        // "Dairy", "Fruit " gives Fruit 0 and Dairy 1.
        bucketOf.try_emplace(name, bucketOf.size());
    }
    std::vector<std::vector<std::string_view>> buckets(bucketOf.size());
    const std::size_t itemCount = wholeRecords(items, ItemRecordLength);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < itemCount; ++i) {
        auto record = items.substr(i * ItemRecordLength, ItemRecordLength);
        // A blank item name is dropped even when its category matches.
        if (text::isBlank(itemOf(record))) continue;
        auto it = bucketOf.find(text::trim(categoryOf(record)));
        if (it == bucketOf.end()) continue;
        buckets[it->second].push_back(record);
        ++kept;
    }
    std::string out;
    // kept counts exactly the records pushed, so one allocation holds the whole result.
    out.reserve(kept * ItemRecordLength);
    // Output follows bucket order, that is category-record order, not the items' original file
    // order.
    for (const auto &bucket : buckets)
        for (auto record : bucket)
            out.append(record);
    return out;
}

} // namespace catalogue
