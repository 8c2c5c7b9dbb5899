/*
 * Tests how correction types are chosen and compared for a set of rig cameras, and how target and
 * calibration results are judged. Inputs are grouped per rig camera; target records carry a uid
 * that a camera table or the camera's hash ties back to one. The path runs from finding thermal
 * cameras to a correction type per camera, then to judging target detections, checking that
 * cameras agree, and a final summary. Small builders make the bands, records and cameras, so that
 * a test states just the values it depends on.
 */
#include "pipeline/RadiometryHelper.h"

#include "../../stitching/tests/LogCapture.h"

#include "ioimage/Library.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>

using namespace corv;
using namespace corv::pipeline;
using geocamera::RigCameraId;
using image::BandType;
using kwarel::radiometry::optical::CorrectionType;
using Reason = kwarel::radiometry::optical::ReflectanceTargetFailureReason;
namespace optical = kwarel::radiometry::optical;

namespace {

const std::string kCalibrationFile = "sequoia_therm.dat";

kwarel::radiometry::BandInfo band(std::optional<std::string> name, std::optional<std::uint32_t> wavelength = {},
                                  std::optional<std::uint32_t> fwhm = {})
{
    return {std::move(name), wavelength, fwhm};
}

optical::EstimationItem item(std::vector<kwarel::radiometry::BandInfo> bands)
{
    kwarel::radiometry::ImageInfo info;
    // The count has to be taken before the vector is moved from, since a moved-from vector may be
    // empty.
    info.bandCount = bands.size();
    info.bands = std::move(bands);
    return {optical::SensorInfo{}, info, std::nullopt};
}

// The cast lets tests pass numbers that name no weather condition, such as 3.
stitching::WeatherCondition weather(int value) { return static_cast<stitching::WeatherCondition>(value); }

// A target record of a camera: success with one reflect area of the given factors per (wavelength, fwhm),
// or a failure of the reason.
optical::TargetImageCandidate record(std::uint64_t uid, std::variant<std::vector<float>, Reason> outcome,
                                     optical::ReflectanceTargetType type = optical::ReflectanceTargetType::MicaSense)
{
    optical::TargetImageCandidate r;
    r.cameraUid = uid;
    // Both bands are there whatever the outcome, so a shorter list of factors describes a target
    // with a band of unknown reflectance.
    r.imageInfo.bands = {band("Red", 668, 14), band("NIR", 842, 57)};
    r.imageInfo.bandCount = 2;
    if (const auto* factors = std::get_if<std::vector<float>>(&outcome)) {
        optical::TargetSuccess s;
        s.observation.type = type;
        kwarel::reflectancetarget::BandReflectanceTable table;
        // The keys repeat the wavelengths and widths of the two bands above and must match them. A
        // list may hold two factors at most.
        const kwarel::radiometry::BandKey keys[] = {{668, 14}, {842, 57}};
        for (std::size_t k = 0; k < factors->size(); ++k)
            table[keys[k]] = (*factors)[k];
        s.observation.reflectAreas.push_back({{}, table});
        r.targetResult = s;
    } else {
        r.targetResult = optical::TargetFailure{std::get<Reason>(outcome), "x"};
    }
    return r;
}

// The uid goes into hash, which links target records to this camera where a call gets the rigs but
// no camera table.
rig::RigCamera rigCamera(std::vector<BandType> types, std::uint64_t uid)
{
    rig::RigCamera c;
    for (const auto t : types)
        c.bands.push_back(image::BandInfo(t));
    c.hash = uid;
    return c;
}

} // namespace

TEST(RadiometryHelper, ThermalCamerasByTheirFirstImage)
{
    // A camera counts as thermal if its first image has exactly one band and that band has a
    // thermal name.
    RadiometryInputs inputs;
    inputs[{0, 0}] = {item({band("Thermal IR")})};
    inputs[{0, 1}] = {item({band("LWIR")}), item({band("Red"), band("NIR")})};
    inputs[{0, 2}] = {item({band("LWIR"), band("Red")})}; // two bands: never thermal here
    inputs[{1, 0}] = {item({band("Red", 668)})};
    // A camera without images is left out and causes no error.
    inputs[{1, 1}] = {};
    inputs[{2, 0}] = {item({band("Red")}), item({band("LWIR")})}; // only the first image counts
    auto thermal = findThermalCameras(inputs);
    std::sort(thermal.begin(), thermal.end());
    EXPECT_EQ(thermal, (std::vector<RigCameraId>{{0, 0}, {0, 1}}));
}

