/*
 * Ties camera positions to measured ones through a lever arm and a bias block that the cameras
 * share. GPSErrorModel adds the residuals, ProbabilityCallbackGPS turns the current residuals into
 * weights for the priors, and BiasUpdateCallBack writes the solved bias, lever arm and boresight
 * back to the provider. hasWrongMeasurement refits the noise of a GPS or IMU group in absolute
 * units and compares it with a threshold.
 */
#include "kwarel_calibration_bundle/GPSErrorModel.h"

#include <ceres/dynamic_autodiff_cost_function.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/OrientationErrorModels.h"
#include "bundleCollectionHelpers.h"

namespace kwarel::calibration::bundle {
namespace GPS {
namespace {

// The flag is kept as a pointer, so switching the model's absoluteResiduals later also affects
// cost functions already in the problem. The angles are copied from the camera at the time of the
// call.
CostFunctionGPS makeFunctor(const Measurement3& m, const bool* absolute, const BundleCameraEntry& entry,
                            OptimExtType type) {
  CostFunctionGPS f;
  f.measurement = m;
  f.absoluteResiduals = absolute;
  f.centreOnly = type == OptimExtType::Position;
  f.storedAngles = entry.camera.externals().rotation().angles();
  return f;
}

}  // namespace

bool ProbabilityCallbackGPS::operator()(optimization::ErrorDistribution* distribution) {
  const std::optional<double> cauchyScale = priors_->gpsCauchyLossScale();
  const double outlier = priors_->gpsOutlierProbability();
  // Stays null when no Cauchy scale is configured, and is passed on as such to
  // priorResidualWeight.
  std::unique_ptr<ceres::CauchyLoss> cauchy = cauchyScale ? std::make_unique<ceres::CauchyLoss>(*cauchyScale) : nullptr;
  for (const auto& [id, entry] : *cameras_) {
    if (entry.externalsBlock == nullptr) continue;
    Measurement3 m;
    if (!priors_->positionPrior(id, m)) continue;
    const CostFunctionGPS f = makeFunctor(m, nullptr, entry, extType_);
    // The order pose, lever arm, bias has to match the parameter blocks in addToProblem, since the
    // same functor reads them by position.
    const double* blocks[3] = {entry.externalsBlock, leverArm_->data(), bias_->data()};
    double r[3];
    f(blocks, r);
    const Eigen::VectorXd residual = Eigen::Map<const Eigen::Vector3d>(r);
    priors_->setPositionWeight(id, priorResidualWeight(cauchy.get(), outlier, *distribution, residual));
  }
  return false;
}

GPSErrorModel::GPSErrorModel(std::vector<std::uint64_t> cameraIds, OptimExtType extType, CameraEntryMap* cameras,
                             BiasBlock* bias, BiasBlock* leverArm, double weight, IExternalsPriorProvider* priors,
                             IExternalsBiasProvider* biasProvider)
    : ErrorModel(weight),
      cameras_(cameras),
      cameraIds_(std::move(cameraIds)),
      extType_(extType),
      bias_(bias),
      leverArm_(leverArm),
      priors_(priors),
      biasProvider_(biasProvider),
      callback_(priors, cameras, extType, bias, leverArm) {
  // The bound follows the inverse square of the weight, as in rescaleForWeight: weight 10 gives
  // 1e-14. The density follows the cube, so weight 2 multiplies the probability by 8; setWeight
  // passes power 3 to keep this relation.
  distribution_.noise.minDeterminant = 1e-12 / (weight * weight);
  distribution_.noise.maxDeterminant = 1e256;
  distribution_.setOutlierDensity(priors_->gpsOutlierProbability() * weight * weight * weight);
  if (const auto c = priors_->gpsCauchyLossScale()) {
    // Assigning loss alone would leave the wrapper on the loss set by the base constructor, so
    // updateLoss has to follow.
    loss = std::make_shared<ceres::CauchyLoss>(*c);
    updateLoss();
  }
}

void GPSErrorModel::setWeight(double x) {
  // Must run before weight is overwritten, because it needs both the old and the new value. A new
  // weight of 0.0 throws here, with the model still unchanged.
  rescaleForWeight("GPSErrorModel", weight, x, distribution_.noise.minDeterminant, distribution_, 3);
  weight = x;
  updateLoss();
}

int GPSErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  const std::optional<double> cauchyScale = priors_->gpsCauchyLossScale();
  if (cauchyScale && priors_->gpsOutlierProbability() > 0)
    throw std::invalid_argument("we don't support Cauchy loss and EM at the same time for GPS");
  // Written as a negation so that a NaN weight is turned away along with zero and negative ones.
  // Without the camera centre among the optimised values there is nothing to add.
  if (!(weight > 0) || extType_ == OptimExtType::None || extType_ == OptimExtType::Orientation) return 0;
  ceres::LossFunction* holder = wrapperHolder(*this);
  bool holderUsed = false;
  bool barrierHandled = false;
  int count = 0;
  for (const std::uint64_t id : cameraIds_) {
    Measurement3 m;
    if (!priors_->positionPrior(id, m)) continue;
    BundleCameraEntry& entry = lookup(*cameras_, id);
    // A camera held fixed has no pose block: handing the solver a null block would crash the run.
    if (entry.externalsBlock == nullptr) continue;
    // The block sizes are known only at run time, so the dynamic variant is used; it evaluates
    // derivatives for four parameters per pass. The cost function owns the functor.
    auto* cost = new ceres::DynamicAutoDiffCostFunction<CostFunctionGPS, 4>(
        new CostFunctionGPS(makeFunctor(m, &absoluteResiduals, entry, extType_)));
    cost->AddParameterBlock(externalsBlockSize(entry.camera, extType_));
    cost->AddParameterBlock(leverArm_->size());
    cost->AddParameterBlock(bias_->size());
    cost->SetNumResiduals(3);
    const std::vector<double*> blocks{entry.externalsBlock, leverArm_->data(), bias_->data()};
    // The lever arm and bias blocks come round again for each camera; adding a block to the group
    // it is already in changes nothing.
    for (double* b : blocks) ordering.AddElementToGroup(b, kCameraEliminationGroup);
    // With a Cauchy loss the residual starts at 1; otherwise the prior's weight enters as its
    // root, so 0.25 gives 0.5.
    const double initial = cauchyScale ? 1.0 : std::sqrt(m.weight);
    problem.addResidualBlock(cost, holder, group, initial, blocks);
    holderUsed = true;
    int mask = 0;
    // The lever arm block is shared, so its barrier is added at most once per call, at the first
    // camera whose mask has one of the three lowest bits set.
    if (biasProvider_ != nullptr && !barrierHandled &&
        biasProvider_->leverArmMask(entry.camera.internals().id(), mask) && (mask & 0x7) != 0) {
      barrierHandled = true;
      const int axes = commonCameraAxes(*cameras_);
      CostFunctionParameterBarrier::Bounds lower, upper;
      for (std::uint32_t i = 0; i < 3; ++i) {
        // Components whose axis is common to the cameras get no bounds. With axes = 5 (bits 0 and
        // 2), only component 1 is limited to -1..1.
        if ((axes & (1 << i)) != 0) continue;
        lower.emplace_back(i, -1.0);
        upper.emplace_back(i, 1.0);
      }
      if (!lower.empty()) {
        // The barrier goes in under group -1 with its own holder, and does not add to count.
        problem.addResidualBlock(new CostFunctionParameterBarrier(lower, upper, leverArm_->size()), wrapperHolder(*this), -1,
                                 1.0, std::vector<double*>{leverArm_->data()});
      }
    }
    ++count;
  }
  // A holder that was never passed to the problem has no other owner.
  if (!holderUsed) delete holder;
  residualCount = count;
  return count;
}

BiasUpdateCallBack::BiasUpdateCallBack(IExternalsBiasProvider* provider, const CameraEntryMap& cameras,
                                       BiasBlock* bias, BiasBlock* leverArm, BiasBlock* boresight)
    : provider_(provider), cameras_(cameras), bias_(bias), leverArm_(leverArm), boresight_(boresight) {
}

// Writes results per internals id, so cameras sharing one id store the same values again. The bias
// is checked for seven values before it is mapped, because the map reads exactly that many.
void BiasUpdateCallBack::operator()() {
  for (const auto& [id, entry] : cameras_) {
    const std::uint64_t s = entry.camera.internals().id();
    int mask = 0;
    if (provider_->biasMask(s, mask) && mask != 0) {
      if (bias_->size() != 7)
        throw std::runtime_error("parameters vector has incorrect size (7 expected rotation/translation/scale");
      provider_->setBias(s, RigidTransform::fromParameters(Eigen::Map<const Eigen::VectorXd>(
                                           bias_->values.data(), 7)));
    }
    // Cleared so that the bits of the bias mask cannot carry over into the lever arm test.
    mask = 0;
    if (provider_->leverArmMask(s, mask) && mask != 0) {
      const Rotation rotation(boresight_->values[0], boresight_->values[1], boresight_->values[2]);
      provider_->setLeverArm(
          s, RigidTransform(rotation, Eigen::Vector3d(leverArm_->values[0], leverArm_->values[1], leverArm_->values[2]),
                            1.0));
    }
  }
}

// Sets bit i when fewer than a tenth of the cameras, rounded, have axis i more than 15 degrees
// from the mean direction. For 20 cameras the limit is 2, so one deviating camera is tolerated;
// for 4 it rounds to 0 and no bit can be set.
int commonCameraAxes(const CameraEntryMap& cameras) {
  const std::size_t n = cameras.size();
  const auto limit = static_cast<std::size_t>(std::llround(0.1 * static_cast<double>(n)));
  int mask = 0;
  for (int i = 0; i < 3; ++i) {
    Eigen::Vector3d m = Eigen::Vector3d::Zero();
    for (const auto& [id, entry] : cameras)
      m += entry.camera.externals().rotation().matrix().col(i);  // row i of the world-to-camera matrix
    if (n > 0) m /= static_cast<double>(n);
    // A mean this short means that the directions largely cancel out, as with cameras facing
    // opposite ways, so there is no common axis to compare with.
    if (m.cwiseAbs().maxCoeff() <= 0.1) continue;
    if (m.squaredNorm() > 0) m.normalize();
    std::size_t count = 0;
    for (const auto& [id, entry] : cameras) {
      if (count >= limit) break;
      Eigen::Vector3d row = entry.camera.externals().rotation().matrix().col(i);
      if (row.squaredNorm() > 0) row.normalize();
      // Rounding can push the dot product of unit vectors just past 1, where acos would return
      // NaN; hence the clamp.
      if (std::acos(std::clamp(row.dot(m), -1.0, 1.0)) > 15.0 * M_PI / 180.0) ++count;
    }
    if (count < limit) mask |= 1 << i;
  }
  return mask;
}

}  // namespace GPS

