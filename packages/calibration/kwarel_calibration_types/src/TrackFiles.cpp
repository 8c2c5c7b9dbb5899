/*
 * Stores, loads and edits point tracks, and counts how often images share them. The stored forms
 * put counts ahead of their records, so each read has to consume fields in the order its write
 * produced them. Writing to a path reports failure through a result value, while reading throws on
 * an unsupported version. The remaining functions edit tracks in place: they drop observations or
 * whole tracks, count image pairs, or move tracks out to a subset and back again.
 */
#include "kwarel_calibration_types/TrackFiles.h"

#include "kwarel_calibration_types/Constraints.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <ostream>

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

// Keeps a track to one observation per image: a second one for the same image is refused with
// false and the first stays.
bool PointTrackStruct::addObservation(const PointTrackObservationBase& core) {
  if (hasObservationInImage(core.imageIndex)) return false;
  observations.push_back(core);
  return true;
}

bool PointTrackStruct::hasObservationInImage(int32_t imageIndex) const {
  for (const PointTrackObservationBase& o : observations)
    if (o.imageIndex == imageIndex) return true;
  return false;
}

// Leaves out untouched when the image has no observation, so the return value must be checked
// before using it.
bool findObservationOfImage(const PointTrackStruct& track, int32_t imageIndex, PointTrackObservationBase& out) {
  for (const PointTrackObservationBase& o : track.observations) {
    if (o.imageIndex == imageIndex) {
      out = o;
      return true;
    }
  }
  return false;
}

std::ostream& operator<<(std::ostream& stream, const PointTrackStruct& track) {
  stream << "pointTrackStruct wei " << track.weight << " filter " << static_cast<int>(track.filter) << ":\n";
  for (const PointTrackObservationBase& o : track.observations) stream << o << "\n";
  return stream;
}

// ---------------------------------------------------------------------------------------------
// Stored forms

void PointTrackStructVector::write(BinWriter& writer) const {
  // This form carries no version number and does not store the filter value, so a change of layout
  // cannot be recognised from the data.
  writer.writeUInt32(static_cast<uint32_t>(size()));
  for (const PointTrackStruct& track : *this) {
    writer.writeDouble(track.weight);
    writer.writeUInt32(static_cast<uint32_t>(track.observations.size()));
    for (const PointTrackObservationBase& o : track.observations) o.write(writer);
  }
}

WriteResult PointTrackStructVector::write(const std::string& path) const {
  BinWriter writer = BinWriter::create();
  if (!writer.open(path)) {
    // Saved at once, because building the message below may itself change errno.
    const int error = errno;
    return ResultError("Initial tracks writing: Unable to write " + path + ": " + std::strerror(error));
  }
  try {
    write(writer);
  } catch (const std::ios_base::failure&) {
    // close moves the file into place, so a partly written file is given up with abandon instead.
    writer.abandon();
    return ResultError("Initial tracks writing: Writing to '" + path + "' failed: I/O error");
  } catch (const std::exception& e) {
    writer.abandon();
    return ResultError("Initial tracks writing: Writing to '" + path + "' failed: " + e.what());
  }
  // The file is written under a temporary name and moved into place on close; a failed flush or
  // move would otherwise be reported as a written file.
  if (!writer.close()) {
    const int error = errno;
    return ResultError("Initial tracks writing: Writing to '" + path + "' failed: " + std::strerror(error));
  }
  return boost::outcome_v2::success();
}

void PointTrackVector::write(BinWriter& writer) const {
  // read checks this number before anything else, so it has to stay the first field.
  writer.writeInt32(kPointTrackVersion);
  writer.writeUInt32(static_cast<uint32_t>(size()));
  for (const PointTrack& track : *this) track.write(writer);
}

