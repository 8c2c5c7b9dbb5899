/*
 * Checks how the image graph numbers and links its records and how edge payloads are merged, each
 * test building its own small data, so none depends on another. The graph tests follow node
 * indices from addNode through findOrAddEdge into the nodes' edge lists, then drive the
 * isolated-node sweep with lambdas that read and change the same graph. The merge and assign tests
 * need no graph: they compare pair lists exactly, and homographies exactly where copied but within
 * a tolerance where inverted.
 */
#include "graph/ImageGraph.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corv::graph;

namespace {

// The nodes carry default payloads, so they are disabled and have no edges; a count of 4 gives ids
// 0 to 3.
ImageGraph graphWithNodes(int count)
{
    ImageGraph graph;
    for (int i = 0; i < count; ++i)
        graph.addNode();
    return graph;
}

} // namespace

TEST(ImageGraph, DefaultPayloadsAsCreated)
{
    NodePayload node;
    EXPECT_FALSE(node.enabled);
    EXPECT_EQ(node.position, Eigen::Vector3d::Zero());
    EXPECT_EQ(node.rotation.coeffs(), Eigen::Vector4d(0, 0, 0, 1));  // stored x, y, z, w
    EXPECT_EQ(node.gpsAccuracy, Eigen::Vector3d::Zero());
    EXPECT_EQ(node.cameraModel, nullptr);
    EdgePayload edge;
    // A tolerance of zero makes this an exact test, matching the all-zero matrix that marks a
    // homography as not set.
    EXPECT_TRUE(edge.homography.isZero(0.0));
    EXPECT_TRUE(edge.measurements.empty());
}

TEST(ImageGraph, NodesTakeTheirIndexAsId)
{
    ImageGraph graph;
    NodePayload payload;
    // Neither value may survive addNode: id 42 becomes index 0 and the reference to edge 7, which
    // this graph does not hold, is dropped, while the focal length is kept.
    payload.id = 42;
    payload.edges = {7};
    payload.focalLength = 900.0f;
    graph.addNode(payload);
    graph.addNode();
    ASSERT_EQ(graph.nodeCount(), 2u);
    EXPECT_EQ(graph.node(0).id, 0u);
    EXPECT_TRUE(graph.node(0).edges.empty());
    EXPECT_EQ(graph.node(0).focalLength, 900.0f);
    EXPECT_EQ(graph.node(1).id, 1u);
}

TEST(ImageGraph, EdgeStoredSmallerNodeFirstAndListedInBothNodes)
{
    ImageGraph graph = graphWithNodes(4);
    const auto e0 = graph.findOrAddEdge(3, 1);
    const auto e1 = graph.findOrAddEdge(0, 2);
    EXPECT_EQ(e0, 0u);
    EXPECT_EQ(e1, 1u);
    EXPECT_EQ(graph.edge(e0).first, 1u);
    EXPECT_EQ(graph.edge(e0).second, 3u);
    EXPECT_EQ(graph.edge(e0).id, e0);
    EXPECT_EQ(graph.node(1).edges, std::vector<std::uint64_t>{e0});
    EXPECT_EQ(graph.node(3).edges, std::vector<std::uint64_t>{e0});
    // Found again in either order, not added twice.
    EXPECT_EQ(graph.findOrAddEdge(1, 3), e0);
    EXPECT_EQ(graph.findOrAddEdge(3, 1), e0);
    EXPECT_EQ(graph.findOrAddEdge(2, 0), e1);
    EXPECT_EQ(graph.edgeCount(), 2u);
    // A pair without an edge gets a new one.
    EXPECT_EQ(graph.findOrAddEdge(0, 1), 2u);
    // Nodes 0 and 1 each had an edge already (0-2 and 1-3), but none joining them, so the third
    // edge takes id 2.
    EXPECT_EQ(graph.edgeCount(), 3u);
    EXPECT_EQ(graph.otherNode(graph.edge(e0), 3), 1u);
}

TEST(ImageGraph, RefusesLoopsAndUnknownNodes)
{
    ImageGraph graph = graphWithNodes(2);
    EXPECT_THROW(graph.findOrAddEdge(1, 1), std::invalid_argument);
    // Index 2 is one past the last node. Both checks run before anything is stored, so the refused
    // calls leave the edge list and the nodes' lists untouched.
    EXPECT_THROW(graph.findOrAddEdge(0, 2), std::out_of_range);
    EXPECT_EQ(graph.edgeCount(), 0u);
    EXPECT_TRUE(graph.node(0).edges.empty());
}

TEST(ImageGraph, CopyIsDeepAndPolymorphicDeleteWorks)
{
    ImageGraph graph = graphWithNodes(2);
    graph.edge(graph.findOrAddEdge(0, 1)).matches.push_back({1, 2});
    ImageGraph copy = graph;
    copy.edge(0).matches.clear();
    copy.node(0).enabled = true;
    EXPECT_EQ(graph.edge(0).matches.size(), 1u);
    EXPECT_FALSE(graph.node(0).enabled);
    std::unique_ptr<Graph<NodePayload, EdgePayload>> owned = std::make_unique<ImageGraph>(graph);
    EXPECT_EQ(owned->nodeCount(), 2u);
}

