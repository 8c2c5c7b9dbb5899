// Per-pixel difference of two float images.

#include "cuda/CudaLaunchers.h"
#include "kernels/FilterElements.h"

namespace processing {

__global__ void computeDiff(cudaTextureObject_t a, cudaTextureObject_t b, float* destination, int rows, int cols,
                            int destinationPitch)
{
    const int x = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
    if (y >= rows || x >= cols) return;
    destination[y * destinationPitch + x] = element::differenceAt(TextureSampler<float>{a}, TextureSampler<float>{b}, x, y);
}

bool launchDifference(const CudaTexture2D& a, const CudaTexture2D& b, float* destination, int rows, int cols,
                      int pitch, Context& context)
{
    const Device& d = context.device;
    computeDiff<<<toDim3(d.gridShape2D(rows, cols)), toDim3(d.blockShape2D()), 0, streamOf(context)>>>(
        a.object(), b.object(), destination, rows, cols, pitch);
    return synchronize(context) == 0;
}

} // namespace processing
