#include "kwarcuda/kwarcuda.h"
#include "kwcState.h"

#include <cuda_runtime.h>

extern "C" {

KWC_STATUS kwcGetCudaStatus(void)
{
    if (kwc::gpuMask() == 0) return KWC_GPU_DISABLED;
    return cudaPeekAtLastError() == cudaSuccess ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

int kwcGetDeviceCount(void)
{
    int count = 0;
    // Without a driver the runtime answers an error and leaves the count unwritten.
    if (cudaGetDeviceCount(&count) != cudaSuccess) {
        cudaGetLastError();
        return 0;
    }
    return count;
}

}
