/*
 * Follows images from single entries to finished captures, mostly with values built in memory.
 * assembleCaptures joins entries that share a capture UID, splits off those that disagree and
 * reports why. Grouping by camera set and finalisation then decide which rigs stay whole and which
 * fall apart into single images, while the reference and sorting helpers keep relative poses and
 * indices in step. The last cases drive the creator itself: configuration, progress, cancelling,
 * unreadable files and pixel hashes. Cases that need sample photos or command-line tools are
 * skipped without them.
 */
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/CaptureCreator.h"
#include "CaptureComparisons.h"
#include "ioimage/metadata/ExifView.h"
#include "srs/Error.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace kwarel::cameracreation;

namespace {

// Builds the least an entry needs for assembly. The presence of a rig index, not its value,
// decides the kind: entry(5, 1, 1, 0) is a rig image with index 0, while entry(1, 1, 1) is a
// single camera. The index is stored both on the entry and on its image, and the path follows from
// the image UID, so a repeated UID also repeats the path.
ImageCaptureEntry entry(uint64_t captureUid, uint64_t imageUid, uint64_t camera, std::optional<uint64_t> rigIndex = {})
{
    ImageCaptureEntry e;
    e.captureUid = captureUid;
    e.image.imageUid = imageUid;
    e.image.cameraModelId = camera;
    e.image.rigCameraIndex = rigIndex;
    e.rigCameraIndex = rigIndex;
    e.image.description.path = "img" + std::to_string(imageUid) + ".tif";
    e.kind = rigIndex ? CaptureKind::rig : CaptureKind::singleCamera;
    e.sensorSignature = {0, 100};
    return e;
}

// Locations made here differ in x alone; the reference system and both origins are the same, so
// nothing else can make a comparison fail.
Location arbitrary(double x)
{
    Location l;
    l.x = x;
    l.crs = "arbitrary";
    l.horizontalCrsOrigin = l.verticalCrsOrigin = 1;
    return l;
}

// Takes the entry by value and returns the changed copy, which lets it wrap a call to entry
// directly.
ImageCaptureEntry timed(ImageCaptureEntry e, double seconds)
{
    e.time = CaptureTime{seconds, Timezone::UTC};
    return e;
}

// Returns the first line of output, at most 255 characters, or an empty string when the command
// cannot be started or prints nothing. The unique_ptr closes the pipe on every return and skips
// pclose for a null pipe.
std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[256] = {};
    if (!pipe || !fgets(buffer, sizeof buffer, pipe.get())) return {};
    return buffer;
}

} // namespace

TEST(CaptureAssembly, RigImagesJoinUntilTheyDisagree)
{
    std::vector<ImageCaptureEntry> entries;
    // The three entries lie close enough to join. Their times 1000.0, 1000.1 and 1000.2 average to
    // 1000.1, their x values to 0.05 and their heights 40, 40.5 and 41 to 40.5, as checked below.
    for (uint64_t i = 0; i < 3; ++i) {
        auto e = timed(entry(77, 10 + i, 100 + i, i), 1000.0 + 0.1 * static_cast<double>(i));
        e.location = arbitrary(0.05 * static_cast<double>(i));
        e.heightAboveTakeOff = 40.0 + 0.5 * static_cast<double>(i);
        entries.push_back(e);
    }
    // The warning gives a difference of 1.5 s, which is 1001.6 against the 1000.1 of the joined
    // capture and not against the 1000.0 of its first image. Location and height stay within
    // tolerance, so the message names the time alone.
    auto late = timed(entry(77, 13, 103, 3), 1001.6);
    late.location = arbitrary(0.0);
    late.heightAboveTakeOff = 40.0;
    entries.push_back(late);
    const auto result = assembleCaptures(entries);
    ASSERT_EQ(result.captures.size(), 2u);
    const Capture& first = result.captures[0].second;
    EXPECT_EQ(first.images.size(), 3u);
    EXPECT_NEAR(first.time->seconds, 1000.1, 1e-9);
    EXPECT_NEAR(first.location->x, 0.05, 1e-12);
    EXPECT_NEAR(*first.heightAboveTakeOff, 40.5, 1e-12);
    EXPECT_TRUE(result.hasMultiCameraEntries);
    ASSERT_EQ(result.captureWarnings.size(), 1u);
    EXPECT_EQ(result.captureWarnings[0].code, 0);
    EXPECT_EQ(result.captureWarnings[0].message,
              "Inconsistent capture parameters for rig cameras with capture UID 77:  Time value(s) differ by 1.500000 "
              "seconds.");
    EXPECT_EQ(result.captureWarnings[0].images[0].details->captureUid, 77u);
    const Capture& split = result.captures[1].second;
    // The split image gets a UID combined from the capture and image UIDs, so it cannot fall back
    // into capture 77. The key of the pair must carry the same value as the capture.
    EXPECT_EQ(split.captureUid, combined(77, 13));
    EXPECT_EQ(result.captures[1].first, combined(77, 13));
}

