// Today's list on the phone: the window of codes to scan ("Show List on Phone") and the
// phone page written into the page folder ("Make Phone Page of Today's List").
#pragma once

#include "output/phone_form.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "settings/config_record.h"
#include "settings/globals.h"

#include <string>

namespace output {

class Phone {
  public:
    Phone(ui::ListBox &TmpList, Globals &globals, ConfigRecord &config,
          platform::Platform &platform)
        : list_(TmpList), g_(globals), config_(config), platform_(platform),
          PhoneForm(platform.dialogs) {}

    // Shows today's list as one or more codes in PhoneForm.
    void mu_ListToPhone_Click();
    // Writes "list.htm" into the page folder: the folder the last web page command chose,
    // or else the one the web page commands' dialog opens in.
    void mu_MakePhonePage_Click();
    // Where the phone page goes, ending in "/".
    std::string phonePageFolder() const;

  private:
    bool listIsEmpty();

    ui::ListBox &list_;
    Globals &g_;
    ConfigRecord &config_;
    platform::Platform &platform_;

  public:
    output::PhoneForm PhoneForm;
};

} // namespace output
