// The Trimble export's footprint of the real surface model (against GDAL's own count of the
// pixels in a height range), the rules for boundaries and benchmark points on that footprint,
// and the converter's run over the two vector files: a whole file, or none after a cancel or an
// invalid boundary.
#include "export/trimble/DsmFootprint.h"
#include "export/trimble/TrimbleMultiPlaneConverter.h"
#include "imageio/TiffReader.h"
#include "coordinates/GeolocatedImage.h"

#include "ExportFileChecks.h"
#include "core/ProgressService.h"
#include "core/VectorFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"

#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <boost/geometry.hpp>
#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

namespace application::exports {
// Gives the tests the converter's workflow, to read its report or cancel it. The pointer must not
// be used after the converter is gone.
struct TrimbleMultiPlaneConverterProbe {
    static Workflow* workflow(const TrimbleMultiPlaneConverter& converter) { return converter.workflow.get(); }
};
} // namespace application::exports

using corv::geometryio::BoostMultiPolygon;
using corv::geometryio::BoostPoint;
using corv::geometryio::BoostPolygon;
using exportTrimble::Footprint;
using tillora::testing::runCommand;

namespace {

namespace bg = boost::geometry;

// Columns and rows of the surface model; the tests give its pixels as (row, column) within them,
// or beyond them on purpose.
constexpr int width = 608, height = 2193;

corv::coordinates::LatLng latLngOfPixel(double row, double col) { return exportChecks::dsmLatLngOfPixel(row, col); }

// Share of pixels of band 1 within [low, high], counted by GDAL at full resolution.
double gdalShareInRange(const std::string& path, float low, float high)
{
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    GDALRasterBand* band = ds->GetRasterBand(1);
    std::vector<float> row(width);
    qint64 inside = 0;
    for (int y = 0; y < height; ++y) {
        // The negative share fails the caller's lower bound check, so a read error isn't taken for
        // a real share.
        if (band->RasterIO(GF_Read, 0, y, width, 1, row.data(), width, 1, GDT_Float32, 0, 0) != CE_None)
            return -1;
        // Both limits are inclusive, and a NaN pixel fails the comparisons and isn't counted.
        for (float v : row)
            inside += low <= v && v <= high ? 1 : 0;
    }
    return double(inside) / (double(width) * height);
}

// Corner (x, y) is the lowest one: square(4, 4, 2) spans 4 to 6 on both axes.
BoostPolygon square(double x, double y, double size)
{
    BoostPolygon p;
    bg::append(p.outer(), BoostPoint(x, y));
    bg::append(p.outer(), BoostPoint(x + size, y));
    bg::append(p.outer(), BoostPoint(x + size, y + size));
    bg::append(p.outer(), BoostPoint(x, y + size));
    // Closes the ring and turns it to the direction the polygon type expects; area and containment
    // tests depend on both.
    bg::correct(p);
    return p;
}

BoostMultiPolygon single(const BoostPolygon& p) { return BoostMultiPolygon{p}; }

// Turns (row, column) pixels into a polygon of geographic points. The list must not be empty,
// since its first vertex is read again to close the ring; four pixels give five vertices.
corv::geometry::Geometry<> polygonOf(const std::vector<std::pair<double, double>>& pixels)
{
    corv::geometry::Geometry<> g;
    g.kind = corv::geometry::GeometryKind::POLYGON;
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    for (const auto& [row, col] : pixels)
        part.outer.push_back(latLngOfPixel(row, col));
    part.outer.push_back(part.outer.front());
    g.parts.push_back(part);
    return g;
}

} // namespace

