/*
 * Maps work onto fractions of a progress bar: per-workflow step weights become cumulative end
 * points, and ChunkProgress hands out adjoining ranges, one per call.
 */
#include "pipeline/StepWeights.h"
#include "pipeline/Pipeline.h"

#include <array>
#include <stdexcept>

namespace corv::pipeline {

StepWeights Pipeline::stepWeights(RigMode mode, WorkflowType workflow)
{
    std::array<float, 6> w{};
    switch (workflow) {
    case WorkflowType::Standard:
    case WorkflowType::CalibrationOnly:
        w = {0.05f, 0.76f, mode == 1 ? 0.19f : mode == 2 ? 8.0f : 0.0f, 0.0f, 0.0f, 0.0f};
        break;
    case WorkflowType::DetailedDsm:
        w = {0.02f, 0.22f, mode == 1 ? 0.06f : mode == 2 ? 3.0f : 0.0f, 0.0f, 0.52f, 0.18f};
        break;
    case WorkflowType::Accurate:
        w = {0.0f, 0.0f, 0.0f, 0.89f, 0.09f, 0.02f};
        break;
    default:
        throw std::runtime_error("workflow type with undefined step weights");
    }
    // Running sums, divided by the last one below because the raw weights need not add up to 1.
    // Standard with mode 2 sums to 8.81, so step 1 ends at 0.81 / 8.81, about 0.09.
    for (std::size_t i = 1; i < w.size(); ++i) w[i] = w[i - 1] + w[i];
    StepWeights weights;
    for (unsigned i = 0; i < w.size(); ++i) weights[i] = w[i] / w[5];
    return weights;
}

utils::ProgressCallback ChunkProgress::next(std::uint64_t count, const utils::ProgressCallback& progress)
{
    // The total must not be 0. With total 40 and done 30, a count of 10 covers 0.75 to 1.
    const auto start = static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
    const auto end = static_cast<float>(static_cast<double>(done + count) / static_cast<double>(total));
    done += count;
    return utils::nestedProgress(progress, start, end);
}

} // namespace corv::pipeline
