#pragma once

// Per-sample and per-patch arithmetic of the GPU score kernels, shared by the CUDA kernels and
// their host references.
#include <cmath>
#include <cstdint>

#include "kwarel_densify/Settings.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"

namespace kwarel::patchscores::detail::gpu {

constexpr int kBlockThreads = 64;  // 8 x 8
constexpr float kSigmaEpsilon = 1.1920929e-07f;  // 2^-23, strict

struct Coeffs {
  float ax, bx, cx, dx, ay, by, cy, dy;
};

KWAREL_HD inline Coeffs coefficientsOf(int n, const float* q) {
  const float inv = 1.0f / static_cast<float>(n);
  Coeffs k;
  k.ax = (((q[0] + q[4]) - q[2]) - q[6]) * (inv * inv);
  k.bx = (q[2] - q[0]) * inv;
  k.cx = (q[6] - q[0]) * inv;
  k.dx = q[0];
  k.ay = (((q[1] + q[5]) - q[3]) - q[7]) * (inv * inv);
  k.by = (q[3] - q[1]) * inv;
  k.cy = (q[7] - q[1]) * inv;
  k.dy = q[1];
  return k;
}

// Texture position of sample (r, c): the texture unit reads texel i at [i, i + 1), so the Center
// anchor adds half a pixel.
template <InterpAnchor A>
KWAREL_HD inline void fetchPosition(const Coeffs& k, int r, int c, float& x, float& y) {
  const float u = c + 0.5f, v = r + 0.5f;
  x = k.dx + (k.cx * v + (k.bx * u + (k.ax * u) * v));
  y = k.dy + (k.cy * v + (k.by * u + (k.ay * u) * v));
  if (A == InterpAnchor::Center) {
    x += 0.5f;
    y += 0.5f;
  }
}

// Gather position of the Jacobian kernel: p = (x - 0.5, y - 0.5) for TopLeft, (x, y) for Center;
// the 2 x 2 texels start at floor(p), fetched at their centre.
template <InterpAnchor A>
KWAREL_HD inline void gatherPosition(const Coeffs& k, int r, int c, float& px, float& py, float& u, float& v) {
  u = c + 0.5f;
  v = r + 0.5f;
  px = k.dx + (k.cx * v + (k.bx * u + k.ax * (u * v)));
  py = k.dy + (k.cy * v + (k.by * u + k.ay * (u * v)));
  if (A == InterpAnchor::TopLeft) {
    px -= 0.5f;
    py -= 0.5f;
  }
}

// Intensity and gradient of a gathered 2 x 2 neighbourhood (T00, T10, T01, T11) and the eight
// corner derivatives of the intensity.
KWAREL_HD inline float jacobianSample(const float* T, float fx, float fy, float u, float v, int n, float* d) {
  const float I = (1 - fy) * ((1 - fx) * T[0] + fx * T[1]) + fy * ((1 - fx) * T[2] + fx * T[3]);
  const float gx = (1 - fy) * (T[1] - T[0]) + fy * (T[3] - T[2]);
  const float gy = (1 - fx) * (T[2] - T[0]) + fx * (T[3] - T[1]);
  const float invN = 1.0f / static_cast<float>(n);
  const float s = invN * u, t = invN * v;
  const float w[4] = {((t * s - s) - t) + 1, s - t * s, t * s, t - t * s};
  for (int k = 0; k < 4; ++k) {
    d[2 * k] = w[k] * gx;
    d[2 * k + 1] = w[k] * gy;
  }
  return I;
}

// Score from the reduced sums (m = 1 / N); 0 unless sigma exceeds 2^-23.
KWAREL_HD inline float znccFromSums(float m, float s1, float s2, float sr, float refMean, float refDeviation,
                                    float& mu, float& sigma) {
  mu = m * s1;
  const float var = m * s2 - mu * mu;
  sigma = sqrtf(var > 0.0f ? var : 0.0f);
  if (sigma > kSigmaEpsilon) return (m * sr - refMean * mu) / (refDeviation * sigma);
  return 0.0f;
}

// Jacobian entry from the per-coordinate sums; rho is the score.
KWAREL_HD inline float jacobianEntry(float m, float mu, float sigma, float rho, float refMean, float refDeviation,
                                     float A, float B, float C) {
  const float a = rho / sigma;
  const float e = mu * a - refMean / refDeviation;
  return m * ((1.0f / sigma) * (e * A + B / refDeviation - a * C));
}

// Rank test of the counting median: less <= k < less + equal, in unsigned 32 bits.
KWAREL_HD inline bool hasRank(uint32_t k, uint32_t less, uint32_t equal) { return (k - less) < equal; }

}  // namespace kwarel::patchscores::detail::gpu
