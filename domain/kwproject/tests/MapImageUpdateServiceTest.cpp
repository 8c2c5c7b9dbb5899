// The map-image updates of the workspace's map views against an open project with a real
// orthomosaic layer: fit requests on selection, reads on map moves, re-placing without a read, and
// the cases that must change nothing.
#include "kwproject/DynamicMapImageRequester.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/FalseColorCompositeModel.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/MapImageUpdateService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwmap/MapService.h"

#include "utils/Log.h"

#include <QGeoRectangle>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <sstream>

using application::MapPosition;
using layer_testing::waitUntil;

namespace {

class MapImageUpdateServiceTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        layer_testing::ProjectFolderTest::SetUp();
        auto project = Project::createEmptyProject(QUuid::createUuid(), "Field", {});
        ProjectService::instance()->setCurrentProject(std::move(project));
        current = ProjectService::instance()->currentProject();
        // The map view's side of the viewport protocol: answered at once with the view's region.
        MapService* maps = current->mapService();
        QObject::connect(maps, &MapService::requestViewport, maps, [this, maps](MapPosition map) {
            ++viewportRequests;
            emit maps->sendViewport(map, region, QSize(800, 600), region.center(), zoom);
        });
    }
    void TearDown() override
    {
        current.reset();
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }

    ImageLayer* addOrthomosaic(const std::filesystem::path& source)
    {
        auto& layers = LayerService::instance();
        auto* layer = layers.createOrthomosaicLayer("Ortho", current->imageManager(), {}, {});
        EXPECT_TRUE(copyIn(source, layer->fileName()));
        EXPECT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), current->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        current->addLayer(layer);
        region = layer->bounds();
        return layer;
    }

    std::shared_ptr<Project> current;
    QGeoRectangle region;
    double zoom = 19.0;
    int viewportRequests = 0;
};

} // namespace

