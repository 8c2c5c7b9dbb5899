/*
 * Tests the steps that prepare photos for radiometric correction. Pixel ranges become a scale and
 * an offset, captures and their metadata become information and inputs per rig camera, and
 * reflectance target searches are run and logged. Metadata is looked up by image uid and the
 * collected data by rig and camera index; a uid without its entry makes the call throw instead of
 * being passed over. The last test reads a real flight and takes exiftool's output as the
 * reference, while the others use hand-made values.
 */
#include "pipeline/RadiometricInputs.h"

#include "pipeline/GraphBuilderImpl.h"

#include "../../stitching/tests/LogCapture.h"

#include "RedEdgeCaptures.h"
#include "radiometry/SensorInfoReader.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>

using namespace corv;
using namespace corv::pipeline;
namespace cc = kwarel::cameracreation;
namespace optical = kwarel::radiometry::optical;
using kwarel::ioimage::PixelType;

TEST(RadiometricInputs, LinearTransformationOfPixelRanges)
{
    const auto properties = [](PixelType type) {
        kwarel::ioimage::BasicImageProperties p;
        p.pixelType = type;
        p.width = 10;
        p.height = 10;
        p.channels = 1;
        return p;
    };
    // The result maps the range's minimum to 0 and its maximum to 1: scale is 1 / (maximum -
    // minimum) and offset is -minimum * scale.
    EXPECT_EQ(linearTransformation(properties(PixelType::UInt16), cc::PixelRangeConfig{0, 65535}),
              std::make_pair(1.0 / 65535.0, 0.0));
    // A range of zero width has no such scale; the pair 0, 0 is returned for it, so every pixel
    // becomes 0.
    EXPECT_EQ(linearTransformation(properties(PixelType::UInt16), cc::PixelRangeConfig{100, 100}),
              std::make_pair(0.0, 0.0));
    const auto [scale, offset] = linearTransformation(properties(PixelType::UInt8), cc::PixelRangeConfig{10, 20});
    EXPECT_DOUBLE_EQ(scale * 10 + offset, 0.0);
    EXPECT_DOUBLE_EQ(scale * 20 + offset, 1.0);
    {
        LogCapture log(log::Warning);
        // Without a fixed range the pixel type decides: 12 bits reach 4095, so the scale is 1/4095
        // and the offset 0.
        EXPECT_EQ(linearTransformation(properties(PixelType::UInt12), cc::DynamicRangeConfig{}),
                  std::make_pair(1.0 / 4095.0, 0.0));
        EXPECT_NE(log.text().find("dynamic pixel range not supported, using estimated parameters"), std::string::npos);
    }
    try {
        linearTransformation(properties(PixelType::Float32), cc::PixelRangeConfig{0, 1});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Error while obtaining linear transformation. Float32 datasets are not supported currently.");
    }
}

// Each rig camera is described by the first capture of its rig: its transformation, serial number
// and its own pixel range (a dynamic one without bounds, the estimate only in the transformation).
TEST(RadiometricInputs, ImageInfoOfTheFirstCaptureOfEachRig)
{
    // Builds a capture with one image per range. The uids count up from firstUid, and an image's
    // place in the list is its camera index in the rig.
    const auto capture = [](std::uint64_t rig, std::uint64_t firstUid, const std::string& serial,
                            std::vector<cc::RangeConfig> ranges) {
        GraphBuilderImpl::Capture c;
        c.rigId = rig;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            cc::CaptureImage image;
            image.imageUid = firstUid + i;
            image.modelInfo.serialNumber = serial;
            image.description.pixelType = static_cast<int>(PixelType::UInt12);
            image.description.pixelRange = ranges[i];
            c.capture.images.push_back(image);
        }
        return c;
    };
    // The second capture of rig 4 has another serial number and other ranges, so a later capture
    // that overwrote the first would show up below.
    CaptureQueue pending{capture(4, 10, "first", {cc::PixelRangeConfig{100, 1100}, cc::DynamicRangeConfig{0.5f}}),
                         capture(4, 20, "second", {cc::PixelRangeConfig{0, 10}, cc::PixelRangeConfig{0, 10}}),
                         capture(9, 30, "other", {cc::PixelRangeConfig{0, 4095}})};
    std::unordered_map<std::uint64_t, ImageMetadataEntry> metadata;
    for (std::uint64_t uid : {10, 11, 20, 21, 30})
        metadata[uid].properties.pixelType = PixelType::UInt12;
    LogCapture log(log::Warning);
    const auto infos = buildImageInfoMap(pending, metadata);
    ASSERT_EQ(infos.size(), 3u);
    // For 100 to 1100 the scale is 1/1000 and the offset -100/1000 = -0.1. The dynamic range
    // reports 0, 0 and kind 0, yet has the scale 1/4095 of its pixel type.
    const struct {
        std::uint64_t rig, camera;
        std::string serial;
        float minimum, maximum;
        int kind;
        double scale, offset;
    } cases[] = {{4, 0, "first", 100, 1100, 1, 1.0 / 1000.0, -0.1},
                 {4, 1, "first", 0, 0, 0, 1.0 / 4095.0, 0.0},
                 {9, 0, "other", 0, 4095, 1, 1.0 / 4095.0, 0.0}};
    for (const auto& c : cases) {
        const auto& info = infos.at({c.rig, c.camera});
        EXPECT_EQ(info.serialNumber, c.serial) << c.rig << "," << c.camera;
        EXPECT_EQ(info.rangeMinimum, c.minimum) << c.rig << "," << c.camera;
        EXPECT_EQ(info.rangeMaximum, c.maximum) << c.rig << "," << c.camera;
        EXPECT_EQ(info.rangeKind, c.kind) << c.rig << "," << c.camera;
        EXPECT_DOUBLE_EQ(info.normalization, c.scale) << c.rig << "," << c.camera;
        EXPECT_NEAR(info.offset, c.offset, 1e-12) << c.rig << "," << c.camera;
    }
    EXPECT_NE(log.text().find("dynamic pixel range not supported, using estimated parameters"), std::string::npos);

    // Image 30 is the sole image of rig 9; without its metadata the whole call throws rather than
    // leaving the rig out.
    metadata.erase(30);
    EXPECT_THROW(buildImageInfoMap(pending, metadata), std::out_of_range);
}

