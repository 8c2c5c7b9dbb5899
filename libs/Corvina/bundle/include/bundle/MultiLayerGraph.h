#pragma once

// One image graph per layer (band) of multi-camera captures, with parallel nodes, and per capture
// the keypoint matches between its images in pairs of layers.

#include "graph/ImageGraph.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace corv::bundle {

// A keypoint in the image of a pair's first layer and one in that of its second.
using KeypointMatch = std::pair<std::uint64_t, std::uint64_t>;

class MultiLayerGraph;

struct CaptureEntry {
    MultiLayerGraph* graph = nullptr; // null for an unusable capture
    std::uint64_t node = 0;           // the capture's node index, the same in every layer
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<KeypointMatch>> matches;

    // The capture's node in a layer; "unused band" (std::out_of_range) for a layer without a graph.
    // It cannot be called `node` as well: that is the member holding the node index.
    graph::NodePayload& layerNode(std::uint64_t layer) const;
    const std::vector<KeypointMatch>& matchesBetween(std::uint64_t a, std::uint64_t b) const;
    // Stores the matches under (a, b) and their mirror under (b, a).
    void setMatches(std::uint64_t a, std::uint64_t b, std::vector<KeypointMatch> pairs);
};

class MultiLayerGraph {
public:
    // Other layers get graphs of default nodes parallel to the reference graph's, which must outlive
    // this object; every enabled reference node becomes a usable capture.
    MultiLayerGraph(std::uint64_t referenceLayer, graph::ImageGraph& reference, std::vector<std::uint64_t> otherLayers);
    MultiLayerGraph(const MultiLayerGraph&) = delete;
    MultiLayerGraph& operator=(const MultiLayerGraph&) = delete;

    // Matches between two layers over all usable captures.
    std::uint64_t countMatches(std::uint64_t a, std::uint64_t b) const;
    // The rig alignment's name for countMatches.
    std::uint64_t crossMatchCount(std::uint64_t a, std::uint64_t b) const { return countMatches(a, b); }
    // Stores one capture's matches between layers i and j (and their mirror under (j, i)).
    static void addCrossMatches(CaptureEntry& capture, std::uint64_t i, std::uint64_t j,
                                std::vector<KeypointMatch> pairs)
    {
        capture.setMatches(i, j, std::move(pairs));
    }

    std::uint64_t referenceLayer;
    std::vector<std::uint64_t> otherLayers;
    std::vector<std::uint64_t> allLayers; // the other layers, then the reference layer
    std::uint64_t layerCount;
    std::vector<std::optional<graph::ImageGraph>> layers; // owned graphs of the other layers
    std::vector<graph::ImageGraph*> layerGraphs;          // per layer id; null for a band without a graph
    std::vector<CaptureEntry> captures;                   // per reference node
};

} // namespace corv::bundle