WriteResult PointTrackVector::write(const std::string& path) const {
  BinWriter writer = BinWriter::create();
  if (!writer.open(path)) {
    const int error = errno;
    return ResultError("Tracks writing: Unable to write " + path + ": " + std::strerror(error));
  }
  try {
    write(writer);
  } catch (const std::exception& e) {
    // Taken before abandon, whose own file operations could replace the value.
    const int error = errno;
    writer.abandon();
    return ResultError("Tracks writing: Unable to write: " + std::string(e.what()) + ": " +
                              std::strerror(error));
  }
  // As above: a failed flush or move into place is not a written file.
  if (!writer.close()) {
    const int error = errno;
    return ResultError("Tracks writing: Unable to write " + path + ": " + std::strerror(error));
  }
  return boost::outcome_v2::success();
}

namespace {
// Position, colour placeholder and observation count.
constexpr uint64_t kMinimalTrackRecordBytes = 24 + 3 + 4;
// Track record, weight, error, reserved, two positions, accuracy, label count, number and type.
constexpr uint64_t kMinimalControlRecordBytes = kMinimalTrackRecordBytes + 8 * 3 + 48 + 24 + 4 + 4 + 4;
}  // namespace

// Replaces the current contents. Only the exact current version is accepted, unlike the control
// point reader, which also takes older ones.
void PointTrackVector::read(BinReader& reader) {
  const int32_t v = reader.readInt32();
  reader.version = v;
  if (v != kPointTrackVersion) throw file_version_error(v);
  const uint32_t count = reader.readUInt32();
  // The count comes from the file, so it is checked against the smallest possible record, 24 + 3 +
  // 4 = 31 bytes, before resize allocates memory for it.
  reader.requireCount(count, kMinimalTrackRecordBytes);
  resize(count);
  for (PointTrack& track : *this) track.read(reader);
}

// Adds to what the histogram already holds. The caller sets its size and clears it; observations
// of images beyond that size are not counted.
void PointTrackVector::countObservationsPerImage(std::vector<int32_t>& histogram) const {
  for (const PointTrack& track : *this) {
    for (const PointTrackObservation& o : track.observations) {
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < histogram.size())
        ++histogram[static_cast<std::size_t>(o.imageIndex)];
    }
  }
}

// Returns the share of tracks lost: 10 tracks reduced to 8 give 0.2, and an empty vector gives 0.
double PointTrackVector::removeCameraFromTracks(int32_t image, const LoggerCallbacks& logger) {
  for (PointTrack& track : *this)
    std::erase_if(track.observations, [image](const PointTrackObservation& o) { return o.imageIndex == image; });
  const std::size_t before = size();
  // Applies to the whole vector, so tracks that had fewer than two observations beforehand go too,
  // even if they never saw this image.
  std::erase_if(*this, [](const PointTrack& t) { return t.observations.size() < 2; });
  logger.log(10, "removeCameraFromTracks " + std::to_string(before) + " -> " + std::to_string(size()));
  return before == 0 ? 0.0 : static_cast<double>(before - size()) / static_cast<double>(before);
}

void PointTrackVector::removeTracksRig(const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  // Every observation of a rig secondary is moved onto its capture's reference image. An index
  // outside the camera list, or a secondary without a recorded reference, keeps its own image
  // so that no observation is pointed at an image that does not exist.
  for (PointTrack& track : *this) {
    for (PointTrackObservation& o : track.observations) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
      const CameraImage& c = cameras[static_cast<std::size_t>(o.imageIndex)];
      if (c.isRigSecondary() && c.rigReferenceImage >= 0) o.imageIndex = static_cast<int32_t>(c.rigReferenceImage);
    }
  }
  const std::size_t before = size();
  // With images 1 and 2 as secondaries of reference 0, a track seen in 1 and 2 now lies in image 0
  // alone and is removed, while one seen in 1 and 5 stays as 0 and 5. Surviving tracks keep the
  // changed indices and may hold the same image more than once.
  std::erase_if(*this, [](const PointTrack& track) {
    const auto& observations = track.observations;
    if (observations.empty()) return true;
    const int32_t first = observations.front().imageIndex;
    return std::all_of(observations.begin(), observations.end(),
                       [first](const PointTrackObservation& o) { return o.imageIndex == first; });
  });
  logger.log(20, "Remove tracks Rig " + std::to_string(before - size()) + " removed from " + std::to_string(before));
}

