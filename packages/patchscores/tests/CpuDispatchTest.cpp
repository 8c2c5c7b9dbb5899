/*
 * Checks how CPU feature words map to a kernel level and that the kernel modules agree with the
 * probe. The first test feeds hand-built words to detectCpuTarget, so its outcome does not depend
 * on the host. The second asks the running processor, from two threads at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "kwarel_patchscores/CpuKernels.h"

#include "../src/KernelDispatch.h"

using namespace kwarel::patchscores;

namespace {

constexpr uint32_t B(int i) { return 1u << i; }

// Leaf 1 ECX: SSE4.1 19, FMA 12, OSXSAVE 27, AVX 28, F16C 29, RDRAND 30; EDX: SSE2 26.
// Leaf 7 EBX: AVX2 5, F 16, DQ 17, PF 26, ER 27, CD 28, BW 30, VL 31.
constexpr uint32_t kAvxEcx = B(19) | B(12) | B(27) | B(28) | B(29) | B(30);
constexpr uint32_t kSse2 = B(26);
constexpr uint32_t kSkx = B(5) | B(16) | B(17) | B(28) | B(30) | B(31);
constexpr uint32_t kKnl = B(5) | B(16) | B(26) | B(27) | B(28);

TEST(CpuDispatch, ProbeTable) {
  struct Case {
    const char* name;
    uint32_t ecx, edx, ebx7;
    uint64_t xcr0;
    int level;
  };
  // XCR0 0xE7 sets bits 0 to 2 and 5 to 7, the last three being the AVX-512 register state. With
  // 0x7 those are gone, so the same server words drop from level 5 to 3.
  const Case cases[] = {
      {"skylake server", kAvxEcx, kSse2, kSkx, 0xE7, 5},
      {"knights landing", kAvxEcx, kSse2, kKnl, 0xE7, 4},
      {"AVX-512 without OS state", kAvxEcx, kSse2, kSkx, 0x7, 3},
      {"AVX-512 F without AVX2", kAvxEcx, kSse2, kSkx & ~B(5), 0xE7, 2},
      {"AVX2 without F16C", kAvxEcx & ~B(29), kSse2, B(5), 0x7, 2},
      {"AVX2 without RDRAND", kAvxEcx & ~B(30), kSse2, B(5), 0x7, 2},
      {"AVX2 without FMA", kAvxEcx & ~B(12), kSse2, B(5), 0x7, 2},
      {"AVX2 with FMA", kAvxEcx, kSse2, B(5), 0x7, 3},
      {"no OSXSAVE", kAvxEcx & ~B(27), kSse2, kSkx, 0, 1},
      {"XCR0 without AVX state", kAvxEcx, kSse2, B(5), 0x3, 1},
      {"SSE2 only", 0, kSse2, 0, 0, 0},
      {"no SSE2", 0, 0, 0, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(detectCpuTarget(c.ecx, c.edx, c.ebx7, c.xcr0), c.level) << c.name;
}

TEST(CpuDispatch, ModulesCacheTheProbeOnce) {
  // No row above yields -2, so a slot its thread never wrote fails the comparison.
  int levels[2] = {-2, -2};
  std::thread a([&] { levels[0] = patchKernelLevel(); });
  std::thread b([&] { levels[1] = selectionKernelLevel(); });
  a.join();
  b.join();
  EXPECT_EQ(levels[0], probeCpuTarget());
  EXPECT_EQ(levels[1], probeCpuTarget());
  EXPECT_EQ(kernelsForTarget(CpuTarget::AVX512KNL).lanes, kernelsForTarget(CpuTarget::AVX2).lanes);
  // Equal addresses mean this target shares the AVX2 table itself.
  EXPECT_EQ(&kernelsForTarget(CpuTarget::AVX512KNL), &kernelsForTarget(CpuTarget::AVX2));
}

}  // namespace
