#include "cloud/testing/CloudTestSupport.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include "cloud/services/AuthenticationService.h"
#include "cloud/services/CloudAPIProvider.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/services/MixpanelEventsStorage.h"
#include "mixpanel/LocalizationTracking.h"
#include "mixpanel/MixpanelService.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using cloud::testing::LoopbackAccountCloud;
namespace helper = MixpanelEventsHelper;

// The service's queues and states as its tests read them.
struct MixpanelServiceProbe {
    static MixpanelService& service() { return *MixpanelService::instance(); }
    static void reset() { service().resetForTests(); }
    static std::size_t unsentEventCount() { return service().m_unsentEvents.size(); }
    static int sendingState() { return service().m_sendingState; }
    static bool isLoading() { return service().m_loadWatcher.isRunning(); }
    static bool isSaving() { return service().m_saveFuture.isValid() && !service().m_saveFuture.isFinished(); }
    static bool isSendingEnabled() { return service().m_sendingEnabled; }
    static QString sessionId() { return service().m_sessionId; }
};

namespace {

QJsonArray bulkBody(const tillora::testing::HttpRequest& request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).array();
}

QString folderOf(const tillora::testing::TempDir& dir) { return QString::fromStdString(dir.path().string()); }

void waitForBackground()
{
    cloudtest::waitFor([] { return !MixpanelServiceProbe::isSaving() && !MixpanelServiceProbe::isLoading(); });
    qtgenerics::services::BackgroundService::instance()->threadPool.data()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

class MixpanelTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        QCoreApplication::setApplicationName("Tillora");
        QCoreApplication::setApplicationVersion("1.2.3");
        MixpanelServiceProbe::reset();
        MixpanelEventsStorage::setBaseName({});
        events = std::make_unique<tillora::testing::TempDir>();
        cloud = std::make_unique<LoopbackAccountCloud>();
        cloud->addAccount({"ada@example.com", "pw", R"({"uuid":"U-1"})", 7});
        setDeployment("AccountHost", QString::fromStdString(cloud->baseUrl()));
        auth = std::make_unique<cloud::services::AuthenticationService>();
        ASSERT_TRUE(cloudtest::signIn(*auth, "ada@example.com", "pw"));
        provider = std::make_unique<cloud::services::CloudAPIProvider>(auth.get());
        MixpanelService::instance()->initialize(provider.get(), folderOf(*events));
    }
    void TearDown() override
    {
        waitForBackground();
        MixpanelServiceProbe::reset();
        provider.reset();
        auth.reset();
        CloudServerTest::TearDown();
    }
    std::vector<tillora::testing::HttpRequest> uploads() const
    {
        return cloud->requestsTo("/events_proxy/api/v3/mp-bulk/");
    }
    std::unique_ptr<tillora::testing::TempDir> events;
    std::unique_ptr<LoopbackAccountCloud> cloud;
    std::unique_ptr<cloud::services::AuthenticationService> auth;
    std::unique_ptr<cloud::services::CloudAPIProvider> provider;
};

TEST_F(MixpanelTest, KeysAreSentAsTheirTexts)
{
    application::mixpanel::registerMixpanelMetaTypes();
    EXPECT_EQ(QVariant::fromValue(MixpanelEventType::SESSION_ENDED).toString(), "SESSION_ENDED");
    EXPECT_EQ(application::mixpanel::keyText(MixpanelProperty::SAM_POSITVE_PROMPTS_COUNT), "SAM_POSITVE_PROMPTS_COUNT");
    EXPECT_EQ(int(MixpanelEventType::BASEMAP_LAYER_CREATED), 45);
    EXPECT_EQ(int(MixpanelProperty::FALSE_COMPOSITE_IS_MSP), 342);
}

