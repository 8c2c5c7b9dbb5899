/*
 * Copies the tracks in use and the calibrated, enabled cameras into maps for the adjuster, and
 * copies the maps back into the caller's vectors on destruction. The three kinds of track share
 * one map, told apart by key range: control tracks lowest, then intersection tracks, then tie
 * tracks. The two key ends found while building therefore decide the group, noise settings and
 * write-back target of a key. The vectors must outlive the provider, and their tracks must keep
 * their positions, as the index maps store plain vector indices.
 */
#include "kwarel_calibration_processing/BundleDataProvider.h"

#include <type_traits>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "TrackAccess.h"

namespace kwarel::calibration {

namespace {

// Builds the solver's view of one track. The map holds one observation per image, so the first one
// of an image is kept and later ones are skipped. A zero ray means that the pixel has no viewing
// direction, and such an observation enters with weight 0.
template <class Track>
bundle::BundleTrack entryOf(const Track& track) {
  bundle::BundleTrack entry;
  entry.point = track.position;
  for (const auto& o : access::observations(track)) {
    // An observation whose image was removed carries index -1; as an image key it would wrap to
    // a huge index that names no camera, so it stays out of the entry.
    if (o.imageIndex < 0 || entry.observations.count(static_cast<uint64_t>(o.imageIndex))) continue;
    bundle::BundleObservation observation;
    observation.x = o.pixel.x();
    observation.y = o.pixel.y();
    observation.sigmaX = o.scale;
    observation.sigmaY = o.scale;
    observation.weight = isZeroVector(o.ray) ? 0.0 : access::weight(o);
    if constexpr (std::is_same_v<Track, PointTrack> || std::is_same_v<Track, PointTrackControl>)
      if (o.hasDepth) observation.depth = bundle::DepthMeasurement{static_cast<double>(o.depth), 0.1, 1.0};
    entry.observations.emplace(static_cast<uint64_t>(o.imageIndex), observation);
  }
  return entry;
}

// Reverse of entryOf. Observations without a counterpart in the entry, such as those of removed
// images, keep their values. One sigma is enough to restore the scale, because entryOf fills both
// from it.
template <class Track>
void takeBack(const bundle::BundleTrack& entry, Track& track) {
  track.position = entry.point;
  for (auto& o : access::observations(track)) {
    if (o.imageIndex < 0) continue;
    const auto found = entry.observations.find(static_cast<uint64_t>(o.imageIndex));
    if (found == entry.observations.end()) continue;
    o.pixel = Eigen::Vector2d(found->second.x, found->second.y);
    o.scale = found->second.sigmaX;
    access::weight(o) = found->second.weight;
    if constexpr (std::is_same_v<Track, PointTrack> || std::is_same_v<Track, PointTrackControl>)
      if (found->second.depth) o.depth = static_cast<float>(found->second.depth->depth);
  }
}

}  // namespace

BundleDataProvider::BundleDataProvider(CameraImageVector& cameras, PointTrackVector& tieTracks,
                                       IntersectionTrackVector& intersectionTracks)
    : images_(&cameras), tieTracks_(&tieTracks), intersectionTracks_(&intersectionTracks) {
  // The structure is built from the vector pointers set just above. Cameras are keyed by image
  // index and copied, so the solve does not touch the images themselves until writeBack.
  buildStructure();
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].isCalibratedAndEnabled()) cameras_.emplace(i, CalibCamera(*cameras[i].camera));
}

BundleDataProvider::~BundleDataProvider() { writeBack(); }

// Control ids sit at the bottom of the key space, so adding them shifts the keys of the other
// tracks and the whole structure is rebuilt. Call it before the adjuster works on the map: entries
// changed earlier are discarded here.
void BundleDataProvider::setConstraintTracks(PointTrackControlVector* controlTracks) {
  controlTracks_ = controlTracks;
  buildStructure();
}