TEST(CaptureAssembly, ComparisonMessages)
{
    auto a = entry(5, 1, 1, 0);
    a.location = arbitrary(0);
    // b has no location while a has one: a value present on one side only counts as a
    // disagreement, even though there is nothing to measure.
    auto b = entry(5, 2, 2, 1);
    auto result = assembleCaptures({a, b});
    ASSERT_EQ(result.captureWarnings.size(), 1u);
    EXPECT_NE(result.captureWarnings[0].message.find(" Location value(s) not available."), std::string::npos);

    auto c = entry(6, 3, 1, 0);
    c.orientation = Orientation{};
    auto d = entry(6, 4, 2, 1);
    d.orientation = Orientation{};
    // The angles are equal, so only the different orientation types can split the two images.
    d.orientation->kind = OmegaPhiKappaKind{"EPSG:2056"};
    result = assembleCaptures({c, d});
    EXPECT_NE(result.captureWarnings[0].message.find(
                  " Orientation value(s) differ byConflicting orientation type OmegaPhiKappa vs. YawPitchRoll"),
              std::string::npos);

    Orientation o1, o2;
    // The limit lies between these two values: one degree is 0.017453 radians, so 0.0174 passes
    // and 0.0175 does not.
    o2.angles = {0.0174, 0, 0};
    EXPECT_TRUE(compareOrientations(o1, o2).consistent);
    o2.angles = {0.0175, 0, 0};
    EXPECT_FALSE(compareOrientations(o1, o2).consistent);
    // Angles are compared as plain numbers without wrapping around, so 359.9 and 0.1 degrees count
    // as 359.8 degrees apart.
    o1.angles = {359.9 * M_PI / 180, 0, 0};
    o2.angles = {0.1 * M_PI / 180, 0, 0};
    EXPECT_FALSE(compareOrientations(o1, o2).consistent);
}

