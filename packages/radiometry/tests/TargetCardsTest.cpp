/*
 * Follows a reflectance card from marker text to reflectance curve, both piece by piece and
 * through whole detection on rendered images. Observed markers select one of the layouts in
 * targetPatterns, matched corners give the pose, and the marker payload or a catalogue gives the
 * reflectance. detectTarget returns a variant whose index 0 is a failure reason and index 1 an
 * observation, so tests assert the index before reading it. Many tests address layouts by their
 * position in targetPatterns, so reordering that table breaks them.
 */
#include "RadiometryTestSupport.h"
#include "OrvelaneCards.h"
#include "SyntheticCards.h"

#include "radiometry/TargetMeasurement.h"
#include "reflectancetarget/Detection.h"
#include "reflectancetarget/OrvelaneFormat.h"
#include "reflectancetarget/PanelCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <numbers>

using namespace kwarel::reflectancetarget;
using kwarel::radiometry::BandKey;
using radiometry_test::placedMarker;
using radiometry_test::PrintedPicture;
using radiometry_test::renderCard;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Looking down at the card from 0.5 m, slightly tilted.
TargetPose viewFrom(double x, double y)
{
    TargetPose pose;
    pose.position = Eigen::Vector3d(x, y, 0.5);
    pose.angles = Eigen::Vector3d(4 * kDeg, -3 * kDeg, 10 * kDeg);
    return pose;
}

// The corner positions are placeholders on a line, (0,0), (1,0), (2,0) and so on: distinct, so
// order can be checked, but not a real outline. A count other than 4 imitates an incompletely seen
// marker.
MarkerObservation observed(MarkerKind kind, std::string text, size_t corners = 4)
{
    MarkerObservation o{kind, std::move(text), {}};
    for (size_t i = 0; i < corners; ++i) o.corners.emplace_back(static_cast<double>(i), 0.0);
    return o;
}

// Expects at least six codes in the layout's marker order, each with a decimal id as text. Drawing
// a code with its rotation matters, because the quarter turns carry part of the payload.
std::vector<PrintedPicture> orvelaneCard(const std::vector<OrvelaneMarkerCode>& codes)
{
    std::vector<PrintedPicture> pictures;
    const auto& layout = targetPatterns[3];
    for (size_t k = 0; k < 6; ++k)
        pictures.push_back(placedMarker(radiometry_test::arucoPicture(16, std::stoi(codes[k].text)),
                                        layout.markers[k].corners, codes[k].rotation));
    return pictures;
}

} // namespace

