#pragma once

#include "common/enums/ApplicationEnums.h"
#include "cloud/GenericStatus.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>

// The vocabulary of the satellite imagery feature: what the screens choose, what an order item
// shows, and how every satellite operation ends.
namespace kwsatellite {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// Which layers an import of satellite items creates.
enum class ImportMode : int { NONE = -1, BOTH = 0, NDVI = 1, ORTHO = 2 };
Q_ENUM_NS(ImportMode)

// The imagery family: standard resolution (Sentinel) or high resolution (Maxar).
enum class Resolution : int { NONE = -1, STANDARD = 0, HIGH_RESOLUTION = 1 };
Q_ENUM_NS(Resolution)

// The processing product of an order and of an order item.
enum class PipelineType : int { STANDARD = 0, REFLECTANCE = 1 };
Q_ENUM_NS(PipelineType)

// The status of one order item row in the orders list.
enum class OrderStatus : int { INIT = 0, RESOLVED = 1, LAYER_CREATED = 2, FAILED = 3 };
Q_ENUM_NS(OrderStatus)

// The enumerator name of a resolution, empty for a value without enumerator.
QString resolutionName(Resolution resolution);

} // namespace kwsatellite

namespace kwsatellite::api {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The outcome of a service call, a task chain, a purchase or an import.
enum class SatelliteStatus : int {
    NONE = 0,
    SUCCESS = 1,
    AUTHENTICATION_ERROR = 2,
    NETWORK_ERROR = 3,
    SSL_ERROR = 4,
    JSON_ERROR = 5,
    CANCELED = 6,
    TOO_MANY_REQUESTS = 7,
    INCOMPLETE = 8,
    FAILED = 9,
    OTHER_ERROR = 10
};
Q_ENUM_NS(SatelliteStatus)

// Raster products of a search result, an order request or an order file.
enum class DataType : int { RGBA = 0, NDVI = 1, ALLBANDS = 2, RGBN = 3, UNKNOWN = 4 };
// The state of an order or item as the service reports it, completed by its downloaded flag.
enum class OrderState : int { FAILED = 0, INIT = 1, RESOLVED = 2, DOWNLOADED = 3 };
// The imagery provider of requests and records.
enum class Provider : int { SENTINEL = 0, MAXAR = 1, DUMMY = 2 };

SatelliteStatus statusFromCloud(cloud::GenericStatus status);
SatelliteStatus statusFromWorkflowResult(application::Result result);
kwsatellite::Resolution resolutionOf(Provider provider);
data::satellite::ProviderType toProviderType(Provider provider);
kwsatellite::OrderStatus orderStatusOf(OrderState state);

// Wire texts and their reading rules.
QString dataTypeText(DataType type);
DataType dataTypeFromText(const QString& text);
QString providerText(Provider provider);
Provider providerFromText(const QString& text);
OrderState orderStateFromText(const QString& text);
QString pipelineText(kwsatellite::PipelineType pipeline);
kwsatellite::PipelineType pipelineFromText(const QString& text);

inline size_t qHash(DataType type, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(type), seed); }

// Registers the meta-types the satellite signals carry across threads.
void registerSatelliteMetaTypes();

} // namespace kwsatellite::api
