#pragma once

// Small operations on tracks and cameras shared by the incremental calibration and the
// strategies: reprojection statistics, viewing rays of candidate records, re-linking of tracks
// to their records and per-sensor observation statistics. The split of a track set and its merge
// back (extractTracksInImages, mergeTracks) live with the track containers (TrackFiles.h).

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

struct SensorObservationStatistics {
  double median = 0.0;
  double mean = 0.0;
  double min = 0.0;
  double max = 0.0;
};

// RMS of the scale-normalised residuals over all projecting observations (0 when none); each
// track's error becomes the root of its squared residuals over twice the number of its
// observations that project, or -1 below two observations or when nothing projects.
double rmsTrackReprojectionError(const CameraImageVector& cameras, PointTrackVector& tracks);

// RMS of the normalised residuals in calibrated, enabled images of the tracks that have an
// observation in an image whose counter reaches minCount. Track errors are left alone.
double localReprojectionError(const CameraImageVector& cameras, const PointTrackVector& tracks,
                              const std::vector<int32_t>& counters, int32_t minCount);

// The track's error becomes the mean residual length (pixels) of its counted observations in
// calibrated, enabled images; an observation that no longer projects visibly loses its weight.
void updateTrackMeanReprojectionError(const CameraImageVector& cameras, PointTrack& track);

// Stores the viewing ray of every candidate observation; a pixel the camera cannot invert keeps
// a zero ray.
void invTransTracks(const CameraImageVector& cameras, PointTrackStructVector& records, const LoggerCallbacks& logger);

// Sets each track's id to the candidate record of its first observation found among the
// records' (image, feature) pairs; a pair in several records maps to the last one.
void relinkTrackIds(const PointTrackStructVector& records, PointTrackVector& tracks);
// The trusted-location strategy's name for it (the records' track-id assignment).
inline void assignTrackIds(const PointTrackStructVector& records, PointTrackVector& tracks) {
  relinkTrackIds(records, tracks);
}

// Per sensor, ascending: median, mean, minimum and maximum of the candidate observation counts
// of its enabled, not excluded images.
std::map<uint64_t, SensorObservationStatistics> perSensorObservationStatistics(const CameraImageVector& cameras,
                                                                               const PointTrackStructVector& records);

}  // namespace kwarel::calibration
