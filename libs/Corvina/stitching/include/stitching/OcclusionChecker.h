#pragma once

#include "image/Image.h"

#include <Eigen/Core>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corv::stitching {

enum class OcclusionResult { Visible = 0, Occluded = 1 };

// Homogeneous raster pixel (col, row, 1) to world, column vectors.
using Transform3 = Eigen::Matrix3d;

// Visibility of straight segments over one DSM tile: a six-level maximum-height pyramid and a
// ray march that crosses low regions in coarse cells. Immutable after construction; checkRay may
// be called from many threads at once.
class SingleTileOcclusionChecker {
public:
    using Heights = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    struct Level {
        Heights heights;
        Transform3 pixelToWorld;
        Transform3 worldToPixel;
    };
    static constexpr int levelCount = 6;

    // heights: the tile whose top-left pixel is (colOffset, rowOffset) of the raster that
    // rasterTransform maps from pixels (col, row, 1) to the world.
    SingleTileOcclusionChecker(Heights heights, const Transform3& rasterTransform, std::int64_t colOffset,
                               std::int64_t rowOffset);

    // Occluded when a height cell lies at or above the segment between a and b; the cell under
    // the lower end is not tested (that end lies on the surface). Non-finite heights never block.
    OcclusionResult checkRay(Eigen::Vector3d a, Eigen::Vector3d b) const;

    // Finest first; read by the cache for debug images and the ground model's heights. Shared
    // checkers are handed out as const, so nothing changes it after construction.
    std::array<Level, levelCount> levels;

private:
    friend struct OcclusionCheckerProbe;

    double meanPixelSize = 0.0;
    std::int64_t maxSteps = 0;
};

// Maximum of each factor × factor block (partial blocks at the edges); non-finite values count as
// the lowest finite float.
SingleTileOcclusionChecker::Heights maxPool(const SingleTileOcclusionChecker::Heights& input, int factor);

// Occlusion over the whole surface model, split into the output raster's square tiles. The tiles
// are loaded on demand through the DSM loader and cached for all worker threads; ageCache, called
// before each output tile, sizes the cache to the largest number of tiles used between two calls
// (at least 10) and evicts tiles unused for two calls when a new tile would exceed that.
class MultiTileOcclusionChecker {
public:
    using TileCoordinate = image::PixelCoordT; // (tile column, tile row)
    using Heights = SingleTileOcclusionChecker::Heights;
    // Fills the heights of tile (col, row), whose top-left pixel is (col, row) × tileSize; a
    // loader that fails leaves them empty, a tile that never occludes.
    using DsmLoader = std::function<bool(std::int64_t col, std::int64_t row, Heights& heights)>;
    using TilePointer = std::shared_ptr<const SingleTileOcclusionChecker>;
    // The tiles one worker has fetched, by tile coordinate; they stay alive while the map holds
    // them (shared ownership, so an eviction never frees a tile a worker still uses). A
    // std::unordered_map: Boost 1.74 of this platform has no unordered_flat_map.
    using TileMap = std::unordered_map<TileCoordinate, TilePointer, image::PixelCoordHash>;

    // rasterTransform: pixel (col, row, 1) to world of the whole raster. The loader must outlive
    // the checker.
    MultiTileOcclusionChecker(const Transform3& rasterTransform, std::uint64_t tileSize, std::int64_t rasterWidth,
                              const DsmLoader& loader);

    // Off: every ray is visible and the cache is emptied.
    void setEnabled(bool on);
    // Whether the terrain hides the ground point `to` from the camera centre `from`. Exceptions of
    // the loader reach the caller; a thread waiting for a tile whose load failed gets
    // std::runtime_error "promised tile did not appear".
    OcclusionResult checkRay(Eigen::Vector3d from, Eigen::Vector3d to, TileMap& tiles);
    // The tick between output tiles.
    void ageCache();
    // The colour balancing's name for the tick.
    void reportCacheUsage() { ageCache(); }
    // The height pyramid of a tile for the debug output, levels 0 to 5: heights as one-band float
    // images (NaN where a level has no height) and each level's pixel-to-world transform. A tile
    // that is not cached is loaded for this call only, under the checker's lock.
    struct PyramidLevel {
        image::Image<float> heights;
        Transform3 pixelToWorld;
    };
    using PyramidImages = std::array<PyramidLevel, SingleTileOcclusionChecker::levelCount>;
    void debugPyramid(std::int64_t tileIndex, PyramidImages& out) const;
    // The output tile writer's name for the debug pyramid: the pyramid of the checker's tile under
    // raster pixel (col, row) as separate images with one pixel-to-world transform each.
    void occlusionImages(std::int64_t col, std::int64_t row, std::vector<image::Image<float>>& images,
                         std::vector<Transform3>& transforms) const;
    // The level-0 heights of a cached, loaded tile; false otherwise (never loads).
    bool copyCachedHeights(std::int64_t col, std::int64_t row, Heights& out) const;

private:
    friend struct OcclusionCheckerProbe; // the tests' view of the cache size and the mark

    // The checker's index of the tile that holds raster pixel (col, row). The checker numbers its
    // square tiles row by row over the raster's width, whatever tiling the caller uses.
    std::int64_t tileIndexAt(std::int64_t col, std::int64_t row) const;
    struct CacheEntry {
        int age = -1; // -1 never aged, 0 fetched since the last tick, n unused for n ticks
        TilePointer tile; // null while loading
    };

    TileCoordinate tileOf(const Eigen::Vector3d& p) const;
    std::int64_t indexOf(const TileCoordinate& tile) const { return tile.y() * tilesPerRow + tile.x(); }
    Eigen::Vector3d borderExit(const TileCoordinate& tile, const Eigen::Vector3d& p, const Eigen::Vector3d& d3) const;
    // The indices of the tiles the segment from -> to crosses, in order; empty when disabled.
    std::vector<std::int64_t> tilesAlongRay(Eigen::Vector3d from, const Eigen::Vector3d& to) const;
    // The cached tile, loading it when absent. While another thread loads it, the caller loads the
    // tiles that waiting threads announced (rayTiles() gives those of the caller's own ray).
    TilePointer getTile(const TileCoordinate& tile, const std::function<std::vector<std::int64_t>()>& rayTiles);
    // Under the lock (given held, returned held, also when loading throws): loads an absent tile
    // into the cache, evicting an old one first when the cache is full; null when the index is
    // cached or being loaded.
    TilePointer produceTile(std::int64_t index);
    TilePointer loadTile(std::int64_t index) const;
    // Under the lock: logs the cache's size, its tiles fetched since the last tick (returned) and
    // the high water mark, and at DEBUG, when some are fresh, a map of the tile ages.
    std::uint64_t logCacheState() const;

    const DsmLoader& dsmLoader;
    Transform3 rasterTransform;
    Transform3 tileToWorld;
    Transform3 worldToTile;
    double epsilon = 0.0;
    std::uint64_t tileSize = 0;
    std::int64_t tilesPerRow = 1;
    mutable std::mutex mutex;
    std::unordered_map<std::int64_t, CacheEntry> cache;
    std::condition_variable tileReady;
    std::vector<std::int64_t> evictionOrder; // candidates, the last goes first
    std::unordered_set<std::int64_t> promised; // tiles a waiting thread's ray will need
    std::uint64_t highWaterMark = 10;
    // Atomic: checkRay and tilesAlongRay read it without the lock while setEnabled may write it.
    std::atomic<bool> enabled{true};
};

} // namespace corv::stitching
