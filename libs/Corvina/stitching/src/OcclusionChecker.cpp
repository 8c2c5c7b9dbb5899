/*
 * Decides whether terrain heights block the line between two world points. A single-tile checker
 * holds a pyramid of maximum heights, each level four times coarser than the one below, and walks
 * the ray through it, descending where a coarse cell may block and climbing again once past it. A
 * multi-tile checker cuts a longer ray at tile borders and passes each piece to the checker of its
 * tile. Those checkers live in a cache shared between threads under one mutex, where a thread that
 * must wait for a tile loads others meanwhile. Calling ageCache between rounds of work decides
 * which tiles may be evicted.
 */
#include "stitching/OcclusionChecker.h"

#include "utils/Log.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace corv::stitching {
namespace {

using Level = SingleTileOcclusionChecker::Level;

Eigen::Vector2d pixelAt(const Level& level, const Eigen::Vector3d& p)
{
    // Only the diagonal and the translation are read, so the raster must be axis-aligned; a
    // rotated or sheared transform would give wrong pixels here.
    const auto& w = level.worldToPixel;
    return {p.x() * w(0, 0) + w(0, 2), p.y() * w(1, 1) + w(1, 2)};
}

// Horizontal distance along the ray for one pixel in x and in y (signed, infinite when parallel).
Eigen::Vector2d crossingDistances(const Level& level, const Eigen::Vector3d& d3)
{
    // With pixels of 0.5 units the scale is 2, so a direction x of 0.8 gives 1 / 1.6 = 0.625 units
    // of horizontal travel per column.
    return {1.0 / (d3.x() * level.worldToPixel(0, 0)), 1.0 / (d3.y() * level.worldToPixel(1, 1))};
}

// Where the ray leaves the cell that holds p, px being p in the level's pixels.
inline Eigen::Vector3d cellExitAt(const Eigen::Vector3d& p, const Eigen::Vector2d& px, const Eigen::Vector3d& d3,
                                  const Eigen::Vector2d& tDelta)
{
    // The border lies ahead in the direction of travel, which makes both distances non-negative.
    // At px.x = 2.3 and tDelta.x = 0.625 the border is 3 and tx is 0.4375; with -0.625 it is 2 and
    // tx is 0.1875. A point exactly on a border gets distance 0, which is why callers add a small
    // step after the exit.
    const double bx = tDelta.x() >= 0.0 ? std::ceil(px.x()) : std::floor(px.x());
    const double by = tDelta.y() >= 0.0 ? std::ceil(px.y()) : std::floor(px.y());
    const double tx = tDelta.x() * (bx - px.x());
    const double ty = tDelta.y() * (by - px.y());
    // A ray that runs parallel to the x axis has an infinite tDelta.y, which makes ty infinite or
    // NaN, so the x border decides.
    const double t = (std::isfinite(tDelta.y()) && ty < tx) ? ty : tx;
    return p + t * d3;
}

// Where the ray leaves the level's cell that holds p.
Eigen::Vector3d cellExit(const Eigen::Vector3d& p, const Eigen::Vector3d& d3, const Eigen::Vector2d& tDelta,
                         const Level& level)
{
    return cellExitAt(p, pixelAt(level, p), d3, tDelta);
}

} // namespace

// Reduces each factor x factor block to its highest finite value. A ray that stays above the
// pooled cell therefore stays above every finite height inside it, which is what lets checkRay
// skip whole blocks.
SingleTileOcclusionChecker::Heights maxPool(const SingleTileOcclusionChecker::Heights& input, int factor)
{
    // Rounded up so that a partial block at the edge keeps a cell: 10 rows with factor 4 give 3
    // rows, the last one covering 2.
    const auto rows = static_cast<Eigen::Index>(std::ceil(static_cast<float>(input.rows()) / static_cast<float>(factor)));
    const auto cols = static_cast<Eigen::Index>(std::ceil(static_cast<float>(input.cols()) / static_cast<float>(factor)));
    constexpr float lowest = std::numeric_limits<float>::lowest();
    // A block without a finite height keeps this value, which lies below any real ray height and
    // so does not block.
    SingleTileOcclusionChecker::Heights out = SingleTileOcclusionChecker::Heights::Constant(rows, cols, lowest);
    for (Eigen::Index r = 0; r < input.rows(); ++r)
        for (Eigen::Index c = 0; c < input.cols(); ++c) {
            const float v = input(r, c);
            float& cell = out(r / factor, c / factor);
            if (std::isfinite(v) && v > cell)
                cell = v;
        }
    return out;
}

