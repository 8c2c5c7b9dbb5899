/*
 * Links images by their usable pairwise relations in a weighted graph and uses it to bring plane
 * normals into one frame. buildRelationGraph makes the graph and proposes a starting pair,
 * propagateNormals turns the links' normals along shortest paths into the frame of image r,
 * chooseSolutionByNormal settles links with several solutions, and filterEdgesByNormal disables
 * links whose normal lies too far from m. The steps share the EdgeInfoMatrix: the filter reads the
 * normals that the two steps before it stored there.
 */
#include "kwarel_calibration_processing/RelationGraph.h"

#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <limits>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

template <class... Parts>
void log(const LoggerCallbacks& logger, int level, const Parts&... parts) {
  std::ostringstream line;
  (line << ... << parts);
  logger.log(level, line.str());
}

std::string nameOf(const CameraImageVector& images, std::size_t i) { return images[i].fileName(); }

}  // namespace

RelationGraphBuild buildRelationGraph(const std::vector<std::pair<uint32_t, uint32_t>>& failedPairs,
                                      const CameraImageVector& images, bool allRigsStandard, EdgeInfoMatrix& store,
                                      const LoggerCallbacks& logger) {
  log(logger, 10, store.validRelationCount(), " populated links");
  RelationGraphBuild build;
  build.graph = RelationGraph(images.size());
  // An image with both rig indices set is a rig secondary; it takes part only when not all rigs
  // are standard.
  const auto eligible = [&](std::size_t i) {
    const CameraImage& image = images[i];
    return image.status == Enabled && !image.calibrated &&
           (image.rigIndex == -1 || image.rigCameraIndex == -1 || !allRigsStandard);
  };
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!eligible(i)) continue;
    for (std::size_t j = i + 1; j < images.size(); ++j) {
      if (!eligible(j)) continue;
      const auto edge = store.edge(i, j);
      if (!edge.relation.isUsable()) continue;
      std::ostringstream description;
      description << edge.relation;
      logger.log(10, description.str());
      const std::size_t inliers = edge.relation.inlierCount();
      // The cost falls as inliers rise, so shortest paths prefer well-supported links: 100 inliers
      // cost 0.01 and 20 cost 0.05, so two links of 100 beat one of 20.
      boost::add_edge(j, i, 1.0 / static_cast<double>(inliers), build.graph);
      build.solutionTotal += edge.relation.solutionCount();
      // Finds only pairs listed with the smaller index first, because i < j holds here.
      const bool failed = std::find(failedPairs.begin(), failedPairs.end(),
                                    std::make_pair(static_cast<uint32_t>(i), static_cast<uint32_t>(j))) !=
                          failedPairs.end();
      // A starting pair must have one unambiguous solution and two located images; with >= the
      // later pair wins a tie.
      if (images[i].hasGeolocation() && images[j].hasGeolocation() && edge.relation.solutionCount() == 1 &&
          !failed && inliers >= build.bestInlierCount) {
        build.bestInlierCount = inliers;
        build.initialPair = {static_cast<uint32_t>(i), static_cast<uint32_t>(j)};
        log(logger, 10, "New init frame: ", i, " ", j);
      }
    }
  }
  return build;
}