// Checks a range that covers the raster, a band compared by area share with GDAL's pixel count,
// and then a range and a file that yield nothing.
TEST(DsmFootprint, ValidAreaOfTheRealSurfaceModelMatchesGdalsCount)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    // The whole value range: one polygon covering the raster.
    const auto whole = exportTrimble::dsmFootprint(QString::fromStdString(dsm.string()), 330.0f, 332.0f);
    ASSERT_TRUE(whole.has_value());
    ASSERT_EQ(whole->size(), 1u);
    const double rasterArea = bg::area(*whole);
    const auto centre = latLngOfPixel(height / 2.0, width / 2.0);
    // BoostPoint takes x before y, so longitude goes first although LatLng names latitude first.
    EXPECT_TRUE(exportTrimble::annotationInsideFootprint(*whole, BoostPoint(centre.longitude, centre.latitude)));
    const auto outside = latLngOfPixel(-50, width / 2.0);
    EXPECT_FALSE(exportTrimble::annotationInsideFootprint(*whole, BoostPoint(outside.longitude, outside.latitude)));

    // A height band: the footprint's share of the raster is GDAL's share of pixels in the band.
    const auto band = exportTrimble::dsmFootprint(QString::fromStdString(dsm.string()), 331.0f, 331.2f);
    ASSERT_TRUE(band.has_value());
    EXPECT_GT(band->size(), 1u);
    const double share = gdalShareInRange(dsm.string(), 331.0f, 331.2f);
    // With a share above 0.05 and a tolerance of 0.03, an empty footprint could not pass the
    // comparison.
    ASSERT_GT(share, 0.05);
    EXPECT_NEAR(bg::area(*band) / rasterArea, share, 0.03);

    // No value in range (an unknown range reads as NaN): an empty footprint, not a failure.
    const auto none = exportTrimble::dsmFootprint(QString::fromStdString(dsm.string()), NAN, NAN);
    // A present but empty result means nothing in range; the missing file below gives no result at
    // all.
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(exportTrimble::dsmFootprint("/nonexistent.tif", 0, 1).has_value());
}

TEST(DsmFootprint, BoundaryAndPointRules)
{
    // A 10 x 10 footprint with a 2 x 2 hole at (4, 4), and a second polygon further east.
    BoostPolygon field = square(0, 0, 10);
    BoostPolygon hole = square(4, 4, 2);
    // Only the ring is taken from the square; the correction after it gives the inner ring the
    // opposite direction to the outer one.
    field.inners().push_back(hole.outer());
    bg::correct(field);
    const Footprint footprint{field, square(20, 0, 10)};

    // A boundary is judged by its outline: 3 to 7 goes round the hole at 4 to 6 and passes though
    // the hole lies inside it, while 5 to 8 cuts the hole's edge and fails. Lying in either
    // polygon of the footprint is enough.
    const struct {
        const char* what;
        BoostPolygon boundary;
        bool accepted;
    } boundaries[] = {
        {"inside, away from the hole", square(1, 1, 2), true},
        {"enclosing the hole", square(3, 3, 4), true},
        {"crossing the hole's edge", square(5, 5, 3), false},
        {"inside the hole", square(4.5, 4.5, 1), false},
        {"crossing the outer edge", square(8, 8, 4), false},
        {"in the second polygon", square(22, 2, 3), true},
        {"between the polygons", square(12, 2, 3), false},
    };
    for (const auto& c : boundaries)
        EXPECT_EQ(exportTrimble::boundaryInsideFootprint(footprint, single(c.boundary)), c.accepted) << c.what;
    EXPECT_FALSE(exportTrimble::boundaryInsideFootprint(footprint, {})) << "no outline";

    // Points on an edge count as outside, at the outer ring (x = 0) as at the hole (x = 4): only
    // the interior is accepted.
    const struct {
        const char* what;
        BoostPoint point;
        bool accepted;
    } points[] = {
        {"inside", {1, 1}, true},
        {"on the outer edge", {0, 5}, false},
        {"in the hole", {5, 5}, false},
        {"on the hole's edge", {4, 5}, false},
        {"in the second polygon", {25, 5}, true},
        {"outside both", {15, 5}, false},
    };
    for (const auto& c : points)
        EXPECT_EQ(exportTrimble::annotationInsideFootprint(footprint, c.point), c.accepted) << c.what;
    // In a hole of the first polygon but inside a later one that covers it.
    const Footprint overlapping{field, square(3, 3, 4)};
    // Point (5, 5) is in the first polygon's hole but within 3 to 7 of the second, so the search
    // must go on after the first polygon turns it down.
    EXPECT_TRUE(exportTrimble::annotationInsideFootprint(overlapping, BoostPoint(5, 5)));
}

