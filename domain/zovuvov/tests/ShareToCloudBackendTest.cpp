// Shares of a real open project (the WebODM orthophoto, an index computed from it by gdal_calc,
// the Field Imager surface model) to the loopback share cloud and s3rver: the stored objects read
// back by gdalinfo and compared with gdal_translate, the registration and annotation bodies read
// back by Python's json and ogrinfo, and the failure and cancel roads (notification, deletion of
// the cloud project, no temporary folder left, the multipart upload aborted).
#include "ShareCloudTestSupport.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "cloud/api/OrganizationsAPI.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"
#include "zovuvov/AwsUploader.h"
#include "ShareToCloudBackendTestAccess.h"
#include "zovuvov/ShareToCloudBackend.h"

#include <QCryptographicHash>
#include <QSignalSpy>

#include <gtest/gtest.h>


using application::exports::ImageScale;
using sharetest::waitUntil;
using tillora::testing::runCommand;

namespace {

// Makes one shell word of the text. The text itself must not contain a single quote.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Gives a marker in place of a hash when the file cannot be opened or read, so a missing file
// shows plainly in the failure message.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray("<missing>");
}

// One checksum for each band, in band order. Errors of gdalinfo are dropped, so an unreadable file
// gives an empty list.
std::vector<std::string> checksums(const std::string& path)
{
    const std::string info = runCommand("gdalinfo -checksum " + quoted(path) + " 2>/dev/null");
    return tillora::testing::valuesAfter(info, "Checksum=", tillora::testing::kDigits);
}

// Hands out one organizations API on the test token.

QGeoPolygon ring(const QGeoCoordinate& c, double radius, int vertices)
{
    // Spreads the vertices evenly around the centre, starting in the north: four vertices lie at
    // 0, 90, 180 and 270 degrees. 360.0 keeps the division in floating point, and the first vertex
    // is not repeated at the end.
    QList<QGeoCoordinate> path;
    for (int i = 0; i < vertices; ++i)
        path << c.atDistanceAndAzimuth(radius, 360.0 * i / vertices);
    return QGeoPolygon(path);
}

} // namespace

