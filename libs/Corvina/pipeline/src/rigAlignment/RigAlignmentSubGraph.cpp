/*
 * Chooses which captures of a rig take part in its alignment and builds the graph of one rig
 * camera's images over them. selectAlignmentNodes gives a sorted node list, buildSubGraph turns it
 * into posed nodes and edges, buildRigCameraGraph adds keypoints and matches, and
 * computeCrossMatches ties the result to the reference images of the main graph. Node k of a
 * sub-graph stands for entry k of the list, so every step must get the same list in the same
 * order.
 */
#include "pipeline/RigAlignment.h"

#include "../checkedLookup.h"
#include "BandExtraction.h"

#include "cameralens/conversion.h"
#include "features/BinaryFeatures.h"
#include "imageio/Io.h"
#include "utils/Log.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace corv::pipeline {
namespace {

constexpr double kRatio = 0.75;
// Caps only the records between the main graph and a sub-graph; edges inside a sub-graph take all
// their matches.
constexpr std::size_t kCrossMatchesPerRecord = 10;

// Keeps the first matches up to the limit, in the order the matcher returns them. In each pair the
// first index counts in the first list and the second in the second.
std::vector<graph::IndexPair> ratioMatches(const std::vector<features::Feature>& first,
                                           const std::vector<features::Feature>& second, std::size_t limit)
{
    std::vector<graph::IndexPair> pairs;
    for (const features::BinaryFeatureMatch& m : features::matchBinaryFeatures(first, second, kRatio)) {
        if (pairs.size() >= limit) break;
        pairs.emplace_back(static_cast<std::uint64_t>(m.first), static_cast<std::uint64_t>(m.second));
    }
    return pairs;
}

} // namespace

// A sensor id other than 0 wins. Otherwise the hash of the camera model stands in, and a node with
// neither gives 0.
std::uint64_t nodeCameraId(const graph::NodePayload& node)
{
    if (node.sensorId != 0 || node.cameraModel == nullptr) return node.sensorId;
    return node.cameraModel->hash;
}