// With control ids 1 and 4, controlKeyEnd_ is 5. Valid intersection tracks at positions 0 and 2
// get keys 5 and 7, so intersectionKeyEnd_ is 8, and a tie track with id 3 gets key 11. Without
// control tracks the intersection keys start at 0.
void BundleDataProvider::buildStructure() {
  structure_.clear();
  tieIndex_.clear();
  controlIndex_.clear();
  intersectionIndex_.clear();
  controlKeyEnd_ = 0;
  intersectionKeyEnd_ = 0;
  if (controlTracks_) {
    for (std::size_t j = 0; j < controlTracks_->size(); ++j) {
      const PointTrackControl& track = (*controlTracks_)[j];
      // A control track without an id (-1) has no key: cast to unsigned it would land above
      // every other key and move both key ends past all the tie tracks.
      if (!track.active || track.id < 0) continue;
      const auto key = static_cast<uint64_t>(track.id);
      structure_[key] = entryOf(track);
      controlIndex_[key] = j;
    }
    if (!structure_.empty()) controlKeyEnd_ = structure_.rbegin()->first + 1;
    intersectionKeyEnd_ = controlKeyEnd_;
  }
  for (std::size_t j = 0; j < intersectionTracks_->size(); ++j) {
    const ImageMarkSet& track = (*intersectionTracks_)[j];
    if (!track.isValid()) continue;
    const uint64_t key = controlKeyEnd_ + j;
    structure_[key] = entryOf(track);
    intersectionIndex_[key] = j;
  }
  if (!structure_.empty()) intersectionKeyEnd_ = structure_.rbegin()->first + 1;
  for (std::size_t i = 0; i < tieTracks_->size(); ++i) {
    const PointTrack& track = (*tieTracks_)[i];
    if (!track.useInBundle) continue;
    uint64_t key = intersectionKeyEnd_ + (track.id > 0 ? static_cast<uint64_t>(track.id) : 0);
    // Ids may repeat, and those of 0 or less all ask for the same key. A taken key is replaced by
    // one past the largest in the map: with the end at 8, ids 3, 3 and 4 get 11, 12 and 13, since
    // the second 3 has already taken the key of 4.
    if (structure_.count(key)) key = structure_.rbegin()->first + 1;
    structure_.emplace(key, entryOf(track));
    tieIndex_[key] = i;
  }
}

// The map is flattened into a vector first because the parallel loop needs random access. Each key
// leads to a different track, so the threads write to separate objects. The map may have been
// swapped for a solver result since it was built, hence the lookups that skip unknown keys.
void BundleDataProvider::writeBack() {
  std::vector<std::pair<uint64_t, const bundle::BundleTrack*>> entries;
  entries.reserve(structure_.size());
  for (const auto& [key, entry] : structure_) entries.emplace_back(key, &entry);
  const auto n = static_cast<int64_t>(entries.size());
#pragma omp parallel for schedule(static)
  for (int64_t k = 0; k < n; ++k) {
    const auto& [key, entry] = entries[static_cast<std::size_t>(k)];
    if (controlTracks_ && key < controlKeyEnd_) {
      const auto found = controlIndex_.find(key);
      if (found == controlIndex_.end()) continue;
      PointTrackControl& track = (*controlTracks_)[found->second];
      takeBack(*entry, track);
      track.active = true;
      continue;
    }
    if (key < intersectionKeyEnd_) {
      const auto found = intersectionIndex_.find(key);
      if (found == intersectionIndex_.end()) continue;
      ImageMarkSet& track = (*intersectionTracks_)[found->second];
      takeBack(*entry, track);
      track.setValid(1);
      continue;
    }
    const auto found = tieIndex_.find(key);
    if (found == tieIndex_.end()) continue;
    PointTrack& track = (*tieTracks_)[found->second];
    takeBack(*entry, track);
    track.useInBundle = true;
  }
  std::vector<std::pair<uint64_t, const CalibCamera*>> cameras;
  for (const auto& [index, camera] : cameras_) cameras.emplace_back(index, &camera);
  const auto m = static_cast<int64_t>(cameras.size());
#pragma omp parallel for schedule(static)
  for (int64_t k = 0; k < m; ++k) {
    const auto& [index, camera] = cameras[static_cast<std::size_t>(k)];
    // The images may have shrunk since the provider was built; a camera past their end has no
    // image to write into.
    if (index >= images_->size()) continue;
    CalibCamera& target = *(*images_)[index].camera;
    target.setInternals(camera->internalsHandle());
    target.externals().setParameters(camera->externals().parameters(), OptimExtType::All, true);
  }
}

int64_t BundleDataProvider::tieTrackIndex(uint64_t key) const {
  if (key < intersectionKeyEnd_) return -1;
  const auto found = tieIndex_.find(key);
  return found == tieIndex_.end() ? -1 : static_cast<int64_t>(found->second);
}

int64_t BundleDataProvider::controlTrackIndex(uint64_t key) const {
  if (key >= controlKeyEnd_) return -1;
  const auto found = controlIndex_.find(key);
  return found == controlIndex_.end() ? -1 : static_cast<int64_t>(found->second);
}

// These numbers are also the keys under which the noise models of a result are looked up when
// tracks are triangulated again. Change them only together with groupName, outlierDensity,
// groupCauchyScale and those lookups.
uint64_t BundleDataProvider::groupOf(const uint64_t& key) const {
  if (key < controlKeyEnd_) return 1;
  if (key < intersectionKeyEnd_) return 2;
  return 0;
}

std::string BundleDataProvider::groupName(const uint64_t& group) const {
  switch (group) {
    case 0: return "atp";
    case 1: return "mtp";
    case 2: return "itp";
    default: return "unknown-group-index-" + std::to_string(group);
  }
}

double BundleDataProvider::outlierDensity(const uint64_t& key) const {
  switch (groupOf(key)) {
    case 1: return 1e-7;
    case 2: return 0.0;
    default: return 1e-5;
  }
}

double BundleDataProvider::groupCauchyScale(const uint64_t& group) const { return group == 2 ? 10.0 : 0.0; }

}  // namespace kwarel::calibration
