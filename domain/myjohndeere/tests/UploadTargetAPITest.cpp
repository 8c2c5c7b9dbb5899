/*
 * Runs UploadTargetAPI against a local server whose replies each test sets by path, then checks
 * both the result and the requests the server saw. Replies are built as JSON text by two small
 * helpers, and the fixture turns the callback-style calls into plain return values. The listing
 * tests cover page order, failures part way, loops, the page limit, links to another host and odd
 * bodies. Others check how partnerships, permissions and boundary names are filtered, that a
 * destroyed context silences the callback, and that tokens survive a save and load without lying
 * readable on disk.
 */
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "MyJohnDeereTestSupport.h"

#include "myjohndeere/api/UploadTargetAPI.h"
#include "myjohndeere/entities/OAuth2Token.h"

#include <QDirIterator>

using cloud::GenericStatus;
using myjohndeere::api::UploadTargetAPI;
using namespace myjohndeere::entities;

namespace {

// The values go in as raw text without their own brackets, so several items must already be joined
// by commas, and an empty string gives an empty page. An empty next gives an empty links array,
// which marks the last page.
std::string page(const std::string& values, const std::string& next = {})
{
    // The self link stands before nextPage, so code that took the first link instead of looking at
    // rel would ask for "x".
    std::string links = next.empty() ? "[]" : R"([{"rel":"self","uri":"x"},{"rel":"nextPage","uri":")" + next + R"("}])";
    return R"({"links":)" + links + R"(,"values":[)" + values + "]}";
}

// Nothing is escaped here, so id and name must not contain quotes or backslashes.
std::string client(const char* id, const char* name) { return std::string(R"({"@type":"Client","id":")") + id + R"(","name":")" + name + R"("})"; }

} // namespace

class UploadTargetAPITest : public MyJohnDeereServerTest {
protected:
    // T cannot be deduced from a lambda, so callers name it, as in wait<QString>(...).
    template <class T>
    std::pair<GenericStatus, T> wait(const std::function<void(std::function<void(GenericStatus, T)>)>& call)
    {
        // Stays empty until the callback runs, which is what the wait below polls for.
        std::optional<std::pair<GenericStatus, T>> result;
        int calls = 0;
        call([&](GenericStatus s, T v) {
            ++calls;
            result.emplace(s, v);
        });
        EXPECT_TRUE(cloudtest::waitFor([&] { return result.has_value(); }));
        // The predicate is never true, so this runs to its time limit and gives a wrongly repeated
        // callback the chance to arrive before the count is checked.
        cloudtest::waitFor([] { return false; }, 50);
        EXPECT_EQ(calls, 1);
        // Without an answer the caller gets CANCELED and an empty value, so its own checks fail
        // normally instead of reading an empty optional.
        return result.value_or(std::make_pair(GenericStatus::CANCELED, T()));
    }
    std::pair<GenericStatus, QList<Client>> clients()
    {
        return wait<QList<Client>>([&](auto cb) { targets.getClients("org1", &context, cb); });
    }
    std::string full(const std::string& path) const { return center.baseUrl() + path; }

