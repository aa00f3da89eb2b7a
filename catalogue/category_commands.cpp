#include "catalogue/catalogue.h"

namespace catalogue {
void Catalogue::newCategory() {}
void Catalogue::editCategory() {}
void Catalogue::deleteCategory() {}
} // namespace catalogue
