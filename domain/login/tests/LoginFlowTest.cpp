/*
 * Runs the login manager with its real services against a loopback account server and checks
 * sign-in, restart, offline use and logout. A ProgramRun stands for one start of the program:
 * building a new one after the last has gone imitates a restart, while the stored settings and the
 * server carry over within a test. The tests call the manager as the pages would and then wait for
 * signals or states, since the answers arrive through the event loop. Request counts on the server
 * show which network steps were taken.
 */
#include "cloud/testing/CloudTestSupport.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/Organization.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "cloud/services/AuthenticationService.h"
#include "cloud/services/CloudAPIProvider.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "localization/Language.h"
#include "localization/LocalizationService.h"
#include "login/LoginManager.h"
#include "LoginManagerTestAccess.h"
#include "mixpanel/services/MixpanelEventsStorage.h"
#include "mixpanel/LocalizationTracking.h"
#include "mixpanel/MixpanelService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ApplicationPage;
using cloud::testing::LoopbackAccountCloud;
using login::LoginManager;

// The analytics service's state as the sign-in tests need it.
struct MixpanelServiceProbe {
    static void reset() { MixpanelService::instance()->resetForTests(); }
    static int sendingState() { return MixpanelService::instance()->m_sendingState; }
};

namespace {

// The default organization ends in 3302, which is the second entry of the list below. Finding
// "Second" selected therefore proves that the default was followed and not simply the first entry
// taken.
const char* kUser = R"({"uuid":"6f1c2a9e-0d3b-4c55-9a1e-2b7d8c4e5f60","email":"ada@example.com","first_name":"Ada","last_name":"Lovelace",
  "country":"DE","preferred_language":"de-DE","is_confirmed":true,"is_eum_enabled":true,
  "default_organization":"3f2504e0-4f89-11d3-9a0c-0305e82c3302"})";
const char* kOrganizations = R"({"next":null,"results":[
  {"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","company_name":"First"},
  {"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3302","company_name":"Second"}]})";

// One run of the program's login side: services, the manager and what it announced.
struct ProgramRun {
    // The connections are made in the body, when every member they write to exists, and before
    // start() is called, so that no announcement is missed.
    explicit ProgramRun(QCoreApplication* app)
        : localization(app), api(&authentication),
          manager(nullptr, &localization, &busy, &api, &authentication)
    {
        // The page service's part: the localization lists exist while their page is shown.
        QObject::connect(&manager, &LoginManager::switchToPage, [this](ApplicationPage p) {
            pages.push_back(p);
            localization.onApplicationPageChanged(p);
        });
        // The shell's part: the signed-in user's offline events get a file of their own.
        QObject::connect(&manager, &LoginManager::switchToStartupPage, [this] {
            MixpanelEventsStorage::setBaseName(cloud::entities::UserInfo::fromSettings().uuid().toStdString());
            ++startupAnnouncements;
        });
        QObject::connect(&manager, &LoginManager::logoffDone, [this](bool ok) { logoffs.push_back(ok); });
        // The notification service is shared by all runs. Naming the manager as the context ends
        // this connection with the run; otherwise a later notification would write into a run that
        // is gone.
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &manager,
                         [this](NotificationDataPtr n) {
                             if (n)
                                 notifications.push_back(n->code);
                         });
        // An empty pair means that nothing was given on the command line, so start() does not sign
        // in by itself. A test that wants credentials replaces this source before it calls
        // start().
        login::LoginManagerTestAccess::setCommandLineCredentials(manager, [] { return std::make_pair(QString(), QString()); });
    }
    // The count is the total since the run began, not the number of new announcements. The state
    // is awaited as well, because the announcement alone does not prove that the manager has
    // reached it.
    bool waitForStartPage(int count = 1)
    {
        return cloudtest::waitFor([&] { return startupAnnouncements >= count && manager.isLoggedIn(); });
    }
    // The order of these members matters: the manager holds pointers to the four before it, and
    // the API provider holds one to the authentication service. Members are destroyed in reverse,
    // so the manager goes first.
    LocalizationService localization;
    BusyStateController busy;
    cloud::services::AuthenticationService authentication;
    cloud::services::CloudAPIProvider api;
    LoginManager manager;
    std::vector<ApplicationPage> pages;
    std::vector<bool> logoffs;
    std::vector<notification::Code> notifications;
    int startupAnnouncements = 0;
};

} // namespace

