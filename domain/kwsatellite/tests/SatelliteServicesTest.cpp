#include "SatelliteDataManagerTestAccess.h"
#include "SatelliteProjectFixture.h"
#include "StubProvider.h"

#include "kwsatellite/api/CreditsSystemAPI.h"
#include "kwsatellite/models/OrdersModel.h"
#include "kwsatellite/services/BalanceRefreshRequester.h"
#include "kwsatellite/services/MixpanelEventGenerator.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"
#include "kwsatellite/services/SatelliteService.h"

#include "common/storage/Layer.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/LayerService.h"
#include "mixpanel/MixpanelService.h"
#include "testing/LogCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kwsatellite::services {
// The facts the analytics generator keeps, and its coordinate rounding, which only tests read.
struct MixpanelEventGeneratorTestAccess {
    static MixpanelEventGenerator::SearchStatistics statistics(MixpanelEventGenerator& g, Resolution resolution)
    {
        return g.searchStatistics[resolution];
    }
    static QUuid lastBoundaryId(const MixpanelEventGenerator& g) { return g.boundaryId; }
    static double roundedCoordinate(double value) { return MixpanelEventGenerator::roundedCoordinate(value); }
};
} // namespace kwsatellite::services

namespace kwsatellite::services {
// The monitor's timer, and the poll interval of monitors made from now on, which only tests touch.
struct OrdersMonitorTestAccess {
    static bool isPolling(const OrdersMonitor& monitor) { return monitor.isPolling(); }
    static int pollInterval(const OrdersMonitor& monitor) { return monitor.pollInterval(); }
    static void setPollInterval(int milliseconds) { OrdersMonitor::setPollIntervalForTesting(milliseconds); }
};
} // namespace kwsatellite::services

namespace kwsatellite::services {
// The requester's interval and timer state, which only tests read.
struct BalanceRefreshRequesterTestAccess {
    static int currentInterval(const BalanceRefreshRequester& r) { return r.currentInterval(); }
    static bool isPolling(const BalanceRefreshRequester& r) { return r.isPolling(); }
};
} // namespace kwsatellite::services


using namespace kwsatellite;
using namespace kwsatellite::api;
using namespace kwsatellite::services;
using satellite_testing::waitFor;

using Access = kwsatellite::services::SatelliteDataManagerTestAccess;

namespace {

const QString kOrg = QStringLiteral("0fa1b2c3-d4e5-46f7-8899-aabbccddeeff");

std::string item(const std::string& id, const std::string& status, const std::string& date, bool downloaded = false)
{
    return "{\"id\":\"" + id + "\",\"status\":\"" + status + "\",\"acquisitionDatetime\":\"" + date +
           "\",\"isDownloaded\":" + (downloaded ? "true" : "false") + "}";
}

OrdersMonitor* monitorOf(Project& project)
{
    return qobject_cast<OrdersMonitor*>(project.customProperties()->value("ordersMonitor").value<QObject*>());
}

} // namespace

class OrdersMonitorTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        manager = std::make_shared<SatelliteDataManager>(&provider);
    }
    void TearDown() override
    {
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
    }
    size_t listRequests() const { return service.requestsTo("GET", "/api/v1/orders/").size(); }

    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    std::shared_ptr<SatelliteDataManager> manager;
};

