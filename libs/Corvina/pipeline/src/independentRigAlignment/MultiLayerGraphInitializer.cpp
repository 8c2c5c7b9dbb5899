#include "pipeline/IndependentRigAlignment.h"

#include "../rigAlignment/BandExtraction.h"

#include "cameralens/conversion.h"
#include "features/BinaryFeatures.h"
#include "imageio/Io.h"
#include "pipeline/RigAlignment.h"
#include "utils/parallelFor.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace corv::pipeline {
namespace {

constexpr double kRatio = 0.75;

std::vector<graph::IndexPair> pairsOf(const std::vector<Match>& matches, std::size_t limit)
{
    std::vector<graph::IndexPair> pairs;
    pairs.reserve(std::min(limit, matches.size()));
    for (const Match& m : matches) {
        if (pairs.size() >= limit) break;
        pairs.emplace_back(static_cast<std::uint64_t>(m.index1), static_cast<std::uint64_t>(m.index2));
    }
    return pairs;
}

} // namespace

struct MultiLayerGraphInitializer::Steps {
    static constexpr const char* name = "MultiLayerGraphInitializer";
    static constexpr std::array<utils::ProgressStep, 3> steps = {
        {{"init target nodes", 0.0f}, {"init cross edges", 0.75f}, {"init target edges", 0.85f}}};
};

MultiLayerGraphInitializer::MultiLayerGraphInitializer(IndependentRigAlignmentSettings settings,
                                                       std::set<std::uint64_t> referenceCameraIds,
                                                       bundle::MultiLayerGraph& graph, ImageGraph& referenceLayer,
                                                       utils::StopwatchCollection& laps, std::uint64_t threads)
    : settings_(std::move(settings)), referenceCameraIds_(std::move(referenceCameraIds)), graph_(graph),
      referenceLayer_(referenceLayer), laps_(laps), threads_(threads)
{
}

void MultiLayerGraphInitializer::run(const utils::ProgressCallback& progress, const CameraMap& cameras)
{
    utils::ProgressSteps<Steps> steps(progress);
    initTargetNodes(steps.step(0), cameras);
    initCrossEdges(steps.step(1));
    initTargetEdges(steps.step(2));
}

bool MultiLayerGraphInitializer::qualifies(const CameraMap::value_type& entry) const
{
    // a capture without a node in the image graph has no reference node to be enabled (and node()
    // would read past the list)
    if (entry.first >= referenceLayer_.nodeCount()) return false;
    const graph::NodePayload& node = referenceLayer_.node(entry.first);
    return node.enabled && referenceCameraIds_.count(nodeCameraId(node)) != 0;
}

void MultiLayerGraphInitializer::initTargetNodes(const utils::ProgressCallback& progress, const CameraMap& cameras)
{
    const auto lap = laps_.startLap("initialize target nodes");
    const std::vector<std::uint64_t>& targets = graph_.otherLayers;
    if (targets.empty()) return;
    std::vector<float> thresholds(*std::max_element(targets.begin(), targets.end()) + 1, 0.0f);
    const auto first = std::find_if(cameras.begin(), cameras.end(), [this](const auto& entry) { return qualifies(entry); });
    if (first == cameras.end()) return;
    const float b = static_cast<float>(cameras.size());
    {
        // One band per thread: OpenCV shares the remaining threads.
        const std::int32_t openCvThreads =
            static_cast<std::int32_t>(std::max<std::uint64_t>(1, threads_ / targets.size()));
        const features::OpenCvThreadLimit limit(openCvThreads);
        utils::parallelForEach(utils::nestedProgress(progress, 0.0f, 1.0f / b), threads_, targets.begin(), targets.end(),
                               [&](std::uint64_t layer) { thresholds[layer] = initTargetNode(*first, layer, 0.01f); });
    }
    std::vector<const CameraMap::value_type*> rest;
    for (auto it = std::next(first); it != cameras.end(); ++it) rest.push_back(&*it);
    utils::parallelForEach(utils::nestedProgress(progress, 1.0f / b, 1.0f), threads_, rest.begin(), rest.end(),
                           [&](const CameraMap::value_type* entry) {
                               if (!qualifies(*entry)) return;
                               for (const std::uint64_t layer : targets) initTargetNode(*entry, layer, thresholds[layer]);
                           });
}

float MultiLayerGraphInitializer::initTargetNode(const CameraMap::value_type& entry, std::uint64_t layer, float threshold)
{
    const std::uint64_t i = entry.first;
    if (layer >= graph_.layerCount) throw std::out_of_range("invalid vector subscript");
    ImageGraph& layerGraph = graph_.layers.at(layer).value();
    const geocamera::GeolocatedCamera& capture = *entry.second;
    const geocamera::PlacedRigCamera& band = capture.cameras().at(layer);
    const graph::NodePayload& e = referenceLayer_.nodes().at(i);
    graph::NodePayload& n = layerGraph.nodes().at(i);
    const auto [position, rotation] = bandNodePose({e.position, e.rotation}, band);
    n.position = position;
    n.rotation = rotation;
    n.principalPoint = e.principalPoint;
    n.focalLength = e.focalLength;
    if (e.enabled && referenceCameraIds_.count(nodeCameraId(e)) != 0) {
        n.enabled = true;
        n.features = loadBandKeypoints(capture, layer, e.focalLength, e.principalPoint, threshold);
    } else {
        n.enabled = false;
    }
    return threshold;
}

