/*
 * Drives the satellite-data client against an HTTP service on the loopback interface and checks
 * both ends: the result passed to the callback and the requests the service recorded. A typical
 * test registers a canned reply, starts a call whose callback fills an optional, and waits on that
 * optional before checking anything. Deployment settings live outside the fixture, so they are set
 * before each of its tests and cleared afterwards. Previews and order files go to a temporary
 * folder that belongs to the test. The endpoint tests at the end need no service and check only
 * addresses and the rules for token and download.
 */
#include "KwSatelliteAPITestAccess.h"
#include "kwsatellite/api/Endpoints.h"
#include "kwsatellite/api/KwSatelliteAPI.h"

#include "SatelliteTestSupport.h"
#include "StubProvider.h"

#include "cloud/testing/CloudTestSupport.h"
#include "testing/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace kwsatellite::api;
using satellite_testing::waitFor;
using tillora::testing::LoopbackSatelliteService;

namespace {

// Written without braces, the form the tests expect in file names, request bodies and paths,
// whereas QUuid's default text form has braces.
const char* const kItemId = "9a0c1d2e-3f40-4152-8637-48596a7b8c9d";

class KwSatelliteAPITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        satellite_testing::useService(service);
        // The same id appears in the addresses and queries that the tests expect.
        satellite_testing::selectOrganization("0fa1b2c3-d4e5-46f7-8899-aabbccddeeff");
        api = std::make_unique<KwSatelliteAPI>(&provider);
        kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(*api, folder.path());
    }
    void TearDown() override
    {
        // The service goes away with the fixture, so its address must not stay configured for
        // whatever test runs next.
        satellite_testing::setDeployment("SatelliteDataHost", QString());
        satellite_testing::setDeployment("OrganizationDomain", QString());
    }

    // Waits for a callback to fill the slot. On a timeout it records a failure and returns a
    // default value instead of reading an empty optional, so the test carries on and T must be
    // default constructible. The slot is not emptied here: before it is used for another call it
    // needs a reset(), or the old result would end the wait at once.
    template <typename T>
    T await(std::optional<T>& slot)
    {
        EXPECT_TRUE(waitFor([&] { return slot.has_value(); }));
        return slot.value_or(T{});
    }

    // The item offers exactly one layer, and its address points at the loopback service. Asking
    // for another type therefore exercises the case of a layer that is not offered.
    SearchResultItemPtr itemWithPreview(DataType type, const std::string& path)
    {
        auto item = std::make_shared<SearchResultItem>();
        item->id = QUuid(QString::fromLatin1(kItemId));
        item->availablePreviewLayers.insert(type, QString::fromStdString(service.fileUrl(path)));
        return item;
    }

    // Members are destroyed in reverse order, so the client goes before the folder it writes to,
    // the provider it was given a pointer to and the service it talks to.
    LoopbackSatelliteService service;
    StubProvider provider;
    QTemporaryDir folder;
    std::unique_ptr<KwSatelliteAPI> api;
    QObject context;
};

} // namespace