TEST(RadiometryHelper, CorrectionTypesAndWeatherCheck)
{
    // Without inputs the map is empty and the weather value raises no error.
    EXPECT_TRUE(buildCorrectionTypeMap({}, {}, weather(7)).empty());

    RadiometryInputs thermalOnly;
    thermalOnly[{0, 0}] = {item({band("LWIR")})};
    thermalOnly[{3, 1}] = {item({band("Thermal IR")})};
    LogCapture log(log::Notice);
    // Thermal cameras get no correction, so the weather is not needed and 42 passes.
    const auto types = buildCorrectionTypeMap(thermalOnly, findThermalCameras(thermalOnly), weather(42));
    ASSERT_EQ(types.size(), 2u);
    for (const auto& [id, type] : types)
        EXPECT_EQ(type, CorrectionType::None);
    EXPECT_NE(log.text().find("Rig camera 3,1:"), std::string::npos);
    EXPECT_NE(log.text().find("is a thermal camera, no radiometric correction applied."), std::string::npos);

    // One camera that is not thermal is enough to make the weather count, and the value 3 is then
    // refused.
    RadiometryInputs multispectral = thermalOnly;
    multispectral[{1, 0}] = {item({band("Red", 668), band("NIR", 842)})};
    try {
        buildCorrectionTypeMap(multispectral, findThermalCameras(multispectral), weather(3));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown weather condition value 3");
    }
    // A valid weather hands the camera's images to the package's estimate.
    const auto estimated = buildCorrectionTypeMap(multispectral, {}, weather(2));
    EXPECT_EQ(estimated.at({1, 0}), optical::estimateCorrectionType(multispectral[{1, 0}], 2, {}));
    // Images without their metadata get no correction, and the map adds no line of its own to
    // the estimate's: the camera's header line and the package's messages only.
    ASSERT_EQ(estimated.at({1, 0}), CorrectionType::None);
    // The capture has run since before the map of thermal cameras was built, so this covers the
    // later calls as well.
    EXPECT_EQ(log.text().find("No radiometric correction"), std::string::npos) << log.text();
}

TEST(RadiometryHelper, BandsForThePackageKeepAbsentValues)
{
    const std::vector<kwarel::cameracreation::BandDescription> bands{{"Red", 668, 14, 0.3},
                                                                     {std::nullopt, 842, std::nullopt, 1.0}};
    const auto out = toRadiometryBands(bands);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "Red");
    EXPECT_EQ(out[0].centralWavelength, 668u);
    EXPECT_EQ(out[0].fwhm, 14u);
    EXPECT_FALSE(out[1].name);
    EXPECT_EQ(out[1].centralWavelength, 842u);
    EXPECT_FALSE(out[1].fwhm);
}

TEST(RadiometryHelper, IncompleteTargetsBecomeFailures)
{
    // One record for each way through the check: complete, a factor of 0, a missing factor, NaN,
    // and a failure from before.
    TargetResults results{{record(1, std::vector<float>{0.5f, 0.4f}), record(2, std::vector<float>{0.5f, 0.0f})},
                          {record(3, std::vector<float>{0.5f}), record(4, std::vector<float>{0.5f, NAN}),
                           record(5, Reason::NoTargetDetected)}};
    invalidateIncompleteTargetResults(results);
    // Gives nothing for a success, so EXPECT_FALSE means that the record is still one.
    auto reason = [&](std::size_t g, std::size_t i) -> std::optional<Reason> {
        if (const auto* f = std::get_if<optical::TargetFailure>(&results[g][i].targetResult))
            return f->reason;
        return std::nullopt;
    };
    EXPECT_FALSE(reason(0, 0));
    EXPECT_EQ(reason(0, 1), Reason::UnknownReflectanceFactors); // a factor of exactly 0
    EXPECT_EQ(reason(1, 0), Reason::UnknownReflectanceFactors); // no factor for the second band
    EXPECT_FALSE(reason(1, 1));                                 // NaN is not unknown
    EXPECT_EQ(reason(1, 2), Reason::NoTargetDetected);
    EXPECT_EQ(std::get<optical::TargetFailure>(results[0][1].targetResult).message, "");
}

