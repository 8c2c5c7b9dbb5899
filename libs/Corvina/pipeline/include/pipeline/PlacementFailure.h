#pragma once

// Why the fast workflow's bundle left a photo out, in words a user can act on.
#include "bundle/qualityAssessment.h"
#include "graph/ImageGraph.h"

#include <cstdint>
#include <string>

namespace corv::pipeline {

// The reason for a node the bundle switched off. Whether its features matched its neighbours is
// read from the matching itself (the homography inliers on its edges, against the counts the
// camera quality asks of a placed camera): a photo that matched well was left out because its
// matches did not fit where its GPS position put it among the others, not for want of features.
std::string placementFailureReason(const graph::ImageGraph& graph, std::uint64_t node,
                                   const bundle::QualityAssessmentSettings& quality);

} // namespace corv::pipeline
