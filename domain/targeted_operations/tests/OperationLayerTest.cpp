/*
 * Checks how an operation layer keeps its stored record, its zone data model and its zone grid
 * file in step, and how the factory builds such a layer from a record. Most tests make a record
 * with the fixture's helpers, change the one setting of interest, construct the layer and read the
 * result back through layer.record(). The factory tests go through what may be lacking:
 * georeference, base image or data folder. Tests that touch files first redirect the projects
 * location to a temporary folder, since the data path follows from it. The last test checks zone
 * colours on the model alone.
 */
#include "OperationLayerFixture.h"

#include "targeted_operations/entities/BaseLayerHandler.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "kwimage/ImageManager.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "utils/Log.h"

#include <gdal.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;

namespace {

// A stored 0 counts as not set: the layer takes 1.5 and 5.0 instead. The defaults must also reach
// the record, or the layer and its stored state would disagree from the start.
TEST(OperationLayerTest, ZeroFlightParametersTakeTheirDefaultsAndAreStored)
{
    auto record = operationRecord();
    record->targetedOperationsSettings().setFlightParameters(0.0, 0.0);
    OperationLayer layer(*record, nullptr);
    EXPECT_DOUBLE_EQ(layer.flightHeight(), 1.5);
    EXPECT_DOUBLE_EQ(layer.sprayWidth(), 5.0);
    const auto stored = layer.record().targetedOperationsSettings().flightParameters();
    EXPECT_DOUBLE_EQ(stored.first, 1.5);
    EXPECT_DOUBLE_EQ(stored.second, 5.0);
}

TEST(OperationLayerTest, SettersStoreChangesAndIgnoreEqualValues)
{
    auto record = operationRecord();
    record->targetedOperationsSettings().setFlightParameters(3.0, 7.0);
    OperationLayer layer(*record, nullptr);
    QSignalSpy flight(&layer, &OperationLayer::flightParametersChanged);
    QSignalSpy opacity(&layer, &OperationLayer::zonesOpacityChanged);
    // Both values equal the stored ones, so no signal may go out; a setter that emits regardless
    // would report changes that did not happen.
    layer.setFlightHeight(3.0);
    layer.setSprayWidth(7.0);
    EXPECT_EQ(flight.count(), 0);
    layer.setFlightHeight(4.0);
    EXPECT_EQ(flight.count(), 1);
    EXPECT_DOUBLE_EQ(layer.record().targetedOperationsSettings().flightParameters().first, 4.0);
    // A fresh layer already has opacity 0.5, which is why this call is silent and the next one,
    // with 0.8, is not.
    layer.setZonesOpacity(0.5);
    EXPECT_EQ(opacity.count(), 0);
    layer.setZonesOpacity(0.8);
    EXPECT_EQ(opacity.count(), 1);
    EXPECT_DOUBLE_EQ(layer.record().targetedOperationsSettings().zonesOpacity(), 0.8);
}

// Case matters in the stored key: "weight" is not recognised and ends as VOLUME, just like an
// empty key. A changed spelling of a key would therefore turn stored rates into volumes without
// any error.
TEST(OperationLayerTest, UnitKeysCompareExactly)
{
    const struct {
        const char* stored;
        tops::common::PrescriptionUnit unit;
    } cases[] = {
        {"WEIGHT", tops::common::PrescriptionUnit::WEIGHT},
        {"weight", tops::common::PrescriptionUnit::VOLUME},
        {"PIECES", tops::common::PrescriptionUnit::PIECES},
        {"", tops::common::PrescriptionUnit::VOLUME},
    };
    for (const auto& c : cases) {
        auto record = operationRecord();
        record->targetedOperationsSettings().setPrescriptionRateUnit(QString::fromLatin1(c.stored));
        OperationLayer layer(*record, nullptr);
        EXPECT_EQ(layer.prescriptionRateUnit(), c.unit) << c.stored;
    }
}

TEST(OperationLayerTest, ZoneModelChangesReachTheRecord)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    auto* model = layer.zoneDataModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->prescriptionRatesCount(), 3);
    // Edits are made on the model alone; the layer has to carry each of them into its record. Only
    // the rate of zone 1 changes, and the list keeps its three entries.
    model->setPrescriptionRate(1, 25.0);
    const auto rates = layer.record().targetedOperationsSettings().prescriptionRates();
    ASSERT_EQ(rates.size(), 3);
    EXPECT_DOUBLE_EQ(rates.at(1).rate, 25.0);
    model->setPrescriptionUnit(tops::common::PrescriptionUnit::PIECES);
    EXPECT_EQ(layer.record().targetedOperationsSettings().prescriptionRateUnit(), "PIECES");
    model->setColorset(application::ColorMode::TURBO);
    EXPECT_EQ(layer.gridColorset(), static_cast<int>(application::ColorMode::TURBO));

    // Rebuilding must give a different model object and announce it once, so that holders of the
    // old pointer can fetch the new one. The unit chosen on the old model has to survive the
    // exchange.
    QSignalSpy replaced(&layer, &OperationLayer::newZoneDataModelChanged);
    layer.initZoneDataModel();
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_NE(layer.zoneDataModel(), model);
    EXPECT_EQ(layer.zoneDataModel()->prescriptionUnit(), tops::common::PrescriptionUnit::PIECES);
}

