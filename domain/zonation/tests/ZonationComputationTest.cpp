#include "zonation/ZonationComputation.h"
#include "zonation/Zoning.h"

#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <Eigen/LU>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <limits>
#include <map>
#include <vector>

using corv::zonation::ZonationRates;

namespace {

struct Reference {
    double sum = 0;
    double min = 1e300;
    double max = -1e300;
    int count = 0;
};

// Cell statistics read independently through GDAL: every source pixel goes to the cell that
// holds its centre (the inverse of the grid's cell-to-pixel matrix).
std::map<std::pair<int, int>, Reference> gdalCells(const std::string& path, const corv::image::GridDefinition& grid,
                                                  double low, double high)
{
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_NE(ds, nullptr);
    const int w = GDALGetRasterXSize(ds), h = GDALGetRasterYSize(ds);
    std::vector<double> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, w, h, pixels.data(), w, h, GDT_Float64, 0, 0),
              CE_None);
    GDALClose(ds);
    const Eigen::Matrix3d pixelToGrid = grid.gridToPixelMatrix().inverse();
    std::map<std::pair<int, int>, Reference> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            if (std::isnan(v) || v < low || v > high)
                continue;
            const Eigen::Vector3d g = pixelToGrid * Eigen::Vector3d(x + 0.5, y + 0.5, 1.0);
            auto& cell = cells[{static_cast<int>(std::floor(g.x())), static_cast<int>(std::floor(g.y()))}];
            cell.sum += v;
            cell.min = std::min(cell.min, v);
            cell.max = std::max(cell.max, v);
            ++cell.count;
        }
    return cells;
}

// A square GeoTIFF of one band of `type` (pixels of T), 0.25 m pixels in UTM 33N, each pixel
// given by `value(x, y)`.
template <class T>
void writeRaster(const std::string& path, int side, GDALDataType type, const std::function<T(int, int)>& value)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), side, side, 1, type, nullptr);
    ASSERT_NE(ds, nullptr);
    double geo[6] = {500000, 0.25, 0, 5000000, 0, -0.25};
    GDALSetGeoTransform(ds, geo);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32633);
    char* wkt = nullptr;
    OSRExportToWkt(srs, &wkt);
    GDALSetProjection(ds, wkt);
    CPLFree(wkt);
    OSRDestroySpatialReference(srs);
    std::vector<T> values(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            values[static_cast<std::size_t>(y * side + x)] = value(x, y);
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, side, side, values.data(), side, side, type, 0, 0),
              CE_None);
    GDALClose(ds);
}

void writeByteRaster(const std::string& path, int side, const std::function<unsigned char(int, int)>& value)
{
    writeRaster<unsigned char>(path, side, GDT_Byte, value);
}

void writeFloatRaster(const std::string& path, int side, const std::function<float(int, int)>& value)
{
    writeRaster<float>(path, side, GDT_Float32, value);
}

} // namespace

