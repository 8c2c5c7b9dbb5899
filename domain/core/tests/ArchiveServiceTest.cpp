/*
 * Runs archiveService on real archives in a temporary folder and compares what reaches the disk,
 * the log and the OperationProgressInfo passed to each call. Input with unusual entries is built
 * through libarchive directly by writeFixture() and writeTar(), ordinary input by archiveFiles()
 * itself. The info object carries data both ways: its callback receives progress and cancels by
 * returning false, while leftOut names skipped entries and refusal explains why a whole archive
 * was turned down. extractFiles() still succeeds when it skips single entries, but fails on
 * unreadable input or on too much expansion. A LogCapture has to exist before the call whose
 * messages it counts.
 */
#include "core/ArchiveService.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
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

// Only File entries use content, and only the two link kinds use link; the defaults let a test
// leave out the trailing members, as in {"pipe", Kind::Fifo}.
struct FixtureEntry {
    std::string name;
    Kind kind = Kind::File;
    std::string content = {};
    std::string link = {};
    int perm = 0644;
};

// Builds an archive (zip or pax tar) with exactly the given entries, hostile ones included.
void writeFixture(const QString& path, bool zip, const std::vector<FixtureEntry>& entries)
{
    // The library's writer takes path names and link targets as given, which is what lets a
    // fixture hold entries such as "../outside.txt".
    archive* a = archive_write_new();
    if (zip)
        archive_write_set_format_zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    // A failing ASSERT returns from this helper only; the calling test is marked as failed but
    // goes on.
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const FixtureEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_perm(entry, e.perm);
        switch (e.kind) {
        case Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The header records this size and the writer accepts no more data than that, so it
            // has to equal the content's length.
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
            // libarchive has no file type for hard links: the entry is a regular one with a link
            // target, and size 0 because it brings no data of its own.
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, e.link.c_str());
            archive_entry_set_size(entry, 0);
            break;
        case Kind::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        // The result is not checked, so a kind the format cannot hold, such as a pipe in a zip, is
        // dropped and the loop goes on with the next entry.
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
    // Creates the missing parent folders, so a test can write "proj/Data/x" in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes are flushed when f goes out of scope, so the file is complete once the helper has
    // returned.
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened and an empty file both give an empty array; where that
    // difference matters, ask QFileInfo.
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
    // "a/../../x" goes one level down and two up, ending above the folder. A backslash counts as a
    // separator and a drive letter as a root, on every platform, and the empty name is refused
    // too.
    for (const char* name : {"", "..", "../x", "a/../../x", "/etc/passwd", "\\evil", "C:evil", "c:/evil", "a\\..\\..\\x"})
        EXPECT_FALSE(archiveService::isSafeEntryPath("/dest", name)) << name;
    // Only a whole ".." component counts: "..a" and "a..b" merely contain two dots, and "." is the
    // folder itself.
    for (const char* name : {".", "a.txt", "a/b/c.txt", "./a", "a/./b", "..a", "a..b/c"})
        EXPECT_TRUE(archiveService::isSafeEntryPath("/dest", name)) << name;
}

