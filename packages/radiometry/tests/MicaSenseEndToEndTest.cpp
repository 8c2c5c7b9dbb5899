// The panel capture of the camera maker's sample calibrates its flight capture to reflectance;
// the result is compared with the maker's published procedure recomputed here from the files.
#include "RadiometryTestSupport.h"

#include "radiometry/CorrectionChain.h"
#include "radiometry/SensorInfoReader.h"
#include "radiometry/TargetExamination.h"
#include "radiometry/TargetMeasurement.h"
#include "reflectancetarget/Detection.h"

#include "ioimage/converters/Conversions.h"

#include "testing/SharedData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;
using namespace kwarel::reflectancetarget;
namespace conv = kwarel::ioimage::converters;

namespace {

// Panel reflectance the maker's tutorial uses, by band index 1-5 (Blue, Green, Red, NIR, Red edge).
constexpr float kPanelReflectance[6] = {0, 0.67f, 0.69f, 0.68f, 0.61f, 0.67f};
// Band means of the flight capture's reflectance by the published procedure (numpy).
constexpr double kFlightMeans[6] = {0, 0.061, 0.105, 0.110, 0.324, 0.202};

// One band image with all that both calculations need: sensor and image information for the
// correction chain, and the raw calibration numbers for the published formula.
struct BandFile {
    SensorInfo sensor;
    ImageInfo image;
    std::vector<double> radiometric;  // a1, a2, a3
    std::vector<double> vignetting;   // polynomial
    double centerX = 0, centerY = 0;
    Bands raw;                        // digital numbers
};

// The image information must be filled before readSensorInfo, which takes it as an argument. The
// vignetting values are stored as text in the metadata and are parsed one by one. Pixels are read
// with scale 1 and offset 0, because the published formula subtracts its black level from unscaled
// digital numbers.
BandFile load(const std::filesystem::path& path)
{
    BandFile file;
    const auto view = kwarel::ioimage::metadata::readMetadata(path.string());
    file.image = radiometry_test::imageInfoFromMetadata(view);
    file.sensor = readSensorInfo(view, file.image, {});
    file.radiometric = view.get<std::vector<double>>("Xmp.MicaSense.RadiometricCalibration");
    for (const auto& text : view.get<std::vector<std::string>>("Xmp.Camera.VignettingPolynomial"))
        file.vignetting.push_back(std::stod(text));
    const auto center = view.get<std::vector<std::string>>("Xmp.Camera.VignettingCenter");
    file.centerX = std::stod(center[0]);
    file.centerY = std::stod(center[1]);
    file.raw = conv::readScaledBands(path.string(), {1.0, 0.0});
    return file;
}

// The braces fill PublishedCalibration in the order of its fields, so reordering that struct would
// silently mix up values of the same type. Only the first band is used, as each file holds one.
Matrix<float> publishedRadiance(const BandFile& f)
{
    return radiometry_test::publishedRadiance({static_cast<double>(f.sensor.iso), f.sensor.exposureTime, f.radiometric,
                                               f.vignetting, f.centerX, f.centerY},
                                              f.raw[0]);
}

// The loading transformation has to describe the scaling that normalized() applies to the pixels.
// If one changes without the other, the correction works from wrong digital numbers.
RadiometricCorrectionInput inputOf(const BandFile& f)
{
    RadiometricCorrectionInput input;
    input.sensorInfo = f.sensor;
    input.imageInfo = f.image;
    input.loadingTransformation = {1.0 / 65535, 0.0};
    return input;
}

// Brings 16-bit numbers to 0-1, for example 65535 to 1.0, and leaves f.raw untouched for the
// published formula.
Bands normalized(const BandFile& f) { return {Matrix<float>(f.raw[0] / 65535.0f)}; }

// Returns the first reflect area in pixels, or an empty polygon when the result holds anything but
// an observation. Callers therefore check for four corners before they use it.
PixelPolygon detectPanel(const std::filesystem::path& path)
{
    const auto result = detectTarget(radiometry_test::rededgeSensor(), kwarel::camera::GlobalShutterParameters{},
                                     radiometry_test::greyImage(path.string()));
    if (result.index() != 1) return {};
    return std::get<TargetObservation>(result).reflectAreas.at(0).pixelPolygon;
}

} // namespace

TEST(MicaSenseEndToEnd, ReflectAreaLiesOnThePanel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const auto path = radiometry_test::micasenseFile(folder, 0, 4);
    const auto polygon = detectPanel(path);
    ASSERT_EQ(polygon.size(), 4u);
    for (const auto& p : polygon) {
        // The bounds enclose a square of 180 x 180 pixels on the panel, so a polygon that slips
        // off it on any side fails.
        EXPECT_GE(p.x(), 660);
        EXPECT_LE(p.x(), 839);
        EXPECT_GE(p.y(), 490);
        EXPECT_LE(p.y(), 669);
    }
    const auto raw = conv::readScaledBands(path.string(), {1.0, 0.0});
    const auto stats = areaStatistics(closedRing(polygon), raw[0], {});
    // One percent is about 561 digital numbers, which allows for small shifts of the detected
    // corners. The pixel count keeps a tiny area from passing on its mean alone.
    EXPECT_NEAR(stats.mean, 56093.1, 0.01 * 56093.1);
    EXPECT_GT(stats.pixelCount, 10000u);
}

