/*
 * Checks how the feature controller reports, falls back and sizes its output, and how the
 * spherical transform lays out its feature image and maps keypoints back. The controller tests run
 * it on a synthetic texture and collect its log through callbacks, so the expected branch is read
 * from message text as well as from the results. GPU behaviour is driven by replacing entries of a
 * function table with lambdas that return error codes, so no device is needed. That table must be
 * filled before the controller is built, because the choice between GPU and CPU can already be
 * read right after construction. The transform test goes from pixels to coordinates to keypoint
 * lists on one transform object, whose active state carries over from one call to the next.
 */
#include "kwarel_calibration_features/FeaturesController.h"
#include "kwarel_calibration_features/Transforms.h"

#include "GpuFake.h"
#include "base/SphericalMapping.h"
#include "TextureImage.h"
#include "kwarcuda/kwarcuda.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kwarel::calibration;

namespace kwarel::calibration {
// Whether the controller's GPU components are in use.
class FeaturesControllerTestAccess {
public:
    static bool usesGpu(const FeaturesController& controller) { return controller.usesGpu(); }
};
} // namespace kwarel::calibration

namespace {

// The callbacks capture this, so a Messages object has to stay in place and outlive the controller
// that logs into it.
struct Messages {
    std::vector<std::string> error, warning, info, debug;
    FeatureLogger logger()
    {
        FeatureLogger l;
        l.error = [this](const std::string& m) { error.push_back(m); };
        l.warning = [this](const std::string& m) { warning.push_back(m); };
        l.info = [this](const std::string& m) { info.push_back(m); };
        l.debug = [this](const std::string& m) { debug.push_back(m); };
        return l;
    }
};

} // namespace

TEST(FeaturesController, GpuRequestedWithoutDeviceRunsOnTheCpu)
{
    Messages msg;
    FeaturesController c(KeypointDetectorType::LDAH, DescriptorExtractorType::LDAH, KeypointSelectorAlgo::SDCOri,
                         FeaturesTransformationType::Default, true, msg.logger());
    ASSERT_EQ(msg.info.size(), 1u);
    EXPECT_EQ(msg.info[0], "GPU not available");
    ASSERT_EQ(msg.debug.size(), 1u);
    EXPECT_EQ(msg.debug[0], "Configured keypoint extraction with detector/selector/extractor/transform: "
                            "LDAH / SDCOri / LDAH / Defaultusing CPU");
    EXPECT_FALSE(FeaturesControllerTestAccess::usesGpu(c));

    // Width comes before height here, while texture takes 160 rows before 200 columns. The 100 is
    // the target that caps the keypoint count below.
    c.setParameters(1.0, 200, 160, 100, 0);
    KeypointList kps;
    DescMat d;
    c.run(texture(160, 200), kps, d);
    EXPECT_GT(kps.size(), 50u);
    EXPECT_LE(kps.size(), 100u);
    // Descriptors and keypoints run in parallel: row i describes keypoint i, so the counts must
    // agree.
    EXPECT_EQ(d.rows, static_cast<std::int64_t>(kps.size()));
    EXPECT_TRUE(msg.error.empty());
    EXPECT_TRUE(msg.warning.empty());
}

