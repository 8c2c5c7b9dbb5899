/*
 * The steps share two pieces of state: the graph, which buildRelationGraph returns and the later
 * steps only read, and the EdgeInfoMatrix, which the caller owns and passes by mutable reference
 * to building, propagation and filtering. Propagation needs the finished graph and a reference
 * image, and hands back the links that the choice by normal takes one at a time. The inline
 * functions at the end forward their arguments unchanged.
 */
#pragma once

// The homography relations of a planar scene as a graph of images: the initial pair, plane
// normals carried along shortest paths into the reference image's frame, one solution per
// relation chosen by a reference normal, and relations disagreeing with the plane switched off.

#include <Eigen/Core>

#include <boost/graph/adjacency_list.hpp>

#include <cstdint>
#include <utility>
#include <vector>

#include "kwarel_calibration_processing/HomographyFit.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

using RelationGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                            boost::property<boost::edge_weight_t, double>, boost::no_property,
                                            boost::listS>;

struct RelationGraphBuild {
  std::size_t bestInlierCount = 0;
  // The default names image 0 twice, so it is not a pair of two different images; check it before
  // using both indices as a pair.
  std::pair<uint32_t, uint32_t> initialPair{0, 0};
  std::size_t solutionTotal = 0;
  // Vertices are stored in a vector, so descriptors are the indices 0 to n - 1, and removing a
  // vertex would renumber those after it. Parallel edges are not rejected.
  RelationGraph graph;
};

struct MultiSolutionLink {
  // The graph is undirected, so the direction of the relation has to be kept here.
  EdgeInfoMatrix::EdgeRef relation;  // far -> near
  std::vector<Eigen::Vector3d> normals;
  std::size_t source = 0;
  std::size_t target = 0;
};

struct NormalPropagation {
  std::size_t populated = 0;
  std::vector<MultiSolutionLink> multiSolutionLinks;
  std::vector<Eigen::Vector3d> normals;
};

RelationGraphBuild buildRelationGraph(const std::vector<std::pair<uint32_t, uint32_t>>& failedPairs,
                                      const CameraImageVector& images, bool allRigsStandard, EdgeInfoMatrix& store,
                                      const LoggerCallbacks& logger);
NormalPropagation propagateNormals(const RelationGraph& graph, std::size_t expectedNormals, std::size_t reference,
                                   const CameraImageVector& images, EdgeInfoMatrix& store,
                                   const LoggerCallbacks& logger);
// Nothing is returned and no store is passed, so the outcome can reach the stored relation only
// through the link's handle.
void chooseSolutionByNormal(std::vector<Eigen::Vector3d> normals, const Eigen::Vector3d& referenceNormal,
                            const MultiSolutionLink& link, const LoggerCallbacks& logger);
// The graph is const: a relation switched off in the store keeps its edge and weight here.
void filterEdgesByNormal(const RelationGraph& graph, const Eigen::Vector3d& referenceNormal, double threshold,
                         const CameraImageVector& images, EdgeInfoMatrix& store, const LoggerCallbacks& logger);

// The planar strategy's names for the first three steps.
inline RelationGraphBuild selectInitialPairByRelations(const std::vector<std::pair<uint32_t, uint32_t>>& failedPairs,
                                                       const CameraImageVector& images, bool allRigsStandard,
                                                       EdgeInfoMatrix& store, const LoggerCallbacks& logger) {
  return buildRelationGraph(failedPairs, images, allRigsStandard, store, logger);
}
inline NormalPropagation populateLinks(const RelationGraph& graph, std::size_t expectedNormals, std::size_t reference,
                                       const CameraImageVector& images, EdgeInfoMatrix& store,
                                       const LoggerCallbacks& logger) {
  return propagateNormals(graph, expectedNormals, reference, images, store, logger);
}
inline void keepSolutionNearestNormal(std::vector<Eigen::Vector3d> normals, const Eigen::Vector3d& referenceNormal,
                                      const MultiSolutionLink& link, const LoggerCallbacks& logger) {
  // The normals were already taken by value, so moving them on avoids a second copy.
  chooseSolutionByNormal(std::move(normals), referenceNormal, link, logger);
}

}  // namespace kwarel::calibration
