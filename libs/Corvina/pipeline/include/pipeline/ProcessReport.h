#pragma once

#include "bundle/BundleReport.h"
#include "imageio/FilledCells.h"
#include "pipeline/GpsAgreement.h"
#include "pipeline/LeftOutImages.h"
#include "stitching/imageComposition.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::pipeline {

// Feature counts of the enabled graph nodes.
struct FeatureCountStatistics {
    std::uint64_t minimum = 0;
    std::uint64_t maximum = 0;
    std::uint64_t median = 0;  // the upper median for an even count
};

// Over the enabled cameras: the shares with a location accuracy and with the accuracy flag, and
// the upper medians of the accuracy's three components (0 when none is known).
struct GeolocationAccuracyStatistics {
    float withAccuracy = 0.0f;
    float withAccuracyFlag = 0.0f;
    float medianX = 0.0f;
    float medianY = 0.0f;
    float medianZ = 0.0f;
};

// What a run reports besides its outputs; the worker gets a copy when the run succeeds.
struct ProcessReport {
    // The rig alignment of a run: whether it ran, whether every rig was aligned, and the graph nodes
    // each rig was aligned on (ascending).
    struct RigRelativesOptimization {
        bool performed = false;
        bool succeeded = false;
        std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> usedNodes;
        std::uint64_t rigCount = 0;
    };

    std::uint64_t maxThreads = 0;
    std::uint64_t maxMemoryMb = 0;
    FeatureCountStatistics featureCounts;
    std::array<std::uint64_t, 3> reserved{};
    RigRelativesOptimization rigRelativesOptimization;
    bundle::BundleReport bundleReport;
    stitching::StitchingReport stitchingReport;
    // What the radiometric correction of the stitching did (empty when nothing was corrected).
    stitching::RadiometryReport radiometryReport;
    GeolocationAccuracyStatistics geolocationAccuracy;
    // The adjusted cameras against their GPS positions, once the cameras are final.
    GpsAgreement gpsAgreement;
    // The files of the photos the orthomosaic was made of, and those set aside with why (known
    // once stitching began).
    std::vector<std::string> usedImages;
    LeftOutImages leftOutImages;
    // Of the surface model's cells with a height, those the photos measured; unknown when the
    // run's surface model was not made from a dense cloud.
    imageio::SurfaceModelShares surfaceModel;
};

} // namespace corv::pipeline
