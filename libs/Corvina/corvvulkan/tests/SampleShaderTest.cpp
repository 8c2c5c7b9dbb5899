// Runs the sampling shaders for real over a flat ground seen by one nadir camera. The camera
// image holds its own texel coordinates, so the sampled colour is the pixel position at which the
// lens model projects each ground point: checked against OpenCV's projections, and against an
// independent solution of the rolling-shutter condition. Other images show the interpolation
// leaving NaN texels out, the weights of full blending and the colour balance.
#include "VulkanTestSupport.h"

#include "corvvulkan/Image.h"
#include "corvvulkan/shaderInterface.h"
#include "corvvulkan/shaderTable.h"
#include "corvvulkan/Vertex.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <cstring>
#include <mutex>

using namespace corv::vulkan;

namespace {



constexpr uint32_t side = 64;          // framebuffer pixels
constexpr float groundHalf = 40.0f;    // the framebuffer covers [-40, 40]^2 on the ground
constexpr uint32_t imageW = 640, imageH = 480;
constexpr float cameraHeight = 100.0f;

float groundX(uint32_t px) { return (-1.0f + 2.0f * (px + 0.5f) / side) * groundHalf; }
float groundY(uint32_t py) { return (-1.0f + 2.0f * (py + 0.5f) / side) * groundHalf; }

// What one sampling run gets besides the camera: the camera image's texels (by default their own
// texel centres, so that the colour is the sampled position), the blending weight the mapping pass
// left for every pixel, and the three specialisation constants (fisheye, rolling shutter, full
// blending).
struct SamplingInputs {
    std::function<std::array<float, 4>(uint32_t x, uint32_t y)> texel = [](uint32_t x, uint32_t y) {
        return std::array<float, 4>{x + 0.5f, y + 0.5f, 0.0f, 1.0f};
    };
    uint16_t blendWeight = 0;
    bool checkForFisheye = true;
    bool checkForRollingShutter = true;
    bool writeBlendWeight = false;
};

// RGBA output per framebuffer pixel; alpha -7 where nothing was drawn.
std::vector<float> runSampling(VulkanBase& context, const CameraSamplingData& camera, const SamplingInputs& in = {})
{
    using U = vk::ImageUsageFlagBits;
    using L = vk::ImageLayout;
    using A = vk::AccessFlagBits;
    using S = vk::PipelineStageFlagBits;
    const auto g = QueueKind::Graphics;
    const vk::Device device = context.device();
    const vk::Extent2D extent{side, side};
    const std::array<vk::Format, 3> inputFormats{vk::Format::eR32Sint, vk::Format::eR32Sfloat, vk::Format::eR16Uint};
    std::vector<Image> inputs;
    for (auto f : inputFormats) inputs.emplace_back(context, f, extent, 1, ImageDescription{U::eInputAttachment | U::eTransferDst});
    Image output(context, vk::Format::eR32G32B32A32Sfloat, extent, 1, ImageDescription{U::eColorAttachment | U::eTransferSrc});
    Image cameraImage(context, vk::Format::eR32G32B32A32Sfloat, {imageW, imageH}, 1, ImageDescription{U::eSampled | U::eTransferDst});

    std::vector<vk::AttachmentDescription> attachments;
    std::vector<vk::AttachmentReference> inputRefs;
    for (uint32_t i = 0; i < 3; ++i) {
        attachments.push_back({{}, inputFormats[i], vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eLoad,
                               vk::AttachmentStoreOp::eDontCare, vk::AttachmentLoadOp::eDontCare,
                               vk::AttachmentStoreOp::eDontCare, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal});
        inputRefs.push_back({i, L::eShaderReadOnlyOptimal});
    }
    attachments.push_back({{}, vk::Format::eR32G32B32A32Sfloat, vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eClear,
                           vk::AttachmentStoreOp::eStore, vk::AttachmentLoadOp::eDontCare, vk::AttachmentStoreOp::eDontCare,
                           L::eUndefined, L::eTransferSrcOptimal});
    const vk::AttachmentReference colorRef(3, L::eColorAttachmentOptimal);
    const vk::SubpassDescription subpass({}, vk::PipelineBindPoint::eGraphics, inputRefs, colorRef);
    const vk::SubpassDependency after(0, VK_SUBPASS_EXTERNAL, S::eColorAttachmentOutput, S::eTransfer,
                                      A::eColorAttachmentWrite, A::eTransferRead);
    const auto renderPass = device.createRenderPassUnique({{}, attachments, subpass, after});
    std::vector<vk::ImageView> views;
    for (const auto& image : inputs) views.push_back(image.view(0, 0));
    views.push_back(output.view(0, 0));
    const auto framebuffer = device.createFramebufferUnique({{}, *renderPass, views, side, side, 1});

    const std::array<vk::DescriptorSetLayoutBinding, 5> bindings{
        vk::DescriptorSetLayoutBinding(0, vk::DescriptorType::eUniformBuffer, 1, vk::ShaderStageFlagBits::eFragment),
        vk::DescriptorSetLayoutBinding(1, vk::DescriptorType::eInputAttachment, 1, vk::ShaderStageFlagBits::eFragment),
        vk::DescriptorSetLayoutBinding(2, vk::DescriptorType::eInputAttachment, 1, vk::ShaderStageFlagBits::eFragment),
        vk::DescriptorSetLayoutBinding(3, vk::DescriptorType::eInputAttachment, 1, vk::ShaderStageFlagBits::eFragment),
        vk::DescriptorSetLayoutBinding(4, vk::DescriptorType::eCombinedImageSampler, 1, vk::ShaderStageFlagBits::eFragment)};
    const auto setLayout = device.createDescriptorSetLayoutUnique({{}, bindings});
    const vk::DescriptorSetLayout setLayoutHandle = *setLayout;
    const vk::PushConstantRange pushRange(vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment, 0, sizeof(PushConsts));
    const auto pipelineLayout = device.createPipelineLayoutUnique({{}, setLayoutHandle, pushRange});
    const std::array<vk::DescriptorPoolSize, 3> poolSizes{vk::DescriptorPoolSize(vk::DescriptorType::eUniformBuffer, 1),
                                                          vk::DescriptorPoolSize(vk::DescriptorType::eInputAttachment, 3),
                                                          vk::DescriptorPoolSize(vk::DescriptorType::eCombinedImageSampler, 1)};
    const auto pool = device.createDescriptorPoolUnique({{}, 1, poolSizes});
    const auto set = device.allocateDescriptorSets({*pool, setLayoutHandle}).front();
    const auto sampler = createRenderPassSampler(context, 1);

    // Host-visible uniform and vertex buffers keep the test short.
    const auto hostFlags = vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent;
    Buffer uniform(context, sizeof(CameraSamplingData), vk::BufferUsageFlagBits::eUniformBuffer, hostFlags);
    uniform.writeStaging(context, uniform, &camera);
    // The camera's own quad: a 1 x 1 image at focal length 1, turned half a turn about x to look down.
    std::array<CameraVertex, 4> quad{};
    makeCameraQuad(quad, 0, 0, {0, 0, cameraHeight}, {1, 0, 0, 0}, 1.0, 1.0, 1.0);
    std::vector<CameraVertex> vertices;
    for (const uint32_t k : quadIndices) vertices.push_back(quad[k]);
    Buffer vertexBuffer(context, vertices.size() * sizeof(CameraVertex), vk::BufferUsageFlagBits::eVertexBuffer, hostFlags);
    vertexBuffer.writeStaging(context, vertexBuffer, vertices.data());

    const vk::DescriptorBufferInfo uniformInfo(uniform.handle(), 0, sizeof(CameraSamplingData));
    std::array<vk::DescriptorImageInfo, 3> inputInfos;
    for (uint32_t i = 0; i < 3; ++i) inputInfos[i] = {{}, inputs[i].view(0, 0), L::eShaderReadOnlyOptimal};
    const vk::DescriptorImageInfo imageInfo(*sampler, cameraImage.view(0, 0), L::eShaderReadOnlyOptimal);
    std::vector<vk::WriteDescriptorSet> writes{{set, 0, 0, 1, vk::DescriptorType::eUniformBuffer, nullptr, &uniformInfo}};
    for (uint32_t i = 0; i < 3; ++i) writes.push_back({set, i + 1, 0, 1, vk::DescriptorType::eInputAttachment, &inputInfos[i]});
    writes.push_back({set, 4, 0, 1, vk::DescriptorType::eCombinedImageSampler, &imageInfo});
    device.updateDescriptorSets(writes, nullptr);

    const auto vert = createShaderModule(device, "sample.vert.spv");
    const auto frag = createShaderModule(device, "sample.frag.spv");
    const std::array<VkBool32, 3> constants{in.checkForFisheye, in.checkForRollingShutter, in.writeBlendWeight};
    const std::array<vk::SpecializationMapEntry, 3> constantEntries{
        vk::SpecializationMapEntry(0, 0, sizeof(VkBool32)), vk::SpecializationMapEntry(1, sizeof(VkBool32), sizeof(VkBool32)),
        vk::SpecializationMapEntry(2, 2 * sizeof(VkBool32), sizeof(VkBool32))};
    const vk::SpecializationInfo specialization(uint32_t(constantEntries.size()), constantEntries.data(), sizeof(constants),
                                                constants.data());
    const std::vector<vk::PipelineShaderStageCreateInfo> stages{
        vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eVertex, *vert, "main"),
        vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eFragment, *frag, "main", &specialization)};
    const vk::VertexInputBindingDescription binding(0, sizeof(CameraVertex));
    const auto attributes = samplingVertexAttributes();
    const vk::PipelineVertexInputStateCreateInfo vertexInput({}, binding, attributes);
    const corv::vulkan::testing::SimpleGraphicsStates states(extent);
    const auto pipeline = states.create(device, stages, vertexInput, *pipelineLayout, *renderPass);

    // Inputs: camera 0 everywhere, ground altitude 0, the given weight and texels.
    std::vector<ImageTransferBuffers> transfers;
    for (const auto& image : inputs) transfers.emplace_back(image, context);
    const ImageTransferBuffers imageTransfer(cameraImage, context);
    const ImageTransferBuffers readBack(output, context);
    const PushConsts push{{1.0f / groundHalf, 1.0f / groundHalf}, {0, 0}, {0, 0}, {0, 0}, 0.05f, 0.0f, 0.0f, 1.0f};
    {
        auto fill = [&](const ImageTransferBuffers& t, auto value, size_t count) {
            auto* p = static_cast<decltype(value)*>(device.mapMemory(t.memory(), 0, VK_WHOLE_SIZE));
            std::fill(p, p + count, value);
            device.unmapMemory(t.memory());
        };
        fill(transfers[0], int32_t(0), side * side);
        fill(transfers[1], (0.0f + constantDepthOffset - push.minHeight) * depthScale, side * side);
        fill(transfers[2], in.blendWeight, side * side);
        auto* p = static_cast<float*>(device.mapMemory(imageTransfer.memory(), 0, VK_WHOLE_SIZE));
        for (uint32_t y = 0; y < imageH; ++y)
            for (uint32_t x = 0; x < imageW; ++x) {
                const auto value = in.texel(x, y);
                std::copy(value.begin(), value.end(), p + (size_t(y) * imageW + x) * 4);
            }
        device.unmapMemory(imageTransfer.memory());
    }
    OneShotCommands commands(context, g);
    const vk::CommandBuffer cb = commands.begin();
    auto upload = [&](const Image& image, const ImageTransferBuffers& t, A dst, S dstStage) {
        image.transition(context, cb, {}, A::eTransferWrite, L::eUndefined, L::eTransferDstOptimal, g, g, S::eTopOfPipe, S::eTransfer);
        image.copyFromBuffers(t, cb, L::eTransferDstOptimal);
        image.transition(context, cb, A::eTransferWrite, dst, L::eTransferDstOptimal, L::eShaderReadOnlyOptimal, g, g, S::eTransfer, dstStage);
    };
    for (size_t i = 0; i < inputs.size(); ++i) upload(inputs[i], transfers[i], A::eInputAttachmentRead, S::eFragmentShader);
    upload(cameraImage, imageTransfer, A::eShaderRead, S::eFragmentShader);
    std::vector<vk::ClearValue> clears(4);
    clears[3] = vk::ClearColorValue(std::array<float, 4>{-7.0f, -7.0f, -7.0f, -7.0f});
    cb.beginRenderPass({*renderPass, *framebuffer, states.scissor, clears}, vk::SubpassContents::eInline);
    cb.bindPipeline(vk::PipelineBindPoint::eGraphics, *pipeline);
    cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, *pipelineLayout, 0, set, nullptr);
    cb.pushConstants(*pipelineLayout, vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment, 0, sizeof(push), &push);
    cb.bindVertexBuffers(0, vertexBuffer.handle(), vk::DeviceSize(0));
    cb.draw(uint32_t(vertices.size()), 1, 0, 0);
    cb.endRenderPass();
    output.copyToBuffers(readBack, cb, L::eTransferSrcOptimal);
    std::mutex queueMutex;
    commands.submitAndWait(context.getQueue(g, 0), queueMutex);
    std::vector<float> result(size_t(side) * side * 4);
    const void* mapped = device.mapMemory(readBack.memory(), 0, VK_WHOLE_SIZE);
    std::memcpy(result.data(), mapped, result.size() * sizeof(float));
    device.unmapMemory(readBack.memory());
    return result;
}

