// Stored (work-file) and public forms of a calibrated camera.

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CalibrationTables.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/RollingShutter.h"

namespace kwarel {
namespace {

// read() looks for these tokens in the stored model name and write() appends them, so both must
// use the same strings.
const std::string kLinearSuffix = calibration::kRollingShutterLinearToken;
const std::string kImuSuffix = calibration::kRollingShutterImuToken;

// Byte 0 is the lowest, whatever the byte order of the machine: bytes 1, 2 and six zeros give
// 0x0201 = 513.
uint64_t littleEndian64(const unsigned char* bytes) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// First 8 bytes of a random version-4 UUID, read as a little-endian uint64 (records written
// before image ids were stored).
uint64_t randomImageId() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
  std::array<unsigned char, 16> uuid{};
  for (std::size_t i = 0; i < uuid.size(); i += 8) {
    const uint64_t word = generator();
    for (std::size_t k = 0; k < 8; ++k) uuid[i + k] = static_cast<unsigned char>(word >> (8 * k));
  }
  // Sets the UUID version and variant bits. Only byte 6 falls in the eight bytes returned, so bits
  // 52 to 55 of the id are 4 and the other 60 are random. Reading the same old record twice
  // therefore gives two different ids.
  uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0F) | 0x40);
  uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3F) | 0x80);
  return littleEndian64(uuid.data());
}

}  // namespace

// Reads one camera record in the layout of reader.version(), which must be set before the call.
// Fields are consumed strictly in stored order, so each version test has to take exactly the bytes
// that version holds, or all later fields shift. Bad sizes throw; the finished model is handed to
// internals_ in the last step.
void CalibCamera::read(CameraBinReader& reader) {
  const int32_t v = reader.version();
  if (v >= 33) {
    imageId_ = reader.readUInt64();
  } else if (v >= 30) {
    // These versions stored the whole 16-byte UUID. All 16 bytes must be consumed although only
    // the first eight form the id.
    std::array<unsigned char, 16> uuid{};
    reader.readBytes(uuid.data(), uuid.size());
    imageId_ = littleEndian64(uuid.data());
  } else {
    imageId_ = randomImageId();
  }

  const std::string name = reader.readString();
  const std::string secondName = v >= 12 ? reader.readString() : name;
  const std::string storedModel = reader.readString();

  if (storedModel.find(kLinearSuffix) != std::string::npos) {
    externals_ = std::make_unique<RollingShutterLinear>();
  } else if (storedModel.find(kImuSuffix) != std::string::npos) {
    externals_ = std::make_unique<RollingShutterLinearIMU>();
  } else {
    externals_ = std::make_unique<GlobalShutter>();
  }

  // The same name meant another model before version 18: four polynomial values with a free linear
  // term. Today's FisheyeCamera4 also has ten parameters, so the count cannot tell them apart and
  // the version must.
  const bool legacyFisheye4 = storedModel == "FisheyeCamera4" && v < 18;
  const bool legacyFisheye0 = storedModel == "FisheyeCamera0";
  std::string modelName;
  if (legacyFisheye4) {
    modelName = "FisheyeCamera3";
  } else if (legacyFisheye0) {
    modelName = "FisheyeCamera30";
  } else {
    // Cuts the shutter part off the stored name, since the factory is given the bare model name. A
    // name without it is used whole.
    const std::size_t cut = storedModel.rfind("RollingShutter");
    modelName = cut == std::string::npos ? storedModel : storedModel.substr(0, cut);
  }
  std::shared_ptr<AbstractCamera> model = AbstractCamera::createCamera(modelName);

  uint64_t sensorId = ~uint64_t{0};
  if (v >= 31) {
    sensorId = reader.readUInt64();
  } else if (v >= 8) {
    // The signed step extends the sign, so a stored -1 becomes all ones, the same value that
    // records before version 8 get by default.
    sensorId = static_cast<uint64_t>(static_cast<int64_t>(reader.readInt32()));
  }
  model->setNames(name, secondName);
  model->setId(sensorId);

  // Number of stored internal values, which for the two legacy models differs from the size of the
  // model created: 10 against 9 for FisheyeCamera3, and 6 against 8 for FisheyeCamera30. Internals
  // and pose follow each other as one run of doubles, so a wrong count would also shift the pose.
  const std::size_t ni = legacyFisheye4 ? 10 : legacyFisheye0 ? 6 : model->parameters().size();
  const auto ne = static_cast<std::size_t>(externals_->numberOfParameters());
  std::vector<double> values(ni + ne);
  reader.readDoubles(values.data(), values.size());

  if (legacyFisheye4 || legacyFisheye0) {
    auto& fisheye = dynamic_cast<FisheyeCamera&>(*model);
    if (legacyFisheye4) {
      // The old model had a free linear coefficient s; the current one fixes it at 1.
      double p0 = values[0], s = values[1], p2 = values[2], p3 = values[3];
      double c = values[4], d = values[5], e = values[6], f = values[7];
      // Dividing the polynomial by s makes its linear term 1, and multiplying the affine terms by
      // s keeps the pixels the same. With s = 2, p2 = 0.4 and c = 1000, the new values are 0.2 and
      // 2000, and c * p2 is 400 both times. The centre is not scaled. A near-zero s skips this to
      // avoid the division.
      if (std::abs(s) > 1e-12) {
        p0 /= s;
        p2 /= s;
        p3 /= s;
        c *= s;
        d *= s;
        e *= s;
        f *= s;
      }
      const double polynomial[3] = {p0, p2, p3};
      fisheye.setPolynomial(polynomial);
      fisheye.setAffine(c, d, e, f, values[8], values[9]);
    } else {
      // This record holds the affine values alone, in the order c, d, e, f, cx, cy. The polynomial
      // keeps the zeros of a new model, so the radius is proportional to the angle.
      fisheye.setAffine(values[0], values[1], values[2], values[3], values[4], values[5]);
    }
  } else {
    model->setParameters(values.data(), OptimIntType::All, true);
  }
  externals_->setParameters(values.data() + ni, OptimExtType::All, true);

  const int32_t width = reader.readInt32();
  if (width < 1) throw std::runtime_error("error reading camera: invalid width");
  const int32_t height = reader.readInt32();
  if (height < 1) throw std::runtime_error("error reading camera: invalid height");
  model->setSize(width, height);

  double pixelSize = 0.0;
  if (v >= 3) {
    pixelSize = reader.readDouble();
  } else {
    // Gives micrometres per pixel: a 36 mm wide sensor with 6000 columns gives 36 * 1000 / 6000 =
    // 6. The width was checked above, so it is at least 1 here. The second double is read only to
    // move past it.
    pixelSize = reader.readDouble() * 1000.0 / width;  // sensor width in millimetres
    (void)reader.readDouble();
  }
  // Written as a negated comparison so that not-a-number is refused as well as zero and negative
  // sizes.
  if (!(pixelSize > 0.0)) throw std::runtime_error("error reading camera: invalid pixel size");
  model->setPixelSize(pixelSize);

  model->readExtras(reader);
  if (legacyFisheye4 && v <= 3) {
    double ignored[4];
    reader.readDoubles(ignored, 4);
  }
  cloneInternals(internals_, model.get());
}

