/*
 * Writes annotation files and their attachments into a temporary data folder and checks what the
 * annotation, layer and project services report about them. A fixture helper turns lists of title
 * and path pairs into a GeoJSON file, and the services then look it up by file name or full path.
 * Tests that need layers or a project install a JsonStorage in StorageProvider, which is static
 * state, so they set it back to null when they end. Two tests also read the written file with
 * ogrinfo where it is installed, so the format is judged by a second reader.
 */
#include "kwproject/services/AnnotationService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "ProjectDataFolder.h"
#include "core/StorageProvider.h"
#include "geometryio/ShapeFileWrapper.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
class AnnotationServiceTest : public ProjectDataFolderTest {
protected:
    // Fills a file with the letter x, so a "picture" made here has a name and an exact size but no
    // image content. The checks built on it can therefore rest on existence and byte counts, not
    // on decoding. The name is appended straight to data, which has to end in a slash. QFile
    // closes in its destructor, so the size is on disk when the helper returns.
    void touch(const QString& name, int bytes)
    {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    // One point annotation per attachment list, written as the layer's items controller does.
    QString writeFile(const QString& name, const QList<QList<QPair<QString, QString>>>& annotations)
    {
        corv::geometryio::LatLngGroup group;
        int n = 0;
        for (const auto& attachments : annotations) {
            // The latitude uses n before the next line increments it: the first point lies at 55,
            // 9 and is called "Annotation 1", the second at 56, 9 and is called "Annotation 2".
            EditableAnnotationItem item(nullptr, application::GeometryType::POINT, QGeoCoordinate(55.0 + n, 9.0));
            item.setDisplayName(QString("Annotation %1").arg(++n));
            item.setDescription("Looked at");
            // The pairs hold the title first and the path second, while addAttachment takes the
            // path first.
            for (const auto& [title, path] : attachments) {
                item.attachmentModel()->addAttachment(path, title);
            }
            group.push_back(item.toFeature(true));
        }
        const QString path = data + name;
        // An ASSERT macro needs a void function, so a failed write is recorded here and the path
        // is returned all the same.
        EXPECT_TRUE(corv::geometryio::writeGeometryGroup(path.toStdString(), group));
        return path;
    }
};
} // namespace

// Availability depends on pictures: a missing text attachment is tolerated, a missing image is
// not.
TEST_F(AnnotationServiceTest, MissingPicturesMakeTheFileUnavailable)
{
    touch("ann_att_a.png", 10);
    // ann_att_gone.txt is never created, yet this file must still count as available because the
    // missing attachment is no image.
    writeFile("ann_ok.geojson", {{{"A", "ann_att_a.png"}, {"Notes", "ann_att_gone.txt"}}});
    // The first annotation is complete and the second lacks its picture, so the check has to look
    // beyond the first feature.
    writeFile("ann_gone.geojson", {{{"A", "ann_att_a.png"}}, {{"B", "ann_att_b.jpg"}}});
    auto* service = AnnotationService::instance();
    EXPECT_FALSE(service->hasUnavailableDataItems("ann_ok.geojson"));
    EXPECT_TRUE(service->hasUnavailableDataItems("ann_gone.geojson"));
    EXPECT_TRUE(service->hasUnavailableDataItems("ann_never_written.geojson"));
    // An empty name means there is no annotation file, hence nothing that could be missing.
    EXPECT_FALSE(service->hasUnavailableDataItems(QString()));
    // The parent step makes the name unavailable even though ann_ok.geojson exists in the data
    // folder itself.
    EXPECT_TRUE(service->hasUnavailableDataItems("../ann_ok.geojson"));

    // A file that is no vector file counts as available, and the file service says why.
    touch("ann_broken.geojson", 40);
    std::ostringstream log;
    // The log keeps a pointer to this local stream, so it has to be detached before the stream
    // goes out of scope.
    corv::utils::setLogConsoleStream(&log);
    EXPECT_FALSE(service->hasUnavailableDataItems("ann_broken.geojson"));
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_NE(log.str().find("Cannot parse shape file meta data: "), std::string::npos) << log.str();
}

