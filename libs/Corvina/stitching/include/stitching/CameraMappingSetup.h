#pragma once

#include "stitching/AxialCameraFinder.h"
#include "stitching/Blender.h"
#include "stitching/TileData.h"
#include "stitching/TwoDTree.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corv::stitching {

// Camera-mapping configuration of a stitching run ("mapping" section).
struct MappingParameters {
    std::optional<std::uint64_t> numNearestImageCandidates; // empty or 0: the ground model's default
    bool logCameraSelectionStats = false;
};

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
inline std::size_t candidateCameraCount(std::size_t candidateCount, bool candidatesConfigured, bool axialFinder,
                                        bool flatFacade)
{
    if (!axialFinder || candidatesConfigured)
        return candidateCount;
    return candidateCount * (flatFacade ? 3 : 10);
}

// What one mapping worker fixes before it maps: candidate count, ranking, layers and mode.
template <class T>
struct CameraMappingConfig {
    CameraMappingConfig(const void* context_, const Blender<T>& blender_, bool modeWanted,
                        const MappingParameters& parameters)
        : context(context_), blender(&blender_),
          candidateCount(std::max<std::uint64_t>(blender_.layerCount(),
                                                 parameters.numNearestImageCandidates.value_or(0))),
          candidatesConfigured(parameters.numNearestImageCandidates.has_value()),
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

// One entry of a worker's candidate scratch list.
struct CandidateEntry {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// A mapping worker's scratch for candidate cameras: its tile offsets, where it stands, its
// footprints, finder and configuration, and (when wanted) a zeroed candidate list as long as one
// finder request: the candidate count, or 3 or 10 times it for the axial finder (see
// candidateCameraCount). Over a DSM it also holds an empty ordered map, over a mesh a flag
// (false) and, last, an empty pointer.
template <class T, class Ground, class Finder>
struct CameraCandidateBuffer {
private:
    static constexpr bool overDsm = std::is_same_v<Ground, DsmGroundModel>;
    struct None {};

public:
    CameraCandidateBuffer(std::pair<std::uint64_t, std::uint64_t> offsets_, const std::uint64_t* currentIndex_,
                          FootprintMap* footprints_, const Finder* finder_, const CameraMappingConfig<T>* config_,
                          bool bufferWanted)
        : offsets(offsets_), currentIndex(currentIndex_), footprints(footprints_), finder(finder_), config(config_)
    {
        if (!bufferWanted)
            return;
        constexpr bool axial = std::is_same_v<Finder, AxialCameraFinder>;
        bool flatFacade = false;
        if constexpr (axial)
            flatFacade = finder_ != nullptr && finder_->flatFacade;
        candidates.assign(candidateCameraCount(config_->candidateCount, config_->candidatesConfigured, axial,
                                               flatFacade),
                          CandidateEntry{});
    }

    std::pair<std::uint64_t, std::uint64_t> offsets;
    const std::uint64_t* currentIndex;
    std::conditional_t<overDsm, std::map<std::uint64_t, std::uint64_t>, bool> lookup{};
    FootprintMap* footprints;
    const Finder* finder;
    const CameraMappingConfig<T>* config;
    std::vector<CandidateEntry> candidates;
    [[no_unique_address]] std::conditional_t<overDsm, None, const void*> tail{};
};

} // namespace corv::stitching