// Each test gets a new fixture and with it a new directory, holding a copy of the surface model
// and a one-point benchmark. The boundary is left for the test to write, and the output doesn't
// exist yet.
class TrimbleConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        GDALAllRegister();
        const auto shared = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!shared || !tillora::testing::hasCommand("cs2cs"))
            GTEST_SKIP() << "EX_DSM1 or cs2cs missing";
        dsm = QString::fromStdString(exportChecks::privateCopy(*shared, dir.path(), "dsm.tif"));
        benchmark = QString::fromStdString((dir.path() / "benchmark.geojson").string());
        boundary = QString::fromStdString((dir.path() / "boundary.geojson").string());
        output = QString::fromStdString((dir.path() / "Field DSM.txt").string());
        corv::geometry::Geometry<> point;
        point.kind = corv::geometry::GeometryKind::POINT;
        point.point = latLngOfPixel(1000, 300);
        ASSERT_EQ(fileService::writeGeoJson(benchmark, {point}), application::Result::SUCCESS);
    }
    void writeBoundary(const std::vector<std::pair<double, double>>& pixels)
    {
        ASSERT_EQ(fileService::writeGeoJson(boundary, {polygonOf(pixels)}), application::Result::SUCCESS);
    }

    tillora::testing::TempDir dir;
    QString dsm, benchmark, boundary, output;
};

TEST_F(TrimbleConverterTest, WritesTheWholeFileFromTheSavedItems)
{
    writeBoundary({{900, 200}, {900, 400}, {1100, 400}, {1100, 200}});
    application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
    QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
    converter.generate();
    // wait runs the event loop until the signal comes, at most 60 seconds. It needs an emission
    // after generate has returned, so the work must not end inside generate.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.first().first().toBool());
    const std::string text = tillora::testing::readFile(output.toStdString());
    // rfind from position 0 tests for a prefix. The benchmark is the origin of the local
    // coordinates, so both its offsets are zero.
    EXPECT_EQ(text.rfind("0001\t0.000\t0.000\t", 0), 0u) << text.substr(0, 80);
    // The benchmark line, five boundary lines (the closing vertex repeats), then the grid.
    std::istringstream lines(text);
    std::string line;
    int boundaryLines = 0, all = 0;
    while (std::getline(lines, line)) {
        ++all;
        // The length is checked first so the subtraction can't wrap round on a short line. The tab
        // before the B keeps a line ending in MB from counting.
        boundaryLines += line.size() > 2 && line.substr(line.size() - 2) == "\tB" ? 1 : 0;
    }
    EXPECT_EQ(boundaryLines, 5);
    EXPECT_GT(all, 1000);
    // Five steps ran: inputs, benchmark, boundary, value range, grid.
    ASSERT_NE(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter), nullptr);
    EXPECT_EQ(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter)->report().succeeded, 5);
    EXPECT_EQ(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter)->report().result(), application::Result::SUCCESS);
}

// A benchmark height given to the converter is written as it is; the surface's is used otherwise.
TEST_F(TrimbleConverterTest, GivenBenchmarkHeightIsWritten)
{
    writeBoundary({{900, 200}, {900, 400}, {1100, 400}, {1100, 200}});
    application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output, 123.456f);
    QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
    converter.generate();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.first().first().toBool());
    const std::string text = tillora::testing::readFile(output.toStdString());
    EXPECT_EQ(text.rfind("0001\t0.000\t0.000\t123.456\tMB ", 0), 0u) << text.substr(0, 80);

    // Same inputs and output path without a height: the file is written anew, and 123.456 must be
    // gone from its first line.
    application::exports::TrimbleMultiPlaneConverter fromSurface(benchmark, boundary, dsm, output);
    QSignalSpy surfaceFinished(&fromSurface, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
    fromSurface.generate();
    ASSERT_TRUE(surfaceFinished.wait(60000));
    const std::string surface = tillora::testing::readFile(output.toStdString());
    EXPECT_EQ(surface.rfind("0001\t0.000\t0.000\t", 0), 0u);
    EXPECT_NE(surface.rfind("0001\t0.000\t0.000\t123.456\t", 0), 0u);
}

