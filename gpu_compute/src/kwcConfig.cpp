/*
 * Keeps one process-wide atomic mask, all bits set at first, which the exported functions read or
 * replace as a whole.
 */
#include "kwarcuda/kwarcuda.h"
#include "kwcState.h"

#include <atomic>

namespace kwc {

std::atomic<uint64_t>& gpuMask()
{
    static std::atomic<uint64_t> mask{~uint64_t{0}};
    return mask;
}

} // namespace kwc

extern "C" {

void kwcEnableAllGPUs(void) { kwc::gpuMask() = ~uint64_t{0}; }
void kwcDisableAllGPUs(void) { kwc::gpuMask() = 0; }
uint64_t kwcGetGPUFlags(void) { return kwc::gpuMask(); }
void kwcSetGPUFlags(uint64_t flags) { kwc::gpuMask() = flags; }

}
