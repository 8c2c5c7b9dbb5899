/*
 * Tests the alignment of the other bands of a camera rig to its reference band, step by step and
 * then as a whole. Settings and modes decide whether it runs, and the rigs of the enabled captures
 * give the layers. A MultiLayerGraph holds one graph per target layer; MultiLayerGraphInitializer
 * fills it, alignBands solves it and copyAlignmentResults writes the band poses back into the
 * captures as relative records. Rigs is a small scene put together by hand for single steps, while
 * RigScene carries the full runs with a known error planted in the second band.
 */
#include "pipeline/IndependentRigAlignment.h"

#include "PipelineLogCapture.h"
#include "RigScene.h"
#include "TestCameras.h"

#include "pipeline/RigAlignment.h"
#include "testing/TempDir.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>

using namespace corv::pipeline;
using pipeline_test::RigScene;

namespace {

class IndependentLog : public pipeline_test::PipelineLogCapture {};

corv::config::Config configOf(const std::string& text)
{
    corv::config::Config configuration;
    // EXPECT_TRUE, because ASSERT_TRUE returns without a value and cannot be used in a function
    // that returns one. A text that fails to parse marks the test as failed, and the test goes on.
    EXPECT_TRUE(configuration.parse(text));
    return configuration;
}

TEST_F(IndependentLog, SettingsAreReadLoggedAndForceNeedsEnable)
{
    // Set before the first read, since the lines looked up below are written while the settings
    // are being read.
    corv::utils::setLogLevel(corv::log::Debug);
    // An empty text sets no key, so this shows the defaults.
    const auto defaults = readIndependentRigAlignmentSettings(configOf(""));
    EXPECT_TRUE(defaults.enable);
    EXPECT_FALSE(defaults.force);
    EXPECT_TRUE(defaults.alignLayersSimultaneously);
    EXPECT_EQ(defaults.maxCrossMatches, 100u);
    EXPECT_EQ(defaults.featureCount, 3000u);
    EXPECT_EQ(defaults.layers.cross_weight, 3.5);
    EXPECT_EQ(defaults.layers.final_loss_threshold, 5.0);
    EXPECT_NE(logText().find("independent_rig_alignment:force = 0"), std::string::npos);
    EXPECT_NE(logText().find("independent_rig_alignment:max_num_cross_matches = 100"), std::string::npos);
    // force is read before enable.
    EXPECT_LT(logText().find(":force = "), logText().find(":enable = "));

    // force=1 contradicts enable=0. The contradiction is logged and force is dropped, while the
    // other keys of the section are still taken over.
    const auto read = readIndependentRigAlignmentSettings(configOf(
        "[independent_rig_alignment]\nforce=1\nenable=0\nalign_layers_simultaneously=0\nnum_features=500\n"
        "main_loss_threshold=7.5\n"));
    EXPECT_FALSE(read.force);
    EXPECT_FALSE(read.enable);
    EXPECT_FALSE(read.alignLayersSimultaneously);
    EXPECT_EQ(read.featureCount, 500u);
    EXPECT_EQ(read.layers.main_loss_threshold, 7.5);
    EXPECT_NE(logText().find("inconsistent config section independent_rig_alignment"), std::string::npos);
}

TEST(IndependentRigAlignment, ModesOutsideTheirRangeAreRefused)
{
    // The map goes from camera hash to mode number. 3 is accepted and 4, one above it, throws,
    // which pins the upper bound.
    EXPECT_EQ(rigRelativesModes({{5, 3}}).at(5), RigRelativesOptimization::RotationUsingAllCapturesAndNoneInFinalBundle);
    try {
        rigRelativesModes({{5, 4}});
        // Reached only when nothing was thrown. FAIL returns from the test, so the catch below
        // does not hide it.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "invalid enum value for RigRelativesOptimization");
    }
}

// Rigs of the given cameras (hash, band) with the reference at `reference`, one enabled capture each.
struct Rigs {
    // Keyed by rig id; the cameras are keyed by graph node number instead.
    std::map<std::uint64_t, corv::rig::Rig> rigs;
    CameraMap cameras;
    ImageGraph graph;

