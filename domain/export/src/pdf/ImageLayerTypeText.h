#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

namespace exportHelpers {

// "Orthomosaic", "Index", "DSM", or "Empty" for any other type: the type column of the statistics files.
QString imageLayerTypeText(application::ImageLayerType type);

} // namespace exportHelpers
