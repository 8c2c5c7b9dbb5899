/*
 * Records in a surface model's raster which heights the photos measured and which were filled from
 * a ground model, as a mask inside the file plus counts and percentages in its metadata. Marking
 * opens the file for update and goes row by row, asking a caller's predicate about each cell with
 * a valid height. Carrying the marks to a resized copy runs the same loop with a predicate that
 * looks them up in the source's mask. The stored counts are what later reads rely on, so they are
 * set only after the last row has been written. Because the mask makes filled heights look invalid
 * to GDAL, overviews are rebuilt through a view that leaves it out.
 */
#include "imageio/FilledCells.h"
#include "imageio/TiffWriter.h"
#include "WriteFailure.h"
#include "utils/Numbers.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <gdal_vrt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace corv::imageio {

namespace {

// Lets a unique_ptr own a GDAL handle, so the dataset is closed on each way out, thrown errors
// included. Closing also writes out what GDAL still holds in its cache.
struct DatasetCloser {
    void operator()(void* dataset) const
    {
        if (dataset)
            GDALClose(dataset);
    }
};
using Dataset = std::unique_ptr<void, DatasetCloser>;

// Whole percents, where rounding would not hide that a share is neither nothing nor all.
long percentText(std::uint64_t part, std::uint64_t whole)
{
    // `whole` must be above zero. 1 of 1000 rounds to 0 and is shown as 1; 999 of 1000 rounds to
    // 100 and is shown as 99.
    const long rounded = std::lround(100.0 * double(part) / double(whole));
    if (part > 0 && rounded == 0)
        return 1;
    if (part < whole && rounded == 100)
        return 99;
    return rounded;
}

// The file's percentages take "." under any locale (printf followed the user's C locale: "63,1"
// under German).
std::string fixed(double value)
{
    return corv::utils::classicFixed(value, 1);
}

} // namespace

// Gives an empty text when the shares are not known. The two percentages are rounded separately
// and may add up to 101: 125 and 875 of 1000 cells read 13 % and 88 %.
std::string describeShares(const SurfaceModelShares& shares)
{
    if (!shares.known())
        return {};
    return std::to_string(percentText(shares.measured, shares.cells)) + " % measured by the photos, " +
           std::to_string(percentText(shares.filled(), shares.cells)) + " % filled from the ground model";
}

