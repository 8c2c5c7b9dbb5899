#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Surface models as XYZ text: one "x y z" line per valid resampled pixel, "." decimals, LF line
// ends, plus a ".wkt" side file with the coordinates' reference system.
namespace exportXyz {

// The WGS 84 definition written beside geographic points (latitude first).
extern const char* const wgs84Wkt;

// Resamples the surface model to gsd metres and writes its valid heights (within the value range
// found before: exact minimum and maximum of band 1) row by row from the top: projected easting
// and northing in metres (3 decimals) or latitude and longitude (7 decimals), then the height
// (3 decimals). The file appears whole or not at all: a failed or cancelled run (progress
// answering false) leaves nothing behind.
bool writeXyzPoints(const QString& layerPath, const QString& pointsPath, bool projected, double gsd,
                    std::pair<double, double> range, const std::function<bool(float)>& progress);
// The exact minimum and maximum of band 1 over all blocks (no-data and masked pixels left out);
// nothing when progress answers false. A layer that cannot be read throws the reader's error (the
// export's workflow counts the step as failed).
std::optional<std::pair<double, double>> valueRange(const QString& layerPath, const std::function<bool(float)>& progress);
// The share of valid heights (within band 1's approximate value range) in a reduction of at most
// one megapixel; nothing when the layer cannot be read or its reduction is no float image.
std::optional<double> validFraction(const QString& layerPath);
// The layer's own CRS text (projected) or wgs84Wkt, without a line end; a projected layer that
// cannot be read throws the reader's error.
bool writeCrsFile(const QString& layerPath, const QString& crsPath, bool projected);

// The resampled grid at gsd metres: rows and columns, each truncated; nothing for a gsd of 0 and
// for a layer that cannot be read.
struct GridCells {
    qint64 rows = 0;
    qint64 cols = 0;
};
GridCells gridCells(const QString& layerPath, double gsd);
struct OutputEstimate {
    qint64 points = 0;
    double bytes = 0.0;
};
// The estimate of a grid: cells times the valid share, 30 bytes a point.
OutputEstimate estimateFromCells(const GridCells& grid, double validFraction);

} // namespace exportXyz
