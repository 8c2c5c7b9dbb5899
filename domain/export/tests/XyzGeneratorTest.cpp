// The XYZ generator over an open project holding the real surface model: the background scan of
// valid heights behind the estimates, the three-step export with its overwrite question, and
// cancelled or failed runs that leave no points file.
#include "export/xyz/XyzGenerator.h"
#include "ApplicationPathsTestAccess.h"
#include "export/xyz/XyzPoints.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>

// The generator's waits and state, which only tests look at.
struct XYZGeneratorTestAccess {
    static void waitForScan(XYZGenerator& generator) { generator.waitForScan(); }
    static bool isRunning(const XYZGenerator& generator) { return generator.isRunning(); }
};

namespace {

QString g_root;
QString rootProvider() { return g_root; }

// The share of band-1 values that are not no-data, read by GDAL.
double gdalValidShare(const std::string& path)
{
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    GDALRasterBand* band = ds->GetRasterBand(1);
    const int w = band->GetXSize(), h = band->GetYSize();
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    std::vector<float> row(w);
    qint64 valid = 0;
    for (int y = 0; y < h; ++y) {
        if (band->RasterIO(GF_Read, 0, y, w, 1, row.data(), w, 1, GDT_Float32, 0, 0) != CE_None)
            return -1;
        for (float v : row)
            valid += !std::isnan(v) && (!hasNoData || v != static_cast<float>(noData)) ? 1 : 0;
    }
    return double(valid) / (double(w) * h);
}

} // namespace

class XyzGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!ortho || !dsm)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1) is not present";
        g_root = QString::fromStdString((dir.path() / "AppData").string());
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
        ASSERT_NE(surface, nullptr);
        layerPath = ApplicationPaths::projectsDataPath() + surface->fileName();
        out = QString::fromStdString((dir.path() / "out").string());
        QDir().mkpath(out);
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) { notifications << n; });
    }
    void TearDown() override
    {
        QObject::disconnect(connection);
        open.reset();
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    }
    XYZGenerator::Settings settings(bool projected = true, double gsd = 0.1) const
    {
        return {layerPath, out, "Farm", projected, gsd};
    }

    std::optional<std::filesystem::path> ortho, dsm;
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    ImageLayer* surface = nullptr;
    QString layerPath, out;
    QList<NotificationDataPtr> notifications;
    QMetaObject::Connection connection;
};

TEST_F(XyzGeneratorTest, EstimatesUseTheScannedShareOfValidHeights)
{
    XYZGenerator generator;
    QSignalSpy ready(&generator, &XYZGenerator::ready);
    ASSERT_TRUE(ready.wait(30000));
    const auto scanned = exportXyz::validFraction(layerPath);
    ASSERT_TRUE(scanned.has_value()) << "the reduced read of the surface model";
    EXPECT_NEAR(*scanned, gdalValidShare(dsm->string()), 0.02);
    EXPECT_EQ(generator.estimateOutput(layerPath, 0.0).points, 0);
    EXPECT_EQ(generator.estimateOutput(layerPath, 0.0).bytes, 0.0);

    // 608 x 2193 pixels of 0.03128 m at 0.5 m: 137 x 38 cells.
    const auto estimate = generator.estimateOutput(layerPath, 0.5);
    const double cells = 137.0 * 38.0;
    const double share = double(estimate.points) / cells;
    EXPECT_NEAR(share, gdalValidShare(dsm->string()), 0.02) << "the reduced scan against GDAL's full count";
    EXPECT_NEAR(estimate.bytes, cells * 30.0 * share, 30.0 * 1.0);
    // A layer the scan never saw counts every cell.
    const QString other = QString::fromStdString((dir.path() / "copy.tif").string());
    ASSERT_TRUE(QFile::copy(layerPath, other));
    EXPECT_EQ(generator.estimateOutput(other, 0.5).points, qint64(cells));
    // An unreadable layer gives no estimate and no crash.
    EXPECT_EQ(generator.estimateOutput(out + "/missing.tif", 0.5).points, 0);
}

