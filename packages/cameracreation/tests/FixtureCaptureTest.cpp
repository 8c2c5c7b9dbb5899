// Per-file capture creation on fixtures written by exiftool and libtiff's tiffcp (skipped when absent).
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/CaptureAssembly.h"
#include "cameracreation/CaptureCreator.h"
#include "cameracreation/CaptureEntries.h"
#include "cameracreation/Geolocation.h"
#include "PositionPlausibility.h"
#include "ioimage/JpegStream.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace kwarel::cameracreation;

namespace {

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

CameraDatabases shipped()
{
    CameraDatabases databases;
    databases.cameraModels = loadCameraDatabase(std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json");
    return databases;
}

class FixtureCapture : public tillora::testing::TempDirTest {
protected:
    // A small grey JPEG with the given exiftool arguments.
    std::string jpeg(const std::string& name, const std::string& tags)
    {
        const auto tif = (tempDir.path() / (name + ".tif")).string();
        const auto jpg = (tempDir.path() / (name + ".jpg")).string();
        if (!run("gdal_create -of GTiff -outsize 64 48 -bands 3 -ot Byte -burn 7 " + tif) ||
            !run("gdal_translate -q -of JPEG " + tif + " " + jpg) ||
            !run("exiftool -q -overwrite_original " + tags + " " + jpg))
            return {};
        return jpg;
    }
};

const char* const kGenericTags =
    "-Make=Acme '-Model=Cam 1' -FocalLength=8.8 -FocalPlaneXResolution=1000 -FocalPlaneYResolution=1000 "
    "'-FocalPlaneResolutionUnit#=3' -GPSLatitude=46.5 -GPSLatitudeRef=N -GPSLongitude=7.25 -GPSLongitudeRef=W "
    "-GPSAltitude=430 '-GPSAltitudeRef#=0' '-DateTimeOriginal=2023:06:01 10:20:30' -SubSecTimeOriginal=25 "
    "-SerialNumber=SN9";

} // namespace

TEST_F(FixtureCapture, UnknownCameraGoesThroughTheGenericRecord)
{
    const auto path = jpeg("a", kGenericTags);
    if (path.empty()) GTEST_SKIP() << "gdal_create, gdal_translate or exiftool is not available";
    std::vector<WarningInfo> none;
    const auto result = createCapture(path, shipped(), {}, {});
    ASSERT_EQ(result.entries.size(), 1u);
    const auto& e = result.entries[0];
    EXPECT_EQ(e.kind, CaptureKind::singleCamera);
    EXPECT_TRUE(e.isReferenceCamera);
    EXPECT_EQ(e.captureUid, e.image.imageUid);
    EXPECT_EQ(e.image.source, CameraModelSource::generic);
    EXPECT_EQ(e.image.cameraModelName, "Generic_Acme_Cam1_8.8_64x48");
    EXPECT_EQ(e.image.modelInfo.serialNumber, "SN9");
    // 1000 pixels per centimetre: 10 um pixels, 8.8 mm is 880 pixels.
    EXPECT_NEAR(e.image.pixelSizeInMicrometers, 10.0, 1e-9);
    EXPECT_NEAR(std::get<kwarel::camera::PerspectiveParameters>(e.image.parameters).focal, 880.0, 1e-9);
    ASSERT_TRUE(e.time);
    EXPECT_DOUBLE_EQ(e.time->seconds, 1685614830.25);  // date -u -d '2023-06-01 10:20:30' +%s, plus 25/100
    ASSERT_TRUE(e.location);
    EXPECT_NEAR(e.location->x, 46.5, 1e-12);
    EXPECT_NEAR(e.location->y, -7.25, 1e-12);
    EXPECT_EQ(e.location->horizontalCrsOrigin, 3);  // fixed value of the generic record
    EXPECT_EQ(e.image.description.bands.size(), 3u);
    EXPECT_TRUE(result.captureWarnings.empty());

    // The same file content gives the same image UID (a duplicate)...
    const auto copy = jpeg("b", kGenericTags);
    EXPECT_EQ(createCapture(copy, shipped(), {}, {}).entries[0].image.imageUid, e.image.imageUid);
    const auto later = jpeg("c", std::string(kGenericTags) + " '-DateTimeOriginal=2023:06:01 10:20:31'");
    EXPECT_NE(createCapture(later, shipped(), {}, {}).entries[0].image.imageUid, e.image.imageUid);
}

// Two photos whose tags all repeat (a GPS fix and a time not yet renewed) but whose pixels differ
// are two images; only a copy of the same file is a duplicate.
TEST_F(FixtureCapture, RepeatedTagsOfOtherPhotosAreNoDuplicates)
{
    const auto first = jpeg("first", kGenericTags);
    if (first.empty()) GTEST_SKIP() << "gdal_create, gdal_translate or exiftool is not available";
    const auto tif = (tempDir.path() / "other.tif").string();
    const auto other = (tempDir.path() / "other.jpg").string();
    ASSERT_TRUE(run("gdal_create -of GTiff -outsize 64 48 -bands 3 -ot Byte -burn 200 " + tif) &&
                run("gdal_translate -q -of JPEG " + tif + " " + other) &&
                run("exiftool -q -overwrite_original " + std::string(kGenericTags) + " " + other));
    const auto copy = (tempDir.path() / "copy.jpg").string();
    ASSERT_TRUE(run("cp " + first + " " + copy));
    FileCaptureCache cache;
    const auto result =
        createCaptures({first, other, copy}, shipped(), cache, Feedback{[](int) {}, [] { return false; }});
    EXPECT_EQ(result.captures.size(), 2u);
    ASSERT_EQ(result.imageWarnings.size(), 1u);
    EXPECT_EQ(result.imageWarnings[0].code, kCaptureWarningDuplicate);
    ASSERT_EQ(result.imageWarnings[0].images.size(), 1u);
    // Files are read in parallel: either of the two equal files is the one left out.
    EXPECT_NE(result.imageWarnings[0].images[0].path, other);
}

// A photo whose position no place on Earth has is kept without a position, with a warning saying
// why, instead of stopping the job later.
TEST_F(FixtureCapture, ImpossibleGpsValuesLeaveThePhotoWithoutPosition)
{
    struct Case {
        const char* tags;
        const char* warning;
    };
    const Case cases[] = {
        {"-GPSLatitude=95.5", "Impossible GPS latitude 95.5 (must be in range [-90, 90])"},
        {"-GPSLongitude=190", "Impossible GPS longitude -190 (must be in range [-180, 180])"},
        {"-GPSAltitude=4000000", "Impossible GPS altitude 4000000 m"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto path = jpeg("bad" + std::to_string(n++), std::string(kGenericTags) + " " + c.tags);
        if (path.empty()) GTEST_SKIP() << "gdal_create, gdal_translate or exiftool is not available";
        const auto result = createCapture(path, shipped(), {}, {});
        ASSERT_EQ(result.entries.size(), 1u) << c.tags;
        EXPECT_FALSE(result.entries[0].location) << c.tags;
        ASSERT_EQ(result.captureWarnings.size(), 1u) << c.tags;
        EXPECT_EQ(result.captureWarnings[0].code, 3) << c.tags;
        EXPECT_EQ(result.captureWarnings[0].message.rfind(c.warning, 0), 0u) << result.captureWarnings[0].message;
    }
    EXPECT_TRUE(impossiblePositionText(46.5, -7.25, 430.0).empty());
    EXPECT_TRUE(impossiblePositionText(-90.0, 180.0, -400.0).empty());
    EXPECT_FALSE(impossiblePositionText(std::nan(""), 0.0, 0.0).empty());
}

TEST_F(FixtureCapture, IdentifierSourcesInOrder)
{
    const auto withUid = jpeg("u", std::string(kGenericTags));
    if (withUid.empty()) GTEST_SKIP() << "fixture tools are not available";
    // Without a time the metadata gives no identifier: the pixels are hashed.
    const auto untimed = jpeg("t", "-Make=Acme -Model=X -GPSLatitude=1 -GPSLatitudeRef=N -GPSLongitude=1 "
                                   "-GPSLongitudeRef=E -GPSAltitude=1");
    const auto fromPixels = createCapture(untimed, shipped(), {}, {});
    ASSERT_EQ(fromPixels.entries.size(), 1u);
    std::vector<CaptureWarning> warnings;
    EXPECT_EQ(fromPixels.entries[0].image.imageUid, *pixelDataUid(untimed, 0, warnings));

    // The callback comes before the derived identifier; its exception is a warning.
    const auto fromCallback = createCapture(withUid, shipped(), {}, [](auto&&...) -> uint64_t { return 4242; });
    EXPECT_EQ(fromCallback.entries[0].image.imageUid, 4242u);
    const auto failing = createCapture(untimed, shipped(), {}, [](auto&&...) -> uint64_t {
        throw std::runtime_error("no uid");
    });
    ASSERT_EQ(failing.imageWarnings.size(), 1u);
    EXPECT_EQ(failing.imageWarnings[0].message, "Exception during camera UID callback: no uid");
    EXPECT_EQ(failing.entries.size(), 1u);
}

namespace {

// Adds XMP properties of the program's Camera prefix to a file.
void addCameraXmp(const std::string& path, const std::vector<std::pair<std::string, std::string>>& properties)
{
    auto view = kwarel::ioimage::metadata::readMetadata(path);
    for (const auto& [key, value] : properties) view.setXmpText(key, value);
    kwarel::ioimage::metadata::writeMetadata(view, path);
}

} // namespace

TEST_F(FixtureCapture, RigNamesIndicesAndIdentifiersFromXmp)
{
    const auto path = jpeg("rig", kGenericTags);
    if (path.empty()) GTEST_SKIP() << "fixture tools are not available";
    // A rig name the database does not know: the generic rig; no capture identifier in a single file.
    addCameraXmp(path, {{"Xmp.Camera.RigName", "Unknown rig"}, {"Xmp.Camera.RigCameraIndex", "2"},
                        {"Xmp.Camera.UID", "12345"}});
    auto result = createCapture(path, shipped(), {}, {});
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].kind, CaptureKind::genericRig);
    EXPECT_EQ(result.entries[0].rigCameraIndex, 2u);
    EXPECT_FALSE(result.entries[0].isReferenceCamera);
    EXPECT_EQ(result.entries[0].image.imageUid, 12345u);
    EXPECT_EQ(result.entries[0].captureUid, 12345u);
    ASSERT_EQ(result.captureWarnings.size(), 1u);
    EXPECT_EQ(result.captureWarnings[0].code, 2);
    EXPECT_TRUE(result.captureWarnings[0].images[0].details);

