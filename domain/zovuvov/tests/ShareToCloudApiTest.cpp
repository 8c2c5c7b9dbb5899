// The share protocol against a loopback share cloud: methods, URLs, bodies, the bearer token,
// failed and malformed replies, and the annotation chunks of 49.
#include "ShareCloudTestSupport.h"

#include "cloud/testing/CloudTestSupport.h"
#include "zovuvov/ShareToCloudAPI.h"

#include <gtest/gtest.h>

#include <optional>

using cloud::ShareToCloudStatus;
using sharetest::waitUntil;

namespace {

// Drives ShareToCloudAPI directly, without a project or a backend. The API object is declared last
// and is therefore destroyed first, while the cloud, the token provider and the callback context
// it was given still exist.
class ShareApiTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        // Points the hosts at the loopback server before any request is made.
        cloud.configure();
        api = std::make_unique<cloud::api::ShareToCloudAPI>(&provider);
    }
    // A body that is not a JSON object yields an empty object, so the comparisons on its values
    // fail instead of crashing.
    QJsonObject body(const tillora::testing::HttpRequest& r) const
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    }
    // Posts n point features and returns the callback's status and pairs.
    std::pair<ShareToCloudStatus, CloudDataHelper::AttachmentPairs> postAnnotations(int n)
    {
        // The index goes into the name, so a feature found in a chunk tells its position in the
        // whole list.
        QJsonArray features;
        for (int i = 0; i < n; ++i)
            features.append(QJsonObject{{"type", "Feature"},
                                        {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{i, 1}}}},
                                        {"properties", QJsonObject{{"name", QString::number(i)}}}});
        std::optional<std::pair<ShareToCloudStatus, CloudDataHelper::AttachmentPairs>> result;
        // Counts the callbacks, since a sequence of several chunks must still report its end
        // exactly once.
        int calls = 0;
        api->uploadAnnotations("4711", {{"type", "FeatureCollection"}, {"features", features}}, "b", "r", "base",
                               &context, [&](ShareToCloudStatus s, const CloudDataHelper::AttachmentPairs& pairs) {
                                   ++calls;
                                   result = std::make_pair(s, pairs);
                               });
        // A fatal assertion cannot be used in a function that returns a value. After a timeout the
        // fallback below returns CANCELED, which none of the callers expects.
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        // One more pass of the event loop gives a second, unwanted callback the chance to be
        // counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return result.value_or(std::make_pair(ShareToCloudStatus::CANCELED, CloudDataHelper::AttachmentPairs{}));
    }
    // Covers all annotation posts since the test began, in the order the server recorded them, so
    // a caller has to skip those of earlier runs.
    std::vector<int> chunkSizes() const
    {
        std::vector<int> sizes;
        for (const auto& r : cloud.requestsTo("POST", "/v1/annotations/"))
            sizes.push_back(int(body(r).value("annotations").toArray().size()));
        return sizes;
    }

    sharetest::LoopbackShareCloud cloud;
    sharetest::TokenProvider provider;
    QObject context;
    std::unique_ptr<cloud::api::ShareToCloudAPI> api;
};

} // namespace

