/*
 * Tests the geocamera library from single helpers up to whole captures. The early tests build
 * small synthetic cameras with the helpers below and check poses, rig identity, fusion and id
 * handling against values worked out by hand. The later ones follow the production path: bands and
 * rig cameras are derived from a capture, the rig is added to a RigManager, and
 * createGeolocatedCamera combines both. Two of them need real photos from data folders. A global
 * environment prepares the image library, the PROJ data path and the time zone before any test
 * runs.
 */
#include "bundle/CameraProjection.h"
#include "cameralens/conversion.h"
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/CaptureCreator.h"
#include "geocamera/CaptureHelpers.h"
#include "geocamera/PipelineRigManager.h"
#include "imageio/Io.h"
#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <unordered_map>
#include <cstdlib>
#include <filesystem>

using namespace corv::geocamera;
using corv::image::BandInfo;
using corv::image::BandType;
using corv::rig::Rig;
using corv::rig::RigCamera;

namespace corv::rig {
// Reaches the extents a rig sized its fused frame from.
struct RigTestAccess {
    static Eigen::Vector2d extents(const Rig& rig, double margin) { return rig.extents(margin); }
    static Eigen::Vector2d cameraExtents(const Rig& rig, size_t i, double margin) { return rig.cameraExtents(i, margin); }
};
} // namespace corv::rig
using corv::rig::RigTestAccess;

namespace {

// Holds the process-wide state the tests depend on; Google Test runs SetUp before the first test
// and TearDown after the last.
class GeocameraEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        kwarel::ioimage::initialize();
        const char* data = std::getenv("PROJ_DATA");
        // An empty PROJ_DATA counts as unset and falls back to the system folder. Without PROJ's
        // data the tests that look up coordinate systems by name could not run.
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{data && *data ? data : "/usr/share/proj"});
        // Capture texts are read and written in local time, so the expected seconds hold only in
        // UTC. tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override { kwarel::ioimage::deinitialize(); }
};
// The initialiser of this global registers the environment before main runs the tests. Google Test
// takes ownership, so nothing here deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GeocameraEnvironment);

// Goes through the library's own parameter conversion, so the tests use internals in the form real
// cameras get.
CameraInternals pinhole(double focal, double cx, double cy)
{
    kwarel::camera::PerspectiveParameters p;
    p.focal = focal;
    p.cx = cx;
    p.cy = cy;
    return corv::cameralens::toInternals(p).second;
}

// The focal length is 1400 for every size, with the principal point in the middle: 1280x960 gives
// (640, 480). Tests that change the size therefore change the field of view as well.
RigCamera camera(uint64_t hash, std::vector<BandInfo> bands, int64_t rows = 960, int64_t cols = 1280)
{
    RigCamera c;
    c.kind = CameraKind::Perspective;
    c.internals = pinhole(1400, cols / 2.0, rows / 2.0);
    c.hash = hash;
    c.rows = rows;
    c.cols = cols;
    c.bands = std::move(bands);
    return c;
}

std::vector<PlacedRigCamera> placed(size_t n)
{
    std::vector<PlacedRigCamera> cameras(n);
    // Assigns only the RigCamera part, so the rotation and translation of the placed camera keep
    // their defaults. All cameras share hash 1 and have no bands.
    for (auto& c : cameras) static_cast<RigCamera&>(c) = camera(1, {});
    return cameras;
}

// The numbers of cameras and files are separate so that a test can make them disagree. The frame
// is 3000 rows by 4000 columns, much larger than the 1280x960 cameras placed in it.
GeolocatedCamera makeGeocamera(size_t cameras, size_t files, std::vector<BandInfo> bands = {}, int64_t timestamp = 0,
                               std::string text = "")
{
    return GeolocatedCamera({}, placed(cameras), 1000, 3000, 4000, {46, 7, 400}, Eigen::Quaterniond::Identity(),
                            std::vector<std::string>(files, "f.tif"), std::move(bands), 1, 0, 42, 0, timestamp, text,
                            "DJI - FC300S");
}

} // namespace

TEST(GeolocatedCamera, ConstructionChecksAndDerivedMembers)
{
    // The Garbage band is dropped on construction: three bands go in, two remain, and Nir moves
    // from index 2 to index 1.
    const auto g = makeGeocamera(3, 3, {{BandType::Red}, {BandType::Garbage}, {BandType::Nir}});
    EXPECT_EQ(g.memoryKiB(), 0);
    ASSERT_EQ(g.bands().size(), 2u);
    EXPECT_EQ(g.bands()[1].type, BandType::Nir);
    // The centre is given as column, then row: 4000 / 2 and 3000 / 2.
    EXPECT_EQ(g.imageCenter(), (std::pair<float, float>{2000.0f, 1500.0f}));
    EXPECT_THROW(makeGeocamera(3, 2), std::runtime_error);
    // Two images stand against three cameras and three file names, so the image count is the one
    // mismatch and its own message must appear.
    std::vector<std::unique_ptr<corv::image::ImageBase>> two;
    two.push_back(std::make_unique<corv::image::Image<uint8_t>>());
    two.push_back(std::make_unique<corv::image::Image<uint8_t>>());
    try {
        GeolocatedCamera({std::move(two)}, placed(3), 1, 1, 1, {}, Eigen::Quaterniond::Identity(), {"a", "b", "c"}, {},
                         0, 0, 0, 0, 0, "", "");
        // Reached only if the constructor does not throw; without it a missing exception would
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid number of images for geocamera");
    }
    // The starting value of -1 shows that a refused projection leaves the output alone. Camera
    // index 3 is one past the last of three.
    Eigen::Vector2d out(-1, -1);
    EXPECT_FALSE(g.projectToCamera({0, 0}, 3, out));
    EXPECT_EQ(out, Eigen::Vector2d(-1, -1));
    // The frame centre lies on the optical axis, so it must land on the principal point column,
    // 640, whatever the two focal lengths are.
    ASSERT_TRUE(g.projectToCamera({2000, 1500}, 0, out));
    EXPECT_NEAR(out.x(), 640, 1e-9);
    const Eigen::Matrix4d planes = g.frustumPlanes();
    // A point 10 units ahead on the axis is inside the view, so the four side planes must all give
    // it a positive value. This fixes the planes' sign as pointing inwards.
    const Eigen::Vector4d onAxis(0, 0, 10, 1);
    for (int i = 0; i < 4; ++i) EXPECT_GT(planes.row(i).dot(onAxis), 0.0);
}

