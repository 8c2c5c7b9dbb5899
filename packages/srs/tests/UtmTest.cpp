/*
 * Tests the choice of a UTM zone from a position and the UTM systems built from it. The first
 * tests check zone numbers alone and need no database; the UtmTest ones go on to registered EPSG
 * systems through utmCrs, identify and SpatialReference::utmReference. They also pin down the
 * special cases: axis order, ETRF realisations replaced by ETRS89, compound systems and bound
 * transformations.
 */
#include "srs/UtmZone.h"

#include "SrsTestSupport.h"
#include "srs/Error.h"
#include "srs/SpatialReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace srs = kwarel::srs;
using srs::SpatialReference;

namespace {

class UtmTest : public srs_test::ProjTest {};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

} // namespace

TEST(UtmZoneTest, ZonesWithNorwayAndSvalbard) {
    // Zones are 6 degrees wide from -180: longitude 8.5 gives 188.5 / 6 = 31.4, so zone 32.
    // Exceptions apply near Norway, where (60, 5) is 32 and not 31, and near Svalbard, where (75,
    // 10) is 33 and not 32. The pairs (56, 3) and (64, 5) show that the Norwegian band includes
    // its lower latitude and excludes its upper one. The equator counts as north.
    const struct {
        double latitude, longitude;
        int zone;
        bool south;
    } cases[] = {
        {47.4, 8.5, 32, false},   {60, 5, 32, false},     {60, 2.9, 31, false},   {75, 10, 33, false},
        {75, 41.9, 37, false},    {75, 42, 38, false},    {75, 5, 31, false},     {75, 25, 35, false},
        {84, 10, 32, false},      {-33.9, 18.4, 34, true}, {0, 0, 31, false},     {370, 10, 32, false},
        {47, 370, 32, false},     {47, -190, 59, false},  {47, -179.9, 1, false}, {47, 179.9, 60, false},
        {-0.0001, 8, 32, true},   {56, 3, 32, false},     {64, 5, 31, false},
    };
    for (const auto& c : cases) {
        // Longitudes beyond a half turn are wrapped first: 370 acts as 10 (zone 32) and -190 as
        // 170 (zone 59).
        const auto zone = srs::utmZone(c.latitude, c.longitude);
        EXPECT_EQ(zone.zone, c.zone) << c.latitude << ", " << c.longitude;
        EXPECT_EQ(zone.south, c.south) << c.latitude << ", " << c.longitude;
    }
}

TEST(UtmZoneTest, AntimeridianBelongsToZone60) {
    // +-180 normalise to 180, the east edge of zone 60 (not a 61st zone).
    for (double longitude : {180.0, -180.0, 540.0}) {
        const auto zone = srs::utmZone(10.0, longitude);
        EXPECT_EQ(zone.zone, 60) << longitude;
    }
}

TEST(UtmZoneTest, NonFiniteLongitudeIsInvalid) {
    for (double longitude : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        try {
            srs::utmZone(47.0, longitude);
            FAIL() << longitude;
        } catch (const srs::Error& e) {
            EXPECT_EQ(e.code(), srs::ErrorCode::InvalidUtmZone);
            // Only the start of the message is compared, up to the latitude, because what follows
            // depends on the non-finite longitude.
            EXPECT_EQ(std::string(e.what()).rfind("[kwarel::srs::Error] Computed invalid UTM zone: 47.000000, ", 0),
                      0u)
                << e.what();
        }
    }
}

TEST_F(UtmTest, UtmCrsIsTheRegisteredSystem) {
    // A geographic CRS is a kind of geodetic CRS in PROJ, so the cast succeeds for EPSG:4326. It
    // gives null for other kinds, which the assertion catches before NN_NO_CHECK skips the null
    // test.
    const auto wgs84 = std::dynamic_pointer_cast<osgeo::proj::crs::GeodeticCRS>(
        std::const_pointer_cast<osgeo::proj::crs::CRS>(fromUser("EPSG:4326").crs()));
    ASSERT_TRUE(wgs84);
    const auto base = NN_NO_CHECK(wgs84);
    // The flag says whether the point is given latitude first. The call below passes false with
    // the numbers exchanged and must reach the same system.
    const auto north = srs::utmCrs(base, true, {47.4, 8.5});
    ASSERT_TRUE(north);
    EXPECT_EQ(north->getEPSGCode(), 32632);
    const auto swapped = srs::utmCrs(base, false, {8.5, 47.4});
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->getEPSGCode(), 32632);
    // A negative latitude selects the southern system: 18.4 gives (18.4 + 180) / 6 = 33.07, so
    // zone 34, with a code from the 327xx series.
    const auto south = srs::utmCrs(base, true, {-33.9, 18.4});
    ASSERT_TRUE(south);
    EXPECT_EQ(south->nameStr(), "WGS 84 / UTM zone 34S");
    EXPECT_EQ(south->getEPSGCode(), 32734);
    EXPECT_THROW(srs::utmCrs(base, true, {10.0, std::nan("")}), srs::Error);
}