// Runs whole shares through ShareToCloudBackend on an opened project. A test adds layers and
// annotations, sets the storage endpoint, calls shareAndWait() and then checks the recorded
// requests, the stored objects and the collected notifications. The settings must point at the
// loopback servers before a share starts.
class ShareBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object comes first, since the project, the signals and the event loop
        // used below depend on it.
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        band = tillora::testing::sharedData("micasense_rededge/IMG_0000_1.tif");
        photo = tillora::testing::sharedData("brighton_beach/DJI_0018.JPG");
        // Skipping ends SetUp here and the test body does not run, so a machine without the data
        // reports a skip and not a failure.
        if (!ortho || !dsm || !band || !photo)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1, micasense_rededge, brighton_beach) is not present";
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        ASSERT_NE(open->layer, nullptr);
        cloud.configure();
        // The notification service is a singleton that outlives the fixture, and the lambda
        // captures this without a context object. TearDown therefore has to disconnect it by this
        // handle.
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) { notifications << n; });
    }
    void TearDown() override
    {
        // Also runs after a skipped SetUp, when the connection is empty and the pointers are null;
        // all three steps accept that.
        QObject::disconnect(connection);
        // The backend was given the project's pointer, so it goes before the project is closed.
        backend.reset();
        open.reset();
    }
    std::unique_ptr<ShareToCloudBackend> makeBackend()
    {
        // The backend receives plain pointers to the project and both providers, all of which
        // belong to the fixture.
        return std::make_unique<ShareToCloudBackend>(open->project, &apiProvider, &provider);
    }
    // Shares and waits for the workflow's end; the link, empty when none came.
    QUrl shareAndWait(ImageScale scale, const QList<QObject*>& layers, QObject* annotations)
    {
        // Each call works on a new backend and drops the previous one, so a test can share several
        // times in a row.
        backend = makeBackend();
        // Attached before share() so that an early signal is not missed.
        QSignalSpy shared(backend.get(), &ShareToCloudBackend::shared);
        backend->share(scale, "Shared farm", layers, annotations);
        // Waits up to five minutes. A timeout is recorded as a failure but does not stop the test.
        EXPECT_TRUE(waitUntil([&] { return !ShareToCloudBackendTestAccess::isRunning(*backend); }, 300000));
        // Lets events that were still queued when the workflow ended, such as a late notification,
        // arrive before the caller looks.
        QCoreApplication::processEvents();
        return shared.isEmpty() ? QUrl() : shared.first().first().toUrl();
    }
    bool hasNotification(notification::Code code) const
    {
        // The list grows over the whole test, so a test with several shares clears it before
        // asking about the next one.
        return std::any_of(notifications.begin(), notifications.end(), [code](const auto& n) { return n->code == code; });
    }
    // Named after the project's id, so it is the same folder for all shares of a test. If it
    // exists after a share, the cleanup did not happen.
    QString temporaryFolder() const { return ApplicationPaths::tempSubfolder(open->project->id()); }
    QString copyIntoProjects(const std::filesystem::path& source, const QString& relative) const
    {
        // The two parts are joined without a separator, so the data path must end with one. The
        // same relative path is what the tests hand to addAnnotation() as the attachment.
        const QString target = ApplicationPaths::projectsDataPath() + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(QString::fromStdString(source.string()), target);
        return target;
    }
    void addAnnotation(application::GeometryType type, const QList<QGeoPolygon>& polygons, const QString& name,
                       const QString& attachment = {})
    {
        // A fatal assertion here leaves only this helper; the calling test goes on.
        auto* model = qobject_cast<AnnotationModel*>(open->layer->annotationModel());
        ASSERT_NE(model, nullptr);
        auto* item = new AnnotationItem(open->layer);
        auto* shape = new GeometryItem(type);
        shape->setGeoPolygonsSilently(polygons);
        item->setGeometry(shape);
        item->setDisplayName(name);
        // Without a path the annotation gets no attachment at all, instead of one with an empty
        // path.
        if (!attachment.isEmpty())
            item->attachmentModel()->addAttachment(attachment, name);
        model->addItem(item);
    }
    // Matches any project number, so a wrongly sent deletion of project 0 would be counted as
    // well.
    std::vector<tillora::testing::HttpRequest> deletes() const
    {
        return cloud.requestsTo("DELETE", "/project/api/v3/projects/");
    }

    std::optional<std::filesystem::path> ortho, dsm, band, photo;
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    sharetest::LoopbackShareCloud cloud;
    sharetest::TokenProvider provider;
    // Declared after the provider whose address it takes, so it is also destroyed before it.
    sharetest::ApiProvider apiProvider{&provider};
    std::unique_ptr<ShareToCloudBackend> backend;
    QList<NotificationDataPtr> notifications;
    QMetaObject::Connection connection;
};