    // Declared before targets and therefore destroyed after it, so the context outlives the API
    // object that was given it.
    QObject context;
    UploadTargetAPI targets{&auth};
};

TEST_F(UploadTargetAPITest, ThreePagesAreReadInOrderFollowingTheLinksAsSent)
{
    cloudtest::LogCapture log;
    // The Farm entry has another @type and no id. It must be left out, so this page adds one
    // client, not two.
    center.route(api("/organizations/org1/clients?itemLimit=100"),
                 page(client("11111111-1111-4111-8111-111111111111", "b") + R"(,{"@type":"Farm","name":"skip"})",
                      full("/platform/clientsPage2?pageOffset=1&itemLimit=100")));
    center.route("/platform/clientsPage2?pageOffset=1&itemLimit=100",
                 page(client("22222222-2222-4222-8222-222222222222", "a"), full("/platform/clientsPage3")));
    center.route("/platform/clientsPage3", page(client("33333333-3333-4333-8333-333333333333", "c")));
    const auto [status, list] = clients();
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(status, GenericStatus::SUCCESS);
    ASSERT_EQ(list.size(), 3);
    // The names arrive as b, a, c, so a list sorted by name would fail here: the order is the
    // server's.
    EXPECT_EQ(list[0].name, "b");
    EXPECT_EQ(list[1].name, "a");
    EXPECT_EQ(list[2].id, QUuid("33333333-3333-4333-8333-333333333333"));
    const auto gets = center.requestsWith("GET", "");
    ASSERT_EQ(gets.size(), 3u);
    EXPECT_EQ(gets[0].target, "/platform/organizations/org1/clients?itemLimit=100");
    EXPECT_EQ(gets[1].target, "/platform/clientsPage2?pageOffset=1&itemLimit=100");
    EXPECT_EQ(gets[0].headers.at("authorization"), "Bearer bearer-token");
    EXPECT_EQ(gets[0].headers.at("accept"), "application/vnd.deere.axiom.v3+json");
    const std::string text = log.text();
    // The first and last occurrence differ only if the message was logged at least twice, as three
    // pages with two continuations require. If it were missing, both searches would give npos and
    // the check would fail too.
    EXPECT_NE(text.find("Listing items has next page, continuing..."), text.rfind("Listing items has next page, continuing..."));
    EXPECT_NE(text.find("Listing items finished."), std::string::npos);
    // The token never reaches the log.
    EXPECT_EQ(text.find("bearer-token"), std::string::npos);
}

TEST_F(UploadTargetAPITest, AFailedLaterPageDropsTheEarlierItems)
{
    center.route(api("/organizations/org1/clients?itemLimit=100"),
                 page(client("11111111-1111-4111-8111-111111111111", "b"), full("/platform/p2")));
    center.failPrefix("/platform/p2", 401);
    const auto [status, list] = clients();
    // Only the lack of success is fixed here, not which error a 401 turns into.
    EXPECT_NE(status, GenericStatus::SUCCESS);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(UploadTargetAPITest, ALoopingOrEndlessListingEndsWithAnError)
{
    // A page linking to itself, and a chain that comes back to its first page.
    center.route(api("/organizations/org1/clients?itemLimit=100"),
                 page(client("11111111-1111-4111-8111-111111111111", "b"), full("/platform/p2")));
    // The page names itself as its successor. The repeat must be noticed before the request goes
    // out, hence exactly one GET for it below.
    center.route("/platform/p2", page("", full("/platform/p2")));
    auto [status, list] = clients();
    EXPECT_EQ(status, GenericStatus::OTHER_ERROR);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(center.requestsWith("GET", "/p2").size(), 1u);

    // Now the chain runs from the first page to p2 and back. Comparing a link with just the page
    // it stands on would miss this, so earlier pages have to be remembered too.
    center.route("/platform/p2", page("", full(api("/organizations/org1/clients?itemLimit=100"))));
    std::tie(status, list) = clients();
    EXPECT_EQ(status, GenericStatus::OTHER_ERROR);

    // Every page links to a new one: the listing stops at its page limit of 1000 pages.
    constexpr int kMaxPages = 1000;
    center.route("/platform/p2", page(""));
    // Five more pages than the limit are routed, so the listing cannot end merely because it ran
    // out of known paths.
    for (int i = 0; i < kMaxPages + 5; ++i)
        center.route("/platform/n" + std::to_string(i), page("", full("/platform/n" + std::to_string(i + 1))));
    center.route(api("/organizations/org2/clients?itemLimit=100"), page("", full("/platform/n0")));
    const auto endless = wait<QList<Client>>([&](auto cb) { targets.getClients("org2", &context, cb); });
    EXPECT_EQ(endless.first, GenericStatus::OTHER_ERROR);
    // The organisation's own first page counts towards the limit: 1 + 999 = 1000, so the last page
    // fetched is n998.
    EXPECT_EQ(center.requestsWith("GET", "/platform/n").size(), std::size_t(kMaxPages - 1));
}

TEST_F(UploadTargetAPITest, NextPageOffTheApiHostIsNotFollowed)
{
    // This second server would answer with a valid empty page, so following the link would succeed
    // and show up in its request list.
    tillora::testing::LoopbackHttpServer other([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.body = R"({"values":[]})";
        return r;
    });
    center.route(api("/organizations/org1/clients?itemLimit=100"),
                 page(client("11111111-1111-4111-8111-111111111111", "b"), other.baseUrl() + "/steal"));
    const auto [status, list] = clients();
    // The foreign link fails the whole listing; it is not treated as the last page, although one
    // client had already been read.
    EXPECT_EQ(status, GenericStatus::OTHER_ERROR);
    EXPECT_TRUE(other.requests().empty());
}

TEST_F(UploadTargetAPITest, BodiesThatAreNotPagesOfItems)
{
    center.route(api("/organizations/org1/clients?itemLimit=100"), "not json");
    EXPECT_EQ(clients().first, GenericStatus::JSON_ERROR);
    // An empty body is an empty listing, unlike text that does not parse.
    center.route(api("/organizations/org1/clients?itemLimit=100"), "");
    const auto empty = clients();
    EXPECT_EQ(empty.first, GenericStatus::SUCCESS);
    EXPECT_TRUE(empty.second.isEmpty());
    // Valid JSON without a values array is no error for a listing.
    center.route(api("/organizations/org1/clients?itemLimit=100"), "[1,2]");
    EXPECT_EQ(clients().first, GenericStatus::SUCCESS);

    // The account name needs an object to read from, so an array, which a listing accepts, is an
    // error here.
    center.route(api("/users/@currentUser?itemLimit=100"), "[]");
    auto account = wait<QString>([&](auto cb) { targets.getAccountName(&context, cb); });
    EXPECT_EQ(account, std::make_pair(GenericStatus::OTHER_ERROR, QString()));
    center.route(api("/users/@currentUser?itemLimit=100"), R"({"@type":"User","accountName":"jdoe"})");
    account = wait<QString>([&](auto cb) { targets.getAccountName(&context, cb); });
    EXPECT_EQ(account, std::make_pair(GenericStatus::SUCCESS, QString("jdoe")));
}

TEST_F(UploadTargetAPITest, PartnershipsPermissionsAndBoundaryNames)
{
    // Only the first entry may remain: the second is PENDING, the third has no toPartnership link
    // and the fourth has no links at all.
    center.route(api("/partnerships?itemLimit=100"), page(R"(
        {"@type":"Partnership","status":"ACCEPTED","links":[{"rel":"self","uri":"h/partnerships/aaaaaaaa-1111-4222-8333-444455556666"},
            {"rel":"fromPartnership","uri":"h/organizations/11"},{"rel":"toPartnership","uri":"h/organizations/22"}]},
        {"@type":"Partnership","status":"PENDING","links":[{"rel":"self","uri":"h/partnerships/bbbbbbbb-1111-4222-8333-444455556666"},
            {"rel":"fromPartnership","uri":"h/organizations/12"},{"rel":"toPartnership","uri":"h/organizations/22"}]},
        {"@type":"Partnership","status":"ACCEPTED","links":[{"rel":"self","uri":"h/partnerships/cccccccc-1111-4222-8333-444455556666"},
            {"rel":"fromPartnership","uri":"h/organizations/13"}]},
        {"@type":"Partnership","status":"ACCEPTED"})"));
    const auto partnerships = wait<QList<Partnership>>([&](auto cb) { targets.getPartnerships(&context, cb); });
    ASSERT_EQ(partnerships.second.size(), 1);
    // The id is the last part of the link's address: "h/organizations/11" gives "11".
    EXPECT_EQ(partnerships.second[0].fromOrganizationId, "11");
    EXPECT_EQ(partnerships.second[0].status, PartnershipStatus::ACCEPTED);

    const QUuid id("aaaaaaaa-1111-4222-8333-444455556666");
    // This reply has its items under permissions, not values. 4003 is approved first and revoked
    // later and must end as false, pending counts as false, and neither 9999 nor the 5001 sent as
    // a number instead of a string appears in the result.
    center.route(api("/partnerships/aaaaaaaa-1111-4222-8333-444455556666/permissions"), R"({"permissions":[
        {"@type":"Permission","permissionId":"4003","status":"approved"},
        {"@type":"Permission","permissionId":"1001","status":"pending"},
        {"@type":"Permission","permissionId":"9999","status":"approved"},
        {"@type":"Permission","permissionId":5001,"status":"approved"},
        {"@type":"Permission","permissionId":"4003","status":"revoked"}]})");
    const auto permissions = wait<QMap<QString, bool>>([&](auto cb) { targets.getPermissions(id, &context, cb); });
    EXPECT_EQ(permissions.second, (QMap<QString, bool>{{"1001", false}, {"4003", false}}));

    center.route(api("/organizations/o/fields/aaaaaaaa-1111-4222-8333-444455556666/boundaries?itemLimit=100&recordFilter=all"),
                 page(R"({"@type":"Boundary","name":"Main"},{"@type":"Boundary","name":"Old"},{"@type":"Field","name":"x"})"));
    const auto names = wait<QList<QString>>([&](auto cb) { targets.getBoundaryNames("o", id, &context, cb); });
    EXPECT_EQ(names.second, (QList<QString>{"Main", "Old"}));
}

TEST_F(UploadTargetAPITest, ADestroyedContextEndsTheListingSilently)
{
    // Holds the reply back long enough for the context to be gone when it arrives.
    center.delayMs = 200;
    center.route(api("/organizations/org1/clients?itemLimit=100"), page(client("11111111-1111-4111-8111-111111111111", "b")));
    int calls = 0;
    {
        QObject shortLived;
        targets.getClients("org1", &shortLived, [&](GenericStatus, QList<Client>) { ++calls; });
    }
    // Waits well past the 200 ms delay, so a late callback would still be counted.
    cloudtest::waitFor([] { return false; }, 600);
    EXPECT_EQ(calls, 0);
}

TEST_F(UploadTargetAPITest, TokenIsKeptEncipheredAndReadBack)
{
    OAuth2Token token;
    // Loading before anything was saved must give an empty token and an expiry of zero.
    token.load();
    EXPECT_TRUE(token.accessToken().isEmpty());
    EXPECT_EQ(token.expiry().toSecsSinceEpoch(), 0);
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(1893456000, Qt::UTC);
    // The extra 700 ms must be lost: the expiry is stored in whole seconds and comes back equal to
    // the value without them.
    token.set("access-SECRET-1", "refresh-SECRET-2", expiry.addMSecs(700));
    token.save();
    // A second object shows that the values come from storage and not from the first object's
    // memory.
    OAuth2Token again;
    again.load();
    EXPECT_EQ(again.accessToken(), "access-SECRET-1");
    EXPECT_EQ(again.refreshToken(), "refresh-SECRET-2");
    EXPECT_EQ(again.expiry(), expiry);
    EXPECT_EQ(myjohndeere::common::MyJohnDeereSettings::instance()->expiration(), 1893456000);
    // No settings file holds a token or the client secret in clear.
    QDirIterator files(QString::fromStdString(tempDir.path().string()), QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ++read;
        // Both token texts contain "SECRET", so one search covers the access and the refresh
        // token.
        EXPECT_FALSE(bytes.contains("SECRET")) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains("client+secret")) << file.fileName().toStdString();
    }
    // Without this, an empty directory would pass, since the loop would check nothing.
    EXPECT_GT(read, 0);
    // The secret must still be readable through the settings object, so its absence from the files
    // does not just mean that it was lost.
    EXPECT_EQ(myjohndeere::common::MyJohnDeereDeploymentSettings::instance()->clientSecret(), "client+secret");
}