// A cancel while the grid is written lets the grid run to its end: the whole file is written and
// the run counts as finished, not failed.
TEST_F(TrimbleConverterTest, CancelDuringTheGridStillWritesTheWholeFile)
{
    writeBoundary({{900, 200}, {900, 400}, {1100, 400}, {1100, 200}});
    // An undisturbed run in its own scope supplies the text to compare with; its converter is
    // destroyed before the second one starts.
    std::string whole;
    {
        application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
        QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
        converter.generate();
        ASSERT_TRUE(finished.wait(60000));
        whole = tillora::testing::readFile(output.toStdString());
        ASSERT_FALSE(whole.empty());
    }
    // Without this the last comparison could pass on the first run's file.
    ASSERT_TRUE(QFile::remove(output));
    application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
    QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
    // The progress past the first four steps' share (0.4) is the grid's: the cancel is made there,
    // on the GUI thread, while the grid step waits for it.
    std::atomic_bool cancelled{false};
    float done = 0.0f; // the steps report increments, one at a time
    // The direct connection runs the lambda in the thread that reports the progress, so the grid
    // step stands still while the cancel is made.
    const auto connection = QObject::connect(
        ProgressService::instance(), &ProgressService::requestIncrementProgress, ProgressService::instance(),
        [&](float step) {
            done += step;
            // Up to the threshold the flag isn't touched; above it exchange lets just the first
            // call through. With sums of 0.44, 0.46 and 0.48 the cancel is made at 0.46.
            if (done <= 0.45f || cancelled.exchange(true))
                return;
            // A blocking queued call to one's own thread would deadlock, and a direct one from a
            // worker would run cancel outside the GUI thread, so the connection type follows the
            // current thread.
            const bool gui = QThread::currentThread() == QCoreApplication::instance()->thread();
            QMetaObject::invokeMethod(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter), &Workflow::cancel,
                                      gui ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
        },
        Qt::DirectConnection);
    converter.generate();
    ASSERT_TRUE(finished.wait(60000));
    // The lambda refers to locals of this test, so it is disconnected before they go out of scope.
    QObject::disconnect(connection);
    // Makes sure the cancel took place; an undisturbed run would write the same text.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter)->report().result(), application::Result::CANCELLED);
    EXPECT_TRUE(finished.first().first().toBool()) << "a cancel is no failure";
    EXPECT_EQ(tillora::testing::readFile(output.toStdString()), whole);
}

// Three runs on one output path, each ending without a file: a boundary off the raster, an early
// cancel, and an empty benchmark. Only the cancel reports true.
TEST_F(TrimbleConverterTest, InvalidBoundaryOrCancelLeavesNoFile)
{
    // A vertex far outside the surface model.
    writeBoundary({{900, 200}, {900, 5000}, {1100, 400}});
    {
        application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
        // A signal of its own tells a bad boundary from other failures; the finished signal comes
        // as well, with false.
        QSignalSpy invalid(&converter, &application::exports::TrimbleMultiPlaneConverter::invalidBoundaryDetected);
        QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
        converter.generate();
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_FALSE(finished.first().first().toBool());
        EXPECT_EQ(invalid.count(), 1);
        EXPECT_FALSE(QFile::exists(output));
    }
    // A valid boundary again, so that only the cancel can keep the file from being written.
    writeBoundary({{900, 200}, {900, 400}, {1100, 400}, {1100, 200}});
    {
        application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
        QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
        converter.generate();
        // Sent before the event loop runs again, so it reaches the workflow while the grid is
        // still to come.
        emit ProgressService::instance()->progressCancelled();
        ASSERT_TRUE(finished.wait(60000));
        // Cancelled before the grid: no later step starts and no half-written file is left, and
        // the run counts as finished (the user cancelled it), not failed.
        EXPECT_EQ(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter)->report().result(), application::Result::CANCELLED);
        EXPECT_TRUE(finished.first().first().toBool()) << "a cancel is no failure";
        EXPECT_FALSE(QFile::exists(output));
    }
    // A benchmark file without geometry fails before anything is written.
    ASSERT_EQ(fileService::writeGeoJson(benchmark, {}), application::Result::SUCCESS);
    application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
    QSignalSpy finished(&converter, &application::exports::TrimbleMultiPlaneConverter::generationFinished);
    converter.generate();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(QFile::exists(output));
}

// The converter's destructor must end the work: it goes out of scope with the workflow still
// running.
TEST_F(TrimbleConverterTest, DestroyedWhileRunningStopsAndLeavesNoFile)
{
    writeBoundary({{900, 200}, {900, 400}, {1100, 400}, {1100, 200}});
    {
        application::exports::TrimbleMultiPlaneConverter converter(benchmark, boundary, dsm, output);
        converter.generate();
        ASSERT_TRUE(application::exports::TrimbleMultiPlaneConverterProbe::workflow(converter)->isRunning());
    }
    // Gives late events and threads 100 ms to write a file before the check.
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(output));
}

TEST(DsmFootprint, UnreadableSurfaceModelIsLoggedAsAnError)
{
    tillora::testing::TempDir dir;
    dir.writeFile("not_a_dsm.tif", "plain text, not a GeoTIFF");
    // Capture starts before the read and at the level for errors, so a message logged as less
    // severe would not be found.
    tillora::testing::LogCapture log(1); // errors only
    EXPECT_FALSE(exportTrimble::dsmFootprint(QString::fromStdString((dir / "not_a_dsm.tif").string()), 0.0f, 1.0f));
    EXPECT_TRUE(log.contains("ExportTrimbleController: Failed to read dsm image: ")) << log.text();
}

