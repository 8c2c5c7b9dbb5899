/*
 * Drives a ZonesGridImageManager over a real operation layer and checks the zone grid both in
 * memory and in the saved file. Operations are queued and run apart from the test's thread, so a
 * test queues work, calls waitForIdle and then reads zoneGridImage or the file, running the event
 * loop as well where signals matter. In the grid, zones count from 1, 251 is an empty cell inside
 * the field, and 0 lies outside the boundary or in an obstacle. Outside editable mode a finished
 * operation is saved; inside it the file waits for finishEditing.
 */
#include "ZonesGridImageManagerTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/helpers/ZoneGridOperations.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/NotificationService.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGeoCoordinate>
#include <QImageReader>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::services::ZonesGridImageManager;
using tops::services::ZonesGridImageManagerTestAccess;

namespace {

// Members are destroyed in reverse order, so the layer goes before the record it was built on and
// the project location goes last. A test's manager is a local and is gone before them.
class ZonesGridImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        record = operationRecord();
        layer = std::make_unique<OperationLayer>(*record, nullptr);
        grid = smallGrid();
        // The pixel positions and image sizes below assume 20 cells a side. A failed ASSERT here
        // keeps the test body from running.
        ASSERT_EQ(grid->numberOfCells(), 20);
    }

    // Loading happens in here, so a stored file name, a file on disk, the layer's items or another
    // grid must be in place before the call.
    std::unique_ptr<ZonesGridImageManager> makeManager()
    {
        auto manager = std::make_unique<ZonesGridImageManager>(nullptr, layer.get(), grid, provider);
        manager->updateZoneImageSource();
        manager->waitForIdle();
        return manager;
    }

    // Runs an operation outside editable mode and waits until it is published and saved.
    static void applyAndWait(ZonesGridImageManager& manager, ZonesGridImageManager::Operation operation, int filter)
    {
        manager.apply(std::move(operation), filter);
        manager.waitForIdle();
        // Delivers what the work posted to this thread, which waitForIdle alone need not do.
        QCoreApplication::processEvents();
    }

    // Reads the disk anew on each call, so it shows what was saved and not what the manager holds.
    // A missing or unreadable file gives a null image of width 0.
    QImage fileImage() const
    {
        QImageReader reader(zoneGridFilePath(layer.get()));
        return reader.read();
    }

    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
    std::unique_ptr<data::storage::Layer> record;
    std::unique_ptr<OperationLayer> layer;
    std::shared_ptr<const corv::image::GridDefinition> grid;
};

TEST_F(ZonesGridImageManagerTest, MissingFileNameAndFileAreMadeAnew)
{
    // The record names no file yet, so the manager has to choose the name, store it in the record
    // and write the first grid.
    auto manager = makeManager();
    const QString stored = layer->record().targetedOperationsSettings().zonesGridFileName();
    EXPECT_EQ(stored, zoneGridFileName(layer->id()));
    const QImage image = fileImage();
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(pixel(image, 7, 11), 251);
    ASSERT_TRUE(manager->zoneImageSource());
    EXPECT_EQ(manager->zoneGridImage()->size(), QSize(20, 20));
    ASSERT_TRUE(manager->colorMapSource());
    // The colour map is indexed by grid value: zone 1, the first colour in the model, sits at x =
    // 1 and not at 0.
    EXPECT_EQ(manager->colorMapSource()->image()->pixelColor(1, 0), layer->zoneDataModel()->colors().first());
    EXPECT_TRUE(manager->history());
}

TEST_F(ZonesGridImageManagerTest, UnreadableFileIsKeptAsideBeforeANewGridIsSaved)
{
    // With a name stored, the manager tries to load the file instead of starting from nothing.
    layer->record().targetedOperationsSettings().setZonesGridFileName(zoneGridFileName(layer->id()));
    const QString path = zoneGridFilePath(layer.get());
    {
        // The inner scope closes the file, and so flushes it, before the manager reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a png at all");
    }
    // makeManager would load before the listener below is connected, and the notification would be
    // missed.
    auto manager = std::make_unique<ZonesGridImageManager>(nullptr, layer.get(), grid, provider);
    QList<NotificationDataPtr> told;
    // The notification service outlives this test while the list does not, so the connection is
    // cut by hand. An ASSERT between here and the disconnect could return early and leave a
    // dangling reference.
    const auto listening = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                            [&told](NotificationDataPtr shown) { told << shown; });
    manager->updateZoneImageSource();
    manager->waitForIdle();
    QCoreApplication::processEvents();
    QObject::disconnect(listening);
    const QString kept = ZonesGridImageManagerTestAccess::setAsideFilePath(*manager);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(kept.startsWith(path + ".unreadable-"));
    // The user is told, by name of the kept file, before the new grid is drawn.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first()->code, notification::Code::FAILED_TO_LOAD_FILE);
    EXPECT_EQ(told.first()->type, notification::Type::ERROR);
    EXPECT_TRUE(told.first()->message.contains(QFileInfo(kept).fileName())) << told.first()->message.toStdString();
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    // The kept file must hold the same bytes as before, so that nothing of the user's is lost.
    EXPECT_EQ(keptFile.readAll(), QByteArray("not a png at all"));
    EXPECT_EQ(fileImage().size(), QSize(20, 20));
}

