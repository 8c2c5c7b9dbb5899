#include "kwmap/GeoCodingService.h"
#include "kwmap/GeoLocationModel.h"

#include "common/helpers/SettingsBase.h"
#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDir.h"

#include <QAbstractItemModelTester>
#include <QGeoAddress>
#include <QGeoRectangle>
#include <QSignalSpy>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

using kwmap::entities::GeoLocationModel;
using kwmap::services::GeoCodingChannel;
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

// Holds the callbacks so that the test decides when and in which order answers arrive.
class HeldChannel : public GeoCodingChannel {
public:
    void get(const QUrl& url, std::function<void(bool, const QByteArray&)> done) override
    {
        urls.append(url);
        pending.push_back(std::move(done));
    }
    QList<QUrl> urls;
    std::vector<std::function<void(bool, const QByteArray&)>> pending;
};

void configure(const QString& baseUrl, const QString& key)
{
    GeoCodingService::setBaseUrl(baseUrl);
    common::helpers::CommonSettings::instance()->setValue("Deployment", "MaptilerKey", key);
}

} // namespace

TEST(GeoCoding, RequestUrl)
{
    configure("https://geo.example/geocoding/", "secret");
    auto channel = std::make_shared<HeldChannel>();
    GeoCodingService service(nullptr, channel);
    GeoLocationModel model;
    service.getGeocode(&model, QString::fromUtf8("Zürich Hauptbahnhof"), QGeoCoordinate());
    ASSERT_EQ(channel->urls.size(), 1);
    const QUrl url = channel->urls.front();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).section('?', 0, 0),
              "https://geo.example/geocoding/Z%C3%BCrich%20Hauptbahnhof.json");
    const QUrlQuery query(url);
    EXPECT_FALSE(query.hasQueryItem("proximity"));
    EXPECT_FALSE(query.hasQueryItem("bbox"));
    EXPECT_EQ(query.queryItemValue("limit"), "5");
    EXPECT_EQ(query.queryItemValue("fuzzyMatch"), "true");
    EXPECT_EQ(query.queryItemValue("key"), "secret");
    EXPECT_FALSE(GeoCodingService::maskedUrl(url).contains("secret"));

    service.getGeocode(&model, "x", 3, QGeoCoordinate(47.5, 8.7),
                       QGeoRectangle(QGeoCoordinate(47.6, 8.6), QGeoCoordinate(47.4, 8.8)));
    const QUrlQuery second(channel->urls.back());
    EXPECT_EQ(second.queryItemValue("proximity"), "8.7000000,47.5000000");
    EXPECT_EQ(second.queryItemValue("bbox"), "8.6,47.4,8.8,47.6");
    const QStringList names = [&] {
        QStringList n;
        for (const auto& item : second.queryItems())
            n << item.first;
        return n;
    }();
    EXPECT_EQ(names, (QStringList{"proximity", "fuzzyMatch", "autocomplete", "limit", "language", "key", "bbox"}));
}

TEST(GeoCoding, WithoutServiceOrKeyNothingIsSent)
{
    auto channel = std::make_shared<HeldChannel>();
    GeoCodingService service(nullptr, channel);
    GeoLocationModel model;
    model.setGeoLocations({QGeoLocation()});
    for (const auto& [base, key] : {std::pair<QString, QString>{"", "k"}, {"https://geo.example/geocoding/", ""}}) {
        configure(base, key);
        service.getGeocode(&model, "Duluth", QGeoCoordinate());
        EXPECT_TRUE(channel->urls.isEmpty());
        EXPECT_EQ(model.rowCount(), 0);
    }
}

