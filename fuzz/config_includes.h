// The settings headers the config target uses, in one place for when they move.
#pragma once

#include "app/config_file.h"
#include "app/config_record.h"
