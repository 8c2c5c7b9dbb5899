/*
 * Runs the account, organization, satellite and reachability calls of the cloud client against
 * HTTP servers on the loopback interface. The fixture starts an account server, points the
 * AccountHost setting at it, signs one user in and hands the signed-in service to the API provider
 * whose calls are tested. Replies arrive through callbacks that write into locals of the test, so
 * a test waits on a counter or list before it reads them. Tests change host settings while objects
 * are alive to play a refused, silent or absent server. The last test needs none of this and
 * checks the QML module instead.
 */
#include "cloud/testing/CloudTestSupport.h"

#include "cloud/api/CommonAPI.h"
#include "cloud/common/CloudSettings.h"
#include "cloud/entities/CloudChannel.h"
#include "cloud/helpers/ReachabilityProbe.h"
#include "cloud/api/OrganizationsAPI.h"
#include "cloud/models/OrganizationModel.h"
#include "cloud/services/AuthenticationService.h"
#include "cloud/services/CloudAPIProvider.h"
#include "cloud/services/ServiceAccessibilityChecker.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace cloud::services {
// Gives the tests a checker with short periods and a view of its probing state. The numbers are
// milliseconds, in the order online period, offline period, probe deadline. The object is built
// with a plain new inside this struct because std::make_unique would call the constructor from
// library code, which does not share the access this struct has.
struct ServiceAccessibilityCheckerTestAccess {
    static ServiceAccessibilityChecker::Timing timing(int online, int offline, int probe) { return {online, offline, probe}; }
    static std::unique_ptr<ServiceAccessibilityChecker> make(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                             ServiceAccessibilityChecker::Timing timing)
    {
        return std::unique_ptr<ServiceAccessibilityChecker>(new ServiceAccessibilityChecker(provider, nullptr, timing));
    }
    static bool isProbing(const ServiceAccessibilityChecker& checker) { return checker.isProbing(); }
};
} // namespace cloud::services

// Registers the statically linked QML plugin. The macro has to stand at global scope, outside the
// namespaces, and the QML module test at the end relies on the import.
Q_IMPORT_QML_PLUGIN(com_kwarel_CloudPlugin)

using cloud::GenericStatus;
using cloud::entities::Organization;
using cloud::testing::LoopbackAccountCloud;

namespace {
// These must stay well-formed UUIDs, since the model test parses them into QUuid; they differ in
// the last digit only.
const char* kOrgA = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const char* kOrgB = "3f2504e0-4f89-11d3-9a0c-0305e82c3302";
const char* kOrgC = "3f2504e0-4f89-11d3-9a0c-0305e82c3303";

// Goes through the JSON constructor with the same keys the server's listing uses, so the model
// test sees objects of the same shape as parsed ones.
Organization organization(const char* uuid, const char* name)
{
    return Organization(QJsonObject{{"uuid", uuid}, {"company_name", name}});
}
} // namespace

class CloudApiTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        cloud = std::make_unique<LoopbackAccountCloud>();
        // The user record carries the uuid U-1, and 42 is the numeric id that the id lookup below
        // has to return for it.
        cloud->addAccount({"ada@example.com", "pw", R"({"uuid":"U-1","email":"ada@example.com","is_confirmed":true})", 42});
        // The server's address is known only once it runs, and the sign-in below goes to this
        // host, so the setting has to come between the two.
        setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
        auth = std::make_unique<cloud::services::AuthenticationService>();
        // A failed assertion here ends SetUp before the provider exists, and GoogleTest then skips
        // the test body. TearDown still runs, and resetting an empty pointer does nothing.
        ASSERT_TRUE(cloudtest::signIn(*auth, "ada@example.com", "pw"));
        provider = std::make_unique<cloud::services::CloudAPIProvider>(auth.get());
    }
    void TearDown() override
    {
        // The provider was given a raw pointer to the authentication service, so it has to go
        // first. The server lives on until the fixture itself is destroyed.
        provider.reset();
        auth.reset();
        CloudServerTest::TearDown();
    }
    // Declared in order of dependence: members are destroyed in reverse, so the server outlasts
    // the objects that talk to it.
    std::unique_ptr<LoopbackAccountCloud> cloud;
    std::unique_ptr<cloud::services::AuthenticationService> auth;
    std::unique_ptr<cloud::services::CloudAPIProvider> provider;
};

