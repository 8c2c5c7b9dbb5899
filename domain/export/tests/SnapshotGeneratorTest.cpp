// Snapshots of the real orthophoto over basemap tiles cut from it, with a boundary, annotations,
// scale bar, compass and attribution, written as PNG and JPEG (kept under "screenshots") and
// checked with gdalinfo and exiftool; the size limits and estimates; the label size model.
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "export/SnapshotLabelSizeModel.h"
#include "export/services/SnapshotGenerator.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rendertest;
using application::exports::ImageFormat;
using application::exports::SnapshotGenerator;



using rendertest::OpenProject;

namespace application::exports {
// The estimator stays owned by the generator, so the pointer is usable only while the generator
// lives.
struct SnapshotGeneratorTestAccess {
    static FileSizeEstimator* estimator(const SnapshotGenerator& generator) { return generator.estimator.get(); }
};
} // namespace application::exports

// Lets a test wait for the measurements before it reads an estimate, so that the numbers don't
// depend on timing.
struct FileSizeEstimatorTestAccess {
    static void waitForMeasurements(FileSizeEstimator& estimator) { estimator.waitForMeasurements(); }
    static double ratio(const FileSizeEstimator& estimator, const QUuid& layerId) { return estimator.ratio(layerId); }
};

class SnapshotGeneratorTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so the tests may dereference ortho
    // unchecked.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = orthophoto();
        if (!ortho)
            GTEST_SKIP() << "shared data 'webodm_fixtures/orthophoto.tif' is not present";
        if (!tillora::testing::hasCommand("gdal2tiles.py"))
            GTEST_SKIP() << "gdal2tiles.py missing";
    }
    std::optional<std::filesystem::path> ortho;
};

// Runs one generator over both formats with a renderer made anew for each, then checks the files
// with outside tools instead of reading them back through the application.
TEST_F(SnapshotGeneratorTest, WritesPngAndJpegSnapshotsWithEverything)
{
    OpenProject open(*ortho);
    ASSERT_NE(open.project, nullptr);
    ASSERT_TRUE(open.copied);
    ASSERT_TRUE(open.registered);
    ASSERT_NE(open.layer->annotationModel(), nullptr);
    // Basemap and layer come from the same orthophoto; the server holds levels 18 and 19.
    TileServer tiles(*ortho, 19);
    SnapshotGenerator generator;

    std::filesystem::create_directories("screenshots");
    const QString folder = QDir::current().absoluteFilePath("screenshots");
    for (const ImageFormat format : {ImageFormat::PNG, ImageFormat::JPEG}) {
        const bool jpeg = format == ImageFormat::JPEG;
        auto renderer = std::make_shared<MapRenderer>(open.project->mapService());
        // Template and cache must be set before generate, so that the tiles come from loopback.
        // The cache lies under the open project's root and is shared by both passes.
        MapRendererTestAccess::tileSource(*renderer).setTemplate(BasemapTileSource::Style::SatelliteMapDay, tiles.urlTemplate());
        MapRendererTestAccess::tileSource(*renderer).setCacheDirectory(QString::fromStdString((open.root.path() / "cache").string()));
        SnapshotGenerator::GenerationSettings settings;
        settings.size = QSize(1000, 1000);
        settings.imageFormat = format;
        settings.labelScale = 1.5f;
        // A destination without suffix is a folder: written as "<layer name>.<suffix>" in it.
        settings.url = QUrl::fromLocalFile(jpeg ? folder : folder + "/snapshot.png");
        WorkflowTask task({}, WorkflowTask::SyncBody([](WorkflowTask&) { return true; }), 1, 1.0f);
        // The spy must exist before generate, since the count is checked right after it with no
        // event loop in between: generate has to finish the task before it returns.
        QSignalSpy finished(&task, &WorkflowTask::finished);
        generator.generate(task, open.region, open.layer, settings, renderer);
        ASSERT_EQ(finished.count(), 1);
        ASSERT_TRUE(finished.at(0).at(0).toBool());
        const auto path = task.result<QString>();
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, jpeg ? folder + "/Field 1." + FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::JPG)
                              : folder + "/snapshot.png");
        // The count runs on over both passes, so the JPEG pass holds even if its tiles come from
        // the cache the PNG pass filled.
        EXPECT_GT(tiles.requestCount(), 0);

        const std::string info = tillora::testing::runCommand("gdalinfo '" + path->toStdString() + "'");
        EXPECT_NE(info.find(jpeg ? "Driver: JPEG/JPEG" : "Driver: PNG/Portable Network Graphics"), std::string::npos)
            << info;
        EXPECT_NE(info.find("Size is 1000, 1000"), std::string::npos);
        if (jpeg) {
            EXPECT_NE(tillora::testing::runCommand("exiftool -JPEGQualityEstimate '" + path->toStdString() + "'")
                          .find(": 80"),
                      std::string::npos);
            // White where nothing is drawn: no alpha in a JPEG, opaque background.
            EXPECT_EQ(info.find("ColorInterp=Alpha"), std::string::npos);
            // The estimate against what was written.
            FileSizeEstimatorTestAccess::waitForMeasurements(*application::exports::SnapshotGeneratorTestAccess::estimator(generator));
            // Taken after the measurements are in. The last two arguments stand for basemap and
            // JPEG. A written file of 600 kB accepts estimates between 100 kB and 3.6 MB.
            const auto estimate = generator.estimateOutput(open.region, open.layer->id(), settings.size, true, true);
            const double written = double(QFileInfo(*path).size());
            EXPECT_GT(estimate.fileSize, written / 6.0) << estimate.fileSize << " vs " << written;
            EXPECT_LT(estimate.fileSize, written * 6.0) << estimate.fileSize << " vs " << written;
        } else {
            EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
        }
    }
}

