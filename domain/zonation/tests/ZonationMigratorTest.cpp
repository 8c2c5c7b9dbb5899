/*
 * Checks the migration that turns zonation layers into targeted-operation layers, by running
 * ZonationMigrator on records and files kept in a temporary folder. The usual path is to write
 * zone and raster files under `data`, store layer and project records that name them, run the
 * fixture's migrate(), and then read records, backups and log back. Settings, storage provider and
 * notification service are process-wide, so SetUp must point them at the temporary folder before a
 * record is stored. Expected results come from GDAL or from the file service. The rule behind the
 * failure cases is that a layer which cannot be converted stays a zonation layer while the run
 * itself still reports success.
 */
#include "zonation/migration/ZonationMigrator.h"

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/JsonStorage.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cpl_conv.h>
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <optional>

using zonation::migration::ZonationMigrator;

namespace {

// The SQL below selects from Marker_2026 because OGR names a shapefile's layer after its base
// name; another file here needs other queries.
const char* kFarmFields = "fiboa_fields/dk_marker_2026/Marker_2026.shp";

// Gives the tests an empty storage and projects folder, builders for layers, projects, shapefiles
// and rasters, and a migrate() that plays the user's part. The builders do not check that the
// files named in a record exist, which lets tests store layers with missing ones.
class ZonationMigratorTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        // Drivers must be registered before GDALGetDriverByName or GDALOpen can find any format.
        GDALAllRegister();
        root = QString::fromStdString(tempDir.path().string());
        // The data path is asked for only after the projects location is set, so that it lies
        // under the temporary root.
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(root + "/db/"));
        StorageProvider::setStorage(storage);
        // `context` is the receiver, so the connection ends when the fixture is destroyed and the
        // captured `this` is not used after that. Other notification codes are ignored; otherwise
        // migrate() could take an unrelated message for the end of the run.
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                         [this](const NotificationDataPtr& n) {
                             if (n && n->code == notification::Code::ZONATION_MIGRATION)
                                 shown = *n;
                         });
    }
    void TearDown() override
    {
        // Both singletons outlive the test, so they are reset to keep the next one from seeing
        // this test's storage or folder.
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
    }

    static bool run(const std::string& command) { return tillora::testing::runCommandChecked(command).has_value(); }

    // Five neighbouring fields of one farm as zones 1 to 5 in WGS 84, with "rate_ha" / "rate_ac",
    // and the zonation raster (1 m pixels, UTM) beside them. Answers the shapefile's data name.
    std::optional<QString> writeZonationFiles(const std::filesystem::path& fields, const QString& name)
    {
        // Joined without a separator, here and in the tests: `data` has to end with a slash.
        const QString zones = data + name;
        // Marker 1 gets 120 per hectare, marker 2 gets 0 per hectare but 10 per acre, the others
        // 80 per hectare. Markers 1, 2, 5, 6 and the remaining one become zones 1 to 5, and the
        // ordering by marker number makes feature order equal zone order, on which the checks of
        // rates[0] to rates[4] depend.
        const std::string sql =
            "SELECT geometry, CASE Marknr WHEN '1' THEN 120.0 WHEN '2' THEN 0.0 ELSE 80.0 END AS rate_ha, "
            "CASE Marknr WHEN '2' THEN 10.0 ELSE 0.0 END AS rate_ac, "
            "CASE Marknr WHEN '1' THEN 1 WHEN '2' THEN 2 WHEN '5' THEN 3 WHEN '6' THEN 4 ELSE 5 END AS zone "
            "FROM Marker_2026 WHERE Journalnr = '26-0009396' ORDER BY CAST(Marknr AS INTEGER)";
        // Only the zones are reprojected to degrees. The raster below is burnt from the source
        // fields in their own metric system, which is why `-tr 1 1` means metres there.
        if (!run("ogr2ogr -f 'ESRI Shapefile' -t_srs EPSG:4326 -dialect SQLite -sql \"" + sql + "\" '" +
                 zones.toStdString() + "' '" + fields.string() + "'"))
            return std::nullopt;
        // The raster is found by name: the zone file's full name plus ".tif", so "zonation_a.shp"
        // goes with "zonation_a.shp.tif".
        if (!run("gdal_rasterize -q -burn 1 -tr 1 1 -ot Float32 -dialect SQLite -sql \"" + sql + "\" '" +
                 fields.string() + "' '" + zones.toStdString() + ".tif'"))
            return std::nullopt;
        return name;
    }

    // Annotations and source default to empty, which stands for a layer that has neither.
    QUuid storeZonationLayer(const QString& name, const QString& fileName, const QString& annotations = {},
                             const QUuid& source = {})
    {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setDisplayName(name);
        layer.setLayerType(static_cast<int>(application::LayerType::ZONATION));
        layer.setFileName(fileName);
        layer.setAnnotationFileName(annotations);
        layer.setSourceLayerUuid(source);
        EXPECT_TRUE(storage->saveLayer(layer));
        return layer.uuid();
    }
    // Layer ids are added in the given order and need not exist in storage. The order matters to
    // tests that check the numbers of the backup folders.
    QUuid storeProject(const QString& name, const QList<QUuid>& layers)
    {
        data::storage::Project project;
        project.setUuid(QUuid::createUuid());
        project.setName(name);
        for (const QUuid& id : layers)
            project.addLayer(id);
        EXPECT_TRUE(storage->saveProject(project));
        return project.uuid();
    }

    // Runs the migration; acknowledges the notification when one is shown.
    bool migrate(const QUuid& project, bool& notified)
    {
        // The migrator, the parent object and the captured counters are locals, so this function
        // must not return before the run has called back.
        ZonationMigrator migrator;
        QObject parent;
        int calls = 0;
        bool result = false;
        // Clears what an earlier run in the same test left, which would otherwise end the wait at
        // once.
        shown.reset();
        migrator.migrateIfNeeded(&parent, [&](bool ok) { ++calls; result = ok; }, project);
        // Spins the event loop until either outcome: a run with nothing to announce calls back by
        // itself, while one that converted a layer shows a notification and holds the callback
        // back. After 60 seconds without either, the expectation fails.
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0 || shown.has_value(); }, 60000));
        notified = shown.has_value();
        if (notified) {
            EXPECT_EQ(calls, 0); // the run ends only with the user's OK
            shown->optionCallbacks.value(notification::OK)();
        }
        // Rules out both a lost and a doubled callback; the OK above has to deliver it before
        // returning.
        EXPECT_EQ(calls, 1);
        return result;
    }

    // A 100 m x 100 m GeoTIFF with 1 m pixels, its top left corner at (east, north) of the EPSG
    // system: the zonation raster of a layer, of which the migration reads only the georeference.
    static bool writeRaster(const QString& path, int epsg, double east, double north)
    {
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 100, 100, 1, GDT_Byte, nullptr);
        if (!ds)
            return false;
        // North-up georeference: x = east + column and y = north - row. With the corner at
        // (500000, 6095000), column 60 and row 20 lie at (500060, 6094980).
        double transform[6] = {east, 1.0, 0.0, north, 0.0, -1.0};
        OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(srs, epsg);
        char* wkt = nullptr;
        OSRExportToWkt(srs, &wkt);
        const bool ok = GDALSetGeoTransform(ds, transform) == CE_None && GDALSetProjection(ds, wkt) == CE_None;
        // The exported text is allocated by GDAL and must be released with its own function.
        CPLFree(wkt);
        OSRDestroySpatialReference(srs);
        // Closing writes the file out; until then a reader may find it incomplete.
        GDALClose(ds);
        return ok;
    }

    // A zone shapefile in WGS 84 of polygons given in UTM 32N metres, one feature per zone with
    // its "rate_ha".
    static bool writeZoneShapefile(const QString& path, const std::vector<std::pair<std::string, double>>& zones)
    {
        // Zero size, zero bands and an unknown pixel type are how GDAL is asked for a vector
        // dataset.
        GDALDatasetH ds = GDALCreate(GDALGetDriverByName("ESRI Shapefile"), path.toUtf8().constData(), 0, 0, 0,
                                     GDT_Unknown, nullptr);
        if (!ds)
            return false;
        OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
        OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(utm, 32632);
        OSRImportFromEPSG(wgs84, 4326);
        // Since GDAL 3, EPSG:4326 takes latitude first by default. The traditional order keeps x
        // as longitude and y as latitude; without it the zones would be written with their
        // coordinates swapped.
        OSRSetAxisMappingStrategy(utm, OAMS_TRADITIONAL_GIS_ORDER);
        OSRSetAxisMappingStrategy(wgs84, OAMS_TRADITIONAL_GIS_ORDER);
        OGRLayerH layer = GDALDatasetCreateLayer(ds, "zones", wgs84, wkbPolygon, nullptr);
        OGRFieldDefnH field = OGR_Fld_Create("rate_ha", OFTReal);
        bool ok = layer && OGR_L_CreateField(layer, field, TRUE) == OGRERR_NONE;
        // The layer keeps its own copy of the field definition, so this one can go whether or not
        // the field was created.
        OGR_Fld_Destroy(field);
        for (const auto& [wkt, rate] : zones) {
            if (!ok)
                break;
            OGRGeometryH geometry = nullptr;
            // OGR moves the pointer it is given past the text it has parsed, so it gets a separate
            // one and the string itself is left alone.
            char* text = const_cast<char*>(wkt.c_str());
            ok = OGR_G_CreateFromWkt(&text, utm, &geometry) == OGRERR_NONE && OGR_G_TransformTo(geometry, wgs84) == OGRERR_NONE;
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
            OGR_F_SetFieldDouble(feature, 0, rate);
            // The feature stores a copy of the geometry, so both are destroyed below. A failure
            // leaves `ok` false, which skips the remaining zones but still reaches the clean-up.
            ok = ok && OGR_F_SetGeometry(feature, geometry) == OGRERR_NONE && OGR_L_CreateFeature(layer, feature) == OGRERR_NONE;
            OGR_F_Destroy(feature);
            OGR_G_DestroyGeometry(geometry);
        }
        GDALClose(ds);
        OSRDestroySpatialReference(utm);
        OSRDestroySpatialReference(wgs84);
        return ok;
    }

    // Prints a summary per layer, with feature count and field names. A folder works as a path
    // too, as OGR opens it as a set of shapefiles. Error output is merged in so that a failed
    // check shows the reason.
    static std::string ogrinfo(const QString& path) { return tillora::testing::runCommand("ogrinfo -al -so '" + path.toStdString() + "' 2>&1"); }

    // Temporary folder of the test without a trailing slash; reference files go here, outside the
    // projects folder.
    QString root;
    // Folder of the project files, to which file names in layer records are relative.
    QString data;
    json_storage::JsonStorage* storage = nullptr;
    QObject context;
    // Last migration notification since migrate() began, empty when none came. It is a copy, so
    // its OK callback can be called after the signal has returned.
    std::optional<NotificationData> shown;
};

} // namespace

