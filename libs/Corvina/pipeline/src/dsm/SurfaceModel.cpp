#include "pipeline/SurfaceModel.h"

#include "PointCloudWrapper.h"

#include "pipeline/TilesSink.h"

#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Resolution.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_model/Callbacks.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <cmath>

namespace corv::pipeline {

std::vector<TileRectangle> dsmTileGrid(int64_t rows, int64_t cols, uint64_t tileSize)
{
    std::vector<TileRectangle> tiles;
    if (rows <= 0 || cols <= 0 || tileSize == 0) return tiles;
    const auto T = static_cast<int64_t>(tileSize);
    for (int64_t r0 = 0; r0 < rows; r0 += T)
        for (int64_t c0 = 0; c0 < cols; c0 += T)
            tiles.push_back({static_cast<int32_t>(c0), static_cast<int32_t>(r0),
                             static_cast<int32_t>(std::min(c0 + T, cols)), static_cast<int32_t>(std::min(r0 + T, rows))});
    return tiles;
}

std::vector<TileBox> dsmTileBoxes(const std::vector<TileRectangle>& tiles, double minX, double maxY, double gsd)
{
    const long long G = std::llround(gsd * 100000.0), X0 = std::llround(minX * 100000.0),
                    Y0 = std::llround(maxY * 100000.0);
    std::vector<TileBox> boxes;
    boxes.reserve(tiles.size());
    for (const TileRectangle& t : tiles)
        boxes.push_back({static_cast<double>(X0 + G * t[0]) / 100000.0, static_cast<double>(X0 + G * t[2]) / 100000.0,
                         static_cast<double>(Y0 - G * t[3]) / 100000.0, static_cast<double>(Y0 - G * t[1]) / 100000.0});
    return boxes;
}

namespace dsm {
namespace {

void logPackageMessage(kwarel::model::LogLevel level, const std::string& text)
{
    static constexpr log::LogLevel kLevels[] = {log::Error, log::Warning, log::Notice, log::Debug};
    const auto index = static_cast<int>(level);
    CORV_LOG(index >= 0 && index < 4 ? kLevels[index] : log::Debug) << text;
}

} // namespace
} // namespace dsm

DsmTileOffsets generateDsm(const std::vector<Eigen::Vector3f>& points, const DsmTileOutputFactory& makeOutput,
                           const GeotiffGenerationSettings& frame, const PipelineDsmSettings& settings,
                           const std::function<bool(float)>& progress)
{
    using namespace dsm;
    CORV_LOG(log::Notice) << "generateDsm from " << points.size() << " points";
    if (points.empty())
    {
        CORV_LOG(log::Notice) << "Cannot create DSM from empty point cloud";
        return {};
    }
    const utils::ScopedStopwatch stopwatch("DSM Generation", false);
    const PointCloudWrapper cloud(points, frame.origin.z(), frame.unitFactor);
    const auto resolution = kwarel::dsm::estimateResolution(cloud.pointsProvider(), points.size(), logPackageMessage,
                                                            kwarel::model::NoOp(), kwarel::model::NoOpBool<false>());
    if (!resolution)
    {
        CORV_LOG(log::Notice) << "point cloud resolution could not be estimated";
        return {};
    }
    const std::array<double, 4> box = {frame.minCorner.x(), frame.minCorner.y(), frame.maxCorner.x(),
                                       frame.maxCorner.y()};
    const kwarel::dsm::RegionOfInterest outline = dsmOutline(cloud, box, *resolution);
    kwarel::dsm::IDWParameters parameters(*resolution * settings.pcl_resolution_scale_factor);
    if (settings.smoothing_median_radius != 0) parameters.medianRadius = settings.smoothing_median_radius;
    if (settings.interpolation_measurement_count != 0) parameters.nnCount = settings.interpolation_measurement_count;
    const kwarel::dsm::DsmParameters raster{frame.gsd, kwarel::dsm::computeBorderSize(parameters, frame.gsd),
                                            -10000.0f};
    const std::vector<TileRectangle> tiles = dsmTileGrid(frame.rows, frame.cols, frame.tileSize);
    DsmTileOutput output = makeOutput(tiles, frame);
    kwarel::dsm::DsmResult result;
    try
    {
        std::vector<kwarel::dsm::BBox> boxes;
        boxes.reserve(tiles.size());
        // Each box takes its own top-left corner as fixed-point origin: its width and height in
        // fixed point are then rounded from the tile's own size, not as the difference of two
        // rounded absolute coordinates (about 5e11 units in projected metres), which can come out
        // one unit over and give the tile an extra row or column of pixels. The tile driver works
        // from these differences only; every box it grows for pixel positions is rebuilt with
        // origin (0, 0), so the positions stay absolute.
        for (const TileBox& b : dsmTileBoxes(tiles, box[0], box[3], frame.gsd))
            boxes.emplace_back(b.left, b.right, b.bottom, b.top, std::array<double, 2>{b.left, b.top});
        DsmProgress dsmProgress{&progress, std::vector<double>(tiles.size(), 0.0), 0.0, false};
        // One triangulation of the bands along the tile edges, shared by every tile, so that
        // neighbouring tiles bridge the same holes the same way: triangulated per tile, a hole
        // across a tile edge was filled twice differently and the surface model stepped there.
        const kwarel::dsm::SeamTriangulationPtr seam = kwarel::dsm::makeIDWInitialTriangulation(
            0, boxes, cloud.pointsInBBox(), raster, parameters, logPackageMessage, kwarel::model::NoOp(),
            kwarel::model::NoOpBool<false>());
        result = kwarel::dsm::runDsm(0, boxes, outline, cloud.pointsInBBox(), raster, parameters, output.write,
                                     logPackageMessage, dsmProgress.tileProgress(), dsmProgress.cancelCallback(),
                                     seam.get(), {}, 1.0f);
    }
    catch (const std::exception& e)
    {
        CORV_LOG(log::Notice) << "DSM generation failed with: " << e.what();
        output.discard();
        return {};
    }
    if (result.status == static_cast<int32_t>(kwarel::dsm::DsmStatus::Success))
        return output.finish() ? output.takeWrittenTiles() : DsmTileOffsets{};
    if (result.status == static_cast<int32_t>(kwarel::dsm::DsmStatus::Stopped))
        CORV_LOG(log::Notice) << "Dsm generation canceled by user";
    else
        CORV_LOG(log::Notice) << "Dsm failed with: " << result.message;
    output.discard();
    return {};
}

DsmTileOffsets generateDsm(const std::vector<Eigen::Vector3f>& points, const DsmOutputSettings& output,
                           const GeotiffGenerationSettings& frame, const PipelineDsmSettings& settings,
                           const std::function<bool(float)>& progress)
{
    const auto* simple = std::get_if<SimpleDsmOutputSettings>(&output);
    if (simple && simple->path.empty() && !points.empty())
    {
        CORV_LOG(log::Notice) << "generateDsm from " << points.size() << " points";
        CORV_LOG(log::Notice) << "No path to save DSM";
        return {};
    }
    return generateDsm(points, dsm::tilesSinkFactory(output), frame, settings, progress);
}

} // namespace corv::pipeline
