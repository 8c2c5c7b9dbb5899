// The deghosting pass's per-channel median, run on the device through a small compute probe and
// compared with the median of the sorted values.
#include "VulkanTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <vector>

using namespace corv::vulkan;

namespace {

using Colour = std::array<float, 3>;

// A case occupies 16 slots in the input buffer and the last one holds the count, which limits the
// samples to 15.
struct MedianCase {
    std::vector<Colour> samples; // 3 to 15
};

// Per channel, the value at 0-based position n / 2 of the sorted values.
Colour sortedMedian(const std::vector<Colour>& samples)
{
    Colour median{};
    for (size_t c = 0; c < 3; ++c) {
        std::vector<float> channel;
        for (const auto& s : samples) channel.push_back(s[c]);
        std::sort(channel.begin(), channel.end());
        // For 4 values this is position 2, the upper of the middle pair, and for 15 it is position
        // 7. The result is always one of the inputs, never an average.
        median[c] = channel[channel.size() / 2];
    }
    return median;
}

// Reads the compiled probe from the path given by the build. A file that cannot be opened yields
// no bytes and so throws like a damaged one. The copy into 32-bit words is needed because a shader
// module is created from words, not bytes.
vk::UniqueShaderModule probeModule(vk::Device device)
{
    std::ifstream file(CORVVULKAN_MEDIAN_PROBE, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.empty() || bytes.size() % 4 != 0) throw std::runtime_error("median probe module missing");
    std::vector<uint32_t> words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    return device.createShaderModuleUnique({{}, words});
}

// Runs the probe with one workgroup for each case and returns the medians in the same order. It
// sets up buffers, pipeline and descriptors for this single dispatch, and they are all released on
// return, which is possible because the submission is waited for.
std::vector<Colour> deviceMedians(VulkanBase& context, const std::vector<MedianCase>& cases)
{
    const vk::Device device = context.device();
    // Unused slots hold a value far outside every case, so a slot read past the count shows.
    std::vector<float> input(cases.size() * 16 * 4, 1e30f);
    for (size_t i = 0; i < cases.size(); ++i) {
        // A slot is four floats, of which a sample fills the first three. Sample 2 of case 1
        // starts at (16 + 2) * 4 = 72, and the count of case 1 sits at (16 + 15) * 4 = 124.
        for (size_t k = 0; k < cases[i].samples.size(); ++k)
            std::copy(cases[i].samples[k].begin(), cases[i].samples[k].end(), &input[(i * 16 + k) * 4]);
        input[(i * 16 + 15) * 4] = float(cases[i].samples.size());
    }
    // Coherent memory needs no explicit flush after the host writes and no invalidate before it
    // reads.
    const auto hostFlags = vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent;
    Buffer in(context, input.size() * sizeof(float), vk::BufferUsageFlagBits::eStorageBuffer, hostFlags);
    Buffer out(context, cases.size() * 4 * sizeof(float), vk::BufferUsageFlagBits::eStorageBuffer, hostFlags);
    void* mapped = device.mapMemory(in.memory(), 0, VK_WHOLE_SIZE);
    std::memcpy(mapped, input.data(), input.size() * sizeof(float));
    device.unmapMemory(in.memory());

    const std::array<vk::DescriptorSetLayoutBinding, 2> bindings{
        vk::DescriptorSetLayoutBinding(0, vk::DescriptorType::eStorageBuffer, 1, vk::ShaderStageFlagBits::eCompute),
        vk::DescriptorSetLayoutBinding(1, vk::DescriptorType::eStorageBuffer, 1, vk::ShaderStageFlagBits::eCompute)};
    const auto setLayout = device.createDescriptorSetLayoutUnique({{}, bindings});
    // The create info below stores the address of this handle, so it has to be a named variable.
    const vk::DescriptorSetLayout setLayoutHandle = *setLayout;
    const auto pipelineLayout = device.createPipelineLayoutUnique({{}, setLayoutHandle});
    const auto module = probeModule(device);
    const vk::ComputePipelineCreateInfo info(
        {}, vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eCompute, *module, "main"), *pipelineLayout);
    const auto pipeline = device.createComputePipelineUnique({}, info).value;
    const vk::DescriptorPoolSize poolSize(vk::DescriptorType::eStorageBuffer, 2);
    const auto pool = device.createDescriptorPoolUnique({{}, 1, poolSize});
    const auto set = device.allocateDescriptorSets({*pool, setLayoutHandle}).front();
    // The descriptor writes point at these two structures, which must stay alive until
    // updateDescriptorSets has run.
    const vk::DescriptorBufferInfo inInfo(in.handle(), 0, VK_WHOLE_SIZE);
    const vk::DescriptorBufferInfo outInfo(out.handle(), 0, VK_WHOLE_SIZE);
    const std::array<vk::WriteDescriptorSet, 2> writes{
        vk::WriteDescriptorSet(set, 0, 0, 1, vk::DescriptorType::eStorageBuffer, nullptr, &inInfo),
        vk::WriteDescriptorSet(set, 1, 0, 1, vk::DescriptorType::eStorageBuffer, nullptr, &outInfo)};
    device.updateDescriptorSets(writes, nullptr);

