/*
 * Checks conversions between latitude/longitude and the coordinates of a system, in its own units
 * or in metres, together with the queries and errors around them. Expected values come from fixed
 * numbers, from round trips and from the cs2cs program. Where cs2cs gives no usable output, a test
 * is skipped from that point on, after its earlier checks have run. The two thread tests share
 * objects between threads, count deviations in an atomic and assert the count only after joining.
 */
#include "coordinates/Coordinates.h"

#include "CommandOutput.h"

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <cmath>
#include <thread>

namespace corv::coordinates {
// Gives the tests the definition text an object holds. The tests pin its form: "EPSG:<code>" for a
// system chosen by UTM zone, and single-line WKT for a copy.
struct CoordinatesProbe {
    static const std::string& definition(const Coordinates& coordinates) { return coordinates.definition(); }
};
} // namespace corv::coordinates

using namespace corv::coordinates;
using coordinates_test::cs2cs;

namespace {

// Runs f and compares the whole what() text, not a part of it. The exception type is not checked
// here, so tests that care about it add an EXPECT_THROW. A call that returns normally is recorded
// as a failure and the caller carries on.
template <class F>
void expectErrorText(F&& f, const std::string& text)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected " << text;
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

} // namespace

// The expected code is 32600 plus the zone in the north and 32700 plus the zone in the south, with
// zones 6 degrees wide counted from 180 W. Longitude 8.5 gives 188.5 / 6 = 31.4, so zone 32 and
// code 32632.
TEST(CoordinatesTest, UtmZoneOfPosition)
{
    struct Case {
        LatLng position;
        int code;
    };
    // Edges of the zone grid: latitude 0 counts as north, and 180 and -180 both land in zone 60.
    // Longitudes beyond one turn are wrapped first: 183 becomes -177 in zone 1, and -370 becomes
    // -10, where 170 / 6 = 28.3 gives zone 29.
    const std::vector<Case> cases = {{{47.0, 8.5}, 32632},  {{-33.9, 151.2}, 32756}, {{0.0, -0.0001}, 32630},
                                     {{10.0, 183.0}, 32601}, {{10.0, 180.0}, 32660},  {{10.0, -180.0}, 32660},
                                     {{84.0, 0.0}, 32631},   {{-80.0, 0.0}, 32731},   {{0.0, 0.0}, 32631},
                                     {{10.0, -370.0}, 32629}};
    for (const auto& c : cases) {
        const ProjectedCoordinates coords(c.position, false);
        EXPECT_EQ(CoordinatesProbe::definition(coords), "EPSG:" + std::to_string(c.code)) << c.position.longitude;
        EXPECT_EQ(coords.epsgCode(), c.code);
        EXPECT_EQ(coords.unitFactor(), 1.0);
    }
}

// The lower limit depends on the flag: UTM (false) refuses -80.5, while a local system (true)
// still accepts -83 and refuses -84.5.
TEST(CoordinatesTest, LatitudeBounds)
{
    expectErrorText([] { Coordinates({84.5, 0.0}, false); }, "Coordinates: Latitude must be in range [-84, 84]");
    expectErrorText([] { Coordinates({-80.5, 0.0}, false); }, "Coordinates: Latitude must be in range [-80, 84]");
    expectErrorText([] { Coordinates({-84.5, 0.0}, true); }, "Coordinates: Latitude must be in range [-84, 84]");
    EXPECT_NO_THROW(Coordinates({-83.0, 10.0}, true));
    EXPECT_THROW(Coordinates({84.5, 0.0}, false), std::out_of_range);
    // Converting a point has a wider limit than choosing a system from a position: up to 90
    // degrees on either side.
    const Coordinates utm("EPSG:32632");
    expectErrorText([&] { utm.latLngToCrs({90.5, 9.0}); }, "Latitude must be in range [-90, 90]");
    EXPECT_THROW(utm.latLngToCrs({-90.5, 9.0}), std::out_of_range);
}

