#pragma once

// The problem record of one mesh bundle adjustment: the Ceres problem with every cost function,
// functor record, loss and manifold handed to it, and the operations that fill it.

#include "graph/ImageGraph.h"
#include "bundle/MeshBundleSettings.h"
#include "bundle/SwitchableLoss.h"
#include "bundle/meshBundleFunctors.h"
#include "bundle/meshOptimization.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corv::bundle {

// Only the problem set-up creates the priors.
namespace {

// Priors, added without a loss.

// Holds a face level: w (z0 - z1, z1 - z2, z2 - z0). Blocks: z0, z1, z2.
struct HorizontalPrior {
    double w;
    template <typename T>
    bool operator()(const T* z0, const T* z1, const T* z2, T* residuals) const
    {
        residuals[0] = w * (*z0 - *z1);
        residuals[1] = w * (*z1 - *z2);
        residuals[2] = w * (*z2 - *z0);
        return true;
    }
};

// HorizontalPrior over one block of three corner heights.
struct HorizontalPriorDisconnected {
    double w;
    template <typename T>
    bool operator()(const T* heights, T* residuals) const
    {
        return HorizontalPrior{w}(heights, heights + 1, heights + 2, residuals);
    }
};

// The camera heights' share of the location prior weight: a multiple of the horizontal one. The
// matches leave a block free to bend (a lens the model does not describe exactly, flight lines
// tilting against each other); the bend shows in the camera heights, so the flight's altitudes must
// hold them level, while the horizontal priors only pull each camera towards its GPS fix. Much
// firmer than this and the edge cameras of a small block keep too few inliers to stay enabled.
constexpr double kHeightPriorScale = 3.0;

// w (prior - centre), per axis. Block: the centre (3).
struct LocationPrior {
    Eigen::Vector3d P;
    double w;
    // Each axis's share of the weight; the set-up scales the height by kHeightPriorScale. With one
    // weight for all axes the matches bent a free block into a bowl (edge cameras looking inwards)
    // and the map came out misplaced: the beach flight's photo centres lay 0.94 m (rms) from where
    // their viewing axes meet the ground instead of 0.55 m; the camera heights hold it level.
    Eigen::Vector3d axisWeights = Eigen::Vector3d::Ones();
    template <typename T>
    bool operator()(const T* centre, T* residuals) const
    {
        for (int k = 0; k < 3; ++k) residuals[k] = w * axisWeights[k] * (P[k] - centre[k]);
        return true;
    }
};

// w (prior height - height). Block: the centre's height (1).
struct ZLocationPrior {
    double zp;
    double w;
    template <typename T>
    bool operator()(const T* height, T* residuals) const
    {
        residuals[0] = w * (zp - *height);
        return true;
    }
};

} // namespace

using FixedCameraSet = std::set<std::uint64_t>;

namespace detail {

// Records and cost functions are handed to Ceres by address: a vector is reserved once for its
// final count and must never reallocate while the problem exists.
template <class Vector>
void reserveAtLeast(Vector& vector, std::size_t n)
{
    if (vector.capacity() < n) vector.reserve(n);
}

template <class Vector, class... Args>
auto& appendInPlace(Vector& vector, Args&&... args)
{
    if (vector.size() == vector.capacity()) throw std::logic_error("cannot resize");
    return vector.emplace_back(std::forward<Args>(args)...);
}

// A functor record and its cost function, side by side in two reserved vectors.
template <class Functor, class Cost>
Cost& appendCost(std::vector<Functor>& functors, std::vector<Cost>& costs, Functor functor)
{
    if (costs.size() == costs.capacity()) throw std::logic_error("cannot resize");
    Functor& record = appendInPlace(functors, std::move(functor));
    return costs.emplace_back(&record, ceres::DO_NOT_TAKE_OWNERSHIP);
}

inline double* heightBlock(Eigen::Vector3d* vertex) { return vertex->data() + 2; }

} // namespace detail

// Face costs of one kind: functor records, their cost functions and the loss of all of them, which
// the driver switches to Huber or Tukey before solving.
template <class Functor, class Cost>
struct FaceCostGroup {
    std::vector<Functor> functors;
    std::vector<Cost> costFunctions;
    SwitchableLossFunction loss;

