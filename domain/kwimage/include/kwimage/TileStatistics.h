#pragma once

#include "coordinates/GeoImageTransform.h"
#include "image/Image.h"
#include "imageio/GeoTiffRotator.h"
#include "imageio/tiler.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corv::image::statistics {

// Polymorphic base of cell-by-cell results; subclasses add their data.
struct Result {
    virtual ~Result() = default;
};

// One cell of a batch: grid cell (column, row), its offsets inside the tile and its size in pixels.
struct CellData {
    std::int64_t column = 0;
    std::int64_t row = 0;
    std::int64_t rowOffset = 0;
    std::int64_t columnOffset = 0;
    std::int64_t cellSize = 0;
};

// A tile rectangle of the rotated image: first row and column, rows and columns.
struct TileRect {
    std::int64_t row = 0;
    std::int64_t col = 0;
    std::int64_t rows = 0;
    std::int64_t cols = 0;
};

// (cell (column, row), valid mask of the tile, row offset, column offset, cell rows, cell columns).
using CellFunction = std::function<void(std::pair<std::int64_t, std::int64_t> cell, const MaskMatrix& mask,
                                        std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                                        std::int64_t cellColumns)>;

// Valid pixels of a tile: Alpha above half its range (all without Alpha); float images also
// drop NaN colour values and, with a single band, values outside valueRange.
// The length in image pixels of the grid along its row and its column direction, (E_r, E_c), for
// counts (rows, columns) of a grid whose transform maps one cell step to one unit.
std::pair<double, double> gridExtentInPixels(const Eigen::Matrix3d& gridToPixel,
                                             std::pair<std::int64_t, std::int64_t> counts);

MaskMatrix tileValidMask(const ImageBase& image, std::pair<float, float> valueRange);

// Calls `cell` for every grid cell that lies wholly inside the tile. cellCount and gridSize are
// (rows, columns). Throws std::invalid_argument "cell count must be positive" and, for an origin
// tile smaller than one cell, std::runtime_error "cell size must be smaller or equal than tile size".
void forEachCell(const ImageBase& image, const TileRect& tile, std::pair<double, double> gridSize,
                 std::pair<std::int64_t, std::int64_t> cellCount, std::pair<float, float> valueRange,
                 const CellFunction& cell);

// The same walk collecting cells with at least one valid pixel into batches of batchSize(cell rows).
void forEachCellBatched(const ImageBase& image, const TileRect& tile, std::pair<double, double> gridSize,
                        std::pair<std::int64_t, std::int64_t> cellCount, std::pair<float, float> valueRange,
                        const std::function<std::size_t(std::int64_t)>& batchSize,
                        const std::function<void(const std::vector<CellData>&)>& batch);

// Base of computations that walk a raster cell by cell along a zone grid, whatever its rotation:
// the source is resampled into the grid's frame tile by tile, tiles snapped to cell boundaries.
class Computation : public imageio::GeoTiffRotator {
public:
    Computation(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                std::pair<std::int64_t, std::int64_t> cellCount, std::pair<double, double> gridSizeInPixels,
                std::int32_t kernelType, std::pair<float, float> valueRange);
    ~Computation() override = default;

    // Hands the tile's own image back (null when it had none) for the tiler to dispose of.
    virtual std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile);
    // The accumulated result, moved out.
    virtual std::shared_ptr<Result> result();
    std::shared_ptr<Result> takeResult() { return result(); }

    image::DimensionsT outputDimensions() const { return image::DimensionsT(units_.rows, units_.cols); }
    std::pair<std::int64_t, std::int64_t> cellCount() const { return m_cellCount; }
    std::pair<double, double> gridSizeInPixels() const { return m_gridSizeInPixels; }

    // The tiler's read step: tiles of the rotated image snapped to cell boundaries.
    template <class Processor>
    static imageio::ReadTask getProcessingReadTasker(Processor& computation, const image::DimensionsT& dimensions,
                                                     const image::DimensionsT& tileSize, imageio::GeoTiffReader& reader)
    {
        return [&computation, dimensions, tileSize, &reader](std::uint64_t index, imageio::InfoAndImage& out) {
            out = computation.readRotatedTile(computation.snappedTile(imageio::tileRect(dimensions, tileSize, index)),
                                              reader);
            return true;
        };
    }

protected:
    virtual void processCell(const imageio::InfoAndImage& tile, Result& tileResult,
                             std::pair<std::int64_t, std::int64_t> cell, const MaskMatrix& mask,
                             std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                             std::int64_t cellColumns) = 0;
    virtual std::shared_ptr<Result> newTileResult() = 0;
    // The computations' name for it: a fresh, empty partial result of one tile.
    std::shared_ptr<Result> createTileResult() { return newTileResult(); }
    virtual void mergeTileResult(std::shared_ptr<Result>&& tileResult) = 0;

    std::pair<std::int64_t, std::int64_t> m_cellCount;
    std::pair<double, double> m_gridSizeInPixels;
    std::pair<float, float> m_valueRange;
    std::shared_ptr<Result> m_result;
    std::mutex m_mutex;

private:
    imageio::InfoAndImage snappedTile(const imageio::InfoAndImage& rect) const;

    // The rotated image's georeference (source CRS, source matrix times rotated-to-source matrix).
    geoimage::GeoImageTransformUnits m_rotatedTransform;
};

// Runs a computation over the source tile by tile (tiles of the rotated image snapped to cells)
// and hands out its result. Throws std::runtime_error when the run fails or is stopped.
template <class Derived>
std::shared_ptr<Result> runComputation(imageio::GeoTiffReader& source, Derived& computation,
                                       const image::DimensionsT& tileSize, const std::function<bool(float)>& progress)
{
    imageio::ProcessingTiler<Derived, Computation> tiler(source, computation, tileSize);
    if (!tiler.runMultiThreaded(progress, imageio::ThreadCounts{}))
        throw std::runtime_error("cell computation over the raster failed");
    return computation.result();
}

} // namespace corv::image::statistics
