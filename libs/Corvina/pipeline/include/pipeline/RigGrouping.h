#pragma once

// Rigs that deliver the same bands with the same radiometric correction on each rig camera share
// a group: one orthomosaic is stitched per group.
#include "pipeline/GraphModel.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace corv::pipeline {

// Group index by rig identifier; indices 0, 1, 2 ... in the order new groups appear by ascending
// rig identifier. A rig camera without a correction type: std::out_of_range.
std::unordered_map<uint64_t, uint64_t> groupRigs(const std::map<uint64_t, rig::Rig>& rigs,
                                                 const CorrectionTypes& correctionTypes);

} // namespace corv::pipeline
