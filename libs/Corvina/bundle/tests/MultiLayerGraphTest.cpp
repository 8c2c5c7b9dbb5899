/*
 * Checks the image graphs that are kept side by side for several layers, the keypoint matches
 * stored per image between two layers, and the OBJ export of camera positions. A MultiLayerGraph
 * is built from a reference layer id, its graph and the other layer ids; node i then means the
 * same image in every layer, and capture i gives access to it. The export tests compare the
 * written text, including its padding.
 */
#include "bundle/MultiLayerGraph.h"
#include "bundle/writeCamerasObj.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

using namespace corv::bundle;
using corv::graph::ImageGraph;
using corv::graph::NodePayload;

namespace {

ImageGraph referenceGraph(int nodes)
{
    ImageGraph graph;
    for (int i = 0; i < nodes; ++i) {
        NodePayload node;
        node.position = {double(i), 0, 0};
        node.enabled = true;
        graph.addNode(node);
    }
    return graph;
}

// Turns an out_of_range exception into its message so that tests can compare the wording. Other
// exception types pass through and fail the test.
std::string message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(MultiLayerGraph, LayersRunParallelToTheReference)
{
    ImageGraph reference = referenceGraph(3);
    // Done before the layers are built, because the captures are set up from the enabled flags at
    // that moment.
    reference.node(1).enabled = false;
    MultiLayerGraph layers(2, reference, {0, 4});
    // The reference layer is listed last. layerCount is the highest id plus one, 4 + 1 = 5, so
    // graphs can be indexed by layer id and the gaps 1 and 3 hold null.
    EXPECT_EQ(layers.allLayers, (std::vector<std::uint64_t>{0, 4, 2}));
    EXPECT_EQ(layers.layerCount, 5u);
    // The reference graph is used in place, not copied, so it must outlive the layers.
    EXPECT_EQ(layers.layerGraphs[2], &reference);
    for (const std::uint64_t id : {0, 4}) {
        ASSERT_NE(layers.layerGraphs[id], nullptr);
        ASSERT_EQ(layers.layerGraphs[id]->nodeCount(), 3u);
        EXPECT_EQ(layers.layerGraphs[id]->node(2).id, 2u);
        // Only the number and ids of the nodes are taken over: reference node 2 stands at (2, 0,
        // 0), but here the pose is the default one. Eigen stores quaternion coefficients as x, y,
        // z, w, so (0, 0, 0, 1) is the identity.
        EXPECT_EQ(layers.layerGraphs[id]->node(2).position, Eigen::Vector3d::Zero());
        EXPECT_EQ(layers.layerGraphs[id]->node(2).rotation.coeffs(), Eigen::Vector4d(0, 0, 0, 1));
    }
    EXPECT_EQ(layers.layerGraphs[1], nullptr);
    EXPECT_EQ(layers.layerGraphs[3], nullptr);
    ASSERT_EQ(layers.captures.size(), 3u);
    EXPECT_EQ(layers.captures[1].graph, nullptr) << "a disabled node is no usable capture";
    const CaptureEntry& capture = layers.captures[2];
    EXPECT_EQ(capture.graph, &layers);
    EXPECT_EQ(&capture.layerNode(2), &reference.node(2));
    EXPECT_EQ(&capture.layerNode(4), &layers.layerGraphs[4]->node(2));
    // Layers 1 and 3 are gaps within the range and 5 lies past its end; all give the same error.
    for (const std::uint64_t unused : {1, 3, 5}) EXPECT_EQ(message([&] { capture.layerNode(unused); }), "unused band");
}

TEST(MultiLayerGraph, MatchesAreStoredBothWaysAndCounted)
{
    ImageGraph reference = referenceGraph(3);
    reference.node(0).enabled = false;
    MultiLayerGraph layers(0, reference, {1, 3});
    // Counting a layer pair that has no stored matches is an error, not zero.
    EXPECT_EQ(message([&] { layers.countMatches(1, 3); }), "invalid map<K, T> key");
    layers.captures[1].setMatches(1, 3, {{10, 20}});
    layers.captures[2].setMatches(1, 3, {{1, 2}, {3, 4}});
    // Reading the layers in reverse order swaps the two keypoint indices of every match.
    EXPECT_EQ(layers.captures[1].matchesBetween(3, 1), (std::vector<KeypointMatch>{{20, 10}}));
    EXPECT_EQ(layers.countMatches(1, 3), 3u);
    EXPECT_EQ(layers.countMatches(3, 1), 3u);
    // Writing in reverse order replaces both directions, so the total drops from 1 + 2 to 2. The
    // empty list still counts as stored.
    layers.captures[1].setMatches(3, 1, {});
    EXPECT_EQ(layers.countMatches(1, 3), 2u);
    EXPECT_EQ(message([&] { layers.captures[1].matchesBetween(0, 1); }), "invalid map<K, T> key");
}

TEST(CamerasObj, PyramidsPerCameraWithTheirColours)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir / "cameras.obj").string();
    writeCamerasObj(ImageGraph{}, path);
    EXPECT_EQ(tillora::testing::readFile(dir / "cameras.obj"), "");

    ImageGraph one;
    NodePayload node;
    node.position = {12.5, -3, 100};
    node.enabled = true;
    one.addNode(node);
    writeCamerasObj(one, path);
    std::string expected;
    // A single camera has no spacing to scale by, so the apex and the four base corners all fall
    // on its position.
    for (int k = 0; k < 5; ++k) expected += "v 12.5   -3  100 0 1 0\n";
    expected += "f 2 3 4 5\nf 1 3 2\nf 1 4 3\nf 1 5 4\nf 1 2 5\n";
    EXPECT_EQ(tillora::testing::readFile(dir / "cameras.obj"), expected);

    // Spacings 1 and 3 along x: the selected squared distance is 9, s = 0.15.
    ImageGraph three;
    for (const double x : {0.0, 1.0, 4.0}) {
        node.position = {x, 0, 0};
        node.enabled = x != 1.0;
        three.addNode(node);
    }
    // The squared distances are 1 and 9, and the upper one is picked. The disabled camera takes
    // part; without it the spacing would be 4.
    EXPECT_DOUBLE_EQ(medianCameraSpacing(three), 3.0);
    writeCamerasObj(three, path);
    const std::string text = tillora::testing::readFile(dir / "cameras.obj");
    // This base corner of the camera at the origin is (-3s, -4s, 10s) with s = 0.15.
    EXPECT_NE(text.find("v -0.45  -0.6   1.5 0 1 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 0 0\n"), std::string::npos) << "the disabled camera is red";
    // Five vertices per camera shift the second pyramid's indices by 5, and the 10 widens its
    // first face line to two characters per index.
    EXPECT_NE(text.find("f  7  8  9 10\nf 6 8 7\n"), std::string::npos) << text;
    EXPECT_EQ(medianCameraSpacing(one), 0.0);
}