TEST(CaptureAssembly, GeographicAndProjectedTolerances)
{
    Location a, b;
    a.crs = b.crs = "EPSG:4326";
    a.horizontalCrsOrigin = b.horizontalCrsOrigin = a.verticalCrsOrigin = b.verticalCrsOrigin = 1;
    // For degree axes the horizontal limit lies between 0.000009 and 0.000011, roughly a metre on
    // the ground, while the height difference of 0.9 is judged in its own unit.
    b.x = 0.000009;
    b.z = 0.9;
    EXPECT_TRUE(compareLocations(a, b).consistent);
    b.x = 0.000011;
    EXPECT_FALSE(compareLocations(a, b).consistent);
    // EPSG:2056 has metre axes (projinfo): one metre in every axis.
    a.crs = b.crs = "EPSG:2056";
    b.x = 0.99;
    EXPECT_TRUE(compareLocations(a, b).consistent);
    b.x = 1.01;
    EXPECT_FALSE(compareLocations(a, b).consistent);
    // EPSG:2230 is in US survey feet: one metre is about 3.28 feet.
    a.crs = b.crs = "EPSG:2230";
    // 3.2 feet is about 0.98 m. A limit of one axis unit would reject it, so this passes only if
    // the tolerance is converted to the unit of the axis.
    b.x = 3.2;
    b.z = 0;
    EXPECT_TRUE(compareLocations(a, b).consistent);
    // With different systems the coordinates cannot be compared at all, so the text names the two
    // systems instead of a distance.
    b.crs = "EPSG:4326";
    const auto incompatible = compareLocations(a, b);
    EXPECT_FALSE(incompatible.consistent);
    EXPECT_EQ(incompatible.text, "CRS is not compatible: EPSG:2230 vs. EPSG:4326");
    // A text the reference-system service rejects splits the image off, with a warning that names
    // the reason, instead of failing the run.
    a.crs = b.crs = "not a crs";
    // The coordinates are now equal, which leaves the unusable text as the sole reason for the
    // rejection.
    b.x = 0;
    const auto rejected = compareLocations(a, b);
    EXPECT_FALSE(rejected.consistent);
    // Nothing was measured, so the reason stands in the text and the list of differences stays
    // empty.
    EXPECT_TRUE(rejected.differences.empty());
    EXPECT_EQ(rejected.text.rfind("CRS cannot be used: ", 0), 0u) << rejected.text;
    auto e1 = entry(9, 1, 1, 0);
    e1.location = a;
    auto e2 = entry(9, 2, 2, 1);
    e2.location = b;
    const auto assembled = assembleCaptures({e1, e2});
    EXPECT_EQ(assembled.captures.size(), 2u);
    ASSERT_EQ(assembled.captureWarnings.size(), 1u);
    EXPECT_NE(assembled.captureWarnings[0].message.find("CRS cannot be used: "),
              std::string::npos)
        << assembled.captureWarnings[0].message;
}

TEST(CaptureAssembly, DuplicatesAndReferenceConflicts)
{
    // The third entry repeats the first, image UID included. It is dropped with a warning of code
    // 4 instead of joining capture 1 as a second image.
    const auto result = assembleCaptures({entry(1, 1, 1), entry(2, 2, 1), entry(1, 1, 1)});
    EXPECT_EQ(result.captures.size(), 2u);
    ASSERT_EQ(result.imageWarnings.size(), 1u);
    EXPECT_EQ(result.imageWarnings[0].code, 4);
    EXPECT_TRUE(result.imageWarnings[0].message.empty());
    EXPECT_FALSE(result.hasMultiCameraEntries);

    auto r1 = entry(3, 10, 1, 0), r2 = entry(3, 11, 2, 1);
    r1.isReferenceCamera = r2.isReferenceCamera = true;
    // Two reference cameras in one capture end the run with an exception; unlike differing values,
    // they are not settled by a split and a warning. The same holds for the processing reference.
    EXPECT_THROW(assembleCaptures({r1, r2}), std::runtime_error);
    r1.isReferenceCamera = r2.isReferenceCamera = false;
    r1.isProcessingReferenceCamera = r2.isProcessingReferenceCamera = true;
    EXPECT_THROW(assembleCaptures({r1, r2}), std::runtime_error);

    auto ignored = entry(3, 12, 3, 2);
    // The true flag takes this image out of the rig: it ends up in a capture of its own, its
    // relative position is cleared and its settings are not recorded.
    ignored.rigRelativeSettings = RigRelativeSettings{1, true};
    ignored.image.rigRelativePosition = ValueAndTolerance{};
    auto kept = entry(3, 13, 4, 3);
    kept.rigRelativeSettings = RigRelativeSettings{2, false};
    kept.internalsOptimization = 3;
    const auto withIgnored = assembleCaptures({kept, ignored});
    ASSERT_EQ(withIgnored.captures.size(), 2u);
    EXPECT_FALSE(withIgnored.captures[1].second.images[0].rigRelativePosition);
    // Only the kept image leaves settings behind, stored under its camera model identifier 4.
    EXPECT_EQ(withIgnored.rigRelativeSettingsBySensor.size(), 1u);
    EXPECT_EQ(withIgnored.rigRelativeSettingsBySensor.at(4).optimization, 2);
    EXPECT_EQ(withIgnored.internalsOptimizationBySensor.at(4), 3);
}

