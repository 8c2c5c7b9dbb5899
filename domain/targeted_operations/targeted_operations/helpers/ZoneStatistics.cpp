#include "targeted_operations/helpers/ZoneStatistics.h"

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/helpers/Utils.h"

#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "kwimage/TileStatistics.h"

#include <gdal.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace corv::tops {

namespace stats = corv::image::statistics;
using ::tops::helpers::ZoneSum;
namespace common = ::tops::common;

// The sums of one tile, or of the whole run, per zone value.
struct StatisticsResult : stats::Result {
    std::map<int, ZoneSum> zones;
};

class StatisticsComputation : public stats::Computation {
public:
    StatisticsComputation(const corv::geoimage::GeoImageTransformUnits& source, const corv::image::GridDefinition& grid,
                          std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                          std::pair<float, float> range, const QImage& zones)
        : Computation(source, grid.gridToPixelMatrix(), counts, extent, corv::imageio::GeoTiffRotator::Nearest, range),
          m_zones(zones)
    {
        m_result = std::make_shared<StatisticsResult>();
    }

protected:
    void processCell(const corv::imageio::InfoAndImage& tile, stats::Result& tileResult,
                     std::pair<std::int64_t, std::int64_t> cell, const corv::image::MaskMatrix& mask,
                     std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                     std::int64_t cellColumns) override
    {
        auto* result = dynamic_cast<StatisticsResult*>(&tileResult);
        if (!result)
            return;
        bool anyValid = false;
        for (std::int64_t y = rowOffset; y < rowOffset + cellRows && !anyValid; ++y)
            for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x)
                anyValid = anyValid || mask(y, x) != 0;
        if (!anyValid)
            return;
        const auto [column, row] = cell;
        if (row < 0 || column < 0 || row >= m_zones.height() || column >= m_zones.width())
            return;
        const int zone = m_zones.constScanLine(static_cast<int>(row))[column];
        if (zone == common::INVALID_AREA || zone == common::OBSTACLE)
            return;
        const auto* image = tile.image->image();
        double sum = 0.0;
        std::int64_t count = 0;
        const auto accumulate = [&](const auto& band) {
            for (std::int64_t y = rowOffset; y < rowOffset + cellRows; ++y)
                for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x) {
                    const double v = static_cast<double>(band(y, x));
                    if (std::isnan(v) || v < m_valueRange.first || v > m_valueRange.second)
                        continue;
                    sum += v;
                    ++count;
                }
        };
        if (const auto* f = dynamic_cast<const corv::image::Image<float>*>(image))
            accumulate(f->band(0).pixels);
        else if (const auto* u8 = dynamic_cast<const corv::image::Image<std::uint8_t>*>(image))
            accumulate(u8->band(0).pixels);
        else if (const auto* u16 = dynamic_cast<const corv::image::Image<std::uint16_t>*>(image))
            accumulate(u16->band(0).pixels);
        else if (const auto* i32 = dynamic_cast<const corv::image::Image<std::int32_t>*>(image))
            accumulate(i32->band(0).pixels);
        auto& entry = result->zones[zone];
        entry.sum += sum;
        entry.count += count;
    }
    std::shared_ptr<stats::Result> newTileResult() override { return std::make_shared<StatisticsResult>(); }
    void mergeTileResult(std::shared_ptr<stats::Result>&& tileResult) override
    {
        const auto* tile = dynamic_cast<StatisticsResult*>(tileResult.get());
        auto* total = dynamic_cast<StatisticsResult*>(m_result.get());
        if (!tile || !total)
            return;
        for (const auto& [zone, value] : tile->zones) {
            auto& entry = total->zones[zone];
            entry.sum += value.sum;
            entry.count += value.count;
        }
    }

private:
    const QImage& m_zones;
};

} // namespace corv::tops

namespace tops::helpers {

namespace stats = corv::image::statistics;
using corv::tops::StatisticsComputation;
using corv::tops::StatisticsResult;

std::map<int, ZoneSum> computeStatistics(const std::string& rasterPath, const corv::image::GridDefinition& grid,
                                             const QImage& zoneImage, float minValue, float maxValue,
                                             const std::function<bool(float)>& progress)
{
    const std::int64_t n = grid.numberOfCells();
    if (n <= 0 || zoneImage.isNull())
        throw std::runtime_error("no zone grid to compute statistics for");
    const QImage zones = zoneImage.convertToFormat(QImage::Format_Grayscale8);
    static std::once_flag gdalDrivers;
    std::call_once(gdalDrivers, [] { GDALAllRegister(); });
    corv::imageio::GeoTiffReader reader(rasterPath);
    const double pixelSize = reader.geoImageTransform().pixelSizeInMeters();
    if (!(pixelSize > 0) || !std::isfinite(pixelSize))
        throw std::runtime_error("the raster has no usable pixel size");
    const double cellPixels = grid.cellSize() / pixelSize;
    StatisticsComputation computation(reader.geoImageTransformUnits(), grid, {n, n},
                                      {static_cast<double>(n) * cellPixels, static_cast<double>(n) * cellPixels},
                                      {minValue, maxValue}, zones);
    const auto result = stats::runComputation(reader, computation, corv::image::DimensionsT(4000, 4000),
                                              progress ? progress : [](float) { return true; });
    const auto* typed = dynamic_cast<StatisticsResult*>(result.get());
    return typed ? typed->zones : std::map<int, ZoneSum>{};
}

std::map<int, double> meanIndicesByZone(const std::map<int, ZoneSum>& sums)
{
    std::map<int, double> means;
    for (const auto& [zone, value] : sums)
        means[zone] = value.count > 0 ? value.sum / static_cast<double>(value.count) : utils::noValue;
    return means;
}

std::vector<double> meanIndicesByRow(const std::map<int, double>& means)
{
    std::vector<double> rows(8, utils::noValue);
    for (const auto& [zone, mean] : means) {
        const int row = zone == common::INNER_BOUNDARY ? 7 : zone - 1;
        if (row >= 0 && row < 8)
            rows[static_cast<std::size_t>(row)] = mean;
    }
    return rows;
}

} // namespace tops::helpers