    void reserve(std::size_t n)
    {
        detail::reserveAtLeast(functors, n);
        detail::reserveAtLeast(costFunctions, n);
    }

    Cost& append(Functor functor) { return detail::appendCost(functors, costFunctions, std::move(functor)); }
};

struct FixedPosePlaneCosts : FaceCostGroup<FixedPosePlaneError, ceres::AutoDiffCostFunction<FixedPosePlaneError, 3, 1, 1, 1>> {
    // The fixed poses are read once: the bearings are turned into the world here.
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({i->position, j->position, i->rotation.coeffs(), j->rotation.coeffs(), bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, detail::heightBlock(v0), detail::heightBlock(v1), detail::heightBlock(v2));
    }
};

struct FixedLocationPixelCosts
    : FaceCostGroup<FixedLocationPixelError, ceres::AutoDiffCostFunction<FixedLocationPixelError, 4, 4, 4, 1, 1, 1>> {
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({i, j, double(i->focalLength), double(j->focalLength), bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), detail::heightBlock(v0),
                                 detail::heightBlock(v1), detail::heightBlock(v2));
    }
};

struct FixedLocationPlaneCosts
    : FaceCostGroup<FixedLocationPlaneError, ceres::AutoDiffCostFunction<FixedLocationPlaneError, 3, 4, 4, 1, 1, 1>> {
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({i, j, bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), detail::heightBlock(v0),
                                 detail::heightBlock(v1), detail::heightBlock(v2));
    }
};

struct PixelCosts : FaceCostGroup<PixelError, ceres::AutoDiffCostFunction<PixelError, 4, 4, 4, 3, 3, 1, 1, 1>> {
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({double(i->focalLength), double(j->focalLength), bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), i->position.data(),
                                 j->position.data(), detail::heightBlock(v0), detail::heightBlock(v1),
                                 detail::heightBlock(v2));
    }
};

struct PixelDisconnectedCosts
    : FaceCostGroup<PixelErrorDisconnected, ceres::AutoDiffCostFunction<PixelErrorDisconnected, 4, 4, 4, 3, 3, 3>> {
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* cornerHeights, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({double(i->focalLength), double(j->focalLength), bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), i->position.data(),
                                 j->position.data(), cornerHeights);
    }
};

struct FixedXYLocationPixelCosts
    : FaceCostGroup<FixedXYLocationPixelError,
                    ceres::AutoDiffCostFunction<FixedXYLocationPixelError, 4, 4, 4, 1, 1, 1, 1, 1>> {
    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j,
                            const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        auto& cost = append({i, j, double(i->focalLength), double(j->focalLength), bearingI, bearingJ, v0, v1, v2});
        problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), i->position.data() + 2,
                                 j->position.data() + 2, detail::heightBlock(v0), detail::heightBlock(v1),
                                 detail::heightBlock(v2));
    }
};

// Face costs with a focal length block per sensor: one block when both cameras share a sensor.
struct FocalLengthPixelCosts {
    using Functor = FixedLocationWithFocalLengthPixelError;
    using SharedFocalCost = ceres::AutoDiffCostFunction<Functor, 4, 4, 4, 1, 1, 1, 1>;
    using TwoFocalsCost = ceres::AutoDiffCostFunction<Functor, 4, 4, 4, 1, 1, 1, 1, 1>;

    std::vector<Functor> functors;
    std::vector<SharedFocalCost> costFunctionsSharedFocal;
    std::vector<TwoFocalsCost> costFunctionsTwoFocals;
    SwitchableLossFunction loss;

    void reserve(std::size_t n)
    {
        detail::reserveAtLeast(functors, n);
        detail::reserveAtLeast(costFunctionsSharedFocal, n);
        detail::reserveAtLeast(costFunctionsTwoFocals, n);
    }

