// The records of a share, their JSON, the annotation conversion (attachments kept inside the
// projects folder only), the status forms and the preparation of annotations for the cloud.
#include "ShareCloudTestSupport.h"

#include "cloud/testing/CloudTestSupport.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "zovuvov/CloudDataHelper.h"
#include "ShareToCloudBackendTestAccess.h"
#include "zovuvov/ShareToCloudBackend.h"
#include "zovuvov/ShareToCloudStatus.h"
#include "zovuvov/SharedProjectModel.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using cloud::ShareToCloudStatus;
using Geometry = corv::geometry::Geometry<>;

namespace {

// Gives each test a projects folder under tempDir with small photo files in it, plus one file
// outside it, so attachment paths can be checked against files that really exist.
class ShareRecordsTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        // The location is set before projectsDataPath() is read, so that the data path follows the
        // temporary folder and not the user's own setting.
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString((tempDir / "projects").string()));
        data = ApplicationPaths::projectsDataPath();
        // No separator is added here or in the loop below, so the code relies on the data path
        // ending with one. The folder has to exist before touch(), as QFile creates files but no
        // directories.
        QDir().mkpath(data + "photos");
        // Each name is a case for the conversion: a plain JPEG, an upper-case TIFF extension, a
        // file that is no image, a name with a second dot, and a PNG.
        for (const char* name : {"photos/a.jpg", "photos/photo.TIFF", "photos/notes.txt", "photos/photo.old.jpg",
                                 "photos/b.png"})
            touch(data + name);
        // This file exists, so when the conversion refuses it the cause is its location and not a
        // missing file.
        touch(QString::fromStdString((tempDir / "outside.jpg").string()));
    }
    // Creates the file with one byte in it. A failed ASSERT_TRUE leaves this helper only: the
    // failure is recorded, but the calling set-up goes on.
    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Builds a GeoJSON feature with the same coordinates [1, 2] whatever the type. That is enough
    // here, as the conversion test only compares the geometry with its input.
    static QJsonObject feature(const QString& type, QJsonObject properties)
    {
        return {{"type", "Feature"}, {"geometry", QJsonObject{{"type", type}, {"coordinates", QJsonArray{1, 2}}}},
                {"properties", properties}};
    }
    QString data;
};

// Makes a polygon with one part whose outer ring has exactly outerPoints points, which lets a test
// sit right on the size limit. The ring is not closed by a repeated first point.
Geometry polygon(std::size_t outerPoints, const std::string& name)
{
    Geometry g;
    g.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    for (std::size_t i = 0; i < outerPoints; ++i)
        part.outer.push_back(corv::coordinates::LatLng{10.0 + 0.0001 * double(i), 20.0});
    // The two-point hole gives the preparation something to remove; without it the check for empty
    // holes would prove nothing.
    part.holes.push_back({corv::coordinates::LatLng{10, 20}, corv::coordinates::LatLng{10.1, 20.1}});
    g.parts.push_back(part);
    g.attributes["name"] = name;
    return g;
}

// Makes a geometry of several parts with four outer points each and no holes. Part i starts at (i,
// i), so part 1 starts at latitude 1.0, the value the preparation test expects in the piece named
// "M 1".
Geometry multi(corv::geometry::GeometryKind kind, int parts, const std::string& name, bool attached)
{
    Geometry g;
    g.kind = kind;
    for (int i = 0; i < parts; ++i) {
        corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
        for (int k = 0; k < 4; ++k)
            part.outer.push_back(corv::coordinates::LatLng{i + 0.1 * k, double(i)});
        g.parts.push_back(part);
    }
    g.attributes["name"] = name;
    // The attachment attributes are lists of strings, unlike the name, which is a single text.
    if (attached) {
        g.attributes["attachmentPath"] = std::vector<std::string>{"photos/a.jpg"};
        g.attributes["attachmentName"] = std::vector<std::string>{"a.jpg"};
    }
    return g;
}

// Returns an empty string for a geometry without a name. It uses find() because operator[] would
// insert a missing key and cannot be called on a const map.
std::string nameOf(const Geometry& g)
{
    const auto it = g.attributes.find("name");
    return it == g.attributes.end() ? std::string() : it->second.text;
}

} // namespace

