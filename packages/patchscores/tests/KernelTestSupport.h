#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores::testing {

// A textured 8-bit test image: smooth gradients plus noise, row-major.
inline std::vector<uint8_t> texturedImage(int width, int height, unsigned seed = 7) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> noise(-20, 20);
  std::vector<uint8_t> image(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int v = 128 + static_cast<int>(60 * std::sin(x * 0.21) * std::cos(y * 0.17)) + (x * 3 + y) % 40 + noise(rng);
      image[static_cast<std::size_t>(y) * width + x] = static_cast<uint8_t>(std::clamp(v, 0, 255));
    }
  }
  return image;
}

// Corners of a slightly warped quad of side n with its top-left corner at (x, y).
inline std::vector<float> warpedQuad(float x, float y, int n, float skew) {
  return {x, y, x + n + skew, y + 0.5f * skew, x + n + 0.7f * skew, y + n - skew, x - 0.4f * skew, y + n + skew};
}

// A camera whose images are textured test images of the given (width, height) sizes.
inline CameraImageProvider provider(std::vector<std::pair<int, int>> sizes, unsigned seed) {
  return [sizes, seed](ImageList& images, std::vector<int>& widths, std::vector<int>& heights) {
    for (auto [w, h] : sizes) {
      images.push_back(texturedImage(w, h, seed + w));
      widths.push_back(w);
      heights.push_back(h);
    }
  };
}

}  // namespace kwarel::patchscores::testing