SingleTileOcclusionChecker::SingleTileOcclusionChecker(Heights heights, const Transform3& rasterTransform,
                                                       std::int64_t colOffset, std::int64_t rowOffset)
{
    Level& base = levels[0];
    // Dividing by the corner element makes the last row end in 1, so pixelAt can leave out the
    // homogeneous division.
    base.pixelToWorld = rasterTransform / rasterTransform(2, 2);
    // The tile's own pixel (0, 0) is raster pixel (colOffset, rowOffset), so its world position
    // becomes the translation. With 0.5-unit pixels, a raster origin at x = 1000 and a column
    // offset of 512, the tile starts at x = 1256.
    const Eigen::Vector3d p =
        rasterTransform * Eigen::Vector3d(static_cast<double>(colOffset), static_cast<double>(rowOffset), 1.0);
    base.pixelToWorld(0, 2) = p.x() / p.z();
    base.pixelToWorld(1, 2) = p.y() / p.z();
    base.worldToPixel = base.pixelToWorld.inverse();
    base.heights = std::move(heights);
    meanPixelSize = (std::abs(base.pixelToWorld(0, 0)) + std::abs(base.pixelToWorld(1, 1))) / 2.0;
    // An upper bound on the walk in checkRay, so that it ends even if rounding keeps it from
    // advancing: a 1024 x 1024 tile allows 10240. An empty tile gives 0, and checkRay then answers
    // Visible.
    maxSteps = 10 * std::max<std::int64_t>(base.heights.rows(), base.heights.cols());
    for (int l = 1; l < levelCount; ++l) {
        Level& level = levels[l];
        // Pooling the previous level instead of the base gives the same maxima for less work.
        // Cells at level l span 4^l base pixels per side, and the translation stays because the
        // corner of cell (0, 0) does not move.
        level.heights = maxPool(levels[l - 1].heights, 4);
        level.pixelToWorld = levels[l - 1].pixelToWorld;
        level.pixelToWorld(0, 0) *= 4.0;
        level.pixelToWorld(1, 1) *= 4.0;
        level.worldToPixel = level.pixelToWorld.inverse();
    }
}

OcclusionResult SingleTileOcclusionChecker::checkRay(Eigen::Vector3d a, Eigen::Vector3d b) const
{
    // The ray must descend from a to b: its lowest point within a cell is then the exit point, and
    // one comparison per cell is enough.
    if (b.z() > a.z())
        std::swap(a, b);
    const Eigen::Vector3d d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // A vertical ray crosses no cells, and its direction could not be normalised below.
    if (len < 1e-12)
        return OcclusionResult::Visible;
    const Eigen::Vector2d u(d.x() / len, d.y() / len);
    // The horizontal part has length 1, so ray parameters are horizontal distances and z is the
    // height change per unit of them.
    const Eigen::Vector3d d3(u.x(), u.y(), d.z() / len);
    // A thousandth of a pixel, added after each exit so that the next lookup falls in the
    // neighbouring cell and not on the border.
    const Eigen::Vector3d stepVector = 0.001 * meanPixelSize * d3;

    // Start at the coarsest level where the ray is at least the square root of 2 cells long. A ray
    // of 8 base pixels along x spans 2 cells at level 1 (4 >= 2) but 0.5 at level 2 (0.25 < 2), so
    // it starts at level 1.
    int level = levelCount - 1;
    auto spansCells = [&](int l) {
        const auto& w = levels[l].worldToPixel;
        const double x = d.x() * w(0, 0), y = d.y() * w(1, 1);
        return x * x + y * y >= 2.0;
    };
    while (level > 0 && !spansCells(level))
        --level;
    // The walk does not climb above its starting level, where one cell could hold most of the ray.
    const int climbLimit = std::min(level, levelCount - 1);

    // Walking backwards from just before b finds where the ray enters b's base cell. The walk
    // stops there, so the surface on which the lower end stands does not occlude it.
    const Eigen::Vector3d stop = cellExit(b - stepVector, -d3, -crossingDistances(levels[0], d3), levels[0]);
    if (maxSteps <= 1)
        return OcclusionResult::Visible;
    // For each level below the start, the point where the ray leaves the coarser cell that forced
    // the descent to it. Climbing before that point would meet the same coarse cell again and
    // repeat the descent.
    std::array<Eigen::Vector2d, levelCount - 1> mark{};
    Eigen::Vector2d tDelta = crossingDistances(levels[level], d3);
    Eigen::Vector3d cur = a;
    for (std::int64_t step = 0; step < maxSteps - 1; ++step) {
        // Written as a negated comparison so that a NaN position also ends the walk.
        if (!((cur.head<2>() - stop.head<2>()).dot(u) < 0.0))
            return OcclusionResult::Visible;
        const Level& current = levels[level];
        const Eigen::Vector2d px = pixelAt(current, cur);
        const Eigen::Vector3d exit = cellExitAt(cur, px, d3, tDelta);
        const auto col = static_cast<std::int64_t>(px.x());
        const auto row = static_cast<std::int64_t>(px.y());
        // Outside the tile there are no heights to test, so the ray passes on as through a clear
        // cell.
        bool clear = col >= current.heights.cols() || row >= current.heights.rows() || std::min(col, row) < 0;
        if (!clear) {
            const float h = current.heights(row, col);
            // A non-finite height (no surface measured there) never blocks the ray, as the coarser
            // levels, which store such cells as the lowest float, already treat it.
            clear = !std::isfinite(h) || exit.z() > h;
        }
        if (clear) {
            cur = exit + stepVector;
            if (level < climbLimit) {
                // The projection on the ray direction tells whether the refused coarse cell is
                // behind. The walk climbs one level per clear cell, and tDelta must follow each
                // change of level.
                const double along = (cur.head<2>() - mark[static_cast<std::size_t>(level)]).dot(u);
                if (!(along < 0.0)) {
                    ++level;
                    tDelta = crossingDistances(levels[level], d3);
                }
            }
        } else if (level == 0) {
            // Only a base cell proves an occlusion; a coarser one merely shows that some height in
            // its block reaches the ray.
            return OcclusionResult::Occluded;
        } else {
            // The position stays where it is, so the finer level tests the same stretch of the ray
            // from its beginning.
            --level;
            tDelta = crossingDistances(levels[level], d3);
            if (level < climbLimit)
                mark[static_cast<std::size_t>(level)] = exit.head<2>() + stepVector.head<2>();
        }
    }
    return OcclusionResult::Visible;
}

} // namespace corv::stitching