// Walks one project through create, credentials, registration and deletion, each step using the
// project returned by the first.
TEST_F(ShareApiTest, ProjectLifecycleRequests)
{
    // Starts before the first request, so the checks that secrets stay out of the log cover the
    // whole run.
    cloudtest::LogCapture log;
    std::optional<ShareToCloudStatus> created;
    cloud::entities::CloudProjectData project;
    api->createProject("Farm 2024", "WKT-TEXT", &context, [&](ShareToCloudStatus s, const auto& p) {
        created = s;
        project = p;
    });
    ASSERT_TRUE(waitUntil([&] { return created.has_value(); }));
    EXPECT_EQ(*created, ShareToCloudStatus::SUCCESS);
    EXPECT_EQ(project.id, "4711");
    EXPECT_EQ(project.s3BasePath, "uploads/p4711");
    // Read at this point because the later registration is also a POST under this prefix and would
    // be counted as well.
    const auto creates = cloud.requestsTo("POST", "/project/api/v3/projects/");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(body(creates[0]).value("name"), "Farm 2024");
    EXPECT_EQ(body(creates[0]).value("coordinate_system"), "WKT-TEXT");
    // The owner is not an argument of createProject; it has to come from the organisation stored
    // by configure().
    EXPECT_EQ(body(creates[0]).value("owner_uuid"), sharetest::kOrganization);
    EXPECT_EQ(creates[0].headers.at("content-type"), "application/json");
    EXPECT_TRUE(log.contains("ShareToCloudAPI: sending create request {"));

    std::optional<ShareToCloudStatus> got;
    cloud::entities::S3Credentials credentials;
    api->getS3Credentials(project.id, &context, [&](ShareToCloudStatus s, const auto& c) {
        got = s;
        credentials = c;
    });
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, ShareToCloudStatus::SUCCESS);
    EXPECT_EQ(credentials.bucket, sharetest::kBucket);
    EXPECT_EQ(credentials.sessionToken, "session-xyz");
    // The session token was received and parsed, yet it must not appear in the log.
    EXPECT_FALSE(log.contains("session-xyz"));

    std::optional<ShareToCloudStatus> finalized;
    // Two of the three flags are true, hence the two registered outputs expected below.
    api->finalizeProject(project.id, CloudDataHelper::s3KeysFromBasePath(project.s3BasePath), true, false, true,
                         &context, [&](ShareToCloudStatus s) { finalized = s; });
    ASSERT_TRUE(waitUntil([&] { return finalized.has_value(); }));
    EXPECT_EQ(*finalized, ShareToCloudStatus::SUCCESS);
    const auto registered = cloud.requestsTo("POST", "/project/api/v3/projects/4711/outputs/bulk_register/");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(body(registered[0]).value("outputs").toArray().size(), 2);

    std::optional<ShareToCloudStatus> cancelled;
    api->cancelProject(project, &context, [&](ShareToCloudStatus s) { cancelled = s; });
    ASSERT_TRUE(waitUntil([&] { return cancelled.has_value(); }));
    EXPECT_EQ(*cancelled, ShareToCloudStatus::SUCCESS);
    EXPECT_EQ(cloud.requestsTo("DELETE", "/project/api/v3/projects/4711").size(), 1u);
    // Goes over all the requests of the run. at() throws when the header is absent, which fails
    // the test too.
    for (const auto& r : cloud.requests())
        EXPECT_EQ(r.headers.at("authorization"), std::string("Bearer ") + sharetest::kToken) << r.target;
    EXPECT_TRUE(log.contains("ShareToCloudAPI:  sending cancel request"));
    EXPECT_FALSE(log.contains(sharetest::kToken));
}

