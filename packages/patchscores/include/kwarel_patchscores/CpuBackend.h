/*
 * Declares the CPU back end in two layers: steps for a single patch or item, and batch functions
 * that take a thread count and run over a whole image set. A batch starts with
 * grabReferenceTextures, which fills a ReferenceTextures; the score functions then only read it.
 * The templates have no bodies here, so a caller links only against instantiations made for its
 * InterpAnchor.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores {

// Per-patch and per-item steps of the CPU back end.
template <InterpAnchor A>
void grabPatchTexture(const uint8_t* image, int width, int height, const BilinearCoefficients& k, float* texture,
                      float* mean, float* deviation, float* mad, int n, float* scratch);
// The reference texture, mean and deviation are inputs here; grabPatchTexture has outputs of the
// same names.
template <InterpAnchor A>
float scorePatch(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image, int width,
                 int height, const BilinearCoefficients& k, float* dispersion, DispersionMethod method,
                 float* scratch);
template <InterpAnchor A>
float scorePatchWithJacobian(int n, const float* reference, float refMean, float refDeviation, const uint8_t* image,
                             int width, int height, const BilinearCoefficients& k, float* jacobian);
// Returns a position, not a value, and cannot reorder the values because they are const.
int32_t selectMedianIndex(const float* values, uint16_t count, uint16_t k);

// Batch operations of the CPU back end over a CpuImageSet and a ReferenceTextures. corners hold
// 8 floats per patch or item; offsets B + 1 item ranges, one block per reference patch.
template <InterpAnchor A>
void grabReferenceTextures(unsigned threads, const CpuImageSet& images, int n, int patchCount,
                           const uint16_t* imageIndex, const float* corners, ReferenceTextures& reference,
                           DispersionMethod method);
// Block b owns the items from offsets[b] up to but not including offsets[b + 1]. With two blocks
// and offsets 0, 3, 5, the first has items 0 to 2 and the second items 3 and 4; the corners of
// item 3 start at float 24.
template <InterpAnchor A>
void computePatchScores(unsigned threads, const CpuImageSet& images, const ReferenceTextures& reference,
                        int blockCount, const int32_t* refPatch, const float* corners, const uint16_t* imageIndex,
                        const int32_t* offsets, float* scores, float* dispersions, DispersionMethod method);
template <InterpAnchor A>
void computePatchScoresAndJacobians(unsigned threads, const CpuImageSet& images, const ReferenceTextures& reference,
                                    int blockCount, const int32_t* refPatch, const float* corners,
                                    const uint16_t* imageIndex, const int32_t* offsets, const uint8_t* scoreFlags,
                                    const uint8_t* jacobianFlags, float* scores, float* jacobians);

void copyReferenceDeviations(const ReferenceTextures& reference, std::vector<float>& out);
void copyReferenceMads(const ReferenceTextures& reference, std::vector<float>& out);
void reserve(ReferenceTextures& reference, int patches, int items, int patchSize);

}  // namespace kwarel::patchscores
