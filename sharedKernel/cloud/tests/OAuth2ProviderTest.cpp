/*
 * Drives the OAuth2 provider through sign-in, refresh and logout against a local HTTP server
 * acting as the token endpoint. A lambda takes the browser's place and goes from the authorization
 * URL straight to the redirect address. The server's handler decides each reply from the posted
 * form and the fixture's fields, so a test must set those before the call that triggers the
 * exchange. Outcomes arrive later through signals or callbacks, hence the waiting before they are
 * checked.
 */
#include "cloud/testing/CloudTestSupport.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include "cloud/testing/O2AuthenticationProviderTestAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

using cloud::GenericStatus;
using cloud::entities::OAuth2TokenBase;
using cloud::services::O2AuthenticationProvider;
using cloud::testing::LoopbackAccountCloud;

namespace {

// Keeps the token in memory and only counts saves. The count is reached through a pointer because
// the provider owns the token while the test still needs the number; the counter must outlive the
// token.
struct MemoryToken : OAuth2TokenBase {
    int* saves;
    explicit MemoryToken(int* s) : saves(s) {}
    void load() override {}
    void save() override { ++*saves; }
};

} // namespace

class OAuth2ProviderTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        // The handler reads the fixture's fields when a request arrives, not when it is created,
        // so one server can serve several phases of a test.
        server = std::make_unique<tillora::testing::LoopbackHttpServer>([this](const tillora::testing::HttpRequest& r) {
            tillora::testing::HttpResponse response;
            response.headers["Content-Type"] = "application/json";
            const auto form = LoopbackAccountCloud::parseForm(r.body);
            // A field that was not sent reads as an empty string, so the comparisons below simply
            // fail where at() would throw.
            auto field = [&](const char* n) { return form.count(n) ? form.at(n) : std::string(); };
            std::string issued;
            // The digit tells which grant produced a pair: the code exchange hands out at-1 and
            // rt-1, a refresh at-2 and rt-2. If neither matches, issued stays empty and the reply
            // is a 400.
            if (field("grant_type") == "authorization_code" && field("code") == "abc" && field("client_id") == "jd-client")
                issued = "1";
            else if (field("grant_type") == "refresh_token" && field("refresh_token") == refreshAccepted)
                issued = "2";
            if (issued.empty() || refuse) {
                response.status = 400;
                response.reason = "Bad Request";
                response.body = R"({"error":"invalid_grant"})";
                return response;
            }
            if (delayMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            // Still a reply with status 200, but with no access_token in it.
            if (withoutToken) {
                response.body = R"({"token_type":"Bearer"})";
                return response;
            }
            response.body = R"({"access_token":"at-)" + issued + R"(","refresh_token":"rt-)" + issued +
                            R"(","expires_in":3600,"token_type":"Bearer"})";
            return response;
        });
        settings.clientId = "jd-client";
        settings.clientSecret = "jd-secret";
        settings.scope = "ag1 offline_access";
        settings.requestUrl = QString::fromStdString(server->baseUrl() + "/authorize");
        settings.tokenUrl = QString::fromStdString(server->baseUrl() + "/token");
        settings.replyContent = "You may close this page.";
        // No fixed port is demanded, so the redirect address has to be taken from the
        // authorization URL at run time.
        settings.localPort = 0;
    }
    std::unique_ptr<O2AuthenticationProvider> provider()
    {
        auto p = std::make_unique<O2AuthenticationProvider>(std::make_unique<MemoryToken>(&saves), settings);
        // The "browser": follows the authorization page straight back to the redirect address.
        cloud::services::O2AuthenticationProviderTestAccess::setBrowserOpener(*p, [this](const QUrl& url) {
            // Kept so that a test can inspect what the provider would have shown to a browser.
            authorizationUrl = url;
            const QUrlQuery query(url);
            // The redirect address is itself percent-encoded inside the query and must be fully
            // decoded before it can serve as a URL.
            QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            // The state goes back unchanged, as OAuth2 has the client use it to match the answer
            // to its own request.
            redirect.setQuery(QStringLiteral("code=%1&state=%2").arg(code, query.queryItemValue("state")));
            browser.get(QNetworkRequest(redirect));
        });
        return p;
    }
    std::unique_ptr<tillora::testing::LoopbackHttpServer> server;
    cloud::services::OAuth2Settings settings;
    QNetworkAccessManager browser;
    QUrl authorizationUrl;
    // The server accepts only "abc"; any other value makes the code exchange fail.
    QString code = "abc";
    // The one refresh token the server honours. It equals what the code exchange hands out, so a
    // refresh after sign-in works without further setup.
    std::string refreshAccepted = "rt-1";
    bool refuse = false;
    bool withoutToken = false;
    int delayMs = 0;
    int saves = 0;
};

