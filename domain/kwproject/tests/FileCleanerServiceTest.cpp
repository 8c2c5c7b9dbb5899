/*
 * Checks how files are removed from the data folder, how removals that are still pending are kept
 * in a list file, and how the orphan scan decides what to delete. The tests put small files into
 * the fixture's project folder, call the single shared cleaner, and then look at the files left
 * and at the list it writes. For the orphan scan, layers and projects are first saved to storage,
 * since what they reference decides which rasters stay.
 */
#include "kwproject/services/FileCleanerService.h"

#include "LayerTestSupport.h"

#include "core/ApplicationPaths.h"

#include "utils/Log.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>

#include <sstream>

using core::services::FileCleanerService;

namespace {

// The service is a singleton, so its pending table outlives a single test. Tests that leave
// entries in it would affect later ones in the same process.
class FileCleanerServiceTest : public layer_testing::ProjectFolderTest {
protected:
    // `data` already ends with a separator, so a bare file name is enough. The content does not
    // matter to most callers, hence the one-byte default.
    void write(const QString& name, const QByteArray& bytes = "x") const
    {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static FileCleanerService& cleaner() { return FileCleanerService::instance(); }
    static QString listPath() { return QDir(ApplicationPaths::tempStoragePath()).filePath(QStringLiteral(".toRemove")); }
    // The pending table as the service writes it to its list file.
    static QString writtenList()
    {
        // The table lives in memory, so it must be written out before the file is read; otherwise
        // the result could be an older state.
        cleaner().writePendingList();
        QFile list(listPath());
        // The marker text keeps a list that cannot be opened apart from an empty one, which
        // compares equal to QString().
        return list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.readAll()) : QStringLiteral("(unreadable)");
    }
};

} // namespace

TEST_F(FileCleanerServiceTest, RemovesAFileWithItsSideFiles)
{
    // img_y.tif is the control: it shares the prefix but not the base name, so it must survive.
    // img_x_upscale.tif belongs to img_x.tif although its name does not begin with "img_x.tif".
    for (const char* name : {"img_x.tif", "img_x.tif.ovr", "img_x.tif.aux.xml", "img_x.tif.aux.json",
                                "img_x_upscale.tif", "img_y.tif"})
        write(name);
    QSignalSpy pendingChanges(&cleaner(), &FileCleanerService::numberOfItemsChanged);
    // Removing a file that does not exist counts as done: it returns true and leaves nothing
    // pending.
    EXPECT_TRUE(cleaner().removeFile("nothing_here.tif"));
    EXPECT_EQ(pendingChanges.count(), 0);
    EXPECT_EQ(writtenList(), QString());
    cleaner().removeFileWithRelatedFiles("img_x.tif");
    EXPECT_EQ(dataFiles(), QStringList({"img_y.tif"}));
}

TEST_F(FileCleanerServiceTest, RefusesNamesOutsideTheDataFolder)
{
    QFile outside(root + "/keep.tif");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    QSignalSpy pendingChanges(&cleaner(), &FileCleanerService::numberOfItemsChanged);
    // Three ways out of the folder: a relative step up, an absolute path, and a step up hidden
    // behind a subfolder. A refused name must not be queued either, or a later retry would take it
    // up again.
    for (const QString& name : QStringList{"../keep.tif", root + "/keep.tif", "a/../../keep.tif"}) {
        EXPECT_FALSE(cleaner().removeFile(name)) << name.toStdString();
        cleaner().removeFileWithRelatedFiles(name);
    }
    EXPECT_TRUE(QFile::exists(root + "/keep.tif"));
    EXPECT_EQ(pendingChanges.count(), 0);
    EXPECT_EQ(writtenList(), QString());
}

