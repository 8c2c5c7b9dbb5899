/*
 * Exercises image and boundary layers, the service that creates, loads, saves and removes them,
 * and the statistics and colour composites computed from their rasters. Some tests work on bare
 * records with no raster; others copy a fixture raster into the private data folder, load it
 * through LayerService with an ImageManager, and compare the results with known figures or with
 * GDAL's own tools. Asynchronous results need either waitForResult or waitUntil, which keeps the
 * event loop running until they arrive. Layers handed out by the service belong to the test, which
 * deletes them itself.
 */
#include "kwproject/models/AsyncStatistics.h"
#include "AsyncStatisticsTestAccess.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/FalseColorCompositeModel.h"
#include "kwproject/DynamicMapImageRequester.h"
#include "kwproject/models/ColorMapSettings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageProvider.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "core/FileService.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/project/LayerService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include "kwimage/ImageManager.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <array>
#include <cmath>
#include <sstream>

using layer_testing::q;
using application::ImageLayerType;
using application::LayerServiceErrorCode;

namespace {

// Builds a record in memory only; nothing is stored until a test saves it. Each call takes a new
// id, so two records never stand for the same layer. No file name is set, so a layer made from it
// falls back to a name built from its id. The layer type -1 is read as an image layer, and tests
// that save the record themselves set the type to 0 first.
std::unique_ptr<data::storage::Layer> record(int imageType, int colorMode = -2)
{
    auto stored = std::make_unique<data::storage::Layer>();
    stored->setUuid(QUuid::createUuid());
    stored->setLayerType(-1);
    stored->setImageType(imageType);
    stored->setColorMap(colorMode);
    stored->setDisplayName("layer");
    return stored;
}

class LayersTest : public layer_testing::ProjectFolderTest {
protected:
    // An orthomosaic layer made by the service over a copy of `source` in the data folder; null
    // when the copy or the load fails.
    ImageLayer* orthomosaicOf(const std::filesystem::path& source, const std::shared_ptr<ImageManager>& manager)
    {
        // The order matters: the layer's own file name decides where the copy goes, so the layer
        // is created first, then the file is copied, then loaded. A failed copy skips the load. On
        // success the caller owns the layer; on failure it is deleted here.
        auto& service = LayerService::instance();
        ImageLayer* layer = service.createOrthomosaicLayer("Ortho", manager, {}, {});
        if (copyIn(source, layer->fileName()) &&
            service.loadLayerImage(layer, data + layer->fileName(), manager) == LayerServiceErrorCode::NONE)
            return layer;
        delete layer;
        return nullptr;
    }
};

} // namespace

TEST_F(LayersTest, RecordDefaults)
{
    const auto empty = record(3);
    ImageLayer layer(*empty, nullptr);
    EXPECT_EQ(layer.layerType(), application::LayerType::IMAGE); // stored -1
    // For image type 3 the statistics of the whole layer are absent while those of the visible
    // part exist, so callers have to test the first pointer before using it. Image type 2, used in
    // the cancelling test, has both.
    EXPECT_EQ(layer.layerAsyncStatistics(), nullptr);
    EXPECT_NE(layer.layerAsyncStatisticsVisible(), nullptr);
    EXPECT_EQ(layer.fileName(), "img_" + layer.idString() + ".tif");
    EXPECT_EQ(layer.supportedColorMapModes().size(), 4);
    EXPECT_FALSE(layer.dataItemAvailable());

    // With no raster behind the layer, processing alone decides availability, so one change of the
    // flag has to send both signals once. Setting the same value again sends nothing.
    QSignalSpy processing(&layer, &AbstractLayer::processingChanged);
    QSignalSpy available(&layer, &AbstractLayer::dataItemAvailableChanged);
    layer.setProcessing(true);
    EXPECT_TRUE(layer.dataItemAvailable());
    EXPECT_EQ(processing.count(), 1);
    EXPECT_EQ(available.count(), 1);
    layer.setProcessing(true);
    EXPECT_EQ(processing.count(), 1);

    // The same steps made the first layer available. Here only the image type and the record
    // version differ, and version 32 keeps the layer unavailable even while it is processing.
    auto newer = record(0);
    newer->setVersion(32);
    ImageLayer future(*newer, nullptr);
    future.setProcessing(true);
    EXPECT_FALSE(future.dataItemAvailable());
}

TEST_F(LayersTest, ColourModeByImageType)
{
    using application::ColorMode;
    // One row of the table: the mode written to the record as a number, and the mode the layer
    // reports after checking it against its image type. For type 1 a stored RAINBOW becomes TURBO,
    // a missing mode becomes GRAYSCALE and GLOW is kept. Type 2 falls back to TURBO, and type 0
    // has no colour map, so even a stored TURBO is reported as INVALID.
    struct Case {
        int type;
        ColorMode stored;
        ColorMode shown;
    };
    for (const Case& c : {Case{1, ColorMode::RAINBOW, ColorMode::TURBO}, Case{1, ColorMode::INVALID, ColorMode::GRAYSCALE},
                          Case{1, ColorMode::GLOW, ColorMode::GLOW}, Case{2, ColorMode::INVALID, ColorMode::TURBO},
                          Case{0, ColorMode::TURBO, ColorMode::INVALID}}) {
        const auto stored = record(c.type, static_cast<int>(c.stored));
        ImageLayer layer(*stored, nullptr);
        EXPECT_EQ(layer.colorMapData()->mode(), c.shown) << c.type << " " << static_cast<int>(c.stored);
    }
}