namespace corv::stitching {

MultiTileOcclusionChecker::MultiTileOcclusionChecker(const Transform3& rasterPixelToWorld, std::uint64_t tileSizePixels,
                                                     std::int64_t rasterWidth, const DsmLoader& loader)
    : dsmLoader(loader), rasterTransform(rasterPixelToWorld / rasterPixelToWorld(2, 2)), tileSize(tileSizePixels)
{
    // Scaling the linear part by the tile size turns pixel units into tile units while the origin
    // stays: 256 pixels of 0.5 units make one tile step 128 units.
    tileToWorld = rasterTransform;
    tileToWorld.topLeftCorner<2, 2>() *= static_cast<double>(tileSize);
    worldToTile = tileToWorld.inverse();
    epsilon = 0.001 * (std::abs(rasterTransform(0, 0)) + std::abs(rasterTransform(1, 1))) / 2.0;
    // At least one tile per row: a raster of width 0 would otherwise make every tile index a
    // division by zero.
    tilesPerRow = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::ceil(static_cast<float>(rasterWidth) / static_cast<float>(tileSize))));
}

void MultiTileOcclusionChecker::setEnabled(bool on)
{
    // Disabling drops the cached tiles, but the high water mark is kept. A load in progress finds
    // its entry gone when it finishes and leaves the tile out of the cache.
    std::lock_guard lock(mutex);
    enabled = on;
    if (!on) {
        cache.clear();
        promised.clear();
        evictionOrder.clear();
    }
}

MultiTileOcclusionChecker::TileCoordinate MultiTileOcclusionChecker::tileOf(const Eigen::Vector3d& p) const
{
    const Eigen::Vector3d v = worldToTile * Eigen::Vector3d(p.x(), p.y(), 1.0);
    return {static_cast<std::int64_t>(v.x() / v.z()), static_cast<std::int64_t>(v.y() / v.z())};
}

