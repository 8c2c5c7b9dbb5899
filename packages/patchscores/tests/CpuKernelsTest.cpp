/*
 * Compares the CPU kernels with independent answers: the scalar table, OpenCV's matching and
 * remapping, central differences and std::nth_element. The tests share one textured image and
 * follow the same path: corner quads become bilinear coefficients, a grab kernel samples the
 * reference patch with its mean and deviation, and a score kernel correlates those samples with a
 * target patch. Per-sample results are mostly held to exact equality or a few weight steps, while
 * anything built from sums gets a tolerance. Variants the host cannot run are skipped with a
 * printed note.
 */
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KernelTestSupport.h"
#include "kwarel_patchscores/CpuKernels.h"

#include "../src/KernelDispatch.h"

using namespace kwarel;
using namespace kwarel::patchscores;
using kwarel::patchscores::testing::texturedImage;
using kwarel::patchscores::testing::warpedQuad;

namespace {

constexpr int kWidth = 96, kHeight = 80;

// Built on the first call and kept for the whole run, so the data pointers and the cv::Mat headers
// laid over them stay valid across tests.
const std::vector<uint8_t>& image() {
  static const std::vector<uint8_t> img = texturedImage(kWidth, kHeight);
  return img;
}

struct Variant {
  CpuTarget target;
  const char* name;
};
const Variant kVariants[] = {{CpuTarget::SSE2, "SSE2"},
                             {CpuTarget::SSE4, "SSE4"},
                             {CpuTarget::AVX, "AVX"},
                             {CpuTarget::AVX2, "AVX2"},
                             {CpuTarget::AVX512SKX, "AVX512SKX"}};

// Comparing the representation instead of the value tells 0.0 from -0.0 and lets equal NaN
// patterns match; memcpy avoids the aliasing problem of a pointer cast.
uint32_t bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

// Every variant the host runs gives the sample-by-sample results up to the order of the sums.
TEST(CpuKernels, EveryVariantMatchesTheScalarReference) {
  const KernelTable& ref = scalarKernels();
  for (const Variant& v : kVariants) {
    if (!hostSupports(v.target)) {
      std::printf("[ SKIPPED  ] %s variant: this processor lacks the %s level\n", v.name, v.name);
      continue;
    }
    const KernelTable& vec = kernelsForTarget(v.target);
    // The odd sizes give 1, 49, 81 and 225 samples, each one more than a multiple of 4, 8 and 16,
    // so a vector loop is left with a single sample. Sizes 8 and 16 give 64 and 256, which leave
    // nothing over, and size 2 gives just 4 samples.
    for (int n : {1, 2, 7, 8, 9, 15, 16}) {
      // Each kernel array in a table has one entry per interpolation anchor, and a picks the same
      // entry in both tables.
      for (int a = 0; a < 2; ++a) {
        const std::size_t N = static_cast<std::size_t>(n) * n;
        const auto refQuad = warpedQuad(10.3f, 12.6f, n, 0.8f);
        const auto tgtQuad = warpedQuad(11.1f, 13.2f, n, -0.6f);
        const BilinearCoefficients kr = makeBilinearCoefficients(n, refQuad.data());
        const BilinearCoefficients kt = makeBilinearCoefficients(n, tgtQuad.data());
        std::vector<float> t1(N), t2(N);
        float m1, m2, s1, s2;
        ref.grabRefTex[a](image().data(), kWidth, kHeight, &kr, t1.data(), &m1, &s1, n);
        vec.grabRefTex[a](image().data(), kWidth, kHeight, &kr, t2.data(), &m2, &s2, n);
        EXPECT_EQ(t1, t2) << v.name << " n=" << n;  // the samples themselves are exact
        EXPECT_NEAR(m1, m2, 1e-6f);
        EXPECT_NEAR(s1, s2, 1e-5f);
        float d1 = -1, d2 = -1;
        // Both tables score against t1, m1 and s1 from the scalar grab, so a difference here comes
        // from the score kernel and not from the reference it was given.
        const float z1 = ref.computeZNCC[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, &d1);
        const float z2 = vec.computeZNCC[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, &d2);
        // Sums in another order: the error grows as the variance shrinks (E[t^2] - mean^2).
        const float tol = std::max(2e-5f, 2e-7f / (d1 * d1));
        // With a deviation of 0.1 the second term is 2e-7 / 0.01 = 2e-5, just the floor; at 0.05
        // it has grown to 8e-5.
        EXPECT_NEAR(z1, z2, tol) << v.name << " n=" << n;
        EXPECT_NEAR(d1, d2, 1e-5f);
        std::vector<float> a1(N), a2(N);
        const float y1 = ref.computeZNCCAndAbsDev[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, 0.5f, a1.data());
        const float y2 = vec.computeZNCCAndAbsDev[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, 0.5f, a2.data());
        EXPECT_NEAR(y1, y2, tol);
        // Absolute deviations from 0.5 are computed per sample and pass through no sum, so they
        // must match exactly, unlike the score returned beside them.
        EXPECT_EQ(a1, a2);
        float j1[8], j2[8];
        const float w1 = ref.computeZNCCJac[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, j1);
        const float w2 = vec.computeZNCCJac[a](n, t1.data(), m1, s1, image().data(), kWidth, kHeight, &kt, j2);
        EXPECT_NEAR(w1, w2, tol);
        for (int j = 0; j < 8; ++j) {
          if (n == 1) {
            // A single sample has no variance and hence no derivative. The kernels then fill in a
            // fixed pattern, the one DegeneratePatches pins, which only a bit comparison can check
            // sensibly.
            EXPECT_EQ(bits(j1[j]), bits(j2[j]));
          } else {
            // The factor (1 + |j|) makes the bound absolute for small entries and relative for
            // large ones: with tol = 2e-5 an entry of 3 may differ by 5 * 2e-5 * 4 = 4e-4.
            EXPECT_NEAR(j1[j], j2[j], 5 * tol * (1 + std::abs(j1[j]))) << v.name << " n=" << n << " j=" << j;
          }
        }
        // The selection returns an element of the same value, whichever of equal ones.
        const auto half = static_cast<uint16_t>(N / 2);
        EXPECT_EQ(t1[ref.selectKth(t1.data(), N, half)], t1[vec.selectKth(t1.data(), N, half)]);
      }
    }
  }
}

// An axis-aligned TopLeft patch at integer corners reads whole pixels: its ZNCC is OpenCV's
// normalised correlation coefficient of the two windows.
TEST(CpuKernels, ZnccEqualsOpenCvMatchTemplate) {
  // The Mat header borrows the shared pixels without copying them. The const_cast is there because
  // the constructor takes a mutable pointer; the pixels are only read, and the conversion below
  // writes to a new matrix scaled to 0..1 like the kernel samples.
  cv::Mat image8(kHeight, kWidth, CV_8U, const_cast<uint8_t*>(image().data()));
  cv::Mat image32;
  image8.convertTo(image32, CV_32F, 1.0 / 255.0);
  for (int n : {3, 7, 15}) {
    // Corners are x, y pairs in the order top left, top right, bottom right, bottom left. The
    // target quads below must keep this order, or the patch would be sampled mirrored or rotated.
    const std::vector<float> refQuad{20, 30, 20.0f + n, 30, 20.0f + n, 30.0f + n, 20, 30.0f + n};
    const BilinearCoefficients kr = makeBilinearCoefficients(n, refQuad.data());
    std::vector<float> texture(n * n);
    float mean, deviation;
    grabRefTex<InterpAnchor::TopLeft>(image().data(), kWidth, kHeight, &kr, texture.data(), &mean, &deviation, n);
    cv::Mat templ = image32(cv::Rect(20, 30, n, n)).clone();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) ASSERT_FLOAT_EQ(texture[r * n + c], templ.at<float>(r, c));
    cv::Mat result;
    // The result has 60 - n + 1 entries per side, so 46 for n = 15. The loops stop at y = 33 and x
    // = 38, inside that range for every n. Entry (y, x) scores the window whose top left pixel is
    // (x, y), the same placement the quad q describes.
    cv::matchTemplate(image32(cv::Rect(0, 0, 60, 60)), templ, result, cv::TM_CCOEFF_NORMED);
    for (int y = 5; y < 40; y += 7) {
      for (int x = 3; x < 40; x += 5) {
        const std::vector<float> q{float(x), float(y), float(x + n), float(y), float(x + n), float(y + n), float(x), float(y + n)};
        const BilinearCoefficients kt = makeBilinearCoefficients(n, q.data());
        const float z = computeZNCC<InterpAnchor::TopLeft>(n, texture.data(), mean, deviation, image().data(), kWidth,
                                                           kHeight, &kt, nullptr);
        EXPECT_NEAR(z, result.at<float>(y, x), 3e-5f) << n << " " << x << " " << y;
      }
    }
  }
}

