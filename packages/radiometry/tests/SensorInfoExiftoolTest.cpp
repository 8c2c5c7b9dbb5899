// Every field the reader takes from the sample files, against exiftool's reading of them.
#include "RadiometryTestSupport.h"

#include "radiometry/SensorInfoReader.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>

using namespace kwarel::radiometry::optical;

namespace {

// Takes a JSON number or a JSON string, so callers need not know how a tag was written out. A
// string must start with a number or std::stod throws, and a null value throws in get<double>.
double number(const nlohmann::json& value)
{
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

// Gives no value both when the tool is not installed and when it prints nothing; the caller skips
// in either case. Output that is not JSON throws from parse and fails the test.
std::optional<nlohmann::json> exiftool(const std::filesystem::path& file)
{
    if (!std::filesystem::exists("/usr/bin/exiftool")) return std::nullopt;
    // -n asks for plain numbers, so an exposure comes as a decimal and not as a fraction, and -j
    // gives a JSON array with one object per file. Error text is dropped so that nothing but JSON
    // reaches the parser.
    const std::string command = "/usr/bin/exiftool -n -j -ExposureTime -FNumber -ISOSpeed -Irradiance "
                                "-RadiometricCalibration -VignettingCenter -VignettingPolynomial -BlackLevel "
                                "-IrradianceYaw -IrradiancePitch -IrradianceRoll '" + file.string() + "' 2>/dev/null";
    // pclose as the deleter ends the child process on each way out. If popen fails, the pointer is
    // null, the read loop does not run and the text stays empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
    if (text.empty()) return std::nullopt;
    return nlohmann::json::parse(text).at(0);
}

} // namespace

TEST(SensorInfoReaderRealData, AgreesWithExiftool)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    for (int capture = 0; capture < 2; ++capture) {
        for (int band = 1; band <= 5; ++band) {
            const auto path = radiometry_test::micasenseFile(folder, capture, band);
            const auto tool = exiftool(path);
            // Leaves the whole test at the first file without tool output, so the other files are
            // not tried.
            if (!tool) GTEST_SKIP() << "exiftool is not installed";
            SCOPED_TRACE(path.string());
            const auto view = kwarel::ioimage::metadata::readMetadata(path.string());
            const auto info = readSensorInfo(view, radiometry_test::imageInfoFromMetadata(view), {});
            const auto& t = *tool;
            EXPECT_FLOAT_EQ(info.exposureTime, static_cast<float>(number(t["ExposureTime"])));
            EXPECT_FLOAT_EQ(info.fNumber, static_cast<float>(number(t["FNumber"])));
            EXPECT_EQ(info.iso, static_cast<int>(number(t["ISOSpeed"])));
            EXPECT_FLOAT_EQ(info.sunSensorIrradiance.at(0), static_cast<float>(number(t["Irradiance"])));
            // std::stoi stops at the first character that cannot belong to the number, so a text
            // such as "4800 4800" is compared by its first level.
            EXPECT_EQ(info.darkCurrent.at(0)(0, 0), std::stoi(t["BlackLevel"].get<std::string>()));
            const auto& calibration = std::get<MicaSenseCalibration>(info.cameraCalibration);
            const double a1 = number(t["RadiometricCalibration"][0]);
            EXPECT_FLOAT_EQ(calibration.coefficient2, static_cast<float>(number(t["RadiometricCalibration"][1])));
            EXPECT_FLOAT_EQ(calibration.coefficient3, static_cast<float>(number(t["RadiometricCalibration"][2])));
            // The first calibration value is not compared directly but through the band
            // sensitivity, f-number squared over a1 * 100 * pi. A value of about 0.00024034 gives
            // 7.84 / 0.075506, about 103.83. The factor 100 stays the same for files whose ISO is
            // 200.
            EXPECT_NEAR(info.bandSensitivity.at(0), 2.8 * 2.8 / (a1 * 100 * std::numbers::pi), 1e-3);
            const auto& radial = std::get<RadialVignetting>(info.vignetting);
            EXPECT_FLOAT_EQ(radial.centerX, static_cast<float>(number(t["VignettingCenter"][0])));
            EXPECT_FLOAT_EQ(radial.centerY, static_cast<float>(number(t["VignettingCenter"][1])));
            // The reader stores one coefficient more than the tag lists, so tag entry k is found
            // at k + 1. The sizes must match before the loop indexes into the vector.
            ASSERT_EQ(radial.coefficients.size(), static_cast<Eigen::Index>(t["VignettingPolynomial"].size() + 1));
            for (size_t k = 0; k < t["VignettingPolynomial"].size(); ++k)
                EXPECT_FLOAT_EQ(radial.coefficients[static_cast<Eigen::Index>(k + 1)],
                                static_cast<float>(number(t["VignettingPolynomial"][k])));
            const auto& o = *info.sunSensorOrientation;
            // The tool reports degrees and the reader stores radians, in the order yaw, pitch,
            // roll.
            const double toRadians = std::numbers::pi / 180;
            EXPECT_NEAR(o[0], number(t["IrradianceYaw"]) * toRadians, 1e-6);
            EXPECT_NEAR(o[1], number(t["IrradiancePitch"]) * toRadians, 1e-6);
            EXPECT_NEAR(o[2], number(t["IrradianceRoll"]) * toRadians, 1e-6);
        }
    }
}
