/*
 * Tests the search for strongly connected components and the condensed graph built from them.
 * Components are computed first and then passed to condenseGraph together with the same graph,
 * where the front node of a component stands for the whole. Small graphs pin exact results and
 * exceptions; random ones are compared with a plain reachability search that shares no code with
 * the tested functions.
 */
#include "utils/Graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

using namespace corv::utils;

namespace {

// Drops the order of nodes within a component, which the tests do not prescribe.
std::set<GraphNode> asSet(const std::vector<GraphNode>& nodes)
{
    return {nodes.begin(), nodes.end()};
}

// Independent check: u and v share a component when each reaches the other.
bool reaches(const DirectedGraph& graph, GraphNode from, GraphNode to)
{
    std::set<GraphNode> seen{from};
    std::vector<GraphNode> open{from};
    while (!open.empty()) {
        const auto node = open.back();
        open.pop_back();
        // A node reaches itself without any edge, so u == v counts as the same component.
        if (node == to) return true;
        for (auto next : graph.at(node)) {
            // Nodes are queued on first sight only, which ends the search on cycles.
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return false;
}

} // namespace

TEST(GraphTest, EmptyGraph)
{
    EXPECT_TRUE(stronglyConnectedComponents({}).empty());
    EXPECT_TRUE(condenseGraph({}, {}).empty());
}

TEST(GraphTest, CycleAndFeederCollapse)
{
    const DirectedGraph graph{{1, {2}}, {2, {1}}, {3, {1}}};
    const auto components = stronglyConnectedComponents(graph);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(asSet(components[0]), (std::set<GraphNode>{1, 2}));
    // Node 3 points into the cycle, so its component comes after the cycle's.
    EXPECT_EQ(components[1], std::vector<GraphNode>{3});
    const auto condensed = condenseGraph(graph, components);
    const GraphNode r = components[0].front();
    ASSERT_EQ(condensed.size(), 2u);
    // The edges inside the cycle become a link from the representative to itself.
    EXPECT_EQ(condensed.at(r), std::unordered_set<GraphNode>{r});
    EXPECT_EQ(condensed.at(3), std::unordered_set<GraphNode>{r});
    EXPECT_EQ(componentLinks(graph, components), condensed);
}

TEST(GraphTest, SelfLoopAndIsolatedNode)
{
    const DirectedGraph graph{{7, {7}}, {8, {}}};
    const auto components = stronglyConnectedComponents(graph);
    ASSERT_EQ(components.size(), 2u);
    const auto condensed = condenseGraph(graph, components);
    EXPECT_EQ(condensed.at(7), std::unordered_set<GraphNode>{7});
    // A single node gets a link to itself only if it had a loop, as 7 does and 8 does not.
    EXPECT_TRUE(condensed.at(8).empty());
}

TEST(GraphTest, MissingKeysAndEmptyComponentsThrow)
{
    try {
        // Node 2 is the target of an edge but has no entry of its own; every node must be a key,
        // even without outgoing edges.
        stronglyConnectedComponents({{1, {2}}});
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "key was not found in unordered_flat_map");
    }
    EXPECT_THROW(condenseGraph({{1, {}}}, {{}}), std::out_of_range);
    // The edge from 1 leads to node 2, which the given components do not cover.
    EXPECT_THROW(condenseGraph({{1, {2}}, {2, {}}}, {{1}}), std::out_of_range);
}

TEST(GraphTest, RandomGraphsMatchMutualReachabilityInReverseTopologicalOrder)
{
    std::mt19937_64 random(42);
    for (int round = 0; round < 30; ++round) {
        DirectedGraph graph;
        const int n = 12;
        // Creates an entry for every node, since nodes without outgoing edges must be keys too.
        for (GraphNode i = 0; i < n; ++i) graph[i];
        for (int e = 0; e < 18; ++e) graph[random() % n].insert(random() % n);
        const auto components = stronglyConnectedComponents(graph);
        std::map<GraphNode, std::size_t> componentOf;
        for (std::size_t c = 0; c < components.size(); ++c) {
            // emplace fails on a second insertion, so a node listed in two components is caught
            // here; the size check below catches missing ones.
            for (auto node : components[c]) EXPECT_TRUE(componentOf.emplace(node, c).second);
        }
        ASSERT_EQ(componentOf.size(), graph.size());
        for (GraphNode u = 0; u < n; ++u) {
            for (GraphNode v = 0; v < n; ++v) {
                const bool same = componentOf[u] == componentOf[v];
                EXPECT_EQ(same, reaches(graph, u, v) && reaches(graph, v, u));
                // An edge never points to a component that comes later.
                if (graph[u].count(v)) {
                    EXPECT_LE(componentOf[v], componentOf[u]);
                }
            }
        }
    }
}
