#include "TOpsMapRendererTestAccess.h"
// The snapshot page's controller over an open project holding the real orthophoto, with a
// stand-in map view answering viewport requests and writing the area's corners back as the
// map overlay does: area geometry, quality and output sizes, label sizes, the live-map changes
// and their restoration, and exports that succeed, fail or are cancelled.
#include "tellan/controllers/SnapshotController.h"
#include "ApplicationPathsTestAccess.h"
#include "SnapshotControllerTestAccess.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"
#include "SnapshotArea.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwmapview/MapCamera.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/MapOverlayController.h"
#include "common/storage/Layer.h"
#include "kwimage/GridDefinition.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using application::exports::ImageFormat;
using application::exports::SnapshotExportType;
using application::exports::SnapshotLabelSize;
using tellan::controllers::SnapshotController;
using Access = tellan::controllers::SnapshotControllerTestAccess;

namespace {

// Answers the controller's viewport requests like the map view, and writes the area's corners
// back like the overlay.
struct FakeMapView {
    // The one source of pixel-to-coordinate conversion here. Tests change it directly, and the
    // controller hears of it only through moved().
    MapCamera camera;
    MapService* service = nullptr;
    SnapshotController* controller = nullptr;
    QMetaObject::Connection connection;

    // Call this before the controller gets its map service, so that a viewport request sent while
    // the service is being set already finds an answer. The lambdas keep this object's address, so
    // it has to outlive the controller and must not be moved.
    void attach(MapService* mapService, SnapshotController* c)
    {
        service = mapService;
        controller = c;
        // The overlay writes the corners as soon as the area moves or changes size.
        auto* area = Access::snapshotArea(*c);
        // The area is also the context object, so these connections end when the area is
        // destroyed.
        QObject::connect(area, &exportUI::utils::SnapshotArea::originInPixelsChanged, area, [this] { overlay(); });
        QObject::connect(area, &exportUI::utils::SnapshotArea::sizeInPixelsChanged, area, [this] { overlay(); });
        connection = QObject::connect(service, &MapService::requestViewport, service, [this](application::MapPosition map) {
            // The visible rectangle runs from pixel (0, 0) to the full view size, which is (1200,
            // 800) with the fixture's camera.
            const QGeoRectangle visible(camera.toCoordinate({0, 0}),
                                        camera.toCoordinate({camera.viewSize.width(), camera.viewSize.height()}));
            emit service->sendViewport(map, visible, camera.viewSize.toSize(), camera.center, camera.zoomLevel);
        });
    }
    void overlay() const
    {
        auto* area = Access::snapshotArea(*controller);
        const QRect r(area->originInPixels(), area->sizeInPixels());
        area->setTopLeftCorner(camera.toCoordinate(r.topLeft()));
        // Uses x plus width because QRect's own bottomRight() lies one pixel short: an area at x 8
        // with width 884 ends at 892, while right() gives 891.
        area->setBottomRightCorner(camera.toCoordinate(QPointF(r.x() + r.width(), r.y() + r.height())));
    }
    // Plays a pan or zoom that the camera already holds: the service announces the new view first,
    // then the corners are rewritten for the unchanged pixel rectangle.
    void moved() const
    {
        const QGeoRectangle visible(camera.toCoordinate({0, 0}),
                                    camera.toCoordinate({camera.viewSize.width(), camera.viewSize.height()}));
        emit service->mapCenterChanged(application::MapPosition::LEFT, visible, camera.center, camera.zoomLevel);
        overlay();
    }
};

// The path provider is set as a plain function pointer, which cannot capture the fixture, so the
// folder is passed through this global.
QString g_root;
QString rootProvider() { return g_root; }

} // namespace

