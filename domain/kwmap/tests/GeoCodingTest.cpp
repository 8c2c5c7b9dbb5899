/*
 * Tests the geocoding service and its location model against HTTP servers on the loopback
 * interface, so no outside network is needed. Each networked test points the shared configuration
 * at its own server, starts a search and runs the event loop until an answer or a request has
 * arrived. The checks cover the request sent, the parsed locations, the status of failed answers
 * and the handling of late ones. The model tests at the end fill the model directly and need no
 * server.
 */
#include "kwmap/GeoCodingService.h"
#include "kwmap/GeoLocationModel.h"

#include "common/helpers/SettingsBase.h"
#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDir.h"

#include <QGeoAddress>
#include <QGeoRectangle>
#include <QMetaClassInfo>
#include <QSignalSpy>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using kwmap::entities::GeoLocationModel;
using kwmap::services::GeoCodingService;

namespace {

// A geocoding answer as the service sends it: GeoJSON features with centre, box and context.
const char* kAnswer = R"({"type":"FeatureCollection","features":[
 {"type":"Feature","id":"address.1","text":"Meadow Lane","address":"12","place_type":["address"],
  "place_name":"Meadow Lane 12, 8400 Winterthur, Switzerland","center":[8.7241,47.5001],
  "bbox":[8.72,47.49,8.73,47.51],"geometry":{"type":"Point","coordinates":[8.7241,47.5001]},
  "context":[{"id":"postal_code.5"},{"id":"municipality.7","municipality":"Winterthur"},
             {"id":"region_country.3","region":"Zurich","name":"Switzerland","country_code":"ch"}]},
 {"type":"Feature","id":"place.2","text":"Park Point","place_type":["place","poi"],
  "place_name":"Park Point, Duluth, United States","center":[-91.9944,46.8427],
  "geometry":{"type":"Point","coordinates":[-91.9944,46.8427]},
  "context":[{"id":"place.9","place":"Duluth"},{"id":"country.1","name":"United States","country_code":"us"}]},
 {"type":"Feature","id":"poi.3","text":"Nowhere","place_type":["poi"],"center":[],
  "geometry":{"type":"Point","coordinates":[0,0]},"context":[]}
]})";

using cloud::GenericStatus;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;

// Builds a JSON response; the content type stays the same even for error statuses and bodies that
// are not JSON, so that only status and body vary between cases.
HttpResponse answer(int status, std::string body)
{
    HttpResponse r;
    r.status = status;
    r.reason = status == 200 ? "OK" : "Error";
    r.headers["Content-Type"] = "application/json";
    r.body = std::move(body);
    return r;
}