TEST(CardLayouts, SelectionByMarkerTexts)
{
    // Texts must match as a whole. After the underscore exactly 14 characters are accepted, so 13
    // and 15 both fail, and "230" does not match by beginning with "23". When several layouts fit,
    // the position in the table decides and not the order of observation: marker 23 comes first in
    // its row, yet layout 0 is chosen. Layout 3 needs six observations, and two of them may be
    // unrelated QR codes.
    const struct {
        std::vector<MarkerObservation> observations;
        int layout;  // -1: none
    } cases[] = {
        {{observed(MarkerKind::QrCode, "RP02-1533001-SC")}, 0},
        {{observed(MarkerKind::QrCode, "RP04-ABCDEFG-SC_12345678901234")}, 1},
        {{observed(MarkerKind::QrCode, "RP04-ABCDEFG-SC")}, -1},
        {{observed(MarkerKind::QrCode, "RP04-ABCDEFG-SC_1234567890123")}, -1},
        {{observed(MarkerKind::QrCode, "RP06-ABCDEFG-SC_123456789012345")}, -1},
        {{observed(MarkerKind::QrCode, "RP06-ABCDEFG-SC_12345678901234")}, 2},
        {{observed(MarkerKind::Aruco6x6, "23")}, 4},
        {{observed(MarkerKind::Aruco6x6, "63")}, 5},
        {{observed(MarkerKind::Aruco6x6, "217")}, 5},
        {{observed(MarkerKind::Aruco6x6, "24")}, -1},
        {{observed(MarkerKind::Aruco6x6, "230")}, -1},
        {{observed(MarkerKind::QrCode, "RP02-1533001-SC-extra")}, -1},
        {{observed(MarkerKind::QrCode, "RP02-1533001-SC" + std::string(2953, '7'))}, -1},
        {{observed(MarkerKind::QrCode, "RP02-1533001-SC", 3)}, -1},
        {{observed(MarkerKind::Aruco6x6, "23"), observed(MarkerKind::QrCode, "RP02-1533001-SC")}, 0},
        {{observed(MarkerKind::ArucoClassic, "255"), observed(MarkerKind::ArucoClassic, "17"),
          observed(MarkerKind::ArucoClassic, "18"), observed(MarkerKind::ArucoClassic, "19"),
          observed(MarkerKind::QrCode, "x"), observed(MarkerKind::QrCode, "y")},
         3},
        {{observed(MarkerKind::ArucoClassic, "255"), observed(MarkerKind::ArucoClassic, "17"),
          observed(MarkerKind::ArucoClassic, "18"), observed(MarkerKind::ArucoClassic, "19"),
          observed(MarkerKind::ArucoClassic, "20")},
         -1},
    };
    for (const auto& c : cases) {
        if (c.layout < 0) {
            // No match is reported by an exception, not by an empty pattern.
            EXPECT_THROW(findTargetPattern(c.observations), std::runtime_error) << c.observations[0].text;
            continue;
        }
        const auto pattern = findTargetPattern(c.observations);
        const auto& expected = targetPatterns[static_cast<size_t>(c.layout)];
        EXPECT_EQ(pattern.vendor, expected.vendor);
        // Comparing vendors is not enough, since layouts 4 and 5 are both Sentera cards; the first
        // marker's pattern tells them apart.
        EXPECT_EQ(pattern.markers[0].pattern, expected.markers[0].pattern) << c.observations[0].text;
    }
    EXPECT_THAT(targetPatterns, ::testing::SizeIs(6));
}

TEST(CardLayouts, CorrespondencesFollowCornerOrder)
{
    const auto& spec = targetPatterns[0].markers[0];
    auto o = observed(MarkerKind::QrCode, "RP02-1533001-SC");
    // The unrelated code comes first, so the pair must be found by text and not by position.
    const auto pairs = pairMarkers({spec}, {observed(MarkerKind::QrCode, "other"), o});
    ASSERT_EQ(pairs.size(), 1u);
    const auto c = makeCorrespondences(pairs);
    ASSERT_EQ(c.imagePoints.size(), 4u);
    // Image corner i belongs to target corner i. A shift between the two lists would still yield
    // four points but a wrong pose.
    EXPECT_EQ(c.imagePoints[2], o.corners[2]);
    EXPECT_EQ(c.targetPoints[1], spec.corners[1]);
    EXPECT_TRUE(pairMarkers({spec}, {}).empty());
}

TEST(CardMarkers, BlankImageHasNoMarkers)
{
    const GreyImage blank = GreyImage::Constant(120, 160, 128);
    EXPECT_TRUE(findMarkers(blank).empty());
    // This image is 160 x 120 while the sensor describes 1280 x 960. The answer is InvalidInput,
    // as opposed to the NoTargetDetected given for a card with a hidden marker.
    const auto result = detectTarget(radiometry_test::syntheticSensor(), kwarel::camera::GlobalShutterParameters{}, blank);
    ASSERT_EQ(result.index(), 0u);
    EXPECT_EQ(std::get<0>(result), ReflectanceTargetFailureReason::InvalidInput);
}

