/*
 * Translates satellite enums between the cloud layer, workflows, layer options and text. The
 * functions keep no state, and a value without a case of its own ends in a fallback rather than an
 * error. Where an enum has both a writer and a parser, the two must agree on the spelling.
 */
#include "kwsatellite/SatelliteEnums.h"

#include <QMetaEnum>

namespace kwsatellite {

QString resolutionName(Resolution resolution)
{
    // valueToKey gives null for a number that is no enumerator, and fromLatin1 turns that into a
    // null string.
    return QString::fromLatin1(QMetaEnum::fromType<Resolution>().valueToKey(static_cast<int>(resolution)));
}

} // namespace kwsatellite

namespace kwsatellite::api {

SatelliteStatus statusFromCloud(cloud::GenericStatus status)
{
    switch (status) {
    case cloud::GenericStatus::SUCCESS: return SatelliteStatus::SUCCESS;
    case cloud::GenericStatus::AUTHENTICATION_ERROR: return SatelliteStatus::AUTHENTICATION_ERROR;
    // Shares OTHER_ERROR, so callers cannot tell a refused permission from the remaining failures.
    case cloud::GenericStatus::AUTHORIZATION_ERROR: return SatelliteStatus::OTHER_ERROR;
    case cloud::GenericStatus::NETWORK_ERROR: return SatelliteStatus::NETWORK_ERROR;
    case cloud::GenericStatus::SSL_ERROR: return SatelliteStatus::SSL_ERROR;
    case cloud::GenericStatus::JSON_ERROR: return SatelliteStatus::JSON_ERROR;
    case cloud::GenericStatus::CANCELED: return SatelliteStatus::CANCELED;
    case cloud::GenericStatus::OTHER_ERROR: return SatelliteStatus::OTHER_ERROR;
    }
    // Reached only by a value outside the cases; without a default, compilers can warn when a new
    // status is not handled.
    return SatelliteStatus::FAILED;
}

SatelliteStatus statusFromWorkflowResult(application::Result result)
{
    switch (result) {
    case application::Result::SUCCESS: return SatelliteStatus::SUCCESS;
    case application::Result::CANCELLED: return SatelliteStatus::CANCELED;
    case application::Result::INCOMPLETE: return SatelliteStatus::INCOMPLETE;
    default: return SatelliteStatus::FAILED;
    }
}

kwsatellite::Resolution resolutionOf(Provider provider)
{
    switch (provider) {
    case Provider::SENTINEL: return Resolution::STANDARD;
    case Provider::MAXAR: return Resolution::HIGH_RESOLUTION;
    default: return Resolution::NONE;
    }
}

// adaptedFrom passes the result as an int into the layer's satellite options, and SatelliteLayer
// casts such an int back, so renumbering ProviderType would change the meaning of stored options.
data::satellite::ProviderType toProviderType(Provider provider)
{
    switch (provider) {
    case Provider::SENTINEL: return data::satellite::ProviderType::SENTINEL;
    case Provider::MAXAR: return data::satellite::ProviderType::MAXAR;
    default: return data::satellite::ProviderType::UNKNOWN_TYPE;
    }
}

kwsatellite::OrderStatus orderStatusOf(OrderState state)
{
    switch (state) {
    case OrderState::FAILED: return OrderStatus::FAILED;
    case OrderState::INIT: return OrderStatus::INIT;
    case OrderState::RESOLVED: return OrderStatus::RESOLVED;
    // A state added to OrderState lands here and counts as LAYER_CREATED until it gets its own
    // case.
    default: return OrderStatus::LAYER_CREATED;
    }
}

QString dataTypeText(DataType type)
{
    switch (type) {
    case DataType::RGBA: return QStringLiteral("rgba");
    case DataType::NDVI: return QStringLiteral("ndvi");
    case DataType::ALLBANDS: return QStringLiteral("allbands");
    case DataType::RGBN: return QStringLiteral("rgbn");
    default: return QStringLiteral("unknown");
    }
}

DataType dataTypeFromText(const QString& text)
{
    const QString lower = text.toLower();
    // Comparing with dataTypeText keeps the spellings in one place: "NDVI" is lowered to "ndvi"
    // and matches on the second pass. A new type needs an entry in this list too, or its text
    // parses as UNKNOWN.
    for (DataType type : {DataType::RGBA, DataType::NDVI, DataType::ALLBANDS, DataType::RGBN})
        if (lower == dataTypeText(type))
            return type;
    return DataType::UNKNOWN;
}

QString providerText(Provider provider)
{
    switch (provider) {
    case Provider::SENTINEL: return QStringLiteral("sentinel");
    case Provider::MAXAR: return QStringLiteral("maxar");
    default: return QStringLiteral("dummy");
    }
}

Provider providerFromText(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("sentinel"))
        return Provider::SENTINEL;
    if (lower == QLatin1String("maxar"))
        return Provider::MAXAR;
    // Takes "dummy" as well as empty or unfamiliar text.
    return Provider::DUMMY;
}

OrderState orderStateFromText(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("init"))
        return OrderState::INIT;
    if (lower == QLatin1String("resolved"))
        return OrderState::RESOLVED;
    // Empty or unfamiliar text counts as a failed order.
    return OrderState::FAILED;
}

QString pipelineText(kwsatellite::PipelineType pipeline)
{
    return pipeline == PipelineType::STANDARD ? QStringLiteral("standard") : QStringLiteral("4-band-reflectance");
}

kwsatellite::PipelineType pipelineFromText(const QString& text)
{
    // The match is exact, with no lowering of case as in the other parsers: "4-Band-Reflectance"
    // gives STANDARD.
    return text == QLatin1String("4-band-reflectance") ? PipelineType::REFLECTANCE : PipelineType::STANDARD;
}

void registerSatelliteMetaTypes()
{
    // Qt must know these types before queued signals can carry them as arguments; registering one
    // twice is harmless.
    qRegisterMetaType<kwsatellite::ImportMode>();
    qRegisterMetaType<kwsatellite::Resolution>();
    qRegisterMetaType<kwsatellite::PipelineType>();
    qRegisterMetaType<kwsatellite::OrderStatus>();
    qRegisterMetaType<SatelliteStatus>();
    qRegisterMetaType<QList<QDateTime>>();
    qRegisterMetaType<QList<QUuid>>();
}

} // namespace kwsatellite::api