TEST_F(ShareApiTest, FailedAndMalformedReplies)
{
    // A create reply without a project number is a failure; no project 0 is ever deleted.
    for (const std::string& reply : {std::string("[]"), std::string("{}"), std::string(R"({"id":0})"),
                                    std::string(R"({"id":"4711"})")}) {
        // All four replies arrive with 201. The last shows that a project number sent as a string
        // is refused even though its digits are right.
        cloud.createReply = reply;
        std::optional<ShareToCloudStatus> created;
        cloud::entities::CloudProjectData project;
        api->createProject("n", "", &context, [&](ShareToCloudStatus s, const auto& p) {
            created = s;
            project = p;
        });
        ASSERT_TRUE(waitUntil([&] { return created.has_value(); }));
        EXPECT_EQ(*created, ShareToCloudStatus::FAILED) << reply;
        std::optional<ShareToCloudStatus> cancelled;
        api->cancelProject(project, &context, [&](ShareToCloudStatus s) { cancelled = s; });
        // Checked without waiting: for a project without a usable id the callback has to run
        // inside cancelProject(), before any request is sent.
        EXPECT_EQ(cancelled, ShareToCloudStatus::FAILED);
    }
    EXPECT_TRUE(cloud.requestsTo("DELETE", "/project/").empty());

    // Lacks session_token, endpoint_override and is_bucket_accelerated, which the normal reply
    // carries. Such a reply has to count as a failure although its status is 200.
    cloud.credentialsReply = R"({"access_key":"A","secret_key":"S","bucket":"b","region":"r"})";
    std::optional<ShareToCloudStatus> got;
    api->getS3Credentials("4711", &context, [&](ShareToCloudStatus s, const auto&) { got = s; });
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, ShareToCloudStatus::FAILED);

    // The empty method makes this cover the create, delete and registration requests alike.
    cloud.failPath("", "/project/api/v3/projects/", 500);
    cloud.failPath("", "/project/api/v3/projects/4711", 404);
    std::optional<ShareToCloudStatus> created;
    api->createProject("n", "", &context, [&](ShareToCloudStatus s, const auto&) { created = s; });
    std::optional<ShareToCloudStatus> cancelled;
    cloud::entities::CloudProjectData named;
    named.id = "4711";
    api->cancelProject(named, &context, [&](ShareToCloudStatus s) { cancelled = s; });
    std::optional<ShareToCloudStatus> finalized;
    api->finalizeProject("4711", {}, true, true, true, &context, [&](ShareToCloudStatus s) { finalized = s; });
    // The three calls were started without waiting for one another, so they may finish in any
    // order and one wait covers them all.
    ASSERT_TRUE(waitUntil([&] { return created && cancelled && finalized; }));
    EXPECT_EQ(*created, ShareToCloudStatus::FAILED);
    EXPECT_EQ(*cancelled, ShareToCloudStatus::FAILED);
    EXPECT_EQ(*finalized, ShareToCloudStatus::FAILED);

    // No cloud answering at all.
    sharetest::setDeployment("AccountHost", "http://127.0.0.1:1");
    // Still holds the result of the earlier call; without the reset the wait below would end at
    // once and check the old value.
    created.reset();
    api->createProject("n", "", &context, [&](ShareToCloudStatus s, const auto&) { created = s; });
    ASSERT_TRUE(waitUntil([&] { return created.has_value(); }));
    EXPECT_EQ(*created, ShareToCloudStatus::FAILED);
}

// A chunk of exactly 49 is followed by another request, and a smaller chunk ends the sequence. So
// 49 features give 49 and 0, 100 give 49, 49 and 2, and an empty collection still sends one empty
// chunk.
TEST_F(ShareApiTest, AnnotationsGoInChunksOf49)
{
    struct Case {
        int features;
        std::vector<int> chunks;
    };
    for (const Case& c : {Case{0, {0}}, Case{3, {3}}, Case{49, {49, 0}}, Case{50, {49, 1}}, Case{100, {49, 49, 2}}}) {
        // The server keeps the requests of all cases, so only the sizes after this count belong to
        // the current one.
        const std::size_t before = chunkSizes().size();
        const auto [status, pairs] = postAnnotations(c.features);
        EXPECT_EQ(status, ShareToCloudStatus::SUCCESS) << c.features;
        EXPECT_TRUE(pairs.isEmpty());
        const auto sizes = chunkSizes();
        EXPECT_EQ(std::vector<int>(sizes.begin() + long(before), sizes.end()), c.chunks) << c.features;
    }
    // The last post is the third chunk of the 100 features. Two chunks of 49 came before it, so it
    // starts with feature 98.
    const auto posted = cloud.requestsTo("POST", "/v1/annotations/");
    const QJsonObject first = body(posted.back()).value("annotations").toArray().first().toObject();
    EXPECT_EQ(first.value("entity_id"), "4711");
    EXPECT_EQ(first.value("properties").toObject().value("name"), "98");

    // A refused chunk ends the sequence with its status.
    cloud.failPath("POST", "/v1/annotations/", 500);
    // 120 features would need chunks of 49, 49 and 22. Only one more request may be recorded,
    // because the first is refused and the rest must not be sent.
    const std::size_t before = cloud.requestsTo("POST", "/v1/annotations/").size();
    const auto [status, pairs] = postAnnotations(120);
    EXPECT_EQ(status, ShareToCloudStatus::FAILED);
    EXPECT_TRUE(pairs.isEmpty());
    EXPECT_EQ(cloud.requestsTo("POST", "/v1/annotations/").size(), before + 1);
}
