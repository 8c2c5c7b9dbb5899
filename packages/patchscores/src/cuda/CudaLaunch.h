#pragma once

#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores::detail::gpu {

// Kernel launches of the score kernels; answer the launch's CUDA error code.
int launchGrab(InterpAnchor anchor, bool mad, const GrabLaunch& launch);
int launchScore(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch);

}  // namespace kwarel::patchscores::detail::gpu
