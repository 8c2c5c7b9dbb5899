/*
 * Checks the helpers around writing an orthophoto: choosing its pixel type and bands from the
 * captures, logging free disk space, and building texts on correction types, capture times and
 * camera models. Two local factories make captures without pixels, as these helpers need only the
 * metadata. Problems are often reported in the log rather than by an exception, so many tests open
 * a log capture before the call and then search its text. The last test compares capture times
 * with those read by exiftool.
 */
#include "stitching/helper.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "ioimage/metadata/ExifView.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TextScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

using namespace corv;
using namespace corv::stitching;

namespace {

// The number of types sets the number of lenses, file names and bands alike, so the lists stay the
// same length. An empty list gives a capture without band information.
std::unique_ptr<geocamera::GeolocatedCamera> capture(std::vector<image::BandType> types, std::int32_t pixelType,
                                                     std::uint64_t rigId = 0)
{
    std::vector<image::BandInfo> bands;
    for (auto type : types)
        bands.emplace_back(type, 500, 20, "b");
    return std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{},
        std::vector<geocamera::PlacedRigCamera>(types.size(), pinholeLens()), 100.0, 200, 200,
        Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>(types.size(), "f.tif"), bands,
        pixelType, rigId, 0, 0, 0, "", "camera");
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // Moves on by one character after each hit, so overlapping occurrences count too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(OrthoImage, TypeAndBandsOfTheFirstCapture)
{
    using image::BandType;
    auto first = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt8);
    auto second = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt16);
    auto third = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt16);
    {
        LogCapture log(log::Error);
        // A differing pixel type is only logged, once for each capture that departs from the
        // first: two messages here. The image is still made, with the first capture's type.
        const auto image = createOrthoImage({{1, first.get()}, {2, second.get()}, {3, third.get()}}, false);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelType(), image::UInt8);
        EXPECT_EQ(image->bandInfos(), first->bands());
        // Only the type and bands are set up; the size is still zero.
        EXPECT_EQ(image->rows(), 0);
        EXPECT_EQ(count(log.text(), "Only images of the same type can be stitched"), 2u);
    }
    // The flag asks for a float image, so the result is Float32 although the captures hold
    // integers.
    const auto floating = createOrthoImage({{1, first.get()}, {2, second.get()}}, true);
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->pixelType(), image::Float32);
    EXPECT_EQ(floating->bandCount(), 3u);
}

TEST(OrthoImage, RefusesCapturesThatCannotBeStitchedTogether)
{
    using image::BandType;
    auto rgb = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt8);
    auto four = capture({BandType::Red, BandType::Green, BandType::Blue, BandType::Nir}, image::UInt8);
    auto nir = capture({BandType::Nir, BandType::Green, BandType::Blue}, image::UInt8);
    auto none = capture({}, image::UInt8);
    const struct {
        std::vector<const geocamera::GeolocatedCamera*> captures;
        std::string message;
    } cases[] = {
        {{rgb.get(), four.get()}, "Only images of the same number of layers can be stitched"},
        {{nir.get(), rgb.get()}, "Only images with the same layer types can be stitched"},
        {{none.get(), rgb.get()}, "No image band information"},
    };
    for (const auto& c : cases) {
        CameraMap map;
        // The list position becomes the image id, which puts the first entry of each case at id 0
        // as the capture the others are compared with.
        for (std::size_t i = 0; i < c.captures.size(); ++i)
            map[i] = c.captures[i];
        LogCapture log(log::Error);
        EXPECT_FALSE(createOrthoImage(map, false)) << c.message;
        EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
    }
    // Without captures there is nothing to take the bands from, so the result is null even when a
    // float image is asked for.
    EXPECT_FALSE(createOrthoImage({}, true));
}

