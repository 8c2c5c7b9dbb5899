#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct KwcKeypoint;

namespace kwarel::calibration {

// The GPU compute library functions the feature code calls. They point at the library by
// default; tests replace them to play a device (or its failures) and restore them afterwards.
struct GpuApi {
    bool (*usable)() = nullptr; // the library reports CUDA status 0
    int (*detectLdah)(const float* image, std::size_t rows, std::size_t cols, KwcKeypoint* out,
                      std::size_t* count) = nullptr;
    std::size_t (*maximumKeypointsLdah)(std::size_t rows, std::size_t cols) = nullptr;
    int (*gradientPyramid)(const float* image, std::size_t rows, std::size_t cols, float* const* magnitudes,
                           float* const* orientations, std::size_t lastOctave, std::size_t scalesPerOctave,
                           float sigma) = nullptr;
    int (*hammingDistance)(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                           std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                           std::uint32_t* secondDistances, std::size_t descriptorBytes) = nullptr;
    int (*activeDevice)() = nullptr;
    void (*deviceName)(char* buffer, int device) = nullptr;
};

GpuApi& gpuApi();
// The library's functions.
GpuApi defaultGpuApi();

// True when the GPU compute library reports CUDA status 0 (through the table, so tests can play a device).
bool isCudaAvailable();
// "GPU <index> <name>" of the active device; the text is left unchanged when none is active.
void setActiveGpuName(std::string& name);

} // namespace kwarel::calibration
