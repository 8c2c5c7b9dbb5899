/*
 * Checks trimImage, which cuts a raster to polygons, and trimmedImageTransform, which gives the
 * grid of that cut. A test takes a synthetic or shared raster, builds a polygon from pixel
 * positions turned into latitude and longitude, runs the cut, and reopens the result to compare
 * size, origin, bands and values. The synthetic rasters and the polygon helpers share one origin,
 * so both sides can be written in pixel indices. GDAL drivers must be registered before a dataset
 * is opened: createRaster does this, and the tests on shared data do it themselves.
 */
#include "geometryio/TileTrimmer.h"

#include "coordinates/Coordinates.h"
#include "imageio/TiffReader.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <stdexcept>

using namespace corv::geometry;
using namespace corv::geometryio;
using corv::coordinates::CrsPoint;
using corv::coordinates::LatLng;
using corv::coordinates::ProjectedCoordinates;

namespace {

// Used by both createRaster and corner; if the two worked from different origins, polygons would
// no longer land on the pixels they name. An easting of 500000 lies on the central meridian of the
// UTM zone.
constexpr double originX = 500000.0;
constexpr double originY = 5000000.0;

// Owns the handle from construction to the end of the scope, so use it as a local and do not copy
// it. A failed open leaves the handle null, which the destructor accepts.
struct GdalDataset {
    GDALDatasetH handle = nullptr;
    explicit GdalDataset(const std::string& path) { handle = GDALOpen(path.c_str(), GA_ReadOnly); }
    ~GdalDataset()
    {
        if (handle)
            GDALClose(handle);
    }
    int cols() const { return GDALGetRasterXSize(handle); }
    int rows() const { return GDALGetRasterYSize(handle); }
    int bands() const { return GDALGetRasterCount(handle); }
    // Bands count from 1, rows and columns from 0. GDAL takes x before y, hence col ahead of row
    // in the call. The sample is converted to double whatever the band type, and a failed read
    // throws rather than passing for a zero pixel.
    double value(int band, int row, int col) const
    {
        double v = 0;
        if (GDALRasterIO(GDALGetRasterBand(handle, band), GF_Read, col, row, 1, 1, &v, 1, 1, GDT_Float64, 0, 0) != CE_None)
            throw std::runtime_error("GDAL cannot read band " + std::to_string(band) + " at row " + std::to_string(row) +
                                     ", column " + std::to_string(col));
        return v;
    }
    // GDAL's order is left x, pixel width, row rotation, top y, column rotation, pixel height.
    // Entries 0 and 3 are therefore the outer corner of the top-left pixel, and entry 5 is
    // negative in a north-up raster.
    std::array<double, 6> geoTransform() const
    {
        std::array<double, 6> gt{};
        GDALGetGeoTransform(handle, gt.data());
        return gt;
    }
};

// A GeoTIFF in UTM 32N with 1 m pixels, top-left corner at (originX, originY); band b of pixel
// (row, col) holds value(b, row, col).
void createRaster(const std::string& path, int rows, int cols, int bands, GDALDataType type,
                  const std::function<double(int, int, int)>& value, bool lastIsAlpha = false, int block = 0)
{
    GDALAllRegister();
    char** options = nullptr;
    // Zero keeps the driver's default layout. TIFF tile sides must be multiples of 16, so pass
    // values such as 256.
    if (block > 0) {
        options = CSLSetNameValue(options, "TILED", "YES");
        options = CSLSetNameValue(options, "BLOCKXSIZE", std::to_string(block).c_str());
        options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(block).c_str());
    }
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), cols, rows, bands, type, options);
    CSLDestroy(options);
    // ASSERT macros need a void function and return from this helper alone, so the calling test
    // still runs on after a failure here.
    ASSERT_NE(ds, nullptr);
    // With this transform pixel (row, col) starts at x = originX + col and y = originY - row, so
    // (20, 10) starts at (500010, 4999980).
    double gt[6] = {originX, 1.0, 0.0, originY, 0.0, -1.0};
    GDALSetGeoTransform(ds, gt);
    GDALSetProjection(ds, R"(PROJCS["WGS 84 / UTM zone 32N",GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563]],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],PARAMETER["central_meridian",9],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],PARAMETER["false_northing",0],UNIT["metre",1],AUTHORITY["EPSG","32632"]])");
    std::vector<double> line(static_cast<std::size_t>(cols));
    for (int b = 1; b <= bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(ds, b);
        // Alpha is tested first so that the last band keeps that role whatever the band count.
        // Otherwise bands 1 to 3 become red, green and blue through consecutive enum values;
        // rasters with fewer than three bands keep the default interpretation.
        if (lastIsAlpha && b == bands)
            GDALSetRasterColorInterpretation(band, GCI_AlphaBand);
        else if (bands >= 3 && b <= 3)
            GDALSetRasterColorInterpretation(band, static_cast<GDALColorInterp>(GCI_RedBand + b - 1));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                line[static_cast<std::size_t>(c)] = value(b, r, c);
            // The line buffer holds doubles and GDAL converts them to the band type, so values for
            // a Byte raster must lie within 0 to 255 to come back unchanged.
            ASSERT_EQ(GDALRasterIO(band, GF_Write, 0, r, cols, 1, line.data(), cols, 1, GDT_Float64, 0, 0), CE_None);
        }
    }
    // Closing flushes the pixels and the georeference to disk; until then the code under test
    // could not rely on the file's content.
    GDALClose(ds);
}

