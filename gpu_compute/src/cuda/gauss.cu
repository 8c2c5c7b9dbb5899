// Separable Gaussian blur of float images, and the task of kwcGaussianFilter.

#include "GaussianKernel.h"
#include "Tasks.h"
#include "cuda/CudaLaunchers.h"
#include "kernels/FilterElements.h"

namespace processing {

__global__ void convHorizontal(float* destination, cudaTextureObject_t source, int rows, int cols,
                               const float* __restrict__ kernel, int kernelSize, int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols) return;
    destination[y * destinationPitch + x] =
        element::convolveHorizontalAt(TextureSampler<float>{source}, x, y, kernel, kernelSize);
}

__global__ void convVertical(float* destination, cudaTextureObject_t source, int rows, int cols,
                             const float* __restrict__ kernel, int kernelSize, int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols) return;
    destination[y * destinationPitch + x] =
        element::convolveVerticalAt(TextureSampler<float>{source}, x, y, kernel, kernelSize);
}

bool separableConvolution(CudaBufferPitched<float>& buffer, int rows, int cols, const float* deviceKernel,
                          int kernelSize, int pitch, Context& context)
{
    if (synchronize(context) != 0) return false;
    const std::size_t pitchBytes = static_cast<std::size_t>(pitch) * sizeof(float);
    CudaTexture2D sourceTexture(buffer.data(), static_cast<std::size_t>(cols), static_cast<std::size_t>(rows), pitchBytes);
    CudaBufferPitched<float> temporary(static_cast<std::size_t>(cols), static_cast<std::size_t>(rows));
    const Device& d = context.device;
    convHorizontal<<<toDim3(d.gridShape1D(rows, cols)), toDim3(d.blockShape1D()), 0, streamOf(context)>>>(
        temporary.data(), sourceTexture.object(), rows, cols, deviceKernel, kernelSize, temporary.pitch());
    if (synchronize(context) != 0) return false;
    CudaTexture2D temporaryTexture(temporary, static_cast<std::size_t>(cols), static_cast<std::size_t>(rows));
    convVertical<<<toDim3(d.gridShape2D(rows, cols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
        buffer.data(), temporaryTexture.object(), rows, cols, deviceKernel, kernelSize, pitch);
    return synchronize(context) == 0;
}

bool gaussianBlur(CudaBufferPitched<float>& buffer, int rows, int cols, double sigma, int pitch, Context& context)
{
    std::vector<float> taps = gaussianKernel(sigma);
    if (taps.empty()) return false; // no kernel for a non-positive sigma
    DeviceArray<float> deviceTaps(taps.size());
    cudaMemcpyAsync(deviceTaps.data(), taps.data(), taps.size() * sizeof(float), cudaMemcpyHostToDevice,
                    streamOf(context));
    cudaStreamSynchronize(streamOf(context));
    const int size = static_cast<int>(taps.size());
    taps.clear();
    taps.shrink_to_fit();
    return separableConvolution(buffer, rows, cols, deviceTaps.data(), size, pitch, context);
}

KWC_STATUS gaussianFilterTask(float* image, std::size_t rows, std::size_t cols, double sigma, Context& context)
{
    CudaBufferPitched<float> deviceImage(cols, rows);
    cudaMemcpy2DAsync(deviceImage.data(), deviceImage.pitchBytes(), image, cols * sizeof(float), cols * sizeof(float),
                      rows, cudaMemcpyHostToDevice, streamOf(context));
    std::vector<float> taps = gaussianKernel(sigma);
    if (taps.empty()) return KWC_CUDA_ERROR; // no kernel for a non-positive sigma
    DeviceArray<float> deviceTaps(taps.size());
    cudaMemcpyAsync(deviceTaps.data(), taps.data(), taps.size() * sizeof(float), cudaMemcpyHostToDevice,
                    streamOf(context));
    cudaStreamSynchronize(streamOf(context));
    const int size = static_cast<int>(taps.size());
    taps.clear();
    if (!separableConvolution(deviceImage, static_cast<int>(rows), static_cast<int>(cols), deviceTaps.data(), size,
                              deviceImage.pitch(), context))
        return KWC_CUDA_ERROR;
    cudaMemcpy2DAsync(image, cols * sizeof(float), deviceImage.data(), deviceImage.pitchBytes(), cols * sizeof(float),
                      rows, cudaMemcpyDeviceToHost, streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace processing