TEST(FeaturesController, GpuFailuresFallBackToTheCpuAndStayThere)
{
    // Declared ahead of the controllers so that it outlives them and its table is in place when
    // they are constructed.
    ScopedGpuApi gpu;
    gpu.api().usable = [] { return true; };
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint*, std::size_t*) { return 3; };
    Messages msg;
    FeaturesController c(KeypointDetectorType::SIFT, DescriptorExtractorType::SIFT, KeypointSelectorAlgo::TOP,
                         FeaturesTransformationType::Default, true, msg.logger());
    EXPECT_TRUE(FeaturesControllerTestAccess::usesGpu(c));
    EXPECT_TRUE(msg.info.empty());
    EXPECT_NE(msg.debug[0].find("using GPU"), std::string::npos);
    c.setParameters(1.0, 200, 160, 40, 0);
    KeypointList kps;
    DescMat d;
    c.run(texture(160, 200), kps, d);
    // More warnings may follow, so just the first one is pinned to an exact text.
    ASSERT_GE(msg.warning.size(), 1u);
    EXPECT_EQ(msg.warning[0], "CudaException catch : Cuda processing error.. Falling back to CPU.");
    EXPECT_FALSE(FeaturesControllerTestAccess::usesGpu(c));
    // TOP fills the target exactly here, unlike the range accepted for SDCOri in the test above.
    EXPECT_EQ(kps.size(), 40u);
    EXPECT_EQ(d.rows, 40);
    EXPECT_EQ(d.type, 1);

    // No resources during detection: its own message, same fallback.
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint*, std::size_t*) { return 2; };
    Messages msg2;
    FeaturesController c2(KeypointDetectorType::LDAH, DescriptorExtractorType::LDAH, KeypointSelectorAlgo::TOP,
                          FeaturesTransformationType::Default, true, msg2.logger());
    // kps and d still hold the 40 results of the first run, so the row count of 40 below also
    // shows that run replaces old contents instead of adding to them.
    c2.setParameters(1.0, 200, 160, 40, 0);
    c2.run(texture(160, 200), kps, d);
    ASSERT_GE(msg2.warning.size(), 1u);
    EXPECT_EQ(msg2.warning[0], "No GPU resources. Falling back to CPU.");
    EXPECT_EQ(d.rows, 40);
}

TEST(FeaturesController, DescriptionFailureOnTheGpuIsRetriedOnTheCpu)
{
    ScopedGpuApi gpu;
    gpu.api().usable = [] { return true; };
    // The device finds two keypoints but cannot compute gradients.
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint* out, std::size_t* count) {
        // Success needs three things from this fake: the records, the count and a return value of
        // 0. Any failure is then left to the gradient step.
        out[0] = KwcKeypoint{50.0f, 40.0f, 2.0f, 0.1f, 0.05f, 0, 1};
        out[1] = KwcKeypoint{120.0f, 90.0f, 3.0f, 0.3f, 0.04f, 0, 2};
        *count = 2;
        return 0;
    };
    gpu.api().gradientPyramid = [](const float*, std::size_t, std::size_t, float* const*, float* const*, std::size_t,
                                   std::size_t, float) { return 3; };
    Messages msg;
    FeaturesController c(KeypointDetectorType::LDAH, DescriptorExtractorType::LDAH, KeypointSelectorAlgo::TOP,
                         FeaturesTransformationType::Default, true, msg.logger());
    // The target of 10 exceeds the two detected keypoints, so selection has no reason to drop one.
    c.setParameters(1.0, 200, 160, 10, 0);
    KeypointList kps;
    DescMat d;
    c.run(texture(160, 200), kps, d);
    ASSERT_EQ(msg.warning.size(), 1u);
    EXPECT_EQ(msg.warning[0], "CudaException catch : Cuda processing error.. Falling back to CPU code.");
    // Two keypoints mean that the device's detections were kept and just the description was
    // redone; a new CPU detection on this texture would be expected to fill more of the target.
    EXPECT_EQ(kps.size(), 2u);
    EXPECT_EQ(d.rows, 2);
    EXPECT_FALSE(FeaturesControllerTestAccess::usesGpu(c));
    // New DescMat rows start as zeros, so a set bit shows that the CPU really wrote this
    // descriptor.
    EXPECT_NE(d.row(0)[0] | d.row(0)[1], 0u);
}

TEST(FeaturesController, SelectorErrorLeavesNoKeypoints)
{
    Messages msg;
    // TOP with target 0 fails in the selector.
    FeaturesController c(KeypointDetectorType::LDAH, DescriptorExtractorType::LDAH, KeypointSelectorAlgo::TOP,
                         FeaturesTransformationType::Default, false, msg.logger());
    c.setParameters(1.0, 200, 160, 0, 0);
    KeypointList kps;
    DescMat d;
    c.run(texture(160, 200), kps, d);
    // The selector's exception ends as a log entry instead of leaving run, and the caller sees
    // empty outputs.
    ASSERT_EQ(msg.error.size(), 1u);
    EXPECT_EQ(msg.error[0], "Exception found trying to select keypoints: Number of keypoints to select or the number "
                            "of input keypoints is 0");
    EXPECT_TRUE(kps.empty());
    EXPECT_EQ(d.rows, 0);
}