// Follows one successful share from end to end: two layers, five kinds of annotation and two
// attachments go through the real backend into s3rver, and tools independent of the backend read
// the results.
TEST_F(ShareBackendTest, OrthomosaicIndexAndAnnotationsAtHalfSize)
{
    sharetest::S3rver s3(QString::fromStdString((dir.path() / "s3rver").string()));
    ASSERT_TRUE(s3.isRunning()) << "s3rver could not start (./test.sh installs it): " << s3.log().toStdString();
    // Has to be set before share(), since s3rver picks a new port at each start and the
    // credentials reply leaves its endpoint empty.
    sharetest::setDeployment("S3Endpoint", s3.url());

    // An index computed from the orthophoto's red and green bands, in its coordinate system.
    const std::string index = (dir.path() / "index.tif").string();
    // Computes (red - green) / (red + green): 120 and 80 give 40 / 200 = 0.2. The conversion to
    // float comes first because 10 - 20 in unsigned bytes would wrap to 246, and the tiny addend
    // avoids a division by zero where both bands are 0.
    runCommand("gdal_calc.py --quiet -A " + quoted(ortho->string()) + " --A_band=1 -B " + quoted(ortho->string()) +
               " --B_band=2 --type=Float32 --outfile=" + quoted(index) +
               " --calc='(A.astype(float)-B)/(A.astype(float)+B+1e-9)' 2>&1");
    // The command's exit status is not looked at, so the presence of the file is the check that it
    // worked.
    ASSERT_TRUE(std::filesystem::exists(index)) << "gdal_calc.py failed";
    ImageLayer* indexLayer = open->addImageLayer(index, "Field 1", application::ImageLayerType::INDEX);
    ASSERT_NE(indexLayer, nullptr);

    const QGeoCoordinate c = open->region.center();
    copyIntoProjects(*band, "attachments/IMG_0000_1.tif");
    copyIntoProjects(*photo, "attachments/DJI_0018.JPG");
    // Two separate rings, 30 m north and 30 m south of the centre. They are expected to arrive as
    // two features named "A 0" and "A 1".
    addAnnotation(application::GeometryType::MULTIPOLYGON,
                  {ring(c.atDistanceAndAzimuth(30, 0), 5, 5), ring(c.atDistanceAndAzimuth(30, 180), 5, 6)}, "A");
    // A ring of 20 m radius with a hole of 5 m. The checks below expect the outer ring alone to be
    // sent.
    QGeoPolygon holed = ring(c, 20, 8);
    holed.addHole(ring(c, 5, 4).perimeter());
    addAnnotation(application::GeometryType::POLYGON, {holed}, "Holed");
    // A thousand vertices, far more than the other shapes have. This annotation is expected to be
    // left out of the upload.
    addAnnotation(application::GeometryType::POLYGON, {ring(c, 25, 1000)}, "Big");
    // A point is stored as a polygon with a single coordinate.
    addAnnotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(10, 90)})},
                  "Band", "attachments/IMG_0000_1.tif");
    addAnnotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(10, 270)})},
                  "Photo", "attachments/DJI_0018.JPG");

    // The same layer serves as the image to upload and as the source of the annotations.
    const QUrl link = shareAndWait(ImageScale::SCALE_50, {open->layer, indexLayer}, open->layer);
    EXPECT_EQ(link.toString().toStdString(), cloud.baseUrl() + "/dataset/4711/map/");
    // A share that succeeded must keep its cloud project.
    EXPECT_TRUE(deletes().empty());
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
    // The usage event of the share must not be left open once the share has ended.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::SHARE_TO_CLOUD));

    // The create request carries the annotation layer's coordinate system.
    const auto created = cloud.requestsExact("POST", "/project/api/v3/projects/");
    // Uses the exact target because the registration request begins with the same path.
    ASSERT_EQ(created.size(), 1u);
    // 32615 is the EPSG code of WGS 84 / UTM zone 15N; here it only has to occur somewhere in the
    // body.
    EXPECT_NE(created[0].body.find("32615"), std::string::npos);
    // ... as the one-line WKT of its georeference.
    const QString system = QJsonDocument::fromJson(QByteArray::fromStdString(created[0].body)).object().value("coordinate_system").toString();
    // PROJCS[ opens the older WKT form of a projected system, so a bare EPSG code or a geographic
    // system would fail here.
    EXPECT_TRUE(system.startsWith("PROJCS[")) << system.toStdString();
    EXPECT_FALSE(system.contains('\n')) << system.toStdString();

    // The orthomosaic: RGBA bytes at half size.
    const std::string orthoObject = s3.objectPath("uploads/p4711/Orthomosaic.tif").toStdString();
    const std::string orthoInfo = runCommand("gdalinfo " + quoted(orthoObject) + " 2>/dev/null");
    EXPECT_NE(orthoInfo.find("Size is 106, 106"), std::string::npos) << orthoInfo;
    // Four byte bands, one of them alpha, so the transparency of the image survives the scaling.
    EXPECT_EQ(tillora::testing::gdalinfoBandsOfType(orthoInfo, "Byte"), 4);
    EXPECT_NE(orthoInfo.find("ColorInterp=Alpha"), std::string::npos);

    // The index equals gdal_translate's nearest-neighbour half.
    const std::string half = (dir.path() / "half.tif").string();
    // The resampling method has to be the same on both sides: an averaging one would produce other
    // pixel values and so other checksums.
    runCommand("gdal_translate -q -outsize 50% 50% -r near " + quoted(index) + " " + quoted(half));
    const std::string indexObject = s3.objectPath("uploads/p4711/NDVI.tif").toStdString();
    // Two unreadable files would both give an empty list and compare as equal, so the object is
    // first shown to have checksums.
    EXPECT_FALSE(checksums(indexObject).empty());
    EXPECT_EQ(checksums(indexObject), checksums(half));
    // No surface model was shared, so no object may be stored for one.
    EXPECT_FALSE(QFileInfo::exists(s3.objectPath("uploads/p4711/DSM.tif")));

    // The registration names the two outputs.
    const auto registered = cloud.requestsTo("POST", "/project/api/v3/projects/4711/outputs/bulk_register/");
    ASSERT_EQ(registered.size(), 1u);
    // Python parses the body and prints type=path pairs in the order sent, which makes the order
    // of the outputs part of the check. The body passes through the shell in single quotes.
    const std::string outputs = runCommand("echo " + quoted(registered[0].body) +
                                           " | python3 -c 'import json,sys; print(\",\".join(o[\"output_type\"]+\"=\"+o[\"output\"] "
                                           "for o in json.load(sys.stdin)[\"outputs\"]))'");
    EXPECT_EQ(outputs, "ortho=uploads/p4711/Orthomosaic.tif,ndvi=uploads/p4711/NDVI.tif\n");

    // The attachments: the JPEG unchanged, the band TIFF as a PNG.
    EXPECT_EQ(fileHash(s3.objectPath("uploads/p4711/attachments/DJI_0018.JPG")),
              fileHash(ApplicationPaths::projectsDataPath() + "attachments/DJI_0018.JPG"));
    // The converted picture lies directly under the project's base path, while the unchanged JPEG
    // keeps its attachments folder. The driver name proves that the content is a PNG and not just
    // the file name.
    const std::string png = runCommand("gdalinfo " + quoted(s3.objectPath("uploads/p4711/IMG_0000_1.png").toStdString()) +
                                       " 2>/dev/null");
    EXPECT_NE(png.find("Driver: PNG/"), std::string::npos) << png;

    // The annotations, read back by Python's json and by ogrinfo.
    const auto chunks = cloud.requestsTo("POST", "/v1/annotations/");
    // Seven annotations are fewer than the 49 of a full chunk, so there is a single request.
    ASSERT_EQ(chunks.size(), 1u);
    const QString chunkFile = QString::fromStdString((dir.path() / "chunk.json").string());
    {
        // The inner block closes the file, and so flushes it, before Python opens it.
        QFile out(chunkFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(chunks[0].body));
    }
    // Prints four lines: the number of annotations, their sorted names, the names of those with
    // attachments, and the largest number of rings in a polygon. It also writes the geometries and
    // names as a plain GeoJSON file for ogrinfo.
    const std::string summary = runCommand(
        "python3 -c 'import json,sys\n"
        "a=json.load(open(sys.argv[1]))[\"annotations\"]\n"
        "print(len(a))\n"
        "print(\",\".join(sorted(f[\"properties\"][\"name\"] for f in a)))\n"
        "print(\",\".join(sorted(f[\"properties\"][\"name\"] for f in a if \"attachments\" in f)))\n"
        "print(max(len(f[\"geometry\"][\"coordinates\"]) for f in a if f[\"geometry\"][\"type\"]==\"Polygon\"))\n"
        "fc={\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"geometry\":f[\"geometry\"],"
        "\"properties\":{\"name\":f[\"properties\"][\"name\"]}} for f in a]}\n"
        "json.dump(fc,open(sys.argv[1]+\".geojson\",\"w\"))' " +
        quoted(chunkFile.toStdString()));
    // The seven are the two parts of A, Holed, Band and Photo, plus Soil sample and Wet patch,
    // which this test did not add itself. Big is missing, and the final 1 says that no polygon
    // carries a hole.
    EXPECT_EQ(summary, "7\nA 0,A 1,Band,Holed,Photo,Soil sample,Wet patch\nBand,Photo\n1\n") << summary;
    const std::string ogr = runCommand("ogrinfo -ro -al -so " + quoted(chunkFile.toStdString() + ".geojson") + " 2>&1");
    EXPECT_NE(ogr.find("Feature Count: 7"), std::string::npos) << ogr;
    const std::string features = runCommand("ogrinfo -ro -al -q " + quoted(chunkFile.toStdString() + ".geojson") + " 2>&1");
    // Only the names added by this test are looked up. The line break after the name keeps a
    // longer name from matching.
    for (const char* name : {"A 0", "A 1", "Holed", "Band", "Photo"})
        EXPECT_NE(features.find(std::string("name (String) = ") + name + "\n"), std::string::npos) << name;
    EXPECT_EQ(features.find("name (String) = Big"), std::string::npos);
    // The two-part shape must have been split into plain polygons.
    EXPECT_EQ(features.find("MULTIPOLYGON"), std::string::npos);
    // A second ring would follow "),(" in the polygon's text.
    EXPECT_EQ(features.find("),("), std::string::npos) << features;
}