// Checks that each status survives the trip to its display text and back, and that whatever is not
// recognised falls back to FAILED.
TEST(ShareToCloudStatusForms, TextsKeysAndConversions)
{
    struct Row {
        ShareToCloudStatus status;
        const char* text;
        const char* key;
    };
    for (const Row& row : {Row{ShareToCloudStatus::SUCCESS, "Processed", "SUCCESS"},
                           Row{ShareToCloudStatus::FAILED, "Failed", "FAILED"},
                           Row{ShareToCloudStatus::CANCELED, "Canceled", "CANCELED"},
                           Row{ShareToCloudStatus::NO_LONGER_IN_ORGANIZATION, "No longer in organization",
                               "NO_LONGER_IN_ORGANIZATION"},
                           Row{ShareToCloudStatus::INSUFFICIENT_PERMISSIONS, "Insufficient permissions",
                               "INSUFFICIENT_PERMISSIONS"}}) {
        EXPECT_EQ(cloud::shareToCloudStatusText(row.status), row.text);
        EXPECT_EQ(cloud::shareToCloudStatusFromText(row.text), row.status) << row.text;
        EXPECT_EQ(cloud::shareToCloudStatusKey(row.status), row.key);
    }
    // The errors of a failed share never read as a success.
    EXPECT_EQ(cloud::shareToCloudStatusFromText(""), ShareToCloudStatus::FAILED);
    // The match is case-sensitive: "Processed" means SUCCESS, while "processed" is treated like
    // any unknown text.
    EXPECT_EQ(cloud::shareToCloudStatusFromText("processed"), ShareToCloudStatus::FAILED);
    EXPECT_EQ(cloud::shareToCloudStatusFromText("Disk full"), ShareToCloudStatus::FAILED);

    // Success and cancellation keep their meaning; the six error kinds below collapse into FAILED.
    // An AUTHORIZATION_ERROR does not become INSUFFICIENT_PERMISSIONS.
    EXPECT_EQ(cloud::toShareToCloudStatus(cloud::GenericStatus::SUCCESS), ShareToCloudStatus::SUCCESS);
    EXPECT_EQ(cloud::toShareToCloudStatus(cloud::GenericStatus::CANCELED), ShareToCloudStatus::CANCELED);
    for (auto other : {cloud::GenericStatus::AUTHENTICATION_ERROR, cloud::GenericStatus::AUTHORIZATION_ERROR,
                       cloud::GenericStatus::NETWORK_ERROR, cloud::GenericStatus::SSL_ERROR,
                       cloud::GenericStatus::JSON_ERROR, cloud::GenericStatus::OTHER_ERROR})
        EXPECT_EQ(cloud::toShareToCloudStatus(other), ShareToCloudStatus::FAILED);
    // Even 200 gives FAILED, so a success cannot be read from an HTTP code through this function,
    // and 403 gets no status of its own.
    for (int code : {0, 200, 403, 404, 500})
        EXPECT_EQ(cloud::shareToCloudStatusFromHttpCode(code), ShareToCloudStatus::FAILED);
}

