#pragma once

// Turns the cameras of an adjustment into parameter blocks: one internals block per sensor, one
// externals block per image with its own pose (shared by the images tied to it through a rig),
// one relative-pose block per rig camera, and the three block-wide bias blocks.

#include <ceres/problem.h>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/Providers.h"

namespace kwarel::calibration::bundle {

using BlockStorage = std::list<std::vector<double>>;  // entries keep their address
using ParameterIds = std::map<std::uint64_t, std::vector<int>>;

bool collectParameters(const InternalsTypes& internalsTypes, OptimExtType externalsType,
                       const SensorGrouping& imagesPerSensor, const std::vector<std::uint64_t>& adjusted,
                       const IRigProvider* rigs, const IExternalsBiasProvider* bias, CameraEntryMap& entries,
                       BlockStorage& storage, std::uint32_t& parameterCount, ParameterIds& internalsIds,
                       ParameterIds& externalsIds, BiasBlock& translationBias, BiasBlock& leverArm,
                       BiasBlock& rotationBias);

std::size_t collectInternalsParameters(const InternalsTypes& internalsTypes, const SensorGrouping& imagesPerSensor,
                                       CameraEntryMap& entries, BlockStorage& storage, ParameterIds& internalsIds);

void collectCameraPairs(const std::vector<std::uint64_t>& adjusted, const IRigProvider* rigs,
                        std::set<std::pair<std::uint64_t, std::uint64_t>>& pairs, std::set<std::uint64_t>& rigSet);

std::size_t collectRigRelativesParameters(const IRigProvider* rigs,
                                          const std::set<std::pair<std::uint64_t, std::uint64_t>>& pairs,
                                          const std::set<std::uint64_t>& rigSet, OptimExtType externalsType,
                                          BlockStorage& storage, CameraEntryMap& entries, ParameterIds& externalsIds);

double* createExternalsBlock(const CalibCamera& camera, OptimExtType type, BlockStorage& storage);
double* createRigRelativeBlock(const RigRelative& relative, BlockStorage& storage);
int externalsBlockSize(const CalibCamera& camera, OptimExtType type);
int internalsBlockSize(const AbstractCamera& model, OptimIntType type);

std::size_t collectBiasParameters(const IExternalsBiasProvider* bias, BiasBlock& translationBias,
                                  BiasBlock& leverArm, BiasBlock& rotationBias);
std::size_t countFreeBiasEntries(int mask, const std::vector<int>& bits);
// Holds constant, or fixes by a subset manifold, the bias entries the provider does not estimate.
void applyBiasParameterMasks(const IExternalsBiasProvider* bias, const CameraEntryMap& entries,
                             BiasBlock& translationBias, BiasBlock& leverArm, BiasBlock& rotationBias,
                             ceres::Problem& problem);

// The mask bit of each entry of the bias blocks.
const std::vector<int>& translationBiasBits();
const std::vector<int>& leverArmBits();
const std::vector<int>& rotationBiasBits();

// Whether an image's projection depends on any parameter the solve may change.
class CameraFreedomCheck {
 public:
  CameraFreedomCheck(const CameraEntryMap* entries, OptimExtType externalsType, InternalsTypes internalsTypes,
                     const IRigProvider* rigs);
  bool hasFreeParameters(std::uint64_t image) const;
  // The error models' name for it: the camera counts as optimised.
  bool isOptimised(std::uint64_t image) const { return hasFreeParameters(image); }

 private:
  const CameraEntryMap* entries_;
  OptimExtType externalsType_;
  InternalsTypes internalsTypes_;
  const IRigProvider* rigs_;
};
// The error models' name for the check.
using CameraOptimisationCheck = CameraFreedomCheck;

// A map lookup that fails with the standard message.
template <class Map, class Key>
auto& lookup(Map& map, const Key& key) {
  const auto it = map.find(key);
  if (it == map.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

}  // namespace kwarel::calibration::bundle