TEST(GeolocatedCamera, EnabledFlagAndRigCameraKeys)
{
    auto g = makeGeocamera(2, 2);
    EXPECT_TRUE(g.isEnabled());
    g.disable();
    EXPECT_FALSE(g.isEnabled());
    EXPECT_FALSE(g.hasPose());
    g.setPose(true, {1, 2, 3}, Eigen::Quaterniond::Identity());
    // Clearing removes the pose flag but keeps the last position, as the check on 1, 2, 3 below
    // shows.
    g.clearPose();
    EXPECT_FALSE(g.hasPose());
    EXPECT_EQ(g.position(), Eigen::Vector3d(1, 2, 3));
    std::unordered_map<RigCameraId, int, RigCameraIdHash> table;
    // The same two numbers in swapped order must be different keys. If they compared equal, the
    // second write would replace the first and leave one entry.
    table[{1, 0}] = 1;
    table[{0, 1}] = 2;
    EXPECT_EQ(table.size(), 2u);
    // The first number decides the order, so 0, 5 comes before 1, 0 although its second number is
    // larger.
    EXPECT_TRUE((RigCameraId{0, 5} < RigCameraId{1, 0}));
}

TEST(GeolocatedCamera, CaptureTimes)
{
    // A timestamp of 0 together with an empty text means that no time is known, not second 0.
    EXPECT_FALSE(makeGeocamera(1, 1).captureTime());
    const auto absolute = makeGeocamera(1, 1, {}, 1466699526).captureTime();
    EXPECT_TRUE(absolute->absolute);
    EXPECT_DOUBLE_EQ(absolute->seconds, 1466699526.0);
    // With the timestamp at 0 the text is used instead, and the result is marked as not absolute
    // because a text carries no zone.
    const auto local = makeGeocamera(1, 1, {}, 0, "2021:05:01 10:00:00").captureTime();  // TZ=UTC here
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->absolute);
    EXPECT_DOUBLE_EQ(local->seconds, 1619863200.0);
    // A text that cannot be parsed still yields a time, with 0 seconds, unlike the empty text
    // above.
    EXPECT_DOUBLE_EQ(makeGeocamera(1, 1, {}, 0, "garbage").captureTime()->seconds, 0.0);
}

TEST(GeolocatedCamera, RelativeRotationsAndPoses)
{
    const Eigen::Matrix3d r = rigRelativeRotationMatrix(0.1, -0.2, 0.3);
    // A rotation times its transpose is the identity; this catches a matrix that is scaled or
    // skewed before the convention itself is compared.
    EXPECT_NEAR((r * r.transpose() - Eigen::Matrix3d::Identity()).norm(), 0.0, 1e-12);
    // Spells out the convention: rotations about x, y and z multiplied in that order, then
    // transposed. Distinct angles with mixed signs make a swapped axis or a missing transpose show
    // up.
    const Eigen::Matrix3d expected = (Eigen::AngleAxisd(0.1, Eigen::Vector3d::UnitX()) *
                                      Eigen::AngleAxisd(-0.2, Eigen::Vector3d::UnitY()) *
                                      Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()))
                                         .toRotationMatrix()
                                         .transpose();
    EXPECT_NEAR((r - expected).norm(), 0.0, 1e-12);

    PlacedRigCamera c;
    static_cast<RigCamera&>(c) = camera(7, {});
    c.rotation = r;
    c.translation = {0.1, 0, 0};
    const auto d = sensorDescription(c, true);
    EXPECT_EQ(d.id, 7u);
    EXPECT_EQ(d.width, 1280);
    ASSERT_TRUE(d.rigRelativeOrientation);
    // The description stores the rotation as angles again, and the third one, 0.3, comes back from
    // the matrix.
    EXPECT_NEAR(d.rigRelativeOrientation->first.z(), 0.3, 1e-12);
    // The position is the translation with its sign turned. It is not rotated as well, or -0.1
    // would not come out under a rotation about three axes.
    EXPECT_NEAR(d.rigRelativePosition->first.x(), -0.1, 1e-15);
    // Reading the description back must undo both conversions, so the original rotation and the
    // positive 0.1 return.
    PlacedRigCamera back;
    assignFromSensorDescription(back, d);
    EXPECT_NEAR((back.rotation - r).norm(), 0.0, 1e-12);
    EXPECT_NEAR(back.translation.x(), 0.1, 1e-15);

    // Poses to relatives: the reference keeps whatever it had.
    std::vector<PlacedRigCamera> cameras(2);
    // Twice the identity is no rotation, so any write to the reference camera would be noticed.
    cameras[0].rotation = 2 * Eigen::Matrix3d::Identity();
    std::vector<kwarel::camera::CameraParameter> posed(2);
    posed[0].orientation = {0, 0, 0};
    posed[0].position = {0, 0, 0};
    // The reference is at the origin without rotation, so the second camera's relative rotation
    // comes straight from its own angle of 0.5, and its position of 1 along x becomes a
    // translation of -1.
    posed[1].orientation = {0, 0, 0.5};
    posed[1].position = {1, 0, 0};
    setRelativesFromPoses(cameras, posed, 0);
    EXPECT_EQ(cameras[0].rotation, 2 * Eigen::Matrix3d::Identity());
    EXPECT_NEAR((cameras[1].rotation - rigRelativeRotationMatrix(0, 0, 0.5)).norm(), 0.0, 1e-12);
    EXPECT_NEAR(cameras[1].translation.x(), -1.0, 1e-12);
    // Index 1 is one past the end of a single camera and must throw instead of reading beyond it.
    EXPECT_THROW(cameraDescription(makeGeocamera(1, 1), 1), std::out_of_range);

    // the calibration step's names do the same
    kwarel::camera::CameraParameter calibrated;
    // Reuses the description from above, so the expected rotation and translation are the ones of
    // the round trip.
    calibrated.sensor = d;
    PlacedRigCamera applied;
    applyCalibratedInternals(applied, calibrated);
    EXPECT_NEAR((applied.rotation - r).norm(), 0.0, 1e-12);
    EXPECT_NEAR(applied.translation.x(), 0.1, 1e-15);
    std::vector<PlacedRigCamera> relatives(2);
    setRelativePoses(relatives, posed, 0);
    EXPECT_NEAR((relatives[1].rotation - rigRelativeRotationMatrix(0, 0, 0.5)).norm(), 0.0, 1e-12);
    EXPECT_NEAR(relatives[1].translation.x(), -1.0, 1e-12);
}

