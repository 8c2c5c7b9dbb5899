#pragma once

#include <cstddef>
#include <string>

// The CUDA stream type without the CUDA headers (cudaStream_t is this pointer type).
struct CUstream_st;

namespace processing {

using StreamHandle = CUstream_st*;

enum class DeviceAttribute { MaxThreadsPerBlock, ClockRateKHz, KernelExecTimeout };

// The device queries the library relies on, behind an interface so that the scheduler can be
// exercised with fake devices. Every call returns a CUDA error code (0 = success) and writes its
// out-parameters only on success. "Current device" and "pending error" are per calling thread.
class DeviceApi {
public:
    virtual ~DeviceApi() = default;
    virtual int deviceCount(int& count) = 0;
    virtual int getDevice(int& device) = 0;
    virtual int setDevice(int device) = 0;
    virtual int memoryInfo(std::size_t& freeBytes, std::size_t& totalBytes) = 0; // current device
    virtual int peekLastError() = 0;                                              // not cleared
    virtual int getLastError() = 0;                                               // read and cleared
    virtual std::string errorString(int code) = 0;
    virtual int deviceName(int device, std::string& name) = 0;
    virtual int attribute(DeviceAttribute attribute, int device, int& value) = 0;
    virtual int resetDevice() = 0; // current device
    virtual int createStream(StreamHandle& stream) = 0;
    virtual void destroyStream(StreamHandle stream) = 0;
    virtual int synchronizeStream(StreamHandle stream) = 0;
};

// The process-wide runtime: the CUDA runtime when built with CUDA, otherwise a stand-in that
// answers every call like a runtime without a driver (error 35).
DeviceApi& cudaDeviceApi();

constexpr int kErrorInsufficientDriver = 35;

} // namespace processing
