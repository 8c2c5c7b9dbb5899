#pragma once

#include "stitching/colorBalanceProcessing.h"
#include "stitching/imageLoading.h"

namespace corv::stitching {

// loadAllObservations with the captures' correction as a callable (empty: none), so that the
// checks can make one capture fail without building a whole radiometry set-up.
template <class T>
bool loadAllObservationsWith(const CameraMap& cameras, const CaptureCorrector& corrector, std::size_t bandCount,
                             float kernelRadius, std::size_t threads, colorbalance::TileSamples& samples,
                             const std::function<bool(float)>& progress);

} // namespace corv::stitching
