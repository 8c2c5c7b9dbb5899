/*
 * Stands in for the CUDA runtime so that scheduling code can be tested without a GPU. A test fills
 * the device list and sets the failure switches, and the overridden calls answer from them with
 * CUDA-like error codes, where 0 means success. The current device and the pending error are kept
 * per thread and shared by all instances, while the device list, switches and counters belong to
 * one instance. The device list has no lock, so it should be set up before other threads use the
 * object.
 */
#pragma once

#include "DeviceApi.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <mutex>
#include <vector>

namespace kwctest {

// Fake CUDA devices: memory per device, per-thread current device and pending error.
class FakeDeviceApi : public processing::DeviceApi {
public:
    struct FakeDevice {
        std::size_t freeBytes = 0;
        std::size_t totalBytes = 0;
        bool memoryQueryFails = false;
        bool setDeviceFails = false;
        int maxThreads = 1024;
    };
    std::vector<FakeDevice> devices;
    int countError = 0;
    bool streamCreationFails = false;
    // Counts the device count, get device, set device and memory queries only; the other calls
    // leave it alone.
    std::atomic<int> calls{0};
    std::atomic<int> streamsCreated{0};
    std::atomic<int> streamsDestroyed{0};

    static constexpr std::size_t MiB = 1024 * 1024;
    // Fractions are allowed: 6144.5 MiB becomes 6442975232 bytes.
    void add(double freeMiB, double totalMiB)
    {
        FakeDevice d;
        d.freeBytes = static_cast<std::size_t>(freeMiB * MiB);
        d.totalBytes = static_cast<std::size_t>(totalMiB * MiB);
        devices.push_back(d);
    }
    // Each thread starts on device 0. The value is static, so it outlives the fake and carries
    // over to the next one used on the same thread.
    static int& current()
    {
        thread_local int device = 0;
        return device;
    }
    // The thread's sticky error. It stays until getLastError or a direct assignment clears it,
    // even after the fake is gone.
    static int& pending()
    {
        thread_local int error = 0;
        return error;
    }

    int deviceCount(int& count) override
    {
        ++calls;
        // On failure the caller's count is not written and no pending error is left.
        if (countError) return countError;
        count = static_cast<int>(devices.size());
        return 0;
    }
    int getDevice(int& device) override
    {
        ++calls;
        device = current();
        return 0;
    }
    int setDevice(int device) override
    {
        ++calls;
        // A refused call both returns the code and stores it as pending; the current device stays
        // what it was.
        if (device < 0 || device >= static_cast<int>(devices.size())) return pending() = 101;
        if (devices[static_cast<std::size_t>(device)].setDeviceFails) return pending() = 999;
        current() = device;
        return 0;
    }
    int memoryInfo(std::size_t& freeBytes, std::size_t& totalBytes) override
    {
        ++calls;
        // The query has no device argument and reports on the thread's current device. With an
        // empty device list, at() throws.
        const FakeDevice& d = devices.at(static_cast<std::size_t>(current()));
        if (d.memoryQueryFails) return 2;
        freeBytes = d.freeBytes;
        totalBytes = d.totalBytes;
        return 0;
    }
    int peekLastError() override { return pending(); }
    int getLastError() override
    {
        // Unlike peekLastError, this clears the code after reading it.
        const int e = pending();
        pending() = 0;
        return e;
    }
    std::string errorString(int code) override { return "fake error " + std::to_string(code); }
    int deviceName(int device, std::string& name) override
    {
        if (device < 0 || device >= static_cast<int>(devices.size())) return 101;
        name = "Fake GPU " + std::to_string(device);
        return 0;
    }
    int attribute(processing::DeviceAttribute attribute, int device, int& value) override
    {
        if (device < 0 || device >= static_cast<int>(devices.size())) return 101;
        // Only the thread limit is modelled; any other attribute succeeds with the value 0.
        value = attribute == processing::DeviceAttribute::MaxThreadsPerBlock ? devices[static_cast<std::size_t>(device)].maxThreads : 0;
        return 0;
    }
    int resetDevice() override { return 0; }
    int createStream(processing::StreamHandle& stream) override
    {
        if (streamCreationFails) return pending() = 2;
        ++streamsCreated;
        // The handle is a made-up number that is never null and differs from stream to stream,
        // 0x1001 for the first. It must not be dereferenced.
        stream = reinterpret_cast<processing::StreamHandle>(static_cast<std::uintptr_t>(0x1000 + streamsCreated.load()));
        return 0;
    }
    void destroyStream(processing::StreamHandle) override { ++streamsDestroyed; }
    int synchronizeStream(processing::StreamHandle) override { return 0; }
};

} // namespace kwctest