TEST_F(OrdersMonitorTest, ListsSortsAndPollsWhileItemsArePrepared)
{
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"status\":\"resolved\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000001", "resolved", "2024-06-01T10:00:00.000Z") + "," +
                      item("00000000-0000-4000-8000-000000000002", "resolved", "2024-06-03T10:00:00.000Z") + "," +
                      item("00000000-0000-4000-8000-000000000003", "resolved", "2024-06-04T10:00:00.000Z", true) + "," +
                      item("00000000-0000-4000-8000-000000000004", "init", "2024-06-05T10:00:00.000Z") + "]}," +
                      "{\"status\":\"resolved\",\"isDownloaded\":true,\"items\":[" +
                      item("00000000-0000-4000-8000-000000000005", "resolved", "2024-06-06T10:00:00.000Z", true) + "]}," +
                      "{\"status\":\"failed\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000006", "broken", "2024-06-07T10:00:00.000Z") + "]}]");
    OrdersMonitor monitor(manager);
    QSignalSpy changed(&monitor, &OrdersMonitor::ordersChanged);
    ASSERT_TRUE(waitFor([&] { return changed.count() == 1; }));
    QStringList ids;
    for (const auto& listed : monitor.orders())
        ids << listed->id.toString(QUuid::WithoutBraces).right(1);
    EXPECT_EQ(ids, (QStringList{"6", "4", "2", "1"})); // FAILED, INIT, then RESOLVED newest first
    EXPECT_TRUE(monitor.visible());
    EXPECT_TRUE(monitor.canDownload());
    EXPECT_TRUE(kwsatellite::services::OrdersMonitorTestAccess::isPolling(monitor));
    EXPECT_EQ(kwsatellite::services::OrdersMonitorTestAccess::pollInterval(monitor), 30000);
    EXPECT_NE(service.requestsTo("GET", "/api/v1/orders/").back().target.find("isDownloaded=false"), std::string::npos);

    // A failed poll keeps the last list, is logged, and polling goes on while that list still
    // waits for an item.
    service.reply("GET", "/api/v1/orders/", 500, "{}");
    const size_t before = listRequests();
    {
        tillora::testing::LogCapture log;
        monitor.checkOrders();
        ASSERT_TRUE(waitFor([&] { return log.contains("OrdersMonitor: could not list the orders"); })) << log.text();
    }
    EXPECT_EQ(listRequests(), before + 1);
    EXPECT_EQ(monitor.orders().size(), 4);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(monitor.visible());
    EXPECT_TRUE(monitor.canDownload());
    EXPECT_TRUE(kwsatellite::services::OrdersMonitorTestAccess::isPolling(monitor));

    // No INIT item left: polling stops.
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"status\":\"resolved\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000001", "resolved", "2024-06-01T10:00:00.000Z") + "]}]");
    monitor.checkOrders();
    ASSERT_TRUE(waitFor([&] { return changed.count() == 2; }));
    EXPECT_FALSE(kwsatellite::services::OrdersMonitorTestAccess::isPolling(monitor));
    EXPECT_EQ(monitor.orders().size(), 1);
}

TEST_F(OrdersMonitorTest, TheSatelliteWorkspaceListsDownloadedItemsToo)
{
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"status\":\"resolved\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000003", "resolved", "2024-06-04T10:00:00.000Z", true) + "]}]");
    OrdersMonitor monitor(manager);
    QSignalSpy changed(&monitor, &OrdersMonitor::ordersChanged);
    ASSERT_TRUE(waitFor([&] { return changed.count() == 1; }));
    EXPECT_TRUE(monitor.orders().isEmpty());
    EXPECT_FALSE(monitor.visible());
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    ASSERT_TRUE(waitFor([&] { return changed.count() == 2; }));
    EXPECT_EQ(monitor.orders().size(), 1);
    EXPECT_FALSE(monitor.visible()); // everything listed is downloaded
    EXPECT_EQ(service.requestsTo("GET", "/api/v1/orders/").back().target.find("isDownloaded"), std::string::npos);
    const size_t before = listRequests();
    project()->setProjectState(application::ProjectState::DEFAULT);
    ASSERT_TRUE(waitFor([&] { return changed.count() == 3; }));
    EXPECT_EQ(listRequests(), before + 1);

    // A monitor without a data manager asks nothing.
    OrdersMonitor idle(nullptr);
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(idle.orders().isEmpty());
    EXPECT_FALSE(idle.visible());
    EXPECT_FALSE(idle.canDownload());
}

// Without a satellite-data host the monitor still asks, at its start and at each change in or out
// of the satellite workspace; every answer is a failure (logged), so the list stays empty and
// nothing polls.
TEST_F(OrdersMonitorTest, WithoutAHostEveryAnswerIsAFailureAndTheListStaysEmpty)
{
    service.reply("GET", "/api/v1/orders/", 200, "[]");
    satellite_testing::setDeployment("SatelliteDataHost", QString());
    tillora::testing::LogCapture log;
    const auto failures = [&log] {
        const std::string text = log.text(), failure = "OrdersMonitor: could not list the orders";
        int n = 0;
        for (auto at = text.find(failure); at != std::string::npos; at = text.find(failure, at + 1))
            ++n;
        return n;
    };
    OrdersMonitor monitor(manager);
    QSignalSpy changed(&monitor, &OrdersMonitor::ordersChanged);
    ASSERT_TRUE(waitFor([&] { return failures() >= 1; })) << log.text();
    waitFor([] { return false; }, 300);
    const int atStart = failures();
    for (const auto state : {application::ProjectState::SATELLITE_IMPORT, application::ProjectState::DEFAULT})
        project()->setProjectState(state);
    // (A monitor the satellite service published for the project answers the changes too.)
    ASSERT_TRUE(waitFor([&] { return failures() >= atStart + 2; })) << log.text();
    waitFor([] { return false; }, 300);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(listRequests(), 0u);
    EXPECT_TRUE(monitor.orders().isEmpty());
    EXPECT_FALSE(monitor.visible());
    EXPECT_FALSE(monitor.canDownload());
    EXPECT_FALSE(kwsatellite::services::OrdersMonitorTestAccess::isPolling(monitor));
}

