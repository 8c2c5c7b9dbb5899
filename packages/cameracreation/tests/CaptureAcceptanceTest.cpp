// Capture assembly on the real sample photographs, with the shipped camera databases.
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/CaptureCreator.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

using namespace kwarel::cameracreation;
namespace fs = std::filesystem;

namespace {

const std::string kShare = TILLORA_SOURCE_SHARE_DIR;

// Only the two database paths are set; no user database takes part, so the expected camera names
// and parameters below depend on the shipped files alone.
CaptureCreatorConfig shippedDatabases()
{
    CaptureCreatorConfig config;
    config.cameraModelsDatabasePath = kShare + "/kwarelCameraModelsDB.json";
    config.legacyInternalsDatabasePath = kShare + "/kwarelLegacyInternalsDB.json";
    return config;
}

// The extension is compared case-sensitively, which is why callers pass ".JPG" for one folder and
// ".tif" for another. Directory iteration has no specified order, so the paths are sorted to give
// each run the same input. Every path is paired with page 0.
std::vector<kwarel::ioimage::ImagePath> imagesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<kwarel::ioimage::ImagePath> images;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) images.push_back({entry.path().string(), 0});
    std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return images;
}

// Progress is dropped and the cancel query answers false, so a run with this feedback goes on to
// its end.
Feedback quietFeedback()
{
    return {[](int) {}, [] { return false; }};
}

} // namespace

TEST(CaptureAcceptance, DjiPhotosBecomeEighteenSingleCameraCaptures)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CaptureCreator creator(shippedDatabases());
    std::vector<int> progress;
    // The lambda holds a reference to progress, which therefore has to outlive the run; the
    // recorded values are checked at the end.
    Feedback feedback{[&](int p) { progress.push_back(p); }, [] { return false; }};
    const auto result = creator(imagesIn(folder, ".JPG"), feedback);

    ASSERT_EQ(result.captures.size(), 18u);
    // front() is evaluated only when the expectation fails, that is when the list has an element,
    // so an empty list is never dereferenced.
    EXPECT_TRUE(result.importFailures.empty()) << result.importFailures.front().message;
    // Gathered over the loop to compare across captures: 18 photos must give 18 different capture
    // UIDs but a single camera model identifier.
    std::set<uint64_t> uids, models;
    for (const auto& capture : result.captures) {
        ASSERT_EQ(capture.images.size(), 1u);
        EXPECT_EQ(capture.kind, CaptureKind::singleCamera);
        EXPECT_EQ(capture.referenceCameraIndex, 0u);
        uids.insert(capture.captureUid);
        models.insert(capture.images[0].cameraModelId);
        const auto& image = capture.images[0];
        EXPECT_EQ(image.source, CameraModelSource::database);
        EXPECT_EQ(image.cameraModelName, "DJI_FC300S_3.6_4000x2250");
        EXPECT_EQ(image.shutterType, ShutterType::Rolling);
        // Fatal on purpose: the code after the loop dereferences these optionals.
        ASSERT_TRUE(capture.location && capture.time && capture.orientation);
        // 3.61 mm over 1.54 um pixels (6.16 mm sensor, sensor_db) is about 2344 pixels.
        const auto& p = std::get<kwarel::camera::PerspectiveParameters>(image.parameters);
        EXPECT_NEAR(p.focal, 3.61 / 0.00154, 1e-6);
        // The principal point is the image centre: 4000 / 2 and 2250 / 2.
        EXPECT_DOUBLE_EQ(p.cx, 2000.0);
        EXPECT_DOUBLE_EQ(p.cy, 1125.0);
        ASSERT_EQ(image.description.bands.size(), 3u);
        EXPECT_EQ(image.description.bands[0].name, "Red");
    }
    EXPECT_EQ(uids.size(), 18u);
    EXPECT_EQ(models.size(), 1u);

    // Sorted by capture time; DJI_0019 (exiftool: 2016:06:23 16:32:06, 46.8426906666667 N,
    // 91.9944272777778 W, 198.609 m, relative altitude 40.10 m, gimbal yaw 42.8).
    const auto first19 = std::find_if(result.captures.begin(), result.captures.end(), [](const Capture& c) {
        return c.images[0].description.path.find("DJI_0019") != std::string::npos;
    });
    ASSERT_NE(first19, result.captures.end());
    // For EPSG:4326 x holds the latitude and y the longitude, with west negative.
    EXPECT_NEAR(first19->location->x, 46.8426906666667, 1e-9);
    EXPECT_NEAR(first19->location->y, -91.9944272777778, 1e-9);
    EXPECT_NEAR(first19->location->z, 198.609, 1e-6);
    EXPECT_EQ(first19->location->crs, "EPSG:4326");
    EXPECT_DOUBLE_EQ(first19->time->seconds, 1466699526.0);  // date -u -d '2016-06-23 16:32:06' +%s
    EXPECT_NEAR(*first19->heightAboveTakeOff, 40.10, 1e-4);
    // Angles are kept in radians with yaw first, so the 42.8 degrees of the file become about
    // 0.747.
    EXPECT_NEAR(first19->orientation->angles[0], 42.8 / 180.0 * M_PI, 1e-6);
    for (size_t i = 1; i < result.captures.size(); ++i)
        EXPECT_LE(result.captures[i - 1].time->seconds, result.captures[i].time->seconds);

    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // One report per file (99 x done / 18, truncated), between the creator's 0 and its 99, 100.
    ASSERT_EQ(progress.size(), 18u + 3u);
    // After the first file 99 x 1 / 18 is 5.5, truncated to 5. After the last, 99 x 18 / 18 is 99,
    // which the creator then repeats at index 19 before its final 100.
    EXPECT_EQ(progress[1], 5);
    EXPECT_EQ(progress[18], 99);
}