std::vector<features::Feature> MultiLayerGraphInitializer::loadBandKeypoints(const geocamera::GeolocatedCamera& capture,
                                                                            std::uint64_t layer, float focalLength,
                                                                            const Eigen::Vector2f& principalPoint,
                                                                            float& threshold)
{
    const std::string& path = capture.fileNames().at(layer);
    std::unique_ptr<image::ImageBase> image = imageio::readImage(path);
    if (!image) throw std::runtime_error("cannot load image");
    const features::FeatureExtractionParameters parameters = bandExtractionParameters(settings_.featureCount);
    std::vector<features::Feature> keypoints;
    float hint = threshold;
    features::extractFeatures(*image, image::preferredBandTypes, threshold, keypoints, hint, parameters);
    threshold = hint;
    image.reset();
    // Into the reference camera's undistorted pinhole image (the band's own orientation).
    const geocamera::PlacedRigCamera& band = capture.cameras().at(layer);
    const double f = focalLength;
    for (features::Feature& keypoint : keypoints) {
        Eigen::Vector3d bearing;
        if (cameralens::pixelToBearing(static_cast<int>(band.kind), band.internals, Eigen::Vector2d(keypoint.x, keypoint.y),
                                       bearing)) {
            keypoint.x = static_cast<float>(bearing.x() / bearing.z() * f + principalPoint.x());
            keypoint.y = static_cast<float>(bearing.y() / bearing.z() * f + principalPoint.y());
        } else {
            keypoint.x = 0.0f;
            keypoint.y = 0.0f;
        }
    }
    return keypoints;
}

void MultiLayerGraphInitializer::initCrossEdges(const utils::ProgressCallback& progress)
{
    const auto lap = laps_.startLap("initialize cross edges");
    std::uint64_t capacity = settings_.featureCount;
    for (const auto& node : referenceLayer_.nodes()) capacity = std::max<std::uint64_t>(capacity, node.features.size());
    const std::vector<std::uint64_t>& all = graph_.allLayers;
    utils::parallelForEach(
        progress, threads_, utils::parallel_detail::IndexIterator{0},
        utils::parallel_detail::IndexIterator{referenceLayer_.nodeCount()},
        [&] { return matcher_.makeThreadMatcher(capacity); },
        [&](ThreadMatcher& matcher, std::size_t n) {
            if (!referenceLayer_.node(n).enabled) return;
            bundle::CaptureEntry& entry = graph_.captures.at(n);
            for (std::size_t p = 0; p < all.size(); ++p)
                for (std::size_t q = p + 1; q < all.size(); ++q) {
                    const std::uint64_t i = all[p], j = all[q];
                    if (i >= graph_.layerGraphs.size() || j >= graph_.layerGraphs.size() ||
                        graph_.layerGraphs[i] == nullptr || graph_.layerGraphs[j] == nullptr)
                        throw std::out_of_range("unused band");
                    const auto matches = matcher.match(graph_.layerGraphs[i]->node(n).features,
                                                       graph_.layerGraphs[j]->node(n).features, kRatio);
                    bundle::MultiLayerGraph::addCrossMatches(entry, i, j, pairsOf(matches, settings_.maxCrossMatches));
                }
        });
}

void MultiLayerGraphInitializer::initTargetEdges(const utils::ProgressCallback& progress)
{
    const auto lap = laps_.startLap("initialize target edges");
    const std::vector<std::uint64_t>& targets = graph_.otherLayers;
    // without a target layer there is no edge to add, and no largest index to size the mutexes by
    if (targets.empty()) return;
    std::vector<std::mutex> mutexes(*std::max_element(targets.begin(), targets.end()) + 1);
    utils::parallelForEach(
        progress, threads_, utils::parallel_detail::IndexIterator{0},
        utils::parallel_detail::IndexIterator{referenceLayer_.edgeCount()},
        [&] { return matcher_.makeThreadMatcher(settings_.featureCount); },
        [&](ThreadMatcher& matcher, std::size_t edge) {
            const std::uint64_t a = referenceLayer_.edge(edge).first, b = referenceLayer_.edge(edge).second;
            if (!referenceLayer_.node(a).enabled || !referenceLayer_.node(b).enabled) return;
            for (const std::uint64_t t : targets) {
                ImageGraph& layer = graph_.layers.at(t).value();
                auto pairs = pairsOf(matcher.match(layer.node(a).features, layer.node(b).features, kRatio),
                                     std::numeric_limits<std::size_t>::max());
                std::lock_guard lock(mutexes[t]);
                const std::uint64_t id = layer.findOrAddEdge(a, b);
                // Each reference edge is met once, so the target edge was just added and holds no
                // pairs: assigning a new payload of the pairs copies it whole (pairs and the zero
                // homography), while the edge keeps its own id and node indices, which the graph's
                // edge lists refer to.
                graph::EdgePayload fresh;
                fresh.matches = std::move(pairs);
                layer.edge(id).assign(fresh, false);
            }
        });
}

} // namespace corv::pipeline
