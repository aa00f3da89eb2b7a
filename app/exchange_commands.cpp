// Export and import of the whole catalogue.
#include "app/main_screen.h"

void MainScreen::exportCatalogue() {}
void MainScreen::importCatalogue() {}
