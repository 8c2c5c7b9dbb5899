/*
 * Tests the GPU back end against a fake device, an emulated texture unit and the CPU back end.
 * Image sets are loaded first, then a workspace grabs reference textures, and the score calls read
 * what that grab left behind. The fake's counters show whether work ran on the device, and its
 * error fields drive the failure paths. One test uses the real runtime instead and is skipped when
 * a CUDA device is present.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "FakeDevice.h"
#include "KernelTestSupport.h"
#include "kwarel_patchscores/GpuBackend.h"
#include "kwarel_patchscores/GpuKernelReference.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

using namespace kwarel;
using namespace kwarel::patchscores;
using kwarel::patchscores::testing::provider;
using kwarel::patchscores::testing::texturedImage;
using kwarel::patchscores::testing::warpedQuad;
using kwarel::patchscores::testing::FakeDevice;

namespace {

TEST(GpuImageSet, ArraysAreReusedByEqualSize) {
  FakeDevice device;
  GpuImageSetPtr set = createGpuImageSet(device);
  // Two levels from the first provider and one from the second make three arrays, stored in that
  // order; the first and the third have the same size.
  loadImages(*set, {provider({{64, 48}, {32, 24}}, 1), provider({{64, 48}}, 2)});
  EXPECT_EQ(device.arraysMade, 3);
  EXPECT_EQ(set->textures.size(), 3u);
  const uint64_t firstArray = set->arrays[0].array, thirdArray = set->arrays[2].array;
  const uint64_t* oldTable = set->handleTable;
  // The same images again: every array reused, textures and tables rebuilt.
  loadImages(*set, {provider({{64, 48}, {32, 24}}, 1), provider({{64, 48}}, 2)});
  EXPECT_EQ(device.arraysMade, 3);
  EXPECT_EQ(device.arraysFreed, 0);
  EXPECT_EQ(set->arrays[0].array, firstArray);  // the first old array of a size goes first
  // Still three, so the textures of the first load were destroyed and not left beside the new
  // ones.
  EXPECT_EQ(device.textures.size(), 3u);
  int32_t widths[3];
  device.copyToHost(widths, set->widthTable, sizeof widths);
  EXPECT_EQ(widths[1], 32);
  (void)oldTable;
  (void)thirdArray;
  // A new size: one new array; the unused old ones are freed after the upload.
  loadImages(*set, {provider({{40, 30}}, 3)});
  // None of the three old arrays is 40 by 30, so one is made, giving four in all, and the three
  // old ones go.
  EXPECT_EQ(device.arraysMade, 4);
  EXPECT_EQ(device.arraysFreed, 3);
  EXPECT_EQ(device.arrays.size(), 1u);
  const MemoryFootprint usage = memoryUsage(*set);
  // 40 * 30 = 1200 pixel bytes plus 16. Releasing the host images below takes the 1200 out of the
  // count and leaves the 16.
  EXPECT_EQ(usage.second, 40u * 30 + 16);
  releaseHostImages(*set);
  EXPECT_EQ(memoryUsage(*set).second, 16u);
  EXPECT_TRUE(set->host.firstImage.empty());
}

TEST(GpuImageSet, DeviceMemoryChecks) {
  struct Case {
    uint64_t freeBytes;
    int memInfoError;
    int arrayError;
    const char* message;  // empty: loads
  };
  // The first two rows sit on either side of the limit: 100,000,000 free bytes load, one byte less
  // fails. Sizes are printed in units of 1024 bytes, so 99,999,999 becomes 97656.249023kB. Array
  // error 2 is reported as an allocation error with these figures, other codes as unexpected
  // errors with the device's text.
  const Case cases[] = {
      {100'000'000, 0, 0, ""},
      {99'999'999, 0, 0, "Gpu memory allocation error (free = 97656.249023kB, total = 8388608.000000kB)"},
      {4'000'000'000, 35, 0, "Unexpected cuda error (35): \"fake error\""},
      {4'000'000'000, 0, 2, "Gpu memory allocation error (free = 3906250.000000kB, total = 8388608.000000kB)"},
      {4'000'000'000, 0, 999, "Unexpected cuda error (999): \"fake error\""},
  };
  for (const Case& c : cases) {
    FakeDevice device;
    device.freeBytes = c.freeBytes;
    device.memInfoError = c.memInfoError;
    device.arrayError = c.arrayError;
    GpuImageSetPtr set = createGpuImageSet(device);
    try {
      loadImages(*set, {provider({{16, 16}}, 1)});
      // Reached only if the load succeeded, so a row that expects a message fails here.
      EXPECT_STREQ(c.message, "");
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
      // Catching by reference keeps the dynamic type, so the cast checks both directions: the
      // allocation type for low memory or code 2, and the plain runtime error otherwise.
      EXPECT_EQ(c.arrayError == 2 || c.freeBytes < 100'000'000,
                dynamic_cast<const GpuAllocationError*>(&e) != nullptr);
    }
  }
}

TEST(GpuImageSet, NoDeviceHereFailsCleanly) {
  if (gpuDeviceAvailable()) GTEST_SKIP() << "a CUDA device is present";
  // Creating the set succeeds without a device; the error must first appear when images are
  // loaded.
  GpuImageSetPtr set = createGpuImageSet();
  try {
    loadImages(*set, {provider({{16, 16}}, 1)});
    FAIL();
  } catch (const std::runtime_error& e) {
    // rfind with position 0 tests for a prefix, which leaves the runtime's own error text after it
    // open.
    EXPECT_EQ(std::string(e.what()).rfind("Unexpected cuda error (35): ", 0), 0u) << e.what();
  }
  std::vector<uint8_t> image = texturedImage(16, 16, 2);
  kwarel::imageprocessing::LevelImages levels;
  std::vector<int> widths, heights;
  EXPECT_ANY_THROW(kwarel::imageprocessing::gpu::buildImagePyramid<InterpAnchor::Center>(
      1, 2, image.data(), 16, 16, levels, widths, heights, nullptr, {}));
  EXPECT_TRUE(levels.empty());
}

TEST(EmulatedTexture, ClampAndNormalisation) {
  const std::vector<uint8_t> image{0, 100, 255, 0, 100, 255};
  // Texel i has its centre at i + 0.5, so x = 1.5 reads texel 1, value 100, unblended. Positions
  // outside clamp to the edge: -3 reads 0 and 9 reads 255, which normalises to 1.
  EXPECT_FLOAT_EQ(reference::emulatedTextureFetch(image.data(), 3, 2, -3.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(reference::emulatedTextureFetch(image.data(), 3, 2, 9.0f, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(reference::emulatedTextureFetch(image.data(), 3, 2, 1.5f, 1.5f), 100.0f / 255.0f);
  // Halfway between texels 0 and 1: weights of 8 fractional bits.
  EXPECT_NEAR(reference::emulatedTextureFetch(image.data(), 3, 2, 1.0f, 0.5f), 50.0f / 255.0f, 1e-6f);
}

// A small batch of two reference patches and three target items over two images, shared by the
// workspace tests. Each item quad lies within about two pixels of its reference quad, so the
// patches overlap but differ.
struct GpuBatch {
  FakeDevice device;
  // The set is built from device, so device has to be declared before it: members are initialised
  // in this order and destroyed in reverse.
  GpuImageSetPtr images = createGpuImageSet(device);
  int n = 7;
  std::vector<uint16_t> refImage{0, 1};
  std::vector<float> refCorners, itemCorners;
  // Group g owns the items from offsets[g] up to offsets[g + 1]: items 0 and 1 belong to patch 0,
  // item 2 to patch 1.
  std::vector<int32_t> refPatch{0, 1}, offsets{0, 2, 3};
  std::vector<uint16_t> itemImage{1, 0, 0};
  GpuBatch() {
    loadImages(*images, {provider({{80, 64}}, 1), provider({{72, 60}}, 2)});
    for (auto q : {warpedQuad(20.3f, 15.2f, n, 0.7f), warpedQuad(30.8f, 20.1f, n, -0.5f)})
      refCorners.insert(refCorners.end(), q.begin(), q.end());
    for (auto q : {warpedQuad(21.0f, 16.0f, n, 0.1f), warpedQuad(22.4f, 14.2f, n, 0.9f), warpedQuad(31.2f, 19.9f, n, 0.2f)})
      itemCorners.insert(itemCorners.end(), q.begin(), q.end());
  }
};

TEST(GpuScoreWorkspace, SmallBatchesRunOnTheCpu) {
  GpuBatch b;
  // The 3 is the batch size from which the device is used. The batch has two patches, so
  // everything below stays on the CPU, whereas the next test passes 1 and sees launches.
  GpuScoreWorkspacePtr w = createGpuScoreWorkspace(3, b.device);
  grabReferenceTextures<InterpAnchor::Center>(2, *b.images, b.n, 2, b.refImage.data(), b.refCorners.data(), *w,
                                              DispersionMethod::Mad);
  EXPECT_EQ(b.device.launches, 0);
  EXPECT_EQ(w->mirror.patchCount, 2);
  // The results are only in the host mirror; no device buffer was even allocated.
  EXPECT_EQ(w->refTextures.capacity(), 0u);
  ReferenceTextures cpu;
  grabReferenceTextures<InterpAnchor::Center>(2, b.images->host, b.n, 2, b.refImage.data(), b.refCorners.data(), cpu,
                                              DispersionMethod::Mad);
  EXPECT_EQ(w->mirror.textures, cpu.textures);
  std::vector<float> scores(3);
  computePatchScores<InterpAnchor::Center>(2, *b.images, *w, 2, b.refPatch.data(), b.itemCorners.data(),
                                           b.itemImage.data(), b.offsets.data(), scores.data(), nullptr,
                                           DispersionMethod::Std);
  EXPECT_EQ(b.device.launches, 0);
  // P = 0 changes nothing on the GPU back end.
  grabReferenceTextures<InterpAnchor::Center>(2, *b.images, 5, 0, nullptr, nullptr, *w, DispersionMethod::Std);
  EXPECT_EQ(w->patchSize, b.n);
}

TEST(GpuScoreWorkspace, DeviceKernelsAgreeWithTheCpuBackEnd) {
  for (InterpAnchor anchor : {InterpAnchor::TopLeft, InterpAnchor::Center}) {
    GpuBatch b;
    GpuScoreWorkspacePtr w = createGpuScoreWorkspace(1, b.device);
    reserve(*w, 4, 8, b.n);
    // The estimate for the same limits must match what reserve really allocated, so callers can
    // plan memory before creating anything.
    EXPECT_EQ(memoryUsage(*w).second, estimateWorkspaceMemory(Backend::Gpu, 4, 8, b.n).second);
    ReferenceTextures cpu;
    std::vector<float> gpuScores(3), cpuScores(3), gpuDisp(3), cpuDisp(3), gpuJac(24), cpuJac(24);
    const std::vector<uint8_t> flags{1, 1};
    // The anchor is a template argument, so the loop's runtime value cannot be passed directly.
    // The branches below hand in an integral_constant whose type carries it.
    auto run = [&](auto A) {
      constexpr InterpAnchor a = decltype(A)::value;
      grabReferenceTextures<a>(2, *b.images, b.n, 2, b.refImage.data(), b.refCorners.data(), *w, DispersionMethod::Mad);
      grabReferenceTextures<a>(2, b.images->host, b.n, 2, b.refImage.data(), b.refCorners.data(), cpu,
                               DispersionMethod::Mad);
      computePatchScores<a>(2, *b.images, *w, 2, b.refPatch.data(), b.itemCorners.data(), b.itemImage.data(),
                            b.offsets.data(), gpuScores.data(), gpuDisp.data(), DispersionMethod::Mad);
      computePatchScores<a>(2, b.images->host, cpu, 2, b.refPatch.data(), b.itemCorners.data(), b.itemImage.data(),
                            b.offsets.data(), cpuScores.data(), cpuDisp.data(), DispersionMethod::Mad);
      // Writes to the same score arrays as the call before, so the scores compared below are those
      // of this call, while the dispersions come from the earlier one.
      computePatchScoresAndJacobians<a>(2, *b.images, *w, 2, b.refPatch.data(), b.itemCorners.data(),
                                        b.itemImage.data(), b.offsets.data(), flags.data(), flags.data(),
                                        gpuScores.data(), gpuJac.data());
      computePatchScoresAndJacobians<a>(2, b.images->host, cpu, 2, b.refPatch.data(), b.itemCorners.data(),
                                        b.itemImage.data(), b.offsets.data(), flags.data(), flags.data(),
                                        cpuScores.data(), cpuJac.data());
    };
    if (anchor == InterpAnchor::TopLeft) {
      run(std::integral_constant<InterpAnchor, InterpAnchor::TopLeft>{});
    } else {
      run(std::integral_constant<InterpAnchor, InterpAnchor::Center>{});
    }
    // One launch each for the grab, the scores and the Jacobians; the calls on the host images add
    // none.
    EXPECT_EQ(b.device.launches, 3);
    // Texture-unit weights (8 bits) against the CPU's 12-bit fixed point.
    for (std::size_t s = 0; s < cpu.textures.size(); ++s) EXPECT_NEAR(w->mirror.textures[s], cpu.textures[s], 2.0f / 255);
    for (int p = 0; p < 2; ++p) EXPECT_NEAR(w->mirror.mads[p], cpu.mads[p], 2.0f / 255);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(gpuScores[j], cpuScores[j], 0.02f);
      EXPECT_NEAR(gpuDisp[j], cpuDisp[j], 2.0f / 255);
    }
    for (int e = 0; e < 24; ++e) EXPECT_NEAR(gpuJac[e], cpuJac[e], 0.05f + 0.1f * std::abs(cpuJac[e])) << e;
  }
}

TEST(GpuScoreWorkspace, UniformTargetAndAllocationFailures) {
  FakeDevice device;
  GpuImageSetPtr images = createGpuImageSet(device);
  // A provider appends pixels, width and height to three parallel lists. This one supplies a
  // uniform image, so a target patch in it has no variance.
  loadImages(*images, {provider({{40, 40}}, 1), [](ImageList& i, std::vector<int>& w, std::vector<int>& h) {
                         i.push_back(std::vector<uint8_t>(40 * 40, 77));
                         w.push_back(40);
                         h.push_back(40);
                       }});
  GpuScoreWorkspacePtr ws = createGpuScoreWorkspace(1, device);
  const int n = 5;
  const auto quad = warpedQuad(10.0f, 10.0f, n, 0.5f);
  const uint16_t image0 = 0, image1 = 1;
  grabReferenceTextures<InterpAnchor::Center>(1, *images, n, 1, &image0, quad.data(), *ws, DispersionMethod::Std);
  const int32_t refPatch = 0, offsets[2] = {0, 1};
  const uint8_t flag = 1;
  // -5 lies outside the range of a correlation score, so the 0 expected below proves that the call
  // wrote it.
  float score = -5, jac[8];
  computePatchScoresAndJacobians<InterpAnchor::Center>(1, *images, *ws, 1, &refPatch, quad.data(), &image1, offsets,
                                                       &flag, &flag, &score, jac);
  EXPECT_EQ(score, 0.0f);
  for (float j : jac) {
    uint32_t bits;
    std::memcpy(&bits, &j, 4);
    // Differs in its last bits from the 0xFF7FFFFD that the CPU kernels are tested for, so one
    // shared constant would not fit both back ends.
    EXPECT_EQ(bits, 0xFF7FFFFFu);
  }
  // A buffer that cannot grow keeps its old array and capacity.
  device.allocationLimit = 1000;
  try {
    ws->refTextures.ensure(10'000);
    FAIL();
  } catch (const GpuAllocationError& e) {
    EXPECT_STREQ(e.what(), "Gpu memory allocation error: out of memory");
  }
  // One 5 by 5 reference patch needed 25 elements. The failed growth must leave that buffer in
  // place, since the next call still uses the workspace.
  EXPECT_EQ(ws->refTextures.capacity(), 25u);
  float dispersion;
  // A method value the call does not support must raise an error and not fall back to another
  // method.
  EXPECT_THROW(computePatchScores<InterpAnchor::Center>(1, *images, *ws, 1, &refPatch, quad.data(), &image1, offsets,
                                                        &score, &dispersion, static_cast<DispersionMethod>(2)),
               std::runtime_error);
}

}  // namespace
