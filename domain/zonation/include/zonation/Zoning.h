#pragma once

#include "zonation/ZonationTypes.h"

#include <QImage>

#include <opencv2/core/mat.hpp>

namespace corv::zonation {
struct ZonationRates;
}

namespace zonation {

// The zone of every cell that passes the exclusion, by the settings' mode (or 251 for every such
// cell with `cellsOnly`); appends the boundaries to settings.ranges and refills its histogram.
// Quantile zones split the cell values smoothed with radius `mergeCells`, so every zone keeps its
// share of the cells at any zone detail.
ZoneMap buildZoneMap(const corv::zonation::ZonationRates* rates, ZonationSettings& settings, bool cellsOnly);

// The smoothing radius of the zone image: `mergeCells`, except for quantile zones, whose values
// were smoothed before the split.
std::uint32_t zoneImageSmoothing(const ZonationSettings& settings);
// Whether a change of `mergeCells` changes the zone map itself (quantile zones), not only its image.
bool zoneMapFollowsSmoothing(const ZonationSettings& settings);

// The side x side zone image (Grayscale8), pixel (column, row) for cell (column, row); smoothed
// with radius `mergeCells` unless `cellsOnly`; empty cells (251) take no part in the smoothing.
QImage renderZoneImage(const ZoneMap& zoneMap, int side, bool cellsOnly, std::uint32_t mergeCells);

// Each non-zero cell becomes the rounded Gaussian-weighted mean of the non-zero values around it
// (kernel 2r + 1, OpenCV's default sigma); zero cells neither count nor change.
cv::Mat smoothZones(const cv::Mat& zones, std::uint32_t radius);
QImage smoothZones(const QImage& zones, std::uint32_t radius);

// The value zoned for a cell under the given statistic.
double cellValue(const CellStats& stats, IndexCellMode mode);

} // namespace zonation
