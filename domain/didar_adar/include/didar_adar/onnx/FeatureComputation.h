#pragma once

#include "didar_adar/onnx/ONNXModelManager.h"
#include "didar_adar/utils/ImageUtils.h"
#include "kwimage/TileStatistics.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corv::imageio {
class GeoTiffReader;
}

namespace corv::didaradar {

// A grid cell as the tool keys it: (column, row).
using CellKey = std::pair<std::int64_t, std::int64_t>;

// The tool counts and addresses cells as (column, row); the statistics computation and the image
// core as (row, column). The one conversion between the two (it is its own inverse).
constexpr std::pair<std::int64_t, std::int64_t> swapCellOrder(std::pair<std::int64_t, std::int64_t> pair)
{
    return {pair.second, pair.first};
}


// One feature vector per grid cell: the matrix (one row per cell), the cells in row order and the
// cell -> row index (the first row of a cell wins). Rows follow the order in which tiles finish.
struct DidarAdarFeatures : image::statistics::Result {
    Eigen::MatrixXd features;
    std::vector<CellKey> cells;
    didar_adar::utils::CellIndex cellIndex;

    std::size_t size() const { return cells.size(); }
    // Appends another store's rows; the earlier row of a cell keeps the index.
    void merge(const DidarAdarFeatures& other);
    // Appends one row for a cell.
    void append(const CellKey& cell, const float* values, std::int64_t count, std::int64_t stride);
    // Each column centred on its mean and divided by its range (by 1 for a constant column).
    void normalise();
};

// The statistics computation over the magic tool's grid: it owns the run's feature store, merges
// each tile's store into it and normalises the columns when the result is taken. This base
// computes no features.
class TileComputer : public image::statistics::Computation {
public:
    // counts and extent are (rows, columns).
    TileComputer(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                 std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                 std::int32_t kernel, std::pair<float, float> valueRange);
    ~TileComputer() override;

    // The normalised store, moved out: a second call returns null.
    std::shared_ptr<image::statistics::Result> result() override;

protected:
    void processCell(const imageio::InfoAndImage&, image::statistics::Result&, std::pair<std::int64_t, std::int64_t>,
                     const image::MaskMatrix&, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override
    {
    }
    std::shared_ptr<image::statistics::Result> newTileResult() override;
    void mergeTileResult(std::shared_ptr<image::statistics::Result>&& tileResult) override;

    std::shared_ptr<DidarAdarFeatures> m_features;
};

// How a tile is coloured before the network sees it: the index colour map of a one-band layer
// (none for multi-band layers) and the false-colour composite.
struct PatchRendering {
    std::optional<didar_adar::utils::IndexColorMapData> colorMap;
    falseColorComposite::FalseColorCompositeData composite;
};

// Runs the magic tool's network on every grid cell: each tile becomes an 8-bit colour patch,
// its cells go in batches to the network, one output row per cell lands in the store.
class NNFeatureComputer : public TileComputer {
public:
    NNFeatureComputer(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                      std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                      std::int32_t kernel, std::pair<float, float> valueRange);

    std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile) override;

private:
    friend struct FeatureBatchesProbe;
    // Copies the layer's rendering data and colour map in before the run.
    friend std::shared_ptr<TileComputer> createTileComputer(
        const falseColorComposite::FalseColorCompositeData&, const geoimage::GeoImageTransformUnits&,
        std::pair<std::int64_t, std::int64_t>, std::pair<double, double>, const Eigen::Matrix3d&, std::int32_t,
        std::pair<float, float>, const std::optional<didar_adar::utils::IndexColorMapData>&,
        const std::function<std::shared_ptr<TileComputer>(const geoimage::GeoImageTransformUnits&,
                                                           const Eigen::Matrix3d&, std::pair<std::int64_t, std::int64_t>,
                                                           std::pair<double, double>, std::int32_t,
                                                           std::pair<float, float>)>&);

