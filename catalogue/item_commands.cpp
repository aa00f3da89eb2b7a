#include "catalogue/catalogue.h"

namespace catalogue {
void Catalogue::newItem() {}
void Catalogue::openEditBox() {}
void Catalogue::deleteItem() {}
void Catalogue::deleteFromEditBox() {}
void Catalogue::changeName() {}
void Catalogue::cancelEdit() {}
void Catalogue::moveItem() {}
} // namespace catalogue