// A nadir camera over the ground origin: camera x = ground x, camera y = -ground y, depth 100 - z.
CameraSamplingData nadirCamera(const cv::Matx33d& K, const std::array<float, 7>& radial, float t1, float t2, bool fisheye)
{
    CameraSamplingData c{};
    const float rig[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, cameraHeight, 1}; // column-major
    std::memcpy(c.rigCamProjection, rig, sizeof(rig));
    const float geo[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}; // g = (x, y, 1)
    std::memcpy(c.geocamProjection, geo, sizeof(geo));
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) c.intrinsics[col * 4 + row] = float(K(row, col));
    std::copy(radial.begin(), radial.begin() + 4, c.radial1);
    std::copy(radial.begin() + 4, radial.end(), c.radial2);
    c.tangential[0] = t1;
    c.tangential[1] = t2;
    c.distortedRowsCols[0] = int32_t(imageH);
    for (int j = 0; j < 3; ++j) c.colorBalanceParams1[j * 4] = 1.0f; // unit gain
    c.isFisheye = fisheye ? 1 : 0;
    return c;
}

void expectProjections(const std::vector<float>& out, const std::vector<cv::Point2d>& expected, double tolerance)
{
    size_t drawn = 0;
    double worst = 0;
    for (uint32_t py = 0; py < side; ++py)
        for (uint32_t px = 0; px < side; ++px) {
            const float* o = &out[(size_t(py) * side + px) * 4];
            if (o[3] != 1.0f) continue;
            ++drawn;
            const auto& e = expected[size_t(py) * side + px];
            worst = std::max({worst, std::abs(o[0] - e.x), std::abs(o[1] - e.y)});
        }
    EXPECT_EQ(drawn, size_t(side) * side); // the footprint covers the whole framebuffer
    EXPECT_LT(worst, tolerance);
    ::testing::Test::RecordProperty("worstPixelError", std::to_string(worst));
}

