// The project snapshot: which layer is drawn, its size (at most 512 px, checked with gdalinfo), no
// snapshot without a usable layer, and the statistics that trigger it.
#include "kwproject/entities/Project.h"
#include "ProjectTestAccess.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/SnapshotService.h"
#include "kwproject/services/project/LayerService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "kwimage/ImageManager.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>

// The rendering the last change started.
struct SnapshotServiceAccess {
    static QFuture<void> lastRendering(const SnapshotService& service) { return service.lastRendering(); }
    using Task = SnapshotService::Task;
    using Newest = SnapshotService::Newest;
    static bool render(const Task& task) { return SnapshotService::renderSnapshot(task); }
};

namespace {

class SnapshotServiceTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        layer_testing::ProjectFolderTest::SetUp();
        ProjectDependencies dependencies;
        dependencies.busyStateController = &busy;
        project = Project::createEmptyProject(QUuid::createUuid(), "Snapshot", dependencies);
        path = ApplicationPaths::snapshotPath(project->id());
    }
    void TearDown() override
    {
        project.reset();
        layer_testing::ProjectFolderTest::TearDown();
    }
    ImageLayer* add(const std::filesystem::path& source, bool dsm, const QDateTime& created)
    {
        auto& layers = LayerService::instance();
        ImageLayer* layer = dsm ? layers.createDsmLayer("DSM", project->imageManager(), {}, {}, {})
                                : layers.createOrthomosaicLayer("Ortho", project->imageManager(), {}, {});
        layer->setCreationDate(created);
        EXPECT_TRUE(copyIn(source, layer->fileName()));
        EXPECT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project->addLayer(layer);
        return layer;
    }
    // Waits until the rendering that the last change started has written the file.
    QImage waitForSnapshot()
    {
        layer_testing::waitUntil([&] { return QFileInfo::exists(path); }, 60000);
        SnapshotServiceAccess::lastRendering(*ProjectTestAccess::snapshotService(*project)).waitForFinished();
        QCoreApplication::processEvents();
        return QImage(path);
    }
    // The snapshot is drawn only for a project that has a busy state to show it in.
    BusyStateController busy;
    std::unique_ptr<Project> project;
    QString path;
};

} // namespace

TEST_F(SnapshotServiceTest, NewestOrthomosaicDrawnWithinFiveHundredTwelvePixels)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    // Only a surface model: it is drawn.
    add(dsm, true, QDateTime::currentDateTimeUtc().addDays(-1));
    const QImage surface = waitForSnapshot();
    ASSERT_FALSE(surface.isNull());
    EXPECT_EQ(std::max(surface.width(), surface.height()), 512);

    // An orthomosaic wins over the newer surface model.
    QFile::remove(path);
    add(ortho, false, QDateTime::currentDateTimeUtc().addDays(-2));
    const QImage picture = waitForSnapshot();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 512);  // the orthomosaic is square
    EXPECT_EQ(picture.height(), 512);
    QProcess gdalinfo;
    gdalinfo.start("gdalinfo", {path});
    if (gdalinfo.waitForFinished(30000) && gdalinfo.exitCode() == 0) {
        const QString info = QString::fromLocal8Bit(gdalinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains("Driver: PNG/Portable Network Graphics")) << info.toStdString();
        EXPECT_TRUE(info.contains("Size is 512, 512")) << info.toStdString();
    }
    // Written beside and renamed: no temporary file is left.
    EXPECT_EQ(QDir(data).entryList({"*snapshot*"}).size(), 1);

    // The statistics count them.
    ProjectStatistics* statistics = project->statistics();
    EXPECT_EQ(statistics->numAvailableImageLayers(), 2);
    EXPECT_EQ(statistics->numAvailableDSMLayers(), 1);
    EXPECT_EQ(statistics->numAvailableSingleBandLayers(), 1);
    EXPECT_EQ(statistics->numAvailableMultiBandLayers(), 1);
    QSignalSpy layers(statistics, &ProjectStatistics::numLayersChanged);
    QSignalSpy images(statistics, &ProjectStatistics::numAvailableImageLayersChanged);
    statistics->update();
    EXPECT_EQ(layers.count(), 1);
    EXPECT_EQ(images.count(), 0);
}

// Renderings in a row: one that ends after a later one has started leaves the snapshot to it,
// however long it took (a surface model read while the orthomosaic added after it is drawn).
TEST_F(SnapshotServiceTest, AnEarlierRenderingLeavesTheSnapshotToTheLaterOne)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    ImageLayer* layer = add(dsm, true, QDateTime::currentDateTimeUtc());
    ASSERT_FALSE(waitForSnapshot().isNull());
    ASSERT_TRUE(QFile::remove(path));
    const auto image = project->imageManager()->geoTiffImage(layer->id());
    ASSERT_TRUE(image);
    auto newest = std::make_shared<SnapshotServiceAccess::Newest>();
    newest->started = 2;
    EXPECT_FALSE(SnapshotServiceAccess::render({image, layer->id(), path, {}, newest, 1}));
    EXPECT_FALSE(QFileInfo::exists(path)) << "the earlier rendering wrote nothing";
    EXPECT_TRUE(SnapshotServiceAccess::render({image, layer->id(), path, {}, newest, 2}));
    EXPECT_EQ(std::max(QImage(path).width(), QImage(path).height()), 512);
}

TEST_F(SnapshotServiceTest, NothingDrawnWhileProcessingOrWithoutLayers)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    project->setProcessing(true);
    add(ortho, false, QDateTime::currentDateTimeUtc());
    QCoreApplication::processEvents();
    SnapshotServiceAccess::lastRendering(*ProjectTestAccess::snapshotService(*project)).waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(path));
    project->setProcessing(false);  // the end of processing draws it
    EXPECT_FALSE(waitForSnapshot().isNull());
}

TEST_F(SnapshotServiceTest, ClosingTheProjectWaitsForEveryRendering)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    add(ortho, false, QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(layer_testing::waitUntil([&] { return SnapshotServiceAccess::lastRendering(*ProjectTestAccess::snapshotService(*project)).isValid(); }, 60000));
    const QFuture<void> first = SnapshotServiceAccess::lastRendering(*ProjectTestAccess::snapshotService(*project));
    // Changes in a row start renderings one after the other (the overviews exist now, so each starts
    // at once), each before the last has ended.
    QList<QFuture<void>> started{first};
    for (int i = 0; i < 3; ++i) {
        project->statistics()->update();
        started.append(SnapshotServiceAccess::lastRendering(*ProjectTestAccess::snapshotService(*project)));
    }
    project.reset();
    // None of them reads the closed project's image any more.
    for (const QFuture<void>& rendering : started)
        EXPECT_TRUE(rendering.isFinished());
}
