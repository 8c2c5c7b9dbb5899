#pragma once

#include "graph/ImageGraph.h"

#include <string>

namespace corv::bundle {

// Median distance between consecutive nodes (the upper middle for an even count); 0 below two nodes.
double medianCameraSpacing(const graph::ImageGraph& graph);

// Every camera as a small pyramid (apex at its centre, base ahead of it), green when enabled and red
// when not, as OBJ text; an unopenable path is skipped.
void writeCamerasObj(const graph::ImageGraph& graph, const std::string& path);

} // namespace corv::bundle