// The argument is a set of bits: 13 is 8 + 4 + 1 and lists three names joined by commas, 2 is a
// single bit with one name, and 0 gives an empty text.
TEST(RadiometricInputs, MissingInformationNames)
{
    EXPECT_EQ(missingInformationText(0), "");
    EXPECT_EQ(missingInformationText(2), "sky sensor orientation");
    EXPECT_EQ(missingInformationText(13), "sky sensor value, DLS2 direct/scattered irradiance, time in UTC");
}

TEST(RadiometricInputs, ReflectanceTargetLog)
{
    const auto record = [](std::uint64_t uid, const std::string& path, optical::TargetResult outcome,
                           optical::CorrectionType type = optical::CorrectionType::Camera) {
        optical::TargetImageCandidate r;
        r.cameraUid = uid;
        r.imagePath = path;
        r.targetResult = std::move(outcome);
        r.correctionType = type;
        r.imageInfo.bandCount = 1;
        return r;
    };
    optical::TargetSuccess found;
    found.observation.type = optical::ReflectanceTargetType::MicaSense;
    // The four records cover four outcomes: nothing found, failed, found and not examined. The
    // empty state, monostate, stands for the last and is logged as skipped, with what its
    // correction type still lacks.
    const TargetResults results{
        {record(7, "/a/1.tif", optical::TargetFailure{optical::ReflectanceTargetFailureReason::NoTargetDetected, ""}),
         record(7, "/a/2.tif", optical::TargetFailure{optical::ReflectanceTargetFailureReason::BadlyExposed, ""})},
        {record(8, "/a/3.tif", found), record(8, "/a/4.tif", std::monostate{},
                                              optical::CorrectionType::SkySensorWithProvidedIlluminationModel)}};
    const CameraTable cameras{{7, {0, 1}}, {8, {2, 0}}};
    LogCapture log(log::Notice);
    logReflectanceTargets(results, cameras);
    const std::string text = log.text();
    for (const char* line : {"Reflectance targets:", "Rig 0,1 /a/1.tif: no target detected",
                             "Rig 0,1 /a/2.tif failed: The target is badly exposed.",
                             "Rig 2,0 /a/3.tif detected target of type MicaSense",
                             "Rig 2,0 /a/4.tif skipped\n - is missing the following information in order to be compatible "
                             "with the correction type sky_sensor_with_provided_illumination_model: DLS2 "
                             "direct/scattered irradiance, time in UTC"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Uid 8 has records but no place in this table, which is an error and not a skipped group.
    EXPECT_THROW(logReflectanceTargets(results, {{7, {0, 1}}}), std::out_of_range);
}

// Records whose inputs fail the package's checks become "invalid input" failures; a progress
// answer of false stops before the next image, which stays unexamined ("skipped").
TEST(RadiometricInputs, TargetDetectionRunAndCancel)
{
    const auto candidate = [](std::uint64_t uid, const std::string& path) {
        optical::TargetImageCandidate r;
        r.cameraUid = uid;
        r.imagePath = path;
        r.imageInfo.bandCount = 3; // no band list: the inputs are refused
        return r;
    };
    TargetResults results{{candidate(7, "/a/1.tif"), candidate(7, "/a/2.tif")}, {candidate(8, "/a/3.tif")}};
    std::vector<float> fractions;
    LogCapture log(log::Notice);
    // The first answer is true and the second false, so one image is examined and the other two
    // stay untouched, including the one in the next group.
    detectReflectanceTargets(results, {{7, {0, 0}}, {8, {0, 1}}}, [&](float f) {
        fractions.push_back(f);
        return fractions.size() < 2;
    });
    EXPECT_EQ(fractions.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<optical::TargetFailure>(results[0][0].targetResult));
    EXPECT_EQ(std::get<optical::TargetFailure>(results[0][0].targetResult).reason,
              optical::ReflectanceTargetFailureReason::InvalidInput);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results[0][1].targetResult));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results[1][0].targetResult));
    EXPECT_NE(log.text().find("Rig 0,0 /a/1.tif failed: Invalid input."), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Rig 0,1 /a/3.tif skipped"), std::string::npos);

    // An empty callback reports nothing and cannot stop the run, so this second pass over the same
    // results gets to the last image.
    detectReflectanceTargets(results, {{7, {0, 0}}, {8, {0, 1}}}, {});
    EXPECT_TRUE(std::holds_alternative<optical::TargetFailure>(results[1][0].targetResult));
}