    void add(std::uint64_t id, const std::vector<std::pair<std::uint64_t, corv::image::BandType>>& cameraList,
             std::uint64_t reference)
    {
        corv::rig::Rig rig;
        for (const auto& [hash, band] : cameraList) rig.addCamera(RigScene::bandCamera(hash, band));
        // The reference is a position in the camera list, not a hash: 0 with cameras 11, 12, 13
        // means camera 11.
        rig.setFeatureLayer(reference);
        // emplace keeps an entry that already exists. A second call with the same id therefore
        // leaves the rig as it was and only adds one more capture of it.
        rigs.emplace(id, rig);
        // The count before addNode is the number of the node about to be added. The capture is
        // stored under the same number, which ties it to its node.
        const std::uint64_t node = graph.nodeCount();
        graph.addNode().enabled = true;
        cameras.emplace(node, pipeline_test::makeCamera("capture.png", 480, 640, 500.0, id));
    }
};

TEST_F(IndependentLog, LayersOfTheRigsInUseDecideTheAlignment)
{
    using corv::image::BandType;
    const auto force = configOf("[independent_rig_alignment]\nforce=1\n");
    const auto disabled = configOf("[independent_rig_alignment]\nforce=1\nenable=0\n");
    // Only camera 12 has a mode here; camera 13 of the rigs below has none.
    const RigRelativesModes allAndNone{{12, RigRelativesOptimization::RotationUsingAllCapturesAndNoneInFinalBundle}};
    const RigRelativesModes subset{{12, RigRelativesOptimization::RotationUsingSubsetOfCaptures}};
    {
        // A rig with one camera has a reference and no layer to align to it, so even force does
        // not turn the alignment on.
        Rigs single;
        single.add(1, {{11, BandType::Green}}, 0);
        EXPECT_FALSE(collectRigLayers(single.rigs, single.cameras, single.graph, {}).valid);
        EXPECT_FALSE(useIndependentRigAlignment(force, single.rigs, single.cameras, single.graph, {}));
    }
    Rigs two;
    two.add(1, {{11, BandType::Green}, {12, BandType::Nir}, {13, BandType::Red}}, 0);
    const RigLayers layers = collectRigLayers(two.rigs, two.cameras, two.graph, allAndNone);
    ASSERT_TRUE(layers.valid);
    EXPECT_EQ(layers.referenceIndex, 0u);
    // Layers are positions in the rig's camera list: reference 0 is camera 11, which leaves 1 and
    // 2 as targets. referenceCameraIds holds hashes instead.
    EXPECT_EQ(layers.targetLayers, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(layers.referenceCameraIds, (std::set<std::uint64_t>{11}));
    EXPECT_EQ(layers.bandKinds.at(2), BandType::Red);
    // The next four checks fix the precedence. Without force the mode decides, so the all-captures
    // mode turns the alignment on and the subset mode does not. force overrides the mode, and
    // enable=0 overrides force.
    EXPECT_TRUE(useIndependentRigAlignment(configOf(""), two.rigs, two.cameras, two.graph, allAndNone));
    EXPECT_FALSE(useIndependentRigAlignment(configOf(""), two.rigs, two.cameras, two.graph, subset));
    EXPECT_TRUE(useIndependentRigAlignment(force, two.rigs, two.cameras, two.graph, subset));
    EXPECT_FALSE(useIndependentRigAlignment(disabled, two.rigs, two.cameras, two.graph, allAndNone));

    // The same cameras with another reference: the layers differ.
    two.add(2, {{11, BandType::Green}, {12, BandType::Nir}, {13, BandType::Red}}, 1);
    // Rig 1 asks for reference 0 with targets 1 and 2, rig 2 for reference 1 with targets 0 and 2.
    // One set of layers cannot serve both, so the result is invalid and the mismatch is logged.
    EXPECT_FALSE(collectRigLayers(two.rigs, two.cameras, two.graph, allAndNone).valid);
    EXPECT_NE(logText().find("rig mismatch"), std::string::npos);
    // A rig whose captures are all disabled is not in use.
    two.graph.node(1).enabled = false;
    EXPECT_TRUE(collectRigLayers(two.rigs, two.cameras, two.graph, allAndNone).valid);
}

TEST(IndependentRigAlignment, BandPosesAndTheirWriteBackAreInverse)
{
    Rigs rigs;
    rigs.add(1, {{11, corv::image::BandType::Green}, {12, corv::image::BandType::Nir}}, 0);
    rigs.add(1, {{11, corv::image::BandType::Green}, {12, corv::image::BandType::Nir}}, 0);
    // The rig's own relatives are identity, so the 0.05 rad turn and the shift set below exist
    // only in the records of the captures.
    rigs.rigs.at(1).setRelatives({Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()},
                                 {Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()});
    const Eigen::Quaterniond relative(Eigen::AngleAxisd(0.05, Eigen::Vector3d(1, 2, 3).normalized()));
    const Eigen::Vector3d translation(0.1, -0.2, 0.05);
    for (std::uint64_t k = 0; k < 2; ++k) {
        // This is a copy. Changes to it reach the capture only through setBands at the end.
        auto records = rigs.cameras.at(k)->cameras();
        records.push_back(RigScene::bandCamera(12, corv::image::BandType::Nir));
        records[1].rotation = relative.toRotationMatrix();
        records[1].translation = translation;
        rigs.cameras.at(k)->setBands(records, 480, 640);
        auto& node = rigs.graph.node(k);
        node.position = Eigen::Vector3d(5.0 * k, 1, 40);
        node.rotation = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())) *
                        Eigen::Quaterniond(Eigen::AngleAxisd(0.3 * k, Eigen::Vector3d::UnitZ()));
        // The hash of the reference camera, the same as in the set given to copyAlignmentResults
        // below.
        node.sensorId = 11;
    }
    // Identity relatives: the band node is the reference node.
    const auto same = bandNodePose({rigs.graph.node(1).position, rigs.graph.node(1).rotation},
                                   RigScene::bandCamera(12, corv::image::BandType::Nir));
    EXPECT_EQ(same.first, rigs.graph.node(1).position);
    EXPECT_NEAR(same.second.angularDistance(rigs.graph.node(1).rotation), 0.0, 1e-12);

