/*
 * Checks boundary layers and the service that stores their records against files in a project
 * folder. Adding a boundary writes the layer to a new file at once, while the file it replaced is
 * kept until saveBoundaryLayer() has stored a record naming the new one. The tests follow this
 * order by checking which files exist before and after that call, then open the layer again from
 * its record to see what was written.
 */
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/BoundaryService.h"

#include "core/StorageProvider.h"

#include "LayerTestSupport.h"

#include <QSignalSpy>

#include <cmath>

namespace {

// Builds a square of 0.001 degrees each way, about 111 m by 63 m, with its south-west corner at
// the given latitude and 9.5 east. The tests pass the result straight to addBoundaryItem() and do
// not delete it themselves.
EditableLayerItem* boundary(const QString& name, double lat)
{
    auto* item = new LayerItem;
    item->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(lat + 0.001, 9.5), QGeoCoordinate(lat + 0.001, 9.501),
                                                QGeoCoordinate(lat, 9.501), QGeoCoordinate(lat, 9.5)})});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    // The polygons were set silently, so the size is worked out by an explicit call before the
    // shape is copied.
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    // The working copy has to stand on its own from here on, because the item it was made from is
    // gone.
    delete item;
    return editable;
}

// Adds nothing to its base; it gives the tests below a suite name of their own.
class BoundaryLayerTest : public layer_testing::ProjectFolderTest {};

} // namespace

TEST_F(BoundaryLayerTest, NewLayerWritesThroughAndKeepsTheStoredFileUntilTheRecordIsStored)
{
    const QUuid id = QUuid::createUuid();
    BoundaryLayer layer(id);
    // Before anything is written the file name follows from the id alone; the first save replaces
    // it with another one.
    EXPECT_EQ(layer.fileName(), "bdr_" + data::storage::uuidToString(id) + ".zip");
    EXPECT_EQ(layer.layerType(), application::LayerType::BOUNDARY);
    EXPECT_EQ(layer.displayName(), "Boundary Layer");

    QSignalSpy count(&layer, &BoundaryLayer::numBoundariesChanged);
    layer.addBoundaryItem(boundary("North", 55.5));
    const QString first = layer.fileName();
    EXPECT_NE(first, "bdr_" + data::storage::uuidToString(id) + ".zip");
    EXPECT_TRUE(exists(first));
    // A boundary that has just been added becomes the selected one.
    EXPECT_EQ(layer.selectedBoundaryItem()->displayName(), "North");
    EXPECT_EQ(count.count(), 1);

    // The file a save replaced stays until the record naming the new one is stored.
    layer.addBoundaryItem(boundary("South", 55.4));
    EXPECT_TRUE(exists(first));
    EXPECT_TRUE(exists(layer.fileName()));
    // Only now does a record name the new file, so the first one can go. Deleting it earlier would
    // leave the stored record pointing at nothing if the program stopped in between.
    ASSERT_EQ(BoundaryService::saveBoundaryLayer(&layer), application::SaveResult::SUCCEEDED);
    EXPECT_FALSE(exists(first));
    // South was added last and is therefore the selected one, so this removes it and the selection
    // passes to North.
    layer.removeBoundaryItem(layer.findBoundaryItem(layer.selectedBoundaryItem()->id())->id());
    // Two additions and one removal.
    EXPECT_EQ(count.count(), 3);
    EXPECT_EQ(layer.numBoundaries(), 1);
    EXPECT_EQ(layer.selectedBoundaryItem()->displayName(), "North");
    EXPECT_EQ(layer.findBoundaryItem(QUuid::createUuid()), nullptr);
    layer.unselectBoundaryItem();
    EXPECT_EQ(layer.selectedBoundaryItem(), nullptr);

    // Reopened from its record.
    data::storage::Boundary record(id, layer.fileName());
    // Opening from a record takes the file name from it; the items come in with the loadItems()
    // call below.
    BoundaryLayer reopened(record);
    EXPECT_TRUE(reopened.layerItemsController()->loadItems().testFlag(helpers::layerItems::NONE));
    // One item and not two: the removal of South was written to the file as well.
    ASSERT_EQ(reopened.numBoundaries(), 1);
    EXPECT_EQ(reopened.boundaryItems().first()->displayName(), "North");
    EXPECT_EQ(reopened.boundaryItems().first()->geometry()->visualType(), geometry::VisualGeometryType::BOUNDARY);
}

TEST_F(BoundaryLayerTest, MissingFileAndFieldSize)
{
    data::storage::Boundary record(QUuid::createUuid(), "bdr_missing.zip");
    BoundaryLayer layer(record);
    // The whole flag value is compared, so a missing file must report FAILED and no other flag.
    EXPECT_EQ(layer.layerItemsController()->loadItems(), helpers::layerItems::IOErrorCodes(helpers::layerItems::FAILED));
    EXPECT_EQ(layer.numBoundaries(), 0);
    EXPECT_TRUE(layer.boundaryItems().isEmpty());
    layer.unselectBoundaryItem(); // logged, nothing else

    QSignalSpy size(&layer, &BoundaryLayer::fieldSizeChanged);
    layer.setFieldSize(10.0 + 1e-10);
    EXPECT_EQ(size.count(), 1);
    // A difference of 1e-10 counts as no change, so no signal follows. qFuzzyCompare would still
    // tell these two values apart, so it cannot simply take the place of the comparison behind
    // this.
    layer.setFieldSize(10.0);
    EXPECT_EQ(size.count(), 1);
    layer.setFieldSize(std::nan(""));
    layer.setFieldSize(std::nan(""));
    // NaN is not equal to itself, so setting it twice sends two signals on top of the first one.
    EXPECT_EQ(size.count(), 3);
}

TEST_F(BoundaryLayerTest, ServiceStoresTheRecordThenDropsReplacedFilesAndLoadsItBack)
{
    // A null layer is answered with FAILED.
    EXPECT_EQ(BoundaryService::saveBoundaryLayer(nullptr), application::SaveResult::FAILED);

    const QUuid id = QUuid::createUuid();
    BoundaryLayer layer(id);
    layer.addBoundaryItem(boundary("North", 55.5));
    const QString first = layer.fileName();
    layer.addBoundaryItem(boundary("South", 55.4));
    EXPECT_TRUE(exists(first)); // no record names the new file yet

    ASSERT_EQ(BoundaryService::saveBoundaryLayer(&layer), application::SaveResult::SUCCEEDED);
    EXPECT_FALSE(exists(first));
    EXPECT_TRUE(exists(layer.fileName()));
    // Read back through the storage by id, to see that the record names the current file and not
    // the replaced one.
    const auto stored = StorageProvider::storage()->boundary(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->fileName(), layer.fileName());

    // The service returns a layer with its items already loaded, together with the flags of that
    // load.
    auto [loaded, flags] = BoundaryService::loadBoundaryLayer(*stored);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(flags.testFlag(helpers::layerItems::NONE));
    EXPECT_EQ(loaded->numBoundaries(), 2);

    // Without storage nothing is stored and nothing is deleted.
    layer.addBoundaryItem(boundary("East", 55.3));
    // Taken after East was added, so it includes both the new file and the one that the stored
    // record still names.
    const QStringList before = dataFiles();
    const auto keep = StorageProvider::storage();
    StorageProvider::setStorage(nullptr);
    EXPECT_EQ(BoundaryService::saveBoundaryLayer(&layer), application::SaveResult::FAILED);
    // The failed save must not clean up: the replaced file is the only one that the stored record
    // leads to.
    EXPECT_EQ(dataFiles(), before);
}
