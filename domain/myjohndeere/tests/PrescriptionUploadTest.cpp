/*
 * Checks prescription uploads from the name rule, through the shapefile that is written, to the
 * zip that arrives at the loopback center. The first two tests need no server: one runs names
 * through the entry's check, the other runs the writer and reads its output back with GDAL. The
 * fixture tests hand an entry with export data to an ItemUploadManager, wait for its
 * uploadFinished signal, and only then look at the log, the recorded requests and the temporary
 * folder. An entry needs both its name and its export data set before it goes to the manager.
 * Checks that depend on external tools run only where those tools are installed.
 */
#include "MyJohnDeereTestSupport.h"

#include "export/ExportFixture.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/services/ItemUploadManager.h"
#include "myjohndeere/services/ShapefileGenerator.h"
#include "targeted_operations/entities/export/ExportTypes.h"
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"
#include "testing/TempDir.h"

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_api.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using myjohndeere::entities::UploadPrescriptionItem;
using myjohndeere::services::ItemUploadManager;
using myjohndeere::services::ShapefileGenerator;

namespace myjohndeere::entities {
// Gives an entry its export input without an open targeted-operation back end.
struct UploadPrescriptionItemProbe {
    // The data comes in by value and is moved on, so a caller gives up its pointer and has to
    // build new data for each entry.
    static void setShapefileData(UploadPrescriptionItem& entry, std::unique_ptr<tops::entities::TOpsExportData> data)
    {
        entry.setShapefileData(std::move(data));
    }
};
} // namespace myjohndeere::entities
using myjohndeere::entities::UploadPrescriptionItemProbe;

namespace {

// The export input of the test field under an output name, as the entry builds it.
std::unique_ptr<tops::entities::TOpsExportData> fieldData(const tops_test::ExportField& field, const QString& name,
                                                          int type = tops::common::JOHNDEERE_UPLOAD,
                                                          tops::common::PrescriptionUnit unit = tops::common::PrescriptionUnit::VOLUME)
{
    // This is a local copy, so setting the unit does not change the shared test field; it must be
    // set before the layer is moved into the export data below.
    auto layer = field.layer(QStringLiteral("Spring spraying"));
    layer.unit = unit;
    return std::make_unique<tops::entities::TOpsExportData>(
        name, nullptr, nullptr, field.zones, field.grid, type, QString(), tops::entities::ExportOptions{false, true},
        0.0, QString(), QString(), QString(), QString(), std::move(layer));
}

// Zone polygons of a shapefile as normalised WKT (rings from a fixed vertex), by zone value.
std::map<int, std::string> zonePolygons(const QString& path)
{
    // A file that can't be opened gives an empty map rather than an error. Callers therefore check
    // the size before comparing two results, since two failed reads would count as equal.
    std::map<int, std::string> out;
    GDALDatasetH ds = GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    if (!ds)
        return out;
    OGRLayerH layer = GDALDatasetGetLayer(ds, 0);
    // Each feature returned here belongs to the caller and is destroyed at the end of its round; a
    // null return ends the loop.
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        char* wkt = nullptr;
        // Normalising returns a new geometry that must be destroyed here, while the one it is made
        // from still belongs to the feature. Without this step, two equal polygons whose rings
        // start at different vertices would give different text.
        OGRGeometryH normal = OGR_G_Normalize(OGR_F_GetGeometryRef(f));
        OGR_G_ExportToWkt(normal, &wkt);
        OGR_G_DestroyGeometry(normal);
        // The text is copied into the map before the GDAL buffer is freed. If two features shared
        // a zone value, the later one would replace the earlier, so the map's size also shows that
        // the zone values are distinct.
        out[OGR_F_GetFieldAsInteger(f, OGR_F_GetFieldIndex(f, "zone"))] = wkt;
        CPLFree(wkt);
        OGR_F_Destroy(f);
    }
    // The layer handle belongs to the dataset, so closing comes after the last feature has been
    // read.
    GDALClose(ds);
    return out;
}

} // namespace