// Shares one layer without annotations, which shows what the backend leaves out as much as what it
// sends.
TEST_F(ShareBackendTest, SurfaceModelAloneAtFullSize)
{
    sharetest::S3rver s3(QString::fromStdString((dir.path() / "s3rver").string()));
    ASSERT_TRUE(s3.isRunning()) << "s3rver could not start (./test.sh installs it): " << s3.log().toStdString();
    sharetest::setDeployment("S3Endpoint", s3.url());
    ImageLayer* surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(shareAndWait(ImageScale::SCALE_100, {surface}, nullptr).isEmpty());
    // At full size nothing is resampled, so the bands must have the checksums of the source file.
    EXPECT_EQ(checksums(s3.objectPath("uploads/p4711/DSM.tif").toStdString()), checksums(dsm->string()));
    // Lists the whole folder to show that nothing was stored beside the surface model.
    const QStringList stored = QDir(QFileInfo(s3.objectPath("uploads/p4711/DSM.tif")).absolutePath())
                                   .entryList(QDir::Files);
    // s3rver keeps further files next to an object. The first filter keeps the object files, and
    // the pattern then takes names with no other dot before ".tif", such as
    // DSM.tif._S3rver_object.
    EXPECT_EQ(stored.filter("._S3rver_object").filter(QRegularExpression("^[^.]+\\.tif\\._S3rver_object$")),
              QStringList{"DSM.tif._S3rver_object"});
    const auto registered = cloud.requestsTo("POST", "/project/api/v3/projects/4711/outputs/bulk_register/");
    ASSERT_EQ(registered.size(), 1u);
    // Compares the whole body, so an additional output or field would fail as well.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(registered[0].body)).object(),
              (QJsonObject{{"outputs", QJsonArray{QJsonObject{{"output", "uploads/p4711/DSM.tif"},
                                                              {"output_type", "dsm"}}}}}));
    // No annotation layer: the coordinate system of the create request stays empty.
    const auto created = cloud.requestsExact("POST", "/project/api/v3/projects/");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(created[0].body)).object().value("coordinate_system"), "");
    // Without an annotation layer not even an empty chunk is posted.
    EXPECT_TRUE(cloud.requestsTo("POST", "/v1/annotations/").empty());
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}

