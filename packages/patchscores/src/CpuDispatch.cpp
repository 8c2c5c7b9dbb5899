/*
 * Picks at run time which variant of the scoring kernels this process runs, and forwards the
 * public kernel functions to it. CPUID and XCR0 words pass through detectCpuTarget to become a
 * level from 0 to 5, kernelsForTarget turns the level into a KernelTable, and the templates call
 * that table's entry for their anchor. The level is probed on first use and cached in two atomics,
 * one for the patch kernels and one for selectKth. A host below SSE2 aborts the process.
 */
#include <cpuid.h>
#include <immintrin.h>

#include <atomic>
#include <cstdlib>

#include "KernelDispatch.h"

namespace kwarel::patchscores {
namespace detail {
// No level maps to the scalar table: it is reached only through the public scalarKernels(), not by
// dispatch.
const KernelTable& scalarKernels();
const KernelTable& sse2Kernels();
const KernelTable& sse4Kernels();
const KernelTable& avxKernels();
const KernelTable& avx2Kernels();
const KernelTable& avx512Kernels();
}  // namespace detail

namespace {

constexpr bool bit(uint64_t value, int index) { return ((value >> index) & 1u) != 0; }

// The target attribute lets this one function use the XGETBV intrinsic without building the whole
// file for xsave. The instruction faults when the OS has not enabled it, so readCpuid tests
// OSXSAVE (leaf 1, ECX bit 27) first.
__attribute__((target("xsave"))) uint64_t readXcr0() { return _xgetbv(0); }

struct CpuidWords {
  uint32_t leaf1Ecx = 0, leaf1Edx = 0, leaf7Ebx = 0;
  uint64_t xcr0 = 0;
};

CpuidWords readCpuid() {
  CpuidWords w;
  unsigned a = 0, b = 0, c = 0, d = 0;
  // A leaf the CPU doesn't offer makes the call return 0, and its words stay zero, which
  // detectCpuTarget reads as features absent.
  if (__get_cpuid(1, &a, &b, &c, &d)) {
    w.leaf1Ecx = c;
    w.leaf1Edx = d;
  }
  if (__get_cpuid_count(7, 0, &a, &b, &c, &d)) w.leaf7Ebx = b;
  if (bit(w.leaf1Ecx, 27)) w.xcr0 = readXcr0();
  return w;
}

// One cached level per kernel module; -1 until the first call. Every racing first caller stores
// the same value.
std::atomic<int> patchLevel{-1};
std::atomic<int> selectionLevel{-1};

// Negative means not probed yet. That sentinel can't clash with a result, because probeCpuTarget
// aborts rather than return a negative level.
int cachedLevel(std::atomic<int>& level) {
  int value = level.load(std::memory_order_acquire);
  if (value < 0) {
    value = probeCpuTarget();
    level.store(value, std::memory_order_release);
  }
  return value;
}

const KernelTable& tableForLevel(int level) {
  if (level < 0) std::abort();
  return kernelsForTarget(static_cast<CpuTarget>(level));
}

const KernelTable& patchTable() { return tableForLevel(cachedLevel(patchLevel)); }

}  // namespace

// Tests run from the newest target down, and the first match wins. Vector levels above SSE4 need
// both the CPU feature bits and the XCR0 bits showing that the OS saves the wider registers.
int detectCpuTarget(uint32_t ecx, uint32_t edx, uint32_t ebx7, uint64_t xcr0) {
  const bool osxsave = bit(ecx, 27);
  if (osxsave) {
    // With xcr0 = 0x7 on an AVX-512 CPU, 0x7 & 0xE6 is 0x6, so this block is skipped and the host
    // can still reach level 3 or 2 below.
    if (bit(ebx7, 5) && bit(ebx7, 16) && (xcr0 & 0xE6) == 0xE6) {
      if (bit(ebx7, 17) && bit(ebx7, 28) && bit(ebx7, 30) && bit(ebx7, 31)) return 5;
      if (bit(ebx7, 26) && bit(ebx7, 27) && bit(ebx7, 28)) return 4;
    }
    if (bit(ecx, 28) && (xcr0 & 0x6) == 0x6) {
      // The AVX2 variant uses fused multiply-add: FMA is required besides F16C, RDRAND and AVX2.
      const bool avx2 = bit(ecx, 29) && bit(ecx, 30) && bit(ebx7, 5) && bit(ecx, 12);
      return avx2 ? 3 : 2;
    }
  }
  // Also reached by AVX hosts whose OS doesn't save the YMM state; they settle for level 1.
  if (bit(ecx, 19)) return 1;
  if (bit(edx, 26)) return 0;
  return -1;
}

int probeCpuTarget() {
  const CpuidWords w = readCpuid();
  const int level = detectCpuTarget(w.leaf1Ecx, w.leaf1Edx, w.leaf7Ebx, w.xcr0);
  if (level < 0) std::abort();
  return level;
}

int patchKernelLevel() { return cachedLevel(patchLevel); }
int selectionKernelLevel() { return cachedLevel(selectionLevel); }

// Probes the CPU afresh on each call and leaves the cached levels untouched.
bool hostSupports(CpuTarget target) {
  const int level = probeCpuTarget();
  const int wanted = static_cast<int>(target);
  // Level 4 runs the AVX2 variant; a level-5 host runs everything.
  if (target == CpuTarget::AVX512SKX) return level == 5;
  if (target == CpuTarget::AVX512KNL) return level >= 3;
  return level >= wanted;
}

// Both AVX512KNL and AVX2 give the AVX2 table, which is why hostSupports accepts AVX512KNL from
// level 3 up. A value outside the enum falls out of the switch and aborts.
const KernelTable& kernelsForTarget(CpuTarget target) {
  switch (target) {
    case CpuTarget::AVX512SKX: return detail::avx512Kernels();
    case CpuTarget::AVX512KNL:
    case CpuTarget::AVX2: return detail::avx2Kernels();
    case CpuTarget::AVX: return detail::avxKernels();
    case CpuTarget::SSE4: return detail::sse4Kernels();
    case CpuTarget::SSE2: return detail::sse2Kernels();
  }
  std::abort();
}

const KernelTable& scalarKernels() { return detail::scalarKernels(); }

template <InterpAnchor A>
float grabRefTex(const uint8_t* image, int width, int height, const BilinearCoefficients* k, float* texture,
                 float* mean, float* deviation, int n) {
  return patchTable().grabRefTex[static_cast<int>(A)](image, width, height, k, texture, mean, deviation, n);
}

template <InterpAnchor A>
float computeZNCC(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image, int width,
                  int height, const BilinearCoefficients* k, float* deviation) {
  return patchTable().computeZNCC[static_cast<int>(A)](n, reference, refMean, refDeviation, image, width, height, k,
                                                       deviation);
}

template <InterpAnchor A>
float computeZNCCAndAbsDev(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                           int width, int height, const BilinearCoefficients* k, float centre, float* deviations) {
  return patchTable().computeZNCCAndAbsDev[static_cast<int>(A)](n, reference, refMean, refDeviation, image, width,
                                                                height, k, centre, deviations);
}

template <InterpAnchor A>
float computeZNCCJac(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                     int width, int height, const BilinearCoefficients* k, float* jacobian) {
  return patchTable().computeZNCCJac[static_cast<int>(A)](n, reference, refMean, refDeviation, image, width, height,
                                                          k, jacobian);
}

void computeAbsDev(const float* values, float* deviations, int count, float centre) {
  patchTable().computeAbsDev(values, deviations, count, centre);
}

int32_t selectKth(const float* values, uint16_t count, uint16_t k) {
  return tableForLevel(cachedLevel(selectionLevel)).selectKth(values, count, k);
}

// The template bodies live in this source file, so other files can link only against the anchors
// instantiated here. A new InterpAnchor value needs its own line below as well as an entry in each
// table array.
#define KWAREL_ANCHOR_KERNELS(A)                                                                                  \
  template float grabRefTex<A>(const uint8_t*, int, int, const BilinearCoefficients*, float*, float*, float*, int); \
  template float computeZNCC<A>(int, const float*, float, float, const uint8_t*, int, int,                        \
                                const BilinearCoefficients*, float*);                                             \
  template float computeZNCCAndAbsDev<A>(int, const float*, float, float, const uint8_t*, int, int,               \
                                         const BilinearCoefficients*, float, float*);                             \
  template float computeZNCCJac<A>(int, const float*, float, float, const uint8_t*, int, int,                     \
                                   const BilinearCoefficients*, float*);
KWAREL_ANCHOR_KERNELS(InterpAnchor::TopLeft)
KWAREL_ANCHOR_KERNELS(InterpAnchor::Center)
#undef KWAREL_ANCHOR_KERNELS

}  // namespace kwarel::patchscores