TEST(UploadPrescriptionItem, ShapefileNamesMustBeOnePlainComponent)
{
    struct Case {
        QString name;
        bool valid;
    };
    // Dots, spaces, commas and letters outside ASCII are fine inside a name, as in "Field 12
    // spring, 2026.v2", but a name that is just "." or ".." is refused. Separators are refused
    // wherever they stand, in both the slash and the backslash form.
    for (const Case& c : {Case{"Acme_North_F1_myopslayer", true}, Case{"Field 12 spring, 2026.v2", true},
                          Case{"", false}, Case{"with\ttab", false}, Case{"line\nbreak", false},
                          Case{"carriage\rreturn", false}, Case{"feed\fform", false}, Case{"Gr\u00fcnland \u00e9t\u00e9", true},
                          Case{"semi;colon", false}, Case{"a+b", false},
                          // a folder of this name is removed and made again below the upload folder
                          Case{"a/b", false}, Case{"/", false}, Case{".", false}, Case{"..", false},
                          Case{"a/../..", false}, Case{"./", false},
                          Case{"back\\slash", false}}) {
        UploadPrescriptionItem named("org", {});
        named.setShapefileName(c.name);
        EXPECT_EQ(named.validShapefileName(), c.valid) << c.name.toStdString();
    }
    // The size of the refused set is pinned, so adding or dropping a character fails here even if
    // no case above uses it.
    EXPECT_EQ(UploadPrescriptionItem::invalidChars().size(), 27);

    UploadPrescriptionItem entry("org", {});
    QSignalSpy changed(&entry, &UploadPrescriptionItem::shapefileNameChanged);
    // Setting the same name twice must signal once, so the second call has to notice that nothing
    // changed.
    entry.setShapefileName("Rx 1");
    entry.setShapefileName("Rx 1");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(entry.validShapefileName());
    EXPECT_EQ(entry.itemKind(), myjohndeere::entities::MapLayerType::PRESCRIPTION);
}

TEST(ShapefileGenerator, RateFieldIsNamedByTheUnit)
{
    // Zones of the test field written for the upload carry the four attributes, the rate under
    // the unit's name with "/" spelt "_p_"; the polygons are those of the generic rate shapefile
    // of the same layer.
    tops_test::ExportField field;
    tillora::testing::TempDir dir;
    // The paths below are built by plain concatenation, so the folder needs its closing slash.
    const QString folder = QString::fromStdString(dir.path().string()) + "/";
    struct Case {
        tops::common::PrescriptionUnit unit;
        QString name;
        std::string rateField;
    };
    // Each case has its own name and so its own folder, and no case reads another's output. "Rx1"
    // is read again at the end of the test and has to keep the WEIGHT unit that the generic export
    // uses.
    for (const Case& c : {Case{tops::common::PrescriptionUnit::PIECES, "RxSeeds", "seeds_p_ha"},
                          Case{tops::common::PrescriptionUnit::VOLUME, "RxVolume", "l_p_ha"},
                          Case{tops::common::PrescriptionUnit::WEIGHT, "Rx1", "kg_p_ha"}}) {
        auto data = fieldData(field, c.name, tops::common::JOHNDEERE_UPLOAD, c.unit);
        // The folders have to exist before the writer runs. For "RxSeeds" the file is then
        // expected at RxSeeds/Rx/RxSeeds.shp below the output folder.
        ASSERT_TRUE(tops::common::prepareFolders({tops::common::JOHNDEERE_UPLOAD, folder, c.name, "Spring spraying"}));
        ShapefileGenerator writer(data.get());
        writer.setOutputFolder(folder);
        ASSERT_TRUE(tops_test::runWriter(writer));
        const QString shp = folder + c.name + "/Rx/" + c.name + ".shp";
        const auto zones = tops_test::readVector(shp);
        // This has to stop the test on a wrong count, because the loop below would pass without
        // checking anything if no zones were read.
        ASSERT_EQ(zones.size(), 2u) << c.rateField;
        for (const auto& zone : zones) {
            EXPECT_EQ(zone["objecttype"], "boundaries");
            EXPECT_EQ(zone["region"], "Spring spraying");
            EXPECT_FALSE(zone[c.rateField].empty()) << c.rateField;
            EXPECT_TRUE(zone["rate"].empty());
        }
        if (tops_test::haveTool("ogrinfo")) {
            EXPECT_EQ(tops_test::ogrFieldNames(shp),
                      (std::vector<std::string>{"objecttype", "region", "zone", c.rateField}));
        }
    }

    auto generic = fieldData(field, "Generic", tops::common::GENERIC_SHAPEFILE, tops::common::PrescriptionUnit::WEIGHT);
    tops::entities::GenericShapefileGenerator genericWriter(generic.get());
    genericWriter.setOutputFolder(folder + "generic");
    // The paths are taken from the writer itself, so this comes after its output folder is set,
    // and the same call gives the path to read back below.
    ASSERT_TRUE(tops::common::prepareFolders(tops_test::exportPathsOf(genericWriter)));
    ASSERT_TRUE(tops_test::runWriter(genericWriter));
    const auto ours = zonePolygons(folder + "Rx1/Rx/Rx1.shp");
    const auto theirs = zonePolygons(tops::common::prescriptionShapefilePath(tops_test::exportPathsOf(genericWriter)));
    // Both maps would be equal if both were empty; a fixed count on one side rules that out.
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours, theirs);
}

