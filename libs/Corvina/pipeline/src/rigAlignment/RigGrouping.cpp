/*
 * Numbers rigs so that those with the same bands and the same correction types share a group.
 * Groups count from 0 in the order of the rig ids.
 */
#include "pipeline/RigGrouping.h"

#include "../checkedLookup.h"

#include "image/BandNaming.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corv::pipeline {

std::unordered_map<uint64_t, uint64_t> groupRigs(const std::map<uint64_t, rig::Rig>& rigs,
                                                 const CorrectionTypes& correctionTypes)
{
    using Key = std::pair<std::vector<std::string>, std::vector<kwarel::radiometry::optical::CorrectionType>>;
    std::map<Key, uint64_t> keys;
    std::unordered_map<uint64_t, uint64_t> groups;
    for (const auto& [id, rig] : rigs)
    {
        Key key;
        for (const image::BandInfo& band : rig.bands()) key.first.push_back(image::bandIdentity(band));
        // The order of the bands does not matter, whereas the correction types keep camera order.
        std::sort(key.first.begin(), key.first.end());
        for (uint64_t j = 0; j < rig.cameras().size(); ++j)
            key.second.push_back(checkedAt(correctionTypes, geocamera::RigCameraId{id, j}));
        // The size is read before the insertion, so a new key gets the next number and a known one
        // keeps its own: keys A, B, A give 0, 1, 0.
        groups[id] = keys.try_emplace(std::move(key), keys.size()).first->second;
    }
    return groups;
}

} // namespace corv::pipeline