TEST(ZonationComputationTest, CellStatisticsOfARealDsmMatchAnIndependentGdalRead)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = 330.9f; // leaves out the lowest pixels
    settings.valueMax = 331.6f;
    const auto rates = corv::zonation::computeZonationRates(dsm.string(), grid, settings, {});
    ASSERT_TRUE(rates);
    const auto reference = gdalCells(dsm.string(), grid, settings.valueMin, settings.valueMax);
    ASSERT_GT(reference.size(), 1000u);

    // Interior cells (a full block of pixels in the reference): the resampling onto the grid's
    // frame may move one pixel row or column across a cell edge, never more.
    int compared = 0, sameMin = 0, sameMax = 0;
    double worstMean = 0, totalMeanError = 0;
    for (const auto& [key, ref] : reference) {
        if (ref.count < 900)
            continue;
        const auto it = rates->cells.find({key.first, key.second});
        ASSERT_NE(it, rates->cells.end()) << key.first << "," << key.second;
        const CellStats& s = it->second;
        EXPECT_NEAR(s.count, ref.count, 70);
        worstMean = std::max(worstMean, std::fabs(s.mean - ref.sum / ref.count));
        totalMeanError += std::fabs(s.mean - ref.sum / ref.count);
        EXPECT_GE(s.min, settings.valueMin);
        EXPECT_LE(s.max, settings.valueMax);
        sameMin += static_cast<float>(ref.min) == static_cast<float>(s.min) ? 1 : 0;
        sameMax += static_cast<float>(ref.max) == static_cast<float>(s.max) ? 1 : 0;
        ++compared;
    }
    ASSERT_GT(compared, 500);
    // A pixel row of canopy moved across an edge shifts a mean by up to a centimetre.
    EXPECT_LT(worstMean, 0.02);
    EXPECT_LT(totalMeanError / compared, 0.002);
    EXPECT_GT(sameMin, compared * 8 / 10);
    EXPECT_GT(sameMax, compared * 8 / 10);

    // Over the whole raster the counted pixels and their mean agree closely.
    double sum = 0, refSum = 0;
    long long count = 0, refCount = 0;
    for (const auto& [key, s] : rates->cells) {
        sum += s.mean * s.count;
        count += s.count;
    }
    for (const auto& [key, ref] : reference) {
        refSum += ref.sum;
        refCount += ref.count;
    }
    EXPECT_NEAR(static_cast<double>(count), static_cast<double>(refCount), refCount * 0.005);
    EXPECT_NEAR(sum / count, refSum / refCount, 1e-3);
}

TEST(ZonationComputationTest, ByteLayerCellsWithoutCountedPixelsAreAbsent)
{
    // A 40 x 40 Byte raster of 0.25 m pixels: left half 10, right half 200; only 100 .. 250 counts.
    tillora::testing::TempDir dir;
    const std::string path = (dir / "bytes.tif").string();
    writeByteRaster(path, 40, [](int x, int) -> unsigned char { return x < 20 ? 10 : 200; });

    corv::imageio::GeoTiffReader reader(path);
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = 100.0f;
    settings.valueMax = 250.0f;
    const auto rates = corv::zonation::computeZonationRates(path, grid, settings, {});
    ASSERT_TRUE(rates);
    ASSERT_FALSE(rates->cells.empty());
    const auto reference = gdalCells(path, grid, settings.valueMin, settings.valueMax);
    for (const auto& [key, s] : rates->cells) {
        EXPECT_GT(s.count, 0);
        EXPECT_EQ(s.min, 200.0);
        EXPECT_EQ(s.max, 200.0);
        EXPECT_EQ(s.mean, 200.0);
        EXPECT_TRUE(reference.count({static_cast<int>(key.first), static_cast<int>(key.second)}))
            << key.first << "," << key.second;
    }
    EXPECT_NEAR(static_cast<double>(rates->cells.size()), static_cast<double>(reference.size()), 3);
}

// The zonation reads the layer cut to the field: the cells it reports are the cells of the layer's
// grid that the field covers, not cells counted from the cut raster's own corner.
TEST(ZonationComputationTest, ALayerCutToTheFieldGivesTheCellsOfTheLayersGrid)
{
    if (!tillora::testing::hasCommand("gdal_translate"))
        GTEST_SKIP() << "gdal_translate is not available";
    // A 40 x 40 Byte raster of 0.25 m pixels: a field of 200 in columns 8 .. 23 and rows 12 .. 27,
    // 10 around it; only 100 .. 250 counts.
    tillora::testing::TempDir dir;
    const std::string layer = (dir / "layer.tif").string();
    const std::string field = (dir / "field.tif").string();
    writeByteRaster(layer, 40, [](int x, int y) -> unsigned char {
        return x >= 8 && x < 24 && y >= 12 && y < 28 ? 200 : 10;
    });
    // The field's window, cut by GDAL.
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdal_translate -q -srcwin 8 12 16 16 '" + layer + "' '" + field + "'"));

    corv::imageio::GeoTiffReader reader(layer);
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    settings.valueMin = 100.0f;
    settings.valueMax = 250.0f;
    const auto whole = corv::zonation::computeZonationRates(layer, grid, settings, {});
    const auto cut = corv::zonation::computeZonationRates(field, grid, settings, {});
    ASSERT_TRUE(whole && cut);
    ASSERT_FALSE(cut->cells.empty());
    const auto reference = gdalCells(layer, grid, settings.valueMin, settings.valueMax);
    for (const auto& [key, s] : cut->cells) {
        EXPECT_TRUE(reference.count({static_cast<int>(key.first), static_cast<int>(key.second)}))
            << key.first << "," << key.second;
        EXPECT_TRUE(whole->cells.count(key)) << key.first << "," << key.second;
    }
    EXPECT_NEAR(static_cast<double>(cut->cells.size()), static_cast<double>(reference.size()), 3);
}

