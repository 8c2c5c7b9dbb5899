#include "kwarel_calibration_processing/BundleDataProvider.h"

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"

namespace kwarel::calibration {

namespace {

bundle::BundleTrack entryOf(const PointTrack& track) {
  bundle::BundleTrack entry;
  entry.point = track.position;
  for (const PointTrackObservation& o : track.observations) {
    if (o.imageIndex < 0 || entry.observations.count(static_cast<uint64_t>(o.imageIndex))) continue;
    bundle::BundleObservation observation;
    observation.x = o.pixel.x();
    observation.y = o.pixel.y();
    observation.sigmaX = o.scale;
    observation.sigmaY = o.scale;
    observation.weight = isZeroVector(o.ray) ? 0.0 : o.reprojectionWeight;
    if (o.hasDepth) observation.depth = bundle::DepthMeasurement{static_cast<double>(o.depth), 0.1, 1.0};
    entry.observations.emplace(static_cast<uint64_t>(o.imageIndex), observation);
  }
  return entry;
}

void takeBack(const bundle::BundleTrack& entry, PointTrack& track) {
  track.position = entry.point;
  for (PointTrackObservation& o : track.observations) {
    if (o.imageIndex < 0) continue;
    const auto found = entry.observations.find(static_cast<uint64_t>(o.imageIndex));
    if (found == entry.observations.end()) continue;
    o.pixel = Eigen::Vector2d(found->second.x, found->second.y);
    o.scale = found->second.sigmaX;
    o.reprojectionWeight = found->second.weight;
    if (found->second.depth) o.depth = static_cast<float>(found->second.depth->depth);
  }
}

}  // namespace

BundleDataProvider::BundleDataProvider(CameraImageVector& cameras, PointTrackVector& tieTracks)
    : images_(&cameras), tieTracks_(&tieTracks) {
  buildStructure();
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].isCalibratedAndEnabled()) cameras_.emplace(i, CalibCamera(*cameras[i].camera));
}

BundleDataProvider::~BundleDataProvider() { writeBack(); }

void BundleDataProvider::setConstraintTracks(PointTrackControlVector* controlTracks) {
  controlTracks_ = controlTracks;
  buildStructure();
}

void BundleDataProvider::buildStructure() {
  structure_.clear();
  tieIndex_.clear();
  controlIndex_.clear();
  controlKeyEnd_ = 0;
  intersectionKeyEnd_ = 0;
  if (controlTracks_) {
    for (std::size_t j = 0; j < controlTracks_->size(); ++j) {
      const PointTrackControl& track = (*controlTracks_)[j];
      if (!track.active || track.id < 0) continue;
      const auto key = static_cast<uint64_t>(track.id);
      structure_[key] = entryOf(track);
      controlIndex_[key] = j;
    }
    if (!structure_.empty()) controlKeyEnd_ = structure_.rbegin()->first + 1;
    intersectionKeyEnd_ = controlKeyEnd_;
  }
  for (std::size_t i = 0; i < tieTracks_->size(); ++i) {
    const PointTrack& track = (*tieTracks_)[i];
    uint64_t key = intersectionKeyEnd_ + (track.id > 0 ? static_cast<uint64_t>(track.id) : 0);
    if (structure_.count(key)) key = structure_.rbegin()->first + 1;
    structure_.emplace(key, entryOf(track));
    tieIndex_[key] = i;
  }
}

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
    const auto found = tieIndex_.find(key);
    if (found != tieIndex_.end()) takeBack(*entry, (*tieTracks_)[found->second]);
  }
  std::vector<std::pair<uint64_t, const CalibCamera*>> cameras;
  for (const auto& [index, camera] : cameras_) cameras.emplace_back(index, &camera);
  const auto m = static_cast<int64_t>(cameras.size());
#pragma omp parallel for schedule(static)
  for (int64_t k = 0; k < m; ++k) {
    const auto& [index, camera] = cameras[static_cast<std::size_t>(k)];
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