// A geocoding service on 127.0.0.1 that gives the same answer to every request; a held one
// answers only once the test releases it (or after ten seconds).
struct GeoServer {
    // Held keeps the handler polling every 10 ms, at most 1000 times, which makes the ten seconds.
    // The limit lets a test that fails before releasing still come to an end.
    enum Mode { Prompt, Held };
    explicit GeoServer(std::string body = kAnswer, Mode mode = Prompt)
        : held(mode == Held), server([this, body](const HttpRequest&) {
              for (int i = 0; i < 1000 && held && !released; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              return answer(200, body);
          })
    {
    }
    // Ends in a slash because the search text and ".json" follow directly, as in
    // "/geocoding/Park%20Point.json".
    QString base() const { return QString::fromStdString(server.baseUrl()) + "/geocoding/"; }
    const bool held;
    // Atomic because the test sets it while a request handler polls it. It stands before the
    // server on purpose: members are destroyed in reverse order, so the server goes first and its
    // handler does not read flags that are already gone.
    std::atomic<bool> released{false};
    LoopbackHttpServer server;
};

// Both values are shared by all services in the process and outlive a test, so each test that
// searches has to set them first. They can also be changed between two searches of one service,
// which the ordering test uses.
void configure(const QString& baseUrl, const QString& key)
{
    GeoCodingService::setBaseUrl(baseUrl);
    common::helpers::CommonSettings::instance()->setValue("Deployment", "MaptilerKey", key);
}

// The outcome of one search, once its callback has run.
struct Outcome {
    bool called = false;
    // Starts as an error, so a callback that never ran cannot pass for a success.
    GenericStatus status = GenericStatus::OTHER_ERROR;
    QList<QGeoLocation> locations;
};

// Runs the event loop for up to ten seconds until the callback has come. After a timeout the
// expectation fails and the initial outcome is returned.
Outcome searchAndWait(GeoCodingService& service, const QString& text)
{
    // Shared with the callback, which may still run after this function has given up waiting; a
    // local captured by reference would be gone by then.
    auto outcome = std::make_shared<Outcome>();
    service.search(text, QUrlQuery(), QGeoShape(), [outcome](GenericStatus status, const QList<QGeoLocation>& found) {
        EXPECT_FALSE(outcome->called) << "the callback runs once";
        *outcome = {true, status, found};
    });
    // EXPECT rather than ASSERT, since googletest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->called; }, 10000)) << text.toStdString();
    return *outcome;
}

// The query item names of a request target, in the order sent.
QStringList queryNames(const std::string& target)
{
    QStringList names;
    for (const auto& item : QUrlQuery(QUrl(QString::fromStdString(target)).query()).queryItems())
        names << item.first;
    return names;
}

} // namespace

// Sends a plain search and then one with every optional part, and compares the two request targets
// as the server received them.
TEST(GeoCoding, RequestUrl)
{
    GeoServer geo;
    configure(geo.base(), "secret");
    GeoCodingService service;
    GeoLocationModel model;
    service.getGeocode(&model, QString::fromUtf8("Zürich Hauptbahnhof"), QGeoCoordinate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 3; }, 10000));
    ASSERT_EQ(geo.server.requests().size(), 1u);
    const HttpRequest sent = geo.server.requests().front();
    EXPECT_EQ(sent.method, "GET");
    // The text is percent-encoded as UTF-8: the "ü" becomes the two bytes C3 BC and the space
    // becomes %20, not a plus sign.
    EXPECT_EQ(sent.target.substr(0, sent.target.find('?')), "/geocoding/Z%C3%BCrich%20Hauptbahnhof.json");
    EXPECT_EQ(sent.headers.count("authorization"), 0u) << "the geocoding channel carries no access token";
    const QUrlQuery query(QUrl(QString::fromStdString(sent.target)).query());
    // An invalid coordinate and no region must leave these items out altogether instead of sending
    // them without a value.
    EXPECT_FALSE(query.hasQueryItem("proximity"));
    EXPECT_FALSE(query.hasQueryItem("bbox"));
    EXPECT_EQ(query.queryItemValue("limit"), "5");
    EXPECT_EQ(query.queryItemValue("fuzzyMatch"), "true");
    EXPECT_EQ(query.queryItemValue("autocomplete"), "false");
    EXPECT_EQ(query.queryItemValue("key"), "secret");
    // Rules out a locale name such as "de_CH" being sent as the language.
    EXPECT_FALSE(query.queryItemValue("language").contains('_'));

    service.getGeocode(&model, "x", 3, QGeoCoordinate(47.5, 8.7), 0,
                       QGeoRectangle(QGeoCoordinate(47.6, 8.6), QGeoCoordinate(47.4, 8.8)));
    // Waiting for the request is enough, because only its target is examined below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return geo.server.requests().size() == 2; }, 10000));
    const std::string second = geo.server.requests().back().target;
    const QUrlQuery secondQuery(QUrl(QString::fromStdString(second)).query());
    // Longitude comes first here, the reverse of QGeoCoordinate's argument order, and with seven
    // decimals.
    EXPECT_EQ(secondQuery.queryItemValue("proximity"), "8.7000000,47.5000000");
    // The order is west, south, east, north. The region is built from its top left (47.6, 8.6) and
    // bottom right (47.4, 8.8) corners, so the four numbers have to be regrouped.
    EXPECT_EQ(secondQuery.queryItemValue("bbox"), "8.6,47.4,8.8,47.6");
    EXPECT_EQ(secondQuery.queryItemValue("limit"), "3");
    // Compares the order as well as the names, with the box behind the key.
    EXPECT_EQ(queryNames(second),
              (QStringList{"proximity", "fuzzyMatch", "autocomplete", "limit", "language", "key", "bbox"}));
}