    OneShotCommands commands(context, QueueKind::Graphics);
    const vk::CommandBuffer cb = commands.begin();
    cb.bindPipeline(vk::PipelineBindPoint::eCompute, *pipeline);
    cb.bindDescriptorSets(vk::PipelineBindPoint::eCompute, *pipelineLayout, 0, set, nullptr);
    cb.dispatch(uint32_t(cases.size()), 1, 1);
    // Waiting for the submission alone does not make shader writes visible to the host. This
    // barrier does, and without it the mapped memory could show old contents.
    const vk::MemoryBarrier toHost(vk::AccessFlagBits::eShaderWrite, vk::AccessFlagBits::eHostRead);
    cb.pipelineBarrier(vk::PipelineStageFlagBits::eComputeShader, vk::PipelineStageFlagBits::eHost, {}, toHost,
                       nullptr, nullptr);
    // The mutex serves to serialise access to a shared queue. A local one is enough here, as
    // nothing else in this test submits work.
    std::mutex queueMutex;
    commands.submitAndWait(context.getQueue(QueueKind::Graphics, 0), queueMutex);

    std::vector<float> result(cases.size() * 4);
    const void* read = device.mapMemory(out.memory(), 0, VK_WHOLE_SIZE);
    std::memcpy(result.data(), read, result.size() * sizeof(float));
    device.unmapMemory(out.memory());
    std::vector<Colour> medians;
    // Results also lie four floats apart, and the fourth is ignored.
    for (size_t i = 0; i < cases.size(); ++i) medians.push_back({result[i * 4], result[i * 4 + 1], result[i * 4 + 2]});
    return medians;
}

} // namespace

TEST(BlendMedian, MatchesTheSortedMedianForEverySampleCount)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    std::vector<MedianCase> cases{
        // Even count: the upper of the two middle values.
        {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        // Each channel on its own: the median colour is none of the samples.
        {{{9, 1, 5}, {1, 9, 5}, {5, 5, 9}}},
        // Ties, negative values and the largest count.
        {{{2, -1, 7}, {2, -1, 7}, {2, -3, 7}, {0, 4, 7}, {2, 8, -7}, {1, 0, 7}, {5, -1, 7}, {2, 2, 2},
          {3, -1, 7}, {2, 6, 7}, {-2, -1, 0}, {2, -1, 7}, {4, 5, 6}, {2, 2, 7}, {2, -9, 7}}},
        // Descending and ascending runs, the worst inputs of a selection.
        {{{14, 0, 7}, {13, 1, 7}, {12, 2, 7}, {11, 3, 7}, {10, 4, 7}, {9, 5, 7}, {8, 6, 7}, {7, 7, 7}, {6, 8, 7},
          {5, 9, 7}, {4, 10, 7}, {3, 11, 7}, {2, 12, 7}, {1, 13, 7}}},
    };
    // Every count from 3 to 15, several times, from a few distinct values so that ties occur.
    std::mt19937 random(20240607);
    // There are only 17 possible values, so ties are frequent in the longer cases. The
    // distribution's sequence may differ between standard libraries, which does no harm because
    // the expected medians are computed from the same samples.
    std::uniform_int_distribution<int> value(-4, 12);
    for (int repeat = 0; repeat < 40; ++repeat)
        for (size_t n = 3; n <= 15; ++n) {
            MedianCase c;
            for (size_t k = 0; k < n; ++k)
                c.samples.push_back({float(value(random)), float(value(random)) * 0.25f, float(value(random)) * 100});
            cases.push_back(c);
        }

    const auto medians = deviceMedians(*context, cases);
    ASSERT_EQ(medians.size(), cases.size());
    // A value worked out by hand, independent of sortedMedian: 1, 2, 3, 4 gives 3.
    EXPECT_EQ(medians[0][0], 3.0f);
    for (size_t i = 0; i < cases.size(); ++i) {
        // Exact comparison is right here because a median is a copy of one input value, with no
        // arithmetic that could round.
        const Colour expected = sortedMedian(cases[i].samples);
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(medians[i][c], expected[c]) << "case " << i << " (" << cases[i].samples.size()
                                                 << " samples), channel " << c;
    }
}
