/*
 * Adds the residuals that tie the adjustment to knowledge beyond the image measurements: control
 * points, a held camera distance, and priors on lever arm, sensor parameters and rig translations.
 * Each adder builds a cost, registers it with the problem and puts the block it touches into an
 * elimination group, points in one and camera-side blocks in the other. The control-point model
 * also has a callback that turns the current residuals into new point weights, kept by the
 * constraint provider. The prior adders return the number of residuals they account for, while the
 * control-point model returns the number of points.
 */
#include "kwarel_calibration_bundle/ConstraintErrorModels.h"

#include <ceres/dynamic_autodiff_cost_function.h>

#include <set>
#include <stdexcept>

#include "kwarel_calibration_bundle/CostFunctions.h"
#include "bundleCollectionHelpers.h"

namespace kwarel::calibration::bundle {

namespace GCP {

// Evaluates the control-point residual at each track's current position and converts its inlier
// probability into a weight. Tracks without a control-point prior are passed over.
bool ProbabilityCallbackGCP::operator()(optimization::ErrorDistribution* distribution) {
  for (const auto& [id, track] : *tracks_) {
    CostFunctionGCP f;
    if (!provider_->controlPointPrior(id, f.measurement, f.mask)) continue;
    const double* blocks[1] = {track.parameters()};
    Eigen::VectorXd r(3);
    f(blocks, r.data());
    const double g = distribution->inlierProbability(r);
    // The square matches addToProblem(), which takes the root of a prior's weight: a probability
    // of 0.5 is stored as 0.25 and acts on the residual as 0.5 again.
    provider_->setControlPointWeight(id, g * g);
  }
  return false;
}

GCPErrorModel::GCPErrorModel(ITrackConstraintProvider* provider, TrackMap* tracks, double weight, double outlierFactor)
    : ErrorModel(weight), provider_(provider), tracks_(tracks), callback_(provider, tracks) {
  // The cube goes with the three residual components of a control point: weight 2 and factor 0.1
  // give a density of 0.8, while the smallest determinant is divided by 4.
  distribution_.setOutlierDensity(weight * weight * weight * outlierFactor);
  distribution_.noise.minDeterminant /= weight * weight;
}

void GCPErrorModel::setWeight(double x) {
  // Needs the old and the new weight together, so it has to run before the member is overwritten.
  // The loss is refreshed last, when both weight and distribution are final.
  rescaleForWeight("GCPErrorModel", weight, x, distribution_.noise.minDeterminant, distribution_, 3);
  weight = x;
  updateLoss();
}

// Adds one three-component residual block per control point, all of them sharing one loss holder.
int GCPErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  int count = 0;
  ceres::LossFunction* holder = nullptr;
  for (auto& [id, track] : *tracks_) {
    CostFunctionGCP f;
    if (!provider_->controlPointPrior(id, f.measurement, f.mask)) continue;
    // Derivatives are computed four at a time, so the three coordinates take a single pass. The
    // cost function owns the functor copy.
    auto* cost = new ceres::DynamicAutoDiffCostFunction<CostFunctionGCP, 4>(new CostFunctionGCP(f));
    cost->AddParameterBlock(3);
    cost->SetNumResiduals(3);
    // Created at the first control point, so that a problem without any does not leave a holder
    // behind that nobody owns.
    if (holder == nullptr) holder = wrapperHolder(*this);
    problem.addResidualBlock(cost, holder, group, std::sqrt(f.measurement.weight), track.parameters());
    ordering.AddElementToGroup(track.parameters(), kPointEliminationGroup);
    ++count;
  }
  residualCount = count;
  return count;
}

}  // namespace GCP


// Holds the distance between two cameras at its value at the time of the call, which fixes the
// scale of an otherwise free network. Returns false and adds nothing when there is no distance to
// hold.
bool addScaleFixConstraint(std::uint64_t first, std::uint64_t second, OptimExtType type, std::uint32_t totalResiduals,
                           CameraEntryMap& cameras, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  BundleCameraEntry& a = lookup(cameras, first);
  BundleCameraEntry& b = lookup(cameras, second);
  const double d0 = (b.camera.externals().position() - a.camera.externals().position()).norm();
  // Coinciding positions would give the gauge an infinite weight; a camera without an externals
  // block has no position to hold.
  if (!(d0 > 0.0) || a.externalsBlock == nullptr || b.externalsBlock == nullptr) return false;
  CostFunctionScaleFix f;
  f.distance = d0;
  // A position-only block starts with the centre; in the other layouts three angles come first.
  f.centreOffset = type == OptimExtType::Position ? 0 : 3;
  auto* cost = new ceres::DynamicAutoDiffCostFunction<CostFunctionScaleFix, 6>(new CostFunctionScaleFix(f));
  cost->AddParameterBlock(externalsBlockSize(a.camera, type));
  cost->AddParameterBlock(externalsBlockSize(b.camera, type));
  cost->SetNumResiduals(1);
  // The weight grows with the problem so that many image residuals do not drown the single
  // constraint: height 4000, distance 2 and 50000 residuals give 2000 * 50 = 100000.
  const double weight =
      static_cast<double>(b.camera.internals().height()) / d0 * (static_cast<double>(totalResiduals) * 0.001);
  problem.addResidualBlock(cost, nullptr, -1, weight, a.externalsBlock, b.externalsBlock);
  ordering.AddElementToGroup(a.externalsBlock, kCameraEliminationGroup);
  ordering.AddElementToGroup(b.externalsBlock, kCameraEliminationGroup);
  return true;
}

