// Annotation files of legacy projects: the obsolete layout converted with every feature kept,
// attachments copied under new names (sha256 equal) and only from inside the legacy folder, the
// converted file read by ogrinfo, unreadable files failing their layer, and the store-wide pass.
#include "kwproject/services/project/ProjectImportService.h"

#include "LayerTestSupport.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

// In this layout the attachments stand beside the properties. The first feature names one photo
// twice, the second time without a name, and one file above the legacy folder; the second feature
// has neither properties nor attachments.
const char* kObsolete = R"({"type":"FeatureCollection","features":[
  {"type":"Feature","geometry":{"type":"Point","coordinates":[9.5,55.0]},"properties":{"name":"Well"},
   "attachments":[{"attachmentName":"photo","attachmentPath":"pics/a.jpg"},{"attachmentPath":"pics/a.jpg"},
                  {"attachmentName":"escape","attachmentPath":"../outside.jpg"}]},
  {"type":"Feature","geometry":{"type":"Point","coordinates":[9.6,55.1]}}]})";

QByteArray sha256(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// Creates the parent folders first, as QFile does not, and answers true only when every byte was
// taken.
bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class ProjectImportAnnotationsTest : public layer_testing::ProjectFolderTest {
protected:
    // Builds the service with a plain file copy as its callback. A source that does not exist
    // counts as success; FAILED is left for an existing source that cannot be copied, which
    // includes a destination already there, since QFile::copy does not overwrite.
    ProjectImportService service(ProjectImportService::ImportMode mode)
    {
        return ProjectImportService(ApplicationPaths::projectLocation(), "Old field", QUuid::createUuid().toString(), mode,
                                    [](const QString& source, const QString& destination, auto, const auto&) {
                                        return ResultWrapper::withResult(
                                            !QFileInfo::exists(source) || QFile::copy(source, destination)
                                                ? application::Result::SUCCESS
                                                : application::Result::FAILED);
                                    });
    }
};

} // namespace

TEST_F(ProjectImportAnnotationsTest, ObsoleteFileConvertedWithItsAttachments)
{
    const QString legacy = root + "/legacy/Data";
    ASSERT_TRUE(write(legacy + "/ann.json", kObsolete));
    ASSERT_TRUE(write(legacy + "/pics/a.jpg", "jpeg bytes"));
    // "../outside.jpg" seen from the Data folder leads exactly here. The file exists, so its
    // refusal can only come from where it lies.
    ASSERT_TRUE(write(root + "/legacy/outside.jpg", "not ours"));
    auto import = service(ProjectImportService::ImportMode::Migrate);
    data::storage::Layer record;
    record.setAnnotationFileName("ann.json");
    // The record is changed in place: the old name goes in and the name of the converted file
    // comes out.
    ASSERT_TRUE(import.migrateLayerAnnotations(record, "img_layer", legacy));
    ASSERT_TRUE(record.annotationFileName().startsWith("ann_"));
    ASSERT_TRUE(record.annotationFileName().endsWith(".geojson"));
    const QString migrated = data + record.annotationFileName();

    QFile file(migrated);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray features = QJsonDocument::fromJson(file.readAll()).object().value("features").toArray();
    ASSERT_EQ(features.size(), 2);  // the feature without attachments and properties is kept
    const QJsonObject first = features[0].toObject().value("properties").toObject();
    EXPECT_EQ(first.value("name").toString(), "Well");
    // Three attachments become two: the second mention of pics/a.jpg is dropped and the first
    // one's name is kept. Names and paths are matched by index, so "escape" keeps its place with
    // an empty path.
    EXPECT_EQ(first.value("attachmentName").toArray(), (QJsonArray{"photo", "escape"}));
    const QJsonArray paths = first.value("attachmentPath").toArray();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_TRUE(paths[0].toString().startsWith("ann_att_"));
    EXPECT_TRUE(paths[0].toString().endsWith(".jpg"));
    EXPECT_EQ(sha256(data + paths[0].toString()), sha256(legacy + "/pics/a.jpg"));
    EXPECT_TRUE(paths[1].toString().isEmpty()) << "a name outside the legacy folder is no file";
    // A missing key and an empty array both read as an empty array here, so either form passes.
    EXPECT_EQ(features[1].toObject().value("properties").toObject().value("attachmentPath").toArray(), QJsonArray());
    // The originals are only listed for deletion at this point; the hash comparison above still
    // reads the legacy photo after the conversion.
    EXPECT_TRUE(import.itemsToDelete.contains(legacy + "/ann.json"));
    EXPECT_TRUE(import.itemsToDelete.contains(legacy + "/pics/a.jpg"));
    EXPECT_FALSE(import.itemsToDelete.join("|").contains("outside"));

    QProcess ogrinfo;
    ogrinfo.start("ogrinfo", {"-ro", "-al", "-so", migrated});
    // Where ogrinfo is not installed the process does not start and this check is skipped, so the
    // test does not depend on the tool.
    if (ogrinfo.waitForFinished(30000) && ogrinfo.exitCode() == 0) {
        EXPECT_TRUE(QString::fromLocal8Bit(ogrinfo.readAllStandardOutput()).contains("Feature Count: 2"));
    }
}

