#pragma once

#include "stitching/BlenderParameters.h"

namespace corv::stitching {

// The window of a "Window" blender fitted to the camera spacing, as composeTyped does it.
void fitWindowToSpacing(BlenderParameters& blender, double spacing, double orthoGsd);

} // namespace corv::stitching
