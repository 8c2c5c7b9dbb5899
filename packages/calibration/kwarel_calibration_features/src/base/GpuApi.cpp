#include "kwarel_calibration_features/GpuApi.h"

#include "kwarcuda/kwarcuda.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"

namespace kwarel::calibration {

GpuApi defaultGpuApi()
{
    GpuApi api;
    api.usable = &gpuUsable;
    api.detectLdah = [](const float* image, std::size_t rows, std::size_t cols, KwcKeypoint* out,
                        std::size_t* count) { return static_cast<int>(kwcDetectLdah(image, rows, cols, out, count)); };
    api.maximumKeypointsLdah = [](std::size_t rows, std::size_t cols) { return kwcMaximumKeypointsLDAH(rows, cols); };
    api.gradientPyramid = [](const float* image, std::size_t rows, std::size_t cols, float* const* magnitudes,
                             float* const* orientations, std::size_t lastOctave, std::size_t scalesPerOctave,
                             float sigma) {
        return static_cast<int>(
            kwcGradientPyramid(image, rows, cols, magnitudes, orientations, lastOctave, scalesPerOctave, sigma));
    };
    api.hammingDistance = [](const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                             std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                             std::uint32_t* secondDistances, std::size_t descriptorBytes) {
        return static_cast<int>(kwcHammingDistance(query, queryCount, train, trainCount, bestIndices, bestDistances,
                                                   secondDistances, descriptorBytes));
    };
    api.activeDevice = [] { return kwcGetActiveDevice(); };
    api.deviceName = [](char* buffer, int device) { kwcGetDeviceName(buffer, device); };
    return api;
}

GpuApi& gpuApi()
{
    static GpuApi api = defaultGpuApi();
    return api;
}

bool isCudaAvailable()
{
    return gpuApi().usable();
}

void setActiveGpuName(std::string& name)
{
    const int device = gpuApi().activeDevice();
    if (device < 0)
        return;
    char buffer[256] = {};
    gpuApi().deviceName(buffer, device);
    buffer[255] = '\0'; // the library fills at most 255 bytes; never read past the buffer
    name = detail::gpuDescription(device, buffer);
}

} // namespace kwarel::calibration
