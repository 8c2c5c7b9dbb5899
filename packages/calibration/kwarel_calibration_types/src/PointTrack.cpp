/*
 * Stores tie points as tracks, each a 3D position with the image observations that see it, and
 * streams them in a fixed binary order. The add functions keep at most one observation per image,
 * while subset and equality tests compare observations by position and so expect both tracks
 * sorted by image index. Renumbering works in place when image indices change. Control tracks
 * extend the base record with surveyed data and are active when at least two calibrated, enabled
 * images see them. Two helpers convert a mark set to a track and carry the refined position and
 * weights back.
 */
#include "kwarel_calibration_types/PointTrack.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

// Depth goes last and is written only when hasDepth is set, so the record varies in length and the
// flag must come before it. The ray is not stored.
void PointTrackObservationBase::write(BinWriter& writer) const {
  writer.writeDoubles(pixel.data(), 2);
  writer.writeDouble(scale);
  writer.writeInt32(imageIndex);
  writer.writeInt32(featureId);
  writer.writeBool(hasDepth);
  if (hasDepth) writer.writeFloat(depth);
}

void PointTrackObservationBase::read(BinReader& reader) {
  reader.readDoubles(pixel.data(), 2);
  scale = reader.readDouble();
  imageIndex = reader.readInt32();
  featureId = reader.readInt32();
  hasDepth = reader.readByte() != 0;
  // Without the flag no depth bytes exist, and the member keeps its former value; test hasDepth
  // before using depth.
  if (hasDepth) depth = reader.readFloat();
  // The ray is not in the stream, so a reused object would otherwise keep the ray of its previous
  // pixel. It has to be computed again after reading.
  ray.setZero();
}

void PointTrackObservation::writeFull(BinWriter& writer) const {
  write(writer);
  writer.writeDouble(reprojectionWeight);
  writer.writeDouble(depthWeight);
}

// The weights follow the base record with its optional depth, so the base must be read first to
// find where they start.
void PointTrackObservation::readFull(BinReader& reader) {
  read(reader);
  reprojectionWeight = reader.readDouble();
  depthWeight = reader.readDouble();
}

std::ostream& operator<<(std::ostream& stream, const PointTrackObservationBase& o) {
  stream << "Point cam " << o.imageIndex << " feat " << o.featureId << " p2 " << o.pixel.x() << "," << o.pixel.y()
         << " p2h " << o.ray.x() << "," << o.ray.y() << "," << o.ray.z() << " scale " << o.scale << " depth ";
  if (o.hasDepth) {
    // snprintf gives six decimals whatever format the stream is set to. The longest finite float
    // needs a sign, 39 digits, a point and 6 decimals, 47 characters, so 64 is enough.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(o.depth));
    stream << buffer;
  } else {
    stream << ' ';
  }
  return stream;
}

std::ostream& operator<<(std::ostream& stream, const PointTrackObservation& o) {
  return stream << static_cast<const PointTrackObservationBase&>(o) << " reproj weight " << o.reprojectionWeight
                << ", depth weight " << o.depthWeight;
}

// Refuses a second observation in the same image and leaves the track as it was. The new one is
// appended, so image order may be lost until sortByImage runs.
bool PointTrack::addObservation(const PointTrackObservationBase& core) {
  if (hasObservationInImage(core.imageIndex)) return false;
  observations.emplace_back(core);
  return true;
}

bool PointTrack::addFullObservation(const PointTrackObservation& observation) {
  if (hasObservationInImage(observation.imageIndex)) return false;
  observations.push_back(observation);
  return true;
}

// Sorts the whole track, so observations appended out of order earlier fall into place too. A
// refused duplicate returns before the sort and leaves the order alone.
bool PointTrack::addFullObservationSorted(const PointTrackObservation& observation) {
  if (!addFullObservation(observation)) return false;
  sortByImage();
  return true;
}

void PointTrack::sortByImage() {
  std::sort(observations.begin(), observations.end(),
            [](const PointTrackObservation& a, const PointTrackObservation& b) { return a.imageIndex < b.imageIndex; });
}

bool PointTrack::hasObservationInImage(int32_t imageIndex) const {
  for (const PointTrackObservation& o : observations)
    if (o.imageIndex == imageIndex) return true;
  return false;
}