TEST(FreeDiskSpace, LoggedUnlessEnoughIsFree)
{
    const auto dir = std::filesystem::temp_directory_path().string();
    {
        LogCapture log(log::Notice);
        // With true the line is logged whatever the free space; with false only when fewer bytes
        // are free than the third argument asks for.
        logFreeDiskSpace(dir + "/ortho.tif", true, 0, "");
        // two blanks between "space" and "at", then the folder and a size with its unit
        const std::string text = log.text();
        const std::string lead = "Free disk space  at " + dir + ": ";
        const auto size = tillora::testing::valueAfter(text, lead, "0123456789.");
        ASSERT_TRUE(size) << text;
        // Four characters are enough for a blank, a unit of up to two letters and the line end.
        // Below, rfind at position 0 tests whether the text starts with a unit.
        const std::string unit = text.substr(text.find(lead) + lead.size() + size->size(), 4);
        EXPECT_TRUE(unit.rfind(" B", 0) == 0 || unit.rfind(" KB", 0) == 0 || unit.rfind(" MB", 0) == 0 ||
                    unit.rfind(" GB", 0) == 0 || unit.rfind(" TB", 0) == 0)
            << text;
    }
    {
        LogCapture log(log::Notice);
        // One byte is assumed to be free, so nothing may be logged.
        logFreeDiskSpace(dir + "/ortho.tif", false, 1, "Before writing: ");
        EXPECT_EQ(log.text(), "");
        // 2^62 bytes is more than a disk offers, which forces the message. The cast comes first
        // because shifting a plain int by 62 is undefined. In this mode the line does not name the
        // folder.
        logFreeDiskSpace(dir + "/ortho.tif", false, std::int64_t(1) << 62, "Before writing: ");
        EXPECT_NE(log.text().find("Before writing: Free disk space : "), std::string::npos) << log.text();
    }
    {
        LogCapture log(log::Notice);
        // A folder that does not exist is reported as unknown instead of raising an error.
        logFreeDiskSpace("/no/such/folder/x.tif", true, 0, "");
        EXPECT_NE(log.text().find("Free disk space  at /no/such/folder: unknown"), std::string::npos) << log.text();
    }
    {
        // a bare file name has no folder to ask: its free space is unknown
        LogCapture log(log::Notice);
        logFreeDiskSpace("ortho.tif", true, 0, "");
        EXPECT_NE(log.text().find("Free disk space  at : unknown"), std::string::npos) << log.text();
    }
}

TEST(CorrectionTypeTexts, OneTextWhenTheBandsAgree)
{
    using image::BandType;
    auto three = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt16, 7);
    RadiometryReport report;
    // Without an entry for this rig the result is a single empty text, not one per band.
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three), std::vector<std::string>{""});
    for (std::uint64_t i = 0; i < 3; ++i)
        report.correctionTypes[{7, i}] = "camera";
    // An entry of another rig, which must not disturb the agreement among the bands of rig 7.
    report.correctionTypes[{8, 0}] = "none";
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three), std::vector<std::string>{"camera"});
    // One differing band is enough to switch to a text for each band, in band order and with
    // repeats kept.
    report.correctionTypes[{7, 1}] = "sky_sensor_with_angle_pose_from_imu";
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three),
              (std::vector<std::string>{"camera", "sky_sensor_with_angle_pose_from_imu", "camera"}));
}

TEST(VectorText, BracketsAndBlanks)
{
    std::ostringstream text;
    // Each number is followed by a blank, so an empty vector still prints the one after the
    // opening bracket.
    text << std::vector<double>{} << std::vector<float>{1.5f, -2.0f} << std::vector<double>{0.25};
    EXPECT_EQ(text.str(), "[ ][ 1.5 -2 ][ 0.25 ]");
}

namespace {

// The numeric time and the text are separate inputs: the UTC summary reads the first and the text
// summary the second, so each test fills only the one it needs.
std::unique_ptr<geocamera::GeolocatedCamera> timedCapture(std::int64_t timestamp, const std::string& text,
                                                          const std::string& model = "camera")
{
    return std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{pinholeLens()},
        100.0, 200, 200, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{"f.tif"},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Gray)}, image::UInt8, 0, 0, 0, timestamp, text,
        model);
}

} // namespace

