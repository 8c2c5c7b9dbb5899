/*
 * Checks rig alignment stage by stage: which captures are chosen, how the sub-graph and the cross
 * matches are built from them, what a whole run writes back, and how bundle focal lengths and
 * debug geometry follow. The selection and sub-graph tests use a synthetic row of captures without
 * image content, so expected indices can be worked out by hand. The full runs use a scene in a
 * temporary folder and compare the solved rotation with a planted one. Several tests look for log
 * messages; the text accumulates within a test, so a check that a message is absent depends on its
 * place.
 */
#include "pipeline/RigAlignment.h"
#include "pipeline/BundleHelpers.h"

#include "PipelineLogCapture.h"
#include "RigScene.h"
#include "TestCameras.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

using namespace corv::pipeline;
using pipeline_test::RigScene;

namespace {

// Gives the log tests a suite name; `logText()` and `logged` come from the base.
class RigAlignmentLog : public pipeline_test::PipelineLogCapture {};

// Captures of one rig along a row (x = index), chained by edges to the next and the one after it;
// the report gives every capture `sameCameraEdges` edges and a reprojection error.
struct RowOfCaptures {
    ImageGraph graph;
    CameraMap cameras;
    corv::rig::Rig rig;
    corv::bundle::BundleReport report;

    explicit RowOfCaptures(int n, std::uint64_t edges = 4)
    {
        for (int i = 0; i < n; ++i) {
            auto& node = graph.addNode();
            // Captures stand one unit apart, so the distance between two of them is the difference
            // of their indices.
            node.position = Eigen::Vector3d(i, 0, 40);
            node.enabled = true;
            cameras.emplace(i, pipeline_test::makeCamera("capture.png", 480, 640, 500.0, 3));
            corv::bundle::CameraQuality q;
            q.enabled = true;
            q.sameCameraEdges = edges;
            // The error rises with the index, so capture 0 is the best one unless a test changes
            // the report.
            q.meanReprojectionError = 1.0 + 0.01 * i;
            report.nodes.push_back(q);
        }
        // The bound cuts the edges off at the end of the row: 6 captures get 5 + 4 = 9 edges. The
        // edges of length two supply the non-adjacent neighbours that the selection adds to its
        // seeds.
        for (int i = 0; i < n; ++i)
            for (int d : {1, 2})
                if (i + d < n) graph.findOrAddEdge(i, i + d);
    }
    // The 3 matches the last argument given to `makeCamera` above; captures made with another
    // number there are left out of the selection. The rig stays without cameras, which these tests
    // do not need.
    RigAlignmentContext context() const { return {graph, cameras, 3, rig}; }
};

TEST_F(RigAlignmentLog, SelectionTakesTheBestCaptureThreeSpreadOnesAndTheirNonAdjacentNeighbours)
{
    // After 7 and 19, capture 0 is 7 away from its nearest seed, more than any capture between the
    // two. Capture 13 follows with a distance of 6 to both 7 and 19. Edges reach at most two
    // captures, so 7 adds 5 and 9, 19 adds 17, 0 adds 2, and 13 adds 11 and 15.
    RowOfCaptures row(20);
    row.report.nodes[7].meanReprojectionError = 0.1;
    // Seeds: 7 (best), 19 (farthest from 7), 0, 13; then their neighbours two or more captures away.
    EXPECT_EQ(selectAlignmentNodes(row.context(), row.report, row.context().rigId, false),
              (std::vector<std::uint64_t>{0, 2, 5, 7, 9, 11, 13, 15, 17, 19}));
    // With four edges for every capture, the selection does not have to settle for a smaller
    // maximum, so the message about it must be missing.
    EXPECT_EQ(logText().find("Maximum number of edges"), std::string::npos);
}

TEST_F(RigAlignmentLog, SelectionWithFewSameCameraEdgesTakesOnlyTheBestConnected)
{
    RowOfCaptures row(12, 1);
    // Exactly four captures reach the maximum of two edges, as many as there are seeds, so all
    // four have to be chosen whatever order the spread takes them in.
    for (int i : {2, 5, 8, 11}) row.report.nodes[i].sameCameraEdges = 2;
    row.report.nodes[0].meanReprojectionError = 0.01; // best error, but only one edge
    const auto chosen = selectAlignmentNodes(row.context(), row.report, row.context().rigId, false);
    EXPECT_NE(logText().find("Maximum number of edges for rig alignment: 2"), std::string::npos);
    // Seeds 2, 11, 5|8 ...: node 0 only comes in as a neighbour of 2, which it is.
    for (std::uint64_t seed : {2, 5, 8, 11}) EXPECT_NE(std::find(chosen.begin(), chosen.end(), seed), chosen.end());
}

TEST(RigAlignmentSelection, FailuresAndTheUseAllFlag)
{
    {
        RowOfCaptures row(3);
        // The inner handler checks the message and throws again, because `EXPECT_THROW` has to see
        // the exception itself to check its type. Three captures cannot supply four seeds: after
        // the third, no candidate is left.
        EXPECT_THROW(
            {
                try {
                    selectAlignmentNodes(row.context(), row.report, row.context().rigId, false);
                } catch (const std::runtime_error& e) {
                    EXPECT_STREQ(e.what(), "Could not determine most distant node");
                    throw;
                }
            },
            std::runtime_error);
        // With the flag: every enabled capture, also fewer than four.
        row.report.nodes[1].enabled = false;
        EXPECT_EQ(selectAlignmentNodes(row.context(), row.report, row.context().rigId, true), (std::vector<std::uint64_t>{0, 2}));
    }
    {
        // Four candidates, two at one place: the spread never takes a place already chosen.
        RowOfCaptures row(4);
        // The places are now x = 0, 1, 2 and 2. Once three seeds hold the three different places,
        // the last candidate is at distance 0 from one of them and does not count as distant, so
        // the search fails as it does with three captures.
        row.graph.node(3).position = row.graph.node(2).position;
        EXPECT_THROW(selectAlignmentNodes(row.context(), row.report, row.context().rigId, false), std::runtime_error);
    }
    {
        RowOfCaptures row(5);
        // Without an enabled capture there is no best one to start from, so this fails earlier
        // than the distance search and with another exception type.
        for (auto& q : row.report.nodes) q.enabled = false;
        EXPECT_THROW(selectAlignmentNodes(row.context(), row.report, row.context().rigId, false), std::bad_optional_access);
    }
    {
        RowOfCaptures row(5);
        // The report still has five records, but the camera map has only four entries. Looking up
        // capture 2 throws even with the flag that takes every enabled capture.
        row.cameras.erase(2);
        try {
            selectAlignmentNodes(row.context(), row.report, row.context().rigId, true);
            FAIL() << "a report record without capture must throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid map<K, T> key");
        }
    }
    {
        // Captures of another rig count neither as candidates nor in the ordinals.
        RowOfCaptures row(6);
        // The capture stays enabled and keeps its edges; only its rig number, 4 instead of 3,
        // removes it from the result.
        row.cameras[1] = pipeline_test::makeCamera("other.png", 480, 640, 500.0, 4);
        EXPECT_EQ(selectAlignmentNodes(row.context(), row.report, row.context().rigId, true), (std::vector<std::uint64_t>{0, 2, 3, 4, 5}));
    }
}