TEST(CaptureAcceptance, RedEdgeBandFilesBecomeTwoFiveBandRigCaptures)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    CaptureCreator creator(shippedDatabases());
    const auto result = creator(imagesIn(folder, ".tif"), quietFeedback());

    ASSERT_EQ(result.captures.size(), 2u);
    EXPECT_TRUE(result.importFailures.empty()) << result.importFailures.front().message;
    for (const auto& capture : result.captures) {
        EXPECT_EQ(capture.kind, CaptureKind::rig);
        ASSERT_EQ(capture.images.size(), 5u);
        // Each band comes from a camera of its own, so five images must give five different model
        // identifiers.
        std::set<uint64_t> models;
        for (uint64_t i = 0; i < 5; ++i) {
            EXPECT_EQ(capture.images[i].rigCameraIndex, i);  // sorted by rig camera index
            models.insert(capture.images[i].cameraModelId);
            ASSERT_EQ(capture.images[i].description.bands.size(), 1u);
        }
        EXPECT_EQ(models.size(), 5u);
        // Band 5 of the files is red edge: the index is not in wavelength order.
        EXPECT_EQ(capture.images[0].description.bands[0].name, "Blue");
        EXPECT_EQ(capture.images[0].description.bands[0].centralWaveLength, 475);
        EXPECT_EQ(capture.images[4].description.bands[0].name, "Red edge");
        EXPECT_EQ(capture.images[4].description.bands[0].centralWaveLength, 717);
        EXPECT_EQ(capture.images[3].description.bands[0].width, 40);
        // The reference is given as a position in the sorted images, here the band with a width of
        // 40, and not simply the first image.
        EXPECT_EQ(capture.referenceCameraIndex, 3u);
        ASSERT_TRUE(capture.location && capture.time);
        EXPECT_EQ(capture.time->timezone, Timezone::UTC);
    }
    // The panel capture (IMG_0000) was taken first: 2017:10:19 20:40:39 UTC.
    EXPECT_NEAR(result.captures[0].time->seconds, 1508445639.0, 1.0);
    EXPECT_NEAR(result.captures[0].location->x, 36.576096, 1e-6);
    EXPECT_NEAR(result.captures[1].location->z, 174.527, 1e-3);
    // Both captures come from the same five cameras, so the UID has to tell the shots apart.
    EXPECT_NE(result.captures[0].captureUid, result.captures[1].captureUid);
    // The same five cameras in both captures.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(result.captures[0].images[i].cameraModelId, result.captures[1].images[i].cameraModelId);
}

