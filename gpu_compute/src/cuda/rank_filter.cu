// Rank and soft-rank transforms of 8-bit images, and the photo pyramid of soft-rank images.

#include "Tasks.h"
#include "cuda/CudaLaunchers.h"
#include "kernels/ByteElements.h"

namespace processing {

__global__ void rankFilter(cudaTextureObject_t source, std::uint8_t* destination, int rows, int cols,
                           int destinationPitch, int r)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols || !element::rankWindowInside(x, y, rows, cols, r)) return;
    destination[y * destinationPitch + x] = element::rankAt(TextureSampler<std::uint8_t>{source}, x, y, r);
}

__global__ void softRankFilter(cudaTextureObject_t source, std::uint8_t* destination, int rows, int cols,
                               int destinationPitch, int r)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols || !element::rankWindowInside(x, y, rows, cols, r)) return;
    destination[y * destinationPitch + x] = element::softRankAt(TextureSampler<std::uint8_t>{source}, x, y, r);
}

namespace {

template <bool Soft>
bool launchRank(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source, int rows,
                int cols, int window, Context& context)
{
    cudaMemset2DAsync(destination.data(), destination.pitchBytes(), 0, static_cast<std::size_t>(cols),
                      static_cast<std::size_t>(rows), streamOf(context));
    if (synchronize(context) != 0) return false;
    CudaTexture2D texture(source, static_cast<std::size_t>(cols), static_cast<std::size_t>(rows));
    const Device& d = context.device;
    const int r = (window - 1) / 2;
    if (Soft)
        softRankFilter<<<toDim3(d.gridShape2D(rows, cols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
            texture.object(), destination.data(), rows, cols, destination.pitch(), r);
    else
        rankFilter<<<toDim3(d.gridShape2D(rows, cols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
            texture.object(), destination.data(), rows, cols, destination.pitch(), r);
    return synchronize(context) == 0;
}

} // namespace

bool launchRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source, int rows,
                      int cols, int window, Context& context)
{
    return launchRank<false>(destination, source, rows, cols, window, context);
}

bool launchSoftRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source,
                          int rows, int cols, int window, Context& context)
{
    return launchRank<true>(destination, source, rows, cols, window, context);
}

KWC_STATUS rankFilterTask(std::uint8_t* output, const std::uint8_t* image, std::size_t rows, std::size_t cols, int rank,
                          RankFilterFunction filter, Context& context)
{
    CudaBufferPitched<std::uint8_t> source(cols, rows);
    cudaMemcpy2DAsync(source.data(), source.pitchBytes(), image, cols, cols, rows, cudaMemcpyHostToDevice,
                      streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    CudaBufferPitched<std::uint8_t> destination(cols, rows);
    if (!filter(destination, source, static_cast<int>(rows), static_cast<int>(cols), rank, context))
        return KWC_CUDA_ERROR;
    cudaMemcpy2DAsync(output, cols, destination.data(), destination.pitchBytes(), cols, rows, cudaMemcpyDeviceToHost,
                      streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

KWC_STATUS initPhotoTask(std::uint8_t* const* levels, const std::uint8_t* image, std::size_t rows, std::size_t cols,
                         int firstLevel, int lastLevel, int rank, Context& context)
{
    // A negative first level would write the levels before the start of the caller's array.
    if (firstLevel < 0) return KWC_CUDA_ERROR;
    CudaBufferPitched<std::uint8_t> a(cols, rows);
    cudaMemcpy2DAsync(a.data(), a.pitchBytes(), image, cols, cols, rows, cudaMemcpyHostToDevice, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    CudaBufferPitched<std::uint8_t> b(firstLevel != 0 ? (cols + 1) >> 1 : cols, rows);
    int r = static_cast<int>(rows), c = static_cast<int>(cols);
    for (int i = 0; i < firstLevel; ++i) {
        if (!pyrDownGrey(a, a, b, r, c, context)) return KWC_CUDA_ERROR;
        r = (r + 1) >> 1;
        c = (c + 1) >> 1;
    }
    for (int i = firstLevel; i <= lastLevel; ++i) {
        if (!launchSoftRankFilter(b, a, r, c, rank, context)) return KWC_CUDA_ERROR;
        cudaMemcpy2DAsync(levels[i], static_cast<std::size_t>(c), b.data(), b.pitchBytes(), static_cast<std::size_t>(c),
                          static_cast<std::size_t>(r), cudaMemcpyDeviceToHost, streamOf(context));
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        if (i < lastLevel) {
            if (!pyrDownGrey(a, a, b, r, c, context)) return KWC_CUDA_ERROR;
            r = (r + 1) >> 1;
            c = (c + 1) >> 1;
        }
    }
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace processing
