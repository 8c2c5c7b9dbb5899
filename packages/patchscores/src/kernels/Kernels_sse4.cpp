/*
 * Provides a second four-lane table, built separately from the SSE2 one.
 */
#include "../KernelDispatch.h"

#define KERNEL_LANES 4
#include "KernelBody.h"

namespace kwarel::patchscores::detail {
const KernelTable& sse4Kernels() { return kTable; }
}  // namespace kwarel::patchscores::detail
