#include "pipeline/IndependentRigAlignment.h"

#include "../checkedLookup.h"
#include "../rigAlignment/RigRotations.h"

#include "features/BinaryFeatures.h"
#include "image/BandType.h"
#include "pipeline/RigAlignment.h"
#include "utils/CanceledException.h"
#include "utils/Log.h"
#include "utils/StatsPrinters.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace corv::pipeline {
namespace {

constexpr const char* kSection = "independent_rig_alignment";

struct RunSteps {
    static constexpr const char* name = "alignRigsIndependently";
    static constexpr std::array<utils::ProgressStep, 3> steps = {
        {{"init multi layer graph", 0.0f}, {"align", 0.65f}, {"copy results", 0.99f}}};
};

template <class T>
void readLogged(const config::Config& configuration, const char* key, T& value)
{
    value = configuration.get<T>(kSection, key, value);
    if constexpr (std::is_same_v<T, bool>)
        CORV_LOG(corv::log::Debug) << kSection << ":" << key << " = " << (value ? 1 : 0);
    else
        CORV_LOG(corv::log::Debug) << kSection << ":" << key << " = " << value;
}

} // namespace

RigRelativesModes rigRelativesModes(const std::unordered_map<std::uint64_t, int>& stored)
{
    RigRelativesModes modes;
    for (const auto& [camera, value] : stored) {
        if (value < 0 || value > 3) throw std::logic_error("invalid enum value for RigRelativesOptimization");
        modes.emplace(camera, static_cast<RigRelativesOptimization>(value));
    }
    return modes;
}

IndependentRigAlignmentSettings readIndependentRigAlignmentSettings(const config::Config& configuration)
{
    IndependentRigAlignmentSettings s;
    readLogged(configuration, "force", s.force);
    readLogged(configuration, "enable", s.enable);
    if (s.force && !s.enable) {
        CORV_LOG(corv::log::Warning) << "inconsistent config section " << kSection;
        s.force = false;
    }
    readLogged(configuration, "align_layers_simultaneously", s.alignLayersSimultaneously);
    readLogged(configuration, "max_num_cross_matches", s.maxCrossMatches);
    readLogged(configuration, "num_features", s.featureCount);
    readLogged(configuration, "cross_weight", s.layers.cross_weight);
    readLogged(configuration, "primary_weight", s.layers.primary_weight);
    readLogged(configuration, "first_outlier_rejection_threshold", s.layers.first_outlier_rejection_threshold);
    readLogged(configuration, "second_outlier_rejection_threshold", s.layers.second_outlier_rejection_threshold);
    readLogged(configuration, "initial_loss_threshold", s.layers.initial_loss_threshold);
    readLogged(configuration, "main_loss_threshold", s.layers.main_loss_threshold);
    readLogged(configuration, "final_loss_threshold", s.layers.final_loss_threshold);
    return s;
}

std::set<std::uint64_t> activeRigIds(const CameraMap& cameras, const ImageGraph& graph)
{
    std::set<std::uint64_t> ids;
    for (const auto& [index, capture] : cameras)
        if (capture && index < graph.nodeCount() && graph.node(index).enabled) ids.insert(capture->rigId());
    return ids;
}

RigLayers rigLayersOf(const rig::Rig& rig, const RigRelativesModes& modes)
{
    RigLayers layers;
    layers.referenceIndex = rig.referenceCameraIndex();
    layers.referenceCameraIds.insert(rig.cameras().at(layers.referenceIndex).hash);
    for (std::uint64_t j = 0; j < rig.cameras().size(); ++j) {
        const rig::RigCamera& camera = rig.cameras()[j];
        if (j != layers.referenceIndex) layers.targetLayers.push_back(j);
        std::size_t band = image::firstBandOfTypes(camera.bands, image::preferredBandTypes);
        if (band == camera.bands.size()) band = 0;
        layers.bandKinds[j] = band < camera.bands.size() ? camera.bands[band].type : image::BandType::Unknown;
        if (const auto mode = modes.find(camera.hash); mode != modes.end()) layers.modes.insert(mode->second);
    }
    layers.valid = true;
    return layers;
}

