// Kernel bodies shared by every instruction-set variant. Included once per variant translation
// unit, each built with its own target options, inside an anonymous namespace: nothing here may
// leave the unit with another unit's instructions. KERNEL_LANES is the variant's lane count.
#include <cstdint>
#include <cstring>

#include "kwarel_patchscores/Types.h"

namespace {

using kwarel::InterpAnchor;
using kwarel::patchscores::BilinearCoefficients;
using kwarel::patchscores::KernelTable;

constexpr int L = KERNEL_LANES;
constexpr float kFixedScale = 4278190080.0f;     // 255 * 2^24
constexpr float kGradientScale = 2139095040.0f;  // 255 * 2^23
constexpr float kDegenerateSquare = 1e-6f;

inline float absf(float x) { return __builtin_fabsf(x); }
inline float sqrtf0(float x) { return __builtin_sqrtf(x); }

struct Lane {
  float t;   // intensity in [0, 1]
  float fx;  // cell fractions, for the gradient
  float fy;
  int32_t p00, p10, p01, p11;
};

template <InterpAnchor A>
inline void samplePosition(const float* k, float u, float v, float& x, float& y) {
  x = k[0] * u * v + k[1] * u + k[2] * v + k[3];
  y = k[4] * u * v + k[5] * u + k[6] * v + k[7];
  if constexpr (A == InterpAnchor::TopLeft) {
    x -= 0.5f;
    y -= 0.5f;
  }
}

// Bilinear intensity with 12-bit fixed-point weights.
template <InterpAnchor A>
inline Lane sample(const uint8_t* image, int width, const float* k, float u, float v) {
  float x, y;
  samplePosition<A>(k, u, v, x, y);
  const uint32_t xi = static_cast<uint32_t>(x);
  const uint32_t yi = static_cast<uint32_t>(y);
  Lane s;
  s.fx = x - static_cast<float>(xi);
  s.fy = y - static_cast<float>(yi);
  const uint32_t wx = static_cast<uint32_t>(s.fx * 4096.0f);
  const uint32_t wy = static_cast<uint32_t>(s.fy * 4096.0f);
  const int32_t row = static_cast<int32_t>(yi) * width + static_cast<int32_t>(xi);
  s.p00 = image[row];
  s.p10 = image[row + 1];
  s.p01 = image[row + width];
  s.p11 = image[row + width + 1];
  const uint32_t J = (static_cast<uint32_t>(s.p00) * (4096u - wx) + static_cast<uint32_t>(s.p10) * wx) * (4096u - wy) +
                     (static_cast<uint32_t>(s.p01) * (4096u - wx) + static_cast<uint32_t>(s.p11) * wx) * wy;
  s.t = static_cast<float>(J) / kFixedScale;
  return s;
}

inline float laneSum(const float* a) {
  float s = 0.0f;
  for (int l = 0; l < L; ++l) s += a[l];
  return s;
}

// Visits the samples row by row in vectors of L columns, the last one masked. f(lane, r, c, active)
// gets active = false for masked-off lanes (which must add nothing).
template <typename F>
inline void forEachSample(int n, F&& f) {
  for (int r = 0; r < n; ++r) {
    for (int c0 = 0; c0 < n; c0 += L) {
      const int active = n - c0 < L ? n - c0 : L;
      for (int l = 0; l < L; ++l) f(l, r, c0 + l, l < active);
    }
  }
}

template <InterpAnchor A>
float grabRefTexImpl(const uint8_t* image, int width, int /*height*/, const BilinearCoefficients* coefficients,
                     float* texture, float* mean, float* deviation, int n) {
  const float* k = coefficients->v;
  float s1[L] = {}, s2[L] = {};
  forEachSample(n, [&](int l, int r, int c, bool active) {
    if (!active) return;
    const float t = sample<A>(image, width, k, c + 0.5f, r + 0.5f).t;
    texture[r * n + c] = t;
    s1[l] += t;
    s2[l] += t * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * laneSum(s1);
  const float var = m * laneSum(s2) - mu * mu;
  const float sigma = sqrtf0(var > 0.0f ? var : 0.0f);
  *mean = mu;
  *deviation = sigma;
  return sigma;
}

template <InterpAnchor A>
float computeZNCCImpl(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                      int width, int /*height*/, const BilinearCoefficients* coefficients, float* deviation) {
  const float* k = coefficients->v;
  float s1[L] = {}, s2[L] = {}, sr[L] = {};
  forEachSample(n, [&](int l, int r, int c, bool active) {
    if (!active) return;
    const float t = sample<A>(image, width, k, c + 0.5f, r + 0.5f).t;
    s1[l] += t;
    s2[l] += t * t;
    sr[l] += reference[r * n + c] * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * laneSum(s1);
  const float var = m * laneSum(s2) - mu * mu;
  const float sigma = sqrtf0(var > 0.0f ? var : 0.0f);
  if (deviation != nullptr) *deviation = sigma;
  if (sigma * sigma < kDegenerateSquare) return 0.0f;
  return (m * laneSum(sr) - mu * refMean) / (sigma * refDeviation);
}

template <InterpAnchor A>
float computeZNCCAndAbsDevImpl(int n, const float* reference, float refMean, float refDeviation,
                               const uint8_t* image, int width, int /*height*/,
                               const BilinearCoefficients* coefficients, float centre, float* deviations) {
  const float* k = coefficients->v;
  float s1[L] = {}, s2[L] = {}, sr[L] = {};
  forEachSample(n, [&](int l, int r, int c, bool active) {
    if (!active) return;
    const float t = sample<A>(image, width, k, c + 0.5f, r + 0.5f).t;
    deviations[r * n + c] = absf(centre - t);
    s1[l] += t;
    s2[l] += t * t;
    sr[l] += reference[r * n + c] * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * laneSum(s1);
  const float var = m * laneSum(s2) - mu * mu;
  if (var > kDegenerateSquare) return (m * laneSum(sr) - mu * refMean) / (sqrtf0(var) * refDeviation);
  return 0.0f;
}

template <InterpAnchor A>
float computeZNCCJacImpl(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                         int width, int /*height*/, const BilinearCoefficients* coefficients, float* jacobian) {
  const float* k = coefficients->v;
  const float invN = 1.0f / static_cast<float>(n);
  float sI[L] = {}, sII[L] = {}, sIr[L] = {};
  float D[8][L] = {}, R[8][L] = {}, Q[8][L] = {};
  forEachSample(n, [&](int l, int r, int c, bool active) {
    if (!active) return;
    const float u = c + 0.5f, v = r + 0.5f;
    const Lane s = sample<A>(image, width, k, u, v);
    const int32_t gwx = static_cast<int32_t>(s.fx * 8388608.0f);
    const int32_t gwy = static_cast<int32_t>(s.fy * 8388608.0f);
    const int32_t Gx = (s.p10 - s.p00) * (8388608 - gwy) + (s.p11 - s.p01) * gwy;
    const int32_t Gy = (s.p01 - s.p00) * (8388608 - gwx) + (s.p11 - s.p10) * gwx;
    const float gx = static_cast<float>(Gx) / kGradientScale;
    const float gy = static_cast<float>(Gy) / kGradientScale;
    const float ss = u * invN, tt = v * invN;
    const float w[4] = {(ss * tt - ss - tt) + 1.0f, ss - ss * tt, ss * tt, tt - ss * tt};
    const float ref = reference[r * n + c];
    sI[l] += s.t;
    sII[l] += s.t * s.t;
    sIr[l] += s.t * ref;
    for (int corner = 0; corner < 4; ++corner) {
      const float d0 = w[corner] * gx, d1 = w[corner] * gy;
      D[2 * corner][l] += d0;
      D[2 * corner + 1][l] += d1;
      R[2 * corner][l] += ref * d0;
      R[2 * corner + 1][l] += ref * d1;
      Q[2 * corner][l] += s.t * d0;
      Q[2 * corner + 1][l] += s.t * d1;
    }
  });
  const float m = invN * invN;
  const float mu = m * laneSum(sI);
  const float var = m * laneSum(sII) - mu * mu;
  const float sigma = var > 0.0f ? sqrtf0(var) : 0.0f;
  if (sigma * sigma < kDegenerateSquare) {
    const uint32_t bits = 0xFF7FFFFDu;
    float degenerate;
    std::memcpy(&degenerate, &bits, sizeof degenerate);
    for (int j = 0; j < 8; ++j) jacobian[j] = degenerate;
    return 0.0f;
  }
  const float invSigma = 1.0f / sigma, invRef = 1.0f / refDeviation;
  const float z = invRef * (invSigma * (m * laneSum(sIr) - mu * refMean));
  const float a = invSigma * z;
  const float b = a * mu - invRef * refMean;
  for (int j = 0; j < 8; ++j) {
    jacobian[j] = m * (invSigma * (b * laneSum(D[j]) + invRef * laneSum(R[j]) - a * laneSum(Q[j])));
  }
  return z;
}

void computeAbsDevImpl(const float* values, float* deviations, int count, float centre) {
  for (int i = 0; i < count; ++i) deviations[i] = absf(centre - values[i]);
}

// Rank by counting: the last candidate of the first group of L that has rank k.
int32_t selectKthImpl(const float* values, uint16_t count, uint16_t k) {
  if (count == 0) return 0;
  for (int g = 0; g < count; g += L) {
    int32_t found = -1;
    for (int l = 0; l < L && g + l < count; ++l) {
      const float x = values[g + l];
      uint16_t less = 0, equal = 0;
      for (int j = 0; j < count; ++j) {
        less = static_cast<uint16_t>(less + (values[j] < x ? 1 : 0));
        equal = static_cast<uint16_t>(equal + (values[j] == x ? 1 : 0));
      }
      if (static_cast<uint16_t>(k - less) < equal) found = g + l;
    }
    if (found >= 0) return found;
  }
  return count;
}

constexpr KernelTable kTable{
    L,
    {&grabRefTexImpl<InterpAnchor::TopLeft>, &grabRefTexImpl<InterpAnchor::Center>},
    {&computeZNCCImpl<InterpAnchor::TopLeft>, &computeZNCCImpl<InterpAnchor::Center>},
    {&computeZNCCAndAbsDevImpl<InterpAnchor::TopLeft>, &computeZNCCAndAbsDevImpl<InterpAnchor::Center>},
    {&computeZNCCJacImpl<InterpAnchor::TopLeft>, &computeZNCCJacImpl<InterpAnchor::Center>},
    &computeAbsDevImpl,
    &selectKthImpl,
};

}  // namespace