TEST_F(ShareRecordsTest, RepliesAndRequestBodies)
{
    // Must come before createProjectJson(), whose owner_uuid is expected to be the organization
    // stored here and is not passed as an argument.
    sharetest::storeOrganization();
    const QJsonObject create = CloudDataHelper::createProjectJson("Field", "WKT");
    EXPECT_EQ(create, (QJsonObject{{"name", "Field"}, {"project_type", "ag"}, {"billing_model", "CLOUD_STANDARD"},
                                   {"coordinate_system", "WKT"}, {"owner_uuid", sharetest::kOrganization}}));

    const auto project = CloudDataHelper::cloudProjectDataFromJson(
        QJsonObject{{"id", 42}, {"name", "n"}, {"coordinate_system", "c"}, {"display_detailed_status", "s"},
                    {"create_date", "2024-05-01T12:34:56.789Z"}, {"s3_base_path", "base/42"}});
    // The reply carries the id as a JSON number, and the record keeps it as text.
    EXPECT_EQ(project.id, "42");
    EXPECT_TRUE(CloudDataHelper::isUsableCloudProject(project));
    // The milliseconds and the UTC zone of the reply must both be kept; reading the time as local
    // would shift it on most machines.
    EXPECT_EQ(project.createDate, QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56, 789), QTimeZone::utc()));
    EXPECT_EQ(project.s3BasePath, "base/42");
    // A reply without a number names no project.
    for (const QJsonObject& reply : {QJsonObject{}, QJsonObject{{"id", "42"}}, QJsonObject{{"id", 0}},
                                     QJsonObject{{"id", -3}}, QJsonObject{{"id", 1e12}}}) {
        // The refused ids are a missing one, a number sent as text, zero, a negative one and 1e12,
        // which is beyond 2147483647, the largest 32-bit int.
        const auto empty = CloudDataHelper::cloudProjectDataFromJson(reply);
        EXPECT_FALSE(CloudDataHelper::isUsableCloudProject(empty)) << empty.id.toStdString();
    }
    // An unusable reply leaves the id as "0" and not empty, so callers should ask
    // isUsableCloudProject() and not test for an empty id.
    EXPECT_EQ(CloudDataHelper::cloudProjectDataFromJson({}).id, "0");
    EXPECT_FALSE(CloudDataHelper::cloudProjectDataFromJson({}).createDate.isValid());

    const QJsonObject full{{"access_key", "A"}, {"secret_key", "S"}, {"session_token", "T"}, {"bucket", "b"},
                           {"region", "r"}, {"endpoint_override", "e"}, {"is_bucket_accelerated", true}};
    const auto credentials = CloudDataHelper::s3CredentialsFromJson(full);
    EXPECT_TRUE(CloudDataHelper::isUsableCredentials(credentials));
    EXPECT_TRUE(credentials.isBucketAccelerated);
    EXPECT_EQ(credentials.endpointOverride, "e");
    for (const char* missing : {"access_key", "secret_key", "session_token", "bucket", "region"}) {
        // A fresh copy for each round, so that exactly one of the five required fields is missing
        // at a time.
        QJsonObject partial = full;
        partial.remove(missing);
        EXPECT_FALSE(CloudDataHelper::isUsableCredentials(CloudDataHelper::s3CredentialsFromJson(partial))) << missing;
    }
    EXPECT_FALSE(CloudDataHelper::s3CredentialsFromJson({}).isBucketAccelerated);

    // Each key is the base path, a slash and a fixed file name, so "B" gives "B/DSM.tif".
    const auto keys = CloudDataHelper::s3KeysFromBasePath("B");
    EXPECT_EQ(keys.dsm, "B/DSM.tif");
    EXPECT_EQ(keys.ndvi, "B/NDVI.tif");
    EXPECT_EQ(keys.orthomosaic, "B/Orthomosaic.tif");
    // The second flag alone selects NDVI, although NDVI comes last in the array when three outputs
    // are sent. The order of the flags therefore differs from the order of the entries.
    EXPECT_EQ(CloudDataHelper::outputsJson(keys, false, true, false),
              (QJsonObject{{"outputs", QJsonArray{QJsonObject{{"output", "B/NDVI.tif"}, {"output_type", "ndvi"}}}}}));
    // With nothing selected the body still has its "outputs" key, holding an empty array.
    EXPECT_EQ(CloudDataHelper::outputsJson(keys, false, false, false), (QJsonObject{{"outputs", QJsonArray{}}}));
    const QJsonArray all = CloudDataHelper::outputsJson(keys, true, true, true).value("outputs").toArray();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].toObject().value("output_type"), "ortho");
    EXPECT_EQ(all[1].toObject().value("output_type"), "dsm");
    EXPECT_EQ(all[2].toObject().value("output_type"), "ndvi");

    cloud::entities::ShareToCloudData record;
    record.cloudProject.s3BasePath = "P";
    // The test creates no file at this path: hasDsm() answers from the path that was set.
    record.setDsmPath("/tmp/x");
    // The keys are derived from s3BasePath, so this call has to follow the assignment of the base
    // path.
    record.updateKeys();
    EXPECT_EQ(record.keys.orthomosaic, "P/Orthomosaic.tif");
    EXPECT_TRUE(record.hasDsm());
    EXPECT_FALSE(record.hasOrthomosaic());
    // Resetting clears both the local paths and the derived keys, so nothing of one share carries
    // over into the next.
    record.reset();
    EXPECT_FALSE(record.hasDsm());
    EXPECT_TRUE(record.keys.dsm.isEmpty());
}

