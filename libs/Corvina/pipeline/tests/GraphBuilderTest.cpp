/*
 * Tests the steps that take photographed captures to graph input: filters, band clean-up,
 * projection, neighbour lists, parallel work and the builder's own settings. Most filter tests run
 * alike: captureAt or djiCapture fills a CaptureQueue, the filter edits that queue in place, and
 * indicesOf shows which captures are left, while a LeftOutImages map holds the reasons for the
 * others. Tests on rigs register cameras from cameraWithBands with a RigManager and put the
 * returned ids into the captures. Apart from the model counter in cameraWithBands, the tests share
 * no state, so they can run in any order.
 */
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/IndexDomain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <thread>

using namespace corv::pipeline;
using Capture = GraphBuilderImpl::Capture;
using corv::image::BandInfo;
using corv::image::BandType;

namespace {

// The index also fixes the uid and the path, so expected paths can be read off it: index 1 gives
// uid 1001 and /photos/IMG_1.JPG. Latitude goes into x and longitude into y. All captures get
// camera model 7, so a test that needs several models has to overwrite it.
Capture captureAt(std::uint64_t index, double latitude, double longitude)
{
    Capture capture;
    capture.index = index;
    capture.capture.captureUid = 1000 + index;
    kwarel::cameracreation::CaptureImage image;
    image.description.path = "/photos/IMG_" + std::to_string(index) + ".JPG";
    image.cameraModelId = 7;
    capture.capture.images.push_back(image);
    kwarel::cameracreation::Location location;
    location.x = latitude;
    location.y = longitude;
    location.z = 100.0;
    location.crs = "EPSG:4326";
    capture.capture.location = location;
    return capture;
}

// The angle is given in degrees and stored in radians as the third angle, so 40 becomes about
// 0.698. A null maker leaves the make as the image was created, which is how a capture without a
// maker is built.
Capture djiCapture(std::uint64_t index, std::uint64_t rigId, double nadirDegrees, const char* maker = "DJI")
{
    Capture capture = captureAt(index, 46.8, -91.9);
    capture.rigId = rigId;
    if (maker)
        capture.capture.images[0].modelInfo.make = maker;
    kwarel::cameracreation::Orientation orientation;
    orientation.angles = {0.0, 0.0, nadirDegrees * std::numbers::pi / 180.0};  // yaw, pitch, roll
    capture.capture.orientation = orientation;
    return capture;
}

// Keeps the queue's order, so a comparison with the result checks the order of the remaining
// captures as well as which ones they are.
std::vector<std::uint64_t> indicesOf(const CaptureQueue& captures)
{
    std::vector<std::uint64_t> out;
    for (const auto& capture : captures)
        out.push_back(capture.index);
    return out;
}

corv::rig::RigCamera cameraWithBands(std::vector<BandInfo> bands)
{
    // The counter lives as long as the process, so two calls never give the same hash, even with
    // equal bands. A test that needs one camera in several rigs must build it once and reuse the
    // object.
    static std::uint64_t model = 0;
    corv::rig::RigCamera camera;
    camera.hash = ++model;  // another camera model: another rig
    camera.kind = corv::geocamera::CameraKind::Perspective;
    camera.internals.focalLength = 1000;
    camera.rows = 100;
    camera.cols = 100;
    camera.bands = std::move(bands);
    return camera;
}

} // namespace

TEST(IndexDomain, ChangeDomainReKeysAndRefusesCollisions)
{
    const std::unordered_map<std::uint64_t, char> source{{1, 'a'}, {2, 'b'}};
    using KeyMap = std::unordered_map<std::uint64_t, std::string>;
    // Keys without an entry in the key map are dropped silently, so an empty key map gives an
    // empty result and no error.
    EXPECT_TRUE(changeDomain(source, KeyMap{}).empty());
    EXPECT_TRUE(changeDomain(std::unordered_map<std::uint64_t, char>{}, KeyMap{{1, "x"}}).empty());
    // Only key 1 is on both sides: 2 has no new key and 3 has no value, which leaves 'a' under
    // "x".
    const auto moved = changeDomain(source, KeyMap{{1, "x"}, {3, "y"}});
    EXPECT_EQ(moved, (std::unordered_map<std::string, char>{{"x", 'a'}}));
    try {
        // Both source keys lead to "x". Keeping either value would lose the other, so the call has
        // to throw.
        changeDomain(source, KeyMap{{1, "x"}, {2, "x"}});
        // FAIL records the failure and returns from the test; it is not an exception that the
        // handler below could swallow.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "changeDomain: key not unique");
    }
    // The rig-camera key with its own hasher.
    const std::unordered_map<std::uint64_t, corv::geocamera::RigCameraId> cameras{{5, {2, 1}}};
    // The hasher is given as a template argument and becomes part of the result's type, so the
    // lookup below uses it too. Key 5 leads to camera {2, 1}, where 42 must then be found.
    const auto byCamera = changeDomain<corv::geocamera::RigCameraIdHash>(
        std::unordered_map<std::uint64_t, int>{{5, 42}}, cameras);
    EXPECT_EQ(byCamera.at({2, 1}), 42);
}

