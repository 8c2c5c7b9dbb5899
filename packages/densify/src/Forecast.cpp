#include "kwarel_densify/Forecast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "kwarel_densify/Errors.h"
#include "kwarel_densify/Scene.h"
#include "kwarel_patchscores/GpuBackend.h"

namespace kwarel::densify {

uint64_t projectionSlotCount(const Parameters& p) {
  const int32_t perPatch = std::max(p.init.maxProjectionsCount, p.init.cameraSelectionBatchSize);
  // A negative count would wrap to a huge unsigned slot count and an impossible reservation.
  return p.exp.maxProcessingPatchCount * static_cast<uint64_t>(std::max(perPatch, 0));
}

uint64_t quadCount(const Parameters& p) {
  const uint64_t slots = projectionSlotCount(p);
  switch (p.opt.diffMethod) {
    case DiffMethod::ForwardDifference: return slots * 3;
    case DiffMethod::CentralDifference: return slots * 6;
    case DiffMethod::Exact: return slots;
  }
  throw std::logic_error("Unknown DiffMethod enumeration value (" +
                         std::to_string(static_cast<int32_t>(p.opt.diffMethod)) + ")");
}

namespace {
MemoryFootprint forecastPatchBuffers(patchscores::Backend backend, const Parameters& p) {
  const uint64_t patches = p.exp.maxProcessingPatchCount;
  const uint64_t slots = projectionSlotCount(p);
  const uint64_t quads = quadCount(p);
  // A negative grid size reserves no texture room (the score computer's reservation does the same).
  const auto size = static_cast<uint64_t>(std::max(p.score.gridSize, 0));
  MemoryFootprint f = patchscores::estimateWorkspaceMemory(backend, patches, quads, size);
  // Fixed per-patch, per-slot and per-quad weights of the batch arrays (a budget, not their entry sizes).
  f.first += 1560 * patches + 172 * slots + 44 * quads + 16;
  return f;
}
}  // namespace

template <>
MemoryFootprint forecastPatchBuffersMemory<patchscores::ReferenceTextures>(const Parameters& p) {
  return forecastPatchBuffers(patchscores::Backend::Cpu, p);
}

template <>
MemoryFootprint forecastPatchBuffersMemory<patchscores::GpuScoreWorkspace>(const Parameters& p) {
  return forecastPatchBuffers(patchscores::Backend::Gpu, p);
}

namespace {
struct PerCamera {
  uint64_t host = 0;
  uint64_t gpu = 0;
  uint64_t maxLevels = 1;
};

// One byte per occupancy cell of a W x H image.
uint64_t cellGridBytes(int32_t W, int32_t H, const Parameters& p) {
  const double cellPixels = static_cast<double>(static_cast<int64_t>(p.exp.cellSize) << p.score.imageLevel);
  return static_cast<uint64_t>(static_cast<double>(static_cast<int64_t>(W) * H) / (cellPixels * cellPixels));
}

// The ray table of one sensor: at most 1000 columns, one ray of three floats and a validity byte
// per entry.
uint64_t lookupTableBytes(const camera::CameraParameter& record) {
  const int32_t W = record.sensor.width, H = record.sensor.height;
  const int32_t c = std::min(W, 1000);
  // A sensor of width 0 has no table; dividing by its width would crash the run.
  const int32_t rows = W > 0 ? c * H / W : 0;
  return static_cast<uint64_t>(c) * rows * 13;
}

// The largest sensor table, times the number of sensors, spread over all cameras.
uint64_t lookupTableBytesPerCamera(const std::vector<camera::CameraParameter>& records) {
  std::map<uint64_t, uint64_t> tables;
  for (const auto& record : records) tables.emplace(record.sensor.id, lookupTableBytes(record));
  uint64_t largestTable = 0;
  for (const auto& [id, bytes] : tables) largestTable = std::max(largestTable, bytes);
  if (records.empty()) return 0;
  return static_cast<uint64_t>(static_cast<double>(largestTable) * static_cast<double>(tables.size()) /
                               static_cast<double>(records.size()));
}

PerCamera perCameraFigures(const std::vector<camera::CameraParameter>& records, const Parameters& p, bool gpu) {
  PerCamera r;
  uint64_t largestHost = 0, largestGpu = 0;
  for (const auto& record : records) {
    const int32_t W = record.sensor.width, H = record.sensor.height;
    uint64_t host = cellGridBytes(W, H, p);
    uint64_t dev = 0;
    const uint64_t L = p.image.multiscale ? pyramidLevelCount(W, H, p.score.imageLevel, p.image.minImageSize) : 1;
    r.maxLevels = std::max(r.maxLevels, L);
    int32_t w = W >> p.score.imageLevel, h = H >> p.score.imageLevel;
    for (uint64_t l = 0; l < L; ++l) {
      const MemoryFootprint level =
          gpu ? patchscores::levelImageFootprintGpu(w, h) : patchscores::levelImageFootprintCpu(w, h);
      host += level.first;
      dev += level.second;
      w /= 2;
      h /= 2;
    }
    largestHost = std::max(largestHost, host);
    largestGpu = std::max(largestGpu, dev);
  }
  r.host = largestHost + lookupTableBytesPerCamera(records);
  r.gpu = largestGpu;
  return r;
}

// The GPU model tests the unscaled host count against the minimum and scales it afterwards.
uint64_t predictMaxClusterSizeGpu(const std::vector<camera::CameraParameter>& cameras, const Parameters& p,
                                  const Resources& resources, MemoryFootprint* forecast) {
  const PerCamera per = perCameraFigures(cameras, p, true);
  const MemoryFootprint base = forecastPatchBuffersMemory<patchscores::GpuScoreComputer>(p);
  const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(p.init.minProjectionsCount));
  if (resources.hostMemory < base.first) throw HostMemoryError(resources.hostMemory, base.first, per.host);
  if (resources.gpuMemory < base.second) throw GPUMemoryError(resources.gpuMemory, base.second, per.gpu);
  // Without cameras the per-camera figures are 0; the floor of 1 keeps that from dividing by zero.
  // A camera that needs no bytes at all (empty images) would divide by zero and crash the run.
  const uint64_t hostCount = (resources.hostMemory - base.first) / std::max<uint64_t>(per.host, 1);
  const uint64_t gpuCount = (resources.gpuMemory - base.second) / std::max<uint64_t>(per.gpu, 1);
  if (hostCount < minCameras) throw HostMemoryError(resources.hostMemory, base.first, per.host);
  if (gpuCount < minCameras) throw GPUMemoryError(resources.gpuMemory, base.second, per.gpu);
  const uint64_t count =
      std::min({gpuCount, static_cast<uint64_t>(static_cast<double>(hostCount) * 0.24), 65535 / per.maxLevels - 1});
  if (forecast != nullptr) {
    const uint64_t a = std::min<uint64_t>(cameras.size(), count);
    *forecast = {base.first + per.host * a, base.second + per.gpu * a};
  }
  return count;
}

// The CPU model scales first and tests the final count.
uint64_t predictMaxClusterSizeCpu(const std::vector<camera::CameraParameter>& cameras, const Parameters& p,
                                  const Resources& resources, MemoryFootprint* forecast) {
  const PerCamera per = perCameraFigures(cameras, p, false);
  const MemoryFootprint base = forecastPatchBuffersMemory<patchscores::CpuScoreComputer>(p);
  const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(p.init.minProjectionsCount));
  if (resources.hostMemory < base.first) throw HostMemoryError(resources.hostMemory, base.first, per.host);
  // The floor of 1 keeps a camera list without figures from dividing by zero.
  // As above: a camera needing no bytes must not divide by zero.
  uint64_t count = static_cast<uint64_t>(static_cast<double>(resources.hostMemory - base.first) * 0.24 /
                                         static_cast<double>(std::max<uint64_t>(per.host, 1)));
  count = std::min(count, 65535 / per.maxLevels - 1);
  if (count < minCameras) throw HostMemoryError(resources.hostMemory, base.first, per.host);
  if (forecast != nullptr) *forecast = {base.first + per.host * std::min<uint64_t>(cameras.size(), count), 0};
  return count;
}
}  // namespace