class SnapshotControllerTest : public ::testing::Test {
protected:
    // A skip leaves this method early with no project open, yet gtest still runs TearDown, which
    // therefore has to cope with a half-prepared fixture.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        if (!ortho)
            GTEST_SKIP() << "shared data 'webodm_fixtures/orthophoto.tif' is not present";
        if (!tillora::testing::hasCommand("gdal2tiles.py"))
            GTEST_SKIP() << "gdal2tiles.py missing";
        g_root = QString::fromStdString((dir.path() / "AppData").string());
        // Redirected before the project opens, so that its data goes under the temporary folder.
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
        // Records the URL and reports success instead of opening anything on the desktop. It
        // captures the fixture, so TearDown has to replace it before the fixture goes away.
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        view.camera.viewSize = QSizeF(1200, 800);
        view.camera.center = open->region.center();
        view.camera.zoomLevel = 20.0;
    }
    void TearDown() override
    {
        // The project closes while the data folder is still redirected, and the temporary folder,
        // a fixture member, is removed only later. Resetting an empty pointer after a skipped
        // SetUp does nothing.
        open.reset();
        fileService::setUrlOpener({});
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    }

    // The caller holds the controller as a local, so it is destroyed at the end of the test body,
    // before TearDown closes the project whose map service it uses.
    std::unique_ptr<SnapshotController> makeController()
    {
        auto controller = std::make_unique<SnapshotController>();
        view.attach(open->project->mapService(), controller.get());
        controller->setMapService(open->project->mapService());
        return controller;
    }

    std::optional<std::filesystem::path> ortho;
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    FakeMapView view;
    QList<QUrl> opened;
};

TEST_F(SnapshotControllerTest, AreaQualityAndOutputSizes)
{
    auto controller = makeController();
    ASSERT_NE(open->project->customProperties()->value("snapshotArea").value<QObject*>(), nullptr);
    controller->setMenuWidth(300);
    auto* area = Access::snapshotArea(*controller);
    EXPECT_EQ(area->originInPixels(), QPoint(8, 8));
    // A margin of 8 pixels on each side, with the menu taken off the width: 1200 - 300 - 16 = 884
    // and 800 - 16 = 784.
    EXPECT_EQ(area->sizeInPixels(), QSize(884, 784));
    ASSERT_TRUE(Access::region(*controller).isValid());

    // Limits of the region: the longer side reaches 32767 pixels, the shorter one 500.
    const QSize maximum = Access::maximumSize(*controller), minimum = Access::minimumSize(*controller);
    EXPECT_EQ(std::max(maximum.width(), maximum.height()), 32767);
    EXPECT_EQ(std::min(minimum.width(), minimum.height()), 500);
    // The opening quality gives an output as wide as the area on screen, once.
    EXPECT_NEAR(controller->quality(), double(884 - minimum.width()) / (maximum.width() - minimum.width()) * 100.0, 1e-9);
    // Quality is the position on a straight line between the two widths. If they were 564 and
    // 32767, as an 884:784 shape gives, the opening value would be (884 - 564) / 32203 * 100,
    // about 0.99. One pixel of tolerance covers rounding.
    EXPECT_NEAR(Access::outputSize(*controller).width(), 884, 1);
    const double opening = controller->quality();
    // Zooming out half a level makes the same pixels cover more ground. The quality must stay
    // exactly as it was, since it is fitted to the screen only at the opening.
    view.camera.zoomLevel = 19.5;
    view.moved();
    EXPECT_EQ(controller->quality(), opening);

    controller->setQuality(0);
    EXPECT_EQ(Access::outputSize(*controller), Access::minimumSize(*controller));
    controller->setQuality(100);
    EXPECT_EQ(Access::outputSize(*controller), Access::maximumSize(*controller));

    // Estimates arrive in the background; label heights follow them.
    controller->setQuality(10);
    QSignalSpy estimated(controller.get(), &SnapshotController::estimatedOutputChanged);
    ASSERT_TRUE(estimated.wait(5000));
    // Keeps taking estimates until none arrives for 300 ms. Without this, the latest one could
    // still belong to quality 0 or 100, and the size comparison below would fail.
    while (estimated.wait(300)) {
    }
    const auto estimate = Access::latestEstimate(*controller);
    EXPECT_EQ(estimate.size, Access::outputSize(*controller));
    EXPECT_GT(estimate.gsd, 0.0);
    // Output height over the area's height on screen. At a ratio of 2 a LARGE label is 64 pixels
    // high and a VERY_LARGE one 100; below 1 the floors of 32 and 50 hold. SMALL is expected at 25
    // whatever the ratio.
    const double ratio = estimate.size.height() / 784.0;
    EXPECT_EQ(Access::labelHeight(*controller, SnapshotLabelSize::SMALL), 25);
    EXPECT_EQ(Access::labelHeight(*controller, SnapshotLabelSize::LARGE), std::max(32, int(ratio * 32)));
    EXPECT_EQ(Access::labelHeight(*controller, SnapshotLabelSize::VERY_LARGE), std::max(50, int(ratio * 50)));
    // The number is formatted with the default locale because its digit grouping differs between
    // machines.
    EXPECT_TRUE(controller->estimatedDimensions().contains(QLocale().toString(estimate.size.width())));
    EXPECT_TRUE(controller->estimatedFileSize().startsWith("about "));
    controller->setLabelSize(SnapshotLabelSize::VERY_LARGE);
    // The scale never falls below 1: a ratio of 0.4 would give 0.8 and is raised to 1, while a
    // ratio of 2 gives 4.
    EXPECT_FLOAT_EQ(Access::labelScale(*controller), std::max(1.0f, float(ratio) * 2.0f));
}