    void AddMeasurementFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                            double* /*cornerHeights*/, graph::NodePayload* i, graph::NodePayload* j, double* focalI,
                            double* focalJ, const Eigen::Vector3d& bearingI, const Eigen::Vector3d& bearingJ)
    {
        const auto offset = [](const Eigen::Vector3d& bearing, float focal) -> Eigen::Vector2d {
            return Eigen::Vector2d(bearing.x() / bearing.z(), bearing.y() / bearing.z()) * double(focal);
        };
        Functor functor(i, j, offset(bearingI, i->focalLength), offset(bearingJ, j->focalLength), v0, v1, v2);
        if (focalI == focalJ) {
            auto& cost = detail::appendCost(functors, costFunctionsSharedFocal, std::move(functor));
            problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), focalI,
                                     detail::heightBlock(v0), detail::heightBlock(v1), detail::heightBlock(v2));
        } else {
            auto& cost = detail::appendCost(functors, costFunctionsTwoFocals, std::move(functor));
            problem.AddResidualBlock(&cost, &loss, i->rotation.coeffs().data(), j->rotation.coeffs().data(), focalI, focalJ,
                                     detail::heightBlock(v0), detail::heightBlock(v1), detail::heightBlock(v2));
        }
    }
};

// Per-face priors: a face's heights held level by a weight, or its heights held constant for the
// types that keep the mesh.
template <class Prior, class Cost>
struct FacePriorGroup {
    std::vector<Prior> weights;
    std::vector<Cost> costFunctions;
    SwitchableLossFunction loss; // never attached
    MeshBundleSettings settings;

    explicit FacePriorGroup(const MeshBundleSettings& settings) : settings(settings) {}

    void reserve(std::size_t n)
    {
        detail::reserveAtLeast(weights, n);
        detail::reserveAtLeast(costFunctions, n);
    }

    void AddFaceFunc(ceres::Problem& problem, Eigen::Vector3d* v0, Eigen::Vector3d* v1, Eigen::Vector3d* v2,
                     double* /*cornerHeights*/, std::uint64_t accepted)
    {
        switch (static_cast<MeshOptimizationType>(settings.optimizationType)) {
        case MeshOptimizationType::FixedLocationFixedMeshPixel:
        case MeshOptimizationType::FixedLocationFixedMeshPlane:
            // Only a face with an accepted measurement has its heights in the problem.
            if (accepted > 0)
                for (auto* v : {v0, v1, v2}) problem.SetParameterBlockConstant(detail::heightBlock(v));
            return;
        case MeshOptimizationType::FixedPosePlane:
        case MeshOptimizationType::FixedLocationPixel:
        case MeshOptimizationType::FixedLocationWithFocalLengthPixel:
        case MeshOptimizationType::FixedLocationPlane:
        case MeshOptimizationType::Pixel:
        case MeshOptimizationType::FixedXYLocationPixel:
            if constexpr (std::is_same_v<Prior, HorizontalPrior>) {
                auto& cost = detail::appendCost(weights, costFunctions, Prior{settings.horizontalPriorFactor});
                problem.AddResidualBlock(&cost, nullptr, detail::heightBlock(v0), detail::heightBlock(v1),
                                         detail::heightBlock(v2));
            }
            return;
        case MeshOptimizationType::PixelDisconnected:
            throw std::logic_error("invalid optimization type for AddFaceFunc");
        }
    }

    void AddFaceDisconnectedFunc(ceres::Problem& problem, Eigen::Vector3d* /*v0*/, Eigen::Vector3d* /*v1*/,
                                 Eigen::Vector3d* /*v2*/, double* cornerHeights, std::uint64_t accepted)
    {
        const int32_t type = settings.optimizationType;
        if (type < 0 || type > 8) return;
        if (type != static_cast<int32_t>(MeshOptimizationType::PixelDisconnected))
            throw std::logic_error("invalid optimization type for AddFaceDisconnectedFunc");
        if (accepted == 0) return;
        if constexpr (std::is_same_v<Prior, HorizontalPriorDisconnected>) {
            auto& cost = detail::appendCost(weights, costFunctions, Prior{settings.horizontalPriorFactor});
            problem.AddResidualBlock(&cost, nullptr, cornerHeights);
        }
    }
};

using HorizontalPriorGroup = FacePriorGroup<HorizontalPrior, ceres::AutoDiffCostFunction<HorizontalPrior, 3, 1, 1, 1>>;
using HorizontalPriorDisconnectedGroup =
    FacePriorGroup<HorizontalPriorDisconnected, ceres::AutoDiffCostFunction<HorizontalPriorDisconnected, 3, 3>>;