    // A capture identifier groups by its text hash; a UID that is not a number is a warning.
    addCameraXmp(path, {{"Xmp.Camera.CaptureUUID", "abc"}, {"Xmp.Camera.UID", "letters"}});
    result = createCapture(path, shipped(), {}, {});
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].captureUid, hashText("abc"));
    ASSERT_EQ(result.imageWarnings.size(), 1u);
    EXPECT_EQ(result.imageWarnings[0].message, "Xmp.Camera.UID is not an unsigned 64bit integer: letters");
    EXPECT_TRUE(result.captureWarnings.empty());

    // Without the index in a single file the image is no rig image.
    auto view = kwarel::ioimage::metadata::readMetadata(path);
    view.erase("Xmp.Camera.RigCameraIndex");
    kwarel::ioimage::metadata::writeMetadata(view, path);
    result = createCapture(path, shipped(), {}, {});
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].kind, CaptureKind::singleCamera);
    ASSERT_EQ(result.captureWarnings.size(), 1u);
    EXPECT_EQ(result.captureWarnings[0].code, 1);
    EXPECT_EQ(result.captureWarnings[0].message, "Rig camera index not found in the image metadata");
}

TEST_F(FixtureCapture, PagesOfOneFileFormOneCapture)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const auto multi = (tempDir.path() / "multi.tif").string();
    if (!run("tiffcp " + (folder / "IMG_0000_1.tif").string() + " " + (folder / "IMG_0000_2.tif").string() + " " +
             (folder / "IMG_0000_3.tif").string() + " " + multi))
        GTEST_SKIP() << "tiffcp is not available";
    const auto result = createCapture(multi, shipped(), {}, {});
    ASSERT_EQ(result.entries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result.entries[i].image.description.page, static_cast<int>(i));
        EXPECT_EQ(result.entries[i].rigCameraIndex, i);
        EXPECT_EQ(result.entries[i].captureUid, result.entries[0].captureUid);
    }
    CaptureCreatorConfig config;
    config.cameraModelsDatabasePath = std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json";
    CaptureCreator creator(std::move(config));
    const auto captures = creator({{multi, 0}}, Feedback{[](int) {}, [] { return false; }});
    ASSERT_EQ(captures.captures.size(), 1u);
    EXPECT_EQ(captures.captures[0].images.size(), 3u);
}