// Separators and the colon each become one underscore, so "../evil" gives ".._evil": dots may stay
// because without a slash they no longer climb. A name that is only ".", ".." or empty becomes
// "_", since it would otherwise name a folder itself.
TEST_F(ZonationMigratorTest, SafeNameComponents)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"Field 7", "Field 7"}, {"../evil", ".._evil"}, {"a/b\\c", "a_b_c"}, {".", "_"}, {"..", "_"}, {"", "_"},
        {"C:x", "C_x"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ZonationMigrator::safeNameComponent(in), out) << in.toStdString();
}

// Calls migrate() directly, without the asynchronous wrapper, so the failure is seen as its return
// value. The id is pinned as well, so that changing it does not go unnoticed.
TEST_F(ZonationMigratorTest, WithoutStorageTheRunFails)
{
    StorageProvider::setStorage(nullptr);
    ZonationMigrator migrator;
    EXPECT_FALSE(migrator.migrate({}));
    EXPECT_EQ(migrator.id(), 25);
}

TEST_F(ZonationMigratorTest, ProjectWithoutZonationLayersIsSavedUnchangedAndNotAnnounced)
{
    data::storage::Layer image;
    image.setUuid(QUuid::createUuid());
    image.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    image.setDisplayName("Ortho");
    ASSERT_TRUE(storage->saveLayer(image));
    // The second id belongs to no stored layer. It must neither stop the run nor be dropped from
    // the project, hence the count of two afterwards.
    const QUuid project = storeProject("P", {image.uuid(), QUuid::createUuid()});
    // Starts with the opposite of the expected value, so the check proves that migrate() has set
    // it.
    bool notified = true;
    EXPECT_TRUE(migrate(project, notified));
    EXPECT_FALSE(notified);
    EXPECT_EQ(storage->project(project)->layers().size(), 2);
    EXPECT_EQ(storage->layer(image.uuid())->layerType(), static_cast<int>(application::LayerType::IMAGE));
    EXPECT_FALSE(QDir(ZonationMigrator::backupsFolder()).exists());
}