class PrescriptionUploadTest : public MyJohnDeereServerTest {
protected:
    // The spy is connected only here, after the upload was started, so it sees just the signals
    // sent from now on. The upload has to finish from the event loop, and a wait that runs out
    // returns false.
    bool waitFinished(ItemUploadManager& manager, int ms = 20000)
    {
        QSignalSpy finished(&manager, &ItemUploadManager::uploadFinished);
        return cloudtest::waitFor([&] { return finished.count() == 1; }, ms);
    }
    // Keeps a pointer to the token provider in the base fixture, which is built before this member
    // and destroyed after it.
    myjohndeere::api::ItemUploadAPI upload{&auth};
    tops_test::ExportField field;
};

// The zip that reaches the platform holds the "Rx" folder with the shapefile set; ogrinfo reads
// the zone attributes and the rates per zone.
TEST_F(PrescriptionUploadTest, ZippedRateShapefileIsPutToTheCreatedFile)
{
    ItemUploadManager manager(mjdtest::uploadProject(), &upload);
    // The space and the slash in the id test the request path: the POST below is expected under
    // "org%201%2F2", so the id stays a single path segment.
    auto entry = std::make_shared<UploadPrescriptionItem>("org 1/2", QUuid());
    entry->setShapefileName("Acme_North_F1");
    UploadPrescriptionItemProbe::setShapefileData(*entry, fieldData(field, "Acme_North_F1"));
    cloudtest::LogCapture log;
    ASSERT_TRUE(manager.uploadPrescription(entry));
    ASSERT_TRUE(waitFinished(manager)) << log.text();
    ASSERT_TRUE(log.contains("share prescription map shapefile to John Deere operation center is done!")) << log.text();
    EXPECT_TRUE(log.contains("create file ID is done! Shapefile name: Acme_North_F1"));

    const auto posts = center.requestsWith("POST", "/platform/organizations/org%201%2F2/files");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(mjdtest::parse(posts[0].body).value("name").toString(), "Acme_North_F1.zip");
    const auto puts = center.requestsWith("PUT", "/created-");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].headers.at("content-type"), "application/octet-stream");
    EXPECT_FALSE(QFileInfo::exists(entry->tempFilePath()));  // the upload's folder is gone
    // The folder was named after the project.
    EXPECT_NE(entry->tempFilePath().indexOf("-mjd-" + mjdtest::uploadProject()->id() + "-"), -1)
        << entry->tempFilePath().toStdString();

    tillora::testing::TempDir dir;
    const QString zip = QString::fromStdString((dir / "received.zip").string());
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(puts[0].body));
    // Closing writes out buffered bytes, which the external tools need because they open the file
    // by its path.
    file.close();
    if (tops_test::haveTool("bsdtar")) {
        const std::string listing = tops_test::runCommand("bsdtar -tf '" + zip.toStdString() + "'");
        for (const char* member : {"Rx/Acme_North_F1.shp", "Rx/Acme_North_F1.shx", "Rx/Acme_North_F1.dbf", "Rx/Acme_North_F1.prj"})
            EXPECT_NE(listing.find(member), std::string::npos) << member << "\n" << listing;
    }
    if (tops_test::haveTool("ogrinfo")) {
        // The /vsizip/ prefix lets GDAL read the shapefile inside the archive without unpacking
        // it.
        const std::string info =
            tops_test::runCommand("ogrinfo -al -q '/vsizip/" + zip.toStdString() + "/Rx/Acme_North_F1.shp'");
        EXPECT_NE(info.find("objecttype (String) = boundaries"), std::string::npos) << info;
        EXPECT_NE(info.find("region (String) = Spring spraying"), std::string::npos) << info;
        EXPECT_NE(info.find("zone (Integer) = 1"), std::string::npos) << info;
        EXPECT_NE(info.find("zone (Integer) = 2"), std::string::npos) << info;
        // 150 L/ha and 200 L/ha
        EXPECT_NE(info.find("l_p_ha (Real) = 150"), std::string::npos) << info;
        EXPECT_NE(info.find("l_p_ha (Real) = 200"), std::string::npos) << info;
    }
}