TEST_F(CloudApiTest, UserRecordsAndIdChecks)
{
    QObject context;
    // Starting from an error value means that SUCCESS can only have come from the callback.
    GenericStatus status = GenericStatus::OTHER_ERROR;
    cloud::entities::UserInfo user;
    int done = 0;
    provider->commonAPI()->retrieveUserInfo(&context, [&](GenericStatus s, cloud::entities::UserInfo u) {
        status = s;
        user = u;
        ++done;
    });
    ASSERT_TRUE(cloudtest::waitFor([&] { return done == 1; }));
    EXPECT_EQ(status, GenericStatus::SUCCESS);
    EXPECT_EQ(user.uuid(), "U-1");

    // The uuid is matched with its case: "U-1" gives 42, while "u-1" ends as OTHER_ERROR with id
    // 0.
    const struct {
        QString uuid;
        GenericStatus status;
        int id;
    } cases[] = {{"U-1", GenericStatus::SUCCESS, 42}, {"u-1", GenericStatus::OTHER_ERROR, 0}};
    for (const auto& c : cases) {
        // The start value -1 differs from both expected ids, so the 0 of the failing case is known
        // to be passed by the callback and not left over.
        int id = -1;
        done = 0;
        provider->commonAPI()->retrieveUserId(c.uuid, &context, [&](GenericStatus s, int i) {
            status = s;
            id = i;
            ++done;
        });
        ASSERT_TRUE(cloudtest::waitFor([&] { return done == 1; }));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(id, c.id);
    }
}

TEST_F(CloudApiTest, MixpanelBulkSendsArrayAndConfirmationEmailBody)
{
    QObject context;
    // Both calls run at the same time and share this counter, so the test does not depend on which
    // reply comes first.
    int done = 0;
    GenericStatus status = GenericStatus::OTHER_ERROR;
    // An empty event list still has to go out as a JSON array, "[]", and not as an empty body or
    // an object.
    provider->commonAPI()->sendMixpanelEvents({}, &context, [&](GenericStatus s) { status = s; ++done; });
    provider->commonAPI()->resendConfirmationEmail("ada@example.com", &context, [&](GenericStatus) { ++done; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return done == 2; }));
    EXPECT_EQ(status, GenericStatus::SUCCESS);
    EXPECT_EQ(cloud->requestsTo("/events_proxy/api/v3/mp-bulk/").at(0).body, "[]");
    // The body is compared as text. QJsonObject keeps its keys sorted, so "email" comes before
    // "flow" whatever the order of insertion.
    EXPECT_EQ(cloud->requestsTo("/accounts/api/v3/resend-verification-email/").at(0).body,
              R"({"email":"ada@example.com","flow":"tillora"})");
}

TEST_F(CloudApiTest, OrganizationPagesFollowNextOnTheSameOriginOnly)
{
    const std::string base = cloud->baseUrl();
    // A second server on another port is another origin. It would answer with a valid final page,
    // so following the foreign link would show up both as a success and as a recorded request.
    tillora::testing::LoopbackHttpServer pages([&](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.body = R"({"next":null,"results":[{"uuid":"x"}]})";
        return r;
    });
    QObject context;
    // The first listing yields "A" and its second page "B", so two entries. A link to the other
    // origin fails the whole call with an empty list, and a document without "results" is a JSON
    // error, even though its "next" is a valid null.
    const struct {
        std::string listing;
        GenericStatus status;
        int count;
    } cases[] = {
        {R"({"next":"BASE/accounts/api/v3/organizations/?page=2","results":[{"uuid":"A","company_name":"a"}]})",
         GenericStatus::SUCCESS, 2},
        {R"({"next":"OTHER/steal","results":[]})", GenericStatus::OTHER_ERROR, 0},
        {R"({"next":null})", GenericStatus::JSON_ERROR, 0},
    };
    for (const auto& c : cases) {
        // The table is constant and the ports are known only at run time, so the placeholders are
        // replaced in a copy.
        std::string listing = c.listing;
        if (auto p = listing.find("BASE"); p != std::string::npos)
            listing.replace(p, 4, base);
        if (auto p = listing.find("OTHER"); p != std::string::npos)
            listing.replace(p, 5, pages.baseUrl());
        // The second page (same path with a query) answers the final page.
        cloud->organizationsJson = listing;
        int done = 0;
        GenericStatus status = GenericStatus::OTHER_ERROR;
        QList<Organization> list;
        // Only the paged case expects two entries, so the count serves to pick it out.
        if (c.count == 2) {
            // Page one carries a next link; page two is served by a failure override with 200.
            cloud->failPath("/accounts/api/v3/organizations/?page=2", 200,
                            R"({"next":null,"results":[{"uuid":"B","company_name":"b"}]})");
        }
        provider->organizationsAPI()->retrieveOrganizations(&context, [&](GenericStatus s, QList<Organization> l) {
            status = s;
            list = l;
            ++done;
        });
        ASSERT_TRUE(cloudtest::waitFor([&] { return done == 1; }));
        EXPECT_EQ(status, c.status) << c.listing;
        EXPECT_EQ(list.size(), c.count) << c.listing;
        // The override for page two must not carry over into the next case.
        cloud->clearFailures();
    }
    // Checked after all cases, so it covers every listing: no request may have reached the other
    // origin.
    EXPECT_TRUE(pages.requests().empty());
}

