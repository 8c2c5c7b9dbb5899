#include "stitching/RadiometryInfo.h"

#include "image/BandType.h"
#include "utils/Log.h"

namespace corv::stitching {

using kwarel::radiometry::optical::CorrectionType;

bool RadiometryInfo::hasCorrection(const std::set<std::uint64_t>& rigIds) const
{
    for (const auto& [id, type] : correctionTypes)
        if (type != CorrectionType::None && rigIds.count(id.rigId) > 0)
            return true;
    return false;
}

void RadiometryInfo::logCorrectionTypes(const std::map<std::uint64_t, rig::Rig>& rigs) const
{
    for (const auto& [id, type] : correctionTypes) {
        if (type == CorrectionType::None)
            continue;
        const auto rig = rigs.find(id.rigId);
        if (rig == rigs.end())
            continue;
        const auto& cameras = rig->second.cameras();
        if (id.cameraIndex >= cameras.size()) {
            CORV_LOG(log::Warning) << "Inconsistent camera index " << id.cameraIndex << " for rig id " << id.rigId;
            continue;
        }
        std::string bands;
        for (const auto& band : cameras[id.cameraIndex].bands)
            bands += image::bandTypeName(band.type) + " ";
        const std::string text = kwarel::radiometry::optical::toString(type);
        CORV_LOG(log::Notice) << "Correction type for " << bands << "(" << id.rigId << ", " << id.cameraIndex
                              << "): " << text;
    }
}

} // namespace corv::stitching