TEST(CaptureTimes, UtcMiddleAndDuration)
{
    auto only = timedCapture(1466699519, "");
    LogCapture log(log::Info);
    const auto one = captureTimeSummaryUtc({{1, only.get()}});
    EXPECT_EQ(one.middle, 1466699519);
    // A single capture is both first and last, so the duration is 0 and the middle is its own
    // time.
    EXPECT_EQ(one.duration, 0);
    EXPECT_NE(log.text().find("Middle valid capture at 2016-06-23 16:31:59 UTC"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Acquisition duration: 0 s"), std::string::npos);
    auto later = timedCapture(1466699644, "");
    auto disabled = timedCapture(1466799999, "");
    disabled->disable();
    // The disabled capture is the latest of the three; counting it would raise the duration from
    // 125 to 100480 seconds.
    const auto two = captureTimeSummaryUtc({{1, only.get()}, {2, later.get()}, {3, disabled.get()}});
    // Half of 125 seconds is cut to 62, so the middle stays a whole second.
    EXPECT_EQ(two.middle, 1466699519 + 62);
    EXPECT_EQ(two.duration, 125);
    EXPECT_EQ(captureTimeSummaryUtc({}).middle, 0);
    // whole seconds, also where a float would round (2^24 + 1 s apart)
    auto farLater = timedCapture(1466699519 + 16777217, "");
    EXPECT_EQ(captureTimeSummaryUtc({{1, only.get()}, {2, farLater.get()}}).duration, 16777217);
}

TEST(CaptureTimes, TextsInTheDateTimeTagForm)
{
    auto a = timedCapture(0, "2016:06:23 16:31:59");
    auto b = timedCapture(0, "2016:06:23 16:34:03", "other");
    auto old = timedCapture(0, "1999:01:01 00:00:00");
    const auto summary = captureTimeSummaryText({{1, a.get()}, {2, b.get()}, {3, old.get()}});
    // From 16:31:59 to 16:34:03 is 124 seconds; 62 after the start is 16:33:01. The capture of
    // 1999 is not counted as a valid time, or it would have become the start.
    EXPECT_EQ(summary.middle, "2016:06:23 16:33:01");
    EXPECT_EQ(summary.duration, 124.0f);
    EXPECT_EQ(captureTimeSummaryText({{3, old.get()}}).middle, "");
    // The old capture has no say in the times but still takes part here. Its model equals that of
    // the first, and equal texts are listed once.
    EXPECT_EQ(makerAndModelTexts({{1, a.get()}, {2, b.get()}, {3, old.get()}}), (std::vector<std::string>{"camera", "other"}));
}

// The flight's photos as read by our metadata reader give the middle that exiftool's
// DateTimeOriginal values give.
TEST(CaptureTimes, BrightonBeachAgreesWithExiftool)
{
    // The test is skipped when exiftool is not installed, so a passing run does not by itself show
    // that the comparison took place.
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool not installed";
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> captures;
    CameraMap map;
    std::vector<std::string> exiftoolTimes;
    for (int n = 18; n <= 35; ++n) {
        const auto path = (folder / ("DJI_00" + std::to_string(n) + ".JPG")).string();
        const auto view = kwarel::ioimage::metadata::readMetadata(path);
        // A photo without the tag gets an empty text, so the loop goes on and a difference shows
        // in the comparison at the end.
        captures.push_back(timedCapture(0, view.getOptionalString("Exif.Photo.DateTimeOriginal").value_or("")));
        map[static_cast<std::uint64_t>(n)] = captures.back().get();
        auto text = tillora::testing::runCommand("exiftool -s3 -DateTimeOriginal " + path);
        // The option -s3 prints the bare value; the cut removes the line end, which would
        // otherwise stay in the text.
        exiftoolTimes.push_back(text.substr(0, text.find('\n')));
    }
    std::sort(exiftoolTimes.begin(), exiftoolTimes.end()); // same-day texts sort by time
    const auto seconds = [](const std::string& t) {
        // Relies on the fixed form "2016:06:23 16:31:59", with hours at position 11, minutes at 14
        // and seconds at 17: 16 * 3600 + 31 * 60 + 59 = 59519.
        return std::stoi(t.substr(11, 2)) * 3600 + std::stoi(t.substr(14, 2)) * 60 + std::stoi(t.substr(17, 2));
    };
    const int first = seconds(exiftoolTimes.front()), last = seconds(exiftoolTimes.back());
    // Integer halving, the same rounding down that the UTC test expects. Adding half the
    // difference keeps the result between first and last.
    const int middle = first + (last - first) / 2;
    char expected[32];
    // The date comes from the first text, which holds only while the photos share one day. Seconds
    // turn back into a time as in 59519 / 3600 = 16, 59519 / 60 % 60 = 31 and 59519 % 60 = 59.
    std::snprintf(expected, sizeof expected, "%s %02d:%02d:%02d", exiftoolTimes.front().substr(0, 10).c_str(),
                  middle / 3600, middle / 60 % 60, middle % 60);
    const auto summary = captureTimeSummaryText(map);
    EXPECT_EQ(summary.middle, expected);
    EXPECT_EQ(summary.duration, static_cast<float>(last - first));
}