// On a miss, out is left unchanged, so the caller must check the result first.
bool PointTrack::findObservation(int32_t imageIndex, PointTrackObservation& out) const {
  for (const PointTrackObservation& o : observations) {
    if (o.imageIndex == imageIndex) {
      out = o;
      return true;
    }
  }
  return false;
}

// Merges two lists that must both be sorted by image index without repeats; unsorted input can
// miss shared images. With {1, 3, 5} against {3, 5}, 1 is skipped, 3 and 5 match, and common
// reaches 2, the size of other, so the result is true. An empty other is contained in any track.
bool PointTrack::containsImagesOf(const PointTrack& other) const {
  if (other.observations.size() > observations.size()) return false;
  std::size_t i = 0, j = 0, common = 0;
  while (i < observations.size() && j < other.observations.size()) {
    const int32_t a = observations[i].imageIndex;
    const int32_t b = other.observations[j].imageIndex;
    if (a < b) {
      ++i;
    } else if (b < a) {
      ++j;
    } else {
      ++common;
      ++i;
      ++j;
    }
  }
  return common == other.observations.size();
}

// Compares position by position, so {1, 2} and {2, 1} count as different; sort both tracks first.
bool PointTrack::sameImages(const PointTrack& other) const {
  if (observations.size() != other.observations.size()) return false;
  for (std::size_t i = 0; i < observations.size(); ++i)
    if (observations[i].imageIndex != other.observations[i].imageIndex) return false;
  return true;
}

bool PointTrack::sameFeatureIds(const PointTrack& other) const {
  if (observations.size() != other.observations.size()) return false;
  for (std::size_t i = 0; i < observations.size(); ++i)
    if (observations[i].featureId != other.observations[i].featureId) return false;
  return true;
}

// Maps each image index through newIndexOf and closes the gaps in one pass. With the table {4, -1,
// 2}, observations in images 0, 1, 2 become 4, 2 and the middle one goes. The result may be out of
// order, as here, so sort again before containsImagesOf or sameImages. Images stay unique only if
// the table gives distinct new indices.
void PointTrack::changeCamIndex(const std::vector<int32_t>& newIndexOf, const LoggerCallbacks& logger) {
  auto kept = observations.begin();
  for (auto o = observations.begin(); o != observations.end(); ++o) {
    const int32_t old = o->imageIndex;
    const int32_t renumbered =
        old >= 0 && static_cast<std::size_t>(old) < newIndexOf.size() ? newIndexOf[static_cast<std::size_t>(old)] : -1;
    // An observation whose image has no new index is dropped. Kept under its old (block) index it
    // would name whichever scene image now has that index: the merge triangulates and reweights it
    // with that other camera's pose, a wrong tie point that pulls the bundle's cameras off, and an old
    // index beyond the scene's images would be read past the camera list.
    if (renumbered == -1) {
      logger.log(10, "error changeCamIndex -1");
      continue;
    }
    o->imageIndex = renumbered;
    // kept trails o once something was dropped; until then both are equal and the test avoids
    // moving an element onto itself.
    if (kept != o) *kept = std::move(*o);
    ++kept;
  }
  observations.erase(kept, observations.end());
}

void PointTrack::swap(PointTrack& other) noexcept {
  using std::swap;
  swap(position, other.position);
  swap(error, other.error);
  swap(useInBundle, other.useInBundle);
  swap(id, other.id);
  if (this != &other) observations.swap(other.observations);
}

// The id, the error and the bundle flag are not part of this record. The three colour bytes are
// constant white and are skipped again by read, but they hold their place in the layout.
void PointTrack::write(BinWriter& writer) const {
  writer.writeDoubles(position.data(), 3);
  const uint8_t colour[3] = {255, 255, 255};
  writer.write(colour, 3);
  writer.writeUInt32(static_cast<uint32_t>(observations.size()));
  for (const PointTrackObservation& o : observations) o.writeFull(writer);
}

void PointTrack::read(BinReader& reader) {
  reader.readDoubles(position.data(), 3);
  uint8_t colour[3];
  reader.readBytes(colour, 3);
  const uint32_t count = reader.readUInt32();
  // The count comes from the stream, so it is checked against the shortest possible record before
  // resize allocates memory for it.
  reader.requireCount(count, kMinimalObservationRecordBytes);
  observations.resize(count);
  for (PointTrackObservation& o : observations) o.readFull(reader);
}