    // Layer 0 is the reference and stands on the rigs' graph; layer 1 gets a graph of its own with
    // a node per capture.
    corv::bundle::MultiLayerGraph layered(0, rigs.graph, {1});
    for (std::uint64_t k = 0; k < 2; ++k) {
        auto& band = layered.layerGraphs[1]->node(k);
        // The band pose is the reference pose combined with the capture's record.
        // copyAlignmentResults has to undo exactly this, so the record must return within 1e-9.
        std::tie(band.position, band.rotation) =
            bandNodePose({rigs.graph.node(k).position, rigs.graph.node(k).rotation}, rigs.cameras.at(k)->cameras()[1]);
        band.enabled = true;
    }
    // Capture 1's reference node is disabled: it keeps its records and is disabled.
    rigs.graph.node(1).enabled = false;
    // The graph is not an argument. The node disabled just above must be seen through layered,
    // which was built before the change.
    copyAlignmentResults(rigs.rigs, {11}, layered, rigs.cameras);
    const auto& record = rigs.cameras.at(0)->cameras().at(1);
    EXPECT_NEAR(Eigen::Quaterniond(record.rotation).angularDistance(relative), 0.0, 1e-9);
    EXPECT_NEAR((record.translation - translation).norm(), 0.0, 1e-9);
    EXPECT_TRUE(rigs.cameras.at(0)->isEnabled());
    EXPECT_EQ(rigs.cameras.at(0)->position(), rigs.graph.node(0).position);
    EXPECT_FALSE(rigs.cameras.at(1)->isEnabled());
    // Even the disabled capture ends up at the position of its node.
    EXPECT_EQ(rigs.cameras.at(1)->position(), rigs.graph.node(1).position);
    // Unknown rig of a capture that writes back.
    rigs.rigs.clear();
    // Capture 0 is still enabled and needs its rig for the write-back, so the lookup in the
    // emptied map throws.
    EXPECT_THROW(copyAlignmentResults(rigs.rigs, {11}, layered, rigs.cameras), std::out_of_range);
}