TEST(IndexDomain, InvertMapRefusesRepeatedValues)
{
    // The old entry shows that the output is replaced and not added to: even an empty input has to
    // clear it.
    std::map<std::uint64_t, std::uint64_t> out{{9, 9}};
    invertMap(std::map<std::uint64_t, std::uint64_t>{}, out);
    EXPECT_TRUE(out.empty());
    invertMap(std::map<std::uint64_t, std::uint64_t>{{1, 7}, {2, 3}}, out);
    EXPECT_EQ(out, (std::map<std::uint64_t, std::uint64_t>{{3, 2}, {7, 1}}));
    try {
        invertMap(std::map<std::uint64_t, std::uint64_t>{{1, 5}, {2, 5}}, out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invertMap: not injective");
    }
    // The output is not rolled back on failure. The map is walked in key order, so 1 has already
    // been entered under 5 when 2 collides, and the earlier contents {3, 2} and {7, 1} are gone. A
    // caller that catches the error must not go on using the output as if it were untouched.
    EXPECT_EQ(out, (std::map<std::uint64_t, std::uint64_t>{{5, 1}}));
}

TEST(CameraModelSource, SupportAndDatabaseOriginByValue)
{
    struct Case {
        CameraModelSource source;
        const char* text;
        bool supported;
        bool fromDatabase;
    };
    // The two answers are independent. The generic and generic_from_exif sources are supported
    // without coming from a database, and one value whose name ends in _database is supported but
    // does not count as one.
    const Case cases[] = {
        {CameraModelSource::database, "database", true, true},
        {CameraModelSource::database_fuzzy, "database_fuzzy", false, false},
        {CameraModelSource::generic_from_exif, "generic_from_exif", true, false},
        {CameraModelSource::generic, "generic", true, false},
        {CameraModelSource::generic_guess, "generic_guess", false, false},
        {CameraModelSource::user_database, "user_database", true, true},
        {CameraModelSource::legacy_database, "legacy_database", true, true},
        {CameraModelSource::mixpanel_database, "mixpanel_database", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSupported(c.source), c.supported) << c.text;
        EXPECT_EQ(isFromCameraDatabase(c.source), c.fromDatabase) << c.text;
        EXPECT_EQ(toString(c.source), c.text);
    }
    // None of the sources in the table has the value 8. Each of the three functions must throw for
    // it instead of falling back to some default answer.
    const auto invalid = static_cast<CameraModelSource>(8);
    for (const auto& call : std::vector<std::function<void()>>{[&] { isSupported(invalid); },
                                                               [&] { isFromCameraDatabase(invalid); },
                                                               [&] { toString(invalid); }}) {
        try {
            call();
            FAIL();
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Invalid CameraModelSource");
        }
    }
}

TEST(ProgressWrapper, ScalesCreationProgressAndRemembersCancellation)
{
    std::vector<float> seen;
    bool answer = true;
    bool cancelled = false;
    // The comma expression stores the value and then returns answer, so the test decides from
    // outside whether work goes on. Progress arrives in percent and 0.7 is the share it may fill:
    // 50 gives 50 / 100 * 0.7 = 0.35, and 100 gives 0.7.
    const auto feedback = ProgressWrapper::makeFeedback([&](float value) { return seen.push_back(value), answer; },
                                                        0.7f, cancelled);
    feedback.progress(50);
    EXPECT_FLOAT_EQ(seen.back(), 0.35f);
    EXPECT_FALSE(feedback.isCanceled());
    // A refusal is picked up during a progress call: the callback returns false there, and
    // isCanceled reports it afterwards.
    answer = false;
    feedback.progress(100);
    EXPECT_FLOAT_EQ(seen.back(), 0.7f);
    EXPECT_TRUE(feedback.isCanceled());

    bool unused = false;
    // Calling an empty std::function would throw, so progress has to skip it. A missing callback
    // must not be taken for a refusal either.
    const auto silent = ProgressWrapper::makeFeedback({}, 0.7f, unused);
    silent.progress(50);
    EXPECT_FALSE(silent.isCanceled());
}

// Captures load in the image library's type of their files: 12- and 16-bit files as 16-bit
// images (a 16-bit capture announced as float made composition refuse its images).
TEST(CaptureLoading, FilePixelTypesLoadAsTheirImageTypes)
{
    EXPECT_EQ(imageKindOf(0), corv::image::UInt8);
    EXPECT_EQ(imageKindOf(1), corv::image::UInt16);
    EXPECT_EQ(imageKindOf(2), corv::image::UInt16);
    EXPECT_EQ(imageKindOf(3), corv::image::Float32);
    // These are the values next to the valid range 0 to 3 on either side. ADD_FAILURE does not
    // return as FAIL would, so 4 is still tried if -1 is wrongly accepted.
    for (const int bad : {-1, 4})
        try {
            imageKindOf(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "invalid pixelType");
        }
}

TEST(CaptureBands, GarbageBandsGoAndKeptIndicesAreReported)
{
    std::vector<BandInfo> bands{BandInfo(BandType::Garbage), BandInfo(BandType::Red), BandInfo(BandType::Garbage),
                                BandInfo(BandType::Green)};
    // The indices count positions before the removal, Red at 1 and Green at 3, so other per-band
    // data that is still in the old order can be narrowed with them.
    EXPECT_EQ(removeGarbageBands(bands), (std::vector<std::size_t>{1, 3}));
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].type, BandType::Red);
    EXPECT_EQ(bands[1].type, BandType::Green);
    // Nothing removed: nothing to narrow.
    EXPECT_TRUE(removeGarbageBands(bands).empty());
    // An empty result therefore means that the list is unchanged, not that no band was kept.
    EXPECT_EQ(bands.size(), 2u);
}