TEST(CaptureFinalisation, GroupingKeepsTheMostCommonCameraSet)
{
    CaptureCreationResult result;
    // Makes a rig capture from a list of camera identifiers. Image UIDs are uid x 10 + i, so they
    // stay distinct as long as a capture has at most ten images.
    const auto capture = [](uint64_t uid, std::vector<uint64_t> cameras) {
        Capture c;
        c.captureUid = uid;
        c.kind = CaptureKind::rig;
        for (size_t i = 0; i < cameras.size(); ++i) {
            CaptureImage image;
            image.cameraModelId = cameras[i];
            image.rigCameraIndex = i;
            image.imageUid = uid * 10 + i;
            c.images.push_back(image);
        }
        return std::make_pair(uid, c);
    };
    // Five captures have cameras 1, 2, 3, two have only 1 and 2, and one has camera 9 alone. Each
    // UID equals the position in the list, so the positions checked below can be read as UIDs too.
    for (uint64_t k = 0; k < 5; ++k) result.captures.push_back(capture(k, {1, 2, 3}));
    result.captures.push_back(capture(5, {1, 2}));
    result.captures.push_back(capture(6, {1, 2}));
    result.captures.push_back(capture(7, {9}));
    // The second number of the signature grows with the camera identifier, which makes camera 3
    // the one with the most pixels among 1, 2 and 3.
    for (uint64_t s : {1, 2, 3, 9}) result.sensorSignatureBySensor[s] = {0, static_cast<int>(s)};
    const auto groups = groupCapturesBySensors(result);
    // Captures that share a camera fall into one group, and each distinct camera set forms a
    // subgroup in it. {1, 2, 3} and {1, 2} therefore belong together, and {9} stands apart.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].subgroups.size(), 2u);
    const auto positions = splitRigGroups(groups);
    // Within a group the set with the most captures wins, here five against two. Capture 7 has no
    // rival in its group and stays consistent.
    EXPECT_EQ(positions.consistent, (std::vector<size_t>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(positions.inconsistent, (std::vector<size_t>{5, 6}));
    const auto [captures, warnings] =
        finalizeCaptures(positions.consistent, positions.inconsistent, result.sensorSignatureBySensor, result.captures,
                         result.processingReferenceByCapture);
    // Six captures stay whole and the two inconsistent ones fall apart into two images each: 6 + 2
    // x 2 = 10.
    EXPECT_EQ(captures.size(), 10u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].message, "Inconsistent rig configuration in capture 5");
    EXPECT_EQ(warnings[0].images.size(), 2u);
    size_t singles = 0;
    for (const auto& c : captures) {
        if (c.kind == CaptureKind::singleCamera) {
            ++singles;
            EXPECT_EQ(c.referenceCameraIndex, 0u);
        } else {
            // Largest pixel count: camera 3 (or 9 alone).
            EXPECT_EQ(c.images[c.referenceCameraIndex].cameraModelId, c.images.size() == 3 ? 3u : 9u);
        }
    }
    EXPECT_EQ(singles, 4u);

    // Merging: a capture linking two earlier groups joins them.
    CaptureCreationResult chain;
    // The first two captures share no camera, so they start as separate groups; only the third,
    // with both cameras, brings them together. Its arrival last is what makes a merge necessary.
    chain.captures = {capture(1, {1}), capture(2, {2}), capture(3, {1, 2})};
    const auto merged = groupCapturesBySensors(chain);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].subgroups.size(), 3u);
}

