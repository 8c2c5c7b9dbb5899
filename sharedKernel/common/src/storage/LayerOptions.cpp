/*
 * Converts the satellite and basemap settings of a layer to JSON objects and back; Layer nests the
 * results in its own JSON. The satellite provider is held as a number but stored by its enumerator
 * name, so renaming an enumerator changes what saved records mean. Reading never fails: absent or
 * unknown input falls back to a default or leaves the current value.
 */
#include "common/storage/LayerOptions.h"

#include "common/storage/JsonKeys.h"

#include <QMetaEnum>

namespace data::storage {
namespace {

// Asks Qt's meta-object for the enumerator name. A number without an enumerator gives a null
// pointer and so an empty text, which providerFromName reads as SENTINEL.
QString providerName(int providerType)
{
    const char* name = QMetaEnum::fromType<data::satellite::ProviderType>().valueToKey(providerType);
    return name ? QString::fromLatin1(name) : QString();
}

// Exact, case-sensitive enumerator name; anything else reads as SENTINEL (0).
int providerFromName(const QString& name)
{
    bool ok = false;
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    const int value =
        QMetaEnum::fromType<data::satellite::ProviderType>().keyToValue(name.toLatin1().constData(), &ok);
    return ok && !name.isEmpty() ? value : static_cast<int>(data::satellite::ProviderType::SENTINEL);
}

// Anything but a JSON false counts as true.
bool flagValue(const QJsonValue& value) { return value.isBool() ? value.toBool() : true; }

} // namespace

// Takes plain values, so this JSON can be built without a SatelliteOptions object; toJson uses it
// too, which keeps one key layout.
QJsonObject satelliteOptionsJson(const QString& satellitePlusInstrumentName, const QString& satelliteProcessingInfo,
                                 int providerType)
{
    QJsonObject object;
    object.insert(key(SatelliteOptionsKey::SATELLITE_PLUS_INSTRUMENT_NAME), satellitePlusInstrumentName);
    object.insert(key(SatelliteOptionsKey::SATELLITE_PROCESSING_INFO), satelliteProcessingInfo);
    object.insert(key(SatelliteOptionsKey::SATELLITE_PROVIDER_TYPE), providerName(providerType));
    return object;
}

QJsonObject SatelliteOptions::toJson() const
{
    return satelliteOptionsJson(m_satellitePlusInstrumentName, m_satelliteProcessingInfo, m_satelliteProviderType);
}

void SatelliteOptions::readJson(const QJsonObject& object)
{
    setSatellitePlusInstrumentName(object.value(key(SatelliteOptionsKey::SATELLITE_PLUS_INSTRUMENT_NAME)).toString());
    setSatelliteProcessingInfo(object.value(key(SatelliteOptionsKey::SATELLITE_PROCESSING_INFO)).toString());
    setSatelliteProviderType(providerFromName(object.value(key(SatelliteOptionsKey::SATELLITE_PROVIDER_TYPE)).toString()));
}

void SatelliteOptions::copyFrom(const SatelliteOptions& other)
{
    m_satellitePlusInstrumentName = other.m_satellitePlusInstrumentName;
    m_satelliteProcessingInfo = other.m_satelliteProcessingInfo;
    m_satelliteProviderType = other.m_satelliteProviderType;
}

QJsonObject BasemapOptions::toJson() const
{
    QJsonObject object;
    object.insert(key(BasemapOptionsKey::BASEMAP_SOURCE), m_basemapSource);
    object.insert(key(BasemapOptionsKey::SHOW_BASEMAP_LAYER_BORDER), m_showBasemapLayerBorder);
    return object;
}

void BasemapOptions::readJson(const QJsonObject& object)
{
    // Fallback name of the border flag, read but not written by toJson: saving a record again
    // moves it to the current key.
    static const QString kLegacyBorderKey = QStringLiteral("borderVisible");
    setBasemapSource(object.value(key(BasemapOptionsKey::BASEMAP_SOURCE)).toString());
    const QString borderKey = key(BasemapOptionsKey::SHOW_BASEMAP_LAYER_BORDER);
    // The current key wins when both are present, and with neither the flag keeps its value. So
    // {"borderVisible": false} alone hides the border, but not beside a current key holding true.
    if (object.contains(borderKey))
        setShowBasemapLayerBorder(flagValue(object.value(borderKey)));
    else if (object.contains(kLegacyBorderKey))
        setShowBasemapLayerBorder(flagValue(object.value(kLegacyBorderKey)));
}

void BasemapOptions::copyFrom(const BasemapOptions& other)
{
    m_showBasemapLayerBorder = other.m_showBasemapLayerBorder;
    m_basemapSource = other.m_basemapSource;
}

} // namespace data::storage