TEST(CaptureFilters, CapturesWithoutUsableGpsAreDiscarded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only both coordinates at zero together count as no position: capture 0 goes, but capture 2
    // on the equator at longitude 5 stays. Capture 1 goes for its NaN, and capture 4 loses its
    // location altogether below.
    CaptureQueue captures{captureAt(0, 0.0, 0.0), captureAt(1, nan, 5.0), captureAt(2, 0.0, 5.0),
                          captureAt(3, 46.8, -91.9), captureAt(4, 1.0, 1.0)};
    captures[4].capture.location.reset();
    filterCapturesWithInvalidGps(captures);
    EXPECT_EQ(indicesOf(captures), (std::vector<std::uint64_t>{2, 3}));
}

// A photo whose recorded position the scan found impossible is left out with the scan's own
// reason, the words the scan gives when it is alone; a photo without a position keeps its own.
TEST(CaptureFilters, ImpossiblePositionsAreLeftOutWithTheScansReason)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CaptureQueue captures{captureAt(0, 46.8, -91.9), captureAt(1, nan, nan), captureAt(2, nan, nan)};
    captures[1].capture.location.reset();
    captures[2].capture.location.reset();
    kwarel::cameracreation::CaptureWarning warning;
    warning.code = 3;
    // The warning is tied to a capture by the image path, so this must match the path that
    // captureAt builds for index 1.
    warning.images = {{"/photos/IMG_1.JPG", 0, std::nullopt}};
    warning.message = "Impossible GPS latitude 1000 (must be in range [-90, 90]); the image has no position";
    LeftOutImages leftOut;
    filterCapturesWithInvalidGps(captures, &leftOut, {warning});
    EXPECT_EQ(indicesOf(captures), (std::vector<std::uint64_t>{0}));
    // The scan's message is cut at the semicolon, so only the cause is reported. No warning names
    // IMG_2, which gets the general reason.
    EXPECT_EQ(leftOut, (LeftOutImages{{"/photos/IMG_1.JPG", "Impossible GPS latitude 1000 (must be in range [-90, 90])"},
                                      {"/photos/IMG_2.JPG", "it has no usable GPS position"}}));
}