// The position of pixel corner (row, col) of the test rasters, nudged by 0.1 pixel so that
// rounding is never a tie.
LatLng corner(double row, double col)
{
    // Static, so the coordinate system is set up once and reused for each vertex.
    static const ProjectedCoordinates utm("EPSG:32632");
    return utm.metersToLatLng(CrsPoint(originX + col + 0.1, originY - row - 0.1));
}

// The ring repeats its first vertex to close, and the empty braces are the list of holes. Inside
// the raster, row0 and col0 are kept while row1 and col1 are the first ones left out:
// rectangle(20, 10, 80, 60) gives a cut of 60 rows by 50 columns. Positions may be negative or
// past the raster.
Geometry<> rectangle(double row0, double col0, double row1, double col1)
{
    Geometry<> g;
    g.kind = POLYGON;
    g.parts.push_back({{corner(row0, col0), corner(row0, col1), corner(row1, col1), corner(row1, col0), corner(row0, col0)}, {}});
    return g;
}

// Values run from 20 to 219: they fit a Byte and are never 0, so a zero in an output can only come
// from masking. For example, pattern(1, 25, 15) is (37 + 175 + 45) % 200 + 20 = 77.
double pattern(int band, int row, int col) { return static_cast<double>((band * 37 + row * 7 + col * 3) % 200 + 20); }

class TileTrimmerTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir.path() / name).string(); }
};

} // namespace

// A line, an empty group and a polygon off the raster must each make trimImage return false
// without leaving a file behind.
TEST_F(TileTrimmerTest, RefusesOtherKindsAndMissedRasters)
{
    const std::string source = path("rgb.tif");
    createRaster(source, 100, 80, 3, GDT_Byte, pattern);

    GeometryGroup<> line;
    line.appendLineGeometry({corner(10, 10), corner(20, 20)});
    EXPECT_FALSE(trimImage(path("a.tif"), source, line, {}, false));
    EXPECT_FALSE(std::filesystem::exists(path("a.tif")));
    // An all-zero matrix is how trimmedImageTransform reports that there is nothing to cut;
    // further down, zero rows says the same for a missed raster.
    EXPECT_EQ(trimmedImageTransform(source, line).matrix(), Eigen::Matrix3d::Zero());

    EXPECT_FALSE(trimImage(path("b.tif"), source, GeometryGroup<>{}, {}, false));
    EXPECT_FALSE(std::filesystem::exists(path("b.tif")));

    const GeometryGroup<> outside{rectangle(200, 200, 300, 300)};
    EXPECT_FALSE(trimImage(path("c.tif"), source, outside, {}, false));
    EXPECT_FALSE(std::filesystem::exists(path("c.tif")));
    EXPECT_EQ(trimmedImageTransform(source, outside).rows, 0);
}