// Two unusable regions must each end their task with false. The basemap is off, so no tile server
// is needed.
TEST_F(SnapshotGeneratorTest, CancelledOrInvalidTasksWriteNothing)
{
    OpenProject open(*ortho);
    SnapshotGenerator generator;
    tillora::testing::TempDir out;
    SnapshotGenerator::GenerationSettings settings;
    settings.size = QSize(200, 200);
    settings.includeBasemap = false;
    settings.imageFormat = ImageFormat::PNG;
    settings.url = QUrl::fromLocalFile(QString::fromStdString((out.path() / "x.png").string()));

    WorkflowTask invalid({}, WorkflowTask::SyncBody([](WorkflowTask&) { return true; }), 1, 1.0f);
    QSignalSpy invalidDone(&invalid, &WorkflowTask::finished);
    generator.generate(invalid, QGeoRectangle(), open.layer, settings, std::make_shared<MapRenderer>(nullptr));
    ASSERT_EQ(invalidDone.count(), 1);
    EXPECT_FALSE(invalidDone.at(0).at(0).toBool());

    WorkflowTask zeroWidth({}, WorkflowTask::SyncBody([](WorkflowTask&) { return true; }), 1, 1.0f);
    QSignalSpy zeroDone(&zeroWidth, &WorkflowTask::finished);
    // Valid to Qt, but both corners share one longitude: the height remains and the width is zero.
    const QGeoRectangle flat(open.region.topLeft(), QGeoCoordinate(open.region.bottomRight().latitude(),
                                                                   open.region.topLeft().longitude()));
    generator.generate(zeroWidth, flat, open.layer, settings, std::make_shared<MapRenderer>(nullptr));
    ASSERT_EQ(zeroDone.count(), 1);
    EXPECT_FALSE(zeroDone.at(0).at(0).toBool());
    // Both tasks had the same destination, so one check covers them.
    EXPECT_FALSE(QFile::exists(settings.url.toLocalFile()));
}

