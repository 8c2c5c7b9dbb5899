#pragma once

#include <cstdint>
#include <limits>
#include <set>

namespace corv::bundle {

// Configuration of one mesh or plane bundle adjustment. Callers adjust copies; the driver never
// changes the record it is given.
struct MeshBundleSettings {
    int32_t optimizationType = 3;            // a MeshOptimizationType value, 0..8 (the problem type)
    double robustLossMeters = 15.0;          // loss scale of the types whose residuals are metres
    double robustLossPixels = 15.0;          // loss scale of the types whose residuals are pixels
    double tolerance = 1e-6;                 // solver function tolerance
    int32_t maxIterations = 200;             // iteration limit, also the progress denominator
    uint64_t minNumberOfMeasurements = 2;
    uint64_t minNumberOfMeasurementsDisconnectedFace = 6;
    double horizontalPriorFactor = 0.2;      // weight of the face priors
    // weight of the camera location priors; the mesh refinement sets it from the transfer-error
    // statistics as the pixel scale of the horizontal prior ("horizontal_prior_pixels")
    double locationPriorFactor = 0.1;
    double maxSolverTimeSeconds = std::numeric_limits<double>::max();
    bool doTukey = false;                    // Tukey loss when set, Huber otherwise
    bool useDogleg = false;
    bool fullReport = false;
    bool finalProjectionUpdate = false;      // call the per-camera callback once more after the solve
    int32_t numThreads = 1;
    double centerRayPriorFactor = 0.0;       // weight of the centre-ray camera prior (the plane problems' extra weight, 1.0)
    std::set<uint64_t> focalLengthSensors;   // per-camera part: sensors whose focal length type 4 optimises
};

// Outcome of one bundle adjustment; a solve that never ran leaves the defaults.
struct MeshBundleResult {
    bool usable = false;
    double initialCost = std::numeric_limits<double>::quiet_NaN();
    double finalCost = std::numeric_limits<double>::quiet_NaN();
    int32_t successfulSteps = 0;
    int32_t unsuccessfulSteps = 0;
};

} // namespace corv::bundle