TEST(RigAlignmentSubGraph, NodesAndEdgesOfTheSelectedCapturesOnly)
{
    RowOfCaptures row(6);
    corv::rig::RigCamera camera = RigScene::bandCamera(5, corv::image::BandType::Nir);
    // The size and focal length differ from those of the row's captures, so the checks below show
    // that the node values come from this rig camera and not from the image graph.
    camera.rows = 100;
    camera.cols = 300;
    camera.internals.focalLength = 250;
    // Sub-graph nodes are numbered by position in the selection: captures 1, 2 and 4 become nodes
    // 0, 1 and 2. Positions are copied from the captures, while the principal point is the middle
    // of the image, (300 / 2, 100 / 2) = (150, 50).
    const ImageGraph sub = buildSubGraph(row.context(), {1, 2, 4}, camera);
    ASSERT_EQ(sub.nodeCount(), 3u);
    EXPECT_EQ(sub.node(2).position, row.graph.node(4).position);
    EXPECT_EQ(sub.node(0).principalPoint, Eigen::Vector2f(150, 50));
    EXPECT_EQ(sub.node(0).focalLength, 250.0f);
    EXPECT_TRUE(sub.node(1).enabled && sub.node(1).features.empty());
    // Image-graph edges 1-2 and 2-4 (1-3, 3-4 leave the selection).
    ASSERT_EQ(sub.edgeCount(), 2u);
    // Edges use the new numbers: 1-2 becomes 0-1, and 2-4 becomes 1-2.
    EXPECT_EQ(std::make_pair(sub.edge(0).first, sub.edge(0).second), std::make_pair(std::uint64_t(0), std::uint64_t(1)));
    EXPECT_EQ(std::make_pair(sub.edge(1).first, sub.edge(1).second), std::make_pair(std::uint64_t(1), std::uint64_t(2)));
}

