#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corv::graph {

// An undirected graph of records indexed by position. A node record N carries `id` (its index)
// and `edges` (the ids of its edges); an edge record E carries `id` (its index) and `first` and
// `second`, the node indices it joins, the smaller one first.
template <class N, class E>
class Graph {
public:
    using Node = N;
    using Edge = E;

    Graph() = default;
    Graph(const Graph&) = default;
    Graph(Graph&&) noexcept = default;
    Graph& operator=(const Graph&) = default;
    Graph& operator=(Graph&&) noexcept = default;
    virtual ~Graph() = default;

    std::uint64_t nodeCount() const { return nodes_.size(); }
    std::uint64_t edgeCount() const { return edges_.size(); }

    N& node(std::uint64_t index) { return nodes_[index]; }
    const N& node(std::uint64_t index) const { return nodes_[index]; }
    E& edge(std::uint64_t id) { return edges_[id]; }
    const E& edge(std::uint64_t id) const { return edges_[id]; }

    std::vector<N>& nodes() { return nodes_; }
    const std::vector<N>& nodes() const { return nodes_; }
    std::vector<E>& edges() { return edges_; }
    const std::vector<E>& edges() const { return edges_; }

    // Appends the payload as the next node; its id becomes its index and its edge list is emptied.
    N& addNode(N payload = N{})
    {
        payload.id = nodes_.size();
        payload.edges.clear();
        nodes_.push_back(std::move(payload));
        return nodes_.back();
    }

    // The edge joining the two nodes; a new one gets the next id, an empty payload and is listed
    // in both nodes' edge lists. std::out_of_range for an unknown node, std::invalid_argument for a loop.
    std::uint64_t findOrAddEdge(std::uint64_t a, std::uint64_t b)
    {
        if (a >= nodes_.size() || b >= nodes_.size())
            throw std::out_of_range("no graph node " + std::to_string(std::max(a, b)));
        if (a == b)
            throw std::invalid_argument("a graph edge needs two different nodes");
        if (auto id = findEdge(a, b))
            return *id;
        const auto [first, second] = std::minmax(a, b);
        E e{};
        e.id = edges_.size();
        e.first = first;
        e.second = second;
        edges_.push_back(std::move(e));
        nodes_[first].edges.push_back(edges_.back().id);
        nodes_[second].edges.push_back(edges_.back().id);
        return edges_.back().id;
    }

    // The node at the other end of an edge.
    std::uint64_t otherNode(const E& e, std::uint64_t node) const { return e.first == node ? e.second : e.first; }

    // Repeats sweeps over the nodes below nodeCount until one changes nothing: every node passing the
    // test with no enabled neighbour below nodeCount gets the action, which the later nodes of the
    // same sweep already see.
    void sweepIsolatedNodes(std::uint64_t nodeCount, const std::function<bool(std::uint64_t)>& test,
                            const std::function<void(std::uint64_t)>& action)
    {
        for (bool changed = nodeCount > 0; changed;) {
            changed = false;
            for (std::uint64_t i = 0; i < nodeCount; ++i) {
                if (!test(i)) continue;
                bool connected = false;
                for (const std::uint64_t id : nodes_[i].edges) {
                    const std::uint64_t other = otherNode(edges_[id], i);
                    if (other < nodeCount && nodes_[other].enabled) connected = true;
                }
                if (!connected) {
                    action(i);
                    changed = true;
                }
            }
        }
    }

    void clear()
    {
        nodes_.clear();
        edges_.clear();
    }

private:
    // The id of the edge joining the two nodes, in either order.
    std::optional<std::uint64_t> findEdge(std::uint64_t a, std::uint64_t b) const
    {
        if (a >= nodes_.size() || b >= nodes_.size())
            return std::nullopt;
        const auto [first, second] = std::minmax(a, b);
        for (std::uint64_t id : nodes_[first].edges) {
            const E& e = edges_[id];
            if (e.first == first && e.second == second)
                return id;
        }
        return std::nullopt;
    }

    std::vector<N> nodes_;
    std::vector<E> edges_;
};

} // namespace corv::graph