TEST_F(LayersTest, CancellingStatisticsLeavesNothingPending)
{
    const auto stored = record(2);
    ImageLayer layer(*stored, nullptr);
    ASSERT_NE(layer.layerAsyncStatistics(), nullptr);
    // One request starts both computations, the whole layer and the visible part, so cancelling
    // has to end both. No event loop runs between the steps, so the pending flags change through
    // these calls and not through a completion being delivered.
    layer.requestStatistics();
    EXPECT_TRUE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatistics()));
    EXPECT_TRUE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatisticsVisible()));
    layer.cancelStatistics();
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatistics()));
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatisticsVisible()));
    // Cancelling is not an answer: the statistics stay not ready, which leaves room for a new
    // request.
    EXPECT_FALSE(layer.layerAsyncStatistics()->ready());
    layer.requestStatistics();
    // A refresh drops the running request as cancelling does, and on this layer it leaves no new
    // one behind.
    layer.refreshStatistics();
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatistics()));
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(layer.layerAsyncStatisticsVisible()));
}

TEST_F(LayersTest, RenamingAndEquality)
{
    auto stored = record(0);
    // The helper names the layer, so the name is emptied to make the next call count as the first
    // naming.
    stored->setDisplayName("");
    ImageLayer layer(*stored, nullptr);
    QSignalSpy meta(&layer, &AbstractLayer::metaDataChanged);
    layer.setDisplayName("first");
    EXPECT_EQ(meta.count(), 0); // the first naming leaves the date alone
    // Two separate spies would count the signals but not show their order. A shared list does: the
    // metadata change is announced before the name, so a listener to the name already finds the
    // metadata updated.
    QStringList order;
    QObject::connect(&layer, &AbstractLayer::metaDataChanged, [&] { order << "meta"; });
    QObject::connect(&layer, &NamedItemBase::displayNameChanged, [&] { order << "name"; });
    layer.setDisplayName("second");
    EXPECT_EQ(order, QStringList({"meta", "name"}));

    // Both layers come from one record and share its id. They are equal at first and differ after
    // the rename, so equality looks at more than the id.
    auto same = record(0);
    ImageLayer a(*same, nullptr);
    ImageLayer b(*same, nullptr);
    EXPECT_TRUE(a == b);
    b.setDisplayName("other");
    EXPECT_FALSE(a == b);
}

TEST_F(LayersTest, ProcessingOptionsTextsInDescendingKeyOrder)
{
    auto stored = record(0);
    // The JSON object keeps its keys sorted as a, b, c, workFlowType, and the list reverses that.
    // Text values are put in lower case, so "Standard" becomes "standard", while true and 2.5 are
    // written as they are. The workflow type goes the other way: "standard" is given back as
    // "Standard".
    stored->setProcessingOptions(QJsonObject{{"b", true}, {"a", 2.5}, {"c", "Standard"}, {"workFlowType", "standard"}});
    ImageLayer layer(*stored, nullptr);
    EXPECT_EQ(layer.processingOptionsModel(), QStringList({"workFlowType:standard", "c:standard", "b:true", "a:2.5"}));
    EXPECT_EQ(layer.workflowType(), "Standard");
    EXPECT_TRUE(layer.hasProcessingOptions());
}

TEST_F(LayersTest, SharedControllerServesEveryLayerWhileItLives)
{
    auto r1 = record(0);
    auto r2 = record(0);
    ImageLayer one(*r1, nullptr);
    ImageLayer two(*r2, nullptr);
    // Each layer starts with its own controller, and the items model exists only after loading.
    // Two different models here are the baseline for the comparisons that follow.
    one.ownLayerItemsControllerPointer().get()->loadItemsModel();
    two.ownLayerItemsControllerPointer().get()->loadItemsModel();
    EXPECT_NE(one.layerItemsModel(), two.layerItemsModel());
    {
        // This block holds the one lasting reference to the shared controller. AbstractLayer must
        // not keep it alive: once the block ends the controller is gone and both layers return to
        // their own models without being told.
        auto shared = std::make_shared<LayerItemsController>(QString(), 1, &one);
        shared->loadItemsModel();
        AbstractLayer::setSharedLayerItemsController(shared);
        EXPECT_EQ(one.layerItemsModel(), two.layerItemsModel());
        EXPECT_TRUE(AbstractLayer::hasSharedLayerItemsController());
    }
    EXPECT_FALSE(AbstractLayer::hasSharedLayerItemsController());
    EXPECT_NE(one.layerItemsModel(), two.layerItemsModel());
}

namespace {
// Statistics whose computation throws.
class FailingStatistics : public AbstractAsyncStatistics {
public:
    using AbstractAsyncStatistics::AbstractAsyncStatistics;
    // Counts the functors made, which is one for each computation started. A request that was
    // dropped leaves it unchanged.
    int started = 0;

protected:
    Functor makeCalculationFunctor() override
    {
        ++started;
        // The exception is thrown when the functor runs, not when it is made, so it has to be
        // caught by whatever runs or collects the computation.
        return []() -> application::Measurement { throw std::runtime_error("raster unreadable"); };
    }
};
} // namespace

TEST(AsyncStatisticsTest, AFailedComputationEndsReadyWithNothingKnown)
{
    FailingStatistics statistics(nullptr);
    QSignalSpy readyChanged(&statistics, &AbstractAsyncStatistics::readyChanged);
    int callbacks = 0;
    statistics.requestStatistics([&](float) { ++callbacks; });
    statistics.requestStatistics(); // dropped: one computation at a time
    // The first computation cannot have been completed yet, since its result is delivered through
    // the event loop and that has not run. The second request must therefore find it pending and
    // start nothing.
    EXPECT_EQ(statistics.started, 1);
    // The failure is logged and every value answers absent: ready, no longer pending.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return statistics.ready(); }));
    EXPECT_GE(readyChanged.count(), 1);
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(&statistics));
    EXPECT_FALSE(statistics.meanValid());
    // An absent value reads as NaN, so code that uses the number without asking meanValid does not
    // mistake it for a real zero.
    EXPECT_TRUE(std::isnan(statistics.mean()));
    statistics.requestStatistics(); // the answer is known: no second computation
    EXPECT_EQ(statistics.started, 1);

    // The same failure by the blocking route: waiting has to absorb the exception and end in the
    // same state as delivery through the event loop, without the loop being run.
    FailingStatistics waited(nullptr);
    waited.requestStatistics();
    EXPECT_NO_THROW(waited.waitForResult());
    EXPECT_TRUE(waited.ready());
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(&waited));
    EXPECT_FALSE(waited.areaValid());
    waited.cancel(); // not pending: nothing changes
    EXPECT_TRUE(waited.ready());
}

