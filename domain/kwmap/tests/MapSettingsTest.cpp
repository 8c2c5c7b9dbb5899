/*
 * Checks the stored map settings: their defaults, their change signals, the check of custom
 * basemap addresses and the thread the object lives on. MapSettings::instance() is one object for
 * the whole process, and its values outlast a test, so tests remove the keys they rely on before
 * or after use. Values are also written directly with setValue, past the typed setters, to see how
 * the getters treat text that no setter would write.
 */
#include "kwmap/GpsPositioner.h"
#include "kwmap/MapSettings.h"

#include "core/ApplicationPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using application::MapType;

namespace {

// Removes the keys instead of writing defaults, because a missing key and an unreadable value can
// give different answers, as the map type shows.
void clear()
{
    auto* s = MapSettings::instance();
    for (const auto& [group, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Settings", "MapType"},
             {"Internal", "CustomBasemapUrl"},
             {"Development", "EnableMapPluginLogging"},
             {"UserLocation", "LastMapCenterLat"},
             {"UserLocation", "LastMapCenterLng"}})
        s->remove(group, key);
}

} // namespace

TEST(MapSettings, DefaultsAndStoredValues)
{
    clear();
    auto* s = MapSettings::instance();
    EXPECT_EQ(s->mapType(), MapType::SATELLITE);
    EXPECT_TRUE(s->customBasemapUrl().isEmpty());
    EXPECT_FALSE(s->customBasemapUrlValid());
    EXPECT_FALSE(s->mapPluginLoggingEnabled());
    EXPECT_EQ(s->initialZoomLevel(), 17.0f);
    EXPECT_EQ(s->maximumBasemapZoomLevel(), 22.0f);
    EXPECT_EQ(s->cacheDirectory(), ApplicationPaths::cachePath() + "maptiler");

    // A value that names no map type, the empty one included, reads as NONE, while a missing key
    // reads as SATELLITE.
    for (const char* text : {"bogus", ""}) {
        s->setValue("Settings", "MapType", QString::fromLatin1(text));
        EXPECT_EQ(s->mapType(), MapType::NONE) << text;
    }
    QSignalSpy type(s, &MapSettings::mapTypeChanged);
    s->setMapType(MapType::STREET);
    s->setMapType(MapType::STREET);
    EXPECT_EQ(type.count(), 2); // every call writes and announces
    EXPECT_EQ(s->value("Settings", "MapType").toString(), "STREET");

    QSignalSpy url(s, &MapSettings::customBasemapUrlChanged);
    s->setCustomBasemapUrl("https://tiles.example/{z}/{x}/{y}.png");
    // An unchanged address is not announced again, in contrast to the map type above.
    s->setCustomBasemapUrl("https://tiles.example/{z}/{x}/{y}.png");
    EXPECT_EQ(url.count(), 1);
    EXPECT_TRUE(s->customBasemapUrlValid());
    s->setCustomBasemapUrl("");
    EXPECT_EQ(url.count(), 2);
    EXPECT_FALSE(s->customBasemapUrlValid());
}

TEST(MapSettings, InitialCenterFallsBack)
{
    clear();
    auto* s = MapSettings::instance();
    // A known GPS position would be used instead of the stored centre, so the values below could
    // not be observed.
    if (GpsPositioner::instance()->latestGpsPosition().isValid())
        GTEST_SKIP() << "this machine has a position";
    s->setValue("UserLocation", "LastMapCenterLat", 46.8);
    EXPECT_EQ(s->initialCenter(), QGeoCoordinate(47.454659, 8.680956)); // a missing half
    s->setValue("UserLocation", "LastMapCenterLng", -91.9);
    EXPECT_EQ(s->initialCenter(), QGeoCoordinate(46.8, -91.9));
    // Latitude 95 is out of range and makes the coordinate invalid, which leads to the same
    // fallback as a missing half.
    s->setValue("UserLocation", "LastMapCenterLat", 95.0);
    EXPECT_EQ(s->initialCenter(), QGeoCoordinate(47.454659, 8.680956));
}

