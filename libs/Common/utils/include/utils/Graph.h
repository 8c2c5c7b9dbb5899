#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corv::utils {

using GraphNode = std::uint64_t;
// Node -> the nodes it points to; every node named in a set is also a key. The installed Boost
// predates its flat hash map and set, so the standard hash containers stand in for them.
using DirectedGraph = std::unordered_map<GraphNode, std::unordered_set<GraphNode>>;
using ComponentList = std::vector<std::vector<GraphNode>>;

// Tarjan's algorithm. Components come in reverse topological order of the condensed graph; within a
// component the node discovered first stands last. A set naming a node that is not a key throws
// std::out_of_range.
ComponentList stronglyConnectedComponents(const DirectedGraph& graph);

// Collapses each component onto its first node (its representative): r -> representatives of the
// components reached from any member; an edge inside a component becomes the self-loop r -> r.
DirectedGraph condenseGraph(const DirectedGraph& graph, const ComponentList& components);
inline DirectedGraph componentLinks(const DirectedGraph& graph, const ComponentList& components)
{
    return condenseGraph(graph, components);
}

} // namespace corv::utils
