// Stored projects' files: the listing with its sizes (checked with du -b), the export JSON, the
// availability check and the deletion of every file, record, log and snapshot of a project.
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/BoundaryService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "common/storage/Boundary.h"
#include "core/ApplicationPaths.h"
#include "kwimage/ImageManager.h"

#include <QJsonArray>
#include <QProcess>

using layer_testing::q;

namespace {

// Keeps stored test data in two places: records in the registered storage and files under `data`,
// which is put straight in front of a bare file name. The store helpers build on each other:
// layers and a boundary come first, and storeProject then ties their ids together. They use EXPECT
// because ASSERT returns without a value and so compiles only in void functions; a failed step is
// reported, but an id still comes back.
class ProjectFilesTest : public layer_testing::ProjectFolderTest {
protected:
    // A stored orthomosaic layer over a copy of the file; its record names `fileName` when given.
    QUuid storeLayer(const std::filesystem::path& source, const QString& fileName = {})
    {
        auto& layers = LayerService::instance();
        auto manager = std::make_shared<ImageManager>();
        // The service hands out a raw pointer that this helper must free. The id is returned by
        // value, so it outlives the layer.
        std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer("Ortho", manager, {}, {}));
        if (!fileName.isEmpty())
            layer->setFileName(fileName);
        // A name that already has a file skips the copy, which is how two records come to share
        // one raster. The name must therefore be set before this check.
        if (!exists(layer->fileName())) {
            EXPECT_TRUE(copyIn(source, layer->fileName()));
        }
        EXPECT_EQ(layers.loadLayerImage(layer.get(), data + layer->fileName(), manager), application::LayerServiceErrorCode::NONE);
        EXPECT_EQ(layers.saveLayer(layer.get()), application::SaveResult::SUCCEEDED);
        manager->removeGeoTiffImage(layer->id());
        return layer->id();
    }
    QUuid storeBoundary()
    {
        // The polygon spans 0.001 degrees each way, at 55 degrees north about 111 m north to south
        // and 64 m east to west.
        BoundaryLayer boundary(QUuid::createUuid());
        auto* item = new LayerItem;
        auto* shape = new GeometryItem(application::GeometryType::POLYGON);
        shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.001, 9.5), QGeoCoordinate(55.001, 9.501),
                                                    QGeoCoordinate(55.0, 9.501), QGeoCoordinate(55.0, 9.5)})});
        shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
        item->setGeometry(shape);
        boundary.addBoundaryItem(new EditableLayerItem(*item));
        // The plain item served only to build the editable one, which must not rely on it after
        // this line.
        delete item;
        EXPECT_EQ(BoundaryService::saveBoundaryLayer(&boundary), application::SaveResult::SUCCEEDED);
        return boundary.id();
    }
    QUuid storeProject(const QList<QUuid>& layers, const QUuid& boundary)
    {
        // Only ids go into the record and none is looked up, so a caller can name a layer that is
        // not stored or pass a null boundary.
        data::storage::Project record;
        record.setUuid(QUuid::createUuid());
        record.setName("North field");
        for (const QUuid& id : layers)
            record.addLayer(id);
        record.setBoundary(boundary);
        EXPECT_TRUE(StorageProvider::storage()->saveProject(record));
        return record.uuid();
    }
    // The byte count of the files as du -b gives it.
    qint64 duBytes(const QSet<QString>& files) const
    {
        QStringList paths;
        for (const QString& file : files)
            paths << data + file;
        QProcess du;
        // With -c the last line holds the sum: "1200 a", "300 b", "1500 total" gives 1500, the
        // text before the tab. A du that cannot start or takes over 30 seconds gives -1.
        du.start("du", QStringList{"-b", "-c"} + paths);
        if (!du.waitForFinished(30000))
            return -1;
        const QStringList lines = QString::fromLocal8Bit(du.readAllStandardOutput()).trimmed().split('\n');
        return lines.isEmpty() ? -1 : lines.last().section('\t', 0, 0).toLongLong();
    }
};

} // namespace

