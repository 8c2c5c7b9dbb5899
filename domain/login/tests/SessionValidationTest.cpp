#include "cloud/testing/CloudTestSupport.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/services/AuthenticationService.h"
#include "core/NotificationService.h"
#include "login/SessionValidationService.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>

using login::services::SessionValidationService;

namespace login::services {
struct SessionValidationTestAccess {
    static bool isTokenExpiringSoon(qint64 now) { return SessionValidationService::isTokenExpiringSoon(now); }
};
} // namespace login::services

class SessionValidationTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        cloud = std::make_unique<cloud::testing::LoopbackAccountCloud>();
        cloud->addAccount({"ada@example.com", "pw", R"({"uuid":"U-1"})", 7});
        setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                         [this](NotificationDataPtr n) {
                             if (n)
                                 notifications.push_back(n);
                         });
    }
    void TearDown() override
    {
        NotificationService::clear();
        CloudServerTest::TearDown();
    }
    std::unique_ptr<cloud::testing::LoopbackAccountCloud> cloud;
    QObject receiver;
    std::vector<NotificationDataPtr> notifications;
};

TEST_F(SessionValidationTest, WorkRunsAfterRefreshOrSessionExpiredIsShown)
{
    cloud::services::AuthenticationService auth;
    QSignalSpy signedIn(&auth, &cloud::services::AuthenticationService::authenticationFinished);
    auth.logIn("ada@example.com", "pw");
    ASSERT_TRUE(cloudtest::waitFor([&] { return signedIn.count() == 1; }));
    QObject context;
    int work = 0;
    SessionValidationService::ensureValidSession(&context, &auth, nullptr, [&] { ++work; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return work == 1; }));

    auth.logOut();
    SessionValidationService::ensureValidSession(&context, &auth, nullptr, [&] { ++work; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return !notifications.empty(); }));
    EXPECT_EQ(notifications.back()->code, notification::Code::SESSION_EXPIRED);
    notifications.back()->optionCallbacks.value(notification::Option::OK)();  // null manager: nothing
    EXPECT_EQ(work, 1);

    SessionValidationService service(&auth);
    std::vector<bool> silent;
    service.trySilentRefresh(&context, [&](bool ok) { silent.push_back(ok); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return silent.size() == 1; }));
    EXPECT_FALSE(silent[0]);
    SessionValidationService(nullptr).trySilentRefresh(&context, [&](bool ok) { silent.push_back(ok); });
    EXPECT_EQ(silent.size(), 2u);
}

TEST_F(SessionValidationTest, WithoutCloudTheSessionCannotBeRefreshed)
{
    setDeployment("AccountHost", QString());
    cloud::services::AuthenticationService auth;
    QObject context;
    int work = 0;
    SessionValidationService::ensureValidSession(&context, &auth, nullptr, [&] { ++work; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return !notifications.empty(); }));
    EXPECT_EQ(notifications.back()->code, notification::Code::SESSION_EXPIRED);
    EXPECT_EQ(work, 0);
    EXPECT_TRUE(cloud->requests().empty());
}

TEST_F(SessionValidationTest, TokenExpiryAndExampleUploadRules)
{
    auto* settings = cloud::common::CloudSettings::instance();
    EXPECT_TRUE(SessionValidationService::isTokenExpiringSoon());
    // The day's edge at a moment of the test's own, however long the settings take to write on a
    // busy machine: 86399 seconds left is soon, 86400 is not; a token past its time is expired.
    const qint64 now = 1767225600;
    for (const auto& [left, soon] : {std::pair<qint64, bool>{86399, true}, {86400, false}, {90000, false}, {-5, true}}) {
        settings->setTokenExpiry(now + left);
        EXPECT_EQ(login::services::SessionValidationTestAccess::isTokenExpiringSoon(now), soon) << left;
    }
    // Against the clock: a week ahead is not soon, an hour ahead is.
    settings->setTokenExpiry(QDateTime::currentSecsSinceEpoch() + 7 * 86400);
    EXPECT_FALSE(SessionValidationService::isTokenExpiringSoon());
    settings->setTokenExpiry(QDateTime::currentSecsSinceEpoch() + 3600);
    EXPECT_TRUE(SessionValidationService::isTokenExpiringSoon());

    setDeployment("StaffMailDomains", "staff.example, team.example");
    cloud::entities::UserInfo(QJsonObject{{"uuid", "u"}, {"email", " Ada@STAFF.example "}}).saveToSettings();
    const struct {
        const char* version;
        bool staging;
        bool allowed;
    } cases[] = {{"1.2.3", false, true},       {"1.2.3 beta", false, true}, {"1.2.3", true, false},
                 {"0.0.0", false, true},       {"1.2", false, true},        {"0.0.0 dev", false, true}};
    for (const auto& c : cases) {
        QCoreApplication::setApplicationVersion(c.version);
        common::helpers::CommonSettings::instance()->setValue("Development", "StagingServers", c.staging);
        EXPECT_EQ(SessionValidationService::isExampleUploadAllowed(), c.allowed) << c.version;
        EXPECT_EQ(login::isDataSharingAllowed(), c.allowed) << c.version;
    }
    cloud::entities::UserInfo(QJsonObject{{"uuid", "u"}, {"email", "ada@elsewhere.example"}}).saveToSettings();
    common::helpers::CommonSettings::instance()->setValue("Development", "StagingServers", false);
    QCoreApplication::setApplicationVersion("0.0.0");
    EXPECT_FALSE(SessionValidationService::isExampleUploadAllowed());
    QCoreApplication::setApplicationVersion("2.0.1");
    EXPECT_TRUE(SessionValidationService::isExampleUploadAllowed());
}
