/*
 * Checks how login credentials given on the command line are taken in and hidden again, and that
 * the uninstall logout empties the local session. The options are driven through the domain
 * module's handlers, while the scrubbing is observed from outside, on a separate probe process.
 */
#include "cloud/testing/CloudTestSupport.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/UserInfo.h"
#include "core/ApplicationSettings.h"
#include "login/CommandLineOptionsHelper.h"
#include "testing/Command.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

TEST(CommandLineOptions, HiddenOptionsKeepFirstValueAndNeverLogPassword)
{
    cloudtest::LogCapture log;
    // The shell holds the login domain among its domain modules.
    const std::shared_ptr<common::interfaces::DomainModuleInterface> module = std::make_shared<login::LoginModule>();
    EXPECT_TRUE(module->commandLineOperations().isEmpty());
    auto options = module->commandLineOptions();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0].first.names(), QStringList{"login::username"});
    EXPECT_EQ(options[1].first.names(), QStringList{"login::password"});
    EXPECT_EQ(options[2].first.names(), QStringList{"login::passwordFile"});
    EXPECT_TRUE(options[0].first.flags() & QCommandLineOption::HiddenFromHelp);
    EXPECT_FALSE(options[2].first.flags() & QCommandLineOption::HiddenFromHelp);
    // An empty value list must leave the password unset, so that "pa55-word" in the next call is
    // still the first value. "second" and "other" come later and are ignored.
    options[1].second({});
    options[1].second({"pa55-word", "second"});
    options[1].second({"other"});
    options[0].second({"ada@example.com"});
    auto* helper = login::helpers::CommandLineOptionsHelper::instance();
    EXPECT_EQ(helper->password(), "pa55-word");
    EXPECT_EQ(helper->username(), "ada@example.com");
    EXPECT_TRUE(log.contains("set username: ada@example.com"));
    EXPECT_FALSE(log.contains("pa55-word"));
}

TEST(CommandLineOptions, PasswordIsScrubbedFromTheProcessArguments)
{
    // Both spellings are run because the password sits in a different place: behind the equals
    // sign of one argument, or in an argument of its own.
    for (const QStringList& arguments : {QStringList{"--login::username=ada", "--login::password=pa55-word"},
                                         QStringList{"--login::username", "ada", "--login::password", "pa55-word"}}) {
        QProcess probe;
        probe.start(LOGIN_ARGUMENT_PROBE, arguments);
        ASSERT_TRUE(probe.waitForStarted());
        // The probe prints its line only after scrubbing, so once output has arrived the command
        // line can be read without a race.
        ASSERT_TRUE(probe.waitForReadyRead(10000));
        EXPECT_EQ(probe.readLine().trimmed(), "ada|set");
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(probe.processId()));
        ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
        const QByteArray text = cmdline.readAll();
        EXPECT_FALSE(text.contains("pa55-word")) << text.toStdString();
        // The user name must still be there. This also shows that the text was really read, since
        // an empty one would pass the password check above.
        EXPECT_TRUE(text.contains("ada"));
        // The probe sleeps for five seconds after its output; killing it spares the test that
        // wait.
        probe.kill();
        probe.waitForFinished();
    }
}

class UninstallLogoutTest : public CloudServerTest {};

TEST_F(UninstallLogoutTest, ClearsTheLocalSession)
{
    // The e-mail, user id and token are filled in first, so that the empty values checked below
    // can only come from the clearing.
    ApplicationSettings::instance()->setUserEmail("ada@example.com");
    cloud::entities::UserInfo::storeUserId(42);
    cloud::common::CloudSettings::instance()->setAccessToken("x");
    cloudtest::LogCapture log;
    login::UninstallLogoutService::clearLocalSessionData();
    EXPECT_TRUE(log.contains("UninstallLogoutService: Local session data cleared."));
    EXPECT_TRUE(ApplicationSettings::instance()->userEmail().isEmpty());
    EXPECT_EQ(cloud::entities::UserInfo::storedUserId(), 0);
    EXPECT_TRUE(cloud::common::CloudSettings::instance()->accessToken().isEmpty());
}
