// Decimation of float images and the binomial halving of 8-bit grey and packed colour images.

#include "Tasks.h"
#include "cuda/CudaLaunchers.h"
#include "kernels/ByteElements.h"
#include "kernels/FilterElements.h"

namespace processing {

__global__ void comuteHalfImageSize(float* destination, cudaTextureObject_t source, int outRows, int outCols,
                                    int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= outRows || x >= outCols) return;
    destination[y * destinationPitch + x] = element::halfImageAt(TextureSampler<float>{source}, x, y);
}

bool launchHalfImage(float* destination, const CudaTexture2D& source, int outRows, int outCols, int pitch,
                     Context& context)
{
    const Device& d = context.device;
    comuteHalfImageSize<<<toDim3(d.gridShape2D(outRows, outCols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
        destination, source.object(), outRows, outCols, pitch);
    return synchronize(context) == 0;
}

namespace {

__device__ __forceinline__ std::uint8_t horizontalAt(const TextureSampler<std::uint8_t>& s, int x, int y)
{
    return element::downscaleHorizontalGreyAt(s, x, y);
}
__device__ __forceinline__ std::uint32_t horizontalAt(const TextureSampler<std::uint32_t>& s, int x, int y)
{
    return element::downscaleHorizontalColourAt(s, x, y);
}
__device__ __forceinline__ std::uint8_t verticalAt(const TextureSampler<std::uint8_t>& s, int x, int y)
{
    return element::downscaleVerticalGreyAt(s, x, y);
}
__device__ __forceinline__ std::uint32_t verticalAt(const TextureSampler<std::uint32_t>& s, int x, int y)
{
    return element::downscaleVerticalColourAt(s, x, y);
}

} // namespace

template <typename T>
__global__ void convolutionHorizontalDownScale(cudaTextureObject_t source, T* destination, int rows, int outCols,
                                               int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= outCols) return;
    destination[y * destinationPitch + x] = horizontalAt(TextureSampler<T>{source}, x, y);
}

template <typename T>
__global__ void convolutionVerticalDownScale(cudaTextureObject_t source, T* destination, int outRows, int cols,
                                             int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= outRows || x >= cols) return;
    destination[y * destinationPitch + x] = verticalAt(TextureSampler<T>{source}, x, y);
}

namespace {

template <typename T>
bool halve(CudaBufferPitched<T>& destination, CudaBufferPitched<T>& source, CudaBufferPitched<T>& temporary, int rows,
           int cols, Context& context)
{
    const int outCols = (cols + 1) >> 1, outRows = (rows + 1) >> 1;
    const Device& d = context.device;
    {
        CudaTexture2D sourceTexture(source, static_cast<std::size_t>(cols), static_cast<std::size_t>(rows));
        convolutionHorizontalDownScale<T>
            <<<toDim3(d.gridShape1D(rows, outCols)), toDim3(d.blockShape1D()), 0, streamOf(context)>>>(
                sourceTexture.object(), temporary.data(), rows, outCols, temporary.pitch());
        // The source's texture object is destroyed at the end of this block: destroying it while
        // the pass still reads through it would be undefined, so the pass ends here.
        if (synchronize(context) != 0) return false;
    }
    CudaTexture2D temporaryTexture(temporary, static_cast<std::size_t>(outCols), static_cast<std::size_t>(rows));
    convolutionVerticalDownScale<T><<<toDim3(d.gridShape2D(outRows, outCols)), toDim3(d.blockShape2D()), 0,
                                      streamOf(context)>>>(temporaryTexture.object(), destination.data(), outRows,
                                                           outCols, destination.pitch());
    return synchronize(context) == 0;
}

template <typename T>
KWC_STATUS halveTask(T* output, const T* image, std::size_t rows, std::size_t cols, Context& context)
{
    CudaBufferPitched<T> source(cols, rows);
    cudaMemcpy2DAsync(source.data(), source.pitchBytes(), image, cols * sizeof(T), cols * sizeof(T), rows,
                      cudaMemcpyHostToDevice, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    const std::size_t outCols = (cols + 1) >> 1, outRows = (rows + 1) >> 1;
    CudaBufferPitched<T> temporary(outCols, rows), destination(outCols, outRows);
    if (!halve(destination, source, temporary, static_cast<int>(rows), static_cast<int>(cols), context))
        return KWC_CUDA_ERROR;
    cudaMemcpy2DAsync(output, outCols * sizeof(T), destination.data(), destination.pitchBytes(), outCols * sizeof(T),
                      outRows, cudaMemcpyDeviceToHost, streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace

bool pyrDownGrey(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source,
                 CudaBufferPitched<std::uint8_t>& temporary, int rows, int cols, Context& context)
{
    return halve(destination, source, temporary, rows, cols, context);
}

bool pyrDownColour(CudaBufferPitched<std::uint32_t>& destination, CudaBufferPitched<std::uint32_t>& source,
                   CudaBufferPitched<std::uint32_t>& temporary, int rows, int cols, Context& context)
{
    return halve(destination, source, temporary, rows, cols, context);
}

KWC_STATUS pyrDownGreyTask(std::uint8_t* output, const std::uint8_t* image, std::size_t rows, std::size_t cols,
                           Context& context)
{
    return halveTask(output, image, rows, cols, context);
}

KWC_STATUS pyrDownColourTask(std::uint32_t* output, const std::uint32_t* image, std::size_t rows, std::size_t cols,
                             Context& context)
{
    return halveTask(output, image, rows, cols, context);
}

} // namespace processing