TEST(RigAlignmentSubGraph, IdealPinholeOfAPerspectiveLens)
{
    const auto lens = pipeline_test::pinhole(500.0, 320.0, 240.0);
    // With no rotation and the lens's own focal length and principal point as the target, the
    // pixel must map to itself.
    const auto same = toIdealPinhole(corv::geocamera::CameraKind::Perspective, lens, Eigen::Matrix3d::Identity(), 500.0,
                                     {320.0, 240.0}, {400.0, 100.0});
    ASSERT_TRUE(same);
    EXPECT_NEAR((*same - Eigen::Vector2d(400, 100)).norm(), 0.0, 1e-6);
    // A quarter turn about the optical axis and twice the focal length: (80, -140) -> (280, 160) * 2.
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    // Pixel (400, 100) lies (80, -140) from the principal point. The quarter turn takes this
    // offset to (140, 80), the focal length ratio 1000 / 500 doubles it to (280, 160), and the
    // target principal point (0, 0) adds nothing.
    const auto turned = toIdealPinhole(corv::geocamera::CameraKind::Perspective, lens, turn, 1000.0, {0.0, 0.0},
                                       {400.0, 100.0});
    ASSERT_TRUE(turned);
    EXPECT_NEAR((*turned - Eigen::Vector2d(280, 160)).norm(), 0.0, 1e-6);
}

TEST(RigAlignmentSubGraph, CrossRecordsKeepTheTenClosestMatches)
{
    // A fixed seed gives the same descriptors on every run.
    std::mt19937_64 random(3);
    ImageGraph graph, sub;
    graph.addNode();
    graph.addNode();
    graph.findOrAddEdge(0, 1);
    auto& reference = graph.node(0);
    auto& rigNode = sub.addNode();
    // 15 features whose copies differ by k bits, plus unrelated ones: 15 accepted matches.
    for (int k = 0; k < 15; ++k) {
        corv::features::Feature f;
        for (auto& word : f.descriptor) word = random();
        reference.features.push_back(f);
        corv::features::Feature g = f;
        // Each step flips a different bit, spread over six words, so copy k differs from its
        // original in exactly 14 - k bits: copy 0 in 14 bits, copy 14 in none.
        for (int bit = 0; bit < 14 - k; ++bit) g.descriptor[bit % 6] ^= std::uint64_t{1} << (bit * 7 % 64);
        rigNode.features.push_back(g);
    }
    const auto cross = computeCrossMatches(graph, sub, {0});
    ASSERT_EQ(cross.size(), 1u);
    const auto& [id, record] = *cross.begin();
    // Cross records are numbered after the edges of both graphs: one image-graph edge plus no
    // sub-graph edge gives id 1, so the ids cannot collide with those of existing edges.
    EXPECT_EQ(id, 1u); // image-graph edges + sub-graph edges
    EXPECT_EQ(record.id, id);
    EXPECT_EQ(record.first, 0u);
    EXPECT_EQ(record.second, 0u);
    // All 15 pairs match, but a record holds ten at most. The five copies with the most flipped
    // bits, 0 to 4, are dropped.
    ASSERT_EQ(record.matches.size(), 10u);
    // The smallest distances: copies 14 down to 5, closest first.
    for (std::size_t m = 0; m < 10; ++m) EXPECT_EQ(record.matches[m], corv::graph::IndexPair(14 - m, 14 - m));
}