TEST_F(MapImageUpdateServiceTest, SelectingALayerReadsItsVisibleRegionAndMovesRePlaceOrRead)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addOrthomosaic(ortho);
    MapImageUpdateService service;
    service.setMapService(current->mapService());
    EXPECT_EQ(service.leftDynamicMapImageRequester()->objectName(), "L");
    EXPECT_EQ(service.rightDynamicMapImageRequester()->objectName(), "R");
    QSignalSpy done(service.leftDynamicMapImageRequester(), &DynamicMapImageRequester::updateMapImageDone);

    // Selection asks for a fit read of the map's viewport; the picture reaches the layer and the
    // image provider's registry.
    current->setSelectedLayer(layer->id());
    EXPECT_EQ(viewportRequests, 1);
    ASSERT_TRUE(waitUntil([&] { return !layer->mapImageData()->imageSource().isEmpty(); }, 60000));
    EXPECT_TRUE(layer->mapImageData()->imageSource().contains(layer->id().toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(layer->mapImageData()->coordinate().isValid());
    EXPECT_FALSE(current->imageManager()->qImage(layer->id()).isNull());
    EXPECT_EQ(current->imageManager()->geoTiffImage(layer->id())->overviewsResult(), application::Result::SUCCESS);

    // A small pan inside the area already read re-places the picture without a read. The reads the
    // selection started are over first (a loaded machine can finish them late).
    ASSERT_TRUE(waitUntil([&] { return done.count() > 0; }, 60000));
    QTest::qWait(500);
    const int reads = done.count();
    QGeoRectangle panned = region;
    panned.translate(region.height() * 0.01, 0);
    EXPECT_TRUE(service.updateMapImage(MapPosition::LEFT, layer->id(), panned, zoom));
    QTest::qWait(200);
    EXPECT_EQ(done.count(), reads);

    // A map move far out needs a new read; while the layer is processing nothing is asked.
    QGeoRectangle zoomedOut(QGeoCoordinate(region.center().latitude() + 0.01, region.center().longitude() - 0.01),
                            QGeoCoordinate(region.center().latitude() - 0.01, region.center().longitude() + 0.01));
    layer->setProcessing(true);
    emit current->mapService()->mapZoomLevelChanged(MapPosition::LEFT, zoomedOut, zoomedOut.center(), 14.0);
    QTest::qWait(200);
    EXPECT_EQ(done.count(), reads);
    layer->setProcessing(false);
    emit current->mapService()->mapZoomLevelChanged(MapPosition::LEFT, zoomedOut, zoomedOut.center(), 14.0);
    EXPECT_TRUE(waitUntil([&] { return done.count() > reads; }, 60000));

    // A map being laid out (its width set, its height still 0) or hidden shows nothing: nothing is
    // read for it and nothing is wrong.
    QTest::qWait(500);
    const int before = done.count();
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    const QGeoRectangle flat(region.center(), region.center());
    emit current->mapService()->mapWidthChanged(MapPosition::LEFT, flat, flat.center(), 19.0);
    emit current->mapService()->mapHeightChanged(MapPosition::LEFT, QGeoRectangle(), QGeoCoordinate(), 19.0);
    QTest::qWait(200);
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_EQ(done.count(), before);
    EXPECT_EQ(log.str().find("Invalid update MapImage check"), std::string::npos) << log.str();

    // Overviews are checked again after the selection changes.
    service.clearOverviews();
    EXPECT_EQ(current->imageManager()->geoTiffImage(layer->id())->overviewsResult(), application::Result::INCOMPLETE);
}

// A map carries the picture of its selected layer only: another layer of the project is not read.
TEST_F(MapImageUpdateServiceTest, OnlyTheSelectedLayerIsReadForTheMainMap)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* first = addOrthomosaic(ortho);
    ImageLayer* second = addOrthomosaic(ortho);
    MapImageUpdateService service;
    service.setMapService(current->mapService());

    current->setSelectedLayer(first->id());
    ASSERT_TRUE(waitUntil([&] { return !first->mapImageData()->imageSource().isEmpty(); }, 60000));
    QTest::qWait(300);
    EXPECT_TRUE(second->mapImageData()->imageSource().isEmpty()) << "a layer not selected is not read";

    current->setSelectedLayer(second->id());
    ASSERT_TRUE(waitUntil([&] { return !second->mapImageData()->imageSource().isEmpty(); }, 60000));
    EXPECT_TRUE(second->mapImageData()->coordinate().isValid());
}

TEST_F(MapImageUpdateServiceTest, RequestsThatChangeNothing)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addOrthomosaic(ortho);
    auto* boundary = new BoundaryLayer(QUuid::createUuid());
    current->addLayer(boundary);
    MapImageUpdateService service;
    service.setMapService(current->mapService());

    // A boundary has no picture: no viewport is asked for.
    EXPECT_FALSE(service.updateMapImageToFitCurrentlyVisibleMapRegion(MapPosition::LEFT, boundary));
    EXPECT_FALSE(service.updateMapImageToFitCurrentlyVisibleMapRegion(MapPosition::LEFT, nullptr));
    EXPECT_EQ(viewportRequests, 0);
    EXPECT_FALSE(service.updateMapImage(MapPosition::LEFT, boundary->id(), region, zoom));
    EXPECT_FALSE(service.updateMapImage(MapPosition::LEFT, QUuid::createUuid(), region, zoom));

    // Cancelled, discarded and failed reads and reads of unknown layers leave the picture alone.
    const QString before = layer->mapImageData()->imageSource();
    for (auto error : {readImage::Error::CANCELLED, readImage::Error::DISCARDED, readImage::Error::FAILED}) {
        readImage::Result result;
        result.error = error;
        result.imageId = layer->id();
        result.image = QImage(8, 8, QImage::Format_ARGB32);
        emit service.leftDynamicMapImageRequester()->updateMapImageDone(result, region);
    }
    readImage::Result unknown;
    unknown.imageId = QUuid::createUuid();
    unknown.image = QImage(8, 8, QImage::Format_ARGB32);
    emit service.rightDynamicMapImageRequester()->updateMapImageDone(unknown, region);
    EXPECT_EQ(layer->mapImageData()->imageSource(), before);
    EXPECT_TRUE(current->imageManager()->qImage(layer->id()).isNull());

    // Without an open project every step does nothing.
    current.reset();
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_FALSE(service.updateMapImage(MapPosition::LEFT, QUuid::createUuid(), region, zoom));
    service.clearOverviews();
}