RigLayers collectRigLayers(const std::map<std::uint64_t, rig::Rig>& rigs, const CameraMap& cameras,
                           const ImageGraph& graph, const RigRelativesModes& modes)
{
    std::vector<RigLayers> kept;
    for (const std::uint64_t id : activeRigIds(cameras, graph)) {
        RigLayers layers = rigLayersOf(checkedAt(rigs, id), modes);
        if (!layers.targetLayers.empty()) kept.push_back(std::move(layers));
    }
    if (kept.empty()) return {};
    RigLayers result = std::move(kept.front());
    for (std::size_t k = 1; k < kept.size(); ++k) {
        const RigLayers& other = kept[k];
        if (other.referenceIndex != result.referenceIndex || other.targetLayers != result.targetLayers ||
            other.bandKinds != result.bandKinds) {
            CORV_LOG(corv::log::Notice) << "rig mismatch";
            result.valid = false;
            return result;
        }
        result.modes.insert(other.modes.begin(), other.modes.end());
        result.referenceCameraIds.insert(other.referenceCameraIds.begin(), other.referenceCameraIds.end());
    }
    return result;
}

bool useIndependentRigAlignment(const config::Config& configuration, const std::map<std::uint64_t, rig::Rig>& rigs,
                                const CameraMap& cameras, const ImageGraph& graph, const RigRelativesModes& modes)
{
    const IndependentRigAlignmentSettings settings = readIndependentRigAlignmentSettings(configuration);
    const RigLayers layers = collectRigLayers(rigs, cameras, graph, modes);
    return layers.valid && settings.enable &&
           (settings.force || layers.modes.count(RigRelativesOptimization::RotationUsingAllCapturesAndNoneInFinalBundle));
}

void alignRigsIndependently(const config::Config& configuration, const std::map<std::uint64_t, rig::Rig>& rigs,
                            const surface::Plane& plane, const surface::Mesh& mesh, CameraMap& cameras,
                            ImageGraph& graph, const utils::ProgressCallback& progress, std::uint64_t threads)
{
    const features::OpenCvThreadLimit openCvThreads(1);
    utils::StopwatchCollection laps("alignCaptures (" + std::to_string(threads) + " threads)", true);
    try {
        utils::ProgressSteps<RunSteps> steps(progress);
        const RigLayers layers = collectRigLayers(rigs, cameras, graph, {});
        if (!layers.valid) return;
        const IndependentRigAlignmentSettings settings = readIndependentRigAlignmentSettings(configuration);
        bundle::MultiLayerGraph layered(layers.referenceIndex, graph, layers.targetLayers);
        if (layered.layerGraphs.at(layered.referenceLayer) == nullptr) throw std::out_of_range("unused band");
        {
            const utils::ProgressCallback step = steps.step(0);
            MultiLayerGraphInitializer initializer(settings, layers.referenceCameraIds, layered, graph, laps, threads);
            initializer.run(step, cameras);
        }
        alignBands(settings, plane, mesh, layered, laps, steps.step(1), threads);
        steps.step(2);
        copyAlignmentResults(rigs, layers.referenceCameraIds, layered, cameras);
    } catch (const utils::CanceledException&) {
        CORV_LOG(corv::log::Notice) << "alignCaptures was cancelled by user";
    }
    utils::printAllStats(corv::log::Debug);
}