// A window normally ends before the row and column of its largest vertex. When the polygon runs
// past the raster, that rule must not cost the raster's own last row and column: starting at (60,
// 40) in a 100 x 80 raster leaves 40 rows and 40 columns.
TEST_F(TileTrimmerTest, PolygonPastTheRasterKeepsItsLastRowAndColumn)
{
    const std::string source = path("rgb.tif");
    createRaster(source, 100, 80, 3, GDT_Byte, pattern);
    // Past every edge, and past the bottom-right corner only.
    const struct {
        Geometry<> polygon;
        int rows, cols, row0, col0;
    } cases[] = {{rectangle(-5, -5, 120, 90), 100, 80, 0, 0}, {rectangle(60, 40, 120, 90), 40, 40, 60, 40}};
    for (const auto& c : cases) {
        const GeometryGroup<> group{c.polygon};
        const std::string output = path("past.tif");
        // Both cases write to the same name, so the earlier result is removed first and the checks
        // below cannot read a stale file. The earlier dataset is already closed, as it lives
        // inside the loop body.
        std::filesystem::remove(output);
        ASSERT_TRUE(trimImage(output, source, group, {}, false));
        GdalDataset out(output);
        ASSERT_NE(out.handle, nullptr);
        EXPECT_EQ(out.rows(), c.rows);
        EXPECT_EQ(out.cols(), c.cols);
        EXPECT_EQ(out.bands(), 4);
        // The raster's last pixel is there, opaque, with its own value.
        EXPECT_EQ(out.value(1, c.rows - 1, c.cols - 1), pattern(1, 99, 79));
        EXPECT_EQ(out.value(4, c.rows - 1, c.cols - 1), 255.0);
        const auto transform = trimmedImageTransform(source, group);
        EXPECT_EQ(transform.rows, c.rows);
        EXPECT_EQ(transform.cols, c.cols);
        // Element (0, 2) of the matrix is the x translation, the same quantity as entry 0 of the
        // geotransform: 500000 in the first case, 500040 in the second.
        EXPECT_DOUBLE_EQ(transform.matrix()(0, 2), out.geoTransform()[0]);
    }
}

TEST_F(TileTrimmerTest, RgbGetsAnAlphaBandAndHolesAreOutside)
{
    const std::string source = path("rgb.tif");
    createRaster(source, 100, 80, 3, GDT_Byte, pattern);
    Geometry<> field = rectangle(20, 10, 80, 60);
    // The hole covers source rows 40 to 49 and columns 30 to 39. The window starts at (20, 10), so
    // in the output it covers rows and columns 20 to 29.
    field.parts[0].holes.push_back(rectangle(40, 30, 50, 40).parts[0].outer);
    const std::string output = path("field.tif");
    ASSERT_TRUE(trimImage(output, source, GeometryGroup<>{field}, {}, false));

    GdalDataset out(output);
    EXPECT_EQ(out.rows(), 60);
    EXPECT_EQ(out.cols(), 50);
    // Fatal, because the lines below read band 4.
    ASSERT_EQ(out.bands(), 4);
    EXPECT_EQ(GDALGetRasterColorInterpretation(GDALGetRasterBand(out.handle, 4)), GCI_AlphaBand);
    const auto gt = out.geoTransform();
    EXPECT_DOUBLE_EQ(gt[0], originX + 10);
    EXPECT_DOUBLE_EQ(gt[3], originY - 20);
    // Inside: the source's values, opaque.
    for (int b = 1; b <= 3; ++b)
        EXPECT_EQ(out.value(b, 5, 5), pattern(b, 25, 15));
    // Output (5, 5) is source (25, 15), since the window offset (20, 10) is added back.
    EXPECT_EQ(out.value(4, 5, 5), 255.0);
    // In the hole: transparent zero.
    EXPECT_EQ(out.value(4, 25, 25), 0.0);
    // The colour is checked as well as the alpha: the source holds 77 at (45, 35), so zero shows
    // that the value was cleared and not merely hidden.
    EXPECT_EQ(out.value(1, 25, 25), 0.0);

    const auto transform = trimmedImageTransform(source, GeometryGroup<>{field});
    EXPECT_EQ(transform.rows, out.rows());
    EXPECT_EQ(transform.cols, out.cols());
    EXPECT_DOUBLE_EQ(transform.matrix()(0, 2), gt[0]);
    EXPECT_DOUBLE_EQ(transform.matrix()(1, 2), gt[3]);
}

