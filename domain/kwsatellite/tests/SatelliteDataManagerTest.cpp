/*
 * Tests searches with their day cache, orders, downloads and the import of rasters as layers, with
 * a loopback HTTP service in place of the real one. A test sets the service's replies, starts an
 * operation and stores the callback's argument in an optional; the optional being filled is the
 * sign that the operation has ended. Only then are status, signals, layers and the requests the
 * service received compared. Searches need a workflow task to run in, which PreviewRun supplies.
 * The importer is also tested directly, without the manager's download step.
 */
#include "KwSatelliteAPITestAccess.h"
#include "SatelliteDataManagerTestAccess.h"
#include "SatelliteProjectFixture.h"
#include "StubProvider.h"

#include "kwsatellite/OrdersImporter.h"
#include "kwsatellite/helpers/TaskHelpers.h"
#include "kwsatellite/services/SatelliteDataManager.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "localization/LocalizationService.h"
#include "testing/SharedData.h"

#include <QFile>

#include <QElapsedTimer>

#include <ctime>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kwsatellite;
using namespace kwsatellite::api;
using kwsatellite::services::SatelliteDataManager;
using satellite_testing::waitFor;

using Access = kwsatellite::services::SatelliteDataManagerTestAccess;

namespace kwsatellite {
// Lets a test check the naming of a layer with a hand-filled raster instead of a complete import.
struct OrdersImporterProbe {
    static QString layerName(const AdaptedProviderItem& raster) { return OrdersImporter::layerName(raster); }
};
} // namespace kwsatellite

namespace {

// Holds whatever a search needs until it ends: the workflow, the context object and the result.
// The callbacks capture this object, so it has to stay in place until result has a value, and it
// must not be copied or moved after start().
struct PreviewRun {
    WorkflowsManager workflows;
    QObject context;
    std::optional<SearchResult> result;
    std::shared_ptr<Workflow> parent;

    // Wraps preview() in a workflow with a single task. The request is taken by reference because
    // the manager narrows its from and to, which a test reads afterwards; it must therefore live
    // as long as the run.
    void start(SatelliteDataManager& manager, SearchRequest& request)
    {
        parent = workflows.createWorkflow(&context, [](const WorkflowReport&) {});
        parent->addTask(WorkflowTaskOptions{1.0f, true, true}, [this, &manager, &request](WorkflowTask& task) {
            // Registered before the search starts, so that a cancelled workflow also ends this
            // task while a request is still open.
            kwsatellite::helpers::finishWhenCanceled(task);
            // The result may arrive when the task has been cancelled and deleted, so the callback
            // holds a guarded pointer, not a reference.
            QPointer<WorkflowTask> guard(&task);
            manager.preview(request, &context, task, [this, guard](SearchResult r) {
                result = r;
                // The result is stored in any case, but a task that cancelling has already
                // finished must not be finished a second time.
                if (guard && !guard->isFinished())
                    guard->finish(r.status == SatelliteStatus::SUCCESS);
            }, 1.0f);
        });
        parent->start();
    }
};

// Ten days, 1 to 10 May 2024, in UTC. The uneven times 06:00 and 18:00 make it visible that
// trimming a range changes its dates and leaves the times of day alone.
SearchRequest mayRequest(const QUuid& boundary)
{
    SearchRequest request;
    request.boundaryId = boundary;
    request.provider = Provider::SENTINEL;
    request.from = QDateTime(QDate(2024, 5, 1), QTime(6, 0), Qt::UTC);
    request.to = QDateTime(QDate(2024, 5, 10), QTime(18, 0), Qt::UTC);
    return request;
}

} // namespace

// The manager keeps the provider's address; the provider is declared first and so outlives it.
// Tests use the project opened by the base class, and some unload it themselves.
class SatelliteDataManagerTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        manager = std::make_unique<SatelliteDataManager>(&provider);
        // Downloaded files land in a directory that is removed with the fixture.
        kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(*kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager), folder.path());
    }
    void TearDown() override
    {
        // The manager goes first, while the project and the service it works with still exist.
        manager.reset();
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
    }

    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    QTemporaryDir folder;
    std::unique_ptr<SatelliteDataManager> manager;
};

