/*
 * Chooses between two explanations for a photo that could not be placed, by whether enough of its
 * features matched its neighbours.
 */
#include "pipeline/PlacementFailure.h"

namespace corv::pipeline {

std::string placementFailureReason(const graph::ImageGraph& graph, std::uint64_t node,
                                   const bundle::QualityAssessmentSettings& quality)
{
    constexpr const char* kPrefix = "it could not be placed among the other photos: ";
    std::uint64_t matched = 0, edges = 0;
    // An index beyond the graph leaves both counts at 0 and ends in the second wording.
    if (node < graph.nodeCount())
        for (const std::uint64_t id : graph.node(node).edges) {
            const std::uint64_t count = graph.edge(id).measurements.size();
            // Weak edges add to neither count: with a minimum of 20, edges of 15 and 40
            // measurements give matched 40 and edges 1.
            if (count < quality.minMeasurementsPerEdge) continue;
            matched += count;
            ++edges;
        }
    if (edges >= quality.minViableEdges && edges > 0 && matched >= quality.minMeasurementsPerCamera)
        return std::string(kPrefix) + "its features matched its neighbours, but not where its GPS position puts it";
    return std::string(kPrefix) + "too few features matched its neighbours";
}

} // namespace corv::pipeline