TEST(MapSettings, CustomBasemapUrlErrors)
{
    const auto* s = MapSettings::instance();
    struct Case {
        const char* url;
        const char* error;
    };
    // An empty error means the address is accepted, and only the first unsupported placeholder is
    // named. Fixed placeholders such as {z} are replaced before the groups: in the address with
    // "{bbox.t.example/{z}/{x}/{y}.png" that removes every closing brace, so the group stays open
    // and the general message appears. In "{sub/{lon}/{z}" the group runs to the brace after lon,
    // so {lon} is never reported.
    const Case cases[] = {
        {"https://t.example/{z}/{x}/{y}.png", ""},
        {"https://t.example/{z}/{x}/{-y}.png?r={r}&q={q}", ""},
        {"https://{s}.t.example/{z}/{x}/{y}.png", ""},
        {"https://{switch:a,b,c}.t.example/{z}/{x}/{y}.png", ""},
        {"https://t.example/wms?bbox={bbox-epsg-3857}", ""},
        {"https://t.example/{z}/{x}/{y}.png?lon={lon}&lat={lat}", "'{lon}' not supported"},
        {"https://t.example/{z}/{x}/{y}.png{", "Please enter a valid basemap URL"},
        // A group ends at the first closing brace after it, even one of another group.
        {"https://t.example/{sub/{lon}/{z}", ""},
        {"https://{bbox.t.example/{z}/{x}/{y}.png", "Please enter a valid basemap URL"},
        {"https://{bbox.t.example/tiles{s", "Please enter a valid basemap URL"},
        {"https://t.example/{s}/{lat}/{bbox}", "'{lat}' not supported"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s->getCustomBasemapUrlError(c.url), c.error) << c.url;

    // The same answers as Qt's regular expressions "{bbox.*?}" and "{s.*?}" give on tricky texts.
    const auto reference = [](QString text) {
        // The fixed placeholders have to go first, since their closing braces could otherwise end
        // a group: "{s{x}}" becomes "{s0}" and then 0, with no brace left over.
        for (const char* placeholder : {"{x}", "{y}", "{-y}", "{z}", "{r}", "{q}"})
            text.replace(QLatin1String(placeholder), QStringLiteral("0"));
        // The order of the two groups matters. "{bbox{s}}" becomes "0}" this way round; with the s
        // group first it would become "{bbox0}" and then 0.
        text.replace(QRegularExpression(QStringLiteral("{bbox.*?}")), QStringLiteral("0"));
        text.replace(QRegularExpression(QStringLiteral("{s.*?}")), QStringLiteral("0"));
        return text;
    };
    for (const char* url : {"https://{s{s}x{bbox{s}}/{z}", "https://a/{bbox{bbox}}{s", "https://a/{sbbox}{bbox",
                            "https://a/{s}{s}{s}/{w}", "https://a/{bb}{s{x}}", "https://a/}{s}{"}) {
        const QString expected = reference(QString::fromLatin1(url));
        const QString answer = s->getCustomBasemapUrlError(QString::fromLatin1(url));
        // The first brace left after the replacements decides. None leaves the verdict to QUrl; a
        // closed one is quoted, so "{s}{s}{s}/{w}" gives "000/{w}" and names {w}; an open one
        // gives the general message. The closing brace is searched from the opening one on, so the
        // stray "}" in "}{s}{" does not count.
        const auto open = expected.indexOf(QLatin1Char('{'));
        if (open < 0)
            EXPECT_EQ(answer.isEmpty(), QUrl(expected, QUrl::TolerantMode).isValid()) << url;
        else if (const auto close = expected.indexOf(QLatin1Char('}'), open); close >= 0)
            EXPECT_EQ(answer, QStringLiteral("'%1' not supported").arg(expected.mid(open, close - open + 1))) << url;
        else
            EXPECT_EQ(answer, QStringLiteral("Please enter a valid basemap URL")) << url;
    }

    // Thousands of unclosed groups are read in one pass, not once per group.
    const QString unclosed = QStringLiteral("https://t.example/") + QStringLiteral("{s{bbox").repeated(50000);
    // The text holds 350,000 characters with 100,000 opened groups. Searching to the end for each
    // group would take about 1.75e10 character steps, far beyond the limit of two seconds, while a
    // single pass stays well below it.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(s->getCustomBasemapUrlError(unclosed), QStringLiteral("Please enter a valid basemap URL"));
    EXPECT_LT(clock.elapsed(), 2000);
}

// The standard basemap counts as configured with a satellite or a street tile address, and not
// with none (this build ships no tile service).
TEST(MapSettings, StandardBasemapConfiguredByEitherTileAddress)
{
    auto* s = MapSettings::instance();
    s->remove("Deployment", "SatelliteTileUrl");
    s->remove("Deployment", "StreetTileUrl");
    EXPECT_FALSE(s->standardBasemapConfigured());
    s->setValue("Deployment", "StreetTileUrl", "   ");
    EXPECT_FALSE(s->standardBasemapConfigured()) << "blanks are no address";
    // Each address has to be enough by itself. In the first round the blanks are still stored for
    // the street address and must not spoil the satellite one; the second round overwrites them.
    // Both keys are gone afterwards.
    for (const char* key : {"SatelliteTileUrl", "StreetTileUrl"}) {
        s->setValue("Deployment", key, "https://tiles.example/{z}/{x}/{y}.jpg");
        EXPECT_TRUE(s->standardBasemapConfigured()) << key;
        s->remove("Deployment", key);
    }
}

// Made first by a worker thread (as an export's tile source does), the settings still live on the
// application's thread, so that the window's bindings can connect to them; a change made on the
// worker arrives at a receiver on the application's thread.
TEST(MapSettings, LivesOnTheApplicationThreadWhoeverMakesItFirst)
{
    MapSettings* made = nullptr;
    // The worker really is the maker only if nothing in this process has called instance() before;
    // the expectations hold either way.
    std::thread([&made] { made = MapSettings::instance(); }).join();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(MapSettings::instance(), made);

    QObject receiver;
    int announced = 0;
    // With the receiver as context, Qt compares threads when the signal is emitted. The emission
    // comes from the worker, so the call is queued for the receiver's thread instead of running at
    // once.
    QObject::connect(made, &MapSettings::mapTypeChanged, &receiver, [&announced, &receiver] {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        ++announced;
    });
    std::thread([made] { made->setMapType(MapType::STREET); }).join();
    // Delivers the queued call. The join above guarantees that it has been posted by now; without
    // this line the count would still be 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(made->mapType(), MapType::STREET);
    // Keeps STREET from remaining as the stored type for whatever runs next.
    made->remove("Settings", "MapType");
}

TEST(MapSettings, MetaObjectNamesItsPropertiesInOrderAndAnUncreatableElement)
{
    // QML tooling and bindings see the class through this data, so a renamed or reordered property
    // shows up here.
    const QMetaObject* meta = MapSettings::instance()->metaObject();
    const std::vector<const char*> names = {"initialZoomLevel", "maximumBasemapZoomLevel", "initialCenter",
                                            "cacheDirectory",   "mapPluginLoggingEnabled", "customBasemapUrl",
                                            "customBasemapUrlValid", "mapType"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_STREQ(meta->property(meta->propertyOffset() + static_cast<int>(i)).name(), names[i]) << i;
    const auto info = [meta](const char* name) {
        const int index = meta->indexOfClassInfo(name);
        // A missing entry gives an empty text, so the comparison fails with a readable message
        // instead of reading index -1.
        return index < 0 ? QString() : QString::fromLatin1(meta->classInfo(index).value());
    };
    EXPECT_EQ(info("QML.Element"), "MapSettings");
    EXPECT_EQ(info("QML.Creatable"), "false");
    EXPECT_EQ(info("QML.UncreatableReason"), "Only creatable in c++");
}
