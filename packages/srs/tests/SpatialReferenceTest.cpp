/*
 * Tests SpatialReference and the functions that make one from WKT, user input or a horizontal and
 * a vertical part. Most tests build a reference and then ask for its kind, axes, codes or WKT,
 * often feeding an export back in to show that nothing is lost. Failing input is checked through
 * both the error code and the message text, since the messages quote the input. The last tests
 * settle what equality, copying and moving mean for references that share one PROJ object.
 */
#include "srs/SpatialReference.h"

#include "SrsTestSupport.h"

#include <gtest/gtest.h>

namespace srs = kwarel::srs;
using srs::SpatialReference;

namespace {

class SpatialReferenceTest : public srs_test::ProjTest {};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

// Runs an action that must throw srs::Error and returns its message. The code is checked with a
// non-fatal EXPECT, so the text still reaches the caller. ADD_FAILURE stands in for FAIL, which
// returns without a value and cannot be used in a function that returns a string.
std::string errorText(const std::function<void()>& action, srs::ErrorCode expected) {
    try {
        action();
    } catch (const srs::Error& e) {
        EXPECT_EQ(e.code(), expected) << e.what();
        return e.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// Geographic system with a seven-parameter shift to WGS 84. The rotations and the scale are zero,
// so it is a pure translation of 674.374, 15.056 and 405.346 m.
const char* kTowgs84Wkt =
    "GEOGCS[\"CH1903\",DATUM[\"CH1903\",SPHEROID[\"Bessel 1841\",6377397.155,299.1528128],"
    "TOWGS84[674.374,15.056,405.346,0,0,0,0]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";

} // namespace

TEST_F(SpatialReferenceTest, KindsOfCommonSystems) {
    // The flags overlap. A projected system also counts as derived, as it is defined by a
    // conversion from a geographic base, and a compound answers for its parts: EPSG:32632+5773 is
    // projected, vertical, derived and compound at once.
    const struct {
        const char* input;
        bool geographic, projected, vertical, bound, derived, compound, engineering, verticalAxis, local;
    } cases[] = {
        {"EPSG:4326", true, false, false, false, false, false, false, false, false},
        {"EPSG:32632", false, true, false, false, true, false, false, false, false},
        {"EPSG:5773", false, false, true, false, false, false, false, true, false},
        {"EPSG:4326+5773", true, false, true, false, false, true, false, true, false},
        {"EPSG:32632+5773", false, true, true, false, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        const auto r = fromUser(c.input);
        // Adds the input to any failure message; without it a failing flag could not be traced to
        // its table row.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(r.isGeographic(), c.geographic);
        EXPECT_EQ(r.isProjected(), c.projected);
        EXPECT_EQ(r.isVertical(), c.vertical);
        EXPECT_EQ(r.isBound(), c.bound);
        EXPECT_EQ(r.isDerived(), c.derived);
        EXPECT_EQ(r.isCompound(), c.compound);
        EXPECT_EQ(r.isEngineering(), c.engineering);
        EXPECT_EQ(r.hasVerticalAxis(), c.verticalAxis);
        EXPECT_EQ(r.isLocal(), c.local);
    }
}

TEST_F(SpatialReferenceTest, BoundWktKeepsItsTransformation) {
    // isBound reports the shift although crs() returns the inner system. Code that works from
    // crs() alone would lose the shift, while toWkt puts it back in both conventions.
    const SpatialReference r(kTowgs84Wkt);
    EXPECT_TRUE(r.isBound());
    EXPECT_TRUE(r.isGeographic());
    EXPECT_EQ(dynamic_cast<const osgeo::proj::crs::BoundCRS*>(r.crs().get()), nullptr); // held unbound
    const auto wkt = r.toWkt(srs::WktConvention::Wkt1Gdal, 0);
    EXPECT_NE(wkt.find("TOWGS84[674.374,15.056,405.346,0,0,0,0]"), std::string::npos) << wkt;
    EXPECT_NE(r.toWkt(srs::WktConvention::Wkt2_2019, 0).find("BOUNDCRS"), std::string::npos);
}

// Two ways to fail with the same code. The ellipsoid is valid WKT but no CRS, and the message ends
// with the text itself; the broken text cannot be parsed, and the message gives the reason, then "
// in " and the input.
TEST_F(SpatialReferenceTest, WktThatIsNoCrsOrUnreadable) {
    const std::string ellipsoid = "ELLIPSOID[\"WGS 84\",6378137,298.257223563,LENGTHUNIT[\"metre\",1]]";
    EXPECT_EQ(errorText([&] { SpatialReference r(ellipsoid); }, srs::ErrorCode::InitFailed),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system: " + ellipsoid);
    const auto text = errorText([] { SpatialReference r("GEOGCRS[broken"); }, srs::ErrorCode::InitFailed);
    EXPECT_NE(text.find(" in GEOGCRS[broken"), std::string::npos) << text;
}

TEST_F(SpatialReferenceTest, UserInputFormsAndTrimming) {
    const auto plain = srs::wktFromUserInput("EPSG:4326", srs::WktConvention::Wkt2_2019, 0);
    // Blanks, tabs and line breaks around the input must not affect the result, so the WKT has to
    // match character for character.
    EXPECT_EQ(srs::wktFromUserInput(" \t\n EPSG:4326 \r\n", srs::WktConvention::Wkt2_2019, 0), plain);
    // Every form PROJ accepts: PROJ string, name, PROJJSON, compound codes.
    EXPECT_TRUE(fromUser("+proj=utm +zone=32 +datum=WGS84 +type=crs").isProjected());
    EXPECT_EQ(fromUser("WGS 84").epsgCode(), 4326);
    // Exporting EPSG:2056 as PROJJSON and reading it back must keep its identifier.
    EXPECT_EQ(fromUser(srs::exportProjJson(fromUser("EPSG:2056").crs(), false)).epsgCode(), 2056);
    EXPECT_TRUE(fromUser("EPSG:2056+5728").isCompound());
    // Bound input keeps its bound form on export.
    EXPECT_NE(srs::wktFromUserInput(kTowgs84Wkt, srs::WktConvention::Wkt1Gdal, 0).find("TOWGS84"), std::string::npos);
}

// A PROJ string without +type=crs describes an operation, not a CRS, so it is refused, unlike the
// UTM string above, which has it. The prefix appears twice because the inner error is wrapped in
// another one with the same code.
TEST_F(SpatialReferenceTest, UserInputNamingNoCrs) {
    const auto text = errorText([] { srs::wktFromUserInput("  +proj=merc  ", srs::WktConvention::Wkt2_2019, 0); },
                                srs::ErrorCode::InvalidUserInput);
    // The inner error text, " in " and the trimmed input.
    EXPECT_EQ(text, "[kwarel::srs::Error] Invalid user input: [kwarel::srs::Error] Invalid user input: +proj=merc in "
                    "+proj=merc");
    const auto unknown = errorText([] { srs::wktFromUserInput("EPSG:999999", srs::WktConvention::Wkt2_2019, 0); },
                                   srs::ErrorCode::InvalidUserInput);
    EXPECT_NE(unknown.find(" in EPSG:999999"), std::string::npos);
}

TEST_F(SpatialReferenceTest, CompoundConstruction) {
    const auto projected = fromUser("EPSG:32632");
    const auto vertical = fromUser("EPSG:5773");
    // Name and code are put together from the parts: the names are joined by " + ", and the code
    // of the second part follows without repeating the authority, giving EPSG:32632+5773.
    const SpatialReference compound(projected, vertical);
    EXPECT_TRUE(compound.isCompound());
    EXPECT_EQ(compound.name(), "WGS 84 / UTM zone 32N + EGM96 height");
    EXPECT_EQ(compound.authorityCode(), "EPSG:32632+5773");
    EXPECT_EQ(compound.axes().size(), 3u);

    // Building from the two WKT texts must give a reference equal to the one built from objects.
    const SpatialReference fromTexts(projected.toWkt(srs::WktConvention::Wkt2_2019),
                                     vertical.toWkt(srs::WktConvention::Wkt2_2019));
    EXPECT_EQ(fromTexts, compound);

    // A 3D horizontal part is refused.
    EXPECT_EQ(errorText([&] { SpatialReference r(fromUser("EPSG:4979"), vertical); }, srs::ErrorCode::InitFailed),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system: Unable to create compound "
              "coordinate SpatialReference from \"WGS 84 + EGM96 height\"");
    // Two engineering systems are refused, although each alone has the right axes.
    const SpatialReference site(srs::engineeringWkt(srs::EngineeringKind::Horizontal2D, "site", srs::LinearUnit::Metre));
    // A vertical engineering system passes as a height on its own, so the refusal below must come
    // from pairing it with another engineering system.
    const SpatialReference height(srs::engineeringWkt(srs::EngineeringKind::Vertical, "h", srs::LinearUnit::Metre));
    EXPECT_THROW(SpatialReference(site, height), srs::Error);
    // With two bad texts the vertical one reports.
    const auto text = errorText([] { SpatialReference r(std::string("BAD_H["), std::string("BAD_V[")); },
                                srs::ErrorCode::InitFailed);
    EXPECT_NE(text.find(" in BAD_V["), std::string::npos) << text;
}

TEST_F(SpatialReferenceTest, EngineeringTemplates) {
    const auto wkt = srs::engineeringWkt(srs::EngineeringKind::Vertical, "h", srs::LinearUnit::Metre);
    // The template is compared in full, spaces included, because the exact text is what callers
    // receive.
    EXPECT_EQ(wkt, "ENGCRS[\"h\", EDATUM[\"datum\",ANCHOR[\"anchor\"]], CS[vertical, 1], "
                   "AXIS[\"gravity-related height (H)\",up, ORDER[1]], LENGTHUNIT[\"metre\", 1]]");
    const SpatialReference up(wkt);
    EXPECT_TRUE(up.isEngineering());
    EXPECT_TRUE(up.hasVerticalAxis());
    EXPECT_TRUE(up.isLocal());

    const auto feet = srs::engineeringWkt(srs::EngineeringKind::Cartesian3D, "grid", srs::LinearUnit::UsSurveyFoot);
    // The foot is written with 15 decimals, and the axis unit read back below has to equal that
    // same number.
    EXPECT_NE(feet.find("LENGTHUNIT[\"US survey foot\", 0.304800609601219]]"), std::string::npos) << feet;
    const SpatialReference grid(feet);
    ASSERT_EQ(grid.axes().size(), 3u);
    EXPECT_EQ(grid.axes()[2].direction, srs::AxisDirection::Up);
    EXPECT_DOUBLE_EQ(grid.axes()[0].unitToSI, 0.304800609601219);
    // The third axis of this grid points up, yet a three-axis engineering system does not count as
    // having a vertical axis, while the one-axis system above does.
    EXPECT_FALSE(grid.hasVerticalAxis());

    std::string down = wkt;
    // Swaps the direction and leaves the axis name alone, which proves that hasVerticalAxis goes
    // by direction. The commas in the search text keep it from matching inside a name.
    down.replace(down.find(",up,"), 4, ",down,");
    EXPECT_FALSE(SpatialReference(down).hasVerticalAxis());
}

TEST_F(SpatialReferenceTest, AxesCodesAndIdentifiers) {
    const auto wgs84 = fromUser("EPSG:4326");
    // Axes come in the order the authority defines, so latitude is first for EPSG:4326 and points
    // must be given as latitude, longitude.
    const auto axes = wgs84.axes();
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].direction, srs::AxisDirection::North);
    EXPECT_EQ(axes[1].direction, srs::AxisDirection::East);
    EXPECT_EQ(axes[0].name, "Geodetic latitude");
    EXPECT_EQ(axes[0].abbreviation, "Lat");
    EXPECT_EQ(axes[0].unitName, "degree");
    // Radians in one degree, pi / 180: angular units are scaled to radians just as lengths are to
    // metres.
    EXPECT_DOUBLE_EQ(axes[0].unitToSI, 0.017453292519943295);
    EXPECT_EQ(wgs84.epsgCode(), 4326);
    EXPECT_EQ(wgs84.identifier(), (std::pair<std::string, std::string>{"EPSG", "4326"}));
    EXPECT_EQ(wgs84.authorityCode(), "EPSG:4326");

    const auto geocentric = fromUser("EPSG:4978");
    // Geocentric axes run from the centre of the Earth, so none of the compass or up directions
    // fits the first one.
    EXPECT_EQ(geocentric.axes()[0].direction, srs::AxisDirection::Other);

    const auto compound = fromUser("EPSG:4326+5773");
    const auto compoundAxes = compound.axes();
    ASSERT_EQ(compoundAxes.size(), 3u);
    EXPECT_EQ(compoundAxes[2].direction, srs::AxisDirection::Up);
    // A compound put together from two codes has no single EPSG number, so callers must be ready
    // for an empty optional even though each part has a code.
    EXPECT_EQ(compound.epsgCode(), std::nullopt);

    const SpatialReference unnamed(srs::engineeringWkt(srs::EngineeringKind::Horizontal2D, "", srs::LinearUnit::Metre));
    EXPECT_EQ(unnamed.identifier(), std::nullopt);
    // the name of an unnamed system is empty; only a reference without a system reads "Unknown"
    EXPECT_EQ(unnamed.name(), "");
    // A copy is moved from instead of the original, which is still needed for the last check.
    SpatialReference emptied = unnamed;
    const SpatialReference taken(std::move(emptied));
    EXPECT_EQ(taken.name(), "");
    EXPECT_EQ(emptied.name(), "Unknown"); // NOLINT(bugprone-use-after-move): a moved-from holder holds no system
    EXPECT_EQ(unnamed.authorityCode(), "");
}

TEST_F(SpatialReferenceTest, EqualityAndGeoidModel) {
    const auto a = fromUser("EPSG:32632");
    const auto copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_NE(a, fromUser("EPSG:32633"));
    EXPECT_EQ(fromUser("EPSG:32632").name(), a.name());

    const auto compound = fromUser("EPSG:4326+5773");
    EXPECT_EQ(compound.geoidModelName(), "");
    // withGeoidModel returns a new reference and leaves the original alone. The model takes part
    // in equality but not in the name, so two references with equal names may still differ.
    const auto withModel = compound.withGeoidModel("EGM96_15");
    EXPECT_EQ(withModel.geoidModelName(), "EGM96_15");
    EXPECT_NE(withModel, compound);
    EXPECT_EQ(withModel.name(), compound.name());
    // The height system keeps its EPSG code after a model is attached, so code that looks it up by
    // code still finds it.
    EXPECT_EQ(withModel.verticalPart().authorityCode(), "EPSG:5773");
    // The geoid model survives a WKT round trip.
    EXPECT_EQ(SpatialReference(withModel.toWkt(srs::WktConvention::Wkt2_2019)).geoidModelName(), "EGM96_15");
    EXPECT_EQ(withModel.withGeoidModel("").geoidModelName(), "");
}

TEST_F(SpatialReferenceTest, CopiesAndMovesShareTheObject) {
    auto a = fromUser("EPSG:4326");
    const auto b = a;
    // Copies point to the same PROJ object, which makes them cheap, and a move passes that pointer
    // on.
    EXPECT_EQ(a.crs().get(), b.crs().get());
    SpatialReference c = std::move(a);
    EXPECT_EQ(c.crs().get(), b.crs().get());
    a = c; // a moved-from value may be assigned to
    EXPECT_EQ(a.name(), "WGS 84");
    // Assignment makes c refer to another object and does not alter the shared one, so b still
    // reads 4326.
    c = fromUser("EPSG:32632");
    EXPECT_EQ(c.epsgCode(), 32632);
    EXPECT_EQ(b.epsgCode(), 4326);
}
