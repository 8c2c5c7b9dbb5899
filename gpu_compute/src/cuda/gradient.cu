// Gradient magnitude and orientation, and the task of kwcGradient.

#include "Tasks.h"
#include "cuda/CudaLaunchers.h"
#include "kernels/FilterElements.h"

namespace processing {

__global__ void computeGradAndOrient(cudaTextureObject_t source, float* magnitude, float* orientation, int rows,
                                     int cols, int outputPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols) return;
    float m, o;
    element::gradientAt(TextureSampler<float>{source}, x, y, rows, cols, m, o);
    magnitude[y * outputPitch + x] = m;
    orientation[y * outputPitch + x] = o;
}

void launchGradient(const CudaTexture2D& texture, float* magnitude, float* orientation, int rows, int cols, int pitch,
                    Context& context)
{
    const Device& d = context.device;
    computeGradAndOrient<<<toDim3(d.gridShape2D(rows, cols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
        texture.object(), magnitude, orientation, rows, cols, pitch);
    cudaStreamSynchronize(streamOf(context));
}

KWC_STATUS gradientTask(const float* image, float* magnitude, float* orientation, std::size_t rows, std::size_t cols,
                        Context& context)
{
    CudaBufferPitched<float> deviceImage(cols, rows);
    cudaMemcpy2DAsync(deviceImage.data(), deviceImage.pitchBytes(), image, cols * sizeof(float), cols * sizeof(float),
                      rows, cudaMemcpyHostToDevice, streamOf(context));
    CudaTexture2D texture(deviceImage, cols, rows);
    DeviceArray<float> deviceMagnitude(rows * cols), deviceOrientation(rows * cols);
    launchGradient(texture, deviceMagnitude.data(), deviceOrientation.data(), static_cast<int>(rows),
                   static_cast<int>(cols), static_cast<int>(cols), context);
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    cudaMemcpyAsync(magnitude, deviceMagnitude.data(), rows * cols * sizeof(float), cudaMemcpyDeviceToHost,
                    streamOf(context));
    cudaMemcpyAsync(orientation, deviceOrientation.data(), rows * cols * sizeof(float), cudaMemcpyDeviceToHost,
                    streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace processing
