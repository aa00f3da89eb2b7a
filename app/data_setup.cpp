// Turning delivered or imported ".new" catalogue files into the catalogue.
#include "app/main_screen.h"

void MainScreen::SetUpDataFiles(int /*mergeWithoutAsking*/) {}
