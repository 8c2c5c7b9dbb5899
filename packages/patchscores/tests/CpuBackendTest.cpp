/*
 * Tests the CPU backend on small generated images, from loading and reference grabbing to scoring,
 * Jacobians and memory estimates. Most scoring tests share one batch with an empty camera and an
 * empty block, so that index handling is exercised along the way. Batch results are compared with
 * direct calls of the single-patch kernels or with values worked out by hand. Output arrays are
 * often prefilled with -9, which no correlation score can reach, to tell written entries from
 * untouched ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "KernelTestSupport.h"
#include "kwarel_patchscores/CpuBackend.h"
#include "kwarel_patchscores/CpuKernels.h"

using namespace kwarel;
using namespace kwarel::patchscores;
using kwarel::patchscores::testing::provider;
using kwarel::patchscores::testing::texturedImage;
using kwarel::patchscores::testing::warpedQuad;

namespace {

// Three cameras, the middle one without images. In the flat image list, index 0 is 90 x 70, index
// 1 is 45 x 35 and index 2 is 88 x 72.
CpuImageSet twoCameras() {
  CpuImageSet set;
  loadImages(set, {provider({{90, 70}, {45, 35}}, 1), provider({}, 2), provider({{88, 72}}, 3)});
  return set;
}

TEST(CpuImageSet, LoadingAndClearing) {
  CpuImageSet set = twoCameras();
  // Camera c owns the images from firstImage[c] up to firstImage[c + 1]; the equal entries 2, 2
  // mark the empty camera and the last entry is the total.
  EXPECT_EQ(set.firstImage, (std::vector<int32_t>{0, 2, 2, 3}));  // the empty camera keeps its place
  EXPECT_EQ(set.imageCounts, (std::vector<uint8_t>{2, 0, 1}));
  EXPECT_EQ(set.widths, (std::vector<int>{90, 45, 88}));
  // One byte per pixel makes 14211 bytes the least possible figure; it is a lower bound because
  // containers may hold more.
  EXPECT_GE(memoryUsage(set).first, 90u * 70 + 45 * 35 + 88 * 72);
  CpuImageSet empty;
  loadImages(empty, {});
  // Loading no cameras still leaves the leading 0, whereas clearing below removes even that entry.
  EXPECT_EQ(empty.firstImage, std::vector<int32_t>{0});
  clearImages(set);
  EXPECT_TRUE(set.firstImage.empty());
  EXPECT_TRUE(set.images.empty());
}

// Three reference patches and three blocks of items to score against them. Image indices are flat
// ones from twoCameras, and each quad takes eight floats, so patch or item j starts at 8 * j in
// its corner array.
struct Batch {
  CpuImageSet images = twoCameras();
  int n = 7;
  std::vector<uint16_t> refImage{0, 2, 1};
  std::vector<float> refCorners;
  // Block to reference patch. The order differs from 0, 1, 2, so mixing up block and patch indices
  // shows in the scores.
  std::vector<int32_t> refPatch{0, 2, 1};
  // Block b covers items offsets[b] up to offsets[b + 1]: items 0 and 1, then none, then 2 to 4.
  std::vector<int32_t> offsets{0, 2, 2, 5};
  std::vector<uint16_t> itemImage{2, 0, 0, 2, 1};
  std::vector<float> itemCorners;
  Batch() {
    for (auto q : {warpedQuad(20.3f, 15.2f, n, 0.7f), warpedQuad(30.8f, 40.1f, n, -0.5f), warpedQuad(10.2f, 8.9f, n, 0.3f)})
      refCorners.insert(refCorners.end(), q.begin(), q.end());
    for (auto q : {warpedQuad(21.0f, 16.0f, n, 0.1f), warpedQuad(22.4f, 14.2f, n, 0.9f), warpedQuad(12.2f, 9.9f, n, 0.2f),
                   warpedQuad(30.1f, 41.3f, n, 0.0f), warpedQuad(11.0f, 9.1f, n, -0.3f)})
      itemCorners.insert(itemCorners.end(), q.begin(), q.end());
  }
  const uint8_t* pixels(int i) const { return images.images[i].data(); }
};

// Repeats each grab and each score with a direct kernel call on the same quad and image, so the
// batch code has to pick the right image, corners and reference for every entry.
TEST(CpuBackend, GrabAndScoreFollowTheKernels) {
  Batch b;
  ReferenceTextures reference;
  grabReferenceTextures<InterpAnchor::Center>(3, b.images, b.n, 3, b.refImage.data(), b.refCorners.data(), reference,
                                              DispersionMethod::Mad);
  ASSERT_EQ(reference.patchCount, 3);
  ASSERT_EQ(reference.textures.size(), 3u * 49);
  ASSERT_EQ(reference.mads.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    const BilinearCoefficients k = makeBilinearCoefficients(b.n, b.refCorners.data() + 8 * p);
    std::vector<float> texture(49);
    float mean, deviation;
    const int i = b.refImage[p];
    grabRefTex<InterpAnchor::Center>(b.pixels(i), b.images.widths[i], b.images.heights[i], &k, texture.data(), &mean,
                                     &deviation, b.n);
    EXPECT_TRUE(std::equal(texture.begin(), texture.end(), reference.textures.begin() + 49 * p));
    std::vector<float> deviations(49);
    // Reorders texture in place, so it must follow the comparison above; the deviations below read
    // the untouched samples from reference.textures. Of 49 samples, index 24 is the median.
    std::nth_element(texture.begin(), texture.begin() + 24, texture.end());
    const float median = texture[24];
    for (int s = 0; s < 49; ++s) deviations[s] = std::abs(reference.textures[49 * p + s] - median);
    std::nth_element(deviations.begin(), deviations.begin() + 24, deviations.end());
    EXPECT_EQ(reference.mads[p], deviations[24]);
  }
  for (DispersionMethod method : {DispersionMethod::Std, DispersionMethod::Mad}) {
    // An item the batch call skipped would keep -9 and fail both the score comparison and the
    // check for a positive dispersion.
    std::vector<float> scores(5, -9), dispersions(5, -9);
    computePatchScores<InterpAnchor::Center>(2, b.images, reference, 3, b.refPatch.data(), b.itemCorners.data(),
                                             b.itemImage.data(), b.offsets.data(), scores.data(), dispersions.data(),
                                             method);
    for (int blk = 0; blk < 3; ++blk) {
      const int q = b.refPatch[blk];
      for (int j = b.offsets[blk]; j < b.offsets[blk + 1]; ++j) {
        const BilinearCoefficients k = makeBilinearCoefficients(b.n, b.itemCorners.data() + 8 * j);
        const int i = b.itemImage[j];
        float sigma;
        const float z = computeZNCC<InterpAnchor::Center>(b.n, reference.textures.data() + 49 * q, reference.means[q],
                                                          reference.deviations[q], b.pixels(i), b.images.widths[i],
                                                          b.images.heights[i], &k, &sigma);
        // Scores get a small tolerance, but the Std dispersion must equal the kernel's sigma
        // exactly. For Mad the dispersion is only checked to be positive here.
        EXPECT_NEAR(scores[j], z, 1e-6f);
        if (method == DispersionMethod::Std) {
          EXPECT_EQ(dispersions[j], sigma);
        }
        EXPECT_GT(dispersions[j], 0.0f);
      }
    }
  }
}

TEST(CpuBackend, JacobianFlagsDecideWhatIsWritten) {
  Batch b;
  ReferenceTextures reference;
  grabReferenceTextures<InterpAnchor::TopLeft>(2, b.images, b.n, 3, b.refImage.data(), b.refCorners.data(), reference,
                                               DispersionMethod::Std);
  EXPECT_TRUE(reference.mads.empty());
  // One flag per block, not per item. Block 1 asks for both outputs but has no items, so nothing
  // is written for it.
  const std::vector<uint8_t> scoreFlags{0, 1, 1}, jacobianFlags{1, 1, 0};
  std::vector<float> scores(5, -9), jacobians(40, -9);
  computePatchScoresAndJacobians<InterpAnchor::TopLeft>(2, b.images, reference, 3, b.refPatch.data(),
                                                        b.itemCorners.data(), b.itemImage.data(), b.offsets.data(),
                                                        scoreFlags.data(), jacobianFlags.data(), scores.data(),
                                                        jacobians.data());
  // Block 0: Jacobians, no scores; block 2: scores, no Jacobians.
  EXPECT_EQ(scores[0], -9);
  EXPECT_NE(jacobians[0], -9);
  EXPECT_NE(scores[2], -9);
  EXPECT_EQ(jacobians[8 * 2], -9);
  // The last item is scored again by the plain call, which must agree with the flagged call
  // although that one runs through a different entry point.
  std::vector<float> plain(5);
  computePatchScores<InterpAnchor::TopLeft>(1, b.images, reference, 3, b.refPatch.data(), b.itemCorners.data(),
                                            b.itemImage.data(), b.offsets.data(), plain.data(), nullptr,
                                            static_cast<DispersionMethod>(2));  // ignored without dispersions
  EXPECT_NEAR(scores[4], plain[4], 1e-6f);
}

TEST(CpuBackend, ErrorsAreRaisedBeforeAnyWork) {
  Batch b;
  ReferenceTextures reference;
  std::vector<float> big(8, 1.0f);
  const uint16_t image0 = 0;
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message and rethrows, so that EXPECT_THROW can check the
          // type as well.
          grabReferenceTextures<InterpAnchor::Center>(2, b.images, 256, 1, &image0, big.data(), reference,
                                                      DispersionMethod::Std);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), kPatchTooLarge);
          throw;
        }
      },
      std::runtime_error);
  grabReferenceTextures<InterpAnchor::Center>(2, b.images, b.n, 3, b.refImage.data(), b.refCorners.data(), reference,
                                              DispersionMethod::Std);
  std::vector<float> scores(5), dispersions(5);
  // The cast value 2 is neither Std nor Mad; here there are items to score, so the method matters
  // and the call must throw.
  try {
    computePatchScores<InterpAnchor::Center>(2, b.images, reference, 3, b.refPatch.data(), b.itemCorners.data(),
                                             b.itemImage.data(), b.offsets.data(), scores.data(), dispersions.data(),
                                             static_cast<DispersionMethod>(2));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kInvalidDispersion);
  }
  // B = 0 does nothing; a grab of no patches still resets the record.
  computePatchScores<InterpAnchor::Center>(2, b.images, reference, 0, nullptr, nullptr, nullptr, b.offsets.data(),
                                           nullptr, nullptr, DispersionMethod::Mad);
  // No item is scored, so neither B = 0 nor a block without items meets the invalid method.
  const std::vector<int32_t> noItems{0, 0};
  // One block with an empty item range: its reference patch is valid, and the null item arrays are
  // acceptable because no item reads them.
  const int32_t firstPatch = 0;
  EXPECT_NO_THROW(computePatchScores<InterpAnchor::Center>(2, b.images, reference, 0, nullptr, nullptr, nullptr,
                                                           noItems.data(), nullptr, dispersions.data(),
                                                           static_cast<DispersionMethod>(2)));
  EXPECT_NO_THROW(computePatchScores<InterpAnchor::Center>(2, b.images, reference, 1, &firstPatch, nullptr, nullptr,
                                                           noItems.data(), scores.data(), dispersions.data(),
                                                           static_cast<DispersionMethod>(2)));
  // The record still holds three 7 x 7 patches from the grab above, so patch size 5 and empty
  // textures show that it was really reset.
  grabReferenceTextures<InterpAnchor::Center>(2, b.images, 5, 0, nullptr, nullptr, reference, DispersionMethod::Std);
  EXPECT_EQ(reference.patchCount, 0);
  EXPECT_EQ(reference.patchSize, 5);
  EXPECT_TRUE(reference.textures.empty());
}

// The 16-bit limit of the median selection: n = 255 grabs and scores with MAD, n = 256 fails for
// any grab and for MAD scoring but not for plain scoring.
TEST(CpuBackend, PatchSizeLimitOfTheMedianSelection) {
  CpuImageSet set;
  loadImages(set, {provider({{300, 300}}, 11)});
  // Corners run from (10, 10) along the top edge, then down and back. The side equals n, so
  // samples are one pixel apart, and even n = 256 ends at 266 inside the 300 x 300 image.
  auto square = [](int n) {
    return std::vector<float>{10.0f, 10.0f, 10.0f + n, 10.0f, 10.0f + n, 10.0f + n, 10.0f, 10.0f + n};
  };
  const uint16_t image0 = 0;
  const int32_t refPatch = 0;
  const int32_t offsets[2] = {0, 1};
  ReferenceTextures reference;
  std::vector<float> corners = square(255);
  grabReferenceTextures<InterpAnchor::TopLeft>(2, set, 255, 1, &image0, corners.data(), reference,
                                               DispersionMethod::Mad);
  ASSERT_EQ(reference.mads.size(), 1u);
  EXPECT_GT(reference.mads[0], 0.0f);
  float score = 0.0f, dispersion = 0.0f;
  // The quad that produced the reference is scored on the same image, so the correlation must be 1
  // and the dispersion must repeat the reference's own MAD.
  computePatchScores<InterpAnchor::TopLeft>(2, set, reference, 1, &refPatch, corners.data(), &image0, offsets, &score,
                                            &dispersion, DispersionMethod::Mad);
  EXPECT_NEAR(score, 1.0f, 1e-4f);  // the patch against itself
  EXPECT_NEAR(dispersion, reference.mads[0], 1e-6f);

  // 255 * 255 = 65025 samples can be counted in 16 bits, 256 * 256 = 65536 can't. The grab refuses
  // the size for Std too, hence the loop over both methods.
  corners = square(256);
  for (DispersionMethod method : {DispersionMethod::Std, DispersionMethod::Mad}) {
    try {
      grabReferenceTextures<InterpAnchor::TopLeft>(1, set, 256, 1, &image0, corners.data(), reference, method);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), kPatchTooLarge);
    }
  }
  // A 256 x 256 reference texture set by hand: plain scoring works, MAD scoring fails.
  reference.patchSize = 256;
  reference.patchCount = 1;
  reference.textures.assign(256 * 256, 0.0f);
  // Values cycle through 0/7 to 6/7, so the mean is about 3/7 and the deviation about 2/7 =
  // 0.2857, matching the figures set below. The grab can't produce this record because it rejects
  // the size.
  for (std::size_t s = 0; s < reference.textures.size(); ++s) reference.textures[s] = static_cast<float>(s % 7) / 7.0f;
  reference.means.assign(1, 3.0f / 7.0f);
  reference.deviations.assign(1, 0.2857f);
  EXPECT_NO_THROW(computePatchScores<InterpAnchor::TopLeft>(1, set, reference, 1, &refPatch, corners.data(), &image0,
                                                            offsets, &score, &dispersion, DispersionMethod::Std));
  EXPECT_THROW(computePatchScores<InterpAnchor::TopLeft>(1, set, reference, 1, &refPatch, corners.data(), &image0,
                                                         offsets, &score, &dispersion, DispersionMethod::Mad),
               std::runtime_error);
}

// For an unrotated square of side n the mapping reduces to x = u + 10 and y = v + 20 whatever n
// is, so the product terms vanish and the scale is 1.
TEST(CpuBackend, AxisAlignedSquareCoefficients) {
  for (int n : {1, 7, 16}) {
    const float corners[8] = {10.0f, 20.0f, 10.0f + n, 20.0f, 10.0f + n, 20.0f + n, 10.0f, 20.0f + n};
    const BilinearCoefficients k = makeBilinearCoefficients(n, corners);
    // The first four entries give x as factors of u * v, u and v plus a constant; the last four
    // give y in the same order.
    const float expected[8] = {0, 1, 0, 10, 0, 0, 1, 20};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(k.v[i], expected[i]) << "n " << n << " entry " << i;
  }
}

TEST(CpuBackend, MemoryFigures) {
  // A 7 x 7 patch counts 49 floats plus 3 more, so ten of them take 4 * 10 * 52 = 2080 bytes. The
  // 99 has no effect on the Cpu figure, while the Gpu one below has a term of 74 bytes for each of
  // its 20.
  EXPECT_EQ(estimateWorkspaceMemory(Backend::Cpu, 10, 99, 7), MemoryFootprint(4 * 10 * 52, 0));
  EXPECT_EQ(estimateWorkspaceMemory(Backend::Gpu, 10, 20, 7),
            MemoryFootprint(4 * 10 * 52, 4 * 10 * 52 + 4 * 10 * 49 + 100 + 74 * 20 + 4));
  // No 32-bit overflow for large batches.
  EXPECT_EQ(estimateWorkspaceMemory(Backend::Cpu, 50'000'000, 0, 15).first, 4ull * 50'000'000 * 228);
  // 4000 * 3000 is 12,000,000 pixel bytes; the rest is a fixed extra that doesn't grow with the
  // image. The second figure is 0 on the Cpu.
  EXPECT_EQ(estimateImageMemory(Backend::Gpu, 4000, 3000), MemoryFootprint(12'000'180, 12'000'016));
  EXPECT_EQ(estimateImageMemory(Backend::Cpu, 4000, 3000), MemoryFootprint(12'000'008, 0));
  // The per-level figures of the resource forecast: the same bytes, the pixel count as a 32-bit
  // signed product widened (2^31 pixels wrap to -2^31).
  EXPECT_EQ(levelImageFootprintGpu(4000, 3000), MemoryFootprint(12'000'180, 12'000'016));
  EXPECT_EQ(levelImageFootprintCpu(4000, 3000), MemoryFootprint(12'000'008, 0));
  // An image without pixels still costs the fixed 8 bytes.
  EXPECT_EQ(levelImageFootprintCpu(0, 7), MemoryFootprint(8, 0));
  // 65536 * 32768 = 2^31 becomes INT32_MIN as a signed 32-bit product, and widening it to 64 bits
  // keeps the sign, so the expected figure is close to 2^64.
  const uint64_t wrapped = static_cast<uint64_t>(int64_t{INT32_MIN});
  EXPECT_EQ(levelImageFootprintGpu(65536, 32768), MemoryFootprint(wrapped + 180, wrapped + 16));
  EXPECT_EQ(levelImageFootprintCpu(65536, 32768).first, wrapped + 8);
  ReferenceTextures reference;
  reserve(reference, 100, 5, 7);
  // 100 patches of 49 samples and 3 further floats each need at least 4 * 5200 = 20800 bytes; a
  // vector may reserve more, hence the lower bound.
  EXPECT_GE(memoryUsage(reference).first, 4u * (300 + 4900));
  // The byte counts are printed in units of 1024: 52428800 / 1024 = 51200 and 8589934592 / 1024 =
  // 8388608.
  EXPECT_STREQ(GpuAllocationError(52428800, 8589934592).what(),
               "Gpu memory allocation error (free = 51200.000000kB, total = 8388608.000000kB)");
}

}  // namespace