TEST_F(ZonesGridImageManagerTest, GridOfTheWrongSizeCountsAsUnreadable)
{
    layer->record().targetedOperationsSettings().setZonesGridFileName(zoneGridFileName(layer->id()));
    // A valid image, 12 cells wide where the grid has 20: decoding works, and only the comparison
    // with the grid can reject it.
    QImage wrong(12, 12, QImage::Format_Grayscale8);
    wrong.fill(3);
    ASSERT_TRUE(tops::services::zonegridfile::save(wrong, zoneGridFilePath(layer.get())));
    auto manager = makeManager();
    EXPECT_FALSE(ZonesGridImageManagerTestAccess::setAsideFilePath(*manager).isEmpty());
    EXPECT_EQ(manager->zoneGridImage()->size(), QSize(20, 20));
}

TEST_F(ZonesGridImageManagerTest, NewGridDefinitionEmptiesTheGridAndSignalsInOrder)
{
    auto manager = makeManager();
    applyAndWait(*manager, [](QImage& image) { image.scanLine(3)[3] = 2; }, ZonesGridImageManager::OperationOnly);
    QStringList order;
    // The init-capture copies the name's pointer, since the pair it is bound to ends with the loop
    // while the connection lives on.
    for (const auto& [signal, name] :
         {std::pair{&ZonesGridImageManager::applyingNewGridDefinitionStarted, "started"},
          std::pair{&ZonesGridImageManager::gridDefinitionChanged, "changed"},
          std::pair{&ZonesGridImageManager::applyingNewGridDefinitionFinished, "finished"}})
        QObject::connect(manager.get(), signal, [&order, name = name] { order << name; });

    manager->setGridDefinition(grid); // the same object
    manager->waitForIdle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.isEmpty());

    const auto finer = smallGrid(1.0);
    manager->setGridDefinition(finer);
    // setGridDefinition only starts the change; the signals follow as the queue and the event loop
    // get on with it.
    ASSERT_TRUE(waitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (QStringList{"started", "changed", "finished"}));
    const auto image = manager->zoneGridImage();
    EXPECT_EQ(image->width(), finer->numberOfCells());
    EXPECT_EQ(pixel(*image, 3, 3), 251);
}

TEST_F(ZonesGridImageManagerTest, RemovingAZoneMovesHigherZonesDown)
{
    auto manager = makeManager();
    applyAndWait(
        *manager,
        [](QImage& image) {
            const uchar row[] = {1, 2, 3, 250, 251, 0};
            std::copy(std::begin(row), std::end(row), image.scanLine(0));
        },
        ZonesGridImageManager::OperationOnly);
    // The model counts colours from 0, so index 1 is the zone with grid value 2. Its cells become
    // 251, value 3 moves down to 2, and 1, 250, 251 and 0 stay as they are.
    layer->zoneDataModel()->deleteZoneColor(1);
    // The test queues nothing itself: the manager reacts to the model's change with an operation
    // of its own.
    manager->waitForIdle();
    const auto image = manager->zoneGridImage();
    const int expected[] = {1, 251, 2, 250, 251, 0};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(pixel(*image, x, 0), expected[x]) << x;
}