TEST_F(ShareBackendTest, LayersOfOneNameKeepTheirOwnTemporaryFiles)
{
    // A surface model and an index layer of the same display name: each uploads its own data.
    sharetest::S3rver s3(QString::fromStdString((dir.path() / "s3rver").string()));
    ASSERT_TRUE(s3.isRunning()) << "s3rver could not start (./test.sh installs it): " << s3.log().toStdString();
    sharetest::setDeployment("S3Endpoint", s3.url());
    ImageLayer* surface = open->addImageLayer(*dsm, "Same name", application::ImageLayerType::DSM);
    // The orthophoto serves as the index here because its data differ from the surface model; if
    // one temporary file replaced the other, the checksums below would show it.
    ImageLayer* index = open->addImageLayer(*ortho, "Same name", application::ImageLayerType::INDEX);
    ASSERT_TRUE(surface && index);
    EXPECT_FALSE(shareAndWait(ImageScale::SCALE_100, {surface, index}, nullptr).isEmpty());
    EXPECT_EQ(checksums(s3.objectPath("uploads/p4711/DSM.tif").toStdString()), checksums(dsm->string()));
    EXPECT_EQ(checksums(s3.objectPath("uploads/p4711/NDVI.tif").toStdString()), checksums(ortho->string()));
    // The backend's record can still be read after the share. The two paths in it must differ
    // although the display names are equal.
    EXPECT_NE(ShareToCloudBackendTestAccess::record(*backend).dsmPath, ShareToCloudBackendTestAccess::record(*backend).ndviPath);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}