void PointTrackControlVector::write(BinWriter& writer) const {
  writer.writeInt32(kControlPointVersion);
  // A default noise block fills the place that read skips from version 2 on; leaving it out would
  // shift all later fields.
  GaussNoiseDiagonal<>().write(writer);
  writer.writeUInt32(static_cast<uint32_t>(points.size()));
  for (const PointTrackControl& point : points) point.write(writer);
}

// Accepts older versions as well. images is needed only for data before version 4 and may be null;
// the active flags then stay as the point records set them.
void PointTrackControlVector::read(BinReader& reader, const CameraImageVector* images) {
  const int32_t v = reader.readInt32();
  reader.version = v;
  if (v > kControlPointVersion) throw file_version_error(v);
  // The noise block is read into a throwaway object just to move the reader past it.
  if (v > 1) {
    GaussNoiseDiagonal<> scratch;
    (void)scratch.read(reader);
  }
  const uint32_t count = reader.readUInt32();
  // The smallest control record adds up to 139 bytes, again tested before memory is allocated.
  reader.requireCount(count, kMinimalControlRecordBytes);
  points.resize(count);
  for (PointTrackControl& point : points) point.read(reader);
  // For these versions the flag is derived instead: a point is active if at least two of its
  // observations are calibrated in the given images.
  if (v < 4 && images != nullptr) {
    for (PointTrackControl& point : points) point.active = point.countCalibratedObservations(*images) > 1;
  }
}

void PointTrackControlVector::countObservationsPerImage(std::vector<int32_t>& histogram) const {
  for (const PointTrackControl& point : points) {
    for (const PointTrackObservation& o : point.observations) {
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < histogram.size())
        ++histogram[static_cast<std::size_t>(o.imageIndex)];
    }
  }
}

std::size_t PointTrackControlVector::countValid() const {
  return static_cast<std::size_t>(
      std::count_if(points.begin(), points.end(), [](const PointTrackControl& p) { return p.active; }));
}

// Linear search by point number, not by position. If a number occurs twice the first entry wins;
// -1 means it is absent.
int64_t PointTrackControlVector::indexOfNumber(uint64_t number) const {
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i].number == number) return static_cast<int64_t>(i);
  return -1;
}

// Counts kinds, not constraints, so the result is 0, 1 or 2: five usable scale constraints and no
// orientation constraint give 1. A constraint is usable when both its end points exist in this
// vector.
int PointTrackControlVector::usableConstraintKinds(const ScaleConstraintVector& scales,
                                                  const OrientationConstraintVector& orientations) const {
  const auto known = [this](uint64_t a, uint64_t b) { return indexOfNumber(a) >= 0 && indexOfNumber(b) >= 0; };
  int kinds = 0;
  for (const types::ScaleConstraint& s : scales)
    if (known(s.firstPoint, s.secondPoint)) {
      ++kinds;
      break;
    }
  for (const types::OrientationConstraint& o : orientations)
    if (known(o.firstPoint, o.secondPoint)) {
      ++kinds;
      break;
    }
  return kinds;
}

// ---------------------------------------------------------------------------------------------
// Match counting

namespace {

// Keeps the matrix symmetric by writing both directions, and adds rows up to the larger index.
// Indices must not be negative, since they are cast to unsigned. For a == b both lines hit the
// same cell, which grows by twice the increment.
inline void addPair(MatchCountMatrix& matrix, int32_t a, int32_t b, int32_t increment) {
  const auto needed = static_cast<std::size_t>(std::max(a, b)) + 1;
  if (matrix.size() < needed) matrix.resize(needed);
  matrix[static_cast<std::size_t>(a)][b] += increment;
  matrix[static_cast<std::size_t>(b)][a] += increment;
}

// Visits each unordered pair once, so a track with 4 valid observations adds 6 pairs.
template <class Observations>
void countPairs(const Observations& observations, MatchCountMatrix& matrix, int32_t increment) {
  const std::size_t n = observations.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t a = observations[i].imageIndex;
    if (a < 0) continue;  // an observation without an image has no row
    for (std::size_t j = i + 1; j < n; ++j) {
      const int32_t b = observations[j].imageIndex;
      if (b < 0) continue;
      addPair(matrix, a, b, increment);
    }
  }
}

}  // namespace