TEST_F(KwSatelliteAPITest, SearchPostsTheRequestWithTheTokenAndReadsTheReply)
{
    // The cloud cover is nested under metadata in the reply, but is expected directly on the item.
    service.reply("POST", "/api/v1/previews/", 200,
                  std::string(R"([{"id":")") + kItemId + R"(","provider":"sentinel","metadata":{"cloudCoverage":3}}])");
    SearchRequest request;
    request.aoi = QJsonObject{{"type", "Polygon"}};
    request.from = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    request.to = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59), Qt::UTC);
    request.boundaryId = QUuid::createUuid();
    std::optional<SearchResult> result;
    // The callback writes to a local by reference, so the test has to wait for it before leaving
    // this scope.
    api->search(request, &context, [&](SearchResult r) { result = r; });
    const SearchResult answer = await(result);
    EXPECT_EQ(answer.status, SatelliteStatus::SUCCESS);
    ASSERT_EQ(answer.items.size(), 1);
    EXPECT_EQ(answer.items[0]->cloudCoverage, 3);
    // The boundary id is neither in the reply nor among the keys of the request body checked
    // below, so the client itself must carry it from the request to the result.
    EXPECT_EQ(answer.boundaryId, request.boundaryId);

    const auto sent = service.requestsTo("POST", "/api/v1/previews/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers.at("authorization"), "Bearer test-token");
    EXPECT_FALSE(sent[0].headers.at("x-request-id").empty());
    // The body read back by Python's json: its keys and the dates without milliseconds.
    const std::string keys = satellite_testing::runPython(
        "import json\nd=json.loads('''" + sent[0].body + "''')\n"
        "print(sorted(d), d['fromDatetime'], d['toDatetime'], d['provider'])");
    // Sorting the keys makes their order irrelevant, while comparing the whole list also catches
    // an extra or a missing key. The provider is expected although the request above does not set
    // it.
    EXPECT_EQ(keys, "['aoi', 'fromDatetime', 'originalAoi', 'provider', 'toDatetime'] 2024-05-01T00:00:00Z "
                    "2024-05-31T23:59:59Z sentinel\n");
}

TEST_F(KwSatelliteAPITest, CloudOutcomesMapToSatelliteStatuses)
{
    struct Case {
        int http;
        std::string body;
        SatelliteStatus expected;
    };
    // A reply with status 200 is still a JSON error when it is not an array, whether it parses or
    // not. Only 401 counts as an authentication error; 403 does not, and 429 is grouped with 500
    // as a network error.
    for (const auto& c : std::vector<Case>{{200, "{\"not\":\"an array\"}", SatelliteStatus::JSON_ERROR},
                                           {200, "[oops", SatelliteStatus::JSON_ERROR},
                                           {401, "{}", SatelliteStatus::AUTHENTICATION_ERROR},
                                           {403, "{}", SatelliteStatus::OTHER_ERROR},
                                           {429, "{}", SatelliteStatus::NETWORK_ERROR},
                                           {500, "{}", SatelliteStatus::NETWORK_ERROR}}) {
        service.reply("POST", "/api/v1/previews/", c.http, c.body);
        // A fresh slot for each case, so the wait cannot be satisfied by the previous answer.
        std::optional<SearchResult> result;
        api->search(SearchRequest{}, &context, [&](SearchResult r) { result = r; });
        EXPECT_EQ(await(result).status, c.expected) << c.http << " " << c.body;
    }
}

TEST_F(KwSatelliteAPITest, WithoutAConfiguredServiceNothingIsSent)
{
    // The client was already built with a host configured, so this also shows that the host is
    // looked up when a request is made.
    satellite_testing::setDeployment("SatelliteDataHost", QString());
    // The log level is saved before the capture starts and put back after it ends, so that a level
    // changed for the capture does not carry over.
    const int level = corv::utils::logLevel();
    std::optional<SearchResult> search;
    {
        cloudtest::LogCapture log;
        api->search(SearchRequest{}, &context, [&](SearchResult r) { search = r; });
        EXPECT_EQ(await(search).status, SatelliteStatus::OTHER_ERROR);
        // The reason is logged, naming the empty setting.
        EXPECT_TRUE(log.contains("Deployment/SatelliteDataHost")) << log.text();
    }
    corv::utils::setLogLevel(level);
    std::optional<Settings> settings;
    api->getSettings(&context, [&](Settings s) { settings = s; });
    // Settings are checked without a status: when nothing can be asked, the callback still runs
    // and receives the default values.
    EXPECT_EQ(await(settings).previewMaxArea, 8000000);
    std::optional<OrderListResult> orders;
    api->getOrderList({}, &context, [&](OrderListResult r) { orders = r; });
    EXPECT_EQ(await(orders).status, SatelliteStatus::OTHER_ERROR);
    // The loopback service is still running here, so an empty record means that the client refused
    // before sending. Each refusal still reached its callback, which callers can rely on.
    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(endpoints::creditBalancePage().isEmpty());
}

