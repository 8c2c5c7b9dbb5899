/*
 * Drives a base layer handler through listing the possible bases of an operation layer, switching
 * to another, failing to switch, and removing the base. The fixture builds a project on disk for
 * each test, and the tests name a base by its row in the handler's list, so the list has to be
 * fetched before a change is requested. A switch runs as a workflow that the tests poll until it
 * stops, while a removal is checked straight after the call.
 */
#include "OperationLayerFixture.h"

#include "BaseLayerHandlerTestAccess.h"
#include "targeted_operations/entities/BaseLayerHandler.h"

#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;

namespace {

// A project with one surface-model layer (EX_DSM0) and an operation layer over EX_DSM1, which is
// no layer of the project; both images are copies in a temporary folder.
class BaseLayerHandlerTest : public ::testing::Test {
protected:
    // A skip or failed assertion here ends the setup and the test body does not run, but TearDown
    // still does. The images must be copied before the project is opened and the layers load them.
    void SetUp() override
    {
        const auto dsm0 = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
        const auto dsm1 = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!dsm0 || !dsm1)
            GTEST_SKIP() << "shared data not available";
        GDALAllRegister();
        const QString data = ApplicationPaths::projectsDataPath();
        // QFile::copy refuses to overwrite, so a base0.tif left in the folder would fail the
        // setup.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm0->string()), data + "base0.tif"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm1->string()), data + "base1.tif"));
        open = std::make_unique<OpenProject>(location);
        storage = open->storage;
        project = open->project;