TEST_F(MixpanelTest, PendingEventsUpdateModesAndCommonProperties)
{
    const auto type = MixpanelEventType::PROJECT_CLOSED;
    helper::setCommonEventProperty(MixpanelEventType::NONE, {MixpanelProperty::PROJECT_ID, "p-1"});
    helper::setCommonEventProperty(type, {MixpanelProperty::APPLICATION_ID, "own"});
    helper::setCommonEventProperty(MixpanelEventType::NONE, {MixpanelProperty::APPLICATION_ID, "global"});
    helper::startEvent(type, {{MixpanelProperty::TOTAL_AREA, 0},
                              {MixpanelProperty::EXPORTED_FORMATS, QStringList()},
                              {MixpanelProperty::SELECTED_INDICES, QStringList{"NDVI"}},
                              {MixpanelProperty::LAYER_NAME, "a"},
                              {MixpanelProperty::CROP_TYPE, "wheat"}});
    helper::startEvent(type, {{MixpanelProperty::TOTAL_AREA, 100}});  // continues the open event
    helper::setEventProperty(type, MixpanelProperty::TOTAL_AREA, 2, helper::PropertyUpdateMode::Add);
    helper::setEventProperty(type, MixpanelProperty::TOTAL_AREA, 2, helper::PropertyUpdateMode::Add);
    helper::setEventProperty(type, MixpanelProperty::TOTAL_AREA, "x", helper::PropertyUpdateMode::Add);
    helper::setEventProperty(type, MixpanelProperty::EXPORTED_FORMATS, "tif", helper::PropertyUpdateMode::Append);
    helper::setEventProperty(type, MixpanelProperty::EXPORTED_FORMATS, "shp", helper::PropertyUpdateMode::Append);
    helper::setEventProperty(type, MixpanelProperty::SELECTED_INDICES, "ndvi", helper::PropertyUpdateMode::AppendUnique);
    helper::setEventProperty(type, MixpanelProperty::NUMBER_OF_ZONES, 5);  // not held: ignored
    helper::updateEventProperties(type, {{MixpanelProperty::LAYER_NAME, "b"}});
    helper::removePropertyFromEvent(type, MixpanelProperty::CROP_TYPE);
    helper::removeCommonEventProperty(MixpanelEventType::NONE, MixpanelProperty::PROJECT_ID);  // merged already
    MixpanelService::instance()->enableSending();
    helper::finishEvent(type);
    helper::finishEvent(type);
    ASSERT_TRUE(cloudtest::waitFor([&] { return uploads().size() == 1 && MixpanelServiceProbe::sendingState() == 0; }));
    cloudtest::waitFor([] { return false; }, 100);
    ASSERT_EQ(uploads().size(), 1u);
    const QJsonObject event = bulkBody(uploads()[0]).at(0).toObject();
    EXPECT_EQ(event.value("event_name").toString(), "Tillora app PROJECT_CLOSED");
    const QJsonObject params = event.value("params").toObject();
    EXPECT_EQ(params.value("TOTAL_AREA").toDouble(), 4.0);
    EXPECT_EQ(params.value("EXPORTED_FORMATS").toArray(), (QJsonArray{"tif", "shp"}));
    EXPECT_EQ(params.value("SELECTED_INDICES").toArray(), (QJsonArray{"NDVI"}));
    EXPECT_EQ(params.value("LAYER_NAME").toString(), "b");
    EXPECT_EQ(params.value("PROJECT_ID").toString(), "p-1");
    EXPECT_EQ(params.value("APPLICATION_ID").toString(), "global");
    EXPECT_FALSE(params.contains("NUMBER_OF_ZONES"));
    EXPECT_FALSE(params.contains("CROP_TYPE"));
    EXPECT_TRUE(params.value("IS_ONLINE").toBool());
    EXPECT_EQ(params.value("session_id").toString(), MixpanelServiceProbe::sessionId());
    for (const char* key : {"OPERATING_SYSTEM", "GPU", "CPU", "APPLICATION_NAME", "SOFTWARE_VERSION", "SYSTEM_LANGUAGE",
                            "RAM", "OS_KERNEL_VERSION", "CPU_ARCHITECTURE"})
        EXPECT_TRUE(params.contains(key)) << key;
    EXPECT_NE(uploads()[0].headers.at("authorization").find("Bearer "), std::string::npos);
    helper::removeCommonEventProperty(type, MixpanelProperty::APPLICATION_ID);
    helper::removeCommonEventProperty(MixpanelEventType::NONE, MixpanelProperty::APPLICATION_ID);
}

TEST_F(MixpanelTest, DisabledSendingStoresGroupsOfThirtyAndSendsThemLaterAsBulks)
{
    auto* service = MixpanelService::instance();
    for (int i = 0; i < 29; ++i)
        service->addEvent("PROJECT_CREATED", {{"N", i}});
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 29u);
    service->addEvent("PROJECT_CREATED", {{"N", 29}});
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 0u);
    waitForBackground();
    EXPECT_TRUE(QFile::exists(folderOf(*events) + "/mxp.txt"));
    service->enableSending();
    ASSERT_TRUE(cloudtest::waitFor([&] { return uploads().size() == 1 && MixpanelServiceProbe::sendingState() == 0 && !MixpanelServiceProbe::isLoading(); }));
    EXPECT_EQ(bulkBody(uploads()[0]).size(), 30);
    waitForBackground();
    EXPECT_FALSE(QFile::exists(folderOf(*events) + "/mxp.txt"));  // the empty store is cleaned up
}