TEST(CaptureAcceptance, FilesAreReadOnceAndServedFromTheCache)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    CaptureCreator creator(shippedDatabases());
    // Atomic because the callback may be called from the threads that read the photos.
    std::atomic<int> calls{0};
    // The generic lambda takes whatever arguments the callback type passes, since only the number
    // of calls matters here.
    const MetadataCallback count = [&](auto&&...) { ++calls; };
    auto images = imagesIn(folder, ".tif");
    const auto first = creator(images, quietFeedback(), count);
    // Two captures of five band files make ten reads. The second run must leave the counter at 10,
    // which shows that the cache belongs to the creator and outlasts a single call.
    EXPECT_EQ(calls.load(), 10);
    const auto second = creator(images, quietFeedback(), count);
    EXPECT_EQ(calls.load(), 10);
    ASSERT_EQ(second.captures.size(), first.captures.size());
    // Cached entries have to lead to the same UIDs, or a repeated import would look like new
    // captures.
    EXPECT_EQ(second.captures[0].captureUid, first.captures[0].captureUid);
}

// The Sequoia's RGB photos carry their own clock time to the microsecond and their geotag's GPS
// time to the millisecond; the import reads how far the one stands after the other, as exiftool
// reads the same two tags. Photos are told apart by their GPS time, the capture's time.
TEST(CaptureAcceptance, SequoiaRgbPhotosTellTheirClockAgainstTheirGeotag)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "garfield_rgb");
    std::vector<std::pair<double, double>> exiftool;  // GPS time of the day, clock after it
    const std::string command =
        "exiftool -q -n -T -SubSecDateTimeOriginal -GPSDateTime -ext JPG '" + folder.string() + "' 2>/dev/null";
    // If the pipe cannot be opened or the tool prints nothing, the list stays empty and the case
    // is skipped further down instead of failing.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            int y1, mo1, d1, h1, mi1, y2, mo2, d2, h2, mi2;
            double s1, s2;
            // All twelve numbers must be read. A line with a missing tag gives fewer and is passed
            // over, and the count of 28 below then reveals the loss.
            if (std::sscanf(line, "%d:%d:%d %d:%d:%lf %d:%d:%d %d:%d:%lfZ", &y1, &mo1, &d1, &h1, &mi1, &s1, &y2, &mo2,
                            &d2, &h2, &mi2, &s2) != 12)
                continue;
            // Both times must fall on the same date, because the offset is taken from seconds of
            // the day and a midnight between them would put it out by 86400.
            ASSERT_TRUE(y1 == y2 && mo1 == mo2 && d1 == d2) << line;
            const double gps = h2 * 3600.0 + mi2 * 60.0 + s2;
            // The clock offset is stored as clock minus GPS time, so a positive value means that
            // the clock runs ahead.
            exiftool.emplace_back(gps, h1 * 3600.0 + mi1 * 60.0 + s1 - gps);
        }
        pclose(pipe);
    }
    if (exiftool.empty()) GTEST_SKIP() << "exiftool is not available";
    ASSERT_EQ(exiftool.size(), 28u);

    CaptureCreator creator(shippedDatabases());
    const auto result = creator(imagesIn(folder, ".JPG"), quietFeedback());
    ASSERT_EQ(result.captures.size(), 28u);
    for (const auto& capture : result.captures) {
        ASSERT_EQ(capture.images.size(), 1u);
        ASSERT_TRUE(capture.time);
        // The remainder by 86400 is the time of day, the key of the exiftool list: 1466699526, for
        // example, gives 59526, which is 16:32:06.
        const double ofDay = std::fmod(capture.time->seconds, 86400.0);
        // Adds the time of day to every failure message below, so that the photo concerned can be
        // found.
        SCOPED_TRACE(ofDay);
        // The GPS tag is read to the millisecond, so two readings of one photo agree within 1 ms;
        // an exact comparison of doubles could miss by rounding.
        const auto same = std::find_if(exiftool.begin(), exiftool.end(),
                                       [&](const auto& e) { return std::abs(e.first - ofDay) < 1e-3; });
        ASSERT_NE(same, exiftool.end());
        const CaptureImage& image = capture.images[0];
        ASSERT_TRUE(image.geotagLag);
        // The lag is the same 0.069 s for all photos, while the clock offset checked next varies
        // from photo to photo.
        EXPECT_DOUBLE_EQ(*image.geotagLag, 0.069);
        ASSERT_TRUE(image.clockAfterGeotag);
        EXPECT_NEAR(*image.clockAfterGeotag, same->second, 1e-5);
        // 0.58 s of clock offset and 0 to 90 ms of lag.
        EXPECT_GT(*image.clockAfterGeotag, 0.55);
        EXPECT_LT(*image.clockAfterGeotag, 0.70);
    }
}
