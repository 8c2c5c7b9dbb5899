#include "zonation/Zoning.h"

#include "zonation/ZonationComputation.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zonation {
namespace {

bool passesExclusion(const CellStats& stats, const ZonationSettings& settings)
{
    return static_cast<std::uint32_t>(std::max(stats.count, 0)) >= settings.exclusionPixels;
}

bool outsideZonedRange(double x, const ZonationSettings& settings)
{
    return x < static_cast<double>(settings.histogramMinValue) || x > static_cast<double>(settings.histogramMaxValue);
}

void fillHistogram(const corv::zonation::ZonationRates& rates, ZonationSettings& settings)
{
    const int bins = settings.resetHistogram();
    for (const auto& [cell, stats] : rates.cells)
        if (passesExclusion(stats, settings))
            settings.addToHistogram(cellValue(stats, settings.indexCellMode), bins);
}

// Every counted cell is empty: there are no zones to divide the range into.
void zoneNothing(const corv::zonation::ZonationRates& rates, const ZonationSettings& settings, ZoneMap& map)
{
    for (const auto& [cell, stats] : rates.cells)
        if (passesExclusion(stats, settings))
            map[cell] = kEmptyCell;
}

void zoneLinear(const corv::zonation::ZonationRates& rates, ZonationSettings& settings, ZoneMap& map)
{
    if (settings.computeHistogram)
        fillHistogram(rates, settings);
    const std::uint32_t n = settings.numberOfRates;
    if (n == 0) {
        zoneNothing(rates, settings, map);
        return;
    }
    const float width = std::fabs(settings.histogramMaxValue - settings.histogramMinValue);
    const double low = settings.histogramMinValue;
    const double high = settings.histogramMaxValue;
    for (const auto& [cell, stats] : rates.cells) {
        if (!passesExclusion(stats, settings))
            continue;
        const double x = cellValue(stats, settings.indexCellMode);
        if (outsideZonedRange(x, settings) || std::isnan(x)) {
            map[cell] = kEmptyCell;
            continue;
        }
        if (width == 0.0f) {
            map[cell] = 0;
            continue;
        }
        const double share = std::fabs(x - low) / static_cast<double>(width) / (1.0 / static_cast<double>(n));
        int zone = static_cast<int>(std::trunc(share)) + (x == high ? 0 : 1);
        // The width is a float and may be a hair narrower (or wider) than the double distance of
        // the bounds: a value near the top would then land in zone n + 1, and one on the top of a
        // single zone in zone 0, zones that have no rate and that the exports leave untreated.
        zone = std::clamp(zone, 1, static_cast<int>(n));
        map[cell] = zone;
    }
    const float step = width / static_cast<float>(n);
    for (std::uint32_t i = 0; i < n; ++i)
        settings.ranges.push_back(low + static_cast<double>(i) * static_cast<double>(step));
    settings.ranges.push_back(high);
}

// Each value replaced by the Gaussian-weighted mean of the values of the listed cells around it,
// with the kernel the zone smoothing uses; cells not listed neither count nor change.
void smoothValues(std::vector<std::pair<double, CellKey>>& cells, std::uint32_t radius)
{
    if (radius == 0 || cells.empty())
        return;
    std::int64_t left = cells.front().second.first, right = left;
    std::int64_t top = cells.front().second.second, bottom = top;
    for (const auto& [x, cell] : cells) {
        left = std::min(left, cell.first);
        right = std::max(right, cell.first);
        top = std::min(top, cell.second);
        bottom = std::max(bottom, cell.second);
    }
    const int width = static_cast<int>(right - left + 1);
    const int height = static_cast<int>(bottom - top + 1);
    cv::Mat values = cv::Mat::zeros(height, width, CV_64F);
    cv::Mat present = cv::Mat::zeros(height, width, CV_64F);
    for (const auto& [x, cell] : cells) {
        values.at<double>(static_cast<int>(cell.second - top), static_cast<int>(cell.first - left)) = x;
        present.at<double>(static_cast<int>(cell.second - top), static_cast<int>(cell.first - left)) = 1.0;
    }
    const int k = static_cast<int>(2 * radius + 1);
    cv::Mat sums;
    cv::Mat weights;
    cv::GaussianBlur(values, sums, cv::Size(k, k), 0, 0, cv::BORDER_CONSTANT);
    cv::GaussianBlur(present, weights, cv::Size(k, k), 0, 0, cv::BORDER_CONSTANT);
    for (auto& [x, cell] : cells) {
        const int r = static_cast<int>(cell.second - top);
        const int c = static_cast<int>(cell.first - left);
        x = sums.at<double>(r, c) / weights.at<double>(r, c);
    }
}

void zoneQuantile(const corv::zonation::ZonationRates& rates, ZonationSettings& settings, ZoneMap& map)
{
    if (settings.computeHistogram)
        fillHistogram(rates, settings);
    const std::uint32_t n = settings.numberOfRates;
    if (n == 0) {
        zoneNothing(rates, settings, map);
        return;
    }
    std::vector<std::pair<double, CellKey>> inRange;
    for (const auto& [cell, stats] : rates.cells) {
        if (!passesExclusion(stats, settings))
            continue;
        const double x = cellValue(stats, settings.indexCellMode);
        if (outsideZonedRange(x, settings) || std::isnan(x))
            map[cell] = kEmptyCell;
        else
            inRange.emplace_back(x, cell);
    }
    // Coarser detail smooths the values before they are split: smoothing the zones afterwards
    // would draw the cells of the outer zones into the middle ones, and the user's quantile zones
    // would no longer hold equal shares of the field.
    smoothValues(inRange, settings.mergeCells);
    // Sorted by value, ties by cell, so the same cells give the same zones on every run.
    std::sort(inRange.begin(), inRange.end());
    const std::size_t k = inRange.size();
    settings.ranges.push_back(settings.histogramMinValue);
    if (k > 0) {
        // Equal shares: each zone takes the next k / n cells (rounded up) of the sorted values, and
        // the value that opens a zone is its lower boundary.
        const std::size_t perZone = (k + n - 1) / n;
        for (std::size_t i = 0; i < k; ++i) {
            map[inRange[i].second] = static_cast<int>(i / perZone) + 1;
            if (i > 0 && i % perZone == 0)
                settings.ranges.push_back(inRange[i].first);
        }
    }
    settings.ranges.push_back(settings.histogramMaxValue);
}

void zoneManual(const corv::zonation::ZonationRates& rates, ZonationSettings& settings, ZoneMap& map)
{
    if (settings.ranges.empty()) {
        zoneLinear(rates, settings, map);
        return;
    }
    fillHistogram(rates, settings);
    const auto& bounds = settings.ranges;
    const std::size_t intervals = bounds.size() - 1;
    for (const auto& [cell, stats] : rates.cells) {
        if (!passesExclusion(stats, settings))
            continue;
        const double x = cellValue(stats, settings.indexCellMode);
        int zone = kEmptyCell;
        for (std::size_t i = 1; i <= intervals; ++i)
            if (bounds[i - 1] <= x && x <= bounds[i]) {
                zone = static_cast<int>(i);
                break;
            }
        map[cell] = zone;
    }
}

} // namespace