TEST_F(MixpanelTest, FailedUploadMarksEventOfflineAndRetriesWithTheNextEvent)
{
    auto* service = MixpanelService::instance();
    cloud->failPath("/events_proxy/", 502);
    service->enableSending();
    service->addEvent("PROJECT_CREATED", {});
    ASSERT_TRUE(cloudtest::waitFor([&] { return MixpanelServiceProbe::sendingState() == 0 && MixpanelServiceProbe::unsentEventCount() == 1; }));
    cloud->clearFailures();
    service->addEvent("PROJECT_RENAMED", {});
    ASSERT_TRUE(cloudtest::waitFor([&] { return uploads().size() == 3 && MixpanelServiceProbe::sendingState() == 0 && !MixpanelServiceProbe::isLoading(); }));
    const QJsonObject retried = bulkBody(uploads()[1]).at(0).toObject();
    EXPECT_EQ(retried.value("event_name").toString(), "Tillora app PROJECT_CREATED");
    EXPECT_FALSE(retried.value("params").toObject().value("IS_ONLINE").toBool());
    EXPECT_TRUE(bulkBody(uploads()[2]).at(0).toObject().value("params").toObject().value("IS_ONLINE").toBool());
}

TEST_F(MixpanelTest, AfterTheRunsEndNothingIsSentAndTheCloudClientIsLeftAlone)
{
    auto* service = MixpanelService::instance();
    service->enableSending();
    service->disableSending();
    service->initialize(nullptr, folderOf(*events));
    EXPECT_FALSE(MixpanelServiceProbe::isSendingEnabled());
    // The cloud client goes with the application: an event after the end must not reach it.
    provider.reset();
    service->addEvent("PROJECT_CREATED", {});
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 1u);
    EXPECT_EQ(MixpanelServiceProbe::sendingState(), 0);
    // Sending allowed again (a later start page) without a client keeps the event for the store.
    service->enableSending();
    cloudtest::waitFor([] { return false; }, 100);
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 1u);
}

TEST_F(MixpanelTest, CloseCleanupKeepsTheUploadInFlight)
{
    auto* service = MixpanelService::instance();
    cloud->tokenDelayMs = 0;
    service->enableSending();
    service->addEvent("PROJECT_CREATED", {});
    ASSERT_EQ(MixpanelServiceProbe::sendingState(), 1);
    service->addEvent("SESSION_ENDED", {});
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 2u);
    service->onCloseCleanup();
    EXPECT_EQ(MixpanelServiceProbe::unsentEventCount(), 0u);
    waitForBackground();
    const auto loaded = MixpanelEventsStorage::loadEvents(folderOf(*events));
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0].size(), 2);
    EXPECT_EQ(loaded[0].at(0).toObject().value("event_name").toString(), "Tillora app SESSION_ENDED");
}

TEST_F(MixpanelTest, CloseCleanupBeforeTheStartupLoadRanKeepsTheSavedEvents)
{
    // The load that enabling starts has not run yet when the program closes (a busy machine):
    // it must not empty the store after the closing save.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    std::atomic<int> blocked{0};
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([&] { ++blocked; release.acquire(); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return blocked.load() == pool->maxThreadCount(); }));

    auto* service = MixpanelService::instance();
    service->enableSending();
    service->addEvent("PROJECT_CREATED", {});
    service->addEvent("SESSION_ENDED", {});
    service->onCloseCleanup();
    release.release(pool->maxThreadCount());
    pool->waitForDone();
    waitForBackground();
    const auto loaded = MixpanelEventsStorage::loadEvents(folderOf(*events));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].size(), 2);
}

