#pragma once

// The triangulation handle that callers pass around without the geometry library's headers.
#include <memory>

namespace kwarel::dsm {

struct SurfaceTriangulation;

struct SurfaceTriangulationDeleter {
  void operator()(SurfaceTriangulation* t) const;
};

using SeamTriangulationPtr = std::unique_ptr<SurfaceTriangulation, SurfaceTriangulationDeleter>;

}  // namespace kwarel::dsm
