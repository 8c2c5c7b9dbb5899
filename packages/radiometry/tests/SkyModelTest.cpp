/*
 * Checks the sky models, which answer what irradiance falls on the scene at a given time, place
 * and band, and the functions that derive it from a sun sensor. image() makes one capture at a
 * fixed place; createSkyModel or addMeasurement turns captures into a model, which is then
 * queried. Two fixed times, one by day and one by night, drive the sun angle cases, because those
 * depend on the sun's altitude. Direct measurement looks values up per capture, while the clear
 * sky model is fitted per band over the captures.
 */
#include "RadiometryTestSupport.h"
#include "radiometry/Errors.h"
#include "radiometry/SkyModel.h"
#include "radiometry/SunPosition.h"
#include "TargetImageSkyModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

using radiometry_test::errorOf;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr int64_t kNoon = 1508445639;  // 2017-10-19 20:40:39 UTC, sun at about 41 degrees
constexpr int64_t kNight = 1508400000;  // the same place at about 08:00 UTC, night

using Triple = std::tuple<SensorInfo, ImageInfo, PhotogrammetryInfo>;

// Makes one capture with a band per reading, centred at 500, 600 and so on, so {10, 20} puts 20 at
// 600 nm. The zero orientation stands for a level sensor facing up. The place is converted to
// radians.
Triple image(int64_t time, std::vector<float> irradiance, bool utc = true)
{
    SensorInfo sensor;
    sensor.sunSensorIrradiance = std::move(irradiance);
    sensor.sunSensorOrientation = std::array<float, 3>{0, 0, 0};
    ImageInfo info;
    info.bandCount = sensor.sunSensorIrradiance.size();
    for (size_t i = 0; i < info.bandCount; ++i) {
        BandInfo band;
        band.centralWavelength = static_cast<uint32_t>(500 + 100 * i);
        info.bands.push_back(band);
    }
    // The fraction must be dropped by the code under test: the lookups below use the whole second,
    // and the sun term is compared to 1e-9 with the sun position at kNoon.
    info.captureTime = static_cast<double>(time) + 0.7;
    info.hasCaptureTime = true;
    info.timeZoneState = utc ? 1 : 0;
    PhotogrammetryInfo photo;
    photo.location = {36.576096 * kDeg, -119.4352689 * kDeg};
    return {sensor, info, photo};
}

// Returns a default record for any place. The sun angle types refuse to run with an empty
// provider, so those tests need one.
const CoordinateSystemProvider kIdentity = [](const Location&) { return CoordinateSystemInfo{}; };


} // namespace

TEST(SkyModelFactory, ModelsByTypeAndKind)
{
    const std::vector<Triple> images{image(kNoon, {10, 20})};
    // Camera correction gives an empty model and no error, even with valid images and a provider.
    EXPECT_FALSE(createSkyModel(images, kIdentity, 0.1, CorrectionType::Camera, SkyModelKind::LinearClearSky).model);
    EXPECT_EQ(errorOf([&] { createSkyModel(images, {}, 0.1, CorrectionType::SkySensorWithAnglePoseFromIMU, SkyModelKind::DirectMeasurement); }),
              "No coordinate system information provided");
    EXPECT_EQ(errorOf([&] { createSkyModel(images, kIdentity, 0.1, CorrectionType::SkySensorWithoutAngle, SkyModelKind::LinearClearSky); }),
              "Clear sky model requires sun angle correction");
    // The cast makes a value outside the kinds used in these tests, to reach the error for unknown
    // ones.
    EXPECT_EQ(errorOf([&] { createSkyModel(images, kIdentity, 0.1, CorrectionType::SkySensorWithoutAngle, static_cast<SkyModelKind>(2)); }),
              "Invalid sky model type");
}

