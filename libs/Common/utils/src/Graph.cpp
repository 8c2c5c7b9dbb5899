/*
 * Finds the strongly connected components of a directed graph with Tarjan's algorithm and can then
 * shrink the graph to one node per component. Each successor must also be a key of the graph, even
 * if it has no links of its own, or lookup throws std::out_of_range. The component list given to
 * condenseGraph must cover all nodes of the graph.
 */
#include "utils/Graph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace corv::utils {
namespace {

constexpr const char* kMissingKey = "key was not found in unordered_flat_map";

template <class Map>
const auto& lookup(const Map& map, GraphNode key)
{
    const auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range(kMissingKey);
    return found->second;
}

struct SearchState {
    std::uint64_t index = 0;
    std::uint64_t lowlink = 0;
    bool onStack = false;
};

// Good for one run: the result is moved out and the states stay filled.
class Tarjan {
public:
    explicit Tarjan(const DirectedGraph& graph) : graph_(graph) {}

    ComponentList run()
    {
        for (const auto& entry : graph_) visit(entry.first);
        return std::move(result_);
    }

private:
    // The state map is node based, so references into it survive its growth during the recursion.
    std::pair<SearchState*, bool> visit(GraphNode v)
    {
        // The false flag tells the caller that this node was met before, so its index counts and
        // not its lowlink.
        if (auto found = states_.find(v); found != states_.end()) return {&found->second, false};
        SearchState& state = states_[v];
        state.index = state.lowlink = counter_++;
        state.onStack = true;
        stack_.push_back(v);
        for (GraphNode w : lookup(graph_, v)) {
            const auto [successor, isNew] = visit(w);
            if (isNew) {
                state.lowlink = std::min(state.lowlink, successor->lowlink);
            } else if (successor->onStack) {
                // A node that has left the stack belongs to a finished component and must not
                // lower the value.
                state.lowlink = std::min(state.lowlink, successor->index);
            }
        }
        // No older open node can be reached from v, so v and all nodes above it on the stack form
        // a component. With links 1->2, 2->1 and 2->3, starting at 1, node 3 comes off alone, then
        // 2 and 1 together.
        if (state.lowlink == state.index) {
            auto& component = result_.emplace_back();
            GraphNode popped;
            do {
                popped = stack_.back();
                stack_.pop_back();
                states_[popped].onStack = false;
                component.push_back(popped);
            } while (popped != v);
        }
        return {&state, true};
    }

    const DirectedGraph& graph_;
    std::unordered_map<GraphNode, SearchState> states_;
    std::vector<GraphNode> stack_;
    std::uint64_t counter_ = 0;
    ComponentList result_;
};

} // namespace

ComponentList stronglyConnectedComponents(const DirectedGraph& graph)
{
    return Tarjan(graph).run();
}

DirectedGraph condenseGraph(const DirectedGraph& graph, const ComponentList& components)
{
    std::unordered_map<GraphNode, GraphNode> representative;
    for (const auto& component : components) {
        if (component.empty()) throw std::out_of_range("invalid vector subscript");
        for (GraphNode node : component) representative.emplace(node, component.front());
    }
    DirectedGraph condensed;
    for (const auto& [node, successors] : graph) {
        auto& links = condensed[lookup(representative, node)];
        // Links of all members merge under the first member. A link inside a component becomes a
        // link from the representative to itself.
        for (GraphNode successor : successors) links.insert(lookup(representative, successor));
    }
    return condensed;
}

} // namespace corv::utils