TEST(OperationLayerTest, ZoneGridFileNameHasFortyNineCharacters)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    const QString name = zoneGridFileName(id);
    // The id is written in lower case and without braces: 9 characters of prefix, 36 of id and 4
    // of extension make 49.
    EXPECT_EQ(name, "tops_zgf_6f9619ff-8b86-d011-b42d-00c04fc964ff.png");
    EXPECT_EQ(name.size(), 49);
    // Without a layer the path is an empty string, not a folder.
    EXPECT_EQ(zoneGridFilePath(nullptr), QString());
}

// A stored name that climbs out of the data folder is not used for the path. The name built from
// the layer's id takes its place, so the result stays directly in the projects data folder.
TEST(OperationLayerTest, UnsafeStoredGridFileNameFallsBackToTheLayersOwn)
{
    ProjectsLocation location;
    auto record = operationRecord();
    record->targetedOperationsSettings().setZonesGridFileName(QStringLiteral("../../etc/passwd"));
    OperationLayer layer(*record, nullptr);
    EXPECT_EQ(zoneGridFilePath(&layer), ApplicationPaths::projectsDataPath() + zoneGridFileName(layer.id()));
}

// The map is one row of 8 pixels in which zone i has pixel i + 1: with three zones, zone 0 is at
// pixel 1 and zone 2 at pixel 3. Pixel 0 and the unused pixels 4 to 7 are opaque black. A lookup
// that forgets the shift by one shows each zone in its neighbour's colour.
TEST(OperationLayerTest, ColorMapHoldsZoneColorsFromPixelOne)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    const auto image = zonesColorMapImage(&layer);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), QSize(8, 1));
    EXPECT_EQ(image->format(), QImage::Format_ARGB32);
    const auto& colors = layer.zoneDataModel()->colors();
    ASSERT_EQ(colors.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image->pixelColor(i + 1, 0), colors.at(i)) << i;
    for (int x : {0, 4, 5, 6, 7})
        EXPECT_EQ(image->pixel(x, 0), qRgba(0, 0, 0, 255)) << x;
    EXPECT_FALSE(zonesColorMapImage(nullptr));
}

TEST(OperationLayerTest, HasNoZoneCellsReadsTheGridFile)
{
    ProjectsLocation location;
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    // The record helper sets no grid file name, so the layer's own is stored here before the path
    // is asked for.
    layer.record().targetedOperationsSettings().setZonesGridFileName(zoneGridFileName(layer.id()));
    EXPECT_TRUE(layer.hasNoZoneCells()); // missing file
    QImage grid(4, 4, QImage::Format_Grayscale8);
    // The cell values 0, 250 and 251 all count as no zone, so this grid is as empty as a missing
    // file. The single 3 written later is enough to change the answer.
    grid.fill(251);
    grid.scanLine(0)[0] = 0;
    grid.scanLine(1)[1] = 250;
    ASSERT_TRUE(tops::services::zonegridfile::save(grid, zoneGridFilePath(&layer)));
    EXPECT_TRUE(layer.hasNoZoneCells());
    grid.scanLine(2)[2] = 3;
    // Nothing but the file changes between the two questions, so the answer must come from the
    // file and not from an earlier result.
    ASSERT_TRUE(tops::services::zonegridfile::save(grid, zoneGridFilePath(&layer)));
    EXPECT_FALSE(layer.hasNoZoneCells());
}

TEST(OperationLayerTest, GeoImageInfoRoundTripsThroughTheRecord)
{
    auto record = operationRecord(40);
    OperationLayer layer(*record, nullptr);
    // The nine stored numbers run column by column: entry 6 is row 0 of column 2, the easting
    // 500000, and entry 4 is row 1 of column 1, the -1 of a raster whose rows run south.
    const auto transform = layer.geoImageTransform();
    EXPECT_EQ(transform.rows, 40);
    EXPECT_EQ(transform.cols, 40);
    EXPECT_DOUBLE_EQ(transform.matrix()(0, 2), 500000.0);
    EXPECT_DOUBLE_EQ(transform.matrix()(1, 1), -1.0);

    auto other = operationRecord();
    // With the WKT cleared and 20 rows stored, the text and the 40 rows found below can only have
    // come from setGeoImageInfo.
    other->targetedOperationsSettings().geoImageInfo().setWkt({});
    OperationLayer second(*other, nullptr);
    second.setGeoImageInfo(transform);
    const auto& info = second.record().targetedOperationsSettings().geoImageInfo();
    EXPECT_EQ(info.rows(), 40);
    EXPECT_EQ(info.transform(), (QList<double>{1, 0, 0, 0, -1, 0, 500000, 6000000, 1}));
    EXPECT_FALSE(info.wkt().isEmpty());
}