// A layer whose false-colour analysis ends is read again on the left map when it is the selected
// one: a read of another layer would take the left map's requester away from the selected layer's
// read. The right map is not asked.
TEST_F(MapImageUpdateServiceTest, AFinishedCompositeAnalysisAsksTheLeftMapForTheSelectedLayer)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* shown = addOrthomosaic(ortho);
    ImageLayer* hidden = addOrthomosaic(ortho);
    current->setSelectedLayer(shown->id());
    auto modelOf = [](ImageLayer* layer) {
        return qobject_cast<FalseColorCompositeModel*>(layer->falseColorCompositeModel());
    };
    ASSERT_NE(modelOf(shown), nullptr);
    ASSERT_NE(modelOf(hidden), nullptr);
    // A file that already has overviews is analysed on the background pool: that analysis and the
    // reads it asks for are over before the signals below are counted.
    for (ImageLayer* layer : {shown, hidden})
        if (layer->geoTiffImage()->hasOverviews()) {
            ASSERT_TRUE(waitUntil([&] { return FalseColorCompositeModelTestAccess::isReady(*modelOf(layer)); }, 60000));
        }
    QCoreApplication::processEvents();
    QSignalSpy requests(current.get(), &Project::requestMapImageUpdate);
    emit modelOf(hidden)->compositeDataReady();
    emit modelOf(shown)->compositeDataReady();
    QCoreApplication::processEvents(); // the requests are queued
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).value<MapPosition>(), MapPosition::LEFT);
    EXPECT_EQ(requests.at(0).at(1).value<AbstractLayer*>(), shown);

    // Shown on the right map, the layer is not asked for there.
    current->setRightMapSelectedLayer(hidden->id());
    requests.clear();
    emit modelOf(hidden)->compositeDataReady();
    emit modelOf(shown)->compositeDataReady();
    QCoreApplication::processEvents();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).value<MapPosition>(), MapPosition::LEFT);
    EXPECT_EQ(requests.at(0).at(1).value<AbstractLayer*>(), shown);
}

TEST_F(MapImageUpdateServiceTest, SelectionSignalsAndCustomProperties)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addOrthomosaic(ortho);
    QSignalSpy requests(current.get(), &Project::requestMapImageUpdate);
    QSignalSpy finished(current.get(), &Project::setSelectedLayersFinished);
    current->setRightMapSelectedLayer(layer->id());
    EXPECT_EQ(current->rightMapSelectedLayer(), layer);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.first().at(0).value<MapPosition>(), MapPosition::RIGHT);
    current->setRightMapSelectedLayer();
    EXPECT_EQ(current->rightMapSelectedLayer(), nullptr);
    EXPECT_EQ(requests.count(), 1);  // clearing asks for no picture
    EXPECT_EQ(finished.count(), 2);

    // A published object deleted elsewhere leaves an invalid value; removing deletes the object.
    QSignalSpy changed(current.get(), &Project::customPropertiesChanged);
    auto* service = new QObject;
    current->setCustomProperty("plantCountingService", QVariant::fromValue(service));
    EXPECT_EQ(current->customProperties()->value("plantCountingService").value<QObject*>(), service);
    delete service;
    EXPECT_FALSE(current->customProperties()->value("plantCountingService").isValid());
    EXPECT_EQ(changed.count(), 2);
    QPointer<QObject> owned(new QObject);
    current->setCustomProperty("toolbarController", QVariant::fromValue(owned.data()));
    current->removeCustomProperty("toolbarController");
    EXPECT_TRUE(owned.isNull());
    QPointer<QObject> kept(new QObject);
    current->setCustomProperty("samService", QVariant::fromValue(kept.data()));
    current.reset();
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_TRUE(kept.isNull()) << "the project's services go with it";
}
