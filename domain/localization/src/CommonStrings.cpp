#include "localization/CommonStrings.h"
#include "localization/TrHelpers.h"

#include <QJSEngine>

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

void QmlTrHelperObject::installGlobals(QJSEngine& engine)
{
    // Ownership is settled before the object is wrapped; otherwise the engine's garbage collector
    // could delete a helper that has no parent.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QJSValue wrapped = engine.newQObject(this);
    for (const char* name : {"noTr", "spaceNoTr", "spaceTr", "commaWithSpaceTr"})
        engine.globalObject().setProperty(QString::fromLatin1(name), wrapped.property(QString::fromLatin1(name)));
}