TEST_F(KwSatelliteAPITest, TheStagingSwitchIsReadAtEveryRequest)
{
    // A second service stands for staging. The two give different values, so the answer itself
    // tells which one was asked.
    LoopbackSatelliteService staging;
    satellite_testing::setDeployment("SatelliteDataHostStaging", QString::fromStdString(staging.baseUrl()));
    satellite_testing::setDeployment("AccountWebHost", "https://accounts.example.invalid");
    satellite_testing::setDeployment("AccountWebHostStaging", "https://accounts-dev.example.invalid");
    staging.reply("GET", "/api/v1/settings/", 200, R"({"previewMaxAreaHa": 3, "previewMaxDimensionM": 700})");
    service.reply("GET", "/api/v1/settings/", 200, R"({"previewMaxDimensionM": 900})");
    satellite_testing::setStaging(true);
    // The web page address follows the switch too, and carries the organization selected in SetUp.
    EXPECT_EQ(endpoints::creditBalancePage(),
              "https://accounts-dev.example.invalid/organization/0fa1b2c3-d4e5-46f7-8899-aabbccddeeff/credits/"
              "credit-balance?PROD_TYPE=tellan");
    std::optional<Settings> settings;
    api->getSettings(&context, [&](Settings s) { settings = s; });
    Settings answer = await(settings);
    // The reply gives hectares and the setting holds square metres: 3 * 10000 = 30000.
    EXPECT_EQ(answer.previewMaxArea, 30000);
    EXPECT_EQ(answer.previewMaxDimension, 700);
    // The same client object is used after the switch, so a host remembered from construction or
    // from the first request would fail here.
    satellite_testing::setStaging(false);
    settings.reset();
    api->getSettings(&context, [&](Settings s) { settings = s; });
    answer = await(settings);
    // A successful reply without an area gives 0, not the default of 8000000. The defaults are for
    // a request that failed, as checked below.
    EXPECT_EQ(answer.previewMaxArea, 0);
    EXPECT_EQ(answer.previewMaxDimension, 900);
    EXPECT_EQ(staging.requests().size(), 1u);
    EXPECT_EQ(service.requests().size(), 1u);
    // A failed settings request gives the defaults.
    service.reply("GET", "/api/v1/settings/", 500, "{}");
    settings.reset();
    api->getSettings(&context, [&](Settings s) { settings = s; });
    answer = await(settings);
    EXPECT_EQ(answer.previewMaxArea, 8000000);
    EXPECT_EQ(answer.previewMaxDimension, 1000);
    // TearDown clears only the main host and the organization domain, so the settings added by
    // this test have to be removed here.
    satellite_testing::setDeployment("SatelliteDataHostStaging", QString());
    satellite_testing::setDeployment("AccountWebHost", QString());
    satellite_testing::setDeployment("AccountWebHostStaging", QString());
}

