/*
 * Checks which of two fixed texts explains why a photo could not be placed. Each test builds a
 * small graph whose edges carry chosen numbers of matches, then asks for the reason for one node
 * under given quality limits. The expected text turns on two questions: whether enough edges reach
 * the per-edge limit, and whether those edges together reach the per-camera limit.
 */
#include "pipeline/PlacementFailure.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using corv::bundle::QualityAssessmentSettings;
using corv::graph::ImageGraph;
using corv::graph::IndexPair;
using corv::pipeline::placementFailureReason;

namespace {

// Nodes 0..count-1; each edge (a, b, n) carries n homography inliers.
ImageGraph graphOf(std::uint64_t count, const std::vector<std::tuple<std::uint64_t, std::uint64_t, std::size_t>>& edges)
{
    ImageGraph graph;
    for (std::uint64_t i = 0; i < count; ++i) graph.addNode();
    for (const auto& [a, b, n] : edges) {
        auto& edge = graph.edge(graph.findOrAddEdge(a, b));
        for (std::size_t k = 0; k < n; ++k) edge.measurements.push_back(IndexPair{k, k});
    }
    return graph;
}

const std::string kMatched = "it could not be placed among the other photos: its features matched its neighbours, "
                             "but not where its GPS position puts it";
const std::string kUnmatched = "it could not be placed among the other photos: too few features matched its neighbours";

} // namespace

// The defaults ask 10 inliers of an edge that counts and 20 of a camera: the photo of the first
// node of a compact camera's climb matched its next photo with about a thousand.
TEST(PlacementFailure, TellsAPhotoThatMatchedFromOneThatDidNot)
{
    const QualityAssessmentSettings quality;
    // The 15 + 9 matches of the fourth case make 24, yet the edge of 9 is under the limit of 10
    // and is left out, so 15 stays below 20.
    const struct {
        const char* name;
        std::vector<std::tuple<std::uint64_t, std::uint64_t, std::size_t>> edges;
        const std::string& reason;
    } cases[] = {
        {"no edge", {}, kUnmatched},
        {"edges of too few inliers each", {{0, 1, 9}, {0, 2, 9}, {0, 3, 9}}, kUnmatched},
        {"one edge, too few in all", {{0, 1, 15}}, kUnmatched},
        {"weak edges do not add up", {{0, 1, 15}, {0, 2, 9}}, kUnmatched},
        {"one strong edge", {{0, 1, 1026}}, kMatched},
        {"two edges that count, enough together", {{0, 1, 10}, {0, 2, 10}}, kMatched},
        {"edges of other nodes do not count", {{1, 2, 500}, {0, 3, 5}}, kUnmatched},
    };
    for (const auto& c : cases) {
        const ImageGraph graph = graphOf(4, c.edges);
        EXPECT_EQ(placementFailureReason(graph, 0, quality), c.reason) << c.name;
    }
}

TEST(PlacementFailure, FollowsTheCountsAPlacedCameraNeeds)
{
    // Two edges of 30 give node 0 a total of 60 matches; the limits below are moved just past what
    // it has, one at a time.
    const ImageGraph graph = graphOf(3, {{0, 1, 30}, {0, 2, 30}});
    QualityAssessmentSettings quality;
    EXPECT_EQ(placementFailureReason(graph, 0, quality), kMatched);
    quality.minMeasurementsPerCamera = 61;
    EXPECT_EQ(placementFailureReason(graph, 0, quality), kUnmatched);
    quality.minMeasurementsPerCamera = 20;
    quality.minViableEdges = 3;
    EXPECT_EQ(placementFailureReason(graph, 0, quality), kUnmatched);
    quality.minViableEdges = 1;
    // Both edges hold 30, one short of 31, so neither counts although one would now be enough.
    quality.minMeasurementsPerEdge = 31;
    EXPECT_EQ(placementFailureReason(graph, 0, quality), kUnmatched);
}

TEST(PlacementFailure, ANodeOutsideTheGraphHasTooFewMatches)
{
    // The graph holds nodes 0 and 1; asking for 7 gives the text for too few matches instead of an
    // exception.
    EXPECT_EQ(placementFailureReason(graphOf(2, {{0, 1, 100}}), 7, QualityAssessmentSettings{}), kUnmatched);
}
