/*
 * Implements DeviceApi on the CUDA runtime and returns each runtime error code as a plain int,
 * with 0 for success. Queries write into a local first and copy it out after success, so a failed
 * call leaves the caller's value as it was. The class holds no data of its own; callers reach one
 * shared instance through cudaDeviceApi().
 */
#include "DeviceApi.h"

#include <cuda_runtime.h>

#include <cstring>

namespace processing {
namespace {

class CudaRuntimeApi final : public DeviceApi {
public:
    int deviceCount(int& count) override
    {
        int n = 0; // the runtime leaves it unwritten when it fails
        const cudaError_t err = cudaGetDeviceCount(&n);
        if (err == cudaSuccess) count = n;
        return err;
    }
    int getDevice(int& device) override
    {
        int d = -1;
        const cudaError_t err = cudaGetDevice(&d);
        if (err == cudaSuccess) device = d;
        return err;
    }
    int setDevice(int device) override { return cudaSetDevice(device); }
    int memoryInfo(std::size_t& freeBytes, std::size_t& totalBytes) override
    {
        std::size_t f = 0, t = 0;
        const cudaError_t err = cudaMemGetInfo(&f, &t);
        if (err == cudaSuccess) {
            freeBytes = f;
            totalBytes = t;
        }
        return err;
    }
    // Peeking leaves the pending error in place, while getLastError() also resets it to success,
    // so the two are not interchangeable.
    int peekLastError() override { return cudaPeekAtLastError(); }
    int getLastError() override { return cudaGetLastError(); }
    std::string errorString(int code) override
    {
        const char* text = cudaGetErrorString(static_cast<cudaError_t>(code));
        // Building a std::string from a null pointer is undefined, hence the fallback.
        return text ? text : "";
    }
    int deviceName(int device, std::string& name) override
    {
        cudaDeviceProp prop{};
        const cudaError_t err = cudaGetDeviceProperties(&prop, device);
        // The length is bounded by the array, so a name without a terminator cannot run past it.
        if (err == cudaSuccess) name.assign(prop.name, strnlen(prop.name, sizeof prop.name));
        return err;
    }
    int attribute(DeviceAttribute attribute, int device, int& value) override
    {
        // Newer runtimes dropped the clock rate and timeout fields from cudaDeviceProp.
        cudaDeviceAttr attr = cudaDevAttrMaxThreadsPerBlock;
        switch (attribute) {
        case DeviceAttribute::MaxThreadsPerBlock: attr = cudaDevAttrMaxThreadsPerBlock; break;
        case DeviceAttribute::ClockRateKHz: attr = cudaDevAttrClockRate; break;
        case DeviceAttribute::KernelExecTimeout: attr = cudaDevAttrKernelExecTimeout; break;
        }
        int v = 0;
        const cudaError_t err = cudaDeviceGetAttribute(&v, attr, device);
        if (err == cudaSuccess) value = v;
        return err;
    }
    // The reset acts on the calling thread's current device, so setDevice() has to select it
    // first.
    int resetDevice() override { return cudaDeviceReset(); }
    int createStream(StreamHandle& stream) override
    {
        cudaStream_t s = nullptr;
        const cudaError_t err = cudaStreamCreate(&s);
        if (err == cudaSuccess) stream = s;
        return err;
    }
    void destroyStream(StreamHandle stream) override
    {
        // A null handle means the default stream, which is not ours to destroy.
        if (stream) cudaStreamDestroy(stream);
    }
    int synchronizeStream(StreamHandle stream) override { return cudaStreamSynchronize(stream); }
};

} // namespace

DeviceApi& cudaDeviceApi()
{
    static CudaRuntimeApi api;
    return api;
}

} // namespace processing
