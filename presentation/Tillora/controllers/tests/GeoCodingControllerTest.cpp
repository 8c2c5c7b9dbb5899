// The map search: typed coordinates become one "GPS" result without any request (checked against
// GeographicLib's GeoConvert when installed), place names go to the geocoding service once per
// change whatever services came before, and a chosen result moves the map.
#include "tellan/controllers/GeoCodingController.h"
#include "testing/LogCapture.h"

#include "common/helpers/SettingsBase.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/LocalizationService.h"
#include "testing/LoopbackHttpServer.h"

#include <QGeoAddress>
#include <QGeoLocation>
#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using kwmap::services::GeoCodingService;
using tellan::controllers::GeoCodingController;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;

namespace {

class GeoCodingControllerTest : public ::testing::Test {
protected:
    // A geocoding service on 127.0.0.1 that knows no place: it counts the searches it is asked.
    tillora::testing::LoopbackHttpServer geocoding{[](const HttpRequest&) {
        HttpResponse response;
        response.headers["Content-Type"] = "application/json";
        response.body = R"({"type":"FeatureCollection","features":[]})";
        return response;
    }};
    std::vector<HttpRequest> searches() const { return geocoding.requests("GET", "/geocoding/"); }
    // Waits until the service has been asked COUNT times.
    bool asked(size_t count) const
    {
        return QTest::qWaitFor([&] { return searches().size() >= count; }, 10000) && searches().size() == count;
    }