TEST_F(FileCleanerServiceTest, PendingListKeepsRecentEntriesOnly)
{
    // Read once, so that the written entries and the expected ones are based on the same second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 24 * 3600;
    QFile list(listPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // 119 days and 23 hours are 119 whole days, however many midnights they span.
    list.write(QStringLiteral("recent.tif|%1\nold.tif|%2\nno separator\nbad.tif|x\nlate.tif|%3\n")
                   .arg(now - 119 * day)
                   .arg(now - 120 * day - 60)
                   .arg(now - 120 * day + 3600)
                   .toUtf8());
    // Closing flushes the buffered text; the service opens the file by itself and might otherwise
    // see it incomplete.
    list.close();
    cleaner().readPendingList();
    // An entry is dropped from 120 whole days on: old.tif is 120 days and one minute old, late.tif
    // one hour short of 120 days. Lines without a separator or with a time that is no number are
    // dropped too. The list comes back with late.tif before recent.tif, the reverse of the input.
    EXPECT_EQ(writtenList(),
              QStringLiteral("late.tif|%1\nrecent.tif|%2\n").arg(now - 120 * day + 3600).arg(now - 119 * day));
    cleaner().retryPendingRemovals(); // the file is not there: the entry goes
    EXPECT_EQ(writtenList(), QString());
}

TEST_F(FileCleanerServiceTest, OrphanScanWithoutAnyDatabaseDeletesNothing)
{
    write("img_orphan.tif");
    write("img_orphan.tif.ovr");
    write("img_orphan_upscale.tif");
    write("notes.txt");
    StorageProvider::setStorage(nullptr);
    // A missing database folder and an empty one are both tried. In either case nothing tells
    // which rasters are in use, so none may be treated as an orphan.
    for (const bool emptyFolder : {false, true}) {
        QDir(root + "/app/DBS").removeRecursively();
        if (emptyFolder)
            ASSERT_TRUE(QDir().mkpath(root + "/app/DBS"));
        cleaner().deleteOrphanedFiles();
        EXPECT_EQ(dataFiles(), QStringList({"img_orphan.tif", "img_orphan.tif.ovr", "img_orphan_upscale.tif", "notes.txt"}))
            << (emptyFolder ? "empty DBS folder" : "no DBS folder");
    }
}

TEST_F(FileCleanerServiceTest, OrphanScanKeepsReferencedRasters)
{
    write("img_used.tif");
    write("img_orphan.tif");
    write("img_orphan.tif.aux.xml");
    write("notes.txt");
    auto project = std::make_unique<data::storage::Project>();
    project->setUuid(QUuid::createUuid());
    data::storage::Layer layer;
    layer.setUuid(QUuid::createUuid());
    layer.setFileName("img_used.tif");
    // The project refers to the layer by its id, so both records have to be saved for the raster
    // to count as used.
    project->addLayer(layer.uuid());
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(layer));
    ASSERT_TRUE(StorageProvider::storage()->saveProject(*project));
    StorageProvider::storage()->close();
    cleaner().deleteOrphanedFiles();
    EXPECT_TRUE(exists("img_used.tif"));
    // notes.txt is referenced by no layer and still stays: the scan does not take every
    // unreferenced file for an orphan.
    EXPECT_TRUE(exists("notes.txt"));
    EXPECT_FALSE(exists("img_orphan.tif"));
    EXPECT_FALSE(exists("img_orphan.tif.aux.xml"));
}

TEST_F(FileCleanerServiceTest, OrphanScanReadsTheAttachmentsOfTheLayersItemFiles)
{
    write("img_used.tif");
    write("img_attached.tif");
    write("img_orphan.tif");
    write("ann_items.geojson",
          R"({"type": "FeatureCollection", "features": [{"type": "Feature",
              "geometry": {"type": "Point", "coordinates": [6.6, 46.5]},
              "properties": {"name": "photo", "attachmentPath": ["img_attached.tif"]}}]})");
    write("ann_broken.geojson", "{ not json");
    auto project = std::make_unique<data::storage::Project>();
    project->setUuid(QUuid::createUuid());
    // Stores a layer with its raster and items file and adds it to the project, which is saved
    // once after the last call.
    const auto storeLayer = [&](const QString& file, const QString& items) {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setFileName(file);
        layer.setAnnotationFileName(items);
        project->addLayer(layer.uuid());
        ASSERT_TRUE(StorageProvider::storage()->saveLayer(layer));
    };
    // The pairing is crossed on purpose of coverage: the existing raster has unreadable items,
    // which must not cost it its own reference, and img_gone.tif was never written, yet the
    // attachments named in its layer's items still count.
    storeLayer("img_used.tif", "ann_broken.geojson");
    storeLayer("img_gone.tif", "ann_items.geojson");
    ASSERT_TRUE(StorageProvider::storage()->saveProject(*project));
    StorageProvider::storage()->close();
    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    cleaner().deleteOrphanedFiles();
    // The logger holds a pointer to the local stream, so it must be reset before `log` goes out of
    // scope.
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_TRUE(exists("img_used.tif"));
    EXPECT_TRUE(exists("img_attached.tif")) << "named only in a feature's attachment list";
    EXPECT_FALSE(exists("img_orphan.tif"));
    // The broken items file references nothing, and says so.
    EXPECT_NE(log.str().find("Cannot parse shape file meta data: " + (data + "ann_broken.geojson").toStdString() +
                             " with reason: "),
              std::string::npos)
        << log.str();
}
