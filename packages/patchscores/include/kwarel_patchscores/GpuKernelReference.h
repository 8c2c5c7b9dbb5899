#pragma once

// Host references of the GPU score kernels over the same index space: one block of 8 x 8 threads
// per patch or score block, strided samples, shared-memory tree reductions and the median by
// counting. Texture reads go through a sampler; the emulated one follows the texture unit
// (x - 0.5, floor, weights with 8 fractional bits, clamped addresses, v / 255).
#include <cstdint>

#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores::reference {

class TextureSampler {
 public:
  virtual ~TextureSampler() = default;
  virtual float fetch(uint64_t texture, float x, float y) const = 0;
  // The 2 x 2 texels (T00, T10, T01, T11) of the bilinear footprint at (x, y).
  virtual void gather(uint64_t texture, float x, float y, float* T) const = 0;
};

float emulatedTextureFetch(const uint8_t* image, int width, int height, float x, float y);
void emulatedTextureGather(const uint8_t* image, int width, int height, float x, float y, float* T);

void grab(InterpAnchor anchor, bool mad, const GrabLaunch& launch, const TextureSampler& sampler);
void score(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch, const TextureSampler& sampler);

}  // namespace kwarel::patchscores::reference
