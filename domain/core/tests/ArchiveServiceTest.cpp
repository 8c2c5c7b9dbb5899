#include "core/ArchiveService.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using application::Result;
using archiveService::OperationProgressInfo;

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

enum class Kind { File, Dir, Symlink, Hardlink, Fifo };

struct FixtureEntry {
    std::string name;
    Kind kind = Kind::File;
    std::string content;
    std::string link;
    int perm = 0644;
};

// Builds an archive (zip or pax tar) with exactly the given entries, hostile ones included.
void writeFixture(const QString& path, bool zip, const std::vector<FixtureEntry>& entries)
{
    archive* a = archive_write_new();
    if (zip)
        archive_write_set_format_zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const FixtureEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_perm(entry, e.perm);
        switch (e.kind) {
        case Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
            break;
        case Kind::Dir:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case Kind::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.link.c_str());
            break;
        case Kind::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, e.link.c_str());
            archive_entry_set_size(entry, 0);
            break;
        case Kind::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        archive_write_header(a, entry);
        if (e.kind == Kind::File && !e.content.empty())
            archive_write_data(a, e.content.data(), e.content.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

void writeText(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArchiveServiceTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override { dir = q(tempDir.path()); }
    QString dir;
};

} // namespace

TEST(ArchiveSafety, EntryNamesThatLeaveTheFolderAreUnsafe)
{
    for (const char* name : {"", "..", "../x", "a/../../x", "/etc/passwd", "\\evil", "C:evil", "c:/evil", "a\\..\\..\\x"})
        EXPECT_FALSE(archiveService::isSafeEntryPath("/dest", name)) << name;
    for (const char* name : {".", "a.txt", "a/b/c.txt", "./a", "a/./b", "..a", "a..b/c"})
        EXPECT_TRUE(archiveService::isSafeEntryPath("/dest", name)) << name;
}

TEST_F(ArchiveServiceTest, HostileEntriesAreRefusedInZipAndTar)
{
    for (bool zip : {true, false}) {
        SCOPED_TRACE(zip ? "zip" : "tar");
        const QString sub = dir + (zip ? "/zip" : "/tar");
        const QString dest = sub + "/dest";
        QDir().mkpath(dest);
        writeText(sub + "/outside.txt", "original");
        const QString archivePath = sub + (zip ? "/hostile.zip" : "/hostile.tar");
        writeFixture(archivePath, zip,
                     {
                         {"good.txt", Kind::File, "good"},
                         {"../outside.txt", Kind::File, "overwritten"},
                         {"sub/../../outside.txt", Kind::File, "overwritten"},
                         {(sub + "/outside.txt").toStdString(), Kind::File, "overwritten"},
                         {"link", Kind::Symlink, "", "../outside.txt"},
                         {"abslink", Kind::Symlink, "", "/etc"},
                         {"hard", Kind::Hardlink, "", "../outside.txt"},
                         {"pipe", Kind::Fifo},
                         {"folder/", Kind::Dir, "", "", 0777},
                         {"folder/setuid.sh", Kind::File, "#!/bin/sh\n", "", 04777},
                         {"link/through.txt", Kind::File, "through"},
                     });
        core_testing::LogCapture log;
        OperationProgressInfo info([](float) { return true; });
        EXPECT_EQ(archiveService::extractFiles(dest, archivePath, info), Result::SUCCESS);
        EXPECT_EQ(readAll(sub + "/outside.txt"), "original");
        EXPECT_EQ(readAll(dest + "/good.txt"), "good");
        EXPECT_FALSE(QFileInfo(dest + "/link").isSymLink());
        EXPECT_FALSE(QFileInfo(dest + "/abslink").exists());
        // Zip has no hard links: the writer stores that entry as an empty regular file.
        if (zip)
            EXPECT_EQ(readAll(dest + "/hard"), "");
        else
            EXPECT_FALSE(QFileInfo::exists(dest + "/hard"));
        EXPECT_FALSE(QFileInfo::exists(dest + "/pipe"));
        EXPECT_GE(log.count("rejected unsafe archive entry (path traversal): "), 3);
        EXPECT_EQ(log.count("rejected unsafe archive entry (symlink): "), 2);
        EXPECT_EQ(log.count("rejected unsafe archive entry (hardlink): "), zip ? 0 : 1);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dest + "/folder/setuid.sh").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07000, 0u) << "set-id bits must not be restored";
        EXPECT_EQ(st.st_mode & 0002, 0u) << "world-writable mode must not be restored";
        ASSERT_EQ(::stat(QFile::encodeName(dest + "/folder").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0002, 0u);
    }
}

TEST_F(ArchiveServiceTest, PackedArchiveListsAndExtractsBack)
{
    writeText(dir + "/proj/Data/img_1.tif", QByteArray(300000, 'r'));
    writeText(dir + "/proj/project.kwf", "{\"name\":\"Field\"}");
    writeText(dir + "/proj/Data/empty.geojson", "");
    QHash<QString, QStringList> files{{dir + "/proj", {"Data/img_1.tif", "project.kwf", "Data/empty.geojson"}}};
    std::vector<float> fractions;
    OperationProgressInfo info([&](float f) {
        fractions.push_back(f);
        return true;
    });
    info.totalBytes = 300000 + 16;
    EXPECT_EQ(archiveService::archiveFiles(dir + "/out.zip", files, info), Result::SUCCESS);
    EXPECT_EQ(info.processedBytes, 300016);
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);

    const archiveService::ArchiveListing listing = archiveService::listFiles(dir + "/out.zip");
    EXPECT_EQ(listing.result, Result::SUCCESS);
    EXPECT_EQ(listing.files, (QSet<QString>{"Data/img_1.tif", "project.kwf", "Data/empty.geojson"}));
    EXPECT_EQ(listing.totalSize, 300016);

    OperationProgressInfo extractInfo([](float) { return true; });
    extractInfo.totalBytes = listing.totalSize;
    EXPECT_EQ(archiveService::extractFiles(dir + "/back", dir + "/out.zip", extractInfo), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/back/Data/img_1.tif"), QByteArray(300000, 'r'));
    EXPECT_EQ(readAll(dir + "/back/project.kwf"), "{\"name\":\"Field\"}");
    EXPECT_TRUE(QFileInfo(dir + "/back/Data/empty.geojson").isFile());
    EXPECT_EQ(extractInfo.processedBytes, 300016);

    // The same entries again with the same record count once.
    EXPECT_EQ(archiveService::extractFiles(dir + "/back2", dir + "/out.zip", extractInfo), Result::SUCCESS);
    EXPECT_EQ(extractInfo.processedBytes, 300016);
}