// Sub-pixel samples are the bilinear interpolation within the 12-bit weight truncation, and the
// Center anchor reads the TopLeft samples half a pixel further.
TEST(CpuKernels, SubPixelSamplingAndAnchors) {
  const int n = 5;
  const auto quad = warpedQuad(30.37f, 20.81f, n, 1.3f);
  const BilinearCoefficients k = makeBilinearCoefficients(n, quad.data());
  std::vector<float> topLeft(n * n), center(n * n);
  float m, s;
  grabRefTex<InterpAnchor::TopLeft>(image().data(), kWidth, kHeight, &k, topLeft.data(), &m, &s, n);
  grabRefTex<InterpAnchor::Center>(image().data(), kWidth, kHeight, &k, center.data(), &m, &s, n);
  BilinearCoefficients shifted = k;
  // v[3] and v[7] are the constant terms of the x and y mappings, so this moves every sample by
  // half a pixel on both axes without changing the patch's shape.
  shifted.v[3] += 0.5f;
  shifted.v[7] += 0.5f;
  std::vector<float> shiftedTopLeft(n * n);
  grabRefTex<InterpAnchor::TopLeft>(image().data(), kWidth, kHeight, &shifted, shiftedTopLeft.data(), &m, &s, n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // Samples sit at the middle of the patch cells, so the first is at u = v = 0.5. Center uses
      // the mapped position as it is, while TopLeft reads half a pixel before it: with a corner at
      // 20 the first x is 20.5 and TopLeft reads pixel 20 exactly.
      const float u = c + 0.5f, v = r + 0.5f;
      const double x = k.v[0] * u * v + k.v[1] * u + k.v[2] * v + k.v[3];
      const double y = k.v[4] * u * v + k.v[5] * u + k.v[6] * v + k.v[7];
      // Truncation equals floor only for non-negative positions, which this quad near (30, 20)
      // guarantees.
      const int xi = int(x), yi = int(y);
      const double fx = x - xi, fy = y - yi;
      auto P = [&](int xx, int yy) { return double(image()[yy * kWidth + xx]); };
      const double exact = ((1 - fy) * ((1 - fx) * P(xi, yi) + fx * P(xi + 1, yi)) +
                            fy * ((1 - fx) * P(xi, yi + 1) + fx * P(xi + 1, yi + 1))) / 255.0;
      EXPECT_NEAR(center[r * n + c], exact, 2.0 / 4096.0);
      EXPECT_NEAR(center[r * n + c], shiftedTopLeft[r * n + c], 1e-6f);
    }
  }
  // Keeps the comparison above meaningful: if both anchors read the same samples, the half pixel
  // shift would have tested nothing.
  EXPECT_NE(topLeft, center);
}