std::vector<cv::Point3d> groundPointsInCameraFrame()
{
    std::vector<cv::Point3d> points;
    for (uint32_t py = 0; py < side; ++py)
        for (uint32_t px = 0; px < side; ++px) points.emplace_back(groundX(px), -groundY(py), cameraHeight);
    return points;
}

} // namespace

TEST(SampleShaders, PinholeDistortionAgreesWithOpenCv)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const cv::Matx33d K(500, 0, 320, 0, 510, 240, 0, 0, 1);
    const double k1 = -0.12, k2 = 0.03, k3 = -0.004, p1 = 0.001, p2 = -0.0015;
    // The shader's radial polynomial in r: k0 = 1 and the even powers carry OpenCV's k1..k3.
    const auto out = runSampling(*context, nadirCamera(K, {1, 0, float(k1), 0, float(k2), 0, float(k3)}, float(p1), float(p2), false));
    std::vector<cv::Point2d> expected;
    cv::projectPoints(groundPointsInCameraFrame(), cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), K,
                      std::vector<double>{k1, k2, p1, p2, k3}, expected);
    expectProjections(out, expected, 0.01);
}

TEST(SampleShaders, FisheyeAgreesWithOpenCvScaledByTwoOverPi)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const cv::Matx33d K(300, 0, 320, 0, 300, 240, 0, 0, 1);
    const auto out = runSampling(*context, nadirCamera(K, {1, 0, 0, 0, 0, 0, 0}, 0, 0, true));
    // The shader maps a ray at 90 degrees to radius 1: OpenCV's equidistant model with the focal
    // lengths scaled by 2 / pi.
    const double s = 2.0 / M_PI;
    const cv::Matx33d scaled(K(0, 0) * s, 0, K(0, 2), 0, K(1, 1) * s, K(1, 2), 0, 0, 1);
    std::vector<cv::Point2d> expected;
    cv::fisheye::projectPoints(groundPointsInCameraFrame(), expected, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), scaled,
                               cv::Vec4d(0, 0, 0, 0));
    expectProjections(out, expected, 0.01);
}