TEST(CaptureFilters, SteepDjiShotsGoOnlyFromRigsWithVaryingAngles)
{
    struct Case {
        std::vector<double> angles;
        std::vector<std::uint64_t> kept;
    };
    // With a limit of 35 degrees, the first rig varies and loses only its 40 degree shot. The
    // second is above the limit throughout but never varies, so all of it stays. The third varies,
    // but 34.9 is still under the limit.
    const Case cases[] = {
        {{10.0, 10.0004, 40.0}, {0, 1}},
        {{40.0, 40.0, 40.0}, {0, 1, 2}},
        {{5.0, 20.0, 34.9}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        CaptureQueue captures;
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            captures.push_back(djiCapture(i, 3, c.angles[i]));
        filterDjiCapturesWithLargeNadirAngle(captures, 35.0);
        EXPECT_EQ(indicesOf(captures), c.kept) << c.angles.back();
    }
    // A rig whose captures each hold a DJI image and another maker's records no angle.
    CaptureQueue mixed{djiCapture(0, 4, 10.0), djiCapture(1, 4, 60.0)};
    // With one maker, the angles 10 and 60 would vary and capture 1 would go. The second image's
    // other make keeps both captures from counting towards the rig's angles.
    for (auto& capture : mixed) {
        capture.capture.images.push_back(capture.capture.images[0]);
        capture.capture.images[1].modelInfo.make = "MicaSense";
    }
    filterDjiCapturesWithLargeNadirAngle(mixed, 35.0);
    EXPECT_EQ(indicesOf(mixed), (std::vector<std::uint64_t>{0, 1}));
    // A capture without maker in a rig whose DJI captures vary is kept, not a failed lookup.
    CaptureQueue unnamed{djiCapture(0, 5, 10.0), djiCapture(1, 5, 50.0), djiCapture(2, 5, 60.0, nullptr)};
    filterDjiCapturesWithLargeNadirAngle(unnamed, 35.0);
    // Capture 1 goes at 50 degrees, while capture 2 stays at 60 because only captures known to be
    // from the maker are judged.
    EXPECT_EQ(indicesOf(unnamed), (std::vector<std::uint64_t>{0, 2}));
}

// A header far off the size most photos of its camera have is a damaged file: its capture goes
// with the reason; another aspect of the same camera, or a camera of too few photos, stays.
TEST(CaptureFilters, ImagesWhoseHeaderSizeIsFarOffTheirCamerasGo)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sizes;
        std::vector<std::uint64_t> kept;
    };
    // A size is only judged against one that most photos of the camera have. Three photos with two
    // alike are enough for that, two photos are not, and four different sizes give no reference,
    // so nothing goes. A height of 3000 instead of 2250 is a plausible other format and not
    // damage.
    const Case cases[] = {
        {"all alike", {{4000, 2250}, {4000, 2250}, {4000, 2250}}, {0, 1, 2}},
        {"claims 16 x 16", {{4000, 2250}, {16, 16}, {4000, 2250}, {4000, 2250}}, {0, 2, 3}},
        {"claims 65500 x 65500", {{4000, 2250}, {4000, 2250}, {65500, 65500}}, {0, 1}},
        {"another aspect", {{4000, 2250}, {4000, 3000}, {4000, 2250}}, {0, 1, 2}},
        {"too few to tell", {{4000, 2250}, {16, 16}}, {0, 1}},
        {"no size most have", {{4000, 2250}, {16, 16}, {8000, 8000}, {800, 400}}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        CaptureQueue captures;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            captures.push_back(djiCapture(i, 3, 0.0));
            captures.back().capture.images[0].width = c.sizes[i].first;
            captures.back().capture.images[0].height = c.sizes[i].second;
            captures.back().capture.images[0].description.path = "p" + std::to_string(i) + ".JPG";
        }
        LeftOutImages leftOut;
        filterCapturesWithDamagedImageSize(captures, &leftOut);
        EXPECT_EQ(indicesOf(captures), c.kept) << c.name;
        // Each capture holds one image, so there must be exactly one reason for each capture that
        // went.
        EXPECT_EQ(leftOut.size(), c.sizes.size() - c.kept.size()) << c.name;
    }
    CaptureQueue captures;
    for (std::size_t i = 0; i < 3; ++i) {
        captures.push_back(djiCapture(i, 3, 0.0));
        // Two photos of the usual size against one damaged one, to check the full wording: it
        // quotes the image's own size first and then the common one.
        captures.back().capture.images[0].width = i == 1 ? 16 : 4000;
        captures.back().capture.images[0].height = i == 1 ? 16 : 2250;
        captures.back().capture.images[0].description.path = "p" + std::to_string(i) + ".JPG";
    }
    LeftOutImages leftOut;
    filterCapturesWithDamagedImageSize(captures, &leftOut);
    EXPECT_EQ(leftOut, (LeftOutImages{{"p1.JPG", "the file is damaged: its header gives 16 x 16 pixels, where the other "
                                                 "photos of its camera have 4000 x 2250"}}));
}