TEST(ZonationComputationTest, UnreadableRasterOrEmptyGridThrows)
{
    tillora::testing::TempDir dir;
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister(); // ctest runs this test alone: nothing else has registered the drivers
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    ZonationSettings settings;
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates((dir / "missing.tif").string(), grid, settings, {}));
    const corv::image::GridDefinition empty(reader.geoImageTransform(), -1.0);
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates(dsm.string(), empty, settings, {}));
    settings.valueMin = 0;
    settings.valueMax = 1000;
    EXPECT_ANY_THROW(corv::zonation::computeZonationRates(dsm.string(), grid, settings, [](float) { return false; }));
}

namespace {

// NDVI (band 4 - band 3) / (band 4 + band 3) of the scene as a float GeoTIFF beside it, and the
// numpy mean of its pixels.
const char* kWriteNdvi = R"(
import sys, numpy
from osgeo import gdal
gdal.UseExceptions()
src = gdal.Open(sys.argv[1])
red = src.GetRasterBand(3).ReadAsArray().astype(numpy.float64)
nir = src.GetRasterBand(4).ReadAsArray().astype(numpy.float64)
ndvi = ((nir - red) / (nir + red)).astype(numpy.float32)
out = gdal.GetDriverByName('GTiff').Create(sys.argv[2], src.RasterXSize, src.RasterYSize, 1, gdal.GDT_Float32)
out.SetGeoTransform(src.GetGeoTransform()); out.SetProjection(src.GetProjection())
out.GetRasterBand(1).WriteArray(ndvi); out = None
print('%.9f' % ndvi.astype(numpy.float64).mean())
)";

