// Copying and converting map items of the open project: a boundary with a hole duplicated (hole
// kept), turned into an obstacle (hole dropped) and copied as annotations onto two layers.
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/LayerItemCopyBackend.h"
#include "core/NotificationService.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include <QSignalSpy>

// The tests reach copyItem through this struct. The flags come back as a plain int, so a caller
// can mask one bit or compare the whole value.
struct LayerItemCopyBackendTestAccess {
    static int copyItem(LayerItemCopyBackend& backend, LayerItem* item, AbstractLayer* layer,
                        geometry::VisualGeometryType type)
    {
        return backend.copyItem(item, layer, type);
    }
};

using geometry::VisualGeometryType;

namespace {

// Builds a boundary roughly 100 m by 100 m (0.0009 degrees of latitude by 0.0013 of longitude at
// 46.84 north) with one hole of about 33 m by 38 m well inside it. The returned item has no parent
// here, so the caller must hand it on, as both tests do with addBoundaryItem.
EditableLayerItem* fieldWithHole()
{
    auto* item = new LayerItem;
    item->setDisplayName("Field");
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    QGeoPolygon polygon({{46.8431, -91.9945}, {46.8431, -91.9932}, {46.8422, -91.9932}, {46.8422, -91.9945}});
    polygon.addHole(QList<QGeoCoordinate>{{46.8428, -91.9941}, {46.8428, -91.9936}, {46.8425, -91.9936}, {46.8425, -91.9941}});
    shape->setGeoPolygonsSilently({polygon});
    shape->setVisualType(VisualGeometryType::BOUNDARY);
    // The size is worked out from the outline, so this has to follow the setting of the polygons.
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    // The editable item holds its own copy of the geometry, so the plain item it was made from can
    // go at once.
    delete item;
    return editable;
}

// Adds up the holes over all polygons of the item, so a shape of several parts gives one total.
// The geometry is dereferenced unchecked: pass only items that have one.
int holes(LayerItem* item)
{
    int count = 0;
    for (const QGeoPolygon& polygon : item->geometry()->geoPolygons())
        count += polygon.holesCount();
    return count;
}

class LayerItemCopyBackendTest : public layer_testing::ProjectFolderTest {
protected:
    // The project service is one shared instance, so a project left loaded here would still be the
    // current one when the next test starts. It is unloaded before the base fixture cleans up.
    void TearDown() override
    {
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }
};

} // namespace

TEST_F(LayerItemCopyBackendTest, BoundaryDuplicatedConvertedAndCopiedToTwoLayers)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Copy", {}));
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project->storeProject());
    QList<AbstractLayer*> targets;
    for (const char* name : {"A", "B"}) {
        auto& layers = LayerService::instance();
        ImageLayer* layer = layers.createOrthomosaicLayer(name, project->imageManager(), {}, {});
        // The layer chooses its own file name, so the raster is copied under that name first.
        // loadLayerImage then opens exactly this path in the next step.
        ASSERT_TRUE(copyIn(ortho, layer->fileName()));
        ASSERT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project->addLayer(layer);
        targets << layer;
    }
    auto* boundaries = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(boundaries);
    boundaries->addBoundaryItem(fieldWithHole());
    // Adding a boundary also selects it, which is how the test gets hold of the item as the layer
    // keeps it.
    LayerItem* source = boundaries->selectedBoundaryItem();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(project->boundaryBackend(), nullptr);

    // The copy back end is given no project. It works on the one made current above, so the layers
    // have to be in place before it is used.
    LayerItemCopyBackend backend;
    backend.duplicateItem(source->id(), VisualGeometryType::BOUNDARY);
    // The list gives the source first and its duplicate second, hence the index 1 in the checks
    // below.
    QList<LayerItem*> copies = backend.extractItems(VisualGeometryType::BOUNDARY);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies[1]->id(), source->id());
    EXPECT_NE(copies[1]->displayName(), "Field");  // a unique name among the boundaries
    EXPECT_EQ(holes(copies[1]), 1);                // boundaries take holes
    EXPECT_EQ(project->boundaryBackend(), nullptr) << "the back end made for the copy is gone again";

    // The lost hole is told once, as a warning.
    QSignalSpy told(NotificationService::instance(), &NotificationService::notificationChanged);
    // The spy was attached after the duplication, so its count covers this conversion alone.
    backend.copyItemsTo({source}, VisualGeometryType::OBSTACLE);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().first().value<NotificationDataPtr>()->code, notification::Code::OBSTACLES_HOLES_NOT_SUPPORTED);
    const QList<LayerItem*> obstacles = backend.extractItems(VisualGeometryType::OBSTACLE);
    ASSERT_EQ(obstacles.size(), 1);
    EXPECT_EQ(holes(obstacles[0]), 0);
    EXPECT_EQ(holes(source), 1);  // the source is unchanged

    // The boundary as annotations on two layers, stored with each layer.
    backend.copyItemToLayers(source->id(), VisualGeometryType::BOUNDARY, targets);
    // The BOUNDARY passed to the copy is the kind of the source. The copies themselves arrive as
    // ANNOTATION, one in each layer's own items model.
    for (AbstractLayer* layer : targets) {
        LayerItemsModel* model = layer->layerItemsController()->itemsModel();
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->layerItems().size(), 1);
        EXPECT_EQ(model->layerItems()[0]->geometry()->visualType(), VisualGeometryType::ANNOTATION);
        EXPECT_TRUE(exists(layer->layerItemsController()->itemsFileName()));
    }
    // Points and lines are not turned into boundaries; removal takes every obstacle.
    backend.removeAllItems(VisualGeometryType::OBSTACLE);
    EXPECT_TRUE(backend.extractItems(VisualGeometryType::OBSTACLE).isEmpty());
    // The source and its duplicate are left: removing one kind does not touch the items of
    // another.
    EXPECT_EQ(backend.extractItems(VisualGeometryType::BOUNDARY).size(), 2);
}

