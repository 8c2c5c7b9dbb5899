// The exported C interface. Every export catches everything: no exception crosses the boundary,
// a compute call answers KWC_CUDA_ERROR instead, a query its failure value.

#include "kwarcuda/kwarcuda.h"

#include "Estimates.h"
#include "Logging.h"
#include "Scheduler.h"
#include "SelfTest.h"
#include "Tasks.h"

#include <cstring>

using namespace processing;

namespace {

// An exception (a failed allocation, say) crossing the plain function interface would end the
// host program; the caller is told of a processing error instead.
template <typename F>
KWC_STATUS guarded(F&& f) noexcept
{
    // The status returned by f passes through unchanged; only an exception is translated.
    try {
        return f();
    } catch (...) {
        return KWC_CUDA_ERROR;
    }
}

} // namespace

extern "C" {

// ---- configuration and status ----------------------------------------------------------------

void kwcEnableAllGPUs(void) { gpuMask() = ~std::uint64_t{0}; }
void kwcDisableAllGPUs(void) { gpuMask() = 0; }
uint64_t kwcGetGPUFlags(void) { return gpuMask(); }
// The new flags replace the old ones: with 0x1 held, setting 0x4 leaves only 0x4. A caller that
// wants to add a bit must read, combine and write back, and another thread may change the mask
// between those calls.
void kwcSetGPUFlags(uint64_t flags) { gpuMask() = flags; }

KWC_STATUS kwcGetCudaStatus(void)
{
    // Tested first, so a disabled library answers without touching the CUDA runtime.
    if (gpuMask() == 0) return KWC_GPU_DISABLED;
    // Peeking keeps the pending error, so asking for the status does not clear it for a later
    // caller.
    return guarded([] { return cudaDeviceApi().peekLastError() == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR; });
}

void kwcSetLoggerCallback(KwcLoggerCallback callback) { setLoggerCallback(callback); }
int kwcGetMajor(void) { return 1; }
int kwcGetMinor(void) { return 0; }
int kwcGetPattch(void) { return kwcGetMinor(); }

bool kwcRunSelfTest(void)
{
    try {
        return runSelfTest();
    } catch (...) {
        // An exception leaving this C export would terminate the host process.
        return false;
    }
}

// ---- device queries --------------------------------------------------------------------------

int kwcGetDeviceCount(void)
{
    try {
        int count = 0;
        // A failed query and a machine without devices both answer 0; the error code is not passed
        // on.
        return cudaDeviceApi().deviceCount(count) == 0 ? count : 0;
    } catch (...) {
        return 0;
    }
}

int kwcGetActiveDevice(void)
{
    try {
        // -1 stands for "no answer", whether the runtime reports an error or an exception is
        // caught.
        int device = -1;
        return cudaDeviceApi().getDevice(device) == 0 ? device : -1;
    } catch (...) {
        return -1;
    }
}

void kwcGetDeviceName(char* buffer, int device)
{
    if (!buffer) return;
    // The buffer must hold at least 255 bytes. All of them are cleared before the lookup, so an
    // exception there leaves an empty string.
    std::memset(buffer, 0, 255);
    try {
        const std::string name = Device(device, &cudaDeviceApi()).name();
        std::memcpy(buffer, name.data(), name.size() < 255 ? name.size() : 255);
    } catch (...) {
    }
}

int kwcGetClockRate(int device)
{
    try {
        // Scales the rate down by a thousand and cuts the fraction: 1500000 becomes 1500.
        return static_cast<int>(static_cast<float>(Device(device, &cudaDeviceApi()).clockRate()) * 0.001f);
    } catch (...) {
        return 0;
    }
}

float kwcGetGlobalMemory(int device)
{
    try {
        // The Device is a temporary built for this one query; if building or asking it throws, the
        // answer is 0.
        return Device(device, &cudaDeviceApi()).globalMemory();
    } catch (...) {
        return 0.0f;
    }
}

bool kwcRunTimeLimitOnKernels(int device)
{
    try {
        // False is also the answer after an exception, so it does not prove that the device has no
        // time limit.
        return Device(device, &cudaDeviceApi()).runTimeLimitOnKernels();
    } catch (...) {
        return false;
    }
}

int kwcCudaResetAllDevices(void)
{
    try {
        DeviceApi& api = cudaDeviceApi();
        int count = 0;
        const int err = api.deviceCount(count);
        // Without a device count there is nothing to loop over, so the runtime's code goes
        // straight back to the caller.
        if (err != 0) return err;
        int last = 0;
        // Each device must be made current before it is reset, because the reset has no device
        // argument. It destroys this process's allocations and streams on that device, so no work
        // may be in flight. The loop continues whatever the single calls return, and leaves the
        // calling thread on the last device it could select.
        for (int i = 0; i < count; ++i) {
            (void)api.setDevice(i);
            (void)api.resetDevice();
            // Reading the error also clears it, so one device's error is not carried over to the
            // next. The value returned is the one read after the last device, or 0 when there are
            // no devices.
            last = api.getLastError();
        }
        return last;
    } catch (...) {
        // An exception carries no runtime code, so this fixed one is returned to keep the result a
        // nonzero error.
        return kErrorInsufficientDriver;
    }
}

// ---- task counters ---------------------------------------------------------------------------

int kwcGetTotalTasksRunning(void) { return TotalTasksRunning::getTotalTasksRunning(); }

int kwcGetTotalTasksWaiting(void)
{
    // An exception while counting is answered as if nothing were waiting.
    try {
        return ProcessingScheduler::totalWaitingCount();
    } catch (...) {
        return 0;
    }
}

// ---- compute operations ----------------------------------------------------------------------

KWC_STATUS kwcEuclideanDistance(const float* queryDescriptors, size_t queryCount, const float* trainDescriptors,
                                size_t trainCount, uint32_t* bestIndices, float* bestDistances, float* secondDistances,
                                size_t descriptorBytes)
{
    // The compute exports share this pattern: one lambda gives the estimate for the job, a second
    // runs the task on the Context it receives, and the last argument selects the scheduling mode.
    // The inner lambdas copy the pointers and sizes, not the arrays behind them.
    return guarded([&] {
        return runOnGpu([=] { return estimate::euclideanDistance(queryCount, trainCount, descriptorBytes); },
                        [=](Context& c) {
                            // The task wants the descriptor length in floats while the estimate
                            // above takes bytes: 512 bytes become 128 elements. A remainder below
                            // four bytes is dropped.
                            return euclideanDistanceTask(queryDescriptors, queryCount, trainDescriptors, trainCount,
                                                         bestIndices, bestDistances, secondDistances,
                                                         descriptorBytes / 4, c);
                        },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcHammingDistance(const uint64_t* queryDescriptors, size_t queryCount, const uint64_t* trainDescriptors,
                              size_t trainCount, uint32_t* bestIndices, uint32_t* bestDistances,
                              uint32_t* secondDistances, size_t descriptorBytes)
{
    return guarded([&] {
        return runOnGpu([=] { return estimate::hammingDistance(queryCount, trainCount, descriptorBytes); },
                        [=](Context& c) {
                            // Here the length stays in bytes for both the estimate and the task,
                            // unlike in the Euclidean call.
                            return hammingDistanceTask(queryDescriptors, queryCount, trainDescriptors, trainCount,
                                                       bestIndices, bestDistances, secondDistances, descriptorBytes, c);
                        },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcGaussianFilter(float* image, size_t height, size_t width, double sigma)
{
    // There is no separate output parameter: the image is passed as writable memory, so a caller
    // who still needs the original must copy it first.
    return guarded([&] {
        return runOnGpu([=] { return estimate::gaussianFilter(height, width); },
                        [=](Context& c) { return gaussianFilterTask(image, height, width, sigma, c); }, SharedRoundRobin);
    });
}

KWC_STATUS kwcGradient(const float* image, size_t height, size_t width, float* magnitude, float* orientation)
{
    return guarded([&] {
        // The task takes both outputs before the dimensions, unlike this export. Magnitude and
        // orientation have the same type, so swapping them would compile without complaint.
        return runOnGpu([=] { return estimate::gradient(height, width); },
                        [=](Context& c) { return gradientTask(image, magnitude, orientation, height, width, c); },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcGradientPyramid(const float* image, size_t height, size_t width, float* const* magnitudeLevels,
                              float* const* orientationLevels, size_t lastOctave, size_t scalesPerOctave, float sigma)
{
    return guarded([&] {
        // The estimate depends on the image size alone; the number of octaves and scales does not
        // enter it. This job also asks for an exclusive mode instead of the shared one used by the
        // simple filters.
        return runOnGpu([=] { return estimate::gradientPyramid(height, width); },
                        [=](Context& c) {
                            return gradientPyramidTask(image, height, width, magnitudeLevels, orientationLevels,
                                                       lastOctave, scalesPerOctave, sigma, c);
                        },
                        ExclusivePyramid);
    });
}

KWC_STATUS kwcDetectLdah(const float* image, size_t height, size_t width, KwcKeypoint* keypoints, size_t* keypointCount)
{
    return guarded([&] {
        // Detection has an exclusive mode of its own, separate from the pyramid's.
        return runOnGpu([=] { return estimate::detectLdah(height, width); },
                        [=](Context& c) { return ldahDetectTask(image, height, width, keypoints, keypointCount, c); },
                        ExclusiveDetection);
    });
}

// Needs only the dimensions, so it can be asked before there is an image to process.
size_t kwcMaximumKeypointsLDAH(size_t height, size_t width) { return estimate::maximumKeypointsLdah(height, width); }

KWC_STATUS kwcInitPhoto(uint8_t* const* levels, const uint8_t* image, size_t height, size_t width, int firstLevel,
                        int lastLevel, int rank)
{
    return guarded([&] {
        // firstLevel enters the estimate, but lastLevel and rank do not; they reach only the task.
        return runOnGpu([=] { return estimate::initPhoto(height, width, firstLevel); },
                        [=](Context& c) {
                            return initPhotoTask(levels, image, height, width, firstLevel, lastLevel, rank, c);
                        },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcPyrDownImage(uint8_t* output, const uint8_t* image, size_t height, size_t width)
{
    return guarded([&] {
        return runOnGpu([=] { return estimate::pyrDownImage(height, width); },
                        [=](Context& c) { return pyrDownGreyTask(output, image, height, width, c); }, SharedRoundRobin);
    });
}

KWC_STATUS kwcPyrDownImageRGB(uint32_t* output, const uint32_t* image, size_t height, size_t width)
{
    return guarded([&] {
        // Pixels are 32-bit words here, four times the bytes of the grey version, and both the
        // estimate and the task are the colour ones.
        return runOnGpu([=] { return estimate::pyrDownImageRGB(height, width); },
                        [=](Context& c) { return pyrDownColourTask(output, image, height, width, c); },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcRankFilter(uint8_t* output, const uint8_t* image, size_t height, size_t width, int rank)
{
    return guarded([&] {
        // Both rank filters run the same task; the launch function passed in decides which kernel
        // is used.
        return runOnGpu([=] { return estimate::rankFilter(height, width); },
                        [=](Context& c) { return rankFilterTask(output, image, height, width, rank, &launchRankFilter, c); },
                        SharedRoundRobin);
    });
}

KWC_STATUS kwcSoftRankFilter(uint8_t* output, const uint8_t* image, size_t height, size_t width, int rank)
{
    return guarded([&] {
        // Uses the plain rank filter's estimate, so a change to that estimate affects both
        // filters.
        return runOnGpu([=] { return estimate::rankFilter(height, width); },
                        [=](Context& c) {
                            return rankFilterTask(output, image, height, width, rank, &launchSoftRankFilter, c);
                        },
                        SharedRoundRobin);
    });
}

} // extern "C"
