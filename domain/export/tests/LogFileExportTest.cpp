// Log files gathered for support: which files, replaced copies, failures counted.
#include "export/logs/LogFileExport.h"
#include "ApplicationPathsTestAccess.h"

#include "ExportFileChecks.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "utils/RotatingLogFile.h"
#include "FileServiceTestAccess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

using tillora::testing::TempDir;

namespace {

QString q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

QString g_root;
QString rootProvider() { return g_root; }

} // namespace

TEST(LogFileExport, GathersTheApplicationAndProjectLogs)
{
    TempDir dir;
    dir.writeFile("Log/applicationLog.log", "app");
    dir.writeFile("Log/abc123.log", "p1");
    dir.writeFile("Log/abc123-2026-12-01.log", "p1 old");
    dir.writeFile("Log/zzz999.log", "other project");
    dir.writeFile("Log/abc123.txt", "not a log");
    dir.writeFile("out/Farm/abc123.log", "earlier copy");
    const QString out = q(dir / "out/Farm");
    // The log folder is the application's: "Log" below its data root.
    g_root = q(dir.path());
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
    ASSERT_EQ(QDir::cleanPath(ApplicationPaths::logFolder()), QDir::cleanPath(q(dir / "Log")));
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", out), 0);
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/applicationLog.log"), "app");
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/abc123.log"), "p1");
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/abc123-2026-12-01.log")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/zzz999.log")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/abc123.txt")));

    // Ids that would widen the pattern or leave the folder list no project logs: only the
    // application log is copied.
    for (const char* id : {"*", "?bc123", "[a]bc123", "abc12]", "../Log/abc123", ""}) {
        QDir(q(dir / "wild")).removeRecursively();
        QDir().mkpath(q(dir / "wild"));
        EXPECT_EQ(logFileExporter::copyLogFiles(id, q(dir / "wild")), 0);
        EXPECT_EQ(QDir(q(dir / "wild")).entryList(QDir::Files), QStringList{"applicationLog.log"}) << id;
    }

    // A destination that cannot be written counts every failed copy.
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", q(dir / "missing/folder")), 3);
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
}

// The export behind the menus' "Log files" entries: the copies go into the folder named after the
// project inside the chosen one, which then opens, the screens blocked meanwhile; a folder that
// cannot be made only tells so (the caller's continuation, such as deleting the project, never runs).
TEST(LogFileExport, ExportIntoTheProjectFolderThenOpensItOrTellsItFailed)
{
    tillora::testing::guiApplication();
    TempDir dir;
    g_root = q(dir / "AppData");
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
    QList<QUrl> opened;
    fileService::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    QList<notification::Code> codes;
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&codes](NotificationDataPtr n) { codes << n->code; });
    QStringList notices;
    const auto noticed = QObject::connect(NotificationService::instance(), &NotificationService::noticeShown,
                                          [&notices](const QString& text) { notices << text; });
    dir.writeFile("AppData/Log/applicationLog.log", "app");
    dir.writeFile("AppData/Log/p42.log", "project");
    BusyStateController busy(0);
    QList<bool> blocked;
    QObject::connect(&busy, &BusyStateController::isBlockedChanged, [&busy, &blocked] { blocked << busy.isBlocked(); });

    int finished = 0;
    logFileExporter::exportLogs("p42", "Farm", QUrl::fromLocalFile(q(dir / "out")), &busy, [&finished] { ++finished; });
    ASSERT_TRUE(exportChecks::waitUntil([&] { return finished == 1; }, 20000));
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/applicationLog.log"), "app");
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/p42.log"), "project");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(opened.first().toLocalFile()), QDir::cleanPath(q(dir / "out/Farm"))) << opened.first().toString().toStdString();
    EXPECT_FALSE(busy.isBusy());
    EXPECT_TRUE(blocked.contains(true)) << "blocked while copying";
    EXPECT_TRUE(codes.isEmpty());
    // The user is told that the export finished and where the files are.
    EXPECT_EQ(notices, QStringList({"Export finished: the files are in " + QDir::cleanPath(q(dir / "out/Farm"))}));

    // A file where the folder should be.
    dir.writeFile("blocker", "x");
    logFileExporter::exportLogs("p42", "Farm", QUrl::fromLocalFile(q(dir / "blocker")), &busy, [&finished] { ++finished; });
    QTest::qWait(200);
    EXPECT_EQ(codes, QList<notification::Code>({notification::Code::EXPORT_FAILED}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(notices.size(), 1) << "no notice of a failed export";

    QObject::disconnect(noticed);
    QObject::disconnect(connection);
    fileService::setUrlOpener({});
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
}

// The gathering is told in the active log at NOTICE, which the default threshold keeps: when the
// project's log is the active one, its copy ends with the line that points to the original.
// Failed copies are ERROR lines.
TEST(LogFileExport, GatheringIsToldInTheActiveLog)
{
    TempDir dir;
    dir.writeFile("Log/applicationLog.log", "app\n");
    const int previousLevel = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Notice);
    corv::utils::logToRotatingFile(q(dir / "Log").toStdString(), "abc123.log", 1 << 20, 2);
    CORV_LOG(corv::log::Notice) << "Project: Farm (abc123)";
    const QString out = q(dir / "out/Farm");
    QDir().mkpath(out);
    g_root = q(dir.path());
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", out), 0);
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", q(dir / "missing/folder")), 2);
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    corv::utils::logToConsole();
    corv::utils::setLogLevel(previousLevel);

    const QString copied = QString::fromStdString(tillora::testing::readFile(dir / "out/Farm/abc123.log"));
    const QStringList lines = copied.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains("NOTICE: Project log file copied for sharing. To see further log messages, "
                                        "please refer to the original file."))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains("NOTICE: Gathering log files into " + out)) << copied.toStdString();

    const std::string log = tillora::testing::readFile(dir / "Log/abc123.log");
    const std::string missing = q(dir / "missing/folder").toStdString();
    for (const std::string& line :
         {"ERROR: Could not copy application log file " + q(dir / "Log/applicationLog.log").toStdString() + " to " +
              missing + "/applicationLog.log\n",
          "ERROR: Could not copy project log file " + q(dir / "Log/abc123.log").toStdString() + " to " + missing +
              "/abc123.log\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "in\n" << log;
}
