/*
 * Converts the settings, resources and parameter records to JSON and prints three of them to
 * streams. nlohmann::json finds the to_json overloads by argument-dependent lookup, which is why
 * they stand in the records' namespace and why Parameters can nest its member records.
 * Enumerations are written as words and unset optionals as sentinel numbers, so a consumer of the
 * text depends on those words, sentinels and key names.
 */
#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

#include "kwarel_densify/Settings.h"

namespace kwarel::densify {

namespace {
// The switch has no default, so a value outside the enumerators, such as one cast from an integer,
// falls through to the throw.
const char* qualityWord(QualityMethod m) {
  switch (m) {
    case QualityMethod::entropyLevel: return "entropyLevel";
    case QualityMethod::score: return "score";
    case QualityMethod::uncertainty: return "uncertainty";
  }
  throw std::runtime_error("unknown quality method enum");
}
const char* diffWord(DiffMethod m) {
  switch (m) {
    case DiffMethod::ForwardDifference: return "forwardDifference";
    case DiffMethod::CentralDifference: return "centralDifference";
    case DiffMethod::Exact: return "exact";
  }
  throw std::logic_error("unknown DiffMethos enumeration value (" + std::to_string(static_cast<int32_t>(m)) + ")");
}
// The text shows the exact float value at double precision: 0.1f is printed as
// 0.10000000149011612, not as 0.1.
double widened(float v) { return static_cast<double>(v); }

// Uses the stream's field width as the indent, in the manner of nlohmann's own operator: after
// std::setw(2) the record is spread over lines indented by two fill characters, while a width of 0
// gives a single compact line.
template <typename Record>
std::ostream& writeJson(std::ostream& out, const Record& record) {
  const nlohmann::json j = record;
  const std::streamsize width = out.width();
  if (width > 0) {
    // The width has served as the indent, so it is cleared before the text goes out and does not
    // also act as a field width.
    out.width(0);
    out << j.dump(static_cast<int>(width), out.fill());
  } else {
    out << j.dump();
  }
  return out;
}
}  // namespace

void to_json(nlohmann::json& j, const ExpansionParameters& p) {
  // The order of the entries does not show in the output, because nlohmann::json keeps object keys
  // sorted. An unset minExpansionRate is written as -1.0, so a stored -1.0 would look the same.
  j = nlohmann::json{{"cellSize", p.cellSize},
                     {"minFilledCells", p.minFilledCells},
                     {"selectionPercentile", p.selectionPercentile},
                     {"maxProcessingPatchCount", p.maxProcessingPatchCount},
                     {"minProcessingPatchCount", p.minProcessingPatchCount},
                     {"maxSelectionOverlap", p.maxSelectionOverlap},
                     {"minExpansionRate", p.minExpansionRate ? *p.minExpansionRate : -1.0},
                     {"switchToCPUThreshold", p.switchToCPUThreshold},
                     {"filterPatches", p.filterPatches},
                     {"qualityMetrics", qualityWord(p.qualityMetrics)}};
}

void to_json(nlohmann::json& j, const InitParameters& p) {
  // An unset maxCandidateRefCam is written as -1. For camSelectionMethod, anything other than
  // First is written as "best", without the throw that qualityWord has for unknown values.
  j = nlohmann::json{{"cosMaxAngle", widened(p.cosMaxAngle)},
                     {"cosMinAngle", widened(p.cosMinAngle)},
                     {"entropyThreshold", widened(p.entropyThreshold)},
                     {"entropyThresholdUpperBound", widened(p.entropyThresholdUpperBound)},
                     {"znccThreshold", widened(p.znccThreshold)},
                     {"minProjectionsCount", p.minProjectionsCount},
                     {"maxProjectionsCount", p.maxProjectionsCount},
                     {"regularize", p.regularize},
                     {"camSelectionMethod", p.camSelectionMethod == CamSelectionMethod::First ? "first" : "best"},
                     {"cameraSelectionBatchSize", p.cameraSelectionBatchSize},
                     {"maxCandidateRefCam", p.maxCandidateRefCam ? *p.maxCandidateRefCam : -1}};
}

void to_json(nlohmann::json& j, const OptimizerParameters& p) {
  // diffWord may throw while the list is still being built, in which case j keeps its former
  // value.
  j = nlohmann::json{{"epsilon", p.epsilon},
                     {"paramDepthTolerance", p.paramDepthTolerance},
                     {"paramAngleTolerance", p.paramAngleTolerance},
                     {"gradTolerance", p.gradTolerance},
                     {"maxIterations", p.maxIterations},
                     {"initialTrustRegion", p.initialTrustRegion},
                     {"finiteDiffEpsilon", widened(p.finiteDiffEpsilon)},
                     {"diffMethod", diffWord(p.diffMethod)}};
}

void to_json(nlohmann::json& j, const ScoreParameters& p) {
  // Both choices here are two-way: a dMethod other than Mad becomes "std" and an anchor other than
  // TopLeft becomes "center".
  j = nlohmann::json{{"gridSize", p.gridSize},
                     {"marginPixels", p.marginPixels},
                     {"imageLevel", p.imageLevel},
                     {"dMethod", p.dMethod == DispersionMethod::Mad ? "mad" : "std"},
                     {"anchor", p.anchor == InterpAnchor::TopLeft ? "topLeft" : "center"}};
}

void to_json(nlohmann::json& j, const ImageParameters& p) {
  // Here the sentinel for an unset optional is 0, not -1, so an unset window and a window of 0
  // cannot be told apart in the text.
  j = nlohmann::json{{"multiscale", p.multiscale},
                     {"minImageSize", p.minImageSize},
                     {"softRankFilterWindow", p.softRankFilterWindow ? *p.softRankFilterWindow : 0},
                     {"downscalingKernel", p.downscalingKernel}};
}

void to_json(nlohmann::json& j, const ClusterParameters& p) {
  j = nlohmann::json{{"maxClusterSize", p.maxClusterSize}, {"minSharedPointCount", p.minSharedPointCount}};
}

void to_json(nlohmann::json& j, const FilterParameters& p) {
  // -1.0 stands for no depth limit set; both branches are double, so the entry stays a
  // floating-point number either way.
  j = nlohmann::json{{"visibilityFiltering", p.visibilityFiltering},
                     {"maxDepth", p.maxDepth ? widened(*p.maxDepth) : -1.0}};
}

void to_json(nlohmann::json& j, const Parameters& p) {
  // The nested records go through their own overloads above, so a changed key or sentinel there
  // also changes this output.
  j = nlohmann::json{{"exp", p.exp},         {"init", p.init},       {"opt", p.opt},
                     {"score", p.score},     {"image", p.image},     {"cluster", p.cluster},
                     {"filter", p.filter},   {"seedInRoiRatioThreshold", p.seedInRoiRatioThreshold}};
}

void to_json(nlohmann::json& j, const Settings& s) {
  j = nlohmann::json{{"imageScale", s.imageScale},
                     {"pointDensity", s.pointDensity},
                     {"minNoMatch", s.minNoMatch},
                     {"windowSize", s.windowSize},
                     {"patchesFiltering", s.patchesFiltering},
                     {"multiScale", s.multiScale},
                     {"limitDepth", s.limitDepth},
                     {"regularizedMultiscale", s.regularizedMultiscale},
                     {"minImageSize", s.minImageSize},
                     {"depthLimitPercentile", widened(s.depthLimitPercentile)},
                     {"uniformityThreshold", widened(s.uniformityThreshold)},
                     {"partitionInputScene", s.partitionInputScene}};
}

void to_json(nlohmann::json& j, const Resources& r) {
  j = nlohmann::json{{"useGPU", r.useGPU}, {"hostMemory", r.hostMemory}, {"gpuMemory", r.gpuMemory}};
}

// The width is consumed by each print, so std::setw has to be repeated before every record that
// should be indented.
std::ostream& operator<<(std::ostream& out, const Settings& s) { return writeJson(out, s); }
std::ostream& operator<<(std::ostream& out, const Resources& r) { return writeJson(out, r); }
std::ostream& operator<<(std::ostream& out, const Parameters& p) { return writeJson(out, p); }

}  // namespace kwarel::densify