TEST(CaptureFinalisation, ReferenceChangesReexpressRelatives)
{
    Capture c;
    for (int i = 0; i < 3; ++i) {
        CaptureImage image;
        // The rig indices run backwards, 2, 1, 0, so that the sorting at the end has something to
        // reorder.
        image.rigCameraIndex = static_cast<uint64_t>(2 - i);
        image.cameraModelId = static_cast<uint64_t>(i);
        // Image i sits at (i, 0, 0) and is turned by 0.1 x i about the third axis, so image 0
        // starts as the origin. The tolerances differ per image to show where each one goes.
        image.rigRelativePosition = ValueAndTolerance{{double(i), 0, 0}, {0.1 * (i + 1), 0, 0}};
        image.rigRelativeRotation = ValueAndTolerance{{0, 0, 0.1 * i}, {0.01 * (i + 1), 0, 0}};
        c.images.push_back(image);
    }
    c.referenceCameraIndex = 0;
    const Capture original = c;
    changeReferenceCamera(2, c);
    EXPECT_EQ(c.images[2].rigRelativePosition->value, (Double3{0, 0, 0}));
    // Seen from image 2, image 0 lies at -2 along x in the old frame. Turned back by the 0.2
    // radians of image 2, the x component becomes -2 x cos(0.2).
    EXPECT_NEAR(c.images[0].rigRelativePosition->value[0], -2 * std::cos(0.2), 1e-12);
    EXPECT_NEAR(c.images[0].rigRelativeRotation->value[2], -0.2, 1e-12);
    // The new reference takes over the tolerance of the old one, 0.1 in place of its own 0.3.
    EXPECT_DOUBLE_EQ(c.images[2].rigRelativePosition->tolerance[0], 0.1);
    // Going back to image 0 must restore all poses and tolerances, so a change of reference loses
    // nothing.
    changeReferenceCamera(0, c);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.images[i].rigRelativePosition->value[k], original.images[i].rigRelativePosition->value[k], 1e-12);
            EXPECT_NEAR(c.images[i].rigRelativeRotation->value[k], original.images[i].rigRelativeRotation->value[k], 1e-12);
            EXPECT_DOUBLE_EQ(c.images[i].rigRelativePosition->tolerance[k], original.images[i].rigRelativePosition->tolerance[k]);
        }
    // Three images allow the indices 0 to 2; 3 is the first one out of range.
    EXPECT_THROW(changeReferenceCamera(3, c), std::runtime_error);
    // Without its own rotation, image 1 offers no frame in which the other poses could be
    // expressed, so the change is refused.
    c.images[1].rigRelativeRotation.reset();
    EXPECT_THROW(changeReferenceCamera(1, c), std::runtime_error);

    // Sorting by rig camera index keeps the reference on the same image.
    Capture s = original;
    // With a model shared by two images, the model identifier cannot tell which of them is the
    // reference after sorting.
    s.images[0].cameraModelId = s.images[1].cameraModelId = 5;  // two images of one model
    s.referenceCameraIndex = 1;
    sortCaptureImages(s);
    EXPECT_EQ(s.images[0].rigCameraIndex, 0u);
    EXPECT_EQ(s.images[s.referenceCameraIndex].rigCameraIndex, 1u);
    // Sorting needs a valid reference to carry along, so an unset one is an error and is not
    // passed through.
    s.referenceCameraIndex = kNoIndex;
    EXPECT_THROW(sortCaptureImages(s), std::runtime_error);
}

TEST(CaptureFinalisation, CaptureWithoutImagesHasNoReferenceToChoose)
{
    // One capture with a matching key and UID but no images, passed as consistent at position 0.
    std::vector<std::pair<uint64_t, Capture>> captures(1);
    captures[0].first = captures[0].second.captureUid = 7;
    // A plain try block is used because the message is checked as well as the exception type; FAIL
    // is reached only if nothing was thrown.
    try {
        finalizeCaptures({0}, {}, {}, captures, {});
        FAIL() << "an empty capture was finalised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot change reference camera, new reference camera index is out of bounds.");
    }
}

