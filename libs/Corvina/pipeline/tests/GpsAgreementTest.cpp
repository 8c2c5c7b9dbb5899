#include "pipeline/GpsAgreement.h"

#include <Eigen/Geometry>

#include <gtest/gtest.h>

#include <cmath>

using namespace corv;

namespace {

// A camera looking straight down: its +z axis along world -z.
const Eigen::Quaterniond kNadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));

Eigen::Quaterniond tilted(double degrees)
{
    return Eigen::Quaterniond(Eigen::AngleAxisd(degrees * M_PI / 180.0, Eigen::Vector3d::UnitY())) * kNadir;
}

graph::ImageGraph grid(int count, const Eigen::Vector3d& shift, double tiltDegrees, double accuracy)
{
    graph::ImageGraph g;
    for (int i = 0; i < count; ++i) {
        graph::NodePayload node;
        node.id = static_cast<std::uint64_t>(i);
        node.enabled = true;
        node.priorPosition = Eigen::Vector3d(10.0 * i, 5.0 * (i % 3), 120.0);
        node.priorRotation = kNadir;
        node.position = node.priorPosition + shift;
        node.rotation = tilted(tiltDegrees);
        node.gpsAccuracy = Eigen::Vector3d(accuracy, accuracy, 2 * accuracy);
        g.addNode(std::move(node));
    }
    return g;
}

} // namespace

TEST(GpsAgreement, RunsBeyondTheGpsAccuracyOrTiltedAwayFromNadirDisagree)
{
    struct Case {
        const char* name;
        Eigen::Vector3d shift;
        double tilt;
        double accuracy;
        bool agrees;
    };
    const Case cases[] = {
        {"a metre off, level", {0.6, 0.8, -2.0}, 3.0, 1.0, true},
        {"38 m off", {30.0, 23.4, 0.0}, 3.0, 1.0, false},
        {"8 m off, but a GPS of 4 m", {0.0, 8.0, 0.0}, 3.0, 2.0 / std::sqrt(2.0) * 2.0, true},
        {"in place but looking 60 degrees aside", {0.0, 0.0, 0.0}, 60.0, 1.0, false},
        {"a drift of the altitude alone", {0.0, 0.0, 110.0}, 3.0, 1.0, true},
    };
    for (const Case& c : cases) {
        const auto a = pipeline::compareWithGps(grid(12, c.shift, c.tilt, c.accuracy));
        EXPECT_EQ(a.cameras, 12u) << c.name;
        EXPECT_NEAR(a.rmsHorizontal, c.shift.head<2>().norm(), 1e-9) << c.name;
        EXPECT_NEAR(a.rmsVertical, std::abs(c.shift.z()), 1e-9) << c.name;
        EXPECT_TRUE(a.nadirFlight) << c.name;
        EXPECT_EQ(a.agrees(), c.agrees) << c.name << ": " << pipeline::describe(a);
        EXPECT_EQ(pipeline::describe(a).rfind(c.agrees ? "Camera positions agree" : "Camera positions disagree", 0), 0u);
    }
    const auto off = pipeline::compareWithGps(grid(4, {30.0, 23.4, 0.0}, 60.0, 1.0));
    EXPECT_EQ(pipeline::describe(off),
              "Camera positions disagree with GPS: 4 of 4 cameras placed, horizontal RMS 38.0 m (max 38.0 m, tolerance 5.0 m), "
              "vertical RMS 0.0 m, 4 cameras tilted more than 25.0 degrees from nadir (median 60.0, max 60.0)");
}

TEST(GpsAgreement, ObliqueFlightsAndDisabledCamerasAreNotJudgedByTilt)
{
    auto oblique = grid(5, {0.0, 0.0, 0.0}, 45.0, 1.0);
    for (auto& node : oblique.nodes()) node.priorRotation = tilted(45.0);
    auto a = pipeline::compareWithGps(oblique);
    EXPECT_FALSE(a.nadirFlight);
    EXPECT_TRUE(a.agrees());

    auto disabled = grid(3, {50.0, 0.0, 0.0}, 3.0, 1.0);
    for (auto& node : disabled.nodes()) node.enabled = false;
    a = pipeline::compareWithGps(disabled);
    EXPECT_EQ(a.cameras, 0u);
    EXPECT_TRUE(a.agrees());

    // The description names the cameras compared against all of the run's.
    auto partly = grid(4, {30.0, 23.4, 0.0}, 3.0, 1.0);
    partly.nodes().front().enabled = false;
    a = pipeline::compareWithGps(partly);
    EXPECT_EQ(a.nodes, 4u);
    EXPECT_EQ(pipeline::describe(a).rfind("Camera positions disagree with GPS: 3 of 4 cameras placed, ", 0), 0u)
        << pipeline::describe(a);
}

// The axes of cameras 120 m above the ground, tilted 10 degrees, meet it 21.2 m from beneath them.
TEST(GpsAgreement, ImageCentresOnTheGroundPlane)
{
    const auto a = pipeline::compareWithGps(grid(6, {0.0, 0.0, 0.0}, 10.0, 1.0), Eigen::Vector3d::UnitZ(), 0.0);
    EXPECT_NEAR(a.rmsGroundCentre, 120.0 * std::tan(10.0 * M_PI / 180.0), 1e-9);
    EXPECT_NEAR(a.medianTiltDegrees, 10.0, 1e-9);
    EXPECT_NE(pipeline::describe(a).find("image centres on the ground RMS 21.2 m"), std::string::npos);
    EXPECT_EQ(pipeline::compareWithGps(grid(6, {0.0, 0.0, 0.0}, 10.0, 1.0)).rmsGroundCentre, 0.0) << "no plane";
}
