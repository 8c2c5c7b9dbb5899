// The built program run as a user runs it: headless operations with their exit codes and their
// one-line reasons, local use and a configured account host (the loopback account cloud), and,
// with a display, the main window on screen.
#include "cloud/testing/LoopbackAccountCloud.h"
#include "testing/LoopbackSatelliteService.h"
#include "testing/SharedData.h"
#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"
#include "BasemapTestSupport.h"
#include "ProgramSandbox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include "testing/SharedData.h"
#include "testing/TextScan.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <functional>
#include <signal.h>
#include <sys/stat.h>
#include <memory>

namespace {

using programtest::Sandbox;

const char* kUser = R"({"uuid":"6f1c1d2e-0000-4000-8000-000000000001","email":"ada@example.com","first_name":"Ada",
  "last_name":"Lovelace","country":"DE","preferred_language":"en-US","is_confirmed":true,"is_eum_enabled":true,
  "default_organization":"3f2504e0-4f89-11d3-9a0c-0305e82c3302"})";
const char* kOrganizations = R"({"next":null,"results":[
  {"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3302","company_name":"North Farms"}]})";
const char* kUnsafeUser = R"({"uuid":"../../escape","email":"eve@example.com","first_name":"Eve","last_name":"X",
  "country":"DE","preferred_language":"en-US","is_confirmed":true,"is_eum_enabled":false})";

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "desktop_tellan_assembly_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return app;
}

struct RunResult {
    int code = -1;
    QString out;
    QString err;
    QStringList reasonLines() const
    {
        QStringList lines;
        for (const QString& line : err.split('\n'))
            if (line.startsWith("Tillora: "))
                lines << line;
        return lines;
    }
};

// Runs the program to its end while the test's own event loop keeps serving; it starts in the
// given folder (the test's own when none is given).
RunResult run(const QString& program, const QStringList& arguments, const Sandbox& sandbox, bool display = false,
              const QString& workingDirectory = {})
{
    application();
    QProcess process;
    process.setProcessEnvironment(sandbox.environment(display));
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    // A guard against a hang only: a window walk takes a minute on a quiet machine and several
    // on one that builds beside the tests.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 300000)
        process.waitForFinished(50);
    RunResult result;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "timed out: " << arguments.join(' ').toStdString();
        return result;
    }
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    // A crash is read from the program's own last words and from the report its crash handler
    // wrote (the reason and the backtrace); its sandbox goes with the test.
    if (result.code == -2) {
        std::cerr << "crashed: " << arguments.join(' ').toStdString() << "\n" << result.err.right(6000).toStdString() << '\n';
        QDirIterator reports(sandbox.path(""), {"crash-*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (reports.hasNext()) {
            QFile report(reports.next());
            if (report.open(QIODevice::ReadOnly))
                std::cerr << "crash report " << report.fileName().toStdString() << ":\n"
                          << QString::fromUtf8(report.read(20000)).toStdString() << '\n';
        }
    }
    return result;
}

QString imagesFolder(QTemporaryDir& dir)
{
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG"}) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    return dir.path();
}

} // namespace

TEST(Headless, ImportOperationEndsWithReasonAndCode)
{
    QTemporaryDir images;
    QTemporaryDir empty;
    const QString folder = imagesFolder(images);
    QTemporaryDir mixedImages;
    const QString mixed = imagesFolder(mixedImages);
    QFile(mixedImages.filePath("band.tif")).open(QIODevice::WriteOnly);
    struct Case {
        QStringList arguments;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {{"--import::process"}, 1, "processing cannot be run without importFolderPath"},
        {{"--import::process", "--processing::importFolderPath", empty.path()}, 1, "scan failed: Could not find image files"},
        {{"--import::process", "--processing::importFolderPath", folder + "/nowhere"}, 1, "scan failed: Could not find image files"},
        // Empty files named as photos carry no camera.
        {{"--import::process", "--processing::importFolderPath", QUrl::fromLocalFile(folder).toString()}, 1,
         "scan failed: none of the 2 files could be read as a photo"},
        {{"--import::process", "--processing::importFolderPath", folder}, 1, "scan failed: none of the 2 files could be read as a photo"},
        {{"--import::process", "--processing::importFolderPath", mixed}, 1, "scan failed: the folder mixes TIFF and JPEG images (1 TIFF, 2 JPEG)"},
        {{"--import::process=" + folder}, 1, "Unexpected value after '--import::process'"},
        {{"--no-such-option"}, 1, "Unknown option 'no-such-option'"},
    };
    for (const Case& c : cases) {
        Sandbox sandbox;
        const RunResult result = run(TILLORA_PROGRAM, c.arguments, sandbox);
        EXPECT_EQ(result.code, c.code) << c.arguments.join(' ').toStdString() << "\n" << result.err.toStdString();
        ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
        EXPECT_TRUE(result.reasonLines().first().contains(QString::fromUtf8(c.reason))) << result.err.toStdString();
        EXPECT_EQ(sandbox.storedProjects(), 0) << "a failed run leaves no project behind";
    }
}

// The beach's photos with one cut to half its length and one whose latitude reads 1000 degrees: the
// run makes its project, names each photo it left out and why on stderr, says how many of the 18
// it used last, and ends with the code of a result to check.
TEST(Headless, PhotosLeftOutAreNamedWithTheCountUsed)
{
    TILLORA_REQUIRE_SHARED_DATA(beach, "brighton_beach");
    const QString exiftool = QStandardPaths::findExecutable("exiftool");
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    const QDir source(QString::fromStdString(beach.string()));
    for (const QString& name : source.entryList({"*.JPG"}, QDir::Files, QDir::Name))
        ASSERT_TRUE(QFile::copy(source.filePath(name), photos.filePath(name)));
    ASSERT_EQ(QDir(photos.path()).entryList({"*.JPG"}, QDir::Files).size(), 18);
    const QString cut = photos.filePath("DJI_0025.JPG");
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::ReadWrite));
    ASSERT_TRUE(half.resize(half.size() / 2));
    half.close();
    const QString lost = photos.filePath("DJI_0030.JPG");
    ASSERT_EQ(QProcess::execute(exiftool, {"-q", "-overwrite_original", "-GPSLatitude=1000", lost}), 0);

    Sandbox sandbox;
    const RunResult result = run(TILLORA_PROGRAM, {"--import::process", "--processing::importFolderPath", photos.path()},
                                 sandbox);
    EXPECT_EQ(result.code, 2) << result.err.toStdString();
    EXPECT_EQ(sandbox.storedProjects(), 1) << "the project is made";
    const QStringList lines = result.reasonLines();
    ASSERT_FALSE(lines.isEmpty()) << result.err.toStdString();
    QStringList leftOut;
    for (const QString& line : lines)
        if (line.contains(" left out: "))
            leftOut << line;
    EXPECT_TRUE(leftOut.contains("Tillora: warning: " + cut +
                                 " left out: it could not be read as a photo (The JPEG is cut short (Premature end of JPEG file))"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(leftOut.contains("Tillora: warning: " + lost + " left out: Impossible GPS latitude 1000 (must be in range [-90, 90])"))
        << lines.join('\n').toStdString();
    // Every photo not used has its line; the count closes the report.
    EXPECT_EQ(lines.last(), QStringLiteral("Tillora: %1 of 18 photos used").arg(18 - leftOut.size()))
        << lines.join('\n').toStdString();
    // Each damaged photo costs only itself.
    EXPECT_EQ(leftOut.size(), 2) << lines.join('\n').toStdString();
}

// The four-band flight with one near-infrared band cut short, once after its header (its pixels end
// early) and once inside it (its directory is lost): the run leaves out that capture event alone,
// and each of its bands says which file did not read and why, in libtiff's words as gdalinfo
// prints them first; the event's other bands say what their event lacks.
TEST(Headless, MultispectralBandCutShortIsNamedWithItsReason)
{
    TILLORA_REQUIRE_EXTRA_DATA(flight, "odm_data_garfield_msp");
    const QDir source(QString::fromStdString((flight / "msp").string()));
    const QStringList bands = source.entryList({"*.TIF"}, QDir::Files, QDir::Name);
    ASSERT_EQ(bands.size(), 112);
    const QString event = "IMG_161122_163338_0011_";
    struct Case {
        const char* name;
        qint64 size;    // of the cut band; 0: half of it
        QString others; // the reason of the event's other bands; empty: the cut band's own
    };
    const Case cases[] = {
        {"pixels end early", 0, ""},
        {"directory lost", 100, "its capture event has no NIR 790 nm band, which the flight's other capture events have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir photos;
        ASSERT_TRUE(photos.isValid());
        for (const QString& name : bands)
            ASSERT_TRUE(QFile::copy(source.filePath(name), photos.filePath(name)));
        const QString cut = photos.filePath(event + "NIR.TIF");
        {
            QFile file(cut);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(c.size > 0 ? c.size : file.size() / 2));
        }
        const QString gdal =
            QString::fromStdString(tillora::testing::runCommand("gdalinfo -checksum '" + cut.toStdString() + "' 2>&1"));
        const QStringList errors = gdal.split('\n', Qt::SkipEmptyParts).filter("ERROR 1: ");
        ASSERT_FALSE(errors.isEmpty()) << gdal.toStdString();
        QString libtiff = errors.first();
        libtiff.remove(0, QStringLiteral("ERROR 1: ").size());
        // Pixels that end early are found by the run, a lost directory by the scan (with GDAL's last line).
        const QString nir = c.size == 0 ? "its band " + cut + " is unreadable: its pixels could not be read: " + libtiff
                                        : "it could not be read as a photo (Unable to open image for reading: " +
                                              errors.last().section(": ", 2) + ")";
        const QString others = c.others.isEmpty() ? nir : c.others;
        Sandbox sandbox;
        const RunResult result =
            run(TILLORA_PROGRAM, {"--import::process", "--processing::importFolderPath", photos.path()}, sandbox);
        EXPECT_EQ(result.code, 2) << result.err.toStdString();
        const QStringList lines = result.reasonLines();
        const QString all = lines.join('\n');
        for (const char* band : {"GRE", "NIR", "RED", "REG"}) {
            const QString path = photos.filePath(event + band + ".TIF");
            EXPECT_TRUE(lines.contains("Tillora: warning: " + path + " left out: " + (QString(band) == "NIR" ? nir : others)))
                << band << "\n" << all.toStdString();
        }
        EXPECT_FALSE(result.err.contains("Could not compute ortho GSD")) << result.err.toStdString();
        // The rest of the flight makes the map.
        EXPECT_GE(result.reasonLines().filter(" left out: ").size(), 4) << all.toStdString();
        EXPECT_LE(result.reasonLines().filter(" left out: ").size(), 12) << all.toStdString();
    }
}

TEST(Headless, ImportOfARealMixedFolderStopsAtOnce)
{
    TILLORA_REQUIRE_SHARED_DATA(fixtures, "webodm_fixtures");
    Sandbox sandbox;
    const RunResult result = run(TILLORA_PROGRAM,
                                 {"--import::process", "--processing::importFolderPath", QString::fromStdString(fixtures.string())},
                                 sandbox);
    EXPECT_EQ(result.code, 1);
    ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.reasonLines().first().contains("the folder mixes TIFF and JPEG images (2 TIFF, 2 JPEG)"))
        << result.err.toStdString();
    EXPECT_EQ(sandbox.storedProjects(), 0);
}

TEST(Headless, OperationSuccessAndFailureInLocalUse)
{
    Sandbox sandbox;
    const QString record = sandbox.path("record.txt");
    qputenv("TILLORA_PROBE_RECORD", record.toLocal8Bit());
    RunResult ok = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.reasonLines().isEmpty());
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Unnamed project 0");  // ran with the new empty project as context
    EXPECT_EQ(sandbox.storedProjects(), 1);
    EXPECT_TRUE(QDir(sandbox.path("data/Kwarel/Tillora/DBS/local/DB")).exists());  // the local user's storage

    const RunResult failed = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "fail"}, sandbox);
    EXPECT_EQ(failed.code, 1);
    ASSERT_EQ(failed.reasonLines().size(), 1) << failed.err.toStdString();
    EXPECT_EQ(failed.reasonLines().first(), "Tillora: test::operation: the test operation was told to fail");
    EXPECT_EQ(sandbox.storedProjects(), 1);  // the failed run's project is gone, the earlier one stays

    // A result the user must check: kept, with a warning line and its own exit code.
    const RunResult warned = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "warn"}, sandbox);
    EXPECT_EQ(warned.code, 2) << warned.err.toStdString();
    EXPECT_TRUE(warned.err.contains("Tillora: warning: the test operation was told to warn")) << warned.err.toStdString();
    EXPECT_EQ(sandbox.storedProjects(), 2);
    qunsetenv("TILLORA_PROBE_RECORD");

    // The probe accepts its own operation first; the import operation of the program is dropped.
    const RunResult unknown = run(TILLORA_PROBE, {"--import::process"}, sandbox);
    EXPECT_EQ(unknown.code, 1);

    QFile log(sandbox.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("[Screen info] Screen(0) {"));
    EXPECT_TRUE(text.contains("headless run failed: test::operation: the test operation was told to fail"));
    EXPECT_TRUE(text.contains("ApplicationFacade: opening db: "));
    EXPECT_FALSE(text.contains("(NOTIFY_USER_OWNERSHIP_OF_PROJECTS)"));  // no account in local use
}

// The PROJ folder is the one PROJ itself searches (projinfo); a foreign PROJ_LIB is replaced with a
// warning, an unset one stays unset.
// The user's storage goes through the registered migrations at start (their ids recorded in the
// storage's marker file), and a project exported as an archive through the application's archive
// back end comes back as a new project.
TEST(Headless, StorageMigratedAtStartAndArchiveRoundTrip)
{
    Sandbox sandbox;
    const QString record = sandbox.path("record.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_PROBE_ARCHIVES", sandbox.path("archives"));
    // The run's temporary folders are its own (made private, never a shared predictable name)
    // and go with it.
    QDir().mkpath(sandbox.path("tmp"));
    sandbox.extra.insert("TMPDIR", sandbox.path("tmp"));
    const RunResult result = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "archive"}, sandbox);
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(QDir(sandbox.path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList outcome = QString::fromUtf8(file.readAll()).split('|');
    ASSERT_EQ(outcome.size(), 2);
    EXPECT_EQ(outcome[0], "Unnamed project 0.kwz");
    EXPECT_EQ(outcome[1], "Unnamed project 0 2");  // a new project beside the exported one
    EXPECT_EQ(QDir(sandbox.path("archives")).entryList({"*.kwz"}, QDir::Files, QDir::NoSort).size()
                  + QDir(sandbox.path("archives")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              1);

    QFile markers(sandbox.path("data/Kwarel/Tillora/DBS/local/DB/.migration"));
    ASSERT_TRUE(markers.open(QIODevice::ReadOnly)) << "no marker file of the storage migration";
    QStringList ids;
    for (const QByteArray& line : markers.readAll().split('\n'))
        if (!line.isEmpty())
            ids << QString::fromLatin1(line.split('|').first());
    ids.sort();
    // 25 turns pre-2.5 zonation layers into operation layers, 28 rewrites zone grid images as 8-bit
    EXPECT_EQ(ids, QStringList({"13", "25", "28", "30", "31"}));
    QFile log(sandbox.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The migration of the storage succeeded: no failure notice was published.
    EXPECT_FALSE(log.readAll().contains("(STORAGE_MIGRATION_FAILED)"));
}

TEST(Headless, ProjDataFolderAndForeignProjLib)
{
    QProcess projinfo;
    projinfo.start("projinfo", {"--searchpaths"});
    if (!projinfo.waitForFinished(10000) || projinfo.exitCode() != 0)
        GTEST_SKIP() << "projinfo is not installed";
    const QStringList searchPaths = QString::fromLocal8Bit(projinfo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const char* projLib : {"", "/nowhere/proj"}) {
        Sandbox sandbox;
        if (*projLib)
            sandbox.extra.insert("PROJ_LIB", projLib);
        else
            sandbox.extra.insert("PROJ_LIB", "");
        ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
        QFile log(sandbox.logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        const qsizetype at = text.indexOf("PROJ data folder: ");
        ASSERT_GE(at, 0);
        const QString folder = text.mid(at + 18).section('\n', 0, 0).section(',', 0, 0).trimmed();
        EXPECT_TRUE(QFileInfo(folder + "/proj.db").isFile()) << folder.toStdString();
        bool searched = false;
        for (const QString& path : searchPaths)
            searched = searched || QDir::cleanPath(path.trimmed()) == folder;
        EXPECT_TRUE(searched) << folder.toStdString() << " not in: " << searchPaths.join(' ').toStdString();
        EXPECT_EQ(text.contains("PROJ_LIB env is not equal to projResourcePath! Going to update."), *projLib != 0);
    }
}

// An installation with its own PROJ data ("share/proj" beside the program's folder, named with the
// ".." step resolved): PROJ_LIB is kept only when it spells that folder as the program does; the
// same folder spelled otherwise is replaced, with the warning.
TEST(Headless, ProjLibIsComparedAsSpelled)
{
    const QString systemDb = QStringLiteral("/usr/share/proj/proj.db");
    if (!QFileInfo(systemDb).isFile())
        GTEST_SKIP() << "no proj.db to install";
    Sandbox install;
    const QString bin = install.path("install/bin");
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(install.path("install/share/proj")));
    ASSERT_TRUE(QFile::copy(systemDb, install.path("install/share/proj/proj.db")));
    const QFileInfo probe(QStringLiteral(TILLORA_PROBE));
    for (const QFileInfo& file : QDir(probe.absolutePath()).entryInfoList({"*.so"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), bin + "/" + file.fileName()));
    for (const QFileInfo& file : QDir(probe.absolutePath() + "/../share").entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), install.path("install/share/") + file.fileName()));
    const QString program = bin + "/" + probe.fileName();
    ASSERT_TRUE(QFile::copy(probe.absoluteFilePath(), program));
    const QString asSpelled = QDir::cleanPath(install.path("install/share/proj"));
    const struct {
        QString projLib;
        bool replaced;
    } cases[] = {{asSpelled, false}, {bin + "/../share/proj", true}, {asSpelled + "/", true}};
    for (const auto& c : cases) {
        Sandbox sandbox;
        sandbox.extra.insert("PROJ_LIB", c.projLib);
        ASSERT_EQ(run(program, {"--test::operation"}, sandbox).code, 0) << c.projLib.toStdString();
        QFile log(sandbox.logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(text.contains("PROJ data folder: " + asSpelled)) << c.projLib.toStdString();
        EXPECT_EQ(text.contains("PROJ_LIB env is not equal to projResourcePath! Going to update."), c.replaced)
            << c.projLib.toStdString();
    }
}

// A folder in place of the project list: the store cannot be written, so the run ends with a
// reason instead of reporting success for a project it could never store.
TEST(Headless, StoreThatCannotBeWrittenEndsTheRun)
{
    Sandbox sandbox;
    ASSERT_TRUE(QDir().mkpath(sandbox.path("data/Kwarel/Tillora/DBS/local/DB/projects.json")));
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(result.code, 1) << result.err.toStdString();
    ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.reasonLines().first().contains("cannot be opened")) << result.err.toStdString();
}

// A small file system of its own (tmpfs) mounted on a folder for the test's life; root only.
struct SmallFileSystem {
    QString folder;
    bool mounted = false;
    SmallFileSystem(const QString& at, const char* size) : folder(at)
    {
        QDir().mkpath(folder);
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1,mode=0700").arg(size), "tmpfs", folder});
        mounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    // Takes every byte that is left.
    void fill() const
    {
        QFile filler(folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        for (int i = 0; filler.write("x", 1) == 1 && i < 4096; ++i) {
        }
    }
    ~SmallFileSystem()
    {
        if (mounted)
            QProcess::execute("umount", {"-l", folder});
    }
};

// Settings and store on a disk that is full: a run can store nothing new, but what was there
// stays whole (no shortened settings file, no emptied store file, the program's id kept).
TEST(Headless, FullDiskLeavesSettingsAndStoreWhole)
{
    application();
    Sandbox sandbox;
    const SmallFileSystem config(sandbox.path("config"), "1m");
    const SmallFileSystem data(sandbox.path("data"), "8m");
    if (!config.mounted || !data.mounted)
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    auto settings = [&] {
        QHash<QString, QString> values;
        QSettings file(sandbox.settingsFile(), QSettings::IniFormat);
        for (const QString& key : file.allKeys())
            values.insert(key, file.value(key).toString());
        return values;
    };
    const QHash<QString, QString> before = settings();
    ASSERT_GE(before.size(), 3);
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    QHash<QString, QByteArray> store;
    for (const QString& name : QDir(db).entryList({"*.json"}, QDir::Files)) {
        QFile file(db + name);
        if (file.open(QIODevice::ReadOnly))
            store.insert(name, file.readAll());
    }
    ASSERT_TRUE(store.contains("projects.json"));
    config.fill();
    data.fill();
    for (int i = 0; i < 3; ++i)
        run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    const QHash<QString, QString> after = settings();
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    for (auto it = store.constBegin(); it != store.constEnd(); ++it) {
        QFile file(db + it.key());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << it.key().toStdString();
        const QByteArray now = file.readAll();
        EXPECT_FALSE(now.isEmpty()) << it.key().toStdString();
        EXPECT_TRUE(QJsonDocument::fromJson(now).isArray()) << it.key().toStdString();
    }
    EXPECT_EQ(sandbox.storedProjectNames().size(), 2);
}

// A run whose disk fills after its project and a layer were stored (every write from then on
// fails, as the process's file size limit makes them): the failure says that the store could not
// be written, and the next start removes what the store still holds of that project instead of
// keeping it for processing again.
TEST(Headless, RunThatFailsOnAFullDiskLeavesNoProject)
{
    application();
    Sandbox sandbox;
    const RunResult failed = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "fullDisk"}, sandbox);
    EXPECT_EQ(failed.code, 1) << failed.err.toStdString();
    ASSERT_EQ(failed.reasonLines().size(), 1) << failed.err.toStdString();
    const QString line = failed.reasonLines().first();
    EXPECT_TRUE(line.startsWith("Tillora: test::operation: the disk is full; the store could not be written (")) << line.toStdString();
    EXPECT_TRUE(line.contains("projects.json: ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("the run's project is removed at the next start")) << line.toStdString();
    // What the full disk kept: the project and its layer as they were last written.
    const QStringList stale = sandbox.storedRecords("projects.json").keys();
    ASSERT_EQ(stale.size(), 1);
    ASSERT_EQ(sandbox.storedRecords("layers.json").size(), 1);

    const RunResult next = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(next.code, 0) << next.err.toStdString();
    const QStringList projects = sandbox.storedRecords("projects.json").keys();
    ASSERT_EQ(projects.size(), 1) << "only the new run's project";
    EXPECT_NE(projects.first(), stale.first()) << "the failed run's project is gone";
    EXPECT_TRUE(sandbox.storedRecords("layers.json").isEmpty()) << "and so is its layer";
}

TEST(Headless, ProjectThatCannotBeCreatedEndsTheRun)
{
    Sandbox sandbox;
    QFile blocker(sandbox.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
        settings.setValue("ProjectInfo/projectLocation", sandbox.path("blocker/projects"));  // under a file
    }
    qputenv("TILLORA_PROBE_RECORD", sandbox.path("record.txt").toLocal8Bit());
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    qunsetenv("TILLORA_PROBE_RECORD");
    EXPECT_EQ(result.code, 1);
    ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.reasonLines().first().contains("the project cannot be created")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(sandbox.path("record.txt"))) << "the operation never ran";
}

TEST(Headless, WindowWithoutDisplayEndsWithMessage)
{
    Sandbox sandbox;
    const RunResult result = run(TILLORA_PROGRAM, {}, sandbox);
    EXPECT_EQ(result.code, 2);
    ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.reasonLines().first().contains("no display"));
    EXPECT_EQ(run(TILLORA_PROGRAM, {"--help"}, sandbox).code, 0);
}

TEST(Headless, SignInWithConfiguredAccountHost)
{
    application();
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
    cloud.addAccount({"eve@example.com", "pw-of-eve", kUnsafeUser, 43});
    struct Case {
        QStringList arguments;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {{"--test::operation"}, 1, "sign-in needed: give --login::username and --login::password"},
        {{"--test::operation", "--login::username", "ada@example.com", "--login::password", "wrong"}, 1, "Invalid e-mail and password combination"},
        // The uuid names no safe folder: the forced logout ends the run.
        {{"--test::operation", "--login::username", "eve@example.com", "--login::password", "pw-of-eve"}, 1, "Cannot read user settings"},
        {{"--test::operation", "--login::username", "ada@example.com", "--login::password", "s3cret+pw"}, 0, nullptr},
    };
    for (const Case& c : cases) {
        Sandbox sandbox;
        sandbox.setAccountHost(cloud.baseUrl());
        const RunResult result = run(TILLORA_PROBE, c.arguments, sandbox);
        EXPECT_EQ(result.code, c.code) << c.arguments.join(' ').toStdString() << "\n" << result.err.toStdString();
        if (c.reason) {
            ASSERT_EQ(result.reasonLines().size(), 1) << result.err.toStdString();
            EXPECT_TRUE(result.reasonLines().first().contains(QString::fromUtf8(c.reason))) << result.err.toStdString();
        } else {
            EXPECT_TRUE(result.reasonLines().isEmpty()) << result.err.toStdString();
            EXPECT_TRUE(QDir(sandbox.path("data/Kwarel/Tillora/DBS/6f1c1d2e-0000-4000-8000-000000000001/DB")).exists());
        }
        EXPECT_FALSE(QDir(sandbox.path("data/Kwarel/escape")).exists());
        QFile log(sandbox.logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        for (const char* secret : {"s3cret+pw", "pw-of-eve", "wrong"})
            EXPECT_FALSE(text.contains(QByteArray("login::password ") + secret)) << "password in the log";
        // A signed-in user hears once that projects belong to the account; nobody answered here.
        EXPECT_EQ(text.contains("(NOTIFY_USER_OWNERSHIP_OF_PROJECTS)"), c.code == 0);
    }
}

// The password from a file or from standard input signs in without ever being in the process's
// arguments; --help names the option; an unreadable file ends the run with its reason.
TEST(Headless, PasswordFromAFileOrStandardInput)
{
    application();
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
    const RunResult help = run(TILLORA_PROGRAM, {"--help"}, Sandbox());
    EXPECT_TRUE(help.out.contains("--login::passwordFile <file>")) << help.out.toStdString();
    // The folder is taken as a plain path or a file URL, and the exit codes are named.
    const QString flat = QString(help.out).replace(QRegularExpression("\\s+"), " ");
    EXPECT_TRUE(flat.contains("--processing::importFolderPath <processing::importFolderPath> Setting import folder path: "
                              "a local path (relative to the working folder) or a file:// URL"))
        << help.out.toStdString();
    EXPECT_FALSE(flat.contains("should start with file://"));
    EXPECT_TRUE(flat.contains("Exit codes: 0 Done")) << help.out.toStdString();
    struct Case {
        const char* passwordFile;  // relative to the sandbox, or "-"
        QByteArray fileOrInput;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {"pw.txt", "s3cret+pw\n", 0, nullptr},
        {"pw-crlf.txt", "s3cret+pw\r\n", 0, nullptr},
        {"-", "s3cret+pw\n", 0, nullptr},
        {"pw.txt", "wrong\n", 1, "Invalid e-mail and password combination"},
        {"missing.txt", {}, 1, "cannot read the password file"},
        {"empty.txt", "\n", 1, "is empty"},
        // A named pipe: the run says it waits, then takes what is written to it.
        {"pw.fifo", "s3cret+pw\n", 0, "Tillora: waiting for the password on the pipe "},
    };
    for (const Case& c : cases) {
        Sandbox sandbox;
        sandbox.setAccountHost(cloud.baseUrl());
        const bool standardInput = QByteArray(c.passwordFile) == "-";
        const QString path = standardInput ? QStringLiteral("-") : sandbox.path(c.passwordFile);
        const bool pipe = path.endsWith(".fifo");
        if (pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!standardInput && !c.fileOrInput.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.fileOrInput);
        }
        QProcess process;
        process.setProcessEnvironment(sandbox.environment(false));
        process.start(TILLORA_PROBE, {"--test::operation", "--login::username", "ada@example.com", "--login::passwordFile", path});
        ASSERT_TRUE(process.waitForStarted(10000));
        if (standardInput)
            process.write(c.fileOrInput);
        process.closeWriteChannel();
        if (pipe) {
            QElapsedTimer waited;
            waited.start();
            QByteArray told;
            while (!told.contains("waiting for the password") && waited.elapsed() < 60000 && process.state() == QProcess::Running) {
                process.waitForReadyRead(50);
                told += process.readAllStandardError();
            }
            EXPECT_TRUE(told.contains(c.reason)) << told.toStdString();
            QFile writer(path);
            ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
            writer.write(c.fileOrInput);
            writer.close();
            ASSERT_TRUE(process.waitForFinished(90000)) << c.passwordFile;
            EXPECT_EQ(process.exitCode(), c.code) << told.toStdString() << process.readAllStandardError().toStdString();
            continue;
        }
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(process.processId()));
        if (cmdline.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(cmdline.readAll().contains("s3cret"));
        }
        ASSERT_TRUE(process.waitForFinished(90000)) << c.passwordFile;
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), c.code) << c.passwordFile << "\n" << err.toStdString();
        if (c.reason) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        }
        QFile log(sandbox.logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_FALSE(log.readAll().contains("s3cret+pw")) << "password in the log";
    }
}

// An unreadable project list at start: the copy kept at its last write takes its place, so the
// project made after the start's backup stays (and the next one does not take its name), the user
// is told what was restored (a notification and stderr), and the unreadable file stays beside the store.
TEST(Headless, UnreadableStoreFileIsRestoredWithTheProjectMadeSince)
{
    Sandbox sandbox;
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);  // reads the list: its backup is made
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    ASSERT_FALSE(QDir(db + "backups").entryList({"projects_*.bak"}, QDir::Files).isEmpty());
    {
        QFile projects(db + "projects.json");
        ASSERT_TRUE(projects.open(QIODevice::ReadWrite));
        ASSERT_TRUE(projects.resize(projects.size() / 2));
    }
    const auto before = sandbox.logSizes();
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    const QByteArray log = sandbox.logsSince(before);
    EXPECT_TRUE(log.contains("(FAILED_TO_LOAD_FILE)")) << log.toStdString();
    EXPECT_TRUE(log.contains("from the copy of its last write "));
    // Both earlier projects and the one this run made beside them.
    QStringList names = sandbox.storedProjectNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"Unnamed project 0", "Unnamed project 1", "Unnamed project 2"}));
    EXPECT_EQ(QDir(db).entryList({"projects.json.corrupt-*"}, QDir::Files).size(), 1);
    EXPECT_TRUE(result.err.contains("Tillora: projects.json could not be read and was restored from the copy of its "
                                    "last write "))
        << result.err.toStdString();
}


// Both copies of the projects file cut short inside the record of the project made last: the
// store comes back from its rolling backup, the lost project is rebuilt, and the user is told so
// beside the restore, with what was rebuilt (stderr and the log).
TEST(Headless, ProjectLostWithBothCopiesOfTheStoreFileIsToldAsRebuilt)
{
    Sandbox sandbox;
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);  // its backup holds the first only
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    const QHash<QString, QJsonObject> records = sandbox.storedRecords("projects.json");
    QString lost;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it)
        if (it.value().value("name").toString() == "Unnamed project 1")
            lost = it.key();
    ASSERT_FALSE(lost.isEmpty());
    QFile whole(db + "projects.json");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray content = whole.readAll();
    whole.close();
    const qsizetype at = content.indexOf(lost.toLatin1());
    ASSERT_GT(at, 0);
    const qsizetype payloadEnd = content.indexOf('"', content.indexOf('"', at + lost.size() + 1) + 1);
    ASSERT_GT(payloadEnd, at);
    // Into the lost record's payload, two thirds of it kept.
    const QByteArray damaged = content.left(at + lost.size() + (payloadEnd - at - lost.size()) * 2 / 3);
    for (const QString& file : {db + "projects.json", db + "backups/projects.json.written"}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
    }
    const auto before = sandbox.logSizes();
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    const QByteArray log = sandbox.logsSince(before);
    EXPECT_TRUE(log.contains("(FAILED_TO_LOAD_FILE)")) << log.toStdString();
    EXPECT_TRUE(log.contains("projects.json came back without its last changes: rebuilt \"")) << log.toStdString();
    EXPECT_TRUE(result.err.contains("changes made after it are missing")) << result.err.toStdString();
    const QRegularExpression told(QStringLiteral("Tillora: projects.json came back without its last changes: rebuilt "
                                                 "\"([^\"]+)\" with 0 layers\n"));
    const QRegularExpressionMatch match = told.match(result.err);
    ASSERT_TRUE(match.hasMatch()) << result.err.toStdString();
    // The rebuilt project is stored under the name told, and this run's project took another.
    QStringList names = sandbox.storedProjectNames();
    EXPECT_EQ(names.size(), 3) << names.join(", ").toStdString();
    EXPECT_EQ(names.count(match.captured(1)), 1) << names.join(", ").toStdString();
}

