/*
 * Tests how one correction type is chosen for a set of images. Every image is checked for problems
 * and missing data, and the estimator takes the most demanding type that enough images allow,
 * reporting its progress through an optional callback. The tests begin with fully equipped images
 * and remove or spoil single inputs, so each expected type shows what that input was needed for.
 * The input checks are also tested directly, through their problem counts and bit masks.
 */
#include "radiometry/CorrectionTypeEstimation.h"
#include "radiometry/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <numbers>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

namespace {

// Locations are held in radians, so the degrees below are converted.
constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kDay = 1508445639;   // sun at about 41 degrees at the place below
// About 12.7 hours before kDay, which puts the sun below the horizon at kPlace.
constexpr double kNight = 1508400000;
const Location kPlace{36.576096 * kDeg, -119.4352689 * kDeg};

// A five-band image with everything every correction type needs.
EstimationItem complete()
{
    SensorInfo s;
    s.exposureTime = 0.001f;
    s.fNumber = 2.8f;
    s.iso = 100;
    // The per-band lists have five entries to match bandCount; a list of another length counts as
    // a problem or as missing data.
    s.bandSensitivity = {1, 1, 1, 1, 1};
    s.sunSensorIrradiance = {1, 1, 1, 1, 1};
    s.sunSensorRelativeRotation = std::array<float, 3>{0, 0, 0};
    s.sunSensorOrientation = std::array<float, 3>{0, 0, 0};
    s.directIrradiance = {1, 1, 1, 1, 1};
    s.scatteredIrradiance = {1, 1, 1, 1, 1};
    ImageInfo i;
    i.width = 10;
    i.height = 10;
    i.bandCount = 5;
    i.bands.resize(5);
    // The capture time, the known time zone and the place are together what the sun's position
    // depends on. Changing one of them is enough to rule out the types that use the angle.
    i.captureTime = kDay;
    i.hasCaptureTime = true;
    i.timeZoneState = 1;
    return {s, i, kPlace};
}

template <typename Change>
std::vector<EstimationItem> items(size_t n, Change change)
{
    std::vector<EstimationItem> result;
    for (size_t i = 0; i < n; ++i) {
        auto item = complete();
        // The index lets a case spoil only some of the images, which the share-based cases rely
        // on.
        change(i, std::get<0>(item), std::get<1>(item));
        result.push_back(item);
    }
    return result;
}

} // namespace

TEST(CorrectionTypeEstimation, PreferenceBySunnyData)
{
    // The cases run down the order of preference: provided illumination, angle with the pose from
    // the camera, angle with the pose from the IMU, no angle, camera only, none.
    const struct {
        const char* what;
        std::function<void(size_t, SensorInfo&, ImageInfo&)> change;
        CorrectionType expected;
    } cases[] = {
        {"complete", [](size_t, SensorInfo&, ImageInfo&) {}, CorrectionType::SkySensorWithProvidedIlluminationModel},
        {"no provided irradiance", [](size_t, SensorInfo& s, ImageInfo&) { s.directIrradiance.clear(); },
         CorrectionType::SkySensorWithAnglePoseFromCamera},
        {"no relative rotation",
         [](size_t, SensorInfo& s, ImageInfo&) {
             // Both inputs go: with the provided irradiance still there, the preferred type would
             // win and the missing rotation would not matter.
             s.directIrradiance.clear();
             s.sunSensorRelativeRotation.reset();
         },
         CorrectionType::SkySensorWithAnglePoseFromIMU},
        {"unknown zone",
         [](size_t, SensorInfo&, ImageInfo& i) { i.timeZoneState = 0; }, CorrectionType::SkySensorWithoutAngle},
        {"night",
         [](size_t, SensorInfo&, ImageInfo& i) { i.captureTime = kNight; }, CorrectionType::SkySensorWithoutAngle},
        {"NaN sun sensor", [](size_t, SensorInfo& s, ImageInfo&) { s.sunSensorIrradiance[0] = NAN; }, CorrectionType::Camera},
        {"9 of 10 sensors",
         [](size_t i, SensorInfo& s, ImageInfo& info) {
             // The unknown zone removes the angle and provided-illumination types for all ten
             // images, so the choice lies between SkySensorWithoutAngle and Camera. Nine usable
             // images out of ten are enough for the sky sensor.
             info.timeZoneState = 0;
             if (i == 0) s.sunSensorIrradiance.clear();
         },
         CorrectionType::SkySensorWithoutAngle},
        {"8 of 10 sensors",
         [](size_t i, SensorInfo& s, ImageInfo& info) {
             // Eight out of ten are too few, so the estimate falls back to Camera.
             info.timeZoneState = 0;
             if (i < 2) s.sunSensorIrradiance.clear();
         },
         CorrectionType::Camera},
        {"already normalised", [](size_t, SensorInfo& s, ImageInfo&) { s.isNormalized = 1; }, CorrectionType::None},
        {"no sensitivity", [](size_t, SensorInfo& s, ImageInfo&) { s.bandSensitivity.clear(); }, CorrectionType::None},
    };
    // The second argument is the weather: 0 admits the angle types, while 2 stands for unknown
    // weather in the next test.
    for (const auto& c : cases)
        EXPECT_EQ(estimateCorrectionType(items(10, c.change), 0, {}), c.expected) << c.what;
}

TEST(CorrectionTypeEstimation, UnknownWeatherSkipsAngleTypes)
{
    // The same images would get SkySensorWithAnglePoseFromCamera in sunny weather.
    EXPECT_EQ(estimateCorrectionType(items(3, [](size_t, SensorInfo& s, ImageInfo&) { s.directIrradiance.clear(); }), 2, {}),
              CorrectionType::SkySensorWithoutAngle);
    // Provided irradiance does not depend on the weather setting, so it is still preferred.
    EXPECT_EQ(estimateCorrectionType(items(3, [](size_t, SensorInfo&, ImageInfo&) {}), 2, {}),
              CorrectionType::SkySensorWithProvidedIlluminationModel);
}