// One item copied as an obstacle: the copy lands in the boundary layer's model, the project's
// boundary back end announces it and selects it; an annotation copy announces nothing.
TEST_F(LayerItemCopyBackendTest, OneItemCopiedToALayerIsAnnouncedWhenItIsABoundaryKind)
{
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "One", {}));
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project->storeProject());
    auto* boundaries = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(boundaries);
    boundaries->addBoundaryItem(fieldWithHole());
    LayerItem* source = boundaries->selectedBoundaryItem();
    ASSERT_NE(source, nullptr);
    // Unlike in the test above, the project's boundary back end exists before the copy, so that a
    // spy can listen to it while the copy is made.
    project->createBoundaryBackend();
    BoundaryBackend* boundaryBackend = project->boundaryBackend();
    ASSERT_NE(boundaryBackend, nullptr);
    QSignalSpy created(boundaryBackend, &BoundaryBackend::boundaryCreated);

    LayerItemCopyBackend backend;
    // The target is the layer that already holds the source. The requested kind decides that the
    // result is an obstacle and so loses the hole.
    const int flags = LayerItemCopyBackendTestAccess::copyItem(backend, source, boundaries, VisualGeometryType::OBSTACLE);
    // Only this bit is looked at, since other flags may be set beside it.
    EXPECT_TRUE(flags & LayerItemCopyBackend::HOLES_REMOVED);
    const QList<LayerItem*> obstacles = backend.extractItems(VisualGeometryType::OBSTACLE);
    ASSERT_EQ(obstacles.size(), 1);
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.first().first().toInt(), 1);
    ASSERT_NE(boundaries->selectedBoundaryItem(), nullptr);
    EXPECT_EQ(boundaries->selectedBoundaryItem()->id(), obstacles[0]->id()) << "centred on the copy";

    auto& layers = LayerService::instance();
    // No raster is put in place for this layer: an annotation copy needs only the layer's items
    // controller.
    ImageLayer* target = layers.createOrthomosaicLayer("A", project->imageManager(), {}, {});
    project->addLayer(target);
    // The whole value is compared here. The source has a hole, and an annotation copy must not
    // report it as removed.
    EXPECT_EQ(LayerItemCopyBackendTestAccess::copyItem(backend, source, target, VisualGeometryType::ANNOTATION), LayerItemCopyBackend::HANDLED);
    // Still the one signal from the obstacle copy.
    EXPECT_EQ(created.count(), 1);
    ASSERT_NE(target->layerItemsController()->itemsModel(), nullptr);
    EXPECT_EQ(target->layerItemsController()->itemsModel()->layerItems().size(), 1);
}