TEST_F(OrdersMonitorTest, TheServicePublishesOneMonitorPerProjectThatGoesWithIt)
{
    service.reply("GET", "/api/v1/orders/", 200, "[]");
    auto* satellite = SatelliteService::instance();
    satellite->init(&provider);
    const QString firstFolder = satellite->temporaryFolderPath();
    ASSERT_FALSE(firstFolder.isEmpty());
    QFile marker(firstFolder + "marker");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QPointer<OrdersMonitor> first = monitorOf(*project());
    ASSERT_TRUE(first);

    // A new sign-in: new folder, the old one gone with its files; the open project's monitor renewed.
    satellite->init(&provider);
    EXPECT_NE(satellite->temporaryFolderPath(), firstFolder);
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_TRUE(first.isNull());
    QPointer<OrdersMonitor> second = monitorOf(*project());
    ASSERT_TRUE(second);

    // Editing a boundary of the open project (in the boundary workspace) forgets its cached searches.
    const QUuid boundary = QUuid::createUuid();
    Access::markSearchedDays(*satellite->dataManager(), boundary, Provider::SENTINEL, QDate(2024, 1, 1), QDate(2024, 1, 2));
    project()->setProjectState(application::ProjectState::BOUNDARY);
    ASSERT_TRUE(project()->boundaryBackend());
    emit project()->boundaryBackend()->boundaryModified(boundary);
    EXPECT_FALSE(Access::hasBoundary(*satellite->dataManager(), boundary));

    // Closing the project takes its monitor along: nothing polls for a closed project.
    ProjectService::instance()->unloadCurrentProject();
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(second.isNull());
}

TEST_F(OrdersMonitorTest, TheOrdersModelShowsOneFoldedRowPerItem)
{
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"status\":\"resolved\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000001", "resolved", "2024-05-17T12:00:00.000Z") + "," +
                      item("00000000-0000-4000-8000-000000000006", "broken", "2024-06-07T12:00:00.000Z") + "]}]");
    OrdersMonitor monitor(manager);
    QSignalSpy changed(&monitor, &OrdersMonitor::ordersChanged);
    ASSERT_TRUE(waitFor([&] { return changed.count() == 1; }));
    models::OrdersModel model(manager, &monitor);
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex failed = model.index(0), ready = model.index(1);
    EXPECT_EQ(model.data(failed, models::OrdersModel::StatusRole).value<OrderStatus>(), OrderStatus::FAILED);
    EXPECT_EQ(model.data(failed, models::OrdersModel::DescriptionRole).toString(), "Order creation failed.");
    EXPECT_EQ(model.data(ready, models::OrdersModel::LocalDateRole).toString(), "2024-05-17");
    EXPECT_EQ(model.data(ready, models::OrdersModel::DescriptionRole).toString(),
              "Download to create layer \"2024-05-17, Farm\".");
    EXPECT_EQ(model.data(ready, models::OrdersModel::TypeRole).toString(), "SD");
    EXPECT_TRUE(model.data(ready, models::OrdersModel::CollapsedRole).toBool());
    EXPECT_FALSE(model.data(model.index(5), models::OrdersModel::StatusRole).isValid());
    EXPECT_EQ(model.roleNames().value(models::OrdersModel::CollapsedRole), "collapsed");

    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(ready, false, models::OrdersModel::CollapsedRole));
    EXPECT_TRUE(model.setData(ready, false, models::OrdersModel::CollapsedRole));
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_FALSE(model.setData(model.index(7), false, models::OrdersModel::CollapsedRole));
    model.reloadOrders();
    EXPECT_TRUE(model.data(ready, models::OrdersModel::CollapsedRole).toBool()); // every reload folds again

    // "Download all" without a ready row reports FAILED at once.
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"status\":\"failed\",\"items\":[" +
                      item("00000000-0000-4000-8000-000000000006", "broken", "2024-06-07T12:00:00.000Z") + "]}]");
    monitor.checkOrders();
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 1; }));
    QSignalSpy finished(&model, &models::OrdersModel::downloadAllFinished);
    model.downloadAll();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<SatelliteStatus>(), SatelliteStatus::FAILED);
}