namespace {

const cv::Matx33d plainK(500, 0, 320, 0, 510, 240, 0, 0, 1);

// Where the undistorted pinhole camera `K` of `nadirCamera` sees the ground point of a pixel, with
// the camera moved by `shift` metres along the ground's y axis.
cv::Point2d pinholePixel(const cv::Matx33d& K, uint32_t px, uint32_t py, double shift = 0.0)
{
    const double x = groundX(px), y = -groundY(py) + shift, z = cameraHeight;
    return {K(0, 0) * x / z + K(0, 2), K(1, 1) * y / z + K(1, 2)};
}

const float* outputPixel(const std::vector<float>& out, uint32_t px, uint32_t py) { return &out[(size_t(py) * side + px) * 4]; }

} // namespace

// A camera that moves along the ground's y axis while its rows are read: each ground point is seen
// at the row read when the camera had moved the share of the motion that row stands for. The
// expected row is found here by bisection on that condition; without the correction, or when the
// motion is too large for the correction to converge, the point is seen as by a still camera.
TEST(SampleShaders, RollingShutterMotionMovesEachPointToTheRowReadThen)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const double motion = 4.0; // metres over the whole readout
    CameraSamplingData camera = nadirCamera(plainK, {1, 0, 0, 0, 0, 0, 0}, 0, 0, false);
    camera.rollingShutterMotion[1] = float(motion);
    const auto corrected = runSampling(*context, camera);
    SamplingInputs still;
    still.checkForRollingShutter = false;
    const auto uncorrected = runSampling(*context, camera, still);
    CameraSamplingData diverging = camera;
    diverging.rollingShutterMotion[1] = 300.0f; // each step of the correction moves 6 times further
    const auto fallback = runSampling(*context, diverging);

    double worst = 0.0, worstStill = 0.0, worstFallback = 0.0, largestShift = 0.0;
    for (uint32_t py = 0; py < side; ++py)
        for (uint32_t px = 0; px < side; ++px) {
            // The readout parameter of a row is -1 at row 0 and +1 at the last row; the camera has
            // then moved motion * parameter. Bisection for the parameter whose row sees the point.
            auto mismatch = [&](double lambda) {
                return 2.0 * pinholePixel(plainK, px, py, motion * lambda).y / (imageH - 1) - 1.0 - lambda;
            };
            double low = -10.0, high = 10.0;
            for (int i = 0; i < 200; ++i) {
                const double mid = (low + high) / 2;
                (mismatch(mid) > 0 ? low : high) = mid;
            }
            const cv::Point2d expected = pinholePixel(plainK, px, py, motion * (low + high) / 2);
            const cv::Point2d plain = pinholePixel(plainK, px, py);
            const float* c = outputPixel(corrected, px, py);
            const float* u = outputPixel(uncorrected, px, py);
            const float* f = outputPixel(fallback, px, py);
            ASSERT_EQ(c[3], 1.0f) << px << "," << py;
            worst = std::max({worst, std::abs(c[0] - expected.x), std::abs(c[1] - expected.y)});
            worstStill = std::max({worstStill, std::abs(u[0] - plain.x), std::abs(u[1] - plain.y)});
            worstFallback = std::max({worstFallback, std::abs(f[0] - plain.x), std::abs(f[1] - plain.y)});
            largestShift = std::max(largestShift, std::abs(expected.y - plain.y));
        }
    EXPECT_GT(largestShift, 15.0) << "the motion moves points by many rows";
    EXPECT_LT(worst, 0.01);
    EXPECT_LT(worstStill, 0.01);
    EXPECT_LT(worstFallback, 0.01);
}