// Without a base URL or without a key nothing is sent and the search fails.
TEST(GeoCoding, WithoutServiceOrKeyNothingIsSent)
{
    GeoServer geo;
    GeoCodingService service;
    GeoLocationModel model;
    // One row to begin with, so that the check for zero rows proves the model was emptied and not
    // just never filled.
    model.setGeoLocations({QGeoLocation()});
    for (const auto& [base, key] : {std::pair<QString, QString>{"", "k"}, {geo.base(), ""}}) {
        configure(base, key);
        service.getGeocode(&model, "Duluth", QGeoCoordinate());
        // Checked without running the event loop: the model has to be empty as soon as the call
        // returns.
        EXPECT_EQ(model.rowCount(), 0);
        const Outcome outcome = searchAndWait(service, "Duluth");
        EXPECT_NE(outcome.status, GenericStatus::SUCCESS);
    }
    // Once configured, the one request the server sees is this one.
    configure(geo.base(), "k");
    EXPECT_EQ(searchAndWait(service, "Duluth").status, GenericStatus::SUCCESS);
    // A count of one also covers the loop above: a request sent by any of its searches to this
    // server would raise it.
    EXPECT_EQ(geo.server.requests().size(), 1u);
}

// Follows the three features of the sample answer into the model, then parses the first one
// directly to look at the parts of its address.
TEST(GeoCoding, ParsesFeatures)
{
    GeoServer geo;
    configure(geo.base(), "k");
    GeoCodingService service;
    GeoLocationModel model;
    service.getGeocode(&model, "Meadow", QGeoCoordinate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 3; }, 10000));
    EXPECT_EQ(model.selectedIndex(), 0);
    // The name joins the feature's text and its house number, "Meadow Lane" and "12". The display
    // address is the full one without that leading name.
    EXPECT_EQ(model.getName(0), "Meadow Lane 12");
    EXPECT_EQ(model.getFullAddress(0), "Meadow Lane 12, 8400 Winterthur, Switzerland");
    EXPECT_EQ(model.data(model.index(0), GeoLocationModel::DISPLAY_ADDRESS).toString(), "8400 Winterthur, Switzerland");
    // GeoJSON gives longitude first, so the centre [8.7241, 47.5001] has to become latitude
    // 47.5001 and longitude 8.7241.
    EXPECT_EQ(model.coordinateAt(0), QGeoCoordinate(47.5001, 8.7241));
    // The box [8.72, 47.49, 8.73, 47.51] is west, south, east, north; its top left corner
    // therefore takes the fourth and first numbers, its bottom right the second and third.
    EXPECT_EQ(model.boundingRectangleAt(0), QGeoRectangle(QGeoCoordinate(47.51, 8.72), QGeoCoordinate(47.49, 8.73)));
    EXPECT_EQ(model.getName(1), "Park Point");
    // The feature has a point geometry at [0, 0], which must not stand in for the empty centre.
    EXPECT_FALSE(model.coordinateAt(2).isValid()); // no centre: an empty location
    EXPECT_EQ(model.data(model.index(2), GeoLocationModel::DISPLAY_ADDRESS).toString(), "");
    EXPECT_TRUE(model.data(model.index(2), GeoLocationModel::DISPLAY_ADDRESS).isValid()); // an empty text
    // Every role but the name gives the address text.
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole + 7)})
        EXPECT_EQ(model.data(model.index(0), role).toString(), "8400 Winterthur, Switzerland") << role;

    const auto a = kwmap::services::GeoCodeParser::parseFeature(
        QJsonDocument::fromJson(kAnswer).object()["features"].toArray()[0].toObject());
    EXPECT_EQ(a.address().streetNumber(), "12");
    // The postal entry in the context has only an id, "postal_code.5", and the 5 in it must not be
    // taken for a postal code.
    EXPECT_EQ(a.address().postalCode(), "");
    EXPECT_EQ(a.address().city(), "Winterthur");
    // State and country come from the same context entry: its region gives "Zurich" and its name
    // "Switzerland".
    EXPECT_EQ(a.address().state(), "Zurich");
    EXPECT_EQ(a.address().country(), "Switzerland");
    // The attribute is text with seven decimals, so 47.5001 is padded with zeros.
    EXPECT_EQ(a.extendedAttributes().value("latitude").toString(), "47.5001000");
}