TEST_F(KwSatelliteAPITest, PreviewsAreWrittenWholeIntoTheTemporaryFolderOnly)
{
    service.serveFile("/previews/1.tif", std::string(4096, 'p'));
    auto item = itemWithPreview(DataType::RGBA, "/previews/1.tif");
    std::optional<PreviewResult> result;
    api->generatePreview({item, DataType::RGBA}, &context, [&](PreviewResult r) { result = r; });
    EXPECT_EQ(await(result).status, SatelliteStatus::SUCCESS);
    // The client chooses the file name, with the item id in it written without braces. The size
    // check that follows shows that all 4096 bytes arrived.
    const QString expected = QDir(folder.path()).filePath(QStringLiteral("kwsatellite_0_%1.tif").arg(kItemId));
    EXPECT_EQ(item->previewFiles.value(DataType::RGBA), expected);
    EXPECT_EQ(QFileInfo(expected).size(), 4096);

    // A data type the item does not offer: a failure and the item unchanged.
    result.reset();
    api->generatePreview({item, DataType::NDVI}, &context, [&](PreviewResult r) { result = r; });
    // Only failure is required here; which failure status is reported is left open.
    EXPECT_NE(await(result).status, SatelliteStatus::SUCCESS);
    EXPECT_FALSE(item->previewFiles.contains(DataType::NDVI));

    // An empty body is no preview.
    service.serveFile("/previews/empty.tif", "");
    auto empty = itemWithPreview(DataType::NDVI, "/previews/empty.tif");
    result.reset();
    api->generatePreview({empty, DataType::NDVI}, &context, [&](PreviewResult r) { result = r; });
    EXPECT_EQ(await(result).status, SatelliteStatus::OTHER_ERROR);
    EXPECT_FALSE(empty->previewFiles.contains(DataType::NDVI));

    // Addresses other than https (or http on this machine) are not fetched.
    for (const QString& url : {QStringLiteral("ftp://files.example.invalid/p.tif"),
                              QStringLiteral("http://files.example.invalid/p.tif"), QStringLiteral("file:///etc/passwd")}) {
        // The layer is offered, so the refusal has to come from its address. The loopback previews
        // above were accepted, which leaves the scheme and the host as the difference.
        auto foreign = std::make_shared<SearchResultItem>();
        foreign->availablePreviewLayers.insert(DataType::RGBA, url);
        result.reset();
        api->generatePreview({foreign, DataType::RGBA}, &context, [&](PreviewResult r) { result = r; });
        EXPECT_EQ(await(result).status, SatelliteStatus::OTHER_ERROR) << url.toStdString();
    }
}