TEST(GeolocatedCamera, CalibrationCameraOfEachBand)
{
    // A two-camera rig: the second camera sits 0.1 m along x, 0.05 m along y, turned by 0.2 rad about z.
    std::vector<PlacedRigCamera> cameras = placed(2);
    // A hash and width of its own let the checks tell the second camera from the first, whose hash
    // is 1 and width 1280.
    cameras[1].hash = 7;
    cameras[1].cols = 640;
    cameras[1].translation = {0.1, 0.05, 0};
    cameras[1].rotation = rigRelativeRotationMatrix(0, 0, 0.2);
    const Eigen::Quaterniond heading(Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitZ()));
    GeolocatedCamera g({}, cameras, 1000, 960, 1280, {46, 7, 400}, Eigen::Quaterniond::Identity(),
                       {"a.tif", "b.tif"}, {}, 1, 0, 42, 0, 0, "", "rig");

    const Eigen::Quaterniond turned(cameras[1].rotation);
    // Not posed yet: the pose members (origin, no rotation) place the camera; the capture's location
    // plays no part.
    const auto unposed = cameraDescription(g, 1);
    EXPECT_EQ(unposed.sensor.id, 7u);
    EXPECT_EQ(unposed.sensor.width, 640);
    EXPECT_EQ(unposed.sensor.height, 960);
    EXPECT_EQ(unposed.imageId, 42u);
    // With the pose at the origin the camera's position is simply its negated translation.
    EXPECT_NEAR((unposed.position - Eigen::Vector3d(-0.1, -0.05, 0)).norm(), 0.0, 1e-12);
    // The description gives the camera's attitude, which is the inverse of its rig rotation.
    EXPECT_NEAR((unposed.orientation - omegaPhiKappaFromOrientation(turned.inverse())).norm(), 0.0, 1e-12);
    // The first camera has no offset in the rig, so without a pose it must come out at the origin
    // with the angles of the identity.
    const auto unposedReference = cameraDescription(g, 0);
    EXPECT_NEAR(unposedReference.position.norm(), 0.0, 1e-12);
    EXPECT_NEAR((unposedReference.orientation - omegaPhiKappaFromOrientation(Eigen::Quaterniond::Identity())).norm(),
                0.0, 1e-12);

    // From here the given pose counts. A heading other than zero is needed to see whether the rig
    // offset is turned along with the capture.
    g.setPose(true, {100, 200, 30}, heading);
    const auto reference = cameraDescription(g, 0);
    const auto second = cameraDescription(g, 1);
    EXPECT_EQ(reference.sensor.id, 1u);
    EXPECT_NEAR((reference.position - Eigen::Vector3d(100, 200, 30)).norm(), 0.0, 1e-12);
    // The offset is turned by the heading before it is subtracted: 0.1, 0.05 turned by 0.5 rad is
    // about 0.064, 0.092, so the camera is near 99.936, 199.908, 30.
    EXPECT_NEAR((second.position - (Eigen::Vector3d(100, 200, 30) - heading * Eigen::Vector3d(0.1, 0.05, 0))).norm(),
                0.0, 1e-12);
    // Each band looks the way its own camera does: the capture's heading, then the rig rotation undone.
    EXPECT_NEAR((reference.orientation - omegaPhiKappaFromOrientation(heading)).norm(), 0.0, 1e-12);
    EXPECT_NEAR((second.orientation - omegaPhiKappaFromOrientation(heading * turned.inverse())).norm(), 0.0, 1e-12);
    // The 0.2 rad between the cameras must be visible in the result; giving both the capture's
    // heading would make this difference zero.
    EXPECT_GT((second.orientation - reference.orientation).norm(), 0.1);
    EXPECT_THROW(cameraDescription(g, 2), std::out_of_range);
}

