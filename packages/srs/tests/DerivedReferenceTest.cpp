/*
 * Derives new reference systems from given ones, such as the geographic form, a horizontal or
 * vertical part, a 3D form or one with another unit, and checks them by EPSG code, axes, WKT or
 * error code. fromUser builds the inputs, and codeOf runs an action that must throw and returns
 * its error code. Several cases with nothing to change compare the CRS pointers, which asks for
 * more than equality: the same object has to come back.
 */
#include "srs/SpatialReference.h"

#include "SrsTestSupport.h"

#include <gtest/gtest.h>

namespace srs = kwarel::srs;
using srs::SpatialReference;

namespace {

class DerivedReferenceTest : public srs_test::ProjTest {};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

// The text is optional and is written only when an error is caught. A string reused for several
// calls keeps its earlier content if nothing is thrown; the failure added below marks that case.
srs::ErrorCode codeOf(const std::function<void()>& action, std::string* text = nullptr) {
    try {
        action();
    } catch (const srs::Error& e) {
        if (text)
            *text = e.what();
        return e.code();
    }
    ADD_FAILURE() << "no error";
    return srs::ErrorCode::InternalError;
}

// The TOWGS84 node makes PROJ read this as a bound system, that is, a geographic system with a
// transformation to WGS 84 attached. Its first three values are shifts in metres; rotations and
// scale are zero.
const char* kTowgs84Wkt =
    "GEOGCS[\"CH1903\",DATUM[\"CH1903\",SPHEROID[\"Bessel 1841\",6377397.155,299.1528128],"
    "TOWGS84[674.374,15.056,405.346,0,0,0,0]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";

} // namespace

TEST_F(DerivedReferenceTest, DimensionAndClockwise) {
    EXPECT_EQ(srs::dimension(*fromUser("EPSG:4326").crs()), 2);
    EXPECT_EQ(srs::dimension(*fromUser("EPSG:4979").crs()), 3);
    EXPECT_EQ(srs::dimension(*fromUser("EPSG:5773").crs()), 1);
    // A compound counts the axes of its parts, here 2 + 1.
    EXPECT_EQ(srs::dimension(*fromUser("EPSG:4326+5773").crs()), 3);
    using D = srs::AxisDirection;
    // The order of the arguments matters: the answer is true when the second axis lies a quarter
    // turn to the right of the first.
    EXPECT_TRUE(srs::isClockwise(D::North, D::East));
    EXPECT_TRUE(srs::isClockwise(D::East, D::South));
    EXPECT_TRUE(srs::isClockwise(D::South, D::West));
    EXPECT_TRUE(srs::isClockwise(D::West, D::North));
    EXPECT_FALSE(srs::isClockwise(D::East, D::North));
    // A single axis has no second one to turn to, so the list form must answer false.
    EXPECT_FALSE(srs::isClockwise(std::vector<srs::AxisInfo>(1, srs::AxisInfo{D::North, "", "", 1.0, ""})));
    EXPECT_TRUE(srs::isClockwise(fromUser("EPSG:4326").axes()));
    EXPECT_FALSE(srs::isClockwise(fromUser("EPSG:32632").axes()));
}

TEST_F(DerivedReferenceTest, ToGeographic) {
    const auto compound = fromUser("EPSG:32632+5773");
    // Only the horizontal part is replaced, by the geographic system its projection is based on.
    // The heights stay EPSG:5773.
    const auto geographic = compound.toGeographic();
    EXPECT_TRUE(geographic.isCompound());
    EXPECT_TRUE(geographic.isGeographic());
    EXPECT_EQ(geographic.horizontalPart().epsgCode(), 4326);
    EXPECT_EQ(geographic.verticalPart().epsgCode(), 5773);
    EXPECT_EQ(fromUser("EPSG:32632").toGeographic().epsgCode(), 4326);
    const auto geographicCompound = fromUser("EPSG:4326+5773");
    EXPECT_EQ(geographicCompound.toGeographic().crs().get(), geographicCompound.crs().get());
    EXPECT_EQ(codeOf([] { fromUser("EPSG:5773").toGeographic(); }), srs::ErrorCode::WrongType);
}

TEST_F(DerivedReferenceTest, HorizontalAndVerticalParts) {
    // The 3D system loses its height axis but keeps its name.
    const auto horizontal = fromUser("EPSG:4979").horizontalPart();
    EXPECT_EQ(horizontal.axes().size(), 2u);
    EXPECT_EQ(horizontal.name(), "WGS 84");
    EXPECT_EQ(fromUser("EPSG:32632+5773").horizontalPart().epsgCode(), 32632);
    EXPECT_EQ(codeOf([] { fromUser("EPSG:5773").horizontalPart(); }), srs::ErrorCode::WrongType);
    const SpatialReference engineering3D(
        srs::engineeringWkt(srs::EngineeringKind::Cartesian3D, "site", srs::LinearUnit::Metre));
    // A Cartesian 3D engineering system has three axes too, yet no horizontal part can be taken
    // from it, so the number of axes alone does not decide.
    EXPECT_EQ(codeOf([&] { engineering3D.horizontalPart(); }), srs::ErrorCode::WrongType);

    EXPECT_EQ(fromUser("EPSG:32632+5773").verticalPart().epsgCode(), 5773);
    EXPECT_EQ(codeOf([] { fromUser("EPSG:4326").verticalPart(); }), srs::ErrorCode::WrongType);
    const SpatialReference up(srs::engineeringWkt(srs::EngineeringKind::Vertical, "h", srs::LinearUnit::Metre));
    // A system that is vertical by itself is its own vertical part, even when it is an engineering
    // system.
    EXPECT_EQ(up.verticalPart().crs().get(), up.crs().get());
}