// One project with two layer records on a single raster is listed in several ways, then loses its
// boundary file. The file is removed last because the earlier sizes and flags need all of them in
// place.
TEST_F(ProjectFilesTest, ListingSizesJsonAndAvailability)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QUuid first = storeLayer(ortho);
    const QString shared = StorageProvider::storage()->layer(first)->fileName();
    const QUuid second = storeLayer(ortho, shared);  // the same raster under a second record
    const QUuid boundary = storeBoundary();
    const QUuid id = storeProject({first, second}, boundary);
    const QString idText = id.toString(QUuid::WithoutBraces);

    const ProjectFileList counted = ProjectService::listProjectFiles(idText, true, false, 8, 0);
    ASSERT_FALSE(counted.failed);
    EXPECT_EQ(counted.projectName, "North field");
    EXPECT_TRUE(counted.files.contains(shared));
    EXPECT_TRUE(counted.files.contains(StorageProvider::storage()->boundary(boundary)->fileName()));
    EXPECT_FALSE(counted.hasMissingFiles);
    EXPECT_FALSE(counted.hasSnapshot);
    // Counted once: the shared raster, its side files and the boundary, as du -b sums them.
    EXPECT_EQ(counted.totalSize, duBytes(counted.files));
    const ProjectFileList twice = ProjectService::listProjectFiles(idText, false, false, 0, 0);
    // The file names are a set and cannot show a double, so only the total tells the two ways of
    // counting apart. A shared raster of 1000 bytes adds 1000 to the first total and 2000 to this
    // one.
    EXPECT_GT(twice.totalSize, counted.totalSize);
    EXPECT_EQ(counted.projectJson.value("layers").toArray().size(), 2);
    // A single object despite the plural key, whereas the layers are an array with one entry per
    // record, shared raster or not.
    EXPECT_TRUE(counted.projectJson.value("boundaries").isObject());
    EXPECT_TRUE(counted.projectJson.value("exported").toBool());
    EXPECT_FALSE(counted.projectJson.contains("channels"));

    // Only the snapshot: listed although missing with mode bit 1.
    const ProjectFileList snapshotOnly = ProjectService::listProjectFiles(idText, false, false, 2 | 1, 16);
    EXPECT_EQ(snapshotOnly.files, QSet<QString>{ApplicationPaths::projectSnapshotFileName(idText)});
    // Being listed and being present are separate answers: the name is in the set, yet no snapshot
    // was ever written.
    EXPECT_FALSE(snapshotOnly.hasSnapshot);
    EXPECT_TRUE(ProjectService::listProjectFiles(QUuid::createUuid().toString(), false, false, 0, 0).failed);

    // Must run before the removal below; without this false answer the later true would not show
    // that the lost file caused it.
    EXPECT_FALSE(ProjectService::projectHasUnavailableDataItems(idText));
    // Only the file goes and the boundary record stays, so the checks below meet a record whose
    // data is gone.
    ASSERT_TRUE(QFile::remove(data + StorageProvider::storage()->boundary(boundary)->fileName()));
    EXPECT_TRUE(ProjectService::boundaryHasUnavailableDataItems(boundary.toString()));
    EXPECT_TRUE(ProjectService::projectHasUnavailableDataItems(idText));
    EXPECT_TRUE(ProjectService::listProjectFiles(idText, false, false, 0, 0).hasMissingFiles);
}

// The deleted project names a raster of its own, one that another project's layer also uses, a
// boundary and a layer id without a record. What goes and what stays is decided separately for
// records and files.
TEST_F(ProjectFilesTest, DeletionTakesEveryFileOnlyThisProjectUses)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QUuid own = storeLayer(ortho);
    const QUuid shared = storeLayer(ortho);
    const QString sharedFile = StorageProvider::storage()->layer(shared)->fileName();
    const QUuid other = storeLayer(ortho, sharedFile);  // another project's layer on the same raster
    const QUuid boundary = storeBoundary();
    const QUuid gone = QUuid::createUuid();  // named by the record, no longer stored
    const QUuid id = storeProject({own, shared, gone}, boundary);
    storeProject({other}, {});
    const QString idText = id.toString(QUuid::WithoutBraces);
    QFile snapshot(data + ApplicationPaths::projectSnapshotFileName(idText));
    // Opening for writing creates an empty file, which is enough because only its existence is
    // checked.
    ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
    snapshot.close();
    // QFile creates no folders, so without this the log could not be opened.
    QDir().mkpath(ApplicationPaths::logFolder());
    QFile log(ApplicationPaths::projectLogFilePath(idText));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    // Shows that the log is found by the project's id beforehand, so its absence later is the work
    // of the deletion.
    EXPECT_EQ(ProjectService::projectLogFiles(idText).size(), 1);
    // Both names have to be read now: after the deletion the records are gone and there would be
    // nothing to dereference.
    const QString ownFile = StorageProvider::storage()->layer(own)->fileName();
    const QString boundaryFile = StorageProvider::storage()->boundary(boundary)->fileName();

    QStringList notDeleted;
    ProjectService::deleteProject(idText, "North field", ApplicationPaths::projectLocation(), notDeleted);
    // The id without a record must not be reported as a failure either.
    EXPECT_TRUE(notDeleted.isEmpty()) << notDeleted.join(", ").toStdString();
    EXPECT_FALSE(exists(ownFile));
    EXPECT_FALSE(exists(boundaryFile));
    EXPECT_TRUE(exists(sharedFile)) << "the other project still uses it";
    EXPECT_FALSE(snapshot.exists());
    EXPECT_FALSE(log.exists());
    auto storage = StorageProvider::storage();
    EXPECT_FALSE(storage->project(id));
    EXPECT_FALSE(storage->layer(own));
    // The record goes although its raster stays, since the record belongs to the deleted project
    // alone.
    EXPECT_FALSE(storage->layer(shared));
    EXPECT_TRUE(storage->layer(other));
    EXPECT_FALSE(storage->boundary(boundary));
    // A second deletion finds nothing and does nothing.
    ProjectService::deleteProject(idText, "North field", ApplicationPaths::projectLocation(), notDeleted);
    EXPECT_TRUE(notDeleted.isEmpty());
}
