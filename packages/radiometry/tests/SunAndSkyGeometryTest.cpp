/*
 * Pins the sun geometry behind sky-sensor correction against published values, closed formulas and
 * an outside ephemeris. The order follows the calculation: time and place give azimuth and
 * altitude, these give a direction vector, and sensor readings, sensor normal and tilt then decide
 * how irradiance divides into direct and diffuse parts. The library works in radians, so degrees
 * are converted on the way in and back again for comparison. Tests share no state; each builds its
 * own SensorInfo, and error cases compare the full message text.
 */
#include "RadiometryTestSupport.h"
#include "radiometry/Errors.h"
#include "radiometry/SkySensorGeometry.h"
#include "radiometry/SunPosition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>

#include <unistd.h>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

using radiometry_test::errorOf;

namespace {

// Multiply by this to pass degrees in, divide by it to read a radian result in degrees.
constexpr double kDeg = std::numbers::pi / 180.0;

Location at(double latitudeDegrees, double longitudeDegrees) { return {latitudeDegrees * kDeg, longitudeDegrees * kDeg}; }


} // namespace

TEST(SunPosition, PublishedPositions)
{
    // The sample capture's place and time; the NREL SPA example time and place (1010 mbar, 15 C).
    const auto capture = sunPosition(1508445639, at(36.576096, -119.4352689));
    EXPECT_NEAR(capture.azimuth / kDeg, 199.1249, 0.02);
    EXPECT_NEAR(capture.altitude / kDeg, 41.2156, 0.02);
    const auto spa = sunPosition(1066419030, at(39.742476, -105.1786));
    // The reference value here is a zenith angle, hence 90 minus altitude: 50.109 corresponds to
    // an altitude of 39.891 degrees.
    EXPECT_NEAR(90.0 - spa.altitude / kDeg, 50.1090, 0.02);
    EXPECT_NEAR(spa.azimuth / kDeg, 194.34024, 0.02);
}

TEST(SunPosition, NonFiniteInputThrows)
{
    // A NaN latitude and an infinite longitude are tried separately, so a check on just one
    // coordinate would not pass both lines.
    EXPECT_EQ(errorOf([] { sunPosition(0, {std::nan(""), 0.0}); }), "Unable to compute sun position");
    EXPECT_EQ(errorOf([] { sunPosition(0, {0.0, INFINITY}); }), "Unable to compute sun position");
}

