// The look of the pages as the settings record holds it.
#pragma once

#include "settings/config_record.h"
#include "web/web_style.h"

namespace web {

// The web fields of the record, trimmed; a flag counts as set only when it is "Y".
WebStyle webStyleFrom(const ConfigRecord &config);

} // namespace web
