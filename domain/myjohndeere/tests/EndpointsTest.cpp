#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "MyJohnDeereTestSupport.h"

#include "cloud/entities/CloudChannel.h"
#include "myjohndeere/helpers/Endpoints.h"

using cloud::GenericStatus;
using cloud::entities::CloudRequest;
// The channel's running requests as its tests read them.
struct CloudChannelProbe {
    static bool isRunning(const cloud::entities::CloudChannel& c, const QUuid& id) { return c.m_running.contains(id); }
    static int runningCount(const cloud::entities::CloudChannel& c) { return int(c.m_running.size()); }
};

namespace urls = myjohndeere::helpers::urlGenerator;
namespace req = myjohndeere::helpers::requestGenerator;

class EndpointsTest : public MyJohnDeereServerTest {
protected:
    // Sends one creating POST and waits for its answer.
    std::pair<GenericStatus, QString> post(bool returnLocation)
    {
        std::optional<std::pair<GenericStatus, QString>> result;
        QObject context;
        cloud::entities::CloudChannel channel(&auth, true, true);
        req::sendToApi(channel, req::generatePostRequest(
                                    urls::filesUrl("org 1/2"), QJsonObject{{"name", "a.zip"}},
                                    [&](const CloudRequest&, GenericStatus s, QByteArray a) { result.emplace(s, QString::fromUtf8(a)); },
                                    &context, returnLocation));
        EXPECT_TRUE(cloudtest::waitFor([&] { return result.has_value(); }));
        return result.value_or(std::make_pair(GenericStatus::CANCELED, QString()));
    }
};

TEST_F(EndpointsTest, AddressesFollowTheEnvironmentSetting)
{
    const QString base = QString::fromStdString(center.baseUrl());
    EXPECT_EQ(urls::apiBaseUrl(), base + "/platform");
    EXPECT_EQ(urls::currentUserUrl(), base + "/platform/users/@currentUser?itemLimit=100");
    const QUuid field("aaaaaaaa-1111-4222-8333-444455556666");
    EXPECT_EQ(urls::boundaryListUrl("42", field),
              base + "/platform/organizations/42/fields/aaaaaaaa-1111-4222-8333-444455556666/boundaries?itemLimit=100&recordFilter=all");
    EXPECT_EQ(urls::boundariesUrl("42", field), base + "/platform/organizations/42/fields/aaaaaaaa-1111-4222-8333-444455556666/boundaries");
    EXPECT_EQ(urls::partnershipPermissionsUrl(field), base + "/platform/partnerships/aaaaaaaa-1111-4222-8333-444455556666/permissions");
    EXPECT_EQ(urls::mapLayersUrl("L"), "L/mapLayers");
    EXPECT_EQ(urls::fileResourcesUrl("M"), "M/fileResources");
    // Organisation ids from the platform stay one path segment.
    EXPECT_EQ(urls::organizationUrl("../x?y"), base + "/platform/organizations/..%2Fx%3Fy");
    EXPECT_EQ(urls::organizationConnectionUrl().toString(), base + "/connections/client-id/select-organizations");
    EXPECT_EQ(urls::authorizationUrl().toString(), base + "/oauth2/ckc40rzwzvvAtlSqB0h1/v1/authorize");
    EXPECT_EQ(urls::tokenUrl().toString(), base + "/oauth2/ckc40rzwzvvAtlSqB0h1/v1/token");

    common::helpers::CommonSettings::instance()->setValue("Development", "StagingServers", true);
    EXPECT_EQ(urls::apiBaseUrl(), base + "/sandbox/platform");
    EXPECT_TRUE(urls::organizationUrl("1").startsWith(base + "/sandbox/platform/"));
    EXPECT_TRUE(urls::contributionDefinitionUrl().startsWith(base + "/sandbox/platform/contributionDefinitions/"));
    common::helpers::CommonSettings::instance()->setValue("Development", "StagingServers", false);
    EXPECT_EQ(urls::apiBaseUrl(), base + "/platform");
}

