/*
 * Groups several image graphs, one per layer, over the same captures: the reference graph is
 * borrowed from the caller, the others are created here with as many nodes. A capture's node id
 * therefore addresses it in whichever layer is asked for, and its keypoint matches are stored per
 * ordered pair of layers.
 */
#include "bundle/MultiLayerGraph.h"

#include <algorithm>
#include <stdexcept>

namespace corv::bundle {

graph::NodePayload& CaptureEntry::layerNode(std::uint64_t layer) const
{
    if (layer >= graph->layerCount || graph->layerGraphs[layer] == nullptr) throw std::out_of_range("unused band");
    return graph->layerGraphs[layer]->node(node);
}

const std::vector<KeypointMatch>& CaptureEntry::matchesBetween(std::uint64_t a, std::uint64_t b) const
{
    const auto found = matches.find({a, b});
    if (found == matches.end()) throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

// Stores the matches in both directions, so either order can be looked up. The mirror is built
// before the pairs are moved away.
void CaptureEntry::setMatches(std::uint64_t a, std::uint64_t b, std::vector<KeypointMatch> pairs)
{
    std::vector<KeypointMatch> mirrored;
    mirrored.reserve(pairs.size());
    for (const auto& [first, second] : pairs) mirrored.push_back({second, first});
    matches[{a, b}] = std::move(pairs);
    matches[{b, a}] = std::move(mirrored);
}

MultiLayerGraph::MultiLayerGraph(std::uint64_t referenceLayer, graph::ImageGraph& reference,
                                 std::vector<std::uint64_t> otherLayers)
    : referenceLayer(referenceLayer), otherLayers(std::move(otherLayers))
{
    allLayers = this->otherLayers;
    allLayers.push_back(referenceLayer);
    // Layer ids index the tables directly: layers 1, 3 and 5 give a count of 6, with null graphs
    // at 0, 2 and 4.
    layerCount = *std::max_element(allLayers.begin(), allLayers.end()) + 1;
    layers.resize(layerCount);
    layerGraphs.assign(layerCount, nullptr);
    captures.resize(reference.nodeCount());
    layerGraphs[referenceLayer] = &reference;
    for (const std::uint64_t p : this->otherLayers) {
        layers[p].reset();
        layers[p].emplace();
        // Points into the layers vector, which must not be resized afterwards.
        layerGraphs[p] = &*layers[p];
        for (std::uint64_t k = 0; k < reference.nodeCount(); ++k) layers[p]->addNode();
    }
    for (const graph::NodePayload& node : reference.nodes())
        if (node.enabled) {
            if (node.id >= captures.size()) throw std::out_of_range("invalid vector subscript");
            // The capture points back to this object, which must therefore stay at its address.
            // Disabled nodes keep a null graph and are skipped when counting.
            captures[node.id] = {this, node.id, {}};
        }
}

std::uint64_t MultiLayerGraph::countMatches(std::uint64_t a, std::uint64_t b) const
{
    std::uint64_t count = 0;
    for (const CaptureEntry& capture : captures)
        if (capture.graph != nullptr) count += capture.matchesBetween(a, b).size();
    return count;
}

} // namespace corv::bundle