TEST_F(ShareBackendTest, TiffAttachmentsOfOneNameConvertToTheirOwnPictures)
{
    // Two band TIFFs stored under one file name in two folders: each upload carries its own picture.
    const auto otherBand = tillora::testing::sharedData("micasense_rededge/IMG_0000_2.tif");
    ASSERT_TRUE(otherBand);
    // Both pictures are uploaded under the same key, so a real store would keep just the last one.
    // This server only records the requests, which preserves both bodies.
    tillora::testing::LoopbackHttpServer s3([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse response;
        // An ETag header is returned as S3 does for a stored object.
        response.headers["ETag"] = "\"e\"";
        return response;
    });
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(s3.baseUrl()));
    // The folders differ but the file names do not, so both conversions would produce an IMG.png.
    copyIntoProjects(*band, "attachments/north/IMG.tif");
    copyIntoProjects(*otherBand, "attachments/south/IMG.tif");
    const QGeoCoordinate c = open->region.center();
    addAnnotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(10, 0)})},
                  "North", "attachments/north/IMG.tif");
    addAnnotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(10, 180)})},
                  "South", "attachments/south/IMG.tif");
    EXPECT_FALSE(shareAndWait(ImageScale::SCALE_25, {open->layer}, open->layer).isEmpty());

    std::vector<QImage> pictures;
    // Searches inside the target instead of comparing it, because the bucket may stand in front of
    // the key.
    for (const auto& r : s3.requests())
        if (r.method == "PUT" && r.target.find("/uploads/p4711/IMG.png") != std::string::npos)
            pictures.push_back(QImage::fromData(QByteArray::fromStdString(r.body), "PNG"));
    ASSERT_EQ(pictures.size(), 2u);
    // The RedEdge bands are 1280 x 960 pixels (gdalinfo).
    for (const QImage& picture : pictures) {
        // Fatal, because the body of a null picture could not be decoded and the size check would
        // say nothing.
        ASSERT_FALSE(picture.isNull());
        // The share runs at a quarter of the size, but that applies to the layers; attachments
        // keep their full size.
        EXPECT_EQ(picture.size(), QSize(1280, 960));
    }
    // Equal pictures would mean that one conversion had overwritten the other before its upload.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}