// A run of the probe that holds the program (and its lock) until it is released or killed.
struct HeldRun {
    QProcess process;
    QTemporaryDir releaseFolder;
    explicit HeldRun(const Sandbox& sandbox)
    {
        application();
        QProcessEnvironment env = sandbox.environment(false);
        env.insert("TILLORA_PROBE_RELEASE", releaseFolder.filePath("release"));
        process.setProcessEnvironment(env);
        const auto before = sandbox.logSizes();
        process.start(TILLORA_PROBE, {"--test::operation", "--test::outcome", "wait"});
        EXPECT_TRUE(process.waitForStarted(10000));
        QElapsedTimer timer;
        timer.start();
        // The operation runs once the lock is held and the store open.
        while (!sandbox.logsSince(before).contains("Unnamed project 0") && timer.elapsed() < 120000 &&
               process.state() == QProcess::Running)
            process.waitForFinished(20);
    }
    int release()
    {
        QFile(releaseFolder.filePath("release")).open(QIODevice::WriteOnly);
        if (!process.waitForFinished(120000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }
    ~HeldRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// A request to terminate (SIGTERM) while the store writes a project of 97 layers: the run ends
// with 128 + 15 once the writes are done, and the store holds the project with every layer.
TEST(Headless, TerminationRequestFinishesTheWritesInProgress)
{
    application();
    Sandbox sandbox;
    const RunResult result = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "term"}, sandbox);
    EXPECT_EQ(result.code, 143) << result.err.toStdString();
    const auto projects = sandbox.storedRecords("projects.json");
    const auto layers = sandbox.storedRecords("layers.json");
    QJsonObject imported;
    for (const QJsonObject& project : projects)
        if (project.value("name").toString() == "Imported")
            imported = project;
    ASSERT_FALSE(imported.isEmpty()) << "the project record was lost";
    const QJsonArray held = imported.value("layers").toArray();
    EXPECT_EQ(held.size(), 97);
    QSet<QUuid> stored;
    for (const QString& key : layers.keys())
        stored.insert(QUuid(key));
    int missing = 0;
    for (const QJsonValue& id : held)
        missing += stored.contains(QUuid(id.toString())) ? 0 : 1;
    EXPECT_EQ(missing, 0);
}

// Two headless runs on one home, each with a runtime folder of its own (two logins of one user):
// the second start, while the first holds the single-instance lock beside the store, says so and
// ends with code 1; the first run and its project are untouched.
TEST(Headless, SecondHeadlessRunIsRefusedWhileOneRuns)
{
    application();
    Sandbox sandbox;
    QTemporaryDir otherRuntime;
    ASSERT_TRUE(otherRuntime.isValid());
    HeldRun first(sandbox);
    sandbox.runtimeFolder = otherRuntime.path();
    const RunResult second = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    sandbox.runtimeFolder.clear();
    EXPECT_EQ(second.code, 1) << second.err.toStdString();
    ASSERT_EQ(second.reasonLines().size(), 1) << second.err.toStdString();
    EXPECT_TRUE(second.reasonLines().first().contains("another instance of Tillora is running (it holds " +
                                                      sandbox.lockFile()))
        << second.err.toStdString();
    EXPECT_EQ(first.release(), 0);
    EXPECT_EQ(sandbox.storedProjectNames(), QStringList({"Unnamed project 0"}));
    // Once the first has ended, the next run goes ahead.
    EXPECT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    EXPECT_EQ(sandbox.storedProjectNames().size(), 2);
}

// The command line's scan deletes the GeoTIFF files of the data folder that no stored layer names,
// with their side files, leaves every other file alone and ends without a window; while another
// instance works on the data folder it deletes nothing.
TEST(Headless, OrphanedFilesAreDeletedFromTheCommandLineWhileNoOtherInstanceRuns)
{
    application();
    Sandbox sandbox;
    const QString data = sandbox.path("Tillora/Data/");
    ASSERT_TRUE(QDir().mkpath(data));
    const QStringList orphan{"img_x.tif", "img_x.tif.ovr", "img_x.tif.aux.xml", "img_x_upscale.tif"};
    const QStringList others{"notes.txt", "img_y.png"};
    for (const QString& name : orphan + others) {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    }

    {
        QTemporaryDir otherRuntime;
        ASSERT_TRUE(otherRuntime.isValid());
        HeldRun first(sandbox);
        sandbox.runtimeFolder = otherRuntime.path();
        const RunResult refused = run(TILLORA_PROGRAM, {"--delete-orphaned-files"}, sandbox);
        sandbox.runtimeFolder.clear();
        EXPECT_EQ(refused.code, 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains("another instance of Tillora is running")) << refused.err.toStdString();
        for (const QString& name : orphan)
            EXPECT_TRUE(QFileInfo::exists(data + name)) << name.toStdString();
        EXPECT_EQ(first.release(), 0);
    }
    ASSERT_EQ(sandbox.storedProjectNames(), QStringList({"Unnamed project 0"}));

    const auto before = sandbox.logSizes();
    const RunResult scan = run(TILLORA_PROGRAM, {"--delete-orphaned-files"}, sandbox);
    EXPECT_EQ(scan.code, 0) << scan.err.toStdString();
    for (const QString& name : orphan)
        EXPECT_FALSE(QFileInfo::exists(data + name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(data + name)) << name.toStdString();
    const QString log = sandbox.logsSince(before);
    EXPECT_TRUE(log.contains("orphaned files deleted from"));
    // The run ends through the application's quit procedure, after the scan.
    EXPECT_GT(log.indexOf("Quitting application..."), log.indexOf("orphaned files deleted from")) << log.toStdString();
    EXPECT_EQ(sandbox.storedProjectNames(), QStringList({"Unnamed project 0"}));
}

// A headless operation asked for beside the scan is not started: the end of the run is already
// scheduled and would cut it off, with code 0 as if it had succeeded.
TEST(Headless, OrphanedFilesScanStartsNoOperation)
{
    application();
    Sandbox sandbox;
    const QString record = sandbox.path("record.txt");
    qputenv("TILLORA_PROBE_RECORD", record.toLocal8Bit());
    const auto before = sandbox.logSizes();
    const RunResult scan = run(TILLORA_PROBE, {"--delete-orphaned-files", "--test::operation"}, sandbox);
    qunsetenv("TILLORA_PROBE_RECORD");
    EXPECT_EQ(scan.code, 0) << scan.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(record)) << "the operation did not run";
    EXPECT_EQ(sandbox.storedProjects(), 0);
    const QString log = sandbox.logsSince(before);
    EXPECT_TRUE(log.contains("Quitting application...")) << log.toStdString();
}

// The lock is the operating system's: a lock file left by a killed run, an empty or garbled one,
// or a runtime folder that cannot take a file blocks no start.
TEST(Headless, LeftOverOrGarbledLockFileBlocksNoStart)
{
    application();
    for (const QByteArray& content : {QByteArray(), QByteArray("garbage\0\xff\n", 10), QByteArray("999999\nelsewhere\n")}) {
        Sandbox sandbox;
        QDir().mkpath(QFileInfo(sandbox.lockFile()).absolutePath());
        QFile lock(sandbox.lockFile());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        // The session's runtime folder is not writable (as full as can be).
        QFile::setPermissions(sandbox.path("runtime"), QFile::ReadOwner | QFile::ExeOwner);
        const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
        EXPECT_EQ(result.code, 0) << content.toHex().toStdString() << "\n" << result.err.toStdString();
        QFile::setPermissions(sandbox.path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Sandbox sandbox;
    {
        HeldRun killed(sandbox);
        killed.process.kill();
        killed.process.waitForFinished();
    }
    ASSERT_TRUE(QFile::exists(sandbox.lockFile()));
    const RunResult next = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(next.code, 0) << next.err.toStdString();
}

// A project archive named on the command line under a platform without windows: nobody could
// answer the import question (whatever the case of its suffix), nor the message that another
// instance runs, so the program says so and ends instead of waiting.
TEST(Headless, ArchiveWithoutAWindowToAskEndsWithMessage)
{
    application();
    auto start = [](const Sandbox& sandbox, const QString& archive, QString* err) {
        QProcess process;
        QProcessEnvironment env = sandbox.environment(false);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(TILLORA_PROGRAM, {archive});
        EXPECT_TRUE(process.waitForStarted(10000));
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "waited for an answer nobody can give: " << archive.toStdString();
            return -1;
        }
        *err = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitCode();
    };
    for (const char* name : {"Field.kwz", "field b.kwz", "Field.KWZ", "field.Kwz"}) {
        Sandbox sandbox;
        QFile archive(sandbox.path(name));
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
        archive.write("PK");
        archive.close();
        QString err;
        EXPECT_EQ(start(sandbox, archive.fileName(), &err), 2) << name << "\n" << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Tillora: cannot ask whether to import %1: the 'offscreen' platform "
                                                "shows no window").arg(name)))
            << err.toStdString();
        EXPECT_TRUE(sandbox.storedProjectNames().isEmpty());
    }
    Sandbox sandbox;
    HeldRun first(sandbox);
    QFile archive(sandbox.path("Field.kwz"));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.close();
    QString err;
    EXPECT_EQ(start(sandbox, archive.fileName(), &err), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("Tillora: another instance of Tillora is running (it holds " + sandbox.lockFile()))
        << err.toStdString();
    EXPECT_EQ(first.release(), 0);
}

// A crash of the window's run writes a report that names the graphics adapter and the
// installation's identifier, as the settings hold it.
TEST(Headless, ACrashReportNamesTheGraphicsAdapterAndTheInstallation)
{
    application();
    Sandbox sandbox;
    QProcess process;
    QProcessEnvironment env = sandbox.environment(false);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(TILLORA_PROGRAM, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The lock is taken once the start-up checks are past.
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(sandbox.lockFile()) && timer.elapsed() < 120000 && process.state() == QProcess::Running)
        process.waitForFinished(20);
    ASSERT_TRUE(QFile::exists(sandbox.lockFile()));
    const qint64 pid = process.processId();
    ::kill(pid_t(pid), SIGSEGV);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    QFile report(sandbox.path(QStringLiteral("data/Kwarel/Tillora/Sentry/crash-%1.txt").arg(pid)));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << report.fileName().toStdString();
    const QString text = QString::fromUtf8(report.readAll());
    const QString id = QSettings(sandbox.settingsFile(), QSettings::IniFormat).value("Internal/ApplicationID").toString();
    ASSERT_FALSE(id.isEmpty());
    for (const QString& part : {QStringLiteral("gpu.vendor"), QStringLiteral("gpu.renderer"), QStringLiteral("gpu.opengl"),
                                QStringLiteral("GPU"), id})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    // The product is the environment; a release build's name starts with the product's flow word.
    EXPECT_TRUE(text.contains("\nenvironment: Tillora\n")) << text.toStdString();
    const QString release = text.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(release.startsWith("release: tellan-") || release == "release: 0.0.0-dev") << release.toStdString();
}

// Usage events that were not sent when the run ends wait in the log folder for the next run, and
// nothing is written into the folder the program was started from.
TEST(Headless, UnsentUsageEventsWaitInTheLogFolder)
{
    // Local use: no analytics host to send to, so every event of the run is still unsent at its end.
    Sandbox sandbox;
    const QString startedFrom = sandbox.path("started-from");
    ASSERT_TRUE(QDir().mkpath(startedFrom));
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox, false, startedFrom);
    ASSERT_EQ(result.code, 0) << result.err.toStdString();

    EXPECT_EQ(QDir(startedFrom).entryList(QDir::Files | QDir::Hidden), QStringList());
    const QDir logs(sandbox.path("data/Kwarel/Tillora/Log"));
    QByteArray stored;
    for (const QString& name : logs.entryList({"*mxp*.txt"}, QDir::Files)) {
        QFile file(logs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    // The run made its project and closed it.
    EXPECT_TRUE(stored.contains("PROJECT_CREATED") && stored.contains("PROJECT_CLOSED"))
        << logs.entryList(QDir::Files).join(' ').toStdString();
}

// Settings (with the account's e-mail), logs and the store are the user's alone under a umask of
// 022 (files 0600, folders 0700), and so are the folders of project data; an exported archive keeps
// the user's umask.
TEST(Headless, PersonalFilesAreOwnerOnlyAndExportsKeepTheUmask)
{
    application();
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
    Sandbox sandbox;
    sandbox.setAccountHost(cloud.baseUrl());
    sandbox.extra.insert("TILLORA_PROBE_ARCHIVES", sandbox.path("archives"));
    const mode_t previous = ::umask(022);
    const RunResult result = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "archive", "--login::username",
                                                 "ada@example.com", "--login::password", "s3cret+pw"},
                                 sandbox);
    ::umask(previous);
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const auto mode = [](const QString& path) -> unsigned {
        const auto text = tillora::testing::runCommandChecked("stat -c %a '" + path.toStdString() + "'");
        return text ? std::stoul(*text, nullptr, 8) : 01000u;
    };
    const QString user = "data/Kwarel/Tillora/DBS/6f1c1d2e-0000-4000-8000-000000000001";
    const struct {
        QString path;
        unsigned mode;
    } expected[] = {
        {sandbox.settingsFile(), 0600},
        {sandbox.path("config/Kwarel"), 0700},
        {sandbox.path("data/Kwarel/Tillora"), 0700},
        {sandbox.path("data/Kwarel/Tillora/Log"), 0700},
        {sandbox.logFile(), 0600},
        {sandbox.path("data/Kwarel/Tillora/DBS"), 0700},
        {sandbox.path(user), 0700},
        {sandbox.path(user + "/DB"), 0700},
        {sandbox.path(user + "/DB/projects.json"), 0600},
        {sandbox.path("Tillora"), 0700},
        {sandbox.path("Tillora/Data"), 0700},
        {sandbox.path("Tillora/Temp"), 0700},
    };
    for (const auto& e : expected)
        EXPECT_EQ(mode(e.path), e.mode) << e.path.toStdString();
    QFile settings(sandbox.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("ada@example.com")) << "the file that holds the e-mail";
    QDirIterator archives(sandbox.path("archives"), {"*.kwz"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(archives.hasNext());
    EXPECT_EQ(mode(archives.next()), 0644u) << "exports keep the user's umask";
}

int distinctColours(const QImage& shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 5)
        for (int x = 0; x < shot.width(); x += 5)
            colours.insert(shot.pixel(x, y));
    return int(colours.size());
}

// Starts the program with a display (by default its probe, which logs each page it shows), waits
// until its log holds `needle`, grabs the screen and ends the program. Null when the needle never came.
QImage screenOfProgram(const Sandbox& sandbox, const QStringList& arguments, const QByteArray& needle, const QString& name,
                       const QString& programPath = TILLORA_PROBE)
{
    // Only what this run writes to the logs counts.
    const QHash<QString, qint64> logStart = sandbox.logSizes();
    QProcess program;
    program.setProcessEnvironment(sandbox.environment(true));
    program.start(programPath, arguments);
    if (!program.waitForStarted(10000))
        return {};
    bool reached = false;
    QElapsedTimer timer;
    timer.start();
    while (!reached && timer.elapsed() < 60000 && program.state() == QProcess::Running) {
        program.waitForFinished(200);
        reached = sandbox.logsSince(logStart).contains(needle);
    }
    QImage shot;
    if (reached) {
        // The window draws its page: on a loaded machine that can take a while, so the screen is
        // grabbed again until it shows more than a few flat colours.
        for (int attempt = 0; attempt < 15; ++attempt) {
            QThread::msleep(attempt == 0 ? 2500 : 1000);
            const QString file = sandbox.path(name + ".png");
            QProcess grab;
            grab.setProcessEnvironment(sandbox.environment(true));
            grab.start(TILLORA_SCREEN_GRAB, {file});
            if (grab.waitForFinished(30000) && grab.exitCode() == 0)
                shot.load(file);
            if (!shot.isNull() && distinctColours(shot) > 20)
                break;
        }
    } else {
        const QByteArray tail = sandbox.logsSince(logStart).right(3000);
        ADD_FAILURE() << "never logged " << needle.toStdString() << "\n" << tail.toStdString();
    }
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    if (const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR"); !folder.isEmpty() && !shot.isNull())
        shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    return shot;
}

// A stored project made by the shell probe: an orthomosaic layer of the fixture orthophoto and a
// field boundary inside its extent.
const char* const kFixtureField = R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Field"},
      "geometry":{"type":"Polygon","coordinates":[[[-91.99430,46.84230],[-91.99330,46.84230],[-91.99330,46.84300],
      [-91.99430,46.84300],[-91.99430,46.84230]]]}}]})";

void storeFixtureProject(Sandbox& sandbox, const std::filesystem::path& ortho, const char* boundaries = kFixtureField)
{
    QFile boundary(sandbox.path("field.geojson"));
    ASSERT_TRUE(boundary.open(QIODevice::WriteOnly));
    boundary.write(boundaries);
    boundary.close();
    sandbox.extra.insert("TILLORA_PROBE_ORTHO", QString::fromStdString(ortho.string()));
    sandbox.extra.insert("TILLORA_PROBE_BOUNDARY", boundary.fileName());
    const RunResult made = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "fixture"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_EQ(sandbox.storedProjects(), 1);
}

// A project of a surface model with an operation layer of three zones over it.
void storeOperationFixtureProject(Sandbox& sandbox, const std::filesystem::path& dsm)
{
    sandbox.extra.insert("TILLORA_PROBE_DSM", QString::fromStdString(dsm.string()));
    const RunResult made = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "operationFixture"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_EQ(sandbox.storedProjects(), 1);
}

// The layer files of the storage folder (the rasters, their boundary and annotation files) are the
// user's alone under a umask of 022, as the folder that holds them, however their writer made
// them: here the fixture's GeoTIFF is copied with the shared file's own 0644.
TEST(Headless, LayerFilesAreOwnerOnly)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    application();
    Sandbox sandbox;
    const mode_t previous = ::umask(022);
    storeFixtureProject(sandbox, ortho);
    ::umask(previous);
    if (HasFatalFailure())
        return;
    const QFileInfoList files = QDir(sandbox.path("Tillora/Data")).entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    bool raster = false;
    for (const QFileInfo& file : files) {
        const auto text = tillora::testing::runCommandChecked("stat -c %a '" + file.filePath().toStdString() + "'");
        ASSERT_TRUE(text) << file.filePath().toStdString();
        EXPECT_EQ(std::stoul(*text, nullptr, 8), 0600u) << file.fileName().toStdString();
        raster = raster || file.fileName().endsWith(".tif");
    }
    EXPECT_TRUE(raster) << "the layer's raster is among them";
}

// Every copy of the projects file damaged (the file, the copy of its last write and each rolling
// backup) while two projects with layers are stored: each comes back on its own, with its name and
// its layers, from what its log recorded, and the next new project takes neither name.
TEST(Headless, ProjectsLostWithEveryCopyOfTheStoreFileComeBackOnTheirOwn)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "fixture"}, sandbox).code, 0);
    const QHash<QString, QJsonObject> before = sandbox.storedRecords("projects.json");
    ASSERT_EQ(before.size(), 2);
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    QStringList damaged{db + "projects.json", db + "backups/projects.json.written"};
    for (const QString& name : QDir(db + "backups").entryList({"projects_*.bak"}, QDir::Files))
        damaged << db + "backups/" + name;
    for (const QString& file : damaged) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        out.resize(out.size() / 2);
    }
    const QString record = sandbox.path("record.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Tillora: projects.json came back without its last changes: rebuilt "))
        << result.err.toStdString();
    const QHash<QString, QJsonObject> after = sandbox.storedRecords("projects.json");
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        ASSERT_TRUE(after.contains(it.key())) << it.value().value("name").toString().toStdString();
        EXPECT_EQ(after.value(it.key()).value("name"), it.value().value("name"));
        EXPECT_EQ(after.value(it.key()).value("layers"), it.value().value("layers"));
    }
    QFile made(record);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), "Unnamed project 2") << "no lost project's name is given again";
    EXPECT_EQ(after.size(), 3);
}

// A layer list that no longer reads and has no readable backup: the run says what is lost, and
// the project that pointed at the lost layer records is repaired to open without them.
TEST(Headless, UnrestorableLayerListIsToldAndItsProjectRepaired)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    QDir(db + "backups").removeRecursively();
    {
        QFile layers(db + "layers.json");
        ASSERT_TRUE(layers.open(QIODevice::WriteOnly));
        layers.write(QByteArray(64, '\0'));
    }
    const RunResult result = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Tillora: layers.json could not be read and no backup of it reads"))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Tillora: layer records that are not in the store were dropped from project "))
        << result.err.toStdString();
    QFile projects(db + "projects.json");
    ASSERT_TRUE(projects.open(QIODevice::ReadOnly));
    for (const QJsonValue& entry : QJsonDocument::fromJson(projects.readAll()).array())
        for (const QJsonValue& record : entry.toObject())
            EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromBase64(record.toString().toLatin1()))
                            .object().value("layers").toArray().isEmpty());
}

// A run that ends at once, on a home with many projects whose dashboard entries check their data
// in the background: the first check still reads a large layer list when the run ends, and the
// run ends without a crash (the checks end before the store closes).
TEST(Headless, EarlyEndWithManyProjectsEndsCleanly)
{
    application();
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString db = sandbox.path("data/Kwarel/Tillora/DBS/local/DB/");
    // Copies of a record under new ids, in the store's own encoding.
    auto copies = [](const QString& path, int count, const std::function<void(QJsonObject&, int)>& edit, bool keep) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonArray stored = QJsonDocument::fromJson(file.readAll()).array();
        file.close();
        EXPECT_FALSE(stored.isEmpty());
        const QJsonObject element = stored.first().toObject();
        QJsonObject record = QJsonDocument::fromJson(QByteArray::fromBase64(element.constBegin().value().toString().toLatin1())).object();
        QJsonArray out = keep ? stored : QJsonArray();
        for (int i = 0; i < count; ++i) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            record.insert("uuid", id);
            edit(record, i);
            out.append(QJsonObject{{id, QString::fromLatin1(QJsonDocument(record).toJson().toBase64())}});
        }
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
    };
    copies(db + "projects.json", 28, [](QJsonObject& project, int i) { project.insert("name", QStringLiteral("Field %1").arg(i)); }, false);
    copies(db + "layers.json", 4000, [](QJsonObject&, int) {}, true);
    QDir(db + "backups").removeRecursively();
    ASSERT_EQ(sandbox.storedProjectNames().size(), 28);
    int crashes = 0;
    for (int i = 0; i < 10; ++i) {
        // a folder that does not exist ends the run before any scan
        const RunResult result = run(TILLORA_PROGRAM, {"--import::process", "--processing::importFolderPath",
                                                       sandbox.path("no-such-folder")}, sandbox);
        EXPECT_EQ(result.code, 1) << result.err.toStdString();
        crashes += result.code == -2 || result.err.contains("pure virtual") ? 1 : 0;
    }
    EXPECT_EQ(crashes, 0);
    EXPECT_EQ(sandbox.storedProjectNames().size(), 28);
}


// With a display (./test.sh's Xvfb, or DISPLAY set by hand): the program opens its window on a
// fresh data folder in local use and shows the dashboard.
TEST(Window, LocalUseOpensTheDashboard)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QImage shot = screenOfProgram(sandbox, {}, "probe: page qrc:/Dashboard/Dashboard.qml", "main_window");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(distinctColours(shot), 20) << "the screen shows more than a blank window";
    QFile log(sandbox.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("[Screen info] Screen(0) {"));
    EXPECT_FALSE(text.contains("qrc:/Login.qml"));  // no sign-in in local use
    // A start logs no false alarms: the option two modules share, enumerations that clash.
    EXPECT_FALSE(text.contains("Duplicated command line option"));
    EXPECT_FALSE(text.contains("already having an option"));
    EXPECT_FALSE(text.contains("name clash"));
}

namespace {

// A 1366 x 768 screen of its own with a window manager that frames and maximises windows, as a
// laptop's desktop does; stopped with the object.
struct FramedScreen {
    QTemporaryDir dir;
    QProcess xvfb;
    QProcess manager;
    QString display;
    // Empty when the screen runs, else what did not start.
    QString start()
    {
        const QString numberFile = dir.path() + "/display";
        xvfb.start("bash", {"-c", "exec Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>'" + numberFile + "'"});
        if (!xvfb.waitForStarted(10000))
            return "Xvfb";
        for (int i = 0; i < 400 && display.isEmpty() && xvfb.state() == QProcess::Running; ++i) {
            QThread::msleep(50);
            QFile file(numberFile);
            if (file.open(QIODevice::ReadOnly))
                display = ":" + QString::fromLatin1(file.readLine().trimmed());
            if (display == ":")
                display.clear();
        }
        if (display.isEmpty())
            return "Xvfb's display: " + QString::fromLocal8Bit(xvfb.readAllStandardError().right(500));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("HOME", dir.path());
        manager.setProcessEnvironment(env);
        manager.start("openbox", {});
        if (!manager.waitForStarted(10000))
            return "openbox";
        // The manager is running once it has named itself on the root window.
        for (int i = 0; i < 300 && manager.state() == QProcess::Running; ++i) {
            QProcess check;
            check.setProcessEnvironment(env);
            check.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            check.waitForFinished(5000);
            if (check.readAllStandardOutput().contains("window id"))
                return {};
            QThread::msleep(100);
        }
        return "openbox on " + display + ": " + QString::fromLocal8Bit(manager.readAllStandardError().right(500));
    }
    // (top, height) of the program's largest mapped window; (-1, 0) when none is.
    std::pair<int, int> largestWindow(const QString& title) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        QProcess search;
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--name", title});
        search.waitForFinished(10000);
        std::pair<int, int> best{-1, 0};
        int bestArea = 0;
        for (const QString& id : QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start("xwininfo", {"-id", id.trimmed()});
            info.waitForFinished(10000);
            const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
            if (!text.contains("IsViewable"))
                continue;
            auto value = [&](const char* key) {
                const auto found = QRegularExpression(QString(key) + R"(:\s+(-?\d+))").match(text);
                return found.hasMatch() ? found.captured(1).toInt() : 0;
            };
            const int width = value("Width"), height = value("Height");
            if (width * height > bestArea) {
                bestArea = width * height;
                best = {value("Absolute upper-left Y"), height};
            }
        }
        return best;
    }
    ~FramedScreen()
    {
        for (QProcess* process : {&manager, &xvfb}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }
};

} // namespace

// Maximised on a 768-pixel-high screen under a window manager, the framed window ends at the
// screen's bottom edge, so the zoom buttons, the scale bar and SATELLITE at the map's foot stay
// in sight.
TEST(Window, MaximisedUnderAWindowManagerTheFramedWindowFitsA768PixelScreen)
{
    for (const char* tool : {"Xvfb", "openbox", "xwininfo", "xprop", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    FramedScreen screen;
    const QString failed = screen.start();
    ASSERT_TRUE(failed.isEmpty()) << "no framed screen: " << failed.toStdString();
    Sandbox sandbox;
    QProcessEnvironment env = sandbox.environment(true);
    env.insert("DISPLAY", screen.display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TILLORA_PROBE, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QByteArray dashboard = "probe: page qrc:/Dashboard/Dashboard.qml";
    QElapsedTimer timer;
    timer.start();
    while (!sandbox.logsSince().contains(dashboard) && timer.elapsed() < 60000 && program.state() == QProcess::Running)
        program.waitForFinished(200);
    EXPECT_TRUE(sandbox.logsSince().contains(dashboard));
    // A framed window sits below its title bar; it settles once the manager has framed it.
    std::pair<int, int> window{-1, 0};
    for (int attempt = 0; attempt < 40; ++attempt) {
        window = screen.largestWindow("TILLORA");
        if (window.first > 0 && window.first + window.second <= 768)
            break;
        QThread::msleep(250);
    }
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    EXPECT_GT(window.first, 0) << "the window manager framed the window";
    EXPECT_LE(window.first + window.second, 768) << "top " << window.first << ", height " << window.second;
    EXPECT_GT(window.second, 700);
}

// Start-up makes the enumerations known by their qualified names before the command line is read,
// so that a look-up by name (a queued signal, a stored setting) finds them.
TEST(Window, EnumerationsAreKnownByNameFromTheStart)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QString record = sandbox.path("enums.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const RunResult shown = run(TILLORA_PROBE, {"--test::recordEnumTypes"}, sandbox, true);
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "application::ItemType=1|application::ProjectVersion=1|application::SaveResult=1|"
                              "application::ExportType=1|application::LayerCreationType=1");
}

// The window's styles ask for "Roboto-<face>" families: after start-up loaded the shipped fonts
// they resolve to the faces the font files declare.
TEST(Window, StyleFontsResolveToTheShippedFaces)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    if (!QFile::exists(QFileInfo(TILLORA_PROBE).absolutePath() + "/fonts/Roboto-Light.ttf"))
        GTEST_SKIP() << "no shipped fonts";
    Sandbox sandbox;
    const QString record = sandbox.path("fonts.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const RunResult shown = run(TILLORA_PROBE, {"--test::recordFonts"}, sandbox, true);
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Roboto Light|Roboto");
}

// The dashboard refuses work with projects when the application folders cannot be made (here the
// temporary folder's place is taken by a file), and allows it once they can.
TEST(Window, FoldersThatCannotBeMadeLeaveTheDashboardUnusable)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    ASSERT_TRUE(QDir().mkpath(sandbox.path("Tillora")));
    QFile blocker(sandbox.path("Tillora/Temp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString record = sandbox.path("usable.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const auto shown = [&] {
        QFile::remove(record);
        const RunResult result = run(TILLORA_PROBE, {"--test::recordDashboardUsable"}, sandbox, true);
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_EQ(shown(), "unusable");
    EXPECT_TRUE(sandbox.logsSince().contains("FAILED_TO_CREATE_APPLICATION_PATHS")) << sandbox.logsSince().toStdString();
    ASSERT_TRUE(QFile::remove(sandbox.path("Tillora/Temp")));
    EXPECT_EQ(shown(), "usable");
}

// Projects stored in local use appear as the dashboard's project cards.
TEST(Window, DashboardShowsStoredProjects)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    ASSERT_EQ(sandbox.storedProjects(), 2);
    const QString record = sandbox.path("cards.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const RunResult shown = run(TILLORA_PROBE, {"--test::recordCount", "projectCard"}, sandbox, true);
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "2");

    // The dashboard's export dialog opens in the window and lists them.
    const RunResult dialog = run(TILLORA_PROBE, {"--test::exportDialog"}, sandbox, true);
    ASSERT_EQ(dialog.code, 0) << dialog.err.toStdString();
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QString outcome = QString::fromUtf8(opened.readAll());
    EXPECT_TRUE(outcome.startsWith("opened|")) << outcome.toStdString();
    EXPECT_TRUE(outcome.contains("2")) << outcome.toStdString();

    sandbox.extra.remove("TILLORA_PROBE_RECORD");
    const QImage shot = screenOfProgram(sandbox, {}, "probe: page qrc:/Dashboard/Dashboard.qml",
                                        "dashboard_with_projects");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(distinctColours(shot), 20);
}

namespace {

// The archive the probe's operation project exports ("Unnamed project 0.kwz"), made in the
// sandbox and moved to `target`; empty when it was not made.
QString exportedArchive(Sandbox& sandbox, const QString& target)
{
    sandbox.extra.insert("TILLORA_PROBE_ARCHIVES", sandbox.path("archives"));
    if (run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "archive"}, sandbox).code != 0)
        return {};
    for (const QFileInfo& folder : QDir(sandbox.path("archives")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::rename(folder.absoluteFilePath() + "/Unnamed project 0.kwz", target))
            return target;
    return {};
}

} // namespace

// An archive named on the command line is imported after the user agrees, and opens; the
// question names the archive's file. A suffix written in upper case is as much an archive.
TEST(Window, ArchiveOnTheCommandLineIsImportedAndOpened)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QString archive = exportedArchive(sandbox, sandbox.path("bb.kwz"));
    ASSERT_TRUE(QFileInfo(archive).isFile());
    const QImage shot = screenOfProgram(sandbox, {"--test::acceptQuestions", archive},
                                        "probe: page qrc:/ProjectView.qml", "archive_opened", TILLORA_PROBE);
    ASSERT_FALSE(shot.isNull());
    QFile log(sandbox.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Type: QUESTION, Code: R0020: (CONFIRM_PROJECT_IMPORT)"));
    EXPECT_TRUE(text.contains("probe: question: Importing project 'bb'.")) << text.toStdString();
    EXPECT_FALSE(text.contains("Importing project 'Unnamed project 0'."));
    // The original, its copy from the round trip and the copy imported now.
    QStringList names = sandbox.storedProjectNames();
    names.sort();
    const QStringList imported({"Unnamed project 0", "Unnamed project 0 2", "Unnamed project 0 3"});
    EXPECT_EQ(names, imported);

    const QString upper = sandbox.path("BB.KWZ");
    ASSERT_TRUE(QFile::copy(archive, upper));
    const QHash<QString, qint64> logStart = sandbox.logSizes();
    ASSERT_FALSE(screenOfProgram(sandbox, {"--test::acceptQuestions", upper}, "probe: page qrc:/ProjectView.qml",
                                 "archive_upper_case", TILLORA_PROBE)
                     .isNull());
    const QByteArray since = sandbox.logsSince(logStart);
    EXPECT_TRUE(since.contains("probe: question: Importing project 'BB'.")) << since.toStdString();
    EXPECT_EQ(sandbox.storedProjectNames().size(), imported.size() + 1);
}

// A legacy project folder named on the command line: after the user agrees to copy its data it
// is imported, migrated and opened on the map; the legacy folder keeps its files.
TEST(Window, LegacyProjectFileOnTheCommandLineIsImportedAndOpened)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    const QString legacy = sandbox.path("old/Old field");
    ASSERT_TRUE(QDir().mkpath(legacy + "/Data"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(ortho.string()), legacy + "/Data/ortho.tif"));
    const QJsonObject layer{{"uuid", "6f1c1d2e-0000-4000-8000-00000000aa01"}, {"displayName", "Orthomosaic"},
                            {"fileName", "ortho.tif"}, {"layerType", 0}, {"imageType", 0}, {"creationType", 2}};
    const QJsonObject document{{"version", 20}, {"uuid", "6f1c1d2e-0000-4000-8000-0000000000f1"}, {"name", "Old field"},
                               {"layers", QJsonArray{layer}}};
    QFile file(legacy + "/Old field.kwf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(document).toJson());
    file.close();

    const QImage shot = screenOfProgram(sandbox, {"--test::acceptQuestions", file.fileName()},
                                        "probe: page qrc:/ProjectView.qml", "legacy_project_opened",
                                        TILLORA_PROBE);
    ASSERT_FALSE(shot.isNull());
    QFile log(sandbox.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("(CONFIRM_PROJECT_FILE_IMPORT)"));
    EXPECT_EQ(sandbox.storedProjectNames(), QStringList({"Old field"}));
    const QStringList copied = QDir(sandbox.path("Tillora/Data")).entryList({"img_*.tif"}, QDir::Files);
    EXPECT_EQ(copied.size(), 1);
    EXPECT_TRUE(QFile::exists(legacy + "/Data/ortho.tif"));  // copied, not moved
}

// With an account host the first screen is the sign-in page; after a command-line sign-in the
// stored session opens the dashboard even with the account host gone.
TEST(Window, AccountHostSignInThenStoredSession)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    application();
    Sandbox sandbox;
    {
        cloud::testing::LoopbackAccountCloud cloud;
        cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
        cloud.organizationsJson = kOrganizations;
        sandbox.setAccountHost(cloud.baseUrl());
        const QImage login = screenOfProgram(sandbox, {}, "probe: page qrc:/Login.qml", "sign_in_page");
        ASSERT_FALSE(login.isNull());
        EXPECT_GT(distinctColours(login), 8);
        const RunResult signIn = run(TILLORA_PROBE, {"--test::operation", "--login::username", "ada@example.com", "--login::password", "s3cret+pw"}, sandbox);
        ASSERT_EQ(signIn.code, 0) << signIn.err.toStdString();
    }
    // The account host is stopped now.
    const QImage dashboard = screenOfProgram(sandbox, {}, "probe: page qrc:/Dashboard/Dashboard.qml", "stored_session_dashboard");
    ASSERT_FALSE(dashboard.isNull());
    EXPECT_GT(distinctColours(dashboard), 20);
}

// A project made from the dashboard opens the project view with its map.
TEST(Window, NewProjectOpensTheProjectView)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QImage shot = screenOfProgram(sandbox, {"--test::createProject"}, "probe: page qrc:/ProjectView.qml",
                                        "project_view", TILLORA_PROBE);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(sandbox.storedProjects(), 1);
}