TEST_F(RigAlignmentLog, RunsWithoutWorkReportWhatHappened)
{
    ImageGraph graph;
    corv::surface::Mesh mesh;
    CameraMap cameras;
    corv::bundle::BundleReport report;
    std::map<std::uint64_t, corv::rig::Rig> rigs;
    ProcessReport::RigRelativesOptimization result;
    // With no rigs there is nothing to fail, so the run succeeds even though the report is empty.
    EXPECT_TRUE(alignRigs(graph, mesh, {}, cameras, report, rigs, result, {}, "", 2));
    EXPECT_TRUE(result.performed && result.succeeded);
    EXPECT_EQ(result.rigCount, 0u);
    EXPECT_EQ(logText(), "");

    // Rig 0 has no capture; rig 1 only its reference camera. Without a bundle report neither aligns.
    corv::rig::Rig single;
    single.addCamera(RigScene::bandCamera(9, corv::image::BandType::Green));
    rigs.emplace(0, single);
    rigs.emplace(1, single);
    for (int i = 0; i < 3; ++i) {
        graph.addNode().enabled = true;
        cameras.emplace(i, pipeline_test::makeCamera("capture.png", 480, 640, 500.0, 1));
    }
    EXPECT_FALSE(alignRigs(graph, mesh, {}, cameras, report, rigs, result, {}, "", 2));
    EXPECT_NE(logText().find("Invalid bundle report"), std::string::npos);

    // Three default records match the three graph nodes, which is enough to pass the report check,
    // so the run now gets as far as the individual rigs.
    report.nodes.resize(3);
    result = {};
    EXPECT_FALSE(alignRigs(graph, mesh, {}, cameras, report, rigs, result, {}, "", 2));
    EXPECT_NE(logText().find("Rig 0 not found. Could not align it."), std::string::npos);
    EXPECT_TRUE(result.performed);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.rigCount, 2u);
    // The count is asserted first because `operator[]` on the next line would insert an empty
    // entry and so hide a missing one.
    ASSERT_EQ(result.usedNodes.count(0), 1u);
    EXPECT_TRUE(result.usedNodes[0].empty());
    // The single-camera rig counts as aligned: nothing to solve.
    EXPECT_EQ(logText().find("Rig 1 not found"), std::string::npos);
    // Rig 0 was the only reason for the failure: one rig that cannot be aligned makes the whole
    // run return false, although the other counts as aligned.
    rigs.erase(0);
    EXPECT_TRUE(alignRigs(graph, mesh, {}, cameras, report, rigs, result, {}, "", 2));
}

class RigSceneAlignment : public pipeline_test::PipelineLogCapture {
protected:
    tillora::testing::TempDir dir;
};

TEST_F(RigSceneAlignment, RecoversAPlantedRelativeRotationAndWritesItEverywhere)
{
    RigScene scene(dir.path());
    ProcessReport::RigRelativesOptimization result;
    std::mutex mutex;
    std::vector<float> reported;
    // The lock keeps the vector intact if progress is reported from several threads. Returning
    // true lets the run go on; false cancels it.
    const auto progress = [&](float f) {
        std::lock_guard lock(mutex);
        reported.push_back(f);
        return true;
    };
    const std::string debugFile = (dir.path() / "rigError.m").string();
    ASSERT_TRUE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result, progress,
                          debugFile, 2))
        << logText();
    const corv::rig::Rig& rig = scene.rigs.at(RigScene::kRigId);
    // The error is measured against the scene's planted rotation, so 0.1 means that at least nine
    // tenths of the planted degree has been recovered.
    EXPECT_LT(scene.secondaryErrorDegrees(rig.relativeRotations().at(1)), 0.1) << logText();
    std::cout << "planted 1 degree, left " << scene.secondaryErrorDegrees(rig.relativeRotations().at(1))
              << " degrees" << std::endl;
    EXPECT_TRUE(result.performed && result.succeeded);
    EXPECT_EQ(result.rigCount, 1u);
    const auto& used = result.usedNodes[RigScene::kRigId];
    EXPECT_GE(used.size(), 4u);
    EXPECT_TRUE(std::is_sorted(used.begin(), used.end()));
    // The result has to reach every capture, not only those used for solving, since each holds its
    // own copy of the rig's camera records. The reference camera stays at identity, and the
    // translation is compared exactly because only the rotation may change.
    for (const auto& [index, capture] : scene.cameras) {
        EXPECT_LT(scene.secondaryErrorDegrees(capture->cameras().at(1).rotation), 0.1);
        EXPECT_TRUE(capture->cameras().at(0).rotation.isIdentity());
        EXPECT_EQ(capture->cameras().at(1).translation, -scene.secondaryCentre);
        // Stitching warps by the homography: it follows the new rotation.
        EXPECT_TRUE(capture->cameras().at(1).homography.isApprox(
            corv::geocamera::homographyOf(capture->cameras().at(1).rotation), 1e-12));
    }
    for (const float f : reported) EXPECT_TRUE(f >= 0.0f && f < 1.0f);
    EXPECT_NE(logText().find("Initial rotation NIR: 0 : "), std::string::npos);
    EXPECT_NE(logText().find("Adjusted parameters for NIR:\nRotation: "), std::string::npos);
    // Residual norms before and after, in the language of numeric tools; the reference's are empty.
    std::ifstream file(debugFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "b0=[];");
    EXPECT_EQ(lines[1], "a0=[];");
    // `rfind` with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(lines[2].rfind("b1=[", 0), 0u);
    EXPECT_EQ(lines[3].rfind("a1=[", 0), 0u);
    // An empty list, `b1=[];`, has six characters, so more than ten means that residuals were
    // written.
    EXPECT_GT(lines[2].size(), 10u);
}

