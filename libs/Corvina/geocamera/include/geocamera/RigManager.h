#pragma once

#include "geocamera/Rig.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corv::geocamera {

// The rigs of one processing run, by identifier; captures of identical rigs share one entry.
class RigManager {
public:
    std::optional<uint64_t> addRig(std::vector<rig::RigCamera> cameras, std::vector<Eigen::Matrix3d> relatives,
                                   int32_t cropMargin);
    // Re-references the translations in place on the first alignment of the rig.
    bool alignRig(uint64_t rigId, std::vector<Eigen::Vector3d>& translations);
    // std::runtime_error for an unknown identifier; the reference stays valid until the rig is removed.
    rig::Rig& getRig(uint64_t rigId);
    void removeRigsNotIn(const std::set<uint64_t>& keep);
    std::map<uint64_t, rig::Rig>& rigs() { return rigs_; }

private:
    std::mutex mutex_;
    std::map<uint64_t, rig::Rig> rigs_;
};

// Reads every readable file (an unreadable one is logged and skipped) and gives it the bands.
std::vector<std::unique_ptr<image::ImageBase>> reloadImages(const std::vector<std::string>& fileNames,
                                                            const std::vector<image::BandInfo>& bands);

} // namespace corv::geocamera