TEST(IndependentRigAlignment, OneLayerAfterTheOtherTakesTheBestConnectedFirst)
{
    // Three layers with band nodes the solve cannot move (disabled): every solve succeeds at once, so
    // the order and the progress ranges show.
    ImageGraph reference;
    for (int k = 0; k < 3; ++k) {
        auto& node = reference.addNode();
        node.enabled = true;
        // Gives the keypoint indices 0 to 2 used by the matches below something to refer to.
        node.features.resize(20);
    }
    corv::bundle::MultiLayerGraph layered(0, reference, {1, 2});
    // Over the three captures layer 1 has 3 matches to the reference and layer 2 has 9, with none
    // between the two. Layer 2 must therefore be solved first, although its number is higher.
    for (auto& capture : layered.captures) {
        capture.setMatches(1, 2, {});
        capture.setMatches(1, 0, {{0, 0}});
        capture.setMatches(2, 0, {{0, 0}, {1, 1}, {2, 2}});
    }
    IndependentRigAlignmentSettings settings;
    settings.alignLayersSimultaneously = false;
    // Each solve leaves a named entry, so the order of the entries shows the order of the solves.
    corv::utils::StopwatchCollection laps("test", false);
    std::vector<float> reported;
    ASSERT_TRUE(alignBands(settings, {}, {}, layered, laps, [&](float f) {
        reported.push_back(f);
        return true;
    }, 1));
    const auto entries = laps.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "align Layer 2");
    EXPECT_EQ(entries[1].first, "align Layer 1");
    ASSERT_FALSE(reported.empty());
    // The refinement step starts at 0.4 of each solve: 0.2 in the first half, 0.7 in the second.
    EXPECT_NE(std::find_if(reported.begin(), reported.end(), [](float f) { return std::abs(f - 0.2f) < 1e-6f; }),
              reported.end());
    EXPECT_NE(std::find_if(reported.begin(), reported.end(), [](float f) { return std::abs(f - 0.7f) < 1e-6f; }),
              reported.end());
    for (float f : reported) EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
}

class IndependentScene : public pipeline_test::PipelineLogCapture {
protected:
    // As a member of the fixture the folder outlives the RigScene that a test body creates in it.
    tillora::testing::TempDir dir;
};

TEST_F(IndependentScene, RecoversAPlantedRelativeRotation)
{
    RigScene scene(dir.path());
    // OpenCV's thread count is global to the process. 3 differs from the 2 handed to the
    // alignment, so a count left behind by the run would show in the check after it.
    cv::setNumThreads(3);
    alignRigsIndependently(configOf("[independent_rig_alignment]\nforce=1\n"), scene.rigs, {}, scene.mesh,
                           scene.cameras, scene.graph, {}, 2);
    EXPECT_EQ(cv::getNumThreads(), 3);
    double worst = 0.0;
    for (const auto& [index, capture] : scene.cameras) {
        // Collects the largest error over the captures, so that one badly aligned capture cannot
        // hide behind the others.
        worst = std::max(worst, scene.secondaryErrorDegrees(capture->cameras().at(1).rotation));
        // The record stores the homography next to the rotation it derives from; a write-back that
        // renewed only one of them would fail here.
        EXPECT_TRUE(capture->cameras().at(1).homography.isApprox(
            corv::geocamera::homographyOf(capture->cameras().at(1).rotation), 1e-12));
        EXPECT_TRUE(capture->isEnabled());
        // The reference band defines the frame of the rig, so its own rotation has to stay
        // identity.
        EXPECT_NEAR(Eigen::Quaterniond(capture->cameras().at(0).rotation).angularDistance(Eigen::Quaterniond::Identity()),
                    0.0, 1e-9);
    }
    std::cout << "planted 1 degree, left at most " << worst << " degrees" << std::endl;
    EXPECT_LT(worst, 0.1) << logText();
    // The rig map itself is not changed.
    EXPECT_EQ(scene.rigs.at(RigScene::kRigId).relativeRotations().at(1), Eigen::Matrix3d::Identity());
    EXPECT_NE(logText().find("Using CPU feature matching"), std::string::npos);
}

TEST_F(IndependentScene, StepStatisticsAreLoggedUnderTheRunsNames)
{
    RigScene scene(dir.path());
    corv::utils::setLogLevel(corv::log::Debug);
    alignRigsIndependently(configOf("[independent_rig_alignment]\nforce=1\n"), scene.rigs, {}, scene.mesh,
                           scene.cameras, scene.graph, {}, 2);
    // The statistics printed at the end of a run name the run's steps and the initializer's steps.
    EXPECT_NE(logText().find("step stats for alignRigsIndependently\n"), std::string::npos) << logText();
    EXPECT_NE(logText().find("step stats for MultiLayerGraphInitializer\n"), std::string::npos) << logText();
    // The number after the name is the step's fixed fraction. The text searched for ends at
    // "actual = " because the value behind it depends on the run.
    EXPECT_NE(logText().find("init multi layer graph: 0, actual = "), std::string::npos);
    EXPECT_NE(logText().find("init cross edges: 0.75, actual = "), std::string::npos);
}