TEST_F(RigSceneAlignment, AnUnreadableImageIsSkippedAndACancelChangesNothing)
{
    RigScene scene(dir.path());
    // The missing file belongs to the second camera of capture 6. It matters only if a run selects
    // that capture, which the changed report error further down brings about.
    std::filesystem::remove(dir.path() / "capture6_2.png");
    const auto initial = scene.cameras.at(0)->cameras().at(1).rotation;
    ProcessReport::RigRelativesOptimization result;
    // The callback refuses to go on, so the run returns false. Both the rig and the captures must
    // keep their old rotations, while the result still says that the step was performed.
    EXPECT_FALSE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result,
                           [](float) { return false; }, "", 2));
    EXPECT_EQ(scene.cameras.at(0)->cameras().at(1).rotation, initial);
    EXPECT_EQ(scene.rigs.at(RigScene::kRigId).relativeRotations().at(1), Eigen::Matrix3d::Identity());
    EXPECT_TRUE(result.performed);
    EXPECT_FALSE(result.succeeded);

    // Capture 6 (inside the block, eight edges) becomes the seed of the selection, so its image is read.
    scene.report.nodes[6].meanReprojectionError = 0.01;
    // The cancelled run left the rotations untouched, so this one starts from the same state. It
    // logs the missing image, leaves it out and still solves the rotation from the remaining
    // captures.
    EXPECT_TRUE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result, {}, "", 2));
    EXPECT_NE(logText().find("Rig alignment: could not load image '" + (dir.path() / "capture6_2.png").string() + "'"),
              std::string::npos);
    EXPECT_LT(scene.secondaryErrorDegrees(scene.rigs.at(RigScene::kRigId).relativeRotations().at(1)), 0.1);
}

TEST_F(RigSceneAlignment, SmallBlocksUseEveryEnabledCapture)
{
    RigScene scene(dir.path(), 3, 3);
    // Of the 3 x 3 = 9 captures the middle one is disabled, so eight remain, and all of them must
    // be used rather than a spread selection.
    scene.report.nodes[4].enabled = false;
    ProcessReport::RigRelativesOptimization result;
    ASSERT_TRUE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result, {}, "", 2));
    EXPECT_EQ(result.usedNodes.at(RigScene::kRigId), (std::vector<std::uint64_t>{0, 1, 2, 3, 5, 6, 7, 8}));
    EXPECT_LT(scene.secondaryErrorDegrees(scene.rigs.at(RigScene::kRigId).relativeRotations().at(1)), 0.1);
}

TEST_F(RigSceneAlignment, InternalsAreSolvedOnlyBetweenPerspectiveLenses)
{
    RigScene scene(dir.path(), 3, 4);
    // Rebuild the rig with the secondary camera's internals open; the reference a fisheye.
    const auto rebuild = [&](corv::geocamera::CameraKind referenceKind) {
        corv::rig::Rig rig;
        auto reference = RigScene::bandCamera(RigScene::kReferenceHash, corv::image::BandType::Green);
        reference.kind = referenceKind;
        auto secondary = RigScene::bandCamera(RigScene::kSecondaryHash, corv::image::BandType::Nir);
        secondary.optimizeInternals = corv::rig::OptimizeInternals(true);
        rig.addCamera(reference);
        rig.addCamera(secondary);
        rig.setFeatureLayer(std::uint64_t{0});
        rig.setRelatives({Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()},
                         {Eigen::Vector3d::Zero(), -scene.secondaryCentre});
        scene.rigs[RigScene::kRigId] = rig;
    };
    ProcessReport::RigRelativesOptimization result;
    rebuild(corv::geocamera::CameraKind::Fisheye);
    EXPECT_TRUE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result, {}, "", 1));
    EXPECT_NE(logText().find("Disabling rig camera parameter optimization, which is currently not used for "
                             "non-perspective lenses."),
              std::string::npos);
    // This has to be checked before the perspective run, which writes that very text to the same
    // log.
    EXPECT_EQ(logText().find("Focal length: "), std::string::npos);

    rebuild(corv::geocamera::CameraKind::Perspective);
    EXPECT_TRUE(alignRigs(scene.graph, scene.mesh, {}, scene.cameras, scene.report, scene.rigs, result, {}, "", 1));
    EXPECT_NE(logText().find("\nFocal length: "), std::string::npos);
    EXPECT_NE(logText().find("\nPrincipal point: "), std::string::npos);
    // Solved internals stay close to the true ones (the images are rendered with them).
    const auto& internals = scene.rigs.at(RigScene::kRigId).cameras().at(1).internals;
    // The internals are free to move during the solve, so the check allows two percent of the true
    // focal length.
    EXPECT_NEAR(internals.focalLength, RigScene::kFocal, 0.02 * RigScene::kFocal);
}

} // namespace