TEST_F(KwSatelliteAPITest, APreviewThatCannotBeStoredWholeFailsAndLeavesNothing)
{
    service.serveFile("/previews/big.tif", std::string(200000, 'b'));
    auto item = itemWithPreview(DataType::RGBA, "/previews/big.tif");
    std::optional<PreviewResult> result;
    {
        // The limit is a quarter of the 200000 byte preview, so storing fails partway. The wait
        // stays inside this block because the file has to be written while the limit holds.
        tillora::testing::FileSizeLimit disk(50000);
        api->generatePreview({item, DataType::RGBA}, &context, [&](PreviewResult r) { result = r; });
        EXPECT_EQ(await(result).status, SatelliteStatus::OTHER_ERROR);
    }
    // The item must not point at a partial file, and the partial file itself must be gone.
    EXPECT_TRUE(item->previewFiles.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Without the temporary folder nothing is written anywhere (no bare names in the working folder).
    KwSatelliteAPI homeless(&provider);
    // The preview is still served and the size limit no longer applies, so the lack of a folder is
    // the one reason left for the failure.
    kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(homeless, QString());
    const QString working = QDir::currentPath();
    // Comparing listings from before and after reveals a new file whatever name it was given.
    const QStringList before = QDir(working).entryList(QDir::Files);
    result.reset();
    homeless.generatePreview({item, DataType::RGBA}, &context, [&](PreviewResult r) { result = r; });
    EXPECT_EQ(await(result).status, SatelliteStatus::OTHER_ERROR);
    EXPECT_EQ(QDir(working).entryList(QDir::Files), before);
}

TEST_F(KwSatelliteAPITest, EstimatesOrdersAndTheOrderListQuery)
{
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid(QString::fromLatin1(kItemId));
    // A reply without an estimate counts as success with a price of zero, not as a JSON error.
    service.reply("POST", "/api/v1/orders/estimate/", 200, "{}");
    std::optional<EstimateOrderResult> estimate;
    // The outer braces build the request and the inner ones its list of items.
    api->estimate({{item}}, &context, [&](EstimateOrderResult r) { estimate = r; });
    EstimateOrderResult priced = await(estimate);
    EXPECT_EQ(priced.status, SatelliteStatus::SUCCESS);
    EXPECT_EQ(priced.estimate, 0.0);
    service.reply("POST", "/api/v1/orders/estimate/", 200, R"({"estimate": 12.5})");
    estimate.reset();
    api->estimate({{item}}, &context, [&](EstimateOrderResult r) { estimate = r; });
    EXPECT_EQ(await(estimate).estimate, 12.5);
    // The body is compared as exact text, so it must be compact JSON that holds only the item ids.
    EXPECT_EQ(service.requestsTo("POST", "/api/v1/orders/estimate/")[0].body,
              std::string(R"({"previews":[")") + kItemId + "\"]}");

    // An array is not a valid answer to an order, hence the JSON error. The request has gone out
    // all the same, so its body can still be checked.
    service.reply("POST", "/api/v1/orders/", 200, "[]");
    std::optional<OrderResult> order;
    OrderRequest request;
    request.items = {item};
    request.projectId = QUuid::createUuid();
    request.organizationId = QUuid("{0fa1b2c3-d4e5-46f7-8899-aabbccddeeff}");
    api->order(request, &context, [&](OrderResult r) { order = r; });
    EXPECT_EQ(await(order).status, SatelliteStatus::JSON_ERROR);
    const std::string orderBody = service.requestsTo("POST", "/api/v1/orders/").back().body;
    // Calling list() gives the ids whether previews is an array or an object keyed by id, so this
    // check does not settle which of them is sent. The order name and the buffered flag are sent
    // although the request leaves them unset.
    const std::string parsed = satellite_testing::runPython(
        "import json\nd=json.loads('''" + orderBody + "''')\n"
        "print(sorted(d), d['organizationId'], list(d['previews']), d['isBuffered'])");
    EXPECT_EQ(parsed, std::string("['isBuffered', 'orderName', 'organizationId', 'previews', 'projectId'] "
                                  "0fa1b2c3-d4e5-46f7-8899-aabbccddeeff ['") +
                          kItemId + "'] False\n");

    // The second element is a bare number. It is expected to be skipped without spoiling the list,
    // so one order remains.
    service.reply("GET", "/api/v1/orders/", 200, R"([{"id":"77777777-7777-7777-7777-777777777777","status":"init"}, 5])");
    const QUuid project("{12345678-1234-1234-1234-123456789abc}");
    for (bool includeDownloaded : {false, true}) {
        std::optional<OrderListResult> list;
        api->getOrderList({project, QUuid("{0fa1b2c3-d4e5-46f7-8899-aabbccddeeff}"), includeDownloaded}, &context,
                          [&](OrderListResult r) { list = r; });
        const OrderListResult listed = await(list);
        EXPECT_EQ(listed.status, SatelliteStatus::SUCCESS);
        EXPECT_EQ(listed.orders.size(), 1);
        // Including downloaded orders means leaving the filter out, not sending isDownloaded=true.
        // The text is compared exactly, so the order of the parameters matters as well.
        const std::string query = LoopbackSatelliteService::queryOf(service.requestsTo("GET", "/api/v1/orders/").back().target);
        EXPECT_EQ(query, std::string(includeDownloaded ? "" : "isDownloaded=false&") +
                             "organizationId=0fa1b2c3-d4e5-46f7-8899-aabbccddeeff&projectId=12345678-1234-1234-1234-123456789abc");
    }
}

TEST_F(KwSatelliteAPITest, OrderFilesFollowTheirLinkAndAreSavedWholeOrNotAtAll)
{
    const QUuid itemId(QString::fromLatin1(kItemId));
    service.serveFile("/files/scene.tif", std::string(300000, 's'));
    // Fetching an order file takes two steps: the file's url returns JSON that holds a link, and
    // the download then uses that link. getOrderLink therefore has to finish before getOrderFile
    // starts.
    service.reply("GET", "/api/v1/links/1/", 200, "{\"link\":\"" + service.fileUrl("/files/scene.tif") + "\"}");
    auto file = std::make_shared<OrderFile>();
    file->dataType = DataType::ALLBANDS;
    file->url = QString::fromStdString(service.fileUrl("/api/v1/links/1/"));
    bool linked = false;
    // This callback has no argument, so a plain flag marks its arrival and the outcome is read
    // from the shared file object.
    api->getOrderLink(file, &context, [&] { linked = true; });
    ASSERT_TRUE(waitFor([&] { return linked; }));
    EXPECT_EQ(file->link.toStdString(), service.fileUrl("/files/scene.tif"));

    std::optional<bool> saved;
    // Besides the flag given to the callback, the client records the outcome in the file object,
    // as saved and localPath.
    api->getOrderFile(file, itemId, &context, [&](bool ok) { saved = ok; });
    EXPECT_TRUE(await(saved));
    EXPECT_TRUE(file->saved);
    EXPECT_EQ(file->localPath, QDir(folder.path()).filePath(QStringLiteral("img_kwsatellite_%1_2.tif").arg(kItemId)));
    EXPECT_EQ(QFileInfo(file->localPath).size(), 300000);
    // A storage link elsewhere never sees the token; this loopback one is not the maker's.
    EXPECT_EQ(service.requestsTo("GET", "/files/scene.tif").back().headers.count("authorization"), 0u);

    // A download stopped through its progress leaves no file.
    QFile::remove(file->localPath);
    service.serveFile("/files/big.tif", std::string(8 << 20, 'x'));
    file->link = QString::fromStdString(service.fileUrl("/files/big.tif"));
    saved.reset();
    int reports = 0;
    // Returning false from the progress callback stops the download. The body is 8 << 20 = 8388608
    // bytes, and the number of reports depends on how the data arrives, so only a minimum of one
    // is checked.
    api->getOrderFile(file, itemId, &context, [&](bool ok) { saved = ok; }, [&](float) { ++reports; return false; });
    EXPECT_FALSE(await(saved));
    EXPECT_GE(reports, 1);
    EXPECT_FALSE(QFile::exists(file->localPath));

    // A full disk: false and no file.
    file->link = QString::fromStdString(service.fileUrl("/files/scene.tif"));
    saved.reset();
    {
        // The scene has 300000 bytes, so a limit of 100000 stops the write after it has begun.
        tillora::testing::FileSizeLimit disk(100000);
        api->getOrderFile(file, itemId, &context, [&](bool ok) { saved = ok; });
        EXPECT_FALSE(await(saved));
    }
    // The first download set this to true, so a later failure has to take it back.
    EXPECT_FALSE(file->saved);
    EXPECT_FALSE(QFile::exists(file->localPath));

    // Without the temporary folder nothing is downloaded under a bare name.
    KwSatelliteAPI homeless(&provider);
    kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(homeless, QString());
    const QStringList before = QDir(QDir::currentPath()).entryList(QDir::Files);
    saved.reset();
    // The link still leads to a file that can be served, so only the missing folder can cause this
    // failure.
    homeless.getOrderFile(file, itemId, &context, [&](bool ok) { saved = ok; });
    EXPECT_FALSE(await(saved));
    EXPECT_EQ(QDir(QDir::currentPath()).entryList(QDir::Files), before);

    // Other schemes are refused.
    file->link = QStringLiteral("ftp://files.example.invalid/scene.tif");
    saved.reset();
    // The link was set by hand, without getOrderLink, so the download step has to check the
    // address itself.
    api->getOrderFile(file, itemId, &context, [&](bool ok) { saved = ok; });
    EXPECT_FALSE(await(saved));
}

TEST_F(KwSatelliteAPITest, MarksAreSentForTheItem)
{
    const QUuid itemId(QString::fromLatin1(kItemId));
    const std::string path = std::string("/api/v1/order-items/") + kItemId + "/downloaded/";
    service.reply("POST", path, 200, "");
    std::optional<std::pair<bool, QUuid>> marked;
    // The callback returns the item id beside the outcome, so a caller with several marks under
    // way can tell them apart.
    api->markOrderItemAsDownloaded(itemId, &context, [&](bool ok, QUuid id) { marked = std::make_pair(ok, id); });
    auto answer = await(marked);
    EXPECT_TRUE(answer.first);
    EXPECT_EQ(answer.second, itemId);
    service.reply("POST", path, 404, "{}");
    marked.reset();
    api->markOrderItemAsDownloaded(itemId, &context, [&](bool ok, QUuid id) { marked = std::make_pair(ok, id); });
    // An HTTP error is reported as false through the same callback.
    EXPECT_FALSE(await(marked).first);
}

TEST(SatelliteEndpoints, TheTokenGoesOnlyToHttpsHostsOfTheMakersDomain)
{
    struct Case {
        const char* url;
        bool token;
    };
    // The host must be the domain itself or end in a dot followed by the domain, ignoring case. So
    // badexample.org fails for want of the dot, example.org.evil.test because the domain is not at
    // its end, and the storage address because the domain appears only in its path. Plain http
    // gets no token even on a matching host.
    for (const auto& c : std::vector<Case>{{"https://example.org/f.tif", true},
                                           {"https://data.example.org/f.tif", true},
                                           {"https://DATA.Example.org/f.tif", true},
                                           {"http://data.example.org/f.tif", false},
                                           {"https://badexample.org/f.tif", false},
                                           {"https://example.org.evil.test/f.tif", false},
                                           {"https://bucket.storage.test/example.org/f.tif", false},
                                           {"not a url", false}})
        EXPECT_EQ(endpoints::sendsToken(QUrl(c.url), "example.org"), c.token) << c.url;
    // With no domain configured no host may match; a bare test of the ending would accept every
    // host.
    EXPECT_FALSE(endpoints::sendsToken(QUrl("https://example.org/f"), QString()));
    // Fetching is allowed more widely than sending the token: any https host will do, so files can
    // come from storage outside the domain. Plain http is accepted for the loopback address but
    // not for another host.
    EXPECT_TRUE(endpoints::isFetchable(QUrl("https://storage.test/f")));
    EXPECT_TRUE(endpoints::isFetchable(QUrl("http://127.0.0.1:9/f")));
    EXPECT_FALSE(endpoints::isFetchable(QUrl("http://storage.test/f")));
    EXPECT_FALSE(endpoints::isFetchable(QUrl("file:///tmp/f")));
}

TEST(SatelliteEndpoints, TheOrganisationEntersPathsOnlyAsAUuid)
{
    satellite_testing::setDeployment("SatelliteDataHost", "https://satellite.example.invalid");
    // Braces and capitals are accepted in the setting, but the path gets the id in lower case
    // without braces.
    satellite_testing::selectOrganization("{0FA1B2C3-D4E5-46F7-8899-AABBCCDDEEFF}");
    EXPECT_EQ(endpoints::balance(), "https://satellite.example.invalid/api/v1/balance/0fa1b2c3-d4e5-46f7-8899-aabbccddeeff/");
    satellite_testing::selectOrganization("../../admin");
    // Text that is not a UUID leaves its path segment empty, so its dots and slashes cannot lead
    // the request to another endpoint.
    EXPECT_EQ(endpoints::balance(), "https://satellite.example.invalid/api/v1/balance//");
    EXPECT_EQ(endpoints::orderItemDownloaded(QUuid("{ABCDEF01-2345-6789-ABCD-EF0123456789}")),
              "https://satellite.example.invalid/api/v1/order-items/abcdef01-2345-6789-abcd-ef0123456789/downloaded/");
    satellite_testing::setDeployment("SatelliteDataHost", "http://satellite.example.invalid");
    EXPECT_EQ(endpoints::orders(), ""); // plain http off this machine is not taken
    // This test has no fixture to clean up after it, so it clears the host itself.
    satellite_testing::setDeployment("SatelliteDataHost", QString());
}
