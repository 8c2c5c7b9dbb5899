#pragma once

#include "pipeline/FeatureMatcher.h"

// Which way a matcher runs, for the checks: on the GPU or on the CPU.
namespace corv::pipeline {
struct FeatureMatcherProbe {
    static bool usesGpu(const FeatureMatcher& matcher) { return matcher.usesGpu(); }
    static FeatureMatcher onDevice(const MatcherDeviceSelector& selector) { return FeatureMatcher(selector); }
    static bool usesGpu(const ThreadMatcher& matcher) { return matcher.usesGpu(); }
};
} // namespace corv::pipeline
