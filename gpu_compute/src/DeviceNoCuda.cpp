#include "DeviceApi.h"

namespace processing {
namespace {

// Built without the CUDA toolkit: behaves like the CUDA runtime on a machine without a driver.
class NoDriverApi final : public DeviceApi {
public:
    int deviceCount(int&) override { return kErrorInsufficientDriver; }
    int getDevice(int&) override { return kErrorInsufficientDriver; }
    int setDevice(int) override { return kErrorInsufficientDriver; }
    int memoryInfo(std::size_t&, std::size_t&) override { return kErrorInsufficientDriver; }
    // The runtime reports its failed initialisation as the calling thread's error.
    int peekLastError() override { return kErrorInsufficientDriver; }
    int getLastError() override { return kErrorInsufficientDriver; }
    std::string errorString(int) override { return "CUDA driver version is insufficient for CUDA runtime version"; }
    int deviceName(int, std::string&) override { return kErrorInsufficientDriver; }
    int attribute(DeviceAttribute, int, int&) override { return kErrorInsufficientDriver; }
    int resetDevice() override { return kErrorInsufficientDriver; }
    int createStream(StreamHandle&) override { return kErrorInsufficientDriver; }
    void destroyStream(StreamHandle) override {}
    int synchronizeStream(StreamHandle) override { return kErrorInsufficientDriver; }
};

} // namespace

DeviceApi& cudaDeviceApi()
{
    static NoDriverApi api;
    return api;
}

} // namespace processing