TEST(SkyModelDirectMeasurement, StoresPerCaptureAndBand)
{
    const auto result = createSkyModel({image(kNoon, {10, 20})}, {}, 0.1, CorrectionType::SkySensorWithoutAngle,
                                       SkyModelKind::DirectMeasurement);
    ASSERT_TRUE(result.model);
    const Location place = std::get<2>(image(kNoon, {})).location;
    EXPECT_DOUBLE_EQ(result.model->irradiance(kNoon, place, {600, 0}), 20.0);
    // One pixel faces up and the other sideways, yet both get 10, because this correction type
    // ignores surface angles.
    SurfaceNormals normals{1, 2, {{0, 0, 1}, {1, 0, 0}}};
    const auto perPixel = result.model->irradianceForNormals(kNoon, place, {500, 0}, normals);
    EXPECT_DOUBLE_EQ(perPixel(0, 0), 10.0);
    EXPECT_DOUBLE_EQ(perPixel(0, 1), 10.0);
    // The lookup needs the exact second and does not fall back to a close capture. The message
    // shows the place in degrees although it is stored in radians.
    EXPECT_THAT(errorOf([&] { result.model->irradiance(kNoon + 1, place, {600, 0}); }),
                ::testing::StartsWith("Irradiance value could not be found for capture time 1508445640, location 36.5761\u00B0 -119.435\u00B0, band with central wavelength 600nm and FWHM 0nm"));
}

TEST(SkyModelDirectMeasurement, SunAngleTypesNeedUtcAndDaylight)
{
    SkyModelDirectMeasurement model(0.1);
    // A night capture is an expected case and comes back as a warning type, whereas the unknown
    // time zone further down throws.
    const auto [sensor, info, photo] = image(kNight, {10});
    EXPECT_EQ(model.addMeasurement(CorrectionType::SkySensorWithAnglePoseFromIMU, sensor, info, photo, {}),
              SkyModelWarningEntry::Type::SunBelowHorizon);
    const auto [s2, i2, p2] = image(kNoon, {10}, false);
    EXPECT_EQ(errorOf([&] { model.addMeasurement(CorrectionType::SkySensorWithAnglePoseFromIMU, s2, i2, p2, {}); }),
              "Cannot compute sun angle correction since capture time zone could not be determined");
    // A missing wavelength throws even without sun angle correction, since the band is part of the
    // key.
    auto [s3, i3, p3] = image(kNoon, {10});
    i3.bands[0].centralWavelength.reset();
    EXPECT_EQ(errorOf([&] { model.addMeasurement(CorrectionType::SkySensorWithoutAngle, s3, i3, p3, {}); }),
              "Incomplete band information");
    // The factory skips the night image and goes on. The warning's index is the image's position
    // in the input, here 1.
    const auto warnings = createSkyModel({image(kNoon, {10}), image(kNight, {10})}, kIdentity, 0.1,
                                         CorrectionType::SkySensorWithAnglePoseFromIMU, SkyModelKind::DirectMeasurement)
                              .warnings;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].index, 1u);
}

// Readings 1, 2 and 10 give the median 2, where a mean would give 4.33. With 3 added the count is
// even and the middle pair gives (2 + 3) / 2 = 2.5. The query uses the capture time itself, so sun
// scaling changes nothing.
TEST(SkyModelLinearClearSky, MedianPerBandAndSunScaling)
{
    // A level sensor facing up: tilt factor 1, the sample is the reading itself.
    std::vector<Triple> images{image(kNoon, {1}), image(kNoon, {2}), image(kNoon, {10})};
    auto result = createSkyModel(images, kIdentity, 0.0, CorrectionType::SkySensorWithAnglePoseFromIMU,
                                 SkyModelKind::LinearClearSky);
    const Location place = std::get<2>(images[0]).location;
    EXPECT_NEAR(result.model->irradiance(kNoon, place, {500, 0}), 2.0, 1e-9);
    images.push_back(image(kNoon, {3}));
    result = createSkyModel(images, kIdentity, 0.0, CorrectionType::SkySensorWithAnglePoseFromIMU,
                            SkyModelKind::LinearClearSky);
    EXPECT_NEAR(result.model->irradiance(kNoon, place, {500, 0}), 2.5, 1e-9);
    EXPECT_THAT(errorOf([&] { result.model->irradiance(kNight, place, {500, 0}); }),
                ::testing::StartsWith("The sun is below the horizon. Sun altitude "));
    EXPECT_EQ(errorOf([&] { result.model->irradiance(kNoon, place, {700, 0}); }),
              "No model available for band with central wave length 700nm and FWHM 0nm");
    SurfaceNormals up{1, 1, {{0, 0, 1}}};
    // A night query for surface normals must not throw, unlike the plain irradiance query above.
    EXPECT_NO_THROW(result.model->irradianceForNormals(kNight, place, {500, 0}, up));
}