// Bilinear interpolation leaves NaN texels out: with the left part of the image NaN and the rest
// one value, a point whose four texels straddle the border still gets that value; a point whose
// four texels are all NaN gets NaN, which the colour balance keeps.
TEST(SampleShaders, InterpolationSkipsNanTexels)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const cv::Matx33d K(500, 0, 323, 0, 500, 240, 0, 0, 1); // puts a column of points on the border
    SamplingInputs inputs;
    inputs.texel = [](uint32_t x, uint32_t) {
        const float v = x < 320 ? std::numeric_limits<float>::quiet_NaN() : 0.3f;
        return std::array<float, 4>{v, v, v, 1.0f};
    };
    const auto out = runSampling(*context, nadirCamera(K, {1, 0, 0, 0, 0, 0, 0}, 0, 0, false), inputs);
    int straddling = 0, allNan = 0, allValue = 0;
    for (uint32_t py = 0; py < side; ++py)
        for (uint32_t px = 0; px < side; ++px) {
            const double x = pinholePixel(K, px, py).x; // texel centres at k + 0.5
            const float* o = outputPixel(out, px, py);
            if (x < 319.5 - 1e-3) {
                ++allNan;
                EXPECT_TRUE(std::isnan(o[0]) && std::isnan(o[1]) && std::isnan(o[2])) << px << "," << py << ": " << o[0];
            } else {
                ++(x < 320.5 ? straddling : allValue);
                for (int j = 0; j < 3; ++j)
                    EXPECT_NEAR(o[j], 0.3f, 1e-5) << px << "," << py;
            }
        }
    EXPECT_EQ(straddling, int(side));
    EXPECT_GT(allNan, 0);
    EXPECT_GT(allValue, 0);
}

