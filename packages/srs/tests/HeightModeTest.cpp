/*
 * Checks how heights are converted when a horizontal system is joined to a height system and the
 * geoid comes from a constant, a grid file, an installed description or no override. The tests
 * work on two levels: functions in srs::detail return an adjusted SpatialReference whose type,
 * name and WKT are examined, and a CoordinatesConverter built with the same override turns real
 * points. Results are held against cs2cs or plain arithmetic, where height above the geoid =
 * ellipsoidal height - geoid height. The custom geoid folder is process-wide state, so the fixture
 * calls useSystemProjData after each test.
 */
#include "srs/CoordinatesConverter.h"

#include "HeightAdjustment.h"
#include "SrsTestSupport.h"
#include "srs/GeoidDescriptions.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

namespace srs = kwarel::srs;
using srs::CoordinatesConverter;
using srs::SpatialReference;

namespace {

// Metres in one US survey foot (1200/3937). Dividing metres by it gives feet: 100 m is about
// 328.0833 ft.
constexpr double kUsFoot = 0.30480060960121924;

class HeightModeTest : public srs_test::ProjTest {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running; TearDown still runs
    // after it.
    void SetUp() override {
        srs_test::ProjTest::SetUp();
        if (!srs_test::haveTool("cs2cs"))
            GTEST_SKIP() << "cs2cs missing";
    }
    void TearDown() override { srs_test::useSystemProjData(); }

    static bool haveEgm96() { return std::filesystem::exists(srs_test::systemProjData() / "egm96_15.gtx"); }
};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

// Turns the outcome of an action into text that can be compared with EXPECT_EQ. An action that
// throws nothing gives "no failure", so the mismatch shows up in the test log. Exceptions not
// derived from std::exception pass through.
std::string failureText(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

// Compared as a whole, prefix included, so a change of wording in the converter must be repeated
// here.
const std::string kNoGeoidAlternative =
    "[kwarel::srs::Error] Cannot initialize the spatial reference system conversion: Geoid alternatives are only "
    "accepted for compound CRS without a geoid model";

} // namespace

// The value is written with the sign it is given; negating the geoid height is the caller's job.
// Six significant digits are kept, not six decimals: -12.3456789 becomes -12.3457, while -1234567
// becomes -1.23457e+06 and so loses the last metres.
TEST_F(HeightModeTest, AffineStepTextIsShortestSixDigits) {
    EXPECT_EQ(srs::detail::affineHeightStep(-45.25), " +step +proj=affine +zoff=-45.25");
    EXPECT_EQ(srs::detail::affineHeightStep(-12.3456789), " +step +proj=affine +zoff=-12.3457");
    EXPECT_EQ(srs::detail::affineHeightStep(-10 * kUsFoot), " +step +proj=affine +zoff=-3.04801");
    EXPECT_EQ(srs::detail::affineHeightStep(-1234567.0), " +step +proj=affine +zoff=-1.23457e+06");
    EXPECT_EQ(srs::detail::affineHeightStep(0.00001), " +step +proj=affine +zoff=1e-05");
}

// A geoid height of 45.25 m lowers every converted height by that amount, which is why the step in
// the WKT carries zoff=-45.25. The two spaces after "method:" in the expected text are one
// separator plus the leading space of the step itself.
TEST_F(HeightModeTest, ConstantGeoidHeightOnProjectedCompound) {
    const auto target = fromUser("EPSG:32632+5773");
    srs::AreaHandle area;
    const auto adjusted = srs::detail::adjustForHeightOffset(target, 45.25, srs::detail::replaceVerticalAxis);
    EXPECT_TRUE(adjusted.isDerivedProjected());
    EXPECT_EQ(adjusted.name(), "WGS 84 / UTM zone 32N with height offset");
    EXPECT_NE(adjusted.toWkt(srs::WktConvention::Wkt2_2019).find(
                  "PROJ-based operation method:  +step +proj=affine +zoff=-45.25"),
              std::string::npos);

    // Each system is followed by its own geoid override, source first and target second. srs::None
    // marks a side without one; the reverse converter below swaps the pairs.
    const CoordinatesConverter converter(fromUser("EPSG:4979"), srs::None{}, target, 45.25);
    const Eigen::Vector3d result = converter.transform(Eigen::Vector3d(47.4, 8.5, 500.0));
    // The reference is computed between the 2D systems, because the offset must leave easting and
    // northing as they are.
    const auto expected = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {47.4, 8.5, 0});
    EXPECT_NEAR(result.x(), expected.at(0), 1e-6);
    EXPECT_NEAR(result.y(), expected.at(1), 1e-6);
    EXPECT_NEAR(result.z(), 500.0 - 45.25, 1e-9);
    // And back.
    const CoordinatesConverter back(target, 45.25, fromUser("EPSG:4979"), srs::None{});
    // Going back adds the offset again: 454.75 + 45.25 = 500.
    EXPECT_NEAR(back.transform(result).z(), 500.0, 1e-9);
}

