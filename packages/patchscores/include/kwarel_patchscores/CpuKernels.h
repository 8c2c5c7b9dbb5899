#pragma once

#include <cstdint>

#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores {

// Instruction-set level of the vector kernels, as found by the processor probe.
enum class CpuTarget : int32_t { SSE2 = 0, SSE4 = 1, AVX = 2, AVX2 = 3, AVX512KNL = 4, AVX512SKX = 5 };

// The probe as a pure function of CPUID leaf 1 (ECX, EDX), leaf 7 sub-leaf 0 (EBX) and XCR0
// (0 when OSXSAVE is clear). Returns -1 for a processor without SSE2.
int detectCpuTarget(uint32_t leaf1Ecx, uint32_t leaf1Edx, uint32_t leaf7Ebx, uint64_t xcr0);
// The probe of this processor, and the level cached by each kernel module on its first call.
int probeCpuTarget();
int patchKernelLevel();
int selectionKernelLevel();

// Vector kernels, reached through the variant of the processor's level. Samples must lie inside
// the image with a right and a lower neighbour; the kernels check nothing.
template <InterpAnchor A>
float grabRefTex(const uint8_t* image, int width, int height, const BilinearCoefficients* k, float* texture,
                 float* mean, float* deviation, int n);
template <InterpAnchor A>
float computeZNCC(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image, int width,
                  int height, const BilinearCoefficients* k, float* deviation);
template <InterpAnchor A>
float computeZNCCAndAbsDev(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                           int width, int height, const BilinearCoefficients* k, float centre, float* deviations);
template <InterpAnchor A>
float computeZNCCJac(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                     int width, int height, const BilinearCoefficients* k, float* jacobian);
void computeAbsDev(const float* values, float* deviations, int count, float centre);
int32_t selectKth(const float* values, uint16_t count, uint16_t k);

// Every kernel of one instruction-set variant (index 0 TopLeft, 1 Center).
struct KernelTable {
  int lanes;
  float (*grabRefTex[2])(const uint8_t*, int, int, const BilinearCoefficients*, float*, float*, float*, int);
  float (*computeZNCC[2])(int, const float*, float, float, const uint8_t*, int, int, const BilinearCoefficients*,
                          float*);
  float (*computeZNCCAndAbsDev[2])(int, const float*, float, float, const uint8_t*, int, int,
                                   const BilinearCoefficients*, float, float*);
  float (*computeZNCCJac[2])(int, const float*, float, float, const uint8_t*, int, int, const BilinearCoefficients*,
                             float*);
  void (*computeAbsDev)(const float*, float*, int, float);
  int32_t (*selectKth)(const float*, uint16_t, uint16_t);
};

// The variant run for a level (AVX512KNL runs AVX2), and the sample-by-sample reference.
const KernelTable& kernelsForTarget(CpuTarget target);
const KernelTable& scalarKernels();
// Whether this processor can run the variant of a level.
bool hostSupports(CpuTarget target);

// Degenerate Jacobian entry of the CPU kernel (bits 0xFF7FFFFD).
float degenerateJacobianValue();

}  // namespace kwarel::patchscores
