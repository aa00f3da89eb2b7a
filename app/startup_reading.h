// What start-up reads of the data folder on threads of its own while the title window is
// up, so that the main window opens without first reading a large folder, and its first
// category click does not read the catalogue: the folder's directory (old Windows-1252
// names renamed, the recipe list made from that reading), today's list file and the
// catalogue's item file. Start-up takes each part on the window's thread where it needs it.
#pragma once

#include "catalogue/items_by_category.h"
#include "recipes/recipe_listing.h"
#include "shopping_list/today_list.h"

#include <future>
#include <optional>
#include <string>

class StartupReading {
  public:
    // Starts the readings. The files are only read here, never made: start-up makes a
    // missing one where it reports a failure to.
    StartupReading(const std::string &dataFolder, const std::string &listFile,
                   const std::string &itemFile);

    // The folder's reading with its recipe list; none when names were renamed, which
    // moved the folder on since (it is then read again at its first use). A failure to
    // rename is thrown here.
    std::optional<recipes::RecipeListing::Prepared> folder();
    // The list file's reading; none when it failed (the file is then read again where a
    // failure is reported).
    std::optional<shopping_list::ListFileReading> list();
    // The item file's records, grouped; none when the file was missing or the reading
    // failed (the first category click then reads it, and reports a failure).
    std::optional<catalogue::ItemsByCategory::Reading> items();

  private:
    std::future<std::optional<recipes::RecipeListing::Prepared>> folder_;
    std::future<shopping_list::ListFileReading> list_;
    std::future<std::optional<catalogue::ItemsByCategory::Reading>> items_;
};