// Sub-pixel quads: the samples are OpenCV's bilinear remap at the same positions (its own weights
// are 5-bit, ours 12-bit), and the score is matchTemplate's coefficient of the remapped window.
TEST(CpuKernels, SubPixelQuadsAgainstOpenCvRemap) {
  cv::Mat image8(kHeight, kWidth, CV_8U, const_cast<uint8_t*>(image().data())), image32;
  image8.convertTo(image32, CV_32F, 1.0 / 255.0);
  const int n = 9;
  const auto refQuad = warpedQuad(30.37f, 20.81f, n, 1.3f);
  const auto tgtQuad = warpedQuad(31.11f, 21.45f, n, -0.9f);
  // Writes the mapped position of every patch cell into OpenCV's maps. No half pixel correction is
  // needed, because remap puts pixel centres at integer coordinates just as the Center anchor
  // does.
  auto remapped = [&](const std::vector<float>& quad) {
    const BilinearCoefficients k = makeBilinearCoefficients(n, quad.data());
    cv::Mat mapX(n, n, CV_32F), mapY(n, n, CV_32F), out;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const float u = c + 0.5f, v = r + 0.5f;
        mapX.at<float>(r, c) = k.v[0] * u * v + k.v[1] * u + k.v[2] * v + k.v[3];
        mapY.at<float>(r, c) = k.v[4] * u * v + k.v[5] * u + k.v[6] * v + k.v[7];
      }
    cv::remap(image32, out, mapX, mapY, cv::INTER_LINEAR);
    return out;
  };
  const BilinearCoefficients kr = makeBilinearCoefficients(n, refQuad.data());
  const BilinearCoefficients kt = makeBilinearCoefficients(n, tgtQuad.data());
  std::vector<float> texture(n * n);
  float mean, deviation;
  grabRefTex<InterpAnchor::Center>(image().data(), kWidth, kHeight, &kr, texture.data(), &mean, &deviation, n);
  const cv::Mat ref = remapped(refQuad), tgt = remapped(tgtQuad);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) EXPECT_NEAR(texture[r * n + c], ref.at<float>(r, c), 1.0 / 255.0);
  cv::Mat result;
  // Image and template are both n by n, so there is a single placement and the result is a 1 by 1
  // matrix.
  cv::matchTemplate(tgt, ref, result, cv::TM_CCOEFF_NORMED);
  const float z = computeZNCC<InterpAnchor::Center>(n, texture.data(), mean, deviation, image().data(), kWidth,
                                                    kHeight, &kt, nullptr);
  // Far looser than the whole-pixel test, since OpenCV's coarser weights have already changed both
  // windows before they are correlated.
  EXPECT_NEAR(z, result.at<float>(0, 0), 0.01f);
}

