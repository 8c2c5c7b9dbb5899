/*
 * Exercises file naming, copying, deleting, atomic writing, folder walks and path helpers against
 * real files in a temporary folder. The fixture points the projects location of the shared
 * settings into that folder, so that functions taking a bare stored name work on the test's own
 * data folder. Copies are judged by their result and by what the destination holds afterwards;
 * refusals are also judged by counting log lines. Tests that swap a process-wide hook, such as the
 * URL opener, the Qt message handler or PATH, put it back before they end.
 */
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

using application::LayerType;
using application::Result;
using fileService::ExistingFileHandling;

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Creates the parent folders first, so tests can name nested paths directly. A failed ASSERT
// leaves only this helper, not the test that called it; the failure is still recorded.
void writeText(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, the same as an empty file. Where that difference
// matters, tests compare with non-empty content or check that the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test a temporary folder with an empty project data folder in it. "dir" has no slash
// at its end and is joined with "/name"; "data" is joined with bare names.
class FileServiceTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        // The settings are shared by the whole process, so they are cleared before and after each
        // test to keep one test's projects location out of the next.
        core_testing::clearSettings();
        dir = q(tempDir.path());
        // Must come before projectsDataPath(), whose result depends on this location.
        ApplicationSettings::instance()->setProjectsLocation(dir + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
    }
    void TearDown() override { core_testing::clearSettings(); }
    QString dir;
    QString data;
};

// The same id twice: as the QUuid passed in, and as the text without braces that is expected in
// file names.
const QUuid kUuid("{0f8fad5b-d9cb-469f-a165-70867728950e}");
const QString kU = "0f8fad5b-d9cb-469f-a165-70867728950e";

} // namespace

TEST(FileNaming, NamesOfProjectDataFiles)
{
    EXPECT_EQ(fileService::layerFileName(LayerType::IMAGE, kUuid), "img_" + kU + ".tif");
    EXPECT_EQ(fileService::layerFileName(LayerType::TARGETED_OPERATION, kUuid), "img_" + kU + ".tif");
    // A shapefile is stored zipped, so the suffix "shp" becomes ".zip". Boundaries get ".zip" when
    // no suffix is given, while "geojson" is kept.
    EXPECT_EQ(fileService::layerFileName(LayerType::ZONATION, kUuid, "shp"), "zon_" + kU + ".zip");
    EXPECT_EQ(fileService::layerFileName(LayerType::BOUNDARY, kUuid), "bdr_" + kU + ".zip");
    EXPECT_EQ(fileService::layerFileName(LayerType::BOUNDARY, kUuid, "geojson"), "bdr_" + kU + ".geojson");
    EXPECT_TRUE(fileService::layerFileName(LayerType::INVALID, kUuid).isEmpty());
    // Without a suffix the name ends in ".unknown"; a double suffix such as "tar.gz" is kept
    // whole.
    EXPECT_EQ(fileService::annotationAttachmentFileName(kUuid, ""), "ann_att_" + kU + ".unknown");
    EXPECT_EQ(fileService::annotationAttachmentFileName(kUuid, "tar.gz"), "ann_att_" + kU + ".tar.gz");
    const QRegularExpression uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(QRegularExpression("^ann_" + uuid.pattern() + "\\.geojson$").match(fileService::newAnnotationFileName()).hasMatch());
    EXPECT_TRUE(QRegularExpression("^logo_" + uuid.pattern() + "\\.png$").match(fileService::newLogoFileName("png")).hasMatch());
    EXPECT_TRUE(fileService::newLayerItemsFileName(LayerType::BOUNDARY, "").startsWith("bdr_"));
    EXPECT_TRUE(fileService::newLayerItemsFileName(LayerType::BOUNDARY, "").endsWith(".zip"));
    // Only the prefix is checked here: items of an image layer are named like annotations, not
    // "img_".
    EXPECT_TRUE(fileService::newLayerItemsFileName(LayerType::IMAGE, "x").startsWith("ann_"));
    // Each call draws a new id, so two calls must not give the same name.
    EXPECT_NE(fileService::newAnnotationFileName(), fileService::newAnnotationFileName());
}