// Detection outcomes over the corrected cameras (uid -> rig camera), one row per dataset.
TEST(RadiometryHelper, DetectionTypeOverCameras)
{
    using T = ReflectanceTargetDetectionType;
    // Uid 3 belongs to a camera without correction, so "all cameras" means uids 1 and 2.
    const CameraTable cameras{{1, {0, 0}}, {2, {0, 1}}, {3, {0, 2}}};
    CorrectionTypes types{{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::Camera},
                          {{0, 2}, CorrectionType::None}};
    const std::vector<float> ok{0.5f, 0.4f};
    struct Row {
        const char* name;
        TargetResults results;
        T expected;
    };
    // The uid matters, not the group: the third row spreads the two cameras over two groups and
    // still counts both. Where cameras have different problems one result is given for all,
    // missing reflectance before bad exposure.
    const Row rows[] = {
        {"no results", {}, T::NONE},
        {"one success, one none found", {{record(1, ok), record(2, Reason::NoTargetDetected)}}, T::SOME_BUT_NOT_ALL_CAMERAS},
        {"both succeed", {{record(1, ok)}, {record(2, ok)}}, T::ALL_CAMERAS},
        {"missing reflectance wins over exposure",
         {{record(1, Reason::UnknownReflectanceFactors), record(2, Reason::BadlyExposed)}},
         T::ALL_CAMERAS_BUT_MISSING_REFLECTANCE},
        {"incompatible", {{record(1, Reason::ImageIncompatible), record(2, ok)}}, T::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE},
        {"bad exposure", {{record(1, ok), record(2, Reason::BadlyExposed)}}, T::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE},
        {"a success outweighs its own bad exposure", {{record(1, ok), record(1, Reason::BadlyExposed), record(2, ok)}},
         T::ALL_CAMERAS},
        {"correction failures count as found", {{record(1, Reason::RadiometricCorrectionFailed)},
                                                {record(2, Reason::RadiometricCorrectionFailed)}},
         T::ALL_CAMERAS},
        {"uncorrected camera ignored", {{record(3, ok)}}, T::NONE},
    };
    for (const auto& row : rows)
        EXPECT_EQ(reflectanceTargetDetectionType(cameras, types, row.results), row.expected) << row.name;

    CorrectionTypes none{{{0, 0}, CorrectionType::None}, {{0, 1}, CorrectionType::None}, {{0, 2}, CorrectionType::None}};
    EXPECT_EQ(reflectanceTargetDetectionType(cameras, none, {{record(1, ok)}}), T::NONE);
    // A camera in the table without a correction type is an error, even when there are no results.
    types.erase({0, 2});
    try {
        reflectanceTargetDetectionType(cameras, types, {});
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        // The message text is compared as well, so a lookup that words its error otherwise would
        // fail here.
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
}

TEST(RadiometryHelper, CorrectionTypeCompatibility)
{
    // Rig 0 pairs a camera of four multispectral bands with a blue one, rig 1 has one RGB camera,
    // and rig 2 one NIR camera.
    RigMap rigs;
    rigs[0].addCamera(rigCamera({BandType::Green, BandType::Red, BandType::RedEdge, BandType::Nir}, 10));
    rigs[0].addCamera(rigCamera({BandType::Blue}, 11));
    rigs[1].addCamera(rigCamera({BandType::Red, BandType::Green, BandType::Blue}, 20));
    rigs[2].addCamera(rigCamera({BandType::Nir}, 30));
    const std::vector<float> ok{0.5f, 0.4f};

    // Within a rig: two types, two entries.
    CorrectionTypes mixed{{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::SkySensorWithoutAngle}};
    // One entry stands for a group of cameras with the same type and the same use of targets; an
    // empty list means that the cameras agree.
    auto entries = checkCorrectionTypeCompatibility(mixed, {}, rigs);
    ASSERT_EQ(entries.size(), 2u);
    LogCapture log(log::Notice);
    logCorrectionTypeCompatibility(entries, rigs);
    const std::string text = log.text();
    // No targets were passed, so the type camera gives radiance and not reflectance.
    EXPECT_NE(text.find("Inconsistent radiometric correction type compatibility found:\n - Compatible with correction "
                        "type \"camera\", resulting in at-camera radiance:\n    * Camera 0,0 (Green, Red, Red edge, NIR)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" - Compatible with correction type \"sky_sensor_without_angle\", resulting in reflectance:\n"
                        "    * Camera 0,1 (Blue)\n"),
              std::string::npos)
        << text;

    // An uncorrected RGB camera beside a corrected multispectral one is consistent.
    CorrectionTypes rgbUncorrected{{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::Camera},
                                   {{1, 0}, CorrectionType::None}};
    // Rig 1 has just red, green and blue bands, so its None is not held against the corrected
    // cameras of rig 0.
    EXPECT_TRUE(checkCorrectionTypeCompatibility(rgbUncorrected, {}, rigs).empty());

    // Two rigs on "camera", one with usable targets everywhere: reflectance against radiance.
    CorrectionTypes twoRigs{{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::Camera},
                            {{2, 0}, CorrectionType::Camera}};
    // Uids 10 and 11 are the two cameras of rig 0, so that rig is covered in full, while uid 30 of
    // rig 2 has no target.
    const TargetResults targets{{record(10, ok), record(11, ok)}};
    entries = checkCorrectionTypeCompatibility(twoRigs, targets, rigs);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].correctionType, "camera");
    EXPECT_EQ(entries[1].correctionType, "camera");
    // The test fixes no order for the two entries, just that exactly one of them uses targets.
    EXPECT_NE(entries[0].usingReflectanceTarget, entries[1].usingReflectanceTarget);
    EXPECT_EQ(entries[0].cameras.size() + entries[1].cameras.size(), 3u);

    // Sky sensor without angle against camera with targets: both give reflectance.
    CorrectionTypes bothReflectance{{{0, 0}, CorrectionType::Camera}, {{0, 1}, CorrectionType::Camera},
                                    {{2, 0}, CorrectionType::SkySensorWithoutAngle}};
    // What counts is the quantity that comes out, not the type: with targets, camera yields
    // reflectance too.
    EXPECT_TRUE(checkCorrectionTypeCompatibility(bothReflectance, targets, rigs).empty());

    // An unknown rig is left out; a camera index beyond its rig throws.
    EXPECT_TRUE(checkCorrectionTypeCompatibility({{{9, 0}, CorrectionType::Camera}}, {}, rigs).empty());
    EXPECT_THROW(checkCorrectionTypeCompatibility({{{2, 5}, CorrectionType::Camera}}, {}, rigs), std::out_of_range);
}