// The zone under a map coordinate is that of the grid cell holding it, on a plain and on a
// rotated grid; off the grid, and for no coordinate, there is none.
TEST_F(ZonesGridImageManagerTest, ZoneAtACoordinateIsItsCellsValue)
{
    // The angle is in radians; 0.52 is about 30 degrees.
    for (const double rotation : {0.0, 0.52}) {
        auto rotated = std::make_shared<corv::image::GridDefinition>(rasterTransform(20), 2.0);
        rotated->setRotationInRad(rotation);
        // Replaced before makeManager, so that the manager and the conversion below use the same
        // grid.
        grid = rotated;
        auto manager = makeManager();
        applyAndWait(
            *manager,
            [](QImage& image) {
                // The second round finds the grid saved by the first, so the whole image is reset
                // before the marks are set.
                image.fill(0);
                // scanLine takes the row and the index the column, so this is the cell x = 5, y =
                // 7.
                image.scanLine(7)[5] = 3;
                image.scanLine(7)[6] = 250;
                image.scanLine(12)[5] = 1;
            },
            ZonesGridImageManager::OperationOnly);
        // Takes a position in cells through the grid's own conversion, rotation included, so the
        // cases can be written in cells for both angles.
        const auto at = [&](double x, double y) {
            const corv::coordinates::LatLng place = grid->pixelToGeoCoordinate(x, y);
            return manager->zoneAt(QGeoCoordinate(place.latitude, place.longitude));
        };
        struct Case {
            double x, y;
            int zone;
        };
        // The point 5.1, 7.9 tells flooring from rounding: rounded, it would land in cell (5, 8),
        // which holds 0. Likewise -0.5 truncated would hit column 0 and give 0 instead of -1.
        for (const Case& each : {Case{5.5, 7.5, 3}, Case{5.1, 7.9, 3}, Case{6.5, 7.5, 250}, Case{5.5, 12.5, 1}, Case{5.5, 8.5, 0},
                                 Case{-0.5, 3.5, -1}, Case{20.5, 3.5, -1}, Case{3.5, 25.0, -1}})
            EXPECT_EQ(at(each.x, each.y), each.zone) << rotation << " " << each.x << "," << each.y;
        EXPECT_EQ(manager->zoneAt(QGeoCoordinate()), -1) << rotation;
    }
}

TEST_F(ZonesGridImageManagerTest, BoundariesObstaclesAndSprayAreasArePainted)
{
    // The corners are in cells. The cells probed below keep their centres a cell or more away from
    // the edges, so the result does not hang on how a cut cell is treated.
    addItem(*layer, gridPolygonItem(*grid, rectangle(2.5, 2.5, 17.5, 17.5), geometry::VisualGeometryType::BOUNDARY_TOPS));
    addItem(*layer, gridPolygonItem(*grid, rectangle(4.5, 4.5, 8.5, 8.5), geometry::VisualGeometryType::OBSTACLE_TOPS));
    addItem(*layer, gridPolygonItem(*grid, rectangle(10.5, 10.5, 12.5, 12.5), geometry::VisualGeometryType::ANNOTATION));
    auto manager = makeManager();
    const auto image = manager->zoneGridImage();
    EXPECT_EQ(pixel(*image, 0, 0), 0);    // outside the field
    EXPECT_EQ(pixel(*image, 3, 15), 251); // inside, empty
    EXPECT_EQ(pixel(*image, 6, 6), 0);    // inside the obstacle
    EXPECT_EQ(pixel(*image, 11, 11), 1);  // spray area
    // The loaded grid went through the pass and was saved.
    const QImage saved = fileImage();
    EXPECT_EQ(pixel(saved, 0, 0), 0);
    EXPECT_EQ(pixel(saved, 11, 11), 1);
}

TEST_F(ZonesGridImageManagerTest, GeometriesAreTakenWhenTheOperationIsQueued)
{
    auto* boundary = addItem(
        *layer, gridPolygonItem(*grid, rectangle(2.5, 2.5, 9.5, 9.5), geometry::VisualGeometryType::BOUNDARY_TOPS));
    auto manager = makeManager();
    // The first operation blocks the queue's thread on this mutex while the test's thread holds
    // it. The mutex must outlive that operation, which is why waitForIdle comes before the end of
    // the test.
    QMutex gate;
    gate.lock();
    // Hold the queue so that the next operation waits while the boundary moves.
    manager->apply([&gate](QImage&) { QMutexLocker wait(&gate); }, ZonesGridImageManager::OperationOnly);
    // An empty operation changes no pixels itself, so what is seen afterwards comes from painting
    // the geometries.
    manager->apply({}, ZonesGridImageManager::allGeometries);
    auto moved = gridPolygonItem(*grid, rectangle(10.5, 10.5, 17.5, 17.5), geometry::VisualGeometryType::BOUNDARY_TOPS);
    boundary->geometry()->setGeoPolygonsSilently(moved->geoPolygons());
    // This item only supplied its polygons and was never added to the layer, so it is deleted
    // here.
    delete moved;
    gate.unlock();
    manager->waitForIdle();
    const auto image = manager->zoneGridImage();
    EXPECT_EQ(pixel(*image, 5, 5), 251); // inside the boundary as it was when queued
    // This cell lies in the moved boundary only; 251 here would mean that the geometry was read
    // when the operation ran.
    EXPECT_EQ(pixel(*image, 14, 14), 0);
}