TEST_F(LayersTest, FactoriesAndMissingImages)
{
    // A factory is chosen by its creation type. This one answers for satellite layers and counts
    // its calls, and the test keeps its own shared pointer to read the count after the service has
    // been handed the factory.
    struct Factory : AbstractImageLayerFactory {
        application::LayerCreationType creationType() const override
        {
            return application::LayerCreationType::SATELLITE;
        }
        ImageLayer* create(const data::storage::Layer& stored, std::shared_ptr<ImageManager> manager) override
        {
            ++made;
            return new ImageLayer(stored, manager);
        }
        int made = 0;
    };
    auto factory = std::make_shared<Factory>();
    LayerService::instance().setupImageLayerFactory(factory);
    // Registering null must be ignored rather than clear or replace anything: the count of one
    // further down shows that the first factory still serves.
    LayerService::instance().setupImageLayerFactory(nullptr);
    auto stored = record(0);
    stored->setCreationType(1);
    stored->setFileName("img_missing.tif");
    auto manager = std::make_shared<ImageManager>();
    // A file that does not exist is not an error. The layer is still created, so that a project
    // with a lost raster can open, but it has no data available.
    auto result = LayerService::instance().createLayer(data, *stored, manager);
    ASSERT_NE(result.layer, nullptr);
    EXPECT_EQ(result.error, LayerServiceErrorCode::NONE);
    EXPECT_EQ(factory->made, 1);
    EXPECT_FALSE(result.layer->dataItemAvailable());
    // Nothing was changed since the record was read, so saving reports that instead of success.
    EXPECT_EQ(LayerService::instance().saveLayer(result.layer), application::SaveResult::UNCHANGED);
    delete result.layer;

    // An unreadable file: no layer.
    QFile bad(data + "img_bad.tif");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a tiff");
    bad.close();
    // Another creation type leads past the satellite factory, and this time the named file exists
    // but cannot be decoded. Unlike a missing file, that gives an error code and a null layer, so
    // there is nothing to delete.
    stored->setCreationType(0);
    stored->setFileName("img_bad.tif");
    result = LayerService::instance().createLayer(data, *stored, manager);
    EXPECT_EQ(result.layer, nullptr);
    EXPECT_EQ(result.error, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE);

    ImageLayer* dsm = LayerService::instance().createDsmLayer(
        "dsm", manager,
        {application::ColorMode::GLOW, application::ColorMapEqualizationMode::ENABLED,
         application::ColorMapOutOfBoundsMode::SOLID, 1.0, 2.0},
        {}, {});
    EXPECT_EQ(dsm->record().colorMapEqualizationMode(), 0);
    EXPECT_EQ(dsm->imageLayerType(), ImageLayerType::DSM);
    delete dsm;
}

namespace {
// The corner coordinates gdalinfo prints, as (longitude, latitude) pairs.
std::optional<std::pair<QPointF, QPointF>> gdalCorners(const QString& path)
{
    // An empty result means that gdalinfo is not installed, failed, took longer than 30 seconds or
    // printed no extent. The caller then leaves out the comparison instead of failing.
    QProcess gdalinfo;
    gdalinfo.start("gdalinfo", {"-json", path});
    if (!gdalinfo.waitForFinished(30000) || gdalinfo.exitCode() != 0)
        return std::nullopt;
    const auto json = QJsonDocument::fromJson(gdalinfo.readAllStandardOutput()).object();
    const auto ring = json.value("wgs84Extent").toObject().value("coordinates").toArray().at(0).toArray();
    if (ring.isEmpty())
        return std::nullopt;
    // The limits start beyond any real coordinate, so the first point replaces all four. Taking
    // minimum and maximum over the ring gives the enclosing rectangle even when the raster's edges
    // are slightly turned against the meridians. The pair returned is north-west then south-east,
    // the same corners that QGeoRectangle calls top left and bottom right.
    double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
    for (const auto& point : ring) {
        const auto pair = point.toArray();
        west = std::min(west, pair.at(0).toDouble());
        east = std::max(east, pair.at(0).toDouble());
        south = std::min(south, pair.at(1).toDouble());
        north = std::max(north, pair.at(1).toDouble());
    }
    return std::pair{QPointF(west, north), QPointF(east, south)};
}
} // namespace