namespace {

// Two captures of a two-camera rig (focal length 600 px) and their graph nodes.
struct FocalScene {
    std::map<std::uint64_t, corv::rig::Rig> rigs;
    ImageGraph graph;
    CameraMap cameras;

    FocalScene()
    {
        corv::rig::Rig rig;
        rig.addCamera(RigScene::bandCamera(101, corv::image::BandType::Green));
        rig.addCamera(RigScene::bandCamera(102, corv::image::BandType::Nir));
        rig.setFeatureLayer(std::uint64_t{0});
        rig.setRelatives({Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()},
                         {Eigen::Vector3d::Zero(), Eigen::Vector3d(-0.05, 0, 0)});
        // The key 4 is also the rig number passed to the captures below, which ties them to this
        // rig.
        rigs.emplace(4, rig);
        for (std::uint64_t k = 0; k < 2; ++k) {
            auto& node = graph.addNode();
            node.enabled = true;
            // The number of the rig's first camera; a node is linked to a rig through this value,
            // so changing it cuts the link.
            node.sensorId = 101;
            node.focalLength = 600.0f;
            std::vector<corv::geocamera::PlacedRigCamera> records = {
                RigScene::bandCamera(101, corv::image::BandType::Green),
                RigScene::bandCamera(102, corv::image::BandType::Nir)};
            cameras.emplace(k, std::make_unique<corv::geocamera::GeolocatedCamera>(
                                   std::vector<std::unique_ptr<corv::image::ImageBase>>{}, records, 600.0, 480, 640,
                                   Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(),
                                   std::vector<std::string>{"a.png", "b.png"}, std::vector<corv::image::BandInfo>{}, 0,
                                   4, k, 0, 0, std::string{}, std::string{"rig"}));
        }
    }
};

TEST_F(RigAlignmentLog, RigFocalLengthsFollowTheBundle)
{
    corv::utils::setLogLevel(corv::log::Debug);
    FocalScene scene;
    // Unchanged focal length: one line, nothing touched.
    updateRigFocalLengths(scene.rigs, scene.graph, scene.cameras, 2);
    EXPECT_NE(logText().find("focal length for rig 4 unchanged"), std::string::npos);
    // No enabled node of the rig's cameras: no line at all.
    for (auto& node : scene.graph.nodes()) node.sensorId = 55;
    // The change to 700 would alter the rig if the node still belonged to it, so the untouched 600
    // below shows that foreign nodes are ignored.
    scene.graph.node(0).focalLength = 700.0f;
    // Empties the captured text; otherwise the line from the first call would still be there and
    // the comparison with an empty log would fail.
    logged.str("");
    updateRigFocalLengths(scene.rigs, scene.graph, scene.cameras, 2);
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(scene.rigs.at(4).cameras()[1].internals.focalLength, 600.0);

    // The bundle lengthened the focal length by 2 %: every camera of the rig and every capture follow.
    for (auto& node : scene.graph.nodes()) node.sensorId = 101;
    // Node 1 keeps 600, so the expected factor of 612 / 600 = 1.02 comes from node 0 alone; an
    // average of both nodes would give 606 / 600 = 1.01.
    scene.graph.node(0).focalLength = 612.0f;
    updateRigFocalLengths(scene.rigs, scene.graph, scene.cameras, 2);
    EXPECT_NE(logText().find("adjusting rig 4 focal lengths by factor 1.02"), std::string::npos);
    // The second camera, 102, has no graph node of its own but is scaled by the same factor. The
    // principal point stays where it was.
    for (const auto& camera : scene.rigs.at(4).cameras()) {
        EXPECT_NEAR(camera.internals.focalLength, 612.0, 1e-3);
        EXPECT_NEAR(camera.internals.principalPoint.x(), 320.0, 1e-3);
    }
    // Read after the update, because the changed focal lengths can change the virtual image size,
    // and the captures must have taken over the new one.
    const auto [width, height] = scene.rigs.at(4).virtualImageSize();
    for (const auto& [index, capture] : scene.cameras) {
        EXPECT_NEAR(capture->cameras().at(1).internals.focalLength, 612.0, 1e-3);
        EXPECT_EQ(capture->cols(), std::int64_t(width));
        EXPECT_EQ(capture->rows(), std::int64_t(height));
        EXPECT_EQ(capture->focalLength(), 600.0); // the divisor stays
    }

    // A capture whose records do not match the rig.
    FocalScene broken;
    broken.graph.node(0).focalLength = 612.0f;
    // One record is left for a rig of two cameras, so the captures can no longer be updated camera
    // by camera and the call must throw.
    broken.cameras.at(1)->setBands({RigScene::bandCamera(101, corv::image::BandType::Green)}, 480, 640);
    try {
        updateRigFocalLengths(broken.rigs, broken.graph, broken.cameras, 2);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "geometries.size() != rig.getRigCameras.size()");
    }
}

} // namespace