Eigen::Vector3d MultiTileOcclusionChecker::borderExit(const TileCoordinate& tile, const Eigen::Vector3d& p,
                                                      const Eigen::Vector3d& d3) const
{
    // Two opposite corners of the tile give its four border lines, under the same axis-aligned
    // assumption as the pixel lookup.
    const Eigen::Vector2d c0 =
        (tileToWorld * Eigen::Vector3d(static_cast<double>(tile.x()), static_cast<double>(tile.y()), 1.0)).head<2>();
    const Eigen::Vector2d c1 = c0 + Eigen::Vector2d(tileToWorld(0, 0), tileToWorld(1, 1));
    const double candidates[] = {(c0.x() - p.x()) / d3.x(), (c0.y() - p.y()) / d3.y(), (c1.x() - p.x()) / d3.x(),
                                 (c1.y() - p.y()) / d3.y()};
    double m = std::numeric_limits<double>::max();
    bool found = false;
    // The smallest non-negative distance is the first border ahead. In a tile from 0 to 128 on
    // both axes, a ray from (100, 10) along (0.8, 0.6) gives -125, -16.7, 35 and 196.7, so it
    // leaves after 35. Borders parallel to the ray give an infinity or NaN and are passed over.
    for (const double t : candidates)
        if (std::isfinite(t) && t >= 0.0 && t < m) {
            m = t;
            found = true;
        }
    if (!found)
        CORV_LOG(log::Info) << "Could not compute valid border";
    return p + m * d3;
}

MultiTileOcclusionChecker::TilePointer MultiTileOcclusionChecker::loadTile(std::int64_t index) const
{
    // Undoes the row-major index: with 4 tiles per row, index 7 is column 3 of row 1. The loader
    // gets tile coordinates, while the checker gets its offset in pixels.
    const std::int64_t col = index % tilesPerRow;
    const std::int64_t row = index / tilesPerRow;
    Heights heights;
    dsmLoader(col, row, heights);
    const auto size = static_cast<std::int64_t>(tileSize);
    return std::make_shared<const SingleTileOcclusionChecker>(std::move(heights), rasterTransform, col * size,
                                                              row * size);
}

// Must be called with the mutex held, and returns or throws with it held, but releases it during
// the load. Map iterators and other cached state must be looked up again afterwards, and the
// loader may run on several threads at once. A null result means that the tile is already cached
// or being loaded.
MultiTileOcclusionChecker::TilePointer MultiTileOcclusionChecker::produceTile(std::int64_t index)
{
    if (cache.count(index))
        return nullptr;
    // An entry without a tile marks the load as in progress, so other threads wait for it and do
    // not load it again.
    cache.emplace(index, CacheEntry{});
    // The oldest tiles are at the back of the list. The age is checked again because getTile
    // resets it to 0 on use, and such a tile must stay.
    while (cache.size() > highWaterMark && !evictionOrder.empty()) {
        const std::int64_t candidate = evictionOrder.back();
        evictionOrder.pop_back();
        const auto entry = cache.find(candidate);
        if (entry != cache.end() && entry->second.tile && entry->second.age > 0)
            cache.erase(entry);
    }
    // The caller's lock object keeps owning the mutex: it is held again on every way out.
    mutex.unlock();
    TilePointer tile;
    try {
        tile = loadTile(index);
    } catch (...) {
        // The placeholder has to go and the waiters have to wake, or they would sleep on a tile
        // that is not coming.
        mutex.lock();
        cache.erase(index);
        tileReady.notify_all();
        throw;
    }
    mutex.lock();
    if (const auto entry = cache.find(index); entry != cache.end())
        entry->second.tile = tile; // absent when the checker was disabled meanwhile
    tileReady.notify_all();
    return tile;
}

MultiTileOcclusionChecker::TilePointer
MultiTileOcclusionChecker::getTile(const TileCoordinate& tile, const std::function<std::vector<std::int64_t>()>& rayTiles)
{
    const std::int64_t index = indexOf(tile);
    std::unique_lock lock(mutex);
    const auto found = cache.find(index);
    if (found == cache.end()) {
        TilePointer produced = produceTile(index);
        if (!produced)
            throw std::logic_error("tile appeared out of nowhere");
        return produced;
    }
    if (found->second.tile) {
        // Age 0 means used since the last ageing and protects the tile from eviction; a negative
        // age is already fresh and stays.
        if (found->second.age > 0)
            found->second.age = 0;
        return found->second.tile;
    }
    // Another thread is loading it: rather than idle, load what this and the other waiting rays
    // will need next.
    lock.unlock();
    // Called without the lock, as walking the ray needs no cache state and would hold up other
    // threads.
    const std::vector<std::int64_t> ahead = rayTiles();
    lock.lock();
    for (const std::int64_t next : ahead)
        if (!cache.count(next))
            promised.insert(next);
    // Sleeping waiters wake too, so that they can take a share of the promised tiles.
    if (!ahead.empty())
        tileReady.notify_all();
    for (;;) {
        // Looked up afresh in each round, since both the load and the wait release the mutex. The
        // entry vanishes when its load failed or the checker was disabled, and the waiter then
        // throws.
        const auto entry = cache.find(index);
        if (entry == cache.end())
            throw std::runtime_error("promised tile did not appear");
        if (entry->second.tile)
            return entry->second.tile;
        if (!promised.empty()) {
            const std::int64_t next = *promised.begin();
            promised.erase(promised.begin());
            produceTile(next);
        } else {
            tileReady.wait(lock);
        }
    }
}