// A surface model with an alpha band (as GDAL writes one for its mask) holds data only where the
// alpha is above half: here the eastern half, so the footprint covers half the raster and the
// value range is not consulted (two bands).
TEST(DsmFootprint, AlphaBandMasksTheSurfaceModel)
{
    if (!tillora::testing::hasCommand("gdal_create") || !tillora::testing::hasCommand("gdal_rasterize") ||
        !tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "GDAL tools missing";
    GDALAllRegister();
    tillora::testing::TempDir dir;
    // The two files hold the same pixels and differ in what band 2 is declared to be, so plain
    // serves as the control.
    const std::string plain = (dir / "plain.tif").string(), masked = (dir / "masked.tif").string();
    // The polygon spans x 499990 to 500050 over a raster from 500000 to 500100, so it covers the
    // western 50 columns and overshoots the west, north and south edges by 10 m.
    const std::string west = dir.writeFile("west.geojson",
                                           R"({"type":"FeatureCollection","crs":{"type":"name","properties":)"
                                           R"({"name":"EPSG:32617"}},"features":[{"type":"Feature","properties":{},)"
                                           R"("geometry":{"type":"Polygon","coordinates":[[[499990,4499990],[500050,4499990],)"
                                           R"([500050,4500110],[499990,4500110],[499990,4499990]]]}}]})")
                                 .string();
    using exportChecks::shellQuoted;
    // 100 x 100 pixels of 1 m, with band 1 at a height of 331 and band 2 at 255 throughout.
    tillora::testing::runCommand("gdal_create -q -of GTiff -ot Float32 -outsize 100 100 -bands 2 -burn 331 -burn 255 "
                                 "-a_srs EPSG:32617 -a_ullr 500000 4500100 500100 4500000 " + shellQuoted(plain));
    // Sets band 2 to 0 under the polygon, in place, so this must run before the copy is made.
    tillora::testing::runCommand("gdal_rasterize -q -b 2 -burn 0 " + shellQuoted(west) + " " + shellQuoted(plain));
    tillora::testing::runCommand("gdal_translate -q -colorinterp_2 alpha " + shellQuoted(plain) + " " + shellQuoted(masked));
    const std::string info = tillora::testing::runCommand("gdalinfo " + shellQuoted(masked) + " 2>/dev/null");
    ASSERT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
    // gdallocationinfo takes column before row: 25 50 is in the west, 75 50 in the east.
    EXPECT_EQ(tillora::testing::runCommand("gdallocationinfo -valonly -b 2 " + shellQuoted(masked) + " 25 50"), "0\n");
    EXPECT_EQ(tillora::testing::runCommand("gdallocationinfo -valonly -b 2 " + shellQuoted(masked) + " 75 50"), "255\n");

    const auto image = exportTrimble::readDsmImage(QString::fromStdString(masked));
    ASSERT_TRUE(image);
    // The range 0 to 1 excludes the height 331, so a footprint that consulted it would be empty.
    const auto footprint = exportTrimble::imageFootprint(*image, 0.0f, 1.0f);
    ASSERT_TRUE(footprint.has_value());
    const auto unmasked = exportTrimble::imageFootprint(*exportTrimble::readDsmImage(QString::fromStdString(plain)), 0.0f, 1.0f);
    ASSERT_TRUE(unmasked.has_value());
    ASSERT_FALSE(unmasked->empty()) << "without an alpha band, two bands and no NaN: every pixel";
    EXPECT_NEAR(bg::area(*footprint) / bg::area(*unmasked), 0.5, 0.03);
    // Row comes before column here, the other way round than for gdallocationinfo.
    const auto eastPoint = corv::imageio::GeoTiffReader(masked).geoImageTransform().pixelToLatLng(50, 75);
    const auto westPoint = corv::imageio::GeoTiffReader(masked).geoImageTransform().pixelToLatLng(50, 25);
    EXPECT_TRUE(exportTrimble::annotationInsideFootprint(*footprint, BoostPoint(eastPoint.longitude, eastPoint.latitude)));
    EXPECT_FALSE(exportTrimble::annotationInsideFootprint(*footprint, BoostPoint(westPoint.longitude, westPoint.latitude)));
}