TEST(CaptureFinalisation, RelativePosesUseOmegaPhiKappaMatrices)
{
    // R = Rx(omega) Ry(phi) Rz(kappa) turns the camera frame into the reference frame.
    Capture c;
    c.images.resize(2);
    c.images[0].rigRelativePosition = ValueAndTolerance{{0, 0, 0}, {}};
    c.images[0].rigRelativeRotation = ValueAndTolerance{{0, 0, 0}, {}};
    c.images[1].rigRelativePosition = ValueAndTolerance{{0, 1, 0}, {}};
    // Only omega is set, so the expected values follow from one rotation about x. Image 1 lies at
    // (0, 1, 0) in the frame of image 0.
    c.images[1].rigRelativeRotation = ValueAndTolerance{{0.3, 0, 0}, {}};
    c.referenceCameraIndex = 0;
    changeReferenceCamera(1, c);
    EXPECT_NEAR(c.images[0].rigRelativePosition->value[1], -std::cos(0.3), 1e-12);
    // The old reference lies at (0, -1, 0) from image 1, and turning that back by 0.3 gives (0,
    // -cos 0.3, sin 0.3). A rotation in the opposite direction would flip the sign here while
    // leaving the y value unchanged.
    EXPECT_NEAR(c.images[0].rigRelativePosition->value[2], std::sin(0.3), 1e-12);
    EXPECT_NEAR(c.images[0].rigRelativeRotation->value[0], -0.3, 1e-12);
}

TEST(CaptureFinalisation, CapturesSortByTimeThenPath)
{
    const auto make = [](std::optional<double> t, size_t images, uint64_t uid, const std::string& path) {
        Capture c;
        if (t) c.time = CaptureTime{*t, Timezone::UTC};
        c.captureUid = uid;
        for (size_t i = 0; i < images; ++i) {
            CaptureImage image;
            image.description.path = path;
            c.images.push_back(image);
        }
        return c;
    };
    // Time comes first, so UID 4 leads. Among the three at time 5, UID 8 precedes the others
    // because it has two images, although its path "y" sorts after "x"; then 3 and 9 follow by
    // path. Captures without a time come last, again by path.
    std::vector<Capture> captures = {make(std::nullopt, 1, 1, "b"), make(5, 1, 9, "z"), make(std::nullopt, 1, 2, "a"),
                                     make(5, 2, 8, "y"), make(5, 1, 3, "x"), make(1, 1, 4, "w")};
    sortCaptures(captures);
    std::vector<uint64_t> order;
    for (const auto& c : captures) order.push_back(c.captureUid);
    EXPECT_EQ(order, (std::vector<uint64_t>{4, 8, 3, 9, 2, 1}));
}

TEST(CaptureCreator, ReportsMergeAndGroup)
{
    const auto warning = [](int code, std::vector<std::string> paths, std::string message) {
        CaptureWarning w{code, {}, std::move(message)};
        for (const auto& p : paths) w.images.push_back({p, 0, std::nullopt});
        return w;
    };
    std::vector<CaptureWarning> base = {warning(0, {"a", "b"}, "first")};
    // An entry counts as present when code and images agree, whatever its message, so "other text"
    // is left out. A different image list or a different code makes a new entry, which gives three
    // in all.
    appendMissingReportEntries(base, {warning(0, {"a", "b"}, "other text"), warning(0, {"a"}, "x"), warning(1, {"a", "b"}, "y")});
    ASSERT_EQ(base.size(), 3u);
    EXPECT_EQ(base[1].message, "x");
    // Entries with equal code and message are merged and their images appended in order: a, then c
    // and d. The entry with code 4 stays on its own.
    const auto grouped = groupReportEntries({warning(5, {"a"}, "m"), warning(4, {"b"}, ""), warning(5, {"c", "d"}, "m")});
    ASSERT_EQ(grouped.size(), 2u);
    ASSERT_EQ(grouped[0].images.size(), 3u);
    EXPECT_EQ(grouped[0].images[2].path, "d");

    // A creator made without a configuration can exist but not run, and says so even for an empty
    // image list.
    CaptureCreator empty;
    const Feedback feedback{[](int) {}, [] { return false; }};
    EXPECT_THROW(empty({}, feedback), std::logic_error);
    CaptureCreatorConfig shippedModels;
    shippedModels.cameraModelsDatabasePath = std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json";
    CaptureCreator moved{std::move(shippedModels)};
    CaptureCreator target = std::move(moved);
    // After the move the source behaves like a creator that was never configured, while the target
    // has taken over its databases.
    EXPECT_THROW(moved({}, feedback), std::logic_error);
    std::vector<int> progress;
    const auto result = target({}, Feedback{[&](int p) { progress.push_back(p); }, [] { return false; }});
    EXPECT_TRUE(result.captures.empty());
    // Without files there are no steps in between; just the fixed 0, 99 and 100 are reported.
    EXPECT_EQ(progress, (std::vector<int>{0, 99, 100}));
    progress.clear();
    // The cancel query is true from the start, so the run stops after reporting 0 and returns no
    // captures instead of throwing.
    const auto cancelled = target({}, Feedback{[&](int p) { progress.push_back(p); }, [] { return true; }});
    EXPECT_EQ(progress, (std::vector<int>{0}));
    EXPECT_TRUE(cancelled.captures.empty());
    // An empty Feedback holds empty std::function objects, and calling one throws, so callers have
    // to supply real callbacks.
    EXPECT_THROW(target({}, Feedback{}), std::bad_function_call);
}