bool alignBands(const IndependentRigAlignmentSettings& settings, const surface::Plane& plane, const surface::Mesh& mesh,
                bundle::MultiLayerGraph& graph, utils::StopwatchCollection& laps, const utils::ProgressCallback& progress,
                std::uint64_t threads)
{
    const std::size_t reference = graph.referenceLayer;
    if (settings.alignLayersSimultaneously) {
        const auto lap = laps.startLap("align bands");
        const std::vector<std::size_t> targets(graph.otherLayers.begin(), graph.otherLayers.end());
        if (!alignLayers(settings.layers, plane, mesh, graph, {reference}, targets, progress, threads))
            CORV_LOG(corv::log::Warning) << "failed to optimize captures";
        return true;
    }
    const std::size_t all = graph.allLayers.size();
    std::vector<std::size_t> aligned{reference};
    while (aligned.size() < all) {
        std::vector<std::pair<std::uint64_t, std::size_t>> candidates; // (score, layer)
        for (const std::uint64_t layer : graph.allLayers) {
            if (std::find(aligned.begin(), aligned.end(), layer) != aligned.end()) continue;
            std::uint64_t score = 0;
            for (const std::size_t a : aligned) score += graph.countMatches(layer, a);
            candidates.emplace_back(score, layer);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        bool added = false;
        for (const auto& [score, layer] : candidates) {
            const auto lap = laps.startLap("align Layer " + std::to_string(layer));
            const float n = static_cast<float>(aligned.size());
            const float span = static_cast<float>(all - 1);
            if (alignLayers(settings.layers, plane, mesh, graph, aligned, {layer},
                            utils::nestedProgress(progress, (n - 1.0f) / span, n / span), threads)) {
                aligned.push_back(layer);
                added = true;
                break;
            }
        }
        if (!added) {
            CORV_LOG(corv::log::Warning) << "failed to optimize captures";
            return false;
        }
    }
    return true;
}

NodePose bandNodePose(const NodePose& reference, const geocamera::PlacedRigCamera& band)
{
    const auto& [position, rotation] = reference;
    // A stored relative is a rotation only up to a scale: converted as it stands it would give a
    // quaternion that is not a unit one and a band node turned and scaled off its camera.
    const Eigen::Quaterniond relative = nearestRotation(band.rotation);
    return {position - rotation * band.translation, rotation * relative.conjugate()};
}

void copyAlignmentResults(const std::map<std::uint64_t, rig::Rig>& rigs, const std::set<std::uint64_t>& referenceCameraIds,
                          const bundle::MultiLayerGraph& graph, CameraMap& cameras)
{
    const auto layerGraph = [&graph](std::uint64_t layer) -> const ImageGraph& {
        if (layer >= graph.layerGraphs.size() || graph.layerGraphs[layer] == nullptr)
            throw std::out_of_range("unused band");
        return *graph.layerGraphs[layer];
    };
    const ImageGraph& reference = layerGraph(graph.referenceLayer);
    for (auto& [index, capture] : cameras) {
        if (!capture) continue;
        std::vector<geocamera::PlacedRigCamera> records = capture->cameras();
        const graph::NodePayload& e = reference.nodes().at(index);
        bool enabled = e.enabled;
        const bool ofReference = referenceCameraIds.count(nodeCameraId(e)) != 0;
        if (ofReference)
            for (const std::uint64_t t : graph.otherLayers) {
                const graph::NodePayload& b = layerGraph(t).nodes().at(index);
                if (!b.enabled) {
                    enabled = false;
                    continue;
                }
                auto& record = records.at(t);
                record.rotation = (b.rotation.conjugate() * e.rotation).normalized().toRotationMatrix();
                record.homography = geocamera::homographyOf(record.rotation);
                record.translation = e.rotation.toRotationMatrix().transpose() * (e.position - b.position);
            }
        capture->setPose(enabled, e.position, e.rotation);
        if (!enabled) capture->disable();
        if (!ofReference || !enabled) continue;
        rig::Rig copy = checkedAt(rigs, capture->rigId());
        std::vector<Eigen::Matrix3d> rotations;
        std::vector<Eigen::Vector3d> translations;
        for (const auto& record : records) {
            rotations.push_back(record.rotation);
            translations.push_back(record.translation);
        }
        copy.setRelatives(rotations, translations);
        const auto [width, height] = copy.virtualImageSize();
        capture->setBands(records, static_cast<std::int64_t>(height), static_cast<std::int64_t>(width));
    }
}

} // namespace corv::pipeline