TEST(Rig, CamerasBandsAndIdentity)
{
    Rig rig;
    EXPECT_TRUE(rig.addCamera(camera(0, {{BandType::Green, 560, 20}})));
    // The expected value is computed step by step for one camera with hash 0, independently of the
    // rig code, so a change in how the rig mixes its hash fails here.
    EXPECT_EQ(rig.hash(), [] {
        uint64_t x = 0x9e3779b9ULL;
        x ^= x >> 32;
        x *= 0xe9846af9b1a615dULL;
        x ^= x >> 32;
        x *= 0xe9846af9b1a615dULL;
        x ^= x >> 28;
        return x;
    }());
    // Type, wavelength and width equal those of the first camera, so the band counts as a
    // duplicate although its name differs.
    EXPECT_FALSE(rig.addCamera(camera(1, {{BandType::Green, 560, 20, "other name"}})));
    // Several Unknown bands may share a camera, whereas the two Nir bands of the next camera make
    // it be refused.
    EXPECT_TRUE(rig.addCamera(camera(1, {{BandType::Red, 668, 10}, {BandType::Unknown}, {BandType::Unknown}})));
    EXPECT_FALSE(rig.addCamera(camera(2, {{BandType::Nir}, {BandType::Nir}})));
    // The refused camera left nothing behind: the same hash and a Nir band are now accepted, and
    // the rig has three cameras.
    EXPECT_TRUE(rig.addCamera(camera(2, {{BandType::Nir, 840, 40}})));
    EXPECT_EQ(rig.cameras().size(), 3u);
    EXPECT_EQ(rig.referenceCameraIndex(), 2u);  // NIR comes before green and red

    Rig custom;
    custom.addCamera(camera(0, {}));
    // A custom band is preferred to a camera without bands, which is why index 1 wins over the
    // first camera.
    custom.addCamera(camera(1, {{BandType::Custom}}));
    EXPECT_EQ(custom.referenceCameraIndex(), 1u);
    Rig empty;
    empty.addCamera(camera(0, {}));
    // With no band to go by, the first camera is the reference.
    EXPECT_EQ(empty.referenceCameraIndex(), 0u);
    EXPECT_THROW(empty.cameraIndexForBands({}), std::out_of_range);
    try {
        // Layers are counted per camera: the rig has five bands but three cameras, so 3 is the
        // first invalid index.
        rig.setFeatureLayer(uint64_t{3});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid feature layer index 3. Number of Layers 3");
    }
    // Naming a band type overrides the default order: Red belongs to camera 1, so the reference
    // moves there from camera 2.
    rig.setFeatureLayer(std::vector<BandType>{BandType::Red});
    EXPECT_EQ(rig.referenceCameraIndex(), 1u);
    // Two rotations for three cameras are refused, and the rig must not be left marked as aligned.
    EXPECT_FALSE(rig.setRelatives({Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()},
                                  {Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()}));
    EXPECT_FALSE(rig.isAligned());
}

TEST(Rig, FusedFrameOfIdenticalPinholes)
{
    Rig rig;
    rig.addCamera(camera(0, {{BandType::Green, 560, 20}}));
    rig.addCamera(camera(1, {{BandType::Nir, 840, 40}}));
    Eigen::Matrix3d tiny = Eigen::Matrix3d::Identity();
    // The matrix is diagonal with 1, 1 and 1e-6. It serves for the last check, on a homography
    // whose bottom right element is close to zero.
    tiny(2, 2) = 1e-6;
    const std::vector<Eigen::Matrix3d> identity(2, Eigen::Matrix3d::Identity());
    const std::vector<Eigen::Vector3d> zero(2, Eigen::Vector3d::Zero());
    ASSERT_TRUE(rig.setRelatives(identity, zero));
    int64_t rows = 0, cols = 0;
    double focal = 0;
    ASSERT_TRUE(rig.fusedGeometry(rows, cols, focal));
    // The whole image is seen by both cameras: the extents are those of the image border.
    const Eigen::Vector2d e = RigTestAccess::extents(rig, 0);
    // Extents are half sizes at focal length 1, so 640 pixels at focal length 1400 give about
    // 0.457.
    EXPECT_NEAR(e.x(), 640.0 / 1400.0, 1e-3);
    EXPECT_NEAR(e.y(), 480.0 / 1400.0, 1e-3);
    // Turning the extents back into pixels gives 2 * 0.457 * 1400, about 1280. The tolerance of 2
    // allows for sampling and rounding.
    EXPECT_NEAR(double(cols), 1280, 2);
    EXPECT_NEAR(double(rows), 960, 2);
    // The margin is a fraction of the extent: 0.02 leaves 98 percent of it.
    EXPECT_NEAR(RigTestAccess::cameraExtents(rig, 0, 0.02).x(), 0.98 * RigTestAccess::cameraExtents(rig, 0, 0).x(),
                1e-12);
    // Once aligned, the rig takes no further cameras, even with a band it does not have yet.
    EXPECT_FALSE(rig.addCamera(camera(5, {{BandType::Red, 668, 10}})));
    // Layer 0 exists, so it is the finished alignment that makes this throw.
    EXPECT_THROW(rig.setFeatureLayer(uint64_t{0}), std::runtime_error);
    // Setting relatives again on an aligned rig is allowed. The near-singular matrix is accepted,
    // and the identity is stored in its place.
    ASSERT_TRUE(rig.setRelatives({tiny, Eigen::Matrix3d::Identity()}, zero));
    EXPECT_EQ(rig.homographies()[0], Eigen::Matrix3d::Identity());
}

TEST(Rig, WarpBoxAveragesTruncate)
{
    corv::image::Image<uint8_t> source;
    source.resize(1, 4, 4, true);
    source.band(0).pixels.setZero();
    source.band(0).pixels(0, 0) = 1;
    source.band(0).pixels(0, 1) = 2;
    // An output 2 wide with focal 2 maps pixel (0,0) of the output to source pixel (0, 0) with a 2x2 box.
    CameraInternals in = pinhole(2, 2, 2);
    std::unique_ptr<corv::image::ImageBase> out;
    std::vector<uint8_t> mask;
    // The box is 4 / 2 = 2 wide. Output pixel 0, 0 lies at (0 - 1) / 1 = -1 from the centre, and 2
    // * -1 + 2 = 0 in the source.
    ASSERT_TRUE(corv::rig::warpImage(source, CameraKind::Perspective, in, Eigen::Matrix3d::Identity(), 1.0, 2, 2, out, mask));
    const auto& result = corv::image::imageCast<uint8_t>(*out);
    EXPECT_EQ(result.band(0).pixels(0, 0), 0);  // (1 + 2 + 0 + 0) / 4 truncated
    // The value 0 alone would not tell a covered pixel from an empty one; the mask does.
    EXPECT_EQ(mask[0], 1);
    // Projections past the right edge stay 0 and uncovered.
    CameraInternals far = pinhole(2, 100, 100);
    // The output positions -1 and 0 project to 98 and 100, which are cut to 4, the source size,
    // and so count as outside. With no pixel covered the call returns false.
    EXPECT_FALSE(corv::rig::warpImage(source, CameraKind::Perspective, far, Eigen::Matrix3d::Identity(), 1.0, 2, 2, out, mask));
}

