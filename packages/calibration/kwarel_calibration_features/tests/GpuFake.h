#pragma once

#include "kwarel_calibration_features/GpuApi.h"

// Replaces the GPU library functions for one test and restores them afterwards.
class ScopedGpuApi {
public:
    ScopedGpuApi() : saved_(kwarel::calibration::gpuApi()) {}
    ~ScopedGpuApi() { kwarel::calibration::gpuApi() = saved_; }
    kwarel::calibration::GpuApi& api() { return kwarel::calibration::gpuApi(); }

private:
    kwarel::calibration::GpuApi saved_;
};