// A null provider counts as type 0, no optimisation. Type 2 is the one for which
// addRigRelativePriors() adds a prior.
int rigOptimisationType(const IRigProvider* rigs, std::uint64_t camera) {
  if (rigs == nullptr) return 0;
  const int type = rigs->relativeOptimisation(camera);
  if (type < 0 || type > 2) throw std::invalid_argument("Unknown rig optimization type.");
  return type;
}

namespace {
// With no inner loss this just multiplies the squared residual by weight squared, the same as
// scaling the residual by the weight: a weight of 3 gives a factor of 9.
ceres::LossFunction* priorLoss(double weight) { return new ceres::ScaledLoss(nullptr, weight * weight, ceres::TAKE_OWNERSHIP); }
}  // namespace

int addLeverArmPrior(const IExternalsBiasProvider& provider, const CameraEntryMap& cameras, BiasBlock& leverArm,
                     optimization::EMProblem& problem, ParameterOrdering& ordering, double weight) {
  // An empty lever-arm block has no data: a prior over it would hand the solver a null block.
  if (weight < 2.220446049250313e-16 || cameras.empty() || leverArm.size() == 0) return 0;
  Measurement3 prior;
  // The lever arm is one block for all cameras, so its prior is looked up under the first camera's
  // internals id.
  if (!provider.geoCorrectionPrior(cameras.begin()->second.camera.internals().id(), prior)) return 0;
  problem.addResidualBlock(new CostFunctionParameterPrior(prior.mean, prior.covariance.diagonal(), leverArm.size(), 0),
                           priorLoss(weight), -1, 1.0, std::vector<double*>{leverArm.data()});
  ordering.AddElementToGroup(leverArm.data(), kCameraEliminationGroup);
  return 3;
}

// Adds at most one prior per sensor group, taken through the group's first camera, and just for
// internals of type AllPrior.
int addSensorPriors(const ISensorPriorProvider& provider, const InternalsTypes& internalsTypes,
                    const CameraEntryMap& cameras, const SensorGrouping& sensors, optimization::EMProblem& problem,
                    ParameterOrdering& ordering, double weight) {
  int total = 0;
  for (const auto& [sensor, ids] : sensors) {
    if (ids.empty()) continue;
    const BundleCameraEntry& entry = lookup(cameras, ids.front());
    if (lookup(internalsTypes, entry.camera.internals().id()) != OptimIntType::AllPrior) continue;
    const int n = static_cast<int>(entry.camera.internals().parameters().size());
    MeasurementN prior;
    // A camera without an internals block has no parameters for the prior to pull.
    if (n <= 0 || entry.internalsBlock == nullptr || !provider.sensorPrior(sensor, prior)) continue;
    // The length of the covariance diagonal, which also holds if the matrix is not square.
    const Eigen::Index k = std::min(prior.covariance.rows(), prior.covariance.cols());
    problem.addResidualBlock(new CostFunctionParameterPrior(prior.mean, prior.covariance.diagonal().head(k), n, 0),
                             priorLoss(weight), -1, 1.0, std::vector<double*>{entry.internalsBlock});
    ordering.AddElementToGroup(entry.internalsBlock, kCameraEliminationGroup);
    total += n;
  }
  return total;
}

int addRigRelativePriors(const IRigProvider& rigs, const CameraEntryMap& cameras, optimization::EMProblem& problem,
                         ParameterOrdering& ordering, double weight) {
  if (!(weight > 0)) return 0;
  int total = 0;
  // Cameras can share one rig block. Without this set, the prior would be added once per camera
  // and its pull would grow with their number.
  std::set<double*> seen;
  for (const auto& [id, entry] : cameras) {
    if (entry.rigBlock == nullptr || !seen.insert(entry.rigBlock).second) continue;
    std::int64_t rig = 0, index = 0;
    if (!rigs.rigPosition(id, rig, index) || rigOptimisationType(&rigs, id) != 2) continue;
    std::vector<RigRelative> relatives;
    // A rig camera outside its rig's list has no translation to hold.
    if (!rigs.rigRelatives(static_cast<std::uint64_t>(rig), relatives) || index < 0 ||
        static_cast<std::size_t>(index) >= relatives.size())
      continue;
    const RigRelative& r = relatives[static_cast<std::size_t>(index)];
    // The block has six values and the prior starts at the fourth, so it holds the translation and
    // leaves the three angles free.
    problem.addResidualBlock(new CostFunctionParameterPrior(r.translation, r.translationAccuracy, 6, 3),
                             priorLoss(weight), -1, 1.0, std::vector<double*>{entry.rigBlock});
    ordering.AddElementToGroup(entry.rigBlock, kCameraEliminationGroup);
    total += 3;
  }
  return total;
}

}  // namespace kwarel::calibration::bundle