TEST(Rig, FusionOfMatchingImages)
{
    Rig rig;
    rig.addCamera(camera(0, {{BandType::Green, 560, 20}}, 96, 128));
    rig.addCamera(camera(1, {{BandType::Nir, 840, 40}}, 96, 128));
    // The row count can be changed so that the last part can build an image that does not fit its
    // camera. The constant value shows later which camera a fused band came from.
    const auto image = [](uint16_t value, BandInfo band, int64_t rows = 96) {
        auto i = std::make_unique<corv::image::Image<uint16_t>>();
        i->resize(1, rows, 128, true);
        i->band(0).pixels.setConstant(value);
        // Copies the band description only and leaves the constant pixels in place.
        static_cast<BandInfo&>(i->band(0)) = band;
        return std::unique_ptr<corv::image::ImageBase>(std::move(i));
    };
    std::vector<std::unique_ptr<corv::image::ImageBase>> images;
    images.push_back(image(10, {BandType::Green, 560, 20}));
    images.push_back(image(20, {BandType::Nir, 840, 40}));
    std::unique_ptr<corv::image::ImageBase> out;
    EXPECT_FALSE(rig.warpImages(images, 200, out));  // not aligned yet
    // Pinholes with the focal length of the image size: internals scaled to the small images.
    ASSERT_TRUE(rig.setRelatives(std::vector<Eigen::Matrix3d>(2, Eigen::Matrix3d::Identity()),
                                 std::vector<Eigen::Vector3d>(2, Eigen::Vector3d::Zero())));
    EXPECT_TRUE(rig.imagesMatch(images));
    ASSERT_TRUE(rig.warpImages(images, 200, out));
    EXPECT_EQ(out->cols(), 200);  // wider than the fused frame: scale 1, the requested width kept
    // The height stays that of the fused frame, because the scale is capped at 1.
    EXPECT_EQ(out->rows(), rig.fusedSize().first);
    ASSERT_EQ(out->bandCount(), 2u);
    const auto& fused = corv::image::imageCast<uint16_t>(*out);
    EXPECT_EQ(fused.band(1).type, BandType::Nir);
    // Column 10 is 90 left of the output centre at 100, while the source reaches only 64 left of
    // its own. At equal focal lengths it projects to about -26, is clamped to column 0 and still
    // reads 20.
    EXPECT_EQ(fused.band(1).pixels(out->rows() / 2, 10), 20);

    // One row fewer than the camera has; the bands still agree.
    images[1] = image(20, {BandType::Nir, 840, 40}, 95);
    EXPECT_FALSE(rig.imagesMatch(images));
    // The size is right again, but a red band stands where the camera has near infrared.
    images[1] = image(20, {BandType::Red, 668, 10});
    EXPECT_FALSE(rig.imagesMatch(images));
    // One image for two cameras fails on the count, before any band is compared.
    images.pop_back();
    EXPECT_FALSE(rig.imagesMatch(images));
}

TEST(RigManager, IdentifiersAlignmentAndLookUp)
{
    RigManager manager;
    // The rigs differ only in the camera hash, which is enough to make them distinct.
    const auto make = [](uint64_t hash) { return std::vector<RigCamera>{camera(hash, {{BandType::Green, 560, 20}})}; };
    const std::vector<Eigen::Matrix3d> one(1, Eigen::Matrix3d::Identity());
    EXPECT_EQ(manager.addRig(make(1), one, 0), 0u);
    EXPECT_EQ(manager.addRig(make(2), one, 0), 1u);
    // The cameras of the first rig come again and get id 0 instead of a new one.
    EXPECT_EQ(manager.addRig(make(1), one, 0), 0u);
    EXPECT_EQ(manager.addRig(make(3), one, 0), 2u);
    // Drops id 2, the highest one, so the next rig receives 2 again.
    manager.removeRigsNotIn({0, 1});
    EXPECT_EQ(manager.addRig(make(4), one, 0), 2u);
    // Drops id 1 from the middle; the next id is 3, because the gap is not filled.
    manager.removeRigsNotIn({0, 2});
    EXPECT_EQ(manager.addRig(make(5), one, 0), 3u);
    // Two cameras with the same band cannot form a rig, so no id is returned.
    EXPECT_FALSE(manager.addRig({camera(6, {{BandType::Nir}}), camera(7, {{BandType::Nir}})}, {}, 0));
    try {
        manager.getRig(99);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Rig cannot be retrieved with the rig ID 99");
    }

    // Two cameras, the reference (NIR) rotated: after alignment it is the identity with zero translation.
    std::vector<RigCamera> pair = {camera(10, {{BandType::Green, 560, 20}}), camera(11, {{BandType::Nir, 840, 40}})};
    const Eigen::Matrix3d turned = rigRelativeRotationMatrix(0, 0, 0.01);
    // The near-infrared camera at index 1 becomes the reference. Its small turn of 0.01 rad means
    // that alignment has to re-express both cameras and not merely copy the input.
    const auto id = manager.addRig(pair, {Eigen::Matrix3d::Identity(), turned}, 0);
    ASSERT_TRUE(id);
    std::vector<Eigen::Vector3d> translations = {{0.1, 0, 0}, {0.2, 0, 0}};
    ASSERT_TRUE(manager.alignRig(*id, translations));
    const Rig& rig = manager.getRig(*id);
    EXPECT_NEAR((rig.relativeRotations()[1] - Eigen::Matrix3d::Identity()).norm(), 0.0, 1e-12);
    EXPECT_NEAR(rig.relativeTranslations()[1].norm(), 0.0, 1e-12);
    // A second call succeeds without work: the 5, 5, 5 values would be changed if the rig were
    // aligned again.
    std::vector<Eigen::Vector3d> again = {{5, 5, 5}, {5, 5, 5}};
    EXPECT_TRUE(manager.alignRig(*id, again));
    EXPECT_EQ(again[0], Eigen::Vector3d(5, 5, 5));
    EXPECT_FALSE(manager.alignRig(1234, again));
    // A file that cannot be read is logged and left out, so the list is empty and nothing is
    // thrown.
    EXPECT_TRUE(reloadImages({"/nonexistent/a.tif"}, {}).empty());
}

