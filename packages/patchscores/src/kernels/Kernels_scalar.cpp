/*
 * Builds the shared kernels one sample at a time, without padding lanes.
 */
#include "../KernelDispatch.h"

#define KERNEL_LANES 1
#include "KernelBody.h"

namespace kwarel::patchscores::detail {
const KernelTable& scalarKernels() { return kTable; }
}  // namespace kwarel::patchscores::detail
