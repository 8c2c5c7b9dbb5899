#pragma once

// The variants behind the kernel entry points, for the variants themselves, the dispatch, and the
// tests and benchmarks that run each variant against the sample-by-sample reference.
#include <cstdint>

#include "kwarel_patchscores/CpuKernels.h"

namespace kwarel::patchscores {

// The probe of this processor (aborts without SSE2), and the level cached by each kernel module
// on its first call.
int probeCpuTarget();
int patchKernelLevel();
int selectionKernelLevel();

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

}  // namespace kwarel::patchscores
