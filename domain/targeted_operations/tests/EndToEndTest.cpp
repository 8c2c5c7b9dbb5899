// An operation layer from its stored record over a real surface model, through migration, editing
// with every tool and undo, areas and mean elevations, a base switch and removal, and a reload.
#include "ZonesStatisticsTestAccess.h"
#include "ZoneAreaCalculatorTestAccess.h"
#include "BaseLayerHandlerTestAccess.h"
#include "ZonesGridImageHistoryTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/entities/BaseLayerHandler.h"
#include "targeted_operations/entities/TOPSImageFormatMigrator.h"
#include "targeted_operations/helpers/ZoneAreaCalculator.h"
#include "targeted_operations/helpers/ZoneGridOperations.h"
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QFile>
#include <QImageReader>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::common::ToolbarAction;
using tops::services::TOperationBackend;
using tops::services::ZonesGridImageManager;

namespace {

// settle() spins for three of these, 90 ms, so a timer started by the last edit has run out before
// the history is awaited.
constexpr int quick = 30; // debounce and settling intervals of this test, ms

// Works on copies of the two rasters and a real JSON storage. The shortened intervals are static
// defaults that outlive the fixture, so TearDown puts the longer values back for the tests that
// follow.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dsm0 = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
        dsm1 = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        // Skipping here leaves SetUp before anything is copied or stored. The test body is then
        // not run, but TearDown still is, and it has to cope with no storage and no project.
        if (!dsm0 || !dsm1)
            GTEST_SKIP() << "shared data not available";
        GDALAllRegister();
        // File names are appended directly to this path, so it has to end in a separator.
        data = ApplicationPaths::projectsDataPath();
        // QFile::copy refuses to overwrite, so these two lines also require a directory that
        // doesn't hold the rasters yet.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm0->string()), data + "EX_DSM0.tif"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm1->string()), data + "EX_DSM1.tif"));
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(QString::fromStdString(location.dir.path().string()) + "/db/"));
        StorageProvider::setStorage(storage);
        // Set before the test body builds any history, area calculator or back end.
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(quick);
        tops::helpers::ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(quick);
        ZonesStatisticsTestAccess::setDefaultSettlingInterval(quick);
    }
    void TearDown() override
    {
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(1000);
        tops::helpers::ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(1000);
        ZonesStatisticsTestAccess::setDefaultSettlingInterval(500);
        // The current project goes while the storage is still set; the storage is withdrawn last.
        ProjectService::instance()->setCurrentProject(nullptr);
        StorageProvider::setStorage(nullptr);
    }

    // Lets every queued edit reach the image, the history and the file.
    static void settle(ZonesGridImageManager& manager)
    {
        // The order matters: queued edits must be in the image before the debounce can run out,
        // and the history must be idle before the manager is awaited again for work that followed
        // from it. The last step delivers signals still queued for this thread.
        manager.waitForIdle();
        spin(quick * 3);
        tops::services::ZonesGridImageHistoryTestAccess::waitForIdle(*manager.history());
        manager.waitForIdle();
        QCoreApplication::processEvents();
    }

    // First member, so it is constructed before the others and destroyed after them.
    ProjectsLocation location;
    std::optional<std::filesystem::path> dsm0;
    std::optional<std::filesystem::path> dsm1;
    QString data;
    json_storage::JsonStorage* storage = nullptr;
    operation::OperationModule module;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
};