TEST_F(IndependentScene, CancellingLeavesTheCapturesAlone)
{
    RigScene scene(dir.path(), 2, 3);
    // Taken from one capture and compared with all of them below, which works because the scene
    // gives each capture the same starting rotation for this band.
    const auto before = scene.cameras.at(2)->cameras().at(1).rotation;
    std::mutex mutex;
    int calls = 0;
    // The callback returns true while the count is below stopAt. With 1 the first call already
    // cancels; with 8 seven calls pass and the eighth cancels, when the run is further along.
    for (int stopAt : {1, 8}) {
        calls = 0;
        alignRigsIndependently(configOf("[independent_rig_alignment]\nforce=1\n"), scene.rigs, {}, scene.mesh,
                               scene.cameras, scene.graph,
                               [&](float) {
                                   // The run uses more than one thread, so the counter is guarded
                                   // in case calls overlap.
                                   std::lock_guard lock(mutex);
                                   return ++calls < stopAt;
                               },
                               2);
        EXPECT_NE(logText().find("alignCaptures was cancelled by user"), std::string::npos);
        for (const auto& [index, capture] : scene.cameras) EXPECT_EQ(capture->cameras().at(1).rotation, before);
    }
}

TEST_F(IndependentScene, CapturesOfOtherCamerasDoNotQualify)
{
    RigScene scene(dir.path(), 2, 3);
    // No camera has this hash, so no node belongs to the reference set given to the initializer.
    for (auto& node : scene.graph.nodes()) node.sensorId = 999;
    corv::bundle::MultiLayerGraph layered(0, scene.graph, {1});
    corv::utils::StopwatchCollection laps("test", false);
    MultiLayerGraphInitializer initializer({}, {RigScene::kReferenceHash}, layered, scene.graph, laps, 2);
    initializer.run({}, scene.cameras);
    // Captures that do not qualify leave the band nodes disabled and empty, and the edges and
    // cross pairs without matches.
    for (const auto& node : layered.layerGraphs[1]->nodes()) {
        EXPECT_FALSE(node.enabled);
        EXPECT_TRUE(node.features.empty());
    }
    for (const auto& capture : layered.captures) EXPECT_TRUE(capture.matchesBetween(0, 1).empty());
    for (const auto& edge : layered.layerGraphs[1]->edges()) EXPECT_TRUE(edge.matches.empty());

    // Qualifying captures: cross pairs both ways, at most the configured count, and target edges.
    for (auto& node : scene.graph.nodes()) node.sensorId = RigScene::kReferenceHash;
    // A fresh graph, so that nothing from the first run carries over.
    corv::bundle::MultiLayerGraph filled(0, scene.graph, {1});
    IndependentRigAlignmentSettings settings;
    settings.maxCrossMatches = 25;
    MultiLayerGraphInitializer second(settings, {RigScene::kReferenceHash}, filled, scene.graph, laps, 2);
    second.run({}, scene.cameras);
    for (const auto& capture : filled.captures) {
        // Exactly the cap of 25, set in place of the default 100, so the images offer at least
        // that many pairs.
        EXPECT_EQ(capture.matchesBetween(1, 0).size(), 25u);
        // Both directions hold the same pairs with the sides swapped: (7, 3) from layer 1 to 0
        // reads (3, 7) from 0 to 1.
        EXPECT_EQ(capture.matchesBetween(0, 1).front(),
                  corv::bundle::KeypointMatch(capture.matchesBetween(1, 0).front().second,
                                              capture.matchesBetween(1, 0).front().first));
    }
    EXPECT_EQ(filled.layerGraphs[1]->edgeCount(), scene.graph.edgeCount());
    for (const auto& edge : filled.layerGraphs[1]->edges()) EXPECT_GT(edge.matches.size(), 20u);
}

} // namespace