// Per-cell statistics in numpy, sampled as the grid samples: every grid pixel (cellPixels a cell
// side) takes the layer pixel under its centre (the grid matrix maps cell coordinates to layer
// pixels), outside the layer nothing; printed as "column row count mean min max".
const char* kNumpyCells = R"(
import sys, numpy
from osgeo import gdal
ds = gdal.Open(sys.argv[1]); values = ds.GetRasterBand(1).ReadAsArray().astype(numpy.float32)
m = numpy.array([float(v) for v in sys.argv[2:11]]).reshape(3, 3); n = int(sys.argv[11]); cp = float(sys.argv[12])
low, high = float(sys.argv[13]), float(sys.argv[14])
side = int(round(n * cp))
j, i = numpy.meshgrid(numpy.arange(side), numpy.arange(side))
gx = (j + 0.5) / cp; gy = (i + 0.5) / cp
w = m[2, 0] * gx + m[2, 1] * gy + m[2, 2]
x = ((m[0, 0] * gx + m[0, 1] * gy + m[0, 2]) / w).astype(numpy.float32)
y = ((m[1, 0] * gx + m[1, 1] * gy + m[1, 2]) / w).astype(numpy.float32)
h, wd = values.shape
inside = (x >= 0) & (x < wd) & (y >= 0) & (y < h)
v = numpy.full(x.shape, numpy.nan, dtype=numpy.float32)
v[inside] = values[numpy.floor(y[inside]).astype(int), numpy.floor(x[inside]).astype(int)]
keep = ~numpy.isnan(v) & (v >= numpy.float32(low)) & (v <= numpy.float32(high))
col = (j // int(cp))[keep]; row = (i // int(cp))[keep]; v = v[keep].astype(numpy.float64)
key = row * n + col
count = numpy.bincount(key, minlength=n * n); total = numpy.bincount(key, weights=v, minlength=n * n)
lo = numpy.full(n * n, numpy.inf); numpy.minimum.at(lo, key, v)
hi = numpy.full(n * n, -numpy.inf); numpy.maximum.at(hi, key, v)
for k in numpy.nonzero(count)[0]:
    print('%d %d %d %.12g %.9g %.9g' % (k % n, k // n, count[k], total[k] / count[k], lo[k], hi[k]))
)";

// Zone boundaries of a list of cell values as numpy gives them: equal intervals of the range and
// the quantile boundaries of the sorted values (ceil(k / n) cells a zone), then the zone sizes.
const char* kNumpyZones = R"(
import sys, math, numpy
values = numpy.loadtxt(sys.argv[1]); lo, hi, n = float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
print(' '.join('%.9f' % b for b in numpy.linspace(lo, hi, n + 1)))
s = numpy.sort(values); k = len(s); c = math.ceil(k / n); z = math.ceil(k / c)
print(' '.join('%.9f' % b for b in [lo] + [s[i * c] for i in range(1, z)] + [hi]))
print(' '.join(str(min(c, k - i * c)) for i in range(z)))
)";

std::vector<double> numbers(const std::string& line)
{
    std::istringstream in(line);
    std::vector<double> values;
    for (double v; in >> v;)
        values.push_back(v);
    return values;
}

} // namespace