TEST(GeoCoding, ParsesFeatures)
{
    configure("https://geo.example/geocoding/", "k");
    auto channel = std::make_shared<HeldChannel>();
    GeoCodingService service(nullptr, channel);
    GeoLocationModel model;
    service.getGeocode(&model, "Meadow", QGeoCoordinate());
    channel->pending.front()(true, kAnswer);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(model.getName(0), "Meadow Lane 12");
    EXPECT_EQ(model.getFullAddress(0), "Meadow Lane 12, 8400 Winterthur, Switzerland");
    EXPECT_EQ(model.data(model.index(0), GeoLocationModel::DISPLAY_ADDRESS).toString(), "8400 Winterthur, Switzerland");
    EXPECT_EQ(model.coordinateAt(0), QGeoCoordinate(47.5001, 8.7241));
    EXPECT_EQ(model.boundingRectangleAt(0), QGeoRectangle(QGeoCoordinate(47.51, 8.72), QGeoCoordinate(47.49, 8.73)));
    EXPECT_EQ(model.getName(1), "Park Point");
    EXPECT_FALSE(model.coordinateAt(2).isValid()); // no centre: an empty location
    EXPECT_EQ(model.data(model.index(2), GeoLocationModel::DISPLAY_ADDRESS).toString(), "");

    const auto a = kwmap::services::GeoCodeParser::parseFeature(
        QJsonDocument::fromJson(kAnswer).object()["features"].toArray()[0].toObject());
    EXPECT_EQ(a.address().streetNumber(), "12");
    EXPECT_EQ(a.address().postalCode(), "");
    EXPECT_EQ(a.address().city(), "Winterthur");
    EXPECT_EQ(a.address().state(), "Zurich");
    EXPECT_EQ(a.address().country(), "Switzerland");
    EXPECT_EQ(a.extendedAttributes().value("latitude").toString(), "47.5001000");
}

TEST(GeoCoding, NewestSearchWinsWhateverTheOrderOfAnswers)
{
    configure("https://geo.example/geocoding/", "k");
    auto channel = std::make_shared<HeldChannel>();
    GeoCodingService service(nullptr, channel);
    GeoLocationModel model;
    service.getGeocode(&model, "first", QGeoCoordinate());
    service.getGeocode(&model, "second", QGeoCoordinate());
    const QByteArray one = R"({"features":[{"text":"A","center":[1,2],"context":[{"id":"country.1"}]}]})";
    channel->pending[1](true, one);
    channel->pending[0](true, kAnswer); // the older answer arrives last
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getName(0), "A");
    // A failed newest request empties the model.
    service.getGeocode(&model, "third", QGeoCoordinate());
    channel->pending[2](false, {});
    EXPECT_EQ(model.rowCount(), 0);
    // Malformed JSON: an empty list.
    service.getGeocode(&model, "fourth", QGeoCoordinate());
    channel->pending[3](true, "{not json");
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(GeoCoding, LoopbackServiceAndOgrAgree)
{
    tillora::testing::LoopbackHttpServer server([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.headers["Content-Type"] = "application/json";
        r.body = kAnswer;
        return r;
    });
    configure(QString::fromStdString(server.baseUrl()) + "/geocoding/", "k");
    GeoCodingService service;
    GeoLocationModel model;
    service.getGeocode(&model, "Park Point", QGeoCoordinate(46.8, -92.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 3; }, 10000));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target.substr(0, 32), "/geocoding/Park%20Point.json?pro");

    if (!tillora::testing::hasCommand("ogrinfo")) GTEST_SKIP();
    tillora::testing::TempDir dir;
    const auto file = dir.writeFile("answer.geojson", kAnswer);
    const auto out = tillora::testing::runCommand("ogrinfo -ro -al -q " + file.string());
    // OGR's point of the second feature is our coordinate.
    const auto pos = out.find("POINT (-91.9944 46.8427)");
    EXPECT_NE(pos, std::string::npos) << out;
    EXPECT_EQ(model.coordinateAt(1), QGeoCoordinate(46.8427, -91.9944));
}

TEST(GeoLocationModel, RowsSelectionAndModelTester)
{
    GeoLocationModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setGeoLocations({});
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
    EXPECT_EQ(model.getName(-1), "");
    EXPECT_EQ(model.getFullAddress(3), "");
    EXPECT_FALSE(model.data(model.index(0), GeoLocationModel::NAME).isValid());
    EXPECT_EQ(model.roleNames().value(GeoLocationModel::DISPLAY_ADDRESS), "displayAddress");
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.selectedIndex(), -1);
}