TEST_F(UtmTest, IdentifyExactOnly) {
    const auto approximate = fromUser("+proj=utm +zone=32 +datum=WGS84 +type=crs");
    // With the exact flag a definition that merely resembles a registered system gives null and no
    // exception; without it the closest registered system is returned.
    EXPECT_EQ(srs::identify(*approximate.crs(), true), nullptr);
    const auto loose = srs::identify(*approximate.crs(), false);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getEPSGCode(), 32632);
}

TEST_F(UtmTest, UtmReferenceOfGeographicSystems) {
    // The point must follow the axis order of the system it is passed to; both arrays mean
    // latitude 47, longitude 8, which lies in zone 32.
    const double latFirst[] = {47.0, 8.0};
    const double lonFirst[] = {8.0, 47.0};
    EXPECT_EQ(fromUser("EPSG:4326").utmReference(latFirst).epsgCode(), 32632);
    EXPECT_EQ(fromUser("OGC:CRS84").utmReference(lonFirst).epsgCode(), 32632);
    EXPECT_EQ(fromUser("EPSG:4258").utmReference(latFirst).epsgCode(), 25832);

    // 3D in, 3D out.
    const auto threeD = fromUser("EPSG:4979").utmReference(latFirst);
    EXPECT_EQ(threeD.axes().size(), 3u);
    EXPECT_TRUE(threeD.isProjected());

    // Projected input is refused.
    EXPECT_THROW(fromUser("EPSG:32632").utmReference(latFirst), srs::Error);
}

TEST_F(UtmTest, EtrfRealisationsBecomeEtrs89) {
    const auto etrs89Utm = fromUser("EPSG:4258").utmReference(std::array<double, 2>{47.0, 8.0});
    // Geographic systems on the WGS 84 datum, latitude first, renamed: only the name can lead
    // to ETRS89 (whose UTM systems are EPSG:258xx, not 326xx).
    const auto renamed = [](const std::string& name, bool threeD) {
        // Single-line output (flags 0) matters here, because the search for ",ID[" below would
        // fail with a line break or indent after the comma.
        auto wkt = srs::wktFromUserInput(threeD ? "EPSG:4979" : "EPSG:4326", srs::WktConvention::Wkt2_2019, 0);
        // The first quoted text in the WKT is the name of the CRS itself, so the datum further on
        // keeps its WGS 84 name.
        const auto nameStart = wkt.find('"') + 1;
        wkt.replace(nameStart, wkt.find('"', nameStart) - nameStart, name);
        // The last ID belongs to the outermost CRS. The erase removes it and leaves the final
        // closing bracket: a text ending in ,ID["EPSG",4326]] then ends in ]. Otherwise the
        // renamed system would still carry the WGS 84 code.
        const auto idStart = wkt.rfind(",ID[");
        wkt.erase(idStart, wkt.size() - 1 - idStart);
        return SpatialReference(wkt);
    };
    const double point[] = {47.0, 8.0};
    for (const char* name : {"ETRF89", "ETRF97", "ETRF2000", "ETRF2014", "ETRF2020", "CHTRS95"})
        EXPECT_EQ(renamed(name, false).utmReference(point), etrs89Utm) << name;
    // Near misses of the accepted names: a four-digit year for 1989, a suffix, and no year at all.
    // They keep their own datum and get a UTM system on it.
    for (const char* name : {"ETRF1989", "ETRF2000-PL", "ETRF"}) {
        const auto utm = renamed(name, false).utmReference(point);
        EXPECT_NE(utm.epsgCode(), 25832) << name;
        EXPECT_NE(utm.name().find("UTM zone 32N"), std::string::npos) << utm.name();
    }
    // The replacement is 2D, whatever the input's dimension.
    EXPECT_EQ(renamed("ETRF2000", true).utmReference(point).axes().size(), 2u);

    // A compound on a realisation is not replaced; its vertical part is kept.
    const SpatialReference compound(renamed("ETRF2000", false), fromUser("EPSG:5773"));
    const auto utmCompound = compound.utmReference(point);
    EXPECT_TRUE(utmCompound.isCompound());
    EXPECT_EQ(utmCompound.horizontalPart().epsgCode(), 32632);
    EXPECT_EQ(utmCompound.name(), "WGS 84 / UTM zone 32N + EGM96 height");
    EXPECT_EQ(utmCompound.verticalPart().epsgCode(), 5773);
}

TEST_F(UtmTest, BoundTransformationIsCarriedOver) {
    // PROJ turns the TOWGS84 element of WKT1 into a bound CRS that wraps the geographic one, so
    // the UTM system has to be wrapped with the same parameters again.
    const SpatialReference bound(
        "GEOGCS[\"CH1903\",DATUM[\"CH1903\",SPHEROID[\"Bessel 1841\",6377397.155,299.1528128],"
        "TOWGS84[674.374,15.056,405.346,0,0,0,0]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    const auto utm = bound.utmReference(std::array<double, 2>{8.0, 47.0}); // WKT1 axes: longitude first
    EXPECT_TRUE(utm.isBound());
    EXPECT_TRUE(utm.isProjected());
    EXPECT_NE(utm.toWkt(srs::WktConvention::Wkt1Gdal).find("TOWGS84[674.374,15.056,405.346,0,0,0,0]"),
              std::string::npos);
    EXPECT_NE(utm.name().find("UTM zone 32N"), std::string::npos);
}