class LoginFlowTest : public CloudServerTest {
protected:
    // Each test gets a new server, so its request counts start at zero. The deployment setting
    // must point at it before a ProgramRun is started.
    void SetUp() override
    {
        CloudServerTest::SetUp();
        cloud = std::make_unique<LoopbackAccountCloud>();
        cloud->addAccount({"ada@example.com", "s3cret+pw", kUser, 42});
        cloud->organizationsJson = kOrganizations;
        setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
    }
    void TearDown() override
    {
        // Notifications live in the shared service and not in a run, so they are cleared here
        // between tests.
        NotificationService::clear();
        CloudServerTest::TearDown();
    }
    std::unique_ptr<LoopbackAccountCloud> cloud;
};

TEST_F(LoginFlowTest, WithoutAccountHostTheProgramRunsLocally)
{
    setDeployment("AccountHost", QString());
    EXPECT_FALSE(cloud::helpers::cloudConfigured());
    ProgramRun run(cloudtest::application());
    // The start-up's local road: no sign-in, the start page at once.
    run.localization.startLocalProfile();
    // Before the start page shows, a project named on the command line waits; once it shows, it opens.
    EXPECT_FALSE(run.manager.isAtStartupPage());
    // The queued call runs only when the event loop turns, which is why the announcement is
    // awaited and not checked at once.
    QMetaObject::invokeMethod(&run.manager, &LoginManager::handleSwitchToStartupPageRequest, Qt::QueuedConnection);
    ASSERT_TRUE(cloudtest::waitFor([&] { return run.startupAnnouncements == 1; }));
    EXPECT_TRUE(run.manager.isAtStartupPage());
    EXPECT_TRUE(run.pages.empty());
    EXPECT_FALSE(run.manager.canLogin());
    // The loopback server is still listening although the setting no longer names it, so an empty
    // request list shows that the local road really stayed off the network.
    EXPECT_TRUE(cloud->requests().empty());
    // Local use keeps the shared offline analytics file and its own localization choices.
    EXPECT_EQ(MixpanelEventsStorage::fileName(), "mxp.txt");
    EXPECT_TRUE(localization::isUserSignedIn());
    EXPECT_NE(LocalizationService::language(), localization::Language::NONE);
    // The local profile is not a member of the run and would outlast it, so it is switched off for
    // the tests that follow.
    localization::setLocalProfile(false);
}

