#pragma once

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::calibration {

// The automarking settings of an extension run, every value fixed whatever the defaults.
tpautomarking::Settings itpExtensionSettings();

}  // namespace kwarel::calibration
