#include "localization/CommonStrings.h"

namespace commonStrings {

QString SatelliteLabels::satelliteCopyRightText(data::satellite::ProviderType providerType, const QString& acquisitionYear) const
{
    switch (providerType) {
    case data::satellite::ProviderType::SENTINEL:
        return tr("Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub").arg(acquisitionYear);
    case data::satellite::ProviderType::MAXAR:
        return tr("Satellite imagery") + QStringLiteral(" © %1 Vantor").arg(acquisitionYear);
    default:
        return {};
    }
}

} // namespace commonStrings