// A stored project with an orthomosaic layer and a boundary, opened from the dashboard, loads in
// the background and shows its layer's picture and its boundary on the map.
TEST(Window, StoredProjectOpensWithItsLayerAndBoundaryOnTheMap)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    // A field inside the orthomosaic's extent.
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;

    const QString record = sandbox.path("view.txt");
    const QString grab = sandbox.path("project_with_layers.png");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_PROBE_GRAB", grab);
    const RunResult shown = run(TILLORA_PROBE, {"--test::openFirstProject", "--test::recordProjectView"}, sandbox, true);
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Orthomosaic|1");  // the picture of the selected layer and one boundary
    const QImage shot(grab);
    ASSERT_FALSE(shot.isNull());
    if (const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QString::fromLocal8Bit(folder) + "/project_with_layers.png");
    // The boundary's outline and the orthomosaic's field colours are on screen.
    int outline = 0, field = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 190 && c.green() < 230 && c.blue() < 40)
                ++outline;
            else if (c.green() > c.blue() + 15 && c.green() >= c.red() - 10 && c.saturation() > 40)
                ++field;
        }
    // The map shows the field boundaries in the default state only once the user asks for them
    // (the boundary state shows them: the workspace test).
    EXPECT_EQ(outline, 0) << "boundary outline pixels";
    EXPECT_GT(field, 2000) << "orthomosaic pixels";
    QFile log(sandbox.path("data/Kwarel/Tillora/Log/applicationLog.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Logging to: "));  // the project has its own log
}

// A stored project with an operation layer over a surface model opens with the layer selected:
// its zone colours and grid lines over the map, the editing palette below them.
TEST(Window, StoredOperationLayerShowsItsZonesOnTheMap)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    Sandbox sandbox;
    storeOperationFixtureProject(sandbox, dsm);
    if (HasFatalFailure())
        return;

    // The operation layer is selected and the left map draws its zones, lines and palette, with the
    // height legend clear of the palette also in a narrow window.
    for (const char* size : {"1024x768", "1920x1080"}) {
        const QString record = sandbox.path(QStringLiteral("view_%1.txt").arg(size));
        const QString grab = sandbox.path(QStringLiteral("operation_layer_%1.png").arg(size));
        sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
        sandbox.extra.insert("TILLORA_PROBE_GRAB", grab);
        sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", size);
        sandbox.extra.insert("TILLORA_PROBE_COUNT_VISIBLE", "topsZoneColours,topsGridLines,topsEditingPalette,mapLegend");
        // The zone table opened from its toggle: whole between the sidebars, clear of the map's
        // tools, the legend and its own toggle.
        sandbox.extra.insert("TILLORA_PROBE_CLICK", "topsStatisticsToggle");
        sandbox.extra.insert("TILLORA_PROBE_APART",
                             "mapLegend,topsEditingPalette;topsPrescriptionSummary,rightSidebar;topsPrescriptionSummary,leftSidebar;"
                             "topsPrescriptionSummary,searchTool;topsPrescriptionSummary,mapLegend;topsPrescriptionSummary,topsStatisticsToggle");
        sandbox.extra.insert("TILLORA_PROBE_TEXTS_APART", "topsZoneRate");
        const RunResult shown = run(TILLORA_PROBE, {"--test::openFirstProject", "--test::recordProjectView"}, sandbox, true);
        ASSERT_EQ(shown.code, 0) << size << " " << shown.err.toStdString();
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << size;
        // The palette's rates (three of five digits, and dashes under the empty squares) read apart.
        EXPECT_EQ(file.readAll().toStdString(), "Prescription|0|1|1|1|1|1|1|1|1|1|1|7 texts, gap 4 or more") << size;
        const QImage shot(grab);
        ASSERT_FALSE(shot.isNull()) << size;
        if (const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR"); !folder.isEmpty())
            shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/operation_layer_%1.png").arg(size));
    }
}

// Closing the window quits through the application (the open project closed first) with code 0
// and an orderly tear-down.
TEST(Window, ClosingTheWindowQuits)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const RunResult result = run(TILLORA_PROBE, {"--test::createProject", "--test::closeOnItem", "projectMap"}, sandbox, true);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    const QByteArray text = sandbox.logsSince();
    EXPECT_TRUE(text.contains("probe: page qrc:/ProjectView.qml"));
    EXPECT_TRUE(text.contains("Quitting application..."));
    EXPECT_EQ(sandbox.storedProjects(), 1);
}

// The scan in a window run: the files are deleted while the command line is dispatched, the rest
// of start-up still makes the window, and the run ends with code 0 at the first turn of the loop.
TEST(Window, OrphanedFilesScanStillStartsTheWindowAndEndsAtOnce)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    application();
    Sandbox sandbox;
    // A store to tell orphans by: without one the scan keeps every file.
    const RunResult made = run(TILLORA_PROBE, {"--test::operation"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const QString data = sandbox.path("Tillora/Data/");
    ASSERT_TRUE(QDir().mkpath(data));
    for (const QString name : {"img_x.tif", "notes.txt"}) {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    }
    const auto before = sandbox.logSizes();
    const RunResult scan = run(TILLORA_PROGRAM, {"--delete-orphaned-files"}, sandbox, true);
    EXPECT_EQ(scan.code, 0) << scan.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data + "img_x.tif"));
    EXPECT_TRUE(QFileInfo::exists(data + "notes.txt"));
    const QString log = sandbox.logsSince(before);
    const qsizetype scanned = log.indexOf("orphaned files deleted from");
    const qsizetype quitting = log.indexOf("Quitting application...");
    const qsizetype window = log.indexOf("[Screen info] Screen(0) {");
    ASSERT_GE(scanned, 0) << log.toStdString();
    EXPECT_GT(quitting, scanned) << log.toStdString();
    EXPECT_GT(window, quitting) << "the window starts after the quit is scheduled: " << log.toStdString();
    EXPECT_FALSE(log.contains("the main window could not be loaded")) << log.toStdString();
}

// A second start while the first runs: it does not take the lock (in the user's runtime folder),
// tells the user and never opens a storage of its own.
TEST(Window, SecondInstanceIsRefused)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    QProcess first;
    first.setProcessEnvironment(sandbox.environment(true));
    first.start(TILLORA_PROGRAM, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    auto logged = [&](const QByteArray& needle) -> qsizetype {
        QFile log(sandbox.logFile());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count(needle) : 0;
    };
    QElapsedTimer timer;
    timer.start();
    while (!logged("ApplicationFacade: opening db: ") && timer.elapsed() < 60000)
        first.waitForFinished(100);
    const QImage shot = screenOfProgram(sandbox, {}, "Application: Unable to obtain lock on application lock file " +
                                                         sandbox.lockFile().toUtf8(),
                                        "second_instance");
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(logged("ApplicationFacade: opening db: "), 1) << "the second instance opened no storage";
    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

TEST(Headless, UninstallLogoutClearsTheSession)
{
    application();
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
    Sandbox sandbox;
    sandbox.setAccountHost(cloud.baseUrl());
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation", "--login::username", "ada@example.com", "--login::password", "s3cret+pw"}, sandbox).code, 0);
    auto settingsText = [&] {
        QFile file(sandbox.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(settingsText().contains("ada@example.com"));
    const RunResult result = run(TILLORA_PROGRAM, {"--uninstall-logout"}, sandbox);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_FALSE(settingsText().contains("ada@example.com"));
    // Signed out: a headless run must sign in again.
    EXPECT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 1);
}

// The workspace in the real main window: a stored project with an orthomosaic and a boundary opens
// with its sidebars; every workspace state shows the pages its sidebars name (screenshots kept in
// the build folder, "screenshots/workspace"); then the import page scans a folder of images, the
// processing options dialog opens and is applied, the capture events show as circles on the map,
// and processing (a scripted pipeline writing the fixture orthomosaic) ends in new layers.
namespace {
QString layerPath(const QString& files, const QString& name);
// Five photos of a flight in the sandbox's "flight" folder; the scripted scans read only their names.
void writeFlightPhotos(Sandbox& sandbox)
{
    QDir().mkpath(sandbox.path("flight"));
    for (int i = 1; i <= 5; ++i) {
        QFile photo(sandbox.path(QString("flight/DJI_%1.JPG").arg(i, 4, 10, QChar('0'))));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write("x");
    }
}

} // namespace

TEST(Window, WorkspaceStatesAndImportToProcessing)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;

    writeFlightPhotos(sandbox);
    if (HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/workspace";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("workspace.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_PROBE_IMAGES", sandbox.path("flight"));
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {"--test::workspace"}, sandbox, true);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(walked.code, 0) << lines.join('\n').toStdString() << walked.err.toStdString();

    QHash<QString, QStringList> states;
    QHash<QString, QStringList> steps;
    for (const QString& line : lines) {
        const QStringList fields = line.split('|');
        if (fields.first() == "state")
            states.insert(fields.value(1), fields.mid(1));
        else
            steps.insert(fields.first(), fields.mid(1));
    }
    // state | reached | left page | left width | right page | right width | state overlay
    struct Expected {
        const char* state;
        const char* left;
        const char* right;
        const char* overlay;
    };
    const Expected expected[] = {
        {"DEFAULT", "qrc:/Sidebar/LeftSidebar/Layers.qml", "qrc:/Sidebar/RightSidebar/LayerSettings/LayerSettings.qml",
         "qrc:/Workspace/MapOverlays/DefaultMapOverlay.qml"},
        {"INDEX", "qrc:/Sidebar/LeftSidebar/IndexGenerator.qml", "", ""},
        {"MAGIC_TOOL", "qrc:/Components/DidarAdar/Sidebar.qml", "", ""},
        {"INDEX_CALCULATOR", "qrc:/Sidebar/LeftSidebar/IndexCalculator.qml", "", "qrc:/MapOverlays/IndexCalculatorMapOverlay.qml"},
        {"COMPARE", "qrc:/Workspace/Sidebar/Comparison.qml", "", ""},
        {"MEASURE", "", "", "qrc:/MapOverlays/MeasurementMapOverlay.qml"},
        {"ANNOTATE", "qrc:/Sidebar/LeftSidebar/Layers.qml", "qrc:/Sidebar/RightSidebar/LayerSettings/LayerSettings.qml", ""},
        {"IMPORT", "qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml", "", "qrc:/Workspace/MapOverlays/ScanImagesMapOverlay.qml"},
        {"SCAN_IMAGES_SUMMARY", "qrc:/Workspace/Sidebar/ScanImagesSummary.qml", "", "qrc:/Workspace/MapOverlays/ScanImagesMapOverlay.qml"},
        {"EXPORT", "", "qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml", ""},
        {"TRIM", "qrc:/Sidebar/LeftSidebar/TrimLayers.qml", "", ""},
        {"BOUNDARY", "qrc:/Sidebar/LeftSidebar/Layers.qml", "qrc:/Sidebar/RightSidebar/Boundaries/BoundariesSettings.qml", ""},
        {"SATELLITE_IMPORT", "", "", nullptr},
        {"TARGETED_OPERATION", "qrc:/Sidebar/LeftSidebar/TargetedOperations/CreateOperationLayer.qml",
         "qrc:/Sidebar/RightSidebar/TargetedOperations/TOpsZonationSettings.qml",
         "qrc:/MapOverlays/CreateOperationMapOverlay.qml"},
        {"PLANT_COUNTING", "qrc:/Components/PlantCounting/Sidebar.qml", "", ""},
        {"BASEMAP_LAYER", "qrc:/Components/BasemapLayer/Sidebar.qml", "", ""},
    };
    // Plant counting's crop types drawn as written ("&", plain text), and the label step saying
    // that the count is the marks.
    EXPECT_EQ(steps.value("cropChoice"), QStringList({"Nut & fruit orchards", "0"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("plantCountingTexts"), QStringList({"0", "1"})) << lines.join('\n').toStdString();
    // Plant counting's label step on the working layer: three circles of each kind placed.
    EXPECT_EQ(steps.value("plantCounting"), QStringList({"2", "3", "3"})) << lines.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(shots + "/plant_counting_labels.png"));
    // Then by mouse on the label layer: a drag places one; a click places nothing and waits for
    // the second click (WaitingSecondClick, 3) with the preview shown and its radius following the
    // mouse to 7 pixels; the second click places one circle of 7 pixels around the first and ends
    // the creation; the Shift key is held and let go. With the keys: a click waits for its second
    // click and Ctrl+Z only drops it, the next Ctrl+Z takes the last circle back, Ctrl+Y puts it again.
    EXPECT_EQ(steps.value("plantCountingKeys"), QStringList({"-1", "0", "3", "0", "0"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("plantCountingMouse"), QStringList({"1", "3", "1", "1", "1", "0", "7", "1", "0", "7"}))
        << lines.join('\n').toStdString();
    // The count row's circle mark drawn (20 across) with its reset offered at 3 marks. Then the
    // result step: a 60-letter name is held to 46 letters in the field and the back end; the
    // "Learn from my data" switch row, enabled and off, opens the consent dialog; after OK the
    // opt-in is on and the row shows it; clicked again, both are off and no dialog opens. The row
    // is a sidebar switch row: 49 pixels high, its switch at the right end.
    EXPECT_EQ(steps.value("plantCountingMarks"), QStringList({"20", "1"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("plantCountingKeyList"), QStringList({"4"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("plantCountingResultName"), QStringList({"46", "46"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("plantCountingOptIn"), QStringList({"1", "0", "1", "1", "0", "0", "0", "49", "1"}))
        << lines.join('\n').toStdString();
    // The magic tool with a wrong key: blocked, "12 34" refused, the key typed in its field opens
    // the network and Continue; closing it before anything was made asks nothing.
    EXPECT_EQ(steps.value("magicToolKey"), QStringList({"1", "1", "1", "1"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("magicToolLeft"), QStringList({"0"})) << lines.join('\n').toStdString();
    // The magic tool's labelling step: three cells of each kind marked over the grid and the
    // predictions, its map overlay shown.
    const QStringList magic = steps.value("magicTool");
    ASSERT_EQ(magic.size(), 5) << lines.join('\n').toStdString();
    EXPECT_EQ(magic.mid(0, 3), QStringList({"3", "3", "3"}));
    EXPECT_GE(magic[3].toInt(), 25); // about 6 x 6 cells of 35 pixels
    EXPECT_EQ(magic[4], "1");
    EXPECT_TRUE(QFile::exists(shots + "/magic_tool_labels.png"));
    for (const Expected& e : expected) {
        const QStringList s = states.value(e.state);
        ASSERT_EQ(s.size(), 7) << e.state;
        EXPECT_EQ(s[1].toStdString(), e.state) << "the project reached the state";
        EXPECT_EQ(s[2].toStdString(), e.left) << e.state;
        EXPECT_EQ(s[4].toStdString(), e.right) << e.state;
        // A page shows its sidebar at the theme's width; an empty page hides it.
        EXPECT_EQ(s[3].toDouble() > 0, *e.left != 0) << e.state << " left width " << s[3].toStdString();
        // The zonation panel waits for the zonation step of the operation wizard.
        const bool rightShown = *e.right != 0 && std::string(e.state) != "TARGETED_OPERATION";
        EXPECT_EQ(s[5].toDouble() > 0, rightShown) << e.state << " right width " << s[5].toStdString();
        if (e.overlay) {
            EXPECT_EQ(s[6].toStdString(), e.overlay) << e.state;
        }
        EXPECT_TRUE(QFileInfo::exists(shots + "/workspace_" + e.state + ".png")) << e.state;
    }
    // The boundary state draws the field's outline over the orthomosaic in the boundaries' colour
    // ("#FB40F4").
    const QImage boundaryShot(shots + "/workspace_BOUNDARY.png");
    int outline = 0;
    for (int y = 0; y < boundaryShot.height(); ++y)
        for (int x = 0; x < boundaryShot.width(); ++x) {
            const QColor c = boundaryShot.pixelColor(x, y);
            outline += c.red() > 220 && c.green() > 40 && c.green() < 100 && c.blue() > 220;
        }
    EXPECT_GT(outline, 200) << "boundary outline pixels";

    // No page of the workspace failed to load or bind.
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << lines.join('\n').toStdString();

    // The import: the toolbar controller and the processing service come with the project.
    EXPECT_EQ(steps.value("toolbar"), QStringList({"1", "1"}));
    // The scan summary with the options dialog over it (the fast workflow preset).
    ASSERT_EQ(steps.value("dialog").size(), 7) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("dialog")[0], "SCAN_IMAGES_SUMMARY");
    EXPECT_EQ(steps.value("dialog")[1], "qrc:/Workspace/Sidebar/ScanImagesSummary.qml");
    EXPECT_EQ(steps.value("dialog")[3], "0");
    // Apply holds the keys as the dialog opens; the estimates are shown under the resolution.
    EXPECT_EQ(steps.value("dialog")[4], "1") << "Apply has the focus";
    EXPECT_TRUE(steps.value("dialog")[5].startsWith("less than ") && steps.value("dialog")[5].endsWith(" GiB"))
        << steps.value("dialog")[5].toStdString();
    EXPECT_TRUE(steps.value("dialog")[6].startsWith("about ")) << steps.value("dialog")[6].toStdString();
    // The GPU acceleration row of the advanced settings, offered for this camera, is a sidebar
    // switch row of the sidebar's row height: a click on it turns the option over, the row shows
    // it, a second click (on its text) turns it back.
    const QStringList gpu = steps.value("gpuRow");
    ASSERT_EQ(gpu.size(), 6) << lines.join('\n').toStdString();
    EXPECT_EQ(gpu[0], "1");
    EXPECT_EQ(gpu[2], "49");
    EXPECT_NE(gpu[3], gpu[1]);
    EXPECT_EQ(gpu[4], gpu[3]);
    EXPECT_EQ(gpu[5], gpu[1]);
    // Start processing shows what the scan warned about first (the scripted scan has one capture
    // of a single band), one row per warning, and its Continue starts the run.
    const QStringList warningsDialog = steps.value("warningsDialog");
    ASSERT_EQ(warningsDialog.size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(warningsDialog[1], "1");
    EXPECT_EQ(warningsDialog[0], warningsDialog[1]);
    const QStringList summary = steps.value("summary");
    ASSERT_EQ(summary.size(), 6) << lines.join('\n').toStdString();
    EXPECT_EQ(summary[0], "SCAN_IMAGES_SUMMARY");
    EXPECT_EQ(summary[1], "1") << "circles shown";
    EXPECT_EQ(summary[3], "1") << "processing can start";
    // Each capture event is a disc of the fill colour at its position on the map.
    const QImage shot(shots + "/scan_summary.png");
    ASSERT_FALSE(shot.isNull());
    const QColor fill(summary[4]);
    int discs = 0;
    for (const QString& point : summary[5].split(';', Qt::SkipEmptyParts)) {
        const QStringList xy = point.split(',');
        const QPoint centre(xy[0].toInt(), xy[1].toInt());
        const qreal scale = shot.width() / qreal(std::max(1, shot.width())); // grabs are in device pixels
        const QColor pixel = shot.pixelColor(QPoint(qRound(centre.x() * scale), qRound(centre.y() * scale)));
        if (std::abs(pixel.red() - fill.red()) + std::abs(pixel.green() - fill.green()) + std::abs(pixel.blue() - fill.blue()) < 40)
            ++discs;
    }
    EXPECT_EQ(discs, 5) << summary[5].toStdString() << " fill " << fill.name().toStdString();

    // Processing ended on the map with the new orthomosaic and surface model selected and listed.
    const QStringList processed = steps.value("processed");
    ASSERT_EQ(processed.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(processed[0], "DEFAULT");
    // The fixture's orthomosaic and the run's orthomosaic and surface model.
    EXPECT_EQ(processed[2].split(',').size(), 3) << processed[2].toStdString();
    EXPECT_TRUE(processed[2].contains("Surface model")) << processed[2].toStdString();
    EXPECT_NE(processed[1], "none");
    EXPECT_TRUE(QFileInfo::exists(shots + "/processed.png"));

    // A right-click on the orthomosaic shows the marker with its three colour bands.
    EXPECT_EQ(steps.value("marker"), QStringList({"1", "3", "3"})) << lines.join('\n').toStdString();
    // A typed coordinate in the map search gives one "GPS" result that places the marker there.
    EXPECT_EQ(steps.value("search"), QStringList({"1", "GPS"}));
    EXPECT_EQ(steps.value("searched"), QStringList({"46.8427", "-91.9940"}));
    // Suppressing the marker takes the controller away with its claim on right-clicks; allowing
    // it again brings a fresh controller for the left map.
    EXPECT_EQ(steps.value("suppressedMarker"), QStringList({"0", "1"})) << lines.join('\n').toStdString();
    EXPECT_EQ(steps.value("restoredMarker"), QStringList({"1", "0"}));
    // The basemap type button names the maps' type and follows its change.
    EXPECT_EQ(steps.value("maptype"), QStringList({"1", "Satellite", "Street"}));
    // A blocking task blurs and disables the map until it ends.
    EXPECT_EQ(steps.value("blocked"), QStringList({"1", "0"}));
    EXPECT_EQ(steps.value("unblocked"), QStringList({"0", "1"}));

    // Every state's sidebars show their real pages: none is the empty page of a missing tool.
    for (const QString& line : lines) {
        const QStringList fields = line.split('|');
        if (fields.first() != "page")
            continue;
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        EXPECT_NE(fields[2], "emptySidebarPage") << line.toStdString();
        EXPECT_NE(fields[3], "emptySidebarPage") << line.toStdString();
        if (fields[1] == "TRIM") {
            EXPECT_EQ(fields[2], "trimLayersPage");
        }
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("page|"); }), 16);

    // The slide-out boxes beside the right sidebar: there while it is expanded, gone when collapsed.
    EXPECT_EQ(steps.value("slideOut"), QStringList({"1", "0"})) << lines.join('\n').toStdString();

    // Trimming: the project's boundary in the box; with nothing ticked Trim is disabled; the one
    // ticked layer is cut into one new layer named after it and the boundary.
    EXPECT_EQ(steps.value("trimOpened"), QStringList({"TRIM"})) << "the boundary row's Trim button opens the trim page";
    const QStringList trimBoxes = steps.value("trimBoundaries");
    ASSERT_EQ(trimBoxes.size(), 2) << lines.join('\n').toStdString();
    EXPECT_GE(trimBoxes[0].toInt(), 1);
    const QStringList trimList = steps.value("trimList");
    ASSERT_EQ(trimList.size(), 4) << lines.join('\n').toStdString();
    EXPECT_GE(trimList[0].toInt(), 1);
    EXPECT_EQ(trimList[2], "0");
    EXPECT_EQ(trimList[3], "1");
    const QStringList trimmed = steps.value("trimmed");
    ASSERT_EQ(trimmed.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(trimmed[0], "1");
    EXPECT_TRUE(trimmed[1].startsWith(trimList[1] + " - ")) << trimmed[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(shots + "/trim_layers.png"));
    // GDAL reads the cut raster: the source's pixel size, fewer pixels, inside the source's extent.
    const QString source = layerPath(trimmed[3], trimList[1]);
    ASSERT_FALSE(source.isEmpty()) << trimmed[3].toStdString();
    const auto info = [](const QString& path) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(
                                           tillora::testing::runCommand("gdalinfo -json '" + path.toStdString() + "'")))
            .object();
    };
    const QJsonObject cut = info(trimmed[2]);
    const QJsonObject whole = info(source);
    ASSERT_FALSE(cut.isEmpty()) << trimmed[2].toStdString();
    ASSERT_FALSE(whole.isEmpty()) << source.toStdString();
    const QJsonArray cutT = cut["geoTransform"].toArray();
    const QJsonArray wholeT = whole["geoTransform"].toArray();
    const QJsonArray cutSize = cut["size"].toArray();
    const QJsonArray wholeSize = whole["size"].toArray();
    EXPECT_NEAR(cutT[1].toDouble(), wholeT[1].toDouble(), 1e-9);
    EXPECT_NEAR(cutT[5].toDouble(), wholeT[5].toDouble(), 1e-9);
    EXPECT_LT(cutSize[0].toDouble() * cutSize[1].toDouble(), wholeSize[0].toDouble() * wholeSize[1].toDouble());
    const double halfPixel = std::abs(wholeT[1].toDouble()) / 2;
    EXPECT_GE(cutT[0].toDouble(), wholeT[0].toDouble() - halfPixel);
    EXPECT_LE(cutT[3].toDouble(), wholeT[3].toDouble() + halfPixel);
    EXPECT_LE(cutT[0].toDouble() + cutSize[0].toDouble() * cutT[1].toDouble(),
              wholeT[0].toDouble() + wholeSize[0].toDouble() * wholeT[1].toDouble() + halfPixel);
    EXPECT_GE(cutT[3].toDouble() + cutSize[1].toDouble() * cutT[5].toDouble(),
              wholeT[3].toDouble() + wholeSize[1].toDouble() * wholeT[5].toDouble() - halfPixel);
}

namespace {

// The path after "name=" in a probe's "name=path;..." layer list.
QString layerPath(const QString& files, const QString& name)
{
    for (const QString& entry : files.split(';', Qt::SkipEmptyParts))
        if (entry.startsWith(name + "="))
            return entry.mid(name.size() + 1);
    return {};
}

// Compares an index raster with GDAL's computation of the same formula over the same source:
// "compared maxdiff onlyOurs onlyTheirs" (pixels with a value in both, their largest difference,
// pixels with a value in one of them only), or what went wrong.
QString compareWithGdalCalc(const QString& ours, const QString& source, const QString& calc, const QString& work)
{
    const QString reference = work + "/reference.tif";
    QFile::remove(reference);
    QProcess calcRun;
    calcRun.start("/usr/bin/python3", {"/usr/bin/gdal_calc.py", "--quiet", "-A", source, "--A_band=1", "-B", source, "--B_band=2",
                                       "-C", source, "--C_band=3", "-D", source, "--D_band=4", "--type=Float32",
                                       "--NoDataValue=-10000", "--outfile=" + reference, "--calc=" + calc});
    calcRun.waitForFinished(120000);
    if (!QFileInfo::exists(reference))
        return "gdal_calc failed: " + QString::fromLocal8Bit(calcRun.readAllStandardError());
    const QString script = R"(
import sys
import numpy
from osgeo import gdal
def values(path):
    dataset = gdal.Open(path)
    band = dataset.GetRasterBand(1)
    data = band.ReadAsArray().astype(numpy.float64)
    valid = numpy.isfinite(data)
    if band.GetNoDataValue() is not None:
        valid &= data != band.GetNoDataValue()
    return data, valid
a, va = values(sys.argv[1])
b, vb = values(sys.argv[2])
both = va & vb
diff = numpy.abs(a[both] - b[both]).max() if both.any() else -1
print(int(both.sum()), '%.3g' % diff, int((va & ~vb).sum()), int((vb & ~va).sum()))
)";
    QProcess compare;
    compare.start("/usr/bin/python3", {"-c", script, ours, reference});
    compare.waitForFinished(60000);
    const QString out = QString::fromLocal8Bit(compare.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QStringLiteral("compare failed (exit %1): ").arg(compare.exitCode())
                               + QString::fromLocal8Bit(compare.readAllStandardError())
                         : out;
}

} // namespace

// The index probe's run over a stored project whose orthomosaic layer is the raster at `ortho`:
// its record lines keyed by their first field, and all of them as one text for messages.
struct IndexRun {
    QHash<QString, QStringList> steps;
    std::string all;
};
void runIndexProbe(const std::filesystem::path& ortho, const QString& shotsName, const QHash<QString, QString>& settings,
                   IndexRun& result)
{
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/" + shotsName;
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("indices.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        sandbox.extra.insert(it.key(), it.value());
    const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {"--test::indices"}, sandbox, true);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    result.all = lines.join('\n').toStdString();
    ASSERT_EQ(walked.code, 0) << result.all << walked.err.toStdString();
    for (const QString& line : lines)
        result.steps.insert(line.section('|', 0, 0), line.split('|').mid(1));
    // The layers' files outlive the sandbox for the comparisons: copied beside the screenshots.
    for (const char* step : {"generated", "saved"}) {
        QStringList fields = result.steps.value(step);
        if (fields.size() != 3)
            continue;
        QStringList kept;
        for (const QString& entry : fields[2].split(';', Qt::SkipEmptyParts)) {
            const QString name = entry.section('=', 0, 0);
            const QString copy = shots + "/" + name + ".tif";
            QFile::remove(copy);
            QFile::copy(entry.section('=', 1), copy);
            kept << name + "=" + copy;
        }
        fields[2] = kept.join(';');
        result.steps.insert(step, fields);
    }
}

// The index screens on a real orthomosaic, driven from the sidebars as a user does: the
// generator's offer and preset for an RGB layer, two built-in indices generated, the calculator's
// message for a wrong formula, a previewed and saved formula; every new layer's values agree with
// gdal_calc.py's computation of the same formula on the source.
TEST(Window, IndicesFromTheSidebarsAgreeWithGdalCalc)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    IndexRun probe;
    runIndexProbe(ortho, "indices", {{"TILLORA_PROBE_TICK", "TGI"}, {"TILLORA_PROBE_FORMULA", "(green - red) / (green + red)"},
                                     {"TILLORA_PROBE_FORMULA_NAME", "GRVI"}}, probe);
    if (HasFatalFailure())
        return;
    const auto& steps = probe.steps;
    const std::string& all = probe.all;
    const QString shots = QDir::currentPath() + "/screenshots/indices";

    // An RGB layer offers the visible-band indices, VARI ticked at first.
    EXPECT_EQ(steps.value("generator"), QStringList({"INDEX", "TGI,VARI", "VARI", "Orthomosaic"})) << all;
    EXPECT_EQ(steps.value("generate"), QStringList({"Generate 2 indices"})) << all;
    // The header's info button of both pages shows their explanation and hides it again.
    EXPECT_EQ(steps.value("generatorInfo"), QStringList({"010"})) << all;
    EXPECT_EQ(steps.value("calculatorInfo"), QStringList({"010"})) << all;
    const QStringList generated = steps.value("generated");
    ASSERT_EQ(generated.size(), 3) << all;
    EXPECT_EQ(generated[0], "DEFAULT");
    const QString vari = layerPath(generated[2], "VARI");
    const QString tgi = layerPath(generated[2], "TGI");
    const QString source = layerPath(generated[2], "Orthomosaic");
    ASSERT_FALSE(vari.isEmpty()) << all;
    ASSERT_FALSE(tgi.isEmpty()) << all;
    ASSERT_FALSE(source.isEmpty()) << all;

    // The wrong formula: the validator's message with its place; no preview.
    const QStringList invalid = steps.value("invalid");
    ASSERT_EQ(invalid.size(), 5) << all;
    EXPECT_EQ(invalid[0], "red,green,blue") << all;
    EXPECT_FALSE(invalid[1].isEmpty()) << all;
    EXPECT_EQ(invalid[3], "0") << "preview allowed for a wrong formula";
    // A wrong formula longer than the panel: its echo fits the panel, the caret under the
    // character the message names.
    const QStringList longInvalid = steps.value("longInvalid");
    ASSERT_EQ(longInvalid.size(), 3) << all;
    EXPECT_GT(longInvalid[0].toInt(), 90) << all;
    EXPECT_EQ(longInvalid.mid(1), QStringList({"1", "1"})) << all;

    // The preview on the map with its legend; saving makes the layer selected afterwards.
    const QStringList preview = steps.value("preview");
    ASSERT_EQ(preview.size(), 6) << all;
    EXPECT_EQ(preview.mid(0, 3), QStringList({"1", "1", "1"})) << all;
    // The button that saves the previewed index, under the field that names or loads it.
    EXPECT_EQ(preview.mid(4), QStringList({"Apply", "Name / load index"})) << all;
    const QStringList saved = steps.value("saved");
    ASSERT_EQ(saved.size(), 3) << all;
    EXPECT_EQ(saved[1], "GRVI");
    const QString grvi = layerPath(saved[2], "GRVI");
    ASSERT_FALSE(grvi.isEmpty()) << all;
    // Back in the calculator the saved formula is offered; a click loads it, the "C" key clears it.
    EXPECT_EQ(steps.value("loaded"), QStringList({"GRVI", "(green - red) / (green + red)",
                                                  "(green - red) / (green + red)/GRVI"})) << all;
    EXPECT_EQ(steps.value("cleared"), QStringList({"", ""})) << all;
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // The preview is drawn in colour over the map where the source lies.
    const QImage previewShot(shots + "/index_calculator_preview.png");
    ASSERT_FALSE(previewShot.isNull());
    const QStringList box = preview[3].split(',');
    ASSERT_EQ(box.size(), 4) << all;
    const QRect area(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    int coloured = 0, inside = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (!previewShot.rect().contains(x, y))
                continue;
            ++inside;
            const QColor c = previewShot.pixelColor(x, y);
            coloured += c.saturation() > 120 && (c.red() > 150 || c.green() > 150) && c.blue() < 80;
        }
    EXPECT_GT(inside, 100) << preview[3].toStdString();
    EXPECT_GT(coloured, inside / 3) << "red-to-green preview pixels " << coloured << " of " << inside;

    // Each layer against gdal_calc.py on the source (alpha 0: no value).
    const QString work = shots;
    const QString variCalc =
        "where(D == 0, -10000, clip((float32(B) - float32(A)) / where(abs(float32(B) + float32(A) - float32(C)) < 1e-5, "
        "where(float32(B) + float32(A) - float32(C) < 0, -1e-5, 1e-5), float32(B) + float32(A) - float32(C)), -1, 1))";
    const QString grviCalc = "where(D == 0, -10000, (float32(B) - float32(A)) / (float32(B) + float32(A)))";
    // TGI of 8-bit bands divides by the power of two at or above the bands' maximum (256 here).
    const QString tgiCalc = "where(D == 0, -10000, (float32(B) - float32(A) * 0.39 - float32(C) * 0.61) / 256)";
    struct Check {
        const char* name;
        QString path;
        QString calc;
    };
    if (!QFileInfo::exists("/usr/bin/gdal_calc.py"))
        GTEST_SKIP() << "gdal_calc.py is not installed";
    for (const Check& check : {Check{"VARI", vari, variCalc}, Check{"GRVI", grvi, grviCalc}, Check{"TGI", tgi, tgiCalc}}) {
        const QString result = compareWithGdalCalc(check.path, source, check.calc, work);
        const QStringList figures = result.split(' ');
        ASSERT_EQ(figures.size(), 4) << check.name << ": " << result.toStdString();
        RecordProperty(std::string(check.name) + "_vs_gdal_calc", result.toStdString());
        EXPECT_GT(figures[0].toInt(), 40000) << check.name;  // 43,923 opaque pixels
        EXPECT_LE(figures[1].toDouble(), 1e-6) << check.name << ": " << result.toStdString();
        EXPECT_EQ(figures[2], "0") << check.name;
        EXPECT_EQ(figures[3], "0") << check.name;
    }
}

namespace {

// The Landsat 7 sample with its six bands typed (Blue, Green, Red, NIR, SWIR 1648 nm and 2206 nm),
// written by the program's own GeoTIFF writer as a processed multispectral map would be.
void writeTypedLandsat(const std::filesystem::path& source, const std::string& target)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    const std::vector<BandInfo> bands{BandInfo(BandType::Blue, 485), BandInfo(BandType::Green, 560),
                                      BandInfo(BandType::Red, 660),  BandInfo(BandType::Nir, 835),
                                      BandInfo(BandType::Swir, 1648), BandInfo(BandType::Swir, 2206)};
    GDALAllRegister();
    corv::imageio::GeoTiffReader reader(source.string());
    auto read = reader.readGeolocated();
    ASSERT_TRUE(read && read->image());
    auto* bytes = dynamic_cast<corv::image::Image<std::uint8_t>*>(read->image());
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->bandCount(), bands.size());
    bytes->setBandInfos(bands);
    corv::imageio::GeoTiffWriter writer(target, read->units(), bands, static_cast<int>(bytes->pixelType()), {});
    ASSERT_TRUE(writer.write(*bytes, 0, 0));
}

} // namespace

// NDVI of a multispectral map from the generator's preset and the same formula typed into the
// calculator: both layers agree with gdal_calc.py's NDVI of the map's NIR and Red bands.
TEST(Window, NdviOfAMultispectralMapFromTheSidebarsAgreesWithGdalCalc)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    QTemporaryDir typedDir;
    const std::string typed = typedDir.filePath("landsat_typed.tif").toStdString();
    writeTypedLandsat(landsat, typed);
    if (HasFatalFailure())
        return;
    IndexRun probe;
    runIndexProbe(typed, "ndvi", {{"TILLORA_PROBE_FORMULA", "(nir - red) / (nir + red)"}, {"TILLORA_PROBE_FORMULA_NAME", "My NDVI"}},
                  probe);
    if (HasFatalFailure())
        return;
    const auto& steps = probe.steps;
    const std::string& all = probe.all;
    const QStringList generator = steps.value("generator");
    ASSERT_EQ(generator.size(), 4) << all;
    EXPECT_TRUE(generator[1].split(',').contains("NDVI")) << all;
    EXPECT_TRUE(generator[1].split(',').contains("NDMI")) << all; // a SWIR band at 1648 nm
    EXPECT_EQ(generator[2], "NDVI") << "the preset";
    EXPECT_EQ(steps.value("generate"), QStringList({"Generate"})) << all;
    const QStringList variables = steps.value("invalid").value(0).split(',');
    EXPECT_EQ(variables.size(), 6) << all;
    EXPECT_EQ(variables.mid(0, 4), QStringList({"blue", "green", "red", "nir"})) << all;
    EXPECT_EQ(steps.value("saved").value(1), "My NDVI") << all;
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    const QString ndvi = layerPath(steps.value("generated").value(2), "NDVI");
    const QString custom = layerPath(steps.value("saved").value(2), "My NDVI");
    ASSERT_FALSE(ndvi.isEmpty()) << all;
    ASSERT_FALSE(custom.isEmpty()) << all;
    if (!QFileInfo::exists("/usr/bin/gdal_calc.py"))
        GTEST_SKIP() << "gdal_calc.py is not installed";
    const QString shots = QDir::currentPath() + "/screenshots/ndvi";
    // Bands A to D of the map are Blue, Green, Red and NIR.
    const QString ndviCalc = "(float32(D) - float32(C)) / (float32(D) + float32(C))";
    for (const QString& path : {ndvi, custom}) {
        const QString result = compareWithGdalCalc(path, QString::fromStdString(typed), ndviCalc, shots);
        const QStringList figures = result.split(' ');
        ASSERT_EQ(figures.size(), 4) << path.toStdString() << ": " << result.toStdString();
        RecordProperty(QFileInfo(path).baseName().toStdString() + "_vs_gdal_calc", result.toStdString());
        EXPECT_GT(figures[0].toInt(), 349 * 352 * 9 / 10) << result.toStdString();
        EXPECT_LE(figures[1].toDouble(), 1e-6) << result.toStdString();
        EXPECT_EQ(figures[2], "0");
        EXPECT_EQ(figures[3], "0");
    }
}

namespace {

// The record lines of a probe run keyed by their first field.
// An export script of the workspace probe run over the sandbox's stored project: the
// screenshots in a fresh folder below the test's, the exported files below the sandbox's
// "exports" and the probe's record in its "exports.txt".
QHash<QString, QStringList> probeRecord(const QString& path, std::string& all);

// The export walk's folders, its run and what the probe recorded (by step, and as one text).
struct ExportWalk {
    QString shots;
    QString exports;
    QString record;
    RunResult walked;
    QHash<QString, QStringList> steps;
    std::string all;
};
ExportWalk walkExports(Sandbox& sandbox, const QString& shotFolder, const QString& script)
{
    ExportWalk walk;
    walk.shots = QDir::currentPath() + "/screenshots/" + shotFolder;
    QDir(walk.shots).removeRecursively();
    QDir().mkpath(walk.shots);
    walk.exports = sandbox.path("exports");
    QDir().mkpath(walk.exports);
    walk.record = sandbox.path("exports.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", walk.record);
    sandbox.extra.insert("TILLORA_PROBE_EXPORTS", walk.exports);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", walk.shots);
    walk.walked = run(TILLORA_WORKSPACE_PROBE, {script}, sandbox, true);
    walk.steps = probeRecord(walk.record, walk.all);
    return walk;
}

QHash<QString, QStringList> probeRecord(const QString& path, std::string& all)
{
    QHash<QString, QStringList> steps;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return steps;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    all = lines.join('\n').toStdString();
    for (const QString& line : lines)
        steps.insert(line.section('|', 0, 0), line.split('|').mid(1));
    return steps;
}

} // namespace

// The layer settings in the real window, driven by clicks and drags: an index layer made from
// the orthomosaic opens on its colours tab with a legend and a scale bar on the map; grey as its
// colour map turns the map's pixels grey; the opacity slider halves the picture's opacity; the
// switch hides the picture and its legend and shows them again; the zoom buttons zoom one level
// in and out; a reported position puts a marker there and the locate button centres the map on
// it; the orthomosaic offers annotations and information only, without a legend; in a split
// comparison the right map's layer name follows the divider.
TEST(Window, LayerSettingsChangeTheIndexLayerOnTheMap)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "layer_settings", "--test::layerSettings");
    const auto& steps = walk.steps;
    const std::string& all = walk.all;
    ASSERT_EQ(walk.walked.code, 0) << all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    // The row of the layer named "Orthomosaic" does not say "Orthomosaic" twice.
    EXPECT_EQ(steps.value("orthoRows"), QStringList({""})) << all;
    EXPECT_EQ(steps.value("indexLayer"), QStringList({"TGI"})) << all;
    EXPECT_EQ(steps.value("indexKind"), QStringList({"Vegetation index TGI"})) << all;
    // Both legends draw their value labels no smaller than the theme's smallest text (10 px).
    const QStringList labelPixels = steps.value("legendLabelPixels").value(0).split(',');
    ASSERT_EQ(labelPixels.size(), 2) << all;
    for (const QString& size : labelPixels)
        EXPECT_GE(size.toInt(), 10) << all;
    EXPECT_EQ(steps.value("tabs"), QStringList({"Colours*,Annotations,Info"})) << all;
    EXPECT_FALSE(steps.value("scale").value(0).isEmpty()) << all;
    EXPECT_NE(steps.value("scale").value(0), "none") << all;
    // Coloured first, grey after the choice.
    const QStringList coloured = steps.value("colouredPixels");
    const QStringList grey = steps.value("greyPixels");
    ASSERT_EQ(coloured.size(), 2) << all;
    ASSERT_EQ(grey.size(), 2) << all;
    EXPECT_LT(coloured[1].toDouble(), 0.5) << all;
    EXPECT_GT(grey[1].toDouble(), 0.9) << all;
    EXPECT_NE(steps.value("greyMode"), steps.value("mode")) << all;
    EXPECT_EQ(steps.value("zoomed"), QStringList({"1.0"})) << all;
    const QStringList zoomedOut = steps.value("zoomedOut");
    ASSERT_EQ(zoomedOut.size(), 3) << all;
    EXPECT_EQ(zoomedOut[0], "-1.0") << all;
    EXPECT_FALSE(zoomedOut[1].isEmpty()) << all;
    EXPECT_GE(zoomedOut[2].toDouble(), 50.0) << all;
    EXPECT_LE(zoomedOut[2].toDouble(), 250.0) << all;
    // No position before the platform gives one; then a marker on it and a button that centres
    // the map there.
    EXPECT_EQ(steps.value("noPosition"), QStringList({"no marker", "no button"})) << all;
    ASSERT_EQ(steps.value("positionMarker").size(), 1) << all;
    EXPECT_GE(steps.value("positionMarker")[0].toDouble(), 0.0) << all;
    EXPECT_LT(steps.value("positionMarker")[0].toDouble(), 3.0) << all;
    ASSERT_EQ(steps.value("located").size(), 1) << all;
    EXPECT_LT(steps.value("located")[0].toDouble(), 1.0) << all;
    EXPECT_FALSE(steps.value("info").value(0).isEmpty()) << all;
    // The file's size in the binary units its base 1024 calls for.
    EXPECT_TRUE(QRegularExpression("^[0-9]+(\\.[0-9])? (KiB|MiB|GiB)$").match(steps.value("infoFileSize").value(0)).hasMatch())
        << all;
    // Under the information the index's mean with its standard deviation and the area its values
    // cover, as the layer computed them.
    const QStringList statistics = steps.value("statistics");
    ASSERT_EQ(statistics.size(), 5) << all;
    EXPECT_EQ(statistics[0], statistics[2] + " ± " + statistics[3]) << all;
    EXPECT_GT(statistics[4].toDouble(), 0.0) << all;
    EXPECT_NE(statistics[1], "-") << all;
    EXPECT_FALSE(statistics[1].isEmpty()) << all;
    // An area annotation on the index shows, in its editor, the mean and standard deviation of
    // the index under it and the area they cover (about 7.5 m x 11 m).
    const QStringList annotationStatistics = steps.value("annotationStatistics");
    ASSERT_EQ(annotationStatistics.size(), 5) << all;
    EXPECT_EQ(annotationStatistics[0], annotationStatistics[2] + " ± " + annotationStatistics[3]) << all;
    EXPECT_NE(annotationStatistics[1], "-") << all;
    EXPECT_GT(annotationStatistics[4].toDouble(), 40.0) << all;
    EXPECT_LT(annotationStatistics[4].toDouble(), 140.0) << all;
    EXPECT_EQ(steps.value("orthoTabs"), QStringList({"2,4", "no legend"})) << all;
    // The index layer sits under its orthomosaic, indented; Down goes to it from the
    // orthomosaic and Up back.
    const QStringList indents = steps.value("rowIndents").value(0).split(',');
    ASSERT_EQ(indents.size(), 2) << all;
    EXPECT_EQ(indents[0].section('@', 0, 0), "Orthomosaic") << all;
    EXPECT_EQ(indents[1].section('@', 0, 0), "TGI") << all;
    EXPECT_EQ(indents[1].section('@', 1).toInt() - indents[0].section('@', 1).toInt(), 16) << all;
    EXPECT_EQ(steps.value("keyDown"), QStringList({"TGI"})) << all;
    EXPECT_EQ(steps.value("keyUp"), QStringList({"Orthomosaic"})) << all;
    // The composite chosen is the one shown, with its description, after opening again.
    const QString composite = steps.value("compositeChosen").value(0);
    EXPECT_FALSE(composite.isEmpty()) << all;
    EXPECT_NE(composite, "Default") << all;
    EXPECT_EQ(steps.value("compositeReopened"), QStringList({composite, "description"})) << all;
    // The right map's layer name follows the divider: centred right of it before and after a
    // drag of a fifth of the window to the left.
    const QStringList split = steps.value("splitLabel");
    const QStringList moved = steps.value("splitLabelMoved");
    ASSERT_EQ(split.size(), 3) << all;
    ASSERT_EQ(moved.size(), 3) << all;
    EXPECT_LT(moved[0].toInt(), split[0].toInt() - 100) << all;
    EXPECT_LE(std::abs(split[1].toInt()), 1) << all;
    EXPECT_LE(std::abs(moved[1].toInt()), 1) << all;
    EXPECT_EQ(split[2], "shown") << all;
    EXPECT_EQ(moved[2], "shown") << all;
}

// An operation layer's map at both window sizes, driven by the mouse: the map's tool buttons read
// the same whether the layer under them is shown or hidden; a right click and a Ctrl+click each
// show the pixel value where they land; the progress strip showing under the page and choosing
// the brush leave the palette in place, clicks on
// the palette's own surfaces over the zone grid paint nothing, and a click on the grid paints; a
// rename of the project in its name dialog leaves the zone colours on the map.
// What the location marker gives on a cell of the operation fixture's zone grid: the zone of the
// cell as the fixture wrote it (columns 20 to 39 of rows 2 to 24, 25 to 49 and 50 to 69 are
// zones 1, 2 and 3 at 10,000, 20,000 and 30,000 L/ha), else that the cell is not treated. Once
// the walk has painted with the brush (the second window size) only the zone and its rate are
// checked together.
static void expectMarkerGivesFixtureZone(const QString& zone, const QString& rate, int column, int row, bool asWritten,
                                         const char* size, const std::string& all)
{
    int expected = column >= 20 && column < 40 && row >= 2 && row < 70 ? (row < 25 ? 1 : row < 50 ? 2 : 3) : 0;
    if (!asWritten) {
        expected = zone.startsWith("Zone ") ? zone.mid(5).toInt() : 0;
        EXPECT_TRUE((expected >= 1 && expected <= 3) || zone == "Not treated" || zone == "Empty cell") << size << " " << zone.toStdString();
    }
    if (expected == 0) {
        EXPECT_EQ(zone, "Not treated") << size << " cell " << column << "," << row << "\n" << all;
        return;
    }
    EXPECT_EQ(zone, QStringLiteral("Zone %1").arg(expected)) << size << " cell " << column << "," << row << "\n" << all;
    // 0.001 m3 per m2 a zone: 10,000 L/ha each.
    QString digits = rate;
    digits.remove(',');
    EXPECT_EQ(digits, QStringLiteral("Rate %1.00 L/ha").arg(10000 * expected)) << size << " cell " << column << "," << row;
}

TEST(Window, OperationLayerMapToolsPixelValuesAndBrushPalette)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    Sandbox sandbox;
    storeOperationFixtureProject(sandbox, dsm);
    if (HasFatalFailure())
        return;
    bool first = true;
    for (const char* size : {"1024x768", "1920x1080"}) {
        sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", size);
        const ExportWalk walk = walkExports(sandbox, QStringLiteral("operation_palette_%1").arg(size), "--test::operationPalette");
        const auto& steps = walk.steps;
        const std::string& all = walk.all;
        ASSERT_EQ(walk.walked.code, 0) << size << "\n" << all << "\n" << walk.walked.err.right(4000).toStdString();
        EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << size << "\n" << all;
        // The zones' rates (and the dashes of the empty squares), all inside the palette.
        const QStringList rates = steps.value("ratesInPalette");
        ASSERT_EQ(rates.size(), 2) << size << "\n" << all;
        EXPECT_GE(rates[0].toInt(), 4) << size;
        EXPECT_EQ(rates[1], "inside") << size << "\n" << all;
        // Two sides of three buttons, unchanged within rounding by what lies under them.
        const QStringList faces = steps.value("toolFaceChange");
        ASSERT_EQ(faces.size(), 2) << size << "\n" << all;
        EXPECT_EQ(faces[0], "6") << size;
        EXPECT_LE(faces[1].toInt(), 3) << size << "\n" << all;
        // On the operation layer a right click and a Ctrl+click give the zone of the grid cell
        // under them and its rate, not the surface model's height there, at two places.
        const QStringList right = steps.value("rightClickValue");
        const QStringList ctrl = steps.value("ctrlClickValue");
        ASSERT_EQ(right.size(), 6) << size << "\n" << all;
        ASSERT_EQ(ctrl.size(), 6) << size << "\n" << all;
        for (const QStringList& value : {right, ctrl}) {
            EXPECT_EQ(value[0], "none") << size << "\n" << all;
            expectMarkerGivesFixtureZone(value[2], value[3], value[4].toInt(), value[5].toInt(), first, size, all);
        }
        EXPECT_NE(right[1], ctrl[1]) << size;
        // Cells chosen in each zone and beside them, each as the fixture's grid holds it.
        QList<QStringList> cells;
        for (const QString& line : QString::fromStdString(all).split('\n'))
            if (line.startsWith("cellZone|"))
                cells << line.split('|').mid(1);
        EXPECT_GE(cells.size(), 1) << size << "\n" << all;
        for (const QStringList& cell : cells) {
            ASSERT_EQ(cell.size(), 4) << size << "\n" << all;
            expectMarkerGivesFixtureZone(cell[0], cell[1], cell[2].toInt(), cell[3].toInt(), first, size, all);
        }
        first = false;
        EXPECT_EQ(steps.value("paletteWhileProgress"), QStringList({"0", "clear"})) << size << "\n" << all;
        EXPECT_EQ(steps.value("brushToolMoved"), QStringList({"0"})) << size << "\n" << all;
        EXPECT_EQ(steps.value("paletteSpotsOverGrid"), QStringList({"1", "1", "1"})) << size << "\n" << all;
        EXPECT_EQ(steps.value("undoBeforeClicks"), QStringList({"inactive"})) << size << "\n" << all;
        EXPECT_EQ(steps.value("undoAfterPaletteClicks"), QStringList({"inactive"})) << size << "\n" << all;
        EXPECT_EQ(steps.value("undoAfterMapClick"), QStringList({"active"})) << size << "\n" << all;
        // Renamed, the project keeps its zone colours on the map where they were.
        const QStringList renamed = steps.value("renamedKeepsCells");
        ASSERT_EQ(renamed.size(), 3) << size << "\n" << all;
        EXPECT_EQ(renamed[0], "Renamed field") << size;
        EXPECT_EQ(renamed[1], "1") << size << "\n" << all;
        EXPECT_LE(renamed[2].toInt(), 3) << size << "\n" << all;
        // Zoomed out until the field is less than a pixel, then a dot and gone: the zone grid's
        // picture loads at every view on the way.
        const QStringList zoomedOut = steps.value("zoomedOut");
        ASSERT_EQ(zoomedOut.size(), 3) << size << "\n" << all;
        EXPECT_EQ(zoomedOut[2], "0") << size << "\n" << all;
    }
}

// An operation layer's opacity slider in its layer settings, dragged as a user does, sets how
// opaque its zone cells are drawn (the editing palette's opacity follows) and leaves the base
// layer's picture under them opaque; the next start shows the layer as it was left.
TEST(Window, OperationLayerOpacityIsItsCellsAndIsKept)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    Sandbox sandbox;
    storeOperationFixtureProject(sandbox, dsm);
    if (HasFatalFailure())
        return;
    sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", "1920x1080");
    const ExportWalk walk = walkExports(sandbox, "operation_opacity", "--test::operationOpacity");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
    const QStringList dragged = walk.steps.value("opacityDragged");
    ASSERT_EQ(dragged.size(), 4) << walk.all;
    const int percent = dragged[0].section(' ', 0, 0).toInt();
    EXPECT_TRUE(percent >= 20 && percent <= 40) << walk.all;
    EXPECT_EQ(dragged[1], QString::number(percent / 100.0, 'f', 2)) << "the cells take the slider's opacity\n" << walk.all;
    EXPECT_EQ(dragged[2], "1.00") << "the base layer stays opaque\n" << walk.all;
    EXPECT_EQ(dragged[3], QString::number(percent, 'f', 2)) << "the palette shows the same\n" << walk.all;

    sandbox.extra.insert("TILLORA_PROBE_READ_ONLY", "1");
    const ExportWalk again = walkExports(sandbox, "operation_opacity_restarted", "--test::operationOpacity");
    ASSERT_EQ(again.walked.code, 0) << again.all << "\n" << again.walked.err.right(4000).toStdString();
    EXPECT_EQ(again.steps.value("opacityShown"), dragged) << again.all;
}

namespace {

// The number of a measurement the map writes ("Length: 1,234.5 m", "Area: 0.456 ha") in metres
// or square metres; NaN for any other text.
double measuredValue(const QString& text)
{
    const QString value = text.section(QLatin1Char(':'), 1).trimmed();
    const QString number = value.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','));
    const QString unit = value.section(QLatin1Char(' '), 1);
    bool ok = false;
    const double read = number.toDouble(&ok);
    if (!ok)
        return std::nan("");
    if (unit == "m" || unit == "m²")
        return read;
    if (unit == "ha")
        return read * 10000.0;
    return std::nan("");
}

// Ground metres of one screen pixel of the map at that zoom level and latitude (256-pixel tiles).
double metresPerPixel(double zoomLevel, double latitude)
{
    return std::cos(latitude * M_PI / 180.0) * 40075016.686 / std::pow(2.0, zoomLevel + 8.0);
}

} // namespace

