#pragma once

// Camera rotations refined from the homographies on the edges of the image graph, while the graph
// is being built.

#include "graph/ImageGraph.h"
#include "bundle/SwitchableLoss.h"
#include "bundle/meshBundleFunctors.h"
#include "bundle/quaternionAlgebra.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace corv::bundle {

// Settings of one pass; the defaults are those of the first pass.
struct GraphHomographyPassParameters {
    std::string type = "huber"; // "huber", "cauchy" or "tukey"; any other text keeps the loss in force
    double loss = 1.6;          // scale of that loss
    double hThreshold = 1e6;    // both candidates of an edge are used while the worse fits less than this much worse
    double prior = 1.0;         // weight of the nadir prior
    double tolerance = 1e-4;
    int32_t maxIter = 100;
};

struct GraphHomographyParameters {
    struct First : GraphHomographyPassParameters {
        bool resetRotations = false; // start every free camera from a nadir view
    } first;
    GraphHomographyPassParameters second = {"cauchy", 0.1, 1.0, 0.1, 1e-8, 1000};
};

// Every edge id below edgeLimit in the free cameras' edge lists.
std::set<std::uint64_t> collectEdgesOfNodes(const graph::ImageGraph& graph, const std::set<std::uint64_t>& freeCameras,
                                            std::uint64_t edgeLimit);

// One solve over the free cameras' rotations: each usable edge adds the better-fitting candidate of
// its homography's decomposition (and the other while it fits less than hThreshold times worse),
// each free camera a nadir prior; neighbours are held. True when the solution is usable or there was
// nothing to solve.
bool bundleUsingHomographyDecomposition(const std::set<std::uint64_t>& freeCameras,
                                        const std::set<std::uint64_t>& edges, graph::ImageGraph& graph,
                                        double hThreshold, double prior, SwitchableLossFunction& edgeLoss,
                                        SwitchableLossFunction& priorLoss, double tolerance, int32_t maxIter);

// A coarse robust pass and a tight pass; the second runs only when the first succeeded.
bool runHomographyBundlePasses(const std::set<std::uint64_t>& freeCameras, const std::set<std::uint64_t>& edges,
                               graph::ImageGraph& graph, const GraphHomographyParameters& parameters);

bool graphHomographyOptimization(const std::set<std::uint64_t>& freeCameras, graph::ImageGraph& graph,
                                 std::uint64_t edgeLimit, const GraphHomographyParameters& parameters);
// The ground-plane update's name for it: the chunk's initial poses from their homographies.
inline bool optimizeHomographies(const std::set<std::uint64_t>& freeCameras, graph::ImageGraph& graph,
                                 std::uint64_t edgeLimit, const GraphHomographyParameters& parameters)
{
    return graphHomographyOptimization(freeCameras, graph, edgeLimit, parameters);
}

} // namespace corv::bundle