TEST_F(MixpanelTest, LocalizationPageEventCarriesTheChoices)
{
    installLocalizationTracking();
    LocalizationService localization(cloudtest::application());
    localization.onApplicationPageChanged(application::ApplicationPage::LOCALIZATION);
    ASSERT_NE(localization.territoryModel(), nullptr);
    localization.setTerritoryCode("FR", LocalizationService::NO_SAVE);
    localization.setMeasurementSystemIndex(1);
    MixpanelService::instance()->enableSending();
    localization.trackLocalizationSaved();
    ASSERT_TRUE(cloudtest::waitFor([&] { return uploads().size() == 1; }));
    const QJsonObject event = bulkBody(uploads()[0]).at(0).toObject();
    EXPECT_EQ(event.value("event_name").toString(), "Tillora app LOCALIZATION_SETTINGS_INITIALIZED");
    const QJsonObject params = event.value("params").toObject();
    EXPECT_EQ(params.value("MEASUREMENT_SYSTEM_SELECTED").toString(), "IMPERIAL");
    EXPECT_EQ(params.value("COUNTRY_CODE_SELECTED").toString(), "FR");
    EXPECT_TRUE(params.contains("LANGUAGE_SELECTED"));
}

class MixpanelStorageTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override { MixpanelEventsStorage::setBaseName({}); }
    void TearDown() override { MixpanelEventsStorage::setBaseName({}); }
    QString folder() const { return QString::fromStdString(tempDir.path().string()); }
};

TEST_F(MixpanelStorageTest, FragmentsRotateAndLoadFileByFile)
{
    const std::string user = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    MixpanelEventsStorage::setBaseName("../../etc/passwd");
    EXPECT_EQ(MixpanelEventsStorage::fileName(), "mxp.txt");
    MixpanelEventsStorage::setBaseName(user);
    EXPECT_EQ(MixpanelEventsStorage::fileName(), user + ".mxp.txt");
    const QJsonObject record{{"event_name", QString(400, 'x')}};
    std::deque<QJsonObject> many(60, record);
    MixpanelEventsStorage::saveEvents(many, {}, folder().toStdString());           // > 20000 bytes
    MixpanelEventsStorage::saveEvents({record}, {QJsonArray{record}, QJsonArray{record}}, folder().toStdString());
    EXPECT_TRUE(QFile::exists(folder() + "/" + QString::fromStdString(user) + ".mxp.0.txt"));
    auto first = MixpanelEventsStorage::loadEvents(folder());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].size(), 60);
    auto second = MixpanelEventsStorage::loadEvents(folder());
    EXPECT_EQ(second.size(), 3u);
    EXPECT_TRUE(MixpanelEventsStorage::loadEvents(folder()).empty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

// A user's load reads the files of that user and those written before any sign-in, whatever
// the letter case of their names, and leaves other users' files and other names alone.
TEST_F(MixpanelStorageTest, LoadReadsOnlyTheUsersAndTheAnonymousFiles)
{
    const std::string user = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    const QString other = QStringLiteral("9b2f7c1e-0d4a-4e5b-8c6d-7e8f9a0b1c2d");
    const auto write = [this](const QString& name, const QString& key) {
        QFile file(folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"("%1":[{"event_name":"%1"}],)").arg(key).toUtf8());
    };
    write(QString::fromStdString(user).toUpper() + ".MXP.0.TXT", "a-own");
    write("Mxp.Txt", "b-anonymous");
    write(other + ".mxp.txt", "c-other");
    write("mxp.tx", "d-no-suffix");
    write("xmxp.txt", "e-other-prefix");
    MixpanelEventsStorage::setBaseName(user);

    QStringList read;
    for (auto loaded = MixpanelEventsStorage::loadEvents(folder()); !loaded.empty();
         loaded = MixpanelEventsStorage::loadEvents(folder()))
        for (const QJsonArray& array : loaded)
            read << array.at(0).toObject().value("event_name").toString();
    EXPECT_EQ(read, QStringList({"a-own", "b-anonymous"}));
    const QStringList left = QDir(folder()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList({other + ".mxp.txt", "mxp.tx", "xmxp.txt"}));
}

TEST_F(MixpanelStorageTest, DamagedFileIsLoggedEmptiedAndSkipped)
{
    {
        QFile damaged(folder() + "/mxp.0.txt");
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(R"("a":[{"x":1}],"b":[{"y")");
    }
    MixpanelEventsStorage::saveEvents({QJsonObject{{"k", 1}}}, {}, folder().toStdString());
    cloudtest::LogCapture log;
    const auto loaded = MixpanelEventsStorage::loadEvents(folder());
    EXPECT_TRUE(log.contains("Mixpanel: Failed to parse offline json events file: ")) << log.text();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(QFileInfo(folder() + "/mxp.0.txt").size(), 0);
}