TEST_F(SnapshotControllerTest, FullMapFollowsTheLayerUntilTheMapMoves)
{
    auto controller = makeController();
    controller->setMenuWidth(300);
    controller->setExportType(SnapshotExportType::FULL_MAP);
    // The area covers the layer's bounds on the view.
    const QPointF tl = view.camera.fromCoordinate(open->layer->bounds().topLeft());
    const QPointF br = view.camera.fromCoordinate(open->layer->bounds().bottomRight());
    EXPECT_NEAR(Access::snapshotArea(*controller)->originInPixels().x(), tl.x(), 1.0);
    // Both edges may be rounded to whole pixels, so the width gets twice the tolerance of the
    // origin.
    EXPECT_NEAR(Access::snapshotArea(*controller)->sizeInPixels().width(), br.x() - tl.x(), 2.0);
    // Moves right after choosing the full map (the centring) keep it...
    view.moved();
    EXPECT_EQ(controller->exportType(), SnapshotExportType::FULL_MAP);
    // ...later moves return to the current view.
    QTest::qWait(1100);
    // The camera has not changed, so this call reports the same centre and zoom as the earlier
    // one. Only the elapsed time differs, and 1100 ms has to outlast the period in which a move
    // still counts as centring.
    view.moved();
    EXPECT_EQ(controller->exportType(), SnapshotExportType::CURRENT_VIEW);
}

TEST_F(SnapshotControllerTest, LiveMapChangesAreRestored)
{
    MapService* service = open->project->mapService();
    // Set before the controller exists, so that there is a known basemap to come back to.
    service->setMapType(application::MapType::STREET);
    MapOverlayController* overlay = open->project->mapOverlayController();
    // A copy taken before the controller switches the map type button off; it is what the restored
    // settings are compared with.
    const MapOverlaySettings before = overlay->overlaySettings();
    {
        auto controller = makeController();
        EXPECT_TRUE(controller->includeBasemap());
        EXPECT_FALSE(overlay->mapTypeButtonEnabled());
        controller->setIncludeBasemap(false);
        EXPECT_EQ(service->mapType(), application::MapType::NONE);
        controller->setIncludeBasemap(true);
        // Switching the basemap on again brings back the type that was in use before.
        EXPECT_EQ(service->mapType(), application::MapType::STREET);
        controller->setIncludeBoundaries(false);
        EXPECT_FALSE(overlay->boundariesVisible());
        // The controller is destroyed with both basemap and boundaries switched off, so the checks
        // after the block show that its destruction restores them.
        controller->setIncludeBasemap(false);
    }
    EXPECT_EQ(service->mapType(), application::MapType::STREET);
    EXPECT_EQ(overlay->overlaySettings().mapTypeButtonEnabled, before.mapTypeButtonEnabled);
    EXPECT_TRUE(overlay->boundariesVisible());
    // A QQmlPropertyMap can keep a key whose value has been cleared, so either a missing key or an
    // invalid value is accepted.
    EXPECT_FALSE(open->project->customProperties()->contains("snapshotArea") &&
                 open->project->customProperties()->value("snapshotArea").isValid());
}