TEST(MicaSenseEndToEnd, FlightCaptureMatchesThePublishedProcedure)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    // Bands count from 1 as in the file names, which is why slot 0 of the two constant tables is a
    // filler.
    for (int band = 1; band <= 5; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        const auto panelPath = radiometry_test::micasenseFile(folder, 0, band);
        const auto panel = load(panelPath);
        const auto flight = load(radiometry_test::micasenseFile(folder, 1, band));
        // The polygon is detected anew in the panel image of each band, so it is in the pixel
        // coordinates of the image it is measured on.
        const auto polygon = detectPanel(panelPath);
        ASSERT_EQ(polygon.size(), 4u);

        // Ours: the panel's target-derived sensitivity, then the flight capture corrected with it.
        const auto sensitivity = targetDerivedSensitivity({polygon}, {{kPanelReflectance[band]}}, inputOf(panel),
                                                          CorrectionType::Camera, normalized(panel), {});
        ASSERT_EQ(sensitivity.sensitivity.size(), 1u);
        // Everything but the sensitivity comes from the flight capture itself, so its own exposure
        // and gain are used; the panel contributes only the factor measured on it.
        auto input = inputOf(flight);
        input.targetSensitivity = sensitivity.sensitivity;
        // The correction overwrites the bands passed to it, so this copy starts as normalized
        // input and ends as reflectance.
        Bands ours = normalized(flight);
        applyRadiometricCorrection(input, CorrectionType::Camera, ours);

        // The published procedure over the same reflect area.
        const auto panelRadiance = publishedRadiance(panel);
        const double panelMean = areaStatistics(closedRing(polygon), panelRadiance, {}).mean;
        // One factor ties radiance to reflectance: a flight pixel as bright as the panel mean gets
        // exactly the panel's reflectance, 0.67 in band 1.
        const Matrix<float> reference = publishedRadiance(flight) * static_cast<float>(kPanelReflectance[band] / panelMean);

        double sum = 0.0;
        size_t valid = 0;
        size_t outside = 0;
        for (Eigen::Index i = 0; i < reference.size(); ++i) {
            const float value = ours[0].data()[i];
            // Pixels without a valid result are NaN. They must be left out, as a single one would
            // turn the sum into NaN; the count below limits how many there may be.
            if (std::isnan(value)) continue;
            const float expected = reference.data()[i];
            // The margin is 0.5 percent of the expected value, so 0.0005 at a reflectance of 0.1.
            // The small constant keeps it above zero where the expected value is close to zero.
            if (std::abs(value - expected) > 0.005f * std::abs(expected) + 1e-7f) ++outside;
            sum += value;
            ++valid;
        }
        EXPECT_EQ(outside, 0u);
        // Without this a result made up of NaN would have no pixel outside the margin. For 1280 x
        // 960 pixels, more than 1216512 must be valid.
        EXPECT_GT(valid, static_cast<size_t>(0.99 * static_cast<double>(reference.size())));
        // The fixed means guard against an error shared by both calculations above, which their
        // comparison could not show.
        EXPECT_NEAR(sum / static_cast<double>(valid), kFlightMeans[band], 0.01);
    }
}

TEST(MicaSenseEndToEnd, PanelCaptureIsExaminedAndChosen)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    std::vector<CandidateCapture> captures(2);
    for (int capture = 0; capture < 2; ++capture) {
        for (int band = 1; band <= 5; ++band) {
            const auto path = radiometry_test::micasenseFile(folder, capture, band);
            const auto file = load(path);
            TargetImageCandidate candidate;
            candidate.imagePath = path.string();
            candidate.number = static_cast<uint32_t>(band);
            candidate.camera = radiometry_test::rededgeSensor();
            candidate.shutter = kwarel::camera::GlobalShutterParameters{};
            // The band number serves as camera id in both captures, so the two images of a band
            // compete for the same entry in the choice below.
            candidate.cameraUid = static_cast<uint64_t>(band);
            candidate.sensorInfo = file.sensor;
            candidate.imageInfo = file.image;
            candidate.loadingTransformation = {1.0 / 65535, 0.0};
            candidate.correctionType = CorrectionType::Camera;
            captures[capture].push_back(candidate);
        }
    }
    std::vector<float> progress;
    examineTargetImages(captures, [&](float f) { progress.push_back(f); }, [] { return false; });
    // Two captures of five bands give ten reports, one for each image, and the first is 0.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.front(), 0.0f);
    for (const auto& candidate : captures[0]) {
        // Alternative 1 of the result is a success and 2 a failure. The assertion comes before
        // std::get, which would throw on the wrong alternative.
        ASSERT_EQ(candidate.targetResult.index(), 1u) << candidate.imagePath;
        EXPECT_EQ(std::get<TargetSuccess>(candidate.targetResult).observation.identifier, "RP02-1603036-SC");
    }
    for (const auto& candidate : captures[1]) {
        ASSERT_EQ(candidate.targetResult.index(), 2u);
        EXPECT_EQ(std::get<TargetFailure>(candidate.targetResult).reason, ReflectanceTargetFailureReason::NoTargetDetected);
    }
    std::string report;
    // The result is keyed by camera id. The callback keeps only the last text it receives, so all
    // the fragments checked below must stand in that one report.
    const auto chosen = chooseReflectanceTargets(captures, [&](const std::string& text) { report = text; });
    ASSERT_EQ(chosen.size(), 5u);
    for (uint64_t uid = 1; uid <= 5; ++uid) EXPECT_THAT(chosen.at(uid).imagePath, ::testing::HasSubstr("IMG_0000_"));
    EXPECT_THAT(report, ::testing::StartsWith("Available reflectance targets:- ["));
    EXPECT_THAT(report, ::testing::HasSubstr("type MicaSense score "));
    EXPECT_THAT(report, ::testing::HasSubstr(" BEST"));
    EXPECT_THAT(report, ::testing::HasSubstr("no target detected"));
    EXPECT_THAT(report, ::testing::HasSubstr("] capture score "));
    EXPECT_THAT(report, ::testing::HasSubstr("] --\n"));
}