TEST_F(DerivedReferenceTest, BoundForms) {
    const SpatialReference bound(kTowgs84Wkt);
    const auto plain = bound.withoutBoundTransformation();
    EXPECT_FALSE(plain.isBound());
    // WKT1 in the GDAL form is the export in which an attached transformation would show up as
    // TOWGS84.
    EXPECT_EQ(plain.toWkt(srs::WktConvention::Wkt1Gdal).find("TOWGS84"), std::string::npos);
    EXPECT_EQ(fromUser("EPSG:4326").withoutBoundTransformation(), fromUser("EPSG:4326"));

    // A system with a transformation to WGS 84 in the database gets it attached.
    const auto ch1903 = fromUser("EPSG:21781").boundToWgs84();
    ASSERT_TRUE(ch1903.has_value());
    EXPECT_TRUE(ch1903->isBound());
    // Queries about the type look through the attached transformation to the system below it.
    EXPECT_TRUE(ch1903->isProjected());
    // WGS 84 itself has nothing to attach: PROJ hands its input back.
    EXPECT_FALSE(fromUser("EPSG:4326").boundToWgs84().has_value());
}

TEST_F(DerivedReferenceTest, IdentifiedStrictAndLoose) {
    // The UTM definition as PROJ string matches EPSG:32632 except its name.
    const auto utm = fromUser("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs +type=crs");
    EXPECT_EQ(utm.epsgCode(), std::nullopt);
    // With true the differing name is enough for a refusal; with false the same definition is
    // matched to the EPSG entry.
    EXPECT_FALSE(utm.identified(true).has_value());
    const auto loose = utm.identified(false);
    ASSERT_TRUE(loose.has_value());
    EXPECT_EQ(loose->epsgCode(), 32632);
    EXPECT_EQ(fromUser("EPSG:2056").identified(true)->epsgCode(), 2056);
}

TEST_F(DerivedReferenceTest, AuthorityCodeOfCompoundParts) {
    const SpatialReference compound(fromUser("EPSG:2056"), fromUser("EPSG:5728"));
    // An authority shared by both parts is written once. Different authorities keep their own
    // prefixes, and a part without a code makes the whole text empty instead of half a code.
    EXPECT_EQ(compound.authorityCode(), "EPSG:2056+5728");
    const SpatialReference mixed(fromUser("ESRI:102100"), fromUser("EPSG:5773"));
    EXPECT_EQ(mixed.authorityCode(), "ESRI:102100+EPSG:5773");
    const SpatialReference partial(fromUser("+proj=utm +zone=32 +datum=WGS84 +type=crs"), fromUser("EPSG:5773"));
    EXPECT_EQ(partial.authorityCode(), "");
}

TEST_F(DerivedReferenceTest, GeoidModelOnHorizontalIsNoChange) {
    const auto horizontal = fromUser("EPSG:4326");
    EXPECT_EQ(horizontal.withGeoidModel("x").geoidModelName(), "");
    auto moved = fromUser("EPSG:5773").withGeoidModel("m");
    EXPECT_EQ(moved.geoidModelName(), "m");
    // The model name takes part in the comparison, and two systems derived separately with the
    // same name are equal.
    EXPECT_EQ(fromUser("EPSG:5773").withGeoidModel("m"), moved);
}

TEST_F(DerivedReferenceTest, PromotionTo3D) {
    const auto geographic = fromUser("EPSG:4326").promotedTo3D();
    // The assertion protects the reads of axes()[2] below.
    ASSERT_EQ(geographic.axes().size(), 3u);
    EXPECT_EQ(geographic.name(), "WGS 84");
    // The horizontal axes are in degrees, which cannot measure a height, so the added axis is in
    // metres.
    EXPECT_EQ(geographic.axes()[2].unitName, "metre");
    EXPECT_EQ(geographic.axes()[2].direction, srs::AxisDirection::Up);

    const auto feet = fromUser("EPSG:2227").promotedTo3D(); // California zone 3, US survey feet
    // With linear horizontal axes the added height axis takes over their unit.
    ASSERT_EQ(feet.axes().size(), 3u);
    for (const auto& axis : feet.axes())
        EXPECT_EQ(axis.unitName, "US survey foot");

    const auto compound = fromUser("EPSG:32632+5773");
    // A compound already has three axes and comes back as the same object.
    EXPECT_EQ(compound.promotedTo3D().crs().get(), compound.crs().get());

    std::string text;
    EXPECT_EQ(codeOf([] { fromUser("EPSG:5773").promotedTo3D(); }, &text), srs::ErrorCode::WrongType);
    EXPECT_NE(text.find("Input SRS must be 2D or 3D"), std::string::npos);
    const SpatialReference site(srs::engineeringWkt(srs::EngineeringKind::Horizontal2D, "site", srs::LinearUnit::Foot));
    // A 2D engineering system is refused for promotion, although axes3D does accept one further
    // below.
    EXPECT_EQ(codeOf([&] { site.promotedTo3D(); }, &text), srs::ErrorCode::WrongType);
    EXPECT_NE(text.find("Input SRS cannot be engineering 2D"), std::string::npos);

    // The bound transformation stays attached.
    EXPECT_TRUE(SpatialReference(kTowgs84Wkt).promotedTo3D().isBound());
    // This variant arrives at the registered 3D system with its own EPSG code.
    EXPECT_EQ(fromUser("EPSG:4326").promotedTo3DWithDatabase().epsgCode(), 4979);
    EXPECT_EQ(srs::promoteTo3D(fromUser("EPSG:4326")).axes().size(), 3u);
}