TEST(FileNaming, SideFilesOfImageAndZonationLayers)
{
    const QString img = "img_" + kU + ".tif";
    // Five names append to the full file name; the upscaled image instead puts "_upscale" before
    // the extension.
    EXPECT_EQ(fileService::layerSideFiles(img),
              (QStringList{img + ".ovr", img + ".ovr.lock", img + ".ovr1", img + ".aux.xml", img + ".aux.json",
                           "img_" + kU + "_upscale.tif"}));
    const QString zon = "zon_" + kU + ".zip";
    const QStringList sides = fileService::layerSideFiles(zon);
    // Six side files of the zip, then the raster "<zip>.tif", then that raster's own six: 6 + 1 +
    // 6 = 13. The upscale name is cut at the first dot, so both sets yield the same one, at index
    // 5 and again at 12.
    ASSERT_EQ(sides.size(), 13);
    EXPECT_EQ(sides[5], "zon_" + kU + "_upscale.tif");
    EXPECT_EQ(sides[6], zon + ".tif");
    EXPECT_EQ(sides[7], zon + ".tif.ovr");
    EXPECT_EQ(sides[12], "zon_" + kU + "_upscale.tif");
}

TEST(FileErrors, TextsNameThePath)
{
    EXPECT_EQ(fileService::errorMessage(fileService::FileErrorKind::ALREADY_EXISTS, "/x"),
              "Failed to copy as file '/x' already exists.");
    EXPECT_EQ(fileService::errorMessage(fileService::FileErrorKind::OPEN_FILE, "/x"), "Cannot open file '/x'.");
    EXPECT_EQ(fileService::errorMessage(fileService::FileErrorKind::DELETE_FILE, "/x"), "Failed to delete file '/x'.");
}