TEST(CaptureHelpers, BandsLocationsAndOrientations)
{
    kwarel::cameracreation::CaptureImage image;
    // Three bands without any description get the red, green, blue default.
    image.description.bands.resize(3);
    auto bands = bandsOfCameraImage(image);
    EXPECT_EQ(bands[0].type, BandType::Red);
    EXPECT_EQ(bands[2].type, BandType::Blue);
    // With a fourth band the default no longer applies, and the first band stays Unknown.
    image.description.bands.resize(4);
    EXPECT_EQ(bandsOfCameraImage(image)[0].type, BandType::Unknown);
    // Name and wavelength are equal, so the width alone separates the narrow green of 30 from the
    // ordinary one of 45.
    image.description.bands = {{std::string("Green"), 560, 30, 1.0}, {std::string("Green"), 560, 45, 1.0}};
    bands = bandsOfCameraImage(image);
    EXPECT_EQ(bands[0].type, BandType::GreenNarrow);
    EXPECT_EQ(bands[1].type, BandType::Green);

    kwarel::cameracreation::Location l;
    l.x = 46.5;
    l.y = 7.5;
    l.z = 400;
    l.accuracies = {1, 2, 3};
    // This system already gives latitude first, so the values pass through unchanged.
    l.crs = "EPSG:4326";
    const auto value = std::get<LocationValue>(captureLocation(l));
    EXPECT_EQ(value.position, Eigen::Vector3d(46.5, 7.5, 400));
    // The same place with longitude first must end in the same order, and its accuracies are
    // swapped along with it.
    l.crs = "OGC:CRS84";
    l.x = 7.5;
    l.y = 46.5;
    const auto swapped = std::get<LocationValue>(captureLocation(l));
    EXPECT_EQ(swapped.position, Eigen::Vector3d(46.5, 7.5, 400));
    EXPECT_EQ(*swapped.accuracy, Eigen::Vector3d(2, 1, 3));
    // A projected system gives the message from captureLocation, while the optional variant turns
    // the same case into NaN coordinates.
    l.crs = "EPSG:32632";
    EXPECT_EQ(std::get<std::string>(captureLocation(l)), "Projected coordinates are not supported");
    EXPECT_TRUE(std::isnan(optionalCaptureLocation(l).position.x()));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(captureLocation(std::nullopt)));

    const Eigen::Quaterniond down = orientationFromCapture(std::nullopt);
    EXPECT_NEAR(std::abs(down.x()), 1.0, 1e-12);  // pi about x: looking straight down
    kwarel::cameracreation::Orientation opk;
    opk.angles = {1, 2, 3};
    opk.kind = kwarel::cameracreation::OmegaPhiKappaKind{"EPSG:2056"};
    // Angles in this convention are ignored with a warning, so the result equals the one without
    // any orientation.
    EXPECT_TRUE(orientationFromCapture(opk).isApprox(down));
    EXPECT_EQ(makeEmptyInternalsDatabase()->version, 1u);
    EXPECT_THROW(makeInternalsDatabase("/nonexistent.xml", true), std::runtime_error);
}

namespace {

// Two perspective images, green and near infrared, with model ids 100 and 101. The geographic
// location makes the capture complete enough to become a geocamera, and each test changes only
// what it is about.
kwarel::cameracreation::Capture syntheticCapture()
{
    kwarel::cameracreation::Capture capture;
    for (int i = 0; i < 2; ++i) {
        kwarel::cameracreation::CaptureImage image;
        kwarel::camera::PerspectiveParameters p;
        p.focal = 1400;
        p.cx = 640;
        p.cy = 480;
        image.parameters = p;
        image.width = 1280;
        image.height = 960;
        image.cameraModelId = 100 + i;
        image.description.path = "/data/IMG_" + std::to_string(i) + ".tif";
        image.description.bands = {{std::string(i ? "NIR" : "Green"), i ? 840 : 560, 20, 1.0}};
        image.modelInfo.model = "M";
        capture.images.push_back(image);
    }
    kwarel::cameracreation::Location l;
    l.x = 46.5;
    l.y = 7.5;
    l.z = 400;
    l.accuracies = {1, 1, 2};
    l.crs = "EPSG:4326";
    capture.location = l;
    capture.captureUid = 77;
    return capture;
}

} // namespace

