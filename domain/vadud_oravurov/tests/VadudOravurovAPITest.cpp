/*
 * Drives the report client against HTTP servers on the loopback address and checks both what was
 * sent and what reached the callbacks. Origin and key live in settings shared by the whole
 * process, so tests that write them also clear them. Replies come in through the Qt event loop,
 * which the tests keep turning until the callback has run or a time limit is reached. The key's
 * storage is tested on the authentication provider alone, without a server.
 */
#include "VadudOravurovTestSupport.h"

#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"
#include "vadud_oravurov/api/VadudOravurovAPI.h"

#include "common/helpers/SettingsBase.h"
#include "testing/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using cloud::GenericStatus;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;
using vadud_oravurov::VadudOravurovAuthenticationProvider;
using vadud_oravurov::api::VadudOravurovAPI;

namespace vadud_oravurov::api {
struct VadudOravurovAPIProbe {
    static QString baseUrl() { return VadudOravurovAPI::baseUrl(); }
};
} // namespace vadud_oravurov::api


namespace {

constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e-tester";

// A field-report service on 127.0.0.1 answering with the bodies the test sets per path.
class FieldReportServer {
public:
    // The handler captures this, so the object has to stay where it was built. It looks up the
    // whole request target, and a path without a body set gets a 404.
    FieldReportServer()
        : server([this](const HttpRequest& request) {
              std::lock_guard lock(mutex);
              HttpResponse response;
              response.headers["Content-Type"] = "application/json";
              const auto it = bodies.find(request.target);
              if (it == bodies.end()) {
                  response.status = 404;
                  response.reason = "Not Found";
              } else {
                  response.body = it->second;
              }
              return response;
          })
    {
    }
    void answer(const std::string& path, const std::string& body)
    {
        // The handler takes the same lock, so a body can be replaced while the server is
        // answering.
        std::lock_guard lock(mutex);
        // Callers pass only the tail: "crops" is served at /api/v1/private/crops. A second call
        // for a path replaces the first body, which lets one test walk through many replies.
        bodies["/api/v1/private/" + path] = body;
    }
    QString origin() const { return QString::fromStdString(server.baseUrl()); }
    std::vector<HttpRequest> requests() const { return server.requests(); }

private:
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    // Declared last because its handler uses the two members above: they exist before the server
    // starts, and the server is gone before they are destroyed.
    LoopbackHttpServer server;
};

// Writes both settings for the whole process, not for one client. Passing two empty strings clears
// them again.
void configure(const QString& origin, const QString& key)
{
    ::common::helpers::CommonSettings::instance()->setValue("Deployment", "FieldReportHost", origin);
    VadudOravurovAuthenticationProviderProbe::setApiKey(key);
}

// The status starts as an error, so it can't tell a timeout from a failed reply; only called can.
struct ListResult {
    GenericStatus status = GenericStatus::OTHER_ERROR;
    QStringList list;
    bool called = false;
};

// Takes the request as a function, so that every list call can share one wait. The callback writes
// to a local by reference; context is declared after result and so is destroyed before it.
ListResult waitForList(const std::function<void(QObject*, VadudOravurovAPI::ListCallback)>& call)
{
    ListResult result;
    QObject context;
    call(&context, [&](GenericStatus status, QStringList list) {
        result = {status, list, true};
    });
    // Waits at most 200 x 25 ms = 5 s. qWait keeps processing events, whereas a plain sleep would
    // hold up the network replies. On a timeout the result comes back with called still false.
    for (int i = 0; i < 200 && !result.called; ++i)
        QTest::qWait(25);
    return result;
}

class VadudOravurovAPITest : public ::testing::Test {
protected:
    // The members are already built when this runs, so the server has its address by now.
    void SetUp() override { configure(server.origin(), kKey); }
    void TearDown() override { configure(QString(), QString()); }

    FieldReportServer server;
    VadudOravurovAuthenticationProvider provider;
    // Must follow provider, whose address it takes: members are built in this order and destroyed
    // in reverse.
    VadudOravurovAPI api{&provider};
};

} // namespace

