// Brute-force nearest-neighbour matching of binary (Hamming) and float (squared Euclidean)
// descriptors, best and second-best distance per query.

#include "Logging.h"
#include "Tasks.h"
#include "cuda/CudaSupport.cuh"
#include "kernels/MatchingElements.h"

#include <algorithm>
#include <cmath>

namespace processing {

namespace hammingKernel {

template <int W>
__global__ void findBestDistances(const std::uint64_t* __restrict__ query, const std::uint64_t* __restrict__ train,
                                  std::uint32_t* bestDistances, std::uint32_t* bestIndices,
                                  std::uint32_t* secondDistances, std::uint32_t queryCount, std::uint32_t trainCount,
                                  std::uint32_t queryOffset)
{
    const std::uint32_t i = blockIdx.x * blockDim.x + threadIdx.x + queryOffset;
    if (i >= queryCount) return;
    element::hammingBestAt<W>(query + static_cast<std::size_t>(i) * W, train, trainCount, bestIndices[i],
                              bestDistances[i], secondDistances[i]);
}

} // namespace hammingKernel

// Blocks never exceed 32 threads: each thread keeps its best, second and index in its own slot of
// the block's shared memory, set by the block's first 32 threads before a barrier.
__global__ void findBestDistancesSIFT(cudaTextureObject_t query, cudaTextureObject_t train, float* bestDistances,
                                      std::uint32_t* bestIndices, float* secondDistances, std::uint32_t queryCount,
                                      std::uint32_t trainCount, std::uint64_t queryOffset)
{
    __shared__ float bestSlots[32];
    __shared__ float secondSlots[32];
    __shared__ std::uint32_t indexSlots[32];
    const unsigned slot = threadIdx.x;
    if (slot < 32) {
        bestSlots[slot] = element::kEuclideanSentinel;
        secondSlots[slot] = element::kEuclideanSentinel;
        indexSlots[slot] = 0;
    }
    __syncthreads();
    const std::uint64_t i = blockIdx.x * blockDim.x + threadIdx.x + queryOffset;
    if (i >= queryCount) return;
    const TextureSampler<float> q{query};
    const TextureSampler<float> t{train};
    const auto row = static_cast<std::uint32_t>(i);
    for (std::uint32_t j = 0; j < trainCount; ++j)
        element::euclideanUpdate(element::squaredDistance128(q, row, t, j), j, bestSlots[slot], secondSlots[slot],
                                 indexSlots[slot]);
    bestIndices[i] = indexSlots[slot];
    bestDistances[i] = bestSlots[slot];
    secondDistances[i] = secondSlots[slot];
}

namespace {

template <typename D>
void fillSentinels(std::size_t count, std::uint32_t* indices, D* best, D* second, D sentinel)
{
    std::fill(indices, indices + count, 0u);
    std::fill(best, best + count, sentinel);
    std::fill(second, second + count, sentinel);
}

bool launchHamming(std::size_t words, unsigned grid, const std::uint64_t* q, const std::uint64_t* t, std::uint32_t* best,
                   std::uint32_t* index, std::uint32_t* second, std::uint32_t queryCount, std::uint32_t trainCount,
                   std::uint32_t offset, cudaStream_t stream)
{
    switch (words) {
    case 1: hammingKernel::findBestDistances<1><<<grid, 128, 0, stream>>>(q, t, best, index, second, queryCount, trainCount, offset); return true;
    case 2: hammingKernel::findBestDistances<2><<<grid, 128, 0, stream>>>(q, t, best, index, second, queryCount, trainCount, offset); return true;
    case 4: hammingKernel::findBestDistances<4><<<grid, 128, 0, stream>>>(q, t, best, index, second, queryCount, trainCount, offset); return true;
    case 8: hammingKernel::findBestDistances<8><<<grid, 128, 0, stream>>>(q, t, best, index, second, queryCount, trainCount, offset); return true;
    default: return false;
    }
}

} // namespace

KWC_STATUS hammingDistanceTask(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                               std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                               std::uint32_t* secondDistances, std::size_t descriptorBytes, Context& context)
{
    // Empty sets answer at once, before any device memory is taken: no query writes nothing, no
    // train descriptor gives every query the sentinels. Run through the device instead, they made
    // zero-size arrays and launched the kernel over an empty train set. A length the kernel has no
    // variant for is refused before anything is allocated or copied.
    if (queryCount == 0) return KWC_SUCCESS; // nothing to match, nothing written
    const std::size_t words = descriptorBytes % 8 == 0 ? descriptorBytes / 8 : 0;
    if (words != 1 && words != 2 && words != 4 && words != 8) {
        logMessage(3, "Unsupported descriptor length");
        return KWC_CUDA_ERROR;
    }
    if (trainCount == 0) {
        fillSentinels(queryCount, bestIndices, bestDistances, secondDistances, element::kHammingSentinel);
        return KWC_SUCCESS;
    }
    DeviceArray<std::uint64_t> q(queryCount * words), t(trainCount * words);
    DeviceArray<std::uint32_t> best(queryCount), index(queryCount), second(queryCount);
    cudaMemcpyAsync(q.data(), query, queryCount * words * 8, cudaMemcpyHostToDevice, streamOf(context));
    cudaMemcpyAsync(t.data(), train, trainCount * words * 8, cudaMemcpyHostToDevice, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;

    const unsigned blocks = static_cast<unsigned>(std::ceil(static_cast<float>(queryCount) / 128.0f));
    const unsigned grid = std::min(blocks, 512u);
    // Each launch covers 512 blocks of 128 queries.
    for (unsigned launched = 0, offset = 0; launched < blocks; launched += 512, offset += 65536) {
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        const bool supported = descriptorBytes == 8 || descriptorBytes == 16 || descriptorBytes == 32 ||
                               descriptorBytes == 64;
        if (!supported || !launchHamming(words, grid, q.data(), t.data(), best.data(), index.data(), second.data(),
                                         static_cast<std::uint32_t>(queryCount),
                                         static_cast<std::uint32_t>(trainCount), offset, streamOf(context))) {
            logMessage(3, "Unsupported descriptor length");
            return KWC_CUDA_ERROR;
        }
    }
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    cudaMemcpyAsync(bestDistances, best.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    cudaMemcpyAsync(bestIndices, index.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    cudaMemcpyAsync(secondDistances, second.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

KWC_STATUS euclideanDistanceTask(const float* query, std::size_t queryCount, const float* train, std::size_t trainCount,
                                 std::uint32_t* bestIndices, float* bestDistances, float* secondDistances,
                                 std::size_t elementCount, Context& context)
{
    if (elementCount != 128) {
        logMessage(3, "Euclidean distance is only implemented for descriptors of 128 elements");
        return KWC_CUDA_ERROR;
    }
    // An empty set gives a texture over a buffer without rows: no query answers nothing, no train
    // descriptor gives every query the sentinels, as the kernel would.
    if (queryCount == 0) return KWC_SUCCESS;
    if (trainCount == 0) {
        fillSentinels(queryCount, bestIndices, bestDistances, secondDistances, element::kEuclideanSentinel);
        return KWC_SUCCESS;
    }
    const std::size_t rowBytes = 128 * sizeof(float);
    CudaBufferPitched<float> q(128, queryCount), t(128, trainCount);
    DeviceArray<float> best(queryCount), second(queryCount);
    DeviceArray<std::uint32_t> index(queryCount);
    cudaMemcpy2DAsync(q.data(), q.pitchBytes(), query, rowBytes, rowBytes, queryCount, cudaMemcpyHostToDevice,
                      streamOf(context));
    cudaMemcpy2DAsync(t.data(), t.pitchBytes(), train, rowBytes, rowBytes, trainCount, cudaMemcpyHostToDevice,
                      streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;

    const unsigned u = static_cast<unsigned>(std::min(context.device.maxThreadsPerBlock(), 32));
    // A device that reports no threads per block cannot run the kernel (and the block count would
    // divide by zero).
    if (u == 0) return KWC_CUDA_ERROR;
    const unsigned blocks = static_cast<unsigned>(std::ceil(static_cast<float>(queryCount) / static_cast<float>(u)));
    CudaTexture2D qTexture(q, 128, queryCount), tTexture(t, 128, trainCount);
    if (context.device.runTimeLimitOnKernels()) {
        // Short launches keep each kernel under a display watchdog.
        const unsigned chunk = std::min(blocks, 8u);
        for (unsigned first = 0; first < blocks; first += 8)
            findBestDistancesSIFT<<<chunk, u, 0, streamOf(context)>>>(
                qTexture.object(), tTexture.object(), best.data(), index.data(), second.data(),
                static_cast<std::uint32_t>(queryCount), static_cast<std::uint32_t>(trainCount),
                static_cast<std::uint64_t>(first) * u);
    } else {
        findBestDistancesSIFT<<<blocks, u, 0, streamOf(context)>>>(qTexture.object(), tTexture.object(), best.data(),
                                                                   index.data(), second.data(),
                                                                   static_cast<std::uint32_t>(queryCount),
                                                                   static_cast<std::uint32_t>(trainCount), 0);
    }
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    cudaMemcpyAsync(bestDistances, best.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    cudaMemcpyAsync(bestIndices, index.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    cudaMemcpyAsync(secondDistances, second.data(), queryCount * 4, cudaMemcpyDeviceToHost, streamOf(context));
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace processing