// With the flag set, the position itself becomes the origin of the projection. Such a system has
// no EPSG code, which epsgCode() reports as -1.
TEST(CoordinatesTest, LocalTransverseMercatorIsCentredOnThePosition)
{
    const LatLng centre{46.84269, -91.99443};
    const ProjectedCoordinates local(centre, true);
    const CrsPoint origin = local.latLngToMeters(centre);
    EXPECT_NEAR(origin.x(), 0.0, 1e-3);
    EXPECT_NEAR(origin.y(), 0.0, 1e-3);
    EXPECT_EQ(local.epsgCode(), -1);
    EXPECT_TRUE(CoordinatesProbe::definition(local).empty());
    EXPECT_TRUE(local.isProjected());
    EXPECT_EQ(local.name(), "WGS 84 / Local Coordinate System TM");
    // 0.001 degrees of latitude north is about 111 m along the central meridian.
    const CrsPoint north = local.latLngToMeters({centre.latitude + 0.001, centre.longitude});
    EXPECT_NEAR(north.x(), 0.0, 1e-6);
    EXPECT_NEAR(north.y(), 111.1, 0.2);
    // This round trip starts from metres, at a point 100 m east and 50 m south of the centre, so a
    // swapped axis or a lost sign would show.
    const LatLng back = local.metersToLatLng(CrsPoint(100.0, -50.0));
    const CrsPoint again = local.latLngToMeters(back);
    EXPECT_NEAR(again.x(), 100.0, 1e-6);
    EXPECT_NEAR(again.y(), -50.0, 1e-6);
}

TEST(CoordinatesTest, UtmConversionsMatchCs2cs)
{
    const Coordinates utm("EPSG:32632");
    // Zone 32 spans 6 E to 12 E, so 9 E is its central meridian. Points on it have an easting of
    // exactly 500000, and the equator has northing 0 in the northern zones.
    const CrsPoint equator = utm.latLngToCrs({0.0, 9.0});
    EXPECT_NEAR(equator.x(), 500000.0, 1e-6);
    EXPECT_NEAR(equator.y(), 0.0, 1e-6);
    const LatLng back = utm.crsToLatLng(CrsPoint(500000.0, 0.0));
    EXPECT_NEAR(back.latitude, 0.0, 1e-9);
    EXPECT_NEAR(back.longitude, 9.0, 1e-9);

    // Half a degree west of the central meridian, so the easting falls below 500000.
    const CrsPoint p = utm.latLngToCrs({47.0, 8.5});
    EXPECT_NEAR(p.x(), 461987.25, 0.01);
    EXPECT_NEAR(p.y(), 5205285.42, 0.01);
    // 368.5 is 8.5 plus a full turn. The comparison is exact, so both longitudes must lead to the
    // very same result, not just a close one.
    EXPECT_EQ(utm.latLngToCrs({47.0, 368.5}), p);

    // cs2cs reads and prints EPSG:4326 as latitude, then longitude, so the latitude goes in first
    // here and comes out first in the inverse below.
    const auto reference = cs2cs("EPSG:4326", "EPSG:32632", 47.0, 8.5);
    if (!reference)
        GTEST_SKIP() << "cs2cs not available";
    EXPECT_NEAR(p.x(), (*reference)[0], 1e-6);
    EXPECT_NEAR(p.y(), (*reference)[1], 1e-6);
    const auto inverse = cs2cs("EPSG:32632", "EPSG:4326", 461000.0, 5300000.0);
    // Fatal on purpose: the next lines dereference the optional, which must hold a value.
    ASSERT_TRUE(inverse);
    const LatLng ll = utm.crsToLatLng(CrsPoint(461000.0, 5300000.0));
    EXPECT_NEAR(ll.latitude, (*inverse)[0], 1e-8);
    EXPECT_NEAR(ll.longitude, (*inverse)[1], 1e-8);
}