TEST(CaptureCreator, DatabasesFromTheConfiguration)
{
    tillora::testing::TempDir dir;
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    CaptureCreatorConfig config;
    config.cameraModelsDatabasePath = share + "/kwarelCameraModelsDB.json";
    config.userDatabase = JsonUserDatabasePath{share + "/kwarelLegacyInternalsDB.json"};
    // The configuration is moved in because its user database can hold a unique_ptr, which cannot
    // be copied.
    EXPECT_NO_THROW(CaptureCreator{std::move(config)});

    CaptureCreatorConfig missing;
    missing.cameraModelsDatabasePath = (dir.path() / "none.json").string();
    // The databases are read while the creator is constructed, so a missing file shows up here and
    // not at the first run.
    EXPECT_THROW(CaptureCreator{std::move(missing)}, DatabaseError);

    const auto xml = dir.writeFile("user.xml", "<cameraModelDB><cameras><camera name=\"Bad\"/></cameras></cameraModelDB>");
    CaptureCreatorConfig badUser;
    badUser.cameraModelsDatabasePath = share + "/kwarelCameraModelsDB.json";
    badUser.userDatabase = XmlUserDatabasePath{xml.string()};
    // A faulty user database raises an error type of its own, so callers can tell it from trouble
    // with the shipped one.
    EXPECT_THROW(CaptureCreator{std::move(badUser)}, UserConfigError);

    CaptureCreatorConfig inMemory;
    inMemory.cameraModelsDatabasePath = share + "/kwarelCameraModelsDB.json";
    inMemory.userDatabase = std::make_unique<InternalsDatabase>();
    EXPECT_NO_THROW(CaptureCreator{std::move(inMemory)});
}