TEST(EdgePayload, MergeAppendsAndReplacesHomography)
{
    EdgePayload edge;
    edge.measurements = {{1, 2}};
    edge.matches = {{1, 2}, {3, 4}};
    EdgePayload measured;
    // Filled row by row. The last element of its plain inverse is about 1.0004, not 1, so the
    // reversed merge below really depends on the normalising division.
    measured.homography << 1.1, 0.02, 5, -0.01, 0.95, -3, 1e-4, 2e-5, 1;
    measured.measurements = {{5, 6}};
    measured.matches = {{5, 6}, {7, 8}};

    EdgePayload straight = edge;
    straight.merge(measured, false);
    EXPECT_EQ(straight.homography, measured.homography);
    EXPECT_EQ(straight.measurements, (std::vector<IndexPair>{{1, 2}, {5, 6}}));
    EXPECT_EQ(straight.matches, (std::vector<IndexPair>{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));

    EdgePayload mirrored = edge;
    mirrored.merge(measured, true);
    EXPECT_EQ(mirrored.measurements, (std::vector<IndexPair>{{1, 2}, {6, 5}}));
    EXPECT_EQ(mirrored.matches, (std::vector<IndexPair>{{1, 2}, {3, 4}, {6, 5}, {8, 7}}));
    EXPECT_DOUBLE_EQ(mirrored.homography(2, 2), 1.0);
    // The normalised inverse times the original is only a multiple of the identity, hence the
    // division by the last element before comparing.
    const Eigen::Matrix3d product = mirrored.homography * measured.homography;
    EXPECT_TRUE((product / product(2, 2)).isIdentity(1e-12));
}

// A singular homography has no inverse: a reversed merge leaves non-finite values, without an error.
TEST(EdgePayload, ReversedSingularHomographyIsNotFinite)
{
    EdgePayload edge;
    // Its homography keeps the zero default, which is singular.
    EdgePayload measured;
    measured.matches = {{0, 1}};
    edge.merge(measured, true);
    EXPECT_FALSE(edge.homography.allFinite());
    // The pairs are swapped and appended all the same, whatever becomes of the homography.
    EXPECT_EQ(edge.matches, (std::vector<IndexPair>{{1, 0}}));
}

TEST(EdgePayload, AssignCopiesIntoAnEmptyPayloadElseMerges)
{
    EdgePayload measured;
    // The factor 2 tells the two paths apart: a copy keeps it, while the reversed path inverts to
    // 0.5 on the diagonal and divides by 0.5, giving the identity.
    measured.homography = Eigen::Matrix3d::Identity() * 2.0;
    measured.measurements = {{1, 2}};
    measured.matches = {{1, 2}};

    EdgePayload empty;
    empty.assign(measured, false);
    EXPECT_EQ(empty.measurements, measured.measurements);
    EXPECT_EQ(empty.homography, measured.homography);  // copied, not normalised

    EdgePayload reversed;
    // Being empty is not enough for the plain copy: a reversed payload must still go through merge
    // to have its pairs swapped.
    reversed.assign(measured, true);
    EXPECT_EQ(reversed.measurements, (std::vector<IndexPair>{{2, 1}}));
    EXPECT_TRUE(reversed.homography.isIdentity(1e-15));

    EdgePayload filled;
    // One non-empty list is enough to choose merging, even with no measurements; copying would
    // lose the pair already here.
    filled.matches = {{9, 9}};
    filled.assign(measured, false);
    EXPECT_EQ(filled.matches, (std::vector<IndexPair>{{9, 9}, {1, 2}}));
}

// A chain 0 - 1 - 2 - 3 whose node 1 is disabled: a sweep that disables isolated nodes takes node 0
// at once, node 2 as well (its only enabled neighbour is beyond the node count), and stops when a
// sweep changes nothing. Nodes at or beyond the count are neither tested nor count as neighbours.
TEST(ImageGraph, IsolatedNodeSweepRepeatsUntilNothingChanges)
{
    ImageGraph graph;
    for (int i = 0; i < 4; ++i) {
        NodePayload node;
        // Nodes start disabled, and the sweep's test below would pass over them.
        node.enabled = true;
        graph.addNode(node);
    }
    graph.findOrAddEdge(0, 1);
    graph.findOrAddEdge(1, 2);
    graph.findOrAddEdge(2, 3);
    graph.node(1).enabled = false;
    std::vector<std::uint64_t> actions;
    // First sweep: node 0 sees only the disabled node 1 and is taken, node 1 fails the test, and
    // node 2 is taken. The second sweep finds no enabled node below 3 and ends the loop.
    graph.sweepIsolatedNodes(
        3, [&](std::uint64_t i) { return graph.node(i).enabled; },
        [&](std::uint64_t i) {
            // The action has to make the test fail for its node; otherwise the node would be found
            // isolated again in each sweep and the loop would not end.
            graph.node(i).enabled = false;
            actions.push_back(i);
        });
    EXPECT_EQ(actions, (std::vector<std::uint64_t>{0, 2}));
    // Its only neighbour, node 2, is disabled by now, yet index 3 is not below the count, so it is
    // left alone.
    EXPECT_TRUE(graph.node(3).enabled);

    // A test that holds for no node calls no action: one sweep over the counted nodes only.
    int calls = 0;
    graph.sweepIsolatedNodes(3, [&](std::uint64_t) { ++calls; return false; }, [](std::uint64_t) { FAIL(); });
    EXPECT_EQ(calls, 3);
    // With no nodes counted nothing is tested.
    int none = 0;
    // The test would accept any node, but a count of zero keeps the loop from starting.
    graph.sweepIsolatedNodes(0, [&](std::uint64_t) { ++none; return true; }, [](std::uint64_t) {});
    EXPECT_EQ(none, 0);
}