TEST_F(ArchiveServiceTest, HostileEntriesAreRefusedInZipAndTar)
{
    // Both formats run because they store links, pipes and permissions differently, which changes
    // some of the expected counts below.
    for (bool zip : {true, false}) {
        SCOPED_TRACE(zip ? "zip" : "tar");
        const QString sub = dir + (zip ? "/zip" : "/tar");
        const QString dest = sub + "/dest";
        QDir().mkpath(dest);
        // This file lies beside the destination and is the target of every escaping path below, so
        // its unchanged text shows that nothing was written outside.
        writeText(sub + "/outside.txt", "original");
        const QString archivePath = sub + (zip ? "/hostile.zip" : "/hostile.tar");
        // The order matters for the last entry: "link/through.txt" comes after "link" and would be
        // written through that link if it had been created.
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
        // Refused entries are skipped one by one; the others are still extracted and the call as a
        // whole succeeds.
        EXPECT_EQ(archiveService::extractFiles(dest, archivePath, info), Result::SUCCESS);
        EXPECT_EQ(readAll(sub + "/outside.txt"), "original");
        EXPECT_EQ(readAll(dest + "/good.txt"), "good");
        EXPECT_FALSE(QFileInfo(dest + "/link").isSymLink());
        // exists() follows a link, and /etc exists, so a created "abslink" would show up here.
        EXPECT_FALSE(QFileInfo(dest + "/abslink").exists());
        // Zip has no hard links: the writer stores that entry as an empty regular file.
        if (zip)
            EXPECT_EQ(readAll(dest + "/hard"), "");
        else
            EXPECT_FALSE(QFileInfo::exists(dest + "/hard"));
        EXPECT_FALSE(QFileInfo::exists(dest + "/pipe"));
        // Three entries aim at outside.txt: two by way of ".." and one by its absolute path.
        EXPECT_GE(log.count("rejected unsafe archive entry (path traversal): "), 3);
        EXPECT_EQ(log.count("rejected unsafe archive entry (symlink): "), 2);
        EXPECT_EQ(log.count("rejected unsafe archive entry (hardlink): "), zip ? 0 : 1);
        // Each entry left out is recorded once, with why in the user's words.
        EXPECT_EQ(info.leftOut.value("../outside.txt"), "a path that leads out of its folder");
        // The map's key is the entry's full name as the archive stores it, not a resolved path.
        EXPECT_EQ(info.leftOut.value("sub/../../outside.txt"), "a path that leads out of its folder");
        EXPECT_EQ(info.leftOut.value(sub + "/outside.txt"), "an absolute path");
        EXPECT_EQ(info.leftOut.value("link"), "a symbolic link");
        EXPECT_EQ(info.leftOut.value("abslink"), "a symbolic link");
        // Zip holds neither hard links nor pipes (the writer drops the pipe).
        EXPECT_EQ(info.leftOut.contains("hard"), !zip);
        EXPECT_EQ(info.leftOut.contains("pipe"), !zip);
        if (!zip) {
            EXPECT_EQ(info.leftOut.value("hard"), "a hard link");
            EXPECT_EQ(info.leftOut.value("pipe"), "a special file");
        }
        EXPECT_FALSE(info.leftOut.contains("good.txt"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dest + "/folder/setuid.sh").constData(), &st), 0);
        // 07000 masks the set-user, set-group and sticky bits. The entry's 04777 would leave 04000
        // here, and its write bit for others would leave 0002 in the next check.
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
    // Maps a base folder to paths relative to it; the relative paths become the entry names.
    QHash<QString, QStringList> files{{dir + "/proj", {"Data/img_1.tif", "project.kwf", "Data/empty.geojson"}}};
    std::vector<float> fractions;
    // Keeps every reported fraction; the last has to be 300016 / 300016 = 1.
    OperationProgressInfo info([&](float f) {
        fractions.push_back(f);
        return true;
    });
    // The sum of the three sources: 300000 bytes of image, 16 of JSON and 0 for the empty file.
    info.totalBytes = 300000 + 16;
    EXPECT_EQ(archiveService::archiveFiles(dir + "/out.zip", files, info), Result::SUCCESS);
    EXPECT_EQ(info.processedBytes, 300016);
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);

    const archiveService::ArchiveListing listing = archiveService::listFiles(dir + "/out.zip");
    EXPECT_EQ(listing.result, Result::SUCCESS);
    EXPECT_EQ(listing.files, (QSet<QString>{"Data/img_1.tif", "project.kwf", "Data/empty.geojson"}));
    // The listing adds up uncompressed sizes, so its total can serve directly as totalBytes of an
    // extraction.
    EXPECT_EQ(listing.totalSize, 300016);

    OperationProgressInfo extractInfo([](float) { return true; });
    extractInfo.totalBytes = listing.totalSize;
    EXPECT_EQ(archiveService::extractFiles(dir + "/back", dir + "/out.zip", extractInfo), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/back/Data/img_1.tif"), QByteArray(300000, 'r'));
    EXPECT_EQ(readAll(dir + "/back/project.kwf"), "{\"name\":\"Field\"}");
    // Checked with isFile() because readAll() gives an empty array for a missing file too.
    EXPECT_TRUE(QFileInfo(dir + "/back/Data/empty.geojson").isFile());
    EXPECT_EQ(extractInfo.processedBytes, 300016);

    // The same entries again with the same record count once.
    EXPECT_EQ(archiveService::extractFiles(dir + "/back2", dir + "/out.zip", extractInfo), Result::SUCCESS);
    // The record of counted entries lives in the info object: reusing it for a second folder
    // leaves 300016 instead of doubling it to 600032.
    EXPECT_EQ(extractInfo.processedBytes, 300016);
}

