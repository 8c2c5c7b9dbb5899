#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

namespace helpers::falseColorComposite {

// The name of a predefined composite, shown as it stands (names are not translated); empty for
// types without one (single-band types are named after their band by the composite model).
QString displayName(application::FalseColorCompositeType type);

// The help texts of a composite type, translated in the context "compositeStrings"; empty for a
// type without that text (TRUE_COLOR, the single-colour RGB types and single-band types).
QString compositeDescription(application::FalseColorCompositeType type);
QString compositeApplications(application::FalseColorCompositeType type);
QString compositeTraits(application::FalseColorCompositeType type);

} // namespace helpers::falseColorComposite