// What each kind of answer of the service gives the caller: the channel's status, and the
// locations only for a readable answer.
TEST(GeoCoding, StatusAndLocationsOfEachAnswer)
{
    // The text serves both as the search term and as the path by which the server finds the case,
    // so it has to be unique in the table.
    struct Case {
        const char* text;
        int httpStatus;
        const char* body;
        GenericStatus status;
        int locations;
    };
    // The status reflects the transfer, not the content: an unreadable body with HTTP 200 still
    // counts as a success and just yields no locations. Of the failures, 401 and 403 have a status
    // of their own, while 404 and 500 are both network errors.
    const Case cases[] = {
        {"answer", 200, kAnswer, GenericStatus::SUCCESS, 3},
        {"none", 200, R"({"type":"FeatureCollection","features":[]})", GenericStatus::SUCCESS, 0},
        {"malformed", 200, "{not json", GenericStatus::SUCCESS, 0},
        {"empty", 200, "", GenericStatus::SUCCESS, 0},
        {"array", 200, "[1,2]", GenericStatus::SUCCESS, 0},
        {"broken", 500, R"({"message":"boom"})", GenericStatus::NETWORK_ERROR, 0},
        {"missing", 404, "", GenericStatus::NETWORK_ERROR, 0},
        {"unsigned", 401, "", GenericStatus::AUTHENTICATION_ERROR, 0},
        {"refused", 403, R"({"message":"Invalid key"})", GenericStatus::AUTHORIZATION_ERROR, 0},
    };
    // The cases are captured by reference and must outlive the server, so they are declared before
    // it. Matching through ".json?" compares the whole search term and not just its beginning.
    LoopbackHttpServer server([&cases](const HttpRequest& request) {
        for (const Case& c : cases)
            if (request.target.rfind("/geocoding/" + std::string(c.text) + ".json?", 0) == 0)
                return answer(c.httpStatus, c.body);
        return answer(400, "");
    });
    configure(QString::fromStdString(server.baseUrl()) + "/geocoding/", "k");
    GeoCodingService service;
    for (const Case& c : cases) {
        const Outcome outcome = searchAndWait(service, c.text);
        EXPECT_EQ(outcome.status, c.status) << c.text;
        EXPECT_EQ(outcome.locations.size(), c.locations) << c.text;
    }
    // One request for each case, so an error answer does not lead to a second attempt.
    EXPECT_EQ(server.requests().size(), std::size(cases));

    // No service listening (no network): a network error, and the model is emptied.
    int closedPort = 0;
    {
        // Started only to obtain a port number. The server is gone at the end of the block, which
        // leaves that port with no listener for the searches below.
        LoopbackHttpServer gone([](const HttpRequest&) { return answer(200, ""); });
        closedPort = gone.port();
    }
    configure(QStringLiteral("http://127.0.0.1:%1/geocoding/").arg(closedPort), "k");
    EXPECT_EQ(searchAndWait(service, "offline").status, GenericStatus::NETWORK_ERROR);
    GeoLocationModel model;
    model.setGeoLocations({QGeoLocation(), QGeoLocation()});
    // Created after the model was filled, so the only resets it counts are those caused by the
    // search.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    service.getGeocode(&model, "offline", QGeoCoordinate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return resets.count() > 0; }, 10000));
    EXPECT_EQ(model.rowCount(), 0);
}

