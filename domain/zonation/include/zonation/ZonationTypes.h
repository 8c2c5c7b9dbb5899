#pragma once

#include "image/Histogram.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

// Enumerations of the zonation settings pages (QML "Zonation").
namespace zonation {
Q_NAMESPACE
// QML writes the enumeration name with each key.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// Which statistic of a cell's pixels is zoned.
enum class IndexCellMode : int { MEAN = 0, MIN = 1, MAX = 2 };
Q_ENUM_NS(IndexCellMode)

// How the zone boundaries are found: equal intervals, equal cell counts, or given by the user.
enum class BinGenerationMode : int { LINEAR = 0, QUANTILE = 1, MANUAL = 2 };
Q_ENUM_NS(BinGenerationMode)

// Zone value of a cell inside the field without a zone, and of every cell in the cells-only preview.
inline constexpr int kEmptyCell = 251;

} // namespace zonation

// What the zonation settings controller hands to the zonation: counted pixel range, zoned value
// range, zone count, exclusion, statistic, smoothing and boundary mode; `histogram` and `ranges`
// are filled by the zoning (`ranges` is the input in MANUAL mode).
struct ZonationSettings {
    float valueMin = 0.0f;
    float valueMax = 0.0f;
    float histogramMinValue = 0.0f;
    float histogramMaxValue = 0.0f;
    std::uint32_t numberOfRates = 0;
    std::uint32_t exclusionPixels = 0;
    // For analytics only; the zoning never reads it.
    std::int32_t exclusionPercentage = 0;
    zonation::IndexCellMode indexCellMode = zonation::IndexCellMode::MEAN;
    std::uint32_t mergeCells = 0;
    zonation::BinGenerationMode binGenerationMode = zonation::BinGenerationMode::LINEAR;
    bool computeHistogram = false;
    corv::image::Histogram<std::uint64_t> histogram;
    std::vector<double> ranges;

    // One bin per 0.001 of [valueMin, valueMax] (clamped to 1 .. 1,000,000 so a wide range cannot
    // overflow); the range widened by 0.0001 each side. Bins that exist keep their counts.
    int resetHistogram();
    void addToHistogram(double x, int binCount);
};

// How one settings update is shown.
struct PreviewSettings {
    bool cellsOnly = false;
    bool resetRange = false;
    bool keepZoneMap = false;
    bool notifyAfterApply = false;
};

// Statistics of the counted pixels under one grid cell (min and max hold float-precision values).
struct CellStats {
    double max = 0.0;
    double min = 0.0;
    double mean = 0.0;
    std::int32_t count = 0;
};

namespace zonation {

// A cell as (column, row).
using CellKey = std::pair<std::int64_t, std::int64_t>;

struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const noexcept
    {
        return std::hash<std::int64_t>()(key.first * 1000003 + key.second);
    }
};

// Zone value per cell; a cell that is absent is 0 (outside, or too few counted pixels).
using ZoneMap = std::unordered_map<CellKey, int, CellKeyHash>;
using CellStatsMap = std::unordered_map<CellKey, CellStats, CellKeyHash>;

} // namespace zonation