namespace detail {

// Smallest of the accuracies, NaN as soon as one of them is.
inline double smallestAccuracy(const graph::NodePayload& camera)
{
    const double s[3] = {camera.gpsAccuracy.x(), camera.gpsAccuracy.y(), camera.gpsAccuracy.z()};
    double m = s[0];
    for (const double v : s) {
        if (std::isnan(v)) return v;
        m = std::min(m, v);
    }
    return m;
}

} // namespace detail

// Location priors of the types with free positions (the whole position, Size 3) or free camera
// heights (Size 1): each camera pulled towards its prior position, within three accuracies of it.
template <class Prior, int Size>
struct LocationPriorGroupOf {
    using Cost = ceres::AutoDiffCostFunction<Prior, Size, Size>;
    std::vector<Prior> priors;
    std::vector<Cost> costFunctions;
    SwitchableLossFunction loss; // never attached
    const FixedCameraSet* fixedCameras;
    MeshBundleSettings settings;
    ceres::EigenQuaternionManifold manifold;

    LocationPriorGroupOf(const FixedCameraSet* fixedCameras, const MeshBundleSettings& settings)
        : fixedCameras(fixedCameras), settings(settings)
    {
    }

    void reserve(std::size_t n)
    {
        detail::reserveAtLeast(priors, n);
        detail::reserveAtLeast(costFunctions, n);
    }

    void AddCameraFunc(ceres::Problem& problem, graph::NodePayload* camera, std::uint64_t index, std::uint64_t accepted)
    {
        if (accepted == 0) return;
        constexpr int firstAxis = 3 - Size;
        double* block = camera->position.data() + firstAxis;
        problem.SetManifold(camera->rotation.coeffs().data(), &manifold);
        if (fixedCameras->count(index) > 0) {
            problem.SetParameterBlockConstant(camera->rotation.coeffs().data());
            problem.SetParameterBlockConstant(block);
            return;
        }
        Prior prior;
        // The whole position: its height weighs kHeightPriorScale times the horizontal axes. With
        // one weight for all three axes a block that the matches leave free to bend shows the bend
        // in its camera heights (a wrong surface model); the firmer height keeps it to the flight's
        // altitudes.
        if constexpr (Size == 3)
            prior = {camera->priorPosition, settings.locationPriorFactor,
                     Eigen::Vector3d(1.0, 1.0, kHeightPriorScale)};
        else
            prior = {camera->priorPosition.z(), settings.locationPriorFactor};
        auto& cost = detail::appendCost(priors, costFunctions, prior);
        problem.AddResidualBlock(&cost, nullptr, block);
        if (detail::smallestAccuracy(*camera) > 1e-6)
            for (int k = 0; k < Size; ++k) {
                const double centre = camera->priorPosition[firstAxis + k];
                const double reach = 3.0 * camera->gpsAccuracy[firstAxis + k];
                problem.SetParameterLowerBound(block, k, centre - reach);
                problem.SetParameterUpperBound(block, k, centre + reach);
            }
    }
};

using LocationPriorGroup = LocationPriorGroupOf<LocationPrior, 3>;
using ZLocationPriorGroup = LocationPriorGroupOf<ZLocationPrior, 1>;

// The types with fixed positions: each camera's optical axis pulled towards straight down by one
// shared cost.
struct CenterRayPriorGroup {
    const FixedCameraSet* fixedCameras;
    MeshBundleSettings settings;
    ceres::EigenQuaternionManifold manifold;
    ceres::AutoDiffCostFunction<CenterRayPrior, 1, 4> costFunction;

    CenterRayPriorGroup(const FixedCameraSet* fixedCameras, const MeshBundleSettings& settings)
        : fixedCameras(fixedCameras), settings(settings),
          costFunction(new CenterRayPrior{Eigen::Vector3d(0.0, 0.0, -1.0), settings.centerRayPriorFactor},
                       ceres::TAKE_OWNERSHIP)
    {
    }

    void reserve(std::size_t) {}