TEST_F(PrescriptionUploadTest, UnsafeOrMissingNamesTouchNothing)
{
    // A folder beside the upload folders that a ".." name would reach.
    tillora::testing::TempDir dir;
    // One manager serves all three rounds, so a refused entry must leave it ready for the next.
    // Each round waits for its own finish before another starts.
    ItemUploadManager manager(mjdtest::uploadProject(), &upload);
    cloudtest::LogCapture log;
    for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("/")}) {
        auto entry = std::make_shared<UploadPrescriptionItem>("org", QUuid());
        entry->setShapefileName(name);
        UploadPrescriptionItemProbe::setShapefileData(*entry, fieldData(field, name));
        // A refused name still returns true here; the refusal shows in the log and in the entry's
        // empty folder path, and uploadFinished still arrives.
        ASSERT_TRUE(manager.uploadPrescription(entry));
        ASSERT_TRUE(waitFinished(manager));
        EXPECT_TRUE(entry->tempFilePath().isEmpty()) << name.toStdString();  // no folder made
    }
    EXPECT_TRUE(log.contains("shapefileName is not exisst!"));
    EXPECT_TRUE(log.contains("shapefileName is not a valid file name!"));
    EXPECT_TRUE(center.requestsWith("POST", "").empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir.path().string())));
}

TEST_F(PrescriptionUploadTest, RefusedFileCreationEndsTheChain)
{
    // The center answers 403 to the first request of the chain. The manager must still signal the
    // finish, or a waiting caller would hang, and with no file created there must be no PUT.
    center.failPrefix("/platform/organizations/org/files", 403);
    ItemUploadManager manager(mjdtest::uploadProject(), &upload);
    auto entry = std::make_shared<UploadPrescriptionItem>("org", QUuid());
    entry->setShapefileName("Rx_refused");
    UploadPrescriptionItemProbe::setShapefileData(*entry, fieldData(field, "Rx_refused"));
    cloudtest::LogCapture log;
    ASSERT_TRUE(manager.uploadPrescription(entry));
    ASSERT_TRUE(waitFinished(manager));
    EXPECT_TRUE(log.contains("Failed to create file ID. Error code: ")) << log.text();
    EXPECT_TRUE(center.requestsWith("PUT", "").empty());
}
