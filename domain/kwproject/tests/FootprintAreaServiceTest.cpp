// Footprints of the orthomosaics of the local database by way of creation: the triggering layer,
// the sum and the union, the orthomosaic's area beside its polygonized valid pixels (10,991 m²).
#include "kwproject/helpers/FootprintAreaService.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "kwimage/ImageManager.h"

namespace core::helpers {
// Opens the service's job queue to the tests, which wait on it and read its last result.
struct FootprintAreaServiceTestAccess {
    static const std::shared_ptr<FootprintQueue>& queue(const FootprintAreaService& service) { return service.jobs; }
};
} // namespace core::helpers

using core::helpers::FootprintAreaService;
using core::helpers::FootprintMixpanelEvent;

namespace {

class FootprintAreaServiceTest : public layer_testing::ProjectFolderTest {
protected:
    // Copies the raster in, loads it, saves the layer and adds it to the project. The layer object
    // ends with this call; what remains is the stored record and the returned id.
    QUuid storeOrtho(const std::filesystem::path& source, application::LayerCreationType creation)
    {
        auto& layers = LayerService::instance();
        auto manager = std::make_shared<ImageManager>();
        std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer("Ortho", manager, {}, {}));
        layer->setCreationType(creation);
        EXPECT_TRUE(copyIn(source, layer->fileName()));
        EXPECT_EQ(layers.loadLayerImage(layer.get(), data + layer->fileName(), manager), application::LayerServiceErrorCode::NONE);
        EXPECT_EQ(layers.saveLayer(layer.get()), application::SaveResult::SUCCEEDED);
        manager->removeGeoTiffImage(layer->id());
        project.addLayer(layer->id());
        // The project is saved again with each layer, so the stored project lists all layers added
        // so far.
        EXPECT_TRUE(StorageProvider::storage()->saveProject(project));
        return layer->id();
    }
    // Runs one calculation to its end. The order matters: the queue has to be idle and the flag
    // for a pending send cleared before the result belongs to this trigger.
    FootprintMixpanelEvent calculate(FootprintAreaService& service, const QUuid& trigger)
    {
        service.requestCalculation(trigger);
        core::helpers::FootprintAreaServiceTestAccess::queue(service)->waitForIdle();
        EXPECT_TRUE(layer_testing::waitUntil([] { return !FootprintAreaService::isSendingFootprintAreaNeeded(); }, 30000));
        return core::helpers::FootprintAreaServiceTestAccess::queue(service)->result();
    }
    data::storage::Project project;
};

} // namespace

TEST_F(FootprintAreaServiceTest, AreasPerCategoryWithSumsAndUnions)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // The id must be set before the first storeOrtho, which already saves the project.
    project.setUuid(QUuid::createUuid());
    project.setName("Footprints");
    // The same raster is stored under three creation types, so the areas can be compared with each
    // other.
    const QUuid processed = storeOrtho(ortho, application::LayerCreationType::PROCESSED);
    const QUuid sameGround = storeOrtho(ortho, application::LayerCreationType::UNKNOWN);
    const QUuid satellite = storeOrtho(ortho, application::LayerCreationType::SATELLITE);
    FootprintAreaService service;

    const FootprintMixpanelEvent first = calculate(service, processed);
    // The valid pixels of the orthomosaic cover about 10,991 m² (gdal_polygonize.py and ogrinfo).
    EXPECT_NEAR(first.processedArea, 10991.0, 110.0);
    // The layer of UNKNOWN type is counted with the processed ones, so the sum has the area twice.
    // The union below counts the shared ground once, with 1 percent allowed for the geometry.
    EXPECT_NEAR(first.processedTotalArea, 2 * first.processedArea, 1e-6);  // two layers on the same ground
    EXPECT_NEAR(first.processedTotalAreaUnique, first.processedArea, first.processedArea * 0.01);
    // The plain area belongs to the triggering layer, which is a processed one, so the satellite
    // layer appears in the total alone.
    EXPECT_EQ(first.satelliteArea, 0.0);
    EXPECT_NEAR(first.satelliteTotalArea, first.processedArea, 1e-6);
    EXPECT_EQ(first.importedTotalArea, 0.0);
    EXPECT_FALSE(FootprintAreaService::isSendingFootprintAreaNeeded());

    // A removed orthomosaic: totals only, without it.
    auto record = StorageProvider::storage()->layer(sameGround);
    ASSERT_TRUE(StorageProvider::storage()->removeLayer(sameGround));
    project.removeLayer(sameGround);
    ASSERT_TRUE(StorageProvider::storage()->saveProject(project));
    service.onLayerRemoved(record);
    // The removal starts a calculation by itself, so the waiting is done here and not through
    // `calculate`, which would request another.
    core::helpers::FootprintAreaServiceTestAccess::queue(service)->waitForIdle();
    ASSERT_TRUE(layer_testing::waitUntil([] { return !FootprintAreaService::isSendingFootprintAreaNeeded(); }, 30000));
    const FootprintMixpanelEvent after = core::helpers::FootprintAreaServiceTestAccess::queue(service)->result();
    // No layer triggered this run with an area of its own, so the three single areas are zero,
    // while the processed total falls from two layers to one.
    EXPECT_EQ(after.processedArea + after.satelliteArea + after.importedArea, 0.0);
    EXPECT_NEAR(after.processedTotalArea, first.processedArea, 1e-6);
    EXPECT_NEAR(calculate(service, satellite).satelliteArea, first.processedArea, 1e-6);
}