// The scan runs on the background service's own pool: with every thread of Qt's global pool
// taken, the scan still ends.
TEST_F(XyzGeneratorTest, ScanRunsOnTheBackgroundServicePool)
{
    QThreadPool* global = QThreadPool::globalInstance();
    const int threads = global->maxThreadCount();
    QSemaphore started, release;
    for (int i = 0; i < threads; ++i)
        global->start([&] {
            started.release();
            release.acquire();
        });
    started.acquire(threads);
    bool scanned = false;
    {
        XYZGenerator generator;
        QSignalSpy ready(&generator, &XYZGenerator::ready);
        scanned = ready.wait(60000);
        release.release(threads);
    }
    global->waitForDone();
    EXPECT_TRUE(scanned);
}

TEST_F(XyzGeneratorTest, ExportWritesPointsAndCrsAndAsksBeforeReplacing)
{
    XYZGenerator generator;
    XYZGeneratorTestAccess::waitForScan(generator);
    QSignalSpy finished(&generator, &XYZGenerator::finished);
    generator.run(settings(false, 0.5));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.takeFirst().first().toBool());
    const QString points = out + "/Farm.xyz.txt", crs = out + "/Farm.wkt";
    ASSERT_TRUE(QFileInfo::exists(points));
    QFile wkt(crs);
    ASSERT_TRUE(wkt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wkt.readAll().startsWith("GEOGCS[\"WGS 84\""));
    wkt.close();
    QFile text(points);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    EXPECT_GT(lines.size(), 1000);
    EXPECT_EQ(lines.first().split(' ').size(), 3);
    text.close();

    // A second run asks first; NO leaves both files and emits nothing.
    const QDateTime written = QFileInfo(points).lastModified();
    generator.run(settings(true, 0.5));
    ASSERT_FALSE(notifications.isEmpty());
    EXPECT_EQ(notifications.last()->code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
    notifications.last()->optionCallbacks[notification::NO]();
    EXPECT_FALSE(XYZGeneratorTestAccess::isRunning(generator));
    EXPECT_FALSE(finished.wait(300));
    EXPECT_EQ(QFileInfo(points).lastModified(), written);
    // YES replaces them with projected points and the layer's own system.
    generator.run(settings(true, 0.5));
    notifications.last()->optionCallbacks[notification::YES]();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.takeFirst().first().toBool());
    ASSERT_TRUE(wkt.open(QIODevice::ReadOnly));
    const QByteArray projected = wkt.readAll();
    EXPECT_TRUE(projected.contains("UTM")) << projected.toStdString();
}

TEST_F(XyzGeneratorTest, CancelledAndFailedRunsLeaveNoPointsFile)
{
    XYZGenerator generator;
    XYZGeneratorTestAccess::waitForScan(generator);
    QSignalSpy finished(&generator, &XYZGenerator::finished);
    // Cancelled from the progress bar while it runs: no points file, no side file.
    generator.run(settings(true, 0.04));
    ASSERT_TRUE(XYZGeneratorTestAccess::isRunning(generator));
    // A second request while one runs is ignored.
    generator.run(settings(false, 1.0));
    // What the progress bar sends once the user confirmed the cancel.
    emit ProgressService::instance()->progressCancelled();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.takeFirst().first().toBool());
    EXPECT_TRUE(finished.isEmpty()) << "one end for one run";
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm.xyz.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm.wkt"));

    // A layer path that cannot be read fails in the first step, which says nothing of its own:
    // the workflow counts the step as failed and the generator says the run failed.
    auto broken = settings();
    broken.layerPath = out + "/missing.tif";
    tillora::testing::LogCapture log;
    generator.run(std::move(broken));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(finished.takeFirst().first().toBool());
    EXPECT_TRUE(log.contains("XYZGenerator: generation failed.")) << log.text();
    EXPECT_FALSE(log.contains("XYZGenerator: An unexpected error occurred")) << log.text();
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm.xyz.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm.wkt"));
}

TEST_F(XyzGeneratorTest, ClosingTheScreenWhileAnExportRunsStopsItFirst)
{
    {
        XYZGenerator generator;
        XYZGeneratorTestAccess::waitForScan(generator);
        generator.run(settings(true, 0.04));
        ASSERT_TRUE(XYZGeneratorTestAccess::isRunning(generator));
    } // destroyed while its workflow runs: cancelled and waited for
    QTest::qWait(100);
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm.wkt"));
}
