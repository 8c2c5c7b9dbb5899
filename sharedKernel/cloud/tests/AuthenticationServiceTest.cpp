#include "cloud/testing/CloudTestSupport.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/CloudChannel.h"
#include "cloud/services/AuthenticationService.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using cloud::AuthenticationStatus;
using cloud::GenericStatus;
using cloud::services::AuthenticationService;
using cloud::testing::LoopbackAccountCloud;

class AuthenticationServiceTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        cloud = std::make_unique<LoopbackAccountCloud>();
        cloud->addAccount({"ada+1@example.com", "p+w&x=y z", R"({"uuid":"u-1","email":"ada+1@example.com"})"});
        setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
        setDeployment("CloudClientId", "client-123");
    }

    AuthenticationStatus signIn(AuthenticationService& service, const QString& user, const QString& password)
    {
        QSignalSpy spy(&service, &AuthenticationService::authenticationFinished);
        service.logIn(user, password);
        EXPECT_TRUE(cloudtest::waitFor([&] { return spy.count() == 1; }));
        return spy.isEmpty() ? AuthenticationStatus::OTHER_ERROR : spy.first().first().value<AuthenticationStatus>();
    }

    std::unique_ptr<LoopbackAccountCloud> cloud;
};

// The service's token and refresh flag as its tests read them.
struct AuthenticationServiceProbe {
    static cloud::entities::ZoVuvovToken token(const cloud::services::AuthenticationService& s) { return s.token(); }
    static bool isRefreshing(const cloud::services::AuthenticationService& s) { return s.isRefreshing(); }
    static QList<QSslCertificate> loadCertificates(const QString& folder)
    {
        return cloud::services::AuthenticationService::loadCertificates(folder);
    }
};

TEST(AuthenticationServiceCertificates, BundledAuthoritiesLoad)
{
    cloudtest::application();
    cloudtest::LogCapture log;
    const QList<QSslCertificate> bundled = AuthenticationServiceProbe::loadCertificates(":/certs");
    EXPECT_EQ(bundled.size(), 5);
    EXPECT_TRUE(log.contains("Loaded 5 of 5 bundled CA certificates.")) << log.text();
    QStringList names;
    for (const QSslCertificate& certificate : bundled)
        names += certificate.subjectInfo(QSslCertificate::CommonName);
    EXPECT_TRUE(names.contains(QStringLiteral("ca-local"))) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("ISRG Root X1"))) << names.join(", ").toStdString();
    EXPECT_TRUE(AuthenticationServiceProbe::loadCertificates("/nonexistent-folder").isEmpty());
    EXPECT_TRUE(log.contains("Unable to load certificates, directory not found."));
}

TEST_F(AuthenticationServiceTest, PasswordSignInEncodesEverySpecialCharacter)
{
    AuthenticationService service;
    EXPECT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::SUCCESS);
    const auto sent = cloud->requestsTo("/oauth2/token/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "grant_type=password&username=ada%2B1%40example.com&password=p%2Bw%26x%3Dy%20z"
                            "&client_id=client-123&token_format=jwt");
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(AuthenticationServiceProbe::token(service).isValid());
    // Stored enciphered and read back by the next run.
    AuthenticationService nextRun;
    EXPECT_EQ(AuthenticationServiceProbe::token(nextRun).accessToken(), AuthenticationServiceProbe::token(service).accessToken());
    EXPECT_EQ(AuthenticationServiceProbe::token(nextRun).refreshToken(), AuthenticationServiceProbe::token(service).refreshToken());
    EXPECT_LE(std::abs(AuthenticationServiceProbe::token(nextRun).expiry().secsTo(AuthenticationServiceProbe::token(service).expiry())), 1);
}

TEST_F(AuthenticationServiceTest, SignInFailures)
{
    AuthenticationService service;
    EXPECT_EQ(signIn(service, "ada+1@example.com", "wrong"), AuthenticationStatus::INVALID_CREDENTIALS);
    cloud->failPath("/oauth2/token/", 400, "{}");
    EXPECT_EQ(signIn(service, "a", "b"), AuthenticationStatus::INVALID_CREDENTIALS);
    cloud->failPath("/oauth2/token/", 401, R"({"error":"other"})");
    EXPECT_EQ(signIn(service, "a", "b"), AuthenticationStatus::NETWORK_ERROR);
    cloud->failPath("/oauth2/token/", 401, R"({"error":"invalid_grant"})");
    EXPECT_EQ(signIn(service, "a", "b"), AuthenticationStatus::INVALID_CREDENTIALS);
    cloud->clearFailures();
    cloud->expiresIn = 0;
    cloudtest::LogCapture log;
    EXPECT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::INVALID_JSON);
    EXPECT_TRUE(log.contains("AuthenticationService: Invalid JSON content for authentication request."));
    EXPECT_FALSE(log.contains("p+w&x=y z"));
    EXPECT_FALSE(log.contains("p%2Bw"));
}

