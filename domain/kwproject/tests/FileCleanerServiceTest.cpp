#include "kwproject/services/FileCleanerService.h"

#include "LayerTestSupport.h"

#include <QDateTime>
#include <QFile>

using core::services::FileCleanerService;

namespace {

class FileCleanerServiceTest : public layer_testing::ProjectFolderTest {
protected:
    void write(const QString& name, const QByteArray& bytes = "x") const
    {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static FileCleanerService& cleaner() { return FileCleanerService::instance(); }
};

} // namespace

TEST_F(FileCleanerServiceTest, RemovesAFileWithItsSideFiles)
{
    for (const char* name : {"img_x.tif", "img_x.tif.ovr", "img_x.tif.aux.xml", "img_x.tif.aux.json",
                                "img_x_upscale.tif", "img_y.tif"})
        write(name);
    EXPECT_TRUE(cleaner().removeFile("nothing_here.tif"));
    EXPECT_TRUE(cleaner().pendingFiles().isEmpty());
    cleaner().removeFileWithRelatedFiles("img_x.tif");
    EXPECT_EQ(dataFiles(), QStringList({"img_y.tif"}));
}

TEST_F(FileCleanerServiceTest, RefusesNamesOutsideTheDataFolder)
{
    QFile outside(root + "/keep.tif");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    for (const QString& name : QStringList{"../keep.tif", root + "/keep.tif", "a/../../keep.tif"}) {
        EXPECT_FALSE(cleaner().removeFile(name)) << name.toStdString();
        cleaner().removeFileWithRelatedFiles(name);
    }
    EXPECT_TRUE(QFile::exists(root + "/keep.tif"));
    EXPECT_TRUE(cleaner().pendingFiles().isEmpty());
}

TEST_F(FileCleanerServiceTest, PendingListKeepsRecentEntriesOnly)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 24 * 3600;
    QFile list(FileCleanerService::pendingListPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(QStringLiteral("recent.tif|%1\nold.tif|%2\nno separator\nbad.tif|x\n")
                   .arg(now - 119 * day)
                   .arg(now - 120 * day - 60)
                   .toUtf8());
    list.close();
    cleaner().readPendingList();
    EXPECT_TRUE(cleaner().pendingFiles().contains("recent.tif"));
    EXPECT_FALSE(cleaner().pendingFiles().contains("old.tif"));
    EXPECT_FALSE(cleaner().pendingFiles().contains("bad.tif"));
    cleaner().retryPendingRemovals(); // the file is not there: the entry goes
    EXPECT_TRUE(cleaner().pendingFiles().isEmpty());
}

TEST_F(FileCleanerServiceTest, OrphanScanWithoutAnyDatabaseDeletesNothing)
{
    write("img_orphan.tif");
    StorageProvider::setStorage(nullptr);
    QDir(root + "/app/DBS").removeRecursively();
    cleaner().deleteOrphanedFiles();
    EXPECT_TRUE(exists("img_orphan.tif"));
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
    project->addLayer(layer.uuid());
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(layer));
    ASSERT_TRUE(StorageProvider::storage()->saveProject(*project));
    StorageProvider::storage()->close();
    cleaner().deleteOrphanedFiles();
    EXPECT_TRUE(exists("img_used.tif"));
    EXPECT_TRUE(exists("notes.txt"));
    EXPECT_FALSE(exists("img_orphan.tif"));
    EXPECT_FALSE(exists("img_orphan.tif.aux.xml"));
}
