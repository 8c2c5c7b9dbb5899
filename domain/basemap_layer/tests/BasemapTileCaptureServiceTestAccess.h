/*
 * Hands test calls on to members of the capture service. It adds no logic of its own, except that
 * the mosaic call first derives width, height and transform from the grid, so a test cannot pass a
 * size that disagrees with its tiles. A capture runs on a service instance that the caller keeps;
 * the other calls need none.
 */
#pragma once

#include "basemap_layer/services/BasemapTileCaptureService.h"

namespace basemap_layer::services {
// The capture from a given tile source and cancel check, and the mosaic helpers, which only tests
// call directly.
struct BasemapTileCaptureServiceTestAccess {
    using Service = BasemapTileCaptureService;
    static bool captureAndExport(Service& service, const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                                 const QString& outputPath, const CaptureSource& source, Service::Progress progress,
                                 Service::CancelCheck cancelCheck)
    {
        return service.captureAndExport(geometry, outputPath, source, std::move(progress), std::move(cancelCheck));
    }
    static bool writeTilesToBboxGeoTiff(const TileGrid& grid, const CaptureSource& source, const QString& path,
                                        const Service::Progress& progress, const Service::CancelCheck& cancelCheck)
    {
        // The same function is exposed below, so a test that checks the georeference checks the
        // one the mosaic is written with.
        const auto [width, height, transform] = Service::gridGeoTransform(grid);
        return Service::writeTilesToBboxGeoTiff(grid, source, path, transform, width, height, progress, cancelCheck);
    }
    static std::tuple<int, int, corv::geoimage::GeoImageTransformUnits> gridGeoTransform(const TileGrid& grid)
    {
        return Service::gridGeoTransform(grid);
    }
    static bool needsBigTiff(qint64 width, qint64 height) { return Service::needsBigTiff(width, height); }
    static std::optional<CaptureSource> currentProjectSource(bool useCustomBasemap, const QString& basemapUrl)
    {
        return Service::currentProjectSource(useCustomBasemap, basemapUrl);
    }
};
} // namespace basemap_layer::services