TEST_F(ZonationMigratorTest, RealFieldZonesBecomeAnOperationLayerWithBackupsAndBoundary)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, kFarmFields);
    if (!tillora::testing::hasCommand("ogr2ogr") || !tillora::testing::hasCommand("gdal_rasterize"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    const auto zonesName = writeZonationFiles(fields, "zonation_a.shp");
    ASSERT_TRUE(zonesName);
    // A copy of the zones for the reference rasterisation (the migration deletes the original).
    ASSERT_TRUE(run("ogr2ogr -f 'ESRI Shapefile' '" + (root + "/reference.shp").toStdString() + "' '" +
                    (data + *zonesName).toStdString() + "'"));
    QDir().mkpath(ZonationMigrator::backupsFolder() + "/1_x");
    QDir().mkpath(ZonationMigrator::backupsFolder() + "/2_y");
    // Comes first in the project and has neither zones nor raster: it shows that a layer which
    // cannot be converted does not keep the next one from being converted.
    const QUuid other = storeZonationLayer("Other", "missing.shp");
    const QUuid id = storeZonationLayer("Field 7", *zonesName, "ann_old.geojson");
    // The slash in the project name has to come out as an underscore in the backup folder names,
    // "P_1".
    const QUuid project = storeProject("P/1", {other, id});

    bool notified = false;
    EXPECT_TRUE(migrate(project, notified));
    EXPECT_TRUE(notified);

    // The layer record.
    const auto layer = storage->layer(id);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->layerType(), static_cast<int>(application::LayerType::TARGETED_OPERATION));
    EXPECT_EQ(layer->imageType(), static_cast<int>(application::ImageLayerType::EMPTY));
    EXPECT_EQ(layer->annotationDisplayState(), static_cast<int>(application::AnnotationDisplayState::VISIBLE));
    EXPECT_TRUE(layer->fileName().isEmpty());
    const auto& settings = layer->targetedOperationsSettings();
    EXPECT_EQ(settings.zonesOpacity(), 1.0);
    EXPECT_EQ(settings.gridColorset(), static_cast<int>(application::ColorMode::RED_GREEN));
    const auto rates = settings.prescriptionRates();
    ASSERT_EQ(rates.size(), 5);
    EXPECT_EQ(rates[0].index, 0);
    // Rates are stored as volume per area in SI units: 120 l/ha is 0.12 m³ over 10000 m², or
    // 1.2e-05 m.
    EXPECT_NEAR(rates[0].rate, 1.2e-05, 1e-15); // 120 l/ha
    // This zone's hectare rate is 0, so the acre rate counts: 10 gallons, at about 264.17 to the
    // cubic metre, over an acre of about 4046.86 m² give roughly 9.35e-06 m.
    EXPECT_NEAR(rates[1].rate, 10 / 4046.8564224 / 264.17205156250003, 1e-15); // 10 gal/ac
    EXPECT_NEAR(rates[4].rate, 8e-06, 1e-15);
    const auto& info = settings.geoImageInfo();
    EXPECT_GT(info.rows(), 200);
    EXPECT_NEAR(info.gsd(), 1.0, 0.05);
    ASSERT_EQ(info.transform().size(), 9);
    // The name of the projection is spelt with an underscore or a space depending on the WKT
    // flavour, and either will do.
    EXPECT_TRUE(info.wkt().contains("Transverse_Mercator") || info.wkt().contains("Transverse Mercator"));

    // The backups: GeoJSON, KML and a shapefile set with the five zones and their rates.
    // Two folders were there; the layer without files came first and took number 3.
    EXPECT_TRUE(QDir(ZonationMigrator::backupsFolder() + "/3_P_1_Other").exists());
    const QString folder = ZonationMigrator::backupsFolder() + "/4_P_1_Field 7";
    ASSERT_TRUE(QDir(folder).exists()) << QDir(ZonationMigrator::backupsFolder()).entryList().join(",").toStdString();
    const QString base = folder + "/" + id.toString(QUuid::WithoutBraces);
    // GeoJSON and KML are single files, whereas the shapefile set is opened through its folder;
    // each has to hold the five zones.
    for (const QString& path : {base + ".geojson", base + ".kml", folder}) {
        const std::string info = ogrinfo(path);
        EXPECT_NE(info.find("Feature Count: 5"), std::string::npos) << path.toStdString() << "\n" << info;
    }
    EXPECT_NE(ogrinfo(base + ".geojson").find("rate_ha"), std::string::npos);
    EXPECT_NE(ogrinfo(folder).find("rate_ac"), std::string::npos);
    // The shapefiles are named after the backup folder, not after the layer's id as the other two
    // formats are.
    EXPECT_NE(ogrinfo(folder).find("Layer name: 4_P_1_Field 7"), std::string::npos) << ogrinfo(folder);

    // The boundary annotation, read by OGR.
    ASSERT_FALSE(layer->annotationFileName().isEmpty());
    // Without the summary option, so that attribute values and geometry are printed and can be
    // searched.
    const std::string boundary =
        tillora::testing::runCommand("ogrinfo -al '" + (data + layer->annotationFileName()).toStdString() + "' 2>&1");
    EXPECT_NE(boundary.find("BOUNDARY_TOPS"), std::string::npos) << boundary;
    EXPECT_NE(boundary.find("POLYGON"), std::string::npos);

    // Old zone file gone, zonation raster kept for the annotations layer.
    EXPECT_FALSE(QFile::exists(data + *zonesName));
    EXPECT_TRUE(QFile::exists(data + *zonesName + ".tif"));
    const auto stored = storage->project(project);
    // The two original layers plus one new companion, appended last. It takes over the raster and
    // the old annotations, as the converted layer now has an annotation file of its own for the
    // boundary.
    ASSERT_EQ(stored->layers().size(), 3);
    const auto companion = storage->layer(stored->layers().last());
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->displayName(), "Field 7 - Annotations");
    EXPECT_EQ(companion->fileName(), *zonesName + ".tif");
    EXPECT_EQ(companion->annotationFileName(), "ann_old.geojson");
    EXPECT_EQ(companion->layerType(), static_cast<int>(application::LayerType::IMAGE));
    EXPECT_EQ(companion->imageType(), static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    // Links the companion back to the converted layer, which kept its id.
    EXPECT_EQ(companion->sourceLayerUuid(), id);

    // The layer without any files stays a zonation layer.
    EXPECT_EQ(storage->layer(other)->layerType(), static_cast<int>(application::LayerType::ZONATION));

    // The zone grid against GDAL's rasterisation of the same zones on the same 1 m grid.
    const QImage grid(data + settings.zonesGridFileName());
    ASSERT_FALSE(grid.isNull());
    const int n = grid.width();
    ASSERT_EQ(grid.height(), n);
    // t[0] and t[1] are the map step of one column, t[3] and t[4] that of one row, t[6] and t[7]
    // the image's origin.
    const auto t = info.transform(); // column first
    const double p = info.gsd();
    // The zone grid is a square of n cells of 1 m, centred on the image. Half the difference
    // between image and grid, divided by the pixel size, is the grid's corner in pixels: a 300 m
    // wide image under a 400 m grid with 1 m pixels gives -50, so the grid begins 50 pixels left
    // of the image.
    const double rowsM = std::trunc(info.rows() * p), colsM = std::trunc(info.cols() * p);
    const double offCol = (colsM - n) / (2 * p), offRow = (rowsM - n) / (2 * p);
    const double x0 = t[6] + offCol * t[0] + offRow * t[3], y0 = t[7] + offCol * t[1] + offRow * t[4];
    // Map units per metre along each axis. sy is negative because rows run southwards, so y0 + n *
    // sy below is the lower edge.
    const double sx = t[0] / p, sy = t[4] / p;
    // The WKT goes through a file because its quotes would be awkward on a command line; ogr2ogr
    // accepts a file name for -t_srs. It must be closed before the command reads it.
    QFile prj(root + "/grid.wkt");
    ASSERT_TRUE(prj.open(QIODevice::WriteOnly));
    prj.write(info.wkt().toUtf8());
    prj.close();
    ASSERT_TRUE(run("ogr2ogr -f 'ESRI Shapefile' -t_srs '" + (root + "/grid.wkt").toStdString() + "' '" +
                    (root + "/reference_local.shp").toStdString() + "' '" + (root + "/reference.shp").toStdString() + "'"));
    char extent[256];
    // gdal_rasterize wants xmin, ymin, xmax, ymax and then the size, so each reference cell covers
    // the same ground as the grid cell with the same row and column.
    std::snprintf(extent, sizeof extent, "-te %.6f %.6f %.6f %.6f -ts %d %d", x0, y0 + n * sy, x0 + n * sx, y0, n, n);
    // Burns the zone number itself; ground outside the zones stays 0, like the empty cells of the
    // grid.
    ASSERT_TRUE(run("gdal_rasterize -q -a zone -ot Byte " + std::string(extent) + " '" +
                    (root + "/reference_local.shp").toStdString() + "' '" + (root + "/reference.tif").toStdString() + "'"));
    GDALDatasetH ds = GDALOpen((root + "/reference.tif").toUtf8().constData(), GA_ReadOnly);
    ASSERT_NE(ds, nullptr);
    std::vector<unsigned char> reference(static_cast<std::size_t>(n) * n);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, n, n, reference.data(), n, n, GDT_Byte, 0, 0),
              CE_None);
    GDALClose(ds);
    const auto ref = [&](int r, int c) { return reference[static_cast<std::size_t>(r) * n + c]; };
    int compared = 0, mismatched = 0, zoneCells = 0;
    // A margin of 4 keeps the 9 by 9 window around each cell inside the reference.
    for (int r = 4; r < n - 4; ++r)
        for (int c = 4; c < n - 4; ++c) {
            // Cells more than a few cells away from any outline (the zones grow by up to 3 cells).
            bool uniform = true;
            for (int dr = -4; dr <= 4 && uniform; ++dr)
                for (int dc = -4; dc <= 4; ++dc)
                    if (ref(r + dr, c + dc) != ref(r, c)) {
                        uniform = false;
                        break;
                    }
            if (!uniform)
                continue;
            ++compared;
            zoneCells += ref(r, c) != 0 ? 1 : 0;
            // The zone number is read from the red channel. QImage takes column before row, the
            // reference row before column.
            if (qRed(grid.pixel(c, r)) != ref(r, c))
                ++mismatched;
        }
    // Without these two checks, zero mismatches could also mean that nothing was compared. The
    // second one shows that cells outside the zones were compared too.
    EXPECT_GT(zoneCells, 10000);
    EXPECT_GT(compared, zoneCells);
    EXPECT_EQ(mismatched, 0);

    // A second run finds nothing left to convert.
    bool again = true;
    // The layer without files is still a zonation layer, so it is tried again, but it alone must
    // not lead to an announcement or another companion.
    EXPECT_TRUE(migrate(project, again));
    EXPECT_FALSE(again);
    EXPECT_EQ(storage->project(project)->layers().size(), 3);
}

