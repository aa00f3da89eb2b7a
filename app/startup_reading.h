// What start-up reads of the data folder on threads of its own while the title window is
// up, so that the main window opens without first reading a large folder: the folder's
// directory (old Windows-1252 names renamed, the recipe list made from that reading) and
// today's list file. Start-up takes each part on the window's thread where it needs it.
#pragma once

#include "recipes/recipe_listing.h"
#include "shopping_list/today_list.h"

#include <future>
#include <optional>
#include <string>

class StartupReading {
  public:
    // Starts both readings. The list file is only read here, never made: start-up makes a
    // missing one where it reports a failure to.
    StartupReading(const std::string &dataFolder, const std::string &listFile);

    // The folder's reading with its recipe list; none when names were renamed, which
    // moved the folder on since (it is then read again at its first use). A failure to
    // rename is thrown here.
    std::optional<recipes::RecipeListing::Prepared> folder();
    // The list file's reading; none when it failed (the file is then read again where a
    // failure is reported).
    std::optional<shopping_list::ListFileReading> list();

  private:
    std::future<std::optional<recipes::RecipeListing::Prepared>> folder_;
    std::future<shopping_list::ListFileReading> list_;
};