TEST_F(LayersTest, RealRastersThroughTheLayerService)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsmFile, "fieldimager_dsm/EX_DSM0.tif");
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    auto manager = std::make_shared<ImageManager>();
    auto& service = LayerService::instance();

    ImageLayer* orthoLayer = service.createOrthomosaicLayer("Ortho", manager, {}, {});
    ASSERT_TRUE(copyIn(ortho, orthoLayer->fileName()));
    ASSERT_EQ(service.loadLayerImage(orthoLayer, data + orthoLayer->fileName(), manager), LayerServiceErrorCode::NONE);
    ImageLayer* dsmLayer = service.createDsmLayer("DSM", manager, {}, {}, {});
    ASSERT_TRUE(copyIn(dsmFile, dsmLayer->fileName()));
    ASSERT_EQ(service.loadLayerImage(dsmLayer, data + dsmLayer->fileName(), manager), LayerServiceErrorCode::NONE);

    // Bounds against gdalinfo's corners.
    if (const auto corners = gdalCorners(data + dsmLayer->fileName())) {
        const QGeoRectangle bounds = dsmLayer->bounds();
        EXPECT_NEAR(bounds.topLeft().longitude(), corners->first.x(), 1e-6);
        EXPECT_NEAR(bounds.topLeft().latitude(), corners->first.y(), 1e-6);
        EXPECT_NEAR(bounds.bottomRight().longitude(), corners->second.x(), 1e-6);
        EXPECT_NEAR(bounds.bottomRight().latitude(), corners->second.y(), 1e-6);
    }
    // The layer was created with empty colour settings, so TURBO is the default for a surface
    // model, not something the test chose.
    EXPECT_EQ(dsmLayer->colorMapData()->mode(), application::ColorMode::TURBO);
    EXPECT_TRUE(dsmLayer->colorMapData()->isValid());

    // Both layers are asked first and awaited together, so the two computations may overlap. The
    // results arrive only while the event loop runs.
    orthoLayer->requestStatistics();
    dsmLayer->requestStatistics();
    ASSERT_TRUE(layer_testing::waitUntil([&] {
        return orthoLayer->layerAsyncStatistics()->ready() && dsmLayer->layerAsyncStatistics()->ready();
    }));
    EXPECT_NEAR(orthoLayer->layerAsyncStatistics()->area(), 10991.0, 30.0);
    // An orthomosaic has a covered area but no single measured value, and its mean is reported as
    // zero, not as absent.
    EXPECT_EQ(orthoLayer->layerAsyncStatistics()->mean(), 0.0);
    EXPECT_NEAR(dsmLayer->layerAsyncStatistics()->mean(), 331.064, 0.01);
    // The expected area is the pixel count times the pixel size: 559 x 2017 = 1127503 pixels of
    // 0.034 m by 0.034 m, about 1303.4 square metres.
    EXPECT_NEAR(dsmLayer->layerAsyncStatistics()->area(), 559 * 2017 * 0.034 * 0.034, 5.0);

    // Items on the orthomosaic: the Danish fields, saved and read back.
    LayerItemsController* items = orthoLayer->layerItemsController();
    const auto imported = items->importFromFile(QUrl::fromLocalFile(q(fields)), geometry::VisualGeometryType::BOUNDARY);
    EXPECT_TRUE(imported.testFlag(helpers::layerItems::NONE));
    ASSERT_TRUE(orthoLayer->saveItems());

    // Saving writes the record only: the layer's files keep the permissions they were written with.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther;
    // The permissions are changed after the items were saved and before the layers are, so a save
    // that rewrote the raster would show up as a difference.
    ASSERT_TRUE(QFile::setPermissions(data + orthoLayer->fileName(), shared));
    ASSERT_EQ(service.saveLayer(orthoLayer), application::SaveResult::SUCCEEDED);
    ASSERT_EQ(service.saveLayer(dsmLayer), application::SaveResult::SUCCEEDED);
    // Qt also reports the rights of the current user, which were not part of the value set above.
    // They are masked out so that only owner, group and others are compared.
    EXPECT_EQ(QFile::permissions(data + orthoLayer->fileName()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                                                    | QFileDevice::ExeUser),
              shared);
    // These values are copied because the layers are deleted below, while the reload and the
    // removal still need the names and ids.
    const QString itemsFile = items->itemsFileName();
    const QString orthoFile = orthoLayer->fileName();
    const QString dsmName = dsmLayer->fileName();
    const QUuid orthoId = orthoLayer->id();
    const QUuid dsmId = dsmLayer->id();
    EXPECT_FALSE(service.isLayerFileShared(orthoId));
    QSet<QString> seen;
    const auto listed = service.listFilesFromLayer(orthoLayer->idString(), seen, {8, 0});
    EXPECT_TRUE(listed.files.contains(orthoFile));
    EXPECT_TRUE(listed.files.contains(itemsFile));
    delete orthoLayer;
    delete dsmLayer;
    // A new manager has no images from the first round, so the reloaded layers have to open their
    // files again.
    manager = std::make_shared<ImageManager>();

    // Reload from the store.
    auto storedOrtho = StorageProvider::storage()->layer(orthoId);
    auto storedDsm = StorageProvider::storage()->layer(dsmId);
    ASSERT_TRUE(storedOrtho && storedDsm);
    auto ortho2 = service.createLayer(data, *storedOrtho, manager);
    auto dsm2 = service.createLayer(data, *storedDsm, manager);
    ASSERT_EQ(ortho2.error, LayerServiceErrorCode::NONE);
    ASSERT_EQ(dsm2.error, LayerServiceErrorCode::NONE);
    ASSERT_NE(ortho2.layer->layerItemsController()->itemsModel(), nullptr);
    // All 100 Danish fields come back from the items file. The reloaded layer finds that file
    // through its stored record, as nothing else connects it with the import.
    EXPECT_EQ(ortho2.layer->layerItemsController()->itemsModel()->rowCount(), 100);
    EXPECT_EQ(qobject_cast<ImageLayer*>(dsm2.layer)->imageLayerType(), ImageLayerType::DSM);

    // The Danish and German fields into the project's boundary layer, saved and read back.
    TILLORA_REQUIRE_SHARED_DATA(german, "fiboa_fields/de_nrw_example.geojson");
    const QUuid boundaryId = QUuid::createUuid();
    // The file name is kept outside the block, because the first layer must be destroyed before
    // the second reads the file. Whatever the second one shows then comes from disk and not from
    // shared state.
    QString boundaryFile;
    {
        BoundaryLayer boundaries(boundaryId);
        LayerItemsController* controller = boundaries.layerItemsController();
        EXPECT_TRUE(controller->importFromFile(QUrl::fromLocalFile(q(fields)), geometry::VisualGeometryType::BOUNDARY)
                        .testFlag(helpers::layerItems::NONE));
        EXPECT_TRUE(controller->importFromFile(QUrl::fromLocalFile(q(german)), geometry::VisualGeometryType::BOUNDARY)
                        .testFlag(helpers::layerItems::NONE));
        ASSERT_TRUE(boundaries.saveItems());
        boundaryFile = boundaries.fileName();
    }
    {
        // Only the id and the file name are passed on. Items are not read by construction alone
        // here; loadItems fetches them.
        BoundaryLayer reopened(data::storage::Boundary(boundaryId, boundaryFile));
        EXPECT_TRUE(reopened.layerItemsController()->loadItems().testFlag(helpers::layerItems::NONE));
        // The second import adds to the first: 100 Danish and 2 German fields.
        EXPECT_EQ(reopened.numBoundaries(), 102);
        // Danish planar areas 264.0097 ha, German equal-area 1.63215 + 1.89896 ha.
        double hectares = 0.0;
        // Sizes are in square metres and 10000 of them make a hectare. The three published parts
        // add up to about 267.54 ha.
        for (LayerItem* item : reopened.boundaryItems())
            hectares += item->sizeInMetric() / 1e4;
        EXPECT_NEAR(hectares, 264.0097 + 1.63215 + 1.89896, 0.5);
    }
    // The boundary file belongs to neither image layer, so it has to be removed separately for the
    // folder to be empty at the end.
    EXPECT_TRUE(core::services::FileCleanerService::instance().removeFile(boundaryFile));

    // Remove both with their files.
    manager->removeGeoTiffImage(orthoId);
    manager->removeGeoTiffImage(dsmId);
    EXPECT_TRUE(service.removeLayer(ortho2.layer));
    EXPECT_TRUE(service.removeLayer(dsm2.layer));
    delete ortho2.layer;
    delete dsm2.layer;
    // An empty folder proves that the items files went together with the rasters. If something
    // stays behind, the message lists it by name.
    EXPECT_EQ(dataFiles(), QStringList()) << dataFiles().join(", ").toStdString();
    EXPECT_FALSE(StorageProvider::storage()->layer(orthoId));
}