TEST(CorrectionTypeEstimation, ReportLines)
{
    std::vector<std::string> lines;
    const auto night = items(5, [](size_t i, SensorInfo&, ImageInfo& info) {
        // One night image of five leaves 80 percent, which is not enough for the preferred type
        // but still produces a line with a warning.
        if (i == 0) info.captureTime = kNight;
    });
    estimateCorrectionType(night, 0, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "4 / 5 images allow correction type sky_sensor_with_provided_illumination_model\nWarning: For 1 "
                        "images, the sun is below the horizon according to the time and location of the acquisition.");
    // The last line belongs to the type that was accepted. The lines in between are left unpinned.
    EXPECT_EQ(lines.back(), "5 / 5 images allow correction type sky_sensor_without_angle");
}

TEST(CorrectionTypeEstimation, ThermalAndEmpty)
{
    EXPECT_THROW(estimateCorrectionType({}, 0, {}), InvalidData);
    std::vector<std::string> lines;
    auto thermal = items(2, [](size_t, SensorInfo&, ImageInfo& i) {
        i.bandCount = 1;
        i.bands = {BandInfo{std::string("lwir"), std::nullopt, std::nullopt}};
    });
    EXPECT_EQ(estimateCorrectionType(thermal, 0, [&](const std::string& l) { lines.push_back(l); }), CorrectionType::None);
    // Two thermal images still give a single line, as the estimate ends before any type is tried.
    EXPECT_THAT(lines, ::testing::ElementsAre("is a thermal camera, no optical radiometric correction."));
}

TEST(InputChecks, ThermalBands)
{
    const auto band = [](std::optional<std::string> name, std::optional<uint32_t> wavelength) {
        return BandInfo{std::move(name), wavelength, std::nullopt};
    };
    // Names match regardless of case. Without a name the wavelength decides, and 5000 itself is
    // not yet thermal.
    EXPECT_TRUE(isThermal({band("LWIR", {})}));
    EXPECT_TRUE(isThermal({band("thermal ir", {})}));
    EXPECT_FALSE(isThermal({band({}, 5000)}));
    EXPECT_TRUE(isThermal({band({}, 5001)}));
    // One thermal band beside a red one does not make the image thermal.
    EXPECT_FALSE(isThermal({band("Thermal IR", {}), band("Red", {})}));
}

TEST(InputChecks, ProblemsAndBlockedTypes)
{
    auto [s, i, l] = complete();
    // Column 10 is one past the end of a 10-pixel-wide image. The finding is recorded but does not
    // block the sky sensor types.
    s.badPixels = {{{10, 0}}, {}, {}, {}, {}};
    auto check = checkInputs(s, i, l);
    EXPECT_EQ(check.problems, 2u);
    EXPECT_EQ(check.members, member::BadPixels);
    EXPECT_TRUE(isUsableFor(check, CorrectionType::SkySensorWithAnglePoseFromIMU));
    s.badPixels = {{{0, 0}}, {}, {}, {}, {}};
    EXPECT_EQ(checkInputs(s, i, l).problems, 0u);

    // Two readings for five bands block the types that use the sun sensor, while Camera does
    // without it.
    s.sunSensorIrradiance = {1, 2};
    check = checkInputs(s, i, l);
    EXPECT_EQ(check.problems, 1u);
    EXPECT_FALSE(isUsableFor(check, CorrectionType::SkySensorWithoutAngle));
    EXPECT_TRUE(isUsableFor(check, CorrectionType::Camera));

    // Starting again from complete data drops the short sun sensor list, so the counts below come
    // from the Sequoia calibration alone.
    s = std::get<0>(complete());
    s.cameraCalibration = SequoiaCalibration{2, std::nullopt, 0.0f};
    check = checkInputs(s, i, std::nullopt);
    EXPECT_EQ(check.problems, 4u);
    EXPECT_EQ(check.members, member::SequoiaVersion);
    EXPECT_FALSE(isUsableFor(check, CorrectionType::Camera));

    i.captureTime = kNight;
    EXPECT_EQ(checkInputs(std::get<0>(complete()), i, kPlace).sunBelowHorizon, 1u);
    // Without a place the sun's height cannot be worked out, so the night image is not counted.
    EXPECT_EQ(checkInputs(std::get<0>(complete()), i, std::nullopt).sunBelowHorizon, 0u);
}

TEST(InputChecks, MissingData)
{
    auto [s, i, l] = complete();
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::SkySensorWithAnglePoseFromCamera), 0u);
    // Each missing input has its own bit: 1 for sun sensor irradiance, 2 for relative rotation, 8
    // for the time zone.
    s.sunSensorIrradiance.clear();
    s.sunSensorRelativeRotation.reset();
    i.timeZoneState = 0;
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::SkySensorWithoutAngle), 1u);
    // 1 + 2 + 8. The IMU variant below does without the relative rotation and so reports 9.
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::SkySensorWithAnglePoseFromCamera), 11u);
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::SkySensorWithAnglePoseFromIMU), 9u);
    // Four entries for five bands count as missing, adding bit 4. The result is 4 + 8, because the
    // absent sun sensor is not reported for this type.
    s.directIrradiance.pop_back();
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::SkySensorWithProvidedIlluminationModel), 12u);
    EXPECT_EQ(missingDataFor(s, i, CorrectionType::Camera), 0u);
}