// Listing has three separate results: the attachments, their total size, and a flag for missing
// images. The options and the shared set change the first two independently.
TEST_F(AnnotationServiceTest, ListingCountsEachFileOnceAndNeverLeavesTheDataFolder)
{
    touch("ann_att_a.png", 100);
    touch("ann_att_b.png", 7);
    QFile outside(dir.path() + "/projects/secret.png");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(QByteArray(1000, 's'));
    // Closing flushes the 1000 bytes. If the file were counted by mistake, the totals below would
    // be off by that amount.
    outside.close();
    const QString first = writeFile("ann_1.geojson", {{{"A", "ann_att_a.png"}, {"Missing", "ann_att_m.png"}}});
    const QString second = writeFile(
        "ann_2.geojson", {{{"A again", "ann_att_a.png"}, {"B", "ann_att_b.png"}, {"Secret", outside.fileName()},
                           {"Climb", "../secret.png"}}});
    auto* service = AnnotationService::instance();

    const auto plain = service->listAttachments(first, nullptr, 0);
    // ann_att_m.png is absent, so by default it is left out of the list and shows up in
    // missingImage alone. With ListMissing it becomes the second entry.
    EXPECT_EQ(plain.attachments.size(), 1);
    EXPECT_TRUE(plain.missingImage);
    EXPECT_EQ(plain.totalSize, 100);
    EXPECT_EQ(service->listAttachments(first, nullptr, AnnotationService::ListMissing).attachments.size(), 2);

    // The set carries names from one call to the next, which is how the second listing knows that
    // ann_att_a.png was already counted.
    QSet<QString> seen;
    const auto a = service->listAttachments(first, &seen, AnnotationService::CountOnce);
    const auto b = service->listAttachments(second, &seen, AnnotationService::CountOnce);
    // The first file brings 100 bytes for ann_att_a.png. The second adds 7 for ann_att_b.png and
    // nothing for the repeated picture, giving 107. The repeat is still listed, so b has two
    // entries.
    EXPECT_EQ(a.totalSize + b.totalSize, 107);
    EXPECT_EQ(b.attachments.size(), 2); // the outside file is never listed
    // The two paths outside the folder are dropped without being reported as missing images.
    EXPECT_FALSE(b.missingImage);
    EXPECT_EQ(service->listAttachments(dir.path() + "/none.geojson", nullptr, 0).attachments.size(), 0);
}

// No annotation file is written here, so the answer has to come from the stored layers and not
// from the disk.
TEST_F(AnnotationServiceTest, FilesReferencedByTwoLayersAreShared)
{
    auto* storage = new json_storage::JsonStorage(1);
    ASSERT_TRUE(storage->open(dir.path() + "/db/"));
    StorageProvider::setStorage(storage);
    for (const char* file : {"ann_x.geojson", "ann_x.geojson", "ann_y.geojson"}) {
        data::storage::Layer layer;
        // A fresh id per round makes the two ann_x.geojson entries two different layers, which is
        // what sharing means.
        layer.setUuid(QUuid::createUuid());
        layer.setAnnotationFileName(QString::fromLatin1(file));
        ASSERT_TRUE(storage->saveLayer(layer));
    }
    EXPECT_TRUE(AnnotationService::instance()->isAnnotationFileShared("ann_x.geojson"));
    EXPECT_FALSE(AnnotationService::instance()->isAnnotationFileShared("ann_y.geojson"));
    StorageProvider::setStorage(nullptr);
}

