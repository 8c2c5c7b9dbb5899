#include "kwarcuda/kwarcuda.h"
#include "kwcState.h"

// Built without CUDA: there is never a usable device.
extern "C" {

KWC_STATUS kwcGetCudaStatus(void)
{
    return kwc::gpuMask() == 0 ? KWC_GPU_DISABLED : KWC_SUCCESS;
}

int kwcGetDeviceCount(void) { return 0; }

}
