/*
 * Matches the binary descriptors of two feature lists on a Vulkan device, with a CPU path that
 * takes over when the GPU cannot be used. FeatureMatcher tries once, at construction, to bring up
 * the device and keeps the result. Its makeThreadMatcher then hands out ThreadMatcher objects,
 * which hold a shared GPU dispatcher or nothing. An empty pointer means CPU matching at both
 * levels, so callers see exceptions turned into log lines and slower work rather than a failed
 * start.
 */
#include "pipeline/FeatureMatcher.h"

#include "corvvulkan/FeatureMatcher.h"
#include "corvvulkan/VulkanBase.h"
#include "utils/Log.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace corv::pipeline {

namespace {

using GpuMatcher = vulkan::stand_alone::detail::FeatureMatcherDispatcher;

// Record i is feature i, so an index into the records is also an index into the features; skipping
// or reordering entries would break that.
std::vector<vulkan::DescriptorRecord> descriptorRecords(const std::vector<features::Feature>& features)
{
    // The loop copies raw bytes, so both sides must have the same size or it would read or write
    // past a descriptor.
    static_assert(sizeof(features::Feature{}.descriptor) == sizeof(vulkan::DescriptorRecord));
    std::vector<vulkan::DescriptorRecord> records(features.size());
    for (std::size_t i = 0; i < features.size(); ++i)
        std::memcpy(records[i].words, features[i].descriptor.data(), sizeof(vulkan::DescriptorRecord));
    return records;
}

// A distance of 100 differing bits arrives as a float near 0.2604167; times 384 it lies within a
// tiny error of 100, rounds to exactly 100, and is divided again in double precision.
std::vector<Match> matchOnGpu(GpuMatcher& gpu, const std::vector<features::Feature>& first,
                              const std::vector<features::Feature>& second, double ratio)
{
    const auto triples = gpu.match(descriptorRecords(first), descriptorRecords(second), static_cast<float>(ratio));
    std::vector<Match> matches;
    matches.reserve(triples.size());
    // The shader's float is the bit count / 384 rounded; the bit count restores the exact double the
    // CPU path gives.
    for (const auto& t : triples)
        matches.push_back({t.id1, t.id2, std::round(static_cast<double>(t.distance) * 384.0) / 384.0});
    return matches;
}

// The CPU matching rule (what an empty ThreadMatcher runs).
std::vector<Match> matchOnCpu(const std::vector<features::Feature>& first, const std::vector<features::Feature>& second,
                              double ratio)
{
    const auto found = features::matchBinaryDescriptors(first, second, ratio);
    std::vector<Match> matches;
    matches.reserve(found.size());
    for (const auto& m : found)
        matches.push_back({m.first, m.second, m.distance});
    return matches;
}

} // namespace

// Member order fixes destruction: the GPU matchers' owner before the Vulkan context.
struct GpuMatchingContext {
    std::unique_ptr<vulkan::VulkanBase> context;
    std::unique_ptr<vulkan::stand_alone::GpuFeatureMatcher> dispatcher;
};

ThreadMatcher::ThreadMatcher() = default;
ThreadMatcher::ThreadMatcher(std::shared_ptr<GpuMatcher> gpu) : gpu_(std::move(gpu)) {}
ThreadMatcher::ThreadMatcher(ThreadMatcher&&) noexcept = default;
ThreadMatcher& ThreadMatcher::operator=(ThreadMatcher&&) noexcept = default;
ThreadMatcher::~ThreadMatcher() = default;

// Changes gpu_ without a lock, so one instance must not be used by two threads at once.
std::vector<Match> ThreadMatcher::match(const std::vector<features::Feature>& first,
                                        const std::vector<features::Feature>& second, double ratio)
{
    if (gpu_) {
        try {
            return matchOnGpu(*gpu_, first, second, ratio);
        } catch (const std::exception& e) {
            CORV_LOG(log::Warning) << "Falling back to CPU matching: " << e.what();
            // Drops only this matcher's reference and makes the change lasting: later calls go
            // straight to the CPU. The current pair is matched again from the start below, since
            // no partial GPU result is kept.
            gpu_.reset();
        }
    }
    return matchOnCpu(first, second, ratio);
}

namespace {

// The matching context on the device `initialize` sets up, with its dispatcher; none when any step
// fails, and matching then runs on the CPU.
template <class Initialize>
std::unique_ptr<GpuMatchingContext> startGpuMatching(const Initialize& initialize)
{
    try {
        auto gpu = std::make_unique<GpuMatchingContext>();
        gpu->context = std::make_unique<vulkan::VulkanBase>(0);
        // Has to come before the queue lookups below, which ask the context for its queue family
        // and queue. If it throws, unwinding destroys the half-built context.
        initialize(*gpu->context);
        const auto slot = vulkan::QueueKind::Graphics;
        gpu->dispatcher = std::make_unique<vulkan::stand_alone::GpuFeatureMatcher>(
            *gpu->context, gpu->context->queueFamilyIndex(slot), gpu->context->getQueue(slot, 0));
        CORV_LOG(log::Notice) << "Using GPU feature matching";
        return gpu;
    } catch (const std::exception& e) {
        CORV_LOG(log::Notice) << "Using CPU feature matching (" << e.what() << ")";
        return nullptr;
    }
}

} // namespace

FeatureMatcher::FeatureMatcher()
    : gpu_(startGpuMatching([](vulkan::VulkanBase& context) {
          context.initialize({1, 0, 0}, vulkan::PreferDiscrete, false);
      }))
{
}

// The lambda may hold selector by reference because startGpuMatching calls it before returning and
// does not store it.
FeatureMatcher::FeatureMatcher(const MatcherDeviceSelector& selector)
    : gpu_(startGpuMatching([&selector](vulkan::VulkanBase& context) {
          vulkan::VulkanBaseSetup::initialize(context, {1, 0, 0}, selector);
      }))
{
}

FeatureMatcher::FeatureMatcher(FeatureMatcher&&) noexcept = default;
FeatureMatcher& FeatureMatcher::operator=(FeatureMatcher&&) noexcept = default;
FeatureMatcher::~FeatureMatcher() = default;

ThreadMatcher FeatureMatcher::makeThreadMatcher(std::uint64_t capacity)
{
    if (!gpu_)
        return {};
    try {
        return ThreadMatcher(gpu_->dispatcher->dispatcherFor(capacity));
    } catch (const std::runtime_error& e) {
        // Unlike a failure inside match, this one leaves gpu_ set, so the next call tries the GPU
        // again.
        CORV_LOG(log::Warning) << "Initialisation of GPU feature matching failed: " << e.what();
        return {};
    }
}

} // namespace corv::pipeline