TEST_F(TileTrimmerTest, TrianglesAreMaskedOutsideTheirEdges)
{
    const std::string source = path("gray.tif");
    createRaster(source, 60, 60, 1, GDT_Byte, pattern);
    Geometry<> triangle;
    triangle.kind = POLYGON;
    // The slanted edge runs where row + col = 50. Pixel (5, 5) adds up to 10 and is inside; (45,
    // 45) adds up to 90 and is outside, yet still within the 50 x 50 window, so it tests the mask
    // and not the crop.
    triangle.parts.push_back({{corner(0, 0), corner(0, 50), corner(50, 0), corner(0, 0)}, {}});
    const std::string output = path("triangle.tif");
    ASSERT_TRUE(trimImage(output, source, GeometryGroup<>{triangle}, {}, false));
    GdalDataset out(output);
    ASSERT_EQ(out.bands(), 2);
    EXPECT_EQ(out.value(2, 5, 5), 255.0);
    EXPECT_EQ(out.value(2, 45, 45), 0.0);
    EXPECT_EQ(out.value(1, 45, 45), 0.0);
}

TEST_F(TileTrimmerTest, SingleBandFloatGetsNotANumberOutsideAndNoAlpha)
{
    const std::string source = path("dsm.tif");
    createRaster(source, 100, 80, 1, GDT_Float32, [](int, int r, int c) { return 100.0 + r * 0.5 + c * 0.25; });
    const GeometryGroup<> field{rectangle(10, 10, 60, 50)};
    const std::string output = path("dsm_trim.tif");
    // The last argument keeps the full extent of the source, so the output is 100 x 80 and its
    // pixel indices equal the source's.
    ASSERT_TRUE(trimImage(output, source, field, {}, true));
    GdalDataset out(output);
    EXPECT_EQ(out.bands(), 1);
    EXPECT_EQ(out.rows(), 100);
    EXPECT_EQ(out.cols(), 80);
    EXPECT_NEAR(out.value(1, 30, 30), 100.0 + 15 + 7.5, 1e-4);

    // Through the program's reader, pixels outside the polygon and pixels of tiles never
    // written (right of and below the polygons) read as not-a-number, never as zero.
    corv::imageio::GeoTiffReader reader(output);
    auto image = reader.read();
    ASSERT_TRUE(image);
    const auto& pixels = image->asFloat().band(0).pixels;
    EXPECT_NEAR(pixels(30, 30), 122.5, 1e-4);
    EXPECT_TRUE(std::isnan(pixels(5, 5)));
    EXPECT_TRUE(std::isnan(pixels(95, 75)));
    // This pixel shares its row with the polygon and lies to the right of it, while (95, 75) is
    // both below and to the right.
    EXPECT_TRUE(std::isnan(pixels(30, 70)));
}