TEST(CardDetection, SenteraCardGivesItsCurveAndPose)
{
    const auto sensor = radiometry_test::syntheticSensor();
    const auto pose = viewFrom(0.03, -0.02);
    const auto& layout = targetPatterns[5];
    const auto image = renderCard(sensor, pose, {placedMarker(radiometry_test::arucoPicture(10, 63), layout.markers[0].corners, 0)});
    const auto markers = findMarkers(image);
    // Asserted rather than expected, because the next lines index the first marker.
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].kind, MarkerKind::Aruco6x6);
    EXPECT_EQ(markers[0].text, "63");

    const auto result = detectTarget(sensor, kwarel::camera::GlobalShutterParameters{}, image);
    // The streamed reason is evaluated just when the assertion fails, that is, when the variant
    // does hold index 0; otherwise std::get<0> would throw.
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    const auto& o = std::get<TargetObservation>(result);
    EXPECT_EQ(o.type, ReflectanceTargetType::Sentera);
    EXPECT_EQ(o.identifier, "");
    // Position may be off by 5 mm and the angles by 0.02 rad, a little over one degree.
    EXPECT_NEAR((o.position.cast<double>() - pose.position).norm(), 0.0, 0.005);
    EXPECT_NEAR((o.orientation - pose.angles).norm(), 0.0, 0.02);
    const auto reflectance = reflectanceFor(o.reflectAreas[0].reflectance, BandKey{850, 0});
    ASSERT_TRUE(reflectance);
    EXPECT_NEAR(*reflectance, 0.1055, 0.0005);
    // The reflect area projects where the card's area was drawn.
    const auto expected = projectReflectArea(sensor, kwarel::camera::GlobalShutterParameters{}, layout.reflectArea, pose);
    ASSERT_EQ(o.reflectAreas[0].pixelPolygon.size(), 4u);
    // Corners are compared one by one, so the polygon must also start at the same corner and run
    // the same way as the projected area.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_LE((o.reflectAreas[0].pixelPolygon[i] - expected[i]).cwiseAbs().maxCoeff(), 2);
    // Ground size per pixel is height over focal length, 0.5 / 1400 = 0.000357 m. The tolerance of
    // about 8 percent leaves room for the tilt.
    EXPECT_NEAR(o.metersPerPixel, 0.5 / 1400, 0.00003);
}

TEST(CardDetection, OrvelaneCardCarriesSerialAndReflectance)
{
    const auto sensor = radiometry_test::syntheticSensor();
    const auto pose = viewFrom(0.09, -0.06);
    // The four values belong, in this order, to the bands 790, 735, 660 and 550, as the lookups
    // below show.
    const auto codes = radiometry_test::encodeOrvelanePayload(2345, {0.25f, 0.499f, 0.1f, 0.333f});
    const auto image = renderCard(sensor, pose, orvelaneCard(codes));
    ASSERT_EQ(findMarkers(image).size(), 6u);

    const auto result = detectTarget(sensor, kwarel::camera::GlobalShutterParameters{}, image);
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    const auto& o = std::get<TargetObservation>(result);
    EXPECT_EQ(o.type, ReflectanceTargetType::Orvelane);
    EXPECT_EQ(o.identifier, "2345");
    const auto& bands = std::get<BandReflectanceTable>(o.reflectAreas[0].reflectance);
    EXPECT_FLOAT_EQ(bands.at({790, 40}), 0.25f);
    EXPECT_FLOAT_EQ(bands.at({735, 10}), 0.499f);
    EXPECT_FLOAT_EQ(bands.at({660, 40}), 0.1f);
    EXPECT_FLOAT_EQ(bands.at({550, 40}), 0.333f);
    EXPECT_NEAR((o.position.cast<double>() - pose.position).norm(), 0.0, 0.005);

    // One bit of the check field changed: the card is refused.
    auto broken = codes;
    const int id = std::stoi(broken[1].text);
    // The neighbouring id is one higher, except that 1022 steps down to 1021 so that it does not
    // become 1023.
    broken[1].text = std::to_string(id == 1022 ? id - 1 : id + 1);
    const auto brokenResult =
        detectTarget(sensor, kwarel::camera::GlobalShutterParameters{}, renderCard(sensor, pose, orvelaneCard(broken)));
    ASSERT_EQ(brokenResult.index(), 0u);
    // All six markers are drawn here too, but the payload no longer checks out, so the reason
    // differs from that of an incomplete card.
    EXPECT_EQ(std::get<0>(brokenResult), ReflectanceTargetFailureReason::ImageIncompatible);
}