TEST(CoordinatesTest, ConversionsOfSeveralSystemsMatchCs2cs)
{
    struct Case {
        std::string definition;
        LatLng position;
        bool northingFirst; // cs2cs prints the authority order
    };
    const std::vector<Case> cases = {
        {"EPSG:32615", {46.8426906666667, -91.9944272777778}, false},
        {"EPSG:32756", {-33.9, 151.2}, false},
        {"EPSG:3857", {52.5, 13.4}, false},
        {"EPSG:2193", {-41.29, 174.78}, true},
    };
    for (const auto& c : cases) {
        const Coordinates coords(c.definition);
        const CrsPoint p = coords.latLngToCrs(c.position);
        const auto reference = cs2cs("EPSG:4326", c.definition, c.position.latitude, c.position.longitude);
        if (!reference)
            GTEST_SKIP() << "cs2cs not available";
        // Results of latLngToCrs have the easting in x whatever the system's official axis order
        // is. cs2cs prints EPSG:2193 as northing, easting, so its two numbers are exchanged before
        // comparing.
        const double e = c.northingFirst ? (*reference)[1] : (*reference)[0];
        const double n = c.northingFirst ? (*reference)[0] : (*reference)[1];
        EXPECT_NEAR(p.x(), e, 1e-3) << c.definition;
        EXPECT_NEAR(p.y(), n, 1e-3) << c.definition;
        EXPECT_EQ(coords.swapsAxes(), c.northingFirst) << c.definition;
        const LatLng back = coords.crsToLatLng(p);
        EXPECT_NEAR(back.latitude, c.position.latitude, 1e-8) << c.definition;
        EXPECT_NEAR(back.longitude, c.position.longitude, 1e-8) << c.definition;
    }
}

TEST(CoordinatesTest, BrightonBeachCameraPositionInUtm15)
{
    // The data set's README gives DJI_0019 at (576673.09, 5188173.97) in EPSG:32615.
    const ProjectedCoordinates utm({46.8426906666667, -91.9944272777778}, false);
    // Longitude -91.99 gives 88.0 / 6 = 14.7, so zone 15, and the northern latitude makes it
    // 32615.
    EXPECT_EQ(utm.epsgCode(), 32615);
    const CrsPoint p = utm.latLngToMeters({46.8426906666667, -91.9944272777778});
    EXPECT_NEAR(p.x(), 576673.09, 0.01);
    EXPECT_NEAR(p.y(), 5188173.97, 0.01);
}

TEST(CoordinatesTest, FailedPointIsAnErrorNotAnInfinity)
{
    // cs2cs prints "* *" for these: the points lie outside the projection's domain.
    const Coordinates utm("EPSG:32632");
    // Longitude 100 lies 91 degrees from the central meridian at 9 E, more than a quarter turn,
    // where a transverse Mercator projection on the equator has no usable value.
    EXPECT_THROW(utm.latLngToCrs({0.0, 100.0}), TransformationError);
    EXPECT_THROW(utm.crsToLatLng(CrsPoint(1e30, 1e30)), TransformationError);
    // NaN input has to raise the error too, instead of travelling on into the returned position.
    EXPECT_THROW(utm.crsToLatLng(CrsPoint(std::nan(""), 0.0)), TransformationError);
}

TEST(CoordinatesTest, ProjectedOnlyAndUnits)
{
    expectErrorText([] { ProjectedCoordinates("EPSG:4326"); }, "Only projected CS are valid for ProjectedCoordinates");
    // This system counts in US survey feet: latLngToCrs answers feet and latLngToMeters the same
    // point times unitFactor().
    const ProjectedCoordinates feet("EPSG:2264");
    // The tolerance is tight enough to tell the survey foot from the international foot of 0.3048
    // m, which differs by about 6e-7.
    EXPECT_NEAR(feet.unitFactor(), 0.3048006, 1e-7);
    const CrsPoint m = feet.latLngToMeters({35.5, -79.0});
    const CrsPoint u = feet.latLngToCrs({35.5, -79.0});
    // The factor needs its ten digits: the easting here is about 2,000,000 feet, and the shorter
    // 0.3048006 would already be off by 0.019 m, far above the 1e-3 allowed.
    EXPECT_NEAR(m.x(), u.x() * 0.3048006096, 1e-3);
    const LatLng back = feet.metersToLatLng(m);
    EXPECT_NEAR(back.latitude, 35.5, 1e-8);
    EXPECT_NEAR(back.longitude, -79.0, 1e-8);
    expectErrorText([] { Coordinates("no such system"); }, "Cannot import this string: no such system");
}

TEST(CoordinatesTest, DefaultSystemIsUtm32N)
{
    const ProjectedCoordinates coords;
    EXPECT_EQ(coords.name(), "WGS 84 / UTM zone 32N");
    EXPECT_EQ(coords.epsgCode(), 32632);
    EXPECT_EQ(coords.unitFactor(), 1.0);
    EXPECT_NEAR(coords.latLngToCrs({0.0, 9.0}).x(), 500000.0, 1e-6);
}