TEST_F(ShareRecordsTest, AnnotationPropertiesAndColours)
{
    auto properties = [](QJsonObject in, bool polygon) { return CloudDataHelper::annotationProperties(in, polygon); };
    // A six-digit colour is put in upper case and gets FF as its alpha: "#12ab34" becomes
    // "#12AB34FF". A missing description is sent as an empty string, and a polygon repeats its
    // colour as the fill.
    EXPECT_EQ(properties({{"name", "A"}, {"color", "#12ab34"}}, true),
              (QJsonObject{{"name", "A"}, {"description", ""}, {"color", "#12AB34FF"}, {"color_fill", "#12AB34FF"}}));
    EXPECT_EQ(properties({{"color", "#12ab34"}}, false).value("color_fill"), QJsonValue::Undefined);
    // The default colour gets the alpha too but keeps its lower-case digits, so a comparison with
    // it must be exact.
    EXPECT_EQ(properties({}, false).value("color"), "#40c4ffFF");
    // Eight digits already include an alpha, so no FF is added.
    EXPECT_EQ(properties({{"color", "#aabbccdd"}}, false).value("color"), "#AABBCCDD");
}

TEST_F(ShareRecordsTest, ConversionKeepsOneEntryPerFeatureAndOnlySafeAttachments)
{
    // The position of each feature matters, because the checks below refer to these indexes. Index
    // 1 has no geometry; indexes 3 to 8 each have a different reason to end up without an
    // attachment.
    const QJsonArray features{
        feature("Polygon", {{"name", "two"}, {"attachmentPath", QJsonArray{"photos/a.jpg", "photos/b.png"}}}),
        QJsonObject{{"type", "Feature"}, {"properties", QJsonObject{}}},
        feature("Point", {{"name", "tiff"}, {"attachmentPath", QJsonArray{"photos/photo.TIFF"}}}),
        feature("Point", {{"attachmentPath", QJsonArray{"photos/notes.txt"}}}),
        feature("Point", {{"attachmentPath", QJsonArray{"photos/photo.old.jpg"}}}),
        feature("Point", {{"attachmentPath", QJsonArray{"../outside.jpg"}}}),
        feature("Point", {{"attachmentPath", QJsonArray{QString::fromStdString((tempDir / "outside.jpg").string())}}}),
        feature("Point", {{"attachmentPath", QJsonArray{"photos/missing.jpg"}}}),
        feature("Point", {{"attachmentPath", QJsonArray{}}}),
        feature("LineString", {{"name", "png"}, {"attachmentPath", QJsonArray{"photos/b.png"}}}),
    };
    const auto converted =
        CloudDataHelper::convertAnnotations("42", {{"features", features}}, "bucket", "eu-west-1", "base/42");
    ASSERT_EQ(converted.features.size(), features.size());
    // The feature without geometry becomes an empty object instead of being dropped, so the output
    // indexes still match the input.
    EXPECT_TRUE(converted.features[1].toObject().isEmpty());
    const QJsonObject first = converted.features[0].toObject();
    EXPECT_EQ(first.value("entity_id"), "42");
    EXPECT_EQ(first.value("entity_type"), "Project");
    EXPECT_EQ(first.value("geometry"), features[0].toObject().value("geometry"));
    // The feature lists two photos but only the first, a.jpg, is attached.
    EXPECT_EQ(first.value("attachments"),
              (QJsonArray{QJsonObject{{"display_type", "image"},
                                      {"mime_type", "image/jpeg"},
                                      {"source", QJsonObject{{"s3_key", "base/42/photos/a.jpg"},
                                                             {"s3_bucket", "bucket"},
                                                             {"s3_region", "eu-west-1"}}}}}));
    // The TIFF is announced as a PNG and its key changes with it: "photos/photo.TIFF" becomes
    // "base/42/photo.png", without the photos folder that the other keys keep.
    const QJsonObject tiff = converted.features[2].toObject().value("attachments").toArray().first().toObject();
    EXPECT_EQ(tiff.value("mime_type"), "image/png");
    EXPECT_EQ(tiff.value("source").toObject().value("s3_key"), "base/42/photo.png");
    // In order: not an image, a second dot in the name, a path climbing out of the folder, an
    // absolute path outside it, a missing file and an empty list. The feature itself stays; only
    // its attachments are left out.
    for (int i : {3, 4, 5, 6, 7, 8})
        EXPECT_FALSE(converted.features[i].toObject().contains("attachments")) << i;
    EXPECT_EQ(converted.features[9].toObject().value("attachments").toArray().first().toObject().value("mime_type"),
              "image/png");
    // The three uploads come from features 0, 2 and 9, in that order. Each is a pair of the local
    // file and its S3 key.
    ASSERT_EQ(converted.attachments.size(), 3);
    EXPECT_EQ(converted.attachments[0], (QStringList{QFileInfo(data + "photos/a.jpg").absoluteFilePath(),
                                                     "base/42/photos/a.jpg"}));
    EXPECT_EQ(converted.attachments[1][1], "base/42/photo.png");
    EXPECT_EQ(converted.attachments[2][1], "base/42/photos/b.png");

    // Without S3 details nothing is attached.
    EXPECT_TRUE(CloudDataHelper::convertAnnotations("42", {{"features", features}}, "", "r", "b").attachments.isEmpty());
    EXPECT_TRUE(CloudDataHelper::convertAnnotations("42", {}, "b", "r", "b").features.isEmpty());
}