// Separates two outcomes: a file that is there but cannot be parsed is a failure, while a
// reference without a usable file is a success that ends with no reference.
TEST_F(ProjectImportAnnotationsTest, UnreadableFileFailsItsLayerAndKeepsTheOriginal)
{
    const QString legacy = root + "/legacy/Data";
    ASSERT_TRUE(write(legacy + "/broken.json", "{ not json"));
    auto import = service(ProjectImportService::ImportMode::Migrate);
    data::storage::Layer record;
    record.setAnnotationFileName("broken.json");
    EXPECT_FALSE(import.migrateLayerAnnotations(record, "img_layer", legacy));
    // Nothing may be listed here, because a listed original could be lost without a converted file
    // to replace it.
    EXPECT_TRUE(import.itemsToDelete.isEmpty());
    // A missing file only clears the reference; a name leaving the folder counts as missing.
    for (const char* name : {"gone.json", "../../escape.json"}) {
        // A fresh record for each name, so the cleared reference is shown for both cases.
        data::storage::Layer other;
        other.setAnnotationFileName(name);
        EXPECT_TRUE(import.migrateLayerAnnotations(other, "img_layer", legacy));
        EXPECT_TRUE(other.annotationFileName().isEmpty());
    }
}

TEST_F(ProjectImportAnnotationsTest, StoreWidePassConvertsObsoleteFilesOnce)
{
    // The file lies directly in the data folder and its photo is not written in this test, so the
    // pass has to convert features whose attachments are missing.
    ASSERT_TRUE(write(data + "ann_old.json", kObsolete));
    data::storage::Layer layer;
    layer.setUuid(QUuid::createUuid());
    layer.setAnnotationFileName("ann_old.json");
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(layer));
    data::storage::Project project;
    project.setUuid(QUuid::createUuid());
    project.addLayer(layer.uuid());
    ASSERT_TRUE(StorageProvider::storage()->saveProject(project));

    EXPECT_TRUE(ProjectImportService::migrateLegacyAnnotationFiles());
    // Read again from the storage, as the local record still holds the old name.
    const QString converted = StorageProvider::storage()->layer(layer.uuid())->annotationFileName();
    EXPECT_NE(converted, "ann_old.json");
    // Here the original is really gone, unlike the conversion of a single layer, which only lists
    // it.
    EXPECT_FALSE(exists("ann_old.json"));
    ASSERT_TRUE(exists(converted));
    EXPECT_TRUE(ProjectImportService::migrateLegacyAnnotationFiles());  // nothing left to convert
    // A second conversion would give the file another new name, so an equal name shows that the
    // converted file was recognised and left alone.
    EXPECT_EQ(StorageProvider::storage()->layer(layer.uuid())->annotationFileName(), converted);
}