// Full blending writes the colour times the mapping pass's weight / 65535, with the "occluded"
// weight 65535 standing for 2^-32; a NaN colour writes nothing.
TEST(SampleShaders, FullBlendingWeightsTheColourAndOccludedCamerasWeighNearlyNothing)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const CameraSamplingData camera = nadirCamera(plainK, {1, 0, 0, 0, 0, 0, 0}, 0, 0, false);
    for (const auto& [weight, expected] : {std::pair<uint16_t, double>{13107, 0.2}, {65534, 65534.0 / 65535.0},
                                          {65535, std::ldexp(1.0, -32) / 65535.0}, {0, 0.0}}) {
        SamplingInputs inputs;
        inputs.writeBlendWeight = true;
        inputs.blendWeight = weight;
        inputs.texel = [](uint32_t x, uint32_t y) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            return x < 320 ? std::array<float, 4>{nan, nan, nan, 1.0f} : std::array<float, 4>{x + 0.5f, y + 0.5f, 0.0f, 1.0f};
        };
        const auto out = runSampling(*context, camera, inputs);
        int written = 0, discarded = 0;
        for (uint32_t py = 0; py < side; ++py)
            for (uint32_t px = 0; px < side; ++px) {
                const cv::Point2d at = pinholePixel(plainK, px, py);
                const float* o = outputPixel(out, px, py);
                if (at.x < 319.5) {
                    ++discarded;
                    EXPECT_EQ(o[3], -7.0f) << weight << " at " << px << "," << py;
                    continue;
                }
                if (at.x < 320.5)
                    continue; // partly NaN: interpolated from the valid texels alone
                ++written;
                EXPECT_NEAR(o[3], expected, expected * 1e-5) << weight;
                EXPECT_NEAR(o[0], at.x * expected, std::max(at.x * expected * 1e-5, 1e-20)) << weight;
                EXPECT_NEAR(o[1], at.y * expected, std::max(at.y * expected * 1e-5, 1e-20)) << weight;
            }
        EXPECT_GT(written, 0);
        EXPECT_GT(discarded, 0);
    }
}