std::ostream& operator<<(std::ostream& stream, const PointTrack& track) {
  stream << "track index " << track.id << " p3 (" << track.position.x() << " " << track.position.y() << " "
         << track.position.z() << ") use in bundle " << static_cast<unsigned>(track.useInBundle)
         << " error: " << track.error << "\n";
  for (const PointTrackObservation& o : track.observations) stream << o << "\n";
  return stream;
}

std::size_t PointTrackControl::countCalibratedObservations(const CameraImageVector& images) const {
  std::size_t count = 0;
  for (const PointTrackObservation& o : observations) {
    // The range test must come before the lookup, since an observation may carry a negative index
    // or one beyond the list.
    if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < images.size() &&
        images[static_cast<std::size_t>(o.imageIndex)].isCalibratedAndEnabled())
      ++count;
  }
  return count;
}

// Two images are the least that can fix a point by intersecting rays. This replaces the active
// value loaded by read, so call it again when calibration or enabled states change.
void PointTrackControl::update(const CameraImageVector& images) { active = countCalibratedObservations(images) >= 2; }

void PointTrackControl::write(BinWriter& writer) const {
  PointTrack::write(writer);
  writer.writeDouble(weight);
  writer.writeDouble(error);
  // Fills a slot that read consumes and discards; removing it would shift all later fields.
  writer.writeDouble(-1.0);
  writer.writeDoubles(auxiliaryPosition.data(), 3);
  writer.writeDoubles(measuredPosition.data(), 3);
  writer.writeBool(measured);
  writer.writeDoubles(referencePosition.data(), 3);
  writer.writeBool(active);
  writer.writeDoubles(accuracy.data(), 3);
  writer.writeString(label);
  writer.writeUInt32(static_cast<uint32_t>(number));
  writer.writeInt32(type);
}

// Must mirror the order in write. Version 3 added measured, version 4 the reference position and
// active; older streams lack those bytes, so the fields get defaults instead of being read.
void PointTrackControl::read(BinReader& reader) {
  const int32_t v = reader.version;
  PointTrack::read(reader);
  weight = reader.readDouble();
  error = reader.readDouble();
  (void)reader.readDouble();
  reader.readDoubles(auxiliaryPosition.data(), 3);
  reader.readDoubles(measuredPosition.data(), 3);
  measured = v >= 3 ? reader.readBool() : false;
  if (v >= 4) {
    reader.readDoubles(referencePosition.data(), 3);
    active = reader.readBool();
  } else {
    referencePosition.setZero();
    active = false;
  }
  reader.readDoubles(accuracy.data(), 3);
  label = reader.readString();
  number = reader.readUInt32();
  type = static_cast<GCPType>(reader.readInt32());
  // Done after the base read has filled the observations, so the scales of control points pass
  // through clampMarkScale on loading.
  for (PointTrackObservation& o : observations) o.scale = clampMarkScale(o.scale);
}

// Copies marks one for one in their order, without the duplicate test of the add functions,
// because takePointAndWeights pairs them again by position. The inlier value travels as the
// reprojection weight.
PointTrack marksAsTrack(const ImageMarkSet& itp) {
  PointTrack track;
  track.position = itp.position;
  track.observations.reserve(itp.size());
  for (const ImageMark& mark : itp) {
    PointTrackObservation o;
    o.pixel = mark.pixel;
    o.ray = mark.ray;
    o.scale = mark.scale;
    o.imageIndex = mark.imageIndex;
    o.featureId = mark.featureId;
    o.reprojectionWeight = mark.inlier;
    track.observations.push_back(o);
  }
  return track;
}

// The track must still hold its observations in the order marksAsTrack gave them, at least one per
// mark. Sorting or dropping any in between would put weights on the wrong marks.
void takePointAndWeights(ImageMarkSet& itp, const PointTrack& track) {
  itp.position = track.position;
  std::size_t k = 0;
  for (ImageMark& mark : itp) mark.inlier = track.observations[k++].reprojectionWeight;
}

}  // namespace kwarel::calibration