// The body serial numbers of the calibration files as exiftool writes them; the later folder wins
// for a repeated serial number; an image path without "/" stands for the root-named folder.
TEST(RadiometryHelper, ThermalCalibrationFilesByBodySerial)
{
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    kwarel::ioimage::initialize();
    tillora::testing::TempDir dir;
    // imwrite chooses the format by the file's extension, so the picture stays a .jpg until its
    // serial number is written and gets the calibration name last.
    auto calibration = [&](const std::string& folder, const std::string& serial) {
        std::filesystem::create_directories(dir / folder);
        const auto jpeg = (dir / folder / "c.jpg").string();
        cv::imwrite(jpeg, cv::Mat(8, 8, CV_8U, cv::Scalar(7)));
        // exiftool's ExifIFD:SerialNumber is tag 0xa431, the image library's Exif.Photo.BodySerialNumber.
        const auto tagged = (dir / folder / "tagged.jpg").string();
        ASSERT_TRUE(tillora::testing::runCommandChecked("exiftool -q -o '" + tagged + "' -ExifIFD:SerialNumber=" +
                                                        serial + " '" + jpeg + "'"));
        std::filesystem::rename(tagged, dir / folder / kCalibrationFile);
    };
    calibration("a", "SN100");
    calibration("b", "SN200");
    calibration("c", "SN100");
    const std::string root = dir.path().string();
    // Folder a appears twice and d was not created. In list order SN100 is first found in a, then
    // replaced from c, and SN200 comes from b, which leaves two entries.
    const std::vector<std::string> images{root + "/a/1.tif", root + "/b/1.tif", root + "/a/2.tif",
                                          root + "/c/1.tif", root + "/d/1.tif", "no-folder.tif"};
    const auto files = findThermalCalibrationFiles(images);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at("SN100"), root + "/c/" + kCalibrationFile);
    EXPECT_EQ(files.at("SN200"), root + "/b/" + kCalibrationFile);
    EXPECT_FALSE(findThermalCalibrationFile(root + "/d"));
    EXPECT_EQ(findThermalCalibrationFile(root + "/a"), root + "/a/" + kCalibrationFile);

    RigMap rigs;
    // SN200 has a file in folder b; SN300 has none and is reported.
    const auto summary = summarizeRadiometry({}, {}, {"SN200", "SN300"}, rigs, {}, images);
    EXPECT_EQ(summary.missingThermalCalibrationSerials, std::vector<std::string>{"SN300"});
    EXPECT_TRUE(summarizeRadiometry({}, {}, {}, rigs, {}, images).missingThermalCalibrationSerials.empty());
}

