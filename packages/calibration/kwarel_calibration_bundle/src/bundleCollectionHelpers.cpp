/*
 * Gathers the start values of an adjustment into blocks the solver can change and hands their
 * addresses to the camera entries. Internals come first, then the pairs of image and pose owner,
 * then the rig relatives and externals built from those pairs, and last the bias values. Cameras
 * that share a sensor or a pose hold the same pointer, so one solver step moves them together. The
 * blocks live in the caller's storage, which has to outlive the use of those pointers. Bias masks
 * are applied separately, to blocks the problem already knows.
 */
#include "bundleCollectionHelpers.h"

#include <ceres/manifold.h>

#include <stdexcept>

namespace kwarel::calibration::bundle {

// Entry k here is the mask bit of value k in the block, so the order matters: mask 0x11 frees
// values 0 and 3. The last bit, 0x100, goes with the value that starts at 1.
const std::vector<int>& translationBiasBits() {
  static const std::vector<int> bits{0x10, 0x20, 0x40, 0x01, 0x02, 0x04, 0x100};
  return bits;
}
const std::vector<int>& leverArmBits() {
  static const std::vector<int> bits{0x01, 0x02, 0x04};
  return bits;
}
// Shares one mask with the lever arm, whose bits 0x01 to 0x04 do not overlap these.
const std::vector<int>& rotationBiasBits() {
  static const std::vector<int> bits{0x10, 0x20, 0x40};
  return bits;
}

// Number of scalars in an externals block. The result 0, as for None, tells createExternalsBlock
// to make no block; a negative count from the camera is raised to 0.
int externalsBlockSize(const CalibCamera& camera, OptimExtType type) {
  switch (type) {
    case OptimExtType::Orientation:
    case OptimExtType::Position: return 3;
    case OptimExtType::PositionAndOrientation: return 6;
    case OptimExtType::All: return std::max(0, camera.externals().numberOfParameters());
    default: return 0;
  }
}

int internalsBlockSize(const AbstractCamera& model, OptimIntType type) {
  switch (type) {
    case OptimIntType::Leading: return model.leadingParameterCount();
    case OptimIntType::All:
    case OptimIntType::AllPrior: return static_cast<int>(model.parameters().size());
    default: return 0;
  }
}

// Gives each sensor one block holding the mean of its images' parameters, and points all those
// images at it: first values of 2344 and 2346 start the block at 2345. The return value counts
// scalars, not blocks.
std::size_t collectInternalsParameters(const InternalsTypes& internalsTypes, const SensorGrouping& imagesPerSensor,
                                       CameraEntryMap& entries, BlockStorage& storage, ParameterIds& internalsIds) {
  std::size_t created = 0;
  for (const auto& [sensor, images] : imagesPerSensor) {
    // Has to come before images.front(), which is undefined on an empty list.
    if (images.empty()) continue;
    const AbstractCamera& model = lookup(entries, images.front()).camera.internals();
    // A sensor absent from internalsTypes throws here; one that should stay fixed must be listed
    // as None.
    const OptimIntType type = lookup(internalsTypes, sensor);
    if (type == OptimIntType::None) continue;
    const int u = internalsBlockSize(model, type);
    if (u < 1) continue;
    // Ids already present for the sensor are kept.
    if (internalsIds.find(sensor) == internalsIds.end()) {
      std::vector<int> ids;
      for (const auto p : model.parameterIds(type)) ids.push_back(static_cast<int>(p));
      internalsIds.emplace(sensor, std::move(ids));
    }
    // A list does not move its elements when it grows, so block.data() stays valid while later
    // blocks are added. The block itself must not be resized.
    std::vector<double>& block = storage.emplace_back(static_cast<std::size_t>(u), 0.0);
    for (const std::uint64_t image : images) {
      const auto& values = lookup(entries, image).camera.internals().parameters();
      // An image whose model holds fewer parameters than the first image's adds what it has
      // instead of reading past its list.
      for (int k = 0; k < u && k < static_cast<int>(values.size()); ++k) block[k] += values[k];
    }
    for (double& v : block) v /= static_cast<double>(images.size());
    for (const std::uint64_t image : images) lookup(entries, image).internalsBlock = block.data();
    created += static_cast<std::size_t>(u);
  }
  return created;
}

// Fills pairs with (image, image whose pose it uses). A free image is paired with itself. If image
// 5 is adjusted and tied to 3, and the rig ties 5 and 6 to 3, the pairs are (5, 3), (3, 3) and (6,
// 3), so one adjusted image brings in the whole group. The set drops repeats.
void collectCameraPairs(const std::vector<std::uint64_t>& adjusted, const IRigProvider* rigs,
                        std::set<std::pair<std::uint64_t, std::uint64_t>>& pairs, std::set<std::uint64_t>& rigSet) {
  for (const std::uint64_t i : adjusted) {
    if (rigs == nullptr || rigs->isFree(i)) {
      pairs.emplace(i, i);
    } else {
      const std::int64_t r = rigs->referenceImage(i);
      if (r != -1) pairs.emplace(i, static_cast<std::uint64_t>(r));
    }
  }
  if (rigs == nullptr) return;
  for (const std::uint64_t i : adjusted) {
    const std::int64_t rig = rigs->rigIndex(i);
    if (rig == -1) continue;
    // Added before the reference is checked, so the rig's relatives are loaded even if this image
    // has none.
    rigSet.insert(static_cast<std::uint64_t>(rig));
    std::uint64_t a = i;
    if (!rigs->isFree(i)) {
      const std::int64_t r = rigs->referenceImage(i);
      // A tied image without a reference has no pose to share: -1 would name the image 2^64 - 1.
      if (r == -1) continue;
      a = static_cast<std::uint64_t>(r);
      pairs.emplace(a, a);
    }
    for (const std::uint64_t t : rigs->tiedImages(a)) pairs.emplace(t, a);
  }
}

// Returns null when the type asks for no externals; otherwise the block belongs to storage and
// starts at the camera's current values.
double* createExternalsBlock(const CalibCamera& camera, OptimExtType type, BlockStorage& storage) {
  const int n = externalsBlockSize(camera, type);
  if (n <= 0) return nullptr;
  std::vector<double>& block = storage.emplace_back(static_cast<std::size_t>(n), 0.0);
  camera.externals().getParameters(block.data(), type);
  return block.data();
}

double* createRigRelativeBlock(const RigRelative& relative, BlockStorage& storage) {
  // Angles take entries 0 to 2 and the translation 3 to 5.
  std::vector<double>& block = storage.emplace_back(6, 0.0);
  for (int k = 0; k < 3; ++k) {
    block[k] = relative.angles[k];
    block[3 + k] = relative.translation[k];
  }
  return block.data();
}

// Builds the rig relatives first, because the loop over the pairs looks them up by rig and camera
// index. Each pair then takes over the externals block of its pose owner, which is made on first
// use.
std::size_t collectRigRelativesParameters(const IRigProvider* rigs,
                                          const std::set<std::pair<std::uint64_t, std::uint64_t>>& pairs,
                                          const std::set<std::uint64_t>& rigSet, OptimExtType externalsType,
                                          BlockStorage& storage, CameraEntryMap& entries, ParameterIds& externalsIds) {
  externalsIds.clear();
  std::size_t created = 0;
  std::map<std::pair<std::uint64_t, std::uint64_t>, double*> relativeBlocks;
  if (rigs != nullptr) {
    for (const std::uint64_t k : rigSet) {
      std::vector<RigRelative> relatives;
      if (!rigs->rigRelatives(k, relatives)) continue;
      for (std::uint64_t p = 0; p < relatives.size(); ++p) {
        if (relativeBlocks.count({k, p}) != 0) continue;
        relativeBlocks[{k, p}] = createRigRelativeBlock(relatives[p], storage);
        created += 6;
      }
    }
  }
  for (const auto& [i, r] : pairs) {
    const bool tied = rigs != nullptr && !rigs->isFree(i);
    const OptimExtType type = tied ? OptimExtType::All : externalsType;
    const auto ei = entries.find(i);
    const auto er = entries.find(r);
    // Pairs can name rig images that have no entry; those are passed over.
    if (ei == entries.end() || er == entries.end()) continue;
    if (er->second.externalsBlock == nullptr) {
      externalsIds[r] = er->second.camera.externals().parameterIds(type);
      er->second.externalsBlock = createExternalsBlock(er->second.camera, type, storage);
      if (er->second.externalsBlock != nullptr)
        created += static_cast<std::size_t>(externalsBlockSize(er->second.camera, type));
    }
    // Sharing the pointer, not a copy, is what ties the image to its owner's pose.
    ei->second.externalsBlock = er->second.externalsBlock;
    if (tied) {
      const std::int64_t rig = rigs->rigIndex(i);
      const std::int64_t index = rigs->rigCameraIndex(i);
      if (rig != -1 && index != -1) {
        // The index from rigCameraIndex must match the position in the list from rigRelatives; a
        // missing one throws rather than leaving the image without its relative pose.
        const auto it = relativeBlocks.find({static_cast<std::uint64_t>(rig), static_cast<std::uint64_t>(index)});
        if (it == relativeBlocks.end())
          throw std::runtime_error("Error occured while collecting rig relatives parameters");
        ei->second.rigBlock = it->second;
      }
    }
  }
  return created;
}

// For mask 0x13 and the translation bits, 0x10, 0x01 and 0x02 match, which gives 3.
std::size_t countFreeBiasEntries(int mask, const std::vector<int>& bits) {
  std::size_t n = 0;
  for (const int bit : bits)
    if ((mask & bit) != 0) ++n;
  return n;
}

// Sets neutral start values first, so the three blocks are usable without a provider. The return
// value counts the entries the masks leave free; a bias without a mask still supplies its values
// but adds nothing to the count.
std::size_t collectBiasParameters(const IExternalsBiasProvider* bias, BiasBlock& translationBias,
                                  BiasBlock& leverArm, BiasBlock& rotationBias) {
  translationBias.values = {0, 0, 0, 0, 0, 0, 1};
  leverArm.values.assign(3, 0.0);
  rotationBias.values.assign(3, 0.0);
  if (bias == nullptr) return 0;
  // The key with all 64 bits set asks for the block-wide bias instead of one sensor's.
  const std::uint64_t key = ~std::uint64_t{0};
  std::size_t count = 0;
  RigidTransform transform;
  int mask = 0;
  if (bias->translationBias(key, transform)) {
    const Eigen::VectorXd p = transform.toParameters();
    translationBias.values.assign(p.data(), p.data() + p.size());
    if (bias->translationMask(key, mask)) count = countFreeBiasEntries(mask, translationBiasBits());
  }
  RigidTransform rotation;
  if (bias->rotationBias(key, rotation)) {
    const Eigen::Vector3d angles = rotation.rotation.angles();
    const Eigen::Vector3d t = rotation.translation;
    // One rigid transform feeds two blocks: its translation becomes the lever arm, its angles the
    // rotation bias.
    leverArm.values = {t[0], t[1], t[2]};
    rotationBias.values = {angles[0], angles[1], angles[2]};
    if (bias->rotationMask(key, mask))
      count += countFreeBiasEntries(mask, leverArmBits()) + countFreeBiasEntries(mask, rotationBiasBits());
  }
  return count;
}

// Runs the collection steps in the order they depend on each other. It returns false when only
// positions are to be adjusted but a camera has a rig block; by then the entries and storage are
// already filled, while parameterCount is unchanged.
bool collectParameters(const InternalsTypes& internalsTypes, OptimExtType externalsType,
                       const SensorGrouping& imagesPerSensor, const std::vector<std::uint64_t>& adjusted,
                       const IRigProvider* rigs, const IExternalsBiasProvider* bias, CameraEntryMap& entries,
                       BlockStorage& storage, std::uint32_t& parameterCount, ParameterIds& internalsIds,
                       ParameterIds& externalsIds, BiasBlock& translationBias, BiasBlock& leverArm,
                       BiasBlock& rotationBias) {
  internalsIds.clear();
  externalsIds.clear();
  collectInternalsParameters(internalsTypes, imagesPerSensor, entries, storage, internalsIds);
  std::set<std::pair<std::uint64_t, std::uint64_t>> pairs;
  std::set<std::uint64_t> rigSet;
  collectCameraPairs(adjusted, rigs, pairs, rigSet);
  collectRigRelativesParameters(rigs, pairs, rigSet, externalsType, storage, entries, externalsIds);
  if (externalsType == OptimExtType::Position) {
    for (const auto& [id, entry] : entries)
      if (entry.rigBlock != nullptr) return false;
  }
  // Adds to the caller's count without resetting it, and counts whatever storage already held.
  // Bias blocks lie outside storage, so their free entries are added separately.
  for (const auto& block : storage) parameterCount += static_cast<std::uint32_t>(block.size());
  parameterCount += static_cast<std::uint32_t>(collectBiasParameters(bias, translationBias, leverArm, rotationBias));
  return true;
}

void applyBiasParameterMasks(const IExternalsBiasProvider* bias, const CameraEntryMap& entries,
                             BiasBlock& translationBias, BiasBlock& leverArm, BiasBlock& rotationBias,
                             ceres::Problem& problem) {
  // The bias blocks are common to all entries, so the first entry whose mask fixes something
  // settles a block; later ones find it constant or with a manifold and leave it.
  for (const auto& [id, entry] : entries) {
    int translationMask = 0;
    int rotationMask = 0;
    if (bias != nullptr) {
      const std::uint64_t sensor = entry.camera.internals().id();
      // No mask means nothing is estimated: 0 frees no bit, so the block is held constant.
      if (!bias->translationMask(sensor, translationMask)) translationMask = 0;
      if (!bias->rotationMask(sensor, rotationMask)) rotationMask = 0;
    }
    const auto apply = [&problem](BiasBlock& block, int mask, const std::vector<int>& bits) {
      // Ceres aborts on a block it does not know, so one that no residual uses is skipped.
      if (block.size() == 0 || !problem.HasParameterBlock(block.data())) return;
      if (problem.IsParameterBlockConstant(block.data()) || problem.HasManifold(block.data())) return;
      std::vector<int> fixed;
      for (int k = 0; k < block.size() && k < static_cast<int>(bits.size()); ++k)
        if ((mask & bits[k]) == 0) fixed.push_back(k);
      if (fixed.empty()) return;
      // With rotation mask 0x41 the lever arm keeps value 0 free and the rotation bias value 2,
      // each through a manifold; mask 0 takes this branch instead.
      if (static_cast<int>(fixed.size()) == block.size())
        problem.SetParameterBlockConstant(block.data());
      else
        problem.SetManifold(block.data(), new ceres::SubsetManifold(block.size(), fixed));
    };
    apply(translationBias, translationMask, translationBiasBits());
    apply(leverArm, rotationMask, leverArmBits());
    apply(rotationBias, rotationMask, rotationBiasBits());
  }
}

// Keeps the entries and rigs by pointer, so both must outlive the check; entries must not be null,
// while null rigs make every image free.
CameraFreedomCheck::CameraFreedomCheck(const CameraEntryMap* entries, OptimExtType externalsType,
                                       InternalsTypes internalsTypes, const IRigProvider* rigs)
    : entries_(entries), externalsType_(externalsType), internalsTypes_(std::move(internalsTypes)), rigs_(rigs) {}

// An image without an entry has nothing free. One with its own pose depends on its externals and
// internals. A tied image counts as free if its relative pose is optimised, if its reference has
// free parameters, or if its own internals are free.
bool CameraFreedomCheck::hasFreeParameters(std::uint64_t image) const {
  const auto it = entries_->find(image);
  if (it == entries_->end()) return false;
  const BundleCameraEntry& entry = it->second;
  const bool ownPose = rigs_ == nullptr || rigs_->isFree(image);
  const bool externalsFree = entry.externalsBlock != nullptr && externalsType_ != OptimExtType::None;
  // The null test comes first, so the sensor's type is looked up, and can throw, only when there
  // is a block.
  const bool internalsFree = entry.internalsBlock != nullptr &&
                             lookup(internalsTypes_, entry.camera.internals().id()) != OptimIntType::None;
  if (ownPose) return externalsFree || internalsFree;
  if (entry.rigBlock != nullptr && rigs_->relativeOptimisation(image) != 0) return true;
  const std::int64_t reference = rigs_->referenceImage(image);
  // An image named as its own reference is not asked again: the check would recurse without end.
  if (reference != -1 && reference != static_cast<std::int64_t>(image)) {
    const CameraFreedomCheck copy(*this);
    if (copy.hasFreeParameters(static_cast<std::uint64_t>(reference))) return true;
  }
  return internalsFree;
}

}  // namespace kwarel::calibration::bundle