TEST_F(HeightModeTest, ConstantGeoidHeightOnGeographicCompound) {
    const auto target = fromUser("EPSG:4326+5773");
    // Over a geographic base the adjusted system stays geographic, unlike the projected case,
    // which turns into a derived projected system. Latitude and longitude must then come through
    // unchanged to 1e-12 degrees.
    const auto adjusted = srs::detail::adjustForHeightOffset(target, 45.25, srs::detail::replaceVerticalAxis);
    EXPECT_TRUE(adjusted.isGeographic());
    EXPECT_EQ(adjusted.name(), "WGS 84 with height offset");
    const CoordinatesConverter converter(fromUser("EPSG:4979"), srs::None{}, target, 45.25);
    const Eigen::Vector3d result = converter.transform(Eigen::Vector3d(47.4, 8.5, 500.0));
    EXPECT_NEAR(result.x(), 47.4, 1e-12);
    EXPECT_NEAR(result.y(), 8.5, 1e-12);
    EXPECT_NEAR(result.z(), 454.75, 1e-9);
}

TEST_F(HeightModeTest, ConstantGeoidHeightInUsSurveyFeet) {
    // NAVD88 height in US survey feet, over a projected system in feet and over NAD83.
    const auto projected = fromUser("EPSG:2227+6360");
    // NAD83 is promoted to 3D so that the source has a height axis for the 100 m. The offset of
    // 10.0 is in the unit of the target's height axis, here feet, not in metres.
    const CoordinatesConverter toProjected(fromUser("EPSG:4269").promotedTo3D(), srs::None{}, projected, 10.0);
    const Eigen::Vector3d p = toProjected.transform(Eigen::Vector3d(37.5, -122.0, 100.0));
    const auto expected = srs_test::cs2cs("EPSG:4269", "EPSG:2227", {37.5, -122.0, 0});
    EXPECT_NEAR(p.x(), expected.at(0), 1e-5);
    EXPECT_NEAR(p.y(), expected.at(1), 1e-5);
    // The affine step carries the offset in metres to six significant digits (-3.04801 m).
    EXPECT_NEAR(p.z(), 100.0 / kUsFoot - (3.04801 / kUsFoot), 1e-9);
    // 10 ft is 3.0480061 m, written as 3.04801, which is 10.0000128 ft. The error of 1.28e-5 ft
    // fits the 2e-5 tolerance here, while the check above uses the rounded value and can demand
    // 1e-9.
    EXPECT_NEAR(p.z(), 100.0 / kUsFoot - 10.0, 2e-5);

    const auto geographic = fromUser("EPSG:4269+6360");
    const CoordinatesConverter toGeographic(fromUser("EPSG:4269").promotedTo3D(), srs::None{}, geographic, 10.0);
    const Eigen::Vector3d g = toGeographic.transform(Eigen::Vector3d(37.5, -122.0, 100.0));
    EXPECT_NEAR(g.x(), 37.5, 1e-12);
    // The tolerance of 1e-6 ft is tighter than the 1.28e-5 ft rounding of the projected case, so
    // this path must not bring in the six-digit rounding.
    EXPECT_NEAR(g.z(), 100.0 / kUsFoot - 10.0, 1e-6);
}