TEST_F(ArchiveServiceTest, SelectionBySuffixAndTargetPath)
{
    // The link matches the suffix ".kwf" as well and comes after the project file, so following it
    // would replace the "P" in the target.
    writeFixture(dir + "/a.zip", true,
                 {{"p/project.kwf", Kind::File, "P"}, {"p/a.tif", Kind::File, "A"}, {"lnk.kwf", Kind::Symlink, "", "/etc/passwd"}});
    OperationProgressInfo info([](float) { return true; });
    // With true as the last argument only entries ending in ".kwf" are taken, and they go to the
    // given target path instead of below the folder.
    EXPECT_EQ(archiveService::extractFiles(dir + "/x", dir + "/a.zip", info, ".kwf", dir + "/target.kwf", true),
              Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/target.kwf"), "P");
    EXPECT_FALSE(QFileInfo(dir + "/target.kwf").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir + "/x/p/a.tif"));
    // With false the choice is inverted: everything except the ".kwf" entries is extracted, under
    // its own name.
    EXPECT_EQ(archiveService::extractFiles(dir + "/y", dir + "/a.zip", info, ".kwf", {}, false), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/y/p/a.tif"), "A");
    EXPECT_FALSE(QFileInfo::exists(dir + "/y/p/project.kwf"));
}

TEST_F(ArchiveServiceTest, SelectionByExactEntryName)
{
    // Three names end in "Data/a.tif"; the contents A, B and C tell which of them was taken.
    writeFixture(dir + "/a.zip", true,
                 {{"Data/a.tif", Kind::File, "A"}, {"Other/Data/a.tif", Kind::File, "B"}, {"x/Data/a.tif", Kind::File, "C"},
                  {"Data/link.tif", Kind::Symlink, "", "/etc/passwd"}});
    OperationProgressInfo info([](float) { return true; });
    // The entry named exactly, not the ones that merely end with the same name.
    EXPECT_EQ(archiveService::extractEntry(dir + "/a.zip", "Data/a.tif", dir + "/out/a.tif", info), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/out/a.tif"), "A");
    struct Case {
        const char* entry;
        const char* target;
    };
    // In turn: a mere tail of existing names, a symbolic link, an empty name and a name not in the
    // archive. Here the one wanted entry is the whole job, so not delivering it is a failure
    // rather than a skip.
    for (const Case& c : {Case{"a.tif", "/out/missing1.tif"}, Case{"Data/link.tif", "/out/link.tif"},
                          Case{"", "/out/empty.tif"}, Case{"Data/none.tif", "/out/none.tif"}}) {
        EXPECT_EQ(archiveService::extractEntry(dir + "/a.zip", c.entry, dir + c.target, info), Result::FAILED)
            << c.entry;
        EXPECT_FALSE(QFileInfo::exists(dir + c.target)) << c.entry;
    }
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

    // Returning false from the progress callback is the request to stop; totalBytes matches the
    // 600000-byte source.
    OperationProgressInfo cancelling([](float) { return false; });
    cancelling.totalBytes = 600000;
    EXPECT_EQ(archiveService::archiveFiles(dir + "/partial.zip", {{dir + "/src", {"a.bin"}}}, cancelling),
              Result::CANCELLED);
    // A cancelled archive stays on disk as far as it was written, so removing it is left to the
    // caller.
    EXPECT_TRUE(QFileInfo::exists(dir + "/partial.zip"));

    // A missing file and a file in no known format end the same way, with FAILED.
    EXPECT_EQ(archiveService::extractFiles(dir + "/d", dir + "/none.zip", info), Result::FAILED);
    EXPECT_EQ(archiveService::listFiles(dir + "/none.zip").result, Result::FAILED);
    writeText(dir + "/garbage.zip", "this is not an archive at all");
    EXPECT_EQ(archiveService::extractFiles(dir + "/d", dir + "/garbage.zip", info), Result::FAILED);

    // The next step needs an intact archive, so that CANCELLED can come only from the callback.
    EXPECT_EQ(archiveService::archiveFiles(dir + "/ok.zip", {{dir + "/src", {"a.bin"}}}, info), Result::SUCCESS);
    OperationProgressInfo cancelExtract([](float) { return false; });
    cancelExtract.totalBytes = 600000;
    EXPECT_EQ(archiveService::extractFiles(dir + "/e", dir + "/ok.zip", cancelExtract), Result::CANCELLED);
}

TEST_F(ArchiveServiceTest, WrittenArchiveReadsWithBsdtar)
{
    // An outside reader judges the archive here, so writing and reading cannot agree on a mistake
    // they share.
    const QString bsdtar = QStandardPaths::findExecutable("bsdtar");
    if (bsdtar.isEmpty())
        GTEST_SKIP() << "bsdtar (libarchive-tools) is not installed";
    writeText(dir + "/p/Data/a.tif", QByteArray(1000, 'a'));
    writeText(dir + "/p/b name.kwf", "bb");
    writeText(dir + "/q/Ünïcode.txt", "u");
    OperationProgressInfo info([](float) { return true; });
    // Two base folders go into one archive, and neither "p" nor "q" becomes part of an entry name.
    // The rest of the test needs the file, hence ASSERT.
    ASSERT_EQ(archiveService::archiveFiles(dir + "/o.zip", {{dir + "/p", {"Data/a.tif", "b name.kwf"}}, {dir + "/q", {"Ünïcode.txt"}}},
                                           info),
              Result::SUCCESS);
    QProcess list;
    // The arguments are passed as a list without a shell, so blanks in paths need no quoting.
    list.start(bsdtar, {"-tvf", dir + "/o.zip"});
    // The exit code and the collected output mean something only once the process has ended; the
    // limit is 30000 ms.
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(list.readAllStandardOutput());
    // Looks for mode 0644 and the full size of 1000 bytes in the line of this entry.
    EXPECT_TRUE(out.contains(QRegularExpression("-rw-r--r-- .* 1000 .*Data/a\\.tif"))) << out.toStdString();
    EXPECT_TRUE(out.contains("b name.kwf"));
    EXPECT_TRUE(out.contains("Ünïcode.txt")) << out.toStdString();
    // bsdtar unpacks into its working directory, which has to exist before the process starts.
    QDir().mkpath(dir + "/bx");
    QProcess extract;
    extract.setWorkingDirectory(dir + "/bx");
    extract.start(bsdtar, {"-xf", dir + "/o.zip"});
    ASSERT_TRUE(extract.waitForFinished(30000));
    EXPECT_EQ(extract.exitCode(), 0);
    EXPECT_EQ(readAll(dir + "/bx/Data/a.tif"), QByteArray(1000, 'a'));
    EXPECT_EQ(readAll(dir + "/bx/b name.kwf"), "bb");
}

// An entry carries no attribute besides its type, permissions and size: not its file's
// modification time. unzip still lists and reads the archive.
TEST_F(ArchiveServiceTest, ZipEntriesCarryNoModificationTime)
{
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    writeText(dir + "/p/a.txt", "a");
    QFile file(dir + "/p/a.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime when(QDate(2024, 5, 17), QTime(9, 30, 0));
    // setFileTime() works only on an open file. The fixed day gives the listing a date to look
    // for: it would show up if the writer copied the file's time.
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    OperationProgressInfo info([](float) { return true; });
    ASSERT_EQ(archiveService::archiveFiles(dir + "/o.zip", {{dir + "/p", {"a.txt"}}}, info), Result::SUCCESS);
    QProcess list;
    list.start(unzip, {"-l", dir + "/o.zip"});
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(list.readAllStandardOutput());
    // Finding the name first shows that the listing has content, so the missing date is not just
    // the effect of empty output.
    EXPECT_TRUE(out.contains("a.txt")) << out.toStdString();
    EXPECT_FALSE(out.contains("2024-05-17")) << out.toStdString();
}

namespace {

// A tar archive, optionally gzip-compressed, of regular entries: name, declared size, and the
// data pieces (offset, bytes) of a sparse entry (one piece at 0 for an ordinary one).
struct SparseEntry {
    // size is the logical length and may be far more than the pieces add up to; the ranges no
    // piece covers are holes.
    std::string name;
    la_int64_t size = 0;
    std::vector<std::pair<la_int64_t, std::string>> pieces;
};

void writeTar(const QString& path, bool gzip, const std::vector<SparseEntry>& entries)
{
    archive* a = archive_write_new();
    archive_write_set_format_pax(a);
    if (gzip)
        archive_write_add_filter_gzip(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const SparseEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, e.size);
        // Ordinary means exactly one piece, at offset 0, as long as the declared size. {"a/b.txt",
        // 3, {{0, "abc"}}} qualifies; 10 bytes in an entry of 64 GiB do not.
        const bool sparse = e.pieces.size() != 1 || e.pieces[0].first != 0 ||
                            static_cast<la_int64_t>(e.pieces[0].second.size()) != e.size;
        if (sparse)
            for (const auto& [offset, bytes] : e.pieces)
                archive_entry_sparse_add_entry(entry, offset, static_cast<la_int64_t>(bytes.size()));
        // Unlike in writeFixture(), a refused header ends the helper, since the tests below rely
        // on every entry being present.
        ASSERT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        // Up to 16 MiB the whole logical content is built in memory. A 64 GiB entry cannot be, so
        // above the limit just the pieces are handed over, as for an ordinary entry.
        if (sparse && e.size <= (16 << 20)) {
            // The writer takes the whole logical content and stores only the mapped pieces.
            std::string logical(static_cast<std::size_t>(e.size), '\0');
            for (const auto& [offset, bytes] : e.pieces)
                logical.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
            archive_write_data(a, logical.data(), logical.size());
        } else {
            for (const auto& piece : e.pieces)
                archive_write_data(a, piece.second.data(), piece.second.size());
        }
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

QStringList filesBelow(const QString& folder)
{
    QStringList out;
    // Lists folders and hidden entries besides files, so a folder left behind is noticed as well.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

TEST_F(ArchiveServiceTest, ExpansionBeyondTheRatioIsRefusedAndWhatWasWrittenRemoved)
{
    // 96 MiB of zeros in five entries compress to about 100 KB: far beyond 200:1 above 64 MiB.
    const std::string chunk(20 << 20, '\0');
    std::vector<SparseEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.push_back({"bomb/part" + std::to_string(i), static_cast<la_int64_t>(chunk.size()), {{0, chunk}}});
    // Five entries of 20 MiB make 100 MiB. The first three stay below the 64 MiB bound with 60 MiB
    // and the fourth crosses it, so the refusal comes when files may already have been written.
    writeTar(dir + "/bomb.tar.gz", true, entries);
    ASSERT_LT(QFileInfo(dir + "/bomb.tar.gz").size(), 1 << 20);
    QDir().mkpath(dir + "/dest");
    // A file from before the extraction: the cleanup has to remove what this call wrote, the
    // folder "bomb" included, and leave this one alone.
    writeText(dir + "/dest/kept.txt", "kept");
    core_testing::LogCapture log;
    OperationProgressInfo info([](float) { return true; });
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/bomb.tar.gz", info), Result::FAILED);
    EXPECT_EQ(filesBelow(dir + "/dest"), QStringList{dir + "/dest/kept.txt"});
    // The refusal is logged once for the archive, not once for each entry.
    EXPECT_EQ(log.count("ArchiveService: refused archive "), 1) << log.text().toStdString();
    // The refusal in the user's words, for the message that ends the import.
    EXPECT_EQ(info.refusal, "the archive's files would expand to more than 64.0 MiB, 200 times the archive's size: it "
                            "is damaged or not a project archive");

    // One entry declaring more than the budget is refused before anything is written.
    writeTar(dir + "/one.tar.gz", true, {{"big", static_cast<la_int64_t>(100) << 20, {{0, std::string(100 << 20, '\0')}}}});
    // The header alone declares 100 MiB, which already exceeds the bound of 64 MiB.
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/one.tar.gz", info), Result::FAILED);
    EXPECT_FALSE(QFileInfo::exists(dir + "/dest/big"));

    // Compressed archives within the bounds extract (gzip decoded in process).
    writeTar(dir + "/fine.tar.gz", true, {{"a/b.txt", 3, {{0, "abc"}}}});
    // The same info object still holds the refusal of the call before, so a successful extraction
    // has to reset it.
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/fine.tar.gz", info), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/dest/a/b.txt"), "abc");
    EXPECT_EQ(info.refusal, "") << "an extraction that was not refused leaves no reason";
}

TEST_F(ArchiveServiceTest, SparseEntriesAreWrittenAsOrdinaryDataWithinTheBounds)
{
    // A 64 GiB sparse entry of 10 data bytes: refused, no file of that apparent size appears.
    writeTar(dir + "/huge.tar", false, {{"huge.bin", static_cast<la_int64_t>(64) << 30, {{0, "0123456789"}}}});
    // The archive itself stays below 64 KiB, so the refusal has to rest on the declared size and
    // not on the bytes stored.
    ASSERT_LT(QFileInfo(dir + "/huge.tar").size(), 64 << 10);
    OperationProgressInfo info([](float) { return true; });
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/huge.tar", info), Result::FAILED);
    EXPECT_FALSE(QFileInfo::exists(dir + "/dest/huge.bin"));

    // A small sparse entry: holes in the middle and at the end are written as zeros.
    const la_int64_t size = 1 << 20;
    // "head" fills bytes 0 to 3 and "middle" bytes 500000 to 500005; the gap between them and the
    // rest up to 1048576 are holes. With 4 + 6 = 10 data bytes, size - 10 zeros must come out.
    writeTar(dir + "/small.tar", false, {{"small.bin", size, {{0, "head"}, {500000, "middle"}}}});
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/small.tar", info), Result::SUCCESS);
    const QByteArray bytes = readAll(dir + "/dest/small.bin");
    ASSERT_EQ(bytes.size(), size);
    EXPECT_EQ(bytes.left(4), "head");
    EXPECT_EQ(bytes.mid(500000, 6), "middle");
    EXPECT_EQ(bytes.count('\0'), size - 10);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir + "/dest/small.bin").constData(), &st), 0);
    // st_blocks counts units of 512 bytes, so a fully written file of 1 MiB has at least 2048 of
    // them, while one with holes would have fewer.
    EXPECT_GE(static_cast<qint64>(st.st_blocks) * 512, size) << "holes must not remain";
}

TEST_F(ArchiveServiceTest, EntryNamesAreLoggedWithControlCharactersEscaped)
{
    // Both entries are refused, so both names reach the log. Unescaped, the newline in the first
    // would start a line that looks like a message of its own, and the second would send control
    // codes to a terminal.
    writeFixture(dir + "/names.tar", false,
                 {{"../x\n2026-01-01 00:00:00 [Notice] forged line", Kind::File, "x"},
                  {"link\r\x1b[2J", Kind::Symlink, "", "/etc"}});
    core_testing::LogCapture log;
    OperationProgressInfo info([](float) { return true; });
    EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/names.tar", info), Result::SUCCESS);
    const QString text = log.text();
    EXPECT_FALSE(text.contains("\n2026-01-01 00:00:00 [Notice] forged")) << text.toStdString();
    // In the log the newline has become two characters, a backslash and an "n", so the name stays
    // on one line.
    EXPECT_TRUE(text.contains("../x\\n2026-01-01 00:00:00 [Notice] forged line")) << text.toStdString();
    EXPECT_TRUE(text.contains("link\\r\\u001b[2J")) << text.toStdString();
    EXPECT_EQ(archiveService::printableName("a\\b\tc\x7f" + QString(QChar(0x2028))), "a\\\\b\\tc\\u007f\\u2028");
    // Printable letters beyond ASCII and the slash are left as they are.
    EXPECT_EQ(archiveService::printableName("Ünïcode/ok.txt"), "Ünïcode/ok.txt");
}

TEST_F(ArchiveServiceTest, NoOutsideDecoderIsStarted)
{
    // A file with lrzip's magic bytes once made the library run an "lrzip" found on PATH.
    const QString bin = dir + "/bin";
    QDir().mkpath(bin);
    const QString marker = dir + "/started";
    for (const char* tool : {"lrzip", "lzop", "grzip", "lz4", "lzip", "uudecode", "rpm2cpio"}) {
        writeText(bin + "/" + tool, ("#!/bin/sh\ntouch '" + marker + "'\ncat >/dev/null\n").toUtf8());
        // Without the execute permission a search of PATH would pass over the scripts, and the
        // marker would be missing for the wrong reason.
        QFile::setPermissions(bin + "/" + tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // The folder goes in front, so these scripts win over installed tools of the same name.
    qputenv("PATH", (bin + ":" + QString::fromLocal8Bit(oldPath)).toLocal8Bit());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The lengths are given because some of the byte strings contain a zero, at which a QByteArray
    // made from the bare literal would end.
    const Case cases[] = {
        {"lrzip", QByteArray("LRZI\x00\x06", 6) + QByteArray(64, 'x')},
        {"lzop", QByteArray("\x89LZO\x00\r\n\x1a\n", 9) + QByteArray(64, 'x')},
        {"grzip", QByteArray("GRZipII\x00\x02\x04:)", 12) + QByteArray(64, 'x')},
        {"lz4", QByteArray("\x04\x22\x4d\x18", 4) + QByteArray(64, 'x')},
        {"lzip", QByteArray("LZIP\x01", 5) + QByteArray(64, 'x')},
        {"uuencode", QByteArray("begin 644 x\n") + QByteArray(64, 'M') + "\nend\n"},
    };
    for (const Case& c : cases) {
        writeText(dir + "/" + c.name + ".bin", c.bytes);
        OperationProgressInfo info([](float) { return true; });
        // EXPECT, not ASSERT, keeps a failing case from leaving the test before PATH is restored
        // below.
        EXPECT_EQ(archiveService::extractFiles(dir + "/dest", dir + "/" + c.name + ".bin", info), Result::FAILED)
            << c.name;
        EXPECT_EQ(archiveService::listFiles(dir + "/" + c.name + ".bin").files.size(), 0) << c.name;
    }
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // that is gone by then.
    qputenv("PATH", oldPath);
    EXPECT_FALSE(QFileInfo::exists(marker)) << "an outside program was started";
}