// A photo cut short (a beach photo cut at half its size: its header and tags are whole) is refused
// when it is read into a capture, with the reason: it never reaches processing, where it would
// decode with grey rows.
TEST_F(FixtureCapture, JpegCutShortIsRefused)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    const auto whole = (tempDir.path() / "whole.jpg").string();
    const auto cut = (tempDir.path() / "cut.jpg").string();
    ASSERT_TRUE(run("cp " + photo.string() + " " + whole));
    ASSERT_TRUE(run("cp " + whole + " " + cut + " && truncate -s $(( $(stat -c %s " + whole + ") / 2 )) " + cut));
    FileCaptureCache cache;
    const auto result = createCaptures({whole, cut}, shipped(), cache, Feedback{[](int) {}, [] { return false; }});
    EXPECT_EQ(result.captures.size(), 1u);
    ASSERT_EQ(result.imageWarnings.size(), 1u);
    EXPECT_EQ(result.imageWarnings[0].code, kCaptureWarningFileFailed);
    EXPECT_EQ(result.imageWarnings[0].images[0].path, cut);
    EXPECT_NE(result.imageWarnings[0].message.find("cut short (Premature end of JPEG file)"), std::string::npos)
        << result.imageWarnings[0].message;
    EXPECT_FALSE(kwarel::ioimage::jpegFileComplete(cut));
    EXPECT_TRUE(kwarel::ioimage::jpegFileComplete(whole));
}

