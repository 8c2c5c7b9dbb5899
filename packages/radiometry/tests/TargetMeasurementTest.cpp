/*
 * Covers the way from a reflect-area polygon to the choice of one target image per camera. Pixel
 * statistics over the area are turned into a sensitivity or a measurement record, examination
 * stores success or failure in each candidate, and the choice ranks candidates by those stored
 * results. A candidate's targetResult has index 0 until it has been examined, which several tests
 * use to see whether work was skipped. The helpers build candidates with ready results, so ranking
 * is tested without reading images.
 */
#include "RadiometryTestSupport.h"
#include "radiometry/CorrectionChain.h"
#include "radiometry/TargetExamination.h"
#include "radiometry/TargetMeasurement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;
using kwarel::reflectancetarget::PixelPolygon;

using radiometry_test::errorOf;

namespace {

// Both corner pixels belong to the area: rect(2, 2, 4, 4) covers 3 x 3 pixels. The flag reverses
// the list and with it the winding.
PixelPolygon rect(int x0, int y0, int x1, int y1, bool clockwise = false)
{
    PixelPolygon p{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (clockwise) std::reverse(p.begin(), p.end());
    return p;
}


// The counts come first here because most cases vary them; the struct itself begins with mean and
// deviation.
AreaStatistics stats(uint64_t pixels, uint64_t valid, double mean = 1.0, double sd = 0.1)
{
    return {mean, sd, pixels, valid};
}

} // namespace

TEST(AreaStatistics, BoundaryCountsAndOrientation)
{
    Matrix<float> channel = Matrix<float>::Constant(10, 10, 2.0f);
    // One raised pixel inside the area makes the mean (8 * 2 + 4) / 9 = 20 / 9, so a missed or
    // doubled pixel changes the result.
    channel(3, 3) = 4.0f;
    for (bool clockwise : {false, true}) {
        const auto s = areaStatistics(closedRing(rect(2, 2, 4, 4, clockwise)), channel, {});
        EXPECT_EQ(s.pixelCount, 9u);
        EXPECT_NEAR(s.mean, 20.0 / 9.0, 1e-12);
    }
    const PixelPolygon triangle{{0, 0}, {4, 0}, {0, 4}};
    // Closing repeats the first point at the end, turning three points into four.
    EXPECT_EQ(closedRing(triangle).size(), 4u);
    // Pixels on the edges count, so the rows hold 5 + 4 + 3 + 2 + 1 = 15.
    EXPECT_EQ(areaStatistics(closedRing(triangle), channel, {}).pixelCount, 15u);
    // Two points enclose no area and give zero pixels with a NaN mean, not an exception; users of
    // the statistics must expect that.
    const auto line = areaStatistics(closedRing({{0, 0}, {5, 5}}), channel, {});
    EXPECT_EQ(line.pixelCount, 0u);
    EXPECT_TRUE(std::isnan(line.mean));
    // A window placed at (2, 2) of the full image sees the area at its own (0, 0).
    EXPECT_EQ(areaStatistics(closedRing(rect(2, 2, 3, 3)), channel, {2, 2}).pixelCount, 4u);
}

TEST(AreaStatistics, InvalidPixelsAndSpread)
{
    Matrix<float> channel = Matrix<float>::Zero(1, 4);
    channel << 1, 2, 3, std::nanf("");
    const auto s = areaStatistics(closedRing(rect(0, 0, 3, 0)), channel, {});
    // A flat rectangle of one row: its pixels lie on the boundary.
    EXPECT_EQ(s.pixelCount, 4u);
    // NaN pixels stay in the total but not in the valid count. The deviation divides by n - 1: for
    // 1, 2, 3 it is sqrt(2 / 2) = 1.
    EXPECT_EQ(s.validPixelCount, 3u);
    EXPECT_DOUBLE_EQ(s.mean, 2.0);
    EXPECT_DOUBLE_EQ(s.standardDeviation, 1.0);
}

TEST(TargetSensitivity, ValidPixelRules)
{
    // Sensitivity is the measured mean over the nominal factor, 1.0 / 0.5 = 2. Here 4 percent of
    // the pixels are invalid, just under the limit of 5; the next table has 6 percent and is
    // refused.
    AreaTable table{{stats(100, 96)}};
    EXPECT_NO_THROW(sensitivityFromArea({{0.5f}}, table, 0));
    EXPECT_DOUBLE_EQ(sensitivityFromArea({{0.5f}}, table, 0).sensitivity[0], 2.0);
    table = {{stats(100, 94)}};
    EXPECT_EQ(errorOf([&] { sensitivityFromArea({{0.5f}}, table, 0); }),
              "Too many invalid pixels (6% >= 5%) in channel 0");
    // Two pixels are too few even though both are valid, so the absolute count is checked apart
    // from the percentage.
    table = {{stats(2, 2)}};
    EXPECT_EQ(errorOf([&] { sensitivityFromArea({{0.5f}}, table, 0); }),
              "Not enough valid pixels within reflect area in channel 0");
}

TEST(TargetSensitivity, AreaChoiceAndFactorChecks)
{
    // At equal means the area with the smaller spread wins. In the next line the spread relative
    // to the mean is 0.1 for both, and the first area is kept.
    EXPECT_EQ(chooseReflectArea({{stats(9, 9, 1.0, 0.2)}, {stats(9, 9, 1.0, 0.1)}}), 1u);
    EXPECT_EQ(chooseReflectArea({{stats(9, 9, 1.0, 0.1)}, {stats(9, 9, 2.0, 0.2)}}), 0u);
    const PixelPolygons one{rect(0, 0, 2, 2)};
    EXPECT_EQ(errorOf([] { checkReflectanceFactors({}, {}, CorrectionType::Camera, 1); }), "No reflect areas");
    EXPECT_EQ(errorOf([&] { checkReflectanceFactors(one, {{0.5f}, {0.5f}}, CorrectionType::Camera, 1); }),
              "The reflect area count of the polygons does not match the one from the nominal reflectance factors: 1 vs. 2");
    EXPECT_EQ(errorOf([&] { checkReflectanceFactors(one, {{0.5f}}, CorrectionType::None, 1); }),
              "Obtaining target derived sensitivity doesn't make sense without radiometric correction");
    EXPECT_EQ(errorOf([&] { checkReflectanceFactors(one, {{0.5f}}, CorrectionType::Camera, 2); }),
              "The channel count of the reflectance factors of the target does not match the one of the image: 1 vs. 2");
    // Zero stands for an undefined factor and has its own message; negative factors are reported
    // as invalid.
    EXPECT_EQ(errorOf([&] { checkReflectanceFactors(one, {{0.0f}}, CorrectionType::Camera, 1); }),
              "Some reflectance factors of the reflectance target are undefined.");
    EXPECT_EQ(errorOf([&] { checkReflectanceFactors(one, {{-0.5f}}, CorrectionType::Camera, 1); }),
              "Some reflectance factors are invalid");
}

TEST(TargetMeasurement, RawAndCorrectedOrError)
{
    RadiometricCorrectionInput input;
    input.imageInfo.pixelType = 2;
    input.imageInfo.width = 6;
    input.imageInfo.height = 6;
    input.imageInfo.bandCount = 1;
    input.imageInfo.bands.resize(1);
    input.sensorInfo.fNumber = 2;
    input.sensorInfo.exposureTime = 0.01f;
    input.sensorInfo.iso = 100;
    input.sensorInfo.bandSensitivity = {2};
    // The scale maps 16-bit values to 0..1, so a pixel of 0.5 stands for 32767.5 before loading.
    input.loadingTransformation = {1.0 / 65535, 0.0};
    const Bands bands{Matrix<float>::Constant(6, 6, 0.5f)};
    auto result = measureTarget({rect(1, 1, 3, 3)}, std::nullopt, input, {}, 0.5, CorrectionType::Camera, bands, {});
    ASSERT_EQ(result.index(), 0u);
    const auto& record = std::get<TargetMeasurement>(result)[0][0];
    EXPECT_FLOAT_EQ(record.rawMean, 0.5f);
    // The corrected value is the unscaled pixel times the squared f-number over exposure,
    // sensitivity and ISO: 32767.5 * 4 / 2 = 65535.
    EXPECT_NEAR(record.mean, 32767.5 * 4 / (0.01 * 2 * 100), 0.1);
    EXPECT_EQ(record.pixelCount, 9u);

    // A sky-sensor type divides by the image's own reading.
    auto withSensor = input;
    withSensor.sensorInfo.sunSensorIrradiance = {4.0f};
    withSensor.imageInfo.bands[0].centralWavelength = 550;
    result = measureTarget({rect(1, 1, 3, 3)}, std::nullopt, withSensor, {}, 0.5, CorrectionType::SkySensorWithoutAngle,
                           bands, {});
    ASSERT_EQ(result.index(), 0u);
    // Dividing by the reading of 4 brings 65535 down to 16383.75.
    EXPECT_NEAR(std::get<TargetMeasurement>(result)[0][0].mean, 32767.5 * 4 / (0.01 * 2 * 100) / 4, 0.1);

    // A sky-sensor type without readings cannot be corrected: the error comes back as a value.
    result = measureTarget({rect(1, 1, 3, 3)}, std::nullopt, input, {}, 0.5, CorrectionType::SkySensorWithoutAngle,
                           bands, {});
    ASSERT_EQ(result.index(), 1u);
}

namespace {

// A given spread builds a successful candidate with mean 1, and an empty one builds a failed
// candidate.
TargetImageCandidate candidate(const std::string& path, uint64_t uid, std::optional<double> spread)
{
    TargetImageCandidate c;
    c.imagePath = path;
    c.number = 7;
    c.cameraUid = uid;
    c.camera.width = 10;
    c.camera.height = 10;
    if (spread) {
        TargetSuccess success;
        success.observation.type = ReflectanceTargetType::MicaSense;
        // 50 pixels in a 10 x 10 image are a share of 0.5, the second term of the score worked out
        // below.
        success.measurement = {{MeasurementRecord{0, 0, 1.0f, static_cast<float>(*spread), 50, 50}}};
        c.targetResult = success;
    } else {
        c.targetResult = TargetFailure{ReflectanceTargetFailureReason::IoError, "cannot open"};
    }
    return c;
}

} // namespace

TEST(TargetChoice, CompleteCapturesWinAndReportMarksBest)
{
    // Capture 1 is complete; capture 2 is better for camera 1 but incomplete.
    std::vector<CandidateCapture> captures{{candidate("a1", 1, 0.2), candidate("a2", 2, 0.2)},
                                           {candidate("b1", 1, 0.1), candidate("b2", 2, std::nullopt)}};
    std::string report;
    const auto chosen = chooseReflectanceTargets(captures, [&](const std::string& t) { report = t; });
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen.at(1).imagePath, "a1");
    EXPECT_EQ(chosen.at(2).imagePath, "a2");
    // score = 10 / 0.2^2 + 0.5^2 = 250.25; capture score 2 * 250.25^2.
    EXPECT_THAT(report, ::testing::HasSubstr(" a1 [7] type MicaSense score 250.25 BEST\n   "));
    // 2 * 250.25^2 is 125250.125, and the report prints it with six digits.
    EXPECT_THAT(report, ::testing::HasSubstr("] capture score 125250\n"));
    EXPECT_THAT(report, ::testing::HasSubstr(" b2 [7] is unusable: An I/O error occured. cannot open\n   ] --\n"));
}

