/*
 * Tests the radiometric correction used in stitching, from its free helper functions to a whole
 * compose call. Most tests fill a RadiometryRun with captures, change its tables and then call
 * wrapper(), which discards unusable images, makes sky models and derives target sensitivities
 * while it is constructed, so the tables must be complete before that call. Corrections then work
 * in place on float band arrays of digital numbers. Correction types and image infos are found by
 * rig id and camera index, sensor data by file name, so the names given to a capture must agree
 * with those passed to the correction. The last groups use real panel photos from the shared data.
 */
#include "stitching/RadiometryWrapper.h"

#include "captureImageLoading.h"
#include "ComposeImageCall.h"
#include "stitching/imageComposition.h"

#include "LogCapture.h"
#include "MakerSample.h"
#include "TestCameras.h"
#include "coordinates/Coordinates.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "radiometry/SensorInfoReader.h"
#include "radiometry/SkyModel.h"
#include "radiometry/TargetMeasurement.h"
#include "reflectancetarget/Detection.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;
namespace optical = kwarel::radiometry::optical;
using optical::CorrectionType;

namespace {

// DJI_0035 of the brighton_beach flight, in UTM 15N.
const coordinates::LatLng kDji35{46.8427165555556, -91.9934553055556};

const coordinates::ProjectedCoordinates& utm15()
{
    // A function-local static is built on first use and lives until the program ends, so the
    // reference stays valid for a wrapper that is given it.
    static const coordinates::ProjectedCoordinates system("EPSG:32615");
    return system;
}

// A capture of `bands` one-band 16-bit images (files "<rig>_<capture>_<band>.tif") over DJI_0035's
// spot; a non-zero timestamp is a UTC capture time.
std::unique_ptr<geocamera::GeolocatedCamera> capture(std::uint64_t rigId, std::uint64_t captureId, std::size_t bands,
                                                     std::int64_t timestamp = 0)
{
    // Each band gets its own lens and its own file, so a capture of two bands has camera indices 0
    // and 1 and not one image with two bands.
    std::vector<geocamera::PlacedRigCamera> lenses(bands, pinholeLens());
    std::vector<std::string> files;
    std::vector<image::BandInfo> infos;
    for (std::size_t b = 0; b < bands; ++b) {
        // The wavelengths step by 50 from 668, for example 668 and 718 for two bands, which keeps
        // the bands apart although each has the type Red.
        lenses[b].bands = {image::BandInfo(image::BandType::Red, 668 + 50 * static_cast<int>(b), 10, "band" + std::to_string(b))};
        files.push_back(std::to_string(rigId) + "_" + std::to_string(captureId) + "_" + std::to_string(b) + ".tif");
        infos.push_back(lenses[b].bands.front());
    }
    const auto position = utm15().latLngToMeters(kDji35);
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, lenses, 100.0, 200, 200,
        Eigen::Vector3d(position.x(), position.y(), 100), Eigen::Quaterniond::Identity(), files, infos, image::UInt16,
        rigId, captureId, 0, timestamp, "", "camera");
    // The half turn about x maps the z axis (0, 0, 1) to (0, 0, -1), so it points down at the
    // ground from height 100. It replaces the identity orientation given to the constructor.
    camera->setPose(true, Eigen::Vector3d(position.x(), position.y(), 100),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Exposure 1 ms, f/2, ISO 100, sensitivity 0.5: the camera correction multiplies digital numbers by 80.
optical::SensorInfo cameraSensorOf(std::size_t bands)
{
    optical::SensorInfo sensor;
    sensor.exposureTime = 0.001f;
    sensor.fNumber = 2.0f;
    sensor.iso = 100;
    // The sensitivity list has one entry per band of an image. The captures here store one band
    // per file, so cameraSensor() with a single entry serves each of their files.
    sensor.bandSensitivity.assign(bands, 0.5f);
    return sensor;
}
optical::SensorInfo cameraSensor() { return cameraSensorOf(1); }

optical::SensorInfo skySensor()
{
    // Starts from complete camera data and adds the sun sensor's value, exposure and pose, so that
    // a test can take away one piece and see the image discarded for just that. The capture time
    // is not part of it: that comes from the camera's timestamp.
    auto sensor = cameraSensor();
    sensor.sunSensorIrradiance = {1.5f};
    sensor.sunSensorSensitivity = {1.0f};
    sensor.sunSensorExposureTime = 0.01f;
    sensor.sunSensorRelativeRotation = std::array<float, 3>{0.0f, 0.0f, 0.0f};
    sensor.sunSensorOrientation = std::array<float, 3>{0.0f, 0.0f, 0.0f};
    return sensor;
}

// A run of captures with their image infos and radiometry inputs.
// The wrapper with its tables open for the checks.
struct WrapperTables : RadiometryWrapper {
    using RadiometryWrapper::RadiometryWrapper;
    using RadiometryWrapper::correctedImageCount;
    using RadiometryWrapper::discardedImageCount;
    using RadiometryWrapper::targetSensitivities;
    // Returns the kind stored with the sky model of a type, or nothing if no model was made for
    // it. That lets a test tell a missing model from one of the wrong kind.
    std::optional<SkyModelKind> skyModelKind(CorrectionType type) const
    {
        const auto found = skyModels.find(type);
        if (found == skyModels.end())
            return std::nullopt;
        return found->second.first;
    }
};

// The camera map holds raw pointers to the objects that owned keeps alive, so a run has to outlive
// the use of its cameras. The wrapper disables cameras through these pointers, which is how the
// tests see a discard on the run's own objects.
struct RadiometryRun {
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    MutableCameraMap cameras;
    ImageInfos infos;
    RadiometryInfo radiometry;
    // Overcast is the starting weather; a test that wants clear sky models has to change it before
    // it calls wrapper().
    RadiometricCorrectionSettings settings{true, WeatherCondition::Overcast};

    // Enters a capture into the tables, with one type and one image info per file. Captures that
    // share a rig id write to the same type and info entries, the last one winning, while their
    // sensor data stay apart because the file names contain the capture id.
    geocamera::GeolocatedCamera& add(std::uint64_t key, std::unique_ptr<geocamera::GeolocatedCamera> camera,
                                     CorrectionType type, const std::function<optical::SensorInfo()>& sensor)
    {
        // Taken before the pointer is moved into owned. The move leaves the camera at its address,
        // so the reference can be returned and used afterwards, for example to disable the camera.
        auto& c = *camera;
        for (std::uint64_t i = 0; i < c.fileNames().size(); ++i) {
            radiometry.correctionTypes[{c.rigId(), i}] = type;
            // what the run gives a 16-bit rig camera over its full range: its values into [0, 1]
            infos[{c.rigId(), i}] = ImageInfo{1.0 / 65535.0, 0.0, image::UInt16, std::nullopt};
            // A null function means that the capture has no sensor data at all; its types and
            // image infos are still entered.
            if (sensor)
                radiometry.sensorInfos[c.fileNames()[i]] = sensor();
        }
        // The raw pointer has to be read before the next line, since the move leaves camera null.
        cameras[key] = camera.get();
        owned.push_back(std::move(camera));
        return c;
    }
    std::unique_ptr<WrapperTables> wrapper() const
    {
        return std::make_unique<WrapperTables>(cameras, infos, settings, radiometry, utm15());
    }
};

// Turns an exception into its message so that a test can compare the exact text. A call that does
// not throw gives an empty string, so a comparison with a non-empty message also fails when the
// expected error does not come.
std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

RadiometryImageTriple timed(double seconds, bool utc, double latitude = 0.8, double longitude = -1.6)
{
    kwarel::radiometry::ImageInfo image;
    image.hasCaptureTime = true;
    image.captureTime = seconds;
    // State 1 marks the time as UTC. With 0 the image has a capture time that the clear sky
    // fraction must not use.
    image.timeZoneState = utc ? 1 : 0;
    kwarel::radiometry::PhotogrammetryInfo photo;
    photo.location = {latitude, longitude};
    return {optical::SensorInfo{}, image, photo};
}

} // namespace

TEST(RadiometrySupport, MissingInformationNames)
{
    EXPECT_EQ(missingInformationText(0), "");
    // The argument is a set of bits, one per missing item: 15 = 1 + 2 + 4 + 8 names all four, and
    // 9 = 1 + 8 names the first and the last. Each name brings its own leading space, which is why
    // the discard message further down has two spaces after "Missing:".
    EXPECT_EQ(missingInformationText(15), " Sky Sensor value Sky Sensor pose Sky Sensor model output UTC time");
    EXPECT_EQ(missingInformationText(9), " Sky Sensor value UTC time");
}

TEST(RadiometrySupport, CorrectionOnlyForTheRunsRigs)
{
    // The 3 is a camera index of rig 2, not a rig. Asking for rigs 1 and 3 therefore has to give
    // false: rig 1 has only type None and rig 3 has no entry.
    CorrectionTypeTable types{{{1, 0}, CorrectionType::None}, {{2, 3}, CorrectionType::Camera}};
    EXPECT_TRUE(hasRadiometricCorrection(types, {2}));
    EXPECT_FALSE(hasRadiometricCorrection(types, {1, 3}));
    EXPECT_FALSE(hasRadiometricCorrection({}, {1}));
}

TEST(RadiometrySupport, NormalizationAndBandConversions)
{
    BandArrays bands{optical::Matrix<float>::Constant(2, 3, 3.0f)};
    // Each value becomes value x factor + offset, here 3 x 2 + 1 = 7, written back into the same
    // arrays.
    applyNormalization(2.0, 1.0, bands);
    EXPECT_EQ(bands[0](1, 2), 7.0f);
    // a factor of 0 or below the double epsilon gives 0, never offset / factor
    for (double factor : {0.0, 1e-17, -1e-17}) {
        // The call overwrites its input, so the 3 is restored for each factor; otherwise the later
        // rounds would start from the zeros of the first.
        bands[0].setConstant(3.0f);
        applyNormalization(factor, 5.0, bands);
        EXPECT_EQ(bands[0](0, 0), 0.0f) << factor;
        EXPECT_EQ(bands[0](1, 2), 0.0f) << factor;
    }

    std::vector<std::unique_ptr<image::ImageBase>> images;
    auto wide = std::make_unique<image::Image<std::uint16_t>>();
    // Two bands of 2 rows and 3 columns, filled with the largest 16-bit value so that a scaling
    // into [0, 1] would show as 1.
    wide->resize(2, 2, 3, true, 65535.0);
    wide->band(1).pixels(1, 2) = 7;
    images.push_back(std::move(wide));
    auto integers = std::make_unique<image::Image<std::int32_t>>();
    // A signed type with a negative value shows that the conversion does not go through an
    // unsigned type.
    integers->resize(1, 1, 1, true, -5.0);
    images.push_back(std::move(integers));
    const auto arrays = imagesToBandArrays(images);
    ASSERT_EQ(arrays.size(), 2u);
    ASSERT_EQ(arrays[0].size(), 2u);
    EXPECT_EQ(arrays[0][0](0, 0), 65535.0f); // not scaled into [0, 1]
    EXPECT_EQ(arrays[0][1](1, 2), 7.0f);
    EXPECT_EQ(arrays[1][0](0, 0), -5.0f);
    // The way back gives a float image although the source held 16-bit integers; the original
    // pixel type is not restored.
    const auto back = bandArraysToImages({arrays[0]});
    ASSERT_EQ(back.size(), 1u);
    // This has to stop the test on a mismatch, because the static_cast below is valid only for an
    // image of float pixels.
    ASSERT_EQ(back[0]->pixelType(), image::Float32);
    const auto& floats = static_cast<const image::Image<float>&>(*back[0]);
    EXPECT_EQ(floats.bandCount(), 2u);
    EXPECT_EQ(floats.rows(), 2);
    EXPECT_EQ(floats.band(1).pixels(1, 2), 7.0f);
}

TEST(RadiometrySupport, ClearSkyFractionNeedsUtcTimes)
{
    EXPECT_EQ(errorOf([] { clearSkyDirectSunlightFraction({}); }),
              "Clear sky direct sunlight fraction could not be computed, since there is no capture with capture time "
              "in UTC");
    EXPECT_THROW(clearSkyDirectSunlightFraction({timed(1625162400, false), timed(1625162500, false)}),
                 std::runtime_error);
    // minutes round half to even; more than three hours warns, exactly three does not
    const double noon = 1625162400; // 2021-07-01 18:00 UTC, midday over the lake
    const struct {
        // The span is in seconds: 90 is 1.5 minutes and 150 is 2.5, and both round to 2. 10801
        // seconds still prints as 180 minutes but warns, so the limit is tested on the time itself
        // and not on the rounded minutes.
        double span;
        std::string minutes;
        bool warns;
    } cases[] = {{90, "is 2 minutes.", false}, {150, "is 2 minutes.", false}, {10800, "is 180 minutes.", false},
                 {10801, "is 180 minutes.", true}};
    for (const auto& c : cases) {
        LogCapture log(log::Debug);
        // The third image lies 50000 seconds later but is not in UTC, so it must not stretch the
        // logged duration or shift the mean time. For a span of 90 seconds the expected time is
        // noon + 45; for 10801 the half second is cut off.
        const double fraction =
            clearSkyDirectSunlightFraction({timed(noon, true), timed(noon + c.span, true), timed(noon + 50000, false)});
        EXPECT_NE(log.text().find("Acquisition duration relevant to clear sky sun angle correction " + c.minutes),
                  std::string::npos)
            << log.text();
        EXPECT_EQ(log.text().find("more than 3 hours. Clear sky sun angle correction will likely be unreliable.") !=
                      std::string::npos,
                  c.warns)
            << log.text();
        // the mean of the UTC times and of every image's position
        EXPECT_DOUBLE_EQ(fraction, optical::clearSkyDirectFraction(static_cast<std::int64_t>(noon + c.span / 2),
                                                                   {0.8, -1.6}));
    }
}

TEST(RadiometrySupport, PositionAndGridNorthOfACamera)
{
    const auto camera = capture(1, 1, 1);
    const auto photo = photogrammetryInfoOf(*camera, utm15());
    // The camera position came from the same latitude and longitude through the projection, so
    // this is a round trip. The result is in radians and is turned into degrees for the
    // comparison.
    EXPECT_NEAR(photo.location.latitude * 180 / M_PI, kDji35.latitude, 1e-9);
    EXPECT_NEAR(photo.location.longitude * 180 / M_PI, kDji35.longitude, 1e-9);
    // The quaternion is stored as x, y, z, w, so w is at index 3 and not first as in Eigen's
    // constructor.
    EXPECT_EQ(photo.orientation[0], camera->orientation().x());
    EXPECT_EQ(photo.orientation[3], camera->orientation().w());
    // PROJ's meridian convergence at that point is 0.7343 degrees
    const auto system = locationOf(photo.location, utm15());
    // The east axis is given in grid coordinates, so its angle to the grid's x axis is the
    // convergence. The check takes the absolute value and leaves the sign open.
    const double gamma = std::atan2(system.east[1], system.east[0]) * 180 / M_PI;
    EXPECT_NEAR(std::abs(gamma), 0.7343, 5e-4) << gamma;
    // North is east turned a quarter counter-clockwise: (x, y) becomes (-y, x). The two checks
    // together show that the axes stand at right angles and have the right handedness.
    EXPECT_NEAR(system.north[0], -system.east[1], 1e-15);
    EXPECT_NEAR(system.north[1], system.east[0], 1e-15);
    EXPECT_EQ(system.up[2], 1.0);
}

TEST(RadiometryWrapperSetUp, RefusesRunsItCannotCorrect)
{
    {
        RadiometryRun run;
        // Complete sensor data does not help if no image has a type that corrects: set-up refuses
        // the run, as it does an empty one.
        run.add(1, capture(5, 1, 2), CorrectionType::None, cameraSensor);
        EXPECT_EQ(errorOf([&] { run.wrapper(); }), "No radiometric correction to be performed.");
        EXPECT_EQ(errorOf([&] { RadiometryRun{}.wrapper(); }), "No radiometric correction to be performed.");
    }
    {
        RadiometryRun run;
        run.add(1, capture(5, 1, 2), CorrectionType::Camera, cameraSensor);
        // The capture has two files, so index 0 keeps its type and only index 1 is without one.
        // Each image needs its own entry.
        run.radiometry.correctionTypes.erase({5, 1});
        EXPECT_EQ(errorOf([&] { run.wrapper(); }),
                  "Correction type was not provided for image with Rig ID (5) and Camera Index (1)");
    }
    {
        // a disabled camera still needs its types, though its images are not examined
        RadiometryRun run;
        run.add(1, capture(5, 1, 1), CorrectionType::Camera, cameraSensor);
        // Without sensor data this capture would be discarded if it were examined. It is disabled
        // through the returned reference before the wrapper is made.
        run.add(2, capture(6, 2, 1), CorrectionType::SkySensorWithoutAngle, nullptr).disable();
        EXPECT_NO_THROW(run.wrapper());
        run.radiometry.correctionTypes.erase({6, 0});
        EXPECT_NE(errorOf([&] { run.wrapper(); }).find("Rig ID (6)"), std::string::npos);
    }
    {
        RadiometryRun run;
        run.add(1, capture(5, 1, 1), CorrectionType::Camera, cameraSensor);
        // A correction type alone is not enough: an image to be corrected also needs its image
        // info, and a missing one ends set-up with the look-up's error.
        run.infos.clear();
        EXPECT_EQ(errorOf([&] { run.wrapper(); }), "invalid unordered_map<K, T> key");
    }
    {
        RadiometryRun run;
        run.add(1, capture(5, 1, 1), CorrectionType::Camera, cameraSensor);
        ReflectanceTargetObservation target;
        target.imagePath = "5_1_0.tif";
        run.radiometry.reflectanceTargets.emplace(geocamera::RigCameraId{5, 0}, target);
        // The table accepts a second entry under the same key, so the duplicate comes to light
        // only when set-up refuses two targets for one rig camera.
        run.radiometry.reflectanceTargets.emplace(geocamera::RigCameraId{5, 0}, target);
        EXPECT_EQ(errorOf([&] { run.wrapper(); }), "multiple reflectance targets for rig camera");
        run.radiometry.reflectanceTargets.clear();
        // The target's photo is looked up by its path. A path that the run has no data for is an
        // error and is not passed over as if there were no target.
        target.imagePath = "unknown.tif";
        run.radiometry.reflectanceTargets.emplace(geocamera::RigCameraId{5, 0}, target);
        EXPECT_EQ(errorOf([&] { run.wrapper(); }), "invalid unordered_map<K, T> key");
    }
    {
        RadiometryRun run;
        run.add(1, capture(5, 1, 1), CorrectionType::Camera, cameraSensor);
        // A listed parameter file is read during set-up even if no camera in the run has Sequoia
        // data, so an unreadable path stops the run.
        run.radiometry.sequoiaPlusFiles["S1"] = "/no/such/sequoia_therm.dat";
        EXPECT_NE(errorOf([&] { run.wrapper(); }).find("/no/such/sequoia_therm.dat"), std::string::npos);
    }
}

TEST(RadiometryWrapperSetUp, DiscardsImagesThatLackWhatTheirTypeNeeds)
{
    RadiometryRun run;
    // This capture has what its type needs and must stay enabled, which shows that the discards
    // below do not spread to other captures.
    run.add(1, capture(5, 1, 1), CorrectionType::Camera, cameraSensor);
    // type 3 without sun-sensor value and UTC time; the pose is there
    auto& blind = run.add(2, capture(6, 2, 1), CorrectionType::SkySensorWithAnglePoseFromCamera, [] {
        auto sensor = skySensor();
        sensor.sunSensorIrradiance.clear();
        return sensor;
    });
    // the first image of a two-band capture lacks its value, the second does not
    auto& half = run.add(3, capture(7, 3, 2, 1625162400), CorrectionType::SkySensorWithoutAngle, skySensor);
    // The run gave both files the same sensor data; taking the value from the first leaves the
    // second complete. Their shared timestamp gives both a UTC time.
    run.radiometry.sensorInfos["7_3_0.tif"].sunSensorIrradiance.clear();
    LogCapture log(log::Info);
    const auto wrapper = run.wrapper();
    EXPECT_NE(log.text().find("Discarding image 6_2_0.tif with Rig ID '6', Camera index '0' and correction type "
                              "'sky_sensor_with_angle_pose_from_camera' for radiometry correction. Missing:  Sky "
                              "Sensor value UTC time"),
              std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("Discarding image 7_3_0.tif"), std::string::npos);
    EXPECT_EQ(log.text().find("Discarding image 7_3_1.tif"), std::string::npos);
    EXPECT_FALSE(blind.isEnabled());
    // Losing one image disables the whole capture, although its second image has nothing missing.
    EXPECT_FALSE(half.isEnabled());
    EXPECT_TRUE(run.cameras.at(1)->isEnabled());
    // The count is of images that lack data, 6_2_0.tif and 7_3_0.tif. The second image of the half
    // capture is out of use with its camera but is not counted.
    EXPECT_EQ(wrapper->discardedImageCount, 2u);
    // the second image still made its type's sky model, one of measurements in overcast weather
    EXPECT_EQ(wrapper->skyModelKind(CorrectionType::SkySensorWithoutAngle), SkyModelKind::Measurements);
    // The only image of this type was discarded, so there is nothing to build a model from and
    // none is made.
    EXPECT_FALSE(wrapper->skyModelKind(CorrectionType::SkySensorWithAnglePoseFromCamera));
    EXPECT_NE(log.text().find("Creating sky model Measurements for correction type sky_sensor_without_angle"),
              std::string::npos);
    EXPECT_NE(log.text().find("No reflectance targets"), std::string::npos);
    const auto report = wrapper->makeReport();
    // Set-up alone does not count as applied; nothing has been corrected yet.
    EXPECT_FALSE(report.radiometryApplied);
    EXPECT_FALSE(report.reflectanceTargetsUsed);
    EXPECT_EQ(report.discardedImageCount, 2u);
    // The report lists the type of each rig camera, discarded ones included: {5, 0}, {6, 0}, {7,
    // 0} and {7, 1}.
    EXPECT_EQ(report.correctionTypes.size(), 4u);
    EXPECT_EQ(report.correctionTypes.at({6, 0}), "sky_sensor_with_angle_pose_from_camera");
}

TEST(RadiometryWrapperSetUp, SunnyWeatherFitsClearSkyModelsForSunAngleTypes)
{
    const std::int64_t noon = 1625162400; // 2021-07-01 18:00 UTC
    RadiometryRun run;
    // Set before wrapper(), because the choice of sky model is made during construction.
    run.settings.weatherCondition = WeatherCondition::Sunny;
    // Three captures of one rig, a minute apart, give the fit several measurements of one type.
    // They share the type entry {8, 0} but have separate cameras, times and sensor data.
    for (std::uint64_t k = 0; k < 3; ++k)
        run.add(10 + k, capture(8, 10 + k, 1, noon + 60 * static_cast<std::int64_t>(k)),
                CorrectionType::SkySensorWithAnglePoseFromCamera, skySensor);
    run.add(20, capture(9, 20, 1, noon), CorrectionType::SkySensorWithoutAngle, skySensor);
    LogCapture log(log::Info);
    const auto wrapper = run.wrapper();
    EXPECT_EQ(wrapper->skyModelKind(CorrectionType::SkySensorWithAnglePoseFromCamera), SkyModelKind::ClearSky);
    // Sunny weather is not sufficient for a clear sky model: a type that does not use the sun
    // angle still gets one of measurements, in the same run.
    EXPECT_EQ(wrapper->skyModelKind(CorrectionType::SkySensorWithoutAngle), SkyModelKind::Measurements);
    EXPECT_NE(log.text().find("Creating sky model Clear sky for correction type sky_sensor_with_angle_pose_from_camera"),
              std::string::npos)
        << log.text();
    EXPECT_EQ(wrapper->discardedImageCount, 0u);
}

TEST(RadiometryWrapperCorrection, CorrectsDigitalNumbersAndCounts)
{
    RadiometryRun run;
    run.add(1, capture(5, 1, 2), CorrectionType::Camera, cameraSensor);
    run.add(2, capture(6, 2, 1), CorrectionType::None, cameraSensor);
    // The factor and offset would turn the digital number 3 into 0.253. The expected 240 = 3 x 80
    // holds only if the correction works on the digital number itself, whatever normalization the
    // camera has.
    run.infos[{5, 1}].normalization = 0.001;
    run.infos[{5, 1}].offset = 0.25;
    const auto wrapper = run.wrapper();

    // f^2 / (t x sensitivity x ISO) = 80 per digital number
    std::vector<BandArrays> images{{optical::Matrix<float>::Constant(2, 2, 7.0f)},
                                   {optical::Matrix<float>::Constant(2, 2, 3.0f)}};
    LogCapture log(log::Debug);
    // The position of a name in the list is its camera index, so names and images have to be in
    // the same order. The arrays are corrected in place.
    wrapper->correctCapture(5, {"5_1_0.tif", "5_1_1.tif"}, images);
    EXPECT_FLOAT_EQ(images[0][0](0, 0), 560.0f);
    EXPECT_NEAR(images[1][0](1, 1), 240.0f, 0.01f); // 3 x 0.001 + 0.25, told so: 3 digital numbers
    EXPECT_NE(log.text().find("Corrected 5_1_1.tif with type camera"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Normalization: 0.001 offset 0.25"), std::string::npos);
    EXPECT_NE(log.text().find("No reflectance target"), std::string::npos);
    // One is counted per corrected image, not per capture.
    EXPECT_EQ(wrapper->correctedImageCount.load(), 2u);

    // type none: untouched, not counted
    BandArrays plain{optical::Matrix<float>::Constant(1, 1, 9.0f)};
    // Type none returns before any sensor data is needed and leaves both the pixels and the count
    // alone.
    wrapper->correctImage({6, 0}, "6_2_0.tif", plain);
    EXPECT_EQ(plain[0](0, 0), 9.0f);
    EXPECT_EQ(wrapper->correctedImageCount.load(), 2u);
    // A rig camera without a correction type fails at the look-up, with a different message from
    // that of a known camera whose file has no sensor data, tested next.
    EXPECT_EQ(errorOf([&] { wrapper->correctImage({99, 0}, "x.tif", plain); }), "invalid unordered_map<K, T> key");
    // an image whose sensor data never arrived
    {
        LogCapture warnings(log::Warning);
        EXPECT_EQ(errorOf([&] { wrapper->correctImage({5, 0}, "elsewhere.tif", plain); }),
                  "Radiometric correction failed");
        EXPECT_NE(warnings.text().find("Cannot radiometrically correct elsewhere.tif: Missing information"),
                  std::string::npos);
    }
    // The two failed calls and the one of type none left the count at the two images corrected
    // above.
    const auto report = wrapper->makeReport();
    EXPECT_TRUE(report.radiometryApplied);
    EXPECT_EQ(report.correctedImageCount, 2u);
    EXPECT_EQ(report.correctionTypes.at({6, 0}), "none");
    EXPECT_EQ(report.correctionTypes.at({5, 1}), "camera");

    // the loader's form gives float images
    CaptureImages loaded;
    auto photo = std::make_unique<image::Image<std::uint16_t>>();
    // One band of 3 rows and 4 columns, holding the same digital numbers 7 and 3 as the arrays
    // above, so the same results are expected.
    photo->resize(1, 3, 4, true, 7.0);
    loaded.push_back(std::move(photo));
    auto second = std::make_unique<image::Image<std::uint16_t>>();
    second->resize(1, 3, 4, true, 3.0);
    loaded.push_back(std::move(second));
    // The corrector is given the plain pointer, so the wrapper has to live as long as the
    // corrector is used. The loaded images are moved in and new ones come back, since the 16-bit
    // pixels cannot hold the corrected values.
    const auto corrected = captureCorrector(wrapper.get())(*run.cameras.at(1), std::move(loaded));
    ASSERT_EQ(corrected.size(), 2u);
    ASSERT_EQ(corrected[0]->pixelType(), image::Float32);
    EXPECT_NEAR(static_cast<const image::Image<float>&>(*corrected[1]).band(0).pixels(2, 3), 240.0f, 0.01f);
}

TEST(RadiometryWrapperCorrection, SequoiaPlusNeedsOneNamedBandAndASerialNumber)
{
    const auto sequoia = [] {
        auto sensor = cameraSensor();
        // This calibration record is what brings the Sequoia+ rules into play for both captures.
        sensor.cameraCalibration = optical::SequoiaCalibration{2, std::nullopt, 1.0f};
        return sensor;
    };
    RadiometryRun run;
    run.add(1, capture(5, 1, 1), CorrectionType::Camera, sequoia);
    auto twoBands = capture(6, 2, 1);
    auto lenses = twoBands->cameras();
    // The second band goes into the same lens, so one file now holds two bands. Lenses and size
    // are set before twoBands is moved into the run, which leaves it null.
    lenses[0].bands.push_back(image::BandInfo(image::BandType::Nir, 790, 40, "NIR"));
    twoBands->setCameras(lenses, 200, 200);
    run.add(2, std::move(twoBands), CorrectionType::Camera, sequoia);
    // Only rig 5 gets a serial number. Rig 6 has neither a single band nor a serial number, yet
    // set-up accepts it; the error comes when its image is corrected.
    run.infos[{5, 0}].serialNumber = "PI04";
    const auto wrapper = run.wrapper();
    // no parameters for that serial number: corrected without them
    BandArrays bands{optical::Matrix<float>::Constant(1, 1, 7.0f)};
    EXPECT_NO_THROW(wrapper->correctImage({5, 0}, "5_1_0.tif", bands));
    BandArrays pair{optical::Matrix<float>::Constant(1, 1, 7.0f), optical::Matrix<float>::Constant(1, 1, 7.0f)};
    EXPECT_EQ(errorOf([&] { wrapper->correctImage({6, 0}, "6_2_0.tif", pair); }), "Missing information for Sequoia+");
}

TEST(RadiometryComposition, AFailedSetUpEndsTheRunBeforeAnyTile)
{
    auto camera = capture(5, 1, 1);
    camera->setPose(true, camera->position(), camera->orientation());
    ComposeImageRequest request;
    request.run.cameras = {{1, camera.get()}};
    request.run.orthoPath = (std::filesystem::temp_directory_path() / "radiometry_failed_ortho.tif").string();
    // A file left by an earlier run would spoil the later check that this run wrote none.
    std::filesystem::remove(request.run.orthoPath);
    request.bboxMin = camera->position().head<2>() - Eigen::Vector2d(50, 50);
    request.bboxMax = camera->position().head<2>() + Eigen::Vector2d(50, 50);
    request.gsd = 1.0;
    request.crs = "EPSG:32615";
    request.useDsm = false;
    request.radiometricCorrection.enabled = true;
    // a camera type without the sensor's inputs: set-up fails at the sky model of its type
    request.radiometryInfo.correctionTypes[{5, 0}] = CorrectionType::Camera;
    // The unreadable parameter file is what ends the set-up, as the log text below shows. It does
    // so for the whole run, not for one camera.
    request.radiometryInfo.sequoiaPlusFiles["S"] = "/no/such/file.dat";
    request.imageInfos[{5, 0}] = ImageInfo{1.0, 0.0, image::UInt16, std::nullopt};
    // a second capture lacks its sun-sensor value: discarded before the set-up fails
    auto blind = capture(6, 2, 1, 1625162400);
    request.run.cameras[2] = blind.get();
    request.radiometryInfo.correctionTypes[{6, 0}] = CorrectionType::SkySensorWithoutAngle;
    // Camera data without a sun-sensor value: the entry exists, so the image is discarded for the
    // missing value.
    request.radiometryInfo.sensorInfos["6_2_0.tif"] = cameraSensor();
    request.imageInfos[{6, 0}] = ImageInfo{1.0, 0.0, image::UInt16, std::nullopt};
    StitchingReport report;
    RadiometryReport radiometry;
    LogCapture log(log::Error);
    // The exception from the wrapper's set-up does not leave the compose call: it is logged as an
    // error and returned as a status.
    EXPECT_EQ(composeWith(request, report, radiometry), static_cast<int>(Status::RadiometryFailed));
    EXPECT_NE(log.text().find("Error creating radiometry object: Unable to read parameter file: "), std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("/no/such/file.dat"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(request.run.orthoPath));
    // The radiometry report is filled from a finished wrapper, so after a failed set-up it is
    // still empty.
    EXPECT_TRUE(radiometry.correctionTypes.empty());
    // Discards made before the failure are not undone, so a caller that uses the cameras again
    // finds this one disabled.
    EXPECT_FALSE(blind->isEnabled()); // stays discarded
    EXPECT_TRUE(camera->isEnabled());
    request.run.cameras.erase(2);
    // switched off: no wrapper, the run goes on (and fails later for want of a mesh, which is fine here)
    request.radiometricCorrection.enabled = false;
    // Only the status is compared: any other outcome shows that the unreadable file was not
    // touched with the correction switched off.
    EXPECT_NE(composeWith(request, report, radiometry), static_cast<int>(Status::RadiometryFailed));
}

// The maker's sample panel capture as a custom reflectance target: the NIR band's panel square
// (columns 660-839, rows 490-669) at the nominal reflectance 0.61. The loaders hand the file's
// values; the rig camera's normalization is one the run gives it (the 16-bit range, a range with a
// lower bound), and the panel reads its reflectance under each.
TEST(RadiometryRealData, MicaSensePanelAsACustomTarget)
{
    TILLORA_REQUIRE_SHARED_DATA(panel, "micasense_rededge/IMG_0000_4.tif");
    const std::string path = panel.string();
    kwarel::radiometry::ImageInfo image;
    image.pixelType = 2; // 16-bit
    image.width = 1280;
    image.height = 960;
    image.bandCount = 1;
    image.bands = {{std::string("NIR"), 840u, 40u}};
    const auto view = kwarel::ioimage::metadata::readMetadata(path);
    const auto sensor = optical::readSensorInfo(view, image, {});

    // The first pair maps 0..65535 to [0, 1]. The second maps 1000..65535: 1000 / 64535 - 1000 /
    // 64535 = 0 and 65535 / 64535 - 1000 / 64535 = 1. Both must lead to the same reflectance,
    // because the correction is fed digital numbers.
    const struct {
        double normalization, offset;
    } loadings[] = {{1.0 / 65535.0, 0.0}, {1.0 / 64535.0, -1000.0 / 64535.0}};
    for (const auto& loading : loadings) {
        SCOPED_TRACE(loading.normalization);
        // one capture of the run: the panel photo itself, under the camera correction
        std::vector<geocamera::PlacedRigCamera> lenses{pinholeLens()};
        // The lens takes the size of the photo, 960 rows by 1280 columns, so that it describes the
        // file it is used for.
        lenses[0].rows = 960;
        lenses[0].cols = 1280;
        lenses[0].bands = {image::BandInfo(image::BandType::Nir, 840, 40, "NIR")};
        const auto position = utm15().latLngToMeters(kDji35);
        auto camera = std::make_unique<geocamera::GeolocatedCamera>(
            std::vector<std::unique_ptr<image::ImageBase>>{}, lenses, 1400.0, 960, 1280,
            Eigen::Vector3d(position.x(), position.y(), 100), Eigen::Quaterniond::Identity(),
            std::vector<std::string>{path}, std::vector<image::BandInfo>{lenses[0].bands[0]}, image::UInt16, 3, 1, 0, 0,
            "", "RedEdge");
        RadiometryRun run;
        // The lambda refers to a local, which is fine because add() calls it at once and stores
        // only the result.
        run.add(1, std::move(camera), CorrectionType::Camera, [&] { return sensor; });
        run.infos[{3, 0}].normalization = loading.normalization;
        run.infos[{3, 0}].offset = loading.offset;

        ReflectanceTargetObservation target;
        target.imagePath = path;
        target.imageInfo = image;
        kwarel::reflectancetarget::ReflectArea area;
        // Corners are (column, row) pairs and the last pixel is included: 660 to 839 is 180
        // columns and 490 to 669 is 180 rows, the block averaged at the end.
        area.pixelPolygon = {{660, 490}, {839, 490}, {839, 669}, {660, 669}};
        // Reflectances are keyed by centre wavelength and width. The key 840, 40 is that of the
        // photo's band above.
        area.reflectance =
            kwarel::reflectancetarget::BandReflectanceTable{{kwarel::radiometry::BandKey{840, 40}, 0.61f}};
        target.target.reflectAreas = {area};
        run.radiometry.reflectanceTargets.emplace(geocamera::RigCameraId{3, 0}, target);

        LogCapture log(log::Notice);
        const auto wrapper = run.wrapper();
        // The sensitivities are stored under the rig camera's key, one for each band of its
        // images.
        const auto& sensitivity = wrapper->targetSensitivities.at({3, 0});
        ASSERT_EQ(sensitivity.size(), 1u);
        EXPECT_GT(sensitivity[0], 0.0);
        EXPECT_NE(
            log.text().find("Using reflectance target " + path + " of type custom for 3,0: Reflect area [ (660, 490) "),
            std::string::npos)
            << log.text();
        EXPECT_NE(log.text().find(", nominal reflectance [ 0.61 ]"), std::string::npos);
        EXPECT_TRUE(wrapper->makeReport().reflectanceTargetsUsed);

        // the photo, as the loaders read it, corrected with that sensitivity reads the panel's
        // reflectance on the panel
        auto bands = kwarel::ioimage::converters::readScaledBands(path, {1.0, 0.0});
        // The bands were read with factor 1 and offset 0, so these are the file's own numbers. The
        // photo that gave the sensitivity is corrected with it, which closes the circle: the panel
        // has to come back at its nominal value.
        wrapper->correctImage({3, 0}, path, bands);
        // Eigen's block takes the row first, so the start is (490, 660), the reverse of the
        // polygon's column and row.
        const double mean = bands[0].block(490, 660, 180, 180).cast<double>().mean();
        EXPECT_NEAR(mean, 0.61, 0.01);
    }
}

namespace {

// One band file of the maker's sample: its radiometric records as the program reads them, and what
// the maker's published procedure needs (calibration a1..a3, vignetting polynomial and centre).
struct MakerBand {
    kwarel::radiometry::ImageInfo image;
    optical::SensorInfo sensor;
    radiometry_test::PublishedCalibration published;
};

MakerBand readMakerBand(const std::string& path)
{
    const auto view = kwarel::ioimage::metadata::readMetadata(path);
    MakerBand band;
    band.image.pixelType = 2; // 16-bit
    band.image.width = 1280;
    band.image.height = 960;
    band.image.bandCount = 1;
    // The file gives wavelength and width as real numbers; they are rounded to whole ones because
    // the band keys, which the test builds from them again, are integers.
    band.image.bands = {{view.getOptionalString("Xmp.Camera.BandName"),
                         static_cast<std::uint32_t>(std::lround(view.get<double>("Xmp.Camera.CentralWavelength"))),
                         static_cast<std::uint32_t>(std::lround(view.get<double>("Xmp.Camera.WavelengthFWHM")))}};
    // Comes after the band list is filled, since the reader is handed the image description along
    // with the metadata.
    band.sensor = optical::readSensorInfo(view, band.image, {});
    auto& published = band.published;
    // Taken from the program's sensor record, so both procedures work with the same exposure and
    // gain, and a difference between them comes from elsewhere.
    published.iso = band.sensor.iso;
    published.exposureTime = band.sensor.exposureTime;
    published.calibration = view.get<std::vector<double>>("Xmp.MicaSense.RadiometricCalibration");
    // The file stores the coefficients as text. They are converted one by one in their order,
    // which carries the power each belongs to.
    for (const auto& text : view.get<std::vector<std::string>>("Xmp.Camera.VignettingPolynomial"))
        published.vignetting.push_back(std::stod(text));
    const auto center = view.get<std::vector<std::string>>("Xmp.Camera.VignettingCenter");
    published.centerX = std::stod(center[0]);
    published.centerY = std::stod(center[1]);
    return band;
}

// The program's own 8-bit grey image of a band file, for the panel detection.
kwarel::reflectancetarget::GreyImage greyOf(const optical::Matrix<float>& dn)
{
    // Stretches the image so that its lowest value becomes 0 and its highest 255: with a range of
    // 1000 to 5000, the value 2000 gives 1000 x 255 / 4000 = 63.75, rounded to 64. The lower limit
    // of 1 on the range keeps a flat image from dividing by zero; it becomes 0 throughout.
    const float low = dn.minCoeff(), high = dn.maxCoeff();
    return ((dn.array() - low) * (255.0f / std::max(high - low, 1.0f))).round().cwiseMax(0.0f).cwiseMin(255.0f).cast<std::uint8_t>().matrix();
}

} // namespace

// The maker's panel capture, band by band, through the correction stitching applies: the panel the
// program detects in the band (band parallax moves it) with the panel's reflectance factor of the
// maker's tutorial calibrates the camera correction; the corrected photo then reads that factor on
// the panel and agrees pixel by pixel with the maker's published procedure scaled by the same
// panel (radiance with black level, vignetting, exposure-line and gain terms), within 2 %.
TEST(RadiometryRealData, RedEdgePanelCaptureMatchesThePublishedProcedureInEveryBand)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    struct Band {
        int index;
        image::BandType type;
        float reflectance;  // README: the tutorial's panel values
    };
    const Band bands[] = {{1, image::BandType::Blue, 0.67f},
                          {2, image::BandType::Green, 0.69f},
                          {3, image::BandType::Red, 0.68f},
                          {4, image::BandType::Nir, 0.61f},
                          {5, image::BandType::RedEdge, 0.67f}};
    const kwarel::SensorDescription sensorDescription = radiometry_test::rededgeSensor();

    for (const auto& b : bands) {
        SCOPED_TRACE("band " + std::to_string(b.index));
        const std::string path = (folder / ("IMG_0000_" + std::to_string(b.index) + ".tif")).string();
        const MakerBand file = readMakerBand(path);
        // Factor 1 and offset 0 leave the digital numbers unscaled. They feed the detection, the
        // correction and the published procedure alike.
        const auto dn = kwarel::ioimage::converters::readScaledBands(path, {1.0, 0.0});
        ASSERT_EQ(dn.size(), 1u);

        const auto detected = kwarel::reflectancetarget::detectTarget(
            sensorDescription, kwarel::camera::GlobalShutterParameters{}, greyOf(dn[0]));
        // Alternative 1 is the found target. Stopping here for any other keeps std::get below from
        // throwing.
        ASSERT_EQ(detected.index(), 1u) << "no panel";
        const auto& found = std::get<kwarel::reflectancetarget::TargetObservation>(detected);
        ASSERT_FALSE(found.reflectAreas.empty());
        const auto polygon = found.reflectAreas[0].pixelPolygon;
        ASSERT_EQ(polygon.size(), 4u);

        std::vector<geocamera::PlacedRigCamera> lenses{pinholeLens()};
        lenses[0].rows = 960;
        lenses[0].cols = 1280;
        // The band table has these values because readMakerBand fills them. They are made signed
        // for BandInfo and unsigned again for the BandKey below, so both name the same band.
        const auto wavelength = static_cast<std::int32_t>(*file.image.bands[0].centralWavelength);
        const auto fwhm = static_cast<std::int32_t>(*file.image.bands[0].fwhm);
        lenses[0].bands = {image::BandInfo(b.type, wavelength, fwhm, *file.image.bands[0].name)};
        const auto position = utm15().latLngToMeters(kDji35);
        auto camera = std::make_unique<geocamera::GeolocatedCamera>(
            std::vector<std::unique_ptr<image::ImageBase>>{}, lenses, 1466.0, 960, 1280,
            Eigen::Vector3d(position.x(), position.y(), 2), Eigen::Quaterniond::Identity(),
            std::vector<std::string>{path}, std::vector<image::BandInfo>{lenses[0].bands[0]}, image::UInt16, 6, 1, 0, 0,
            "", "RedEdge");
        RadiometryRun run;
        run.add(1, std::move(camera), CorrectionType::Camera, [&] { return file.sensor; });
        ReflectanceTargetObservation target;
        target.imagePath = path;
        target.imageInfo = file.image;
        // The detected type is kept, but the areas are replaced by one that joins the detected
        // outline with the tutorial's reflectance for this band.
        target.target.type = found.type;
        kwarel::reflectancetarget::ReflectArea area;
        area.pixelPolygon = polygon;
        area.reflectance = kwarel::reflectancetarget::BandReflectanceTable{
            {kwarel::radiometry::BandKey{static_cast<std::uint32_t>(wavelength), static_cast<std::uint32_t>(fwhm)},
             b.reflectance}};
        target.target.reflectAreas = {area};
        run.radiometry.reflectanceTargets.emplace(geocamera::RigCameraId{6, 0}, target);

        const auto wrapper = run.wrapper();
        ASSERT_TRUE(wrapper->makeReport().reflectanceTargetsUsed);
        // A copy, because the correction overwrites its input and the published procedure further
        // down still needs the raw numbers.
        auto corrected = dn;
        wrapper->correctImage({6, 0}, path, corrected);
        const optical::Matrix<float> ours = corrected[0];

        // The same ring is used for both images, so the two panel means cover the same pixels.
        const auto ring = optical::closedRing(polygon);
        const double panelMean = optical::areaStatistics(ring, ours, {}).mean;
        EXPECT_NEAR(panelMean, b.reflectance, 0.02 * b.reflectance);
        const optical::Matrix<float> radiance = radiometry_test::publishedRadiance(file.published, dn[0]);
        const double panelRadiance = optical::areaStatistics(ring, radiance, {}).mean;
        // Scales the radiance so that its panel mean equals the nominal reflectance. Agreement on
        // the panel is thus given; what the loop tests is the rest of the image, where black
        // level, vignetting and the exposure line vary.
        const optical::Matrix<double> reference = radiance.cast<double>() * (b.reflectance / panelRadiance);
        std::size_t valid = 0, outside = 0;
        for (Eigen::Index i = 0; i < reference.size(); ++i) {
            // Both matrices come from the same matrix template and have the same size, so one
            // running index means the same pixel in each.
            const float value = ours.data()[i];
            // Pixels without a result are left out, and so are those with a reference of zero or
            // less, for which a tolerance of 2 % has no meaning.
            if (std::isnan(value) || reference.data()[i] <= 0.0) continue;
            ++valid;
            if (std::abs(value - reference.data()[i]) > 0.02 * reference.data()[i]) ++outside;
        }
        // At least 90 % of the 1228800 pixels, more than 1105920, must have been compared. Without
        // this the next check would also pass if nearly everything had been skipped.
        EXPECT_GT(valid, 1280u * 960u * 9 / 10);
        EXPECT_EQ(outside, 0u);
    }
}

TEST(RadiometrySupport, CorrectionDescriptionText)
{
    optical::RadiometricCorrectionInput inputs;
    inputs.sensorInfo.darkCurrent = {optical::Matrix<std::int32_t>::Constant(1, 2, 3)};
    optical::RadialVignetting radial;
    // Gives the coefficients 1 and 2. The vector is a column, which Eigen prints with one number
    // per line, hence the line break after "poly 1" in the expected text.
    radial.coefficients = Eigen::VectorXf::LinSpaced(2, 1.0f, 2.0f);
    radial.centerX = 10;
    radial.centerY = 20;
    inputs.sensorInfo.vignetting = radial;
    inputs.sensorInfo.cameraCalibration = optical::MicaSenseCalibration{0.5f, 0.25f};
    {
        LogCapture log(log::Debug);
        logCorrectionDescription(inputs, 2.0, 1.0, "IMG_1.tif", CorrectionType::Camera);
        // Fields that were not set appear with their starting values, and empty lists as "[ ]", so
        // the description keeps its form whatever data an image has.
        EXPECT_NE(log.text().find("Corrected IMG_1.tif with type camera\nISO 1 exposure 0 f-num 1 sensitivity [ ]\n"
                                  "Sun value [ ] exposure 0 sensitivity [ ]\nNormalization: 2 offset 1\n"
                                  "Dark current [ 3 3 ]\nVignetting: Radial polynomial center 10 20 poly 1\n2\n"
                                  "MicaSense model: 0.5 0.25\nNo reflectance target\n"),
                  std::string::npos)
            << log.text();
    }
    // Sequoia+ with its parameters: no dark current or vignetting, the gain replaces the sensitivities
    optical::SequoiaPlusParameters parameters;
    parameters.sensitivityScale = 0.75;
    // The inputs hold only a pointer, so parameters has to stay alive until it is reset to null
    // further down.
    inputs.sequoiaPlusParameters = &parameters;
    // The calibration's own gain of 1.5 is set as well, to show that the parameters come first:
    // the text names the parameter file and not this gain.
    inputs.sensorInfo.cameraCalibration = optical::SequoiaCalibration{2, std::nullopt, 1.5f};
    inputs.targetSensitivity = {0.5, 0.25};
    {
        LogCapture log(log::Debug);
        logCorrectionDescription(inputs, 1.0, 0.0, "S.tif", CorrectionType::Camera);
        EXPECT_NE(log.text().find(" sensitivity 0.75\n"), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("Normalization: 1 offset 0\n"
                                  "Sequoia+ with sequoia_therm.dat\nReflectance target derived sensitivity [ 0.5 0.25 ]\n"),
                  std::string::npos)
            << log.text();
    }
    // Without parameters the description falls back to the calibration's gain. The dark current
    // line returns, now empty, while a vignetting of monostate writes no line.
    inputs.sequoiaPlusParameters = nullptr;
    inputs.sensorInfo.vignetting = std::monostate{};
    inputs.sensorInfo.darkCurrent.clear();
    {
        LogCapture log(log::Debug);
        logCorrectionDescription(inputs, 1.0, 0.0, "S.tif", CorrectionType::Camera);
        EXPECT_NE(log.text().find("Normalization: 1 offset 0\n"
                                  "Dark current [ ]\nSequoia+ with g_E 1.5\nReflectance target derived sensitivity [ 0.5 0.25 ]\n"),
                  std::string::npos)
            << log.text();
    }
    // above DEBUG nothing is written
    LogCapture quiet(log::Info);
    logCorrectionDescription(inputs, 1.0, 0.0, "S.tif", CorrectionType::Camera);
    EXPECT_EQ(quiet.text().find("Corrected S.tif"), std::string::npos);
}

TEST(RadiometryWrapperSetUp, ImagesTheSkyModelCannotUseDisableTheirCameras)
{
    const std::int64_t night = 1625119200; // 2021-07-01 06:00 UTC, 1 am over the lake
    const std::int64_t noon = 1625162400;
    RadiometryRun run;
    // Both captures belong to rig 8 and share one type entry, so the time is what sets them apart.
    // The data is complete, which takes both past the check for missing information and on to the
    // sky model.
    auto& dark = run.add(4, capture(8, 4, 1, night), CorrectionType::SkySensorWithAnglePoseFromCamera, skySensor);
    auto& lit = run.add(5, capture(8, 5, 1, noon), CorrectionType::SkySensorWithAnglePoseFromCamera, skySensor);
    LogCapture log(log::Warning);
    const auto wrapper = run.wrapper();
    // The index in the message is the capture's key in the camera map, 4, and not its camera index
    // in the rig, which is 0.
    EXPECT_NE(log.text().find("Discarding geocamera with index 4 during sky model creation. Warning: Sun below horizon"),
              std::string::npos)
        << log.text();
    EXPECT_FALSE(dark.isEnabled());
    // Only the capture in the dark is disabled; another capture of the same rig and type stays in
    // use.
    EXPECT_TRUE(lit.isEnabled());
    // Images refused while the sky model is made go into the same count as those discarded for
    // missing data.
    EXPECT_EQ(wrapper->discardedImageCount, 1u);
}