TEST(CoordinatesTest, EpsgCodesAndWkt)
{
    EXPECT_EQ(Coordinates("EPSG:32632").epsgCode(), 32632);
    EXPECT_EQ(Coordinates("EPSG:4326").epsgCode(), 4326);
    // A PROJ string describes a projection without naming an EPSG entry, so there is no code to
    // report.
    EXPECT_EQ(Coordinates("+proj=tmerc +lat_0=0 +lon_0=3 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +units=m +no_defs").epsgCode(),
              -1);
    const Coordinates utm("EPSG:32632");
    const std::string wkt = utm.toWkt(false);
    EXPECT_EQ(wkt.find('\n'), std::string::npos);
    // rfind with start position 0 can only match at the very beginning, which makes this a "starts
    // with" check.
    EXPECT_EQ(wkt.rfind("PROJCS[\"WGS 84 / UTM zone 32N\"", 0), 0u);
    EXPECT_NE(utm.toWkt(true).find('\n'), std::string::npos);
    // The code must survive the way through WKT, because copies hold their definition in that
    // form.
    EXPECT_EQ(Coordinates(wkt).epsgCode(), 32632);
}

// The second argument asks for a projected system: the geographic EPSG:4326 is valid without it
// and refused with it.
TEST(CoordinatesTest, ValidDefinitions)
{
    EXPECT_FALSE(isValidDefinition("not a coordinate system", false));
    EXPECT_FALSE(isValidDefinition("EPSG:4326", true));
    EXPECT_TRUE(isValidDefinition("EPSG:4326", false));
    EXPECT_TRUE(isValidProjectedDefinition("EPSG:32615"));
    EXPECT_FALSE(isValidProjectedDefinition(""));
}

// The axis order belongs to the system and has to travel with it. The test pairs an easting-first
// system with a northing-first one, so a stale flag after a copy or assignment would show.
TEST(CoordinatesTest, CopiesAndAssignmentsFollowTheSystem)
{
    Coordinates east("EPSG:32632");
    const Coordinates north("EPSG:2193");
    EXPECT_FALSE(east.swapsAxes());
    EXPECT_TRUE(north.swapsAxes());
    const Coordinates copy(north);
    EXPECT_TRUE(copy.swapsAxes());
    EXPECT_EQ(copy.epsgCode(), 2193);
    // A copy holds the WKT of the system, even when the source was built from a short EPSG text.
    EXPECT_EQ(CoordinatesProbe::definition(copy), north.toWkt(false));

    east = north;
    EXPECT_TRUE(east.swapsAxes());
    const CrsPoint a = east.latLngToCrs({-41.29, 174.78});
    const CrsPoint b = north.latLngToCrs({-41.29, 174.78});
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
    // The way back, this time assigning from a temporary, must clear the swap again.
    east = Coordinates("EPSG:32632");
    EXPECT_FALSE(east.swapsAxes());
    EXPECT_EQ(east.epsgCode(), 32632);

    ProjectedCoordinates local({46.8, -92.0}, true);
    ProjectedCoordinates moved(std::move(local));
    EXPECT_NEAR(moved.latLngToMeters({46.8, -92.0}).norm(), 0.0, 1e-3);
    // A moved-from object no longer has a system. Converting with it raises logic_error, so it
    // must be assigned anew or dropped.
    EXPECT_THROW(local.latLngToCrs({46.8, -92.0}), std::logic_error);
    // The target starts as the default UTM 32N. Had the move kept any of that conversion, the
    // local centre would not come out at the origin.
    ProjectedCoordinates target;
    target = std::move(moved);
    EXPECT_NEAR(target.latLngToMeters({46.8, -92.0}).norm(), 0.0, 1e-3);
}

TEST(CoordinatesTest, OneObjectServesManyThreads)
{
    const ProjectedCoordinates utm("EPSG:32632");
    // Computed on one thread before the others start, as the reference for them all.
    std::vector<CrsPoint> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back(utm.latLngToCrs({45.0 + i * 0.01, 8.0 + i * 0.005}));
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < 200; ++i) {
                    const CrsPoint p = utm.latLngToCrs({45.0 + i * 0.01, 8.0 + i * 0.005});
                    // Almost bit-exact: near a northing of 5,000,000 m neighbouring doubles are
                    // 9.3e-10 apart, so one step of rounding passes and two do not.
                    if ((p - expected[static_cast<std::size_t>(i)]).norm() > 1e-9)
                        ++mismatches;
                    const LatLng back = utm.crsToLatLng(p);
                    if (std::abs(back.latitude - (45.0 + i * 0.01)) > 1e-9)
                        ++mismatches;
                }
                // Queries share the OGR objects with the conversions.
                if (utm.epsgCode() != 32632 || utm.name() != "WGS 84 / UTM zone 32N" || !utm.isProjected())
                    ++mismatches;
            }
        });
    // Joining comes before the count is read and before the locals that the threads hold by
    // reference go away.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// Systems built from one text, copied and assigned on many threads (also after the thread that