TEST(RadiometryHelper, SummaryFlagsAndTargetTypes)
{
    RigMap rigs;
    rigs[0].addCamera(rigCamera({BandType::Red, BandType::Nir}, 10));
    rigs[0].addCamera(rigCamera({BandType::Green}, 11));
    const CameraTable cameras{{10, {0, 0}}, {11, {0, 1}}};
    const std::vector<float> ok{0.5f, 0.4f};
    // The failed record adds no target type, and the type that occurs again in the second group is
    // listed once.
    const TargetResults results{{record(10, ok, optical::ReflectanceTargetType::Orvelane), record(11, Reason::IoError)},
                                {record(10, ok, optical::ReflectanceTargetType::MicaSense),
                                 record(11, ok, optical::ReflectanceTargetType::Orvelane)}};
    struct Row {
        CorrectionType first, second;
        bool available, weather;
    };
    // The weather matters for the two sky sensor types that use an angle or an illumination model,
    // not for the one without angle. In the last row a single corrected camera is enough for both
    // flags.
    for (const Row row : {Row{CorrectionType::None, CorrectionType::None, false, false},
                          Row{CorrectionType::Camera, CorrectionType::Camera, true, false},
                          Row{CorrectionType::SkySensorWithoutAngle, CorrectionType::SkySensorWithoutAngle, true, false},
                          Row{CorrectionType::SkySensorWithAnglePoseFromIMU, CorrectionType::SkySensorWithAnglePoseFromIMU,
                              true, true},
                          Row{CorrectionType::None, CorrectionType::SkySensorWithProvidedIlluminationModel, true, true}}) {
        const CorrectionTypes types{{{0, 0}, row.first}, {{0, 1}, row.second}};
        const auto summary = summarizeRadiometry(types, results, {}, rigs, cameras, {});
        EXPECT_EQ(summary.radiometricCorrectionAvailable, row.available);
        EXPECT_EQ(summary.weatherConditionRelevant, row.weather);
        // Target types are listed in the order they are first met, whatever the correction types:
        // the first row corrects nothing and still lists both.
        EXPECT_EQ(summary.reflectanceTargetTypes, (std::vector<std::string>{"Orvelane", "MicaSense"}));
    }
}