namespace {

// Marks the cells of the opened surface model: `measured` answers for a cell with a height, given
// its column, row and centre (X, Y) in the file's coordinates.
SurfaceModelShares markCells(GDALDatasetH dataset, const std::string& path,
                             const std::function<bool(int, int, double, double)>& measured,
                             const std::string& filledFrom)
{
    if (GDALGetRasterCount(dataset) < 1)
        throw std::runtime_error("The surface model " + path + " has no band");
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    // GDAL's default transform, kept when the file has none: X and Y are then plain column and row
    // positions.
    double transform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    GDALGetGeoTransform(dataset, transform);
    // The mask inside the file, not in a side file that a copy of the layer would leave behind.
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", "YES");
    const CPLErr created = GDALCreateDatasetMaskBand(dataset, GMF_PER_DATASET);
    // Cleared before the result is checked, so that the throw below can't leave the option set for
    // later files on this thread.
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", nullptr);
    if (created != CE_None) {
        // When fullDiskReason has a text, it replaces GDAL's message; an empty one means the cause
        // lies elsewhere.
        const std::string full = fullDiskReason(path);
        throw std::runtime_error(full.empty() ? "The surface model " + path + " cannot take a mask: " + CPLGetLastErrorMsg() : full);
    }
    // Fetched after the mask was created; before that, GDAL would hand out a mask derived from the
    // no-data value or one marking all cells as valid.
    GDALRasterBandH mask = GDALGetMaskBand(band);
    const int width = GDALGetRasterXSize(dataset), height = GDALGetRasterYSize(dataset);
    std::vector<float> heights(static_cast<std::size_t>(width));
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(width));
    SurfaceModelShares shares;
    for (int row = 0; row < height; ++row) {
        if (GDALRasterIO(band, GF_Read, 0, row, width, 1, heights.data(), width, 1, GDT_Float32, 0, 0) != CE_None)
            throw std::runtime_error("Cannot read the surface model " + path + ": " + CPLGetLastErrorMsg());
        for (int col = 0; col < width; ++col) {
            const float z = heights[static_cast<std::size_t>(col)];
            const bool valid = std::isfinite(z) && !(hasNoData && double(z) == noData);
            // Half a cell is added to reach the centre. With an origin X of 500000 and cells of
            // 0.5, column 3 gives 500001.75.
            const double u = col + 0.5, v = row + 0.5;
            // The predicate is asked only about valid cells, so `measured` can't exceed `cells`.
            const bool seen = valid && measured(col, row, transform[0] + u * transform[1] + v * transform[2],
                                                transform[3] + u * transform[4] + v * transform[5]);
            // The mask's 0 covers both filled cells and cells without a height; only the no-data
            // value tells them apart. For a measured, a filled and an empty cell the marks are
            // 255, 0, 0, with 2 cells counted and 1 measured.
            marks[static_cast<std::size_t>(col)] = seen ? 255 : 0;
            shares.cells += valid ? 1 : 0;
            shares.measured += seen ? 1 : 0;
        }
        if (GDALRasterIO(mask, GF_Write, 0, row, width, 1, marks.data(), width, 1, GDT_Byte, 0, 0) != CE_None) {
            const std::string full = fullDiskReason(path);
            throw std::runtime_error(full.empty() ? "Cannot write the mask of the surface model " + path + ": " +
                                                        CPLGetLastErrorMsg()
                                                  : full);
        }
    }
    GDALSetMetadataItem(dataset, kSurfaceCellsItem, std::to_string(shares.cells).c_str(), nullptr);
    GDALSetMetadataItem(dataset, kMeasuredCellsItem, std::to_string(shares.measured).c_str(), nullptr);
    GDALSetMetadataItem(dataset, kMeasuredPercentItem, fixed(shares.measuredPercent()).c_str(), nullptr);
    GDALSetMetadataItem(dataset, kFilledPercentItem, fixed(shares.filledPercent()).c_str(), nullptr);
    GDALSetMetadataItem(dataset, kFilledFromItem, filledFrom.c_str(), nullptr);
    GDALSetMetadataItem(dataset, kMaskItem,
                        "255: height measured by the photos; 0: height filled from the ground model, or none", nullptr);
    GDALFlushCache(dataset);
    return shares;
}

Dataset openForUpdate(const std::string& path)
{
    // Clears earlier errors so that the message thrown below comes from this attempt.
    CPLErrorReset();
    Dataset dataset(GDALOpen(path.c_str(), GA_Update));
    if (!dataset)
        throw std::runtime_error("Cannot open the surface model " + path + " to mark its filled cells: " +
                                 CPLGetLastErrorMsg());
    return dataset;
}

} // namespace

// Passes only the cell's centre on to the caller's test, in the file's own coordinates. Throws
// when the file can't be opened for update, read or given its mask.
SurfaceModelShares markFilledCells(const std::string& path, const std::function<bool(double, double)>& measured,
                                   const std::string& filledFrom)
{
    const Dataset dataset = openForUpdate(path);
    return markCells(
        dataset.get(), path, [&measured](int, int, double x, double y) { return measured(x, y); }, filledFrom);
}

// Returns false, with the destination untouched, when the source has no recorded shares or can't
// be read as a raster. Trouble with the destination throws instead. The shares are counted afresh
// over the copy's own cells, so they can differ from the source's.
bool carryFilledCells(const std::string& source, const std::string& destination)
{
    if (!readSurfaceModelShares(source).known())
        return false;
    const Dataset from(GDALOpen(source.c_str(), GA_ReadOnly));
    if (!from || GDALGetRasterCount(from.get()) < 1)
        return false;
    // The text belongs to `from`, which has to stay open until markCells has stored it in the
    // copy.
    const char* filledFrom = GDALGetMetadataItem(from.get(), kFilledFromItem, nullptr);
    const Dataset dataset = openForUpdate(destination);
    // The source's marks at the copy's size, cell for cell where the sizes agree.
    const int width = GDALGetRasterXSize(dataset.get()), height = GDALGetRasterYSize(dataset.get());
    // Holds the marks of the whole copy at once, one byte per cell: 10000 by 10000 cells take
    // about 100 MB.
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The copy covers the source from its corner, whole copy cells of `scale` source cells.
    double sourceTransform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, transform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    GDALGetGeoTransform(from.get(), sourceTransform);
    GDALGetGeoTransform(dataset.get(), transform);
    const double scale = sourceTransform[1] != 0.0 ? transform[1] / sourceTransform[1] : 1.0;
    // A copy 250 cells wide at scale 4 covers 1000 source columns; with 1001 in the source, the
    // last is left out. The minimum keeps the window inside the source when the copy was rounded
    // up, as 251 * 4 = 1004 would overrun it.
    const int sourceWidth = std::min(GDALGetRasterXSize(from.get()), static_cast<int>(std::lround(width * scale)));
    const int sourceHeight = std::min(GDALGetRasterYSize(from.get()), static_cast<int>(std::lround(height * scale)));
    GDALRasterBandH mask = GDALGetMaskBand(GDALGetRasterBand(from.get(), 1));
    // GDAL resizes by nearest neighbour unless told otherwise, so each mark stays 255 or 0 and the
    // test for 255 below holds.
    if (GDALRasterIO(mask, GF_Read, 0, 0, sourceWidth, sourceHeight, marks.data(), width, height, GDT_Byte, 0, 0) !=
        CE_None)
        throw std::runtime_error("Cannot read the mask of the surface model " + source + ": " + CPLGetLastErrorMsg());
    markCells(
        dataset.get(), destination,
        [&](int col, int row, double, double) {
            return marks[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] ==
                   255;
        },
        filledFrom ? filledFrom : "");
    return true;
}

