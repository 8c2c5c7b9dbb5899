#pragma once

/* Plain C interface of the GPU compute library. Every call is synchronous and works on
   host buffers owned by the caller. */

#include <stddef.h>
#include <stdint.h>

#if defined(KWARCUDA_BUILDING)
#define KWC_API __attribute__((visibility("default")))
#else
#define KWC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum KWC_STATUS {
    KWC_SUCCESS = 0,
    KWC_GPU_DISABLED = 1,
    KWC_NOT_ENOUGH_MEMORY = 2,
    KWC_CUDA_ERROR = 3
} KWC_STATUS;

KWC_API void kwcEnableAllGPUs(void);
KWC_API void kwcDisableAllGPUs(void);
KWC_API uint64_t kwcGetGPUFlags(void);
KWC_API void kwcSetGPUFlags(uint64_t flags);
KWC_API KWC_STATUS kwcGetCudaStatus(void);
KWC_API int kwcGetDeviceCount(void);

#ifdef __cplusplus
}
#endif