NormalPropagation propagateNormals(const RelationGraph& graph, std::size_t expectedNormals, std::size_t r,
                                   const CameraImageVector& images, EdgeInfoMatrix& store,
                                   const LoggerCallbacks& logger) {
  const std::size_t n = boost::num_vertices(graph);
  std::vector<double> distance(n, std::numeric_limits<double>::max());
  std::vector<std::size_t> predecessor(n);
  // A vertex that is its own predecessor ends the walk below. If r is out of range no search runs,
  // so every walk stops where it starts and its link is disabled.
  for (std::size_t v = 0; v < n; ++v) predecessor[v] = v;
  if (r < n)
    boost::dijkstra_shortest_paths(graph, r,
                                   boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
  NormalPropagation out;
  out.normals.reserve(expectedNormals);
  for (const auto& e : boost::make_iterator_range(boost::edges(graph))) {
    const std::size_t s = boost::source(e, graph), t = boost::target(e, graph);
    // The end nearer to r continues the path; on equal distances s counts as the far end.
    const std::size_t far = distance[t] > distance[s] ? t : s;
    const std::size_t near = far == t ? s : t;
    const auto edge = store.edge(far, near);
    if (!edge.relation.isUsable()) {
      log(logger, 20, "No data for edge ", nameOf(images, far), " (", far, ") -> ", nameOf(images, near), " (", near,
          ")");
      continue;
    }
    std::vector<Eigen::Vector3d> normals = edge.relation.planeNormals();
    log(logger, 10, "Normal vector ", nameOf(images, far), " (", far, ") -> ", nameOf(images, near), " (", near,
        ") :");
    // Follows the predecessors from the near end, turning the normals by solution 0 of each link
    // passed. With near 3, predecessor[3] = 1 and r = 1, one rotation (3 to 1) is applied and the
    // walk ends at h = 1.
    std::size_t h = near, p = predecessor[near];
    while (p != h) {
      const Eigen::Matrix3d R = store.edge(h, p).relation.rotation(0).matrix();
      for (Eigen::Vector3d& normal : normals) normal = R * normal;
      log(logger, 10, " -> ", nameOf(images, p), " (", p, "); ");
      h = p;
      p = predecessor[p];
    }
    // Ending anywhere but r means that the link lies in a part of the graph not connected to r.
    if (h == r) {
      out.normals.insert(out.normals.end(), normals.begin(), normals.end());
      // Several candidates cannot be stored as the link's normal yet; they are handed out, already
      // turned, for chooseSolutionByNormal.
      if (normals.size() > 1) {
        out.multiSolutionLinks.push_back({edge, normals, s, t});
        log(logger, 10, "Double solution ", s, " -> ", t);
      } else if (normals.size() == 1 && edge.info) {
        edge.info->normal = normals.front();
      }
      // Counts links, whereas out.normals holds every candidate, so the two numbers differ once a
      // link has several solutions.
      ++out.populated;
      log(logger, 10, "graph edge ", s, " -> ", t);
    } else {
      log(logger, 30, "No path from reference camera to ", far);
      edge.relation.setEnabled(false);
    }
  }
  return out;
}

// Keeps the solution whose normal is closest to m. The normals must not be empty and must stand in
// the order of the relation's solutions, as one index serves both.
void chooseSolutionByNormal(std::vector<Eigen::Vector3d> normals, const Eigen::Vector3d& m,
                            const MultiSolutionLink& link, const LoggerCallbacks& logger) {
  std::size_t best = 0;
  double smallest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const double chi2 = (m - normals[i]).squaredNorm();
    std::ostringstream line;
    line << " normal " << normals[i] << " chi2 " << chi2;
    logger.log(10, line.str());
    if (chi2 < smallest) {
      smallest = chi2;
      best = i;
    }
  }
  if (link.relation.info) link.relation.info->normal = normals[best];
  // Removing from the back keeps the lower indices valid: with three solutions and best 1, index 2
  // goes first, then 0.
  for (std::size_t i = normals.size(); i-- > 0;)
    if (i != best) link.relation.relation.removeSolution(i);
  log(logger, 10, "Relation ", link.relation.relation.firstImage(), ",", link.relation.relation.secondImage(),
      ": keeping solution ", best + 1);
}

void filterEdgesByNormal(const RelationGraph& graph, const Eigen::Vector3d& m, double threshold,
                         const CameraImageVector& images, EdgeInfoMatrix& store, const LoggerCallbacks& logger) {
  log(logger, 20, "Filter edges according to normal vector, threshold ", threshold);
  std::size_t counted = 0, removed = 0;
  for (const auto& e : boost::make_iterator_range(boost::edges(graph))) {
    const std::size_t s = boost::source(e, graph), t = boost::target(e, graph);
    const auto edge = store.edge(s, t);
    if (!edge.relation.isUsable() || !edge.info) continue;
    ++counted;
    // For unit normals this is 2 - 2cos(angle), so a threshold of 0.01 allows about 5.7 degrees.
    const double d = (m - edge.info->normal).squaredNorm();
    if (threshold < d) {
      edge.relation.setEnabled(false);
      log(logger, 10, "Filtered edge ", nameOf(images, s), " -> ", nameOf(images, t), ": chi2 ", d);
      ++removed;
    }
  }
  log(logger, 20, "Removed ", removed, " from ", counted);
}

}  // namespace kwarel::calibration
