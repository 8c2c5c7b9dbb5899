/*
 * Measures how well tracks agree with the cameras and keeps track data in step with them. The
 * error functions share one scale-normalised residual, except updateTrackMeanReprojectionError,
 * which averages plain pixel distances. Several of them also write track.error, where -1 means
 * that no error could be formed. The remaining functions compute viewing rays, reassign track ids
 * and summarise observations per sensor; they do not depend on the errors.
 */
#include "kwarel_calibration_processing/SceneOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>

#include <boost/container_hash/hash.hpp>

#include "kwarel_calibration_processing/MedianAccumulator.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

// An observation naming no image of the block has no camera: it is read as not projecting (and
// gets a zero ray) rather than past the end of the images.
bool validImage(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size();
}

bool calibratedEnabled(const CameraImageVector& cameras, int32_t index) {
  return validImage(cameras, index) && cameras[static_cast<std::size_t>(index)].isCalibratedAndEnabled();
}

// Scale-normalised squared residual of one observation; false when the point does not project.
bool normalisedSquaredResidual(const CameraImageVector& cameras, const PointTrack& track,
                               const PointTrackObservation& o, double& value) {
  if (!validImage(cameras, o.imageIndex)) return false;
  const CalibCamera& camera = *cameras[static_cast<std::size_t>(o.imageIndex)].camera;
  Eigen::Vector2d pixel;
  if (!projectToImage(camera.internals(), camera.externals(), track.position, pixel, false)) return false;
  // Dividing by the scale makes coarse features count less: a residual of (3, 4) pixels at scale
  // 2.5 becomes (1.2, 1.6), squared 4.
  const Eigen::Vector2d r = camera.reprojectionResidual(track.position, o.pixel) / o.scale;
  value = r.squaredNorm();
  return true;
}

// The standard library has no hash for pairs, which unordered_map needs for its (image, feature)
// keys.
struct PairHash {
  std::size_t operator()(const std::pair<int32_t, int32_t>& p) const {
    std::size_t seed = 0;
    boost::hash_combine(seed, p.first);
    boost::hash_combine(seed, p.second);
    return seed;
  }
};

}  // namespace

namespace {

// Sets the track's error (-1 below two observations) and answers its sum of squared normalised
// residuals, with the number of residuals that went into it.
double trackSquaredSum(const CameraImageVector& cameras, PointTrack& track, TrackErrorCount divisor,
                       std::size_t& residuals) {
  residuals = 0;
  const std::size_t size = track.observations.size();
  if (size < 2) {
    track.error = -1.0;
    return 0.0;
  }
  double sum = 0.0;
  std::size_t count = 0;
  for (const PointTrackObservation& o : track.observations) {
    double value;
    // value is set only when the call succeeds, so a failed projection must be skipped before the
    // sum.
    if (!normalisedSquaredResidual(cameras, track, o, value)) continue;
    sum += value;
    ++count;
  }
  // The 2 in both divisors stands for the two pixel coordinates. With four observations, one of
  // them not projecting, and a sum of 6, the error is sqrt(6/8) = 0.87 over all observations and
  // sqrt(6/6) = 1 over the projected ones.
  if (divisor == TrackErrorCount::AllObservations) {
    // Every observation counts, those whose projection failed included.
    track.error = std::sqrt(sum / (2.0 * static_cast<double>(size)));
  } else {
    // Divided by the projected observations: with none of them the error would be 0/0, a NaN
    // that every later comparison with a threshold lets through; the track gets -1 instead.
    track.error = count ? std::sqrt(sum / (2.0 * static_cast<double>(count))) : -1.0;
  }
  residuals = count;
  return sum;
}

}  // namespace

