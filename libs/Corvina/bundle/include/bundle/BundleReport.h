#pragma once

#include "bundle/qualityAssessment.h"

#include <vector>

namespace corv::bundle {

// What the mesh bundle adjustment leaves for the later steps: the camera quality of every graph
// node, in node index order (empty until a mesh bundle adjustment has run).
struct BundleReport {
    std::vector<CameraQuality> nodes;
};

} // namespace corv::bundle
