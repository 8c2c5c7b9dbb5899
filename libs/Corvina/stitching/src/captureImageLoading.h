#pragma once

#include "stitching/imageLoading.h"

namespace corv::stitching {

// loadCaptureImages with the correction as a callable (empty: none), so that the colour-balance
// loading and the checks can run it without building a whole radiometry set-up.
CaptureImages loadCorrectedCaptureImages(const geocamera::GeolocatedCamera& capture, const CaptureCorrector& corrector);

// The loader's correction of a capture through the wrapper; an empty one (no correction) for none.
CaptureCorrector captureCorrector(const RadiometryWrapper* wrapper);

} // namespace corv::stitching
