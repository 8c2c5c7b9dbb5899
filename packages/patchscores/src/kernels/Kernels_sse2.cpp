/*
 * Builds the shared kernels with four lanes and returns their table.
 */
#include "../KernelDispatch.h"

#define KERNEL_LANES 4
#include "KernelBody.h"

namespace kwarel::patchscores::detail {
const KernelTable& sse2Kernels() { return kTable; }
}  // namespace kwarel::patchscores::detail