TrackReprojectionSums trackReprojectionSums(const CameraImageVector& cameras, PointTrackVector& tracks,
                                            TrackErrorCount divisor) {
  // Tracks go to the threads in chunks; each chunk sums its tracks in order and the chunk sums are
  // added in chunk order, so the result does not depend on the number of threads.
  constexpr std::size_t kChunk = 512;
  // Rounds up, so 1000 tracks make 2 chunks and no tracks make none.
  const std::size_t chunks = (tracks.size() + kChunk - 1) / kChunk;
  std::vector<double> chunkSums(chunks, 0.0);
  std::vector<std::size_t> chunkCounts(chunks, 0);
  TrackReprojectionSums sums;
  // A local variable, because an OpenMP reduction cannot name a member of a struct.
  std::size_t observations = 0;
  const auto chunkCount = static_cast<std::int64_t>(chunks);
#pragma omp parallel reduction(+ : observations)
  {
    // Each thread counts track sizes on its own and merges them once under the critical section,
    // which avoids locking per track. Thanks to nowait a thread merges as soon as it finds no more
    // chunks; the end of the parallel region still waits for all of them before the sums are read.
    std::vector<std::size_t> bySize;
#pragma omp for schedule(dynamic, 1) nowait
    for (std::int64_t c = 0; c < chunkCount; ++c) {
      const std::size_t begin = static_cast<std::size_t>(c) * kChunk;
      const std::size_t end = std::min(tracks.size(), begin + kChunk);
      double chunkSum = 0.0;
      std::size_t chunkResiduals = 0;
      for (std::size_t t = begin; t < end; ++t) {
        PointTrack& track = tracks[t];
        const std::size_t size = track.observations.size();
        observations += size;
        // The size itself is the index, so the vector needs size + 1 elements.
        if (bySize.size() <= size) bySize.resize(size + 1, 0);
        ++bySize[size];
        std::size_t count = 0;
        chunkSum += trackSquaredSum(cameras, track, divisor, count);
        chunkResiduals += count;
      }
      // Each chunk has its own slot, so threads write here without a lock.
      chunkSums[static_cast<std::size_t>(c)] = chunkSum;
      chunkCounts[static_cast<std::size_t>(c)] = chunkResiduals;
    }
    // Whole counts: the order of the threads does not change the sums.
#pragma omp critical(trackReprojectionSizes)
    {
      // Tracks with 2, 2 and 5 observations end up as six elements, with 2 at index 2 and 1 at
      // index 5.
      if (sums.tracksBySize.size() < bySize.size()) sums.tracksBySize.resize(bySize.size(), 0);
      for (std::size_t size = 0; size < bySize.size(); ++size) sums.tracksBySize[size] += bySize[size];
    }
  }
  sums.observations = observations;
  for (std::size_t c = 0; c < chunks; ++c) {
    sums.squaredSum += chunkSums[c];
    sums.residuals += chunkCounts[c];
  }
  return sums;
}

// Pools all residuals, so long tracks weigh more than short ones; without residuals the result is
// 0, not -1 as for a single track.
double TrackReprojectionSums::rms() const {
  return residuals ? std::sqrt(squaredSum / (2.0 * static_cast<double>(residuals))) : 0.0;
}

// Also overwrites the error of every track, using the projected observations as divisor.
double rmsTrackReprojectionError(const CameraImageVector& cameras, PointTrackVector& tracks) {
  // One pass over the tracks in order, on the calling thread.
  TrackReprojectionSums sums;
  for (PointTrack& track : tracks) {
    std::size_t count = 0;
    sums.squaredSum += trackSquaredSum(cameras, track, TrackErrorCount::ProjectedObservations, count);
    sums.residuals += count;
  }
  return sums.rms();
}

// Error around the images whose counter has reached minCount. A track takes part if at least one
// such image sees it and two or more of its observations lie in calibrated, enabled images. The
// tracks are left unchanged.
double localReprojectionError(const CameraImageVector& cameras, const PointTrackVector& tracks,
                              const std::vector<int32_t>& counters, int32_t minCount) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const PointTrack& track : tracks) {
    if (track.observations.size() < 2) continue;
    bool seenByCounted = false;
    std::size_t inCalibrated = 0;
    for (const PointTrackObservation& o : track.observations) {
      // An image without a counter has not reached the minimum.
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < counters.size() &&
          counters[static_cast<std::size_t>(o.imageIndex)] >= minCount)
        seenByCounted = true;
      if (calibratedEnabled(cameras, o.imageIndex)) ++inCalibrated;
    }
    if (!seenByCounted || inCalibrated < 2) continue;
    for (const PointTrackObservation& o : track.observations) {
      double value;
      // All calibrated images of a chosen track contribute, not only those that reached the
      // minimum.
      if (!calibratedEnabled(cameras, o.imageIndex) || !normalisedSquaredResidual(cameras, track, o, value)) continue;
      sum += value;
      // Counts coordinates rather than observations, so the divisor below needs no factor of 2.
      count += 2;
    }
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// Mean distance in pixels, neither squared nor scale-normalised: residuals of 1 and 3 give 2. Only
// weights above 0.5 count towards it.
void updateTrackMeanReprojectionError(const CameraImageVector& cameras, PointTrack& track) {
  if (track.observations.size() < 2) {
    track.error = -1.0;
    return;
  }
  double sum = 0.0;
  std::size_t count = 0;
  for (PointTrackObservation& o : track.observations) {
    // A negative weight takes the observation out altogether: it is neither projected nor changed.
    if (!calibratedEnabled(cameras, o.imageIndex) || o.reprojectionWeight < 0.0) continue;
    const CalibCamera& camera = *cameras[static_cast<std::size_t>(o.imageIndex)].camera;
    Eigen::Vector2d pixel;
    if (!projectIfVisible(camera, track.position, pixel)) {
      // This outlasts the call: the observation stays out of later means until something else
      // raises its weight, even if the point becomes visible again.
      o.reprojectionWeight = 0.0;
      continue;
    }
    if (o.reprojectionWeight > 0.5) {
      sum += camera.reprojectionResidual(track.position, o.pixel).norm();
      ++count;
    }
  }
  track.error = count ? sum / static_cast<double>(count) : -1.0;
}

