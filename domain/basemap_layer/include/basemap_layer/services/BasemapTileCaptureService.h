#pragma once

#include "basemap_layer/services/BasemapTileGridHelper.h"
#include "coordinates/GeoImageTransform.h"
#include "export/BasemapTileSource.h"
#include "geometryio/Geometry.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace corv::image {
template <typename T>
class Image;
}

namespace basemap_layer::services {

// What a capture fetches from: a copy of the tile source and the map type, taken on the GUI
// thread before the capture starts, so the capture never reads or writes the map settings.
struct CaptureSource {
    BasemapTileSource tiles;
    application::MapType mapType = application::MapType::NONE;
};

// Turns the basemap under a geometry into a GeoTIFF: the tiles the geometry touches are written
// into one 4-band Web Mercator mosaic ("<output>_bbox.tif"), which is then trimmed to the geometry
// into the output file.
class BasemapTileCaptureService {
public:
    using Progress = std::function<bool(float)>;
    using CancelCheck = std::function<bool()>;

    // Runs on a worker thread and blocks it; cancellation is read from the progress service.
    bool captureAndExport(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                          const QString& outputPath, bool useCustomBasemap, const QString& basemapUrl,
                          Progress progress);

private:
    friend struct BasemapTileCaptureServiceTestAccess; // tests capture from tile servers of their own

    // The mosaic is written as BigTIFF from this many bytes (width x height x 4) on.
    static constexpr qint64 kBigTiffBytes = 2000000000;

    // The capture source of the current project: its map service's tile source and map type, or,
    // with useCustomBasemap and a non-empty URL, that URL as the custom template and the custom
    // map type. The URL goes to the capture, not into the map settings: switched there, it would
    // replace the user's stored custom basemap URL, lost for good when the program dies mid-capture. Read on the GUI thread (a call from another thread waits for it there). Empty
    // without a current project.
    static std::optional<CaptureSource> currentProjectSource(bool useCustomBasemap, const QString& basemapUrl);
    // The same from a given source and cancel check.
    bool captureAndExport(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                          const QString& outputPath, const CaptureSource& source, Progress progress,
                          CancelCheck cancelCheck);

    // Writes the grid's tiles into the 4-band Web Mercator mosaic at path (the capture's
    // intermediate file), georeferenced by gridGeoTransform; a failed fetch discards it. Blocks
    // the calling thread.
    static bool writeTilesToBboxGeoTiff(const TileGrid& grid, const CaptureSource& source, const QString& path,
                                        const corv::geoimage::GeoImageTransformUnits& transform, int width,
                                        int height, const Progress& progress, const CancelCheck& cancelCheck);
    // (width, height, georeference in EPSG:3857) of the mosaic of a grid.
    static std::tuple<int, int, corv::geoimage::GeoImageTransformUnits> gridGeoTransform(const TileGrid& grid);
    // Whether a mosaic of that size is forced to BigTIFF.
    static bool needsBigTiff(qint64 width, qint64 height);
    // The four bands Red, Green, Blue, Alpha of an RGBA8888 picture; null for an empty picture.
    static std::unique_ptr<corv::image::Image<std::uint8_t>> qImageToRgbaU8(const QImage& image);
    // Only http and https templates with {x}, {y} and {z}.
    static bool acceptsCustomUrl(const QString& url);
};

} // namespace basemap_layer::services