// Both calls answer before they return, which is why no wait stands before the assertions. An
// early refusal must not announce a purchase or an import, as no finishing signal would follow.
TEST_F(SatelliteDataManagerTest, EmptyOrdersAndDownloadsFailAtOnceWithoutSignals)
{
    QSignalSpy purchase(manager.get(), &SatelliteDataManager::purchaseStarted);
    QSignalSpy import(manager.get(), &SatelliteDataManager::importStarted);
    std::optional<OrderResult> ordered;
    manager->order(OrderRequest{}, [&](OrderResult r) { ordered = r; });
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->status, SatelliteStatus::FAILED);
    std::optional<SatelliteStatus> downloaded;
    manager->downloadItems({}, [&](SatelliteStatus s) { downloaded = s; });
    ASSERT_TRUE(downloaded.has_value());
    EXPECT_EQ(*downloaded, SatelliteStatus::FAILED);
    // Counts cannot be negative, so a sum of 0 proves that neither signal was sent.
    EXPECT_EQ(purchase.count() + import.count(), 0);
    EXPECT_TRUE(service.requests().empty());
}

// Needs no fixture, since the weight depends on nothing but the list of items.
TEST(SatelliteDownloadWeights, FileDownloadsShareNineTenthsOfTheRunWhateverTheirNumber)
{
    // The files stay empty, because just their number matters here.
    auto withFiles = [](std::initializer_list<DataType> types) {
        auto item = std::make_shared<OrderItem>();
        for (DataType type : types)
            item->files.insert(type, std::make_shared<OrderFile>());
        return item;
    };
    // The expected weight is 0.9 divided by the number of files in all items. An item without
    // files gives 0 instead of a division by zero, and a null item is passed over: the last case
    // has three files in two entries, so 0.3.
    struct Case {
        QList<OrderItemPtr> items;
        float weight;
    };
    // Two items, one with two files: three downloads of 0.3, not 0.45 each (1.35 in all).
    for (const auto& c : std::vector<Case>{{{withFiles({DataType::RGBN}), withFiles({DataType::ALLBANDS, DataType::NDVI})}, 0.3f},
                                           {{withFiles({DataType::RGBN})}, 0.9f},
                                           {{withFiles({})}, 0.0f},
                                           {{nullptr, withFiles({DataType::NDVI, DataType::ALLBANDS, DataType::RGBN})}, 0.3f}})
        EXPECT_FLOAT_EQ(Access::fileTaskWeight(c.items), c.weight) << c.items.size();
}