TEST_F(OrdersMonitorTest, TheToolUsedEventLocatesTheSearchedBoundary)
{
    project()->createBoundaryBackend();
    auto* model = qobject_cast<LayerItemsModel*>(project()->boundaryLayer()->layerItemsModel());
    ASSERT_TRUE(model);
    auto* boundary = new LayerItem;
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    // About 1 km x 1 km around (46.5234, -0.06).
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(46.5189, -0.0665), QGeoCoordinate(46.5189, -0.0535),
                                                QGeoCoordinate(46.5279, -0.0535), QGeoCoordinate(46.5279, -0.0665)})});
    boundary->setGeometry(shape);
    model->addItem(boundary);

    MixpanelEventGenerator generator(manager);
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    generator.startSession();
    for (int i = 0; i < 2; ++i) {
        emit manager->searchStarted(Resolution::STANDARD, boundary->id(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                    QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
        emit manager->searchFinished(Resolution::STANDARD, 4, 1, SatelliteStatus::SUCCESS);
    }
    generator.sendToolUsedEvent();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toString(), "SATELLITE_TOOL_USED");
    const auto properties = sent[0][1].value<QMultiMap<QString, QVariant>>();
    EXPECT_EQ(properties.value("SATELLITE_SESSION_STATUS").toString(), "Search succeeded");
    EXPECT_EQ(properties.value("SATELLITE_SD_SEARCH_REQUEST_COUNT").toInt(), 2);
    EXPECT_EQ(properties.value("SATELLITE_SD_DAYS_SEARCHED").toInt(), 62);
    EXPECT_EQ(properties.value("SATELLITE_SD_SEARCH_RESULT_COUNT").toInt(), 8);
    EXPECT_EQ(properties.value("SATELLITE_HD_SEARCH_REQUEST_COUNT").toInt(), 0);
    EXPECT_EQ(properties.value("SATELLITE_PURCHASED_RESOLUTION").toString(), "HIGH_RESOLUTION");
    EXPECT_EQ(properties.value("SATELLITE_IMPORT_TIME_IN_SECS").toLongLong(), 0);
    EXPECT_NEAR(properties.value("SATELLITE_LOCATION_LAT").toDouble(), 46.5, 1e-9);
    EXPECT_NEAR(properties.value("SATELLITE_LOCATION_LONG").toDouble(), -0.1, 1e-9);
    const double area = properties.value("SATELLITE_AOI_SIZE_IN_SQUARE_METERS").toDouble();
    EXPECT_GT(area, 0.9e6);
    EXPECT_LT(area, 1.1e6);
    EXPECT_TRUE(kwsatellite::services::MixpanelEventGeneratorTestAccess::lastBoundaryId(generator).isNull()); // reset after sending
}

TEST(SatelliteLayerTest, OptionsChangeOnlyWhenDifferentAndStoredLayersComeBackAsSatelliteLayers)
{
    auto images = std::make_shared<ImageManager>();
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setCreationType(static_cast<int>(application::LayerCreationType::SATELLITE));
    record.setFileName("img_missing.tif");
    SatelliteLayerFactory factory;
    EXPECT_EQ(factory.layerType(), application::LayerCreationType::SATELLITE);
    std::unique_ptr<ImageLayer> made(factory.createLayer(record, images));
    auto* layer = qobject_cast<SatelliteLayer*>(made.get());
    ASSERT_TRUE(layer);
    QSignalSpy changed(layer, &SatelliteLayer::satelliteOptionsChanged);
    const QJsonObject options{{"satellitePlusInstrumentName", "WV03"},
                              {"satelliteProcessingInfo", "L2A"},
                              {"satelliteProviderType", "MAXAR"}};
    layer->setSatelliteOptions(options);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(layer->satelliteOptions(), options);
    EXPECT_EQ(layer->satelliteProviderType(), data::satellite::ProviderType::MAXAR);
    layer->setSatelliteOptions(options);
    EXPECT_EQ(changed.count(), 1);
    layer->setSatelliteOptions(QJsonObject{{"satellitePlusInstrumentName", "S2B"}, {"satelliteProviderType", "Landsat"}});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(layer->satelliteOptions().value("satelliteProviderType").toString(), "SENTINEL");
    EXPECT_EQ(layer->satelliteProcessingInfo(), "");

    LayerService::instance().setupImageLayerFactory(std::make_shared<SatelliteLayerFactory>());
    QTemporaryDir data;
    auto result = LayerService::instance().createLayer(data.path() + "/", record, images);
    ASSERT_TRUE(result.layer);
    EXPECT_TRUE(qobject_cast<SatelliteLayer*>(result.layer));
    delete result.layer;
}

