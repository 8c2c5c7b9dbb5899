/*
 * Checks that signals of a project's annotation back end start, cancel and finish editing on a
 * zone grid manager, and that a new boundary changes the image and restarts the undo history. The
 * fixture adds an operation layer to an open project and hands the project's annotation back end
 * to a manager it builds itself. Edits are queued, so the tests wait for the manager to be idle
 * before they read a pixel.
 */
#include "ZonesGridImageHistoryTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwproject/services/AnnotationBackend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::services::GeometriesUpdateHandler;
using tops::services::ZonesGridImageManager;

namespace {

// The annotation back end of an open project drives the manager of an operation layer.
class GeometriesUpdateHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(30);
        auto record = operationRecord();
        layer = new OperationLayer(*record, open.project->imageManager());
        open.project->addLayer(layer);
        annotations = open.project->annotationBackend();
        ASSERT_NE(annotations, nullptr);
        manager = std::make_unique<ZonesGridImageManager>(annotations, layer, smallGrid(), provider);
        // Gives the manager its starting image, whose cells are empty (251); cancelling an edit
        // has to bring that value back.
        manager->updateZoneImageSource();
        manager->waitForIdle();
    }
    void TearDown() override { tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(1000); }

    ProjectsLocation location;
    OpenProject open{location};
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
    OperationLayer* layer = nullptr;
    AnnotationBackend* annotations = nullptr;
    // Last member, so it is destroyed while the provider and the project it was built with still
    // exist.
    std::unique_ptr<ZonesGridImageManager> manager;
};

TEST_F(GeometriesUpdateHandlerTest, EditingBracketsEditableMode)
{
    emit annotations->editingAboutToStart();
    EXPECT_TRUE(manager->editableMode());
    manager->apply([](QImage& image) { image.fill(3); }, ZonesGridImageManager::OperationOnly);
    manager->waitForIdle();
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 0, 0), 3);
    emit annotations->editAnnotationCanceled(); // back to the image editing began with
    // Starting an edit switches the mode at once, but cancelling may do so later, hence the wait.
    ASSERT_TRUE(waitFor([&] { return !manager->editableMode(); }));
    manager->waitForIdle();
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 0, 0), 251);

    QSignalSpy finished(manager.get(), &ZonesGridImageManager::editingFinished);
    emit annotations->editingAboutToStart();
    emit annotations->editAnnotationFinished();
    // Finishing leaves editable mode immediately, while the editingFinished signal may follow
    // later and is waited for.
    EXPECT_FALSE(manager->editableMode());
    EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }));
}

TEST_F(GeometriesUpdateHandlerTest, NewBoundaryRepaintsTheGridAndRestartsTheHistory)
{
    // Two recorded states before the boundary comes.
    ASSERT_TRUE(waitFor([&] { return manager->history()->numberOfOperations() == 1; }));
    // Waiting for each state to be recorded keeps the debounce from joining this fill with the
    // starting image.
    manager->apply([](QImage& image) { image.fill(2); }, ZonesGridImageManager::OperationOnly);
    ASSERT_TRUE(waitFor([&] { return manager->history()->numberOfOperations() == 2; }));
    QSignalSpy updated(manager->geometriesUpdateHandler(), &GeometriesUpdateHandler::geometriesUpdated);
    const auto grid = manager->gridDefinition();
    // The layer's annotation model is the back end's once the layer is selected.
    layer->layerItemsController()->createEmptyModel();
    // The item is added to the layer's model, but the manager was given the back end. Both must
    // share one model, or the boundary would go unnoticed.
    open.project->setSelectedLayer(layer->id());
    QCoreApplication::processEvents();
    ASSERT_EQ(annotations->annotationModel(), layer->annotationModel());
    // The rectangle spans cells 2.5 to 9.5: cell (0, 0) lies outside and becomes 0, which differs
    // from the empty value 251, while cell (5, 5) lies inside and keeps the filled 2.
    addItem(*layer, gridPolygonItem(*grid, rectangle(2.5, 2.5, 9.5, 9.5), geometry::VisualGeometryType::BOUNDARY_TOPS));
    ASSERT_TRUE(waitFor([&] { return updated.count() > 0; }));
    manager->waitForIdle();
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 0, 0), 0);
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 5, 5), 2);
    // Undo never goes back across the geometry change.
    ASSERT_TRUE(waitFor([&] { return manager->history()->numberOfOperations() == 1 && !tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*manager->history()); }));
    EXPECT_FALSE(manager->history()->undo());
}

} // namespace
