#include "catalogue/catalogue.h"

namespace catalogue {
void Catalogue::purgeOrphans() {}
void Catalogue::dataInformation() {}
} // namespace catalogue