// Time and place have no effect here, so zero and an empty location will do. The band must match
// in width as well: {500, 0} does not find {500, 10}.
TEST(TargetImageSkyModel, FixedValues)
{
    TargetImageSkyModel model;
    model.set({500, 10}, 4.0);
    EXPECT_EQ(model.irradiance(0, {}, {500, 10}), 4.0);
    EXPECT_THROW(model.irradiance(0, {}, {500, 0}), std::out_of_range);
    EXPECT_EQ(errorOf([&] { model.irradianceForNormals(0, {}, {500, 10}, {}); }), "Not implemented");
}

// The fraction has to lie between 0.9 and 0.97 by day. At night there is no direct light to take a
// share of, so the call throws.
TEST(ClearSkyDirectFraction, DaylightOnly)
{
    const Location place{36.576096 * kDeg, -119.4352689 * kDeg};
    const double fraction = clearSkyDirectFraction(kNoon, place);
    EXPECT_GT(fraction, 0.9);
    EXPECT_LT(fraction, 0.97);
    EXPECT_THROW(clearSkyDirectFraction(kNight, place), InvalidData);
}

TEST(ImageIrradiance, LevelSensorReadsTheHorizontalIrradiance)
{
    const auto [sensor, info, photo] = image(kNoon, {8.0f});
    for (const double fraction : {0.0, 0.3, 0.9}) {
        // Up-facing sensor: the tilt factor and the sun term cancel for every direct fraction.
        const auto e = imageIrradiance(sensor, photo.location, info, std::nullopt, {}, fraction,
                                       CorrectionType::SkySensorWithAnglePoseFromIMU);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_NEAR(e[0], 8.0, 1e-9) << fraction;
    }
    // With separate direct and scattered readings, the result is direct * sin(altitude) +
    // scattered. At about 41 degrees that is roughly 2 * 0.656 + 1 = 2.31; the total reading of 8
    // and the fraction 0.5 play no part.
    auto provided = sensor;
    provided.directIrradiance = {2.0f};
    provided.scatteredIrradiance = {1.0f};
    const double altitude = sunPosition(kNoon, photo.location).altitude;
    EXPECT_NEAR(imageIrradiance(provided, photo.location, info, std::nullopt, {}, 0.5,
                                CorrectionType::SkySensorWithProvidedIlluminationModel)[0],
                2.0 * std::sin(altitude) + 1.0, 1e-9);
    // The capture time is needed just for the sun's position. The same untimed image throws with
    // angle correction and returns its plain reading of 8 without it.
    auto untimed = info;
    untimed.hasCaptureTime = false;
    EXPECT_EQ(errorOf([&] {
                  imageIrradiance(sensor, photo.location, untimed, std::nullopt, {}, 0.5,
                                  CorrectionType::SkySensorWithAnglePoseFromIMU);
              }),
              "Sun angle correction requires acquisition time");
    EXPECT_EQ(imageIrradiance(sensor, photo.location, untimed, std::nullopt, {}, 0.5, CorrectionType::SkySensorWithoutAngle),
              std::vector<double>{8.0});
}