// The blocks are three program starts in a row. Each run is destroyed at its closing brace, and
// the next finds only what was stored, so the blocks depend on their order.
TEST_F(LoginFlowTest, NewUserSignsInThroughLocalizationThenStoredSessionStartsOnlineOfflineAndLogsOut)
{
    {
        ProgramRun run(cloudtest::application());
        installLocalizationTracking();
        MixpanelServiceProbe::reset();
        // The service is shared but receives the address of this run's API provider, so it is
        // reset before this block ends and the provider goes away.
        MixpanelService::instance()->initialize(&run.api, QString::fromStdString(tempDir.path().string()));
        run.manager.start();
        ASSERT_TRUE(cloudtest::waitFor([&] { return !run.pages.empty(); }));
        EXPECT_EQ(run.pages.back(), ApplicationPage::LOGIN);
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin(); }));
        EXPECT_FALSE(run.manager.isLoggedIn());
        // The capture begins before the password is entered, so that the check for "s3cret"
        // further down covers the whole sign-in.
        cloudtest::LogCapture log;
        run.manager.userEnteredCredentials("ada@example.com", "s3cret+pw");
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.pages.back() == ApplicationPage::LOCALIZATION; }));
        ASSERT_NE(run.localization.territoryModel(), nullptr);
        EXPECT_EQ(cloud::entities::UserInfo::storedUserId(), 42);
        EXPECT_EQ(run.localization.territoryCode(), "DE");
        EXPECT_EQ(ApplicationSettings::instance()->userEmail(), "ada@example.com");
        // Between sign-in and saved localization the manager is in a middle state: logging out is
        // already possible, but the user does not yet count as logged in.
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogout(); }));
        EXPECT_FALSE(run.manager.isLoggedIn());
        // The localization page is not the start page: a project named on the command line waits.
        EXPECT_FALSE(run.manager.isAtStartupPage());
        run.manager.userSavedLocalization();
        ASSERT_TRUE(run.waitForStartPage());
        EXPECT_TRUE(run.manager.isLoggedIn());
        EXPECT_TRUE(run.manager.isAtStartupPage());
        // The user's offline analytics events go to a file of their own.
        EXPECT_EQ(MixpanelEventsStorage::fileName(), "6f1c2a9e-0d3b-4c55-9a1e-2b7d8c4e5f60.mxp.txt");
        EXPECT_TRUE(localization::isUserLocalizationStored());
        EXPECT_FALSE(run.manager.showWelcome());
        EXPECT_TRUE(run.manager.showOrganizationSwitch());
        // The user's default organization was preselected and stored.
        EXPECT_EQ(cloud::entities::Organization::fromSettings().companyName(), "Second");
        EXPECT_FALSE(log.contains("s3cret"));
        // One token request so far, the one with the password. The count runs on into the next
        // start, where the refresh makes it two.
        EXPECT_EQ(cloud->requestsTo("/oauth2/token/").size(), 1u);
        // The localization page's analytics event reached the proxy once the start page was shown.
        ASSERT_TRUE(cloudtest::waitFor([&] { return !cloud->requestsTo("/events_proxy/").empty(); }));
        const std::string upload = cloud->requestsTo("/events_proxy/").front().body;
        EXPECT_NE(upload.find("LOCALIZATION_SETTINGS_INITIALIZED"), std::string::npos) << upload;
        EXPECT_NE(upload.find(R"("COUNTRY_CODE_SELECTED":"DE")"), std::string::npos) << upload;
        // The upload should come to rest before the service is reset, so this waits for the
        // sending state to return to 0.
        cloudtest::waitFor([] { return MixpanelServiceProbe::sendingState() == 0; });
        MixpanelServiceProbe::reset();
    }
    {
        // Next start, online: the stored session is refreshed and checked, no password asked.
        ProgramRun run(cloudtest::application());
        run.manager.start();
        ASSERT_TRUE(run.waitForStartPage());
        // No page was announced at all: the stored session makes the login page needless, and the
        // localization saved in the first run does the same for the localization page.
        EXPECT_TRUE(run.pages.empty());
        EXPECT_EQ(cloud->requestsTo("/oauth2/token/").size(), 2u);
        // A search with rfind from position 0 can match only at the start, so this asks whether
        // the body begins with the refresh grant.
        EXPECT_EQ(cloud->requestsTo("/oauth2/token/").back().body.rfind("grant_type=refresh_token", 0), 0u);
        EXPECT_EQ(run.manager.organizationName(), "Second");
    }
    {
        // Next start, offline: the cached session is used.
        cloud->failPath("/", 503);
        ProgramRun run(cloudtest::application());
        run.manager.start();
        // The failure was set before the run began, so the start page can be reached only with
        // what earlier runs stored.
        ASSERT_TRUE(run.waitForStartPage());
        EXPECT_TRUE(run.pages.empty());
        // Logging out while offline keeps the session and does not announce the start page again.
        run.manager.logout();
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.logoffs.size() == 1; }));
        EXPECT_FALSE(run.logoffs[0]);
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.isLoggedIn(); }));
        // The condition is never true, so the full time limit passes. A wrong second announcement
        // gets time to arrive; an immediate check could pass too early.
        cloudtest::waitFor([] { return false; }, 100);
        EXPECT_EQ(run.startupAnnouncements, 1);
        EXPECT_EQ(run.notifications.back(), notification::Code::FAILED_LOGOFF_WHILE_OFFLINE);
        // The token has to survive the failed logout, or the user would be locked out until the
        // server could be reached again.
        EXPECT_TRUE(cloud::entities::ZoVuvovToken::fromSettings().isValid());

        // Online again: logout clears the session and the e-mail.
        cloud->clearFailures();
        run.manager.logout();
        // The list keeps both attempts: entry 0 is the refused offline logout, entry 1 the one
        // that went through.
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.logoffs.size() == 2; }));
        EXPECT_TRUE(run.logoffs[1]);
        // This run had shown no page until now, so a filled list can only come from the logout.
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin() && !run.pages.empty(); }));
        EXPECT_EQ(run.pages.back(), ApplicationPage::LOGIN);
        EXPECT_FALSE(cloud::entities::ZoVuvovToken::fromSettings().isValid());
        EXPECT_TRUE(ApplicationSettings::instance()->userEmail().isEmpty());
        EXPECT_FALSE(cloud::entities::Organization::fromSettings().isValid());
    }
}

