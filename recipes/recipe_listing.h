// The recipe files of the data folder, listed again only when the folder changed on disk
// (a file added, removed or renamed), so showing the recipe view costs no reading of a
// folder of tens of thousands of files each time.
#pragma once

#include "platform/file_stamp.h"

#include <string>
#include <vector>

namespace recipes {

class RecipeListing {
  public:
    // Every "NAME.rcp" of `folder`, in the order a file list shows them.
    const std::vector<std::string> &names(const std::string &folder);
    // Counts the listings read from the folder: the same number, the same names.
    unsigned long version() const { return version_; }

  private:
    std::string folder_;
    files::FileStamp stamp_;
    bool listed_ = false;
    unsigned long version_ = 0;
    std::vector<std::string> names_;
};

} // namespace recipes