// The debug geometry holds, per rig in ascending id, the points and lines of its alignment
// sub-graph; without a coordinate system there is none.
TEST(RigAlignmentGeometry, PointsAndLinesOfEveryRigsSubGraph)
{
    // These captures belong to rig 3, which is why the map below uses 3 as its key.
    RowOfCaptures row(8);
    corv::rig::Rig rig;
    rig.addCamera(RigScene::bandCamera(5, corv::image::BandType::Nir));
    std::map<std::uint64_t, corv::rig::Rig> rigs;
    rigs.emplace(3, rig);
    // UTM zone 15 north, in metres; the row's positions are offsets from the origin given in this
    // system.
    const corv::coordinates::ProjectedCoordinates utm("EPSG:32615");
    const Eigen::Vector3d origin(576705.106, 5188170.605, 198.553);

    EXPECT_EQ(rigAlignmentGeometry(row.graph, row.cameras, row.report, rigs, origin, nullptr).size(), 0u);

    const auto subGraphs = buildRigAlignmentSubGraphs(row.graph, row.cameras, row.report, rigs);
    ASSERT_EQ(subGraphs.size(), 1u);
    ASSERT_GT(subGraphs[0].nodeCount(), 1u);
    ASSERT_GT(subGraphs[0].edgeCount(), 0u);
    const auto group = rigAlignmentGeometry(row.graph, row.cameras, row.report, rigs, origin, &utm);
    // One point per node and one line per edge, so the size is the sum of both; the count of
    // points below then fixes the number of lines too.
    ASSERT_EQ(group.size(), subGraphs[0].nodeCount() + subGraphs[0].edgeCount());
    std::size_t points = 0;
    for (std::size_t i = 0; i < group.size(); ++i)
        points += group[i].kind == corv::geometry::POINT ? 1 : 0;
    EXPECT_EQ(points, subGraphs[0].nodeCount());
    // The first point is the first selected capture's centre, placed from the origin.
    const auto expected = utm.metersToLatLng({origin.x() + subGraphs[0].node(0).position.x(),
                                              origin.y() + subGraphs[0].node(0).position.y()});
    // A tolerance of 1e-9 degrees of latitude is about 0.1 mm on the ground.
    EXPECT_NEAR(group[0].point.latitude, expected.latitude, 1e-9);
    EXPECT_NEAR(group[0].point.longitude, expected.longitude, 1e-9);

    // A rig without an enabled capture has no selection: the geometry fails (the step logs it and
    // goes on).
    rigs.emplace(7, rig);
    // Rig 3 can still be selected, but a single rig that cannot makes the whole call throw instead
    // of returning part of the geometry.
    EXPECT_THROW(rigAlignmentGeometry(row.graph, row.cameras, row.report, rigs, origin, &utm), std::exception);
}