TEST_F(TileTrimmerTest, FullExtentKeepsTheSourceGeoreferenceAndLeavesFarTilesUnwritten)
{
    const std::string source = path("big.tif");
    createRaster(source, 1200, 1200, 1, GDT_Byte, pattern, false, 256);
    // The polygon ends at 300, within the second 256-pixel tile of the source each way, while
    // pixel 1100 falls in the fifth. The far pixel must still read as transparent zero.
    const GeometryGroup<> field{rectangle(10, 10, 300, 300)};
    const std::string output = path("full.tif");
    ASSERT_TRUE(trimImage(output, source, field, {}, true));
    GdalDataset out(output);
    EXPECT_EQ(out.rows(), 1200);
    EXPECT_EQ(out.cols(), 1200);
    const auto gt = out.geoTransform();
    EXPECT_DOUBLE_EQ(gt[0], originX);
    EXPECT_DOUBLE_EQ(gt[3], originY);
    EXPECT_EQ(out.value(1, 100, 100), pattern(1, 100, 100));
    EXPECT_EQ(out.value(2, 100, 100), 255.0);
    EXPECT_EQ(out.value(2, 1100, 1100), 0.0);
    EXPECT_EQ(out.value(1, 1100, 1100), 0.0);
}

TEST_F(TileTrimmerTest, ProgressCanStopTheRun)
{
    const std::string source = path("big.tif");
    createRaster(source, 1500, 1500, 1, GDT_Byte, pattern, false, 256);
    const GeometryGroup<> field{rectangle(5, 5, 1490, 1490)};
    int calls = 0;
    // Returning false asks for a stop. The first call returns true and the second false, so at
    // least two calls show that the run went on after the first and ended on request.
    const TrimProgress stopAfterFirst = [&calls](float) { return ++calls < 2; };
    EXPECT_FALSE(trimImage(path("stopped.tif"), source, field, stopAfterFirst, false));
    EXPECT_GE(calls, 2);

    std::vector<float> reported;
    const TrimProgress record = [&reported](float x) {
        reported.push_back(x);
        return true;
    };
    ASSERT_TRUE(trimImage(path("done.tif"), source, field, record, false));
    // Fatal, because back() needs an element and the order check means little with fewer than two
    // reports.
    ASSERT_GE(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

TEST_F(TileTrimmerTest, TransparentPixelsDoNotCountAsOverlap)
{
    const std::string source = path("rgba.tif");
    // Alpha is 0 in the top-left 50 x 50 pixels.
    createRaster(source, 100, 100, 4, GDT_Byte, [](int b, int r, int c) {
        // The true that ends the call tags band 4 as alpha, which is what makes these zeros mean
        // transparent.
        if (b == 4)
            return (r < 50 && c < 50) ? 0.0 : 255.0;
        return pattern(b, r, c);
    }, true);
    EXPECT_FALSE(trimImage(path("none.tif"), source, GeometryGroup<>{rectangle(5, 5, 40, 40)}, {}, false));
    // Unlike a polygon that misses the raster, this one leaves a file although the result is
    // false, so false does not imply that no output exists.
    EXPECT_TRUE(std::filesystem::exists(path("none.tif")));
    // Reaching to 70 takes in opaque pixels from row or column 50 on, which is enough to count as
    // overlap.
    EXPECT_TRUE(trimImage(path("some.tif"), source, GeometryGroup<>{rectangle(5, 5, 70, 70)}, {}, false));
    GdalDataset out(path("some.tif"));
    // The source's alpha band is carried on; no fifth band is added.
    EXPECT_EQ(out.bands(), 4);
}

TEST_F(TileTrimmerTest, InteriorAndExtentAgreeWithGdalwarpCutline)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // The comparison needs the command-line tool, so the test is skipped where it cannot be run.
    if (std::system("gdalwarp --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "gdalwarp not installed";
    GDALAllRegister();
    GdalDataset source(ortho.string());
    const auto gt = source.geoTransform();
    const ProjectedCoordinates system(GDALGetProjectionRef(source.handle));
    // The counterpart of corner for a raster with its own origin and pixel size. It leaves out the
    // rotation terms and so fits north-up rasters; gt[5] is negative, which makes y fall as the
    // row grows.
    const auto at = [&](double row, double col) {
        return system.metersToLatLng(CrsPoint(gt[0] + (col + 0.1) * gt[1], gt[3] + (row + 0.1) * gt[5]));
    };
    Geometry<> field;
    field.kind = POLYGON;
    field.parts.push_back({{at(40, 30), at(40, 170), at(180, 170), at(180, 30), at(40, 30)}, {}});
    const GeometryGroup<> group{field};
    const std::string ours = path("ours.tif");
    ASSERT_TRUE(trimImage(ours, ortho.string(), group, {}, false));

    const std::string cutline = path("cut.geojson");
    {
        std::ofstream out(cutline);
        // Seventeen significant digits reproduce a double exactly, so gdalwarp cuts along the same
        // vertices. The enclosing braces close the file before the tool reads it.
        out.precision(17);
        out << R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[)";
        for (std::size_t i = 0; i < field.parts[0].outer.size(); ++i)
            out << (i ? "," : "") << "[" << field.parts[0].outer[i].longitude << "," << field.parts[0].outer[i].latitude << "]";
        out << "]]}}]}";
    }
    // Extent: gdalwarp crops to the cutline's envelope; ours is the window of the rounded
    // vertices without its last row and column. Both agree to a pixel or two.
    const std::string cropped = path("theirs_cropped.tif");
    ASSERT_EQ(std::system(("gdalwarp -q -cutline " + cutline + " -crop_to_cutline -dstalpha " + ortho.string() + " " + cropped).c_str()), 0);
    GdalDataset a(ours);
    GdalDataset c(cropped);
    // Columns 30 to 170 and rows 40 to 180 each span 140 pixels.
    EXPECT_EQ(a.cols(), 140);
    EXPECT_EQ(a.rows(), 140);
    EXPECT_NEAR(c.cols(), a.cols(), 2);
    EXPECT_NEAR(c.rows(), a.rows(), 2);
    EXPECT_NEAR(a.geoTransform()[0], c.geoTransform()[0], 1.5 * std::abs(gt[1]));
    EXPECT_NEAR(a.geoTransform()[3], c.geoTransform()[3], 1.5 * std::abs(gt[5]));

    // Pixels: on the source's own grid, the cut of both agrees away from the outline, and the
    // interior keeps the source's values.
    const std::string full = path("ours_full.tif");
    ASSERT_TRUE(trimImage(full, ortho.string(), group, {}, true));
    const std::string theirs = path("theirs_full.tif");
    char command[1024];
    // The option -te takes left, bottom, right, top, so the bottom is the top plus 212 rows of
    // negative height, and -tr wants a positive height, hence -gt[5]. Pinning extent and
    // resolution to the source grid lets the default nearest-neighbour resampling return source
    // values, which the exact comparison below needs.
    std::snprintf(command, sizeof command, "gdalwarp -q -cutline %s -dstalpha -te %.10f %.10f %.10f %.10f -tr %.10f %.10f %s %s",
                  cutline.c_str(), gt[0], gt[3] + 212 * gt[5], gt[0] + 212 * gt[1], gt[3], gt[1], -gt[5],
                  ortho.string().c_str(), theirs.c_str());
    ASSERT_EQ(std::system(command), 0);
    GdalDataset o(full);
    GdalDataset t(theirs);
    ASSERT_EQ(t.cols(), 212);
    ASSERT_EQ(o.cols(), 212);
    int disagreements = 0;
    int inside = 0;
    for (int r = 0; r < 212; ++r)
        for (int col = 0; col < 212; ++col) {
            const bool oursIn = o.value(4, r, col) > 0;
            const bool theirsIn = t.value(4, r, col) > 0;
            // One pixel either side of the outline is left open, since the two programs may decide
            // differently about pixels that the edge touches.
            const bool nearOutline = std::abs(r - 40) <= 1 || std::abs(r - 180) <= 1 || std::abs(col - 30) <= 1 ||
                                     std::abs(col - 170) <= 1;
            if (oursIn != theirsIn) {
                ++disagreements;
                EXPECT_TRUE(nearOutline) << r << "," << col;
            }
            if (oursIn && theirsIn && !nearOutline) {
                ++inside;
                for (int band = 1; band <= 3; ++band)
                    ASSERT_EQ(o.value(band, r, col), t.value(band, r, col)) << r << "," << col;
            }
        }
    // Away from the outline 137 x 137 pixels remain, so this bound shows that the value comparison
    // really ran over the interior.
    EXPECT_GT(inside, 130 * 130);
    // The outline is 4 x 140 pixels long, so the limit allows about one differing pixel per pixel
    // of outline.
    EXPECT_LT(disagreements, 4 * 145);
}

TEST_F(TileTrimmerTest, RealLandsatSubsetGetsItsSixBandsAndAlpha)
{
    TILLORA_REQUIRE_SHARED_DATA(tif, "satellite/L7_ETMs.tif");
    GDALAllRegister();
    GdalDataset source(tif.string());
    const auto gt = source.geoTransform();
    const ProjectedCoordinates system("EPSG:31985");
    const auto at = [&](double row, double col) {
        return system.metersToLatLng(CrsPoint(gt[0] + (col + 0.1) * gt[1], gt[3] + (row + 0.1) * gt[5]));
    };
    Geometry<> field;
    field.kind = POLYGON;
    // The corners span 120 rows and 100 columns, unequal on purpose of the check: swapped axes
    // would show in the size.
    field.parts.push_back({{at(100, 100), at(100, 200), at(220, 200), at(220, 100), at(100, 100)}, {}});
    const std::string output = path("landsat.tif");
    ASSERT_TRUE(trimImage(output, tif.string(), GeometryGroup<>{field}, {}, false));
    GdalDataset out(output);
    EXPECT_EQ(out.bands(), 7);
    EXPECT_EQ(out.cols(), 100);
    EXPECT_EQ(out.rows(), 120);
    // Output (60, 50) is source (160, 150), as the window starts at (100, 100).
    for (int band = 1; band <= 6; ++band)
        EXPECT_EQ(out.value(band, 60, 50), source.value(band, 160, 150));
    EXPECT_EQ(out.value(7, 60, 50), 255.0);
}

TEST_F(TileTrimmerTest, RealFloatSurfaceModelIsCutWithNotANumberOutside)
{
    TILLORA_REQUIRE_SHARED_DATA(tif, "fieldimager_dsm/EX_DSM0.tif");
    GDALAllRegister();
    GdalDataset source(tif.string());
    const auto gt = source.geoTransform();
    const ProjectedCoordinates system(GDALGetProjectionRef(source.handle));
    const auto at = [&](double row, double col) {
        return system.metersToLatLng(CrsPoint(gt[0] + (col + 0.1) * gt[1], gt[3] + (row + 0.1) * gt[5]));
    };
    // A diamond in the middle of the 559 x 2017 raster.
    Geometry<> field;
    field.kind = POLYGON;
    // The vertices span rows 800 to 1200 and columns 80 to 480, which gives the 400 x 400 window,
    // and its centre (200, 200) is source (1000, 280).
    field.parts.push_back({{at(800, 280), at(1000, 480), at(1200, 280), at(1000, 80), at(800, 280)}, {}});
    const std::string output = path("dsm.tif");
    ASSERT_TRUE(trimImage(output, tif.string(), GeometryGroup<>{field}, {}, false));
    GdalDataset out(output);
    EXPECT_EQ(out.bands(), 1);
    EXPECT_EQ(out.cols(), 400);
    EXPECT_EQ(out.rows(), 400);
    EXPECT_FLOAT_EQ(static_cast<float>(out.value(1, 200, 200)), static_cast<float>(source.value(1, 1000, 280)));
    corv::imageio::GeoTiffReader reader(output);
    auto image = reader.read();
    ASSERT_TRUE(image);
    const auto& pixels = image->asFloat().band(0).pixels;
    // A pixel is inside the diamond when its row and column distances from (200, 200) add up to
    // less than about 200. Here and at (395, 395) they add up to 390, so both corners lie in the
    // window but outside the polygon.
    EXPECT_TRUE(std::isnan(pixels(5, 5)));
    EXPECT_TRUE(std::isnan(pixels(395, 395)));
    EXPECT_FALSE(std::isnan(pixels(200, 200)));
}