    // Cells of side s in one batch: a fifth of the available memory at 75 s^2 + 131072 bytes each;
    // 0 puts all cells of a tile into one batch.
    static std::size_t batchSize(std::int64_t cellSize, std::uint64_t availableBytes);
    // Runs the network on one batch of cells of the patch and appends a row per cell to `store`.
    void runBatch(const image::ImageBase& patch, const std::vector<image::statistics::CellData>& batch,
                  DidarAdarFeatures& store) const;

    didar_adar::utils::ONNXModelManager m_model;
    // Empty until the creator copies the layer's in: both value ranges inverted, no levels.
    didar_adar::utils::IndexColorMapData m_renderingData;
    falseColorComposite::FalseColorCompositeData m_colorMap;
};

using TileComputerFactory = std::function<std::shared_ptr<TileComputer>(
    const geoimage::GeoImageTransformUnits&, const Eigen::Matrix3d&, std::pair<std::int64_t, std::int64_t>,
    std::pair<double, double>, std::int32_t, std::pair<float, float>)>;

// The factory's computer when set, else a network computer given the band mapping and the index
// colour map.
std::shared_ptr<TileComputer> createTileComputer(const falseColorComposite::FalseColorCompositeData& composite,
                                                 const geoimage::GeoImageTransformUnits& source,
                                                 std::pair<std::int64_t, std::int64_t> counts,
                                                 std::pair<double, double> extent,
                                                 const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                 std::pair<float, float> valueRange,
                                                 const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                 const TileComputerFactory& factory);

// The features of every grid cell of the raster; counts are (columns, rows). Throws
// std::domain_error when a cell is smaller than minCellSize pixels, and passes the reader's and
// the run's errors (a cancelled run included) through.
std::shared_ptr<DidarAdarFeatures> computeFeatures(imageio::GeoTiffReader& reader,
                                                   std::pair<std::int64_t, std::int64_t> counts,
                                                   const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                   std::pair<float, float> valueRange,
                                                   const std::function<bool(float)>& progress,
                                                   std::pair<std::int64_t, std::int64_t> tileSize,
                                                   std::int32_t minCellSize,
                                                   const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                   const falseColorComposite::FalseColorCompositeData& composite,
                                                   const TileComputerFactory& factory = {});
// The same on the GeoTIFF at a path (opened and closed here), with the layer's index colour map
// and false-colour band mapping that the network computer renders its patches with.
std::shared_ptr<DidarAdarFeatures> computeFeatures(const std::string& path,
                                                   std::pair<std::int32_t, std::int32_t> counts,
                                                   const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                   std::pair<float, float> valueRange,
                                                   const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                   const falseColorComposite::FalseColorCompositeData& composite,
                                                   const std::function<bool(float)>& progress,
                                                   std::pair<std::int64_t, std::int64_t> tileSize,
                                                   std::int32_t minCellSize);

// Cuts one cell (column, row) out of the raster along the grid's rotation and writes it as a TIFF
// without georeference; counts are (columns, rows). The band descriptions written, none when the
// read gave no image. Throws std::invalid_argument for a cell outside [0, count). `kernel` is the
// rotated read's resampling kernel (0 or 1).
std::vector<image::BandInfo> writeGridCell(imageio::GeoTiffReader& reader, std::pair<std::int64_t, std::int64_t> counts,
                                           const Eigen::Matrix3d& gridToPixel, std::pair<std::int64_t, std::int64_t> cell,
                                           std::string path, std::int32_t kernel);
// The magic tool's name for writeGridCell, the kernel given by pointer (none: 0).
inline std::vector<image::BandInfo> writeCellTiff(imageio::GeoTiffReader& reader,
                                                  std::pair<std::int64_t, std::int64_t> counts,
                                                  const Eigen::Matrix3d& gridToPixel,
                                                  std::pair<std::int64_t, std::int64_t> cell, std::string path,
                                                  const float* option)
{
    return writeGridCell(reader, counts, gridToPixel, cell, std::move(path),
                         static_cast<std::int32_t>(option ? *option : 0.0f));
}

} // namespace corv::didaradar