TEST(CardDetection, QrCodeWithCalibrationPoints)
{
    // A printed QR code is upright on the card; its own corners are found by ZBar.
    cv::Mat qr;
    // The digits split into wavelength and reflectance in thousandths: 0550 500 is 0.500 at 550,
    // and 0850 530 is 0.530 at 850.
    cv::QRCodeEncoder::create()->encode("RP04-1634567-SC_05505000850530", qr);
    cv::Mat big;
    // Nearest-neighbour scaling keeps the module edges sharp; interpolation would add grey
    // borders.
    cv::resize(qr, big, cv::Size(qr.cols * 8, qr.rows * 8), 0, 0, cv::INTER_NEAREST);
    const auto sensor = radiometry_test::syntheticSensor();
    const auto pose = viewFrom(-0.02, -0.05);
    // The encoder's picture has 4 blank modules on each side, hence cols - 8 for the code itself.
    // With 25 code modules one module is 3.6 mm and the quiet zone 14.4 mm.
    const double quiet = 0.09 / (qr.cols - 8) * 4;  // the code's quiet zone around the 0.09 m code
    // The code's own top-left corner sits at the card origin and y points up, so the quiet zone
    // starts at a negative x and the bottom edge has a negative y.
    const PrintedPicture printed{big, {-quiet, quiet, 0}, {0.09 + quiet, quiet, 0}, {-quiet, -0.09 - quiet, 0}};
    const auto image = renderCard(sensor, pose, {printed});
    const auto result = detectTarget(sensor, kwarel::camera::GlobalShutterParameters{}, image);
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    const auto& o = std::get<TargetObservation>(result);
    EXPECT_EQ(o.type, ReflectanceTargetType::MicaSense);
    EXPECT_EQ(o.identifier, "RP04-1634567-SC");
    const auto& line = std::get<ReflectancePolynomial>(o.reflectAreas[0].reflectance);
    // The line through both points has slope 0.030 / 300 = 0.0001 and intercept 0.500 - 550 *
    // 0.0001 = 0.445. It is valid just between the two calibration wavelengths.
    EXPECT_NEAR(line.coefficients[1], 0.0001f, 1e-7f);
    EXPECT_NEAR(line.coefficients[0], 0.445f, 1e-5f);
    EXPECT_EQ(line.minWavelength, 550.0f);
    EXPECT_EQ(line.maxWavelength, 850.0f);
}

TEST(MicaSensePayload, IdentifiersAndCalibrationPoints)
{
    EXPECT_EQ(panelIdentifier("RP02-1533001-SC"), "RP02-1533001-SC");
    // The identifier ends at the first underscore, so further underscores in the tail do not
    // lengthen it.
    EXPECT_EQ(panelIdentifier("RP04-1533001-SC_a_b"), "RP04-1533001-SC");
    EXPECT_TRUE(isLegacyPanel("RP01-1528001-MS"));
    EXPECT_FALSE(isLegacyPanel("RP02-1533001-SC"));
    EXPECT_FALSE(isLegacyPanel("RP02-1603136"));
    // A serial that is not a number raises an exception instead of answering "not legacy".
    EXPECT_THROW(isLegacyPanel("RP02-x-SC"), std::invalid_argument);
    // One group of 7 digits, three groups, and two groups parted by an underscore all lack the
    // single field of 14 characters, and yield an empty result.
    for (const char* text : {"RP04-1-SC_0550500", "RP04-1-SC_055050008505300550500", "RP04-1-SC_0550500_0850530"})
        EXPECT_FALSE(panelReflectanceFromText(text)) << text;
    // This field has the right length but unreadable digits, and that throws. Callers must
    // therefore handle both an empty result and an exception.
    EXPECT_THROW(panelReflectanceFromText("RP04-1-SC_abcdefg0850530"), std::invalid_argument);
    // Both points lie at 550, so the slope divides by zero. A polynomial is still returned, and
    // its coefficients have to be tested for finiteness by whoever uses it.
    const auto sameWavelength = panelReflectanceFromText("RP04-1-SC_05505000550530");
    ASSERT_TRUE(sameWavelength);
    EXPECT_FALSE(std::isfinite(sameWavelength->coefficients[1]));
}