// The limits arrive through callbacks and are read straight afterwards, so the callbacks must run
// before the functions return.
TEST_F(SnapshotGeneratorTest, SizeLimitsAndEstimates)
{
    OpenProject open(*ortho);
    SnapshotGenerator generator;
    // A 1000 m x 500 m region.
    const QGeoCoordinate origin(46.84, -91.99);
    // Azimuth 90 is east and 180 south, so origin is the north-west corner.
    const QGeoCoordinate east = origin.atDistanceAndAzimuth(1000, 90);
    const QGeoRectangle region(origin, QGeoCoordinate(origin.atDistanceAndAzimuth(500, 180).latitude(), east.longitude()));
    QSize maximum, minimum;
    generator.computeMaximumSize(region, open.layer->id(), [&](QSize s) { maximum = s; });
    generator.computeMinimumSize(region, [&](QSize s) { minimum = s; });
    // The longer side gets 32767 pixels and the other follows the aspect: 32767 * 500 / 1000 is
    // about 16383.
    EXPECT_NEAR(maximum.width(), 32767, 1);
    EXPECT_NEAR(maximum.height(), 16383, 40); // the geodesic height is not exactly half the width
    // The minimum is one pixel per metre.
    EXPECT_NEAR(minimum.width(), 1000, 10);
    EXPECT_EQ(minimum.height(), 500);

    // Degenerate regions and unknown layers give empty sizes, never a division by zero.
    QSize none(1, 1);
    // The starting 1 x 1 is not empty, so this passes only if the callback ran and overwrote it.
    generator.computeMaximumSize(QGeoRectangle(origin, origin), open.layer->id(), [&](QSize s) { none = s; });
    EXPECT_TRUE(none.isEmpty());
    generator.computeMaximumSize(region, QUuid::createUuid(), [&](QSize s) { none = s; });
    EXPECT_TRUE(none.isEmpty());
    generator.computeMinimumSize(QGeoRectangle(origin, origin), [&](QSize s) { none = s; });
    EXPECT_TRUE(none.isEmpty());

    const auto nothing = generator.estimateOutput(region, open.layer->id(), QSize(0, 0), true, true);
    // QSize(0, 0) itself is valid in Qt, so the result must hold an invalid size rather than echo
    // the requested one.
    EXPECT_FALSE(nothing.size.isValid());
    EXPECT_EQ(nothing.gsd, 0.0);
    EXPECT_EQ(nothing.fileSize, 0.0);
    const auto estimate = generator.estimateOutput(region, open.layer->id(), QSize(2000, 1000), true, true);
    // 1000 m over 2000 pixels is 0.5 m per pixel.
    EXPECT_NEAR(estimate.gsd, 0.5, 0.01);
    EXPECT_EQ(estimate.size, QSize(2000, 1000));

    // A JPEG of the layer's north-west quarter: with the basemap the whole picture carries
    // imagery, without it only the layer's share of it, a quarter.
    FileSizeEstimatorTestAccess::waitForMeasurements(*application::exports::SnapshotGeneratorTestAccess::estimator(generator));
    const QGeoRectangle bounds = open.layer->bounds();
    // Half the width and half the height of the layer's bounds, starting at their top left corner.
    const QGeoRectangle quarter(bounds.topLeft(), bounds.center());
    const auto withBasemap = generator.estimateOutput(quarter, open.layer->id(), QSize(400, 400), true, true);
    const auto withoutBasemap = generator.estimateOutput(quarter, open.layer->id(), QSize(400, 400), false, true);
    ASSERT_GT(withoutBasemap.fileSize, 0.0);
    // Both estimates use the same region, size and layer, so the quotient shows only the share
    // that carries imagery: 160000 pixels against 40000.
    EXPECT_NEAR(withBasemap.fileSize / withoutBasemap.fileSize, 4.0, 0.2);
    // A PNG keeps four bytes a pixel either way.
    EXPECT_EQ(generator.estimateOutput(quarter, open.layer->id(), QSize(400, 400), true, false).fileSize,
              generator.estimateOutput(quarter, open.layer->id(), QSize(400, 400), false, false).fileSize);
}

// Row numbers equal the label size values, and the two roles follow Qt::UserRole (256) as 257 and
// 258.
TEST(SnapshotLabelSizeModelTest, RowsRolesAndRefresh)
{
    exports::SnapshotLabelSizeModel model;
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::UserRole + 1).isValid()); // no height function yet
    const QVariantMap first = model.get(0);
    // The map has both entries from the start, but without a height function the type is still
    // invalid.
    EXPECT_EQ(first.size(), 2);
    EXPECT_FALSE(first.value("type").isValid());
    // Rows one before and one past the three valid ones give an empty map.
    EXPECT_TRUE(model.get(-1).isEmpty());
    EXPECT_TRUE(model.get(3).isEmpty());

    // Indexed by the enum value, so the model must ask for sizes 0, 1 and 2. The lambda holds the
    // array by reference and needs it alive while the model calls it.
    const int heights[] = {25, 40, 60};
    model.setLabelHeightFunction([&](application::exports::SnapshotLabelSize s) { return heights[int(s)]; });
    EXPECT_EQ(model.get(0).value("description").toString(), "Small (25 px high)");
    EXPECT_EQ(model.get(1).value("description").toString(), "Large (40 px high)");
    EXPECT_EQ(model.get(2).value("description").toString(), "Very large (60 px high)");
    EXPECT_EQ(model.get(2).value("type").toInt(), 2);
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.roleNames().value(258), "description");

    // Attached after the height function was set, so the one signal counted is the refresh's own.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.refreshDescriptions();
    ASSERT_EQ(changed.count(), 1);
    // One signal spans rows 0 to 2 and names only role 258, the description; the types don't
    // change with the heights.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{258});
}