TEST_F(LayersTest, ASharedDataFileStaysWhileAnotherLayerUsesIt)
{
    TILLORA_REQUIRE_SHARED_DATA(dsmFile, "fieldimager_dsm/EX_DSM0.tif");
    auto manager = std::make_shared<ImageManager>();
    auto a = record(2);
    a->setLayerType(0);
    a->setFileName("img_shared.tif");
    auto b = record(2);
    b->setLayerType(0);
    b->setFileName("img_shared.tif");
    ASSERT_TRUE(copyIn(dsmFile, "img_shared.tif"));
    // Sharing is judged from the stored records, so both have to be saved before the question is
    // asked.
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(*a));
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(*b));
    EXPECT_TRUE(LayerService::instance().isLayerFileShared(a->uuid()));

    // One set is passed through both calls and remembers the files already counted. The second
    // layer still lists the shared file but adds 0 to the total, so summing over layers does not
    // count it twice.
    QSet<QString> seen;
    const auto first = LayerService::instance().listFilesFromLayer(data::storage::uuidToString(a->uuid()), seen, {8, 0});
    const auto second = LayerService::instance().listFilesFromLayer(data::storage::uuidToString(b->uuid()), seen, {8, 0});
    EXPECT_TRUE(second.files.contains("img_shared.tif"));
    EXPECT_GT(first.totalSize, 0);
    EXPECT_EQ(second.totalSize, 0);

    // The layer is built from the first record only. The second record still names the file, so
    // removal succeeds and leaves the raster in place.
    ImageLayer layer(*a, manager);
    EXPECT_TRUE(LayerService::instance().removeLayer(&layer));
    EXPECT_TRUE(exists("img_shared.tif"));
}

namespace {
class ValueStatistics : public AbstractAsyncStatistics {
public:
    using AbstractAsyncStatistics::AbstractAsyncStatistics;

protected:
    Functor makeCalculationFunctor() override
    {
        // Only the mean is filled in. The other values keep their absent state, which the test
        // uses to see that each value is judged valid on its own.
        return [] {
            application::Measurement value;
            value.mean = 2.0;
            return value;
        };
    }
};
} // namespace

TEST(AsyncStatisticsTest, WaitingStoresTheResultOnce)
{
    // Waiting without a request returns at once and starts nothing, so the object stays not ready
    // and its mean reads as NaN.
    ValueStatistics never(nullptr);
    never.waitForResult();
    EXPECT_FALSE(never.ready());
    EXPECT_TRUE(std::isnan(never.mean()));

    ValueStatistics statistics(nullptr);
    QSignalSpy ready(&statistics, &AbstractAsyncStatistics::readyChanged);
    statistics.requestStatistics();
    // Waiting stores the result at once, while the normal completion is still on its way through
    // the event loop. When that arrives later it must not store or announce the result a second
    // time, so the signal count stays at one.
    statistics.waitForResult();
    EXPECT_TRUE(statistics.ready());
    EXPECT_EQ(statistics.mean(), 2.0);
    EXPECT_FALSE(statistics.stddevValid());
    layer_testing::waitUntil([] { return false; }, 200); // let the completion arrive
    EXPECT_EQ(ready.count(), 1);
}

namespace {
corv::geometry::Geometry<> squareAround(double lat, double lon, double halfMetres)
{
    // One degree of latitude is taken as 111320 m, and a degree of longitude shrinks with the
    // cosine of the latitude. At 44.12 degrees north, 2 m become about 0.000018 degrees of
    // latitude and 0.000025 of longitude. The latitude must stay away from the poles, where the
    // cosine reaches zero.
    const double dLat = halfMetres / 111320.0;
    const double dLon = halfMetres / (111320.0 * std::cos(lat * M_PI / 180.0));
    corv::geometry::Geometry<> square;
    square.kind = corv::geometry::POLYGON;
    square.parts.resize(1);
    // Points are latitude first, then longitude. The ring runs from the north-west corner
    // clockwise and repeats its first point to close.
    square.parts[0].outer = {{lat + dLat, lon - dLon}, {lat + dLat, lon + dLon}, {lat - dLat, lon + dLon},
                             {lat - dLat, lon - dLon}, {lat + dLat, lon - dLon}};
    return square;
}
} // namespace