TEST(TargetChoice, IncompleteGroupsChoosePerCamera)
{
    std::vector<CandidateCapture> captures{{candidate("a1", 1, 0.2), candidate("a2", 2, std::nullopt)},
                                           {candidate("b1", 1, std::nullopt), candidate("b2", 2, 0.3)},
                                           {candidate("c1", 1, 0.1), candidate("c2", 2, std::nullopt)}};
    // No capture is complete, so each camera takes its own best image, even from different
    // captures: c1 beats a1 for camera 1, and b2 is the one usable image for camera 2.
    const auto chosen = chooseReflectanceTargets(captures, {});
    EXPECT_EQ(chosen.at(1).imagePath, "c1");
    EXPECT_EQ(chosen.at(2).imagePath, "b2");
    // Equal complete captures: the earlier one.
    std::vector<CandidateCapture> ties{{candidate("x", 1, 0.2)}, {candidate("y", 1, 0.2)}};
    EXPECT_EQ(chooseReflectanceTargets(ties, {}).at(1).imagePath, "x");
    std::string report;
    // With no captures at all the report callback is still called once.
    chooseReflectanceTargets({}, [&](const std::string& t) { report = t; });
    EXPECT_EQ(report, "Available reflectance targets: none");
}

TEST(TargetChoice, DegenerateMeasurementsAreNotRanked)
{
    auto zeroMean = candidate("z", 1, 0.2);
    // A mean of zero leaves no relative spread to score, so the candidate is dropped instead of
    // ranking with an infinite or NaN value.
    std::get<TargetSuccess>(zeroMean.targetResult).measurement[0][0].mean = 0.0f;
    EXPECT_TRUE(chooseReflectanceTargets({{zeroMean}}, {}).empty());
    auto noSize = candidate("n", 1, 0.2);
    // Without an image size the pixel share cannot be formed, and the camera gets no entry in the
    // result.
    noSize.camera.width = 0;
    EXPECT_TRUE(chooseReflectanceTargets({{noSize}}, {}).empty());
    std::vector<CandidateCapture> captures{{zeroMean}, {candidate("ok", 1, 0.5)}};
    EXPECT_EQ(chooseReflectanceTargets(captures, {}).at(1).imagePath, "ok");
}