        dsmLayer = LayerService::instance().createDsmLayer(QStringLiteral("Surface"), project->imageManager(), {}, {}, {});
        ASSERT_EQ(LayerService::instance().loadLayerImage(dsmLayer, data + "base0.tif", project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        // The layer and its record each carry a file name, and the tests read both, so both are
        // set.
        dsmLayer->setFileName(QStringLiteral("base0.tif"));
        dsmLayer->record().setFileName(QStringLiteral("base0.tif"));
        project->addLayer(dsmLayer);

        auto record = operationRecord();
        record->setImageType(static_cast<int>(application::ImageLayerType::DSM));
        record->setFileName(QStringLiteral("base1.tif"));
        // The record starts with an empty WKT, so the non-empty one expected after a switch or
        // removal cannot be this starting value.
        record->targetedOperationsSettings().geoImageInfo().setWkt({});
        const auto created = OperationLayerFactory().create(data, project->imageManager(), *record);
        ASSERT_NE(created.layer, nullptr);
        layer = qobject_cast<OperationLayer*>(created.layer);
        project->addLayer(layer);
        handler = layer->baseLayerHandler();
    }
    // Also runs after a skipped setup, when both pointers are still null and reset does nothing.
    // The layer, handler and storage pointers must not be used after this.
    void TearDown() override
    {
        project.reset();
        open.reset();
    }

    // Looks the image up under the operation layer's own id, not that of the layer it was taken
    // from. With no image registered the path is empty, so an endsWith check fails instead of
    // dereferencing null.
    QString ownImagePath() const
    {
        const auto image = project->imageManager()->geoTiffImage(layer->id());
        return image ? image->sourcePath() : QString();
    }

    // Declared first and therefore destroyed last, after the project opened from it.
    ProjectsLocation location;
    std::unique_ptr<OpenProject> open;
    // Borrowed from the open project, like the raw layer and handler pointers below; the fixture
    // deletes none of them.
    json_storage::JsonStorage* storage = nullptr;
    std::shared_ptr<Project> project;
    ImageLayer* dsmLayer = nullptr;
    OperationLayer* layer = nullptr;
    BaseLayerHandler* handler = nullptr;
};

TEST_F(BaseLayerHandlerTest, ForeignBaseShowsTheCurrentBaseRow)
{
    BaseLayerListModel* list = handler->getBaseLayerList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(handler->baseLayerNotInProject());
    EXPECT_EQ(list->rowCount(), 3); // no base, current base, the surface model
    EXPECT_EQ(list->data(list->index(0), BaseLayerListModel::displayNameRole).toString(), "No base layer");
    EXPECT_EQ(list->data(list->index(1), BaseLayerListModel::displayNameRole).toString(), "Current base layer");
    // What a view reads as "displayName": the fixed texts and the layer's name alike.
    const int named = list->roleNames().key("displayName", -1);
    // key() returns -1 when no role has that name, and the reads below would then ask for a
    // meaningless role.
    ASSERT_NE(named, -1);
    EXPECT_EQ(list->data(list->index(0), named).toString(), "No base layer");
    EXPECT_EQ(list->data(list->index(1), named).toString(), "Current base layer");
    EXPECT_EQ(list->data(list->index(2), named).toString(), dsmLayer->displayName());
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->layerAt(2), dsmLayer);
    EXPECT_FALSE(handler->isSwitchBaseLayerNeeded(1));
    EXPECT_TRUE(handler->isSwitchBaseLayerNeeded(2));
    // With three rows, 7 still counts as needing a switch; changeBaseLayer is what rejects the
    // index.
    EXPECT_TRUE(handler->isSwitchBaseLayerNeeded(7)); // beyond the rows
}

TEST_F(BaseLayerHandlerTest, SwitchTakesTheNewBaseAndKeepsTheGridInPlace)
{
    // A copy, so the switch cannot alter the values compared later.
    const auto before = layer->geoImageTransform();
    handler->getBaseLayerList();
    handler->changeBaseLayer(2);
    // The workflow exists as soon as the call returns, so the next checks see the layer before any
    // waiting.
    ASSERT_NE(BaseLayerHandlerTestAccess::switchWorkflow(*handler), nullptr);
    // The new base's record values are taken before its image is registered.
    EXPECT_EQ(layer->fileName(), "base0.tif");
    EXPECT_EQ(layer->record().fileName(), "base0.tif");
    EXPECT_EQ(layer->record().annotationDisplayState(), static_cast<int>(application::AnnotationDisplayState::VISIBLE));
    ASSERT_TRUE(waitFor([&] { return !BaseLayerHandlerTestAccess::switchWorkflow(*handler)->isRunning(); }, 30000));
    // A workflow that failed has also stopped running, so the result is checked separately.
    EXPECT_EQ(BaseLayerHandlerTestAccess::switchWorkflow(*handler)->report().result(), application::Result::SUCCESS);
    EXPECT_EQ(layer->fileName(), "base0.tif");
    EXPECT_TRUE(ownImagePath().endsWith("base0.tif"));
    // The grid's georeference is the old base's, stored before the switch.
    const auto& info = layer->record().targetedOperationsSettings().geoImageInfo();
    EXPECT_FALSE(info.wkt().isEmpty());
    EXPECT_EQ(info.rows(), before.rows);
    EXPECT_EQ(layer->geoImageTransform().cols, before.cols);
    EXPECT_FALSE(handler->baseLayerNotInProject());
    ASSERT_TRUE(waitFor([&] { return layer->mapImageData()->visible(); }));
    // The same image again needs no switch.
    BaseLayerListModel* list = handler->getBaseLayerList();
    // The row for a foreign base has gone: row 0 is no base and the surface model moves from row 2
    // to row 1, now selected.
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_FALSE(handler->isSwitchBaseLayerNeeded(1));
}

TEST_F(BaseLayerHandlerTest, FailedSwitchLeavesTheLayerAsItWas)
{
    handler->getBaseLayerList();
    // The surface model's file goes away: registering it fails.
    project->imageManager()->removeGeoTiffImage(dsmLayer->id());
    QFile::remove(ApplicationPaths::projectsDataPath() + "base0.tif");
    tillora::testing::LogCapture log(1);
    handler->changeBaseLayer(2);
    ASSERT_NE(BaseLayerHandlerTestAccess::switchWorkflow(*handler), nullptr);
    ASSERT_TRUE(waitFor([&] { return !BaseLayerHandlerTestAccess::switchWorkflow(*handler)->isRunning(); }, 30000));
    EXPECT_NE(BaseLayerHandlerTestAccess::switchWorkflow(*handler)->report().result(), application::Result::SUCCESS);
    EXPECT_TRUE(log.contains("ERROR") && log.contains("BaseLayerHandler: Failed to add GeoTiff image for base layer change"))
        << log.text();
    // The values taken from the new base are put back.
    EXPECT_EQ(layer->fileName(), "base1.tif");
    EXPECT_EQ(layer->record().fileName(), "base1.tif");
    EXPECT_EQ(layer->record().imageType(), static_cast<int>(application::ImageLayerType::DSM));
    EXPECT_TRUE(ownImagePath().endsWith("base1.tif"));
    EXPECT_TRUE(layer->mapImageData()->visible());
}

TEST_F(BaseLayerHandlerTest, FailuresAreLoggedAsErrors)
{
    tillora::testing::LogCapture log(1);
    handler->changeBaseLayer(1); // no list yet
    EXPECT_TRUE(log.contains("ERROR")) << log.text();
    EXPECT_TRUE(log.contains("BaseLayerHandler: Base layer list model is null")) << log.text();
    handler->getBaseLayerList();
    handler->changeBaseLayer(7); // beyond the rows
    EXPECT_TRUE(log.contains("BaseLayerHandler: Invalid layer index: 7")) << log.text();
    EXPECT_FALSE(log.contains("CRITICAL")) << log.text();
    // Both calls were rejected before a workflow was made, unlike a switch that fails while
    // running.
    EXPECT_EQ(BaseLayerHandlerTestAccess::switchWorkflow(*handler), nullptr);
}

TEST_F(BaseLayerHandlerTest, RemovingTheBaseKeepsTheGridGeoreference)
{
    const auto before = layer->geoImageTransform();
    handler->getBaseLayerList();
    // The spy counts only signals emitted after it is created, so it must precede the change.
    QSignalSpy changed(handler, &BaseLayerHandler::hasBaseLayerChanged);
    handler->changeBaseLayer(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(handler->hasBaseLayer());
    EXPECT_FALSE(layer->hasImage());
    EXPECT_TRUE(layer->dataItemAvailable());
    EXPECT_FALSE(project->imageManager()->hasGeoTiffImage(layer->id()));
    EXPECT_FALSE(layer->mapImageData()->visible());
    const auto after = layer->geoImageTransform();
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.matrix(), before.matrix());
    // The stored record says so too.
    const auto stored = storage->layer(layer->id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->imageType(), static_cast<int>(application::ImageLayerType::EMPTY));
    EXPECT_FALSE(stored->targetedOperationsSettings().geoImageInfo().wkt().isEmpty());
}

} // namespace
