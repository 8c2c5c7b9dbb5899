#include "kwarel_calibration_impl/ClusterRecords.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ios>
#include <stdexcept>

#include "kwarel_calibration_processing/ImageBlocks.h"
#include "kwarel_calibration_types/FailureMessages.h"
#include "sys/file/FileSystem.h"

namespace kwarel::calibration {

namespace {

constexpr const char* kStars = "***********************";

bool seenInTwoUsableImages(const PointTrackControl& point, const CameraImageVector& images) {
  return point.countCalibratedObservations(images) >= 2;
}

// The header counted over the images as they will be written.
ClusterSummary summarizeCluster(const CameraImageVector& images, const PointTrackVector& tracks,
                                const PointTrackControlVector& controls, bool constrained) {
  ClusterSummary header;
  for (const CameraImage& image : images.images) {
    if (!image.calibrated) continue;
    ++header.imageCount;
    header.geolocatedImageCount += image.hasUsableGeolocation();
  }
  for (const PointTrackControl& point : controls.points) {
    if (!seenInTwoUsableImages(point, images)) continue;
    ++header.mtpCount;
    header.gcpCount += point.type == GCP3D;
  }
  header.trackCount = tracks.size();
  header.constrained = constrained;
  return header;
}

}  // namespace

std::string clusterFileName(const std::string& prefix, int64_t index) {
  if (index < 0) throw std::logic_error("cluster count cannot be negative");
  std::string digits = std::to_string(index);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return prefix + "_" + digits + kClusterRecordExtension;
}

bool writeCameraTracks(const std::string& path, CameraImageVector images, const PointTrackVector& tracks,
                       const PointTrackControlVector& controls, bool constrained, const LoggerCallbacks& logger,
                       const std::vector<bool>& clusterMask) {
  if (!clusterMask.empty())
    for (std::size_t i = 0; i < images.size(); ++i)
      if (i >= clusterMask.size() || !clusterMask[i]) images[i].calibrated = false;
  return writeCameraTracksFile(path, images, tracks, controls, summarizeCluster(images, tracks, controls, constrained),
                               logger);
}

bool writeCameraTracksFile(const std::string& path, const CameraImageVector& images, const PointTrackVector& tracks,
                           const PointTrackControlVector& controls, const ClusterSummary& header,
                           const LoggerCallbacks& logger) {
  logger.log(20, kStars);
  logger.log(20, "Write camera tracks " + path);
  logger.log(20, "Write camera tracks " + std::to_string(header.imageCount) + " cams (" +
                     std::to_string(header.geolocatedImageCount) + " w/ geo), " + std::to_string(header.mtpCount) +
                     " MTPs, " + std::to_string(header.gcpCount) + " 3D GCPs, " + std::to_string(header.trackCount) +
                     " tracks");
  logger.log(20, kStars);
  BinWriter writer;
  if (!writer.open(path)) {
    logger.log(30, "Unable to write " + path + ": " + std::strerror(errno));
    return false;
  }
  try {
    writer.writeUInt32(static_cast<uint32_t>(header.imageCount));
    writer.writeUInt32(static_cast<uint32_t>(header.geolocatedImageCount));
    writer.writeUInt32(static_cast<uint32_t>(header.gcpCount));
    writer.writeUInt32(static_cast<uint32_t>(header.mtpCount));
    writer.writeUInt64(header.trackCount);
    writer.writeByte(header.constrained ? 1 : 0);
    images.write(writer);
    tracks.write(writer);
    controls.write(writer);
  } catch (const std::exception& e) {
    // A write that fails half-way (a full disk) leaves no truncated cluster file behind, and is
    // said and reported as a failure like a failed open, instead of a short file taken as written.
    writer.abandon();
    logger.log(30, "Unable to write " + path + ": " + e.what());
    return false;
  }
  // The data reach the file only when it is closed; a close that fails is a failed write too.
  if (!writer.close()) {
    logger.log(30, "Unable to write " + path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

void readCameraTracksHeader(CameraTracksHeader& header, BinReader& reader) {
  header.imageCount = reader.readUInt32();
  header.geolocatedImageCount = reader.readUInt32();
  header.gcpCount = reader.readUInt32();
  header.mtpCount = reader.readUInt32();
  header.trackCount = reader.readUInt64();
  header.constrained = reader.readByte() != 0;
}

bool readCameraTracks(const std::string& path, CameraImageVector& images, PointTrackVector& tracks,
                      PointTrackControlVector& controls, ClusterSummary& header, const LoggerCallbacks& logger) {
  BinReader reader;
  // The file loader returns false without a log line for a file it cannot open. Said here, or a
  // block file that cannot be opened would drop out of the georeferencing and the merging without
  // a word: its photos would be missing from the map and nothing in the log would say why.
  if (!reader.loadFile(path)) {
    logger.log(40, failure::readCameraTracks("cannot open " + path));
    return false;
  }
  images.clear();
  tracks.clear();
  try {
    readCameraTracksHeader(header, reader);
    images.read(reader);
    tracks.read(reader);
    controls.points.clear();
    controls.read(reader, &images);
  } catch (const std::ios_base::failure& e) {
    logger.log(40, failure::readCameraTracks(e.what()));
    return false;
  } catch (const std::runtime_error& e) {
    logger.log(40, failure::readCameraTracksInvalid(e.what()));
    return false;
  }
  return true;
}

void detectCameraBlocks(const PointTrackVector& tracks, const PointTrackControlVector& controls,
                        CameraImageVector& images, const LoggerCallbacks& logger) {
  const std::size_t n = images.size();
  const auto usable = [&](int64_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < n && images[static_cast<std::size_t>(i)].isCalibratedAndEnabled();
  };
  MatchCountMatrix pairs(n);
  for (const PointTrackControl& point : controls.points) {
    const auto& obs = point.observations;
    for (std::size_t i = 0; i < obs.size(); ++i)
      for (std::size_t j = i + 1; j < obs.size(); ++j) {
        if (obs[i].reprojectionWeight < 0.5 || obs[j].reprojectionWeight < 0.5) continue;
        if (!usable(obs[i].imageIndex) || !usable(obs[j].imageIndex)) continue;
        ++pairs[static_cast<std::size_t>(obs[i].imageIndex)][obs[j].imageIndex];
        ++pairs[static_cast<std::size_t>(obs[j].imageIndex)][obs[i].imageIndex];
      }
  }
  LoggerCallbacks quiet;
  tracks.computeNumberOfMatches(pairs, quiet);
  // A rig secondary stands for its capture's reference image.
  const auto reference = [&](std::size_t k) -> int64_t {
    const CameraImage& image = images[k];
    return image.isRigSecondary() ? image.rigReferenceImage : static_cast<int64_t>(k);
  };
  const std::unique_ptr<CameraBlockGraph> graph = CameraBlockGraph::create();
  for (std::size_t k = 0; k < n && k < pairs.size(); ++k) {
    if (!usable(static_cast<int64_t>(k))) continue;
    const int64_t rk = reference(k);
    if (!usable(rk)) continue;
    for (const auto& [j, count] : pairs[k]) {
      // The match counts may name an image the list no longer holds; it links nothing (and
      // indexing the list with it would read past its end).
      if (j < 0 || static_cast<std::size_t>(j) >= n) continue;
      const int64_t rj = reference(static_cast<std::size_t>(j));
      if (usable(rj)) graph->addLink(static_cast<int32_t>(rk), static_cast<int32_t>(rj));
    }
  }
  const auto trace = [&logger](const std::string& line) {
    // A caller that wants no detail lines sets no trace sink; calling an empty one would throw.
    if (logger.trace) logger.trace(line);
  };
  trace("Camera blocks detected : ");
  const auto& blocks = graph->blocks();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (const int32_t i : blocks[b]) {
      CameraImage& image = images[static_cast<std::size_t>(i)];
      image.setBlockIndex(static_cast<int32_t>(b));
      if (image.rigIndex != -1 && image.rigCameraIndex == -1)
        for (const std::size_t secondary : images.rigSecondaryIndices(i)) images[secondary].setBlockIndex(static_cast<int32_t>(b));
    }
    trace("block id : " + std::to_string(b));
    for (const int32_t i : blocks[b])
      trace("cam " + std::to_string(i) + " , " + images[static_cast<std::size_t>(i)].path + " , " +
                         std::to_string(images[static_cast<std::size_t>(i)].blockIndex));
  }
}

bool areGeolocationsWithin(std::size_t a, std::size_t b, double distance, const CameraImageVector& images) {
  // An index past the list names no image, so no geolocation: false, not a read past the end.
  if (a >= images.size() || b >= images.size()) return false;
  if (!images[a].hasGeolocation() || !images[b].hasGeolocation()) return false;
  return (images[a].geolocation - images[b].geolocation).norm() < distance;
}

std::vector<std::string> listClusterRecords(const std::string& folder, bool recursive) {
  std::vector<std::string> out;
  for (const sys::file::Path& path : sys::file::listFiles(sys::file::toPath(folder), kClusterRecordExtension, recursive))
    out.push_back(sys::file::toUtf8String(path));
  return out;
}

}  // namespace kwarel::calibration
