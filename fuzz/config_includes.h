// The settings headers the config target uses, in one place for when they move.
#pragma once

#include "settings/config_file.h"
#include "settings/config_record.h"
