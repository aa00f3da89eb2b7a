// The first start, and every later start, of an installed copy: the user's own data
// folder takes what the installation delivers from the shared folder, which stays as
// it is.
#pragma once

#include <string>

namespace user_folder {

// The file in the user's folder that records which delivered catalogue it has taken in.
inline constexpr const char *DeliveredStamp = "delivered.stamp";

// Creates the user's data folder when missing, then:
// - copies the delivered catalogue (`category.new`, `std_item.new`) into it once per
//   delivered version, so the usual set-up at start turns it into the catalogue on the
//   first start and offers to merge it after an upgrade;
// - copies every other delivered file (pictures, help pages) that the user's folder lacks
//   or holds in an older version.
// Nothing is written to the shared folder. Throws files::FileError.
void prepare(const std::string &sharedFolder, const std::string &userFolder);

} // namespace user_folder