// An index layer made from a real satellite scene: per-cell statistics against an independent GDAL
// read, the whole mean against numpy, and the equal-interval and quantile zones of the real cells
// against numpy's linspace and sort.
TEST(ZonationComputationTest, NdviOfARealSatelliteSceneAgainstGdalAndNumpy)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    if (tillora::testing::runCommand("/usr/bin/python3 -c 'import osgeo.gdal, numpy; print(1)' 2>/dev/null") != "1\n")
        GTEST_SKIP() << "python3-gdal or numpy missing";
    GDALAllRegister();
    tillora::testing::TempDir work;
    const std::string ndvi = (work.path() / "ndvi.tif").string();
    {
        std::ofstream(work.path() / "ndvi.py") << kWriteNdvi;
    }
    const std::string printed = tillora::testing::runCommand("/usr/bin/python3 " + (work.path() / "ndvi.py").string() +
                                                             " " + scene.string() + " " + ndvi);
    const auto numpyMean = numbers(printed);
    ASSERT_EQ(numpyMean.size(), 1u) << printed;
    EXPECT_NEAR(numpyMean[0], -0.0643, 5e-5) << "the data's own description of the scene";

    // 57 m cells: two by two of the scene's 28.5 m pixels.
    corv::imageio::GeoTiffReader reader(ndvi);
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 57.0);
    ZonationSettings settings;
    settings.valueMin = -1.0f;
    settings.valueMax = 1.0f;
    const auto rates = corv::zonation::computeZonationRates(ndvi, grid, settings, {});
    ASSERT_TRUE(rates);
    // Every cell against numpy's sampling of the same grid: counts, means, minima and maxima.
    {
        std::ofstream(work.path() / "cells.py") << kNumpyCells;
    }
    std::ostringstream command;
    command.precision(17);
    command << "/usr/bin/python3 " << (work.path() / "cells.py").string() << " " << ndvi;
    const Eigen::Matrix3d& m = grid.gridToPixelMatrix();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            command << " " << m(r, c);
    command << " " << grid.numberOfCells() << " " << 57.0 / reader.geoImageTransform().pixelSizeInMeters() << " "
            << settings.valueMin << " " << settings.valueMax;
    std::istringstream cellLines(tillora::testing::runCommand(command.str()));
    std::size_t compared = 0;
    long long numpyCount = 0;
    double numpySum = 0;
    for (std::string line; std::getline(cellLines, line);) {
        const auto v = numbers(line);
        ASSERT_EQ(v.size(), 6u) << line;
        const auto it = rates->cells.find({static_cast<std::int64_t>(v[0]), static_cast<std::int64_t>(v[1])});
        ASSERT_NE(it, rates->cells.end()) << line;
        const CellStats& cell = it->second;
        EXPECT_EQ(cell.count, static_cast<int>(v[2])) << line;
        EXPECT_NEAR(cell.mean, v[3], 1e-6) << line;
        EXPECT_EQ(static_cast<float>(cell.min), static_cast<float>(v[4])) << line;
        EXPECT_EQ(static_cast<float>(cell.max), static_cast<float>(v[5])) << line;
        numpyCount += static_cast<long long>(v[2]);
        numpySum += v[3] * v[2];
        ++compared;
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(compared, rates->cells.size()) << "no cell beyond numpy's";
    ASSERT_GT(compared, 10000u);
    double sum = 0;
    long long count = 0;
    for (const auto& [key, cell] : rates->cells) {
        sum += cell.mean * cell.count;
        count += cell.count;
    }
    EXPECT_EQ(count, numpyCount);
    EXPECT_NEAR(sum / count, numpySum / numpyCount, 1e-9);
    // About every pixel of the scene once (the grid's nearest sampling at a half-pixel offset may
    // take one edge row or column twice or not at all), so the scene's own mean within 1e-3.
    EXPECT_NEAR(static_cast<double>(count), 349.0 * 352.0, 352.0 * 2);
    EXPECT_NEAR(sum / count, numpyMean[0], 1e-3);

    // The zones of these cells: equal intervals and quantiles, five zones each.
    {
        std::ofstream values(work.path() / "cells.txt");
        values.precision(17);
        for (const auto& [key, cell] : rates->cells)
            values << cell.mean << "\n";
        std::ofstream(work.path() / "zones.py") << kNumpyZones;
    }
    std::istringstream lines(tillora::testing::runCommand("/usr/bin/python3 " + (work.path() / "zones.py").string() +
                                                          " " + (work.path() / "cells.txt").string() + " -1 1 5"));
    std::string linear, quantile, sizes;
    std::getline(lines, linear);
    std::getline(lines, quantile);
    std::getline(lines, sizes);
    for (const auto& [mode, expected] :
         {std::pair{zonation::BinGenerationMode::LINEAR, numbers(linear)},
          std::pair{zonation::BinGenerationMode::QUANTILE, numbers(quantile)}}) {
        ZonationSettings zoning = settings;
        zoning.numberOfRates = 5;
        zoning.histogramMinValue = -1.0f;
        zoning.histogramMaxValue = 1.0f;
        zoning.binGenerationMode = mode;
        const auto map = zonation::buildZoneMap(rates.get(), zoning, false);
        ASSERT_EQ(zoning.ranges.size(), expected.size()) << static_cast<int>(mode);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(zoning.ranges[i], expected[i], 1e-6) << static_cast<int>(mode) << " boundary " << i;
        if (mode == zonation::BinGenerationMode::QUANTILE) {
            std::map<int, double> perZone;
            for (const auto& [key, zone] : map)
                perZone[zone] += 1;
            const auto wanted = numbers(sizes);
            ASSERT_EQ(perZone.size(), wanted.size());
            int zone = 1;
            for (double size : wanted)
                EXPECT_EQ(perZone[zone++], size) << "zone " << zone - 1;
        }
    }
}