// The cache remembers searched days per boundary and provider, apart from the items found on them.
// A day that was searched without result is thus known as well and is not asked for again.
TEST_F(SatelliteDataManagerTest, CachedRangesAreTrimmedAndAnsweredWithoutTheService)
{
    const QUuid boundary = QUuid::createUuid();
    auto cachedItem = std::make_shared<SearchResultItem>();
    cachedItem->acquisitionDatetime = QDateTime(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC);
    // With 8 to 10 May marked below, the gap is 4 to 7 May, in the middle of the requested 1 to 10
    // May.
    Access::markSearchedDays(*manager, boundary, Provider::SENTINEL, QDate(2024, 5, 1), QDate(2024, 5, 3));
    Access::cacheSearchItem(*manager, boundary, Provider::SENTINEL, cachedItem);
    Access::markSearchedDays(*manager, boundary, Provider::SENTINEL, QDate(2024, 5, 8), QDate(2024, 5, 10));

    // Only the middle is searched, and only what was found there is answered.
    service.reply("POST", "/api/v1/previews/", 200, R"([{"id":"5e000000-0000-4000-8000-000000000005",
        "acquisitionDatetime":"2024-05-05T10:00:00.000Z","metadata":{"cloudCoverage":9}},
        {"id":"5e000000-0000-4000-8000-000000000006","acquisitionDatetime":"2024-05-06T10:00:00.000Z",
         "metadata":{"cloudCoverage":10}}])");
    QSignalSpy started(manager.get(), &SatelliteDataManager::searchStarted);
    QSignalSpy finished(manager.get(), &SatelliteDataManager::searchFinished);
    SearchRequest request = mayRequest(boundary);
    PreviewRun run;
    run.start(*manager, request);
    ASSERT_TRUE(waitFor([&] { return run.result.has_value(); }));
    EXPECT_EQ(run.result->status, SatelliteStatus::SUCCESS);
    // The cached item of 2 May is not part of this answer; it lies outside the trimmed range.
    EXPECT_EQ(run.result->items.size(), 2);
    // Moved from 1 to 4 May, past the three known days, with the time 06:00 kept. The end moves
    // from 10 to 7 May in the same way.
    EXPECT_EQ(request.from, QDateTime(QDate(2024, 5, 4), QTime(6, 0), Qt::UTC));
    EXPECT_EQ(request.to, QDateTime(QDate(2024, 5, 7), QTime(18, 0), Qt::UTC));
    const auto sent = service.requestsTo("POST", "/api/v1/previews/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"fromDatetime\":\"2024-05-04T06:00:00Z\""), std::string::npos);
    ASSERT_EQ(started.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    // Argument 2 is the number of results with low cloud coverage.
    EXPECT_EQ(finished[0][2].toInt(), 1); // 9 % counts as low coverage, 10 % does not

    // Now every day is known: the whole range comes from the cache.
    SearchRequest again = mayRequest(boundary);
    PreviewRun second;
    second.start(*manager, again);
    ASSERT_TRUE(waitFor([&] { return second.result.has_value(); }));
    EXPECT_EQ(second.result->status, SatelliteStatus::SUCCESS);
    // The cached item of 2 May and the two found on 5 and 6 May.
    EXPECT_EQ(second.result->items.size(), 3);
    // Still the one request of the first run, so the second was answered without the service.
    EXPECT_EQ(service.requestsTo("POST", "/api/v1/previews/").size(), 1u);
    // Argument 1 is the number of all results.
    EXPECT_EQ(finished.last()[1].toInt(), 3);

    // Editing the boundary forgets it.
    manager->clearCacheForBoundary(boundary);
    EXPECT_FALSE(Access::hasBoundary(*manager, boundary));
}

// One of two preview files exists, the other is not served. A search is all or nothing: the result
// that did arrive is dropped together with its downloaded preview.
TEST_F(SatelliteDataManagerTest, OneFailedPreviewFailsTheSearchAndCachesNothing)
{
    const QUuid boundary = QUuid::createUuid();
    // The content is not an image; for this test it is enough that the file can be downloaded.
    service.serveFile("/p/ok.tif", std::string(100, 'x'));
    service.reply("POST", "/api/v1/previews/", 200,
                  "[{\"id\":\"5e000000-0000-4000-8000-000000000007\",\"acquisitionDatetime\":\"2024-05-05T10:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + service.fileUrl("/p/ok.tif") + "\",\"ndvi\":\"" +
                      service.fileUrl("/p/missing.tif") + "\"}}]");
    QSignalSpy finished(manager.get(), &SatelliteDataManager::searchFinished);
    SearchRequest request = mayRequest(boundary);
    PreviewRun run;
    run.start(*manager, request);
    ASSERT_TRUE(waitFor([&] { return run.result.has_value(); }));
    EXPECT_NE(run.result->status, SatelliteStatus::SUCCESS);
    EXPECT_TRUE(run.result->items.isEmpty());
    // A failed search reaches the caller through the callback, not through this signal.
    EXPECT_EQ(finished.count(), 0);
    // No day is marked as searched, so the next search asks the service again instead of taking
    // the gap for an empty result.
    EXPECT_EQ(Access::dayCount(*manager, boundary), 0);
}