TEST_F(VadudOravurovAPITest, ListRepliesByTheirStatusWord)
{
    struct Row {
        const char* body;
        GenericStatus status;
        QStringList list;
    };
    // The status word is case-sensitive: "Success" is an error. A success without a list gives an
    // empty list, and an entry that isn't a string becomes an empty string, so the others keep
    // their positions. Broken JSON is a JSON_ERROR, but an empty body or a valid array in place of
    // an object is an OTHER_ERROR.
    const Row rows[] = {
        {R"({"status":"success","supported_crops":["Wheat","Maize"]})", GenericStatus::SUCCESS, {"Wheat", "Maize"}},
        {R"({"status":"Success","supported_crops":["Wheat"]})", GenericStatus::OTHER_ERROR, {}},
        {R"({"status":"success"})", GenericStatus::SUCCESS, {}},
        {R"({"status":"success","supported_crops":["Wheat",3]})", GenericStatus::SUCCESS, {"Wheat", ""}},
        {"", GenericStatus::OTHER_ERROR, {}},
        {"{", GenericStatus::JSON_ERROR, {}},
        {"[1,2]", GenericStatus::OTHER_ERROR, {}},
    };
    for (const Row& row : rows) {
        server.answer("crops", row.body);
        const ListResult result = waitForList([&](QObject* c, auto cb) { api.getSupportedCrops(c, cb); });
        ASSERT_TRUE(result.called) << row.body;
        EXPECT_EQ(result.status, row.status) << row.body;
        EXPECT_EQ(result.list, row.list) << row.body;
    }
    server.answer("locales", R"({"status":"success","supported_locales":["en",7]})");
    const ListResult locales = waitForList([&](QObject* c, auto cb) { api.getSupportedLocales(c, cb); });
    EXPECT_EQ(locales.status, GenericStatus::SUCCESS);
    // The number 7 turns into an empty string, as in the crops list.
    EXPECT_EQ(locales.list, QStringList({"en", ""}));
}

TEST_F(VadudOravurovAPITest, RequestsCarryTheKeyAsBearerTokenAndARequestId)
{
    server.answer("crops", R"({"status":"success","supported_crops":[]})");
    waitForList([&](QObject* c, auto cb) { api.getSupportedCrops(c, cb); });
    const auto requests = server.requests();
    // Exactly one request: the key goes out directly, with no token call before it and no repeat
    // after it.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/v1/private/crops");
    // Header names are looked up in lower case, and at throws when the header is missing, which
    // fails the test too.
    EXPECT_EQ(requests[0].headers.at("authorization"), std::string("Bearer ") + kKey);
    EXPECT_EQ(requests[0].headers.at("x-request-id").size(), 36u);
}

TEST_F(VadudOravurovAPITest, ReportBodyAndReply)
{
    server.answer("report/generate", R"({"status":"success","uuid":"6f1c3b1e-7f3c-4a54-9d55-0c1f1b1a2b3c",
        "layer_id":"11111111-2222-3333-4444-555555555555","request_user":"",
        "report":{"calculated_data":{"nearest_city":"Olinda","gdd":812.5,"bbch_most_likely":31},
                  "insights":{"crop_health":"Fine.","conclusion":"Done."},
                  "reference_data":{"area_soil_composition":{"sand":40.5,"clay":20},
                                    "weather_data":[{"date":"2024-03","precipitation_sum":12.345}]}}})");
    data::storage::RequestData request;
    request.setLocaleString("en");
    request.setCropType("Wheat");
    request.setDatePlanting(QDate(2024, 3, 10));
    request.setWatering(true);
    request.setTrueIfSat(true);
    // The script below reads the types from the second bucket and the colours from both, so it
    // needs at least two entries here.
    request.setHistogramValues({{0, 5, 0.1, QColor(255, 0, 16)}, {1, 7, 0.3, QColor(0, 128, 0)}});
    const QUuid layer = QUuid::createUuid();
    std::shared_ptr<data::storage::VadudOravurov> received;
    GenericStatus status = GenericStatus::OTHER_ERROR;
    bool called = false;
    QObject context;
    // The lambda holds references to the locals above, so they must outlive the wait that follows.
    api.getReport(&context, layer, request, [&](GenericStatus s, std::shared_ptr<data::storage::VadudOravurov> r) {
        status = s;
        received = r;
        called = true;
    });
    for (int i = 0; i < 200 && !called; ++i)
        QTest::qWait(25);
    ASSERT_TRUE(called);
    ASSERT_EQ(status, GenericStatus::SUCCESS);
    ASSERT_TRUE(received);
    // The reply names a different layer; the report takes the id passed to getReport.
    EXPECT_EQ(received->layerId(), layer);
    EXPECT_EQ(received->report().nearestCity, "Olinda");
    EXPECT_EQ(received->report().weatherData.size(), 1);
    // The reply gives only a month, "2024-03", which is read as its first day.
    EXPECT_EQ(received->report().weatherData[0].date, QDate(2024, 3, 1));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    // The body read by Python's json: every key with its type.
    const QString script = QStringLiteral(
        "import json,sys\n"
        "b=json.loads(sys.argv[1])\n"
        "types={'locale_string':str,'userid':str,'crop_type':str,'date_planting':str,'date_acquisition':str,\n"
        " 'watering':bool,'histogram_min':(int,float),'histogram_max':(int,float),'histogram_avg':(int,float),\n"
        " 'histogram_vals':list,'true_if_sat':bool,'index_kind':str,'colorscheme':str,'ui_layer_name':str,\n"
        " 'location_lat':(int,float),'location_lng':(int,float),'location_size':str,'additionalProp1':dict}\n"
        "assert set(b)==set(types), sorted(set(b)^set(types))\n"
        "assert all(isinstance(b[k],t) for k,t in types.items())\n"
        "assert b['additionalProp1']=={}\n"
        "h=b['histogram_vals'][1]\n"
        "assert isinstance(h['bucket'],int) and isinstance(h['counts'],int)\n"
        "print(b['userid']=='', b['date_planting'], b['date_acquisition']=='', b['true_if_sat'], h['color'], b['histogram_vals'][0]['color'])\n");
    // The body is passed as one argument. The script wants exactly the listed keys, so adding or
    // dropping a key in the request means changing its table as well.
    const auto out = vadud_test::python(script, {QString::fromStdString(requests[0].body)});
    if (!out)
        GTEST_SKIP() << "python3 not available";
    // In order: no user id, the planting date in ISO form, an empty acquisition date because none
    // was set, the flag, then the two colours. QColor(0, 128, 0) becomes #008000 and QColor(255,
    // 0, 16) becomes #ff0010.
    EXPECT_EQ(*out, "True 2024-03-10 True True #008000 #ff0010");
}

