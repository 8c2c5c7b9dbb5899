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

// The pixel window of a raster that covers a geographic rectangle at a map zoom level: top row,
// left column, height and width at full resolution, the downsampling scale (1 = full resolution),
// the ground resolution in metres per read pixel and a status (0 nothing computed yet, 1 valid,
// 2 invalid zoom level, 3 rectangle degenerate or outside the raster, 4 smaller than one output
// pixel).
struct ReadInfo {
    std::int64_t top = 0;
    std::int64_t left = 0;
    std::int64_t height = 0;
    std::int64_t width = 0;
    double scale = 0.0;
    double resolution = 0.0;
    std::int32_t status = 0;

    // The other window lies inside this one.
    bool contains(const ReadInfo& other) const
    {
        return other.top >= top && other.left >= left && top + height >= other.top + other.height &&
               left + width >= other.left + other.width;
    }
    static ReadInfo from(const corv::imageio::ReadRequest& r)
    {
        return {r.row, r.col, r.rows, r.cols, r.scale, r.groundResolution, r.status};
    }
    corv::imageio::ReadRequest toReadRequest() const
    {
        return {top, left, height, width, scale, resolution, status};
    }
};

// One read of the visible window of a GeoTIFF at the map's resolution.
struct MapImageReadRequest {
    // How a single-band float raster is coloured; complete only when the three modes are set.
    struct ColorMapSettings {
        application::ColorMode mode = application::ColorMode::INVALID;
        application::ColorMapEqualizationMode equalizationMode = application::ColorMapEqualizationMode::INVALID;
        application::ColorMapOutOfBoundsMode outOfBoundsMode = application::ColorMapOutOfBoundsMode::INVALID;
        std::int32_t requesterData = 0; // the requester's own, not read here
        double min = std::numeric_limits<double>::quiet_NaN();
        double max = std::numeric_limits<double>::quiet_NaN();
    };

    corv::imageio::ReadRequest region;
    application::Uuid imageId;
    ColorMapSettings colorMapSettings;
    corv::falseColorComposite::FalseColorCompositeData falseColorComposite;
    float displayMin = 0.0f;
    float displayMax = 0.0f;
    bool keep = false;

    // The three modes are values of their enumerations and none is INVALID.
    bool hasColorMap() const;
};