// A result without preview layers needs no preview; one of a provider without adapter fails the
// whole search.
TEST_F(SatelliteDataManagerTest, PreviewOutcomesFollowTheResultsLayersAndProvider)
{
    service.serveFile("/p/ok.tif", std::string(100, 'x'));
    // One search result as JSON, the provider it is requested from, and whether the search should
    // succeed.
    struct Case {
        Provider provider;
        std::string item;
        bool succeeds;
    };
    for (const auto& c : std::vector<Case>{
             {Provider::SENTINEL, R"({"id":"5e000000-0000-4000-8000-00000000000a","acquisitionDatetime":"2024-05-05T10:00:00.000Z"})",
              true},
             {Provider::DUMMY,
              R"({"id":"5e000000-0000-4000-8000-00000000000b","provider":"other","acquisitionDatetime":"2024-05-05T10:00:00.000Z",)"
              R"("availablePreviewLayers":{"rgba":")" + service.fileUrl("/p/ok.tif") + "\"}}",
              false}}) {
        service.reply("POST", "/api/v1/previews/", 200, "[" + c.item + "]");
        QSignalSpy finished(manager.get(), &SatelliteDataManager::searchFinished);
        // A new boundary for each case, so that days cached by the first cannot answer the second.
        const QUuid boundary = QUuid::createUuid();
        SearchRequest request = mayRequest(boundary);
        request.provider = c.provider;
        PreviewRun run;
        run.start(*manager, request);
        ASSERT_TRUE(waitFor([&] { return run.result.has_value(); }));
        EXPECT_EQ(run.result->status == SatelliteStatus::SUCCESS, c.succeeds) << c.item;
        EXPECT_EQ(run.result->items.size(), c.succeeds ? 1 : 0);
        EXPECT_EQ(finished.count(), c.succeeds ? 1 : 0);
        // The days are remembered exactly when the search succeeds, also if its result had no
        // preview to download.
        EXPECT_EQ(Access::dayCount(*manager, boundary) > 0, c.succeeds);
    }
}

// The file is held back for 3 seconds and the limit is 2, so a cancel that merely waited for the
// download to end would fail the test.
TEST_F(SatelliteDataManagerTest, APreviewCancelledInFlightEndsAtOnce)
{
    service.delay("/p/slow.tif", 3000);
    service.serveFile("/p/slow.tif", std::string(100, 's'));
    service.reply("POST", "/api/v1/previews/", 200,
                  "[{\"id\":\"5e000000-0000-4000-8000-000000000009\",\"acquisitionDatetime\":\"2024-05-05T10:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + service.fileUrl("/p/slow.tif") + "\"}}]");
    SearchRequest request = mayRequest(QUuid::createUuid());
    PreviewRun run;
    run.start(*manager, request);
    // Waits until the preview itself is requested. Cancelling earlier would hit the search request
    // and test something else.
    ASSERT_TRUE(waitFor([&] { return !service.requestsTo("GET", "/p/slow.tif").empty(); }, 5000));
    QElapsedTimer clock;
    clock.start();
    // Cancels the workflow, not the task; the handler that PreviewRun installed passes it on.
    run.parent->cancel();
    ASSERT_TRUE(waitFor([&] { return run.result.has_value(); }, 2500));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(run.result->status, SatelliteStatus::CANCELED);
}