    void SetUp() override
    {
        GeoCodingService::setBaseUrl(QString::fromStdString(geocoding.baseUrl()) + "/geocoding/");
        common::helpers::CommonSettings::instance()->setValue("Deployment", "MaptilerKey", "secret");
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Search", {}));
    }
    void TearDown() override
    {
        ProjectService::instance()->setCurrentProject(nullptr);
        GeoCodingService::setBaseUrl({});
        common::helpers::CommonSettings::instance()->setValue("Deployment", "MaptilerKey", QString());
    }
};

// GeoConvert's reading of a coordinate text as "lat lon" in decimal degrees; empty when absent.
QString geoConvert(const QString& text)
{
    if (QStandardPaths::findExecutable("GeoConvert").isEmpty())
        return {};
    QProcess process;
    process.start("GeoConvert", {"-p", "6"});
    process.waitForStarted();
    process.write(QString(text).replace(',', ' ').toUtf8() + "\n");
    process.closeWriteChannel();
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

TEST_F(GeoCodingControllerTest, TypedCoordinatesBecomeOneResultWithoutARequest)
{
    GeoCodingService service;
    GeoCodingController controller;
    controller.setService(&service);
    // The list answers its address text for every role but the name (Qt's own size-hint role too),
    // which Qt's model tester refuses; its resets are counted here instead.
    QSignalSpy resets(controller.geoLocations(), &QAbstractItemModel::modelReset);
    struct Case {
        const char* text;
        double latitude;
        double longitude;
    };
    const Case cases[] = {{"46.5, 6.6", 46.5, 6.6},
                          {"-33.8688,151.2093", -33.8688, 151.2093},
                          {"46°31'12.5\"N 6°37'45\"E", 46.520139, 6.629167},
                          {"33°52'7.68\"S 151°12'33.48\"E", -33.8688, 151.2093}};
    for (const Case& c : cases) {
        const qsizetype resetsBefore = resets.size();
        controller.setSearchString(QString::fromUtf8(c.text));
        QCoreApplication::processEvents(); // the single result follows the list's reset
        EXPECT_GT(resets.size(), resetsBefore) << c.text;
        ASSERT_EQ(controller.geoLocations()->rowCount(), 1) << c.text;
        EXPECT_EQ(controller.geoLocations()->getName(0), "GPS");
        EXPECT_EQ(controller.geoLocations()->selectedIndex(), 0);
        const QGeoCoordinate at = controller.geoLocations()->coordinateAt(0);
        EXPECT_NEAR(at.latitude(), c.latitude, 1e-5) << c.text;
        EXPECT_NEAR(at.longitude(), c.longitude, 1e-5) << c.text;
        EXPECT_EQ(controller.geoLocations()->getFullAddress(0), MeasurementSystemHelper::instance()->formatCoord(at));
        // The same reading as GeographicLib's.
        if (const QString other = geoConvert(QString::fromUtf8(c.text)); !other.isEmpty()) {
            const QStringList parts = other.split(' ', Qt::SkipEmptyParts);
            ASSERT_EQ(parts.size(), 2) << other.toStdString();
            EXPECT_NEAR(parts[0].toDouble(), at.latitude(), 1e-5) << c.text;
            EXPECT_NEAR(parts[1].toDouble(), at.longitude(), 1e-5) << c.text;
        }
    }

    // 90 degrees and some minutes reads as coordinates but is none: the list stays empty and the
    // log says why, under the controller's name.
    {
        const tillora::testing::LogCapture log;
        controller.setSearchString(QString::fromUtf8("90\u00b030'0\"N 10\u00b00'0\"E"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(log.contains("GeoCodingController: QGeocoordinate is invalid. Cannot continue to add GPS location "
                                 "in search result list."))
            << log.text();
    }
    controller.setSearchString("");
    QCoreApplication::processEvents();

    // A latitude over 90 is no coordinate: it is searched as a place name, the first and only
    // search the service sees; an empty text clears.
    controller.setSearchString("91, 10");
    ASSERT_TRUE(asked(1)) << "typed coordinates never reach the geocoding service";
    EXPECT_EQ(searches().front().target.rfind("/geocoding/91%2C%2010.json?", 0), 0u) << searches().front().target;
    EXPECT_TRUE(geoConvert("91 10").isEmpty() || !geoConvert("91 10").contains('.')) << "GeoConvert refuses it too";
    controller.setSearchString("46.5, 6.6");
    controller.setSearchString("");
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.geoLocations()->rowCount(), 0);
    controller.setSearchString("Duluth"); // the next search the service sees
    ASSERT_TRUE(asked(2));
    EXPECT_EQ(searches().back().target.rfind("/geocoding/Duluth.json?", 0), 0u);
}

TEST_F(GeoCodingControllerTest, EachChangeSearchesOnceAfterServicesAreReplaced)
{
    GeoCodingService a;
    GeoCodingService b;
    GeoCodingController controller;
    QSignalSpy serviceChanged(&controller, &GeoCodingController::serviceChanged);
    controller.setService(&a);
    controller.setService(&b);
    controller.setService(&a);
    controller.setService(&b);
    controller.setService(&b);
    EXPECT_EQ(serviceChanged.count(), 4);
    // The answer fills the controller's model: the search went through the current service
    // alone, once.
    QSignalSpy resets(controller.geoLocations(), &QAbstractItemModel::modelReset);
    controller.setSearchString("Duluth");
    ASSERT_TRUE(QTest::qWaitFor([&] { return resets.count() >= 1; }, 10000));
    ASSERT_TRUE(asked(1));
    EXPECT_EQ(searches().front().target.rfind("/geocoding/Duluth.json?", 0), 0u);
    controller.setSearchString("Duluth"); // unchanged text: nothing
    controller.setSearchString("Hamlet");
    ASSERT_TRUE(asked(2));
    EXPECT_EQ(searches().back().target.rfind("/geocoding/Hamlet.json?", 0), 0u);
}

TEST_F(GeoCodingControllerTest, ChosenResultMovesTheMap)
{
    GeoCodingService service;
    GeoCodingController controller;
    controller.setService(&service);
    Project* project = ProjectService::instance()->currentProject().get();
    QSignalSpy locator(project->mapOverlayController(), &MapOverlayController::placeLocator);
    QSignalSpy toBounds(&controller, &GeoCodingController::moveMapToBounds);
    QSignalSpy toCoordinate(&controller, &GeoCodingController::moveMapToCoordinate);
    QSignalSpy text(&controller, &GeoCodingController::searchStringChanged);

    QGeoLocation park;
    park.setCoordinate(QGeoCoordinate(46.8427, -91.9944));
    park.setBoundingShape(QGeoRectangle(QGeoCoordinate(46.85, -92.0), QGeoCoordinate(46.83, -91.98)));
    park.setExtendedAttributes({{"name", "Park Point"}, {"full_address", "Park Point, Duluth"}});
    QGeoLocation spot;
    spot.setCoordinate(QGeoCoordinate(47.5, 8.7));
    spot.setBoundingShape(QGeoRectangle(QGeoCoordinate(47.5, 8.7), QGeoCoordinate(47.5, 8.7))); // no extent
    spot.setExtendedAttributes({{"name", "Spot"}, {"full_address", "Spot"}});
    controller.geoLocations()->setGeoLocations({park, spot});

    controller.selectSearchResult(5); // out of range: nothing
    EXPECT_EQ(toBounds.count() + toCoordinate.count(), 0);
    controller.selectSearchResult(0);
    ASSERT_EQ(toBounds.count(), 1);
    EXPECT_EQ(controller.searchString(), "Park Point, Duluth");
    ASSERT_EQ(text.count(), 1);
    EXPECT_FALSE(text.first().first().toBool()) << "choosing shows the address without a new search";
    ASSERT_EQ(locator.count(), 1);
    EXPECT_NEAR(locator.first().first().value<QGeoCoordinate>().latitude(), 46.84, 1e-6);

    controller.geoLocations()->setGeoLocations({park, spot});
    controller.selectSearchResult(1);
    EXPECT_EQ(toCoordinate.count(), 1);
    EXPECT_EQ(locator.count(), 2);
    EXPECT_EQ(locator.last().first().value<QGeoCoordinate>(), QGeoCoordinate(47.5, 8.7));
}

// The service is asked for its answers in the interface language, and follows a switch.
TEST_F(GeoCodingControllerTest, SearchAsksInTheInterfaceLanguage)
{
    LocalizationService localization(QCoreApplication::instance());
    GeoCodingService service;
    GeoCodingController controller;
    controller.setService(&service);
    struct Case {
        localization::Language language;
        const char* text;
        const char* item;
    };
    const Case cases[] = {{localization::Language::DE_DE, "Hamlet", "de"},
                          {localization::Language::FR_FR, "Duluth", "fr"},
                          {localization::Language::PT_BR, "Meadow", "pt"}};
    size_t count = 0;
    for (const Case& c : cases) {
        localization.setLanguage(c.language, LocalizationService::NO_SAVE);
        controller.setSearchString(c.text);
        ASSERT_TRUE(asked(++count)) << c.text;
        const QUrlQuery query(QUrl(QString::fromStdString(searches().back().target)).query());
        EXPECT_EQ(query.queryItemValue("language"), c.item) << c.text;
    }
    localization.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
}