// The measuring tool in the real window: Measure and three clicks on the map write the line's
// length in metres, which is what the clicked points measure on the map and what their pixels
// measure at the map's scale, and the editor's measurement tool hides and shows it; Escape throws the line away; Measure area and four corners write
// the rectangle's area; ACCEPT keeps it as an annotation being added, of the same area.
TEST(Window, MeasureWritesTheLengthAndTheAreaOfClickedPoints)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "measure", "--test::measure");
    const auto& steps = walk.steps;
    const std::string& all = walk.all;
    ASSERT_EQ(walk.walked.code, 0) << all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // text | map metres | pixels | zoom level | latitude | item size | item points
    const QStringList line = steps.value("line");
    ASSERT_EQ(line.size(), 7) << all;
    EXPECT_TRUE(line[0].startsWith("Length: ")) << all;
    EXPECT_TRUE(line[0].endsWith(" m")) << all;
    EXPECT_EQ(line[6], "3") << all;
    const double length = measuredValue(line[0]);
    ASSERT_FALSE(std::isnan(length)) << all;
    EXPECT_GT(length, 1.0) << all;
    EXPECT_NEAR(length, line[1].toDouble(), 0.01 * line[1].toDouble()) << all;
    EXPECT_NEAR(length, line[5].toDouble(), 0.001) << all;
    const double lineScale = metresPerPixel(line[3].toDouble(), line[4].toDouble());
    EXPECT_NEAR(length, line[2].toDouble() * lineScale, 0.03 * length) << all;
    // The editor's measurement tool hides the text and brings it back.
    EXPECT_EQ(steps.value("toggled"), QStringList({"no text", line[0]})) << all;
    // The distance button is the highlighted one.
    EXPECT_EQ(steps.value("lineHighlight"), QStringList({"1", "0"})) << all;
    EXPECT_EQ(steps.value("escaped"), QStringList({"no text", "no editor"})) << all;

    const QStringList area = steps.value("area");
    ASSERT_EQ(area.size(), 7) << all;
    EXPECT_TRUE(area[0].startsWith("Area: ")) << all;
    EXPECT_EQ(area[6], "4") << all;
    const double squareMetres = measuredValue(area[0]);
    ASSERT_FALSE(std::isnan(squareMetres)) << all;
    EXPECT_NEAR(squareMetres, area[1].toDouble(), 0.02 * area[1].toDouble()) << all;
    // Three decimals of the unit written: half of the last one is 5 m² in hectares.
    EXPECT_NEAR(squareMetres, area[5].toDouble(), area[0].endsWith(" ha") ? 5.0 : 0.0005) << all;
    const double areaScale = metresPerPixel(area[3].toDouble(), area[4].toDouble());
    EXPECT_NEAR(squareMetres, area[2].toDouble() * areaScale * areaScale, 0.05 * squareMetres) << all;

    // annotation state (EDIT_ADD 3) | geometry type (POLYGON 8) | its area | the measured area
    const QStringList kept = steps.value("kept");
    ASSERT_EQ(kept.size(), 4) << all;
    EXPECT_EQ(kept[0], "3") << all;
    EXPECT_EQ(steps.value("keptShown"), QStringList({"shown"})) << "the kept area is hidden while its editor is open\n" << all;
    EXPECT_EQ(kept[1], "8") << all;
    EXPECT_NEAR(kept[2].toDouble(), kept[3].toDouble(), 0.001) << all;
    EXPECT_GT(kept[3].toDouble(), 0.0) << all;
}

// Drawing and editing an annotation with the keys: Ctrl+Z takes back the corners last clicked,
// Tab leaves the description without typing a tab and outlines the control it reaches, Enter in
// the name keeps the annotation.
TEST(Window, AnnotationKeysUndoCornersMoveOnWithTabAndKeepWithEnter)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "annotation_keys", "--test::annotationKeys");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("drawn"), QStringList({"4"})) << walk.all;
    EXPECT_EQ(walk.steps.value("undone"), QStringList({"3"})) << walk.all;
    EXPECT_EQ(walk.steps.value("undoneTwice"), QStringList({"2"})) << walk.all;
    const QStringList afterTab = walk.steps.value("afterTab");
    ASSERT_EQ(afterTab.size(), 3) << walk.all;
    EXPECT_EQ(afterTab[0], "north") << walk.all;
    EXPECT_EQ(afterTab[1], "outlined") << walk.all;
    EXPECT_NE(afterTab[2], "annotationDescriptionField") << walk.all;
    EXPECT_EQ(walk.steps.value("kept"), QStringList({"Trees", "north"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// A question in the workspace keeps the keys: Tab moves the selection, outlined, between its
// buttons and never reaches the page behind it; Escape answers No and nothing is deleted. Ctrl+Q
// then ends the program as its close button does.
TEST(Window, QuestionKeepsItsKeysAndCtrlQEndsTheProgram)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "window_keys", "--test::windowKeys");
    EXPECT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_FALSE(walk.steps.contains("failed")) << walk.all;
    // selected button | outlined | where the keys are
    const QStringList asked = walk.steps.value("asked");
    ASSERT_EQ(asked.size(), 3) << walk.all;
    EXPECT_EQ(asked[1], "outlined") << walk.all;
    EXPECT_EQ(asked[2], "inside") << walk.all;
    QStringList selected{asked[0]};
    for (const char* key : {"tab1", "tab2", "tab3"}) {
        const QStringList tab = walk.steps.value(key);
        ASSERT_EQ(tab.size(), 3) << key << "\n" << walk.all;
        EXPECT_EQ(tab[1], "outlined") << key << "\n" << walk.all;
        EXPECT_EQ(tab[2], "inside") << "Tab took the keys out of the question\n" << walk.all;
        selected << tab[0];
    }
    // Two buttons, the selection going round them.
    EXPECT_EQ(selected[0], selected[2]) << walk.all;
    EXPECT_EQ(selected[1], selected[3]) << walk.all;
    EXPECT_NE(selected[0], selected[1]) << walk.all;
    EXPECT_EQ(walk.steps.value("escaped"), QStringList({"1"})) << "Escape must answer No\n" << walk.all;
    EXPECT_TRUE(walk.steps.contains("quitting")) << walk.all;
}

// The AI tools where no segmentation model can be had (no model files, no model service): each
// says so before it arms, and after OK nothing is armed and nothing is asked again.
TEST(Window, SegmentationToolsSayWhenNoModelCanBeHad)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "segmentation_unavailable", "--test::segmentationUnavailable");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    // title | state | hints | annotation state | boundary kind (the segmentation kinds are 6, 7, 8)
    const struct {
        const char* key;
        const char* state;
    } cases[] = {{"area", "DEFAULT"}, {"boundary", "BOUNDARY"}, {"obstacle", "BOUNDARY"}};
    for (const auto& c : cases) {
        const QStringList told = walk.steps.value(c.key);
        ASSERT_EQ(told.size(), 5) << c.key << "\n" << walk.all;
        EXPECT_EQ(told[0], "AI tools not available") << c.key << "\n" << walk.all;
        EXPECT_EQ(told[1], c.state) << "the tool armed before the message\n" << walk.all;
        const QStringList after = walk.steps.value(QString(c.key) + "After");
        ASSERT_EQ(after.size(), 5) << c.key << "\n" << walk.all;
        EXPECT_EQ(after[0], c.state) << c.key << "\n" << walk.all;
        EXPECT_EQ(after[1], "no hints") << c.key << "\n" << walk.all;
        EXPECT_NE(after[2], "1") << "an annotation is being added\n" << walk.all;
        EXPECT_NE(after[3], "7") << c.key << "\n" << walk.all;
        EXPECT_NE(after[3], "8") << c.key << "\n" << walk.all;
        EXPECT_EQ(after[4], "quiet") << c.key << "\n" << walk.all;
    }
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// The open dialogs start in the home folder the first time, not in the program's working folder,
// and show their path and the whole kind of files they open; the boundary import dialog starts next time where a boundary file was
// last picked. A GeoTIFF opened from its dialog asks its layer type, which Return answers.
TEST(Window, OpenDialogsStartWhereTheirKindWasLastOpened)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString shapes = sandbox.path("shapes");
    ASSERT_TRUE(QDir().mkpath(shapes));
    ASSERT_TRUE(QFile::copy(sandbox.path("field.geojson"), shapes + "/field.geojson"));
    sandbox.extra.insert("TILLORA_PROBE_SHAPES_FOLDER", shapes);
    // A one-band GeoTIFF, whose layer type the user is asked for.
    const QString geotiffs = sandbox.path("geotiffs");
    ASSERT_TRUE(QDir().mkpath(geotiffs));
    tillora::testing::runCommand("gdal_translate -q -b 1 -ot Float32 -outsize 25% 25% '" + ortho.string() + "' '"
                                 + (geotiffs + "/band.tif").toStdString() + "'");
    ASSERT_TRUE(QFileInfo(geotiffs + "/band.tif").isFile());
    sandbox.extra.insert("TILLORA_PROBE_GEOTIFF_FOLDER", geotiffs);
    const ExportWalk walk = walkExports(sandbox, "opened_folders", "--test::openedFolders");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    const QString home = QDir(sandbox.path("")).absolutePath();
    EXPECT_EQ(walk.steps.value("shapesFirst"), QStringList({home})) << walk.all;
    // The kinds offered read whole, each suffix once: the listing takes either case.
    EXPECT_EQ(walk.steps.value("shapesFilter"), QStringList({"(*.geojson *.json *.kml *.shp *.zip)", "whole"})) << walk.all;
    EXPECT_EQ(walk.steps.value("imported"), QStringList({"1"})) << walk.all;
    EXPECT_EQ(walk.steps.value("shapesAgain"), QStringList({shapes})) << walk.all;
    EXPECT_EQ(walk.steps.value("satelliteShapes"), QStringList({shapes})) << walk.all;
    for (const char* key : {"photosFirst", "photoFolderFirst", "geotiffFirst"})
        EXPECT_EQ(walk.steps.value(key), QStringList({home})) << key << "\n" << walk.all;
    // Return in the layer type dialog presses CONTINUE, and the layer comes.
    EXPECT_EQ(walk.steps.value("layerTypeFocus"), QStringList({"shown"})) << walk.all;
    EXPECT_EQ(walk.steps.value("layerTypeReturn"), QStringList({"answered"})) << walk.all;
    EXPECT_FALSE(walk.steps.contains("failed")) << walk.all;
    // Kept for the next start, apart from the exports' folder.
    QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("OpenedFolders/shapes").toString(), shapes);
}