TEST(SenteraPayload, Curves)
{
    EXPECT_TRUE(senteraReflectance("217"));
    // Ids are compared as text, so a leading zero makes a different, unknown id.
    EXPECT_FALSE(senteraReflectance("023"));
    const auto curve = senteraReflectance("63");
    EXPECT_NEAR(*reflectanceFor(*curve, {850, 0}), 0.1055f, 0.0005f);
}

TEST(OrvelanePayload, RoundTripAndRefusals)
{
    const auto codes = radiometry_test::encodeOrvelanePayload(9999, {0.1f, 0.2f, 0.3f, 0.499f});
    ASSERT_EQ(codes.size(), 6u);
    const auto payload = decodeOrvelanePayload(codes);
    EXPECT_EQ(payload.serial, "9999");
    EXPECT_FLOAT_EQ(payload.bands.at({550, 40}), 0.499f);
    for (const auto& code : codes) {
        const int id = std::stoi(code.text);
        EXPECT_LT(id, 1024);
        // The first marker is the reference and is exempt from the forbidden list. It is
        // recognised by address, which is why the loop must iterate by reference.
        if (&code != &codes[0]) {
            EXPECT_THAT(orvelane::kForbiddenIds, ::testing::Not(::testing::Contains(id)));
        }
    }
    auto forbidden = codes;
    forbidden[3].text = "255";
    // Written as try and catch so that the message can be compared, not just the exception type.
    // FAIL() is reached when nothing is thrown.
    try {
        decodeOrvelanePayload(forbidden);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Forbidden tag in Orvelane non-reference markers");
    }
    auto turned = codes;
    // The modulo wraps rotation 3 back to 0, keeping the value a legal quarter turn.
    turned[1].rotation = (turned[1].rotation + 1) % 4;  // changes the low bits: the check field
    EXPECT_THROW(decodeOrvelanePayload(turned), std::runtime_error);
    auto unreadable = codes;
    unreadable[2].text = "x";
    // Text that is no number gives invalid_argument, which is not derived from runtime_error, so a
    // handler for the refusals above does not catch it.
    EXPECT_THROW(decodeOrvelanePayload(unreadable), std::invalid_argument);
    // The encoder refuses serial 1999, while this file's other serials, 2345, 3001 and 9999, are
    // accepted.
    EXPECT_THROW(radiometry_test::encodeOrvelanePayload(1999, {0.1f, 0.1f, 0.1f, 0.1f}), std::invalid_argument);
}