// Four geometries with four roles: a plain BOUNDARY is in none of the lists, and an ANNOTATION
// polygon is what counts as a spray area.
TEST(OperationLayerTest, RoleAccessorsPickTheirGeometriesOnly)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid();
    auto* boundary = addItem(layer, gridPolygonItem(*grid, rectangle(1, 1, 9, 9), geometry::VisualGeometryType::BOUNDARY_TOPS));
    addItem(layer, gridPolygonItem(*grid, rectangle(1, 1, 9, 9), geometry::VisualGeometryType::BOUNDARY));
    addItem(layer, gridPolygonItem(*grid, rectangle(2, 2, 3, 3), geometry::VisualGeometryType::OBSTACLE_TOPS));
    EXPECT_FALSE(layer.hasSprayAreas());
    addItem(layer, gridPolygonItem(*grid, rectangle(4, 4, 5, 5), geometry::VisualGeometryType::ANNOTATION));
    EXPECT_EQ(layer.topsBoundaries().size(), 1);
    EXPECT_EQ(layer.topsBoundaries().first(), boundary->geometry());
    // The argument lists ids to leave out, so naming the only boundary leaves nothing.
    EXPECT_TRUE(layer.topsBoundaries({boundary->id()}).isEmpty());
    EXPECT_EQ(layer.topsObstacles().size(), 1);
    EXPECT_EQ(layer.sprayAreas().size(), 1);
    EXPECT_TRUE(layer.hasSprayAreas());
}

// A geometry passed without a parent becomes a child of the layer. Setting a new list destroys the
// previous geometry at once, with no turn of the event loop, so a raw pointer to it must not be
// kept; QPointer turns null instead.
TEST(OperationLayerTest, ZoneGeometriesWithoutParentBelongToTheLayer)
{
    auto record = operationRecord();
    OperationLayer layer(*record, nullptr);
    QPointer<GeometryItem> first = new GeometryItem(application::GeometryType::POLYGON);
    layer.setZoneGeometries({{first.data(), 1}});
    EXPECT_EQ(first->parent(), &layer);
    QPointer<GeometryItem> second = new GeometryItem(application::GeometryType::POLYGON);
    layer.setZoneGeometries({{second.data(), 2}});
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(layer.zoneGeometries().size(), 1);
    EXPECT_EQ(layer.zoneGeometries().first().second, 2);
}

// Each test gets a fresh, empty data folder, so the base image named in the record is missing
// unless the test puts one there.
class OperationLayerFactoryTest : public ::testing::Test {
protected:
    ProjectsLocation location;
    OperationLayerFactory factory;
};

TEST_F(OperationLayerFactoryTest, EmptyRecordWithoutGeoreferenceIsRefused)
{
    auto record = operationRecord();
    record->targetedOperationsSettings().geoImageInfo().setWkt({});
    const tillora::testing::LogCapture log(corv::log::Warning);
    const auto result = factory.create(ApplicationPaths::projectsDataPath(), std::make_shared<ImageManager>(), *record);
    EXPECT_EQ(result.layer, nullptr);
    // The refusal carries no error code, so a caller has to test the layer pointer; only the
    // warning in the log tells the reason.
    EXPECT_EQ(result.error, application::LayerServiceErrorCode::NONE);
    EXPECT_TRUE(log.contains("OperationLayerFactory: Data for layer:" + record->uuid().toString().toStdString() +
                             " corrupted."))
        << log.text();
}

// The record asks for an INDEX image whose file is absent. Its stored georeference is enough to
// place the layer, which comes back without an image but available, with the 20 rows of the
// record.
TEST_F(OperationLayerFactoryTest, MissingBaseImageWithGeoreferenceRestoresAnEmptyLayer)
{
    auto record = operationRecord();
    record->setImageType(static_cast<int>(application::ImageLayerType::INDEX));
    const auto result = factory.create(ApplicationPaths::projectsDataPath(), std::make_shared<ImageManager>(), *record);
    ASSERT_NE(result.layer, nullptr);
    // The factory hands over a raw pointer, and the test has to delete the layer.
    std::unique_ptr<AbstractLayer> owned(result.layer);
    auto* layer = qobject_cast<OperationLayer*>(result.layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->hasImage());
    EXPECT_TRUE(layer->dataItemAvailable());
    EXPECT_EQ(layer->geoImageTransform().rows, 20);
    EXPECT_TRUE(layer->bounds().isValid());
}