TEST(PipelineRigManager, CapturesWithoutImages)
{
    RigManager manager;
    auto capture = syntheticCapture();
    auto inputs = rigCamerasFromCapture(capture.images, bandsOfCameraImages(capture.images));
    // The dereference relies on the rig being accepted, which holds as the two cameras have
    // different bands.
    const auto rigId = *manager.addRig(std::move(inputs.cameras), std::move(inputs.initialRelatives), 0);
    const LoadOptions noImages{};

    // Without a known zone the time is kept as text: the timestamp stays 0 and the 0.4 seconds are
    // dropped.
    capture.time = kwarel::cameracreation::CaptureTime{1619863200.4, kwarel::cameracreation::Timezone::unknown};
    const auto local = createGeolocatedCamera(manager, capture, {}, 1, rigId, noImages);
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->images().empty());
    EXPECT_FALSE(local->thumbnail());
    EXPECT_EQ(local->fileNames().size(), 2u);
    EXPECT_EQ(local->captureTimestamp(), 0);
    EXPECT_EQ(local->captureTimeText(), "2021:05:01 10:00:00");  // TZ=UTC in these tests
    // The capture names a model but no maker, so a placeholder stands in the maker's position.
    EXPECT_EQ(local->cameraName(), "<unknown maker> - M");
    EXPECT_EQ(local->referenceCameraIndex(), 1u);  // the NIR camera
    EXPECT_EQ(local->captureId(), 77u);
    EXPECT_EQ(*local->gpsAccuracy(), Eigen::Vector3d(1, 1, 2));

    // With a known zone the same time becomes a timestamp in whole seconds.
    capture.time->timezone = kwarel::cameracreation::Timezone::UTC;
    EXPECT_EQ(createGeolocatedCamera(manager, capture, {}, 1, rigId, noImages)->captureTimestamp(), 1619863200);
    // No time: no timestamp and an empty text (not the text of second 0).
    capture.time.reset();
    const auto untimed = createGeolocatedCamera(manager, capture, {}, 1, rigId, noImages);
    EXPECT_EQ(untimed->captureTimestamp(), 0);
    EXPECT_TRUE(untimed->captureTimeText().empty());
    EXPECT_FALSE(untimed->captureTime());

    // A projected location ends the capture, as captureLocation refuses it.
    capture.location->crs = "EPSG:32632";
    EXPECT_FALSE(createGeolocatedCamera(manager, capture, {}, 1, rigId, noImages));
    capture.location.reset();
    // The capture itself is complete here, so the unknown rig id 999 is the cause. The result is
    // empty and no exception escapes.
    EXPECT_FALSE(createGeolocatedCamera(manager, syntheticCapture(), {}, 1, 999, noImages));
    // The rig exists, but the location was removed above, and a capture without one is refused.
    EXPECT_FALSE(createGeolocatedCamera(manager, capture, {}, 1, rigId, noImages));
    // Files that cannot be read end the capture.
    EXPECT_FALSE(createGeolocatedCamera(manager, syntheticCapture(), {}, 1, rigId, {false, false, false, true}));
}

TEST(PipelineRigManager, RedEdgeCapturesBecomeGeolocatedCamerasWithThumbnails)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    using namespace kwarel::cameracreation;
    CaptureCreatorConfig databases;
    databases.cameraModelsDatabasePath = std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json";
    CaptureCreator creator(std::move(databases));
    std::vector<kwarel::ioimage::ImagePath> images;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tif") images.push_back({entry.path().string(), 0});
    const auto created = creator(images, Feedback{[](int) {}, [] { return false; }});
    ASSERT_EQ(created.captures.size(), 2u);

    RigManager manager;
    std::vector<std::unique_ptr<GeolocatedCamera>> cameras;
    for (const auto& capture : created.captures) {
        auto inputs = rigCamerasFromCapture(capture.images, bandsOfCameraImages(capture.images));
        const auto rigId = manager.addRig(std::move(inputs.cameras), std::move(inputs.initialRelatives), 0);
        ASSERT_TRUE(rigId);
        std::vector<BandInfo> bands;
        // Joins the lists of the cameras into one, in camera order.
        for (const auto& list : bandsOfCameraImages(capture.images)) bands.insert(bands.end(), list.begin(), list.end());
        cameras.push_back(createGeolocatedCamera(manager, capture, bands, 1, *rigId, {true, false, false, true}));
        ASSERT_TRUE(cameras.back());
    }
    EXPECT_EQ(manager.rigs().size(), 1u);  // both captures share the five-camera rig
    const auto& g = *cameras[1];
    EXPECT_EQ(g.cameraCount(), 5u);
    EXPECT_EQ(g.bands().size(), 5u);
    EXPECT_EQ(g.cameraName(), "MicaSense - RedEdge");
    EXPECT_EQ(g.captureTimestamp(), 1508445730);  // 2017:10:19 20:42:10 UTC
    // The time is held as a timestamp, so the text form stays empty.
    EXPECT_TRUE(g.captureTimeText().empty());
    EXPECT_NEAR(g.location().x(), 36.5760815, 1e-6);
    EXPECT_NEAR(g.location().y(), -119.4352604, 1e-6);
    EXPECT_EQ(g.gpsAccuracyGiven(), 1);
    ASSERT_TRUE(g.thumbnail());
    EXPECT_EQ(g.thumbnailCols(), 200);
    EXPECT_EQ(g.thumbnail()->bandCount(), 5u);
    EXPECT_GT(g.rows(), 0);
    EXPECT_EQ(g.images().size(), 5u);
    // The name must end in this image's file name: IMG_0001_4 and .tif together have 14
    // characters. A name without it fails too, because find then returns npos.
    EXPECT_EQ(g.referenceFileName().find("IMG_0001_4"), g.referenceFileName().size() - 14);
}