TEST(CaptureFilters, ProjectionFixesTheSystemFromTheFirstCapture)
{
    CaptureQueue captures{captureAt(0, 46.8427, -91.9939), captureAt(1, 46.8430, -91.9930)};
    // Starts empty so that the first call has to choose. Longitude -91.99 lies in UTM zone 15, as
    // (-91.99 + 180) / 6 is about 14.7 and zones count from 1, which gives EPSG:32615 in the
    // north.
    std::optional<corv::coordinates::ProjectedCoordinates> system;
    projectCaptures(captures, system, 0);
    ASSERT_TRUE(system);
    // cs2cs EPSG:4326 EPSG:32615 gives 576713.281 5188175.526 for the first.
    EXPECT_NEAR(captures[0].projectedPosition.x(), 576713.281, 1e-3);
    EXPECT_NEAR(captures[0].projectedPosition.y(), 5188175.526, 1e-3);
    // Only the horizontal position is projected; the height is the location's z as it was given.
    EXPECT_EQ(captures[0].height, 100.0);
    // A later commit elsewhere keeps the first system.
    CaptureQueue far{captureAt(2, 46.8, -85.0)};
    projectCaptures(far, system, 0);
    // Longitude -85 belongs to zone 16, where the easting would be near 650000. Measured in zone
    // 15 it is 8 degrees from the central meridian, at about 76 km each, which puts it past
    // 1000000. The large value thus proves that the first system was kept.
    EXPECT_GT(far[0].projectedPosition.x(), 1000000.0);

    std::optional<corv::coordinates::ProjectedCoordinates> none;
    CaptureQueue unplaced{captureAt(3, 0, 0)};
    unplaced[0].capture.location.reset();
    // A capture without a location cannot choose a zone, so the system has to stay unset and not
    // be fixed to an arbitrary one.
    projectCaptures(unplaced, none, 0);
    EXPECT_FALSE(none);
}

TEST(CaptureFilters, RareBandConfigurationsAreRemoved)
{
    corv::geocamera::RigManager manager;
    const auto rgb = *manager.addRig({cameraWithBands({BandInfo(BandType::Red), BandInfo(BandType::Green),
                                                       BandInfo(BandType::Blue)})},
                                     {Eigen::Matrix3d::Identity()}, 0);
    const auto nir = *manager.addRig({cameraWithBands({BandInfo(BandType::Nir, 840, 40)})}, {Eigen::Matrix3d::Identity()}, 0);
    // If both cameras ended up in one rig, there would be no rare configuration and the checks
    // below would mean nothing.
    ASSERT_NE(rgb, nir);
    // Builds a captures of the first rig followed by b of the second. The models 1 and 2 match the
    // keys of internalsOptimization below, so the clean-up of that map can be checked.
    const auto queue = [&](int a, int b) {
        CaptureQueue captures;
        for (int i = 0; i < a + b; ++i) {
            captures.push_back(captureAt(i, 46.8, -91.9));
            captures.back().rigId = i < a ? rgb : nir;
            captures.back().capture.images[0].cameraModelId = i < a ? 1 : 2;
        }
        return captures;
    };
    CaptureStatistics statistics;
    statistics.internalsOptimization = {{1, 0}, {2, 0}};
    // Two captures of 17, about 12 percent, are still enough to be kept. The same two among 32
    // below, about 6 percent, are rare and go.
    auto few = queue(15, 2);
    removeMismatchingCaptures(few, manager, statistics, {});
    EXPECT_EQ(few.size(), 17u);

    auto many = queue(30, 2);
    removeMismatchingCaptures(many, manager, statistics, {});
    EXPECT_EQ(many.size(), 30u);
    // The removal reaches past the queue: the entry of camera model 2 and the rig itself go as
    // well, since no remaining capture uses them. Both the statistics and the manager are changed
    // by the call.
    EXPECT_EQ(statistics.internalsOptimization.count(2), 0u);
    EXPECT_EQ(manager.rigs().count(nir), 0u);
    EXPECT_EQ(manager.rigs().count(rgb), 1u);
}

