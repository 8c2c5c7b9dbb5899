// The map search: typed coordinates become one "GPS" result without any request (checked against
// GeographicLib's GeoConvert when installed), place names go to the geocoding service once per
// change whatever services came before, and a chosen result moves the map.
#include "tellan/controllers/GeoCodingController.h"

#include "common/helpers/SettingsBase.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"

#include <QAbstractItemModelTester>
#include <QGeoAddress>
#include <QGeoLocation>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

using kwmap::services::GeoCodingChannel;
using kwmap::services::GeoCodingService;
using tellan::controllers::GeoCodingController;

namespace {

class CountingChannel : public GeoCodingChannel {
public:
    void get(const QUrl& url, std::function<void(bool, const QByteArray&)> done) override
    {
        urls.append(url);
        done(true, QByteArray(R"({"type":"FeatureCollection","features":[]})"));
    }
    QList<QUrl> urls;
};

class GeoCodingControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GeoCodingService::setBaseUrl("https://geo.example/geocoding/");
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
    auto channel = std::make_shared<CountingChannel>();
    GeoCodingService service(nullptr, channel);
    GeoCodingController controller;
    controller.setService(&service);
    QAbstractItemModelTester tester(controller.geoLocations(), QAbstractItemModelTester::FailureReportingMode::Fatal);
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
        controller.setSearchString(QString::fromUtf8(c.text));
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
    EXPECT_TRUE(channel->urls.isEmpty()) << "typed coordinates never reach the geocoding service";

    // A latitude over 90 is no coordinate: it is searched as a place name; an empty text clears.
    controller.setSearchString("91, 10");
    EXPECT_EQ(channel->urls.size(), 1);
    EXPECT_TRUE(geoConvert("91 10").isEmpty() || !geoConvert("91 10").contains('.')) << "GeoConvert refuses it too";
    controller.setSearchString("46.5, 6.6");
    controller.setSearchString("");
    EXPECT_EQ(controller.geoLocations()->rowCount(), 0);
    EXPECT_EQ(channel->urls.size(), 1);
}

TEST_F(GeoCodingControllerTest, EachChangeSearchesOnceAfterServicesAreReplaced)
{
    auto first = std::make_shared<CountingChannel>();
    auto second = std::make_shared<CountingChannel>();
    GeoCodingService a(nullptr, first);
    GeoCodingService b(nullptr, second);
    GeoCodingController controller;
    QSignalSpy serviceChanged(&controller, &GeoCodingController::serviceChanged);
    controller.setService(&a);
    controller.setService(&b);
    controller.setService(&a);
    controller.setService(&b);
    controller.setService(&b);
    EXPECT_EQ(serviceChanged.count(), 4);
    controller.setSearchString("Duluth");
    EXPECT_EQ(first->urls.size(), 0);
    ASSERT_EQ(second->urls.size(), 1);
    EXPECT_TRUE(second->urls.first().path().endsWith("/Duluth.json"));
    controller.setSearchString("Duluth"); // unchanged text: nothing
    EXPECT_EQ(second->urls.size(), 1);
}

TEST_F(GeoCodingControllerTest, ChosenResultMovesTheMap)
{
    GeoCodingService service(nullptr, std::make_shared<CountingChannel>());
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