std::vector<std::int64_t> MultiTileOcclusionChecker::tilesAlongRay(Eigen::Vector3d from, const Eigen::Vector3d& to) const
{
    std::vector<std::int64_t> indices;
    if (!enabled)
        return indices;
    const Eigen::Vector3d delta = to - from;
    const double len = delta.head<2>().norm();
    const Eigen::Vector2d u = delta.head<2>() / len;
    const double slope = delta.z() / len;
    const Eigen::Vector3d d3(u.x(), u.y(), slope);
    const TileCoordinate endTile = tileOf(to);
    // The loop runs while the target still lies ahead, measured along the ray direction.
    while ((to - from).head<2>().dot(u) + (to.z() - from.z()) * slope > 0.0) {
        const TileCoordinate tile = tileOf(from);
        const std::int64_t index = indexOf(tile);
        if (indices.empty() || indices.back() != index)
            indices.push_back(index);
        if (tile == endTile || len < 1e-12)
            break;
        // The small step past the border makes tileOf give the next tile; without it the walk
        // could stay in the same one.
        from = borderExit(tile, from, d3) + epsilon * d3;
    }
    return indices;
}

OcclusionResult MultiTileOcclusionChecker::checkRay(Eigen::Vector3d from, Eigen::Vector3d to, TileMap& tiles)
{
    if (!enabled || from == to)
        return OcclusionResult::Visible;
    const Eigen::Vector3d delta = to - from;
    const double len = delta.head<2>().norm();
    const Eigen::Vector2d u = delta.head<2>() / len;
    const double slope = delta.z() / len;
    const Eigen::Vector3d d3(u.x(), u.y(), slope);
    const auto ahead = [&] { return (to - from).head<2>().dot(u) + (to.z() - from.z()) * slope >= 0.0; };
    const TileCoordinate endTile = tileOf(to);
    // The test is also false for NaN, which an exactly vertical ray produces, so such a ray counts
    // as visible.
    if (!ahead()) {
        CORV_LOG(log::Warning) << "missed the tile";
        return OcclusionResult::Visible;
    }
    // the tiles still ahead of the walk, announced once, when it first has to wait for a tile
    bool announced = false;
    const auto rayTiles = [&] {
        if (announced)
            return std::vector<std::int64_t>();
        announced = true;
        return tilesAlongRay(from, to);
    };
    for (;;) {
        const TileCoordinate tile = tileOf(from);
        // The caller's map keeps the tiles already fetched, so later rays with the same map need
        // no lock for them. The shared pointer also keeps a tile alive after its eviction from the
        // cache.
        TilePointer& checker = tiles[tile];
        if (!checker)
            checker = getTile(tile, rayTiles);
        if (tile == endTile)
            return checker->checkRay(from, to);
        const Eigen::Vector3d exit = borderExit(tile, from, d3);
        // Tested up to just past the border: stopping short of it would skip this tile's last cell,
        // since the single-tile test leaves out the cell under the lower end (a missed occluder).
        if (exit != from && checker->checkRay(from, exit + epsilon * d3) == OcclusionResult::Occluded)
            return OcclusionResult::Occluded;
        from = exit + epsilon * d3;
        if (!ahead()) {
            CORV_LOG(log::Warning) << "missed the tile";
            return OcclusionResult::Visible;
        }
    }
}