// Picks the enabled captures of the rig to align with, in ascending order. With useAll that is all
// of them. Otherwise the one with the lowest reprojection error is joined by three more spread far
// apart, and then by graph neighbours of these four that are not next to them in the capture
// sequence.
std::vector<std::uint64_t> selectAlignmentNodes(const RigAlignmentContext& context, const bundle::BundleReport& report,
                                                std::uint64_t rigId, bool useAll)
{
    // Candidate -> ordinal: the number of the rig's captures (enabled or not) with a smaller index.
    std::unordered_map<std::uint64_t, std::int64_t> candidates;
    // Disabled captures are counted too, so that ordinals measure distance in the capture
    // sequence. If a rig has captures 3, 5 and 6 and 5 is disabled, the candidates are 3 with
    // ordinal 0 and 6 with ordinal 2.
    std::int64_t ordinal = 0;
    for (std::uint64_t e = 0; e < report.nodes.size(); ++e) {
        const auto& capture = checkedAt(context.cameras, e);
        if (!capture || capture->rigId() != rigId) continue;
        if (report.nodes[e].enabled) candidates.emplace(e, ordinal);
        ++ordinal;
    }
    std::vector<std::uint64_t> chosen;
    if (useAll) {
        for (const auto& [node, k] : candidates) chosen.push_back(node);
        // The hash map has no dependable order; sorting makes the numbering of the sub-graph
        // repeatable.
        std::sort(chosen.begin(), chosen.end());
        return chosen;
    }

    // The required edge count is 4, or the highest count found if that is lower. A maximum of 7
    // requires 4 and a maximum of 2 requires 2, so the candidate with the most edges stays
    // eligible.
    std::uint64_t most = 0;
    for (const auto& [node, k] : candidates) most = std::max(most, report.nodes[node].sameCameraEdges);
    const std::uint64_t least = std::min<std::uint64_t>(most, 4);
    if (least < 4) CORV_LOG(corv::log::Notice) << "Maximum number of edges for rig alignment: " << least;
    const auto eligible = [&](std::uint64_t node) { return report.nodes[node].sameCameraEdges >= least; };

    std::optional<std::uint64_t> seed;
    for (const auto& [node, k] : candidates)
        if (eligible(node) &&
            (!seed || report.nodes[node].meanReprojectionError < report.nodes[*seed].meanReprojectionError))
            seed = node;
    // Throws when the rig has no enabled capture, since the search below needs a first node.
    chosen.push_back(seed.value());

    const auto position = [&](std::uint64_t node) -> const Eigen::Vector3d& {
        if (node >= context.graph.nodeCount()) throw std::out_of_range("invalid vector subscript");
        return context.graph.node(node).position;
    };
    // Each round adds the eligible node whose nearest chosen node is farthest away. With nodes
    // chosen at 0 and 100 on a line, a candidate at 50 scores 50 and one at 130 scores 30, so the
    // one at 50 is taken. A chosen node scores 0 and cannot be taken again.
    while (chosen.size() < 4) {
        std::optional<std::uint64_t> farthest;
        double best = 0.0;
        for (const auto& [node, k] : candidates) {
            if (!eligible(node)) continue;
            double nearest = std::numeric_limits<double>::infinity();
            for (const std::uint64_t w : chosen) nearest = std::min(nearest, (position(node) - position(w)).norm());
            if (nearest > 0.0 && nearest > best) {
                best = nearest;
                farthest = node;
            }
        }
        // Happens when fewer than four eligible nodes stand at different positions.
        if (!farthest) throw std::runtime_error("Could not determine most distant node");
        chosen.push_back(*farthest);
    }

    std::unordered_set<std::uint64_t> selected(chosen.begin(), chosen.end());
    // Only the four nodes found so far are expanded; neighbours added below do not bring in their
    // own neighbours.
    const std::vector<std::uint64_t> seeds = chosen;
    for (const std::uint64_t w : seeds)
        for (const std::uint64_t edge : context.graph.node(w).edges) {
            const auto& e = context.graph.edge(edge);
            const std::uint64_t u = e.first == w ? e.second : e.first;
            const auto found = candidates.find(u);
            if (found == candidates.end()) continue;
            // For a node with ordinal 5, neighbours with ordinals 3 or 7 are added, while 4 and 6
            // are left out unless they were chosen above.
            if (std::abs(found->second - candidates.at(w)) >= 2) selected.insert(u);
        }
    chosen.assign(selected.begin(), selected.end());
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Copies the poses of the listed nodes into a new graph with the image size and focal length of
// the given rig camera, and links those that are linked in the main graph. The edges carry no
// matches yet.
ImageGraph buildSubGraph(const RigAlignmentContext& context, const std::vector<std::uint64_t>& nodes,
                         const rig::RigCamera& camera)
{
    ImageGraph sub;
    std::unordered_map<std::uint64_t, std::uint64_t> subIndex;
    for (const std::uint64_t s : nodes) {
        const graph::NodePayload& source = context.graph.node(s);
        graph::NodePayload node;
        node.position = source.position;
        node.rotation = source.rotation;
        // The pose taken from the main graph is also the prior, so the node starts exactly at its
        // prior.
        node.priorPosition = source.position;
        node.priorRotation = source.rotation;
        // The image centre is used instead of the calibrated principal point: 4000 by 3000 pixels
        // give (2000, 1500). buildRigCameraGraph converts the keypoints to fit this.
        node.principalPoint = {static_cast<float>(camera.cols * 0.5), static_cast<float>(camera.rows * 0.5)};
        node.focalLength = static_cast<float>(camera.internals.focalLength);
        node.enabled = true;
        subIndex.emplace(s, sub.addNode(std::move(node)).id);
    }
    // An edge with both ends in the list comes up twice, once from each end, which is why it is
    // looked up before it is added.
    for (const std::uint64_t s : nodes)
        for (const std::uint64_t edge : context.graph.node(s).edges) {
            const auto& e = context.graph.edge(edge);
            const auto& first = checkedAt(context.cameras, e.first);
            const auto& second = checkedAt(context.cameras, e.second);
            if (!first || !second || first->rigId() != second->rigId()) continue;
            const auto a = subIndex.find(e.first), b = subIndex.find(e.second);
            if (a == subIndex.end() || b == subIndex.end()) continue;
            sub.findOrAddEdge(a->second, b->second);
        }
    CORV_LOG(corv::log::Debug) << "Sub graph built with " << sub.nodeCount() << " nodes and " << sub.edgeCount()
                               << " edges";
    return sub;
}

// Moves a pixel to where a pinhole camera with the given focal length and centre would see it: the
// pixel becomes a ray, the ray is scaled to z = 1, turned and projected. A ray (0.2, 0.1, 2)
// becomes (0.1, 0.05, 1), and with no turn, focal length 1000 and centre (640, 480) it lands at
// (740, 530). Gives nothing when the lens model finds no ray for the pixel.
std::optional<Eigen::Vector2d> toIdealPinhole(geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
                                              const Eigen::Matrix3d& rotation, double focalLength,
                                              const Eigen::Vector2d& centre, const Eigen::Vector2d& pixel)
{
    Eigen::Vector3d bearing;
    if (!cameralens::fisheyePixelToBearing(static_cast<int>(kind), internals, pixel, bearing)) return std::nullopt;
    const Eigen::Vector3d turned = rotation * Eigen::Vector3d(bearing.x() / bearing.z(), bearing.y() / bearing.z(), 1.0);
    return Eigen::Vector2d(turned.x() / turned.z() * focalLength + centre.x(),
                           turned.y() / turned.z() * focalLength + centre.y());
}

// Builds the sub-graph for one rig camera, then reads that camera's image for each node, extracts
// keypoints and matches them along the edges. It throws if a listed node does not belong to the
// context's rig.
ImageGraph buildRigCameraGraph(const RigAlignmentContext& context, const std::vector<std::uint64_t>& nodes,
                               std::uint64_t cameraIndex)
{
    const rig::RigCamera& camera = context.rig.cameras().at(cameraIndex);
    ImageGraph sub = buildSubGraph(context, nodes, camera);
    const features::FeatureExtractionParameters parameters = bandExtractionParameters(3500);
    float hint = 0.01f;
    for (std::uint64_t k = 0; k < sub.nodeCount(); ++k) {
        const auto& capture = checkedAt(context.cameras, nodes[k]);
        if (!capture || capture->rigId() != context.rigId) throw std::logic_error("used node from wrong rig");
        const std::string& path = capture->fileNames().at(cameraIndex);
        std::unique_ptr<image::ImageBase> image;
        // OpenCV's decoder throws for some files it cannot read (an empty one among them) where
        // readImage gives no image for the others. Either way it is a band image that cannot be
        // read: that node goes without keypoints, instead of one broken photo ending the rig
        // alignment of every camera.
        try {
            image = imageio::readImage(path);
        } catch (const std::exception&) {
        }
        // The node itself stays in the graph so that index k keeps standing for nodes[k]; its
        // edges simply end up without matches.
        if (!image) {
            CORV_LOG(corv::log::Warning) << "Rig alignment: could not load image '" << path << "'";
            continue;
        }
        graph::NodePayload& node = sub.node(k);
        // The hint travels from image to image: what the extraction leaves in next is the starting
        // value for the following one. An unreadable image does not change it.
        float next = hint;
        features::extractFeatures(*image, image::preferredBandTypes, hint, node.features, next, parameters);
        hint = next;
        image.reset();
        // The node describes its lens only by focal length and image centre, so the keypoints are
        // moved to match that. The identity rotation leaves the camera's turn within the rig in
        // the keypoints, where the solve can find it.
        const Eigen::Vector2d centre = node.principalPoint.cast<double>();
        for (features::Feature& feature : node.features)
            if (const auto ideal = toIdealPinhole(camera.kind, camera.internals, Eigen::Matrix3d::Identity(),
                                                  node.focalLength, centre, Eigen::Vector2d(feature.x, feature.y))) {
                feature.x = static_cast<float>(ideal->x());
                feature.y = static_cast<float>(ideal->y());
            }
    }
    // The sub-graph's edges were made with empty payloads: each takes its matches whole.
    for (auto& edge : sub.edges()) {
        graph::EdgePayload matched;
        matched.matches = ratioMatches(sub.node(edge.first).features, sub.node(edge.second).features,
                                       std::numeric_limits<std::size_t>::max());
        edge.assign(matched, false);
    }
    return sub;
}

// Matches reference images of the main graph with rig-camera images of the sub-graph, since only
// such pairs connect the two cameras. In each record first is a main-graph node and second a
// sub-graph node.
bundle::RigCrossEdges computeCrossMatches(const ImageGraph& graph, const ImageGraph& subGraph,
                                          const std::vector<std::uint64_t>& nodes)
{
    bundle::RigCrossEdges records;
    // Numbering starts after the edges of both graphs, because all of them are measured on the
    // same mesh. With 120 and 30 edges the first record gets id 150.
    std::uint64_t id = graph.edgeCount() + subGraph.edgeCount();
    std::uint64_t total = 0;
    const auto addRecord = [&](std::uint64_t reference, std::uint64_t rigNode) {
        auto pairs = ratioMatches(graph.node(reference).features, subGraph.node(rigNode).features,
                                  kCrossMatchesPerRecord);
        // A pair without matches makes no record and uses up no id, so the ids stay consecutive.
        if (pairs.empty()) return;
        graph::EdgePayload record;
        record.id = id;
        record.first = reference;
        record.second = rigNode;
        // Counted before the pairs are moved into the record.
        total += pairs.size();
        record.matches = std::move(pairs);
        records.emplace(id++, std::move(record));
    };
    // Each capture's reference image against its own rig-camera image.
    for (std::uint64_t k = 0; k < subGraph.nodeCount() && k < nodes.size(); ++k) addRecord(nodes.at(k), k);
    // Across the sub-graph's edges: the reference image of the lower capture against the rig-camera
    // image of the higher one, seen from two places.
    for (const auto& edge : subGraph.edges())
        if (!edge.matches.empty() && edge.first < nodes.size()) addRecord(nodes[edge.first], edge.second);
    CORV_LOG(corv::log::Debug) << "Cross matches: " << total << " from " << records.size() << " edges";
    return records;
}

// Gives one sub-graph per rig, in the order of the rig ids, with poses and edges only; no image is
// read.
std::vector<ImageGraph> buildRigAlignmentSubGraphs(const ImageGraph& graph, const CameraMap& cameras,
                                                   const bundle::BundleReport& report,
                                                   const std::map<std::uint64_t, rig::Rig>& rigs)
{
    std::vector<ImageGraph> subGraphs;
    for (const auto& [rigId, rig] : rigs) {
        const RigAlignmentContext context{graph, cameras, rigId, rig};
        const auto nodes = selectAlignmentNodes(context, report, context.rigId, false);
        // The first camera supplies just the image size and focal length. Positions and edges
        // would be the same for the others.
        subGraphs.push_back(buildSubGraph(context, nodes, rig.cameras().at(0)));
    }
    return subGraphs;
}

} // namespace corv::pipeline