// built the first one ended) convert alike, and alike to a system built on its own.
TEST(CoordinatesTest, SystemsOfOneTextConvertAlikeOnEveryThread)
{
    const ProjectedCoordinates reference("EPSG:2193");
    const std::string wkt = reference.toWkt(false);
    std::unique_ptr<ProjectedCoordinates> made;
    // The join guarantees that the object is complete before other threads read it, and that its
    // building thread is gone by then.
    std::thread([&] { made = std::make_unique<ProjectedCoordinates>(wkt); }).join();
    const LatLng wellington{-41.29, 174.78};
    const CrsPoint expected = reference.latLngToCrs(wellington);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    // The lambda takes t by value, since the loop goes on changing it while the threads run.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round) {
                // Even threads build from WKT and odd ones from the EPSG text, so both routes run
                // at the same time and must agree.
                const ProjectedCoordinates fromText(t % 2 == 0 ? wkt : std::string("EPSG:2193"));
                const ProjectedCoordinates copy(*made);
                // Starts as the easting-first default, so the assignment has to replace the axis
                // order as well as the conversion.
                ProjectedCoordinates assigned;
                assigned = copy;
                // The cast gives all three list elements the same pointer type, without which the
                // braced list has no deducible type.
                for (const ProjectedCoordinates* c : {&fromText, &copy, static_cast<const ProjectedCoordinates*>(&assigned)}) {
                    if ((c->latLngToCrs(wellington) - expected).norm() > 1e-9 || !c->swapsAxes() ||
                        c->epsgCode() != 2193 || c->unitFactor() != 1.0)
                        ++mismatches;
                    const LatLng back = c->crsToLatLng(expected);
                    if (std::abs(back.latitude - wellington.latitude) > 1e-9 ||
                        std::abs(back.longitude - wellington.longitude) > 1e-9)
                        ++mismatches;
                }
                if (CoordinatesProbe::definition(copy) != made->toWkt(false) || CoordinatesProbe::definition(fromText).empty())
                    ++mismatches;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0);
    // The default system: UTM 32N, whose central meridian lies at 500 km easting.
    const ProjectedCoordinates defaulted;
    EXPECT_EQ(defaulted.epsgCode(), 32632);
    EXPECT_NEAR(defaulted.latLngToCrs({0.0, 9.0}).x(), 500000.0, 1e-6);
}

TEST(CoordinatesTest, GeographicSystemIsLoggedWhenRefused)
{
    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    // A non-fatal check, so the logger is detached below even when it fails.
    EXPECT_THROW(ProjectedCoordinates("EPSG:4326"), std::runtime_error);
    // The logger was handed the address of a local stream, which must be withdrawn before that
    // stream is destroyed.
    corv::utils::setLogConsoleStream(nullptr);
    const std::string text = log.str();
    // The space before the line break is part of the logged line. The refused system follows as
    // WKT, which tells the reader of a log what was passed in.
    EXPECT_NE(text.find("Only projected CS are valid for ProjectedCoordinates \n"), std::string::npos) << text;
    EXPECT_NE(text.find("GEOGCS[\"WGS 84\""), std::string::npos) << text;
}

TEST(CoordinatesTest, ProjSearchPathOfTheSystemData)
{
    // Debian's proj-data; conversions keep working with it as the only search path.
    if (!std::filesystem::exists("/usr/share/proj/proj.db"))
        GTEST_SKIP() << "no proj.db";
    setProjSearchPath("/usr/share/proj");
    const Coordinates utm("EPSG:32633");
    // 15 E is the central meridian of zone 33, hence the easting of 500000.
    EXPECT_NEAR(utm.latLngToCrs({0.0, 15.0}).x(), 500000.0, 1e-6);
}
