#include "bundle/transformCameraParameters.h"

#include "transformCameraParameters.h"
#include "problemOptions.h"
#include "bundle/SwitchableLoss.h"
#include "cameralens/conversion.h"
#include "utils/Log.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <vector>

namespace corv::bundle {
namespace {

using CoordinateMap = std::function<Eigen::Vector2d(const Eigen::Vector2d&)>;
using AddFunction = std::function<void(ceres::Problem&, const Eigen::Vector2d&, const Eigen::Vector2d&)>;

// The residuals of one fit: records and cost functions by value, all on one block.
template <int P, int S>
struct AddCameraProjectionCost {
    static constexpr int kSize = cameraParameterCount<P, S>();
    std::vector<CameraProjectionError<P, S>> functors;
    std::vector<ceres::AutoDiffCostFunction<CameraProjectionError<P, S>, 2, kSize>> costFunctions;
    SwitchableLossFunction loss;
    double* parameters = nullptr;

    void operator()(ceres::Problem& problem, const Eigen::Vector2d& ray, const Eigen::Vector2d& observed)
    {
        if (functors.size() == functors.capacity()) return; // the problem points into the vectors
        functors.push_back({ray, observed});
        costFunctions.emplace_back(&functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
        problem.AddResidualBlock(&costFunctions.back(), &loss, parameters);
    }
};

// One residual per grid pixel that the source internals can turn into a ray in front of the camera.
void addGridResiduals(ceres::Problem& problem, const AddFunction& add, int n, geocamera::CameraKind kind,
                      const geocamera::CameraInternals& source, const std::int64_t* size, const CoordinateMap& map)
{
    const double dx = double(size[1]) / (n - 1), dy = double(size[0]) / (n - 1);
    double x = 0.0;
    for (int i = 0; i < n; ++i, x += dx) {
        double y = 0.0;
        for (int j = 0; j < n; ++j, y += dy) {
            const Eigen::Vector2d pixel(x, y);
            Eigen::Vector3d bearing;
            if (!cameralens::pixelToBearing(int(kind), source, pixel, bearing)) continue;
            // A fisheye ray at or beyond 90 degrees has no normalised coordinates: divided by its
            // zero or negative depth it would put an infinite or mirrored point into the fit.
            if (!(bearing.z() > 0.0)) continue;
            add(problem, map({bearing.x() / bearing.z(), bearing.y() / bearing.z()}), pixel);
        }
    }
}

template <int P, int S>
geocamera::CameraInternals fitCameraInternals(const geocamera::CameraInternals& source, const std::int64_t* size,
                                              const CoordinateMap& map, const geocamera::CameraInternals& start)
{
    constexpr int kSize = cameraParameterCount<P, S>();
    using Block = Eigen::Matrix<double, kSize, 1>;
    CORV_LOG(corv::log::Debug) << "original " << Block(parametersFromInternals<P, S>(source).data());
    CORV_LOG(corv::log::Debug) << "params0 " << Block(parametersFromInternals<P, S>(start).data());
    const ceres::Problem::Options options = notOwningProblemOptions();
    auto block = parametersFromInternals<P, S>(start);
    AddCameraProjectionCost<P, S> store;
    ceres::Problem problem(options);
    problem.AddParameterBlock(block.data(), kSize);
    store.parameters = block.data();
    const int n = P ? 32 : 64;
    store.functors.reserve(n * n);
    store.costFunctions.reserve(n * n);
    addGridResiduals(problem, AddFunction(std::reference_wrapper(store)), n,
                     P ? geocamera::CameraKind::Perspective : geocamera::CameraKind::Fisheye, source, size, map);
    // With no residual Ceres calls the bare block a usable solution: the untouched start would
    // come back as a fit of a camera no pixel of which could be mapped.
    if (store.functors.empty()) {
        CORV_LOG(corv::log::Info) << "internals fine tuning failed";
        return start;
    }
    ceres::Solver::Options solverOptions;
    solverOptions.linear_solver_type = ceres::DENSE_QR;
    ceres::Solver::Summary summary;
    ceres::Solve(solverOptions, &problem, &summary);
    CORV_LOG(corv::log::Info) << "adjusting internals: " << summary.BriefReport();
    if (!summary.IsSolutionUsable()) {
        CORV_LOG(corv::log::Info) << "internals fine tuning failed";
        return start;
    }
    CORV_LOG(corv::log::Debug) << "optimized " << Block(block.data());
    return internalsFromParameters<P, S>(block.data());
}

} // namespace

geocamera::CameraInternals transformCameraParameters(geocamera::CameraKind kind,
                                                     const geocamera::CameraInternals& source,
                                                     const std::int64_t* imageSize, const CoordinateMap& map,
                                                     const geocamera::CameraInternals& start)
{
    switch (kind) {
    case geocamera::CameraKind::Fisheye:
        if (start.affine.x() == 0.0 && start.affine.y() == 0.0 && start.aspectRatio == 1.0)
            return fitCameraInternals<0, 1>(source, imageSize, map, start);
        return fitCameraInternals<0, 0>(source, imageSize, map, start);
    case geocamera::CameraKind::Perspective:
        return fitCameraInternals<1, 0>(source, imageSize, map, start);
    case geocamera::CameraKind::Spherical:
        CORV_LOG(corv::log::Warning) << "transformCameraParameters not implemented for Spherical";
        return start;
    default:
        return start;
    }
}

} // namespace corv::bundle
