#pragma once

#include "image/Image.h"
#include "stitching/Blender.h"
#include "stitching/PixelObservations.h"
#include "stitching/Status.h"
#include "stitching/Tiler.h"
#include "stitching/groundModelDsm.h"

#include <Eigen/Core>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::stitching {

// Where one camera is used in a tile, in pixels of the whole output raster.
struct TileFootprint {
    std::int64_t minCol = std::numeric_limits<std::int64_t>::max();
    std::int64_t minRow = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxCol = std::numeric_limits<std::int64_t>::min();
    std::int64_t maxRow = std::numeric_limits<std::int64_t>::min();
    // Smallest distance, in camera pixels, of a recorded pixel's projection to the image centre.
    double nearestDistance = std::numeric_limits<double>::max();
    std::int64_t nearestRow = -1;
    std::int64_t nearestCol = -1;

    // Widens the bounds to the pixel; takes it as the nearest when its finite projection is closer
    // to the image centre (a tie keeps the earlier pixel). Takes no lock.
    void update(std::int64_t row, std::int64_t col, const Eigen::Vector2d& imagePoint,
                const Eigen::Vector2f& imageCentre);
};

// The tile work record's and the stitching runs' names for it.
using CameraFootprint = TileFootprint;
using CameraTileFootprint = TileFootprint;

using FootprintMap = std::unordered_map<std::size_t, TileFootprint>;

// The footprints the mapping workers of one tile (or the colour balance of a whole run) collect;
// reset, removeEmpty and merge hold the mutex for their whole run.
struct CameraTileFootprints {
    std::mutex mutex;
    FootprintMap footprints = FootprintMap(8);

    // Every entry's nearest pixel back to none; the bounds stay and accumulate over the tiles.
    void reset();
    void removeEmpty();
    // A camera new to the table is moved out of the worker's map; the others combine.
    void merge(FootprintMap& partial);
};

template <class GroundModel>
struct GroundModelCacheOf {
    using type = DsmTileCache;
};
template <>
struct GroundModelCacheOf<MeshGroundModel> {
    using type = MeshTileCache;
};

// One output tile on its way through the CPU pipeline (load, map, sample, blend). Moved between
// steps, never copied; a record belongs to one step at a time.
template <class T, class GroundModel>
struct TileData {
    std::uint64_t index = 0;
    Tiler::TileInfo tileInfo;
    std::unique_ptr<GroundModel> groundModel;
    std::unique_ptr<Blender<T>> blender;
    std::vector<CameraIndexPlane> layerCameras;
    std::vector<image::Image<T>> layerImages;
    image::Image<T> image;
    FootprintMap footprints;
    std::map<std::uint64_t, std::vector<double>> cameraGsd;
    typename GroundModelCacheOf<GroundModel>::type groundModelCache;
    Status status = Status::Success;

    TileData() = default;
    TileData(TileData&&) noexcept = default;
    // Member by member; a record assigned to itself keeps everything (the standard containers
    // would otherwise empty themselves on a self-move and the tile's work would be lost).
    TileData& operator=(TileData&& other) noexcept
    {
        if (this == &other)
            return *this;
        index = other.index;
        tileInfo = other.tileInfo;
        groundModel = std::move(other.groundModel);
        blender = std::move(other.blender);
        layerCameras = std::move(other.layerCameras);
        layerImages = std::move(other.layerImages);
        image = std::move(other.image);
        footprints = std::move(other.footprints);
        cameraGsd = std::move(other.cameraGsd);
        groundModelCache = std::move(other.groundModelCache);
        status = other.status;
        return *this;
    }
    TileData(const TileData&) = delete;
    TileData& operator=(const TileData&) = delete;

    // The pipeline steps' names for the tile number, the mapping's camera planes, the sampled layer
    // images, the cameras' footprints and GSDs and the ground model's per-tile state.
    std::uint64_t& tileIndex() { return index; }
    std::uint64_t tileIndex() const { return index; }
    std::vector<CameraIndexPlane>& mapping() { return layerCameras; }
    const std::vector<CameraIndexPlane>& mapping() const { return layerCameras; }
    std::vector<image::Image<T>>& samples() { return layerImages; }
    const std::vector<image::Image<T>>& samples() const { return layerImages; }
    FootprintMap& cameraFootprints() { return footprints; }
    const FootprintMap& cameraFootprints() const { return footprints; }
    std::map<std::uint64_t, std::vector<double>>& cameraGsds() { return cameraGsd; }
    const std::map<std::uint64_t, std::vector<double>>& cameraGsds() const { return cameraGsd; }
    auto& groundModelState() { return groundModelCache; }
    const auto& groundModelState() const { return groundModelCache; }
};

} // namespace corv::stitching