// A count annotation's tool bar stands over its points, not at the map's corner, and moves with
// the map when it is dragged; Return keeps the points as the bar's ACCEPT does.
TEST(Window, CountAnnotationBarFollowsItsPointsAndReturnEndsThem)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "count_annotation", "--test::countAnnotation");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    // points | the bar's top left | a drawn point's place, in the map's pixels
    const auto place = [&](const char* key, int field) {
        const QStringList xy = walk.steps.value(key).value(field).split(',');
        return xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : QPointF(-1, -1);
    };
    ASSERT_EQ(walk.steps.value("counted").value(0), "3") << walk.all;
    const QPointF bar = place("counted", 1);
    const QPointF movedBar = place("panned", 1);
    const QPointF point = place("counted", 2);
    const QPointF movedPoint = place("panned", 2);
    // Over the middle of the map, where the points are, not in its top left corner.
    EXPECT_GT(bar.x(), 100) << walk.all;
    EXPECT_GT(bar.y(), 50) << walk.all;
    // The map moved, and the bar with it as its points did.
    EXPECT_GT(std::hypot(movedPoint.x() - point.x(), movedPoint.y() - point.y()), 40) << walk.all;
    EXPECT_NEAR(movedBar.x() - bar.x(), movedPoint.x() - point.x(), 3) << walk.all;
    EXPECT_NEAR(movedBar.y() - bar.y(), movedPoint.y() - point.y(), 3) << walk.all;
    // Kept: one annotation of the three points, no longer drawn (EDIT_GEOMETRY_ADD is 5).
    const QStringList returned = walk.steps.value("returned");
    ASSERT_EQ(returned.size(), 3) << walk.all;
    EXPECT_NE(returned[0], "5") << "Return did not end the points\n" << walk.all;
    EXPECT_EQ(returned[1], "1") << walk.all;
    EXPECT_EQ(returned[2], "3") << walk.all;
}

// Place search in the real window with the geocoding address README gives
// ([Deployment] GeocodingBaseUrl): the typed name goes to that service and its answer is listed.
TEST(Window, PlaceSearchAsksTheConfiguredGeocodingService)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    tillora::testing::LoopbackHttpServer geocoding([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse response;
        response.headers["Content-Type"] = "application/json";
        response.body = R"({"type":"FeatureCollection","features":[{"type":"Feature","text":"Hamlet Green",
            "place_name":"Hamlet Green, Lower Saxony, Germany","place_type":["municipality"],"center":[9.5,52.4],
            "bbox":[9.49,52.39,9.51,52.41],"context":[{"id":"country.1","name":"Germany","country_code":"de"}]}]})";
        return response;
    });
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    {
        QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
        settings.setValue("Deployment/GeocodingBaseUrl", QString::fromStdString(geocoding.baseUrl() + "/geocoding"));
        settings.setValue("Deployment/MaptilerKey", "test-key");
    }
    const ExportWalk walk = walkExports(sandbox, "place_search", "--test::placeSearch");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    const QStringList results = walk.steps.value("results");
    ASSERT_FALSE(results.isEmpty()) << walk.all;
    EXPECT_TRUE(results[0].contains("Hamlet Green")) << walk.all;
    const auto asked = geocoding.requests("GET", "/geocoding/");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().target.rfind("/geocoding/Hamlet.json?", 0), 0u) << asked.back().target;
}

// A layer's row in the real window, with clicks and keys only: its menu renames the layer in place
// (Escape keeps the old name) and deletes it after the question (No keeps it); the sidebar's Back
// while an area is being drawn asks before the area is dropped (No keeps drawing); a boundary
// reshaped on the map opens the trim page with "Use to trim".
TEST(Window, LayerRowRenamesAndDeletesAndAnnotationBackAsksFirst)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "layer_row", "--test::layerRow");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    const QStringList before = walk.steps.value("before");
    ASSERT_EQ(before.size(), 2) << walk.all;
    ASSERT_EQ(before[1], "1") << walk.all; // the orthomosaic; the field's boundaries are no row
    EXPECT_EQ(walk.steps.value("escaped"), QStringList({before[0], "DEFAULT"})) << walk.all;
    EXPECT_EQ(walk.steps.value("renamed"), QStringList({"North field"})) << walk.all;
    EXPECT_EQ(walk.steps.value("drawing"), QStringList({"ANNOTATE"})) << walk.all;
    EXPECT_EQ(walk.steps.value("keptDrawing"), QStringList({"ANNOTATE", "editing"})) << walk.all;
    EXPECT_EQ(walk.steps.value("leftDrawing"), QStringList({"DEFAULT"})) << walk.all;
    EXPECT_EQ(walk.steps.value("trim"), QStringList({"TRIM", "page"})) << walk.all;
    EXPECT_EQ(walk.steps.value("asked"), QStringList({"cannot be undone"})) << walk.all;
    EXPECT_EQ(walk.steps.value("keptLayer"), QStringList({"1"})) << walk.all;
    EXPECT_EQ(walk.steps.value("deleted"), QStringList({"0", "empty list"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// A photo scan stopped from the global progress bar in the real window, with clicks only: its
// Cancel asks first, No lets the read go on, Yes stops it and the import page comes back.
TEST(Window, PhotoScanIsStoppedFromTheProgressBarAfterTheQuestion)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    writeFlightPhotos(sandbox);
    if (HasFatalFailure())
        return;
    sandbox.extra.insert("TILLORA_PROBE_IMAGES", sandbox.path("flight"));
    const ExportWalk walk = walkExports(sandbox, "scan_cancel", "--test::scanCancel");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("scanning"), QStringList({"SCAN_IMAGES_SUMMARY", "cancel processing?"})) << walk.all;
    EXPECT_EQ(walk.steps.value("keptScanning"), QStringList({"reading", "cancel shown"})) << walk.all;
    EXPECT_EQ(walk.steps.value("cancelled"), QStringList({"IMPORT", "read stopped", "no cancel"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// A new project from the dashboard's "+" whose only run is stopped from the progress bar, then
// closed, with clicks only: it holds nothing of the user's, so it leaves no empty card beside
// the stored project ("Unnamed project 0"), and the next "+" gives its freed name again.
TEST(Window, StoppedRunOfANewProjectLeavesNoEmptyProject)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    writeFlightPhotos(sandbox);
    if (HasFatalFailure())
        return;
    sandbox.extra.insert("TILLORA_PROBE_IMAGES", sandbox.path("flight"));
    const ExportWalk walk = walkExports(sandbox, "empty_project", "--test::emptyProject");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    const QStringList before = walk.steps.value("before");
    ASSERT_EQ(before.value(0), "1") << walk.all;
    EXPECT_EQ(before.value(1), "Unnamed project 0") << walk.all;
    EXPECT_EQ(walk.steps.value("created"), QStringList({"Unnamed project 1"})) << walk.all;
    EXPECT_EQ(walk.steps.value("after"), before) << walk.all;
    EXPECT_EQ(walk.steps.value("again"), QStringList({"Unnamed project 1"})) << walk.all;
    EXPECT_EQ(sandbox.storedProjects(), 2) << "the stored project and the one open now";
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// With the project's orthomosaic selected, at 1024 x 768 and 1920 x 1080: the map's zoom buttons
// end inside the window (and where the layer settings' field-insights note ends is recorded).
TEST(Window, ZoomButtonsEndInsideTheWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    for (const char* size : {"1024x768", "1920x1080"}) {
        SCOPED_TRACE(size);
        sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", size);
        const ExportWalk walk = walkExports(sandbox, QStringLiteral("lower_tools_%1").arg(size), "--test::lowerTools");
        ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
        const QStringList at = walk.steps.value("zoom");
        ASSERT_EQ(at.size(), 2) << walk.all;
        EXPECT_EQ(at[1], QString(size).section('x', 1)) << walk.all;
        EXPECT_LE(at[0].toInt(), at[1].toInt() - 4) << "the zoom buttons end below the window: " << walk.all;
        EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
    }
}

// The files under a folder, by their names relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// The creation of an operation layer stopped from the global progress bar in the real window,
// with clicks only, while the layer is being made: the creation's Cancel asks nothing (it has no
// cancel question), the bar goes at once, the wizard ends and the map comes back. No half
// operation layer stays: none in the project, none in the stored layers, no image under its id
// and no file of it in the data folder.
TEST(Window, OperationLayerCreationIsStoppedFromTheProgressBar)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString data = sandbox.path("Tillora/Data");
    const QStringList filesBefore = filesUnder(data);
    const int layersBefore = int(sandbox.storedRecords("layers.json").size());
    ASSERT_GT(layersBefore, 0);
    sandbox.extra.insert("TILLORA_PROBE_HOLD_OPERATION_LAYERS", "1");
    const ExportWalk walk = walkExports(sandbox, "operation_cancel", "--test::operationCancel");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("creating"), QStringList({"TARGETED_OPERATION", "making", "cancel shown"})) << walk.all;
    EXPECT_EQ(walk.steps.value("cancelClicked"), QStringList({"making", "no cancel", "nothing asked"})) << walk.all;
    // state | layers added | operation layers | the made layer | its image
    EXPECT_EQ(walk.steps.value("cancelled"), QStringList({"DEFAULT", "0", "0", "no layer", "no image"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;

    const auto stored = sandbox.storedRecords("layers.json");
    EXPECT_EQ(int(stored.size()), layersBefore);
    for (const QJsonObject& layer : stored)
        EXPECT_NE(layer.value("layerType").toInt(), 12) << layer.value("displayName").toString().toStdString();
    // The data folder holds nothing of the made layer: what the run added is the project's
    // snapshot and the orthomosaic's overviews, which opening the project writes.
    const QString made = walk.steps.value("madeLayer").value(0);
    ASSERT_FALSE(made.isEmpty()) << walk.all;
    const QStringList projects = sandbox.storedRecords("projects.json").keys();
    ASSERT_EQ(projects.size(), 1);
    const QString projectId = QUuid::fromString(projects.first()).toString(QUuid::WithoutBraces);
    for (const QString& file : filesUnder(data)) {
        EXPECT_FALSE(file.contains(made)) << file.toStdString();
        if (!filesBefore.contains(file)) {
            EXPECT_TRUE(file == projectId + "_snapshot.png" || file.endsWith(".ovr")) << file.toStdString();
        }
    }
}

// Annotation mode belongs to the layer it was started on: with an area started on the surface
// model, a click on the operation layer's row in the layer list asks about the area; Yes selects
// that layer and puts the workspace back on the plain map, the unfinished area gone with the mode.
TEST(Window, SelectingAnotherLayerEndsAnnotationMode)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    Sandbox sandbox;
    sandbox.extra.insert("TILLORA_PROBE_SURFACE_LAYER", "1");
    storeOperationFixtureProject(sandbox, dsm);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "annotate_then_other_layer", "--test::annotateThenOtherLayer");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("annotating"), QStringList({"ANNOTATE", "Surface"})) << walk.all;
    EXPECT_EQ(walk.steps.value("otherLayer"), QStringList({"DEFAULT", "Prescription", "no area"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
}

// An operation layer's base layer in the real window, with clicks and keys only: the surface model
// it was made over is no layer of the project, so its settings offer "Current base layer" with the
// warning; the project's newer orthomosaic chosen instead becomes the image the layer is drawn over
// (its file registered under the layer, its type taken, the layer selected again); "No base layer"
// then takes the image off the map and stores the layer without one. The zone grid keeps its
// georeference throughout.
TEST(Window, OperationLayerTakesAnotherBaseLayerAndLosesIt)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    sandbox.extra.insert("TILLORA_PROBE_ORTHO", QString::fromStdString(ortho.string()));
    storeOperationFixtureProject(sandbox, dsm);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "base_layer", "--test::baseLayer");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    // "No base layer", "Current base layer" and the one orthomosaic.
    EXPECT_EQ(walk.steps.value("opened"), QStringList({"Current base layer", "3", "not in project"})) << walk.all;
    const QStringList opened = walk.steps.value("openedHeld");
    ASSERT_EQ(opened.size(), 5) << walk.all;
    EXPECT_EQ(opened[0], "surface.tif") << walk.all;
    EXPECT_EQ(opened[1], "2") << walk.all; // DSM
    const QString newer = walk.steps.value("newerFlight").value(0);
    ASSERT_TRUE(newer.endsWith(".tif")) << walk.all;
    ASSERT_NE(newer, "surface.tif") << walk.all;

    // The base is no longer foreign: its row is gone and so is the warning.
    EXPECT_EQ(walk.steps.value("switched"), QStringList({"Newer flight", "2", "no warning"})) << walk.all;
    EXPECT_EQ(walk.steps.value("switchedHeld"), QStringList({newer, "0", "drawn", "selected", "grid georeference"})) << walk.all;

    EXPECT_EQ(walk.steps.value("removed"), QStringList({"No base layer", "2", "no warning"})) << walk.all;
    EXPECT_EQ(walk.steps.value("removedHeld"), QStringList({"no image", "3", "hidden", "selected", "grid georeference"}))
        << walk.all;
    EXPECT_EQ(walk.steps.value("removedStored"), QStringList({"3"})) << walk.all;
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
    // The zones' opacity shows with and without a base image; the band composites show for the
    // newer flight's multi-band base only.
    EXPECT_EQ(walk.steps.value("openedImageSettings"), QStringList({"no composites", "opacity"})) << walk.all;
    EXPECT_EQ(walk.steps.value("switchedImageSettings"), QStringList({"composites", "opacity"})) << walk.all;
    EXPECT_EQ(walk.steps.value("removedImageSettings"), QStringList({"no composites", "opacity"})) << walk.all;

    // The store holds the layer without a base image, over the file of the last base it had.
    QJsonObject stored;
    for (const QJsonObject& layer : sandbox.storedRecords("layers.json"))
        if (layer.value("displayName").toString() == "Prescription")
            stored = layer;
    ASSERT_FALSE(stored.isEmpty()) << walk.all;
    EXPECT_EQ(stored.value("imageType").toInt(), 3);
    EXPECT_EQ(stored.value("fileName").toString(), newer);
}

// A layer of bought satellite imagery, in the real window with clicks only: its information tab
// names the satellite and the processing and credits the provider; commercial imagery also offers
// its usage terms, which its button opens. Free imagery has no such button.
TEST(Window, SatelliteLayerNamesItsImageryAndOffersItsTerms)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const int year = QDate::currentDate().year();
    const struct {
        const char* provider;
        QString attribution;
        QStringList button;
        QStringList terms;
    } cases[] = {
        {"MAXAR", QStringLiteral("Satellite imagery © %1 Vantor").arg(year), {"Satellite imagery usage terms"}, {"shown"}},
        {"SENTINEL", QStringLiteral("Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub").arg(year),
         {"no button"}, {}},
    };
    for (const auto& c : cases) {
        Sandbox sandbox;
        sandbox.extra.insert("TILLORA_PROBE_SATELLITE", c.provider);
        storeFixtureProject(sandbox, ortho);
        if (HasFatalFailure())
            return;
        const ExportWalk walk = walkExports(sandbox, QStringLiteral("satellite_layer_%1").arg(c.provider), "--test::satelliteLayer");
        ASSERT_EQ(walk.walked.code, 0) << c.provider << "\n" << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
        const QStringList values = walk.steps.value("values");
        EXPECT_TRUE(values.contains("WorldView-3")) << c.provider << "\n" << walk.all;
        EXPECT_TRUE(values.contains("Pan-sharpened, orthorectified")) << c.provider << "\n" << walk.all;
        // The year is the one the imagery came into the project (the fixture file has no acquisition time).
        EXPECT_EQ(walk.steps.value("attribution").join('|'), c.attribution) << c.provider << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("termsButton"), c.button) << c.provider << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("terms"), c.terms) << c.provider << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << c.provider << "\n" << walk.all;
    }
}

// An annotation's copies from its menus in the real window, with clicks only: a drawn area is
// duplicated on its layer and copied as a project boundary, and "Convert all to obstacles"
// asks first and then makes an obstacle of each area; the annotations stay. With one image layer
// there is no other layer to copy to, so that entry is off. The open menu shows its entries whole
// inside the window, at 1024 x 768 and 1920 x 1080.
TEST(Window, AnnotationIsDuplicatedAndConvertedFromItsMenus)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    for (const char* size : {"1024x768", "1920x1080"}) {
        Sandbox sandbox;
        storeFixtureProject(sandbox, ortho);
        if (HasFatalFailure())
            return;
        sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", size);
        const ExportWalk walk = walkExports(sandbox, QStringLiteral("annotation_copy_%1").arg(size), "--test::annotationCopy");
        ASSERT_EQ(walk.walked.code, 0) << size << "\n" << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
        // annotations | boundaries | obstacles
        const QStringList before = walk.steps.value("before");
        ASSERT_EQ(before.size(), 3) << size << "\n" << walk.all;
        const int boundaries = before[1].toInt();
        const int obstacles = before[2].toInt();
        EXPECT_EQ(before[0], "0") << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("menu"),
                  QStringList({"Duplicate on this layer", "Convert to boundary (makes copy)", "1", "0"})) << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("menuInside"), QStringList({"inside", "whole"})) << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("duplicated"),
                  QStringList({"2", QString::number(boundaries), QString::number(obstacles)})) << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("converted"),
                  QStringList({"2", QString::number(boundaries + 1), QString::number(obstacles)})) << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("allToObstacles"),
                  QStringList({"2", QString::number(boundaries + 1), QString::number(obstacles + 2)})) << size << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << size << "\n" << walk.all;
    }
}

// German chosen in the dashboard's settings with clicks and keys turns the words the German
// translation holds into German once the language page is left (its own title still reads in the
// old language while it is open): the toolbar's Boundaries and the layers' Satellite; the next
// start keeps it.
TEST(Window, GermanChosenInTheSettingsTranslatesTheWindowAndIsKept)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk first = walkExports(sandbox, "language", "--test::language");
    ASSERT_EQ(first.walked.code, 0) << first.all << "\n" << first.walked.err.right(4000).toStdString();
    EXPECT_EQ(first.steps.value("before"), QStringList({"Boundaries", "Satellite"})) << first.all;
    EXPECT_EQ(first.steps.value("chosen"), QStringList({"Language"})) << first.all;
    EXPECT_EQ(first.steps.value("after"), QStringList({"Grenzen", "Satellit"})) << first.all;
    EXPECT_EQ(first.steps.value("qmlWarnings"), QStringList({"0"})) << first.all;

    const ExportWalk second = walkExports(sandbox, "language_restart", "--test::language");
    ASSERT_EQ(second.walked.code, 0) << second.all << "\n" << second.walked.err.right(4000).toStdString();
    EXPECT_EQ(second.steps.value("before"), QStringList({"Grenzen", "Satellit"})) << second.all;
}

// In German and in Russian, chosen in the settings, the texts that ran off their boxes read
// whole: the kinds of files the Boundaries page's import dialog offers, and a TGI layer's colour
// switches ("Werte außerhalb des Bereichs einfärben"), which end inside the layer panel.
TEST(Window, TranslatedImportKindsAndColourSwitchesReadWhole)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    for (const char* language : {"Deutsch", "Русский"}) {
        Sandbox sandbox;
        storeFixtureProject(sandbox, ortho);
        if (HasFatalFailure())
            return;
        sandbox.extra.insert("TILLORA_PROBE_LANGUAGE", QString::fromUtf8(language));
        sandbox.extra.insert("TILLORA_PROBE_TRANSLATED_SCREENS", "1");
        const ExportWalk walk = walkExports(sandbox, QStringLiteral("translated_screens_%1").arg(QString::fromUtf8(language)),
                                            "--test::language");
        ASSERT_EQ(walk.walked.code, 0) << language << "\n" << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
        EXPECT_EQ(walk.steps.value("importKinds"), QStringList({"(*.geojson *.json *.kml *.shp *.zip)", "whole"}))
            << language << "\n" << walk.all;
        const QStringList switches = walk.steps.value("colourSwitches");
        ASSERT_EQ(switches.size(), 2) << language << "\n" << walk.all;
        for (const QString& each : switches)
            EXPECT_TRUE(each.endsWith("=inside")) << language << "\n" << walk.all;
        EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << language << "\n" << walk.all;
    }
}

// Services the installation has no address for are named as missing, not as a lost connection:
// without AccountHost the field report's button is off and its line says no cloud service is
// configured (not "offline"), and in a window 1024 x 768 that line, the layer settings scrolled
// to their end, ends clear of the window's bottom; the satellite panel opens with the basemap
// button above it;
// without a tile address the Basemap page offers no standard basemap and says so. With a
// satellite tile address the standard basemap is offered and chosen.
TEST(Window, ServicesWithoutAnAddressAreNamedAsNotConfigured)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", "1024x768");
    const ExportWalk bare = walkExports(sandbox, "unconfigured_services", "--test::unconfiguredServices");
    ASSERT_EQ(bare.walked.code, 0) << bare.all << "\n" << bare.walked.err.right(4000).toStdString();
    const QStringList report = bare.steps.value("fieldReport");
    ASSERT_EQ(report.size(), 2) << bare.all;
    EXPECT_EQ(report[0], "0") << bare.all;
    EXPECT_TRUE(report[1].contains("none is configured")) << bare.all;
    EXPECT_FALSE(report[1].contains("offline", Qt::CaseInsensitive)) << bare.all;
    const QStringList noteEnd = bare.steps.value("fieldReportNoteEnd");
    ASSERT_EQ(noteEnd.size(), 2) << bare.all;
    EXPECT_EQ(noteEnd[0], "1024x768") << bare.all;
    EXPECT_GE(noteEnd[1].toInt(), 8) << "the note's last line at the window's bottom edge: " << bare.all;
    EXPECT_EQ(bare.steps.value("satellitePanel"), QStringList({"0"})) << bare.all;
    // The row names the kind of basemap chosen; that the standard one has no address is said on its page.
    EXPECT_EQ(bare.steps.value("basemapRow"), QStringList({"Standard"})) << bare.all;
    const QStringList page = bare.steps.value("basemapPage");
    ASSERT_EQ(page.size(), 4) << bare.all;
    EXPECT_EQ(page[0], "0") << "the standard basemap offered without an address: " << bare.all;
    EXPECT_EQ(page[2], "1") << bare.all;
    EXPECT_TRUE(page[3].startsWith("No standard basemap is configured")) << bare.all;
    EXPECT_EQ(bare.steps.value("qmlWarnings"), QStringList({"0"})) << bare.all;

    // With a standard basemap address the page offers it, and the project's map (on its default
    // satellite type) shows that server's tiles: the window's picture holds their colours.
    basemap_test::SyntheticTileServer server;
    {
        QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
        settings.setValue("Deployment/SatelliteTileUrl", server.urlTemplate());
    }
    sandbox.extra.remove("TILLORA_PROBE_WINDOW_SIZE");
    const ExportWalk tiles = walkExports(sandbox, "configured_basemap", "--test::unconfiguredServices");
    ASSERT_EQ(tiles.walked.code, 0) << tiles.all << "\n" << tiles.walked.err.right(4000).toStdString();
    EXPECT_EQ(tiles.steps.value("basemapRow"), QStringList({"Standard"})) << tiles.all;
    EXPECT_EQ(tiles.steps.value("basemapPage"), QStringList({"1", "1", "0", "none"})) << tiles.all;
    ASSERT_GT(server.requestCount(), 0) << "the map asked the configured server for no tile";
    const QSet<QRgb> served = server.servedColours();
    const QImage window(tiles.shots + "/project_map.png");
    ASSERT_FALSE(window.isNull());
    int tilePixels = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            tilePixels += served.contains(window.pixel(x, y) | 0xff000000u);
    EXPECT_GT(tilePixels, 10000) << "pixels of the served tiles in the window: " << tilePixels;
}

// How the map shows a layer's annotations, in the real window: an area and a point annotation
// are drawn with their names; "Show labels" off leaves the shapes without labels, "Show
// annotations" off hides them all and on shows them with their labels again, and "Show labels"
// takes the labels away and brings them back alone; the layer list's box
// hides and shows them as well. The layer keeps each choice, and the switches and the box follow it.
// The same layer on the other map of a split view shows its annotations as its box says.
TEST(Window, AnnotationSwitchesHideAndShowTheMapsAnnotationsAndLabels)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "annotation_display", "--test::annotationDisplay");
    const auto& steps = walk.steps;
    const std::string& all = walk.all;
    ASSERT_EQ(walk.walked.code, 0) << all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // areas | points | labels | layer state (0 hidden, 1 shown, 2 without labels) | "Show
    // annotations" | "Show labels" | the layer's box (1 checked, 0 not, e enabled, - not there)
    const struct {
        const char* key;
        QStringList expected;
    } cases[] = {
        {"added", {"1", "1", "North field,Well", "1", "1e", "1e", "1e"}},
        {"noLabels", {"1", "1", "", "2", "1e", "0e", "1e"}},
        {"hidden", {"0", "0", "", "0", "0e", "0", "0e"}},
        {"shownAgain", {"1", "1", "North field,Well", "1", "1e", "1e", "1e"}},
        {"labelsOffAgain", {"1", "1", "", "2", "1e", "0e", "1e"}},
        {"labelsOnAgain", {"1", "1", "North field,Well", "1", "1e", "1e", "1e"}},
        {"rowOff", {"0", "0", "", "0", "0e", "0", "0e"}},
        {"rowOn", {"1", "1", "North field,Well", "1", "1e", "1e", "1e"}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(steps.value(each.key), each.expected) << each.key << "\n" << all;
    // The Annotations tab lists both by name, each with room to show it whole.
    EXPECT_EQ(steps.value("annotationRows"), QStringList({"North field=1", "Well=1"})) << all;
    // The layer row's box has its pin mark just before it.
    EXPECT_EQ(steps.value("annotationsMark"), QStringList({"shown", "ready", "beside the box"})) << all;

    // Split with the index layer made from it (selected, on the left): the orthomosaic on the
    // right map shows its annotations until its box in the layer list is clicked off.
    // left areas/points | right areas/points | right layer | selected layer
    EXPECT_EQ(steps.value("split"), QStringList({"0/0", "1/1", "Orthomosaic", "TGI"})) << all;
    EXPECT_EQ(steps.value("splitRowOff"), QStringList({"0/0", "0/0", "Orthomosaic", "TGI"})) << all;
}

// Annotations close together on the map: a point just south of an area's middle, whose labels
// ("Point 2" above the point, "Area" on the area's middle) would cover each other and the point,
// are drawn apart and clear of the point's marker, also after the map's zoom buttons were used.
TEST(Window, LabelsOfNeighbouringAnnotationsDoNotCoverEachOther)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    QFile annotations(sandbox.path("annotations.geojson"));
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    annotations.write(R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Area"},"geometry":{"type":"Polygon","coordinates":[[[-91.99420,46.84240],
 [-91.99400,46.84240],[-91.99400,46.84255],[-91.99420,46.84255],[-91.99420,46.84240]]]}},
{"type":"Feature","properties":{"name":"Point 2"},"geometry":{"type":"Point","coordinates":[-91.99410,46.842462]}}]})");
    annotations.close();
    sandbox.extra.insert("TILLORA_PROBE_ANNOTATIONS", annotations.fileName());
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "annotation_labels", "--test::annotationLabels");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    for (const char* key : {"labels", "zoomedOut"}) {
        // "text=x,y,width,height" of each label, sorted by text, then the point's marker.
        const QStringList places = walk.steps.value(key);
        ASSERT_EQ(places.size(), 3) << key << "\n" << walk.all;
        QList<QRect> boxes;
        for (const QString& place : places) {
            const QStringList v = place.section('=', 1).split(',');
            ASSERT_EQ(v.size(), 4) << walk.all;
            boxes << QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        EXPECT_TRUE(places[0].startsWith("Area=") && places[1].startsWith("Point 2=")) << walk.all;
        EXPECT_FALSE(boxes[0].intersects(boxes[1])) << key << "\n" << walk.all;
        // The point stays in sight: no label covers its marker.
        EXPECT_TRUE(places[2].startsWith("marker=")) << walk.all;
        EXPECT_FALSE(boxes[0].intersects(boxes[2]) || boxes[1].intersects(boxes[2])) << key << "\n" << walk.all;
        // Each stays near its annotation: the area's label keeps its place across the map.
        EXPECT_LT(std::abs(boxes[0].center().x() - boxes[1].center().x()), 10) << key << "\n" << walk.all;
        EXPECT_LT(std::abs(boxes[0].center().y() - boxes[1].center().y()), 3 * boxes[1].height()) << key << "\n" << walk.all;
    }
}

// A multi-point annotation picked by its markers in the real window: a click beside them
// selects nothing, a click on one selects the annotation on the plain map, and a double click on
// another opens the annotation for editing in the annotate mode.
TEST(Window, MultiPointMarkersSelectTheirAnnotationAndADoubleClickEditsIt)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    QFile annotations(sandbox.path("annotations.geojson"));
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    annotations.write(R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Wells"},"geometry":{"type":"MultiPoint","coordinates":[[-91.99395,46.84262],
 [-91.99380,46.84272],[-91.99365,46.84257]]}},
{"type":"Feature","properties":{"name":"Yard"},"geometry":{"type":"Polygon","coordinates":[[[-91.99425,46.84236],
 [-91.99415,46.84236],[-91.99415,46.84244],[-91.99425,46.84244],[-91.99425,46.84236]]]}}]})");
    annotations.close();
    sandbox.extra.insert("TILLORA_PROBE_ANNOTATIONS", annotations.fileName());
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "multi_point_pick", "--test::multiPointPick");
    const auto& steps = walk.steps;
    const std::string& all = walk.all;
    ASSERT_EQ(walk.walked.code, 0) << all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    // selected annotation | project mode | annotation state (the imported area last, so selected)
    EXPECT_EQ(steps.value("before"), QStringList({"Yard", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("beside"), QStringList({"Yard", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("clicked"), QStringList({"Wells", "DEFAULT", "INVALID"})) << all;
    // edited annotation | project mode | annotation state
    EXPECT_EQ(steps.value("doubleClicked"), QStringList({"Wells", "ANNOTATE", "EDIT"})) << all;
}

// Annotations picked by clicks in the real window: a click on an area's outline selects the
// area, one inside it away from its outline changes nothing, one on a line selects the line, one
// on a point's marker selects the point, and a double click on the line opens it for editing in
// the annotate mode.
TEST(Window, ClicksOnTheMapSelectAnAreaALineAndAPoint)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    QFile annotations(sandbox.path("annotations.geojson"));
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    // The walk clicks at these coordinates.
    annotations.write(R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Yard"},"geometry":{"type":"Polygon","coordinates":[[[-91.99425,46.84236],
 [-91.99415,46.84236],[-91.99415,46.84244],[-91.99425,46.84244],[-91.99425,46.84236]]]}},
{"type":"Feature","properties":{"name":"Fence"},"geometry":{"type":"LineString","coordinates":[[-91.99400,46.84250],
 [-91.99380,46.84250],[-91.99380,46.84265]]}},
{"type":"Feature","properties":{"name":"Well"},"geometry":{"type":"Point","coordinates":[-91.99365,46.84240]}}]})");
    annotations.close();
    sandbox.extra.insert("TILLORA_PROBE_ANNOTATIONS", annotations.fileName());
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "annotation_pick", "--test::annotationPick");
    const auto& steps = walk.steps;
    const std::string& all = walk.all;
    ASSERT_EQ(walk.walked.code, 0) << all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    // The area is large enough on the screen for a click inside it to be 5 pixels off its outline.
    const QStringList area = steps.value("areaPixels").value(0).split('x');
    ASSERT_EQ(area.size(), 2) << all;
    EXPECT_GT(area[0].toInt(), 14) << all;
    EXPECT_GT(area[1].toInt(), 14) << all;
    // selected annotation | project mode | annotation state (the line stands first in the list)
    EXPECT_EQ(steps.value("before"), QStringList({"Fence", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("outline"), QStringList({"Yard", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("inside"), QStringList({"Yard", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("line"), QStringList({"Fence", "DEFAULT", "INVALID"})) << all;
    EXPECT_EQ(steps.value("point"), QStringList({"Well", "DEFAULT", "INVALID"})) << all;
    // edited annotation | project mode | annotation state
    EXPECT_EQ(steps.value("doubleClicked"), QStringList({"Fence", "ANNOTATE", "EDIT"})) << all;
}

// The storage folder changed to another folder and back in the real window, then the program
// started anew: the orthomosaic keeps its area, point and count annotations (one marker a
// counted point) and the project its boundary; the annotation file keeps the form the program
// writes, and nothing is reported unreadable.
TEST(Window, StorageFolderChangedAndBackKeepsAnnotationsCountsAndBoundary)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    QFile annotations(sandbox.path("annotations.geojson"));
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    annotations.write(R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Wet corner"},"geometry":{"type":"Polygon","coordinates":[[[-91.99420,46.84240],
 [-91.99400,46.84240],[-91.99400,46.84255],[-91.99420,46.84255],[-91.99420,46.84240]]]}},
{"type":"Feature","properties":{"name":"Well"},"geometry":{"type":"Point","coordinates":[-91.99360,46.84280]}},
{"type":"Feature","properties":{"name":"Trees"},"geometry":{"type":"MultiPoint","coordinates":[[-91.99380,46.84250],
 [-91.99370,46.84260],[-91.99360,46.84250]]}}]})");
    annotations.close();
    sandbox.extra.insert("TILLORA_PROBE_ANNOTATIONS", annotations.fileName());
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    // The storage folder the project was made in, and another one.
    const QString first = sandbox.path("Tillora");
    const QString other = sandbox.path("elsewhere/Fields");
    ASSERT_TRUE(QDir().mkpath(other));
    const QString data = first + "/Data";
    const auto annotationFiles = [&] { return QDir(data).entryList({"ann_*.geojson"}, QDir::Files); };
    ASSERT_EQ(annotationFiles().size(), 1) << QDir(data).entryList().join(",").toStdString();
    const auto storedForm = [&] {
        QFile file(data + "/" + annotationFiles().value(0));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    ASSERT_EQ(storedForm().count(QRegularExpression(R"("visualType"\s*:\s*"ANNOTATION")")), 3) << storedForm().toStdString();

    sandbox.extra.insert("TILLORA_PROBE_STORAGE_FIRST", first);
    sandbox.extra.insert("TILLORA_PROBE_STORAGE_OTHER", other);
    const auto logStart = sandbox.logSizes();
    const ExportWalk walk = walkExports(sandbox, "storage_folder", "--test::storageFolderRoundTrip");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    EXPECT_EQ(walk.steps.value("qmlWarnings"), QStringList({"0"})) << walk.all;
    // The program's folder picker each time: it starts in the storage folder, and the empty
    // folder is opened by going into it.
    EXPECT_EQ(walk.steps.value("dialogStart_Fields"), QStringList({"storage"})) << walk.all;
    EXPECT_EQ(walk.steps.value("dialogStart_Tillora"), QStringList({"storage"})) << walk.all;
    // annotations | areas | points (the well and the three counted trees) | boundary rows
    const QStringList expected{"Trees,Well,Wet corner", "1", "4", "1"};
    EXPECT_EQ(walk.steps.value("before"), expected) << walk.all;

    const ExportWalk reopened = walkExports(sandbox, "storage_folder_reopened", "--test::storageFolderReopened");
    ASSERT_EQ(reopened.walked.code, 0) << reopened.all << "\n" << reopened.walked.err.right(4000).toStdString();
    EXPECT_EQ(reopened.steps.value("reopened"), expected) << reopened.all;

    // The migrations that ran after each change left the stored roles as the program writes them.
    EXPECT_EQ(storedForm().count(QRegularExpression(R"("visualType"\s*:\s*"ANNOTATION")")), 3) << storedForm().toStdString();
    const QByteArray logs = sandbox.logsSince(logStart);
    EXPECT_FALSE(logs.contains("No visual geometry type defined")) << logs.right(3000).toStdString();
    EXPECT_FALSE(logs.contains("PARSE_GEOMETRY_INCOMPLETE")) << logs.right(3000).toStdString();
}

