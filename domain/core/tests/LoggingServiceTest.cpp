#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/LoggingService.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"
#include "utils/Log.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class LoggingServiceTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        core_testing::clearSettings();
        root = q(tempDir.path()) + "/root";
        ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root);
        previousLevel = corv::utils::logLevel();
    }
    void TearDown() override
    {
        LoggingService::removeMessageHandler();
        corv::utils::logToConsole();
        corv::utils::setLogLevel(previousLevel);
        corv::utils::setLogPrefixFields({corv::log::Level});
        core_testing::clearSettings();
    }
    QString root;
    int previousLevel = 0;
};

} // namespace

TEST_F(LoggingServiceTest, ApplicationAndProjectLogsGetHeadersAndReasons)
{
    LoggingService::initialize();
    EXPECT_EQ(corv::utils::logLevel(), 3);
    LoggingService::resumeApplicationLogging("Launching app with arguments: 'app'");
    qDebug("hidden debug");
    qWarning("visible warning");
    LoggingService::startProjectLogging("id-1", "Field A");
    CORV_LOG(corv::log::Notice) << "inside the project";
    LoggingService::resumeApplicationLogging("Project 'Field A' was closed");
    corv::utils::logToConsole();

    const QString app = readAll(root + "/Log/applicationLog.log");
    const QString project = readAll(root + "/Log/id-1_logfile.log");
    EXPECT_EQ(app.count(QString(64, '-')), 2);
    EXPECT_TRUE(app.contains("Qt (build-time): " QT_VERSION_STR));
    EXPECT_TRUE(app.contains("Qt (runtime): "));
    EXPECT_TRUE(app.contains("Application: " + ApplicationSettings::instance()->applicationId()));
    EXPECT_TRUE(app.contains("Resuming application-level logging (Project 'Field A' was closed)."));
    EXPECT_TRUE(app.contains("Logging to: " + root + "/Log/applicationLog.log"));
    EXPECT_TRUE(app.contains("qt-msg: visible warning"));
    EXPECT_FALSE(app.contains("hidden debug"));
    EXPECT_FALSE(app.contains("inside the project"));
    EXPECT_TRUE(project.contains("Project: Field A (id-1) \n"));
    EXPECT_TRUE(project.contains("inside the project"));
    const QRegularExpression prefix(R"(^\[\d{4}-\d\d-\d\d\] \[\d\d:\d\d:\d\d\.\d{3}T[+-]\d{4}\] NOTICE: )",
                                    QRegularExpression::MultilineOption);
    EXPECT_TRUE(prefix.match(project).hasMatch()) << project.left(200).toStdString();
}

TEST_F(LoggingServiceTest, QtMessagesMapToLevelsAndStackAfterWarningsAreDropped)
{
    core_testing::LogCapture log;
    corv::utils::setLogLevel(6);
    const QMessageLogContext context;
    LoggingService::qtMessageHandler(QtWarningMsg, context, "QQuickItem::stackAfter: dropped");
    LoggingService::qtMessageHandler(QtDebugMsg, context, "QQuickItem::stackAfter: kept");
    LoggingService::qtMessageHandler(QtCriticalMsg, context, "bad");
    LoggingService::qtMessageHandler(QtInfoMsg, context, "info");
    EXPECT_EQ(log.count("dropped"), 0);
    EXPECT_EQ(log.count("qt-msg: QQuickItem::stackAfter: kept"), 1);
    EXPECT_TRUE(log.text().contains("CRITICAL: qt-msg: bad") || log.text().contains("qt-msg: bad"));
    EXPECT_EQ(log.count("qt-msg: info"), 1);
}

TEST_F(LoggingServiceTest, LevelNames)
{
    struct Row {
        const char* name;
        int level;
    };
    const Row rows[] = {{"critical", 0}, {"ERROR", 1}, {"Warning", 2}, {"info", 4}, {"debug", 5}, {"VeRbOsE", 6}};
    for (const Row& row : rows) {
        corv::utils::setLogLevel(3);
        LoggingService::setLogLevelByName(row.name);
        EXPECT_EQ(corv::utils::logLevel(), row.level) << row.name;
    }
    corv::utils::setLogLevel(4);
    core_testing::LogCapture log;
    LoggingService::setLogLevelByName("notice");
    EXPECT_EQ(corv::utils::logLevel(), 4);
    EXPECT_EQ(log.count("Unknown log level provided : notice"), 1);
    LoggingService::setLogLevelByName("");
    EXPECT_EQ(corv::utils::logLevel(), 4);
}

