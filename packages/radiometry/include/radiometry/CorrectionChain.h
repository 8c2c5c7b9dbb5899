#pragma once

#include "radiometry/Correction.h"

namespace kwarel::radiometry::optical {

// Turns the bands of one image, as loaded, into radiance or reflectance in place. Type None
// changes nothing. Errors propagate; the bands may then hold the work of earlier correctors.
void applyRadiometricCorrection(const RadiometricCorrectionInput& input, CorrectionType type, Bands& bands,
                                WindowOrigin origin = {});
// The stitching's name for it.
inline void correctImageBands(const RadiometricCorrectionInput& input, CorrectionType type, Bands& bands,
                              WindowOrigin origin = {})
{
    applyRadiometricCorrection(input, type, bands, origin);
}

corrector::CorrectorChain buildCorrectorChain(const RadiometricCorrectionInput& input);
datasource::DataSourceList buildDataSources(const RadiometricCorrectionInput& input, CorrectionType type);
void runChain(corrector::CorrectorChain& chain, const datasource::DataSourceList& sources, Bands& bands,
              WindowOrigin origin);

// Maps the pixel type's range onto [0, 1] (8-bit images use the 16-bit range).
LinearTransformation normalizationForPixelType(int32_t pixelType);

} // namespace kwarel::radiometry::optical