namespace {

// Local types for collectRadiometryInputs, which takes its captures and metadata as template types
// and here needs just these members.
struct PendingCapture {
    cc::Capture capture;
    std::uint64_t rigId = 0;
};
struct MetadataEntry {
    optical::SensorInfo sensorInfo;
};

// Three -s options make exiftool print bare values, one per line in the order of the tags. The
// quotes keep a path with spaces in one piece.
std::string exif(const std::string& tags, const std::filesystem::path& file)
{
    return tillora::testing::runCommand("exiftool -s -s -s " + tags + " '" + file.string() + "'");
}

} // namespace

// The two five-band captures of the RedEdge flight: per rig camera two entries, in capture order,
// with the XMP band names and wavelengths that exiftool reads, the GPS position in radians and
// the capture time in UTC.
TEST(RadiometricInputs, RedEdgeCapturesBesideExiftool)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    // The reader calls may overlap, so the map is written under this lock, while the sensor
    // information is parsed outside it.
    std::mutex mutex;
    std::unordered_map<std::uint64_t, MetadataEntry> metadata;
    const cc::MetadataCallback read = [&](const kwarel::ioimage::ImagePath&, std::uint64_t uid,
                                          const kwarel::ioimage::ImageProperties& p,
                                          const kwarel::ioimage::metadata::ExifView& view, const kwarel::ioimage::ImageFile&) {
        kwarel::radiometry::ImageInfo info;
        info.pixelType = static_cast<std::int32_t>(p.pixelType);
        info.width = p.width;
        info.height = p.height;
        info.bandCount = static_cast<std::uint64_t>(p.channels);
        auto sensor = optical::readSensorInfo(view, info, {});
        std::lock_guard lock(mutex);
        metadata[uid] = {std::move(sensor)};
    };
    const auto result = capturesOfFolder(folder, read);
    ASSERT_EQ(result.captures.size(), 2u);
    std::vector<PendingCapture> pending;
    for (const auto& c : result.captures)
        pending.push_back({c, 0});

    const auto inputs = collectRadiometryInputs(pending, metadata);
    ASSERT_EQ(inputs.size(), 5u);
    for (std::uint64_t i = 0; i < 5; ++i) {
        const auto& items = inputs.at({0, i});
        ASSERT_EQ(items.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            // File names hold the capture from 0 and the band from 1: k = 1 and i = 3 give
            // IMG_0001_4.tif.
            const auto file = folder / ("IMG_000" + std::to_string(k) + "_" + std::to_string(i + 1) + ".tif");
            // The # after a tag asks for the plain number, so the coordinates come as signed
            // decimal degrees.
            std::istringstream tool(exif("-XMP-Camera:BandName -XMP-Camera:CentralWavelength -XMP-Camera:WavelengthFWHM "
                                         "-GPSLatitude# -GPSLongitude#",
                                         file));
            std::string name, line;
            // The name takes a whole line because it may contain a space; the numbers after it are
            // read with >>.
            std::getline(tool, name);
            std::uint32_t wavelength = 0, fwhm = 0;
            double latitude = 0, longitude = 0;
            tool >> wavelength >> fwhm >> latitude >> longitude;
            const auto& [sensor, image, location] = items[k];
            ASSERT_EQ(image.bands.size(), 1u) << file;
            EXPECT_EQ(image.bandCount, 1u);
            EXPECT_EQ(image.bands[0].name, name) << file;
            EXPECT_EQ(image.bands[0].centralWavelength, wavelength) << file;
            EXPECT_EQ(image.bands[0].fwhm, fwhm) << file;
            ASSERT_TRUE(location);
            // The factor is pi / 180. The tolerance of 1e-9 radians is about 6 mm on the ground.
            EXPECT_NEAR(location->latitude, latitude * 0.017453292519943295, 1e-9) << file;
            EXPECT_NEAR(location->longitude, longitude * 0.017453292519943295, 1e-9) << file;
            EXPECT_TRUE(image.hasCaptureTime);
            EXPECT_EQ(image.timeZoneState, 1);
            EXPECT_EQ(image.width, 1280);
        }
    }
    // The whole flight through the helper: nothing thermal, and a correction type per rig camera.
    EXPECT_TRUE(findThermalCameras(inputs).empty());
    // These cameras are not thermal, so the weather value is checked and 0 has to be a known one.
    EXPECT_EQ(buildCorrectionTypeMap(inputs, {}, static_cast<stitching::WeatherCondition>(0)).size(), 5u);

    std::unordered_map<std::uint64_t, MetadataEntry> none;
    EXPECT_THROW(collectRadiometryInputs(pending, none), std::out_of_range);
}