TEST_F(CloudApiTest, OrganizationModelPreselectsStoredThenDefault)
{
    cloud::models::OrganizationModel model;
    QSignalSpy selected(&model, &cloud::models::OrganizationModel::selectedOrganizationChanged);
    // An empty list selects nothing, and as the index stays at -1 there is no signal either.
    model.setOrganizations({});
    EXPECT_EQ(model.selectedIndex(), -1);
    EXPECT_EQ(selected.count(), 0);
    // The stored organization wins over the list order: C is the third entry, so index 2 is
    // expected although A comes first. Going from -1 to 2 emits the signal once, with the id as a
    // QUuid.
    organization(kOrgC, "c").saveToSettings();
    model.setOrganizations({organization(kOrgA, "a"), organization(kOrgB, "b"), organization(kOrgC, "c")});
    EXPECT_EQ(model.selectedIndex(), 2);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toUuid(), QUuid::fromString(QString(kOrgC)));
    // The stored choice has to be cleared first, otherwise it would still compete with the user's
    // default. With only the default B left, the list A, B gives index 1.
    cloud::common::CloudSettings::instance()->clearOrganization();
    cloud::entities::UserInfo(QJsonObject{{"uuid", "u"}, {"default_organization", kOrgB}}).saveToSettings();
    model.setOrganizations({organization(kOrgA, "a"), organization(kOrgB, "b")});
    EXPECT_EQ(model.selectedIndex(), 1);
    // Selecting a row is not enough for the settings; this call writes B there, and the static
    // getter reads it back.
    model.saveSelectedOrganization();
    EXPECT_EQ(Organization::selectedOrganizationId(), kOrgB);
    // Row 0 is read while row 1 is selected, so data() has to follow the index it is given and not
    // the selection.
    EXPECT_EQ(model.data(model.index(0), cloud::models::OrganizationModel::CompanyNameRole).toString(), "a");
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.selectedIndex(), -1);
}