// The targeted-operation wizard in the real window, by clicks and keys: a TGI layer generated
// from the orthomosaic, then zonation of it over the field with three zones in kg/ha. Every step
// shows "Step n of 7" and a next button enabled exactly when the step is complete; the grid step
// has its sliders, switches and reset; the zonation panel shows only on the zonation step, in a
// window of 1024 x 768 with its range over the whole histogram and its create button in sight; the
// stored layer has the three zones with the typed rates, and a rate typed afterwards is stored.
TEST(Window, OperationByZonationOfAnIndexLayerThroughTheWizard)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/operation_wizard";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("wizard.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", "1024x768");
    // The walk generates an index and runs three zonations: longer than run() waits.
    QProcess program;
    program.setProcessEnvironment(sandbox.environment(true));
    program.start(TILLORA_WORKSPACE_PROBE, {"--test::operationWizard"});
    ASSERT_TRUE(program.waitForStarted(10000));
    if (!program.waitForFinished(300000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the wizard walk timed out";
    }
    std::string all;
    const auto steps = probeRecord(record, all);
    ASSERT_EQ(program.exitCode(), 0) << all << "\n" << program.readAllStandardError().right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    EXPECT_EQ(steps.value("indexLayer"), QStringList({"TGI"})) << all;

    // Page, step display, next button: enabled exactly when the step is complete.
    const struct {
        const char* key;
        QStringList shown;
    } pages[] = {
        {"options", {"operateOptionSelection", "Step 1 of 4", "next", "enabled"}},
        {"zonationChosen", {"operateOptionSelection", "Step 1 of 7", "next", "enabled"}},
        {"layer", {"layerBoundarySelection", "Step 2 of 7", "next", "enabled"}},
        {"boundaryUnticked", {"layerBoundarySelection", "Step 2 of 7", "next", "disabled"}},
        {"boundaryTicked", {"layerBoundarySelection", "Step 2 of 7", "next", "enabled"}},
        {"unit", {"prescriptionUnitSelection", "Step 3 of 7", "next", "enabled"}},
        {"nameEmpty", {"prescriptionUnitSelection", "Step 3 of 7", "next", "disabled"}},
        {"named", {"prescriptionUnitSelection", "Step 3 of 7", "next", "enabled"}},
        {"grid", {"gridSetup", "Step 4 of 7", "next", "enabled"}},
        {"gridDone", {"gridSetup", "Step 4 of 7", "next", "enabled"}},
        {"histogram", {"histogramStep", "Step 5 of 7", "next", "enabled"}},
        {"exclusion", {"exclusionStep", "Step 6 of 7", "next", "enabled"}},
        {"zonation", {"zonationSetup", "Step 7 of 7", "no next", "disabled"}},
    };
    for (const auto& page : pages)
        EXPECT_EQ(steps.value(page.key), page.shown) << page.key << "\n" << all;
    EXPECT_EQ(steps.value("baseLayer"), QStringList({"TGI"})) << all;
    // The histogram and exclusion steps go on with the common "Continue"; the exclusion slider
    // shows its range as whole percents.
    EXPECT_EQ(steps.value("histogramNextText"), QStringList({"Continue"})) << all;
    EXPECT_EQ(steps.value("exclusionNextText"), QStringList({"Continue"})) << all;
    EXPECT_EQ(steps.value("exclusionRange"), QStringList({"0", "100"})) << all;
    EXPECT_EQ(steps.value("unitChosen"), QStringList({"Kilograms"})) << all;

    // A typed cell size of 3 m and the rotation dragged to the right; the switches hide and show
    // the boundaries; the reset brings back the default grid (1 m, 0 degrees) and disables itself.
    const QStringList changed = steps.value("gridChanged");
    ASSERT_EQ(changed.size(), 2) << all;
    EXPECT_EQ(changed[0], "3.00");
    EXPECT_GT(changed[1].toDouble(), 20.0) << all;
    EXPECT_EQ(steps.value("boundariesShown"), QStringList({"0"})) << all;
    EXPECT_EQ(steps.value("boundariesShownAgain"), QStringList({"1"})) << all;
    EXPECT_EQ(steps.value("gridReset"), QStringList({"1.00", "0", "0"})) << all;
    EXPECT_EQ(steps.value("panel"), QStringList({"shown"})) << all;
    // The default range is the whole histogram: its two handles at the slider's two ends.
    const QStringList zonationPanel = steps.value("zonationPanel");
    ASSERT_EQ(zonationPanel.size(), 3) << all;
    EXPECT_EQ(zonationPanel[0], "in sight") << all;
    EXPECT_LT(zonationPanel[1].toInt(), 10) << all;
    EXPECT_GT(zonationPanel[2].toInt(), 90) << all;
    // The interval signs: 24 px between the histogram's bounds, 16 px in a zone's row.
    EXPECT_EQ(steps.value("intervalSigns"), QStringList({"qrc:/images/targeted_operation/interval-24.svg 24x24 ready",
                                                         "qrc:/images/targeted_operation/interval-15.svg 16x16 ready"}))
        << all;

    // Each rate bracket's number keeps off its frame on both sides (the frame had been drawn
    // against the minus sign of the lowest bound).
    const QStringList inset = steps.value("bracketTextInset");
    ASSERT_EQ(inset.size(), 3) << all;
    EXPECT_GE(inset[0].toInt(), 2) << all;
    EXPECT_GE(inset[1].toInt(), 3) << all;
    EXPECT_GE(inset[2].toInt(), 3) << all;
    EXPECT_EQ(steps.value("typedRates"), QStringList({"100", "150", "200"})) << all;
    // Stored per square metre: 100 kg/ha is 0.01 kg/m2 (recorded times 10000).
    EXPECT_EQ(steps.value("stored"), QStringList({"Wizard TGI", "WEIGHT", "100.0,150.0,200.0", "selected"})) << all;
    const QStringList cells = steps.value("zoneCells");
    ASSERT_EQ(cells.size(), 3) << all;
    for (const QString& count : cells)
        EXPECT_GT(count.toInt(), 0) << "every zone holds cells\n" << all;
    EXPECT_EQ(steps.value("edited"), QStringList({"175", "100.0,175.0,200.0"})) << all;
    // The layer's settings list the ticked field as the operation's own boundary, no obstacle.
    EXPECT_EQ(steps.value("operationBoundaries"), QStringList({"1", "0"})) << all;
    // Its copy menus: the boundaries are copied or converted, each entry saying that it makes copies;
    // an operation's boundaries have no delete-all entry.
    EXPECT_EQ(steps.value("operationBoundariesMenu"),
              QStringList({"Duplicate all", "Convert all to obstacles (makes copies)",
                           "Convert all to global boundaries (makes copies)", "Convert all to annotations (makes copies)"}))
        << all;
    EXPECT_EQ(steps.value("operationBoundaryItemMenu"),
              QStringList({"Duplicate", "Convert to obstacle (makes copy)", "Convert to global boundary (makes copy)",
                           "Convert to annotation (makes copy)"}))
        << all;
}

// The same wizard without pre-fill: four steps over the orthomosaic, the unit chosen by keys,
// the layer made when the grid step is left.
TEST(Window, OperationWithoutPreFillThroughTheWizard)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/operation_wizard_manual";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("wizard.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {"--test::operationWizardManual"}, sandbox, true);
    std::string all;
    const auto steps = probeRecord(record, all);
    ASSERT_EQ(walked.code, 0) << all << "\n" << walked.err.right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    EXPECT_EQ(steps.value("options"), QStringList({"operateOptionSelection", "Step 1 of 4", "next", "enabled"})) << all;
    EXPECT_EQ(steps.value("layer"), QStringList({"layerBoundarySelection", "Step 2 of 4", "next", "enabled"})) << all;
    EXPECT_EQ(steps.value("baseLayer"), QStringList({"Orthomosaic"})) << all;
    EXPECT_EQ(steps.value("unit"), QStringList({"prescriptionUnitSelection", "Step 3 of 4", "next", "enabled"})) << all;
    EXPECT_EQ(steps.value("grid"), QStringList({"gridSetup", "Step 4 of 4", "next", "enabled"})) << all;
    EXPECT_EQ(steps.value("stored"), QStringList({"Orthomosaic Operation", "PIECES", "selected"})) << all;
}

// Each step of the wizard is left with one click of Next, as a hand clicks it (pressed, the
// window drawn, released), also right after typing into one of the step's boxes without Enter.
TEST(Window, WizardStepsLeaveWithOneClickOfNext)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "operation_wizard_one_click", "--test::operationWizardOneClick");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    QStringList clicks;
    QFile record(sandbox.path("exports.txt"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    for (const QByteArray& line : record.readAll().split('\n'))
        if (line.startsWith("oneClick|"))
            clicks << QString::fromUtf8(line.mid(9));
    EXPECT_EQ(clicks, QStringList({"options|one click", "layer|one click", "unit|one click", "grid|one click"})) << walk.all;
    // The name typed last is the layer's.
    EXPECT_EQ(walk.steps.value("stored"), QStringList({"Orthomosaic Operation B"})) << walk.all;
}

// The histogram step's Next starts the zonation's first calculation; until it is done and the
// exclusion step shows, the button waits and takes no second click (which started the work
// again, as if the first click had not taken).
TEST(Window, WizardHistogramNextWaitsForItsCalculation)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "operation_wizard_histogram", "--test::operationWizardHistogramClick");
    ASSERT_EQ(walk.walked.code, 0) << walk.all << "\n" << walk.walked.err.right(4000).toStdString();
    const QStringList clicked = walk.steps.value("histogramNext");
    ASSERT_EQ(clicked.size(), 2) << walk.all;
    // Still the histogram step (5) right after the click, or already the next one.
    if (clicked[0] == "5") {
        EXPECT_EQ(clicked[1], "waiting") << walk.all;
    }
    EXPECT_EQ(walk.steps.value("exclusion"), QStringList({"Step 6 of 7"})) << walk.all;
}

// The basemap tool in the real window: two boundaries ticked and the buffer switched on in its
// sidebar draw the capture outline on the map; "Create layer" makes a layer from tiles of a tile
// server on 127.0.0.1; the project opened again in a new run holds the basemap layer with its
// options and border and shows it on the map. Pixels of the layer are checked with
// gdallocationinfo against the colours the server painted its tiles with.
TEST(Window, BasemapLayerFromTwoBoundariesWithBufferIsStoredAndShown)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho, R"({"type":"FeatureCollection","features":[
      {"type":"Feature","properties":{"name":"North field"},"geometry":{"type":"Polygon","coordinates":[[[-91.99430,46.84270],
        [-91.99390,46.84270],[-91.99390,46.84300],[-91.99430,46.84300],[-91.99430,46.84270]]]}},
      {"type":"Feature","properties":{"name":"South field"},"geometry":{"type":"Polygon","coordinates":[[[-91.99370,46.84230],
        [-91.99330,46.84230],[-91.99330,46.84255],[-91.99370,46.84255],[-91.99370,46.84230]]]}}]})");
    if (HasFatalFailure())
        return;
    basemap_test::SyntheticTileServer tiles;
    {
        QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
        settings.setValue("Deployment/SatelliteTileUrl", tiles.urlTemplate());
    }
    const QString shots = QDir::currentPath() + "/screenshots/basemap";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);

    // The capture from the sidebar.
    const QString record = sandbox.path("basemap.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    const RunResult made = run(TILLORA_WORKSPACE_PROBE, {"--test::basemap"}, sandbox, true);
    std::string all;
    auto steps = probeRecord(record, all);
    ASSERT_EQ(made.code, 0) << all << made.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    EXPECT_GT(tiles.requestCount(), 0);

    EXPECT_EQ(steps.value("basemapList"), QStringList({"North field+,South field+"})) << all;
    // The outline: the hull of both fields grown by the buffer, drawn on the map; creation allowed.
    const QStringList preview = steps.value("basemapPreview");
    ASSERT_EQ(preview.size(), 5) << all;
    EXPECT_EQ(preview[0], "1") << "buffer on";
    // Two fields of about 30 x 33 m and 30 x 28 m (1,870 m2); their hull is about 3,770 m2, and
    // the buffer of 10 Web Mercator metres (6.8 m here) along its 250 m outline adds about 1,850.
    const double previewArea = preview[1].toDouble();
    EXPECT_GT(previewArea, 5100) << all;
    EXPECT_LT(previewArea, 6200) << all;
    EXPECT_EQ(preview[2], "1") << "the outline is on the map";
    EXPECT_EQ(preview[3], "1") << "Create layer enabled";
    EXPECT_EQ(preview[4], "BASEMAP_LAYER");
    EXPECT_TRUE(QFileInfo::exists(shots + "/basemap_sidebar.png"));

    // name | source | border shown | options | border outlines | border area | file
    const QStringList created = steps.value("basemapCreated");
    ASSERT_EQ(created.size(), 8) << all;
    EXPECT_EQ(created[0], "DEFAULT") << "the tool is left after the layer was added";
    EXPECT_EQ(created[1], "North field - Satellite map");
    EXPECT_EQ(created[2], "Satellite map");
    EXPECT_EQ(created[3], "1");
    EXPECT_EQ(QJsonDocument::fromJson(created[4].toUtf8()).object(),
              QJsonObject({{"basemapSource", "Satellite map"}, {"showBasemapLayerBorder", true}}));
    EXPECT_EQ(created[5], "1") << "one outline: the buffered hull";
    EXPECT_NEAR(created[6].toDouble(), previewArea, previewArea * 0.1);

    // Opened again in a new run: the stored layer with its options and border, shown on the map.
    QFile::remove(record);
    const RunResult reopened = run(TILLORA_WORKSPACE_PROBE, {"--test::basemapReopened"}, sandbox, true);
    steps = probeRecord(record, all);
    ASSERT_EQ(reopened.code, 0) << all << reopened.err.toStdString();
    const QStringList shown = steps.value("basemapReopened");
    ASSERT_EQ(shown.size(), 9) << all;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shown[i], created[i + 1]) << "field " << i;
    const QString file = shown[6];
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // Its border is drawn over the map: one dashed outline, 3 px wide, dash 8 and gap 5.
    EXPECT_EQ(steps.value("basemapBorder"), QStringList({"1", "3", "8,5"})) << all;

    // The layer's pixels at the middle of each field are the colour of the tile that holds it.
    double pixel = 0;
    {
        GDALAllRegister();
        GDALDatasetH dataset = GDALOpen(file.toUtf8().constData(), GA_ReadOnly);
        ASSERT_TRUE(dataset);
        EXPECT_EQ(GDALGetRasterCount(dataset), 4);
        double transform[6];
        ASSERT_EQ(GDALGetGeoTransform(dataset, transform), CE_None);
        pixel = transform[1];
        GDALClose(dataset);
    }
    // 512-pixel Web Mercator tiles: the zoom from the pixel size.
    const int zoom = basemap_test::zoomOfPixelSize(pixel);
    EXPECT_GE(zoom, 17);
    EXPECT_LE(zoom, 19);
    std::vector<QColor> layerColours;
    if (!tillora::testing::hasCommand("gdallocationinfo")) {
        ADD_FAILURE() << "gdallocationinfo not available";
    } else {
        for (const auto& [lat, lon] : {std::pair{46.84285, -91.99410}, std::pair{46.842425, -91.99350}}) {
            const std::string out = tillora::testing::runCommand("gdallocationinfo -wgs84 -valonly '" + file.toStdString() +
                                                                 "' " + std::to_string(lon) + " " + std::to_string(lat));
            std::istringstream values(out);
            int r = -1, g = -1, b = -1, a = -1;
            values >> r >> g >> b >> a;
            const QPoint tile = basemap_test::tileOf(lat, lon, zoom);
            const QColor expected = basemap_test::tileColour(tile.x(), tile.y());
            EXPECT_EQ(QColor(r, g, b), expected) << out << " tile " << tile.x() << "," << tile.y();
            EXPECT_EQ(a, 255);
            layerColours.push_back(expected);
        }
    }

    // On the map, with the map's own basemap off, the layer's tile colours fill its place.
    const QImage shot(shots + "/basemap_layer_on_map.png");
    ASSERT_FALSE(shot.isNull());
    int painted = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            for (const QColor& colour : layerColours)
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 12) {
                    ++painted;
                    break;
                }
        }
    EXPECT_GT(painted, 500) << "layer pixels on the map";
}

// The export screens in the real main window: a stored project with the orthomosaic, a surface
// model (EX_DSM1) with a benchmark point, a field on each opens; the export menu and every export
// page of the right sidebar show (screenshots kept in "screenshots/export"), and an export started
// from each page writes files that GDAL's tools read back.
TEST(Window, ExportPagesWriteTheirFiles)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    for (const char* tool : {"ogrinfo", "gdalinfo", "gdal_translate", "bsdtar"})
        if (!tillora::testing::hasCommand(tool))
            GTEST_SKIP() << tool << " is not installed";
    Sandbox sandbox;
    // The benchmark and the levelled field lie on the surface model's valid pixels.
    {
        QFile notes(sandbox.path("benchmark.geojson"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Benchmark"},
          "geometry":{"type":"Point","coordinates":[-89.5418456,44.1188913]}}]})");
    }
    sandbox.extra.insert("TILLORA_PROBE_DSM", QString::fromStdString(dsm.string()));
    sandbox.extra.insert("TILLORA_PROBE_DSM_ANNOTATIONS", sandbox.path("benchmark.geojson"));
    storeFixtureProject(sandbox, ortho, R"({"type":"FeatureCollection","features":[
      {"type":"Feature","properties":{"name":"Field"},"geometry":{"type":"Polygon","coordinates":[[[-91.99430,46.84230],
        [-91.99330,46.84230],[-91.99330,46.84300],[-91.99430,46.84300],[-91.99430,46.84230]]]}},
      {"type":"Feature","properties":{"name":"Levelled field"},"geometry":{"type":"Polygon","coordinates":[[
        [-89.5418859,44.1189185],[-89.5418078,44.1189203],[-89.5418054,44.1188640],[-89.5418835,44.1188623],
        [-89.5418859,44.1189185]]]}}]})");
    if (HasFatalFailure())
        return;
    const ExportWalk walk = walkExports(sandbox, "export", "--test::exports");
    const QString& shots = walk.shots;
    const QString& exports = walk.exports;
    const QString& record = walk.record;
    const RunResult& walked = walk.walked;
    const std::string& all = walk.all;
    const auto& steps = walk.steps;
    ASSERT_EQ(walked.code, 0) << all << walked.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    const QString name = steps.value("projectName").value(0);
    ASSERT_FALSE(name.isEmpty()) << all;

    // Every page was shown in the right sidebar and grabbed.
    QStringList pages;
    QFile lines(record);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(lines.readAll()).split('\n'))
        if (line.startsWith("page|"))
            pages << line.section('|', 1, 2);
    EXPECT_EQ(pages, QStringList({"exportMenuPage|qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml",
                                  "exportLayersPage|qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml",
                                  "exportBoundariesPage|qrc:/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml",
                                  "exportAnnotationsPage|qrc:/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml",
                                  "exportCsvPage|qrc:/Sidebar/RightSidebar/Export/ExportCsvOptions.qml",
                                  "waterManagementMenuPage|qrc:/Sidebar/RightSidebar/Export/WaterManagementExportMenu.qml",
                                  "exportXyzPage|qrc:/Sidebar/RightSidebar/Export/ExportXYZOptions.qml",
                                  "exportTrimblePage|qrc:/Sidebar/RightSidebar/Export/ExportTrimbleOptions.qml",
                                  "exportMenuPage|qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml",
                                  "exportMenuPage|qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml"}))
        << all;
    for (const char* shot : {"export_menu", "export_layers", "export_layers_settings", "export_boundaries",
                             "export_boundaries_shapefile", "export_annotations", "export_csv", "export_water_management",
                             "export_xyz", "export_trimble"})
        EXPECT_FALSE(QImage(shots + "/" + shot + ".png").isNull()) << shot;
    const QStringList menu = steps.value("menu").value(0).split(',');
    EXPECT_TRUE(menu.contains("Layers")) << "enabled with image layers: " << all;
    EXPECT_TRUE(menu.contains("Project") && menu.contains("Log files")) << all;

    // Layers at a quarter of their size, both kinds of file and the legend.
    const QStringList settings = steps.value("layerSettings");
    ASSERT_EQ(settings.size(), 4) << all;
    EXPECT_TRUE(settings[0].startsWith("~")) << all;
    EXPECT_EQ(settings[1], "0") << "SCALE_25 chosen on the toggle";
    EXPECT_EQ(settings[2], "2") << "BOTH by default";
    EXPECT_EQ(settings[3], "1") << "the settings dialog is open";
    EXPECT_EQ(steps.value("folderDialog"), QStringList({"1"})) << "Export opens the folder dialog: " << all;
    const QStringList layers = steps.value("layers");
    ASSERT_EQ(layers.size(), 3) << all;
    EXPECT_EQ(layers[0], "DEFAULT") << "the workspace leaves the export state";
    EXPECT_EQ(layers[1], QStringList({name + "/Orthomosaic.data.tif", name + "/Orthomosaic.rgb.tif", name + "/Surface.data.tif",
                                      name + "/Surface.legend.png", name + "/Surface.rgb.tif"}).join(','));
    const std::string surface = (exports + "/layers/" + name + "/Surface.data.tif").toStdString();
    const std::string quarter = sandbox.path("quarter.tif").toStdString();
    tillora::testing::runCommand("gdal_translate -q -outsize 25% 25% '" + dsm.string() + "' '" + quarter + "'");
    auto checksums = [](const std::string& file) {
        std::string text = tillora::testing::runCommand("gdalinfo -checksum '" + file + "'");
        std::string sums;
        for (size_t at = text.find("Checksum="); at != std::string::npos; at = text.find("Checksum=", at + 1))
            sums += text.substr(at, text.find('\n', at) - at) + ";";
        return sums;
    };
    EXPECT_EQ(checksums(surface), checksums(quarter));
    // The colour file: red, green, blue and the alpha band that marks where the orthomosaic has
    // no pixels.
    const std::string rgbInfo =
        tillora::testing::runCommand("gdalinfo '" + (exports + "/layers/" + name + "/Orthomosaic.rgb.tif").toStdString() + "'");
    EXPECT_EQ(tillora::testing::gdalinfoBandsOfType(rgbInfo, "Byte"), 4) << rgbInfo;
    EXPECT_NE(rgbInfo.find("ColorInterp=Alpha"), std::string::npos) << rgbInfo;

    // Boundaries: the shapefile of the John Deere form with both fields.
    // The page shows the boundaries on the map while it is open, and leaves them as they were.
    EXPECT_EQ(steps.value("boundaryDialog"), QStringList({"Shapefiles (*.zip)", "zip", "1"})) << all;
    EXPECT_EQ(steps.value("boundariesAfter"), QStringList({"0"})) << all;
    ASSERT_EQ(steps.value("boundaries").value(1), "fields.zip") << all;
    const std::string fields = tillora::testing::runCommand("ogrinfo -al '/vsizip/" + (exports + "/boundaries/fields.zip").toStdString() + "'");
    EXPECT_NE(fields.find("Feature Count: 2"), std::string::npos) << fields.substr(0, 600);
    EXPECT_NE(fields.find("FIELD_NAME (String) = " + name.toStdString()), std::string::npos) << fields.substr(0, 1200);
    EXPECT_NE(fields.find("POLYGONTYP (String) = 0"), std::string::npos);

    // Annotations of the surface model.
    EXPECT_EQ(steps.value("annotationsPage"), QStringList({"1", "1"})) << "one annotation, export enabled: " << all;
    EXPECT_EQ(steps.value("annotations").value(1), "notes.geojson") << all;
    const std::string notes = tillora::testing::runCommand("ogrinfo -al '" + (exports + "/annotations/notes.geojson").toStdString() + "'");
    EXPECT_NE(notes.find("Feature Count: 1"), std::string::npos) << notes.substr(0, 600);
    EXPECT_NE(notes.find("name (String) = Benchmark"), std::string::npos);

    // Statistics with a decimal comma: the mean height as gdalinfo -stats gives it.
    const QStringList csv = steps.value("csv");
    ASSERT_EQ(csv.size(), 3) << all;
    QString layerRows;
    for (const QString& file : csv[1].split(','))
        if (file.endsWith(".csv")) {
            QFile text(exports + "/csv/" + file);
            if (text.open(QIODevice::ReadOnly))
                layerRows += QString::fromUtf8(text.readAll());
        }
    EXPECT_TRUE(layerRows.contains("\"331,0")) << layerRows.left(400).toStdString();
    // The surface model's annotations have their file too (read although no screen had shown them).
    EXPECT_TRUE(csv[1].split(',').contains(name + "/Surface-annotation-statistics.csv")) << all;

    // XYZ points in the surface model's own system with the side file.
    const QStringList xyzPage = steps.value("xyz");
    ASSERT_EQ(xyzPage.size(), 4) << all;
    EXPECT_TRUE(xyzPage[0].startsWith("about ")) << all;
    EXPECT_TRUE(xyzPage[2].contains("UTM zone 16N")) << all;
    // Its name wraps inside the page, not past the page's right edge.
    const QStringList xyzFits = steps.value("xyzFits");
    ASSERT_EQ(xyzFits.size(), 2) << all;
    EXPECT_GE(xyzFits[0].toInt(), 0) << all;
    EXPECT_EQ(xyzFits[1], "0") << all;
    EXPECT_EQ(steps.value("xyzFiles").value(1), name + ".wkt," + name + ".xyz.txt") << all;
    QFile wkt(exports + "/xyz/" + name + ".wkt");
    ASSERT_TRUE(wkt.open(QIODevice::ReadOnly)) << all;
    EXPECT_TRUE(wkt.readAll().contains("UTM zone 16N"));

    // Trimble: the multi-plane file of the surface model, the benchmark first.
    EXPECT_EQ(steps.value("trimblePage"), QStringList({"1", "1"})) << "export enabled, the map overlay drawn: " << all;
    EXPECT_EQ(steps.value("trimble").value(1), name + "/Surface.txt") << all;
    QFile plane(exports + "/trimble/" + name + "/Surface.txt");
    ASSERT_TRUE(plane.open(QIODevice::ReadOnly)) << all;
    EXPECT_TRUE(plane.readAll().startsWith("0001\t"));

    // The project as an archive with its document at the top and its files under Data, and the
    // application log with the project's.
    QString kwz;
    QDirIterator it(exports + "/project", {"*.kwz"}, QDir::Files, QDirIterator::Subdirectories);
    if (it.hasNext())
        kwz = it.next();
    ASSERT_FALSE(kwz.isEmpty()) << all;
    const std::string entries = tillora::testing::runCommand("bsdtar -tf '" + kwz.toStdString() + "'");
    EXPECT_NE(entries.find(".kwf\n"), std::string::npos) << entries;
    EXPECT_NE(entries.find("Data/"), std::string::npos) << entries;
    EXPECT_TRUE(steps.value("logs").value(1).contains(name + "/applicationLog.log")) << all;
}