namespace {

Eigen::Vector3d fittedVariances(GPS::GPSErrorModel& model) {
  return static_cast<GPS::GPSDistribution&>(*model.errorDistribution()).noise.variance;
}

Eigen::Vector3d fittedVariances(IMU::IMUErrorModel& model) { return model.distribution().noise.variance; }

}  // namespace

template <class Model>
bool hasWrongMeasurement(std::map<int, std::shared_ptr<common::ErrorModel>>& models, int group, double threshold,
                         optimization::EMProblem& problem, const LoggerCallbacks& logger) {
  // An unknown group number throws from at(), while a group of another model class yields a null
  // pointer.
  auto* model = dynamic_cast<Model*>(models.at(group).get());
  // A group of another class would be dereferenced as a null model and crash the run.
  if (model == nullptr) return false;
  // The noise is refitted in metres (or radians) with the group's residual weights set to one; the
  // problem puts the weights the group carries back afterwards.
  model->setAbsoluteResiduals(true);
  optimization::GroupStatistics stats;
  problem.estimateGroupNoise(group, 0.0, &stats, 0);
  // Copied by value, so the result does not depend on later changes to the model's distribution.
  const Eigen::Vector3d variances = fittedVariances(*model);
  model->setAbsoluteResiduals(false);
  const double largest = variances.maxCoeff();
  std::ostringstream text;
  text << "hasWrongMeasurement: group " << group << " absolute " << "True" << " max variance " << largest
       << " (variance threshold: " << threshold << ") \n"
       << "                     covariance diagonal: " << variances;
  logger.log(10, text.str());
  // The comparison is strict: a variance equal to the threshold is accepted.
  return threshold < largest;
}

// The template body is in a source file, so the model classes that other files may use have to be
// instantiated explicitly.
template bool hasWrongMeasurement<GPS::GPSErrorModel>(std::map<int, std::shared_ptr<common::ErrorModel>>&, int, double,
                                                      optimization::EMProblem&, const LoggerCallbacks&);
template bool hasWrongMeasurement<IMU::IMUErrorModel>(std::map<int, std::shared_ptr<common::ErrorModel>>&, int, double,
                                                      optimization::EMProblem&, const LoggerCallbacks&);

}  // namespace kwarel::calibration::bundle