// Covers the three ways a probe can end: a reply, a refused connection and silence until the
// deadline. Each must call back exactly once.
TEST_F(CloudApiTest, IsAliveAnswersOnceOnReplyRefusalOrTimeout)
{
    QObject context;
    std::vector<bool> answers;
    provider->isAlive(&context, [&](bool alive) { answers.push_back(alive); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);

    // The provider's probe with a deadline a test can wait for: the same check on a channel
    // without token, as the provider holds it.
    cloud::entities::CloudChannel channel(nullptr, false, true);
    // The deadline of 300 ms is fixed here, and the waits below are chosen around it.
    const auto isAlive = [&](QObject* on, std::function<void(bool)> callback) {
        cloud::helpers::probeReachability(channel, on, 300, std::move(callback));
    };
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused at once and not by the deadline.
    setDeployment("AccountHost", "http://127.0.0.1:1");
    answers.clear();
    isAlive(&context, [&](bool alive) { answers.push_back(alive); });
    // The condition is never true, so this just runs the event loop for 600 ms. That is past the
    // 300 ms deadline, so a second answer from the timer after the refusal would be counted.
    cloudtest::waitFor([] { return false; }, 600);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);

    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    setDeployment("AccountHost", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    answers.clear();
    QElapsedTimer clock;
    clock.start();
    isAlive(&context, [&](bool alive) { answers.push_back(alive); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return answers.size() == 1; }));
    // The lower bound shows that the deadline ended the probe and not an early error. It lies 50
    // ms below the 300 ms deadline to leave room for timer rounding.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_FALSE(answers[0]);
    // Keeps the loop running after the answer, so that a late second one, for instance from the
    // aborted request, would be seen.
    cloudtest::waitFor([] { return false; }, 300);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(CloudApiTest, SatelliteTokenAndQuotaReplies)
{
    // The server's handler reads this string by reference, so assigning to it later changes the
    // next quota reply without a new server.
    std::string quotaBody = "12.5";
    tillora::testing::LoopbackHttpServer satellite([&](const tillora::testing::HttpRequest& r) {
        tillora::testing::HttpResponse response;
        response.body = r.target == "/tokens" ? "<html>not json</html>" : quotaBody;
        return response;
    });
    setDeployment("SatelliteHost", QString::fromStdString(satellite.baseUrl()));
    QObject context;
    int done = 0;
    // Filled beforehand so that the empty object expected below must have come from the callback.
    // A token reply that is not JSON still counts as SUCCESS, with an empty object.
    QJsonObject token{{"x", 1}};
    provider->thirdPartyServicesAPI()->getSentinelHubToken(&context, [&](GenericStatus s, QJsonObject t) {
        EXPECT_EQ(s, GenericStatus::SUCCESS);
        token = t;
        ++done;
    });
    std::vector<double> quotas;
    provider->thirdPartyServicesAPI()->getSentinelHubQuota(3, &context, [&](GenericStatus, double q) { quotas.push_back(q); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return done == 1 && quotas.size() == 1; }));
    EXPECT_TRUE(token.isEmpty());
    EXPECT_EQ(quotas[0], 12.5);
    // The quota reply has to be a bare number: "12.5" gives 12.5, while the same number wrapped in
    // an object gives 0.0.
    quotaBody = R"({"quota": 12.5})";
    provider->thirdPartyServicesAPI()->getSentinelHubQuota(3, &context, [&](GenericStatus, double q) { quotas.push_back(q); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return quotas.size() == 2; }));
    EXPECT_EQ(quotas[1], 0.0);
    // The last recorded request is the second quota call, which must carry its argument 3 in a
    // JSON body and the signed-in user's bearer token.
    const auto requests = satellite.requests();
    EXPECT_EQ(requests.back().body, R"({"quota":3})");
    EXPECT_NE(requests.back().headers.at("authorization").find("Bearer "), std::string::npos);
}

TEST_F(CloudApiTest, AccessibilityCheckerReportsChangesOnly)
{
    const auto timing = cloud::services::ServiceAccessibilityCheckerTestAccess::timing(1000, 200, 500);
    // Declared outside the block because both checkers report into it, one after the other.
    std::vector<bool> changes;
    {
        cloudtest::LogCapture log;
        // The block ends this checker before the host changes, so the later entries in the list
        // come from the second checker alone.
        auto made = cloud::services::ServiceAccessibilityCheckerTestAccess::make(auth.get(), timing);
    auto& checker = *made;
        QObject::connect(&checker, &cloud::services::ServiceAccessibilityChecker::isOnlineChanged,
                         [&](bool online) { changes.push_back(online); });
        // The checker starts online and its probes succeed, so nothing has changed and no signal
        // may come.
        cloudtest::waitFor([] { return false; }, 700);
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(checker.isOnline());
        EXPECT_GE(cloud->requestsTo("/").size(), 2u);
        // The probes go out on a channel without token that logs what it sends.
        EXPECT_TRUE(log.contains("CloudChannel: sending request to: ")) << log.text();
    }
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // This server takes connections but never answers, so a probe can only fail by its 500 ms
    // deadline, not by a refusal.
    setDeployment("AccountHost", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    auto made = cloud::services::ServiceAccessibilityCheckerTestAccess::make(auth.get(), timing);
    auto& checker = *made;
    QObject::connect(&checker, &cloud::services::ServiceAccessibilityChecker::isOnlineChanged,
                     [&](bool online) { changes.push_back(online); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return !changes.empty(); }, 3000));
    // Leaves time for further probes to fail. Comparing the whole list afterwards shows that a
    // lasting outage is reported once.
    cloudtest::waitFor([] { return false; }, 600);
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The running checker has to pick up the changed host by itself; the list then grows from
    // {false} to {false, true}.
    setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
    ASSERT_TRUE(cloudtest::waitFor([&] { return changes.size() == 2; }, 3000));
    EXPECT_TRUE(changes[1]);
}

