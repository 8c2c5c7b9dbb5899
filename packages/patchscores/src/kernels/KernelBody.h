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
// The largest bilinear sum: pixel value 255 times weights that add up to 4096 * 4096. It fits an
// unsigned 32-bit lane but not a signed one.
constexpr float kFixedScale = 4278190080.0f;     // 255 * 2^24
// Pixel differences are signed, so gradients use one bit less: 255 * 2^23 stays below 2^31 for
// either sign.
constexpr float kGradientScale = 2139095040.0f;  // 255 * 2^23
// Compared with the variance, so on the 0..1 intensity scale it corresponds to a deviation of
// about 0.001.
constexpr float kDegenerateSquare = 1e-6f;

inline float absf(float x) { return __builtin_fabsf(x); }
inline float sqrtf0(float x) { return __builtin_sqrtf(x); }

// L lanes of consecutive columns as one vector; the arithmetic is that of sample() lane by lane.
typedef float VF __attribute__((vector_size(4 * L)));
// A cast between these vector types keeps the bits, as the masks need; __builtin_convertvector
// converts the values.
typedef int32_t VI __attribute__((vector_size(4 * L)));
typedef uint32_t VU __attribute__((vector_size(4 * L)));

// In inactive lanes only t is cleared. The fractions and neighbour pixels there hold leftovers, so
// code that derives more from them has to mask its own result.
struct Lanes {
  VF t, fx, fy;
  VI p00, p10, p01, p11;
};

inline VF laneOffsets() {
  VF u;
  for (int l = 0; l < L; ++l) u[l] = static_cast<float>(l);
  return u;
}

// Samples of row r at columns c0 .. c0 + L - 1; lanes from `active` on fetch pixel index 0 and
// read as intensity 0.
template <InterpAnchor A>
inline Lanes sampleLanes(const uint8_t* image, int width, const float* k, int r, int c0, int active) {
  // Samples sit at pixel centres of the patch, hence the half added to column and row.
  const VF u = laneOffsets() + (static_cast<float>(c0) + 0.5f);
  const float v = static_cast<float>(r) + 0.5f;
  VF x = k[0] * u * v + k[1] * u + k[2] * v + k[3];
  VF y = k[4] * u * v + k[5] * u + k[6] * v + k[7];
  // With TopLeft, position 10.5 becomes 10.0 and reads pixel 10 alone; with Center it stays 10.5
  // and blends pixels 10 and 11 equally.
  if constexpr (A == InterpAnchor::TopLeft) {
    x -= 0.5f;
    y -= 0.5f;
  }
  // Positions are non-negative: truncation as int32 equals the unsigned one.
  const VI xi = __builtin_convertvector(x, VI);
  const VI yi = __builtin_convertvector(y, VI);
  Lanes s;
  s.fx = x - __builtin_convertvector(xi, VF);
  s.fy = y - __builtin_convertvector(yi, VF);
  // Fractions are cut to 12 bits, giving weights 0..4095, so that the product of two weights and a
  // pixel fits 32 bits.
  const VU wx = __builtin_convertvector(__builtin_convertvector(s.fx * 4096.0f, VI), VU);
  const VU wy = __builtin_convertvector(__builtin_convertvector(s.fy * 4096.0f, VI), VU);
  const VI index = yi * width + xi;
  // Each active position needs one more pixel to its right and one more row below, since the four
  // neighbours are read without clamping.
  for (int l = 0; l < L; ++l) {
    const int32_t at = l < active ? index[l] : 0;
    s.p00[l] = image[at];
    s.p10[l] = image[at + 1];
    s.p01[l] = image[at + width];
    s.p11[l] = image[at + width + 1];
  }
  const VU one = 4096u - wx, oneY = 4096u - wy;
  // Example: p00 = 100, p10 = 200, fx = 0.25 and fy = 0 give (100 * 3072 + 200 * 1024) * 4096 =
  // 125 * 2^24, which the division turns into 125 / 255.
  const VU J = ((VU)s.p00 * one + (VU)s.p10 * wx) * oneY + ((VU)s.p01 * one + (VU)s.p11 * wx) * wy;
  VF t = __builtin_convertvector(J, VF) / kFixedScale;
  VI mask;
  for (int l = 0; l < L; ++l) mask[l] = l < active ? -1 : 0;
  // Clearing the bits yields +0.0, so inactive lanes add nothing to the sums the callers build.
  s.t = (VF)((VI)t & mask);
  return s;
}

// Lanes are added one after another. The lane count decides how the float sums are grouped, so
// variants may differ in the last bits.
inline float vsum(VF a) {
  float s = 0.0f;
  for (int l = 0; l < L; ++l) s += a[l];
  return s;
}