TEST_F(EndToEndTest, RestoreEditUndoSwitchRemoveAndReload)
{
    // The stored record of a layer over EX_DSM1 with 1 m cells, three zones in kilograms.
    const QUuid id = QUuid::createUuid();
    data::storage::Layer record;
    fillDsmOperationRecord(record, id);
    // The grid over a raster of EX_DSM1's size and pixel size.
    Eigen::Matrix3d dsm1;
    // The comma initializer fills row by row: pixel size and origin in x, then in y. The raster
    // measures 2193 x 0.03128 = 68.6 m by 608 x 0.03128 = 19.0 m, so the square grid of 76
    // one-metre cells a side is larger than it both ways.
    dsm1 << 0.03128, 0, 576667.0, 0, -0.03128, 5188223.0, 0, 0, 1;
    const int n = corv::image::GridDefinition(corv::geoimage::GeoImageTransformUnits("EPSG:32615", dsm1, 2193, 608), 1.0)
                      .numberOfCells();
    ASSERT_EQ(n, 76);

    // An older 32-bit grid: zone 2 on the left half, empty cells on the right.
    {
        // The red channel carries the zone number and 251 marks an empty cell. With n = 76 the
        // columns 0 to 37 hold zone 2 and 38 to 75 are empty, which the pixel checks further down
        // rely on.
        QImage rgb(n, n, QImage::Format_RGB32);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                rgb.setPixel(x, y, x < n / 2 ? qRgb(2, 0, 0) : qRgb(251, 0, 0));
        ASSERT_TRUE(rgb.save(data + zoneGridFileName(id), "PNG"));
    }
    ASSERT_TRUE(storage->saveLayer(record));
    data::storage::Project stored;
    // The migrator is given no more than this project's id, so the grid file, the layer record and
    // the project that lists the layer are all written before it runs.
    stored.setUuid(QUuid::createUuid());
    stored.setName(QStringLiteral("Field"));
    stored.addLayer(id);
    ASSERT_TRUE(storage->saveProject(stored));
    {
        tops::entities::TOPSImageFormatMigrator migrator;
        QObject parent;
        // Counted apart from the result so that a failed migration also ends the wait, and is then
        // reported by the second assertion instead of as a timeout.
        int calls = 0;
        bool migrated = false;
        migrator.migrateIfNeeded(&parent, [&](bool ok) { ++calls; migrated = ok; }, stored.uuid());
        ASSERT_TRUE(waitFor([&] { return calls > 0; }, 20000));
        ASSERT_TRUE(migrated);
    }
    EXPECT_EQ(QImageReader(data + zoneGridFileName(id)).read().format(), QImage::Format_Grayscale8);

    // Restore the layer into an open project and show it.
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(stored.uuid(), stored.name(), {}));
    const auto project = ProjectService::instance()->currentProject();
    project->finishLoading(application::ProjectState::DEFAULT);
    const auto restored = LayerService::instance().createLayer(data, *storage->layer(id), project->imageManager());
    ASSERT_NE(restored.layer, nullptr);
    // The cast gives null if the stored record was turned into another kind of layer.
    auto* layer = qobject_cast<OperationLayer*>(restored.layer);
    ASSERT_NE(layer, nullptr);
    project->addLayer(layer);
    EXPECT_EQ(layer->prescriptionRateUnit(), tops::common::PrescriptionUnit::WEIGHT);

    // The service exists before the layer is selected, and its back end is asked for after the
    // selection. The same order is used again after the base switch.
    tops::services::TOperationService service(provider);
    project->setSelectedLayer(id);
    TOperationBackend* backend = service.backend();
    ASSERT_NE(backend, nullptr);
    ZonesGridImageManager* manager = backend->zonesGridImageManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->gridDefinition()->numberOfCells(), n);
    settle(*manager);
    // Captures the manager pointer by reference, so once that variable is reassigned after the
    // base switch, this reads the new manager's image.
    const auto shown = [&] { return *manager->zoneGridImage(); };
    EXPECT_EQ(pixel(shown(), 10, 38), 2);
    EXPECT_EQ(pixel(shown(), 60, 38), 251);
    // The restored image has to be the history's first state, or the first edit would have nothing
    // to go back to.
    ASSERT_TRUE(waitFor([&] { return manager->history()->numberOfOperations() == 1; }));

    // Every tool.
    auto* toolbar = backend->toolbarService();
    auto* zones = layer->zoneDataModel();
    // Rows count from 0 and zones from 1: selecting row 0 paints the value 1.
    zones->setSelectedIndex(0);
    toolbar->setAction(ToolbarAction::BRUSH);
    toolbar->setBrushSize(3);
    // A brush of size 3 centred on column 60 reaches column 61 but not 62, and likewise row 11.
    toolbar->applyAction({60, 10});
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 61, 11), 1);
    EXPECT_EQ(pixel(shown(), 62, 11), 251);
    zones->setSelectedIndex(2);
    toolbar->setAction(ToolbarAction::FILL);
    // The fill spreads from the clicked cell through its connected zone, so the far corner (0, 0)
    // changes from 2 to 3 as well.
    toolbar->applyAction({10, 38});
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 0, 0), 3);
    // Takes zone numbers, not rows: every 3 becomes 2 again.
    toolbar->replace(3, 2);
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 0, 0), 2);
    zones->setSelectedIndex(1);
    // Zone 2 grows by one cell, so column 38 joins it and column 39 stays empty. Row 40 is well
    // away from the brush mark around row 10.
    toolbar->expand();
    settle(*manager);
    EXPECT_EQ(pixel(shown(), n / 2, 40), 2);
    EXPECT_EQ(pixel(shown(), n / 2 + 1, 40), 251);
    zones->setSelectedIndex(0);
    toolbar->setAction(ToolbarAction::BRUSH);
    toolbar->setBrushSize(1);
    toolbar->applyAction({70, 70}); // a lone cell of zone 1
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 70, 70), 1);
    // The lone cell takes the value of its surroundings, here empty.
    toolbar->denoise();
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 70, 70), 251);
    // A QImage held by value shares its pixels until one side is written, so later edits leave
    // this one as it is.
    const QImage beforeClear = shown();
    toolbar->clearAll();
    settle(*manager);
    EXPECT_EQ(pixel(shown(), 0, 0), 251);
    EXPECT_TRUE(toolbar->undoPossible());
    // A single undo must give exactly the image before the clear, which shows that clearing was
    // recorded as a step of its own, apart from the denoising before it.
    toolbar->undo();
    settle(*manager);
    EXPECT_EQ(shown(), beforeClear);
    // The file holds what is shown.
    EXPECT_EQ(QImageReader(data + zoneGridFileName(id)).read(), beforeClear);

    // Areas: counts times the cell's square metre.
    tops::helpers::ZoneAreaCalculator areas;
    areas.setZoneDataModel(zones);
    areas.setZoneGridManager(manager);
    const auto counts = tops::helpers::zoneCellCounts(beforeClear);
    // The size is tested before the element is read. Row 1 is zone 2, which is known to have
    // cells, so a positive area there shows that real values have arrived.
    ASSERT_TRUE(waitFor([&] { return zones->areaReady() && zones->areas().size() == 8 && zones->areas()[1] > 0.0; }));
    for (int row = 0; row < 8; ++row)
        EXPECT_DOUBLE_EQ(zones->areas()[row], static_cast<double>(counts[row])) << row;

    // Mean elevation: one zone over the whole grid gives the raster's mean.
    toolbar->clearAll();
    zones->setSelectedIndex(0);
    toolbar->setAction(ToolbarAction::FILL);
    toolbar->applyAction({0, 0});
    settle(*manager);
    ASSERT_EQ(pixel(shown(), n - 1, n - 1), 1);
    backend->setStatisticsActive(true);
    ASSERT_TRUE(waitFor([&] { return zones->statisticsReady() && utils::hasValue(zones->meanIndices()[0]); }, 60000));
    EXPECT_NEAR(zones->meanIndices()[0], 331.0801, 1e-3);
    // Zone 2 has no cells left, so its mean is without a value rather than zero.
    EXPECT_FALSE(utils::hasValue(zones->meanIndices()[1]));
    // The image that has to survive the base switch, the removal and the reload.
    const QImage beforeSwitch = shown();

    // Switch the base to EX_DSM0: the grid stays, the layer is shown with a new back end.
    auto* bare = LayerService::instance().createDsmLayer(QStringLiteral("Bare soil"), project->imageManager(), {}, {}, {});
    ASSERT_EQ(LayerService::instance().loadLayerImage(bare, data + "EX_DSM0.tif", project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    bare->setFileName(QStringLiteral("EX_DSM0.tif"));
    project->addLayer(bare);
    BaseLayerHandler* handler = layer->baseLayerHandler();
    BaseLayerListModel* list = handler->getBaseLayerList();
    // Row 0 is the choice of no base, used for the removal below, and -1 means not found, so a
    // usable row is greater than 0.
    int bareRow = -1;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->layerAt(row) == bare)
            bareRow = row;
    ASSERT_GT(bareRow, 0);
    handler->changeBaseLayer(bareRow);
    ASSERT_NE(BaseLayerHandlerTestAccess::switchWorkflow(*handler), nullptr);
    // The workflow also stops running when it fails, so its result is checked separately.
    ASSERT_TRUE(waitFor([&] { return !BaseLayerHandlerTestAccess::switchWorkflow(*handler)->isRunning(); }, 60000));
    ASSERT_EQ(BaseLayerHandlerTestAccess::switchWorkflow(*handler)->report().result(), application::Result::SUCCESS);
    EXPECT_EQ(layer->fileName(), "EX_DSM0.tif");
    project->setSelectedLayer(id);
    // The pointers from before the switch belong to the earlier back end, so both are fetched
    // again before anything is read.
    backend = service.backend();
    manager = backend->zonesGridImageManager();
    settle(*manager);
    EXPECT_EQ(manager->gridDefinition()->numberOfCells(), n);
    EXPECT_EQ(shown(), beforeSwitch);

    // Remove the base: the layer keeps its grid and zones without an image.
    handler->getBaseLayerList();
    // Unlike the switch, this takes effect at once: the image is checked on the next line with no
    // workflow to wait for.
    handler->changeBaseLayer(0);
    EXPECT_FALSE(layer->hasImage());
    // Editing ends before the record is saved, and queued writes are awaited after it, because the
    // reload reads both the record and the grid file.
    backend->finishEditing();
    ASSERT_EQ(LayerService::instance().saveLayer(layer), application::SaveResult::SUCCEEDED);
    settle(*manager);

    // Reload from storage: the same zones on the same grid.
    const auto reloaded = LayerService::instance().createLayer(data, *storage->layer(id), project->imageManager());
    ASSERT_NE(reloaded.layer, nullptr);
    // This second object for the same record is not added to the project, so the test owns it.
    std::unique_ptr<OperationLayer> again(qobject_cast<OperationLayer*>(reloaded.layer));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->hasImage());
    EXPECT_EQ(again->prescriptionRateUnit(), tops::common::PrescriptionUnit::WEIGHT);
    // Declared after the layer it points to, so it is destroyed before it. Built by hand rather
    // than by the service, it needs the explicit initialize() before its manager is used.
    TOperationBackend reloadedBackend(project, again.get(), provider);
    reloadedBackend.initialize();
    ASSERT_NE(reloadedBackend.zonesGridImageManager(), nullptr);
    reloadedBackend.zonesGridImageManager()->waitForIdle();
    EXPECT_EQ(reloadedBackend.gridDefinition()->numberOfCells(), n);
    EXPECT_EQ(*reloadedBackend.zonesGridImage(), beforeSwitch);
}

} // namespace
