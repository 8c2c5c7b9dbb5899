#include "pipeline/GpsAgreement.h"

#include <Eigen/Geometry>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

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
        {"7 m off, but a GPS of 4 m", {0.0, 7.0, 0.0}, 3.0, 2.0 / std::sqrt(2.0) * 2.0, true},
        {"9 m off with a GPS of 4 m", {0.0, 9.0, 0.0}, 3.0, 2.0 / std::sqrt(2.0) * 2.0, false},
        {"the whole block leaning 8 degrees one way", {0.0, 0.0, 0.0}, 8.0, 1.0, false},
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
              "Camera positions disagree with GPS: 4 of 4 cameras placed, horizontal RMS 38.0 m (max 38.0 m, tolerance 5.0 m, "
              "10.0 m for one camera), vertical RMS 0.0 m, 4 cameras tilted more than 25.0 degrees from nadir (median 60.0, "
              "max 60.0), their mean axis 60.0 degrees from the vertical (at most 5.0)");
}

// A GPS of 5 m (7.1 m horizontally) lets the RMS reach 14.1 m and one camera 28.3 m: a single
// camera 41 m away fails the run though the RMS stays small.
TEST(GpsAgreement, OneCameraFarFromItsGpsDisagrees)
{
    auto g = grid(40, {0.0, 0.0, 0.0}, 3.0, 5.0);
    EXPECT_TRUE(pipeline::compareWithGps(g).agrees());
    g.nodes()[7].position += Eigen::Vector3d(41.3, 0.0, 0.0);
    const auto a = pipeline::compareWithGps(g);
    EXPECT_LT(a.rmsHorizontal, a.tolerance);
    EXPECT_NEAR(a.maxTolerance, 4.0 * 5.0 * std::sqrt(2.0), 1e-9);
    EXPECT_FALSE(a.agrees()) << pipeline::describe(a);
}

namespace {

// Cameras over a 100 x 120 m grid 44 m above the ground plane z = 0, each at its GPS position,
// turned to look at the point the map shows beneath it: the GPS position stretched by the factors
// about the grid's centre, plus a sway of up to 2 m.
graph::ImageGraph lookingAt(double stretchX, double stretchY)
{
    graph::ImageGraph g;
    std::uint64_t id = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j) {
            graph::NodePayload node;
            node.id = id++;
            node.enabled = true;
            node.priorPosition = Eigen::Vector3d(20.0 * i - 50.0, 20.0 * j - 60.0, 44.0);
            node.priorRotation = kNadir;
            node.position = node.priorPosition;
            node.gpsAccuracy = Eigen::Vector3d(5.0, 5.0, 10.0);
            const Eigen::Vector3d sway(2.0 * std::sin(1.7 * static_cast<double>(node.id)),
                                       2.0 * std::cos(2.3 * static_cast<double>(node.id)), 0.0);
            const Eigen::Vector3d target(stretchX * node.priorPosition.x(), stretchY * node.priorPosition.y(), 0.0);
            const Eigen::Vector3d view = (target + sway - node.position).normalized();
            node.rotation = Eigen::Quaterniond::FromTwoVectors(-Eigen::Vector3d::UnitZ(), view) * kNadir;
            g.addNode(std::move(node));
        }
    return g;
}

} // namespace