TEST_F(AnnotationServiceTest, OgrinfoReadsTheAnnotationFileBack)
{
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (ogrinfo.isEmpty()) {
        GTEST_SKIP() << "ogrinfo not installed";
    }
    // The second annotation has no attachments, so the file mixes filled and empty attachment
    // lists.
    const QString path = writeFile("ann_check.geojson", {{{"Gate", "ann_att_g.png"}}, {}});
    QProcess process;
    // With -al and -so ogrinfo prints the feature count and field definitions of the layers,
    // without the features themselves.
    process.start(ogrinfo, {"-al", "-so", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString summary = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(summary.contains("Feature Count: 2")) << summary.toStdString();
    for (const char* field : {"name", "creationDate", "color", "description", "attachmentName", "attachmentPath"}) {
        EXPECT_TRUE(summary.contains(QString(field) + ": ")) << field;
    }
    // Without -so the features are printed too. The same QProcess can be started again because the
    // first run has finished.
    process.start(ogrinfo, {"-al", "-q", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString content = QString::fromUtf8(process.readAllStandardOutput());
    // The order is longitude before latitude, so the coordinate (55, 9) reads as POINT (9 55).
    EXPECT_TRUE(content.contains("POINT (9 55)")) << content.toStdString();
    // ogrinfo prints a string list as its length, a colon and the entries, so a single path must
    // appear with the prefix 1.
    EXPECT_TRUE(content.contains("attachmentPath (StringList) = (1:ann_att_g.png)")) << content.toStdString();
}

// The Danish fields imported as annotations, one edited on its working copy, saved as an
// annotation file and read back: by our reader and by ogrinfo.
TEST_F(AnnotationServiceTest, DanishFieldsRoundTripThroughAnAnnotationFile)
{
    TILLORA_REQUIRE_SHARED_DATA(danish, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    std::vector<std::unique_ptr<AnnotationItem>> annotations;
    double total = 0.0;
    for (auto& record : corv::geometryio::readVectorFile(danish.string())) {
        std::unique_ptr<LayerItem> item(
            VisualGeometryFactory::createLayerItem(std::move(record), nullptr, geometry::VisualGeometryType::ANNOTATION));
        // This check has to come before the static_cast below, which would not notice an item of
        // another type.
        ASSERT_NE(qobject_cast<AnnotationItem*>(item.get()), nullptr);
        total += item->geometry()->sizeInMetric();
        // release() hands the item over to the vector's unique_ptr, so it keeps exactly one owner.
        annotations.emplace_back(static_cast<AnnotationItem*>(item.release()));
    }
    ASSERT_EQ(annotations.size(), 100u);
    // Sizes are in square metres, and dividing by 10000 gives hectares.
    EXPECT_NEAR(total / 10000.0, 264.0097, 0.01);
    EXPECT_NEAR(annotations.front()->geometry()->sizeInMetric(), 40399.4, 1.0);

    // Moving the first field 0.001 degrees north on a working copy keeps its area.
    EditableAnnotationItem working(annotations.front().get());
    working.geometry()->movePoints(0.001, 0.0);
    working.setDescription("Drained in spring");
    EXPECT_TRUE(working.hasChanges(annotations.front().get()));
    // Meridians converge towards the pole, so the shift shrinks the field by roughly 1 square
    // metre at Danish latitudes. The tolerance of 5 leaves room for that.
    EXPECT_NEAR(working.geometry()->sizeInMetric(), 40399.4, 5.0);

    corv::geometryio::LatLngGroup group;
    // The edited copy takes the place of the first original and the loop starts at 1, so the count
    // stays 100 and the edited field is the first record read back.
    group.push_back(working.toFeature(true));
    for (std::size_t i = 1; i < annotations.size(); ++i) {
        group.push_back(annotations[i]->toFeature(true));
    }
    const QString path = data + "ann_danish.geojson";
    ASSERT_TRUE(corv::geometryio::writeGeometryGroup(path.toStdString(), group));

    double readBack = 0.0;
    QString description;
    const auto records = corv::geometryio::readVectorFile(path.toStdString());
    ASSERT_EQ(records.size(), 100u);
    for (const auto& record : records) {
        // Unlike at the import, the annotation type is not named here, and the item must still
        // come out as an annotation.
        std::unique_ptr<LayerItem> item(VisualGeometryFactory::createLayerItem(record, nullptr, {}));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->geometry()->visualType(), geometry::VisualGeometryType::ANNOTATION);
        readBack += item->geometry()->sizeInMetric();
    }
    helpers::geometry::geometryTextAttribute(records.front(), "description", description);
    EXPECT_EQ(description, "Drained in spring");
    // The tolerance of 0.01 hectares is 100 square metres, far more than moving one field changes.
    EXPECT_NEAR(readBack / 10000.0, 264.0097, 0.01);

    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (ogrinfo.isEmpty()) {
        // The round trip is already checked at this point, so the test ends as passed instead of
        // skipped.
        return;
    }
    QProcess process;
    process.start(ogrinfo, {"-al", "-so", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString summary = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(summary.contains("Feature Count: 100")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("visualType: String")) << summary.toStdString();
}

TEST_F(AnnotationServiceTest, LayerListingAndAvailabilityCoverTheAttachments)
{
    auto* storage = new json_storage::JsonStorage(1);
    ASSERT_TRUE(storage->open(dir.path() + "/db/"));
    StorageProvider::setStorage(storage);
    touch("ann_att_a.png", 100);
    touch("ann_att_b.png", 7);
    writeFile("ann_items.geojson",
              {{{"A", "ann_att_a.png"}, {"Climb", "../secret.png"}}, {{"B", "ann_att_b.png"}, {"Gone", "ann_att_m.png"}}});
    // The length of the generated GeoJSON is taken from the disk, so the expected sums do not
    // depend on how it is formatted.
    const qint64 itemsSize = QFileInfo(data + "ann_items.geojson").size();
    data::storage::Layer first;
    first.setUuid(QUuid::createUuid());
    first.setAnnotationFileName("ann_items.geojson");
    ASSERT_TRUE(storage->saveLayer(first));
    data::storage::Layer second;
    second.setUuid(QUuid::createUuid());
    second.setAnnotationFileName("ann_items.geojson");
    ASSERT_TRUE(storage->saveLayer(second));
    const QString firstId = data::storage::uuidToString(first.uuid());
    const QString secondId = data::storage::uuidToString(second.uuid());
    auto& layers = LayerService::instance();

    // One call of listFilesFromLayer with the names and the total it must give. Of the
    // attachments, ann_att_a.png and ann_att_b.png add 100 + 7 = 107 bytes; a missing picture can
    // be listed but adds nothing. In the row {2, 8} the items file is not named, yet its size is
    // still part of the total.
    struct Case {
        ListFilesOptions options;
        QSet<QString> files;
        qint64 size;
    };
    const QList<Case> cases = {
        {{0, 0}, {"ann_items.geojson", "ann_att_a.png", "ann_att_b.png"}, itemsSize + 107},
        {{1, 0}, {"ann_items.geojson", "ann_att_a.png", "ann_att_b.png", "ann_att_m.png"}, itemsSize + 107},
        {{2, 8}, {"ann_att_a.png", "ann_att_b.png"}, itemsSize + 107},
        {{2, 4}, {"ann_items.geojson"}, itemsSize},
        {{4, 1}, {"ann_items.geojson", "ann_att_a.png", "ann_att_b.png"}, itemsSize + 107},
    };
    for (const Case& c : cases) {
        // A new set for each case keeps names seen in one from lowering the sizes of the next.
        QSet<QString> seen;
        const auto listed = layers.listFilesFromLayer(firstId, seen, c.options);
        EXPECT_EQ(listed.files, c.files) << c.options.mode << "/" << c.options.kinds;
        EXPECT_EQ(listed.totalSize, c.size) << c.options.mode << "/" << c.options.kinds;
        // A picture is missing: reported when the attachments are listed.
        EXPECT_EQ(listed.hasMissingFiles, c.files.contains("ann_att_a.png"));
    }
    // Deduplicated across two layers sharing the items file: sizes counted once.
    QSet<QString> seen;
    const auto a = layers.listFilesFromLayer(firstId, seen, {8, 0});
    const auto b = layers.listFilesFromLayer(secondId, seen, {8, 0});
    EXPECT_EQ(a.totalSize, itemsSize + 107);
    // Everything the second layer refers to was counted for the first, so its size is 0 while its
    // file names are still returned.
    EXPECT_EQ(b.totalSize, 0);
    EXPECT_TRUE(b.files.contains("ann_att_a.png"));

    // Availability: the missing picture makes the layer unavailable; with it back, available.
    EXPECT_TRUE(layers.layerHasUnavailableDataItems(firstId));
    // One byte that is no image is enough, since availability asks whether the file exists.
    touch("ann_att_m.png", 1);
    EXPECT_FALSE(layers.layerHasUnavailableDataItems(firstId));
    // Now the attachments are present but the items file itself is gone, which also makes the
    // layer unavailable.
    QFile::remove(data + "ann_items.geojson");
    EXPECT_TRUE(layers.layerHasUnavailableDataItems(firstId));
    StorageProvider::setStorage(nullptr);
}

// Deleting a project also removes its layer's annotation file and attachments, and what could not
// be removed is handed back to the caller.
TEST_F(AnnotationServiceTest, DeletingAProjectNamesTheAttachmentsLeftBehindAsStored)
{
    auto* storage = new json_storage::JsonStorage(1);
    ASSERT_TRUE(storage->open(dir.path() + "/db/"));
    StorageProvider::setStorage(storage);
    touch("ann_del_a.png", 10);
    ASSERT_TRUE(QDir().mkpath(data + "ann_del_folder.png"));  // not a file: the deletion refuses it
    writeFile("ann_del.geojson", {{{"A", "ann_del_a.png"}, {"Folder", "ann_del_folder.png"}}});
    data::storage::Layer layer;
    layer.setUuid(QUuid::createUuid());
    layer.setAnnotationFileName("ann_del.geojson");
    ASSERT_TRUE(storage->saveLayer(layer));
    data::storage::Project project;
    project.setUuid(QUuid::createUuid());
    project.setName("Orchard");
    project.addLayer(layer.uuid());
    ASSERT_TRUE(storage->saveProject(project));

    // Filled by deleteProject. Joining it below compares the whole list at once, so an extra entry
    // or a full path would fail the test.
    QStringList notDeleted;
    ProjectService::deleteProject(project.uuid().toString(QUuid::WithoutBraces), "Orchard",
                                  ApplicationPaths::projectLocation(), notDeleted);
    EXPECT_EQ(notDeleted.join(", "), "ann_del_folder.png");
    EXPECT_FALSE(QFileInfo::exists(data + "ann_del_a.png"));
    EXPECT_FALSE(QFileInfo::exists(data + "ann_del.geojson"));
    // The one refused attachment does not keep the project record from being removed.
    EXPECT_FALSE(storage->project(project.uuid()));
    StorageProvider::setStorage(nullptr);
}