TEST_F(SnapshotControllerTest, ExportWritesTheImageWithTheSettingsTiles)
{
    rendertest::TileServer tiles(*ortho, 19);
    // The tile address is in place before the map type is chosen and the export starts.
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", tiles.urlTemplate());
    open->project->mapService()->setMapType(application::MapType::SATELLITE);
    auto controller = makeController();
    controller->setMenuWidth(300);
    controller->setQuality(0); // the smallest output: 500 pixels on the shorter side
    controller->setImageFormat(ImageFormat::JPEG);

    // No suffix on purpose: the export has to add the one that belongs to the chosen format.
    const QString destination = QString::fromStdString((dir.path() / "field").string());
    controller->showTermsAndExport(QUrl::fromLocalFile(destination));
    ASSERT_NE(Access::workflow(*controller), nullptr);
    // The workflow exists only after the export call, so the spy is attached late. This works as
    // long as the finish is delivered by the event loop that wait() runs.
    QSignalSpy finished(Access::workflow(*controller), &Workflow::uiProcessFinished);
    ASSERT_TRUE(finished.wait(60000));
    // The settings object is shared by the whole process, and the tile server lives only as long
    // as this test.
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", QString());

    const QString written = Access::outputPath(*controller);
    EXPECT_EQ(written, destination + "." + FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::JPG));
    ASSERT_TRUE(QFileInfo::exists(written));
    // Shows that the basemap was fetched from the address in the settings.
    EXPECT_GT(tiles.requestCount(), 0);
    // The size is read from the written file by an independent tool, not taken from the
    // controller's own figures.
    const std::string info = tillora::testing::runCommand("gdalinfo '" + written.toStdString() + "'");
    const QSize size = Access::outputSize(*controller);
    EXPECT_NE(info.find("Size is " + std::to_string(size.width()) + ", " + std::to_string(size.height())),
              std::string::npos)
        << info;
    ASSERT_EQ(opened.size(), 1); // the output folder shown
    EXPECT_TRUE(opened.first().toLocalFile().endsWith("field." +
                                                      FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::JPG)));
}

