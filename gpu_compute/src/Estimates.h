#pragma once

#include <cstddef>
#include <cstdint>

// Device-memory estimates of the compute operations, in MiB, each with the fixed 100 MiB reserve.
namespace processing::estimate {

constexpr double kReserveMiB = 100.0;

// Smallest power of two not below w (N(0) = 0, N(1) = 1), the padded row length of the kernels.
std::uint64_t nextPowerOfTwo(std::uint64_t w);

double euclideanDistance(std::size_t queryCount, std::size_t trainCount, std::size_t descriptorBytes);
double hammingDistance(std::size_t queryCount, std::size_t trainCount, std::size_t descriptorBytes);
double gaussianFilter(std::size_t h, std::size_t w);
double gradient(std::size_t h, std::size_t w);
double gradientPyramid(std::size_t h, std::size_t w);
double rankFilter(std::size_t h, std::size_t w);
double pyrDownImage(std::size_t h, std::size_t w);
double pyrDownImageRGB(std::size_t h, std::size_t w);
double initPhoto(std::size_t h, std::size_t w, int firstLevel);
double detectLdah(std::size_t h, std::size_t w);

// Keypoint capacity of a detection: ((h - 5)(w - 5)) >> 4; 0 when either side is below 6.
std::size_t maximumKeypointsLdah(std::size_t h, std::size_t w);

// A detection may fill the caller's array exactly; it fails only when records found no room.
// Counting a full array as a failure refused an image whose keypoints fitted to the last one.
inline bool keypointCountFits(long long recordCount, long long capacity) { return recordCount <= capacity; }

} // namespace processing::estimate
