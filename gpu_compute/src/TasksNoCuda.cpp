/*
 * Supplies the tasks and rank launchers declared in Tasks.h for a build without the toolkit, so
 * the scheduler and its callers link unchanged. Each one ignores its arguments, touches no caller
 * memory and returns the failure value of its kind. The signatures have to follow Tasks.h exactly,
 * since a differing one would define a new overload and leave the declared function undefined at
 * link time.
 */
#include "Tasks.h"

// Built without the CUDA toolkit: the scheduler never finds a device, and a task that is reached
// anyway (a fake device in a test) reports a CUDA failure.
namespace processing {

KWC_STATUS gaussianFilterTask(float*, std::size_t, std::size_t, double, Context&) { return KWC_CUDA_ERROR; }
KWC_STATUS gradientTask(const float*, float*, float*, std::size_t, std::size_t, Context&) { return KWC_CUDA_ERROR; }
KWC_STATUS gradientPyramidTask(const float*, std::size_t, std::size_t, float* const*, float* const*, std::size_t,
                               std::size_t, float, Context&)
{
    return KWC_CUDA_ERROR;
}
// The keypoint count is not written either, so a caller must look at the status before reading it.
KWC_STATUS ldahDetectTask(const float*, std::size_t, std::size_t, KwcKeypoint*, std::size_t*, Context&)
{
    return KWC_CUDA_ERROR;
}
KWC_STATUS hammingDistanceTask(const std::uint64_t*, std::size_t, const std::uint64_t*, std::size_t, std::uint32_t*,
                               std::uint32_t*, std::uint32_t*, std::size_t, Context&)
{
    return KWC_CUDA_ERROR;
}
KWC_STATUS euclideanDistanceTask(const float*, std::size_t, const float*, std::size_t, std::uint32_t*, float*, float*,
                                 std::size_t, Context&)
{
    return KWC_CUDA_ERROR;
}
KWC_STATUS pyrDownGreyTask(std::uint8_t*, const std::uint8_t*, std::size_t, std::size_t, Context&) { return KWC_CUDA_ERROR; }
KWC_STATUS pyrDownColourTask(std::uint32_t*, const std::uint32_t*, std::size_t, std::size_t, Context&)
{
    return KWC_CUDA_ERROR;
}
// The buffer type is only declared in Tasks.h; references to it compile because nothing here uses
// its members.
bool launchRankFilter(CudaBufferPitched<std::uint8_t>&, CudaBufferPitched<std::uint8_t>&, int, int, int, Context&)
{
    return false;
}
bool launchSoftRankFilter(CudaBufferPitched<std::uint8_t>&, CudaBufferPitched<std::uint8_t>&, int, int, int, Context&)
{
    return false;
}
// The filter passed in is never called.
KWC_STATUS rankFilterTask(std::uint8_t*, const std::uint8_t*, std::size_t, std::size_t, int, RankFilterFunction,
                          Context&)
{
    return KWC_CUDA_ERROR;
}
KWC_STATUS initPhotoTask(std::uint8_t* const*, const std::uint8_t*, std::size_t, std::size_t, int, int, int, Context&)
{
    return KWC_CUDA_ERROR;
}

} // namespace processing