TEST(VadudOravurovAPISettings, NothingIsSentWithoutOriginOrKey)
{
    FieldReportServer server;
    server.answer("crops", R"({"status":"success","supported_crops":["Wheat"]})");
    VadudOravurovAuthenticationProvider provider;
    VadudOravurovAPI api(&provider);
    struct Row {
        QString origin;
        QString key;
    };
    // Each row breaks one condition and keeps the other: no origin, no key, then an origin that is
    // refused although the key is set.
    const Row rows[] = {
        {QString(), kKey},
        {server.origin(), QString()},
        // Only https, or http on a loopback address.
        {"http://fieldreports.example", kKey},
    };
    for (const Row& row : rows) {
        configure(row.origin, row.key);
        vadud_test::LogCapture log;
        const ListResult result = waitForList([&](QObject* c, auto cb) { api.getSupportedCrops(c, cb); });
        // Refusing to send still has to call back; a caller waiting for the list would otherwise
        // never hear of it.
        EXPECT_TRUE(result.called);
        EXPECT_EQ(result.status, GenericStatus::OTHER_ERROR);
        // The refusal may be logged, but the key must not show up in the log.
        EXPECT_FALSE(log.contains(kKey));
    }
    configure(QString(), QString());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(vadud_oravurov::api::VadudOravurovAPIProbe::baseUrl(), QString());
}

TEST(VadudOravurovAuthentication, KeyIsStoredEncipheredAndRefreshGivesTheSameKey)
{
    VadudOravurovAuthenticationProviderProbe::setApiKey(kKey);
    // Reads the raw setting past the provider, to see what is really stored.
    const QByteArray stored = ::common::helpers::CommonSettings::instance()->value("FieldReport", "ApiKey").toByteArray();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("0f8fad5b"));
    VadudOravurovAuthenticationProvider provider;
    QString first, second;
    // The tokens are checked right after these calls without turning the event loop, so both
    // callbacks have to run before the calls return.
    provider.requestAccessToken(nullptr, [&](GenericStatus, QString token) { first = token; });
    provider.refreshAccessToken(nullptr, [&](GenericStatus, QString token) { second = token; });
    EXPECT_EQ(first, kKey);
    EXPECT_EQ(second, kKey);
    VadudOravurovAuthenticationProviderProbe::setApiKey(QString());
    EXPECT_TRUE(VadudOravurovAuthenticationProviderProbe::apiKey().isEmpty());
}

// A redirect off the configured origin does not carry the key along.
TEST(VadudOravurovAPISettings, RedirectElsewhereDropsTheKey)
{
    LoopbackHttpServer elsewhere([](const HttpRequest&) {
        HttpResponse response;
        response.headers["Content-Type"] = "application/json";
        response.body = R"({"status":"success","supported_crops":["Wheat"]})";
        return response;
    });
    // This server has to run first, because its address goes into the other one's Location header.
    // It listens on its own port, which makes it a different origin.
    const std::string target = elsewhere.baseUrl() + "/crops";
    LoopbackHttpServer configured([target](const HttpRequest&) {
        HttpResponse response;
        response.status = 302;
        response.reason = "Found";
        response.headers["Location"] = target;
        return response;
    });
    configure(QString::fromStdString(configured.baseUrl()), kKey);
    VadudOravurovAuthenticationProvider provider;
    VadudOravurovAPI api(&provider);
    waitForList([&](QObject* c, auto cb) { api.getSupportedCrops(c, cb); });
    // Cleared before the checks, so that a failing ASSERT can't return early and leave the
    // settings to later tests.
    configure(QString(), QString());
    ASSERT_EQ(configured.requests().size(), 1u);
    EXPECT_EQ(configured.requests()[0].headers.at("authorization"), std::string("Bearer ") + kKey);
    // Also passes when the redirect isn't followed at all, since the key then went nowhere else.
    for (const auto& request : elsewhere.requests())
        EXPECT_EQ(request.headers.count("authorization"), 0u);
}