TEST(OrvelanePayload, RotationsAndAmbiguity)
{
    MarkerObservation reference{MarkerKind::ArucoClassic, "255", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // The same unit square as the reference but listed from the opposite corner, which makes two
    // quarter turns.
    MarkerObservation upsideDown{MarkerKind::ArucoClassic, "40", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    std::vector<MarkerObservation> observations{reference, upsideDown};
    const auto rotations = markerRotations(observations, 0);
    EXPECT_THAT(rotations, ::testing::ElementsAre(0, 2));
    // Reorders the corner lists in place by the rotations just found, after which corner 0 means
    // the same card direction for each marker.
    alignCorners(rotations, observations);
    EXPECT_EQ(observations[1].corners[0], Eigen::Vector2d(0, 0));
    // One marker with three corners empties the whole result, not just its own entry.
    observations[1].corners.pop_back();
    EXPECT_TRUE(markerRotations(observations, 0).empty());

    // The lowest value wins if it stands clear of the next: 1.0 against 3.0 is enough, 1.0 against
    // 1.5 is not. Missing entries are passed over but keep their place, so the returned index
    // refers to the original list.
    EXPECT_EQ(pickUnambiguous({1.0, std::nullopt, 3.0}), std::optional<size_t>(0));
    EXPECT_FALSE(pickUnambiguous({1.0, 1.5}));
    EXPECT_FALSE(pickUnambiguous({2.0, 2.0}));
    EXPECT_FALSE(pickUnambiguous({std::nullopt}));
    EXPECT_FALSE(pickUnambiguous({}));
    EXPECT_EQ(pickUnambiguous({std::nullopt, 4.0}), std::optional<size_t>(1));
}

TEST(BandReflectance, TablesAndPolynomials)
{
    BandReflectanceTable table{{{650, 16}, 0.5f}};
    EXPECT_EQ(reflectanceFor(table, {650, 16}), 0.5f);
    // Table lookup needs the exact key; the same wavelength with another second value finds
    // nothing.
    EXPECT_FALSE(reflectanceFor(table, {650, 0}));
    // Coefficients run from the constant upwards: 0.1 + 0.001 * 400 = 0.5, and 0.945 at 845. Both
    // range ends are included, and outside them the result is empty rather than extrapolated.
    ReflectancePolynomial line{Eigen::Vector3f(0.1f, 0.001f, 0.0f), 400, 845};
    EXPECT_FLOAT_EQ(*reflectanceFor(line, {400, 0}), 0.5f);
    EXPECT_FLOAT_EQ(*reflectanceFor(line, {845, 0}), 0.945f);
    EXPECT_FALSE(reflectanceFor(line, {846, 0}));
    EXPECT_FALSE(reflectanceFor(line, {399, 0}));
    EXPECT_FALSE(reflectanceFor(line, {0, 0}));
    // an area's factor is that of its description
    ReflectArea area;
    area.reflectance = line;
    EXPECT_FLOAT_EQ(*reflectanceFor(area.reflectance, {400, 0}), 0.5f);
    EXPECT_FALSE(reflectanceFor(area.reflectance, {846, 0}));
    area.reflectance = table;
    EXPECT_EQ(reflectanceFor(area.reflectance, {650, 16}), 0.5f);
}

TEST(PanelCatalogue, Lookups)
{
    // The suffix is part of the key: the same serial with MS and with SC has different curves.
    const auto ms = findPanelReflectance("RP02-1533001-MS");
    const auto sc = findPanelReflectance("RP02-1533001-SC");
    ASSERT_TRUE(ms && sc);
    EXPECT_NE(ms->coefficients[0], sc->coefficients[0]);
    EXPECT_EQ(sc->coefficients.size(), 3);
    EXPECT_EQ(sc->minWavelength, 400.0f);
    EXPECT_EQ(sc->maxWavelength, 845.0f);
    // These three points fix the quadratic at both ends and inside its range. It rises and falls
    // again, which a straight line could not reproduce.
    EXPECT_NEAR(*reflectanceFor(*sc, {400, 0}), 0.6448f, 1e-4f);
    EXPECT_NEAR(*reflectanceFor(*sc, {550, 0}), 0.6732f, 1e-4f);
    EXPECT_NEAR(*reflectanceFor(*sc, {845, 0}), 0.6322f, 1e-4f);
    EXPECT_TRUE(findPanelReflectance("RP02-1603136"));
    EXPECT_TRUE(findPanelReflectance("RP01-1528001-MS"));
    // Lookup is exact: case, a trailing space, an added suffix or attached calibration digits all
    // miss. RP02-1603136 is listed without a suffix, so adding -SC loses it.
    for (const char* miss : {"RP02-1603136-SC", "rp02-1533001-sc", "RP02-1533001-SC ", "RP02-1533001-SC_0550500",
                             "", "RP03-1731016-SC"})
        EXPECT_FALSE(findPanelReflectance(miss)) << miss;
}

TEST(CardDetection, EdgeCasesOfTheBranches)
{
    const auto sensor = radiometry_test::syntheticSensor();
    const ShutterModel global = kwarel::camera::GlobalShutterParameters{};
    const auto& sentera = targetPatterns[4];
    const auto marker23 = placedMarker(radiometry_test::arucoPicture(10, 23), sentera.markers[0].corners, 0);

    // A QR code reported before the Sentera marker: its text gives no curve, the table stays empty.
    cv::Mat qr;
    cv::QRCodeEncoder::create()->encode("hello", qr);
    cv::Mat big;
    cv::resize(qr, big, cv::Size(qr.cols * 8, qr.rows * 8), 0, 0, cv::INTER_NEAREST);
    // Placed up and to the left, clear of the marker at the card's layout position, so that both
    // stay readable.
    const PrintedPicture note{big, {-0.2, 0.15, 0}, {-0.1, 0.15, 0}, {-0.2, 0.05, 0}};
    auto result = detectTarget(sensor, global, renderCard(sensor, viewFrom(-0.03, 0.03), {marker23, note}));
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    EXPECT_EQ(std::get<TargetObservation>(result).type, ReflectanceTargetType::Sentera);
    EXPECT_TRUE(std::get<BandReflectanceTable>(std::get<TargetObservation>(result).reflectAreas[0].reflectance).empty());

    // The reflect area runs out of the image: detected, without a polygon.
    TargetPose edge;
    // From 0.5 m the view reaches 480 / 1400 * 0.5 = 0.171 m from its centre along the rows.
    // Moving the camera by 0.121 m leaves about 0.05 m on one side of the card origin, enough for
    // the marker but not for the whole area.
    edge.position = Eigen::Vector3d(0.035, 0.121, 0.5);
    result = detectTarget(sensor, global, renderCard(sensor, edge, {marker23}));
    ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
    EXPECT_TRUE(std::get<TargetObservation>(result).reflectAreas[0].pixelPolygon.empty());

    // An Orvelane card with a hidden marker matches no layout.
    auto card = orvelaneCard(radiometry_test::encodeOrvelanePayload(3001, {0.2f, 0.2f, 0.2f, 0.2f}));
    // Five of the six markers remain, one fewer than the layout needs.
    card.pop_back();
    result = detectTarget(sensor, global, renderCard(sensor, viewFrom(0.09, -0.06), card));
    ASSERT_EQ(result.index(), 0u);
    EXPECT_EQ(std::get<0>(result), ReflectanceTargetFailureReason::NoTargetDetected);

    // A legacy MicaSense panel is refused although its layout matches.
    cv::QRCodeEncoder::create()->encode("RP01-1528001-MS", qr);
    cv::resize(qr, big, cv::Size(qr.cols * 8, qr.rows * 8), 0, 0, cv::INTER_NEAREST);
    // This panel's code is 0.084 m wide instead of 0.09 m, so the module size and quiet zone are
    // computed anew.
    const double quiet = 0.084 / (qr.cols - 8) * 4;
    const PrintedPicture legacy{big, {-quiet, quiet, 0}, {0.084 + quiet, quiet, 0}, {-quiet, -0.084 - quiet, 0}};
    result = detectTarget(sensor, global, renderCard(sensor, viewFrom(-0.05, -0.04), {legacy}));
    ASSERT_EQ(result.index(), 0u);
    EXPECT_EQ(std::get<0>(result), ReflectanceTargetFailureReason::IoError);
}