// A capture event left out for its rare configuration is told what it lacks: a four-band camera's
// event whose near-infrared file did not read has three bands, or came apart into captures of one
// band each at its instant; one of another camera altogether differs.
TEST(CaptureFilters, RareConfigurationsSayWhichBandsTheyLack)
{
    corv::geocamera::RigManager manager;
    const BandInfo green(BandType::Green, 550, 40), red(BandType::Red, 660, 40), edge(BandType::RedEdge, 735, 10),
        nir(BandType::Nir, 790, 40);
    // A rig needs one rotation for each of its cameras, hence one list of four and one of three.
    const std::vector<Eigen::Matrix3d> four(4, Eigen::Matrix3d::Identity()), three(3, Eigen::Matrix3d::Identity());
    const auto whole = *manager.addRig({cameraWithBands({green}), cameraWithBands({red}), cameraWithBands({edge}),
                                        cameraWithBands({nir})},
                                       four, 0);
    const auto lacking = *manager.addRig({cameraWithBands({green}), cameraWithBands({red}), cameraWithBands({edge})},
                                         three, 0);
    const auto other = *manager.addRig({cameraWithBands({BandInfo(BandType::Red), BandInfo(BandType::Green),
                                                         BandInfo(BandType::Blue)})},
                                       {Eigen::Matrix3d::Identity()}, 0);
    // An event come apart into captures of one band each, taken at one instant.
    const auto greenAlone = *manager.addRig({cameraWithBands({green})}, {Eigen::Matrix3d::Identity()}, 0);
    const auto redAlone = *manager.addRig({cameraWithBands({red})}, {Eigen::Matrix3d::Identity()}, 0);
    CaptureQueue captures;
    for (int i = 0; i < 24; ++i) {
        captures.push_back(captureAt(i, 46.8, -91.9));
        // Captures 0 to 19 form the common configuration, and 20 to 23 have one rig each that
        // occurs once.
        captures.back().rigId = i == 20 ? lacking : i == 21 ? other : i == 22 ? greenAlone : i == 23 ? redAlone : whole;
        // Captures 22 and 23 share the instant 500, which marks them as parts of one event. The
        // others lie one apart from 100 to 121, so none of them is joined with another.
        captures.back().capture.time = kwarel::cameracreation::CaptureTime{i >= 22 ? 500.0 : 100.0 + i};
    }
    CaptureStatistics statistics;
    LeftOutImages leftOut;
    removeMismatchingCaptures(captures, manager, statistics, {}, &leftOut);
    EXPECT_EQ(captures.size(), 20u);
    // The two single-band captures are judged together: green and red are both there, so each
    // reports only the red edge and near-infrared bands. Judged alone, each would have been said
    // to lack three.
    const std::string apart = "its capture event has no " + corv::image::bandTypeName(BandType::RedEdge) + " 735 nm, " +
                              corv::image::bandTypeName(BandType::Nir) +
                              " 790 nm bands, which the flight's other capture events have";
    EXPECT_EQ(leftOut, (LeftOutImages{
                           {"/photos/IMG_20.JPG",
                            "its capture event has no " + corv::image::bandTypeName(BandType::Nir) +
                                " 790 nm band, which the flight's other capture events have"},
                           {"/photos/IMG_21.JPG", "its camera or bands differ from those of most of the flight"},
                           {"/photos/IMG_22.JPG", apart},
                           {"/photos/IMG_23.JPG", apart},
                       }));
}

TEST(CaptureFilters, BandConfigurationsNumberEqualRigsAlike)
{
    corv::geocamera::RigManager manager;
    const auto red = cameraWithBands({BandInfo(BandType::Red, 650, 20)});
    auto redOther = red;
    redOther.hash += 1000;  // another camera, same bands
    const auto a = *manager.addRig({red}, {Eigen::Matrix3d::Identity()}, 0);
    const auto b = *manager.addRig({redOther}, {Eigen::Matrix3d::Identity()}, 0);
    const auto c = *manager.addRig({cameraWithBands({BandInfo(BandType::Green, 560, 20)})}, {Eigen::Matrix3d::Identity()}, 0);
    // Only whether numbers are equal matters here, not their values. Rigs a and b differ in camera
    // hash but have the same band, so they must share a number.
    auto numbers = numberBandConfigurations(manager.rigs(), {});
    EXPECT_EQ(numbers.at(a), numbers.at(b));
    EXPECT_NE(numbers.at(a), numbers.at(c));
    // The correction type is part of the configuration. With one recorded for camera 0 of rig b
    // and none for a, equal bands are no longer enough for a common number.
    CorrectionTypes types{{{b, 0}, kwarel::radiometry::optical::CorrectionType::Camera}};
    numbers = numberBandConfigurations(manager.rigs(), types);
    EXPECT_NE(numbers.at(a), numbers.at(b));
}

TEST(CaptureNeighbours, ListsBecomeSymmetricByAppending)
{
    CaptureQueue captures{captureAt(10, 1, 1), captureAt(11, 1, 1), captureAt(12, 1, 1)};
    captures[0].neighbours = {11, 99};  // 99 is a capture of an earlier pass
    captures[1].neighbours = {12};
    captures[2].neighbours = {10, 10};  // repeats delivered by the search stay
    // Each link gets its counterpart at the end of the other list: 10 names 11, so 11 gains 10; 11
    // names 12, so 12 gains 11. 12 names 10 twice, yet 10 gains 12 only once. 99 is not in this
    // queue, so it has no list to extend and simply stays.
    symmetrizeNeighbourLists(captures);
    EXPECT_EQ(captures[0].neighbours, (std::vector<std::uint64_t>{11, 99, 12}));
    EXPECT_EQ(captures[1].neighbours, (std::vector<std::uint64_t>{12, 10}));
    EXPECT_EQ(captures[2].neighbours, (std::vector<std::uint64_t>{10, 10, 11}));
}