uint64_t predictMaxClusterSize(const std::vector<camera::CameraParameter>& cameras, const Parameters& p,
                               const Resources& resources, MemoryFootprint* forecast) {
  return resources.useGPU ? predictMaxClusterSizeGpu(cameras, p, resources, forecast)
                          : predictMaxClusterSizeCpu(cameras, p, resources, forecast);
}

MemoryFootprint checkMemoryForecast(const std::vector<camera::CameraParameter>& cameras, const Parameters& p,
                                    const Resources& resources, const LogCallback& log) {
  MemoryFootprint forecast{0, 0};
  const uint64_t prediction = predictMaxClusterSize(cameras, p, resources, &forecast);
  if (p.cluster.maxClusterSize == 0 && prediction < cameras.size())
    model::callLog(log, model::LogLevel::Warning,
                   "Input scene partitioning was disabled yet the number of input cameras (" +
                       std::to_string(cameras.size()) + ") exceeds the predicted maximum number (" +
                       std::to_string(prediction) +
                       ") fitting the resources constraints. It may result in memory allocation errors.");
  return forecast;
}

float estimateDepthLimit(const std::vector<camera::CameraParameter>& cameras,
                         const std::vector<Eigen::Vector3f>& positions,
                         const std::vector<std::vector<uint64_t>>& visibleCamerasIds, float depthLimitPercentile,
                         int32_t minNoMatch, const RegionOfInterest& regionOfInterest) {
  if (positions.empty()) throw std::invalid_argument("depth limit estimation: No input tracks");
  const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(minNoMatch));
  // The distance to the farthest seeing camera, or -1 for a track seen too rarely or outside the
  // region of interest.
  const auto trackDepth = [&](std::size_t t) {
    const auto& list = visibleCamerasIds[t];
    if (list.empty() || list.size() < minCameras) return -1.0f;
    if (!model::guardCallback([&] { return regionOfInterest(positions[t]); })) return -1.0f;
    float depth = 0.0f;
    for (uint64_t c : list) depth = std::max(depth, (cameras[c].position.cast<float>() - positions[t]).norm());
    return depth;
  };
  std::vector<float> depths;
  for (std::size_t t = 0; t < positions.size(); ++t) {
    const float depth = trackDepth(t);
    if (depth >= 0.0f) depths.push_back(depth);
  }
  if (depths.empty()) throw std::invalid_argument("depth limit estimation: No tracks visible by enough cameras");
  // A percentile outside [0, 1) is clamped: 1 or more gives the largest depth, below 0 or NaN the smallest.
  const float product = std::floor(static_cast<float>(depths.size()) * depthLimitPercentile);
  std::size_t k = 0;
  if (product >= static_cast<float>(depths.size())) k = depths.size() - 1;
  else if (product > 0.0f) k = static_cast<std::size_t>(product);
  std::nth_element(depths.begin(), depths.begin() + static_cast<std::ptrdiff_t>(k), depths.end());
  return depths[k];
}

}  // namespace kwarel::densify
