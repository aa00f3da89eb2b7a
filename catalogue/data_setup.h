// Setting up the data folder at start and after an import: delivered or imported ".new"
// catalogue files become the catalogue, merged into it when one exists and the user agrees.
#pragma once

#include "platform/dialogs.h"

#include <string>

namespace catalogue {

// With mergeWithoutAsking 1, new files are merged into an existing catalogue unasked.
// A file error is reported in a message box here; the caller goes on.
void SetUpDataFiles(platform::Dialogs &dialogs, const std::string &dataPath,
                    int mergeWithoutAsking);

} // namespace catalogue
