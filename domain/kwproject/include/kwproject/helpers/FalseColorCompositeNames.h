#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

namespace helpers::falseColorComposite {

// The translated name of a predefined composite; empty for types without one (single-band types
// are named after their band by the composite model).
QString displayName(application::FalseColorCompositeType type);

} // namespace helpers::falseColorComposite