// The ephemeris library that Debian packages for Python, as an independent oracle.
TEST(SunPosition, AgreesWithEphemAboveFiveDegrees)
{
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no Debian python3";
    // The fixed seed repeats the same places and times on each run, so a failing index can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lat(-70, 70), lon(-180, 180);
    std::uniform_int_distribution<int64_t> time(946684800, 2000000000);
    struct Case {
        int64_t t;
        double la, lo;
    };
    // Kept in generation order, because line i of the script's output is later matched with
    // cases[i].
    std::vector<Case> cases;
    std::ostringstream script;
    script << "import ephem, datetime\n"
              "for t, la, lo in [";
    for (int i = 0; i < 300; ++i) {
        cases.push_back({time(random), lat(random), lon(random)});
        // The stream writes six significant digits, so the script sees slightly rounded
        // coordinates. For a longitude such as 123.4567 that shifts the place by at most 0.0005
        // degrees, far below the 0.02 tolerance.
        script << "(" << cases.back().t << "," << cases.back().la << "," << cases.back().lo << "),";
    }
    // ephem reads a string angle as degrees but a float as radians, which is why both coordinates
    // pass through str(). Pressure and temperature make it include refraction in the altitude.
    script << "]:\n"
              "  o = ephem.Observer(); o.lat = str(la); o.lon = str(lo); o.elevation = 0\n"
              "  o.pressure = 1010; o.temp = 15; o.epoch = ephem.J2000\n"
              "  o.date = datetime.datetime.utcfromtimestamp(t)\n"
              "  s = ephem.Sun(o); print(float(s.az), float(s.alt))\n";
    // The process id keeps test processes running side by side from overwriting each other's
    // script.
    const std::string path = testing::TempDir() + "/sun_oracle_" + std::to_string(getpid()) + ".py";
    {
        // The inner scope closes the file, and so flushes it, before the interpreter is started on
        // it.
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
        std::fputs(script.str().c_str(), file.get());
    }
    // Error output is discarded; a failed import shows up below as missing result lines.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("/usr/bin/python3 " + path + " 2>/dev/null").c_str(), "r"), pclose);
    std::vector<std::pair<double, double>> expected;
    double az = 0, alt = 0;
    while (std::fscanf(pipe.get(), "%lf %lf", &az, &alt) == 2) expected.push_back({az, alt});
    // pclose waits for the interpreter to end, so the script is removed after its last use.
    pipe.reset();
    std::filesystem::remove(path);
    // A partial result is skipped as well, since the comparison indexes both lists together.
    if (expected.size() != cases.size()) GTEST_SKIP() << "python3-ephem is not installed";
    int compared = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Near the horizon refraction is strong and depends on the model, so those cases are left
        // out.
        if (expected[i].second < 5 * kDeg) continue;
        const auto sun = sunPosition(cases[i].t, at(cases[i].la, cases[i].lo));
        EXPECT_NEAR(sun.altitude / kDeg, expected[i].second / kDeg, 0.02) << i;
        // The remainder folds the difference into half a turn either way: 359.99 against 0.01
        // degrees gives -0.02, not 359.98.
        double dAz = std::remainder(sun.azimuth - expected[i].first, 2 * std::numbers::pi) / kDeg;
        // Scaling by the cosine of the altitude turns an azimuth error into an angle on the sky.
        // With the sun near the zenith a tiny offset means a large azimuth change, which would
        // otherwise fail.
        EXPECT_NEAR(dAz * std::cos(sun.altitude), 0.0, 0.02) << i;
        ++compared;
    }
    // Guards against a pass in which nearly all cases were filtered out.
    EXPECT_GT(compared, 50);
}

TEST(SunDirection, IdentityAxes)
{
    // Azimuth comes first, then altitude. Azimuth 0 points along y and grows towards x, so the
    // expected vector is about (0.244, 0.788, 0.565).
    const SunPosition sun{0.3, 0.6};
    const auto v = sunDirection(sun, {});
    EXPECT_NEAR(v.x(), std::sin(0.3) * std::cos(0.6), 1e-12);
    EXPECT_NEAR(v.y(), std::cos(0.3) * std::cos(0.6), 1e-12);
    EXPECT_NEAR(v.z(), std::sin(0.6), 1e-12);
}

TEST(SkySensorGeometry, SunAboveHorizonCheck)
{
    // The bound is strict: an altitude just above zero passes and exactly zero is refused. NaN
    // passes too, so this check does not stand in for a finiteness check.
    EXPECT_NO_THROW(checkSunAboveHorizon(1e-9, 0, {}));
    EXPECT_NO_THROW(checkSunAboveHorizon(std::nan(""), 0, {}));
    EXPECT_EQ(errorOf([] { checkSunAboveHorizon(0.0, 1234, at(10.5, -20.25)); }),
              "The sun is below the horizon. Sun altitude 0 time (UTC) 1234 latitude 10.500000\u00B0 longitude "
              "-20.250000\u00B0");
}

TEST(SkySensorGeometry, SkySensorIrradiance)
{
    // Each reading is divided by exposure time and by its own sensitivity: 100 / (0.5 * 2) and 200
    // / (0.5 * 4) both give 100.
    SensorInfo info;
    info.sunSensorIrradiance = {100, 200};
    info.sunSensorExposureTime = 0.5f;
    info.sunSensorSensitivity = {2, 4};
    EXPECT_THAT(skySensorIrradiance(info), ::testing::ElementsAre(100.0, 100.0));
    // A zero exposure time drops out of the divisor instead of producing infinity, leaving 100 / 2
    // and 200 / 4.
    info.sunSensorExposureTime = 0;
    EXPECT_THAT(skySensorIrradiance(info), ::testing::ElementsAre(50.0, 50.0));
    info.sunSensorSensitivity = {1, 2, 3};
    EXPECT_EQ(errorOf([&] { skySensorIrradiance(info); }),
              "Number of sky sensor values (2) does not match the number of sky sensor sensitivity values (3) ");
}