TEST_F(HeightModeTest, ConstantGeoidHeightOverBoundHorizontalSystem) {
    // Swiss LV03 with its shift to WGS 84, plus a height: the offset is built on the base system
    // and the shift to WGS 84 is put back around it.
    const auto lv03 = fromUser("EPSG:21781").boundToWgs84();
    // boundToWgs84 returns an optional; the test has to stop here when it is empty, since the next
    // line dereferences it.
    ASSERT_TRUE(lv03.has_value());
    const SpatialReference target(*lv03, fromUser("EPSG:5773"));
    const auto adjusted = srs::detail::adjustForHeightOffset(target, 10.0, srs::detail::replaceVerticalAxis);
    // The outermost object must be the bound wrapper, and removing it must uncover the derived
    // projected system. The reverse nesting would fail both checks.
    EXPECT_NE(dynamic_cast<const osgeo::proj::crs::BoundCRS*>(adjusted.crs().get()), nullptr);
    EXPECT_TRUE(adjusted.withoutBoundTransformation().isDerivedProjected());

    const CoordinatesConverter withOffset(fromUser("EPSG:4979"), srs::None{}, target, 10.0);
    // An explicit height of zero, not srs::None, so the two converters differ in nothing but the
    // offset and their heights must differ by exactly 10.
    const CoordinatesConverter withoutOffset(fromUser("EPSG:4979"), srs::None{}, target, 0.0);
    const Eigen::Vector3d a = withOffset.transform(Eigen::Vector3d(46.9, 7.4, 600.0));
    const Eigen::Vector3d b = withoutOffset.transform(Eigen::Vector3d(46.9, 7.4, 600.0));
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
    EXPECT_NEAR(b.z() - a.z(), 10.0, 1e-9);
    // Horizontally the same as cs2cs through the bound definition.
    const auto expected = srs_test::cs2cs("EPSG:4326", lv03->toWkt(srs::WktConvention::Wkt2_2019), {46.9, 7.4, 600.0});
    EXPECT_NEAR(a.x(), expected.at(0), 1e-3);
    EXPECT_NEAR(a.y(), expected.at(1), 1e-3);
}