TEST_F(LoggingServiceTest, UnmakeableLogFolderFallsBackToTheConsole)
{
    QFile file(root + "-file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = root + "-file/Log/";
    EXPECT_EQ(LoggingService::setLogFile(folder, "applicationLog.log"), "Could not create log directory: " + folder);
}

TEST_F(LoggingServiceTest, SecretOptionsAreMaskedInTheLaunchLine)
{
    const QStringList args{"app", "--login::username", "ann", "--login::password", "hunter2",
                           "--login::password=s3cret", "-accessToken=abc", "--refresh-token", "xyz", "project.kwf"};
    const QString reason = LoggingService::launchReason(args);
    EXPECT_FALSE(reason.contains("hunter2"));
    EXPECT_FALSE(reason.contains("s3cret"));
    EXPECT_FALSE(reason.contains("abc"));
    EXPECT_FALSE(reason.contains("xyz"));
    EXPECT_TRUE(reason.contains("--login::username ann"));
    EXPECT_TRUE(reason.contains("--login::password=********"));
    EXPECT_TRUE(reason.startsWith("Launching app with arguments: 'app "));
    EXPECT_TRUE(reason.endsWith("project.kwf'"));
}

TEST_F(LoggingServiceTest, EverySecretFormIsMaskedAndTheOptionNameKept)
{
    struct Case {
        QStringList args;
        QStringList expected;
    };
    const QString m = "********";
    const Case cases[] = {
        {{"--password", "p1"}, {"--password", m}},
        {{"--passwd=p2"}, {"--passwd=" + m}},
        {{"--db-pwd=", "p3"}, {"--db-pwd=", m}},
        {{"--client-secret", "p4"}, {"--client-secret", m}},
        {{"--api-key=p5"}, {"--api-key=" + m}},
        {{"--apikey", "p6"}, {"--apikey", m}},
        {{"-API_KEY=p7"}, {"-API_KEY=" + m}},
        {{"--credentials", "p8", "next"}, {"--credentials", m, "next"}},
        {{"--Token=p9"}, {"--Token=" + m}},
        {{"https://ann:p10@example.org/x?a=1"}, {"https://" + m + "@example.org/x?a=1"}},
        {{"--server=ftp://ann:p11@host:21/"}, {"--server=ftp://" + m + "@host:21/"}},
        {{"https://h/x?api_key=p12&page=2"}, {"https://h/x?api_key=" + m + "&page=2"}},
        {{"token=p13"}, {"token=" + m}},
        {{"--user", "ann", "--page=2", "mail@example.org"}, {"--user", "ann", "--page=2", "mail@example.org"}},
        {{"--password"}, {"--password"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoggingService::launchReason(c.args),
                  QStringLiteral("Launching app with arguments: '%1'").arg(c.expected.join(' ')))
            << c.args.join(' ').toStdString();
}

TEST_F(LoggingServiceTest, QtMessagesAreMaskedBeforeTheyReachTheLog)
{
    core_testing::LogCapture log;
    corv::utils::setLogLevel(6);
    QMessageLogContext context;
    LoggingService::qtMessageHandler(QtWarningMsg, context,
                                     "  QNetworkReply: https://ann:hunter2@example.org/a failed, --token  abc123 kept");
    LoggingService::qtMessageHandler(QtDebugMsg, context, "request ?secret=s3 and --password= pw9");
    const QString text = log.text();
    EXPECT_FALSE(text.contains("hunter2")) << text.toStdString();
    EXPECT_FALSE(text.contains("abc123")) << text.toStdString();
    EXPECT_FALSE(text.contains("s3 ")) << text.toStdString();
    EXPECT_FALSE(text.contains("pw9")) << text.toStdString();
    EXPECT_TRUE(text.contains("qt-msg:   QNetworkReply: https://********@example.org/a failed, --token  ******** kept"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("?secret=******** and --password= ********")) << text.toStdString();
}

TEST_F(LoggingServiceTest, QtMessagesWithoutSecretsReachTheLogAsTheyStand)
{
    core_testing::LogCapture log;
    corv::utils::setLogLevel(6);
    QMessageLogContext context;
    LoggingService::qtMessageHandler(QtWarningMsg, context, "");
    LoggingService::qtMessageHandler(QtWarningMsg, context, "plain  text");
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QRegularExpression("qt-msg: $", QRegularExpression::MultilineOption)))
        << text.toStdString();
    EXPECT_TRUE(text.contains("qt-msg: plain  text\n")) << text.toStdString();
}