TEST(SphericalTransform, GeometryOfTheFeatureImage)
{
    // Each pixel gets its own value, at most 499999, which a float holds exactly. Equality with a
    // source pixel therefore identifies where a value was copied from.
    FloatImage eq(500, 1000);
    for (int r = 0; r < 500; ++r)
        for (int c = 0; c < 1000; ++c)
            eq(r, c) = static_cast<float>(r * 1000 + c);
    SphericalTransform t;
    const FloatImage& f = t.transformImage(eq);
    EXPECT_TRUE(t.active);
    // The band fills rows 0 to 275 from source rows 112 to 387, which leaves 350 rows for the
    // discs of diameter 2 * f0, about 350.1. The width is 1000 plus two margins of 13.
    EXPECT_EQ(f.rows(), 626);
    EXPECT_EQ(f.cols(), 1026);
    EXPECT_EQ(f(0, 13), eq(112, 0));   // band starts at source row 112
    EXPECT_EQ(f(0, 0), eq(112, 987));  // left margin from the right end
    EXPECT_EQ(f(0, 1013), eq(112, 0)); // right margin from the left end
    EXPECT_EQ(f(275, 13), eq(387, 0));

    double x = 0;
    double y = 0;
    // Mapping back uses fractional offsets, not the whole-pixel 13 and 112: x = 112.5 - 12.5 = 100
    // and y = 22.5 + 112.5 = 135.
    ASSERT_TRUE(spherical::mapBack(112.5, 22.5, 1000, 500, x, y));
    EXPECT_NEAR(x, 100.0, 1e-9);
    EXPECT_NEAR(y, 135.0, 1e-9);
    // disc centres: top -> (W/2, 0), bottom -> (W/2, H)
    const double f0 = 1.1 * 1000 / (2 * M_PI);
    // With f0 about 175.07 as disc radius and l = 275 as band height, the disc centres lie at y =
    // 450.07.
    const double l = 1.1 * 250;
    ASSERT_TRUE(spherical::mapBack(f0, f0 + l, 1000, 500, x, y));
    EXPECT_NEAR(x, 500.0, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-6);
    ASSERT_TRUE(spherical::mapBack(2 * 12.5 + 1000 - f0, f0 + l, 1000, 500, x, y));
    EXPECT_NEAR(x, 500.0, 1e-6);
    EXPECT_NEAR(y, 500.0, 1e-6);
    // margins, the gap between the discs and the outer ring are dropped
    EXPECT_FALSE(spherical::mapBack(10.0, 100.0, 1000, 500, x, y));
    EXPECT_FALSE(spherical::mapBack(2 * f0 + 5.0, f0 + l, 1000, 500, x, y));
    // This point is about 173.07 from the centre, still inside the radius of 175.07, yet too close
    // to the rim to be kept.
    EXPECT_FALSE(spherical::mapBack(f0, l + 2.0, 1000, 500, x, y));
    // x = W + mu maps to 0
    ASSERT_TRUE(spherical::mapBack(1012.5, 100.0, 1000, 500, x, y));
    EXPECT_NEAR(x, 0.0, 1e-9);

    KeypointList detected{DetectedKeypoint(112.5f, 22.5f, 2, 0, 1, 0, 1), DetectedKeypoint(10, 100, 2, 0, 1, 0, 1)};
    KeypointList kept;
    KeypointList mapped;
    // kept holds feature image coordinates and mapped the source coordinates of the same
    // keypoints, index by index. The second keypoint lies in the left margin and vanishes from
    // both.
    t.transformKeypoints(detected, kept, mapped, 1000, 500);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].x, 112.5f);
    EXPECT_FLOAT_EQ(mapped[0].x, 100.0f);

    const FloatImage other = FloatImage::Zero(400, 1000);
    // An image of 1000 by 400 is not transformed: the very same object comes back, without a copy.
    EXPECT_EQ(&t.transformImage(other), &other);
    EXPECT_FALSE(t.active);
    // The result depends on the preceding transformImage call: while inactive, even the margin
    // point passes. Sizes of 2 rather than 3 show that both output lists are cleared first.
    t.transformKeypoints(detected, kept, mapped, 1000, 400);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(mapped.size(), 2u);
}
