#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/Uuid.h"
#include "common/enums/ApplicationEnums.h"
#include "coordinates/GeoImageTransform.h"
#include "imageio/RegionReader.h"

#include <QImage>
#include <QMetaType>
#include <QObject>

#include <limits>

namespace readImage {
Q_NAMESPACE

enum class RequestStatus : int { START = 0, IN_PROGRESS = 1, DONE = 2 };
Q_ENUM_NS(RequestStatus)

enum class Error : int { NONE = 0, FAILED = 1, CANCELLED = 2, DISCARDED = 3 };
Q_ENUM_NS(Error)

// The answer to one map-image read.
struct Result {
    Error error = Error::NONE;
    application::Uuid imageId;
    corv::geoimage::GeoImageTransform transform;
    QImage image;
};

} // namespace readImage

Q_DECLARE_METATYPE(readImage::Result)

// One read of the visible window of a GeoTIFF at the map's resolution.
struct MapImageReadRequest {
    corv::imageio::ReadRequest region;
    application::Uuid imageId;
    application::ColorMode colorMode = application::ColorMode::INVALID;
    application::ColorMapEqualizationMode equalizationMode = application::ColorMapEqualizationMode::INVALID;
    application::ColorMapOutOfBoundsMode outOfBoundsMode = application::ColorMapOutOfBoundsMode::INVALID;
    std::int32_t requesterData = 0; // the requester's own, not read here
    double colorMapMin = std::numeric_limits<double>::quiet_NaN();
    double colorMapMax = std::numeric_limits<double>::quiet_NaN();
    corv::falseColorComposite::FalseColorCompositeData falseColorComposite;
    float displayMin = 0.0f;
    float displayMax = 0.0f;
    bool keep = false;

    // The three modes are values of their enumerations and none is INVALID.
    bool hasColorMap() const;
};