// Fills the ray of every observation from its pixel. Each record is handled by one thread, but
// messages may come from several threads at once, so the log callback must cope with that in debug
// mode.
void invTransTracks(const CameraImageVector& cameras, PointTrackStructVector& records, const LoggerCallbacks& logger) {
  const auto n = static_cast<int64_t>(records.size());
#pragma omp parallel for schedule(static)
  for (int64_t i = 0; i < n; ++i) {
    for (PointTrackObservationBase& o : records[static_cast<std::size_t>(i)].observations) {
      if (validImage(cameras, o.imageIndex) &&
          cameras[static_cast<std::size_t>(o.imageIndex)].camera->pixelToRay(o.pixel, o.ray))
        continue;
      // A zero ray marks the failure and replaces whatever an earlier run left there.
      o.ray.setZero();
      if (logger.debug) {
        std::ostringstream text;
        text << "invTransTracks: invalid p2h for p2 " << o.pixel;
        logger.log(10, text.str());
      }
    }
  }
}

// Sets each track's id to the index of a record that shares an observation with it. If several
// records hold the same image and feature, the last one wins.
void relinkTrackIds(const PointTrackStructVector& records, PointTrackVector& tracks) {
  std::unordered_map<std::pair<int32_t, int32_t>, int32_t, PairHash> recordOf;
  for (std::size_t r = 0; r < records.size(); ++r)
    for (const PointTrackObservationBase& o : records[r].observations)
      recordOf[{o.imageIndex, o.featureId}] = static_cast<int32_t>(r);
  // The map is complete by now and is only read by the threads.
  const auto n = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(static)
  for (int64_t i = 0; i < n; ++i) {
    PointTrack& track = tracks[static_cast<std::size_t>(i)];
    for (const PointTrackObservation& o : track.observations) {
      // The first observation found decides. If (2, 5) is in no record but (3, 120) is in record
      // 7, the id becomes 7; a track without a hit keeps its old id.
      const auto found = recordOf.find({o.imageIndex, o.featureId});
      if (found != recordOf.end()) {
        track.id = found->second;
        break;
      }
    }
  }
}

// Counts observations per image first, then summarises those counts by sensor.
std::map<uint64_t, SensorObservationStatistics> perSensorObservationStatistics(const CameraImageVector& cameras,
                                                                               const PointTrackStructVector& records) {
  std::vector<std::size_t> counts(cameras.size(), 0);
  for (const PointTrackStruct& record : records)
    for (const PointTrackObservationBase& o : record.observations)
      if (validImage(cameras, o.imageIndex)) ++counts[static_cast<std::size_t>(o.imageIndex)];

  struct Sums {
    MedianAccumulator median;
    double sum = 0.0;
    double min = 0.0;
    double max = 0.0;
    std::size_t count = 0;
  };
  std::map<uint64_t, Sums> perSensor;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CameraImage& image = cameras[i];
    // Only enabled images that take part in pairing count, but one without observations enters as
    // 0: counts of 10, 0 and 50 give mean 20, minimum 0 and maximum 50.
    if (image.status != Enabled || image.excludedFromPairing) continue;
    Sums& sums = perSensor[image.sensorId()];
    const auto value = static_cast<double>(counts[i]);
    sums.median.add(value);
    // The first value replaces the initial 0, which would otherwise stay the minimum.
    sums.min = sums.count ? std::min(sums.min, value) : value;
    sums.max = sums.count ? std::max(sums.max, value) : value;
    sums.sum += value;
    ++sums.count;
  }
  // A sensor gets its entry together with its first image, so the count is at least 1 in the
  // division.
  std::map<uint64_t, SensorObservationStatistics> result;
  for (const auto& [sensor, sums] : perSensor)
    result[sensor] = {sums.median.median(), sums.sum / static_cast<double>(sums.count), sums.min, sums.max};
  return result;
}

}  // namespace kwarel::calibration