TEST_F(ZonationMigratorTest, LayerWithoutZoneFileIsBackedUpEmptyAndStaysUnconverted)
{
    // Both names try to climb out of the backups folder, and the zone file does not exist. A
    // missing file still gets an empty backup, unlike one that is there but cannot be read.
    const QUuid id = storeZonationLayer("../../Evil", "gone.shp");
    const QUuid project = storeProject("..", {id});
    bool notified = true;
    EXPECT_TRUE(migrate(project, notified));
    EXPECT_FALSE(notified);
    EXPECT_EQ(storage->layer(id)->layerType(), static_cast<int>(application::LayerType::ZONATION));
    // The backup folder stays inside the backups folder whatever the names.
    const QStringList folders = QDir(ZonationMigrator::backupsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Number, project and layer are joined by underscores: "1", then "_" for the project "..",
    // then ".._.._Evil" for the layer, which makes three underscores in a row.
    ASSERT_EQ(folders, QStringList{"1___.._.._Evil"});
    const QString base = ZonationMigrator::backupsFolder() + "/" + folders[0] + "/" + id.toString(QUuid::WithoutBraces);
    EXPECT_TRUE(QFile::exists(base + ".geojson"));
    EXPECT_TRUE(QFile::exists(base + ".kml"));
}

TEST_F(ZonationMigratorTest, AnUnreadableZoneFileWritesNoBackup)
{
    // The file exists but is no shapefile. An empty backup would look as if the layer had had no
    // zones, so no folder may appear at all.
    QFile file(data + "damaged.shp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shapefile");
    file.close();
    const QUuid id = storeZonationLayer("Damaged", "damaged.shp");
    tillora::testing::LogCapture log(2);
    bool notified = true;
    // The run succeeds although its only layer failed; the failure shows in the log and in the
    // unchanged layer type.
    EXPECT_TRUE(migrate(storeProject("P", {id}), notified));
    EXPECT_FALSE(notified);
    EXPECT_EQ(storage->layer(id)->layerType(), static_cast<int>(application::LayerType::ZONATION));
    // The list is also empty when the backups folder was never created, so either state passes.
    EXPECT_TRUE(QDir(ZonationMigrator::backupsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(log.contains("ZonationMigrator: Zonation file not found:" + (data + "damaged.shp").toStdString()))
        << log.text();
    EXPECT_TRUE(log.contains("ERROR: ZonationMigrator: " + id.toString().toStdString() +
                             " stays a zonation layer: its zone file cannot be read"))
        << log.text();
}

TEST_F(ZonationMigratorTest, MoreThanSevenZonesAreNotConverted)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, kFarmFields);
    if (!tillora::testing::hasCommand("ogr2ogr") || !tillora::testing::hasCommand("gdal_rasterize"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    // Eight fields of one farm as eight zones.
    const QString zones = data + "eight.shp";
    // All eight zones carry the same rate, so the limit is on the number of zones and not on that
    // of distinct rates.
    const std::string sql = "SELECT geometry, 100.0 AS rate_ha FROM Marker_2026 WHERE Journalnr = '26-0023282'";
    ASSERT_TRUE(run("ogr2ogr -f 'ESRI Shapefile' -t_srs EPSG:4326 -dialect SQLite -sql \"" + sql + "\" '" +
                    zones.toStdString() + "' '" + fields.string() + "'"));
    ASSERT_TRUE(run("gdal_rasterize -q -burn 1 -tr 2 2 -ot Float32 -dialect SQLite -sql \"" + sql + "\" '" +
                    fields.string() + "' '" + zones.toStdString() + ".tif'"));
    const QUuid id = storeZonationLayer("Eight", "eight.shp");
    const QUuid project = storeProject("P", {id});
    bool notified = true;
    EXPECT_TRUE(migrate(project, notified));
    EXPECT_FALSE(notified);
    EXPECT_EQ(storage->layer(id)->layerType(), static_cast<int>(application::LayerType::ZONATION));
    // The original is deleted only after a conversion, so a refused layer keeps its zone file.
    EXPECT_TRUE(QFile::exists(zones));
}

// A layer whose conversion stops half way (a raster but no zones, so no boundary) is not saved half
// converted: it stays the zonation layer it was, pointing at its files, and is not announced.
TEST_F(ZonationMigratorTest, ALayerWhoseBoundaryFailsStaysAZonationLayer)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, kFarmFields);
    if (!tillora::testing::hasCommand("ogr2ogr") || !tillora::testing::hasCommand("gdal_rasterize"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    const auto zonesName = writeZonationFiles(fields, "raster_only.shp");
    ASSERT_TRUE(zonesName);
    // Removes the parts of the shapefile but leaves "raster_only.shp.tif", so the georeference can
    // be read while there is no zone to draw a boundary around.
    for (const char* suffix : {".shp", ".shx", ".dbf", ".prj"})
        QFile::remove(data + "raster_only" + suffix);
    const QUuid id = storeZonationLayer("Raster only", *zonesName);
    const QUuid project = storeProject("P", {id});
    bool notified = true;
    EXPECT_TRUE(migrate(project, notified));
    EXPECT_FALSE(notified);
    const auto layer = storage->layer(id);
    EXPECT_EQ(layer->layerType(), static_cast<int>(application::LayerType::ZONATION));
    EXPECT_EQ(layer->fileName(), *zonesName);
    // No trace of the partly built operation may reach the stored record, the name of the zone
    // grid included.
    EXPECT_TRUE(layer->targetedOperationsSettings().zonesGridFileName().isEmpty());
    EXPECT_TRUE(QFile::exists(data + *zonesName + ".tif"));
}

namespace {

// The orientation of every ring of a GeoJSON file, feature by feature, outer ring first: +1
// counter-clockwise, -1 clockwise (longitude east, latitude north), read from the JSON itself.
std::vector<std::vector<int>> ringOrientations(const QString& path)
{
    // A file that cannot be opened gives an empty list, which differs from any list with features
    // in it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Shoelace formula over a closed ring, whose last point repeats the first, so the pairs (i, i
    // + 1) cover every edge. The square (0,0), (1,0), (1,1), (0,1), (0,0) sums to 0 + 1 + 1 + 0 =
    // 2 and gives +1. A ring without area counts as -1.
    const auto signOf = [](const QJsonArray& ring) {
        double twiceArea = 0;
        for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
            const QJsonArray a = ring[i].toArray(), b = ring[i + 1].toArray();
            twiceArea += a[0].toDouble() * b[1].toDouble() - b[0].toDouble() * a[1].toDouble();
        }
        return twiceArea > 0 ? 1 : -1;
    };
    std::vector<std::vector<int>> out;
    for (const QJsonValue feature : QJsonDocument::fromJson(file.readAll())["features"].toArray()) {
        const QJsonObject geometry = feature["geometry"].toObject();
        QJsonArray polygons = geometry["coordinates"].toArray();
        // A Polygon holds a list of rings, a MultiPolygon a list of polygons. Wrapping the former
        // in one more array lets the loop below treat both alike.
        if (geometry["type"].toString() == "Polygon")
            polygons = QJsonArray{polygons};
        // Added before the rings are read, so a feature without any still takes its place in the
        // list.
        out.emplace_back();
        for (const QJsonValue polygon : polygons)
            for (const QJsonValue ring : polygon.toArray())
                out.back().push_back(signOf(ring.toArray()));
    }
    return out;
}

} // namespace

// The GeoJSON backup is what the file service writes for the zones: outer rings counter-clockwise
// and holes clockwise as GeoJSON asks (RFC 7946), not the shapefile's clockwise outer rings.
TEST_F(ZonationMigratorTest, TheGeoJsonBackupHasTheFileServicesRingOrder)
{
    // Two zones in the middle of a 100 m raster near 55 N 9 E, the first with a hole.
    const double east = 500000, north = 6095000;
    // A rectangle's ring, in metres right of and below the raster's corner.
    const auto ring = [&](double left, double top, double right, double bottom) {
        QStringList points;
        // Runs left top, right top, right bottom, left bottom, which is clockwise on the map; y is
        // subtracted because it is measured downwards. ring(20, 20, 60, 80) starts at 500020.0
        // 6094980.0.
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{
                 {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}})
            points << QString("%1 %2").arg(east + x, 0, 'f', 1).arg(north - y, 0, 'f', 1);
        return QStringLiteral("(%1)").arg(points.join(", ")).toStdString();
    };
    // Outer ring and hole are given in the same direction, so their opposite signs in the result
    // come from the writers and not from this input.
    ASSERT_TRUE(writeZoneShapefile(data + "ring_zones.shp",
                                   {{"POLYGON (" + ring(20, 20, 60, 80) + ", " + ring(30, 40, 50, 60) + ")", 120.0},
                                    {"POLYGON (" + ring(60, 20, 85, 80) + ")", 80.0}}));
    ASSERT_TRUE(writeRaster(data + "ring_zones.shp.tif", 32632, east, north));
    // What the file service writes for the same zones, read as the program reads them.
    corv::geometry::GeometryGroup<> zones;
    ASSERT_EQ(fileService::readShapefile(data + "ring_zones.shp", zones, true), application::Result::SUCCESS);
    ASSERT_EQ(fileService::writeGeoJson(root + "/reference.geojson", zones), application::Result::SUCCESS);
    const auto expected = ringOrientations(root + "/reference.geojson");
    // Pins the reference itself: outer ring +1 and hole -1 for the first zone, +1 for the second.
    // Otherwise two equally wrong or empty files would compare as equal.
    ASSERT_EQ(expected, (std::vector<std::vector<int>>{{1, -1}, {1}}));

    const QUuid id = storeZonationLayer("Rings", "ring_zones.shp");
    bool notified = false;
    EXPECT_TRUE(migrate(storeProject("P", {id}), notified));
    EXPECT_TRUE(notified);
    EXPECT_EQ(storage->layer(id)->layerType(), static_cast<int>(application::LayerType::TARGETED_OPERATION));
    const QString backup = ZonationMigrator::backupsFolder() + "/1_P_Rings/" + id.toString(QUuid::WithoutBraces);
    EXPECT_EQ(ringOrientations(backup + ".geojson"), expected);
}

// A raster that cannot be read, or whose corner has no local projection, fails its layer with the
// migrator's error line: the layer stays a zonation layer, nothing is announced.
TEST_F(ZonationMigratorTest, AnUnreadableRasterLeavesTheLayerWithAnErrorLine)
{
    struct Case {
        const char* name;
        // A function rather than a ready id, so that each case creates its files and records only
        // when its turn comes and a failure there carries the case's trace.
        std::function<QUuid()> store; // the layer and its raster
        // Part of the text expected in the error line after the layer's id.
        const char* reason;
    };
    // Returns the name it was given, so the call can stand where a file name is wanted.
    const auto garbage = [this](const QString& name) {
        QFile file(data + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a GeoTIFF");
        return name;
    };
    const std::vector<Case> cases{
        {"zonation raster that is no GeoTIFF",
         [&] {
             garbage("broken.shp.tif");
             return storeZonationLayer("Broken", "broken.shp");
         },
         "cannot open the zonation raster"},
        {"source raster that is no GeoTIFF",
         [&] {
             data::storage::Layer source;
             source.setUuid(QUuid::createUuid());
             source.setLayerType(static_cast<int>(application::LayerType::IMAGE));
             source.setFileName(garbage("broken_source.tif"));
             EXPECT_TRUE(storage->saveLayer(source));
             // No raster is written beside this layer's own zone file, so the migrator has to turn
             // to the image of the source layer, which is the broken one.
             return storeZonationLayer("Broken source", "zones_of_source.shp", {}, source.uuid());
         },
         "Cannot open image at"},
        {"zonation raster beyond 84 degrees north",
         [&] {
             // Universal Polar Stereographic North, a few metres from the pole.
             EXPECT_TRUE(writeRaster(data + "arctic.shp.tif", 32661, 2000000, 2000050));
             return storeZonationLayer("Arctic", "arctic.shp");
         },
         "Error when converting coordinate("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid id = c.store();
        // Created after the case has stored its records and anew for each case, so the text
        // searched below belongs to this run alone.
        tillora::testing::LogCapture log(2);
        bool notified = true;
        EXPECT_TRUE(migrate(storeProject("P", {id}), notified));
        EXPECT_FALSE(notified);
        EXPECT_EQ(storage->layer(id)->layerType(), static_cast<int>(application::LayerType::ZONATION));
        const std::string line = "ERROR: ZonationMigrator: " + id.toString().toStdString() + " stays a zonation layer: ";
        const std::string text = log.text();
        const auto at = text.find(line);
        ASSERT_NE(at, std::string::npos) << text;
        // Cuts out the one line that starts at `at`, so the reason has to stand in the same line
        // as the layer's id. If the text ends without a line break, the rest of it is taken.
        EXPECT_NE(text.substr(at, text.find('\n', at) - at).find(c.reason), std::string::npos) << text;
        // One failed layer must not be logged as a failure of the whole migration.
        EXPECT_FALSE(log.contains("migration fail")) << text;
    }
}