TEST(TargetExamination, CancelAndInputChecks)
{
    std::vector<CandidateCapture> captures(1);
    TargetImageCandidate c;
    c.imagePath = "/nonexistent.tif";
    c.imageInfo.width = 10;
    c.imageInfo.height = 10;
    c.imageInfo.bandCount = 1;
    c.correctionType = CorrectionType::Camera;
    captures[0] = {c, c};
    // The cancel callback answers true from the start, so the results stay at index 0, neither
    // success nor failure.
    examineTargetImages(captures, {}, [] { return true; });
    EXPECT_EQ(captures[0][0].targetResult.index(), 0u);

    captures[0][0].sensorInfo.badPixels = {{{10, 0}}};  // out of the image: invalid input
    // The second candidate gets usable exposure data, so it passes the input checks and fails
    // later, on opening the file. The two reasons show how far each one got.
    captures[0][1].sensorInfo.exposureTime = 0.01f;
    captures[0][1].sensorInfo.iso = 100;
    examineTargetImages(captures, {}, [] { return false; });
    ASSERT_EQ(captures[0][0].targetResult.index(), 2u);
    EXPECT_EQ(std::get<TargetFailure>(captures[0][0].targetResult).reason, ReflectanceTargetFailureReason::InvalidInput);
    ASSERT_EQ(captures[0][1].targetResult.index(), 2u);
    EXPECT_EQ(std::get<TargetFailure>(captures[0][1].targetResult).reason, ReflectanceTargetFailureReason::IoError);
}

TEST(TargetExamination, CamerasWithMissingSkyDataStopAfterTheFirstIncompatibleImage)
{
    std::vector<CandidateCapture> captures(2);
    TargetImageCandidate c;
    c.imageInfo.width = 10;
    c.imageInfo.height = 10;
    c.imageInfo.bandCount = 1;
    c.sensorInfo.exposureTime = 0.01f;
    c.cameraUid = 3;
    c.correctionType = CorrectionType::SkySensorWithoutAngle;  // no sun-sensor reading: missing data
    c.imagePath = "/nonexistent.tif";
    // Sets up an earlier image of camera 3 as already examined and found incompatible.
    c.targetResult = TargetFailure{ReflectanceTargetFailureReason::ImageIncompatible, ""};
    captures[0] = {c};
    // Cleared before the copy, so the second capture starts out unexamined.
    c.targetResult = {};
    captures[1] = {c};
    examineTargetImages(captures, {}, {});
    // Still unexamined: had the image been tried, its nonexistent path would have left a failure
    // here.
    EXPECT_EQ(captures[1][0].targetResult.index(), 0u);
}