TEST(RunInParallel, OneItemRunsHereAndTheFirstFailureLeavesAfterAll)
{
    std::thread::id where;
    // A single item has to run on the calling thread, which the stored thread id proves.
    runInParallel(1, [&](std::size_t) { where = std::this_thread::get_id(); });
    EXPECT_EQ(where, std::this_thread::get_id());
    // With no items the function must not be called at all.
    runInParallel(0, [](std::size_t) { FAIL(); });

    std::atomic<int> ended{0};
    try {
        runInParallel(4, [&](std::size_t i) {
            // The items end about 20 ms apart, so item 1 throws while 2 and 3 are still asleep. A
            // count of 4 in the handler shows that the call waits for all items before it
            // rethrows; leaving earlier would let running items use locals that are being
            // destroyed.
            std::this_thread::sleep_for(std::chrono::milliseconds(i * 20));
            // Counted before the throw, so that the failing items are included.
            ++ended;
            if (i == 1 || i == 3)
                throw std::runtime_error("item " + std::to_string(i));
        });
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(ended.load(), 4);
        // Sleep times do not guarantee an order between threads, so either failure may be the
        // first.
        EXPECT_TRUE(std::string(e.what()) == "item 1" || std::string(e.what()) == "item 3");
    }
}

TEST(GraphBuilder, PassWithoutImagesReportsNoCaptures)
{
    GraphBuilderImpl builder(1024, 2, {}, 8, std::make_unique<kwarel::cameracreation::CaptureCreator>());
    std::vector<ProcessChunkStatus> statuses;
    // The callback returns true to let the build go on, so the single status comes from the empty
    // pass and not from a cancellation.
    builder.build([&](ProcessChunkStatus status) { return statuses.push_back(status), true; }, true);
    EXPECT_EQ(statuses, std::vector<ProcessChunkStatus>{ProcessChunkStatus::NoCaptures});
    EXPECT_EQ(builder.progress(), 0.0f);
    EXPECT_EQ(builder.submittedCaptureCount(), 0u);
    EXPECT_EQ(builder.model().nodeCount(), 0u);
    // The first constructor argument is in KB: 1024 is reported as 1 MB.
    EXPECT_EQ(builder.memoryLimitMb(), 1u);
    EXPECT_FALSE(builder.hasPendingImages());
}

TEST(GraphBuilder, CoordinateSystemSetting)
{
    GraphBuilderImpl builder(1024, 2, {}, 8, std::make_unique<kwarel::cameracreation::CaptureCreator>());
    builder.setProjectedCoordinateSystem("");
    builder.setProjectedCoordinateSystem("utm");  // not a mode, not a system: ignored
    EXPECT_FALSE(builder.model().coordinateSystem);
    builder.setProjectedCoordinateSystem("EPSG:4326");  // geographic: refused
    EXPECT_FALSE(builder.model().coordinateSystem);
    // The same builder is used throughout, which shows that refused values neither throw nor block
    // a valid one later.
    builder.setProjectedCoordinateSystem("EPSG:32615");
    ASSERT_TRUE(builder.model().coordinateSystem);
    EXPECT_TRUE(builder.model().coordinateSystem->isProjected());
}

TEST(GraphBuilder, GraphCallbackIsCalledUnderItsLock)
{
    GraphBuilderImpl builder(1024, 2, {}, 8, std::make_unique<kwarel::cameracreation::CaptureCreator>());
    builder.notifyGraphCallback(1, Eigen::Matrix3d::Identity(), {}, true);  // none set: nothing
    std::vector<std::uint64_t> ids;
    builder.setGraphCallback([&](std::uint64_t id, const Eigen::Matrix3d&, const corv::coordinates::LatLng& at, bool flag) {
        ids.push_back(id);
        EXPECT_EQ(at.latitude, 46.0);
        EXPECT_TRUE(flag);
    });
    builder.notifyGraphCallback(3, Eigen::Matrix3d::Identity(), {46.0, 7.0}, true);
    // Only id 3 arrives: a notification sent before the callback was set is dropped, not stored
    // for later delivery.
    EXPECT_EQ(ids, std::vector<std::uint64_t>{3});
}

TEST(GraphBuilder, UserDatabaseKeptOnlyWhenTheFileExists)
{
    const auto file = std::filesystem::temp_directory_path() / "graph_builder_user_cameras.xml";
    // The temporary stream is destroyed at the end of this statement, so the file is closed before
    // it is looked for and removed.
    std::ofstream(file) << "<cameras/>";
    corv::utils::CameraDatabasePaths paths{"models.json", "legacy.json", file.string()};
    EXPECT_EQ(checkUserDatabase(paths).userDatabase, file.string());
    std::filesystem::remove(file);
    // The file is looked for on each call, so the same path gives an empty entry once the file is
    // gone.
    EXPECT_TRUE(checkUserDatabase(paths).userDatabase.empty());
    paths.userDatabase.clear();
    EXPECT_TRUE(checkUserDatabase(paths).userDatabase.empty());
}

