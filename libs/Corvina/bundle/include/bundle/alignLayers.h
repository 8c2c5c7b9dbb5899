#pragma once

// Aligning the band layers of multispectral captures to each other.

#include "bundle/Mesh.h"
#include "bundle/MultiLayerGraph.h"
#include "surface/Plane.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace corv::bundle {

// Read from the configuration section "independent_rig_alignment"; the names are its keys.
struct LayerAlignmentSettings {
    double cross_weight = 3.5;
    double primary_weight = 2.0;
    double first_outlier_rejection_threshold = 100.0;  // pixels
    double second_outlier_rejection_threshold = 100.0; // pixels
    double initial_loss_threshold = 40.0;
    double main_loss_threshold = 20.0;
    double final_loss_threshold = 5.0;
};

} // namespace corv::bundle

namespace corv {

// Moves the camera poses of every enabled node of the layers to align so that their keypoints agree
// with the aligned layers and with each other on the alignment mesh: three solves with shrinking loss
// thresholds. True when there was nothing to do or the last solve converged. Cancelling throws
// corv::utils::CanceledException.
bool alignLayers(const bundle::LayerAlignmentSettings& settings, const surface::Plane& alignmentPlane,
                 const surface::Mesh& alignmentMesh, bundle::MultiLayerGraph& graph,
                 const std::vector<std::size_t>& alignedLayers, const std::vector<std::size_t>& layersToAlign,
                 std::function<bool(float)> progress, std::size_t maxThreads);

} // namespace corv
