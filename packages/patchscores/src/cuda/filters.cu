// CUDA image filters of densification: soft and hard rank filters, halving and the pyramid.
#include <cuda_runtime.h>
#include <thrust/copy.h>
#include <thrust/device_ptr.h>
#include <thrust/device_vector.h>
#include <thrust/reduce.h>

#include <stdexcept>
#include <string>

#include "../gpu/HalvingKernel.h"
#include "../gpu/PyramidSteps.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::imageprocessing::gpu {

__global__ void cuda_softRankFilter(const uint8_t* in, uint8_t* out, int rows, int cols, int r, double scale,
                                    uint8_t delta) {
  const int x = blockIdx.x * blockDim.x + threadIdx.x;
  const int y = blockIdx.y * blockDim.y + threadIdx.y;
  if (x >= cols || y >= rows) return;
  out[y * cols + x] = 0;
  out[y * cols + x] = softRankAt<true>(in, rows, cols, y, x, r, scale, delta);
}

__global__ void cuda_rankFilter(const uint8_t* in, uint8_t* out, int rows, int cols, int r, double scale) {
  const int x = blockIdx.x * blockDim.x + threadIdx.x;
  const int y = blockIdx.y * blockDim.y + threadIdx.y;
  if (x >= cols || y >= rows) return;
  out[y * cols + x] = 0;
  out[y * cols + x] = hardRankAt(in, rows, cols, y, x, r, scale);
}

template <InterpAnchor A>
__global__ void cuda_downscaleImageByTwoOnColumns(const uint8_t* in, int32_t* sums, int rows, int cols, int newCols,
                                                  const int32_t* kernel, int n, int /*S*/) {
  const int x = blockIdx.x * blockDim.x + threadIdx.x;
  const int y = blockIdx.y * blockDim.y + threadIdx.y;
  if (x >= newCols || y >= rows) return;
  sums[x * rows + y] = halveColumnsAt(in, cols, y, x, kernel, n, anchorOffsetOf(A));
}

template <InterpAnchor A>
__global__ void cuda_downscaleImageByTwoOnRows(const int32_t* sums, uint8_t* out, int rows, int newRows, int newCols,
                                               const int32_t* kernel, int n, int S) {
  const int x = blockIdx.x * blockDim.x + threadIdx.x;
  const int y = blockIdx.y * blockDim.y + threadIdx.y;
  if (x >= newCols || y >= newRows) return;
  const int32_t value = halveRowsAt(sums, rows, y, x, kernel, n, S, anchorOffsetOf(A));
  out[y * newCols + x] = static_cast<uint8_t>(value < 0 ? 0 : value);
}

namespace {

void checkKernel(const char* what) {
  const cudaError_t error = cudaDeviceSynchronize();
  if (error != cudaSuccess) throw std::runtime_error(std::string(what) + cudaGetErrorString(error));
}

dim3 gridFor(int width, int height) { return dim3((width + 7) / 8, (height + 7) / 8); }

}  // namespace

void softRankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta) {
  const std::size_t size = static_cast<std::size_t>(rows) * cols;
  thrust::device_vector<uint8_t> source(thrust::device_pointer_cast(input), thrust::device_pointer_cast(input) + size);
  thrust::device_vector<uint8_t> target(size, 0);
  cuda_softRankFilter<<<gridFor(cols, rows), dim3(8, 8)>>>(thrust::raw_pointer_cast(source.data()),
                                                           thrust::raw_pointer_cast(target.data()), rows, cols,
                                                           (w - 1) / 2, rankScale(w), delta);
  checkKernel("rankFilter kernel failed with : ");
  thrust::copy(target.begin(), target.end(), thrust::device_pointer_cast(output));
}

template <InterpAnchor A>
void downscaleImageByTwo(const uint8_t* in, int32_t* sums, uint8_t* out, int rows, int cols, const int32_t* kernel,
                         int n) {
  if ((n % 2 == 1) != (A == InterpAnchor::Center)) throw std::runtime_error(kKernelParityError);
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  const int S = thrust::reduce(thrust::device_pointer_cast(kernel), thrust::device_pointer_cast(kernel) + n, 0);
  if (S == 0) throw std::runtime_error("downscaling kernel weights sum to zero");
  cuda_downscaleImageByTwoOnColumns<A><<<gridFor(newCols, rows), dim3(8, 8)>>>(in, sums, rows, cols, newCols, kernel,
                                                                               n, S);
  cuda_downscaleImageByTwoOnRows<A><<<gridFor(newCols, newRows), dim3(8, 8)>>>(sums, out, rows, newRows, newCols,
                                                                               kernel, n, S);
  checkKernel("downsizing kernel failed with : ");
}

template <InterpAnchor A>
void buildImagePyramid(unsigned initialHalvings, unsigned levelCount, const uint8_t* image, int rows, int cols,
                       LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights, LevelFilter filter,
                       std::vector<int> kernel) {
  int S = 0;
  const bool halves = initialHalvings > 0 || levelCount > 1;
  std::vector<int32_t> weights(kernel.begin(), kernel.end());
  if (halves) weights = checkedHalvingKernel(A, kernel, S);
  thrust::device_vector<uint8_t> current(image, image + static_cast<std::size_t>(rows) * cols), next, filtered;
  thrust::device_vector<int32_t> sums, deviceKernel(weights.begin(), weights.end());
  auto halve = [&] {
    const auto [newRows, newCols] = halvedImageSize(rows, cols);
    sums.resize(static_cast<std::size_t>(newCols) * rows);
    next.resize(static_cast<std::size_t>(newRows) * newCols);
    downscaleImageByTwo<A>(thrust::raw_pointer_cast(current.data()), thrust::raw_pointer_cast(sums.data()),
                           thrust::raw_pointer_cast(next.data()), rows, cols,
                           thrust::raw_pointer_cast(deviceKernel.data()), static_cast<int>(weights.size()));
    current.swap(next);
    rows = newRows;
    cols = newCols;
  };
  auto append = [&] {
    const thrust::device_vector<uint8_t>* level = &current;
    if (filter) {
      filtered.resize(current.size());
      filter(thrust::raw_pointer_cast(current.data()), thrust::raw_pointer_cast(filtered.data()), rows, cols);
      level = &filtered;
    }
    std::vector<uint8_t> host(level->size());
    thrust::copy(level->begin(), level->end(), host.begin());
    levels.push_back(std::move(host));
    widths.push_back(cols);
    heights.push_back(rows);
  };
  runPyramidSteps(initialHalvings, levelCount, halve, append);
}

#define KWAREL_GPU_FILTERS(A)                                                                                     \
  template void downscaleImageByTwo<A>(const uint8_t*, int32_t*, uint8_t*, int, int, const int32_t*, int);       \
  template void buildImagePyramid<A>(unsigned, unsigned, const uint8_t*, int, int, LevelImages&, std::vector<int>&, \
                                     std::vector<int>&, LevelFilter, std::vector<int>);
KWAREL_GPU_FILTERS(InterpAnchor::TopLeft)
KWAREL_GPU_FILTERS(InterpAnchor::Center)
#undef KWAREL_GPU_FILTERS

}  // namespace kwarel::imageprocessing::gpu