// The Sequoia writes its RGB photos (4608 x 3456) through a rolling shutter and its band photos
// (1280 x 960) through global ones, under the same make and model: the size picks the record,
// and only the RGB one carries the 47.5 ms readout.
TEST_F(FixtureCapture, SequoiaRgbPhotosRollTheirShutterWithTheRecordsReadout)
{
    struct Case {
        const char* name;
        int width, height;
        ShutterType shutter;
        std::optional<double> readout;
    };
    const Case cases[] = {{"rgb", 4608, 3456, ShutterType::Rolling, 0.0475},
                          {"band", 1280, 960, ShutterType::Global, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tif = (tempDir.path() / (std::string(c.name) + ".tif")).string();
        const auto jpg = (tempDir.path() / (std::string(c.name) + ".jpg")).string();
        if (!run("gdal_create -of GTiff -outsize " + std::to_string(c.width) + " " + std::to_string(c.height) +
                 " -bands 3 -ot Byte -burn 90 " + tif) ||
            !run("gdal_translate -q -of JPEG " + tif + " " + jpg) ||
            !run("exiftool -q -overwrite_original -Make=Parrot -Model=Sequoia -FocalLength=4.9 "
                 "-FocalPlaneXResolution=746.2686793 -FocalPlaneYResolution=746.2686793 '-FocalPlaneResolutionUnit#=4' "
                 "-GPSLatitude=41.43 -GPSLatitudeRef=N -GPSLongitude=81.6 -GPSLongitudeRef=W -GPSAltitude=347 "
                 "'-GPSAltitudeRef#=0' '-DateTimeOriginal=2016:11:22 16:32:34' " + jpg))
            GTEST_SKIP() << "gdal_create, gdal_translate or exiftool is not available";
        const auto result = createCapture(jpg, shipped(), {}, {});
        ASSERT_EQ(result.entries.size(), 1u);
        const auto& image = result.entries[0].image;
        EXPECT_EQ(image.shutterType, c.shutter);
        ASSERT_EQ(image.readoutTime.has_value(), c.readout.has_value());
        if (c.readout) EXPECT_DOUBLE_EQ(*image.readoutTime, *c.readout);
    }
}