TEST(ReflectanceTargets, ImagesShowingATargetAreListedInOrder)
{
    using namespace kwarel::radiometry::optical;
    using Reason = ReflectanceTargetFailureReason;
    const auto record = [](const char* path, TargetResult result) {
        TargetImageCandidate candidate;
        candidate.imagePath = path;
        candidate.targetResult = std::move(result);
        return candidate;
    };
    const auto failed = [](Reason reason) { return TargetResult{TargetFailure{reason, ""}}; };
    // A failure can still mean that a target is in the picture: d to g failed after one was found
    // and are listed with the success b. A default result, no detection, invalid input, a read
    // error and an unknown reason do not count. The groups are joined in their given order.
    const TargetResults results{
        {record("a", TargetResult{}), record("b", TargetResult{TargetSuccess{}}), record("c", failed(Reason::NoTargetDetected))},
        {record("d", failed(Reason::ImageIncompatible)), record("e", failed(Reason::UnknownReflectanceFactors)),
         record("f", failed(Reason::BadlyExposed)), record("g", failed(Reason::RadiometricCorrectionFailed)),
         record("h", failed(Reason::InvalidInput)), record("i", failed(Reason::IoError)), record("j", failed(Reason::Unknown))},
    };
    EXPECT_EQ(reflectanceTargetImages(results), (std::vector<std::string>{"b", "d", "e", "f", "g"}));
    EXPECT_TRUE(reflectanceTargetImages({}).empty());
}

TEST(GraphBuilder, CaptureFromAnUnknownRigEndsTheCommitWithTheLookupText)
{
    // removeMismatchingCaptures meets a rig the manager does not hold.
    corv::geocamera::RigManager manager;
    // The manager is empty, so the lookup of rig 42 has to fail. The exception must come through
    // with its own type and text.
    CaptureQueue captures{captureAt(0, 46.8, -91.9)};
    captures[0].rigId = 42;
    CaptureStatistics statistics;
    try {
        removeMismatchingCaptures(captures, manager, statistics, {});
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
}

TEST(CaptureBands, MetadataOfAnImageIsNarrowedOnceAcrossRecreations)
{
    std::vector<kwarel::cameracreation::CaptureImage> images(2);
    images[0].imageUid = 11;
    images[1].imageUid = 12;
    std::unordered_map<std::uint64_t, ImageMetadataEntry> metadata;
    // There is one sensitivity per band, in the order of the band list. Garbage is at position 0,
    // so its 0.5 has to go and 1.0 and 2.0 remain.
    metadata[11].sensorInfo.bandSensitivity = {0.5f, 1.0f, 2.0f};
    metadata[12].sensorInfo.bandSensitivity = {3.0f};
    std::unordered_set<std::uint64_t> narrowed;
    const std::vector<std::vector<BandInfo>> lists{
        {BandInfo(BandType::Garbage), BandInfo(BandType::Red), BandInfo(BandType::Green)}, {BandInfo(BandType::Nir)}};
    // The band lists come in full each time, but the metadata was already narrowed in the first
    // round. The uids in narrowed prevent a second cut, which would apply positions 1 and 2 to a
    // list of only two values. The set must therefore live as long as the metadata.
    for (int creation = 0; creation < 2; ++creation) {
        const auto cleaned = attachBandVectors(lists, images, metadata, narrowed);
        ASSERT_EQ(cleaned[0].size(), 2u);
        EXPECT_EQ(cleaned[0][0].type, BandType::Red);
        EXPECT_EQ(cleaned[1].size(), 1u);
        EXPECT_EQ(metadata[11].sensorInfo.bandSensitivity, (std::vector<float>{1.0f, 2.0f})) << creation;
        EXPECT_EQ(metadata[12].sensorInfo.bandSensitivity, (std::vector<float>{3.0f}));
    }
    try {
        // One band list for two images: pairing them by position is impossible, so the counts are
        // checked first.
        attachBandVectors({lists[0]}, images, metadata, narrowed);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mismatch in the number of camera images (2) and the number of camera band vectors (1)");
    }
    // No metadata exists for uid 99, and the call must report that and not create an empty entry
    // for it.
    images[1].imageUid = 99;
    try {
        attachBandVectors(lists, images, metadata, narrowed);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No sensor info found for camera UID 99");
    }
}