// The image centres of a map stretched 30 % one way (or shrunk 18 % both ways) lie away from the
// GPS positions in a pattern the cameras' sway cannot make.
TEST(GpsAgreement, ImageCentresStretchedAgainstTheGpsDisagree)
{
    struct Case {
        const char* name;
        double x, y;
        bool agrees;
    };
    const Case cases[] = {
        {"true shape", 1.0, 1.0, true},
        {"2 % larger", 1.02, 1.02, true},
        {"stretched 30 % along x", 1.3, 1.0, false},
        {"18 % larger", 1.18, 1.18, false},
        {"squeezed 10 % along y", 1.0, 0.9, false},
    };
    for (const Case& c : cases) {
        const auto a = pipeline::compareWithGps(lookingAt(c.x, c.y), Eigen::Vector3d::UnitZ(), 0.0);
        EXPECT_NEAR(a.largestScale, std::max(c.x, c.y), 0.02) << c.name;
        EXPECT_NEAR(a.smallestScale, std::min(c.x, c.y), 0.02) << c.name;
        EXPECT_EQ(a.agrees(), c.agrees) << c.name << ": " << pipeline::describe(a);
    }
    EXPECT_EQ(pipeline::compareWithGps(lookingAt(1.3, 1.0)).largestScale, 0.0) << "no plane, no shape";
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

namespace {

// A flight over a 100 x 120 m grid whose GPS track is 30 % longer along x than the flight: the
// cameras stand where the photos place them (`photoShape`) or on their GPS positions, looking
// straight down at the ground plane z = 0 from 44 m.
graph::ImageGraph stretchedTrack(bool photoShape)
{
    graph::ImageGraph g;
    std::uint64_t id = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j) {
            graph::NodePayload node;
            node.id = id++;
            node.enabled = true;
            const Eigen::Vector3d flown(20.0 * i - 50.0, 20.0 * j - 60.0, 44.0);
            node.priorPosition = Eigen::Vector3d(1.3 * flown.x(), flown.y(), flown.z());
            node.priorRotation = kNadir;
            node.position = photoShape ? flown : node.priorPosition;
            node.rotation = kNadir;
            g.addNode(std::move(node));
        }
    return g;
}

// A length in metres as the description writes it.
std::string fixed1(double metres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", metres);
    return text;
}

// What the photos found of that track: the GPS positions carried onto the flight, and their
// spread beyond a similarity.
pipeline::GpsFromPhotos stretchFound(double horizontalRms)
{
    pipeline::GpsFromPhotos found;
    found.cameras = 42;
    found.horizontalRms = horizontalRms;
    found.claimedRms = 5.0;
    found.shape = Eigen::Vector2d(1.0 / 1.3, 1.0).asDiagonal();
    return found;
}

} // namespace