TEST(SkySensorGeometry, SensorNormals)
{
    SensorInfo info;
    info.sunSensorRelativeRotation = std::array<float, 3>{0, 0, 0};
    const auto up = skySensorNormal(CorrectionType::SkySensorWithAnglePoseFromCamera, Eigen::Quaterniond::Identity(), {}, info);
    EXPECT_TRUE(up.isApprox(Eigen::Vector3d::UnitZ()));
    info.sunSensorOrientation = std::array<float, 3>{0, 0, 0};
    const auto imu = skySensorNormal(CorrectionType::SkySensorWithAnglePoseFromIMU, {}, {}, info);
    EXPECT_TRUE(imu.isApprox(Eigen::Vector3d::UnitZ()));
    // A quarter turn in the third angle lays the normal flat. The tolerance has to absorb the
    // float rounding of pi / 2, which alone leaves about 4e-8 in z.
    info.sunSensorOrientation = std::array<float, 3>{0, 0, static_cast<float>(std::numbers::pi / 2)};
    EXPECT_NEAR(skySensorNormal(CorrectionType::SkySensorWithAnglePoseFromIMU, {}, {}, info).z(), 0.0, 1e-7);
    EXPECT_EQ(errorOf([] { skySensorNormal(CorrectionType::SkySensorWithAnglePoseFromIMU, {}, {}, SensorInfo{}); }),
              "Missing sky sensor orientation for sun irradiance correction with pose from IMU");
    // A camera-only correction has no sky-sensor pose, so asking for a normal is an error rather
    // than a default direction.
    EXPECT_EQ(errorOf([] { skySensorNormal(CorrectionType::Camera, {}, {}, SensorInfo{}); }),
              "Correction type does not specify how to compute the sky sensor pose");
}

TEST(SkySensorGeometry, TiltFactorAndSplit)
{
    // With a direct share of 0.5 the divisor is 0.5 * 0.5 + 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(tiltFactor(0.5, 1.0, 0.5), 1.0 / 0.75);
    EXPECT_TRUE(std::isinf(tiltFactor(-0.2, -1.0, 0.5)));
    // A NaN first argument removes the direct term, leaving 1 / 0.5 = 2 instead of spreading NaN.
    EXPECT_DOUBLE_EQ(tiltFactor(std::nan(""), 1.0, 0.5), 2.0);
    SensorInfo info;
    info.sunSensorIrradiance = {3, 4};
    // Without an angle nothing can be assigned to the direct beam, so the whole reading is
    // returned as diffuse.
    const auto split = splitSkySensorIrradiance(info, {}, {}, {}, Eigen::Vector3d::UnitZ(), 0.3,
                                                CorrectionType::SkySensorWithoutAngle);
    EXPECT_THAT(split.direct, ::testing::ElementsAre(0.0, 0.0));
    EXPECT_THAT(split.diffuse, ::testing::ElementsAre(3.0, 4.0));
    CoordinateSystemInfo bad;
    bad.up[2] = INFINITY;
    // The rotation is filled in so that the infinite up axis is what the call trips over.
    info.sunSensorRelativeRotation = std::array<float, 3>{0, 0, 0};
    EXPECT_EQ(errorOf([&] {
                  splitSkySensorIrradiance(info, {}, bad, {}, Eigen::Vector3d::UnitZ(), 0.3,
                                           CorrectionType::SkySensorWithAnglePoseFromCamera);
              }),
              "Infinite ENU axes");
}

TEST(SkySensorGeometry, ClearSkyDirectRatio)
{
    // The ratio is not monotonic in the zenith angle: it falls until 80 degrees and is higher
    // again at 89, so the points cover both branches. All other inputs stay constant.
    const struct {
        double zenith;
        double ratio;
    } cases[] = {{0.0, 0.96282}, {std::numbers::pi / 3, 0.93587}, {80 * kDeg, 0.87625}, {89 * kDeg, 0.97167}};
    for (const auto& c : cases)
        EXPECT_NEAR(clearSkyDirectRatio({c.zenith, 1013, 0, 0, 0.84, 0.1}), c.ratio, 5e-6) << c.zenith;
}
