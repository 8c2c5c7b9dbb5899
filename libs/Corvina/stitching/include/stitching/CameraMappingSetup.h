#pragma once

#include "stitching/Blender.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corv::stitching {

// The "num_nearest_image_candidates" option: its value and whether it was configured.
struct CandidateOption {
    std::uint64_t value = 0;
    bool set = false;
};

// Mapping mode a blender asks of the camera mapping when occlusion holes are filled: 2 for Nadirs,
// 1 for the other kinds; std::runtime_error for a type outside the five kinds.
inline int mappingModeOf(int blenderType)
{
    if (blenderType == static_cast<int>(BlenderType::Nadirs))
        return 2;
    if (blenderType >= 0 && blenderType <= 4)
        return 1;
    throw std::runtime_error("Unknown BlenderType with value: " + std::to_string(blenderType) +
                             " encountered during mapping.");
}

// How many cameras the finder is asked for per pixel: the candidate count, or 3 (flat facades) or
// 10 times it for the axial finder when no candidate count was configured.
inline std::size_t candidateRequestSize(std::size_t candidateCount, bool candidatesConfigured, bool axialFinder,
                                        bool flatFacade)
{
    if (!axialFinder || candidatesConfigured)
        return candidateCount;
    return candidateCount * (flatFacade ? 3 : 10);
}

// What one mapping worker fixes before it maps: candidate count, ranking, layers and mode.
template <class T>
struct CameraMappingConfig {
    CameraMappingConfig(const void* context_, const Blender<T>& blender_, bool modeWanted, CandidateOption option)
        : context(context_), blender(&blender_),
          candidateCount(std::max<std::uint64_t>(blender_.layerCount(), option.value)), candidatesConfigured(option.set),
          nadirRanking(blender_.usesNadirRanking()), layerCount(blender_.layerCount()),
          mappingMode(modeWanted ? mappingModeOf(static_cast<int>(blender_.blenderType())) : 0)
    {
    }

    const void* context;
    const Blender<T>* blender;
    std::uint64_t candidateCount;
    bool candidatesConfigured;
    bool nadirRanking;
    std::uint64_t layerCount;
    int mappingMode;
    std::array<std::uint64_t, 10> statistics{};
};

} // namespace corv::stitching