// Reference values of a row segment, inactive lanes 0 (masked load).
inline VF loadLanes(const float* p, int active) {
  VF v = {};
  for (int l = 0; l < L; ++l) v[l] = l < active ? p[l] : 0.0f;
  return v;
}

// Walks the n x n patch row by row. For n = 7 and L = 4 each row gives f(r, 0, 4) and f(r, 4, 3).
template <typename F>
inline void forEachVector(int n, F&& f) {
  for (int r = 0; r < n; ++r)
    for (int c0 = 0; c0 < n; c0 += L) f(r, c0, n - c0 < L ? n - c0 : L);
}

template <InterpAnchor A>
float grabRefTexImpl(const uint8_t* image, int width, int /*height*/, const BilinearCoefficients* coefficients,
                     float* texture, float* mean, float* deviation, int n) {
  const float* k = coefficients->v;
  VF s1 = {}, s2 = {};
  forEachVector(n, [&](int r, int c0, int active) {
    const VF t = sampleLanes<A>(image, width, k, r, c0, active).t;
    // Stores active lanes only: writing the full vector would run into the next row or past the n
    // * n texture.
    for (int l = 0; l < active; ++l) texture[r * n + c0 + l] = t[l];
    s1 += t;
    s2 += t * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * vsum(s1);
  const float var = m * vsum(s2) - mu * mu;
  // Rounding can push the variance of a flat patch slightly below zero, which would make the root
  // NaN.
  const float sigma = sqrtf0(var > 0.0f ? var : 0.0f);
  *mean = mu;
  *deviation = sigma;
  return sigma;
}

// Gathers the sums of t, t * t and reference * t in one pass, then forms covariance over the
// product of the deviations. The reference mean and deviation must belong to the same n * n
// samples.
template <InterpAnchor A>
float computeZNCCImpl(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                      int width, int /*height*/, const BilinearCoefficients* coefficients, float* deviation) {
  const float* k = coefficients->v;
  VF s1 = {}, s2 = {}, sr = {};
  forEachVector(n, [&](int r, int c0, int active) {
    const VF t = sampleLanes<A>(image, width, k, r, c0, active).t;
    s1 += t;
    s2 += t * t;
    sr += loadLanes(reference + r * n + c0, active) * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * vsum(s1);
  const float var = m * vsum(s2) - mu * mu;
  const float sigma = sqrtf0(var > 0.0f ? var : 0.0f);
  // Written before the degenerate exit, so a caller gets the deviation even when the score is 0.
  if (deviation != nullptr) *deviation = sigma;
  if (sigma * sigma < kDegenerateSquare) return 0.0f;
  return (m * vsum(sr) - mu * refMean) / (sigma * refDeviation);
}

template <InterpAnchor A>
float computeZNCCAndAbsDevImpl(int n, const float* reference, float refMean, float refDeviation,
                               const uint8_t* image, int width, int /*height*/,
                               const BilinearCoefficients* coefficients, float centre, float* deviations) {
  const float* k = coefficients->v;
  VF s1 = {}, s2 = {}, sr = {};
  forEachVector(n, [&](int r, int c0, int active) {
    const VF t = sampleLanes<A>(image, width, k, r, c0, active).t;
    // The deviations from centre are filled in during the sampling pass, so they are complete even
    // when a flat patch scores 0.
    for (int l = 0; l < active; ++l) deviations[r * n + c0 + l] = absf(centre - t[l]);
    s1 += t;
    s2 += t * t;
    sr += loadLanes(reference + r * n + c0, active) * t;
  });
  const float m = 1.0f / static_cast<float>(n * n);
  const float mu = m * vsum(s1);
  const float var = m * vsum(s2) - mu * mu;
  if (var > kDegenerateSquare) return (m * vsum(sr) - mu * refMean) / (sqrtf0(var) * refDeviation);
  return 0.0f;
}

// Returns the score and its derivatives by the patch's four corners, stored as x, y pairs in the
// order of the weights w. Each sample's image gradient is spread over the corners by their
// bilinear influence on that sample's position.
template <InterpAnchor A>
float computeZNCCJacImpl(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                         int width, int /*height*/, const BilinearCoefficients* coefficients, float* jacobian) {
  const float* k = coefficients->v;
  const float invN = 1.0f / static_cast<float>(n);
  VF sI = {}, sII = {}, sIr = {};
  VF D[8] = {}, R[8] = {}, Q[8] = {};
  const VF lanes = laneOffsets();
  forEachVector(n, [&](int r, int c0, int active) {
    const Lanes s = sampleLanes<A>(image, width, k, r, c0, active);
    const VI gwx = __builtin_convertvector(s.fx * 8388608.0f, VI);
    const VI gwy = __builtin_convertvector(s.fy * 8388608.0f, VI);
    // The horizontal difference is blended between the two rows by fy, and the vertical one below
    // between the two columns by fx.
    const VI Gx = (s.p10 - s.p00) * (8388608 - gwy) + (s.p11 - s.p01) * gwy;
    const VI Gy = (s.p01 - s.p00) * (8388608 - gwx) + (s.p11 - s.p10) * gwx;
    VI mask;
    for (int l = 0; l < L; ++l) mask[l] = l < active ? -1 : 0;
    const VF gx = (VF)((VI)(__builtin_convertvector(Gx, VF) / kGradientScale) & mask);
    const VF gy = (VF)((VI)(__builtin_convertvector(Gy, VF) / kGradientScale) & mask);
    const VF ss = (lanes + (static_cast<float>(c0) + 0.5f)) * invN;
    const float tt = (static_cast<float>(r) + 0.5f) * invN;
    // Corner weights at (ss, tt), in the order (0,0), (1,0), (1,1), (0,1). They add up to 1; the
    // middle sample of a 7 x 7 patch has ss = tt = 0.5 and gives 0.25 to each.
    const VF w[4] = {(ss * tt - ss - tt) + 1.0f, ss - ss * tt, ss * tt, tt - ss * tt};
    const VF ref = loadLanes(reference + r * n + c0, active);
    sI += s.t;
    sII += s.t * s.t;
    sIr += s.t * ref;
    for (int corner = 0; corner < 4; ++corner) {
      // D sums the intensity derivatives, R the same times the reference and Q the same times the
      // intensity; the final formula needs no second pass.
      const VF d0 = w[corner] * gx, d1 = w[corner] * gy;
      D[2 * corner] += d0;
      D[2 * corner + 1] += d1;
      R[2 * corner] += ref * d0;
      R[2 * corner + 1] += ref * d1;
      Q[2 * corner] += s.t * d0;
      Q[2 * corner + 1] += s.t * d1;
    }
  });
  const float m = invN * invN;
  const float mu = m * vsum(sI);
  const float var = m * vsum(sII) - mu * mu;
  const float sigma = var > 0.0f ? sqrtf0(var) : 0.0f;
  if (sigma * sigma < kDegenerateSquare) {
    const uint32_t bits = 0xFF7FFFFDu;
    float degenerate;
    // memcpy moves the exact bit pattern into the float; all eight entries receive it along with a
    // score of 0.
    std::memcpy(&degenerate, &bits, sizeof degenerate);
    for (int j = 0; j < 8; ++j) jacobian[j] = degenerate;
    return 0.0f;
  }
  const float invSigma = 1.0f / sigma, invRef = 1.0f / refDeviation;
  const float z = invRef * (invSigma * (m * vsum(sIr) - mu * refMean));
  const float a = invSigma * z;
  const float b = a * mu - invRef * refMean;
  // Quotient rule with the sums put in: R and D give the change of the covariance, Q and the a *
  // mu part of b the change of sigma.
  for (int j = 0; j < 8; ++j) jacobian[j] = m * (invSigma * (b * vsum(D[j]) + invRef * vsum(R[j]) - a * vsum(Q[j])));
  return z;
}

void computeAbsDevImpl(const float* values, float* deviations, int count, float centre) {
  for (int i = 0; i < count; ++i) deviations[i] = absf(centre - values[i]);
}

// Rank by counting, L candidates at a time: the last candidate of the first group that has rank
// k. Counters wrap at 16 bits like the count.
int32_t selectKthImpl(const float* values, uint16_t count, uint16_t k) {
  if (count == 0) return 0;
  const float nan = __builtin_nanf("");
  for (int g = 0; g < count; g += L) {
    VF candidate;
    // Comparisons with NaN are false, so a padding lane keeps equal at 0 and can't pass the rank
    // test.
    for (int l = 0; l < L; ++l) candidate[l] = g + l < count ? values[g + l] : nan;  // NaN has no rank
    VI less = {}, equal = {};
    for (int j = 0; j < count; ++j) {
      const float x = values[j];
      // A true comparison is -1 in its lane, so subtracting it counts up by one.
      less -= (VI)(x < candidate);
      equal -= (VI)(x == candidate);
    }
    int32_t found = -1;
    for (int l = 0; l < L; ++l) {
      // Tests less <= k < less + equal with one unsigned comparison, as k below less wraps to a
      // large number. For values 3, 1, 3, 2 and k = 2, candidate 3 has less = 2 and equal = 2, so
      // it matches; four lanes return index 2, one lane returns index 0, both with value 3.
      if (static_cast<uint16_t>(k - static_cast<uint16_t>(less[l])) < static_cast<uint16_t>(equal[l])) found = g + l;
    }
    if (found >= 0) return found;
  }
  // Reached when no candidate has the rank, for instance when k >= count; the result is then not a
  // valid index.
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
