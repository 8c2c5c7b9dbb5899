/*
 * Sums raster values per zone and turns the sums into means. The zone image becomes a matrix in
 * which 0 means "do not count". A tiled run over the raster then calls back for each grid cell,
 * adds the cell's pixels to its zone's sum and count in a per-tile result, and merges that into
 * the total. Means are taken only at the end from sum and count, because averaging tile means
 * would weight tiles wrongly. A last step maps zone values to list rows.
 */
#include "targeted_operations/helpers/ZoneStatistics.h"

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/helpers/utils.h"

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
// Plugs the per-zone sums into the tiled computation of the base class. It keeps only a pointer to
// the zone matrix, which must therefore outlive the object.
class StatisticsComputation : public stats::Computation {
public:
    // The grid definition is a QObject and cannot be copied: the base copies its transform.
    StatisticsComputation(const corv::geoimage::GeoImageTransformUnits& source, const corv::image::GridDefinition& grid,
                          std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                          std::int32_t kernel, std::pair<float, float> range, const cv::Mat* zones)
        : Computation(source, grid.gridToPixelMatrix(), counts, extent, kernel, range),
          m_accumulator(std::make_shared<StatisticsResult>()), m_zones(zones)
    {
        // The base's result and m_accumulator are the same object, so merging through m_result
        // fills the accumulator.
        m_result = m_accumulator;
    }

protected:
    // Adds one grid cell's pixels to the sum of its zone. `cell` is (column, row), while the mask,
    // the band and the zone matrix are indexed row first.
    void processCell(const corv::imageio::InfoAndImage& tile, stats::Result& tileResult,
                     std::pair<std::int64_t, std::int64_t> cell, const corv::image::MaskMatrix& mask,
                     std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                     std::int64_t cellColumns) override
    {
        auto* result = dynamic_cast<StatisticsResult*>(&tileResult);
        if (!result)
            return;
        // The mask only decides whether the cell takes part: one set pixel is enough, and then all
        // pixels of the rectangle are considered.
        bool anyValid = false;
        for (std::int64_t y = rowOffset; y < rowOffset + cellRows && !anyValid; ++y)
            for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x)
                anyValid = anyValid || mask(y, x) != 0;
        if (!anyValid)
            return;
        const auto [column, row] = cell;
        if (!m_zones || m_zones->empty() || row < 0 || column < 0 || row >= m_zones->rows || column >= m_zones->cols)
            return;
        // Reads single bytes, so the matrix must be of type CV_8U, as zoneMatrix creates it.
        const int zone = m_zones->at<std::uint8_t>(static_cast<int>(row), static_cast<int>(column));
        if (zone == 0)
            return;
        const auto* image = tile.image->image();
        double sum = 0.0;
        std::uint32_t count = 0;
        const auto accumulate = [&](const auto& band) {
            for (std::int64_t y = rowOffset; y < rowOffset + cellRows; ++y)
                for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x) {
                    const double v = static_cast<double>(band(y, x));
                    // NaN needs its own test: both comparisons are false for it, and one NaN added
                    // would make the whole zone's sum NaN. The two range limits themselves are
                    // counted.
                    if (std::isnan(v) || v < m_valueRange.first || v > m_valueRange.second)
                        continue;
                    sum += v;
                    ++count;
                }
        };
        // Picks the typed image once, so the pixel loop runs without a cast per pixel. A pixel
        // type not listed here adds nothing.
        if (const auto* f = dynamic_cast<const corv::image::Image<float>*>(image))
            accumulate(f->band(0).pixels);
        else if (const auto* u8 = dynamic_cast<const corv::image::Image<std::uint8_t>*>(image))
            accumulate(u8->band(0).pixels);
        else if (const auto* u16 = dynamic_cast<const corv::image::Image<std::uint16_t>*>(image))
            accumulate(u16->band(0).pixels);
        else if (const auto* i32 = dynamic_cast<const corv::image::Image<std::int32_t>*>(image))
            accumulate(i32->band(0).pixels);
        // The entry is created even when count is 0, so a zone that was met but had no usable
        // values still appears in the result.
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
        // Adds sums and counts separately: 2 values summing to 1.0 and 6 summing to 1.8 give 2.8
        // over 8, a mean of 0.35, where the mean of the two tile means would be 0.4.
        for (const auto& [zone, value] : tile->zones) {
            auto& entry = total->zones[zone];
            entry.sum += value.sum;
            entry.count += value.count;
        }
    }

private:
    std::shared_ptr<StatisticsResult> m_accumulator;
    const cv::Mat* m_zones;
};

} // namespace corv::tops

namespace tops::helpers {

namespace stats = corv::image::statistics;
using corv::tops::StatisticsComputation;
using corv::tops::StatisticsResult;

// A null image gives an empty matrix, and processCell then skips every cell. Obstacles are mapped
// to 0 like outside cells, so later code has one value to test.
cv::Mat zoneMatrix(const QImage& zoneImage)
{
    cv::Mat zones = cv::Mat::zeros(zoneImage.height(), zoneImage.width(), CV_8UC1);
    if (zoneImage.isNull())
        return zones;
    const QImage gray = zoneImage.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        auto* out = zones.ptr<std::uint8_t>(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] != common::INVALID_AREA && line[x] != common::OBSTACLE)
                out[x] = line[x];
    }
    return zones;
}

std::shared_ptr<StatisticsResult> computeStatistics(const std::string& path, std::pair<std::int64_t, std::int64_t> counts,
                                                    const corv::image::GridDefinition& grid, std::int32_t kernel,
                                                    std::pair<float, float> range, const cv::Mat& zones,
                                                    const std::function<bool(float)>& progress,
                                                    std::pair<int, int> tileSize)
{
    // Drivers must be registered before the reader opens the raster; call_once makes this happen
    // once, even if several threads arrive together.
    static std::once_flag gdalDrivers;
    std::call_once(gdalDrivers, [] { GDALAllRegister(); });
    const auto extent = stats::gridExtentInPixels(grid.gridToPixelMatrix(), counts);
    corv::imageio::GeoTiffReader reader(path);
    StatisticsComputation computation(reader.geoImageTransformUnits(), grid, counts, extent, kernel, range, &zones);
    const auto result = stats::runComputation(reader, computation, corv::image::DimensionsT(tileSize.first, tileSize.second),
                                              progress ? progress : [](float) { return true; });
    auto typed = std::dynamic_pointer_cast<StatisticsResult>(result);
    // Callers get an empty result rather than a null pointer, so they can read zones without a
    // check.
    return typed ? typed : std::make_shared<StatisticsResult>();
}

// Replaces the content of `out`. A zone with sum 1.2 and count 4 gets 0.3; one with count 0 gets
// the no-value mark instead of a division by zero.
void meanIndicesByZone(const StatisticsResult& result, std::unordered_map<int, double>& out)
{
    out.clear();
    for (const auto& [zone, value] : result.zones)
        out[zone] = value.count > 0 ? value.sum / static_cast<double>(value.count) : utils::noValue;
}

std::vector<double> meanIndicesByRow(const std::unordered_map<int, double>& means)
{
    std::vector<double> rows(8, utils::noValue);
    for (const auto& [zone, mean] : means) {
        // Zone 3 goes to row 2 and the empty value 251 to row 7. A value that maps outside the
        // eight rows is dropped.
        const int row = zone == common::INNER_BOUNDARY ? 7 : zone - 1;
        if (row >= 0 && row < 8)
            rows[static_cast<std::size_t>(row)] = mean;
    }
    return rows;
}

} // namespace tops::helpers