TEST_F(LayersTest, AnnotationStatisticsOfPolygonsPointsAndMultiPoints)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    ASSERT_TRUE(copyIn(dsm, "img_annotations.tif"));
    const QString path = data + "img_annotations.tif";
    // Degrees, minutes and seconds turned into decimals: about 44.118864 north and 89.541842 west.
    // The minus sign is outside the brackets so that minutes and seconds count westwards too.
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);

    const auto polygon = annotationStatistics(path, 0.034, squareAround(lat, lon, 2.0), {});
    ASSERT_TRUE(polygon.mean && polygon.area && polygon.stddev);
    EXPECT_NEAR(*polygon.mean, 331.06, 0.1);
    // Half a side of 2 m makes a square of 4 m by 4 m, so 16 square metres. The tolerance allows
    // for pixels cut by the edge.
    EXPECT_NEAR(*polygon.area, 16.0, 1.0);

    const auto outside = annotationStatistics(path, 0.034, squareAround(10.0, 10.0, 2.0), {});
    // A polygon that misses the raster has no values at all, which differs from an area of zero.
    EXPECT_FALSE(outside.mean || outside.stddev || outside.area);

    corv::geometry::Geometry<> point;
    point.kind = corv::geometry::POINT;
    point.point = {lat, lon};
    const auto single = annotationStatistics(path, 0.034, point, {});
    ASSERT_TRUE(single.mean);
    // A single point reads one value, so there is a mean but neither a spread nor an area.
    EXPECT_FALSE(single.stddev || single.area);

    corv::geometry::Geometry<> points;
    points.kind = corv::geometry::MULTIPOINT;
    points.parts.resize(3);
    points.parts[0].outer = {{lat, lon}};
    // The offset of 0.00005 degrees is about 5.6 m, so the three points fall on clearly different
    // pixels. Together they have a spread but still no area, and progress is reported once for
    // each point.
    points.parts[1].outer = {{lat + 0.00005, lon}};
    points.parts[2].outer = {{lat - 0.00005, lon}};
    std::vector<float> progress;
    const auto several = annotationStatistics(path, 0.034, points, [&](float f) {
            progress.push_back(f);
            return true;
        });
    ASSERT_TRUE(several.mean && several.stddev);
    EXPECT_FALSE(several.area);
    EXPECT_EQ(progress.size(), 3u);

    // A raster of 2 m pixels goes through its upscaled copy of 1 m pixels, a side file of the layer.
    const QString coarse = data + "img_coarse.tif";
    QProcess translate;
    translate.start("gdal_translate", {"-q", "-tr", "2", "2", path, coarse});
    if (!translate.waitForFinished(30000) || translate.exitCode() != 0)
        GTEST_SKIP() << "gdal_translate is not available";
    const auto upscaled = annotationStatistics(coarse, 2.0, squareAround(lat, lon, 4.0), {});
    EXPECT_TRUE(exists("img_coarse_upscale.tif"));
    ASSERT_TRUE(upscaled.area);
    // A square of 8 m by 8 m is 64 square metres. With pixels of 1 m the edge weighs much more
    // than with pixels of 0.034 m, hence the wide tolerance.
    EXPECT_NEAR(*upscaled.area, 64.0, 12.0);
    EXPECT_TRUE(fileService::layerSideFiles("img_coarse.tif").contains("img_coarse_upscale.tif"));
}

TEST_F(LayersTest, LayerStatisticsReadNoRasterOutsideTheDataFolder)
{
    TILLORA_REQUIRE_SHARED_DATA(dsmFile, "fieldimager_dsm/EX_DSM0.tif");
    auto manager = std::make_shared<ImageManager>();
    ImageLayer* layer = LayerService::instance().createDsmLayer("DSM", manager, {}, {}, {});
    // A stored record naming a raster beside the data folder, not in it.
    layer->setFileName("../img_outside.tif");
    // The copy lands beside the data folder under the same relative name, so a readable raster
    // really exists there. The absent values below therefore come from its location and not from a
    // missing file, and the request still ends ready instead of staying pending.
    ASSERT_TRUE(copyIn(dsmFile, layer->fileName()));
    layer->requestStatistics();
    ASSERT_TRUE(layer_testing::waitUntil([&] { return layer->layerAsyncStatistics()->ready(); }));
    EXPECT_FALSE(layer->layerAsyncStatistics()->meanValid());
    EXPECT_FALSE(layer->layerAsyncStatistics()->areaValid());
}

TEST_F(LayersTest, AnnotationAreaStatisticsCountThePolygonWithinTheRangeAndNothingOfALine)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    ASSERT_TRUE(copyIn(dsm, "img_area.tif"));
    const QString path = data + "img_area.tif";
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);

    const auto polygon = annotationAreaStatistics(path, 0.034, squareAround(lat, lon, 2.0), std::nullopt, {});
    ASSERT_TRUE(polygon.mean && polygon.area && polygon.stddev);
    // Without a range: the same pixels as the general statistics on a raster finer than a metre.
    EXPECT_NEAR(*polygon.mean, 331.06, 0.1);
    EXPECT_NEAR(*polygon.area, 16.0, 1.0);
    // A range above the mean counts only the higher pixels: a higher mean over a smaller area.
    const auto upper = annotationAreaStatistics(path, 0.034, squareAround(lat, lon, 2.0),
                                                std::pair{static_cast<float>(*polygon.mean), 1e6f}, {});
    ASSERT_TRUE(upper.mean && upper.area);
    // The lower limit is the mean itself, about 331, so roughly the lower part of the pixels drops
    // out and the rest must average higher.
    EXPECT_GT(*upper.mean, *polygon.mean);
    EXPECT_LT(*upper.area, *polygon.area);

    corv::geometry::Geometry<> line;
    line.kind = corv::geometry::LINE;
    line.parts.resize(1);
    // A line encloses no pixels, so all three values are absent, even though it crosses the
    // raster.
    line.parts[0].outer = {{lat, lon}, {lat + 0.0001, lon + 0.0001}};
    const auto none = annotationAreaStatistics(path, 0.034, line, std::nullopt, {});
    EXPECT_FALSE(none.mean || none.stddev || none.area);
}