// From index pixels to the zone image in the quantile mode: cells that a trimmed boundary cuts
// (fewer pixels), an obstacle's hole and NaN pixels inside cells take part as the cells they
// are, and every zone holds ceil(k / n) of the k zoned cells (the last the rest), at the finest
// zone detail and at the default one (3), which smooths the values before they are split.
TEST(ZonationComputationTest, QuantileZonesOfTrimmedCellsHoldEqualCountsAtAnyDetail)
{
    struct Case {
        const char* name;
        // A pixel of the layer (NaN: outside the trimmed field, an obstacle or no value).
        std::function<float(int, int)> pixel;
        std::uint32_t zones;
    };
    const int side = 160; // 40 m
    // A smooth slope with a wave, so that the zones are patches, not noise.
    const auto slope = [](int x, int y) { return static_cast<float>(0.002 * x + 0.3 * std::sin(y / 9.0)); };
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {"whole cells", slope, 4},
        // The trimmed field's edge runs through the cells of a diagonal.
        {"a boundary cutting cells", [&](int x, int y) { return x + y < 200 ? slope(x, y) : nan; }, 4},
        // A square hole of 3.25 m, not on the cells' edges.
        {"an obstacle", [&](int x, int y) { return x > 41 && x < 55 && y > 62 && y < 76 ? nan : slope(x, y); }, 3},
        // Every seventh pixel without a value.
        {"NaN pixels", [&](int x, int y) { return (x * 31 + y * 17) % 7 == 0 ? nan : slope(x, y); }, 5},
    };
    tillora::testing::TempDir work;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (work.path() / "layer.tif").string();
        writeFloatRaster(path, side, c.pixel);
        corv::imageio::GeoTiffReader reader(path);
        const corv::image::GridDefinition grid(reader.geoImageTransform(), 2.0);
        ZonationSettings settings;
        settings.valueMin = -1.0f;
        settings.valueMax = 1.0f;
        const auto rates = corv::zonation::computeZonationRates(path, grid, settings, {});
        ASSERT_TRUE(rates);
        settings.numberOfRates = c.zones;
        settings.histogramMinValue = -1.0f;
        settings.histogramMaxValue = 1.0f;
        settings.binGenerationMode = zonation::BinGenerationMode::QUANTILE;
        const auto map = zonation::buildZoneMap(rates.get(), settings, false);
        const std::size_t k = rates->cells.size();
        ASSERT_GT(k, 100u);
        const std::size_t each = (k + c.zones - 1) / c.zones;
        // The zone image a user sees.
        const auto counts = [&](const zonation::ZoneMap& zones, const ZonationSettings& used) {
            const QImage image =
                zonation::renderZoneImage(zones, grid.numberOfCells(), false, zonation::zoneImageSmoothing(used));
            std::map<int, std::size_t> perZone;
            for (int r = 0; r < image.height(); ++r)
                for (int col = 0; col < image.width(); ++col)
                    if (const int v = image.constScanLine(r)[col]; v != 0)
                        ++perZone[v];
            return perZone;
        };
        const auto fine = counts(map, settings);
        ASSERT_EQ(fine.size(), c.zones);
        for (std::uint32_t zone = 1; zone < c.zones; ++zone)
            EXPECT_EQ(fine.at(static_cast<int>(zone)), each) << "zone " << zone;
        EXPECT_EQ(fine.at(static_cast<int>(c.zones)), k - each * (c.zones - 1));
        // The brackets are the values where the zones begin, over the same k cells.
        ASSERT_EQ(settings.ranges.size(), c.zones + 1);
        std::vector<double> values;
        for (const auto& [cell, stats] : rates->cells)
            values.push_back(stats.mean);
        std::sort(values.begin(), values.end());
        for (std::uint32_t zone = 1; zone < c.zones; ++zone)
            EXPECT_EQ(settings.ranges[zone], values[zone * each]) << "bracket " << zone;
        ZonationSettings coarser = settings;
        coarser.ranges.clear();
        coarser.mergeCells = 3;
        const auto smoothedMap = zonation::buildZoneMap(rates.get(), coarser, false);
        EXPECT_EQ(counts(smoothedMap, coarser), fine) << "smoothing keeps every zone's share";
    }
}