TEST_F(ShareRecordsTest, ProjectLinkNeedsAnId)
{
    // With no host configured the link is the path alone, without a scheme or host.
    sharetest::setDeployment("AccountHost", "");
    EXPECT_EQ(CloudDataHelper::projectLink("42").toString(), "/dataset/42/map/");
    sharetest::setDeployment("AccountHost", "https://cloud.example.org");
    EXPECT_EQ(CloudDataHelper::projectLink("42").toString(), "https://cloud.example.org/dataset/42/map/");
    // "0" still gives a link, although it is the id of an unusable project; only an empty id gives
    // an empty link.
    EXPECT_EQ(CloudDataHelper::projectLink("0").toString(), "https://cloud.example.org/dataset/0/map/");
    EXPECT_TRUE(CloudDataHelper::projectLink("").isEmpty());
    // A plain http cloud on another machine is no cloud web base: the link is the bare path.
    sharetest::setDeployment("AccountHost", "http://cloud.example.org");
    EXPECT_EQ(CloudDataHelper::projectLink("42").toString(), "/dataset/42/map/");
}

TEST_F(ShareRecordsTest, SharedProjectsModelStartsEmpty)
{
    cloud::models::SharedProjectModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // An empty model has no row 0, so index(0) is invalid and data() must answer with an invalid
    // QVariant.
    EXPECT_FALSE(model.data(model.index(0), cloud::models::SharedProjectModel::NameRole).isValid());
    // Qt::UserRole is 256, so the model's own roles start at 257. Views look the fields up by
    // these names, so renaming one breaks its users.
    EXPECT_EQ(model.roleNames().value(257), "name");
    EXPECT_EQ(model.roleNames().value(258), "shareLink");
    EXPECT_EQ(model.roleNames().value(259), "uploadDateTime");
}

TEST(ShareAnnotationPreparation, LimitsSplitsAndHoles)
{
    // The limit applies to the outer ring: 999 points pass and 1000 do not. The kept polygon would
    // have 1001 points with its hole, so hole points are not counted.
    QList<Geometry> input{polygon(999, "kept"), polygon(1000, "dropped"),
                          multi(corv::geometry::MULTIPOLYGON, 2, "A", true),
                          multi(corv::geometry::MULTIPOINT, 3, "M", true),
                          multi(corv::geometry::MULTIPOLYGON, 3, "B", false), polygon(4, "last")};
    const QList<Geometry> out = ShareToCloudBackendTestAccess::prepareAnnotations(input);
    std::vector<std::string> names;
    for (const Geometry& g : out)
        names.push_back(nameOf(g));
    // The first point of the split multi-point takes its old place between "kept" and "last", and
    // its other points go to the end. The multi-polygons leave their place altogether, and their
    // pieces follow after the points, although "A" came before "M" in the input.
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "M 0", "last", "M 1", "M 2", "A 0", "A 1", "B 0", "B 1", "B 2"}));
    for (const Geometry& g : out) {
        EXPECT_NE(g.kind, corv::geometry::MULTIPOLYGON);
        EXPECT_NE(g.kind, corv::geometry::MULTIPOINT);
        for (const auto& part : g.parts)
            EXPECT_TRUE(part.holes.empty()) << nameOf(g);
    }
    // A name that is not in the output also gives false, so the negative checks below depend on
    // the list of names compared above.
    auto attached = [&](const std::string& name) {
        for (const Geometry& g : out)
            if (nameOf(g) == name)
                return g.attributes.count("attachmentPath") > 0;
        return false;
    };
    // When a geometry is split, its attachment stays with piece 0 and is taken off the others.
    EXPECT_TRUE(attached("A 0"));
    EXPECT_FALSE(attached("A 1"));
    EXPECT_TRUE(attached("M 0"));
    EXPECT_FALSE(attached("M 1"));
    EXPECT_FALSE(attached("M 2"));
    // The point of a split multi-point is its part's first point.
    EXPECT_DOUBLE_EQ(out[3].point.latitude, 1.0);
}
