/*
 * Groups cameras that occur together in visibility lists. Pair counts become an undirected graph
 * in compressed form, where the neighbours of camera c are adjncy[xadj[c]] up to, but not
 * including, adjncy[xadj[c + 1]]. The graph is split into connected components, and METIS cuts
 * those above the size limit. Cameras are named by their index from 0 throughout, also in the
 * resulting clusters.
 */
#include "kwarel_densify/CameraGraph.h"

#include <metis.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace kwarel::densify {

// Lists {0,1,2} and {0,1} count pair 0-1 twice and the other pairs once; with minShared 2 only 0-1
// stays, giving xadj {0,1,2,2} and adjncy {1,0}.
CameraGraph buildCameraGraph(uint64_t cameraCount, const std::vector<CameraIdList>& visibility, uint64_t minShared) {
  std::vector<std::map<uint64_t, uint64_t>> shared(cameraCount);
  for (const CameraIdList& list : visibility) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        // Each pair is stored in both directions, which METIS and the component search rely on.
        // at() throws for an index not below cameraCount.
        shared.at(list[i])[list[j]] += 1;
        shared.at(list[j])[list[i]] += 1;
      }
    }
  }
  CameraGraph graph;
  graph.xadj.clear();
  for (uint64_t c = 0; c < cameraCount; ++c) {
    graph.xadj.push_back(graph.adjncy.size());
    for (const auto& [other, count] : shared[c])
      if (count >= minShared) graph.adjncy.push_back(other);
  }
  // The closing entry ends the last camera's range, so xadj has cameraCount + 1 entries, and one
  // even without cameras.
  graph.xadj.push_back(graph.adjncy.size());
  return graph;
}

// Depth-first search with an explicit stack. A camera takes the label of a labelled neighbour;
// only the first one reached in a component finds none and opens a new label.
std::vector<CameraIdList> connectedComponents(const CameraGraph& graph) {
  const std::size_t n = graph.xadj.size() - 1;
  constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
  std::vector<uint64_t> label(n, kNone);
  uint64_t next = 0;
  std::vector<uint64_t> stack;
  for (std::size_t s = 0; s < n; ++s) {
    stack.push_back(s);
    while (!stack.empty()) {
      const uint64_t v = stack.back();
      stack.pop_back();
      // Several neighbours may push the same camera before it is labelled.
      if (label[v] != kNone) continue;
      for (uint64_t e = graph.xadj[v]; e < graph.xadj[v + 1]; ++e) {
        const uint64_t u = graph.adjncy[e];
        if (label[u] != kNone) {
          label[v] = label[u];
        } else {
          stack.push_back(u);
        }
      }
      if (label[v] == kNone) label[v] = next++;
    }
  }
  std::vector<CameraIdList> components(next);
  for (std::size_t v = 0; v < n; ++v) components[label[v]].push_back(v);
  return components;
}

// Small components pass through whole. Larger ones get the rounded-up number of parts: 25 cameras
// at a limit of 10 make 3. METIS balances within a tolerance, so maxClusterSize, which must not be
// 0, is a target for these parts and no strict bound.
std::vector<CameraIdList> partitionCameraGraph(uint64_t maxClusterSize, const CameraGraph& graph, uint32_t seed) {
  std::vector<CameraIdList> clusters;
  for (const CameraIdList& component : connectedComponents(graph)) {
    const uint64_t G = component.size();
    if (G <= maxClusterSize) {
      clusters.push_back(component);
      continue;
    }
    // METIS wants vertices numbered from 0 without gaps, so cameras get their position in the
    // component.
    std::unordered_map<uint64_t, uint64_t> local;
    for (uint64_t i = 0; i < G; ++i) local[component[i]] = i;
    const uint64_t parts = static_cast<uint64_t>(std::ceil(static_cast<double>(G) / static_cast<double>(maxClusterSize)));
    // The system's METIS counts in 32 bits (its idx_t), so the graph is handed over as idx_t
    // copies. A component whose camera, edge or part count does not fit would be truncated in
    // the copy and cut into wrong clusters; it is refused as "failed clustering" instead.
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<idx_t>::max());
    std::vector<idx_t> xadj{0}, adjncy;
    for (uint64_t c : component) {
      for (uint64_t e = graph.xadj[c]; e < graph.xadj[c + 1]; ++e) {
        const auto found = local.find(graph.adjncy[e]);
        if (found != local.end()) adjncy.push_back(static_cast<idx_t>(found->second));
      }
      if (adjncy.size() > kMax) throw std::runtime_error("failed clustering");
      xadj.push_back(static_cast<idx_t>(adjncy.size()));
    }
    if (G > kMax || parts > kMax) throw std::runtime_error("failed clustering");
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    options[METIS_OPTION_PTYPE] = METIS_PTYPE_KWAY;
    options[METIS_OPTION_OBJTYPE] = METIS_OBJTYPE_CUT;
    options[METIS_OPTION_NCUTS] = 16;
    options[METIS_OPTION_SEED] = static_cast<idx_t>(seed);
    // Contiguous parts need a connected graph, which is why each component is cut on its own.
    options[METIS_OPTION_CONTIG] = 1;
    options[METIS_OPTION_NUMBERING] = 0;
    idx_t n = static_cast<idx_t>(G), constraints = 1, nparts = static_cast<idx_t>(parts), cut = 0;
    std::vector<idx_t> part(G, 0);
    // The null weights make all cameras and edges count alike: how many entries a pair shares no
    // longer matters once it has passed minShared.
    const int status = METIS_PartGraphKway(&n, &constraints, xadj.data(), adjncy.data(), nullptr, nullptr, nullptr,
                                           &nparts, nullptr, nullptr, options, &cut, part.data());
    if (status != METIS_OK) throw std::runtime_error("failed clustering");
    std::vector<CameraIdList> grouped(parts);
    // Back from local positions to camera indices.
    for (uint64_t i = 0; i < G; ++i) grouped[static_cast<uint64_t>(part[i])].push_back(component[i]);
    for (auto& g : grouped) clusters.push_back(std::move(g));
  }
  // Largest first; the order among clusters of equal size is unspecified.
  std::sort(clusters.begin(), clusters.end(),
            [](const CameraIdList& a, const CameraIdList& b) { return a.size() > b.size(); });
  return clusters;
}

}  // namespace kwarel::densify