// The expectation is picked at run time from what the installed PROJ manages, so the test holds
// both for a version that lacks the pipeline and for one that has it.
TEST_F(HeightModeTest, BoundGeographicWithOffsetFailsLikeCs2cs) {
    // PROJ 9.1 has no pipeline into a bound derived geographic system (cs2cs prints "inf" for it);
    // the converter reports the point as failed rather than returning a wrong height.
    const SpatialReference ch1903(
        "GEOGCS[\"CH1903\",DATUM[\"CH1903\",SPHEROID[\"Bessel 1841\",6377397.155,299.1528128],"
        "TOWGS84[674.374,15.056,405.346,0,0,0,0]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    const SpatialReference target(ch1903, fromUser("EPSG:5773"));
    const auto adjusted = srs::detail::adjustForHeightOffset(target, 10.0, srs::detail::replaceVerticalAxis);
    const auto theirs = srs_test::cs2cs("EPSG:4979", adjusted.toWkt(srs::WktConvention::Wkt2_2019), {46.9, 7.4, 600});
    // The size test comes first and guards the indexing after it. An "inf" from cs2cs counts as
    // not possible.
    const bool projCanDoIt = theirs.size() == 3 && std::isfinite(theirs[0]) && std::isfinite(theirs[2]);
    // Built outside EXPECT_THROW on purpose: construction has to succeed even where PROJ has no
    // pipeline, and the error belongs to transform.
    const CoordinatesConverter converter(fromUser("EPSG:4979"), srs::None{}, target, 10.0);
    if (projCanDoIt) {
        EXPECT_NEAR(converter.transform(Eigen::Vector3d(46.9, 7.4, 600)).z(), theirs[2], 1e-6);
    } else {
        EXPECT_THROW(converter.transform(Eigen::Vector3d(46.9, 7.4, 600)), srs::Error);
    }
}

// Covers three refusals: a target that is not compound, a compound that already names a geoid
// model, and a compound whose vertical axis points down. The first two share one message; the
// third is rejected for its axes.
TEST_F(HeightModeTest, GeoidAlternativesNeedAPlainCompound) {
    EXPECT_EQ(failureText([] { CoordinatesConverter c(fromUser("EPSG:4979"), srs::None{}, fromUser("EPSG:4326"), 1.0); }),
              kNoGeoidAlternative);
    const auto modelled = fromUser("EPSG:4326+5773").withGeoidModel("EGM96");
    // Grid, height system and interpolation system in that order. They fit the target, so the
    // refusal comes from the model name it already carries. The installed grid is not checked for,
    // as the converter must refuse either way.
    const srs::CustomGeoid geoid{"egm96_15.gtx", fromUser("EPSG:5773"), fromUser("EPSG:4326")};
    EXPECT_EQ(failureText([&] { CoordinatesConverter c(fromUser("EPSG:4979"), srs::None{}, modelled, geoid); }),
              kNoGeoidAlternative);
    // Depth points down: no height to offset.
    EXPECT_EQ(failureText([] { CoordinatesConverter c(fromUser("EPSG:4979"), srs::None{}, fromUser("EPSG:4326+5715"), 2.0); }),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system conversion: Bad axes definition");
}

TEST_F(HeightModeTest, CustomGeoidGridMatchesTheRegisteredGeoid) {
    if (!haveEgm96())
        GTEST_SKIP() << "egm96_15.gtx not installed";
    // NAVD88 height has no usable grid here (cs2cs leaves the height alone); bound to EGM96 by
    // hand it must give the EGM96 height that cs2cs computes for EPSG:5773.
    const auto untouched = srs_test::cs2cs("EPSG:4979", "EPSG:4326+5703", {47.4, 8.5, 500});
    // A precondition rather than a result: if cs2cs already shifted this height, a match further
    // down would not prove that the custom grid was applied.
    ASSERT_NEAR(untouched.at(2), 500.0, 1e-9);
    const auto egm96 = srs_test::cs2cs("EPSG:4979", "EPSG:4326+5773", {47.4, 8.5, 500});
    const srs::CustomGeoid geoid{"egm96_15.gtx", fromUser("EPSG:5703"), fromUser("EPSG:4326")};
    const CoordinatesConverter converter(fromUser("EPSG:4979"), srs::None{}, fromUser("EPSG:4326+5703"), geoid);
    EXPECT_NEAR(converter.transform(Eigen::Vector3d(47.4, 8.5, 500)).z(), egm96.at(2), 1e-6);
}

TEST_F(HeightModeTest, InstalledGeoidDescriptionIsUsedWithoutOverride) {
    if (!haveEgm96())
        GTEST_SKIP() << "egm96_15.gtx not installed";
    tillora::testing::TempDir folder;
    // Both descriptions are for the same height system and differ in model name and grid. The one
    // naming another model comes first, so simply taking the first match would lead to
    // missing_grid.gtx and fail the height check below.
    folder.writeFile("navd88.json",
                     "[{\"vertical_crs\":\"EPSG:5703\",\"geoidmodel\":\"other\",\"interpolation_crs\":\"EPSG:4326\","
                     "\"filename\":\"missing_grid.gtx\"},"
                     "{\"vertical_crs\":\"EPSG:5703\",\"geoidmodel\":\"\",\"interpolation_crs\":\"EPSG:4326\","
                     "\"filename\":\"egm96_15.gtx\"}]");
    const auto target = fromUser("EPSG:4326+5703");
    // Built before the folder is set, to show that the height stays at 500 until a description is
    // installed.
    const CoordinatesConverter before(fromUser("EPSG:4979"), target);
    EXPECT_NEAR(before.transform(Eigen::Vector3d(47.4, 8.5, 500)).z(), 500.0, 1e-9);

    srs::setCustomGeoidDirectory(folder.path());
    const auto egm96 = srs_test::cs2cs("EPSG:4979", "EPSG:4326+5773", {47.4, 8.5, 500});
    const CoordinatesConverter after(fromUser("EPSG:4979"), target);
    EXPECT_NEAR(after.transform(Eigen::Vector3d(47.4, 8.5, 500)).z(), egm96.at(2), 1e-6);

    // A vertical system carrying another geoid model name finds the other description.
    srs::AreaHandle area;
    // The grid named here does not exist, so the test looks for its name in the WKT and converts
    // no point with it.
    const auto other = srs::detail::adjustWithoutOverride(target.withGeoidModel("other"), area);
    EXPECT_NE(other.toWkt(srs::WktConvention::Wkt2_2019).find("missing_grid.gtx"), std::string::npos);
    EXPECT_EQ(area, nullptr);
    // No description with the model "nothing": the compound is taken as it is.
    const auto none = srs::detail::adjustWithoutOverride(target.withGeoidModel("nothing"), area);
    EXPECT_EQ(none.geoidModelName(), "nothing");
    EXPECT_EQ(none.toWkt(srs::WktConvention::Wkt2_2019).find("egm96_15.gtx"), std::string::npos);
}

// Unlike models found through installed descriptions, these two names also fill the area handle.
// The match is exact: other case or a trailing blank leaves the system with its model name and the
// area null.
TEST_F(HeightModeTest, NationalGeoidModels) {
    // S-JTSK / Krovak East North + Baltic 1957 height, as used in Czechia and Slovakia.
    const auto compound = fromUser("EPSG:5514+8357");
    srs::AreaHandle area;
    const auto czech = srs::detail::adjustWithoutOverride(compound.withGeoidModel("CR-2005"), area);
    EXPECT_NE(area, nullptr);
    EXPECT_EQ(czech.geoidModelName(), "");

    // Cleared before each call, so that a non-null area proves that this very call has set it.
    area.reset();
    const auto slovak = srs::detail::adjustWithoutOverride(compound.withGeoidModel("DVRM05"), area);
    EXPECT_NE(area, nullptr);
    EXPECT_EQ(slovak.geoidModelName(), "DVRM05");
    EXPECT_EQ(slovak.axes().size(), 3u);

    for (const char* name : {"cr-2005", "CR-2005 "}) {
        area.reset();
        const auto other = srs::detail::adjustWithoutOverride(compound.withGeoidModel(name), area);
        EXPECT_EQ(area, nullptr) << name;
        EXPECT_EQ(other.geoidModelName(), name);
    }

    // Whole converters build with them, and a Czech point converts horizontally like cs2cs.
    const CoordinatesConverter converter(fromUser("EPSG:4937"), srs::None{}, compound.withGeoidModel("CR-2005"),
                                         srs::None{});
    const Eigen::Vector3d p = converter.transform(Eigen::Vector3d(50.0, 15.0, 300.0));
    EXPECT_TRUE(p.allFinite());
    const auto expected = srs_test::cs2cs("EPSG:4258", "EPSG:5514", {50.0, 15.0, 0.0});
    // The 5 m tolerance shows that the point lands in the right place, not that the datum shift is
    // exact. The height is merely checked for being finite.
    EXPECT_NEAR(p.x(), expected.at(0), 5.0);
    EXPECT_NEAR(p.y(), expected.at(1), 5.0);
}

// A 2D system gains a third axis so that heights can pass through it, while a compound without a
// matching description comes back equal to the input.
TEST_F(HeightModeTest, NonCompoundWithoutOverrideIsPromoted) {
    srs::AreaHandle area;
    EXPECT_EQ(srs::detail::adjustWithoutOverride(fromUser("EPSG:32632"), area).axes().size(), 3u);
    const auto compound = fromUser("EPSG:32632+5773");
    EXPECT_EQ(srs::detail::adjustWithoutOverride(compound, area), compound);
}