TEST_F(OAuth2ProviderTest, BrowserSignInThenOneRefreshForAllWaiters)
{
    auto p = provider();
    QSignalSpy authenticated(p.get(), &O2AuthenticationProvider::authenticated);
    p->authorize();
    EXPECT_TRUE(cloud::services::O2AuthenticationProviderTestAccess::callbackUrl(*p).startsWith("http://127.0.0.1:")) << cloud::services::O2AuthenticationProviderTestAccess::callbackUrl(*p).toStdString();
    ASSERT_TRUE(cloudtest::waitFor([&] { return authenticated.count() == 1; }));
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::token(*p).accessToken(), "at-1");
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::token(*p).refreshToken(), "rt-1");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(QUrlQuery(authorizationUrl).queryItemValue("client_id"), "jd-client");
    // The authorization URL passes through the browser, so the client secret must not appear in
    // it.
    EXPECT_FALSE(authorizationUrl.toString().contains("jd-secret"));

    cloud::services::O2AuthenticationProviderTestAccess::token(*p).set("at-1", "rt-1", QDateTime::currentDateTimeUtc().addSecs(100));  // about to expire
    // Holds the refresh reply back while the loop below issues three requests, so the later two
    // meet a refresh still under way and have to join it.
    delayMs = 200;
    QObject context;
    std::vector<std::pair<GenericStatus, QString>> results;
    for (int i = 0; i < 3; ++i)
        p->requestAccessToken(&context, [&](GenericStatus s, QString t) { results.emplace_back(s, t); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return results.size() == 3; }));
    for (const auto& r : results)
        EXPECT_EQ(r, std::make_pair(GenericStatus::SUCCESS, QString("at-2")));
    // Counted at the server, because the waiters' results alone do not show how many exchanges
    // took place.
    int refreshes = 0;
    for (const auto& r : server->requests())
        refreshes += r.body.find("grant_type=refresh_token") != std::string::npos;
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::token(*p).refreshToken(), "rt-2");
    EXPECT_EQ(saves, 2);  // the refreshed pair is kept
}

TEST_F(OAuth2ProviderTest, RefusedExchangeAndRefreshEndTheirWaiters)
{
    auto p = provider();
    QSignalSpy failed(p.get(), &O2AuthenticationProvider::loginFailed);
    code = "wrong";
    p->authorize();
    ASSERT_TRUE(cloudtest::waitFor([&] { return failed.count() == 1; }));
    EXPECT_EQ(saves, 0);

    // The token has expired and rt-x is not the refresh token the server accepts, so the request
    // leads to a 400. The waiter must still be called, here with NETWORK_ERROR, or the wait below
    // would run out.
    cloud::services::O2AuthenticationProviderTestAccess::token(*p).set("old", "rt-x", QDateTime::currentDateTimeUtc().addSecs(-5));
    QObject context;
    std::vector<GenericStatus> statuses;
    p->requestAccessToken(&context, [&](GenericStatus s, QString) { statuses.push_back(s); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return statuses.size() == 1; }));
    EXPECT_EQ(statuses[0], GenericStatus::NETWORK_ERROR);

    p->logout();
    EXPECT_FALSE(p->isTokenValid());
    p->requestAccessToken(&context, [&](GenericStatus s, QString) { statuses.push_back(s); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return statuses.size() == 2; }));
    // No refresh token left: the refresh fails at once, like a refused one.
    EXPECT_EQ(statuses[1], GenericStatus::NETWORK_ERROR);
}

TEST(O2CachedStore, TokenKeysGoToTheTokenOthersStayInMemory)
{
    int saves = 0;
    MemoryToken token(&saves);
    cloud::entities::O2CachedStore store(&token);
    // Only the part before the dot selects the field: a value written as token.abc is read back as
    // token.other.
    store.setValue("token.abc", "A");
    EXPECT_EQ(store.value("token.other"), "A");
    store.setValue("refreshtoken.x", "R");
    EXPECT_EQ(token.refreshToken(), "R");
    // An expiry that is no number becomes second 0 of the epoch, long past, so the token asks for
    // a refresh.
    store.setValue("expires.x", "not a number");
    EXPECT_EQ(token.expiry().toSecsSinceEpoch(), 0);
    EXPECT_TRUE(token.needsRefresh());
    // A key with none of the token prefixes is held by the store itself, and a key never written
    // returns the caller's default.
    store.setValue("linked.x", "1");
    EXPECT_EQ(store.value("linked.x"), "1");
    EXPECT_EQ(store.value("missing", "d"), "d");
}

// An exchange that succeeds without handing out an access token signs nobody in and reports
// nothing: no success, no failure, nothing saved.
TEST_F(OAuth2ProviderTest, ExchangeWithoutAccessTokenEmitsNothing)
{
    auto p = provider();
    QSignalSpy authenticated(p.get(), &O2AuthenticationProvider::authenticated);
    QSignalSpy failed(p.get(), &O2AuthenticationProvider::loginFailed);
    withoutToken = true;
    p->authorize();
    // With no signal to wait for, the exchange showing up among the server's requests marks the
    // earliest point at which silence means anything.
    ASSERT_TRUE(cloudtest::waitFor([&] {
        for (const auto& r : server->requests())
            if (r.body.find("grant_type=authorization_code") != std::string::npos)
                return true;
        return false;
    }));
    // The condition is never true, so this waits out its whole limit and gives the provider time
    // to handle the reply. Without it, the zero counts below could be read too early.
    cloudtest::waitFor([] { return false; }, 500);
    EXPECT_EQ(authenticated.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(p->isTokenValid());
}
