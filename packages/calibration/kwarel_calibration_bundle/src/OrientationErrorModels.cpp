/*
 * Ties camera rotations to measured ones through three-valued residuals over a camera's externals
 * block plus one offset and one bias block that the model's cameras share. The constructor sets
 * the noise limits and the optional Cauchy loss, addToProblem turns each usable prior into a Ceres
 * residual block, and the callback evaluates the residuals again to store a weight per camera.
 * Both paths build their functor with makeIMUFunctor, so solving and weighting rest on the same
 * measurement and angles.
 */
#include "kwarel_calibration_bundle/OrientationErrorModels.h"

#include <ceres/dynamic_autodiff_cost_function.h>

#include <stdexcept>

#include "bundleCollectionHelpers.h"

namespace kwarel::calibration::bundle {

// The two factors multiply. An inlier probability of 0.9 without a Cauchy loss gives 0.81; with a
// null loss and an outlier probability of 0 the weight stays 1.
double priorResidualWeight(const ceres::LossFunction* cauchy, double outlierProbability,
                           const optimization::ErrorDistribution& distribution, const Eigen::VectorXd& residual) {
  double weight = 1.0;
  if (cauchy != nullptr) weight = cauchyWeight(*cauchy, residual.squaredNorm());
  if (outlierProbability > 0) {
    const double p = distribution.inlierProbability(residual);
    weight *= p * p;
  }
  return weight;
}

namespace IMU {

CostFunctionIMU makeIMUFunctor(const Measurement3& m, const bool* absolute, const BundleCameraEntry& entry,
                               OptimExtType type) {
  CostFunctionIMU f;
  f.measurement = m;
  f.absoluteResiduals = absolute;
  f.storedAngles = type == OptimExtType::Position;
  f.cameraAngles = entry.camera.externals().rotation().angles();
  return f;
}

bool ProbabilityCallbackIMU::operator()(optimization::ErrorDistribution* distribution) {
  const auto scale = priors_->imuCauchyScale();
  const std::unique_ptr<ceres::CauchyLoss> cauchy = scale ? std::make_unique<ceres::CauchyLoss>(*scale) : nullptr;
  const double outlier = priors_->imuOutlierProbability();
  for (const auto& [id, entry] : *cameras_) {
    if (entry.externalsBlock == nullptr) continue;
    Measurement3 m;
    if (!priors_->rotationPrior(id, m)) continue;
    const CostFunctionIMU f = makeIMUFunctor(m, nullptr, entry, extType_);
    // Same order as the parameter blocks declared in addToProblem: externals, offset, bias. The
    // functor tells them apart by position alone.
    const double* blocks[3] = {entry.externalsBlock, offset_->data(), bias_->data()};
    Eigen::VectorXd r(3);
    f(blocks, r.data());
    priors_->setRotationWeight(id, priorResidualWeight(cauchy.get(), outlier, *distribution, r));
  }
  return false;
}

IMUErrorModel::IMUErrorModel(std::vector<std::uint64_t> cameraIds, OptimExtType extType, CameraEntryMap* cameras,
                             BiasBlock* bias, BiasBlock* offset, double weight, IExternalsPriorProvider* priors)
    : ErrorModel(weight),
      cameras_(cameras),
      cameraIds_(std::move(cameraIds)),
      extType_(extType),
      bias_(bias),
      offset_(offset),
      priors_(priors),
      callback_(priors, cameras, extType, bias, offset) {
  // Both limits follow the weight: at weight 2 the smallest determinant is a quarter of its value
  // at weight 1, and the outlier density is eight times the outlier probability.
  distribution_.noise.minDeterminant = 2.8265990297350286e-17 / (weight * weight);
  distribution_.noise.maxDeterminant = 1e256;
  distribution_.setOutlierDensity(priors_->imuOutlierProbability() * weight * weight * weight);
  if (const auto c = priors_->imuCauchyScale()) {
    loss = std::make_shared<ceres::CauchyLoss>(*c);
    updateLoss();
  }
}

void IMUErrorModel::setWeight(double x) {
  rescaleForWeight("IMUErrorModel", weight, x, distribution_.noise.minDeterminant, distribution_, 3);
  weight = x;
  updateLoss();
}

int IMUErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  const auto scale = priors_->imuCauchyScale();
  // Tested ahead of the early return below, so this combination throws even when the weight is
  // zero.
  if (scale && priors_->imuOutlierProbability() > 0)
    throw std::invalid_argument("we don't support Cauchy loss and EM at the same time for IMU");
  if (weight < 2.220446049250313e-16 || extType_ == OptimExtType::None) return 0;
  ceres::LossFunction* holder = nullptr;
  int count = 0;
  for (const std::uint64_t id : cameraIds_) {
    Measurement3 m;
    if (!priors_->rotationPrior(id, m)) continue;
    BundleCameraEntry& entry = lookup(*cameras_, id);
    // A fixed camera has no pose block; handing Ceres a null block would abort the whole solve.
    if (entry.externalsBlock == nullptr) continue;
    auto* cost = new ceres::DynamicAutoDiffCostFunction<CostFunctionIMU, 4>(
        new CostFunctionIMU(makeIMUFunctor(m, &absoluteResiduals, entry, extType_)));
    // Ceres matches sizes to pointers by position, so these three calls must keep the order of the
    // blocks vector below.
    cost->AddParameterBlock(externalsBlockSize(entry.camera, extType_));
    cost->AddParameterBlock(offset_->size());
    cost->AddParameterBlock(bias_->size());
    cost->SetNumResiduals(3);
    const std::vector<double*> blocks{entry.externalsBlock, offset_->data(), bias_->data()};
    for (double* b : blocks) ordering.AddElementToGroup(b, kCameraEliminationGroup);
    // Requested at the first usable camera and shared by the later ones; a model without usable
    // priors asks for no wrapper.
    if (holder == nullptr) holder = wrapperHolder(*this);
    // Without a Cauchy scale a prior weight of 4 is passed on as 2; with one, the factor is 1 and
    // the prior's own weight plays no part.
    problem.addResidualBlock(cost, holder, group, scale ? 1.0 : std::sqrt(m.weight), blocks);
    ++count;
  }
  residualCount = count;
  return count;
}

}  // namespace IMU

}  // namespace kwarel::calibration::bundle