// Accepts a null handle. The mask item is what tells this mask from one with another meaning.
bool marksFilledCells(void* dataset)
{
    return dataset && GDALGetMetadataItem(dataset, kMaskItem, nullptr) != nullptr && GDALGetRasterCount(dataset) > 0;
}

// Refills the overview levels that exist and creates none; with no levels there is nothing to do
// and it succeeds. The dataset must have a band. Read through its own mask, filled cells would
// count as invalid and drop out of the coarser levels.
bool regenerateOverviewsOverHeights(void* dataset, const std::string& resampling,
                                    int (*progress)(double, const char*, void*), void* progressData)
{
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    const int levels = GDALGetOverviewCount(band);
    if (levels < 1)
        return true;
    std::vector<GDALRasterBandH> overviews;
    for (int i = 0; i < levels; ++i)
        overviews.push_back(GDALGetOverview(band, i));
    // A view of the heights without the mask: its validity is the no-data value.
    const int width = GDALGetRasterXSize(dataset), height = GDALGetRasterYSize(dataset);
    GDALDriverH vrtDriver = GDALGetDriverByName("VRT");
    if (!vrtDriver)
        return false;
    // An empty name keeps the view in memory. It reads from `band`, so the caller's dataset has to
    // stay open while it is in use.
    const Dataset view(GDALCreate(vrtDriver, "", width, height, 0, GDT_Float32, nullptr));
    if (!view || GDALAddBand(view.get(), GDT_Float32, nullptr) != CE_None)
        return false;
    GDALRasterBandH heights = GDALGetRasterBand(view.get(), 1);
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    // Without this the view would treat the no-data number as a real height and blend it into the
    // overviews.
    if (hasNoData)
        GDALSetRasterNoDataValue(heights, noData);
    if (VRTAddSimpleSource(heights, band, 0, 0, width, height, 0, 0, width, height, "near",
                           hasNoData ? noData : VRT_NODATA_UNSET) != CE_None)
        return false;
    return GDALRegenerateOverviews(heights, levels, overviews.data(), resampling.c_str(), progress, progressData) ==
           CE_None;
}

// A file that can't be opened, or lacks either count, gives default shares instead of an error,
// which lets carryFilledCells use this as its first check.
SurfaceModelShares readSurfaceModelShares(const std::string& path)
{
    const Dataset dataset(GDALOpen(path.c_str(), GA_ReadOnly));
    SurfaceModelShares shares;
    if (!dataset)
        return shares;
    const char* cells = GDALGetMetadataItem(dataset.get(), kSurfaceCellsItem, nullptr);
    const char* measured = GDALGetMetadataItem(dataset.get(), kMeasuredCellsItem, nullptr);
    if (!cells || !measured)
        return shares;
    shares.cells = std::strtoull(cells, nullptr, 10);
    // Limits the measured count to the cell count, since metadata can hold any text: 120 measured
    // of 100 cells is read as 100.
    shares.measured = std::min<std::uint64_t>(std::strtoull(measured, nullptr, 10), shares.cells);
    return shares;
}

} // namespace corv::imageio