// With neither file nor georeference the layer cannot be placed. Unlike the refused EMPTY record,
// this case does report an error code.
TEST_F(OperationLayerFactoryTest, MissingBaseImageWithoutGeoreferenceIsRefused)
{
    auto record = operationRecord();
    record->setImageType(static_cast<int>(application::ImageLayerType::INDEX));
    record->targetedOperationsSettings().geoImageInfo().setWkt({});
    const auto result = factory.create(ApplicationPaths::projectsDataPath(), std::make_shared<ImageManager>(), *record);
    EXPECT_EQ(result.layer, nullptr);
    EXPECT_EQ(result.error, application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE);
}

// A missing folder is treated differently from a missing file in an existing folder: the layer is
// returned still counting as one with an image, and a notice is logged. No image manager is needed
// on this path.
TEST_F(OperationLayerFactoryTest, MissingDataFolderGivesTheLayerWithoutLoading)
{
    auto record = operationRecord();
    record->setImageType(static_cast<int>(application::ImageLayerType::DSM));
    tillora::testing::LogCapture log(3); // down to NOTICE
    const auto result = factory.create(QStringLiteral("/nonexistent-data-folder/"), nullptr, *record);
    ASSERT_NE(result.layer, nullptr);
    std::unique_ptr<AbstractLayer> owned(result.layer);
    EXPECT_TRUE(qobject_cast<OperationLayer*>(result.layer)->hasImage());
    EXPECT_TRUE(log.contains("OperationLayerFactory: Image data file /nonexistent-data-folder/")) << log.text();
    EXPECT_TRUE(log.contains(" unavailable.")) << log.text();
}

TEST_F(OperationLayerFactoryTest, RealSurfaceModelBecomesTheBaseImage)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
    if (!dsm)
        GTEST_SKIP() << "shared data not available";
    // GDAL opens no raster before its drivers are registered.
    GDALAllRegister();
    // A copy: opening a layer may leave side files beside its image.
    const QString folder = QString::fromStdString(location.dir.path().string()) + "/images";
    // QFile::copy does not create folders, so the target must exist first.
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), folder + "/EX_DSM1.tif"));
    auto record = operationRecord();
    record->setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record->setFileName(QStringLiteral("EX_DSM1.tif"));
    // Without a stored georeference the size has to come from the image itself: 2193 rows, not the
    // 20 in the record.
    record->targetedOperationsSettings().geoImageInfo().setWkt({});
    auto images = std::make_shared<ImageManager>();
    const auto result = factory.create(folder, images, *record);
    ASSERT_NE(result.layer, nullptr);
    std::unique_ptr<AbstractLayer> owned(result.layer);
    auto* layer = qobject_cast<OperationLayer*>(result.layer);
    EXPECT_TRUE(layer->hasImage());
    EXPECT_TRUE(images->hasGeoTiffImage(layer->id()));
    const auto transform = layer->geoImageTransform();
    EXPECT_EQ(transform.rows, 2193);
    EXPECT_EQ(transform.cols, 608);
    EXPECT_TRUE(layer->baseLayerHandler()->hasBaseLayer());
}

} // namespace

// No zones (an operation before its zonation) have no colours, and the model says at ERROR that it
// found no colour list; each zone of a zonation gets its colour without a word.
TEST(ZoneColours, NoZonesGiveNoColoursAndAnErrorLine)
{
    using tops::entities::PrescriptionRateEntry;
    using tops::entities::ZoneDataModel;
    const auto unit = tops::common::PrescriptionUnit::VOLUME;
    ZoneDataModel lastDeleted({}, application::ColorMode::RED_GREEN, unit, false);
    // Made after the model, so that the one expected line comes from deleteZoneColor and not from
    // the constructor.
    corv::utils::LogErrorRecorder errors(16);
    lastDeleted.deleteZoneColor(0);
    EXPECT_TRUE(lastDeleted.colors().isEmpty());
    EXPECT_EQ(errors.lines(),
              std::vector<std::string>{"Targeted operation: Couldn't get color list from the current colorset"});
    // Emptied here so that the last check covers just the models built in the loop.
    errors.clear();
    const struct {
        application::ColorMode colorset;
        int zones;
    } cases[] = {{application::ColorMode::RED_GREEN, 4}, {application::ColorMode::GRAYSCALE, 1},
                 {application::ColorMode::TURBO, 7}};
    // The number of colours must follow the number of zones, for a single zone as well as for
    // seven.
    for (const auto& c : cases) {
        QList<PrescriptionRateEntry> zones;
        for (int i = 0; i < c.zones; ++i)
            zones.append({i, 0.0});
        const ZoneDataModel model(zones, c.colorset, unit, false);
        EXPECT_EQ(model.colors().size(), c.zones) << int(c.colorset);
    }
    EXPECT_TRUE(errors.lines().empty());
}