// The answer of an older search arriving after that of a newer one on the same model is
// dropped. The older search goes to a service that answers only when the test lets it.
TEST(GeoCoding, NewestSearchWinsWhateverTheOrderOfAnswers)
{
    GeoServer slow(kAnswer, GeoServer::Held);
    // A single feature, where the slow server's answer has three, so the row count tells which
    // answer the model shows.
    const QByteArray one = R"({"features":[{"text":"A","center":[1,2],"context":[{"id":"country.1"}]}]})";
    GeoServer fast(one.toStdString());
    GeoCodingService service;
    GeoLocationModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    configure(slow.base(), "k");
    service.getGeocode(&model, "first", QGeoCoordinate());
    // The first request must have reached the slow server before the configuration changes, or the
    // two searches would not be in the intended order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.server.requests().size() == 1; }, 10000));
    configure(fast.base(), "k");
    service.getGeocode(&model, "second", QGeoCoordinate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 1; }, 10000));
    EXPECT_EQ(model.getName(0), "A");
    // Compared with a later count instead of a fixed number, since filling the model once can
    // reset it more than once.
    const int shown = resets.count();

    // The older answer now arrives; a later search's answer on the slow service, sent after it
    // on the same server, marks that it has been received.
    slow.released = true;
    configure(slow.base(), "k");
    // This search reports to its own callback and not to the model, so it cannot change the reset
    // count checked below.
    EXPECT_EQ(searchAndWait(service, "marker").status, GenericStatus::SUCCESS);
    EXPECT_EQ(slow.server.requests().size(), 2u);
    EXPECT_EQ(resets.count(), shown) << "the older answer left the model alone";
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getName(0), "A");
}

// A service closed while its search runs never calls back, not even with the cancelled status.
TEST(GeoCoding, AnswerAfterTheServiceIsGoneIsDropped)
{
    GeoServer slow(kAnswer, GeoServer::Held);
    configure(slow.base(), "k");
    // Declared before the service, because the callback holds a reference to it.
    int calls = 0;
    auto service = std::make_unique<GeoCodingService>();
    service->search("late", QUrlQuery(), QGeoShape(), [&calls](GenericStatus, const QList<QGeoLocation>&) { ++calls; });
    // The search has to be under way at the server before the service is destroyed; otherwise the
    // test would cover only a request that was never sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.server.requests().size() == 1; }, 10000));
    service.reset();
    slow.released = true;
    // Runs the event loop for a while after the release, so that a callback still on its way would
    // be delivered and counted.
    QTest::qWait(200);
    EXPECT_EQ(calls, 0);
}

// Compares the model's coordinate with the one GDAL's ogrinfo reads from the same answer, as an
// independent check of the axis order.
TEST(GeoCoding, LoopbackServiceAndOgrAgree)
{
    GeoServer geo;
    configure(geo.base(), "k");
    GeoCodingService service;
    GeoLocationModel model;
    service.getGeocode(&model, "Park Point", QGeoCoordinate(46.8, -92.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 3; }, 10000));
    ASSERT_EQ(geo.server.requests().size(), 1u);
    // The first 32 characters reach just into the query and show that a valid coordinate puts the
    // proximity item first.
    EXPECT_EQ(geo.server.requests()[0].target.substr(0, 32), "/geocoding/Park%20Point.json?pro");

    // Skips only the comparison with the outside tool; the checks above have already run by then.
    if (!tillora::testing::hasCommand("ogrinfo")) GTEST_SKIP();
    tillora::testing::TempDir dir;
    const auto file = dir.writeFile("answer.geojson", kAnswer);
    const auto out = tillora::testing::runCommand("ogrinfo -ro -al -q " + file.string());
    // OGR's point of the second feature is our coordinate.
    const auto pos = out.find("POINT (-91.9944 46.8427)");
    // OGR prints longitude before latitude, so the same point has its numbers swapped in the next
    // check.
    EXPECT_NE(pos, std::string::npos) << out;
    EXPECT_EQ(model.coordinateAt(1), QGeoCoordinate(46.8427, -91.9944));
}

