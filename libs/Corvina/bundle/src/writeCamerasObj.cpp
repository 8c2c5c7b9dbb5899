/*
 * Writes the cameras of a graph as coloured pyramids in OBJ text, sized by the median distance
 * between consecutive nodes. All vertices come first, five per node, and the faces then find them
 * by node position alone.
 */
#include "bundle/writeCamerasObj.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace corv::bundle {

double medianCameraSpacing(const graph::ImageGraph& graph)
{
    if (graph.nodeCount() < 2) return 0.0;
    std::vector<double> squared;
    for (std::uint64_t k = 0; k + 1 < graph.nodeCount(); ++k)
        squared.push_back((graph.node(k + 1).position - graph.node(k).position).squaredNorm());
    // Squares sort like the distances, so one root at the end is enough. An even count takes the
    // upper middle: five nodes give four distances and index 2, the third smallest.
    const auto middle = squared.begin() + (graph.nodeCount() - 1) / 2;
    std::nth_element(squared.begin(), middle, squared.end());
    return std::sqrt(*middle);
}

void writeCamerasObj(const graph::ImageGraph& graph, const std::string& path)
{
    const double s = medianCameraSpacing(graph) / 20.0;
    const Eigen::Vector3d pyramid[5] = {
        {0, 0, 0}, {-3 * s, -4 * s, 10 * s}, {3 * s, -4 * s, 10 * s}, {3 * s, 4 * s, 10 * s}, {-3 * s, 4 * s, 10 * s}};
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out.is_open()) return;
    for (const graph::NodePayload& node : graph.nodes()) {
        const Eigen::Vector3f colour = node.enabled ? Eigen::Vector3f(0, 1, 0) : Eigen::Vector3f(1, 0, 0);
        for (const Eigen::Vector3d& corner : pyramid)
            out << "v " << (node.rotation * corner + node.position).transpose() << " " << colour.transpose() << std::endl;
    }
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
        // OBJ indices start at 1: node 2 has its apex at 11 and its corners at 12 to 15.
        const int base = int(5 * i + 1);
        out << "f " << Eigen::RowVector4i(base + 1, base + 2, base + 3, base + 4) << std::endl;
        for (const auto& [a, b] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3}, std::pair{1, 4}})
            out << "f " << Eigen::RowVector3i(base, base + a, base + b) << std::endl;
    }
}

} // namespace corv::bundle