// A map of the photos' shape disagrees with a GPS track of another shape until the photos' finding
// is known; then it agrees and says how bad the GPS is, while a map bent to the GPS's shape
// against the photos still disagrees, and so does a camera beyond what the GPS errs.
TEST(GpsAgreement, AGpsThePhotosFoundWorseThanClaimedJudgesTheMapByThePhotos)
{
    const Eigen::Vector3d up = Eigen::Vector3d::UnitZ();
    const auto alone = pipeline::compareWithGps(stretchedTrack(true), up, 0.0);
    EXPECT_FALSE(alone.gpsWorseThanClaimed());
    EXPECT_FALSE(alone.agrees()) << pipeline::describe(alone);
    EXPECT_NEAR(alone.smallestScale, 1.0 / 1.3, 0.01);

    const auto found = pipeline::compareWithGps(stretchedTrack(true), up, 0.0, stretchFound(8.0));
    EXPECT_TRUE(found.gpsWorseThanClaimed());
    EXPECT_NEAR(found.largestScale, 1.0, 1e-6);
    EXPECT_NEAR(found.smallestScale, 1.0, 1e-6);
    EXPECT_NEAR(found.tolerance, 2.0 * 8.0 * std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(found.agrees()) << pipeline::describe(found);
    const std::string told = pipeline::describe(found);
    EXPECT_EQ(told.rfind("The GPS is worse than it claims: the photos alone place its positions 8.0 m RMS off per axis", 0), 0u)
        << told;
    EXPECT_NE(told.find("so it lies " + fixed1(found.rmsHorizontal) + " m RMS and up to " + fixed1(found.maxHorizontal) +
                        " m from the GPS positions of its photos. Camera positions agree with GPS as far as it errs: "),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("where the photos place the cameras"), std::string::npos) << told;

    const auto bent = pipeline::compareWithGps(stretchedTrack(false), up, 0.0, stretchFound(8.0));
    EXPECT_NEAR(bent.largestScale, 1.3, 0.01);
    EXPECT_FALSE(bent.agrees()) << pipeline::describe(bent);
    // A map out of shape is told first; the GPS finding follows it.
    const std::string bentTold = pipeline::describe(bent);
    EXPECT_EQ(bentTold.rfind("Camera positions disagree with GPS: ", 0), 0u) << bentTold;
    EXPECT_NE(bentTold.find(". The GPS is worse than it claims: "), std::string::npos) << bentTold;

    // A GPS found 6 m off per axis lets the RMS reach 17 m, but no camera 41 m beyond it.
    auto far = stretchedTrack(true);
    far.nodes()[20].position += Eigen::Vector3d(41.0, 0.0, 0.0);
    const auto beyond = pipeline::compareWithGps(far, Eigen::Vector3d::Zero(), 0.0, stretchFound(6.0));
    EXPECT_LT(beyond.rmsHorizontal, beyond.tolerance);
    EXPECT_FALSE(beyond.agrees()) << pipeline::describe(beyond);
}

// The photos judge the GPS by where a block adjusted on them places the cameras: an offset, a
// turn or a scale of the whole block is no error of the GPS; a track stretched one way is, once it
// errs beyond the claim by the calibration's margin and enough cameras show it.
TEST(GpsAgreement, ThePhotosJudgeTheGpsBeyondASimilarity)
{
    struct Case {
        const char* name;
        int count;
        double stretch;  // of the block along x against the GPS
        double accuracy;  // claimed per axis
        bool worse;
    };
    const Case cases[] = {
        {"the block shifted, turned and scaled", 12, 1.0, 1.0, false},
        {"the block 1.3 times longer than the GPS track", 12, 1.3, 1.0, true},
        {"the same within a claim of 10 m", 12, 1.3, 10.0, false},
        {"too few cameras to judge", 7, 1.3, 1.0, false},
        {"a GPS that claims no accuracy", 12, 1.3, 0.0, false},
    };
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    for (const Case& c : cases) {
        auto g = grid(c.count, Eigen::Vector3d::Zero(), 0.0, c.accuracy);
        for (auto& node : g.nodes()) {
            // Four flight lines 20 m apart, a camera every 20 m.
            node.priorPosition.head<2>() = 20.0 * Eigen::Vector2d(double(node.id % 4), double(node.id / 4));
            const Eigen::Vector3d stretched(c.stretch * node.priorPosition.x(), node.priorPosition.y(),
                                            node.priorPosition.z());
            node.position = 1.1 * (turn * stretched) + Eigen::Vector3d(40.0, -12.0, 3.0);
        }
        const auto found = pipeline::judgeGpsByPhotos(g);
        EXPECT_EQ(found.has_value(), c.worse) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->cameras, static_cast<std::uint64_t>(c.count)) << c.name;
        EXPECT_EQ(found->claimedRms, c.accuracy) << c.name;
        EXPECT_GT(found->horizontalRms, 1.5 * c.accuracy) << c.name;
        const Eigen::JacobiSVD<Eigen::Matrix2d> svd(found->shape);
        EXPECT_NEAR(svd.singularValues()(0) / svd.singularValues()(1), 1.3, 0.01) << c.name;

        // Each camera then takes the accuracy found, and the GPS a weight as much smaller.
        const auto judgement = pipeline::takeGpsAccuracyFromPhotos(g, *found);
        EXPECT_NEAR(judgement.priorWeightScale, c.accuracy / found->horizontalRms, 1e-12) << c.name;
        // The similarity carries the block onto the GPS: its turn undone, its centre on the GPS
        // positions' centre, its scale between the block's along and across the stretch.
        const Eigen::Matrix2d back = judgement.turn * turn.topLeftCorner<2, 2>();
        EXPECT_NEAR(std::atan2(back(1, 0), back(0, 0)), 0.0, 0.01) << c.name;
        EXPECT_GT(judgement.scale * 1.1, 1.0 / c.stretch) << c.name;
        EXPECT_LT(judgement.scale * 1.1, 1.0) << c.name;
        Eigen::Vector3d centre = Eigen::Vector3d::Zero();
        for (const auto& node : g.nodes()) {
            centre.head<2>() += judgement.scale * (judgement.turn * node.position.head<2>()) + judgement.offset -
                                node.priorPosition.head<2>();
            centre.z() += judgement.scale * node.position.z() + judgement.heightShift - node.priorPosition.z();
        }
        EXPECT_LT(centre.norm() / double(c.count), 1e-6) << c.name;
        for (const auto& node : g.nodes()) {
            EXPECT_EQ(node.gpsAccuracy.x(), found->horizontalRms) << c.name;
            EXPECT_EQ(node.gpsAccuracy.z(), std::max(2.0 * c.accuracy, found->verticalRms)) << c.name;
        }
    }
}
