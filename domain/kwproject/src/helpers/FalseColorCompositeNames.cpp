#include "kwproject/helpers/FalseColorCompositeNames.h"

#include "agIndex/FalseColorCompositeTables.h"

#include <QCoreApplication>

namespace helpers::falseColorComposite {

QString displayName(application::FalseColorCompositeType type)
{
    const auto name = corv::falseColorComposite::compositeName(static_cast<std::int32_t>(type));
    return name ? QCoreApplication::translate("FalseColorComposite", name->c_str()) : QString();
}

} // namespace helpers::falseColorComposite