double cellValue(const CellStats& stats, IndexCellMode mode)
{
    switch (mode) {
    case IndexCellMode::MEAN:
        return stats.mean;
    case IndexCellMode::MIN:
        return stats.min;
    case IndexCellMode::MAX:
        return stats.max;
    }
    return 0.0;
}

std::uint32_t zoneImageSmoothing(const ZonationSettings& settings)
{
    return settings.binGenerationMode == BinGenerationMode::QUANTILE ? 0 : settings.mergeCells;
}

bool zoneMapFollowsSmoothing(const ZonationSettings& settings)
{
    return settings.binGenerationMode == BinGenerationMode::QUANTILE;
}

ZoneMap buildZoneMap(const corv::zonation::ZonationRates* rates, ZonationSettings& settings, bool cellsOnly)
{
    ZoneMap map;
    if (!rates)
        return map;
    map.reserve(rates->cells.size());
    if (cellsOnly) {
        zoneNothing(*rates, settings, map);
        return map;
    }
    switch (settings.binGenerationMode) {
    case BinGenerationMode::LINEAR:
        zoneLinear(*rates, settings, map);
        break;
    case BinGenerationMode::QUANTILE:
        zoneQuantile(*rates, settings, map);
        break;
    case BinGenerationMode::MANUAL:
        zoneManual(*rates, settings, map);
        break;
    }
    return map;
}

cv::Mat smoothZones(const cv::Mat& zones, std::uint32_t radius)
{
    if (radius == 0 || zones.empty())
        return zones.clone();
    const int k = static_cast<int>(2 * radius + 1);
    cv::Mat values;
    zones.convertTo(values, CV_64F);
    cv::Mat blurred;
    cv::GaussianBlur(values, blurred, cv::Size(k, k), 0, 0, cv::BORDER_CONSTANT);
    cv::Mat present = cv::Mat::zeros(values.size(), CV_64F);
    present.setTo(1.0, zones != 0);
    cv::Mat weights;
    cv::GaussianBlur(present, weights, cv::Size(k, k), 0, 0, cv::BORDER_CONSTANT);
    cv::Mat ratio;
    cv::divide(blurred, weights, ratio);
    cv::Mat out;
    ratio.convertTo(out, CV_8U); // rounds to nearest, ties to even, and saturates
    out.setTo(0, zones == 0);
    return out;
}

QImage smoothZones(const QImage& zones, std::uint32_t radius)
{
    const QImage grey = zones.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat in(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                     static_cast<std::size_t>(grey.bytesPerLine()));
    const cv::Mat out = smoothZones(in, radius);
    QImage result(out.cols, out.rows, QImage::Format_Grayscale8);
    for (int r = 0; r < out.rows; ++r)
        std::copy_n(out.ptr<uchar>(r), out.cols, result.scanLine(r));
    return result;
}

QImage renderZoneImage(const ZoneMap& zoneMap, int side, bool cellsOnly, std::uint32_t mergeCells)
{
    if (side <= 0)
        return {};
    cv::Mat zones = cv::Mat::zeros(side, side, CV_8UC1);
    std::vector<CellKey> empty;
    for (const auto& [cell, value] : zoneMap) {
        const auto [column, row] = cell;
        if (column < 0 || row < 0 || column >= side || row >= side)
            continue;
        if (value == kEmptyCell)
            empty.push_back(cell);
        else
            zones.at<uchar>(static_cast<int>(row), static_cast<int>(column)) =
                static_cast<uchar>(std::clamp(value, 0, 255));
    }
    if (!cellsOnly)
        zones = smoothZones(zones, mergeCells);
    for (const auto& [column, row] : empty)
        zones.at<uchar>(static_cast<int>(row), static_cast<int>(column)) = static_cast<uchar>(kEmptyCell);
    QImage image(side, side, QImage::Format_Grayscale8);
    for (int r = 0; r < side; ++r)
        std::copy_n(zones.ptr<uchar>(r), side, image.scanLine(r));
    return image;
}

} // namespace zonation