// The snapshot, PDF report and operation export pages over a stored project with an operation
// layer on a surface model: each page is shown and grabbed and writes its file, read back by
// gdalinfo, pdfinfo and ogrinfo. The report's second step fits a 1024 x 768 window with the
// palette's colours by name; the operation export asks its disclaimer (declined: back to the menu;
// accepted for good: never again) and a DJI mission carries the flight height and spray width
// chosen on its flight step.
TEST(Window, ReportSnapshotAndOperationExportsWriteTheirFiles)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    for (const char* tool : {"gdalinfo", "pdfinfo", "ogrinfo"})
        if (!tillora::testing::hasCommand(tool))
            GTEST_SKIP() << tool << " is not installed";
    Sandbox sandbox;
    sandbox.extra.insert("TILLORA_PROBE_DSM", QString::fromStdString(dsm.string()));
    const RunResult made = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "operationFixture"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_EQ(sandbox.storedProjects(), 1);

    const ExportWalk walk = walkExports(sandbox, "report_exports", "--test::reportExports");
    const QString& shots = walk.shots;
    const QString& exports = walk.exports;
    const RunResult& walked = walk.walked;
    const std::string& all = walk.all;
    const auto& steps = walk.steps;
    ASSERT_EQ(walked.code, 0) << all << walked.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;
    for (const char* shot : {"export_snapshot", "export_pdf", "export_operations_layer", "export_operations",
                             "export_operations_disclaimer", "export_operations_flight"})
        EXPECT_FALSE(QImage(shots + "/" + shot + ".png").isNull()) << shot;

    // The snapshot: a PNG of the estimated size.
    const QStringList snapshotPage = steps.value("snapshotPage");
    ASSERT_EQ(snapshotPage.size(), 2) << all;
    EXPECT_EQ(snapshotPage[1], "1") << "the export UI's form on the page: " << all;
    EXPECT_EQ(steps.value("snapshot").value(1), "view.png") << all;
    const std::string image = tillora::testing::runCommand("gdalinfo '" + (exports + "/snapshot/view.png").toStdString() + "'");
    EXPECT_NE(image.find("Driver: PNG"), std::string::npos) << image.substr(0, 400);
    // "1,624 x 1,011 pixels": the numbers as the locale groups their digits.
    const QStringList size = QString(snapshotPage[0]).remove(QLocale().groupSeparator()).remove(QLatin1Char(','))
                                 .split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
    ASSERT_GE(size.size(), 2) << all;
    EXPECT_NE(image.find("Size is " + size[0].toStdString() + ", " + size[1].toStdString()), std::string::npos)
        << snapshotPage[0].toStdString() << " / " << image.substr(0, 400);

    // The report: a PDF with pages.
    EXPECT_EQ(steps.value("pdfPage"), QStringList({"1"})) << "Continue shows the report's contents: " << all;
    EXPECT_EQ(steps.value("pdf").value(1), "report.pdf") << all;
    const std::string report = tillora::testing::runCommand("pdfinfo '" + (exports + "/pdf/report.pdf").toStdString() + "'");
    const size_t pagesAt = report.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos) << report;
    EXPECT_GE(std::stoi(report.substr(pagesAt + 6)), 1) << report;
    // One box per palette colour, named as the palette names it, and the whole step in the window.
    EXPECT_EQ(steps.value("pdfColors").value(0),
              "Magenta,Fuchsia,Purple,Blue,Turquoise,Bright green,Neon green,Yellow,Orange,Red") << all;
    EXPECT_EQ(steps.value("pdfOptions"),
              QStringList({"Include field report,Include basemap,Use my own contact details", "A4"})) << all;
    const QStringList fits = steps.value("pdfFits");
    ASSERT_EQ(fits.size(), 3) << all;
    EXPECT_EQ(fits[0], "1024") << all;
    EXPECT_EQ(fits[1], "768") << all;
    EXPECT_GT(fits[2].toInt(), 0) << all;
    EXPECT_LE(fits[2].toInt(), 768) << "the Export button below the window: " << all;

    // The disclaimer: shown on opening with the export held back; declined, the export menu is
    // back and nothing is switched off; accepted with "Don't show this again", the page may
    // export, the setting holds the dialog, and the page opened again does not ask.
    const QStringList shown = steps.value("disclaimerShown");
    ASSERT_EQ(shown.size(), 2) << all;
    EXPECT_TRUE(shown[0].startsWith("The exported file is made from the imagery")) << all;
    EXPECT_EQ(shown[1], "0") << "Continue is held back while the disclaimer is open: " << all;
    const QStringList declined = steps.value("disclaimerDeclined");
    ASSERT_EQ(declined.size(), 3) << all;
    EXPECT_EQ(declined[0], "qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml") << all;
    EXPECT_EQ(declined[2], "0") << all;
    EXPECT_EQ(steps.value("disclaimerAccepted"), QStringList({"1", "1"})) << all;
    EXPECT_EQ(steps.value("disclaimerAgain"), QStringList({"0"})) << all;
    QSettings stored(sandbox.settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(stored.value("Notifications/DisabledNotifications").toStringList().contains("dlg_EXPORT_TOPS_DISCLAIMER"))
        << stored.allKeys().join(',').toStdString();

    // The operation layer as a generic shapefile through the zero-rate step.
    const QStringList operationsPage = steps.value("operationsPage");
    ASSERT_EQ(operationsPage.size(), 2) << all;
    EXPECT_EQ(operationsPage[0], "1") << "one operation layer offered: " << all;
    EXPECT_EQ(steps.value("operationsStep"), QStringList({"1"})) << "the zero-rate option shown: " << all;
    QString shapefile;
    for (const QString& file : steps.value("operations").value(1).split(','))
        if (file.endsWith(".shp"))
            shapefile = exports + "/operations/" + file;
    ASSERT_FALSE(shapefile.isEmpty()) << all;
    // The fixture's layer has no field boundary: the file is written (and readable) without zones.
    const std::string zones = tillora::testing::runCommand("ogrinfo -so -al '" + shapefile.toStdString() + "'");
    EXPECT_NE(zones.find("Layer name: Prescription_Rx"), std::string::npos) << zones.substr(0, 600) << all;
    EXPECT_NE(zones.find("WGS 84"), std::string::npos) << zones.substr(0, 600);

    // The DJI boundary mission: the flight step starts from the layer's values within the limits
    // (30 m down to 15 m, the stored width 5 m), and every zone polygon carries the chosen 7.5 m
    // height and 4.5 m lane width.
    EXPECT_EQ(steps.value("flightStart"), QStringList({"15", "15", "5", "5"})) << all;
    EXPECT_EQ(steps.value("flightChosen"), QStringList({"7.5", "4.5"})) << all;
    QString mission;
    for (const QString& file : steps.value("operationsDji").value(1).split(','))
        if (file.endsWith(".shp"))
            mission = exports + "/operations_dji/" + file;
    ASSERT_TRUE(mission.endsWith("DJI/ShapeFile/Prescription_Boundary.shp")) << all;
    const std::string polygons = tillora::testing::runCommand("ogrinfo -al '" + mission.toStdString() + "'");
    const size_t countAt = polygons.find("Feature Count: ");
    ASSERT_NE(countAt, std::string::npos) << polygons.substr(0, 800);
    const int features = std::stoi(polygons.substr(countAt + 15));
    EXPECT_GE(features, 3) << "one polygon or more per zone: " << polygons.substr(0, 800);
    auto occurrences = [&polygons](const std::string& text) {
        int n = 0;
        for (size_t at = polygons.find(text); at != std::string::npos; at = polygons.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(occurrences("height (Real) = 7.500000000000000\n"), features) << polygons.substr(0, 1600);
    EXPECT_EQ(occurrences("line_space (Real) = 4.500000000000000\n"), features) << polygons.substr(0, 1600);
    // The chosen values stay with the layer in the stored project (each stored record is its
    // JSON text, plain or in base64).
    QFile layersFile(sandbox.path("data/Kwarel/Tillora/DBS/local/DB/layers.json"));
    ASSERT_TRUE(layersFile.open(QIODevice::ReadOnly));
    QJsonObject flight;
    for (const QJsonValue& element : QJsonDocument::fromJson(layersFile.readAll()).array()) {
        const QByteArray stored = element.toObject().begin().value().toString().toUtf8();
        QJsonObject record = QJsonDocument::fromJson(stored).object();
        if (record.isEmpty())
            record = QJsonDocument::fromJson(QByteArray::fromBase64(stored)).object();
        if (record.value("displayName").toString() == "Prescription")
            flight = record.value("targetedOperationsSettings").toObject().value("flightParameters").toObject();
    }
    EXPECT_EQ(flight.value("flightHeight").toString(), "7.500000");
    EXPECT_EQ(flight.value("sprayWidth").toString(), "4.500000");
}

namespace {

// Web Mercator metres to degrees (the sphere of EPSG:3857).
QPointF mercatorToDegrees(double x, double y)
{
    const double r = 6378137.0;
    return {x / r * 180.0 / M_PI, (2.0 * std::atan(std::exp(y / r)) - M_PI / 2.0) * 180.0 / M_PI};
}

std::string readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

// The satellite import in the real window, signed in against the loopback account cloud and
// talking to the loopback satellite-data service: a standard date is previewed on the map with
// its caption and cost, bought through the purchase dialog and imported at once; a
// high-resolution date is ordered after the usage terms, made ready by the service at a later
// poll and imported with "Download all"; a boundary too large for satellite imagery drawn from
// the panel shows its status message and the drawing ends back in the panel. The preview's
// corners on the screen are checked against cs2cs.
TEST(Window, SatelliteImageryBoughtFromThePanel)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    if (!tillora::testing::hasCommand("gdal_translate") || !tillora::testing::hasCommand("gdal_calc.py") ||
        !tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "GDAL's tools or cs2cs missing";
    application();
    Sandbox sandbox;
    QTemporaryDir files;
    const QString rgb = files.filePath("rgb.tif"), ndvi = files.filePath("ndvi.tif"), rgbn = files.filePath("rgbn.tif");
    const std::string sceneFile = scene.string();
    ASSERT_EQ(tillora::testing::runCommand(
                  "gdal_translate -q -b 3 -b 2 -b 1 -outsize 25% 25% '" + sceneFile + "' '" + rgb.toStdString() +
                  "' && gdal_translate -q -b 1 -b 2 -b 3 -b 4 '" + sceneFile + "' '" + rgbn.toStdString() +
                  "' && gdal_calc.py --quiet -A '" + sceneFile + "' --A_band=4 -B '" + sceneFile +
                  "' --B_band=3 --type=Float32 --outfile='" + ndvi.toStdString() +
                  "' --calc='(A.astype(float)-B)/(A.astype(float)+B+1e-9)' >/dev/null 2>&1 && echo ok"),
              "ok\n");

    // The account and its organisation.
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
    cloud.organizationsJson = kOrganizations;
    sandbox.setAccountHost(cloud.baseUrl());
    const std::string org = "3f2504e0-4f89-11d3-9a0c-0305e82c3302";

    // The satellite-data service.
    tillora::testing::LoopbackSatelliteService service;
    {
        QSettings settings(sandbox.settingsFile(), QSettings::IniFormat);
        settings.setValue("Deployment/SatelliteDataHost", QString::fromStdString(service.baseUrl()));
    }
    const std::string sd1 = "5e000000-0000-4000-8000-0000000000a1", sd2 = "5e000000-0000-4000-8000-0000000000a2";
    const std::string hd1 = "4d000000-0000-4000-8000-0000000000b1";
    service.serveFile("/previews/rgb.tif", readBytes(rgb));
    service.serveFile("/previews/ndvi.tif", readBytes(ndvi));
    for (const std::string& item : {sd1, sd2}) {
        service.serveFile("/files/" + item + "_allbands.tif", readBytes(QString::fromStdString(sceneFile)));
        service.serveFile("/files/" + item + "_ndvi.tif", readBytes(ndvi));
        service.reply("POST", "/api/v1/order-items/" + item + "/downloaded/", 200, "");
    }
    service.serveFile("/files/" + hd1 + "_rgbn.tif", readBytes(rgbn));
    service.reply("POST", "/api/v1/order-items/" + hd1 + "/downloaded/", 200, "");
    service.reply("GET", "/api/v1/settings/", 200, R"({"previewMaxAreaHa": 2000, "previewMaxDimensionM": 9000})");
    service.reply("GET", "/api/v1/balance/" + org + "/", 200, "{\"uuid\":\"" + org + "\",\"credit_balance\":120}");
    service.reply("POST", "/api/v1/orders/estimate/", 200, "{\"estimate\":8}");
    service.reply("GET", "/api/v1/orders/", 200, "[]");
    auto acquisition = [&](const std::string& id, const std::string& provider, const std::string& when, int clouds) {
        return "{\"id\":\"" + id + "\",\"provider\":\"" + provider + "\",\"acquisitionDatetime\":\"" + when +
               "\",\"availablePreviewLayers\":{\"rgba\":\"" + service.fileUrl("/previews/rgb.tif") + "\",\"ndvi\":\"" +
               service.fileUrl("/previews/ndvi.tif") + "\"},\"metadata\":{\"cloudCoverage\":" + std::to_string(clouds) +
               ",\"ndvi\":0.45}}";
    };
    // This month's days: the search window of the standard chart ends today.
    const QDate today = QDate::currentDate();
    const std::string day1 = QDateTime(today.addDays(-6), QTime(10, 0), Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    const std::string day2 = QDateTime(today.addDays(-3), QTime(10, 0), Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    const std::string hdDay = QDateTime(today.addDays(-20), QTime(10, 0), Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    service.replyWhenBodyHas("POST", "/api/v1/previews/", "sentinel", 200,
                             "[" + acquisition(sd1, "sentinel", day1, 3) + "," + acquisition(sd2, "sentinel", day2, 30) + "]");
    service.replyWhenBodyHas("POST", "/api/v1/previews/", "maxar", 200, "[" + acquisition(hd1, "maxar", hdDay, 2) + "]");
    auto link = [&](const std::string& item, const std::string& type) {
        const std::string path = "/api/v1/links/" + item + "/" + type + "/";
        service.reply("GET", path, 200, "{\"link\":\"" + service.fileUrl("/files/" + item + "_" + type + ".tif") + "\"}");
        return service.fileUrl(path);
    };
    const char* const field = R"({"type":"Polygon","coordinates":[[[-34.8750,-7.9990],[-34.8670,-7.9990],[-34.8670,-7.9910],[-34.8750,-7.9910],[-34.8750,-7.9990]]]})";
    auto order = [&](const std::string& id, const std::string& provider, const std::string& status, const std::string& item,
                     const std::string& when) {
        std::string links = provider == "maxar" ? "\"rgbn\":\"" + link(item, "rgbn") + "\""
                                                : "\"allbands\":\"" + link(item, "allbands") + "\",\"ndvi\":\"" + link(item, "ndvi") + "\"";
        return "{\"id\":\"" + id + "\",\"status\":\"" + status + "\",\"provider\":\"" + provider +
               "\",\"orderName\":\"Field\",\"organizationId\":\"" + org +
               "\",\"createdAt\":\"2024-06-10T08:00:00.000Z\",\"isDownloaded\":false,\"items\":[{\"id\":\"" + item +
               "\",\"status\":\"" + status + "\",\"provider\":\"" + provider + "\",\"isDownloaded\":false,\"acquisitionDatetime\":\"" +
               when + "\",\"metadata\":{\"satellite\":\"" + (provider == "maxar" ? "WV03" : "Sentinel-2A") +
               "\",\"processing\":\"L2A\"},\"links\":{" + links + "}" +
               (provider == "maxar" ? std::string(",\"originalAoi\":") + field : std::string()) + "}]}";
    };
    const std::string sdOrder = order("0e000000-0000-4000-8000-0000000000c1", "sentinel", "resolved", sd1, day1);
    // Orders name the acquisitions they buy.
    service.replyWhenBodyHas("POST", "/api/v1/orders/", sd1, 200, sdOrder);
    const std::string hdPending = order("0e000000-0000-4000-8000-0000000000c2", "maxar", "init", hd1, hdDay);
    service.replyWhenBodyHas("POST", "/api/v1/orders/", hd1, 200, hdPending);
    // Once placed, the order is listed as being prepared.
    service.replyOnceSeen("POST", "/api/v1/orders/", hd1, "GET", "/api/v1/orders/", 200, "[" + hdPending + "]");

    // The project, stored for the signed-in user: the orthophoto and a field of about 880 x 890 m
    // over the Landsat scene.
    {
        QFile boundary(sandbox.path("field.geojson"));
        ASSERT_TRUE(boundary.open(QIODevice::WriteOnly));
        boundary.write(QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Recife field"},"geometry":)") +
                       field + "}]}");
    }
    sandbox.extra.insert("TILLORA_PROBE_ORTHO", QString::fromStdString(ortho.string()));
    sandbox.extra.insert("TILLORA_PROBE_BOUNDARY", sandbox.path("field.geojson"));
    const RunResult made = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "fixture", "--login::username",
                                               "ada@example.com", "--login::password", "s3cret+pw"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();

    const QString shots = QDir::currentPath() + "/screenshots/satellite_window";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("satellite.txt");
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_PROBE_SATELLITE_POLL_MS", "500");
    sandbox.extra.insert("TILLORA_PROBE_DRAW_LAT", "-8.02");
    sandbox.extra.insert("TILLORA_PROBE_DRAW_LON", "-34.90");

    // The walk; once the high-resolution order went out, the service makes it ready.
    QProcess program;
    program.setProcessEnvironment(sandbox.environment(true));
    program.start(TILLORA_WORKSPACE_PROBE, {"--test::satellite"});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    bool resolved = false;
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 400000) {
        program.waitForFinished(100);
        if (!resolved) {
            QFile lines(record);
            // Ready at a later poll, once the program listed it as being prepared.
            if (lines.open(QIODevice::ReadOnly) && lines.readAll().contains("hdOrdered|")) {
                QThread::msleep(1500);
                service.reply("GET", "/api/v1/orders/", 200,
                              "[" + order("0e000000-0000-4000-8000-0000000000c2", "maxar", "resolved", hd1, hdDay) + "]");
                resolved = true;
            }
        }
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the satellite walk timed out";
    }
    std::string all;
    const auto steps = probeRecord(record, all);
    ASSERT_EQ(program.exitCode(), 0) << all << "\n" << program.readAllStandardError().right(4000).toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // The standard date under inspection: the clear day, its caption and its cost.
    const QStringList standard = steps.value("satelliteStandard");
    ASSERT_EQ(standard.size(), 5) << all;
    EXPECT_EQ(standard[0], "31") << "the days of the calendar";
    EXPECT_EQ(standard[1].count(',') + 1, 1) << "the lowest-cloud day comes selected";
    EXPECT_FALSE(standard[2].isEmpty()) << "caption";
    EXPECT_TRUE(standard[3].startsWith("8")) << standard[3].toStdString();
    EXPECT_TRUE(standard[4].startsWith("120")) << standard[4].toStdString();
    EXPECT_EQ(steps.value("satelliteOutlines"), QStringList({"1", "1"})) << "the field's outline on the map";
    EXPECT_TRUE(QFileInfo::exists(shots + "/satellite_standard.png"));
    const QStringList dialog = steps.value("satelliteStandardDialog");
    ASSERT_EQ(dialog.size(), 3) << all;
    EXPECT_EQ(dialog[0], "1 multispectral layer(s)");
    EXPECT_TRUE(dialog[2].startsWith("112")) << dialog[2].toStdString();

    // Bought and imported at once: back in the default workspace with the new layer selected.
    const QStringList bought = steps.value("satelliteStandardBought");
    ASSERT_EQ(bought.size(), 3) << all;
    EXPECT_EQ(bought[0], "DEFAULT");
    EXPECT_NE(bought[1], "orthophoto");
    EXPECT_NE(bought[1], "none");
    EXPECT_GE(bought[2].toInt(), 1);
    EXPECT_EQ(service.requestsTo("POST", "/api/v1/order-items/" + sd1 + "/downloaded/").size(), 1u);

    // High resolution: terms, the purchase dialog with the mail notice, "Download all" once ready.
    EXPECT_EQ(steps.value("satelliteHighDialog"), QStringList({"1"})) << all;
    EXPECT_TRUE(QFileInfo::exists(shots + "/satellite_usage_terms.png"));
    ASSERT_TRUE(resolved) << all;
    const QStringList imported = steps.value("hdImported");
    ASSERT_EQ(imported.size(), 2) << all;
    EXPECT_GE(imported[0].toInt(), 1);
    EXPECT_EQ(service.requestsTo("POST", "/api/v1/order-items/" + hd1 + "/downloaded/").size(), 1u);

    // In windows 1366 and 1024 wide neither the zoom buttons nor the scale bar meet "Create layers".
    EXPECT_EQ(steps.value("satelliteMapControls1366"), QStringList({"1366x768", "1", "0"})) << all;
    EXPECT_EQ(steps.value("satelliteMapControls1024"), QStringList({"1024x768", "1", "0"})) << all;

    // The large boundary: its status message in the drawing, then back in the panel.
    const QStringList drawn = steps.value("satelliteDrawn");
    ASSERT_EQ(drawn.size(), 4) << all;
    EXPECT_EQ(drawn[0], "BOUNDARY");
    EXPECT_FALSE(drawn[1].isEmpty() && drawn[2].isEmpty()) << all;
    EXPECT_EQ(drawn[3], "qrc:/images/warning.svg") << all; // a warning, drawn as one
    EXPECT_EQ(steps.value("satelliteAfterDrawing"), QStringList({"SATELLITE_IMPORT"})) << all;

    // The preview's corners on the screen against cs2cs of the displayed file's corners.
    const QStringList placement = steps.value("satellitePlacement");
    ASSERT_EQ(placement.size(), 2) << all;
    GDALAllRegister();
    GDALDatasetH preview = GDALOpen(placement[0].toUtf8().constData(), GA_ReadOnly);
    ASSERT_TRUE(preview) << placement[0].toStdString();
    double t[6];
    ASSERT_EQ(GDALGetGeoTransform(preview, t), CE_None);
    const int w = GDALGetRasterXSize(preview), h = GDALGetRasterYSize(preview);
    const std::string srs = GDALGetProjectionRef(preview);
    GDALClose(preview);
    ASSERT_NE(srs.find("31985"), std::string::npos) << srs;
    std::ostringstream corners;
    corners.precision(12);
    for (const auto& [px, py] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{w, h}, std::pair{0, h}})
        corners << t[0] + px * t[1] + py * t[2] << " " << t[3] + px * t[4] + py * t[5] << "\n";
    const std::string projected = tillora::testing::runCommand("printf '" + corners.str() + "' | cs2cs -f %.6f EPSG:31985 EPSG:3857");
    std::istringstream values(projected);
    const QStringList screen = placement[1].split(';');
    ASSERT_EQ(screen.size(), 4) << all;
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0, z = 0;
        values >> x >> y >> z;
        const QPointF expected = mercatorToDegrees(x, y);
        const QStringList at = screen[i].split(',');
        ASSERT_EQ(at.size(), 6);
        // Within one screen pixel (its size in degrees there).
        EXPECT_NEAR(at[2].toDouble(), expected.y(), at[4].toDouble()) << "corner " << i << " " << projected;
        EXPECT_NEAR(at[3].toDouble(), expected.x(), at[5].toDouble()) << "corner " << i << " " << projected;
    }
}


namespace {

// The tiny segmentation models for the probe: the encoder and the decoder that answers masks of
// the orthophoto's 212 x 212 overview.
bool provideSegmentationModels(Sandbox& sandbox)
{
    QDir().mkpath(sandbox.path("sam_models"));
    if (!QFile::copy(INFER_TEST_DATA "/sam/sam_encoder_vit_b.eonnx", sandbox.path("sam_models/sam_encoder_vit_b.eonnx"))
        || !QFile::copy(INFER_TEST_DATA "/ortho212/sam/sam_decoder_vit_b.eonnx", sandbox.path("sam_models/sam_decoder_vit_b.eonnx")))
        return false;
    sandbox.extra.insert("TILLORA_PROBE_SAM_MODELS", sandbox.path("sam_models"));
    return true;
}

} // namespace

// The segmentation tool in the real window on the shared orthophoto, with the tiny models and
// clicks and keys only: the "AI Area" button of the annotation tools starts it over the map as the
// project opened it, the model becomes ready and says so, a click outlines an object that the map
// shows with its tool bar, Ctrl+Z takes a further click on it back, Tab finishes it, a click
// elsewhere outlines another and the tool bar's tick stores the annotation. The object reaches the
// map's top, where the bar stays inside the map and takes the click. "AI Boundary" then outlines a
// boundary that the tool bar's cancel button gives up, and outlines and stores another the same way.
TEST(Window, SegmentationToolOutlinesAnAnnotationOnTheOrthophoto)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/segmentation";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("segmentation.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    ASSERT_TRUE(provideSegmentationModels(sandbox));

    const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {"--test::segmentation"}, sandbox, true);
    std::string all;
    const auto steps = probeRecord(record, all);
    ASSERT_EQ(walked.code, 0) << all << walked.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // state | status label | controller published
    EXPECT_EQ(steps.value("samReady"), QStringList({"ANNOTATE", "Ready", "0"})) << all;
    // At 1024 x 768: window size | hint items found | the key hints inside the window | which of
    // them meet the basemap button, the zoom buttons or the scale bar (none).
    EXPECT_EQ(steps.value("samHints1024"), QStringList({"1024x768", "3", "1", ""})) << all;
    // processing | completed | positive prompts | tool bar shown
    const QStringList first = steps.value("samFirst");
    ASSERT_EQ(first.size(), 4) << all;
    EXPECT_GE(first[0].toInt(), 1);
    EXPECT_EQ(first[1], "0");
    EXPECT_EQ(first[2], "1") << "the first click is one positive prompt";
    EXPECT_EQ(first[3], "1") << "the tool bar shows once there is a polygon";
    // Ctrl+Z takes a second click on the object back: one prompt, the object still in the shape.
    // positive prompts | processing | polygons of the shape
    const QStringList undo = steps.value("samUndo");
    ASSERT_EQ(undo.size(), 3) << all;
    EXPECT_EQ(undo[0], "1");
    EXPECT_EQ(undo[1], first[0]);
    EXPECT_EQ(undo[2], first[0]);
    // Tab: nothing processed, the object finished.
    const QStringList tab = steps.value("samTab");
    ASSERT_EQ(tab.size(), 2) << all;
    EXPECT_EQ(tab[0], "0");
    EXPECT_EQ(tab[1], first[0]);
    // A click on another object: it is processed beside the finished one, and the shape holds both
    // (merged where they touch). processing | completed | polygons of the shape
    const QStringList second = steps.value("samSecond");
    ASSERT_EQ(second.size(), 3) << all;
    EXPECT_GE(second[0].toInt(), 1);
    EXPECT_EQ(second[1], tab[1]);
    EXPECT_GE(second[2].toInt(), 1);
    EXPECT_LE(second[2].toInt(), second[0].toInt() + second[1].toInt());
    // added annotations | state | annotation state: ready for the next shape. The shape's separate
    // polygons may be stored as annotations of their own.
    const QStringList accepted = steps.value("samAccepted");
    ASSERT_EQ(accepted.size(), 3) << all;
    EXPECT_GE(accepted[0].toInt(), 1) << all;
    EXPECT_LE(accepted[0].toInt(), second[2].toInt()) << all;
    EXPECT_EQ(accepted.mid(1), QStringList({"ANNOTATE", "ADD"})) << all;
    // The boundary tool: an outline given up with the cancel button (and Yes to the question)
    // stores nothing and ends the outline. added boundaries | state | outline still edited
    EXPECT_EQ(steps.value("samBoundaryCancelled"), QStringList({"0", "BOUNDARY", "0"})) << all;
    // Then one click outlines a boundary, drawn by the markers, stored on ACCEPT.
    const QStringList boundary = steps.value("samBoundary");
    ASSERT_EQ(boundary.size(), 2) << all;
    EXPECT_GE(boundary[0].toInt(), 1);
    EXPECT_EQ(boundary[1], "1");
    EXPECT_EQ(steps.value("samBoundaryAccepted"), QStringList({"1", "BOUNDARY"})) << all;
    for (const char* name : {"segmentation_ready", "segmentation_ready_1024", "segmentation_first_object", "segmentation_second_object",
                             "segmentation_accepted", "segmentation_boundary", "segmentation_boundary_accepted"})
        EXPECT_TRUE(QFileInfo::exists(shots + "/" + name + ".png")) << name;
}

// A run that ends while the segmentation tool's outline is still open ends cleanly: the probe's
// own exit from the event loop, and the window closed as its close button does with the question
// whether to give the outline up answered Yes. The project and the tool's editing controller each
// delete only what they own, so nothing is deleted twice on the way out.
TEST(Window, RunEndsCleanlyWhileAnOutlineIsOpen)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const struct {
        const char* option;
        bool asked;
    } cases[] = {{"--test::segmentationExit", false}, {"--test::segmentationClose", true}};
    for (const auto& c : cases) {
        Sandbox sandbox;
        storeFixtureProject(sandbox, ortho);
        if (HasFatalFailure())
            return;
        const QString record = sandbox.path("outline.txt");
        sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
        ASSERT_TRUE(provideSegmentationModels(sandbox));
        const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {c.option}, sandbox, true);
        std::string all;
        const auto steps = probeRecord(record, all);
        EXPECT_EQ(walked.code, 0) << c.option << "\n" << all << walked.err.toStdString();
        // state | the editing controller published: the outline was open when the run ended
        EXPECT_EQ(steps.value("outlineOpen"), QStringList({"ANNOTATE", "1"})) << c.option << "\n" << all;
        EXPECT_EQ(steps.contains("closeAnswered"), c.asked) << c.option << "\n" << all;
        EXPECT_FALSE(steps.contains("failed")) << c.option << "\n" << all;
    }
}

// The export destination dialogs in the real window, by clicks and keys (probe script in
// ExportDialogsProbe.inc): the PDF report of every layer, the operation layer with a field
// boundary among them, saved under a typed new name; saved again under that name after the
// overwrite question was answered Yes; the operation layer as TaskData into a folder typed after
// Ctrl+L and opened without Enter. The finished report's folder is shown; the TaskData export
// says where its files are.
TEST(Window, ExportDialogsTakeTypedNamesAndFolders)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    for (const char* tool : {"pdfinfo", "unzip"})
        if (!tillora::testing::hasCommand(tool))
            GTEST_SKIP() << tool << " is not installed";
    Sandbox sandbox;
    sandbox.extra.insert("TILLORA_PROBE_DSM", QString::fromStdString(dsm.string()));
    const RunResult made = run(TILLORA_PROBE, {"--test::operation", "--test::outcome", "operationFixture"}, sandbox);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_EQ(sandbox.storedProjects(), 1);

    const ExportWalk walk = walkExports(sandbox, "export_dialogs", "--test::exportDialogs");
    const std::string& all = walk.all;
    const auto& steps = walk.steps;
    ASSERT_EQ(walk.walked.code, 0) << all << walk.walked.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // The tick box of the operation layer's row says it shows its boundaries and obstacles.
    EXPECT_EQ(steps.value("operationRowTip"), QStringList({"Show boundaries and obstacles", "1"})) << all;
    // A new name: the folder typed and entered, the name typed; Save enabled, the report written
    // with the default suffix added.
    const QString pdfFolder = walk.exports + "/pdf";
    EXPECT_EQ(steps.value("newReportDialog"), QStringList({pdfFolder, "field report", "1"})) << all;
    EXPECT_EQ(steps.value("newReport").value(1), "field report.pdf") << all;
    // The finished report's folder is shown in the system's file browser, and the notice names it.
    EXPECT_EQ(steps.value("newReportShown"), QStringList({pdfFolder})) << all;
    EXPECT_EQ(steps.value("newReportNotice"), QStringList({"Export finished: the files are in " + pdfFolder})) << all;
    EXPECT_GT(steps.value("newReportSize").value(0).toLongLong(), 1000) << all;
    // The same name: asked first, then written over (the probe had cut the file to 10 bytes).
    EXPECT_FALSE(steps.value("overwriteQuestion").value(0).isEmpty()) << all;
    const QStringList again = steps.value("sameReport");
    ASSERT_EQ(again.size(), 2) << all;
    EXPECT_EQ(again[0], "field report.pdf") << all;
    EXPECT_GT(again[1].toLongLong(), 1000) << all;
    const std::string info = tillora::testing::runCommand("pdfinfo '" + (pdfFolder + "/field report.pdf").toStdString() + "'");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;

    // A cell size typed outside what an ISOXML grid takes is brought to the nearer end: half the
    // operation's cell size at the small end, 100 m at the large one; the field shows what is kept.
    for (const char* key : {"isoCellSize0", "isoCellSize1", "isoCellSize2"}) {
        const QStringList cell = steps.value(key);
        ASSERT_EQ(cell.size(), 5) << key << "\n" << all;
        const double kept = cell[2].toDouble(), low = cell[3].toDouble(), high = cell[4].toDouble();
        EXPECT_GT(low, 0.0) << key;
        EXPECT_EQ(high, 100.0) << key;
        EXPECT_NEAR(kept, cell[0] == "500" ? high : low, 1e-4) << key << " typed " << cell[0].toStdString();
        EXPECT_NEAR(QString(cell[1]).replace(',', '.').toDouble(), kept, 0.006) << key << " shows " << cell[1].toStdString();
    }

    // The typed folder opens at once; the TaskData archive lands there.
    EXPECT_EQ(steps.value("isoDialog"), QStringList({walk.exports + "/iso/typed", "1"})) << all;
    const QStringList iso = steps.value("iso");
    ASSERT_GE(iso.size(), 2) << all;
    const QString zip = iso[1].split(',').filter(".zip").value(0);
    ASSERT_FALSE(zip.isEmpty()) << all;
    EXPECT_TRUE(zip.startsWith("typed/")) << all;
    // The typed folder, which holds the project's folder with the archive, is shown in the
    // system's file browser; the notice names the folder that holds the archive.
    EXPECT_EQ(steps.value("isoShown"), QStringList({walk.exports + "/iso/typed"})) << all;
    EXPECT_EQ(steps.value("isoNotice"),
              QStringList({"Export finished: the files are in " + walk.exports + "/iso/" + QFileInfo(zip).path()})) << all;
    EXPECT_NE(QFileInfo(zip).path(), "typed") << all;
    const std::string listing = tillora::testing::runCommand("unzip -l '" + (walk.exports + "/iso/" + zip).toStdString() + "'");
    EXPECT_NE(listing.find("TASKDATA.XML"), std::string::npos) << listing;
}

namespace {

// "lat,lon;lat,lon;..." as the boundary probe records vertices.
QList<std::pair<double, double>> parseVertices(const QString& text)
{
    QList<std::pair<double, double>> points;
    for (const QString& pair : text.split(';', Qt::SkipEmptyParts))
        points.append({pair.section(',', 0, 0).toDouble(), pair.section(',', 1, 1).toDouble()});
    return points;
}

// The area in square metres of the ring through the points, from OGR: the ring projected to its
// UTM zone (WGS 84) and measured there.
double utmArea(const QList<std::pair<double, double>>& points)
{
    if (points.size() < 3)
        return 0.0;
    double longitude = 0.0;
    for (const auto& [lat, lon] : points)
        longitude += lon / points.size();
    const int zone = int(std::floor((longitude + 180.0) / 6.0)) + 1;
    OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
    OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(wgs84, 4326);
    OSRImportFromEPSG(utm, (points.first().first >= 0 ? 32600 : 32700) + zone);
    OSRSetAxisMappingStrategy(wgs84, OAMS_TRADITIONAL_GIS_ORDER);
    OSRSetAxisMappingStrategy(utm, OAMS_TRADITIONAL_GIS_ORDER);
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    for (const auto& [lat, lon] : points)
        OGR_G_AddPoint_2D(ring, lon, lat);
    OGR_G_AddPoint_2D(ring, points.first().second, points.first().first);
    OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
    OGR_G_AddGeometryDirectly(polygon, ring);
    OGRCoordinateTransformationH transform = OCTNewCoordinateTransformation(wgs84, utm);
    double area = -1.0;
    if (transform && OGR_G_Transform(polygon, transform) == OGRERR_NONE)
        area = OGR_G_Area(polygon);
    OCTDestroyCoordinateTransformation(transform);
    OGR_G_DestroyGeometry(polygon);
    OSRDestroySpatialReference(wgs84);
    OSRDestroySpatialReference(utm);
    return area;
}

// A page's area text ("1.234 ha", "560 m²") in square metres; -1 for a text it cannot read.
double areaFromText(const QString& text)
{
    const QString value = text.section(' ', 0, 0);
    const QString unit = text.section(' ', 1);
    bool ok = false;
    const double number = QLocale::c().toDouble(QString(value).remove(','), &ok);
    if (!ok)
        return -1.0;
    const QHash<QString, double> factors{{"m²", 1.0}, {"ha", 1e4}, {"km²", 1e6}, {"ac", 4046.8564224}, {"ft²", 0.09290304}};
    return factors.contains(unit) ? number * factors.value(unit) : -1.0;
}

// The name=area entries of a recorded list, by name.
QHash<QString, QString> entries(const QString& list)
{
    QHash<QString, QString> byName;
    for (const QString& entry : list.split('+', Qt::SkipEmptyParts))
        byName.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return byName;
}

} // namespace

// Boundaries by hand in the real window, on the Boundaries page of a project with an orthomosaic:
// DRAW BOUNDARY -> Boundary, six clicks on the map and the tool bar's accept button draw a
// boundary that the page lists with its area (checked against OGR's area of the clicked points
// in their UTM zone); "Edit area" and a dragged vertex reshape it; Rename renames it; an
// obstacle is drawn with three clicks and a double click; a GeoJSON file is imported from the
// page; Delete removes the renamed boundary alone; an area annotation is drawn with the
// annotation tool. The project opened again in a new run lists what was left.
TEST(Window, BoundariesDrawnReshapedRenamedImportedAndDeletedOnThePage)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // A drone photograph of the same field, with its position in its EXIF data.
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0018.JPG");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString shots = QDir::currentPath() + "/screenshots/boundaries";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("boundaries.txt");
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    // A square field of about 60 m x 55 m beside the fixture's own field, around a yard of about
    // 15 m x 11 m.
    const QList<std::pair<double, double>> importedRing{
        {46.84240, -91.99470}, {46.84240, -91.99392}, {46.84290, -91.99392}, {46.84290, -91.99470}};
    const QList<std::pair<double, double>> yardRing{
        {46.84260, -91.99440}, {46.84260, -91.99420}, {46.84270, -91.99420}, {46.84270, -91.99440}};
    QFile imported(sandbox.path("imported.geojson"));
    ASSERT_TRUE(imported.open(QIODevice::WriteOnly));
    imported.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Imported field"},
      "geometry":{"type":"Polygon","coordinates":[[[-91.99470,46.84240],[-91.99392,46.84240],[-91.99392,46.84290],
      [-91.99470,46.84290],[-91.99470,46.84240]],[[-91.99440,46.84260],[-91.99440,46.84270],[-91.99420,46.84270],
      [-91.99420,46.84260],[-91.99440,46.84260]]]}}]})");
    imported.close();
    sandbox.extra.insert("TILLORA_PROBE_IMPORT_FILE", imported.fileName());
    sandbox.extra.insert("TILLORA_PROBE_PHOTO", QString::fromStdString(photo.string()));
    // A KML field south of it, and a file that is no vector file at all.
    const QList<std::pair<double, double>> kmlRing{
        {46.84200, -91.99420}, {46.84200, -91.99360}, {46.84222, -91.99360}, {46.84222, -91.99420}};
    QFile kml(sandbox.path("south.kml"));
    ASSERT_TRUE(kml.open(QIODevice::WriteOnly));
    kml.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Placemark><name>South field</name><Polygon><outerBoundaryIs>