// Reads the cache without locking, so the caller must hold the mutex, as ageCache does. Returns
// the number of entries with age 0 or less, those loaded or used since the last ageing.
std::uint64_t MultiTileOcclusionChecker::logCacheState() const
{
    std::uint64_t fresh = 0;
    std::int64_t largestIndex = -1;
    for (const auto& [index, entry] : cache) {
        fresh += entry.age <= 0;
        largestIndex = std::max(largestIndex, index);
    }
    CORV_LOG(log::Info) << cache.size() << " tiles in cache, " << fresh << " fresh, high water mark "
                        << highWaterMark;
    if (fresh == 0 || utils::logLevel() < log::Debug)
        return fresh;
    // One line per row of the checker's tile grid: where the working set lies and how old it is.
    for (std::int64_t row = 0; row * tilesPerRow <= largestIndex; ++row) {
        // A dot is a tile not in the cache, a star a negative age, a digit the age itself and an
        // ampersand an age of 10 or more.
        std::string line(static_cast<std::size_t>(tilesPerRow), '.');
        for (std::int64_t col = 0; col < tilesPerRow; ++col) {
            const auto found = cache.find(row * tilesPerRow + col);
            if (found == cache.end())
                continue;
            const int age = found->second.age;
            line[static_cast<std::size_t>(col)] = age < 0 ? '*' : age >= 10 ? '&' : static_cast<char>('0' + age);
        }
        CORV_LOG(log::Debug) << line;
    }
    return fresh;
}

void MultiTileOcclusionChecker::ageCache()
{
    std::lock_guard lock(mutex);
    const std::uint64_t fresh = logCacheState();
    promised.clear();
    // A round that touched no tile ages nothing, so idle calls do not push tiles towards eviction.
    if (fresh == 0)
        return;
    // The cache limit grows to the largest number of tiles one round has needed and does not
    // shrink.
    highWaterMark = std::max(highWaterMark, fresh);
    std::vector<std::pair<int, std::int64_t>> aged;
    for (auto& [index, entry] : cache) {
        // Fresh tiles go to 1 and stay off the eviction list; a tile of age 1 goes to 2 and joins
        // it. Sorting by age puts the oldest last, where produceTile takes them: ages 2, 5 and 3
        // are evicted as 5, 3, 2.
        entry.age = entry.age < 0 ? 1 : entry.age + 1;
        if (entry.age > 1)
            aged.emplace_back(entry.age, index);
    }
    std::sort(aged.begin(), aged.end());
    evictionOrder.clear();
    for (const auto& [age, index] : aged)
        evictionOrder.push_back(index);
}

// Holds the mutex even while loading, so the loader must not call back into a method that locks
// it. A tile loaded here is not added to the cache.
void MultiTileOcclusionChecker::debugPyramid(std::int64_t tileIndex, PyramidImages& out) const
{
    std::lock_guard lock(mutex);
    TilePointer tile;
    if (const auto found = cache.find(tileIndex); found != cache.end() && found->second.tile)
        tile = found->second.tile;
    else
        tile = loadTile(tileIndex);
    for (int k = 0; k < SingleTileOcclusionChecker::levelCount; ++k) {
        const auto& level = tile->levels[static_cast<std::size_t>(k)];
        image::Matrix<float> heights = level.heights.matrix();
        // the pyramid marks cells without height with the lowest float
        heights = (heights.array() == std::numeric_limits<float>::lowest())
                      .select(std::numeric_limits<float>::quiet_NaN(), heights.array());
        out[static_cast<std::size_t>(k)] = {image::Image<float>(heights), level.pixelToWorld};
    }
}

std::int64_t MultiTileOcclusionChecker::tileIndexAt(std::int64_t col, std::int64_t row) const
{
    const auto size = static_cast<std::int64_t>(tileSize);
    // With tiles of 256 pixels and 4 per row, pixel column 700 of row 300 lies in tile 1 * 4 + 2 =
    // 6.
    return (row / size) * tilesPerRow + col / size;
}

void MultiTileOcclusionChecker::occlusionImages(std::int64_t col, std::int64_t row,
                                                std::vector<image::Image<float>>& images,
                                                std::vector<Transform3>& transforms) const
{
    PyramidImages pyramid;
    debugPyramid(tileIndexAt(col, row), pyramid);
    images.clear();
    transforms.clear();
    for (auto& level : pyramid) {
        // a tile whose heights could not be loaded has nothing to show
        if (level.heights.rows() == 0 || level.heights.cols() == 0)
            continue;
        images.push_back(std::move(level.heights));
        transforms.push_back(level.pixelToWorld);
    }
}

// Here col and row count tiles, not pixels as in tileIndexAt. It does not load: a tile that is
// absent or still loading gives false and leaves out unchanged.
bool MultiTileOcclusionChecker::copyCachedHeights(std::int64_t col, std::int64_t row, Heights& out) const
{
    std::lock_guard lock(mutex);
    const auto found = cache.find(row * tilesPerRow + col);
    if (found == cache.end() || !found->second.tile)
        return false;
    out = found->second.tile->levels[0].heights;
    return true;
}

} // namespace corv::stitching