// Writes the layout that read() expects from version 33 on: 64-bit image and sensor ids and a
// stored pixel size. No version is written here, so the stream around the record has to carry one
// that selects those branches.
void CalibCamera::write(CameraBinWriter& writer) const {
  writer.writeUInt64(imageId_);
  writer.writeString(internals_->name());
  writer.writeString(internals_->secondName());
  std::string model = internals_->modelName();
  if (externals_->shutterModel() == static_cast<int32_t>(ShutterModel::RollingShutterLinear)) model += kLinearSuffix;
  if (externals_->shutterModel() == static_cast<int32_t>(ShutterModel::RollingShutterLinearIMU)) model += kImuSuffix;
  writer.writeString(model);
  writer.writeUInt64(internals_->id());
  std::vector<double> values(internals_->parameters());
  const double* pose = externals_->parameters();
  // Internals first, then pose, in one block, as read() splits them.
  values.insert(values.end(), pose, pose + externals_->numberOfParameters());
  writer.writeDoubles(values.data(), values.size());
  writer.writeInt32(internals_->width());
  writer.writeInt32(internals_->height());
  writer.writeDouble(internals_->pixelSize());
  internals_->writeExtras(writer);
}

// Converts to the public form, which can express a global shutter or a linear rolling shutter; any
// other shutter model throws. For the linear one, pose parameters 6 to 8 hold the half
// displacement.
camera::CameraParameter CalibCamera::toCameraParameter() const {
  camera::CameraParameter p;
  p.imageId = imageId_;
  p.sensor = toSensorDescription(*internals_);
  switch (externals_->shutterModel()) {
    case 0: p.shutter = camera::GlobalShutterParameters{}; break;
    case 1: {
      const double* v = externals_->parameters();
      p.shutter = camera::RollingShutterLinearParameters{Eigen::Vector3d(v[6], v[7], v[8])};
      break;
    }
    default:
      throw std::runtime_error(
          "IMU or General rolling shutter types unsupported as public camera::CameraParameter representation");
  }
  externals_->rotation().opkAngles(p.orientation.x(), p.orientation.y(), p.orientation.z());
  p.position = externals_->position();
  return p;
}

// Builds the pose object from the public values, the reverse of toCameraParameter(). Parameters 0
// to 2 are the angles, 3 to 5 the position and, for the linear shutter, 6 to 8 the half
// displacement. The public angles pass through Rotation because the parameters hold its omega, phi
// and kappa.
std::unique_ptr<CameraExternals> makeExternals(const camera::ShutterParameters& shutter,
                                               const Eigen::Vector3d& position, const Eigen::Vector3d& orientation) {
  if (shutter.valueless_by_exception()) throw std::bad_variant_access();
  std::unique_ptr<CameraExternals> externals;
  if (shutter.index() == 0) {
    externals = std::make_unique<GlobalShutter>();
  } else {
    const Eigen::Vector3d& d = std::get<1>(shutter).halfDisplacement;
    externals = std::make_unique<RollingShutterLinear>();
    // The displacement is set first, with zeros for the pose; done after the pose was filled in
    // below, this call would wipe it.
    const double values[9] = {0, 0, 0, 0, 0, 0, d.x(), d.y(), d.z()};
    externals->setParameters(values, OptimExtType::All, true);
  }
  Rotation rotation;
  rotation.setOpkAngles(orientation.x(), orientation.y(), orientation.z());
  double* p = externals->mutableParameters();
  p[0] = rotation.omega();
  p[1] = rotation.phi();
  p[2] = rotation.kappa();
  externals->updatePoseFromParameters();
  p[3] = position.x();
  p[4] = position.y();
  p[5] = position.z();
  externals->updatePoseFromParameters();
  return externals;
}

// The pose is built in the initialiser list; the sensor description then supplies the internals.
CalibCamera::CalibCamera(const camera::CameraParameter& parameter)
    : externals_(makeExternals(parameter.shutter, parameter.position, parameter.orientation)) {
  const std::shared_ptr<AbstractCamera> model = cameraFromSensorDescription(parameter.sensor);
  cloneInternals(internals_, model.get());
  imageId_ = parameter.imageId;
}

}  // namespace kwarel