// Places the same order twice, first against an error and then against a valid reply. The spies
// stay connected throughout, so the second part looks at the last entry or at the total.
TEST_F(SatelliteDataManagerTest, OrdersReportTheirOutcomeThroughSignalsAndCallbacks)
{
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid::createUuid();
    item->provider = Provider::MAXAR;
    item->acquisitionDatetime = QDateTime(QDate(2024, 6, 2), QTime(12, 0), Qt::UTC);
    OrderRequest request;
    request.items = {item};
    QSignalSpy started(manager.get(), &SatelliteDataManager::purchaseStarted);
    QSignalSpy created(manager.get(), &SatelliteDataManager::orderCreated);
    QSignalSpy finished(manager.get(), &SatelliteDataManager::purchaseFinished);

    service.reply("POST", "/api/v1/orders/", 500, "{}");
    std::optional<OrderResult> result;
    manager->order(request, [&](OrderResult r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    // Callback and signal report the same failure with different values: the callback gets NONE,
    // the signal FAILED. Code that checks for FAILED in the callback would miss it.
    EXPECT_EQ(result->status, SatelliteStatus::NONE);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<SatelliteStatus>(), SatelliteStatus::FAILED);
    ASSERT_EQ(started.count(), 1);
    // The resolution follows from the provider of the ordered item, here MAXAR.
    EXPECT_EQ(started[0][0].value<Resolution>(), Resolution::HIGH_RESOLUTION);

    service.reply("POST", "/api/v1/orders/", 200, R"({"provider":"maxar","items":[
        {"id":"5e000000-0000-4000-8000-000000000008","acquisitionDatetime":"2024-06-02T12:00:00.000Z"}]})");
    // Without the reset the next wait would return at once with the result of the failed order.
    result.reset();
    manager->order(request, [&](OrderResult r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(result->status, SatelliteStatus::SUCCESS);
    ASSERT_EQ(created.count(), 1);
    // The ids come from the service's reply, not from the ordered item, whose id is random.
    // Exactly one such signal also shows that the failed order sent none.
    EXPECT_EQ(created[0][2].value<QList<QUuid>>(), QList<QUuid>{QUuid("{5e000000-0000-4000-8000-000000000008}")});
    EXPECT_EQ(finished.last()[0].value<SatelliteStatus>(), SatelliteStatus::SUCCESS);
}

// Both files point to a link for which no reply is set, so neither can be downloaded.
TEST_F(SatelliteDataManagerTest, AFailedDownloadImportsNothingAndReportsFailure)
{
    auto item = std::make_shared<OrderItem>();
    item->id = QUuid::createUuid();
    for (DataType type : {DataType::ALLBANDS, DataType::NDVI}) {
        auto file = std::make_shared<OrderFile>();
        file->dataType = type;
        file->url = QString::fromStdString(service.fileUrl("/api/v1/links/none/"));
        item->files.insert(type, file);
    }
    QSignalSpy downloaded(manager.get(), &SatelliteDataManager::itemsDownloaded);
    QSignalSpy finished(manager.get(), &SatelliteDataManager::importFinished);
    std::optional<SatelliteStatus> status;
    manager->downloadItems({item}, [&](SatelliteStatus s) { status = s; });
    ASSERT_TRUE(waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, SatelliteStatus::FAILED);
    // The end of the downloads is signalled even when they failed, so this signal alone does not
    // mean that there is something to import.
    EXPECT_EQ(downloaded.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    // The run stops before the import, and the project gets no layer.
    EXPECT_TRUE(satelliteLayers().isEmpty());
}

// Starts two downloads on one manager without waiting in between, and lets the second one overtake
// the first.
TEST_F(SatelliteDataManagerTest, TwoOverlappingDownloadRunsBothImport)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    QFile source(QString::fromStdString(scene.string()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const std::string bytes = source.readAll().toStdString();
    // Prepares an item whose download takes two steps: the file's url asks for a link, and the
    // JSON answer names the address of the actual file. Both items serve the same bytes, so they
    // differ in name, date and speed alone.
    auto itemFor = [&](const std::string& name, const QDateTime& date) {
        service.serveFile("/files/" + name + ".tif", bytes);
        service.reply("GET", "/api/v1/links/" + name + "/", 200,
                      "{\"link\":\"" + service.fileUrl("/files/" + name + ".tif") + "\"}");
        service.reply("POST", "/api/v1/order-items/", 200, "");
        auto item = std::make_shared<OrderItem>();
        item->id = QUuid::createUuid();
        item->state = OrderState::RESOLVED;
        item->acquisitionDatetime = date;
        item->orderName = QString::fromStdString(name);
        auto file = std::make_shared<OrderFile>();
        file->dataType = DataType::ALLBANDS;
        file->url = QString::fromStdString(service.fileUrl("/api/v1/links/" + name + "/"));
        item->files.insert(DataType::ALLBANDS, file);
        // Answer to the mark that the importer sends after an item has been imported.
        service.reply("POST", "/api/v1/order-items/" + item->id.toString(QUuid::WithoutBraces).toStdString() + "/downloaded/",
                      200, "");
        return item;
    };
    // The first run's file is slow: the second run replaces the importer while the first still
    // downloads, and both runs still import with their own.
    service.delay("/files/slow", 1500);
    auto slow = itemFor("slow", QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    auto quick = itemFor("quick", QDateTime(QDate(2024, 5, 2), QTime(12, 0), Qt::UTC));
    std::optional<SatelliteStatus> first, second;
    manager->downloadItems({slow}, [&](SatelliteStatus s) { first = s; });
    manager->downloadItems({quick}, [&](SatelliteStatus s) { second = s; });
    // Both callbacks must come. If the second run took over the first one's importer, the slow run
    // would end without its layer or not at all.
    ASSERT_TRUE(waitFor([&] { return first.has_value() && second.has_value(); }, 60000));
    EXPECT_EQ(*first, SatelliteStatus::SUCCESS);
    EXPECT_EQ(*second, SatelliteStatus::SUCCESS);
    QStringList names;
    for (auto* layer : satelliteLayers())
        names << layer->displayName();
    // The quick item is imported first, so the names are sorted to keep the comparison independent
    // of timing.
    names.sort();
    EXPECT_EQ(names, (QStringList{"2024-05-01, slow", "2024-05-02, quick"}));
}

// The service gives the same valid answer both times. What changes between the calls is the
// project, so the failure comes from its absence.
TEST_F(SatelliteDataManagerTest, OrdersAreListedOnlyForAnOpenProject)
{
    service.reply("GET", "/api/v1/orders/", 200, "[]");
    std::optional<OrderListResult> listed;
    QObject context;
    manager->getOrders(false, &context, [&](OrderListResult r) { listed = r; });
    ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
    EXPECT_EQ(listed->status, SatelliteStatus::SUCCESS);
    ProjectService::instance()->unloadCurrentProject();
    listed.reset();
    manager->getOrders(false, &context, [&](OrderListResult r) { listed = r; });
    ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
    EXPECT_EQ(listed->status, SatelliteStatus::FAILED);
}

// Covers four things in turn: the layer name and its replacements, the local date in it, the
// separator in Japanese, and imports that have nothing to do.
TEST_F(SatelliteDataManagerTest, TheImporterNamesLayersAndRefusesWhatItCannotImport)
{
    // What goes into a name, capture date, order name and layer type, and the name expected from
    // it. The parts are joined by a comma, INDEX adds NDVI at the end, and characters such as < >
    // | ? * % : / and quotes become underscores.
    struct Case {
        QDateTime capture;
        QString order;
        application::ImageLayerType type;
        QString expected;
    };
    // Noon UTC is still 17 May in nearly every time zone, so these cases hold wherever the test
    // runs.
    const QDateTime may17(QDate(2024, 5, 17), QTime(12, 0), Qt::UTC);
    for (const auto& c : std::vector<Case>{
             {may17, QStringLiteral("Spring"), application::ImageLayerType::ORTHOMOSAIC, QStringLiteral("2024-05-17, Spring")},
             {may17, QStringLiteral("Spring"), application::ImageLayerType::INDEX, QStringLiteral("2024-05-17, Spring, NDVI")},
             {may17, QString(), application::ImageLayerType::ORTHOMOSAIC, QStringLiteral("2024-05-17")},
             {may17, QString(), application::ImageLayerType::INDEX, QStringLiteral("2024-05-17, NDVI")},
             {may17, QStringLiteral(""), application::ImageLayerType::ORTHOMOSAIC, QStringLiteral("2024-05-17,")},
             {may17, QStringLiteral("a<b>c|d?e*f%g\"h"), application::ImageLayerType::ORTHOMOSAIC,
              QStringLiteral("2024-05-17, a_b_c_d_e_f_g_h")},
             {may17, QStringLiteral("Field: North/1"), application::ImageLayerType::INDEX,
              QStringLiteral("2024-05-17, Field_ North_1, NDVI")}}) {
        AdaptedProviderItem raster;
        // Names are built from local time, so the date is handed over in the form the importer
        // expects.
        raster.captureDate = c.capture.toLocalTime();
        raster.orderName = c.order;
        raster.layerType = c.type;
        EXPECT_EQ(kwsatellite::OrdersImporterProbe::layerName(raster), c.expected) << c.order.toStdString();
    }

    // The local date names the layer: 23:30 UTC is the next day in Tokyo, the same day in New York.
    const QByteArray zone = qgetenv("TZ");
    const QDateTime lateUtc(QDate(2024, 5, 17), QTime(23, 30), Qt::UTC);
    for (const auto& [tz, date] : {std::pair{"Asia/Tokyo", "2024-05-18"}, std::pair{"America/New_York", "2024-05-17"}}) {
        qputenv("TZ", tz);
        // The C library keeps the zone it read before, so a changed TZ takes effect reliably after
        // this call.
        tzset();
        AdaptedProviderItem raster;
        // 23:30 UTC is 08:30 on 18 May in Tokyo, nine hours ahead, and 19:30 on 17 May in New
        // York, four hours behind in summer. The layer type is left at its default, which adds no
        // NDVI.
        raster.captureDate = lateUtc;
        EXPECT_EQ(kwsatellite::OrdersImporterProbe::layerName(raster), QString::fromLatin1(date)) << tz;
    }
    // A null array means that TZ was not set at all, which is different from set but empty, so the
    // variable is removed again instead of being set to nothing.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();

    // In Japanese and Chinese the parts are joined with the ideographic comma.
    {
        LocalizationService localization(QCoreApplication::instance());
        const auto before = LocalizationService::language();
        // NO_SAVE keeps the change of language out of the stored settings.
        localization.setLanguage(localization::Language::JA_JP, LocalizationService::NO_SAVE);
        if (LocalizationService::language() == localization::Language::JA_JP) {
            AdaptedProviderItem raster;
            raster.captureDate = may17.toLocalTime();
            raster.orderName = QStringLiteral("春");
            raster.layerType = application::ImageLayerType::INDEX;
            EXPECT_EQ(kwsatellite::OrdersImporterProbe::layerName(raster), QStringLiteral("2024-05-17、春、NDVI"));
        } else {
            // Records the failure without leaving the function, so that the language is still
            // restored below.
            ADD_FAILURE() << "the Japanese translation did not load";
        }
        // NONE is no language to go back to, so English takes its place.
        localization.setLanguage(before == localization::Language::NONE ? localization::Language::EN_US : before,
                                 LocalizationService::NO_SAVE);
    }

    OrdersImporter importer(kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager));
    std::optional<int> count;
    QObject context;
    // Starts outside the range of fractions, so a progress function that was never called cannot
    // pass for one that reported a value.
    float reported = -1.0f;
    importer.importOrders({}, &context, [&](int n) { count = n; }, [&](float done) {
        reported = done;
        return true;
    });
    // Nothing to adapt: the one import step finds no raster, reports the whole and ends the run.
    ASSERT_TRUE(waitFor([&] { return count.has_value(); }));
    EXPECT_EQ(count.value_or(-1), 0);
    EXPECT_EQ(reported, 1.0f);
    // Without a project there is nowhere to put a layer. The import then answers 0 before it
    // returns, even with an item in the list, so the check needs no wait.
    ProjectService::instance()->unloadCurrentProject();
    OrdersImporter orphan(kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager));
    count.reset();
    orphan.importOrders({std::make_shared<OrderItem>()}, &context, [&](int n) { count = n; }, {});
    // If the callback had not run, this would compare -1 and fail.
    EXPECT_EQ(count.value_or(-1), 0);
}

// Rasters are imported in the order their adaptations end, a stop asked through the progress
// leaves what was imported so far, and a second import while one runs is refused.
TEST_F(SatelliteDataManagerTest, TheImporterFollowsTheAdaptationsAndStopsWhenAsked)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    // Quoted for the shell, with a space at the end, since it is pasted in the middle of the
    // commands below.
    const std::string tile = "'" + scene.string() + "' ";
    QTemporaryDir files;
    // The first copy has four bands and 8 times the width and height, so 64 times the pixels. The
    // second is a plain copy and the third holds band 4 as Float32. The commands are chained with
    // &&, so the output "ok" proves that all three worked.
    const QString big = files.filePath("big_allbands.tif"), allBands = files.filePath("allbands.tif"),
                  ndvi = files.filePath("ndvi.tif");
    // The Maxar scene is large enough for its alpha copy to take a while; the Sentinel item adapts at once.
    ASSERT_EQ(tillora::testing::runCommand(
                  "gdal_translate -q -b 1 -b 2 -b 3 -b 4 -outsize 800% 800% " + tile + "'" + big.toStdString() +
                  "' && gdal_translate -q " + tile + "'" + allBands.toStdString() + "' && gdal_translate -q -b 4 -ot Float32 " +
                  tile + "'" + ndvi.toStdString() + "' && echo ok"),
              "ok\n");
    // Builds an item whose files are on disk already: localPath is set and no url, so the importer
    // starts with the adaptation. The reply for the item's mark is set along with it.
    auto itemWith = [&](Provider provider, const QString& name, const std::vector<std::pair<DataType, QString>>& paths) {
        auto item = std::make_shared<OrderItem>();
        item->id = QUuid::createUuid();
        item->provider = provider;
        item->state = OrderState::RESOLVED;
        item->acquisitionDatetime = QDateTime(QDate(2024, 5, 17), QTime(12, 0), Qt::UTC);
        item->orderName = name;
        for (const auto& [type, path] : paths) {
            auto file = std::make_shared<OrderFile>();
            file->dataType = type;
            file->localPath = path;
            item->files.insert(type, file);
        }
        service.reply("POST", "/api/v1/order-items/" + item->id.toString(QUuid::WithoutBraces).toStdString() + "/downloaded/",
                      200, "");
        return item;
    };
    // Lists the ids of the items marked as downloaded, in the order the service received them.
    auto marks = [&] {
        QStringList ids;
        // Split at the slashes, "/api/v1/order-items/ID/downloaded/" gives an empty part 0, then
        // api, v1, order-items, and the id as part 4.
        for (const auto& request : service.requestsTo("POST", "/api/v1/order-items/"))
            ids << QString::fromStdString(request.target).section('/', 4, 4);
        return ids;
    };

    auto maxar = itemWith(Provider::MAXAR, "High", {{DataType::ALLBANDS, big}});
    auto sentinel = itemWith(Provider::SENTINEL, "Standard", {{DataType::ALLBANDS, allBands}});
    OrdersImporter importer(kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager));
    QObject context;
    std::optional<int> marked, refused;
    importer.importOrders({maxar, sentinel}, &context, [&](int n) { marked = n; }, [](float) { return true; });
    // Called on the same importer while its first run is still adapting. It answers 0 itself and
    // leaves the first run and its callback untouched.
    importer.importOrders({sentinel}, &context, [&](int n) { refused = n; }, {});
    ASSERT_TRUE(refused.has_value()); // answered at once, nothing started
    EXPECT_EQ(*refused, 0);
    ASSERT_TRUE(waitFor([&] { return marked.has_value(); }, 60000));
    // The number counts items, not rasters, as the second part of the test shows.
    EXPECT_EQ(*marked, 2);
    // The Sentinel item, listed second, adapted first: imported and marked first.
    EXPECT_EQ(marks(), (QStringList{sentinel->id.toString(QUuid::WithoutBraces), maxar->id.toString(QUuid::WithoutBraces)}));
    // One layer for each item.
    EXPECT_EQ(satelliteLayers().size(), 2);

    // Stopped at the second raster of an item: its first layer stays, the item is not marked.
    auto pair = itemWith(Provider::SENTINEL, "Pair", {{DataType::ALLBANDS, allBands}, {DataType::NDVI, ndvi}});
    OrdersImporter second(kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager));
    std::vector<float> fractions;
    marked.reset();
    // The progress function is asked before each raster with the share done so far: 0 of 2 gives
    // 0.0 and goes on, 1 of 2 gives 0.5 and stops the run.
    second.importOrders({pair}, &context, [&](int n) { marked = n; }, [&](float done) {
        fractions.push_back(done);
        return done < 0.5f;
    });
    ASSERT_TRUE(waitFor([&] { return marked.has_value(); }, 60000));
    // One layer was imported, but an item counts when all its rasters are in, so the result is 0.
    EXPECT_EQ(*marked, 0);
    EXPECT_EQ(fractions, (std::vector<float>{0.0f, 0.5f}));
    // The two marks of the first importer and none for the stopped item, which the service thus
    // still regards as not downloaded.
    EXPECT_EQ(marks().size(), 2);
    QStringList names;
    for (auto* layer : satelliteLayers())
        names << layer->displayName();
    // The all-bands raster came first and stays in the project; the NDVI raster was never
    // imported.
    EXPECT_EQ(names.count(QStringLiteral("2024-05-17, Pair")), 1) << names.join(" | ").toStdString();
    EXPECT_EQ(names.count(QStringLiteral("2024-05-17, Pair, NDVI")), 0);
}
