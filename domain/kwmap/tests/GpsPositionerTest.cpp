/*
 * Drives a positioner first with a hand-fed source and then with Qt's nmea plugin reading a
 * generated log. The source factory passed to the positioner decides where fixes come from. Fixes
 * travel from the source's positionUpdated signal to the published position, and from there, if
 * far enough from the stored one, into MapSettings. Those settings are one object shared by the
 * tests, so a test that depends on an empty store has to clear it before it builds its positioner.
 */
#include "kwmap/GpsPositioner.h"
#include "kwmap/MapSettings.h"

#include "testing/TempDir.h"

#include <QElapsedTimer>
#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cstdio>

namespace {

// A source the test drives by hand.
class FakeSource : public QGeoPositionInfoSource {
public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;
    // Stays a default, invalid position unless a test assigns it, so a fallback to the last known
    // position finds none.
    QGeoPositionInfo lastKnownPosition(bool) const override { return last; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // Only counts the calls, so that a test can see whether repeated starts and stops reach the
    // source.
    void startUpdates() override { ++starts; }
    void stopUpdates() override { ++stops; }
    void requestUpdate(int) override {}
    void send(const QGeoCoordinate& c)
    {
        QGeoPositionInfo info(c, QDateTime::currentDateTimeUtc());
        emit positionUpdated(info);
    }

    QGeoPositionInfo last;
    int starts = 0;
    int stops = 0;
};

// A fix saved by an earlier test would otherwise become the starting position of the next
// positioner.
void clearStoredFix()
{
    MapSettings::instance()->remove("UserLocation", "LatestGpsPositionLat");
    MapSettings::instance()->remove("UserLocation", "LatestGpsPositionLng");
}

// NMEA text for one fix (RMC sentence), checksum included.
std::string rmc(const QTime& time, double lat, double lon)
{
    // Writes NMEA's degrees and decimal minutes without a separator. Latitude 46.84269 gives d =
    // 46 and 0.84269 * 60 = 50.5614, so "4650.5614"; longitude takes three degree digits, as in
    // "09159.6656". The width of 7 keeps a leading zero on minutes below ten. The sign is dropped
    // here and comes back as the hemisphere letter.
    auto degMin = [](double v, int degDigits) {
        const double a = std::abs(v);
        const int d = static_cast<int>(a);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%0*d%07.4f", degDigits, d, (a - d) * 60.0);
        return std::string(buf);
    };
    char body[160];
    std::snprintf(body, sizeof body, "GPRMC,%s.00,A,%s,%c,%s,%c,0.0,0.0,180623,,,A",
                  time.toString("hhmmss").toLatin1().constData(), degMin(lat, 2).c_str(), lat >= 0 ? 'N' : 'S',
                  degMin(lon, 3).c_str(), lon >= 0 ? 'E' : 'W');
    // The checksum is the XOR of the characters between "$" and "*", so it is taken over the body
    // before those two are added.
    unsigned char sum = 0;
    for (const char* p = body; *p; ++p)
        sum ^= static_cast<unsigned char>(*p);
    char line[200];
    std::snprintf(line, sizeof line, "$%s*%02X\r\n", body, sum);
    return line;
}

} // namespace

// Builds a positioner around a given factory, separate from the shared GpsPositioner::instance(),
// and lets a test look at its source.
struct GpsPositionerTestAccess {
    static std::unique_ptr<GpsPositioner> make(const GpsPositioner::SourceFactory& factory)
    {
        return std::unique_ptr<GpsPositioner>(new GpsPositioner(factory));
    }
    static bool hasSource(const GpsPositioner& p) { return p.m_source != nullptr; }
};

TEST(GpsPositioner, WithoutSourceStaysOff)
{
    auto owned = GpsPositionerTestAccess::make([](QObject*) { return nullptr; });
    GpsPositioner& positioner = *owned;
    EXPECT_FALSE(GpsPositionerTestAccess::hasSource(positioner));
    QSignalSpy start(&positioner, &GpsPositioner::startUpdatesNeeded);
    positioner.startPositionUpdates();
    EXPECT_EQ(start.count(), 0);
    EXPECT_FALSE(positioner.canLocateDevice());
    EXPECT_FALSE(positioner.latestGpsPosition().isValid());
}

TEST(GpsPositioner, FixesArePublishedAndStoredBeyondTwentyMetres)
{
    clearStoredFix();
    // Saved before the positioner is made, because it takes its starting position from the
    // settings.
    const QGeoCoordinate stored(46.84, -91.99);
    MapSettings::instance()->saveLatestGpsPosition(stored);
    FakeSource* source = nullptr;
    // The factory also hands the new source to the test through the captured pointer, which is set
    // once the positioner has asked for its source.
    auto owned = GpsPositionerTestAccess::make([&](QObject* parent) { return source = new FakeSource(parent); });
    GpsPositioner& positioner = *owned;
    EXPECT_EQ(positioner.latestGpsPosition(), stored);
    EXPECT_FALSE(positioner.canLocateDevice()); // not until the first update

    positioner.startPositionUpdates();
    positioner.startPositionUpdates();
    EXPECT_EQ(source->starts, 1);

    QSignalSpy changed(&positioner, &GpsPositioner::latestGpsPositionChanged);
    const QGeoCoordinate first(46.85, -91.99);
    source->send(first);
    EXPECT_TRUE(positioner.canLocateDevice());
    EXPECT_TRUE(positioner.gpsPositionUpToDate());
    EXPECT_EQ(MapSettings::instance()->storedLatestGpsPosition(), first);

    source->send(first); // the same coordinate again
    EXPECT_EQ(changed.count(), 1);

    // 15 m from the stored fix: published, but not stored. The next point is only 10 m from this
    // one yet 25 m from the stored fix and is stored, so the distance counts from the stored fix
    // and not from the last published one.
    const QGeoCoordinate near = first.atDistanceAndAzimuth(15, 90);
    source->send(near);
    EXPECT_EQ(positioner.latestGpsPosition(), near);
    EXPECT_EQ(MapSettings::instance()->storedLatestGpsPosition(), first);
    const QGeoCoordinate far = first.atDistanceAndAzimuth(25, 90);
    source->send(far);
    EXPECT_NEAR(MapSettings::instance()->storedLatestGpsPosition().distanceTo(far), 0.0, 1e-6);

    // An update without a coordinate publishes the last known one, here none.
    source->send(QGeoCoordinate());
    EXPECT_TRUE(positioner.gpsPositionUpToDate());
    EXPECT_FALSE(positioner.canLocateDevice());

    positioner.stopPositionUpdates();
    positioner.stopPositionUpdates();
    EXPECT_EQ(source->stops, 1);
}

TEST(GpsPositioner, ReplaysAnNmeaLog)
{
    if (!QGeoPositionInfoSource::availableSources().contains("nmea"))
        GTEST_SKIP() << "no nmea position plugin";
    // Needed for the wait below: the test above stores a latitude near 46.85, which already lies
    // beyond the one the loop waits for and would end it at once.
    clearStoredFix();
    // Declared before the positioner, so it is destroyed after it and outlives the source that
    // reads the log.
    tillora::testing::TempDir dir;
    std::string log;
    const QTime t0(16, 32, 6);
    const double lat = 46.8426906666667, lon = -91.9944272777778; // a drone photo's GPS position
    for (int i = 0; i < 3; ++i)
        log += rmc(t0.addSecs(i), lat + i * 0.0001, lon);
    const auto file = dir.writeFile("track.nmea", log);
    auto owned = GpsPositionerTestAccess::make([&](QObject* parent) {
        return QGeoPositionInfoSource::createSource("nmea", {{"nmea.source", QString::fromStdString(file.string())}},
                                                    parent);
    });
    GpsPositioner& positioner = *owned;
    ASSERT_TRUE(GpsPositionerTestAccess::hasSource(positioner));
    positioner.startPositionUpdates();
    QElapsedTimer timer;
    timer.start();
    // The three fixes lie at lat, lat + 0.0001 and lat + 0.0002, so the threshold of 0.00015 is
    // passed only by the third. qWait runs the event loop, which the source needs to deliver its
    // updates.
    while (timer.elapsed() < 15000 &&
           !(positioner.latestGpsPosition().isValid() && positioner.latestGpsPosition().latitude() > lat + 0.00015))
        QTest::qWait(50);
    EXPECT_TRUE(positioner.canLocateDevice());
    // Minutes with four decimals are rounded by at most 0.00005, about 8.3e-7 degrees, which stays
    // within the tolerance.
    EXPECT_NEAR(positioner.latestGpsPosition().latitude(), lat + 0.0002, 1e-6);
    EXPECT_NEAR(positioner.latestGpsPosition().longitude(), lon, 1e-6);
    EXPECT_TRUE(MapSettings::instance()->storedLatestGpsPosition().isValid());
    positioner.stopPositionUpdates();
}
