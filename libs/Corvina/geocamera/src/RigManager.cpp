/*
 * Keeps the known rigs under numeric ids, aligns them once and hands them out by id, with a mutex
 * around each access to the map. A rig is added first, then aligned, then fetched; rigs no longer
 * needed are dropped by passing the ids to keep. A separate helper reads image files again and
 * gives them their band descriptions.
 */
#include "geocamera/RigManager.h"

#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "utils/Log.h"

#include <Eigen/LU>

#include <stdexcept>

namespace corv::geocamera {

std::optional<uint64_t> RigManager::addRig(std::vector<rig::RigCamera> cameras, std::vector<Eigen::Matrix3d> relatives,
                                           int32_t cropMargin)
{
    rig::Rig rig;
    for (auto& camera : cameras)
        if (!rig.addCamera(std::move(camera))) return std::nullopt;
    rig.setInitialRelatives(std::move(relatives));
    rig.setCropMargin(cropMargin);
    std::lock_guard lock(mutex_);
    // An equal rig gets its existing id back, so captures of the same cameras share one rig and
    // its alignment.
    for (const auto& [id, stored] : rigs_)
        if (stored == rig) return id;
    // One above the highest id: 0 and 2 give 3, so gaps stay open, but a dropped highest id is
    // handed out again.
    const uint64_t id = rigs_.empty() ? 0 : rigs_.rbegin()->first + 1;
    rigs_.emplace(id, std::move(rig));
    return id;
}

bool RigManager::alignRig(uint64_t rigId, std::vector<Eigen::Vector3d>& translations)
{
    std::lock_guard lock(mutex_);
    const auto it = rigs_.find(rigId);
    if (it == rigs_.end()) return false;
    rig::Rig& rig = it->second;
    // An aligned rig is left as it is, and so are the caller's translations.
    if (rig.isAligned()) return true;
    std::vector<Eigen::Matrix3d> relatives = rig.initialRelatives();
    const auto fail = [] {
        CORV_LOG(corv::log::Error) << "Could not align rig images";
        return false;
    };
    if (rig.cameras().empty() || relatives.size() != rig.cameras().size() ||
        translations.size() != rig.cameras().size())
        return fail();
    const uint64_t ref = rig.referenceCameraIndex();
    // The inverse and tRef are copies because the loop overwrites the reference's own entry. That
    // entry ends as the identity with zero translation.
    const Eigen::Matrix3d inverse = relatives[ref].inverse();
    const Eigen::Vector3d tRef = translations[ref];
    for (size_t i = 0; i < relatives.size(); ++i) {
        relatives[i] = relatives[i] * inverse;
        translations[i] = translations[i] - relatives[i] * tRef;
    }
    for (auto& relative : relatives) relative = homographyOf(relative);
    CORV_LOG(corv::log::Info) << "Total number of rigs: " << rigs_.size();
    if (!rig.setRelatives(relatives, translations)) return fail();
    return true;
}

// The lock covers the look-up only; the reference must not be used once removeRigsNotIn has erased
// this id.
rig::Rig& RigManager::getRig(uint64_t rigId)
{
    std::lock_guard lock(mutex_);
    const auto it = rigs_.find(rigId);
    if (it == rigs_.end()) throw std::runtime_error("Rig cannot be retrieved with the rig ID " + std::to_string(rigId));
    return it->second;
}

void RigManager::removeRigsNotIn(const std::set<uint64_t>& keep)
{
    std::lock_guard lock(mutex_);
    std::vector<uint64_t> drop;
    for (const auto& [id, rig] : rigs_)
        if (!keep.count(id)) drop.push_back(id);
    for (const uint64_t id : drop) rigs_.erase(id);
}

std::vector<std::unique_ptr<image::ImageBase>> reloadImages(const std::vector<std::string>& fileNames,
                                                            const std::vector<image::BandInfo>& bands)
{
    std::vector<std::unique_ptr<image::ImageBase>> images;
    for (const auto& name : fileNames) {
        auto image = imageio::readImage(name);
        if (!image) {
            CORV_LOG(corv::log::Error) << "Reloading sequence failed for image at " << name;
            continue;
        }
        imageio::setBandInfos(*image, bands);
        images.push_back(std::move(image));
    }
    return images;
}

} // namespace corv::geocamera
