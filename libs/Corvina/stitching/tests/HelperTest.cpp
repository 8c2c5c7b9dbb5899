#include "stitching/helper.h"

#include "LogCapture.h"
#include "TestCameras.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

using namespace corv;
using namespace corv::stitching;

namespace {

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
        const auto image = createOrthoImage({{1, first.get()}, {2, second.get()}, {3, third.get()}}, false);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelType(), image::UInt8);
        EXPECT_EQ(image->bandInfos(), first->bands());
        EXPECT_EQ(image->rows(), 0);
        EXPECT_EQ(count(log.text(), "Only images of the same type can be stitched"), 2u);
    }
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
        for (std::size_t i = 0; i < c.captures.size(); ++i)
            map[i] = c.captures[i];
        LogCapture log(log::Error);
        EXPECT_FALSE(createOrthoImage(map, false)) << c.message;
        EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
    }
    EXPECT_FALSE(createOrthoImage({}, true));
}

TEST(FreeDiskSpace, LoggedUnlessEnoughIsFree)
{
    const auto dir = std::filesystem::temp_directory_path().string();
    {
        LogCapture log(log::Notice);
        logFreeDiskSpace(dir + "/ortho.tif", true, 0, "");
        // two blanks between "space" and "at", then the folder and a size with its unit
        EXPECT_TRUE(std::regex_search(log.text(), std::regex("Free disk space  at " + dir + ": [0-9.]+ (B|KB|MB|GB|TB)")))
            << log.text();
    }
    {
        LogCapture log(log::Notice);
        logFreeDiskSpace(dir + "/ortho.tif", false, 1, "Before writing: ");
        EXPECT_EQ(log.text(), "");
        logFreeDiskSpace(dir + "/ortho.tif", false, std::int64_t(1) << 62, "Before writing: ");
        EXPECT_NE(log.text().find("Before writing: Free disk space : "), std::string::npos) << log.text();
    }
    {
        LogCapture log(log::Notice);
        logFreeDiskSpace("/no/such/folder/x.tif", true, 0, "");
        EXPECT_NE(log.text().find("Free disk space  at /no/such/folder: unknown"), std::string::npos) << log.text();
    }
}

TEST(CorrectionTypeTexts, OneTextWhenTheBandsAgree)
{
    using image::BandType;
    auto three = capture({BandType::Red, BandType::Green, BandType::Blue}, image::UInt16, 7);
    RadiometryReport report;
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three), std::vector<std::string>{""});
    for (std::uint64_t i = 0; i < 3; ++i)
        report.correctionTypes[{7, i}] = "camera";
    report.correctionTypes[{8, 0}] = "none";
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three), std::vector<std::string>{"camera"});
    report.correctionTypes[{7, 1}] = "sky_sensor_with_angle_pose_from_imu";
    EXPECT_EQ(correctionTypeTexts(report.correctionTypes, *three),
              (std::vector<std::string>{"camera", "sky_sensor_with_angle_pose_from_imu", "camera"}));
}

TEST(VectorText, BracketsAndBlanks)
{
    std::ostringstream text;
    text << std::vector<double>{} << std::vector<float>{1.5f, -2.0f} << std::vector<double>{0.25};
    EXPECT_EQ(text.str(), "[ ][ 1.5 -2 ][ 0.25 ]");
}