TEST_F(AuthenticationServiceTest, OneRefreshServesAllWaiters)
{
    AuthenticationService service;
    cloud->expiresIn = 100;  // below the refresh margin
    ASSERT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::SUCCESS);
    cloud->expiresIn = 3600;
    cloud->tokenDelayMs = 200;
    QObject context;
    std::vector<std::pair<GenericStatus, QString>> results;
    for (int i = 0; i < 10; ++i)
        service.requestAccessToken(&context, [&](GenericStatus s, QString t) { results.emplace_back(s, t); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return results.size() == 10; }));
    EXPECT_EQ(cloud->requestsTo("/oauth2/token/").size(), 2u);  // the sign-in and one refresh
    for (const auto& r : results) {
        EXPECT_EQ(r.first, GenericStatus::SUCCESS);
        EXPECT_EQ(r.second, results.front().second);
    }
    const std::string refreshBody = cloud->requestsTo("/oauth2/token/").back().body;
    EXPECT_EQ(refreshBody.rfind("grant_type=refresh_token&access_token=", 0), 0u) << refreshBody;
    // The rotated refresh token is saved.
    AuthenticationService nextRun;
    EXPECT_EQ(AuthenticationServiceProbe::token(nextRun).refreshToken(), AuthenticationServiceProbe::token(service).refreshToken());
    EXPECT_FALSE(AuthenticationServiceProbe::isRefreshing(service));
    // A valid token is handed over at once without a request.
    int immediate = 0;
    service.requestAccessToken(&context, [&](GenericStatus s, QString) { immediate += s == GenericStatus::SUCCESS; });
    EXPECT_EQ(immediate, 1);
}

TEST_F(AuthenticationServiceTest, RefreshFailuresAndContextLoss)
{
    AuthenticationService service;
    service.logOut();
    QObject context;
    GenericStatus status = GenericStatus::SUCCESS;
    int calls = 0;
    service.requestAccessToken(&context, [&](GenericStatus s, QString) { status = s; ++calls; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return calls == 1; }));
    EXPECT_EQ(status, GenericStatus::AUTHENTICATION_ERROR);
    EXPECT_NE(cloud->requestsTo("/oauth2/token/").back().body.find("access_token=&refresh_token=&"), std::string::npos);

    cloud->failPath("/oauth2/token/", 200, "<html>maintenance</html>");
    calls = 0;
    service.refreshAccessToken(&context, [&](GenericStatus s, QString) { status = s; ++calls; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return calls == 1; }));
    EXPECT_EQ(status, GenericStatus::JSON_ERROR);
    EXPECT_FALSE(AuthenticationServiceProbe::isRefreshing(service));

    // A waiter whose context is destroyed is never called.
    cloud->clearFailures();
    cloud->tokenDelayMs = 200;
    int orphanCalls = 0;
    auto* shortLived = new QObject;
    service.requestAccessToken(shortLived, [&](GenericStatus, QString) { ++orphanCalls; });
    delete shortLived;
    ASSERT_TRUE(cloudtest::waitFor([&] { return !AuthenticationServiceProbe::isRefreshing(service); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(orphanCalls, 0);
}

TEST_F(AuthenticationServiceTest, RefreshAnswerAfterLogOutIsDropped)
{
    AuthenticationService service;
    ASSERT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::SUCCESS);
    cloud->tokenDelayMs = 300;
    QObject context;
    GenericStatus status = GenericStatus::SUCCESS;
    int calls = 0;
    service.refreshAccessToken(&context, [&](GenericStatus s, QString) { status = s; ++calls; });
    service.logOut();
    ASSERT_TRUE(cloudtest::waitFor([&] { return calls == 1; }));
    EXPECT_EQ(status, GenericStatus::AUTHENTICATION_ERROR);
    EXPECT_FALSE(AuthenticationServiceProbe::token(service).isValid());
    EXPECT_FALSE(AuthenticationServiceProbe::token(AuthenticationService()).isValid());
}

TEST_F(AuthenticationServiceTest, LogOutClearsStoredAccountAndNoSecretInClear)
{
    AuthenticationService service;
    ASSERT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::SUCCESS);
    const std::string access = AuthenticationServiceProbe::token(service).accessToken().toStdString();
    const std::string refresh = AuthenticationServiceProbe::token(service).refreshToken().toStdString();
    // The settings files hold neither the token nor the password in the clear.
    QSettings().sync();
    QDirIterator files(QString::fromStdString(tempDir.path().string()), QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_FALSE(content.contains(QByteArray::fromStdString(access))) << file.fileName().toStdString();
        EXPECT_FALSE(content.contains("\"" + QByteArray::fromStdString(refresh) + "\""));
        EXPECT_FALSE(content.contains("p+w&x=y z"));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    auto* settings = cloud::common::CloudSettings::instance();
    settings->setUserInfo("x");
    settings->setOrganization("y");
    service.logOut();
    EXPECT_TRUE(settings->accessToken().isEmpty());
    EXPECT_TRUE(settings->userInfo().isEmpty());
    EXPECT_TRUE(settings->organization().isEmpty());
    EXPECT_FALSE(AuthenticationServiceProbe::token(service).isValid());
}

TEST_F(AuthenticationServiceTest, TokenChannelCallsWithFreshBearer)
{
    AuthenticationService service;
    ASSERT_EQ(signIn(service, "ada+1@example.com", "p+w&x=y z"), AuthenticationStatus::SUCCESS);
    cloud::entities::CloudChannel channel(&service, true, true);
    int calls = 0;
    QByteArray body;
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [&](const cloud::entities::CloudRequest&, GenericStatus s, QByteArray b) {
            ++calls;
            body = s == GenericStatus::SUCCESS ? b : QByteArray("failed");
        },
        nullptr);
    request->url = QUrl(QString::fromStdString(cloud->baseUrl() + "/rest/accounts/v4/users/current/"));
    channel.sendRequest(request);
    ASSERT_TRUE(cloudtest::waitFor([&] { return calls == 1; }));
    EXPECT_EQ(body, R"({"uuid":"u-1","email":"ada+1@example.com"})");
}