// Without an account host every probe fails: the checker starts online, says offline once, and
// keeps probing every offline period without a further signal; nothing reaches the server. A host
// taken away while it runs is told as one change to offline.
TEST_F(CloudApiTest, AccessibilityCheckerWithoutHostGoesOfflineOnce)
{
    const auto timing = cloud::services::ServiceAccessibilityCheckerTestAccess::timing(300, 100, 80);
    // Counted before the checker exists, because the comparison below needs the number of new
    // requests and not the total.
    const size_t before = cloud->requestsTo("/").size();
    {
        setDeployment("AccountHost", QString());
        auto made = cloud::services::ServiceAccessibilityCheckerTestAccess::make(auth.get(), timing);
        auto& checker = *made;
        std::vector<bool> changes;
        QObject::connect(&checker, &cloud::services::ServiceAccessibilityChecker::isOnlineChanged,
                         [&](bool online) { changes.push_back(online); });
        // Read before the event loop has run, so this is the initial state and not the result of a
        // probe.
        EXPECT_TRUE(checker.isOnline());
        ASSERT_TRUE(cloudtest::waitFor([&] { return !changes.empty(); }, 2000));
        cloudtest::waitFor([] { return false; }, 1000); // ten offline periods
        EXPECT_EQ(changes, std::vector<bool>{false});
        EXPECT_FALSE(checker.isOnline());
        // Being offline must not stop the probing, or the checker could never notice that the host
        // is back.
        EXPECT_TRUE(cloud::services::ServiceAccessibilityCheckerTestAccess::isProbing(checker));
    }
    EXPECT_EQ(cloud->requestsTo("/").size(), before);

    setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
    auto made = cloud::services::ServiceAccessibilityCheckerTestAccess::make(auth.get(), timing);
    auto& checker = *made;
    std::vector<bool> changes;
    QObject::connect(&checker, &cloud::services::ServiceAccessibilityChecker::isOnlineChanged,
                     [&](bool online) { changes.push_back(online); });
    // Waits until a probe has reached the server, so that the host is taken away from a checker
    // that is at work and online.
    ASSERT_TRUE(cloudtest::waitFor([&] { return cloud->requestsTo("/").size() > before; }, 2000));
    EXPECT_TRUE(checker.isOnline());
    setDeployment("AccountHost", QString());
    ASSERT_TRUE(cloudtest::waitFor([&] { return !checker.isOnline(); }, 2000));
    // Covers several offline periods of 100 ms, in which the failure must not be reported again.
    cloudtest::waitFor([] { return false; }, 800);
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST(CloudQmlModule, OrganizationModelIsKnownButNotCreatable)
{
    // This test has no fixture, so it asks for the application object itself before it uses the
    // QML engine.
    cloudtest::application();
    QFile qmldir(":/com/kwarel/Cloud/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    const QByteArray text = qmldir.readAll();
    // These lines are searched in the qmldir file compiled into the resources, and a failure names
    // the line that is absent.
    for (const char* line : {"module com.kwarel.Cloud", "linktarget cloudplugin", "optional plugin cloudplugin",
                             "classname com_kwarel_CloudPlugin", "typeinfo cloud.qmltypes", "prefer :/com/kwarel/Cloud/"})
        EXPECT_TRUE(text.contains(line)) << line;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Compiled from memory; the URL only gives the text a base address and a name for error
    // messages.
    component.setData("import QtQml\nimport com.kwarel.Cloud\nQtObject { property var m: OrganizationModel {} }",
                      QUrl("qrc:/test.qml"));
    // The caller owns what create() returns. Here it has to be null, because the type is
    // registered for use in QML but not for creation there.
    std::unique_ptr<QObject> object(component.create());
    EXPECT_FALSE(object);
    EXPECT_TRUE(component.errorString().contains("Only creatable in c++")) << component.errorString().toStdString();
}
