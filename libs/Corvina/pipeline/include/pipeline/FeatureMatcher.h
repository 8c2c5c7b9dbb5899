#pragma once

#include "features/BinaryFeatures.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vk {
class PhysicalDevice;
}

namespace corv::vulkan::stand_alone::detail {
class FeatureMatcherDispatcher;
}

namespace corv::pipeline {

// One accepted correspondence: feature index1 of the first list and its nearest feature index2
// of the second; distance is the Hamming distance / 384.
struct Match {
    std::int64_t index1 = 0;
    std::int64_t index2 = 0;
    double distance = 0.0;
};

// Picks one of the enumerated Vulkan devices, or throws when none is suitable.
using MatcherDeviceSelector = std::function<std::size_t(const std::vector<vk::PhysicalDevice>&)>;

// The matcher of one worker thread: on the GPU while it holds a GPU matcher, else on the CPU.
// Not synchronised: one thread uses it.
class ThreadMatcher {
public:
    ThreadMatcher();
    ThreadMatcher(ThreadMatcher&&) noexcept;
    ThreadMatcher& operator=(ThreadMatcher&&) noexcept;
    ThreadMatcher(const ThreadMatcher&) = delete;
    ThreadMatcher& operator=(const ThreadMatcher&) = delete;
    ~ThreadMatcher();

    // Every feature of the first list against all of the second: accepted when the nearest
    // distance is at most ratio times the second nearest; ascending distance. A GPU failure
    // drops the GPU matcher for good and answers this call on the CPU.
    std::vector<Match> match(const std::vector<features::Feature>& first, const std::vector<features::Feature>& second,
                             double ratio);

private:
    // The checks and the benchmark ask which way the matching runs.
    friend struct FeatureMatcherProbe;
    // Only the feature matcher hands out GPU matchers.
    friend class FeatureMatcher;
    explicit ThreadMatcher(std::shared_ptr<vulkan::stand_alone::detail::FeatureMatcherDispatcher> gpu);
    bool usesGpu() const { return static_cast<bool>(gpu_); }

    std::shared_ptr<vulkan::stand_alone::detail::FeatureMatcherDispatcher> gpu_;
};

// The Vulkan context of GPU matching and the dispatcher of its GPU matchers.
struct GpuMatchingContext;

// Decides once whether descriptor matching runs on a Vulkan device or on the CPU and hands out
// one ThreadMatcher per worker thread. Thread matchers must be destroyed before it.
class FeatureMatcher {
public:
    // The standard device selection (a discrete or integrated GPU; never a CPU device).
    FeatureMatcher();
    FeatureMatcher(FeatureMatcher&&) noexcept;
    FeatureMatcher& operator=(FeatureMatcher&&) noexcept;
    FeatureMatcher(const FeatureMatcher&) = delete;
    FeatureMatcher& operator=(const FeatureMatcher&) = delete;
    ~FeatureMatcher();

    // capacity: the largest number of features per image the thread matcher will be given.
    ThreadMatcher makeThreadMatcher(std::uint64_t capacity);

private:
    friend struct FeatureMatcherProbe;
    friend class GraphBuilderImpl;
    // The given device selection (the builder's checks take the software device with it).
    explicit FeatureMatcher(const MatcherDeviceSelector& selector);
    bool usesGpu() const { return static_cast<bool>(gpu_); }

    std::unique_ptr<GpuMatchingContext> gpu_;
};

} // namespace corv::pipeline