<LinearRing><coordinates>-91.99420,46.84200 -91.99360,46.84200 -91.99360,46.84222 -91.99420,46.84222 -91.99420,46.84200</coordinates>
</LinearRing></outerBoundaryIs></Polygon></Placemark></Document></kml>
)");
    kml.close();
    sandbox.extra.insert("TILLORA_PROBE_KML_FILE", kml.fileName());
    QFile broken(sandbox.path("broken.geojson"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"type\": \"FeatureCollection\", \"features\": [ this is not JSON");
    broken.close();
    sandbox.extra.insert("TILLORA_PROBE_BROKEN_FILE", broken.fileName());

    const RunResult walked = run(TILLORA_WORKSPACE_PROBE, {"--test::boundaries"}, sandbox, true);
    std::string all;
    const auto steps = probeRecord(record, all);
    ASSERT_EQ(walked.code, 0) << all << walked.err.toStdString();
    EXPECT_EQ(steps.value("qmlWarnings"), QStringList({"0"})) << all;

    // The page lists the fixture's field, no obstacle.
    const QStringList before = steps.value("pageBefore");
    ASSERT_EQ(before.size(), 2) << all;
    EXPECT_EQ(entries(before[0]).keys(), QStringList({"Field"})) << all;
    EXPECT_EQ(before[1], "") << all;
    // Six clicks: six vertices drawn as a body, accept enabled.
    EXPECT_EQ(steps.value("drawing"), QStringList({"6", "1", "1"})) << all;

    // name | page rows | stored area | vertices | stored vertices
    const QStringList drawn = steps.value("drawn");
    ASSERT_EQ(drawn.size(), 5) << all;
    const QString name = drawn[0];
    EXPECT_EQ(name, "Boundary") << all;
    const auto drawnRows = entries(drawn[1]);
    ASSERT_TRUE(drawnRows.contains(name)) << all;
    EXPECT_EQ(drawn[3], "6") << all;
    const auto clicked = parseVertices(steps.value("boundaryClicked").join('|'));
    ASSERT_EQ(clicked.size(), 6) << all;
    // The stored vertices are the clicked points (in some order and orientation).
    const auto stored = parseVertices(drawn[4]);
    ASSERT_EQ(stored.size(), 6) << all;
    for (const auto& [lat, lon] : clicked)
        EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const auto& p) {
            return std::abs(p.first - lat) < 1e-7 && std::abs(p.second - lon) < 1e-7;
        })) << lat << "," << lon << "\n" << all;
    const double expected = utmArea(clicked);
    ASSERT_GT(expected, 100.0) << all;
    EXPECT_NEAR(drawn[2].toDouble(), expected, expected * 0.005) << all;
    // The page's text agrees to its rounding.
    EXPECT_NEAR(areaFromText(drawnRows.value(name)), expected, expected * 0.01) << drawnRows.value(name).toStdString();

    // Vertex dragged: the stored outline holds the drop point instead of the grabbed vertex, and
    // its area is OGR's area of the new outline.
    const QStringList dragged = steps.value("dragged");
    ASSERT_EQ(dragged.size(), 2) << all;
    const auto grabbed = parseVertices(dragged[0]).value(0);
    const auto dropped = parseVertices(dragged[1]).value(0);
    const QStringList reshaped = steps.value("reshaped");
    ASSERT_EQ(reshaped.size(), 3) << all;
    const auto reshapedRing = parseVertices(reshaped[2]);
    ASSERT_EQ(reshapedRing.size(), 6) << all;
    const auto near = [](const std::pair<double, double>& a, const std::pair<double, double>& b, double tolerance) {
        return std::abs(a.first - b.first) < tolerance && std::abs(a.second - b.second) < tolerance;
    };
    EXPECT_FALSE(std::any_of(reshapedRing.begin(), reshapedRing.end(), [&](const auto& p) { return near(p, grabbed, 1e-7); })) << all;
    // Within two screen pixels of the drop point (the layer spans a few hundred metres).
    EXPECT_TRUE(std::any_of(reshapedRing.begin(), reshapedRing.end(), [&](const auto& p) { return near(p, dropped, 2e-5); })) << all;
    EXPECT_NEAR(reshaped[1].toDouble(), utmArea(reshapedRing), utmArea(reshapedRing) * 0.005) << all;
    EXPECT_GT(std::abs(reshaped[1].toDouble() - drawn[2].toDouble()), 1.0) << all;
    EXPECT_TRUE(entries(reshaped[0]).contains(name)) << all;

    // Reshaped again and reverted: the stored outline is kept and the page is usable at once.
    const QStringList reverted = steps.value("reverted");
    ASSERT_EQ(reverted.size(), 3) << all;
    EXPECT_EQ(reverted[0], "1") << "Edit area stays greyed out after the revert\n" << all;
    EXPECT_EQ(reverted[1], "1") << "the import button stays greyed out after the revert\n" << all;
    EXPECT_EQ(reverted[2], reshaped[2]) << all;

    // Renamed from the page.
    const auto renamed = entries(steps.value("renamed").value(0));
    EXPECT_EQ(QSet<QString>(renamed.keyBegin(), renamed.keyEnd()), QSet<QString>({"Field", "North field"})) << all;

    // The obstacle: four corners, listed under obstacles with OGR's area; nothing left in editing.
    const QStringList obstacle = steps.value("obstacle");
    ASSERT_EQ(obstacle.size(), 4) << all;
    const auto obstacleRows = entries(obstacle[0]);
    ASSERT_EQ(obstacleRows.size(), 1) << all;
    EXPECT_EQ(obstacleRows.keys().first(), "Obstacle") << all;
    const auto obstacleRing = parseVertices(obstacle[2]);
    EXPECT_EQ(obstacleRing.size(), 4) << all;
    EXPECT_NEAR(obstacle[1].toDouble(), utmArea(parseVertices(steps.value("obstacleClicked").join('|'))),
                obstacle[1].toDouble() * 0.005) << all;
    EXPECT_EQ(obstacle[3], "0") << all;
    // The obstacle is filled with its cross texture: across its middle the row of pixels keeps
    // changing between the cross colour and the map under it, where a plain fill is one tint.
    const QStringList fill = steps.value("obstacleFill");
    ASSERT_EQ(fill.size(), 3) << all;
    EXPECT_GT(fill[0].toInt(), 0) << all;
    EXPECT_GT(fill[1].toInt(), 0) << all;
    EXPECT_GE(fill[2].toInt(), 6) << all;
    // An abandoned shape leaves the lists as they were and the tool in add mode, drawing nothing.
    EXPECT_EQ(steps.value("cancelled"), QStringList({obstacle[0], "1", "0"})) << all;

    // A file that cannot be read adds nothing and says so; the GeoJSON and the KML field come in
    // with OGR's areas of their rings.
    const QStringList importedBroken = steps.value("importedBroken");
    ASSERT_EQ(importedBroken.size(), 2) << all;
    EXPECT_EQ(entries(importedBroken[0]), renamed) << all;
    EXPECT_FALSE(importedBroken[1].isEmpty()) << all;
    const QStringList importedGeoJson = steps.value("imported");
    ASSERT_EQ(importedGeoJson.size(), 2) << all;
    const auto importedRows = entries(importedGeoJson[0]);
    ASSERT_TRUE(importedRows.contains("Imported field")) << all;
    EXPECT_TRUE(importedRows.contains("North field")) << all;
    EXPECT_EQ(importedGeoJson[1], "") << all;
    const double fieldArea = utmArea(importedRing) - utmArea(yardRing);
    EXPECT_NEAR(areaFromText(importedRows.value("Imported field")), fieldArea, fieldArea * 0.01) << all;
    EXPECT_EQ(steps.value("holeOutlines"), QStringList({"1", "1"})) << all;  // outlined, and haloed while selected
    const QStringList importedKml = steps.value("importedKml");
    ASSERT_EQ(importedKml.size(), 2) << all;
    // GDAL reads the KML placemark's name as "Name", which the reader takes as the field's title.
    const auto kmlRows = entries(importedKml[0]);
    ASSERT_EQ(kmlRows.size(), 4) << all;
    ASSERT_TRUE(kmlRows.contains("South field")) << all;
    EXPECT_NEAR(areaFromText(kmlRows.value("South field")), utmArea(kmlRing), utmArea(kmlRing) * 0.01) << all;

    // Delete asks about that boundary and removes it alone.
    EXPECT_EQ(steps.value("deleteQuestion"), QStringList({"1"})) << all;
    const QStringList deleted = steps.value("deleted");
    ASSERT_EQ(deleted.size(), 2) << all;
    const auto left = entries(deleted[0]);
    EXPECT_EQ(QSet<QString>(left.keyBegin(), left.keyEnd()), QSet<QString>({"Field", "Imported field", "South field"})) << all;
    EXPECT_EQ(entries(deleted[1]).size(), 1) << all;

    // The area annotation: one more annotation, a polygon (8) of the five clicked corners.
    const int annotationsBefore = steps.value("annotationsBefore").value(0).toInt();
    const QStringList annotation = steps.value("annotation");
    ASSERT_EQ(annotation.size(), 4) << all;
    EXPECT_EQ(annotation[0].toInt(), annotationsBefore + 1) << all;
    EXPECT_EQ(annotation[1], "8") << all;
    EXPECT_EQ(annotation[2], "5") << all;
    const double annotationArea = utmArea(parseVertices(steps.value("annotationClicked").join('|')));
    EXPECT_NEAR(annotation[3].toDouble(), annotationArea, annotationArea * 0.005) << all;
    // Edited from the layer settings: the typed name, the first colour of the annotation palette
    // (the palette the reports group annotations by) and no fill in the editor, which offers to
    // reshape an area, and in the stored annotation after Save; Delete asks about it by name and
    // leaves the layer without annotations.
    EXPECT_EQ(steps.value("annotationEditor"), QStringList({"Weeds north", "#ff4081", "1", "outline"})) << all;
    // Without fill the map draws the area's outline alone.
    EXPECT_EQ(steps.value("annotationSaved"), QStringList({"Weeds north", "#ff4081", "outline", "0"})) << all;
    EXPECT_EQ(steps.value("annotationDeleteQuestion"), QStringList({"1"})) << all;
    EXPECT_EQ(steps.value("annotationDeleted"), QStringList({QString::number(annotationsBefore)})) << all;
    // Imported with the Annotations tab's Import file button and its vector file dialog: a
    // multi-polygon annotation shows both its parts, a multi-point one its three points.
    const QStringList importDialog = steps.value("annotationImportDialog");
    ASSERT_EQ(importDialog.size(), 2) << all;
    EXPECT_EQ(importDialog[0], "1") << "the button opens the dialog: " << all;
    EXPECT_TRUE(importDialog[1].contains("*.geojson") && importDialog[1].contains("*.kml")) << all;
    EXPECT_EQ(steps.value("multiParts"), QStringList({"2", "3"})) << all;
    // Copied as single annotations from its editor: two areas (8) more, beside the multi-point (16)
    // and the two-part area (32) itself; the map shows all four polygons.
    EXPECT_EQ(steps.value("split"), QStringList({"16,32,8,8", "4"})) << all;
    // The tab lists them by name, as a person sorts (the copies were added last).
    EXPECT_EQ(steps.value("annotationRows"), QStringList({"Three points+Two parts+Two parts 0+Two parts 1"})) << all;
    // A click on a row selects it and centres the map on it.
    const QStringList centred = steps.value("annotationCentred");
    ASSERT_EQ(centred.size(), 2) << all;
    EXPECT_EQ(centred[0], "Three points") << all;
    EXPECT_LT(centred[1].toDouble(), 0.5) << all;
    EXPECT_GE(centred[1].toDouble(), 0.0) << all;
    // Delete all asks first, then leaves the layer without annotations.
    EXPECT_EQ(steps.value("annotationDeleteAllQuestion"), QStringList({"1"})) << all;
    EXPECT_EQ(steps.value("annotationsAllDeleted"), QStringList({"0"})) << all;
    // Import photos: the photograph becomes a point annotation (2) named after its file, at the
    // position it records (46.8426071, -91.9945599), with the photograph attached.
    EXPECT_EQ(steps.value("photoDialog"), QStringList({"1"})) << all;
    const QStringList photoAnnotation = steps.value("photoAnnotation");
    ASSERT_EQ(photoAnnotation.size(), 5) << all;
    EXPECT_EQ(photoAnnotation[0], "DJI_0018") << all;
    EXPECT_EQ(photoAnnotation[1], "2") << all;
    EXPECT_EQ(photoAnnotation[2], "1") << all;
    EXPECT_NEAR(photoAnnotation[3].toDouble(), 46.8426071, 2e-6) << all;
    EXPECT_NEAR(photoAnnotation[4].toDouble(), -91.9945599, 2e-6) << all;
    // Its editor lists the attachment named after the file, with a thumbnail of the photograph
    // (decoded small) that shows the stored copy; a click shows the photograph large over the
    // window, under its name, until Escape closes it and leaves the editor.
    const QStringList attachmentList = steps.value("attachmentList");
    ASSERT_EQ(attachmentList.size(), 4) << all;
    EXPECT_EQ(attachmentList[0], "1") << all;
    EXPECT_EQ(attachmentList[1], "DJI_0018") << all;
    EXPECT_EQ(attachmentList[2], "171x96") << all;
    EXPECT_EQ(attachmentList[3], "1") << all;
    const QStringList viewer = steps.value("attachmentViewer");
    ASSERT_EQ(viewer.size(), 4) << all;
    EXPECT_EQ(viewer[0], "DJI_0018") << all;
    EXPECT_EQ(viewer[1], "1") << all;
    EXPECT_GT(viewer[2].toInt(), 400) << all;
    EXPECT_EQ(viewer[3], "1") << all;
    EXPECT_EQ(steps.value("attachmentViewerClosed"), QStringList({"1"})) << all;
    // Rename starts from the name; the typed name is stored trimmed, with single spaces, and the
    // saved annotation (in memory and in the layer's annotation file) carries it with the same file.
    EXPECT_EQ(steps.value("attachmentRenameDialog"), QStringList({"DJI_0018"})) << all;
    EXPECT_EQ(steps.value("attachmentRenamed"), QStringList({"Beach north"})) << all;
    EXPECT_EQ(steps.value("attachmentSaved"), QStringList({"1", "Beach north", "1", "1"})) << all;
    // Remove asks first; the file stays until the annotation is saved, then it is gone with the
    // attachment.
    EXPECT_EQ(steps.value("attachmentRemoveQuestion"), QStringList({"1"})) << all;
    EXPECT_EQ(steps.value("attachmentRemovedBeforeSave"), QStringList({"1"})) << all;
    EXPECT_EQ(steps.value("attachmentRemoved"), QStringList({"0", "0"})) << all;
    // The map's cursor is the one the workspace asks for: the cross (2) while annotating, the
    // arrow (0) back in the map view.
    EXPECT_EQ(steps.value("hoverCursor"), QStringList({"2", "0"})) << all;

    for (const char* shot : {"boundaries_page", "boundary_drawing", "boundary_six_points", "boundary_drawn", "boundary_reshaping",
                             "boundary_reshaped", "boundary_renamed", "obstacle_drawn", "importedBroken_notification", "boundary_imported",
                             "boundary_delete_question", "boundary_deleted", "annotation_drawn",
                             "annotation_editing", "annotation_saved", "annotation_deleted", "annotation_multi_parts",
                             "annotation_split_offered", "annotation_split", "annotation_delete_all_question",
                             "annotation_all_deleted", "annotation_photo", "annotation_centred", "attachment_list",
                             "attachment_viewer", "attachment_rename_dialog", "attachment_renamed",
                             "attachment_remove_question", "attachment_removed"})
        EXPECT_TRUE(QFileInfo::exists(shots + "/" + shot + ".png")) << shot;

    // Opened again: the same boundaries and obstacle with the same areas.
    QFile::remove(record);
    const RunResult reopened = run(TILLORA_WORKSPACE_PROBE, {"--test::boundariesReopened"}, sandbox, true);
    std::string allAgain;
    const auto again = probeRecord(record, allAgain);
    ASSERT_EQ(reopened.code, 0) << allAgain << reopened.err.toStdString();
    EXPECT_EQ(again.value("reopened").join('|').toStdString(), deleted.join('|').toStdString()) << all;
}

namespace {

// A stored fixture project and the run of one of the shell's window scripts over it.
struct ShellScriptRun {
    RunResult result;
    QHash<QString, QStringList> steps;
    std::string all;
    QByteArray logs;
};
ShellScriptRun runShellScript(Sandbox& sandbox, const QString& script, const QString& shotFolder)
{
    const QString shots = QDir::currentPath() + "/screenshots/" + shotFolder;
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path(shotFolder + ".txt");
    QFile::remove(record);
    sandbox.extra.insert("TILLORA_PROBE_RECORD", record);
    sandbox.extra.insert("TILLORA_SCREENSHOT_DIR", shots);
    const QHash<QString, qint64> logStart = sandbox.logSizes();
    ShellScriptRun run_;
    run_.result = run(TILLORA_WORKSPACE_PROBE, {script}, sandbox, true);
    run_.steps = probeRecord(record, run_.all);
    run_.logs = sandbox.logsSince(logStart);
    return run_;
}

} // namespace

// Imperial chosen on the dashboard's units page tells the unit texts of the window when the page
// is left (lengths in feet), and Metric brings metres back.
TEST(Window, UnitsPageTellsTheWindowsUnitTexts)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const ShellScriptRun walk = runShellScript(sandbox, "--test::shellUnits", "shell_units");
    ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString();
    EXPECT_EQ(walk.steps.value("before"), QStringList({"0", "m"})) << walk.all;
    EXPECT_EQ(walk.steps.value("imperial"), QStringList({"1", "ft"})) << walk.all;
    EXPECT_EQ(walk.steps.value("metric"), QStringList({"2", "m"})) << walk.all;
    EXPECT_EQ(walk.steps.value("warnings"), QStringList({"0"})) << walk.all;
}

// The dashboard's own import file dialog (Settings, "Import projects") starts in the home folder
// with its path shown and lists the archives of a folder typed there in either case of their
// suffix; other files stay out of the list. The upper-case one, clicked and opened, is not taken
// for an archive: "Import failed" is told, and its OK opens the import dialog's file dialog, where
// the lower-case one is listed for import with the project it holds. Opened again, the dashboard's
// dialog starts in that folder.
TEST(Window, DashboardImportDialogPicksAnUpperCaseArchive)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QString picks = sandbox.path("picks");
    ASSERT_TRUE(QDir().mkpath(picks));
    const QString archive = exportedArchive(sandbox, picks + "/FIELD.KWZ");
    ASSERT_TRUE(QFileInfo(archive).isFile()) << archive.toStdString();
    ASSERT_TRUE(QFile::copy(archive, picks + "/field.kwz"));
    QFile notes(picks + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not an archive\n");
    notes.close();
    sandbox.extra.insert("TILLORA_PROBE_PICK_FOLDER", picks);

    const ShellScriptRun walk = runShellScript(sandbox, "--test::shellImportPick", "shell_import_pick");
    ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString();
    QStringList listed = walk.steps.value("pickListed");
    listed.sort();
    EXPECT_EQ(listed, QStringList({"FIELD.KWZ", "field.kwz"})) << walk.all;
    EXPECT_EQ(walk.steps.value("pickOpen"), QStringList({"1"})) << "Open takes the clicked archive\n" << walk.all;
    EXPECT_EQ(walk.steps.value("pickRefused"),
              QStringList({"1", "Import failed", "R0190: No valid projects found. Please select other files."}))
        << walk.all;
    const QStringList imported = walk.steps.value("pickImported");
    ASSERT_EQ(imported.size(), 1) << walk.all;
    EXPECT_TRUE(imported[0].startsWith("Unnamed project 0")) << walk.all;
    EXPECT_EQ(walk.steps.value("pickFirstPath"), QStringList({QDir(sandbox.path("")).absolutePath()})) << walk.all;
    EXPECT_EQ(walk.steps.value("pickAgainPath"), QStringList({QDir(picks).absolutePath()})) << walk.all;
    EXPECT_EQ(walk.steps.value("warnings"), QStringList({"0"})) << walk.all;
}

// Name and SHA-256 of the cells (one zone byte each, row by row) of every operation layer's zone
// grid file.
QHash<QString, QByteArray> zoneGridFiles(const Sandbox& sandbox)
{
    QHash<QString, QByteArray> grids;
    QDirIterator it(sandbox.dir.path(), {"tops_zgf_*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QImage cells = QImage(path).convertToFormat(QImage::Format_Grayscale8);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int y = 0; y < cells.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(cells.constScanLine(y)), cells.width()));
        grids[QFileInfo(path).fileName()] = QByteArray::number(cells.width()) + "x" + QByteArray::number(cells.height()) + " "
                                            + hash.result().toHex();
    }
    return grids;
}

// The lines of a log that hold a text.
std::string linesWith(const QByteArray& log, const QByteArray& text)
{
    std::string lines;
    for (const QByteArray& line : log.split('\n'))
        if (line.contains(text))
            lines += line.toStdString() + "\n";
    return lines;
}

// The dashboard's own "Export projects" and then "Import projects" into a fresh home, both
// through the window: the archive carries the operation layer's zone grid, which comes out
// byte for byte, and the imported project draws its zones on the map.
TEST(Window, ArchiveThroughTheDashboardKeepsTheOperationLayersZoneGrid)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    Sandbox source;
    storeOperationFixtureProject(source, dsm);
    if (HasFatalFailure())
        return;
    const QHash<QString, QByteArray> grids = zoneGridFiles(source);
    ASSERT_EQ(grids.size(), 1);

    const QString archives = source.path("archives");
    ASSERT_TRUE(QDir().mkpath(archives));
    source.extra.insert("TILLORA_PROBE_PICK_FOLDER", archives);
    const ShellScriptRun exported = runShellScript(source, "--test::shellArchiveExport", "shell_archive_export");
    ASSERT_EQ(exported.result.code, 0) << exported.all << "\n" << exported.result.err.toStdString();
    const QStringList written = exported.steps.value("exported").value(0).split('|', Qt::SkipEmptyParts);
    ASSERT_EQ(written.size(), 1) << exported.all;
    const QFileInfo archive(archives + "/" + written[0]);

    Sandbox fresh;
    fresh.extra.insert("TILLORA_PROBE_PICK_FOLDER", archive.absolutePath());
    fresh.extra.insert("TILLORA_PROBE_PICK_FILE", archive.fileName());
    const ShellScriptRun imported = runShellScript(fresh, "--test::shellArchiveImport", "shell_archive_import");
    ASSERT_EQ(imported.result.code, 0) << imported.all << "\n" << imported.result.err.toStdString();
    EXPECT_EQ(fresh.storedProjectNames().size(), 1);
    EXPECT_EQ(zoneGridFiles(fresh), grids);
    // The map draws the grid of 76 x 76 cells the fixture wrote.
    EXPECT_EQ(imported.steps.value("zones"), QStringList({"1", "76", "76"})) << imported.all;
    EXPECT_FALSE(imported.logs.contains("zone grid file")) << linesWith(imported.logs, "zone grid file");
    EXPECT_FALSE(imported.logs.contains("Failed to get image")) << linesWith(imported.logs, "Failed to get image");
    EXPECT_EQ(imported.steps.value("warnings"), QStringList({"0"})) << imported.all;
}

// Picked for import together with an archive, a file that is no archive is named in the errors
// dialog that the program's overlay shows once the archives are listed; its OK closes it.
TEST(Window, UnreadableArchiveOfAnImportIsNamedInTheErrorsDialog)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    Sandbox sandbox;
    const QString picks = sandbox.path("picks");
    ASSERT_TRUE(QDir().mkpath(picks));
    const QString archive = exportedArchive(sandbox, picks + "/field.kwz");
    ASSERT_TRUE(QFileInfo(archive).isFile()) << archive.toStdString();
    QFile broken(picks + "/broken.kwz");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an archive\n");
    broken.close();
    sandbox.extra.insert("TILLORA_PROBE_PICK_FOLDER", picks);
    sandbox.extra.insert("TILLORA_PROBE_PICK_FILE", "field.kwz");

    const ShellScriptRun walk = runShellScript(sandbox, "--test::shellArchiveListingErrors", "shell_archive_listing_errors");
    ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString() << "\n"
                                   << linesWith(walk.logs, "ProjectsIO") << linesWith(walk.logs, "qml");
    const QStringList errors = walk.steps.value("errors");
    ASSERT_EQ(errors.size(), 3) << walk.all;
    EXPECT_EQ(errors[0], "Import errors") << walk.all;
    EXPECT_EQ(errors[1], "The following project files encountered errors during import:") << walk.all;
    EXPECT_TRUE(errors[2].endsWith("broken.kwz")) << walk.all;
    EXPECT_EQ(walk.steps.value("warnings"), QStringList({"0"})) << walk.all;
}

// Escape in the real window closes only what is on top: on the plain dashboard nothing changes,
// the dashboard's settings page closes, in the workspace the map's value bubble, an unfolded map
// tool and the name dialog close while the project stays; only with nothing open does it close
// the project (which opens again with its layer). Settings opened right after closing the project
// draw without a thread complaint, and without an account host nothing is asked of the cloud over
// the run.
TEST(Window, EscapeClosesOnlyTheTopmostThing)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const ShellScriptRun walk = runShellScript(sandbox, "--test::shellEscape", "shell_escape");
    ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString();
    const auto& steps = walk.steps;
    const struct {
        const char* key;
        QStringList values;
    } expected[] = {
        {"dashboardEscape", {"1", "0", "0"}},  // still the dashboard, no sidebar, no question
        {"settingsEscape", {"0", "1"}},        // the settings page closed, the dashboard stays
        {"projectPageTyped", {"1"}},
        {"projectPageEscape", {"Unnamed project 0", "1"}},  // the typed name given back, the page open
        {"projectPageClosed", {"0", "Unnamed project 0"}},  // and nothing renamed
        {"bubbleEscape", {"0", "1", "0"}},     // the bubble closed, the project open, no question
        {"toolEscape", {"0", "1"}},            // the search folded, the project open
        {"dialogEscape", {"0", "1"}},          // the dialog closed from its name field
        {"dialogEscapeDescription", {"0", "1"}},
        {"projectEscape", {"1", "0"}},         // nothing open: the project closed without a question
        {"settingsAfterClose", {"1"}},
        {"reopened", {"Orthomosaic"}},
        {"warnings", {"0"}},
    };
    for (const auto& step : expected)
        EXPECT_EQ(steps.value(step.key), step.values) << step.key << "\n" << walk.all;
    EXPECT_EQ(sandbox.storedProjects(), 1);
    EXPECT_FALSE(walk.logs.contains("different thread")) << walk.logs.right(4000).toStdString();
    // No account host: the cloud's reachability is never probed, so its missing host is not logged
    // over and over (once per start-up service at most).
    EXPECT_LE(walk.logs.count("no host configured: setting Deployment/AccountHost"), 3) << walk.logs.right(4000).toStdString();
}

// The toolbar's Edit opens the name and description dialog: an empty name, one with a path
// separator and one another project has are refused with a message, Save disabled and Enter
// ignored; a new name (trimmed) and a description are saved, shown in the toolbar at once, kept
// in the store and shown on the dashboard's card; Cancel keeps what was stored.
TEST(Window, ProjectNameAndDescriptionEditedFromTheToolbar)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const QString fixture = sandbox.storedProjectNames().value(0);
    ASSERT_EQ(run(TILLORA_PROBE, {"--test::operation"}, sandbox).code, 0);
    QStringList names = sandbox.storedProjectNames();
    ASSERT_EQ(names.size(), 2);
    names.removeAll(fixture);
    sandbox.extra.insert("TILLORA_PROBE_PROJECT", fixture);
    sandbox.extra.insert("TILLORA_PROBE_OTHER_PROJECT", names.value(0));

    const ShellScriptRun walk = runShellScript(sandbox, "--test::shellRename", "shell_rename");
    ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString();
    const auto& steps = walk.steps;
    EXPECT_EQ(steps.value("opened"), QStringList({fixture, "", "0"})) << walk.all;
    EXPECT_EQ(steps.value("empty"), QStringList({"Enter a name for the project.", "0"})) << walk.all;
    EXPECT_EQ(steps.value("separator").last(), "0") << walk.all;  // the message lists "|" itself
    EXPECT_TRUE(steps.value("separator").value(0).startsWith("A project name cannot contain")) << walk.all;
    EXPECT_EQ(steps.value("taken"), QStringList({"Another project already has this name.", "0"})) << walk.all;
    for (const char* key : {"emptyEnter", "separatorEnter", "takenEnter"})
        EXPECT_EQ(steps.value(key), QStringList({"1"})) << key << "\n" << walk.all;  // still open, nothing saved
    EXPECT_EQ(steps.value("descriptionTab"), QStringList({"left", "no tab"})) << walk.all;
    EXPECT_EQ(steps.value("filled"), QStringList({"", "1"})) << walk.all;
    EXPECT_EQ(steps.value("saved"), QStringList({"Renamed field", "North plot, sown in May", "Renamed field", "North plot, sown in May"}))
        << walk.all;
    EXPECT_EQ(steps.value("cancelled"), QStringList({"0", "Renamed field"})) << walk.all;
    EXPECT_EQ(steps.value("card"), QStringList({"Renamed field", "North plot, sown in May"})) << walk.all;
    EXPECT_EQ(steps.value("warnings"), QStringList({"0"})) << walk.all;
    QStringList stored = sandbox.storedProjectNames();
    stored.sort();
    QStringList wanted{"Renamed field", names.value(0)};
    wanted.sort();
    EXPECT_EQ(stored, wanted);
}

// The export page beside the map at 1024 x 768 and 1920 x 1080: the map still covers everything
// up to the right sidebar (no uncovered band beside it), the map tools and the basemap button
// stay on the map between the sidebars, and unfolding a tool on the page moves nothing.
TEST(Window, ExportPageLeavesTheMapAndItsToolsInPlace)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    Sandbox sandbox;
    storeFixtureProject(sandbox, ortho);
    if (HasFatalFailure())
        return;
    const auto rect = [](const QString& text) {
        const QStringList v = text.split(',');
        return v.size() == 4 ? QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()) : QRect();
    };
    for (const char* size : {"1024x768", "1920x1080"}) {
        sandbox.extra.insert("TILLORA_PROBE_WINDOW_SIZE", size);
        const ShellScriptRun walk = runShellScript(sandbox, "--test::shellExportLayout", QStringLiteral("shell_layout_") + size);
        ASSERT_EQ(walk.result.code, 0) << walk.all << "\n" << walk.result.err.toStdString();
        const QStringList window = walk.steps.value("default").value(0).split(',');
        EXPECT_EQ(window.join('x'), size) << walk.all;
        for (const char* key : {"default", "export", "exportSearch"}) {
            const QStringList s = walk.steps.value(key);
            ASSERT_EQ(s.size(), 7) << key << "\n" << walk.all;
            const QRect map = rect(s[1]), tools = rect(s[2]), sidebar = rect(s[3]), compare = rect(s[4]), basemap = rect(s[5]);
            const int leftEdge = s[6] == "none" ? 0 : rect(s[6]).right() + 1;
            ASSERT_TRUE(map.isValid() && tools.isValid() && sidebar.isValid()) << key << "\n" << walk.all;
            EXPECT_LE(map.left(), leftEdge) << key << "\n" << walk.all;
            EXPECT_GE(map.right() + 1, sidebar.left()) << key << ": a band beside the sidebar\n" << walk.all;
            for (const QRect& tool : {compare, basemap}) {
                EXPECT_GE(tool.left(), leftEdge) << key << "\n" << walk.all;
                EXPECT_LE(tool.right() + 1, sidebar.left()) << key << "\n" << walk.all;
                EXPECT_TRUE(map.contains(tool)) << key << "\n" << walk.all;
            }
            EXPECT_LE(tools.right() + 1, sidebar.left()) << key << "\n" << walk.all;
        }
        EXPECT_EQ(walk.steps.value("export").mid(1), walk.steps.value("exportSearch").mid(1)) << walk.all;
        // The unfolded annotation tool's choices end short of the right sidebar, on the map.
        const QStringList choices = walk.steps.value("annotationChoices");
        ASSERT_EQ(choices.size(), 4) << walk.all;
        EXPECT_GE(choices[0].toInt(), 3) << walk.all;
        EXPECT_LE(choices[1].toInt(), rect(choices[3]).left()) << walk.all;
        EXPECT_LT(choices[2].toInt(), rect(walk.steps.value("default").value(1)).bottom()) << walk.all;
        // The annotation tool's and the boundary tool's buttons with their choices each on one
        // line, clear of the right sidebar.
        EXPECT_EQ(walk.steps.value("annotationRows"), QStringList({"1"})) << size << "\n" << walk.all;
        const QStringList boundaryRows = walk.steps.value("boundaryRows");
        ASSERT_EQ(boundaryRows.size(), 3) << walk.all;
        EXPECT_EQ(boundaryRows[0], "1") << size << "\n" << walk.all;
        EXPECT_LE(boundaryRows[1].toInt(), rect(boundaryRows[2]).left()) << walk.all;
        EXPECT_EQ(walk.steps.value("warnings"), QStringList({"0"})) << walk.all;
    }
}
