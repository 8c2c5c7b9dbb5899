/*
 * Builds the shared kernels with eight lanes and returns their table.
 */
#include "../KernelDispatch.h"

#define KERNEL_LANES 8
#include "KernelBody.h"

namespace kwarel::patchscores::detail {
const KernelTable& avx512Kernels() { return kTable; }
}  // namespace kwarel::patchscores::detail