    void AddCameraFunc(ceres::Problem& problem, graph::NodePayload* camera, std::uint64_t index, std::uint64_t accepted)
    {
        // The fixed-pose type has no rotation block in the problem.
        if (settings.optimizationType == static_cast<int32_t>(MeshOptimizationType::FixedPosePlane)) return;
        if (accepted == 0) return;
        problem.SetManifold(camera->rotation.coeffs().data(), &manifold);
        if (fixedCameras->count(index) > 0) {
            problem.SetParameterBlockConstant(camera->rotation.coeffs().data());
            return;
        }
        if (settings.centerRayPriorFactor > 1e-30) problem.AddResidualBlock(&costFunction, nullptr, camera->rotation.coeffs().data());
    }
};

// Which groups make up the record of a type; types 1 and 3, and 2 and 5, share a layout.
template <class Costs, class FacePriorGroupType, class CameraPriorGroupType>
struct LayoutOf {
    using FaceCosts = Costs;
    using FacePriors = FacePriorGroupType;
    using CameraPriors = CameraPriorGroupType;
};
template <MeshOptimizationType Type>
struct MeshBundleLayout;
template <>
struct MeshBundleLayout<MeshOptimizationType::FixedPosePlane>
    : LayoutOf<FixedPosePlaneCosts, HorizontalPriorGroup, CenterRayPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::FixedLocationPixel>
    : LayoutOf<FixedLocationPixelCosts, HorizontalPriorGroup, CenterRayPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::FixedLocationPlane>
    : LayoutOf<FixedLocationPlaneCosts, HorizontalPriorGroup, CenterRayPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::FixedLocationWithFocalLengthPixel>
    : LayoutOf<FocalLengthPixelCosts, HorizontalPriorGroup, CenterRayPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::Pixel> : LayoutOf<PixelCosts, HorizontalPriorGroup, LocationPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::PixelDisconnected>
    : LayoutOf<PixelDisconnectedCosts, HorizontalPriorDisconnectedGroup, LocationPriorGroup> {};
template <>
struct MeshBundleLayout<MeshOptimizationType::FixedXYLocationPixel>
    : LayoutOf<FixedXYLocationPixelCosts, HorizontalPriorGroup, ZLocationPriorGroup> {};

// Focal length blocks by sensor id; a node-based map, so a block keeps its address as it grows.
// std::unordered_map is node-based too and stands in for boost::unordered_node_map, which Boost
// 1.74 of this platform does not have (the lookup's error text stays that map's).
using FocalLengthMap = std::unordered_map<std::uint64_t, double>;

// One solve's problem and everything it points into that is not the graph's or the mesh's. Built in
// place, filled once by setupCeresProblem, solved, destroyed (members in reverse order, the problem
// last; it owns none of them).
template <MeshOptimizationType Type>
struct MeshBundleProblem {
    static constexpr MeshOptimizationType kLayout = Type;
    using Layout = MeshBundleLayout<Type>;

    MeshBundleProblem(const ceres::Problem::Options& options, const FixedCameraSet* fixedCameras,
                      const MeshBundleSettings& settings)
        : problem(options), facePriors(settings), cameraPriors(fixedCameras, settings),
          focalLengthSensors(settings.focalLengthSensors.begin(), settings.focalLengthSensors.end())
    {
    }
    MeshBundleProblem(const MeshBundleProblem&) = delete;
    MeshBundleProblem& operator=(const MeshBundleProblem&) = delete;

    ceres::Problem problem;
    typename Layout::FaceCosts faceCosts;
    typename Layout::FacePriors facePriors;
    typename Layout::CameraPriors cameraPriors;
    FocalLengthMap focalLengths; // the focal type only
    // The flat hash set of the sensors whose focal lengths stay free; a std::unordered_set because
    // Boost 1.74 of this platform has no unordered_flat_set (same lookups, same result).
    std::unordered_set<std::uint64_t> focalLengthSensors;
};

// The focal block of a sensor; throws when the set-up made none for it.
inline double* focalLengthBlock(FocalLengthMap& focalLengths, std::uint64_t sensor)
{
    const auto found = focalLengths.find(sensor);
    if (found == focalLengths.end()) throw std::out_of_range("key was not found in unordered_node_map");
    return &found->second;
}

} // namespace corv::bundle