// A snapshot of an operation layer shows its zones over the base layer, as its report pages do:
// two zones in the red-green colour set, left half and right half of the grid.
TEST_F(SnapshotControllerTest, OperationLayerSnapshotShowsTheZones)
{
    const QString base = ApplicationPaths::projectsDataPath() + QStringLiteral("snapshot_operation_base.tif");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(ortho->string()), base));
    // QFile::copy carries the permissions over, so a copy of read-only shared data would be
    // read-only too.
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(QStringLiteral("Spray plan"));
    record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record.setFileName(QStringLiteral("snapshot_operation_base.tif"));
    // Two rates, one for each of the two zones drawn below.
    record.targetedOperationsSettings().setPrescriptionRates({{0, 10.0}, {1, 20.0}});
    record.targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::RED_GREEN));
    record.targetedOperationsSettings().gridSettings().setCellSize(2.0);
    auto* operation = new OperationLayer(record, open->project->imageManager());
    // The image and the zone file are both in place before addLayer, so the project receives a
    // layer that is ready to be drawn.
    ASSERT_TRUE(open->project->imageManager()->addGeoTiffImage(operation->id(), base));
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(operation);
    ASSERT_TRUE(grid && grid->numberOfCells() > 0);
    const int n = grid->numberOfCells();
    QImage zones(n, n, QImage::Format_Grayscale8);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            zones.scanLine(r)[c] = static_cast<uchar>(c < n / 2 ? 1 : 2);
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(operation)));
    open->project->addLayer(operation);
    open->project->setSelectedLayer(operation->id());
    ASSERT_EQ(open->project->selectedLayer(), operation);

    auto controller = makeController();
    controller->setMenuWidth(300);
    controller->setQuality(0);
    // PNG is lossless and keeps transparency, so the colour margins below are not blurred and
    // empty pixels can be told apart.
    controller->setImageFormat(ImageFormat::PNG);
    const QString destination = QString::fromStdString((dir.path() / "zones").string());
    controller->showTermsAndExport(QUrl::fromLocalFile(destination));
    ASSERT_NE(Access::workflow(*controller), nullptr);
    QSignalSpy finished(Access::workflow(*controller), &Workflow::uiProcessFinished);
    ASSERT_TRUE(finished.wait(60000));
    const QImage written(Access::outputPath(*controller));
    ASSERT_FALSE(written.isNull()) << Access::outputPath(*controller).toStdString();

    // The zone colours: pixels far more red than green and blue, and far more green than red.
    int reddish = 0, greenish = 0, total = 0;
    // Every fourth pixel in both directions, about one in sixteen, is enough for a share of the
    // area.
    for (int y = 0; y < written.height(); y += 4)
        for (int x = 0; x < written.width(); x += 4) {
            const QColor c = written.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            ++total;
            // Each comparison adds 0 or 1. A pixel of (200, 100, 90) counts as reddish, since 200
            // is above 160 and 150; (90, 170, 130) counts as greenish, since 170 is above 150 and
            // 160.
            reddish += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
            greenish += c.green() > c.red() + 60 && c.green() > c.blue() + 30;
        }
    ASSERT_GT(total, 0);
    // Each colour must cover more than a twentieth of the opaque samples, so 1000 samples need at
    // least 51 of each. Checking both catches an image in which only one zone was drawn.
    EXPECT_GT(reddish, total / 20) << reddish << " of " << total;
    EXPECT_GT(greenish, total / 20) << greenish << " of " << total;
}

TEST_F(SnapshotControllerTest, FailedAndCancelledExports)
{
    auto controller = makeController();
    controller->setMenuWidth(300);
    controller->setQuality(0);
    controller->setIncludeBasemap(false);
    // The spy stores signal arguments as QVariant and needs the pointer type registered before it
    // is created.
    qRegisterMetaType<NotificationDataPtr>();
    QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);

    // A folder that does not exist: the write fails, one generic error.
    controller->showTermsAndExport(QUrl::fromLocalFile("/nonexistent/folder/snap.png"));
    {
        // This spy belongs to the first export's workflow and ends with the block; the second
        // export is watched by a spy on the workflow fetched after it starts.
        QSignalSpy finished(Access::workflow(*controller), &Workflow::uiProcessFinished);
        ASSERT_TRUE(finished.wait(60000));
    }
    ASSERT_GE(notifications.count(), 1);
    EXPECT_EQ(notifications.last().at(0).value<NotificationDataPtr>()->code, notification::Code::EXPORT_FAILED);
    // The output folder is shown only after a successful export.
    EXPECT_TRUE(opened.isEmpty());

    // Cancelled at once: nothing left behind.
    const QString destination = QString::fromStdString((dir.path() / "cancelled.png").string());
    controller->showTermsAndExport(QUrl::fromLocalFile(destination));
    QSignalSpy finished(Access::workflow(*controller), &Workflow::uiProcessFinished);
    Access::workflow(*controller)->cancel();
    // A cancelled workflow also reports that it has finished, so the file is looked for only once
    // the work has stopped.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(QFileInfo::exists(destination));
}