TEST(CaptureCreator, UnreadableFilesBecomeWarningsAndProgressCountsFiles)
{
    tillora::testing::TempDir dir;
    const auto bad = dir.writeFile("broken.jpg", "not an image");
    CameraDatabases databases;
    databases.cameraModels = loadCameraDatabase(std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json");
    FileCaptureCache cache;
    std::vector<int> progress;
    // The broken file is listed twice and the missing one once: three inputs, but just two
    // distinct paths.
    const std::vector<std::string> paths = {bad.string(), (dir.path() / "missing.jpg").string(), bad.string()};
    const auto result = createCaptures(paths, databases, cache, Feedback{[&](int p) { progress.push_back(p); },
                                                                         [] { return false; }});
    EXPECT_TRUE(result.captures.empty());
    ASSERT_EQ(result.imageWarnings.size(), 2u);  // one per failed path
    for (const auto& w : result.imageWarnings) {
        EXPECT_EQ(w.code, 5);
        EXPECT_EQ(w.images[0].page, 0);
        // Nothing could be read from these files, so the warning carries the path and page without
        // image details.
        EXPECT_FALSE(w.images[0].details);
        EXPECT_FALSE(w.message.empty());
    }
    EXPECT_TRUE(progress.empty());  // failed files do not count as completed
}

// A drone photo whose gimbal yaw is 30,000 digits long goes through the photo reading of the
// capture creation (its worker threads) beside a sound copy: it is not oriented, or is a warning
// naming it, and the run goes on.
TEST(CaptureCreator, PhotoWithAYawNoNumberHoldsIsNotOriented)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    TILLORA_REQUIRE_SHARED_DATA(other, "brighton_beach/DJI_0020.JPG");
    tillora::testing::TempDir dir;
    const auto sound = dir.path() / "sound.jpg";
    const auto crafted = dir.path() / "crafted.jpg";
    // The photos are copied first because the yaw is overwritten in the file itself; the shared
    // samples must stay as they are.
    std::filesystem::copy_file(photo, sound);
    std::filesystem::copy_file(other, crafted);
    auto view = kwarel::ioimage::metadata::readMetadata(crafted.string());
    view.set("Xmp.drone-dji.GimbalYawDegree", std::string(30000, '7'));
    kwarel::ioimage::metadata::writeMetadata(view, crafted.string());

    CameraDatabases databases;
    databases.cameraModels = loadCameraDatabase(std::string(TILLORA_SOURCE_SHARE_DIR) + "/kwarelCameraModelsDB.json");
    FileCaptureCache cache;
    const auto result =
        createCaptures({sound.string(), crafted.string()}, databases, cache, Feedback{[](int) {}, [] { return false; }});
    int oriented = 0;
    int unoriented = 0;
    // The conditional picks one of the two counters and the increment applies to that one, so each
    // capture is counted once.
    for (const auto& [uid, capture] : result.captures) (capture.orientation ? oriented : unoriented)++;
    EXPECT_EQ(oriented, 1);
    bool craftedWarned = false;
    for (const auto& w : result.imageWarnings)
        for (const auto& image : w.images) craftedWarned = craftedWarned || image.path == crafted.string();
    // Exactly one of the two outcomes must occur: the altered photo gives a capture without
    // orientation, or it is named in a warning. Neither or both would break the sum.
    EXPECT_EQ(unoriented + (craftedWarned ? 1 : 0), 1) << result.imageWarnings.size() << " warnings";
}

TEST(CaptureCreator, PixelIdentifierIsXxh3OfThePixels)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "micasense_rededge/IMG_0000_1.tif");
    tillora::testing::TempDir dir;
    // The raw 16-bit samples of the file, as GDAL delivers them (little-endian host).
    const auto raw = dir.path() / "pixels.raw";
    // The ENVI format keeps its header in a separate file, so the raw file holds nothing but
    // samples and its hash can be compared with one taken over the pixels.
    if (std::system(("gdal_translate -q -of ENVI " + file.string() + " " + raw.string() + " >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "gdal_translate failed";
    const std::string expected = commandOutput("xxhsum -H3 " + raw.string());
    if (expected.empty()) GTEST_SKIP() << "xxhsum is not available";
    std::vector<CaptureWarning> warnings;
    const auto uid = pixelDataUid(file.string(), 0, warnings);
    ASSERT_TRUE(uid);
    char hex[32];
    // Padded to 16 digits, since a hash with leading zeros would otherwise print shorter than the
    // text of xxhsum. The digits are then searched for within that line, which also contains the
    // file name.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(*uid));
    EXPECT_NE(expected.find(hex), std::string::npos) << expected << " vs " << hex;
    // A missing file gives no identifier and one warning that carries the requested page, here 2.
    // The count of 1 also shows that the successful call before added none.
    EXPECT_FALSE(pixelDataUid((dir.path() / "none.tif").string(), 2, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, 0);
    EXPECT_EQ(warnings[0].images[0].page, 2);
}
