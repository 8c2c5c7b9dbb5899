#pragma once

#include "pipeline/GraphBuilderImpl.h"

namespace corv::pipeline {

// What the builder's tests set and read beside its interface: the matchers' device, the queues
// and tables of a pass (read them holding builderMutex()) and the feature threshold.
struct GraphBuilderImplTestAccess {
    static void setMatcherDeviceSelector(GraphBuilderImpl& builder, MatcherDeviceSelector selector)
    {
        builder.setMatcherDeviceSelector(std::move(selector));
    }
    static const std::deque<GraphBuilderImpl::Capture>& pendingCaptures(const GraphBuilderImpl& builder)
    {
        return builder.pendingCaptures;
    }
    static const std::deque<GraphBuilderImpl::Capture>& unsupportedCaptures(const GraphBuilderImpl& builder)
    {
        return builder.unsupportedCaptures;
    }
    static const auto& targetResults(const GraphBuilderImpl& builder) { return builder.targetResults; }
    static const auto& cameraTable(const GraphBuilderImpl& builder) { return builder.cameraTable; }
    static float currentFeatureThreshold(const GraphBuilderImpl& builder) { return builder.currentFeatureThreshold(); }
};

} // namespace corv::pipeline
