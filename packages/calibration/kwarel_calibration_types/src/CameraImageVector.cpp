/*
 * Stores, queries and edits a set of camera images together with their rigs and GPS bias. Reading
 * accepts older stream layouts and brings them to the current in-memory form, while writing
 * produces the newest one. Images refer to their rig and to the reference image of their capture
 * by index, so reordering images or rigs would break these links. assignRig rebuilds the links for
 * one rig, and excludeRigSecondaries and thinRigCaptures follow them to decide which secondary
 * images stay out of pairing.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/CameraStreamAdapters.h"

namespace kwarel::calibration {

namespace {
// Smallest stored image record without its camera: path count, geolocation, status byte,
// calibrated byte, position weight and the trailing int32.
constexpr uint64_t kMinimalImageRecordBytes = 4 + 24 + 1 + 1 + 8 + 4;
// Smallest stored rig: its name count and relative count.
constexpr uint64_t kMinimalRigRecordBytes = 8;
}  // namespace

bool CameraImageVector::read(BinReader& reader) {
  const int32_t v = reader.readInt32();
  // The reading constructor of CameraImage branches on reader.version, so it has to be set before
  // the first image is parsed.
  reader.version = v;
  if (v > kCameraImageVersion) throw file_version_error(v);

  if (v >= 2) {
    // From version 20 the bias comes ahead of the noise block. In version 19 a lone int32 is
    // skipped here and the bias follows the noise block and the defaults below. Versions 16 to 18
    // hold just a translation, and below 16 the bias member is left as it was.
    if (v >= 20) {
      bias.read(reader);
    } else if (v == 19) {
      (void)reader.readInt32();
    }
    // The noise block is read to advance the stream and then dropped.
    GaussNoiseDiagonal<> scratch;
    (void)scratch.read(reader);
    gpsOutlierProbability = v >= 17 ? reader.readDouble() : 0.0;
    gpsBiasReference = v >= 28 ? reader.readDouble() : 0.0;
  }
  if (v == 19) {
    bias.read(reader);
  } else if (v >= 16 && v <= 18) {
    Eigen::Vector3d translation;
    reader.readDoubles(translation.data(), 3);
    bias.setType(GeolocationBias::Translation);
    bias.setTranslation(translation);
  }

  images.clear();
  const uint32_t count = reader.readUInt32();
  // The count comes from the stream, so it is checked against the smallest possible record before
  // memory is reserved for it. At 42 bytes a record, 1000 images need at least 42000 bytes.
  reader.requireCount(count, kMinimalImageRecordBytes);
  images.reserve(count);
  // Records are appended in stream order, which keeps the stored rigReferenceImage indices
  // pointing at the right images.
  for (uint32_t i = 0; i < count; ++i) images.emplace_back(reader);

  rigs.clear();
  if (v >= 9) {
    const uint32_t rigCount = reader.readUInt32();
    reader.requireCount(rigCount, kMinimalRigRecordBytes);
    rigs.reserve(rigCount);
    for (uint32_t i = 0; i < rigCount; ++i) rigs.push_back(readRig(reader));
  }
  georeferenceStatus = v >= 22 ? reader.readInt32() : 2;
  if (v >= 29) {
    double angles[3];
    reader.readDoubles(angles, 3);
    imuRotation.setAngles(angles[0], angles[1], angles[2]);
    // This value has no field of its own in the stream, so it gets a fixed value whenever the
    // angles are loaded.
    imuOutlierProbability = 1e-8;
  }

  if (v < 8) {
    // Files before sensor ids: number the sensors by name in order of first appearance.
    std::map<std::string, uint64_t> idByName;
    for (CameraImage& image : images) {
      const std::string& name = image.camera->internals().name();
      auto found = idByName.find(name);
      // The size is taken before the insertion, so the names A, B, A get the ids 0, 1, 0.
      if (found == idByName.end()) found = idByName.emplace(name, idByName.size()).first;
      // setSensorId puts cloned internals in place of the ones name may refer to, so name must not
      // be used after this call.
      image.setSensorId(found->second);
    }
  }
  return true;
}

// The order here has to match the newest branches of read. The Cauchy loss scales and
// imuOutlierProbability are not written, so they do not survive a round trip.
void CameraImageVector::write(BinWriter& writer) const {
  writer.writeInt32(kCameraImageVersion);
  bias.write(writer);
  // read throws this block away, so a default one is enough to keep the layout.
  GaussNoiseDiagonal<>().write(writer);
  writer.writeDouble(gpsOutlierProbability);
  writer.writeDouble(gpsBiasReference);
  writer.writeUInt32(static_cast<uint32_t>(images.size()));
  for (const CameraImage& image : images) image.write(writer);
  writer.writeUInt32(static_cast<uint32_t>(rigs.size()));
  for (const CameraRig& rig : rigs) writeRig(rig, writer);
  writer.writeInt32(georeferenceStatus);
  const Eigen::Vector3d angles = imuRotation.angles();
  writer.writeDoubles(angles.data(), 3);
}

WriteResult CameraImageVector::writeFile(const std::string& path) const {
  BinWriter writer = BinWriter::create();
  if (!writer.open(path)) {
    // errno is saved at once because building the message can overwrite it.
    const int error = errno;
    return ResultError("Camera Images writing: Unable to write " + path + ": " + std::strerror(error));
  }
  try {
    write(writer);
  } catch (const std::exception& e) {
    const int error = errno;
    // Called after errno is saved, since cleaning up the partial output may change it.
    writer.abandon();
    return ResultError("Camera Images writing: Unable to write camera vector: " + std::string(e.what()) +
                              ": " + std::strerror(error));
  }
  // Success is reported only once close has succeeded too, as a failure there also means the file
  // was not fully written.
  if (!writer.close()) {
    const int error = errno;
    return ResultError("Camera Images writing: Unable to write " + path + ": " + std::strerror(error));
  }
  return boost::outcome_v2::success();
}

// ---------------------------------------------------------------------------------------------
// Counters and queries

namespace {
template <class Predicate>
std::size_t countIf(const std::vector<CameraImage>& images, Predicate predicate) {
  return static_cast<std::size_t>(std::count_if(images.begin(), images.end(), predicate));
}
}  // namespace

std::size_t CameraImageVector::countCalibrated() const {
  return countIf(images, [](const CameraImage& i) { return i.calibrated; });
}
std::size_t CameraImageVector::countCalibratedEnabled() const {
  return countIf(images, [](const CameraImage& i) { return i.isCalibratedAndEnabled(); });
}
std::size_t CameraImageVector::countCalibratedGeolocated() const {
  return countIf(images, [](const CameraImage& i) { return i.calibrated && i.hasGeolocation(); });
}
std::size_t CameraImageVector::countUsableGeolocated() const {
  return countIf(images, [](const CameraImage& i) { return i.hasUsableGeolocation(); });
}
std::size_t CameraImageVector::countEnabled() const {
  return countIf(images, [](const CameraImage& i) { return i.status == Enabled; });
}
// Together with countEnabledRigSecondaries this adds up to countEnabled, because the two split
// enabled images on isRigSecondary.
std::size_t CameraImageVector::countEnabledPrimary() const {
  return countIf(images, [](const CameraImage& i) { return i.status == Enabled && !i.isRigSecondary(); });
}
std::size_t CameraImageVector::countEnabledRigSecondaries() const {
  return countIf(images, [](const CameraImage& i) { return i.status == Enabled && i.isRigSecondary(); });
}
std::size_t CameraImageVector::countGeolocated() const {
  return countIf(images, [](const CameraImage& i) { return i.hasGeolocation(); });
}

// Stops at three, so 500 usable images give 3 and 2 give 2. It answers whether there are enough of
// them; countUsableGeolocated gives the full number.
std::size_t CameraImageVector::usableGeolocatedCount() const {
  std::size_t count = 0;
  for (const CameraImage& image : images) {
    if (image.hasUsableGeolocation() && ++count == 3) break;
  }
  return count;
}

std::vector<std::size_t> CameraImageVector::calibratedIndices() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].calibrated) out.push_back(i);
  return out;
}

std::vector<std::size_t> CameraImageVector::enabledIndices() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].status == Enabled) out.push_back(i);
  return out;
}

// Disabled and uncalibrated images count as well: one image with another shutter model is enough.
bool CameraImageVector::hasRollingShutter() const {
  return std::any_of(images.begin(), images.end(), [](const CameraImage& i) {
    return i.camera->externals().shutterModel() != static_cast<int32_t>(ShutterModel::GlobalShutter);
  });
}

// Compares the strings exactly, without normalizing the argument, and returns the first match or
// -1.
int64_t CameraImageVector::indexOfPath(const std::string& path) const {
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].path == path) return static_cast<int64_t>(i);
  return -1;
}

int32_t CameraImageVector::firstImageOfSensor(uint64_t id) const {
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].sensorId() == id) return static_cast<int32_t>(i);
  return -1;
}

std::vector<std::string> CameraImageVector::imagePaths() const {
  std::vector<std::string> out;
  out.reserve(images.size());
  for (const CameraImage& image : images) out.push_back(image.path);
  return out;
}

std::vector<uint64_t> CameraImageVector::imageIds() const {
  std::vector<uint64_t> out;
  out.reserve(images.size());
  for (const CameraImage& image : images) out.push_back(image.camera->imageId());
  return out;
}

// Both lists follow the image order, so entry k of one belongs to entry k of the other.
PathsAndImageIds CameraImageVector::pathsAndImageIds() const { return {imagePaths(), imageIds()}; }

std::vector<std::pair<std::string, uint64_t>> CameraImageVector::pathImageIdPairs() const {
  std::vector<std::pair<std::string, uint64_t>> out;
  out.reserve(images.size());
  for (const CameraImage& image : images) out.emplace_back(image.path, image.camera->imageId());
  return out;
}

std::map<uint64_t, std::shared_ptr<const AbstractCamera>> CameraImageVector::internalsById() const {
  std::map<uint64_t, std::shared_ptr<const AbstractCamera>> out;
  // The handles are shared, not cloned. When several images have the same sensor id, the last one
  // supplies the entry.
  for (const CameraImage& image : images) out[image.sensorId()] = image.camera->internalsHandle();
  return out;
}

// Unlike internalsById this returns independent clones, one for each sensor id, taken from the
// first image with that id and in order of first appearance.
std::vector<std::shared_ptr<AbstractCamera>> CameraImageVector::uniqueSensorClones() const {
  std::vector<std::shared_ptr<AbstractCamera>> out;
  std::set<uint64_t> seen;
  for (const CameraImage& image : images) {
    if (seen.insert(image.sensorId()).second) out.push_back(image.camera->internals().clone());
  }
  return out;
}

std::map<uint64_t, std::pair<int64_t, int64_t>> CameraImageVector::imageSizeBySensor() const {
  std::map<uint64_t, std::pair<int64_t, int64_t>> out;
  for (const CameraImage& image : images) {
    const AbstractCamera& internals = image.camera->internals();
    // emplace does not overwrite, so the first image of a sensor decides its size.
    out.emplace(image.sensorId(), std::make_pair<int64_t, int64_t>(internals.width(), internals.height()));
  }
  return out;
}

// The plain name is used unless an image with a different sensor id has the same name, in which
// case the display name tells them apart. The index is not range checked.
std::string CameraImageVector::sensorLabel(std::size_t index) const {
  const CameraImage& image = images[index];
  const std::string name = image.sensorName();
  const uint64_t id = image.sensorId();
  for (const CameraImage& other : images) {
    if (other.sensorId() != id && other.sensorName() == name) return image.sensorDisplayName();
  }
  return name;
}

// Returns the first match, or a value with all bits set if there is none, which callers must test
// before using it as an index. Passing -1 as rigCameraIndex finds the reference image itself when
// it stores its own index, as assignRig makes it do.
uint64_t CameraImageVector::findRigImage(int64_t referenceImage, int32_t rigCameraIndex) const {
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i].rigReferenceImage == referenceImage && images[i].rigCameraIndex == rigCameraIndex) return i;
  }
  return ~uint64_t{0};
}

std::vector<std::size_t> CameraImageVector::rigSecondaryIndices(int64_t referenceImage) const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A reference image can name itself as its reference, so it has to be skipped to leave just
    // the secondaries.
    if (static_cast<int64_t>(i) != referenceImage && images[i].rigReferenceImage == referenceImage) out.push_back(i);
  }
  return out;
}

// Two images belong to one capture when they lead to the same reference image. With reference 10
// and secondaries 11 and 12, the pairs (11, 12) and (10, 12) match, while two different reference
// images do not. An image outside a rig matches nothing, not even itself.
bool CameraImageVector::sameRigCapture(std::size_t i, std::size_t j) const {
  const CameraImage& a = images[i];
  const CameraImage& b = images[j];
  if (a.rigIndex == -1 || b.rigIndex == -1) return false;
  if (i == j) return true;
  if (a.rigCameraIndex != -1) {
    // A reference image stands for itself, so its own index j is compared instead of its stored
    // link.
    const int64_t referenceOfB = b.rigCameraIndex != -1 ? b.rigReferenceImage : static_cast<int64_t>(j);
    return referenceOfB == a.rigReferenceImage;
  }
  return b.rigCameraIndex != -1 && b.rigReferenceImage == static_cast<int64_t>(i);
}

// Derives the pose from the reference image's externals and the rig definition, not from the
// secondary's own externals. It expects a secondary image: an index of -1 for the reference or the
// rig turns into a huge value and makes at() throw.
RigPose CameraImageVector::rigSecondaryPose(std::size_t index) const {
  const CameraImage& image = images.at(index);
  const CameraImage& reference = images.at(static_cast<std::size_t>(image.rigReferenceImage));
  const CameraExternals& externals = reference.camera->externals();
  return rigs.at(static_cast<std::size_t>(image.rigIndex))
      .memberPose(static_cast<std::size_t>(image.rigCameraIndex), externals.rotation(), externals.position());
}

camera::CameraParameter CameraImageVector::cameraParameters(std::size_t index) const {
  const CameraImage& image = images[index];
  camera::CameraParameter parameter = image.camera->toCameraParameter();
  // Images outside a rig keep the rig fields as toCameraParameter left them.
  if (!rigs.empty() && image.rigIndex != -1) {
    if (image.rigCameraIndex == -1) {
      // The reference camera is the origin of the rig, so its offset and rotation are exactly
      // zero, with zero accuracy.
      parameter.sensor.rigRelativePosition = ValueWithAccuracy(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
      parameter.sensor.rigRelativeOrientation =
          ValueWithAccuracy(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
    } else {
      const RigRelative& relative = rigs.at(static_cast<std::size_t>(image.rigIndex))
                                        .relatives.at(static_cast<std::size_t>(image.rigCameraIndex));
      parameter.sensor.rigRelativePosition = ValueWithAccuracy(relative.translation, relative.translationAccuracy);
      parameter.sensor.rigRelativeOrientation =
          ValueWithAccuracy(relative.rotation.inverseAngles(), relative.rotationAccuracy);
    }
  }
  return parameter;
}

// Changes the rig definition and leaves the externals of the images alone; rigSecondaryPose picks
// up the new value on its next call. An index out of range throws, as in the setters below.
void CameraImageVector::setRigRelativeRotation(std::size_t rig, std::size_t relative, const Rotation& rotation) {
  rigs.at(rig).relatives.at(relative).rotation = rotation;
}

void CameraImageVector::setRigRelativeRotationTranslation(std::size_t rig, std::size_t relative,
                                                          const Rotation& rotation,
                                                          const Eigen::Vector3d& translation) {
  RigRelative& r = rigs.at(rig).relatives.at(relative);
  r.rotation = rotation;
  r.translation = translation;
}

void CameraImageVector::setRigRelativeRotationAccuracy(std::size_t rig, std::size_t relative,
                                                       const Eigen::Vector3d& accuracy) {
  rigs.at(rig).relatives.at(relative).rotationAccuracy = accuracy;
}

void CameraImageVector::setRigRelative(std::size_t rig, std::size_t relative, const Rotation& rotation,
                                       const Eigen::Vector3d& translation, const Eigen::Vector3d& rotationAccuracy,
                                       const Eigen::Vector3d& translationAccuracy) {
  RigRelative& r = rigs.at(rig).relatives.at(relative);
  r.rotation = rotation;
  r.translation = translation;
  r.rotationAccuracy = rotationAccuracy;
  r.translationAccuracy = translationAccuracy;
}

// Applies a new rig definition, possibly with another reference sensor, to the images of rig r.
// The first pass groups images into captures using the old links, and the second rewrites those
// links. They cannot be merged, because the grouping would then read links that were already
// replaced.
void CameraImageVector::assignRig(std::size_t r, const CameraRig& rigDefinition) {
  const auto rig = static_cast<int32_t>(r);
  // Captures: groups of image indices; the group's first entry is the first image met.
  std::vector<std::vector<std::size_t>> groups;
  auto groupOf = [&groups](std::size_t image) -> std::vector<std::size_t>* {
    for (auto& group : groups)
      if (std::find(group.begin(), group.end(), image) != group.end()) return &group;
    return nullptr;
  };
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i].rigIndex != rig) continue;
    const int32_t stored = static_cast<int32_t>(images[i].rigReferenceImage);
    // An image without a stored reference starts from itself. Other negative values become large
    // indices, which the range test in the second pass filters out.
    const std::size_t b = stored == -1 ? i : static_cast<std::size_t>(static_cast<uint32_t>(stored));
    std::vector<std::size_t>* group = groupOf(b);
    if (group == nullptr) {
      groups.push_back({i});
      // The reference joins the group right away, even if its turn comes later. For images 0 and 1
      // that both refer to 2, the group grows from {0, 2} to {0, 2, 1}, and reaching 2 adds
      // nothing.
      if (b != i) groups.back().push_back(b);
    } else if (b != i) {
      group->push_back(i);
    }
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i].rigIndex != rig) continue;
    if (images[i].sensorId() == rigDefinition.referenceSensorId) {
      // A reference image points to itself, which findRigImage and rigSecondaryIndices have to
      // reckon with.
      images[i].setRig(rig, -1, static_cast<int64_t>(i));
      continue;
    }
    std::vector<std::size_t>* group = groupOf(i);
    if (group == nullptr) continue;
    // The first image in the group with the new reference sensor becomes the link target. If there
    // is none, the image keeps its old rig fields.
    for (std::size_t entry : *group) {
      if (entry < images.size() && images[entry].sensorId() == rigDefinition.referenceSensorId) {
        images[i].setRig(rig, rigDefinition.relativeIndex(images[i].sensorId()), static_cast<int64_t>(entry));
        break;
      }
    }
  }
  // The slot must already exist, since at() does not append.
  rigs.at(r) = rigDefinition;
}

// Each enabled secondary's sensor and each rig's reference sensor needs an entry in
// processingTypes, or std::out_of_range is thrown.
void CameraImageVector::excludeRigSecondaries(const std::map<uint64_t, RigSecondaryProcType>& processingTypes,
                                              double fraction) {
  auto typeOf = [&processingTypes](uint64_t sensor) {
    auto found = processingTypes.find(sensor);
    if (found == processingTypes.end()) throw std::out_of_range("invalid map<K, T> key");
    return found->second;
  };
  for (CameraImage& image : images) {
    if (image.status == Enabled && image.isRigSecondary())
      image.excludedFromPairing = typeOf(image.sensorId()) == RigSecondaryProcType::none;
  }
  std::vector<int32_t> subsetRigs;
  for (std::size_t r = 0; r < rigs.size(); ++r) {
    if (typeOf(rigs[r].referenceSensorId) == RigSecondaryProcType::optRotRelWithSubset)
      subsetRigs.push_back(static_cast<int32_t>(r));
  }
  if (!subsetRigs.empty()) thinRigCaptures(subsetRigs, 1, fraction);
}

// Limits how many captures of a rig contribute secondaries to pairing, by flagging the secondaries
// of the captures that are not drawn. Reference images are not flagged.
void CameraImageVector::thinRigCaptures(const std::vector<int32_t>& rigIndices, int mode, double fraction) {
  // The fixed seed makes repeated runs on the same data choose the same captures with a given
  // standard library.
  std::mt19937 generator(4);
  fraction = std::clamp(fraction, 0.0, 1.0);
  std::map<int32_t, std::vector<std::size_t>> lists;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const CameraImage& image = images[i];
    // One enabled reference image stands for one capture, so secondaries are left out of the
    // lists.
    if (image.status != Enabled || image.rigIndex == -1 || image.rigCameraIndex != -1) continue;
    if (std::find(rigIndices.begin(), rigIndices.end(), image.rigIndex) == rigIndices.end()) continue;
    lists[image.rigIndex].push_back(i);
  }
  auto excludeSecondariesOf = [this](std::size_t reference) {
    for (std::size_t s : rigSecondaryIndices(static_cast<int64_t>(reference)))
      if (images[s].status == Enabled) images[s].excludedFromPairing = true;
  };
  auto shuffle = [&generator](auto& items) {
    // Fisher-Yates shuffle: k runs from the last position down to 1 and swaps with a position from
    // 0 to k. Lists with fewer than two items skip the loop.
    for (std::size_t k = items.size(); k-- > 1;) {
      std::uniform_int_distribution<std::size_t> draw(0, k);
      std::swap(items[k], items[draw(generator)]);
    }
  };
  // Rigs are visited in ascending index order and share one generator, so adding or removing a rig
  // can change the draw for the ones after it.
  for (auto& [rig, list] : lists) {
    (void)rig;
    if (list.size() <= 8) continue;
    if (mode == 1) {
      std::vector<std::pair<std::size_t, std::size_t>> pairs;
      // Neighbouring captures are kept or dropped as a pair. With an odd count the last capture
      // has no partner and keeps its secondaries.
      for (std::size_t k = 0; k + 1 < list.size(); k += 2) pairs.emplace_back(list[k], list[k + 1]);
      shuffle(pairs);
      // At least four pairs stay, matching the eight single captures of the other mode. With 20
      // captures and a fraction of 0.25, ceil(10 * 0.25) = 3 is raised to 4, so six pairs lose
      // their secondaries.
      const std::size_t keep = std::max<std::size_t>(
          4, static_cast<std::size_t>(std::ceil(static_cast<float>(pairs.size()) * static_cast<float>(fraction))));
      for (std::size_t k = keep; k < pairs.size(); ++k) {
        excludeSecondariesOf(pairs[k].first);
        excludeSecondariesOf(pairs[k].second);
      }
    } else {
      shuffle(list);
      const std::size_t keep = std::max<std::size_t>(
          8, static_cast<std::size_t>(std::ceil(static_cast<float>(list.size()) * static_cast<float>(fraction))));
      for (std::size_t k = keep; k < list.size(); ++k) excludeSecondariesOf(list[k]);
    }
  }
}

bool CameraImageVector::computeGeolocationBias(int32_t type, const LoggerCallbacks& logger) {
  // At least three calibrated images with a geolocation are required; otherwise the bias is left
  // untouched.
  if (countCalibratedGeolocated() <= 2) return false;
  {
    std::ostringstream line;
    line << "Compute bias transform on gps with type " << type << ".";
    logger.log(20, line.str());
  }
  {
    std::ostringstream line;
    // Logs the bias as it was before this estimation.
    line << "GPS bias: " << bias << " outlier probability: " << gpsOutlierProbability;
    logger.log(20, line.str());
  }
  // Entry k of each vector comes from the same image, so they must be filled together.
  std::vector<Eigen::Vector3d> geolocations, positions, angles, accuracies;
  std::vector<double> weights;
  for (const CameraImage& image : images) {
    if (!image.hasGeolocation() || !image.isCalibratedAndEnabled()) continue;
    geolocations.push_back(image.geolocation);
    positions.push_back(image.camera->externals().position());
    angles.push_back(image.camera->externals().rotation().angles());
    accuracies.push_back(image.geolocationAccuracy);
    weights.push_back(image.positionWeight);
  }
  // The type is set before estimating and is not restored if the estimation fails.
  bias.setType(type);
  const bool ok = type == GeolocationBias::LeverArm
                      ? bias.estimateLeverArm(geolocations, positions, angles, accuracies, weights)
                      : bias.estimate(geolocations, positions, angles, accuracies, weights);
  if (!ok) {
    logger.log(40, "computeNoiseDistribution : Unable to estimate bias transformation.");
    return false;
  }
  return true;
}

void CameraImageVector::setGpsCauchyLossScale(double x) {
  // Zero, negative and NaN values fail this test and clear the scale.
  if (x > 0) {
    gpsCauchyLossScale_ = x;
  } else {
    gpsCauchyLossScale_.reset();
  }
}

void CameraImageVector::setImuCauchyLossScale(double x) {
  // Same rule as for the GPS scale: a value that is not positive clears it.
  if (x > 0) {
    imuCauchyLossScale_ = x;
  } else {
    imuCauchyLossScale_.reset();
  }
}

// Measures the distance between successive qualifying images in index order, not between nearest
// neighbours. If images 0, 2 and 5 qualify, the distances are 0 to 2 and 2 to 5. heights is keyed
// by image index, and a missing entry for a measured image throws.
double CameraImageVector::medianCameraDistance(const std::unordered_map<std::size_t, double>& heights) const {
  auto qualifies = [this](std::size_t i) {
    const CameraImage& image = images[i];
    return image.status == Enabled && image.hasGeolocation() && !image.isRigSecondary();
  };
  auto heightOf = [&heights](std::size_t i) {
    auto found = heights.find(i);
    if (found == heights.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
  };
  std::vector<double> distances;
  // images.size() is not a valid index, so it marks that no qualifying image has been met yet.
  std::size_t previous = images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!qualifies(i)) continue;
    if (previous != images.size())
      distances.push_back(geolocationDistance(images[previous], images[i], heightOf(previous), heightOf(i)));
    previous = i;
  }
  // Five distances need six qualifying images; with fewer the result is 0.0, which callers must
  // treat as no answer.
  if (distances.size() < 5) return 0.0;
  // For an even count this picks the upper of the two middle values without averaging: 6 distances
  // give index 3. nth_element puts it in place without a full sort.
  const std::size_t middle = distances.size() / 2;
  std::nth_element(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(middle), distances.end());
  return distances[middle];
}

// The vertical part comes from the heights passed in, not from the geolocation's z. x, y and the
// heights must share one length unit for the result to mean anything.
double geolocationDistance(const CameraImage& a, const CameraImage& b, double heightA, double heightB) {
  const double dh = heightA - heightB;
  const double dx = a.geolocation.x() - b.geolocation.x();
  const double dy = a.geolocation.y() - b.geolocation.y();
  return std::sqrt(dh * dh + dx * dx + dy * dy);
}

// Grows the box in place, axis by axis. Callers must start min and max from a real point or from
// inverted extremes, because starting both at zero would pull the origin into the box.
void extendBounds(const Eigen::Vector3d& point, Eigen::Vector3d& min, Eigen::Vector3d& max) {
  min = min.cwiseMin(point);
  max = max.cwiseMax(point);
}

}  // namespace kwarel::calibration