// Five shares in a row on one cloud, so the request counts add up. Only the first and the fourth
// reach the create request, which gives 2 in the end, and only the first has a project to delete,
// so that count stays at 1.
TEST_F(ShareBackendTest, FailureRoadsNotifyDeleteAndCleanUp)
{
    // A refused upload: the cloud project made so far is deleted.
    tillora::testing::LoopbackHttpServer refusing([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse response;
        response.status = 500;
        response.reason = "Internal Error";
        return response;
    });
    // Stays in force for the rest of the test; the later shares have to end before they reach the
    // storage.
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(refusing.baseUrl()));
    EXPECT_TRUE(shareAndWait(ImageScale::SCALE_100, {open->layer}, nullptr).isEmpty());
    EXPECT_TRUE(hasNotification(notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED));
    // Waits because the deletion may reach the server after the workflow has already ended.
    ASSERT_TRUE(waitUntil([&] { return deletes().size() == 1; }));
    EXPECT_EQ(deletes()[0].target, "/project/api/v3/projects/4711");
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));

    // A missing permission: no project is made, the permissions notification names the organisation.
    notifications.clear();
    // Takes away the annotation permission. It is required even though this share passes no
    // annotation layer.
    cloud.permissions.pop_back();
    EXPECT_TRUE(shareAndWait(ImageScale::SCALE_100, {open->layer}, nullptr).isEmpty());
    ASSERT_TRUE(hasNotification(notification::Code::INSUFFICIENT_PERMISSIONS));
    for (const auto& n : notifications) {
        if (n->code == notification::Code::INSUFFICIENT_PERMISSIONS) {
            EXPECT_TRUE(n->message.contains("Green Acres")) << n->message.toStdString();
        }
    }
    // Still the one create request of the first share: the permissions are checked before a
    // project is made.
    EXPECT_TRUE(cloud.requestsExact("POST", "/project/api/v3/projects/").size() == 1u);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));

    // The user left the organisation.
    notifications.clear();
    // The permission is still missing at this point, and the membership notification has to come
    // all the same.
    cloud.member = false;
    EXPECT_TRUE(shareAndWait(ImageScale::SCALE_100, {open->layer}, nullptr).isEmpty());
    ASSERT_TRUE(hasNotification(notification::Code::NO_LONGER_IN_ORGANIZATION));
    // Only the specific reason may be shown, not the general upload failure in addition.
    EXPECT_FALSE(hasNotification(notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED));
    for (const auto& n : notifications) {
        if (n->code == notification::Code::NO_LONGER_IN_ORGANIZATION) {
            EXPECT_TRUE(n->message.contains("Green Acres")) << n->message.toStdString();
        }
    }
    EXPECT_EQ(cloud.requestsExact("POST", "/project/api/v3/projects/").size(), 1u);
    EXPECT_EQ(deletes().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));

    // A create reply without a project number: failure, and no project 0 is deleted.
    notifications.clear();
    cloud.member = true;
    // Restores the permission removed above, so that this share gets as far as the create request.
    cloud.permissions.push_back("webgis:annotations:write");
    cloud.createReply = "{}";
    EXPECT_TRUE(shareAndWait(ImageScale::SCALE_100, {open->layer}, nullptr).isEmpty());
    EXPECT_TRUE(hasNotification(notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED));
    // Gives a wrongly sent deletion the chance to show up before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(deletes().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));

    // The membership question itself refused: an upload failure, not a membership one.
    notifications.clear();
    cloud.createReply.clear();
    // The prefix covers both the organisation and its permissions, so neither question gets a
    // usable answer.
    cloud.failPath("GET", "/accounts/api/v3/organizations/", 503);
    EXPECT_TRUE(shareAndWait(ImageScale::SCALE_100, {open->layer}, nullptr).isEmpty());
    EXPECT_TRUE(hasNotification(notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED));
    EXPECT_FALSE(hasNotification(notification::Code::NO_LONGER_IN_ORGANIZATION));
    // One from the first share and one from the share with the empty create reply; this last share
    // adds none.
    EXPECT_EQ(cloud.requestsExact("POST", "/project/api/v3/projects/").size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}