// Covers the model's resets, selection and limits: an empty model selects -1, a filled one selects
// its first row.
TEST(GeoLocationModel, RowsAndSelection)
{
    GeoLocationModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setGeoLocations({});
    // Setting a list resets the model twice, even when the list is empty and nothing visible
    // changes.
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.selectedIndex(), -1);
    QGeoLocation a, b, c;
    a.setCoordinate({1, 1});
    b.setCoordinate({2, 2});
    c.setCoordinate({3, 3});
    model.setGeoLocations({a, b});
    EXPECT_EQ(model.selectedIndex(), 0);
    model.prependLocation(c);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.coordinateAt(0), QGeoCoordinate(3, 3));
    // With three rows the valid ones are 0 to 2, so -1 and 3 lie just outside on either side and
    // must give empty text.
    EXPECT_EQ(model.getName(-1), "");
    EXPECT_EQ(model.getFullAddress(3), "");
    // A location without a name attribute gives an invalid value for this role, unlike a missing
    // address, which gives empty text.
    EXPECT_FALSE(model.data(model.index(0), GeoLocationModel::NAME).isValid());
    EXPECT_EQ(model.roleNames().value(GeoLocationModel::DISPLAY_ADDRESS), "displayAddress");
    // Row 7 does not exist, so the sibling is an invalid index and the model has to answer it with
    // an invalid value.
    EXPECT_FALSE(model.data(model.index(0).sibling(7, 0), GeoLocationModel::DISPLAY_ADDRESS).isValid());
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.selectedIndex(), -1);
}

// Uses a location with name and address and one with neither, and asks for roles that normally
// carry fonts, colours or sizes as well as 999, a number outside the named roles.
TEST(GeoLocationModel, EveryRoleButNameAnswersTheAddressText)
{
    GeoLocationModel model;
    QGeoLocation place, unnamed;
    QGeoAddress address;
    address.setText(QStringLiteral("Park Point, Duluth"));
    place.setAddress(address);
    place.setExtendedAttributes({{QStringLiteral("name"), QStringLiteral("Park Point")}});
    model.setGeoLocations({place, unnamed});
    EXPECT_EQ(model.data(model.index(0), GeoLocationModel::NAME).toString(), "Park Point");
    for (const int role : {int(GeoLocationModel::DISPLAY_ADDRESS), int(Qt::DisplayRole), int(Qt::DecorationRole),
                           int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::TextAlignmentRole),
                           int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::CheckStateRole), 999}) {
        const QVariant first = model.data(model.index(0), role);
        EXPECT_EQ(first.toString(), "Park Point, Duluth") << role;
        // An empty address is an empty text, not an invalid value.
        const QVariant second = model.data(model.index(1), role);
        EXPECT_TRUE(second.isValid()) << role;
        EXPECT_EQ(second.toString(), "") << role;
    }
}

// Reads the class information that Qt's QML registration macros leave in the meta object, so the
// type's QML name and its restriction are checked without starting a QML engine.
TEST(GeoLocationModel, MetaObjectNamesAnUncreatableElement)
{
    const QMetaObject& meta = kwmap::entities::GeoLocationModel::staticMetaObject;
    const auto info = [&meta](const char* name) {
        const int index = meta.indexOfClassInfo(name);
        // A missing entry becomes an empty text, so it shows up as a failed comparison instead of
        // a lookup at index -1.
        return index < 0 ? QString() : QString::fromLatin1(meta.classInfo(index).value());
    };
    EXPECT_EQ(info("QML.Element"), "GeoLocationModel");
    EXPECT_EQ(info("QML.Creatable"), "false");
    EXPECT_EQ(info("QML.UncreatableReason"), "Only creatable in c++");
}
