/*
 * Declares the host functions through which the CUDA modules use one another's kernels. Each takes
 * the task's Context last, for its stream and device, and all but launchGradient return a bool, so
 * that one gives its caller no direct result.
 */
#pragma once

// Host launchers shared by the CUDA modules.

#include "cuda/CudaSupport.cuh"

namespace processing {

// gauss
bool separableConvolution(CudaBufferPitched<float>& buffer, int rows, int cols, const float* deviceKernel,
                          int kernelSize, int pitch, Context& context);
// Takes a sigma, whereas separableConvolution expects finished taps and their number.
bool gaussianBlur(CudaBufferPitched<float>& buffer, int rows, int cols, double sigma, int pitch, Context& context);

// gradient
void launchGradient(const CudaTexture2D& texture, float* magnitude, float* orientation, int rows, int cols, int pitch,
                    Context& context);

// operations
bool launchDifference(const CudaTexture2D& a, const CudaTexture2D& b, float* destination, int rows, int cols,
                      int pitch, Context& context);

// downscale
bool launchHalfImage(float* destination, const CudaTexture2D& source, int outRows, int outCols, int pitch,
                     Context& context);
// The caller provides the temporary buffer as well as source and destination.
bool pyrDownGrey(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source,
                 CudaBufferPitched<std::uint8_t>& temporary, int rows, int cols, Context& context);
bool pyrDownColour(CudaBufferPitched<std::uint32_t>& destination, CudaBufferPitched<std::uint32_t>& source,
                   CudaBufferPitched<std::uint32_t>& temporary, int rows, int cols, Context& context);

// rank_filter
bool launchRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source, int rows,
                      int cols, int window, Context& context);
// Shares its parameter list with launchRankFilter so that either fits RankFilterFunction; both are
// declared again in Tasks.h, and the declarations must change together.
bool launchSoftRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source,
                          int rows, int cols, int window, Context& context);

} // namespace processing