TEST_F(LoginFlowTest, RefusedRefreshAtStartShowsLoginPage)
{
    {
        // This first run exists only to leave a stored session behind for the second.
        ProgramRun run(cloudtest::application());
        run.manager.start();
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin(); }));
        run.manager.userEnteredCredentials("ada@example.com", "s3cret+pw");
        ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogout(); }));
        run.manager.userSavedLocalization();
        ASSERT_TRUE(run.waitForStartPage());
    }
    // Unlike the 503 of the offline start, a 400 with invalid_grant is a clear refusal of the
    // stored token. The cached session must then be dropped and not used as if the server were
    // away.
    cloud->failPath("/oauth2/token/", 400, R"({"error":"invalid_grant"})");
    ProgramRun run(cloudtest::application());
    run.manager.start();
    ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin(); }));
    EXPECT_EQ(run.startupAnnouncements, 0);
    EXPECT_FALSE(cloud::entities::UserInfo::fromSettings().isValid());
}

TEST_F(LoginFlowTest, WrongPasswordOrEmptyFieldsStayOnLoginPage)
{
    ProgramRun run(cloudtest::application());
    run.manager.start();
    ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin(); }));
    QSignalSpy emailChanged(&run.manager, &LoginManager::userEmailChanged);
    QSignalSpy cleared(&run.manager, &LoginManager::clearPassword);
    // An empty password ends the attempt before the address is taken over or a request is sent.
    // The empty request list also covers start(), which has no stored session to refresh here.
    run.manager.userEnteredCredentials("ada@example.com", "");
    EXPECT_EQ(emailChanged.count(), 0);
    EXPECT_TRUE(cloud->requests().empty());

    run.manager.userEnteredCredentials("ada@example.com", "wrong");
    // The signal is counted right after the call, so it must be sent within the call and not after
    // the server's answer.
    EXPECT_EQ(emailChanged.count(), 1);
    // The spy counts over both attempts, so two clearings are awaited in total. Waiting for
    // canLogin() as well makes sure that the next attempt is accepted.
    ASSERT_TRUE(cloudtest::waitFor([&] {
        return !run.notifications.empty() && run.manager.canLogin() && cleared.count() >= 2;
    }));
    EXPECT_EQ(run.notifications.back(), notification::Code::AUTHENTICATION_FAILED_INVALID_CREDENTIALS);
    run.manager.userEnteredCredentials("ada@example.com", "wrong");
    EXPECT_EQ(emailChanged.count(), 1);  // the same address again
}

TEST_F(LoginFlowTest, CommandLineCredentialsSignInAtStart)
{
    // The case without a password must come first: both cases share one server, and the check for
    // no token request would fail after a successful sign-in.
    for (const auto& [user, password, signsIn] :
         std::vector<std::tuple<QString, QString, bool>>{{"ada@example.com", "", false},
                                                         {"ada@example.com", "s3cret+pw", true}}) {
        ProgramRun run(cloudtest::application());
        // The values are copied into u and p by name, since before C++20 a lambda cannot capture a
        // structured binding directly.
        login::LoginManagerTestAccess::setCommandLineCredentials(run.manager, [u = user, p = password] { return std::make_pair(u, p); });
        run.manager.start();
        if (signsIn) {
            ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogout(); }));
            EXPECT_EQ(cloud->requestsTo("/oauth2/token/").size(), 1u);
        } else {
            ASSERT_TRUE(cloudtest::waitFor([&] { return run.manager.canLogin(); }));
            // The login page alone does not rule out a late sign-in, so the full time limit passes
            // before the requests are checked.
            cloudtest::waitFor([] { return false; }, 100);
            EXPECT_TRUE(cloud->requestsTo("/oauth2/token/").empty());
        }
    }
}