// Entry j of the Jacobian is the derivative of the score by quad coordinate j, with x and y
// alternating over the four corners. The reference texture stays fixed while one target coordinate
// at a time is moved and the coefficients are rebuilt, so the check also covers the chain from
// corners to coefficients.
TEST(CpuKernels, JacobianMatchesCentralDifferencesOfTheScore) {
  for (int a = 0; a < 2; ++a) {
    for (int n : {7, 9}) {
      const auto refQuad = warpedQuad(25.2f, 22.7f, n, 0.5f);
      const BilinearCoefficients kr = makeBilinearCoefficients(n, refQuad.data());
      std::vector<float> texture(n * n);
      float mean, deviation;
      const KernelTable& K = scalarKernels();
      K.grabRefTex[a](image().data(), kWidth, kHeight, &kr, texture.data(), &mean, &deviation, n);
      auto quad = warpedQuad(25.9f, 23.3f, n, 0.2f);
      float jac[8];
      const BilinearCoefficients kt = makeBilinearCoefficients(n, quad.data());
      K.computeZNCCJac[a](n, texture.data(), mean, deviation, image().data(), kWidth, kHeight, &kt, jac);
      const float h = 0.02f;  // well above the 1/4096 grain of the samples
      for (int j = 0; j < 8; ++j) {
        auto up = quad, down = quad;
        up[j] += h;
        down[j] -= h;
        const BilinearCoefficients ku = makeBilinearCoefficients(n, up.data());
        const BilinearCoefficients kd = makeBilinearCoefficients(n, down.data());
        const float zu = K.computeZNCC[a](n, texture.data(), mean, deviation, image().data(), kWidth, kHeight, &ku, nullptr);
        const float zd = K.computeZNCC[a](n, texture.data(), mean, deviation, image().data(), kWidth, kHeight, &kd, nullptr);
        // A score of 0.912 above and 0.904 below gives 0.008 / 0.04 = 0.2, and the analytic value
        // may then be off by about 0.01 + 0.05 * 0.2 = 0.02.
        EXPECT_NEAR(jac[j], (zu - zd) / (2 * h), 0.01 + 0.05 * std::abs(jac[j])) << "anchor " << a << " n " << n << " j " << j;
      }
    }
  }
}

TEST(CpuKernels, DegeneratePatches) {
  const std::vector<uint8_t> flat(40 * 40, 90);
  // Unlisted elements are zero, and 81 covers the largest patch, 9 by 9. The reference has
  // contrast, so a zero score must come from the target side.
  const float reference[81] = {0.1f, 0.9f};
  // No samples, one sample and a full patch on a flat image all lack variance. Each must give a
  // score of exactly 0 instead of dividing by a zero deviation.
  for (int n : {0, 1, 9}) {
    const std::vector<float> q{5, 5, 5.0f + n, 5, 5.0f + n, 5.0f + n, 5, 5.0f + n};
    const BilinearCoefficients k = makeBilinearCoefficients(n, q.data());
    float deviation = -1, jac[8];
    EXPECT_EQ(computeZNCC<InterpAnchor::Center>(n, reference, 0.5f, 0.4f, flat.data(), 40, 40, &k, &deviation), 0.0f);
    EXPECT_LT(deviation, 1e-3f);
    EXPECT_EQ(computeZNCCJac<InterpAnchor::Center>(n, reference, 0.5f, 0.4f, flat.data(), 40, 40, &k, jac), 0.0f);
    for (float j : jac) EXPECT_EQ(bits(j), 0xFF7FFFFDu);
  }
  // Brightest pixels give a sample of exactly 1.
  const std::vector<uint8_t> white(16 * 16, 255);
  const std::vector<float> q{2.3f, 2.7f, 5.3f, 2.7f, 5.3f, 5.7f, 2.3f, 5.7f};
  const BilinearCoefficients k = makeBilinearCoefficients(3, q.data());
  float texture[9], mean, deviation;
  grabRefTex<InterpAnchor::Center>(white.data(), 16, 16, &k, texture, &mean, &deviation, 3);
  // The centre sample lies at 2.3 + 1.5 = 3.8 and 2.7 + 1.5 = 4.2, so all four pixels carry
  // weight. Exactly 1 comes out only if the truncated weights still add up to the full scale.
  EXPECT_EQ(texture[4], 1.0f);
  EXPECT_LT(deviation, 1e-3f);  // rounding of the one-pass sums only
}

