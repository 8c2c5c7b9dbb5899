#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corv::imageio {

// What the photos measured of a surface model: its cells with a height, and of them those whose
// height rests on what the photos saw; the others were filled from a ground model.
struct SurfaceModelShares {
    std::uint64_t cells = 0;
    std::uint64_t measured = 0;

    bool known() const { return cells > 0; }
    std::uint64_t filled() const { return cells - measured; }
    double measuredPercent() const { return known() ? 100.0 * double(measured) / double(cells) : 0.0; }
    double filledPercent() const { return known() ? 100.0 * double(filled()) / double(cells) : 0.0; }
};

// The GDAL metadata items of a surface model whose filled cells are marked.
inline constexpr const char* kSurfaceCellsItem = "SURFACE_CELLS_WITH_HEIGHT";
inline constexpr const char* kMeasuredCellsItem = "SURFACE_MEASURED_CELLS";
inline constexpr const char* kMeasuredPercentItem = "SURFACE_MEASURED_PERCENT";
inline constexpr const char* kFilledPercentItem = "SURFACE_FILLED_PERCENT";
inline constexpr const char* kFilledFromItem = "SURFACE_FILLED_FROM";
inline constexpr const char* kMaskItem = "SURFACE_MASK";

// "38 % measured by the photos, 62 % filled from the ground model" (whole percents; a share
// that is not zero never shows as 0 % nor one that is not all as 100 %).
std::string describeShares(const SurfaceModelShares& shares);

// Marks the cells of the surface-model GeoTIFF at `path` (band 1, float, with its no-data value)
// that the photos did not measure: `measured` answers for the centre (X, Y) of a cell with a
// height, in the file's coordinates. The file gets an internal mask of the whole raster (255
// where the photos measured the height, 0 where it was filled or there is none) and the metadata
// items above: the counts, the shares in percent, `filledFrom` and what the mask holds. Returns the
// counts; std::runtime_error when the file cannot be opened for update or cannot take the mask.
SurfaceModelShares markFilledCells(const std::string& path, const std::function<bool(double, double)>& measured,
                                   const std::string& filledFrom);

// Gives the copy at `destination` of a surface model whose filled cells are marked (at the same
// size or reduced) the source's marks: its mask at the copy's size, the counts of the copy's
// cells, the shares and what filled them. False when the source carries no marks; the errors of
// markFilledCells.
bool carryFilledCells(const std::string& source, const std::string& destination);

// Whether the open GDAL dataset is a surface model whose filled cells are marked (its mask tells
// measured cells from filled ones, not cells with a height from those without).
bool marksFilledCells(void* dataset);

// Computes the overview levels of band 1 of such a surface model again with `resampling` over every
// cell with a height, as its no-data value tells them, so that reduced reads (the map) show the
// filled heights too; GDAL builds them over the mask's measured cells only. The mask's own levels
// stay. False when GDAL fails or `progress` (GDAL's progress function and its data) stops it.
bool regenerateOverviewsOverHeights(void* dataset, const std::string& resampling,
                                    int (*progress)(double, const char*, void*), void* progressData);

// The counts that a surface model's metadata items give; unknown (no cells) when the file has
// none or cannot be opened.
SurfaceModelShares readSurfaceModelShares(const std::string& path);

} // namespace corv::imageio