// Adds to the counts already in the matrix. Tracks with two observations do not count here, only
// those with three or more.
void countMatches(const PointTrackStructVector& tracks, MatchCountMatrix& matrix, const LoggerCallbacks& logger) {
  logger.log(15, "Compute number of matches.");
  for (const PointTrackStruct& track : tracks)
    if (track.observations.size() >= 3) countPairs(track.observations, matrix, 1);
}

void countMatches(const PointTrackVector& tracks, MatchCountMatrix& matrix, const LoggerCallbacks& logger) {
  logger.log(15, "Compute number of matches.");
  for (const PointTrack& track : tracks)
    if (track.observations.size() >= 3) countPairs(track.observations, matrix, 1);
}

// Longer tracks count for more: one with 5 observations adds 5 to each of its 10 pairs. There is
// no minimum of three, so a track with two observations adds 2 to its single pair.
void countMatchesByTrackLength(const PointTrackStructVector& tracks, MatchCountMatrix& matrix,
                               const LoggerCallbacks& logger) {
  logger.log(15, "Compute number of matches.");
  for (const PointTrackStruct& track : tracks)
    countPairs(track.observations, matrix, static_cast<int32_t>(track.observations.size()));
}

// ---------------------------------------------------------------------------------------------
// Track subsets

PointTrackVector extractTracksInImages(PointTrackVector& tracks, std::function<bool(int32_t)> inImage) {
  const auto seen = [&inImage](const PointTrack& track) {
    return std::any_of(track.observations.begin(), track.observations.end(),
                       [&inImage](const PointTrackObservation& o) { return inImage(o.imageIndex); });
  };
  // Tracks to extract go to the back, where they can be moved out and erased as one block. One
  // matching observation is enough. std::partition does not keep the order, so earlier track
  // indices are invalid afterwards.
  const auto split = std::partition(tracks.begin(), tracks.end(), [&](const PointTrack& t) { return !seen(t); });
  PointTrackVector extracted;
  extracted.reserve(static_cast<std::size_t>(tracks.end() - split));
  std::move(split, tracks.end(), std::back_inserter(extracted));
  tracks.erase(split, tracks.end());
  return extracted;
}

// Appends at the end, so extracting and merging back preserves the tracks but not their order.
void mergeTracks(PointTrackVector& extracted, PointTrackVector& tracks) {
  tracks.reserve(tracks.size() + extracted.size());
  tracks.insert(tracks.end(), std::make_move_iterator(extracted.begin()), std::make_move_iterator(extracted.end()));
  extracted.clear();
}

// Takes the selected tracks out of source for the lifetime of this object. The destructor puts
// them back, so source has to outlive it, and until then it holds only the remaining tracks.
TrackSubset::TrackSubset(const std::vector<double>& values, double threshold, PointTrackVector& source,
                         const LoggerCallbacks& logger)
    : source(source), logger(logger) {
  std::vector<char> selected(values.size(), 0);
  std::size_t selectedCount = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A value equal to the threshold does not select its image, and neither does NaN.
    if (values[i] > threshold) {
      selected[i] = 1;
      ++selectedCount;
    }
  }
  logger.log(10, "Using " + std::to_string(selectedCount) + " cams of " + std::to_string(values.size()) +
                      " for track subset");
  tracks = extractTracksInImages(source, [&selected](int32_t image) {
    return image >= 0 && static_cast<std::size_t>(image) < selected.size() && selected[static_cast<std::size_t>(image)];
  });
  logger.log(10, "Created subset with " + std::to_string(tracks.size()) + " tracks, " +
                      std::to_string(source.size()) + " remaining");
}

// Whatever tracks holds at this point goes back, including changes made to the subset in the
// meantime.
TrackSubset::~TrackSubset() {
  try {
    logger.log(10, "Merging subset of " + std::to_string(tracks.size()) + " tracks back into " +
                        std::to_string(source.size()));
  } catch (...) {
    // Logging must not stop the tracks from going back.
  }
  mergeTracks(tracks, source);
}

}  // namespace kwarel::calibration