TEST_F(DerivedReferenceTest, Axes3D) {
    const auto geographic = srs::axes3D(fromUser("EPSG:4326"));
    EXPECT_EQ(geographic[2].name, "Ellipsoidal height");
    EXPECT_EQ(geographic[2].abbreviation, "h");
    EXPECT_EQ(geographic[2].unitName, "metre");

    const auto feet = srs::axes3D(fromUser("EPSG:2227"));
    EXPECT_EQ(feet[2].unitName, "US survey foot");
    EXPECT_EQ(feet[2].abbreviation, "h");

    const SpatialReference site(srs::engineeringWkt(srs::EngineeringKind::Horizontal2D, "site", srs::LinearUnit::Foot));
    // Local coordinates have no ellipsoid, so the third axis is a plain Z, in the unit of the
    // other two.
    const auto local = srs::axes3D(site);
    EXPECT_EQ(local[2].name, "Z");
    EXPECT_EQ(local[2].abbreviation, "z");
    EXPECT_EQ(local[2].unitName, "foot");

    const auto three = srs::axes3D(fromUser("EPSG:32632+5773"));
    // A compound brings its own vertical axis, so no height axis is made up for it.
    EXPECT_EQ(three[2].name, "Gravity-related height");

    std::string text;
    EXPECT_EQ(codeOf([] { srs::axes3D(fromUser("EPSG:5773")); }, &text), srs::ErrorCode::WrongType);
    EXPECT_EQ(text, "[kwarel::srs::Error] Wrong spatial reference system type");

    // Easting in metres, northing in feet: no common unit for a height axis.
    const SpatialReference mixed(
        "PROJCRS[\"mixed\",BASEGEOGCRS[\"WGS 84\",DATUM[\"World Geodetic System 1984\",ELLIPSOID[\"WGS 84\","
        "6378137,298.257223563]]],CONVERSION[\"UTM zone 32N\",METHOD[\"Transverse Mercator\"],"
        "PARAMETER[\"Latitude of natural origin\",0],PARAMETER[\"Longitude of natural origin\",9],"
        "PARAMETER[\"Scale factor at natural origin\",0.9996],PARAMETER[\"False easting\",500000],"
        "PARAMETER[\"False northing\",0]],CS[Cartesian,2],AXIS[\"easting\",east,LENGTHUNIT[\"metre\",1]],"
        "AXIS[\"northing\",north,LENGTHUNIT[\"foot\",0.3048]]]");
    // The system type is acceptable here and only the units clash, hence an axis error and not
    // WrongType.
    EXPECT_EQ(codeOf([&] { srs::axes3D(mixed); }, &text), srs::ErrorCode::AxisReadFailed);
    EXPECT_NE(text.find("Inconsistent horizontal axes"), std::string::npos);
}

TEST_F(DerivedReferenceTest, LinearUnitChange) {
    const auto feet = fromUser("EPSG:32632").withLinearUnit(srs::LinearUnit::UsSurveyFoot);
    for (const auto& axis : feet.axes()) {
        EXPECT_EQ(axis.unitName, "US survey foot");
        // The factor to metres has to change along with the unit name, since conversions depend on
        // it.
        EXPECT_DOUBLE_EQ(axis.unitToSI, 0.30480060960121924);
    }
    std::string text;
    // Compound and bound systems are refused with the same code, so only the text tells the two
    // reasons apart.
    EXPECT_EQ(codeOf([] { fromUser("EPSG:32632+5773").withLinearUnit(srs::LinearUnit::Foot); }, &text),
              srs::ErrorCode::WrongType);
    EXPECT_NE(text.find("Input SRS cannot be compound"), std::string::npos);
    EXPECT_EQ(codeOf([] { SpatialReference(kTowgs84Wkt).withLinearUnit(srs::LinearUnit::Foot); }, &text),
              srs::ErrorCode::WrongType);
    EXPECT_NE(text.find("Input SRS cannot be bound"), std::string::npos);
}
