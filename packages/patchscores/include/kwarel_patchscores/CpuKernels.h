#pragma once

#include <cstdint>

#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores {

// Instruction-set level of the vector kernels, as found by the processor probe.
enum class CpuTarget : int32_t { SSE2 = 0, SSE4 = 1, AVX = 2, AVX2 = 3, AVX512KNL = 4, AVX512SKX = 5 };

// The probe as a pure function of CPUID leaf 1 (ECX, EDX), leaf 7 sub-leaf 0 (EBX) and XCR0
// (0 when OSXSAVE is clear). Returns -1 for a processor without SSE2 (the caller then aborts).
int detectCpuTarget(uint32_t leaf1Ecx, uint32_t leaf1Edx, uint32_t leaf7Ebx, uint64_t xcr0);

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

}  // namespace kwarel::patchscores
