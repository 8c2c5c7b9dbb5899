#pragma once

#include "zonation/ZonationTypes.h"

#include "kwimage/TileStatistics.h"

#include <functional>
#include <memory>
#include <string>

namespace corv::image {
class GridDefinition;
}

namespace corv::zonation {

// Statistics of every grid cell with at least one counted pixel.
struct ZonationRates : image::statistics::Result {
    ::zonation::CellStatsMap cells;
};

// Cell statistics of a one-band raster along a zone grid, tile by tile on several threads.
// Pixels count when they are not NaN and lie in {valueMin, valueMax} of the settings.
class ZonationComputation : public image::statistics::Computation {
public:
    ZonationComputation(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                        std::pair<std::int64_t, std::int64_t> cellCount, std::pair<double, double> gridSizeInPixels,
                        std::int32_t kernelType, std::pair<float, float> valueRange, const ZonationSettings* settings);

protected:
    void processCell(const imageio::InfoAndImage& tile, image::statistics::Result& tileResult,
                     std::pair<std::int64_t, std::int64_t> cell, const image::MaskMatrix& mask,
                     std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                     std::int64_t cellColumns) override;
    std::shared_ptr<image::statistics::Result> newTileResult() override;
    void mergeTileResult(std::shared_ptr<image::statistics::Result>&& tileResult) override;

private:
    const ZonationSettings* m_settings;
};

// Layer pixel (x, y) -> pixel of `raster`, where `raster` covers part of the same ground (a window
// of the layer, or a resampled copy).
Eigen::Matrix3d layerPixelsToRaster(const geoimage::GeoImageTransform& layer, const geoimage::GeoImageTransform& raster);

// Runs the computation over the GeoTIFF at `path` for `grid`, a grid over the layer that `path`
// was cut or resampled from: the cells are that grid's cells (tiles of 4000 x 4000 pixels).
// Throws std::runtime_error when the raster cannot be read, has no usable pixel size, the grid
// is empty, or the run fails or is stopped through `progress`.
std::shared_ptr<ZonationRates> computeZonationRates(const std::string& path, const image::GridDefinition& grid,
                                                    const ZonationSettings& settings,
                                                    const std::function<bool(float)>& progress);

} // namespace corv::zonation