TEST_F(ZonesGridImageManagerTest, FinishEditingOutsideEditableModeSignalsAtOnce)
{
    auto manager = makeManager();
    QSignalSpy finished(manager.get(), &ZonesGridImageManager::editingFinished);
    // The count is checked with no wait and no event loop in between, so the signal has to come
    // from within the call.
    manager->finishEditing();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ZonesGridImageManagerTest, EditableModeKeepsTheFileUntilFinished)
{
    auto manager = makeManager();
    QSignalSpy mode(manager.get(), &ZonesGridImageManager::editableModeChanged);
    QSignalSpy finished(manager.get(), &ZonesGridImageManager::editingFinished);
    manager->startEditing();
    EXPECT_TRUE(manager->editableMode());
    EXPECT_EQ(mode.count(), 1);
    // Each operation starts from the image editing began with.
    manager->apply([](QImage& image) { image.scanLine(1)[1] = 3; }, ZonesGridImageManager::OperationOnly);
    manager->apply([](QImage& image) { image.scanLine(2)[2] = 4; }, ZonesGridImageManager::OperationOnly);
    manager->waitForIdle();
    // The second operation started from the backup again, so the 3 painted by the first is gone.
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 1, 1), 251);
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 2, 2), 4);
    EXPECT_EQ(pixel(fileImage(), 2, 2), 251); // nothing saved yet
    manager->finishEditing();
    EXPECT_FALSE(manager->editableMode());
    // Leaving the mode is signalled within finishEditing, whereas editingFinished has to be waited
    // for. Once it arrives the file must already hold the edit.
    EXPECT_EQ(mode.count(), 2);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(pixel(fileImage(), 2, 2), 4);
}

TEST_F(ZonesGridImageManagerTest, CancelRestoresTheBackupAndTheGridDefinition)
{
    auto manager = makeManager();
    manager->startEditing();
    const auto finer = smallGrid(1.0);
    manager->resampleZoneImage(finer);
    manager->waitForIdle();
    EXPECT_EQ(manager->zoneGridImage()->width(), finer->numberOfCells());
    // Created after startEditing, so it counts only the signals that cancelling causes.
    QSignalSpy mode(manager.get(), &ZonesGridImageManager::editableModeChanged);
    manager->cancelEditing();
    manager->cancelEditing(); // the second one does nothing
    // The old definition is back as soon as cancelEditing returns; the mode's signal may come
    // later.
    EXPECT_EQ(manager->gridDefinition(), grid);
    ASSERT_TRUE(waitFor([&] { return mode.count() >= 1; }));
    // Gives a second signal, which a repeated cancel could cause, the time to arrive before the
    // exact count is checked.
    manager->waitForIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(mode.count(), 1);
    EXPECT_FALSE(manager->editableMode());
    EXPECT_EQ(manager->zoneGridImage()->width(), 20);
    EXPECT_EQ(fileImage().width(), 20);
}

TEST_F(ZonesGridImageManagerTest, ResamplingOutsideEditableModeStartsFromThePreviousGrid)
{
    auto manager = makeManager();
    applyAndWait(*manager, [](QImage& image) { image.fill(2); }, ZonesGridImageManager::OperationOnly);
    const auto coarser = smallGrid(4.0);
    // Differs from 20, so the width alone shows which grid an image belongs to.
    ASSERT_EQ(coarser->numberOfCells(), 12);
    manager->resampleZoneImage(coarser);
    manager->waitForIdle();
    const auto image = manager->zoneGridImage();
    ASSERT_EQ(image->width(), 12);
    // Resampling carries the 2 over to the new cells, where setGridDefinition would have left 251.
    EXPECT_EQ(pixel(*image, 6, 6), 2);
    EXPECT_EQ(fileImage().width(), 12);
}

TEST_F(ZonesGridImageManagerTest, RemovedLayerStopsTheManager)
{
    auto manager = makeManager();
    emit layer->layerIsGoingToBeRemoved();
    EXPECT_FALSE(manager->isApplying());
    // Work queued after the layer's removal is dropped: the grid keeps 251 and does not turn to 3.
    manager->apply([](QImage& image) { image.fill(3); }, ZonesGridImageManager::OperationOnly);
    manager->waitForIdle();
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 0, 0), 251);
}

TEST_F(ZonesGridImageManagerTest, DestructionWritesTheNewestWaitingImage)
{
    auto manager = makeManager();
    // Each fill overwrites the whole image, so the value in the file tells which operation was
    // saved last.
    for (int v = 1; v <= 5; ++v)
        manager->apply([v](QImage& image) { image.fill(v); }, ZonesGridImageManager::OperationOnly);
    // No waitForIdle first: the destructor itself has to see that the last result, 5, reaches the
    // file.
    manager.reset();
    EXPECT_EQ(pixel(fileImage(), 0, 0), 5);
}

} // namespace