TEST(SatelliteAnalytics, SessionStatusAndStatisticsFollowTheDataManager)
{
    StubProvider provider;
    auto manager = std::make_shared<SatelliteDataManager>(&provider);
    MixpanelEventGenerator generator(manager);
    EXPECT_EQ(generator.sessionStatus(), "Session canceled");
    const QUuid boundary = QUuid::createUuid();
    emit manager->searchStarted(Resolution::STANDARD, boundary, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                QDateTime(QDate(2024, 3, 31), QTime(12, 0)));
    emit manager->searchFinished(Resolution::STANDARD, 5, 2, SatelliteStatus::FAILED);
    EXPECT_EQ(generator.sessionStatus(), "Search failed");
    EXPECT_EQ(kwsatellite::services::MixpanelEventGeneratorTestAccess::statistics(generator, Resolution::STANDARD).daysSearched, 31);
    EXPECT_EQ(kwsatellite::services::MixpanelEventGeneratorTestAccess::statistics(generator, Resolution::STANDARD).resultsCount, 5);
    EXPECT_EQ(kwsatellite::services::MixpanelEventGeneratorTestAccess::statistics(generator, Resolution::STANDARD).searchDurations.size(), 1);
    EXPECT_EQ(kwsatellite::services::MixpanelEventGeneratorTestAccess::lastBoundaryId(generator), boundary);
    emit manager->purchaseFinished(SatelliteStatus::TOO_MANY_REQUESTS);
    EXPECT_EQ(generator.sessionStatus(), "Purchase failed");
    emit manager->purchaseFinished(SatelliteStatus::SUCCESS);
    EXPECT_EQ(generator.sessionStatus(), "Purchase succeeded");
    emit manager->importFinished(SatelliteStatus::CANCELED);
    EXPECT_EQ(generator.sessionStatus(), "Import canceled");
    // Without an open project the boundary is not found: nothing is sent and nothing reset.
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    generator.sendToolUsedEvent();
    EXPECT_EQ(kwsatellite::services::MixpanelEventGeneratorTestAccess::lastBoundaryId(generator), boundary);
    EXPECT_EQ(sent.count(), 0);
    emit manager->importStarted(Resolution::STANDARD, {QDateTime(QDate(2024, 5, 17), QTime(12, 0), Qt::UTC)},
                                {QUuid("{5e000000-0000-4000-8000-000000000008}")});
    generator.sendDataImportedEvent();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toString(), "SATELLITE_DATA_IMPORTED");
    const auto properties = sent[0][1].value<QMultiMap<QString, QVariant>>();
    EXPECT_EQ(properties.value("SATELLITE_IMPORTED_DAYS").toStringList(), QStringList{"17.05.2024"});
    EXPECT_EQ(properties.value("SATELLITE_IMPORTED_ITEMS").toStringList(),
              QStringList{"5e000000-0000-4000-8000-000000000008"});
    EXPECT_EQ(properties.value("SATELLITE_IMPORT_RESOLUTION").toString(), "STANDARD");
    EXPECT_EQ(properties.value("SATELLITE_SESSION_STATUS").toString(), "Import canceled");
    EXPECT_TRUE(kwsatellite::services::MixpanelEventGeneratorTestAccess::lastBoundaryId(generator).isNull());
    EXPECT_EQ(generator.sessionStatus(), "Session canceled");

    EXPECT_EQ(MixpanelEventGenerator::toDateStrings({QDateTime(QDate(2024, 3, 5), QTime(1, 0))}), QStringList{"05.03.2024"});
    EXPECT_EQ(MixpanelEventGenerator::toIdStrings({QUuid("{5e000000-0000-4000-8000-000000000008}")}),
              QStringList{"5e000000-0000-4000-8000-000000000008"});
    EXPECT_NEAR(kwsatellite::services::MixpanelEventGeneratorTestAccess::roundedCoordinate(46.5234), 46.5, 1e-9);
    EXPECT_NEAR(kwsatellite::services::MixpanelEventGeneratorTestAccess::roundedCoordinate(-0.06), -0.1, 1e-9);
}

class CreditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        satellite_testing::useService(service);
        satellite_testing::selectOrganization(kOrg);
    }
    void TearDown() override { satellite_testing::setDeployment("SatelliteDataHost", QString()); }
    std::pair<SatelliteStatus, int> ask()
    {
        std::optional<std::pair<SatelliteStatus, int>> answer;
        QObject context;
        credits.requestBalance(&context, [&](SatelliteStatus s, int b) { answer = std::make_pair(s, b); });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(std::make_pair(SatelliteStatus::NONE, -1));
    }

    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    CreditsSystemAPI credits{&provider};
};

TEST_F(CreditsTest, BalanceRepliesByCase)
{
    const std::string path = "/api/v1/balance/" + kOrg.toStdString() + "/";
    struct Case {
        int http;
        std::string body;
        SatelliteStatus status;
        int balance;
    };
    for (const auto& c : std::vector<Case>{
             {200, "{\"uuid\":\"" + kOrg.toStdString() + "\",\"credit_balance\":42}", SatelliteStatus::SUCCESS, 42},
             {200, "{\"uuid\":\"" + kOrg.toStdString() + "\",\"credit_balance\":4.5}", SatelliteStatus::SUCCESS, 0},
             // Another organisation's balance is not this one's: a failed request, not 0 credits.
             {200, "{\"uuid\":\"" + kOrg.toUpper().toStdString() + "\",\"credit_balance\":42}", SatelliteStatus::OTHER_ERROR, 0},
             {200, "{\"credit_balance\":42}", SatelliteStatus::OTHER_ERROR, 0},
             {200, "{oops", SatelliteStatus::JSON_ERROR, 0},
             {400, "{}", SatelliteStatus::AUTHENTICATION_ERROR, 0},
             {401, "{}", SatelliteStatus::AUTHENTICATION_ERROR, 0},
             {500, "{}", SatelliteStatus::NETWORK_ERROR, 0}}) {
        service.reply("GET", path, c.http, c.body);
        const auto [status, balance] = ask();
        EXPECT_EQ(status, c.status) << c.http << " " << c.body;
        EXPECT_EQ(balance, c.balance) << c.http << " " << c.body;
    }
    EXPECT_EQ(service.requests().back().headers.at("authorization"), "Bearer test-token");

    // No organisation selected (a stored one without company name counts as none): the path has
    // an empty segment, and a reply without "uuid" belongs to it.
    satellite_testing::selectOrganization(kOrg, QString());
    service.reply("GET", "/api/v1/balance//", 200, "{\"credit_balance\":7}");
    EXPECT_EQ(ask(), std::make_pair(SatelliteStatus::SUCCESS, 7));
    EXPECT_EQ(service.requests().back().target, "/api/v1/balance//");
}

TEST(BalanceRefresh, PollingStartsWithARefreshAndFollowsTheExceededState)
{
    BalanceRefreshRequester requester({1000, 50});
    QSignalSpy refresh(&requester, &BalanceRefreshRequester::refresh);
    EXPECT_FALSE(kwsatellite::services::BalanceRefreshRequesterTestAccess::isPolling(requester));
    requester.restartPolling();
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(kwsatellite::services::BalanceRefreshRequesterTestAccess::currentInterval(requester), 1000);
    requester.onBalanceExceededChanged(false);
    EXPECT_EQ(refresh.count(), 1);
    requester.onBalanceExceededChanged(true);
    EXPECT_EQ(refresh.count(), 2);
    EXPECT_EQ(kwsatellite::services::BalanceRefreshRequesterTestAccess::currentInterval(requester), 50);
    EXPECT_TRUE(waitFor([&] { return refresh.count() >= 4; }, 2000));
}