// Cancels while a part of a large file is on its way, and expects the cloud project to be deleted,
// with neither a link nor a failure message.
TEST_F(ShareBackendTest, CancelDuringMultipartUploadStopsAndDeletes)
{
    // A surface model of noise, too large for one request.
    const std::string big = (dir.path() / "noise.tif").string();
    // 3700 x 3700 pixels of 4 bytes are about 54.8 million bytes. The corners span 370 m in both
    // directions, which makes pixels of 0.1 m.
    runCommand("gdal_create -q -of GTiff -outsize 3700 3700 -bands 1 -ot Float32 -burn 0 -a_srs EPSG:32615 "
               "-a_ullr 500000 4000000 500370 3999630 " + quoted(big) + " 2>&1");
    ASSERT_TRUE(std::filesystem::exists(big)) << "gdal_create failed";
    // Random values hardly compress, so the file stays large even if it is written again with
    // compression. The result goes to a second file because the first one is the input.
    runCommand("gdal_calc.py --quiet -A " + quoted(big) + " --type=Float32 --overwrite --outfile=" + quoted(big + ".n.tif") +
               " --calc='numpy.random.random(A.shape).astype(numpy.float32)' 2>&1");
    ASSERT_TRUE(std::filesystem::exists(big + ".n.tif"));
    ImageLayer* surface = open->addImageLayer(big + ".n.tif", "Noise", application::ImageLayerType::DSM);
    ASSERT_NE(surface, nullptr);

    // Atomic because the server's handler counts it while the test's wait condition reads it.
    std::atomic<int> parts{0};
    tillora::testing::LoopbackHttpServer s3([&parts](const tillora::testing::HttpRequest& r) {
        tillora::testing::HttpResponse response;
        if (r.method == "POST" && r.target.find("?uploads") != std::string::npos) {
            // The reply that opens a multipart upload; the id U1 is what later requests of this
            // upload would carry.
            response.body = "<InitiateMultipartUploadResult><UploadId>U1</UploadId></InitiateMultipartUploadResult>";
        } else if (r.method == "PUT") {
            // Counted before the delay, so the test sees the first part while its request is still
            // unanswered. The 1.5 seconds leave time to cancel in the middle of the upload.
            ++parts;
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.headers["ETag"] = "\"e\"";
        } else if (r.method == "DELETE") {
            response.status = 204;
            response.reason = "No Content";
        }
        return response;
    });
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(s3.baseUrl()));
    // Does the steps of shareAndWait() by hand, because the test has to act while the share is
    // still running.
    backend = makeBackend();
    QSignalSpy shared(backend.get(), &ShareToCloudBackend::shared);
    backend->share(ImageScale::SCALE_100, "Noise", {surface}, nullptr);
    // Allows two minutes, since the large file has to be prepared before its first part is sent.
    ASSERT_TRUE(waitUntil([&] { return parts > 0; }, 120000));
    ShareToCloudBackendTestAccess::workflow(*backend)->cancel();
    // The end of the workflow and the deletion are awaited separately, as the delete request may
    // arrive later.
    ASSERT_TRUE(waitUntil([&] { return !ShareToCloudBackendTestAccess::isRunning(*backend); }, 60000));
    ASSERT_TRUE(waitUntil([&] { return deletes().size() == 1; }));
    EXPECT_EQ(deletes()[0].target, "/project/api/v3/projects/4711");
    // Looks for a DELETE that names the upload id among all requests the storage server recorded.
    bool aborted = false;
    for (const auto& r : s3.requests())
        aborted = aborted || (r.method == "DELETE" && r.target.find("?uploadId=U1") != std::string::npos);
    EXPECT_FALSE(aborted);  // the upload's requests stop; nothing more goes to S3
    EXPECT_TRUE(shared.isEmpty());
    // The user asked for the cancel, so it must not be reported as a failed upload.
    EXPECT_FALSE(hasNotification(notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED));
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}
