#pragma once

// The calibration's tracks and cameras as the bundle adjuster sees them: structure and camera
// maps built from the records, the projection groups (control, intersection, automatic tie
// points), and the write-back of the adjusted values when the provider ends.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

class BundleDataProvider : public bundle::IProjectionInfoProvider {
 public:
  // Structure keys: control tracks by their id, intersection tracks from the end of the control
  // keys on by their index, then tie tracks from the end of the intersection keys on (their id
  // added when positive; a taken key moves past the largest one). Only tracks flagged for the
  // adjustment enter.
  BundleDataProvider(CameraImageVector& cameras, PointTrackVector& tieTracks,
                     IntersectionTrackVector& intersectionTracks);
  BundleDataProvider(const BundleDataProvider&) = delete;
  BundleDataProvider& operator=(const BundleDataProvider&) = delete;
  // Writes the structure and camera maps back into the records, which must outlive the provider.
  ~BundleDataProvider() override;

  // Adds the active control tracks and rebuilds the maps.
  void setConstraintTracks(PointTrackControlVector* controlTracks);

  bundle::TrackMap& structureMap() { return structure_; }
  bundle::CameraMap& cameraMap() { return cameras_; }
  int64_t tieTrackIndex(uint64_t key) const;
  int64_t controlTrackIndex(uint64_t key) const;

  // An observation's group and outlier density follow from its track's structure key alone.
  uint64_t groupOf(const uint64_t& key, const uint64_t&) const override { return groupOf(key); }
  std::string groupName(const uint64_t& group) const override;
  double outlierDensity(const uint64_t& key, const uint64_t&) const override { return outlierDensity(key); }
  double cauchyScale(const uint64_t& group) const override { return groupCauchyScale(group); }
  uint64_t groupOf(const uint64_t& key) const;
  double outlierDensity(const uint64_t& key) const;
  double groupCauchyScale(const uint64_t& group) const;

 private:
  void buildStructure();
  void writeBack();

  CameraImageVector* images_;
  PointTrackVector* tieTracks_;
  IntersectionTrackVector* intersectionTracks_;
  PointTrackControlVector* controlTracks_ = nullptr;
  uint64_t controlKeyEnd_ = 0;
  uint64_t intersectionKeyEnd_ = 0;
  std::unordered_map<uint64_t, std::size_t> tieIndex_;
  std::unordered_map<uint64_t, std::size_t> intersectionIndex_;
  std::unordered_map<uint64_t, std::size_t> controlIndex_;
  bundle::TrackMap structure_;
  bundle::CameraMap cameras_;
};

}  // namespace kwarel::calibration