// A Parrot Sequoia's RGB photo (a generic camera without band names, decoded blue first) keeps
// its colours: the band typed Red holds the photo's red. Reads $TILLORA_EXTRA_DATA/garfield_rgb.
TEST(PipelineRigManager, SequoiaRgbPhotoKeepsRedInTheRedBand)
{
    const char* extra = std::getenv("TILLORA_EXTRA_DATA");
    const std::filesystem::path folder = extra ? std::filesystem::path(extra) / "garfield_rgb" : std::filesystem::path();
    // The photos are optional test data, so their absence skips the test.
    if (!extra || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/garfield_rgb";
    std::string photo;
    // Directory order is not fixed; taking the smallest path makes each run use the same photo.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".JPG" && (photo.empty() || entry.path().string() < photo))
            photo = entry.path().string();
    ASSERT_FALSE(photo.empty());
    using namespace kwarel::cameracreation;
    CaptureCreatorConfig databases;
    databases.cameraModelsDatabasePath = std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json";
    CaptureCreator creator(std::move(databases));
    const auto created = creator({{photo, 0}}, Feedback{[](int) {}, [] { return false; }});
    ASSERT_EQ(created.captures.size(), 1u);
    const auto& capture = created.captures[0];
    RigManager manager;
    auto inputs = rigCamerasFromCapture(capture.images, bandsOfCameraImages(capture.images));
    const auto rigId = manager.addRig(std::move(inputs.cameras), std::move(inputs.initialRelatives), 0);
    ASSERT_TRUE(rigId);
    std::vector<BandInfo> bands;
    for (const auto& list : bandsOfCameraImages(capture.images)) bands.insert(bands.end(), list.begin(), list.end());
    const auto camera = createGeolocatedCamera(manager, capture, bands, 0, *rigId, {false, false, false, true});
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->images().size(), 1u);
    // The cast to a reference throws if the image is not 8 bit, which fails the test before the
    // means are compared.
    const auto& image = dynamic_cast<const corv::image::Image<std::uint8_t>&>(*camera->images()[0]);
    ASSERT_EQ(image.bandCount(), 3u);
    // The photo's own channel means, from its decoded pixels (OpenCV: blue, green, red).
    const auto decoded = corv::imageio::readImageFileAsMat(photo, -1);
    ASSERT_EQ(decoded.channels(), 3);
    const cv::Scalar bgr = cv::mean(decoded);
    for (std::size_t b = 0; b < 3; ++b) {
        const double mean = image.band(b).pixels.cast<double>().mean();
        // The channel is chosen by the band's type and not by its position, so swapped colours
        // give the wrong mean. Any other type expects -1, which no mean of 8-bit pixels comes
        // within 0.5 of.
        const double expected = image.band(b).type == BandType::Red    ? bgr[2]
                                : image.band(b).type == BandType::Green ? bgr[1]
                                : image.band(b).type == BandType::Blue  ? bgr[0]
                                                                        : -1.0;
        EXPECT_NEAR(mean, expected, 0.5) << "band " << b;
    }
}

// What the camera database says about a camera's shutter reaches the placed camera through the
// rig: a rolling one with its readout, a global one without.
TEST(PipelineRigManager, ShutterOfEachCameraReachesThePlacedCamera)
{
    RigManager manager;
    auto capture = syntheticCapture();
    // Only the first image gets the shutter values; the second stays as built, which shows that
    // nothing spreads from one camera to the other.
    capture.images[0].shutterType = kwarel::cameracreation::ShutterType::Rolling;
    capture.images[0].readoutTime = 0.0475;
    capture.images[0].geotagLag = 0.069;
    auto inputs = rigCamerasFromCapture(capture.images, bandsOfCameraImages(capture.images));
    const auto rigId = *manager.addRig(std::move(inputs.cameras), std::move(inputs.initialRelatives), 0);
    const auto camera = createGeolocatedCamera(manager, capture, {}, 1, rigId, LoadOptions{});
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->cameras().size(), 2u);
    EXPECT_TRUE(camera->cameras()[0].rollingShutter);
    EXPECT_EQ(camera->cameras()[0].readoutTime, 0.0475);
    EXPECT_FALSE(camera->cameras()[1].rollingShutter);
    // Without a readout time in the capture the field must stay unset, not become 0.
    EXPECT_FALSE(camera->cameras()[1].readoutTime);
    // So does the lag of its photos behind their geotag.
    EXPECT_EQ(camera->cameras()[0].geotagLag, 0.069);
    EXPECT_FALSE(camera->cameras()[1].geotagLag);
}

// A photo's own clock against its geotag belongs to the capture, not to the rig's sensor that
// every capture of the camera shares: two captures of one rig keep their own.
TEST(PipelineRigManager, EachCaptureKeepsItsOwnClockAgainstItsGeotag)
{
    RigManager manager;
    auto first = syntheticCapture();
    first.images[0].geotagLag = 0.069;
    auto inputs = rigCamerasFromCapture(first.images, bandsOfCameraImages(first.images));
    const auto rigId = *manager.addRig(std::move(inputs.cameras), std::move(inputs.initialRelatives), 0);
    // The clock is set on the reference camera's image, whose index is asked from the rig because
    // it depends on the bands.
    const uint64_t reference = manager.getRig(rigId).referenceCameraIndex();
    ASSERT_LT(reference, first.images.size());
    // Copied before a clock is set, so the second capture differs from the first in that value
    // alone.
    auto second = first;
    first.images[reference].clockAfterGeotag = 0.6450;
    second.images[reference].clockAfterGeotag = 0.5785;
    auto third = first;
    // The copy was taken after the first clock was set, so it has to be removed here to give a
    // capture without one.
    third.images[reference].clockAfterGeotag.reset();
    // All three share one rig id; a clock stored in the rig would make them show the same value.
    const auto a = createGeolocatedCamera(manager, first, {}, 1, rigId, LoadOptions{});
    const auto b = createGeolocatedCamera(manager, second, {}, 1, rigId, LoadOptions{});
    const auto c = createGeolocatedCamera(manager, third, {}, 1, rigId, LoadOptions{});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->clockAfterGeotag(), 0.6450);
    EXPECT_EQ(b->clockAfterGeotag(), 0.5785);
    EXPECT_FALSE(c->clockAfterGeotag());
}