// The same coefficients serve the grab and the score, so both sides see identical samples and only
// rounding in the sums can move the result away from 1.
TEST(CpuKernels, SelfCorrelationIsOne) {
  const int n = 11;
  const auto quad = warpedQuad(40.4f, 33.3f, n, 1.1f);
  const BilinearCoefficients k = makeBilinearCoefficients(n, quad.data());
  std::vector<float> texture(n * n);
  float mean, deviation;
  grabRefTex<InterpAnchor::TopLeft>(image().data(), kWidth, kHeight, &k, texture.data(), &mean, &deviation, n);
  EXPECT_NEAR(computeZNCC<InterpAnchor::TopLeft>(n, texture.data(), mean, deviation, image().data(), kWidth, kHeight, &k, nullptr),
              1.0f, 1e-5f);
}

TEST(CpuKernels, SelectKthAgainstNthElement) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> level(0, 20);
  // Runs the scalar table and the best one for this host. The cast relies on the probe's levels
  // being numbered like CpuTarget.
  for (const KernelTable* table : {&scalarKernels(), &kernelsForTarget(static_cast<CpuTarget>(probeCpuTarget()))}) {
    for (int count : {1, 2, 5, 8, 9, 49, 64, 225}) {
      std::vector<float> values(count);
      for (float& v : values) v = level(rng) / 20.0f;  // many ties
      for (int k : {0, count / 2, count - 1}) {
        // nth_element reorders its input, so it works on a copy; selectKth returns an index into
        // the untouched values.
        std::vector<float> sorted = values;
        std::nth_element(sorted.begin(), sorted.begin() + k, sorted.end());
        const int32_t index = table->selectKth(values.data(), count, k);
        ASSERT_LT(index, count);
        // With 21 possible levels several indices can hold the k-th smallest value, so values are
        // compared and not positions.
        EXPECT_EQ(values[index], sorted[k]) << count << " " << k;
      }
      // A rank equal to the count has no element, and the count itself comes back as the marker.
      // The empty null input below follows the same rule and returns 0.
      EXPECT_EQ(table->selectKth(values.data(), count, count), count);
    }
    EXPECT_EQ(table->selectKth(nullptr, 0, 0), 0);
  }
  // All equal: the last index of the first group.
  const std::vector<float> same(20, 0.5f);
  // With 20 equal values the returned index shows the group width: 3 for groups of four, 7 for
  // groups of eight and 0 for the scalar code.
  EXPECT_EQ(kernelsForTarget(CpuTarget::SSE2).selectKth(same.data(), 20, 10), 3);
  EXPECT_EQ(scalarKernels().selectKth(same.data(), 20, 10), 0);
  if (hostSupports(CpuTarget::AVX)) {
    EXPECT_EQ(kernelsForTarget(CpuTarget::AVX).selectKth(same.data(), 20, 10), 7);
  }
  // Upper median of an even count, and the MAD of the worked example.
  const float texture[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  // Rank 4 / 2 = 2 of the sorted values 0.25, 0.5, 0.75, 1 is 0.75. The deviations from it are
  // 0.5, 0.25, 0, 0.25, which sort to 0, 0.25, 0.25, 0.5 and give 0.25. All are exact in binary,
  // so equality is fair.
  EXPECT_EQ(texture[selectKth(texture, 4, 2)], 0.75f);
  float deviations[4];
  computeAbsDev(texture, deviations, 4, 0.75f);
  EXPECT_EQ(deviations[selectKth(deviations, 4, 2)], 0.25f);
}

}  // namespace