TEST_F(LayersTest, OrthomosaicLayerOffersCompositesOnceItsImageHasOverviews)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    auto manager = std::make_shared<ImageManager>();
    auto& service = LayerService::instance();

    // The fixture has no overviews: the model waits for them, then analyses in its own thread.
    ImageLayer* layer = orthomosaicOf(ortho, manager);
    ASSERT_NE(layer, nullptr);
    auto* model = qobject_cast<FalseColorCompositeModel*>(layer->falseColorCompositeModel());
    ASSERT_NE(model, nullptr);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy ready(model, &FalseColorCompositeModel::compositeDataReady);
    EXPECT_FALSE(FalseColorCompositeModelTestAccess::isReady(*model));
    {
        // Map reads that ask for the description before the analysis get none, with a warning each.
        std::ostringstream log;
        // The log level and stream are shared by the whole program. Both are put back before the
        // text is examined, so nothing keeps writing to a local stream that is about to go away.
        const int level = corv::utils::logLevel();
        corv::utils::setLogLevel(4);
        corv::utils::setLogConsoleStream(&log);
        for (int read = 0; read < 3; ++read)
            EXPECT_TRUE(layer->falseColorComposite().channels.empty());
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(level);
        std::size_t warnings = 0;
        std::istringstream lines(log.str());
        for (std::string line; std::getline(lines, line);)
            if (line.find("WARNING") != std::string::npos &&
                line.find("FalseColorCompositeModel: Unknown FalseColorCompositeType provided.") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 3u) << log.str();
    }
    layer->geoTiffImage()->setHasOverviews(false); // ignored
    EXPECT_EQ(ready.count(), 0);
    // The count is checked directly after the call without running the event loop, so on this
    // route the analysis has finished when the setter returns.
    layer->geoTiffImage()->setHasOverviews(true);
    EXPECT_EQ(ready.count(), 1);
    ASSERT_TRUE(FalseColorCompositeModelTestAccess::isReady(*model));
    layer->geoTiffImage()->setHasOverviews(true); // listened to once only
    EXPECT_EQ(ready.count(), 1);

    // An 8-bit RGBA picture: the RGB composites its bands allow, no single bands, no ranges.
    const auto rows = layer_testing::compositeRows(*model);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 0);
    EXPECT_NE(std::find(rows.begin(), rows.end(), 200), rows.end());
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](int type) { return type < 300; }));
    EXPECT_TRUE(FalseColorCompositeModelTestAccess::valueRanges(*model).empty());
    EXPECT_FALSE(layer->isMSP());

    // The renderer's description follows the stored type.
    EXPECT_TRUE(layer->falseColorComposite().channels.empty()); // the default type shows the picture as it is
    layer->setFalseColorCompositeType(application::FalseColorCompositeType::YELLOW_COMPOSITE);
    EXPECT_EQ(layer->falseColorComposite().channels.size(), 3u);
    // Picking works by row while the layer stores a type, so getIndex has to agree with the row
    // order read through the model.
    EXPECT_EQ(model->getIndex(200), static_cast<int>(std::find(rows.begin(), rows.end(), 200) - rows.begin()));

    // A creation-type change analyses the file again.
    layer->setCreationType(application::LayerCreationType::SATELLITE);
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(layer_testing::compositeRows(*model), rows);

    // Picks are kept in order, repeats included; the usage event goes only when there are some.
    EXPECT_NO_THROW(model->sendEvent());
    model->updateTypesUsed(application::FalseColorCompositeType(200));
    model->updateTypesUsed(application::FalseColorCompositeType(200));
    EXPECT_EQ(FalseColorCompositeModelTestAccess::typesUsed(*model).size(), 2);
    EXPECT_NO_THROW(model->sendEvent());
    // The event has been sent with its picks, so none may be left waiting to be sent again.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::FALSE_COMPOSITE_USED));
    delete layer;

    // A file that already has overviews is analysed on the background pool.
    ImageLayer* second = service.createOrthomosaicLayer("Ortho 2", manager, {}, {});
    // The overviews are added to the copy before it is loaded. The image then reports them from
    // the start, and the model need not wait for a signal that would not come.
    ASSERT_TRUE(copyIn(ortho, second->fileName()));
    if (QProcess::execute("gdaladdo", {"-q", data + second->fileName(), "2", "4"}) != 0)
        GTEST_SKIP() << "gdaladdo not available";
    ASSERT_EQ(service.loadLayerImage(second, data + second->fileName(), manager), LayerServiceErrorCode::NONE);
    ASSERT_TRUE(second->geoTiffImage()->hasOverviews());
    auto* background = qobject_cast<FalseColorCompositeModel*>(second->falseColorCompositeModel());
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(layer_testing::waitUntil([&] { return FalseColorCompositeModelTestAccess::isReady(*background); }));
    // Both routes, the signal and the background pool, must offer the same rows for the same
    // picture.
    EXPECT_EQ(layer_testing::compositeRows(*background), rows);
    delete second; // waits for nothing left running

    // Other layer types have no model and no description.
    ImageLayer* dsm = service.createDsmLayer("dsm", manager, {}, {}, {});
    EXPECT_EQ(dsm->falseColorCompositeModel(), nullptr);
    EXPECT_TRUE(dsm->falseColorComposite().channels.empty());
    delete dsm;
}

