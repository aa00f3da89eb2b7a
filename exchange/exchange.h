// Export of the whole catalogue to EXPORT.TXT and import from IMPORT.TXT, merged into
// the catalogue through the data folder set-up.
#pragma once

#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <string>

namespace exchange {

// The controls of the main window that export and import use.
struct ExchangeView {
    ui::Form &form;
};

class Exchange {
  public:
    Exchange(ExchangeView view, platform::Dialogs &dialogs, const std::string &dataPath,
             catalogue::Catalogue &catalogue)
        : v_(view), dialogs_(dialogs), dataPath_(dataPath), catalogue_(catalogue) {}

    void exportCatalogue();
    void importCatalogue();

  private:
    ExchangeView v_;
    platform::Dialogs &dialogs_;
    const std::string &dataPath_;
    catalogue::Catalogue &catalogue_;
};

} // namespace exchange