TEST_F(EndpointsTest, NothingIsConfiguredByDefault)
{
    auto* settings = myjohndeere::common::MyJohnDeereDeploymentSettings::instance();
    EXPECT_TRUE(urls::isSignInConfigured());
    for (const char* key : {"MyJohnDeereSignInHost", "MyJohnDeereApiHost", "MyJohnDeereClientId", "MyJohnDeereConnectionsHost"})
        settings->remove("Deployment", key);
    EXPECT_FALSE(urls::isSignInConfigured());
    EXPECT_TRUE(urls::organizationConnectionUrl().isEmpty());
    EXPECT_FALSE(urls::isApiUrl(QUrl(urls::organizationsUrl())));
}

TEST_F(EndpointsTest, TokensGoOnlyToTheConfiguredApiHost)
{
    const QString base = QString::fromStdString(center.baseUrl());
    struct Case {
        QString url;
        bool allowed;
    };
    const QString port = QString::number(center.baseUrl().empty() ? 0 : QUrl(base).port());
    for (const Case& c : {Case{base + "/platform/organizations", true}, Case{base + "/elsewhere", true},
                          Case{"http://127.0.0.2:" + port + "/platform", false}, Case{"http://127.0.0.1:1/platform", false},
                          Case{"https://evil.example/platform", false}, Case{"ftp://127.0.0.1:" + port + "/x", false},
                          Case{"/platform/organizations", false}, Case{"http://user@127.0.0.1:" + port + "/x", false}})
        EXPECT_EQ(urls::isApiUrl(QUrl(c.url)), c.allowed) << c.url.toStdString();
    auto* settings = myjohndeere::common::MyJohnDeereDeploymentSettings::instance();
    settings->setApiHost("http://api.example");  // plain http off loopback never carries a token
    EXPECT_FALSE(urls::isApiUrl(QUrl("http://api.example/platform/organizations")));
    settings->setApiHost("https://api.example/");
    EXPECT_TRUE(urls::isApiUrl(QUrl("https://api.example/platform/organizations/1/files")));
    EXPECT_FALSE(urls::isApiUrl(QUrl("http://api.example/platform/organizations/1/files")));
    EXPECT_FALSE(urls::isApiUrl(QUrl("https://api.example.evil/platform")));
}

TEST_F(EndpointsTest, CreatingPostAnswersWithTheLocationInAnyLetterCase)
{
    for (const char* name : {"Location", "LOCATION", "location"}) {
        center.locationHeaderName = name;
        const auto [status, location] = post(true);
        EXPECT_EQ(status, GenericStatus::SUCCESS) << name;
        EXPECT_TRUE(location.startsWith(QString::fromStdString(center.baseUrl()) + "/platform/organizations/org%201%2F2/files/created-"))
            << location.toStdString();
    }
    center.omitLocation = true;
    EXPECT_EQ(post(true), std::make_pair(GenericStatus::OTHER_ERROR, QString()));
    EXPECT_EQ(post(false).first, GenericStatus::SUCCESS);
    center.failPrefix("/platform/organizations", 500);
    const auto failed = post(true);
    EXPECT_NE(failed.first, GenericStatus::SUCCESS);
    EXPECT_TRUE(failed.second.isEmpty());

    const auto sent = center.requestsWith("POST", "/files");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].headers.at("accept"), "application/vnd.deere.axiom.v3+json");
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/vnd.deere.axiom.v3+json");
    EXPECT_EQ(sent[0].headers.at("authorization"), "Bearer bearer-token");
    EXPECT_EQ(sent[0].headers.count("x-request-id"), 1u);
    EXPECT_EQ(mjdtest::parse(sent[0].body).value("name").toString(), "a.zip");
}

TEST_F(EndpointsTest, RefusedAddressNeverLeavesTheProgram)
{
    std::optional<GenericStatus> status;
    QObject context;
    cloud::entities::CloudChannel channel(&auth, true, true);
    req::sendToApi(channel, req::generateGetRequest("https://elsewhere.example/platform", {},
                                                    [&](const CloudRequest&, GenericStatus s, QByteArray) { status = s; }, &context));
    ASSERT_TRUE(cloudtest::waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, GenericStatus::OTHER_ERROR);
    EXPECT_EQ(CloudChannelProbe::runningCount(channel), 0);
}
