#include "recipes/recipe_listing.h"

#include "platform/files.h"
#include "recipes/recipes.h"

namespace recipes {

const std::vector<std::string> &RecipeListing::names(const std::string &folder) {
    // Stamped before the listing: a change while it is read shows as a new stamp.
    const auto stamp = files::FileStamp::of(folder);
    if (listed_ && folder == folder_ && stamp == stamp_ && stamp_.settled()) return names_;
    names_ = recipeFileNames(files::listFolder(folder, "*.rcp"));
    folder_ = folder;
    stamp_ = stamp;
    listed_ = true;
    ++version_;
    return names_;
}

} // namespace recipes