// The colour balance multiplies each channel by its gain, a quadratic in the offsets of the
// point from the patch centre, and clamps at 0; a NaN channel stays NaN.
TEST(SampleShaders, ColourBalanceGainsAreQuadraticInTheOffsetFromThePatchCentre)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    CameraSamplingData camera = nadirCamera(plainK, {1, 0, 0, 0, 0, 0, 0}, 0, 0, false);
    // Columns: one per channel; rows: the terms (1, dx, dy) and (dx^2, dy^2, dx dy).
    const float linear[3][3] = {{1.0f, 0.01f, 0.0f}, {0.2f, 0.0f, -0.01f}, {1.0f, 0.0f, 0.0f}};
    const float squares[3][3] = {{0.0f, 0.0f, 0.0f}, {0.0005f, 0.0f, 0.0002f}, {0.0f, 0.0f, 0.0f}};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
            camera.colorBalanceParams1[j * 4 + k] = linear[j][k];
            camera.colorBalanceParams2[j * 4 + k] = squares[j][k];
        }
    camera.patchCenter[0] = 5.0f;
    camera.patchCenter[1] = -3.0f;
    SamplingInputs inputs;
    inputs.texel = [](uint32_t, uint32_t) {
        return std::array<float, 4>{0.5f, 0.25f, std::numeric_limits<float>::quiet_NaN(), 1.0f};
    };
    const auto out = runSampling(*context, camera, inputs);
    int clamped = 0;
    for (uint32_t py = 0; py < side; ++py)
        for (uint32_t px = 0; px < side; ++px) {
            const double dx = groundX(px) - 5.0, dy = groundY(py) + 3.0;
            const double gain0 = 1.0 + 0.01 * dx;
            const double gain1 = 0.2 - 0.01 * dy + 0.0005 * dx * dx + 0.0002 * dx * dy;
            const float* o = outputPixel(out, px, py);
            EXPECT_NEAR(o[0], std::max(0.0, 0.5 * gain0), 1e-4) << px << "," << py;
            EXPECT_NEAR(o[1], std::max(0.0, 0.25 * gain1), 1e-4) << px << "," << py;
            EXPECT_TRUE(std::isnan(o[2])) << px << "," << py;
            EXPECT_EQ(o[3], 1.0f);
            clamped += gain1 < -1e-3 ? 1 : 0;
        }
    EXPECT_GT(clamped, 0) << "some gains are negative and clamp to 0";
}