TEST_F(FileServiceTest, CopyFileHandlesExistingDestinations)
{
    writeText(dir + "/a.txt", "new");
    writeText(dir + "/b.txt", "old");
    // copyFile treats a missing source as nothing to do: it reports success and creates no file.
    // copy() fails in the same case.
    EXPECT_EQ(fileService::copyFile(dir + "/missing", dir + "/c.txt", ExistingFileHandling::FAIL, {}), Result::SUCCESS);
    EXPECT_FALSE(QFileInfo::exists(dir + "/c.txt"));
    // For a single file KEEP_EXISTING also reports failure, with the same message as FAIL. Only in
    // a folder copy does it pass over the file and succeed.
    for (ExistingFileHandling h : {ExistingFileHandling::KEEP_EXISTING, ExistingFileHandling::FAIL}) {
        const ResultWrapper r = fileService::copyFile(dir + "/a.txt", dir + "/b.txt", h, {});
        EXPECT_EQ(r, Result::FAILED);
        EXPECT_EQ(r.errorMessage, fileService::errorMessage(fileService::FileErrorKind::ALREADY_EXISTS, dir + "/b.txt"));
        EXPECT_EQ(readAll(dir + "/b.txt"), "old");
    }
    EXPECT_EQ(fileService::copyFile(dir + "/a.txt", dir + "/b.txt", ExistingFileHandling::OVERWRITE, {}), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/b.txt"), "new");
}

TEST_F(FileServiceTest, CopyingAFileOntoItselfKeepsIt)
{
    writeText(dir + "/a.txt", "content");
    // Replacing the destination would destroy the source here, so the copy has to notice that both
    // are one file.
    EXPECT_EQ(fileService::copy(dir + "/a.txt", dir + "/a.txt"), Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/a.txt"), "content");
    // The same file in another spelling: comparing the two path texts would not find the match.
    EXPECT_EQ(fileService::copyFile(dir + "/a.txt", dir + "/./a.txt", ExistingFileHandling::OVERWRITE, {}),
              Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/a.txt"), "content");
}

TEST_F(FileServiceTest, CopyWithAMissingSourceFailsAndKeepsTheDestination)
{
    writeText(dir + "/dest/keep.txt", "keep");
    // The source has to be checked before the destination is touched, or the old folder would be
    // lost with nothing to replace it.
    const ResultWrapper r = fileService::copy(dir + "/missing", dir + "/dest");
    EXPECT_EQ(r, Result::FAILED);
    EXPECT_FALSE(r.errorMessage.isEmpty());
    EXPECT_EQ(readAll(dir + "/dest/keep.txt"), "keep");
}

TEST_F(FileServiceTest, CancelledCopyLeavesTheOldDestinationAsItWas)
{
    writeText(dir + "/big.bin", QByteArray(200000, 'n'));
    // The old destination is once a file and once a folder; a copied file must be able to take the
    // place of either.
    const struct {
        const char* destination;
        const char* oldFile;  // what the destination holds before, read back after
    } cases[] = {{"/dest.bin", "/dest.bin"}, {"/dest-folder", "/dest-folder/old.txt"}};
    for (const auto& c : cases) {
        writeText(dir + c.oldFile, "old");
        int chunks = 0;
        // The callback accepts the first chunk (1 < 2) and refuses the second (2 < 2 is false), so
        // the copy stops with part of the data already written. The 200000 bytes are there to need
        // more than one chunk.
        const ResultWrapper cancelled =
            fileService::copy(dir + "/big.bin", dir + c.destination, [&](float) { return ++chunks < 2; });
        EXPECT_EQ(cancelled, Result::CANCELLED) << c.destination;
        // The old content survives because new data is gathered under a staging name and takes the
        // destination's place only when complete.
        EXPECT_EQ(readAll(dir + c.oldFile), "old") << c.destination;
        // A copy that runs through replaces it, and nothing of the staging is left beside it.
        EXPECT_EQ(fileService::copy(dir + "/big.bin", dir + c.destination, [](float) { return true; }), Result::SUCCESS);
        EXPECT_EQ(readAll(dir + c.destination), QByteArray(200000, 'n')) << c.destination;
        // The hidden flag lets the search also find staging names that start with a dot.
        EXPECT_EQ(QDir(dir).entryList({"*.copy-*"}, QDir::AllEntries | QDir::Hidden).size(), 0);
    }
}

TEST_F(FileServiceTest, CopyReplacesAFolderWithTheSource)
{
    writeText(dir + "/src/a.txt", "a");
    writeText(dir + "/src/sub/b.txt", "b");
    writeText(dir + "/dest/stale.txt", "stale");
    // copy() replaces the folder as a whole and does not merge into it, so stale.txt must be gone.
    EXPECT_EQ(fileService::copy(dir + "/src", dir + "/dest"), Result::SUCCESS);
    EXPECT_FALSE(QFileInfo::exists(dir + "/dest/stale.txt"));
    EXPECT_EQ(readAll(dir + "/dest/sub/b.txt"), "b");
}

TEST_F(FileServiceTest, DirectoryCopyKeepsExistingFilesWhenAsked)
{
    writeText(dir + "/src/a.txt", "new");
    writeText(dir + "/src/sub/b.txt", "b");
    writeText(dir + "/dest/a.txt", "old");
    // copyDirectory merges: a.txt stays as it was, and the missing sub/b.txt is added. The call
    // still counts as a success.
    EXPECT_TRUE(fileService::copyDirectory(dir + "/src", dir + "/dest", ExistingFileHandling::KEEP_EXISTING));
    EXPECT_EQ(readAll(dir + "/dest/a.txt"), "old");
    EXPECT_EQ(readAll(dir + "/dest/sub/b.txt"), "b");
    // Both files exist by now, so FAIL has something to object to.
    EXPECT_FALSE(fileService::copyDirectory(dir + "/src", dir + "/dest", ExistingFileHandling::FAIL));
    EXPECT_TRUE(fileService::copyDirectory(dir + "/src", dir + "/dest", ExistingFileHandling::OVERWRITE));
    EXPECT_EQ(readAll(dir + "/dest/a.txt"), "new");
}

TEST_F(FileServiceTest, DirectoryCopyIntoItselfIsRefused)
{
    writeText(dir + "/src/a.txt", "a");
    // A target inside the source would be found again by the copy itself, giving inner/inner and
    // so on without end. The call must refuse before it makes the first level.
    EXPECT_FALSE(fileService::copyDirectory(dir + "/src", dir + "/src/inner", ExistingFileHandling::OVERWRITE));
    EXPECT_FALSE(QFileInfo::exists(dir + "/src/inner/inner"));
    // copyFile also takes a folder as its source and must apply the same refusal, here two levels
    // down.
    const ResultWrapper r = fileService::copyFile(dir + "/src", dir + "/src/inner/deeper", ExistingFileHandling::OVERWRITE, {});
    EXPECT_EQ(r, Result::FAILED);
    EXPECT_EQ(readAll(dir + "/src/a.txt"), "a");
    // "/src-copy" starts with the text "/src" but lies beside it. A test by plain text prefix
    // would refuse this valid copy.
    EXPECT_TRUE(fileService::copyDirectory(dir + "/src", dir + "/src-copy", ExistingFileHandling::OVERWRITE));
}

TEST_F(FileServiceTest, ProgressCopyReportsFractionsAndCanBeCancelled)
{
    QByteArray big(200000, 'x');
    writeText(dir + "/big.bin", big);
    std::vector<float> fractions;
    // Returning true lets the copy go on; false cancels it.
    auto record = [&](float f) {
        fractions.push_back(f);
        return true;
    };
    EXPECT_EQ(fileService::copyFile(dir + "/big.bin", dir + "/copy.bin", ExistingFileHandling::FAIL, record),
              Result::SUCCESS);
    EXPECT_EQ(readAll(dir + "/copy.bin"), big);
    // One call per chunk of 65536 bytes: 200000 bytes are three full chunks (196608) and a rest of
    // 3392, so four calls. The first reports 65536 / 200000 = 0.32768, the last exactly 1.
    ASSERT_EQ(fractions.size(), 4u);
    EXPECT_FLOAT_EQ(fractions.front(), 65536.0f / 200000.0f);
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);

    const ResultWrapper cancelled = fileService::copyFileWithProgress(dir + "/big.bin", dir + "/cancel.bin",
                                                                      [](float) { return false; });
    // Cancelling is a result of its own, not a failure: there is no error text, and the partly
    // written file is removed.
    EXPECT_EQ(cancelled, Result::CANCELLED);
    EXPECT_TRUE(cancelled.errorMessage.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir + "/cancel.bin"));

    writeText(dir + "/empty.bin", "");
    int calls = 0;
    // The comma expression counts the call and returns true. An empty file has no chunk to report,
    // which also avoids a division by a zero size, yet the empty destination must still be
    // created.
    EXPECT_EQ(fileService::copyFileWithProgress(dir + "/empty.bin", dir + "/empty2.bin", [&](float) { return ++calls, true; }),
              Result::SUCCESS);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(QFileInfo::exists(dir + "/empty2.bin"));

    const ResultWrapper unopened = fileService::copyFileWithProgress(dir + "/missing", dir + "/x", record);
    EXPECT_EQ(unopened.errorMessage, fileService::errorMessage(fileService::FileErrorKind::OPEN_FILE, dir + "/missing"));
}

TEST_F(FileServiceTest, DeletingRefusesTheWrongKind)
{
    writeText(dir + "/f.txt", "x");
    QDir().mkpath(dir + "/d/sub");
    // Counts cover what is logged while this object lives, so each refusal must add exactly one
    // line of its own kind.
    core_testing::LogCapture log;
    EXPECT_FALSE(fileService::deleteFile(dir + "/d"));
    EXPECT_EQ(log.count("Ignoring attempt to delete non-file "), 1);
    EXPECT_FALSE(fileService::deleteDirectory(dir + "/f.txt"));
    EXPECT_EQ(log.count("Ignoring attempt to delete non-directory "), 1);
    // A path that does not exist counts as deleted, so callers need not check first.
    EXPECT_TRUE(fileService::deleteFile(dir + "/nothing"));
    EXPECT_TRUE(fileService::deleteDirectory(dir + "/nothing"));
    EXPECT_TRUE(fileService::deleteFile(dir + "/f.txt"));
    // The folder still holds "sub", so it is removed with its contents.
    EXPECT_TRUE(fileService::deleteDirectory(dir + "/d"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/d"));
}

// A link to a file is a file to delete (the link goes, its target stays); a dangling link is
// nothing to delete; a link to a folder is refused, and the linked folder keeps its files.
TEST_F(FileServiceTest, DeletingLinks)
{
    writeText(dir + "/target.txt", "keep");
    QDir().mkpath(dir + "/folder");
    writeText(dir + "/folder/inside.txt", "keep");
    ASSERT_TRUE(QFile::link(dir + "/target.txt", dir + "/fileLink"));
    // The target is never created, which leaves the link dangling.
    ASSERT_TRUE(QFile::link(dir + "/gone.txt", dir + "/dangling"));
    ASSERT_TRUE(QFile::link(dir + "/folder", dir + "/folderLink"));

    EXPECT_TRUE(fileService::deleteFile(dir + "/fileLink"));
    // Asks for the link itself: exists() follows links and would speak of the target instead.
    EXPECT_FALSE(QFileInfo(dir + "/fileLink").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir + "/target.txt"));

    // Both calls report success for a dangling link, as for a path that does not exist.
    EXPECT_TRUE(fileService::deleteFile(dir + "/dangling"));
    EXPECT_TRUE(fileService::deleteDirectory(dir + "/dangling"));

    core_testing::LogCapture log;
    // Deleting through the link would remove the files of the real folder, so a linked folder
    // counts as a non-directory.
    EXPECT_FALSE(fileService::deleteDirectory(dir + "/folderLink"));
    EXPECT_EQ(log.count("Ignoring attempt to delete non-directory "), 1);
    EXPECT_TRUE(QFileInfo::exists(dir + "/folder/inside.txt"));
}

TEST_F(FileServiceTest, LayerFilesAreDeletedWithTheirSideFiles)
{
    const QString img = "img_" + kU + ".tif";
    writeText(data + img, "r");
    writeText(data + img + ".ovr", "o");
    writeText(data + "img_" + kU + "_upscale.tif", "u");
    writeText(data + "other.tif", "keep");
    // Takes the bare stored name and looks in the data folder. Only two of the possible side files
    // exist; the absent ones must not turn the result into a failure. "other.tif" shows that names
    // are matched in full, not by extension.
    EXPECT_TRUE(fileService::deleteLayerFiles(img));
    EXPECT_FALSE(QFileInfo::exists(data + img));
    EXPECT_FALSE(QFileInfo::exists(data + img + ".ovr"));
    EXPECT_FALSE(QFileInfo::exists(data + "img_" + kU + "_upscale.tif"));
    EXPECT_TRUE(QFileInfo::exists(data + "other.tif"));
}

TEST_F(FileServiceTest, StoredNamesOutsideTheDataFolderAreNeverDeleted)
{
    writeText(dir + "/projects/precious.txt", "p");
    writeText(dir + "/outside.txt", "o");
    // Names that leave the data folder by "..", by an absolute path or through an inner folder,
    // and the empty name and ".", which name no file in it. The data folder lies directly below
    // "projects", so "../precious.txt" would hit the first file and "../../outside.txt" the
    // second. The backslash form is refused too, although it is no separator on Unix.
    const QString names[] = {"../precious.txt", "../../outside.txt", dir + "/outside.txt", "", ".", "a/../../precious.txt",
                             "..\\precious.txt"};
    for (const QString& name : names) {
        EXPECT_FALSE(fileService::deleteProjectDataFile(name)) << name.toStdString();
        EXPECT_FALSE(fileService::deleteLayerFiles(name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(dir + "/projects/precious.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir + "/outside.txt"));
    // A plain name in the data folder is still accepted, so the refusals above do not come from
    // refusing everything.
    writeText(data + "ann.geojson", "{}");
    EXPECT_TRUE(fileService::deleteProjectDataFile("ann.geojson"));
    EXPECT_FALSE(QFileInfo::exists(data + "ann.geojson"));
}

TEST_F(FileServiceTest, AtomicWriteReplacesOrKeeps)
{
    EXPECT_TRUE(fileService::writeFileAtomically(dir + "/a.json", "one"));
    EXPECT_TRUE(fileService::writeFileAtomically(dir + "/a.json", "two"));
    EXPECT_EQ(readAll(dir + "/a.json"), "two");

    core_testing::LogCapture log;
    QElapsedTimer timer;
    timer.start();
    // A path below a regular file can never be written (tests run as root).
    EXPECT_FALSE(fileService::writeFileAtomically(dir + "/a.json/inner.json", "x"));
    // Failed attempts are spaced by pauses that add up to at least 55 ms; the bound shows that the
    // retries do not follow each other at once.
    EXPECT_GE(timer.elapsed(), 55);
    // Three attempts are logged one by one, then a single closing line tells that the write was
    // given up.
    EXPECT_EQ(log.count("FileService: Atomic write attempt "), 3);
    EXPECT_EQ(log.count("FileService: Could not write file "), 1);
    EXPECT_EQ(readAll(dir + "/a.json"), "two");
}

TEST_F(FileServiceTest, DataFolderWritesLeaveATrace)
{
    writeText(data + "x.geojson", "{}");
    core_testing::LogCapture log;
    // Returns false and logs only for a file that already exists in the data folder. A new name
    // there passes, and so does a path outside it.
    EXPECT_FALSE(fileService::checkNotInDataFolder(data + "x.geojson"));
    EXPECT_EQ(log.count("in data folder."), 1);
    EXPECT_TRUE(fileService::checkNotInDataFolder(data + "new.geojson"));
    EXPECT_TRUE(fileService::checkNotInDataFolder(dir + "/x.geojson"));
}

TEST_F(FileServiceTest, ForEachFileAppliesFiltersAtEveryDepth)
{
    writeText(dir + "/walk/a.tif", "");
    writeText(dir + "/walk/.hidden.tif", "");
    writeText(dir + "/walk/b.jpg", "");
    writeText(dir + "/walk/sub.tif/c.tif", "");
    writeText(dir + "/walk/.hid/d.tif", "");
    QStringList seen;
    // The name filter applies to files only. The folder "sub.tif" matches but is entered instead
    // of reported, and ".hid" is entered although its name does not match. Hidden files count as
    // well.
    fileService::forEachFile(dir + "/walk", {"*.tif"}, [&](const QFileInfo& i) { seen << i.fileName(); }, true);
    // The order of a folder walk is not fixed, so the names are sorted before they are compared.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{".hidden.tif", "a.tif", "c.tif", "d.tif"}));
    seen.clear();
    fileService::forEachFile(dir + "/walk", {"*.tif"}, [&](const QFileInfo& i) { seen << i.fileName(); }, false);
    // Without recursion a.tif and .hidden.tif remain.
    EXPECT_EQ(seen.size(), 2);
    // Unlike forEachFile, this list leaves out hidden files, and the matching folder too, so only
    // a.tif is left.
    EXPECT_EQ(fileService::fileInfoList(dir + "/walk", {"*.tif"}).size(), 1);
}

TEST_F(FileServiceTest, OpenInFileBrowserGoesThroughTheSeam)
{
    QList<QUrl> opened;
    // Stands in for the desktop, so no window opens and the URLs can be checked. It holds a
    // reference to the local list and must be taken out before the test returns.
    fileService::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    writeText(dir + "/f.txt", "x");
    fileService::openInFileBrowser(dir);
    fileService::openInFileBrowser(dir + "/f.txt");
    fileService::openUrlInFileBrowser(QUrl::fromLocalFile(dir + "/f.txt"));
    {
        core_testing::LogCapture log;
        // A missing path is only logged and never reaches the opener, which is why three URLs are
        // counted after four calls.
        fileService::openInFileBrowser(dir + "/missing");
        EXPECT_EQ(log.count("as it does not exist"), 1);
    }
    fileService::setUrlOpener({});
    ASSERT_EQ(opened.size(), 3);
    // A folder is handed over with a slash at its end, a file without one.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir + "/"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(dir + "/f.txt"));
}

// Without any program that shows folders the desktop hand-over is not tried (Qt would only warn
// that it found no launcher): the log names the folder instead.
TEST_F(FileServiceTest, OpenInFileBrowserWithoutALauncherNamesTheFolder)
{
    // Static because the handler below must be a plain function pointer, and a lambda that
    // captures cannot become one. It is cleared at the start because it would keep its content if
    // the test ran again in the same process.
    static QStringList qtWarnings;
    qtWarnings.clear();
    const QByteArray path = qgetenv("PATH");
    // The temporary folder holds no programs, so a search along PATH finds no launcher.
    qputenv("PATH", dir.toLocal8Bit());
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug and info messages are allowed; anything from a warning upwards is collected and
        // fails the test.
        if (type != QtDebugMsg && type != QtInfoMsg)
            qtWarnings << text;
    });
    {
        core_testing::LogCapture log;
        fileService::openInFileBrowser(dir);
        EXPECT_EQ(log.count("No program to show folders is installed"), 1) << log.text().toStdString();
        EXPECT_EQ(log.count(dir), 1) << log.text().toStdString();
    }
    // The handler and PATH are restored before the last check, so its outcome cannot leave them
    // changed for later tests.
    qInstallMessageHandler(previous);
    qputenv("PATH", path);
    EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();
}

TEST_F(FileServiceTest, PathAndUrlHelpers)
{
    EXPECT_TRUE(fileService::isFileUrl("file:///a"));
    // The scheme is compared with case, so an upper-case "FILE" is not recognised.
    EXPECT_FALSE(fileService::isFileUrl("FILE:///a"));
    EXPECT_TRUE(fileService::isQrcPath("qrc:/x.qml"));
    EXPECT_EQ(fileService::pathToUrl("qrc:/x.qml").scheme(), "qrc");
    EXPECT_EQ(fileService::pathToUrl("/a b/c"), QUrl::fromLocalFile("/a b/c"));
    EXPECT_EQ(fileService::urlToPath(QUrl("qrc:/x.qml")), "qrc:/x.qml");
    // Only file URLs become local paths; others come back as their full text.
    EXPECT_EQ(fileService::urlToPath(QUrl("https://example.invalid/a")), "https://example.invalid/a");
    EXPECT_EQ(fileService::urlToPath(QUrl::fromLocalFile("/a b/c")), "/a b/c");
    // Doubled slashes and "." parts are removed, and the slash at the end is kept.
    EXPECT_EQ(fileService::absoluteFolderPath("/a//b/./c/"), "/a/b/c/");
    EXPECT_EQ(helpers::withTrailingSlash("/a"), "/a/");
    EXPECT_EQ(helpers::withTrailingSlash("/a/"), "/a/");
    EXPECT_EQ(fileService::fileSuffix(""), "");
    // The suffix starts after the last dot of the file name and keeps its case.
    EXPECT_EQ(fileService::fileSuffix("/x/a.b.TIF"), "TIF");
    // A name that only starts with a dot has no suffix, nor has one that ends with its dot.
    EXPECT_EQ(fileService::fileSuffix("/x/.hidden"), "");
    EXPECT_EQ(fileService::fileSuffix("/x/a."), "");
    // The dot belongs to a folder, so the search for a suffix must not go beyond the last slash.
    EXPECT_EQ(fileService::fileSuffix("/x.d/readme"), "");
    EXPECT_EQ(fileService::fileSize(dir + "/missing"), 0);
    writeText(dir + "/p.kwf", "x");
    writeText(dir + "/p2.KWF", "x");
    EXPECT_TRUE(fileService::isProjectFile(dir + "/p.kwf"));
    // The suffix must match in case, and the file must exist, as the next check shows.
    EXPECT_FALSE(fileService::isProjectFile(dir + "/p2.KWF"));
    EXPECT_FALSE(fileService::isProjectFile(dir + "/none.kwf"));
    // A hidden file named like the suffix alone is no project file.
    writeText(dir + "/.kwf", "x");
    EXPECT_FALSE(fileService::isProjectFile(dir + "/.kwf"));
    EXPECT_EQ(fileService::fileSize(dir + "/p.kwf"), 1);
    EXPECT_TRUE(fileService::makePath(dir + "/m/n/o"));
    // A regular file stands where a folder would be needed, so the path cannot be made.
    EXPECT_FALSE(fileService::makePath(dir + "/p.kwf/below"));
}

TEST_F(FileServiceTest, FileWalkDoesNotFollowALinkBackUpTheTree)
{
    writeText(dir + "/walk/a.txt", "a");
    writeText(dir + "/walk/sub/b.txt", "b");
    // The link leads back to the folder being walked. If it were followed, a.txt and b.txt would
    // be reported again at each round, so the exact list below also shows that each was seen once.
    ASSERT_TRUE(QFile::link(dir + "/walk", dir + "/walk/sub/loop"));
    QStringList seen;
    fileService::forEachFile(dir + "/walk", {"*.txt"}, [&](const QFileInfo& info) { seen << info.fileName(); }, true);
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"a.txt", "b.txt"}));
}