TEST_F(ArchiveServiceTest, SelectionBySuffixAndTargetPath)
{
    writeFixture(dir + "/a.zip", true,
                 {{"p/project.kwf", Kind::File, "P"}, {"p/a.tif", Kind::File, "A"}, {"lnk.kwf", Kind::Symlink, "", "/etc/passwd"}});
    OperationProgressInfo info([](float) { return true; });
    EXPECT_EQ(archiveService::extractFiles(dir + "/x", dir + "/a.zip", info, ".kwf", dir + "/target.kwf", true),
              Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/target.kwf"), "P");
    EXPECT_FALSE(QFileInfo(dir + "/target.kwf").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir + "/x/p/a.tif"));
    EXPECT_EQ(archiveService::extractFiles(dir + "/y", dir + "/a.zip", info, ".kwf", {}, false), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/y/p/a.tif"), "A");
    EXPECT_FALSE(QFileInfo::exists(dir + "/y/p/project.kwf"));
}

TEST_F(ArchiveServiceTest, FailuresAndCancellation)
{
    OperationProgressInfo info([](float) { return true; });
    writeText(dir + "/src/a.bin", QByteArray(600000, 'a'));
    // A source that cannot be opened fails the archive instead of leaving a file out.
    EXPECT_EQ(archiveService::archiveFiles(dir + "/missing.zip", {{dir + "/src", {"a.bin", "gone.bin"}}}, info),
              Result::FAILED);
    // A destination below a regular file cannot be opened.
    EXPECT_EQ(archiveService::archiveFiles(dir + "/src/a.bin/x.zip", {{dir + "/src", {"a.bin"}}}, info), Result::FAILED);

    OperationProgressInfo cancelling([](float) { return false; });
    cancelling.totalBytes = 600000;
    EXPECT_EQ(archiveService::archiveFiles(dir + "/partial.zip", {{dir + "/src", {"a.bin"}}}, cancelling),
              Result::CANCELLED);
    EXPECT_TRUE(QFileInfo::exists(dir + "/partial.zip"));

    EXPECT_EQ(archiveService::extractFiles(dir + "/d", dir + "/none.zip", info), Result::FAILED);
    EXPECT_EQ(archiveService::listFiles(dir + "/none.zip").result, Result::FAILED);
    writeText(dir + "/garbage.zip", "this is not an archive at all");
    EXPECT_EQ(archiveService::extractFiles(dir + "/d", dir + "/garbage.zip", info), Result::FAILED);

    EXPECT_EQ(archiveService::archiveFiles(dir + "/ok.zip", {{dir + "/src", {"a.bin"}}}, info), Result::SUCCESS);
    OperationProgressInfo cancelExtract([](float) { return false; });
    cancelExtract.totalBytes = 600000;
    EXPECT_EQ(archiveService::extractFiles(dir + "/e", dir + "/ok.zip", cancelExtract), Result::CANCELLED);
}

TEST_F(ArchiveServiceTest, WrittenArchiveReadsWithBsdtar)
{
    const QString bsdtar = QStandardPaths::findExecutable("bsdtar");
    if (bsdtar.isEmpty())
        GTEST_SKIP() << "bsdtar (libarchive-tools) is not installed";
    writeText(dir + "/p/Data/a.tif", QByteArray(1000, 'a'));
    writeText(dir + "/p/b name.kwf", "bb");
    writeText(dir + "/q/Ünïcode.txt", "u");
    OperationProgressInfo info([](float) { return true; });
    ASSERT_EQ(archiveService::archiveFiles(dir + "/o.zip", {{dir + "/p", {"Data/a.tif", "b name.kwf"}}, {dir + "/q", {"Ünïcode.txt"}}},
                                           info),
              Result::SUCCESS);
    QProcess list;
    list.start(bsdtar, {"-tvf", dir + "/o.zip"});
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("-rw-r--r-- .* 1000 .*Data/a\\.tif"))) << out.toStdString();
    EXPECT_TRUE(out.contains("b name.kwf"));
    EXPECT_TRUE(out.contains("Ünïcode.txt")) << out.toStdString();
    QDir().mkpath(dir + "/bx");
    QProcess extract;
    extract.setWorkingDirectory(dir + "/bx");
    extract.start(bsdtar, {"-xf", dir + "/o.zip"});
    ASSERT_TRUE(extract.waitForFinished(30000));
    EXPECT_EQ(extract.exitCode(), 0);
    EXPECT_EQ(readAll(dir + "/bx/Data/a.tif"), QByteArray(1000, 'a'));
    EXPECT_EQ(readAll(dir + "/bx/b name.kwf"), "bb");
}