TEST(FalseColorCompositeModelLinkTest, ModelWithoutLayerOrImageStaysEmpty)
{
    // The model needs a living layer and an open image before it analyses anything. The first case
    // lacks both and the second has a layer without a raster; each stays empty and never becomes
    // ready, whatever the path says.
    FalseColorCompositeModel noLayer(QPointer<ImageLayer>(), QStringLiteral("/nonexistent.tif"), nullptr);
    EXPECT_EQ(noLayer.rowCount(), 0);
    EXPECT_FALSE(FalseColorCompositeModelTestAccess::isReady(noLayer));

    auto stored = record(0);
    ImageLayer layer(*stored, std::make_shared<ImageManager>());
    FalseColorCompositeModel noImage(QPointer<ImageLayer>(&layer), QStringLiteral("/nonexistent.tif"), nullptr);
    EXPECT_EQ(noImage.rowCount(), 0);
    layer.setCreationType(application::LayerCreationType::PROCESSED); // not connected: nothing runs
    EXPECT_FALSE(FalseColorCompositeModelTestAccess::isReady(noImage));
    EXPECT_TRUE(noImage.falseColorCompositeData(0).channels.empty());
}

namespace {
// The picture the project map gets for the whole layer at a zoom level, through the same request
// the map-image update service makes for the left map.
QImage projectMapImage(ImageLayer& layer, double zoom)
{
    // The requester is also the context of the connection, so the lambda, which writes to local
    // variables, cannot be called after this function has returned. If no answer comes in time the
    // picture stays null, which the caller checks.
    DynamicMapImageRequester requester;
    QImage picture;
    bool answered = false;
    QObject::connect(&requester, &DynamicMapImageRequester::updateMapImageDone, &requester,
                     [&](const readImage::Result& result, const QGeoShape&) {
                         answered = true;
                         picture = result.image;
                     });
    // The settings are taken from the layer's current colour map, so the picture matches what the
    // layer itself reports.
    ColorMapSettings settings;
    settings.mode = layer.colorMapData()->mode();
    settings.equalizationMode = layer.colorMapData()->equalizationMode();
    settings.outOfBoundsMode = layer.colorMapData()->outOfBoundsMode();
    requester.requestUpdateMapImage(layer.geoTiffImage(), layer.id(), layer.bounds(), zoom, false, {},
                                    layer.falseColorComposite(), false, settings);
    layer_testing::waitUntil([&] { return answered; });
    return picture;
}

// Pixels by alpha: fully transparent, partly transparent, opaque.
std::array<int, 3> alphaCounts(const QImage& picture)
{
    std::array<int, 3> counts{0, 0, 0};
    // Converted to plain RGBA first, so that the counts do not depend on the format the renderer
    // chose. Alpha 0 goes to slot 0, 255 to slot 2 and anything between, such as 128, to slot 1.
    const QImage straight = picture.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x) {
            const int a = qAlpha(straight.pixel(x, y));
            ++counts[a == 0 ? 0 : a == 255 ? 2 : 1];
        }
    return counts;
}
} // namespace

TEST_F(LayersTest, OrthomosaicMapImageKeepsItsTransparentPixelsTransparent)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    auto manager = std::make_shared<ImageManager>();
    ImageLayer* layer = orthomosaicOf(ortho, manager);
    ASSERT_NE(layer, nullptr);
    auto* model = qobject_cast<FalseColorCompositeModel*>(layer->falseColorCompositeModel());
    ASSERT_NE(model, nullptr);

    // As stored and with a composite picked, at full resolution and from the overviews: the area
    // outside the footprint (white under alpha 0 in the file) stays transparent, and the image
    // provider hands it to the scene graph premultiplied, so its white cannot show.
    ImageProvider provider;
    provider.setImageManager(manager);
    for (const auto type : {application::FalseColorCompositeType::DEFAULT,
                            application::FalseColorCompositeType::YELLOW_COMPOSITE}) {
        layer->setFalseColorCompositeType(type);
        EXPECT_EQ(layer->falseColorComposite().channels.empty(), type == application::FalseColorCompositeType::DEFAULT);
        for (const double zoom : {21.0, 15.0}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " zoom " << zoom);
            const QImage picture = projectMapImage(*layer, zoom);
            ASSERT_FALSE(picture.isNull());
            EXPECT_TRUE(picture.hasAlphaChannel());
            const auto counts = alphaCounts(picture);
            // At the picture's own size the counts are exact: 1021 + 43923 = 44944 = 212 x 212, so
            // no pixel is partly transparent. At other sizes resampling changes the numbers, and
            // only their relation is checked.
            if (picture.width() == 212 && picture.height() == 212) {
                EXPECT_EQ(counts[0], 1021); // the file's alpha-0 pixels
                EXPECT_EQ(counts[2], 43923);
            } else {
                EXPECT_GT(counts[0], 0);
                EXPECT_GT(counts[2], counts[0]);
            }
            // The picture takes the same way as in the program: stored in the manager under the
            // layer's id, then asked for by that id written without braces.
            manager->addQImage(layer->id(), picture);
            QSize size;
            const QImage served = provider.requestImage(layer->id().toString(QUuid::WithoutBraces), &size, {});
            ASSERT_EQ(served.size(), picture.size());
            EXPECT_TRUE(served.format() == QImage::Format_RGBA8888_Premultiplied ||
                        served.format() == QImage::Format_ARGB32_Premultiplied);
            const QImage straight = picture.convertToFormat(QImage::Format_RGBA8888);
            int whiteServed = 0;
            // The straight copy tells which pixels are fully transparent, and the mask leaves out
            // alpha to look at colour alone. Premultiplied blending adds the stored colour as it
            // is, so any colour left under alpha 0 would be visible on the map.
            for (int y = 0; y < served.height(); ++y)
                for (int x = 0; x < served.width(); ++x)
                    if (qAlpha(straight.pixel(x, y)) == 0 && (served.pixel(x, y) & 0x00ffffffu) != 0)
                        ++whiteServed;
            EXPECT_EQ(whiteServed, 0);
        }
        // The next pass expects channels for the composite, and the model can describe them only
        // after its analysis. The wait therefore belongs at the end of the first pass.
        ASSERT_TRUE(layer_testing::waitUntil([&] { return FalseColorCompositeModelTestAccess::isReady(*model); }));
    }
    delete layer;
}
