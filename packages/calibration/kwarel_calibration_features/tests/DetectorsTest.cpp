/*
 * Runs the CPU and GPU feature detectors, the descriptor extractors and the factories on small
 * made-up images and compares the results with known numbers. The CPU tests draw bright blobs at
 * chosen places, so the keypoints to expect follow from the drawing. detect leaves a pyramid and
 * gradients in the instance, and compute on the same instance uses them, so the order of calls
 * matters. An image scale must be set through setParameters before either call. The GPU tests put
 * lambdas in the entries of gpu.api() and check how their status numbers and keypoints come out of
 * the C++ classes.
 */
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/Factories.h"

#include "GpuFake.h"
#include "kwarcuda/kwarcuda.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kwarel::calibration;

namespace {

// Dark background with bright Gaussian blobs of several sizes.
FloatImage blobs(int rows, int cols)
{
    FloatImage img = FloatImage(FloatImage::Constant(rows, cols, 0.1f));
    // A row holds row, column and sigma in pixels, in that order; the keypoints have x for the
    // column and y for the row.
    const float centres[][3] = {{40, 50, 3}, {90, 140, 5}, {150, 60, 4}, {60, 220, 2.5f}, {170, 200, 6}};
    for (const auto& b : centres)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const float dr = static_cast<float>(r) - b[0];
                const float dc = static_cast<float>(c) - b[1];
                // Contributions are added, so the tails of neighbouring blobs sum over the 0.1
                // background. A centre reaches about 0.1 + 0.8 = 0.9, and one sigma away the blob
                // still adds 0.8 * exp(-0.5), about 0.49.
                img(r, c) += 0.8f * std::exp(-(dr * dr + dc * dc) / (2.0f * b[2] * b[2]));
            }
    return img;
}

} // namespace

TEST(Features2dSiftLdah, FindsBlobsInsideTheBorders)
{
    const FloatImage img = blobs(220, 280);
    Features2dSiftLdah detector(0);
    // A new detector has image scale 0, which is refused with an exception, so this call must come
    // before detect.
    detector.setParameters(1.0f, 0);
    KeypointList kps;
    detector.detect(img, kps);
    ASSERT_FALSE(kps.empty());
    for (const auto& k : kps) {
        EXPECT_GT(k.response, 0.0001f);
        EXPECT_LE(k.octave, 2);
        EXPECT_GE(k.level, 1);
        EXPECT_LE(k.level, 3);
        // Side of one octave pixel in image pixels: 1, 2 or 4 for octaves 0, 1 and 2. Dividing a
        // position by it gives octave coordinates, in which the border is measured.
        const float s = static_cast<float>(1 << k.octave);
        // The bound is 1.5 octave pixels, so a keypoint of octave 2 must have x of at least 1.5 *
        // 4 = 6 in the image.
        EXPECT_GE(k.x / s, 3.0f - 1.5f);
        // The inner division is on integers, as an octave has whole columns. For octave 2 that is
        // 280 / 4 = 70 columns and a bound of 68.5, or x = 274 in the image.
        EXPECT_LE(k.x / s, static_cast<float>(280 / static_cast<int>(s)) - 3.0f + 1.5f);
    }
    // Every blob centre has a keypoint within 2 pixels.
    const float centres[][2] = {{40, 50}, {90, 140}, {150, 60}, {170, 200}};
    for (const auto& c : centres) {
        bool found = false;
        for (const auto& k : kps)
            found |= std::hypot(k.y - c[0], k.x - c[1]) < 2.0f;
        EXPECT_TRUE(found) << c[0] << "," << c[1];
    }
    // Detection leaves the pyramid in the instance, and the compute call below relies on that
    // state.
    EXPECT_TRUE(detector.pyramidBuilt);

    DescMat d;
    detector.compute(img, kps, d);
    EXPECT_EQ(d.rows, static_cast<std::int64_t>(kps.size()));
    EXPECT_EQ(d.type, 0);
    // A zero row is also what an image too small to describe gets, so the row count alone would
    // not show that anything was described.
    bool anyBits = false;
    for (auto w : d.words)
        anyBits |= w != 0;
    EXPECT_TRUE(anyBits);
}

// Detection keeps Gaussian levels 1 to 5 and the gradients of the levels it scanned for
// description, which uses them and frees them. A second description (its gradients made again from
// the levels), and the next photo, give what a fresh detector gives.
TEST(Features2dSiftLdah, KeepsOnlyTheLevelsDescriptionNeeds)
{
    const FloatImage first = blobs(220, 280);
    FloatImage second = blobs(220, 280);
    // The second photo becomes 280 rows by 220 columns. Levels left over from the first photo
    // would then have the wrong shape and show up in the comparison with the fresh detector.
    second.transposeInPlace();
    Features2dSiftLdah reused(0);
    reused.setParameters(1.0f, 0);
    KeypointList kps;
    reused.detect(first, kps);
    ASSERT_FALSE(kps.empty());
    EXPECT_TRUE(reused.occupancy.empty());
    // An emptied vector can keep its allocation; capacity 0 shows that the memory was given back
    // as well.
    EXPECT_EQ(reused.occupancy.capacity(), 0u);
    EXPECT_TRUE(reused.differences.empty());
    ASSERT_EQ(reused.pyramid.size(), 3u);
    for (std::size_t o = 0; o < 3; ++o) {
        EXPECT_EQ(reused.pyramid[o][0].size(), 0) << o;
        // Rows are halved per octave with the remainder dropped: 220, 110 and 55.
        for (std::size_t l = 1; l < 6; ++l)
            EXPECT_EQ(reused.pyramid[o][l].rows(), 220 >> o) << o << " " << l;
    }
    // The gradients of levels 1 to 3 of every octave, kept from detection for description.
    EXPECT_TRUE(reused.gradientsBuilt);
    ASSERT_EQ(reused.gradients.size(), 3u);
    for (std::size_t o = 0; o < 3; ++o)
        for (std::size_t l = 1; l <= 3; ++l)
            EXPECT_EQ(reused.gradients[o][l].gradientMagnitude.rows(), 220 >> o) << o << " " << l;
    DescMat once;
    DescMat twice;
    reused.compute(first, kps, once);
    // The first description uses up the gradients, so the second compute below has to build them
    // from the kept levels and still produce identical words.
    EXPECT_TRUE(reused.gradients.empty());
    EXPECT_FALSE(reused.gradientsBuilt);
    reused.compute(first, kps, twice);
    EXPECT_EQ(once.words, twice.words);

    KeypointList reusedKps;
    DescMat reusedDesc;
    reused.detect(second, reusedKps);
    reused.compute(second, reusedKps, reusedDesc);
    // The reference is a detector with no earlier photo behind it, so a difference can only come
    // from state that the reused one carried over.
    Features2dSiftLdah fresh(0);
    fresh.setParameters(1.0f, 0);
    KeypointList freshKps;
    DescMat freshDesc;
    fresh.detect(second, freshKps);
    fresh.compute(second, freshKps, freshDesc);
    // A fatal check, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(reusedKps.size(), freshKps.size());
    for (std::size_t i = 0; i < freshKps.size(); ++i) {
        EXPECT_EQ(reusedKps[i].x, freshKps[i].x);
        EXPECT_EQ(reusedKps[i].y, freshKps[i].y);
        EXPECT_EQ(reusedKps[i].angle, freshKps[i].angle);
    }
    EXPECT_EQ(reusedDesc.words, freshDesc.words);
}

// The quadratic fit places a blob between the pixels: a blob centred off the grid is found there
// to a small fraction of a pixel in each of the three octaves, not only at the nearest pixel of
// its octave (1, 2 or 4 image pixels wide). Tie points of long tracks rest on this precision.
TEST(Features2dSiftLdah, LocatesBlobsBetweenThePixels)
{
    // Position and sigma are in pixels of the full image; octave is the one in which the detector
    // is expected to report the blob.
    struct Blob {
        float row, column, sigma;
        std::uint8_t octave;
    };
    // Larger blobs are found in coarser octaves: sigmas of 2.4 to 3.1 belong to octave 0, 5.0 and
    // 5.6 to octave 1, and 10 to octave 2.
    const Blob blobs[] = {{60.3f, 70.7f, 2.4f, 0},   {61.75f, 190.2f, 2.9f, 0}, {170.5f, 80.25f, 3.1f, 0},
                          {180.6f, 300.4f, 5.0f, 1}, {330.2f, 120.9f, 5.6f, 1}, {320.8f, 320.1f, 10.0f, 2}};
    FloatImage img = FloatImage(FloatImage::Constant(440, 440, 0.1f));
    for (const Blob& b : blobs)
        for (int r = 0; r < img.rows(); ++r)
            for (int c = 0; c < img.cols(); ++c) {
                const float dr = static_cast<float>(r) - b.row;
                const float dc = static_cast<float>(c) - b.column;
                img(r, c) += 0.8f * std::exp(-(dr * dr + dc * dc) / (2.0f * b.sigma * b.sigma));
            }
    Features2dSiftLdah detector(0);
    detector.setParameters(1.0f, 0);
    KeypointList kps;
    detector.detect(img, kps);
    for (const Blob& b : blobs) {
        // Points into kps, so the list must not change while the pointer is in use.
        const DetectedKeypoint* nearest = nullptr;
        float best = 0.0f;
        for (const auto& k : kps) {
            const float d = std::hypot(k.y - b.row, k.x - b.column);
            // The null test comes first, so the first keypoint is taken whatever its distance and
            // the starting value of best never counts.
            if (!nearest || d < best) {
                best = d;
                nearest = &k;
            }
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->octave, b.octave) << b.row << "," << b.column;
        // The limit is in image pixels. In octave 2, where a pixel is 4 image pixels wide, 0.1
        // means a fortieth of an octave pixel.
        EXPECT_LT(best, 0.1f) << b.row << "," << b.column << " found at " << nearest->y << "," << nearest->x;
    }
}

// Both detectors get the same pixels and differ only in the scale they are told. With 0.5 the
// positions and sizes are divided by 0.5 and so come out doubled, while octave, level, response
// and angle stay as they are.
TEST(Features2dSiftLdah, ImageScaleDividesPositions)
{
    const FloatImage img = blobs(220, 280);
    Features2dSiftLdah a(0);
    Features2dSiftLdah b(0);
    a.setParameters(1.0f, 0);
    b.setParameters(0.5f, 0);
    KeypointList ka;
    KeypointList kb;
    a.detect(img, ka);
    b.detect(img, kb);
    // Same detections (the order between threads may differ): compare as sorted sets.
    auto key = [](const DetectedKeypoint& k) { return std::make_tuple(k.octave, k.level, k.response, k.angle); };
    // The sort key leaves out position and size, since those differ between the lists by the
    // factor under test. Equal ranks then mean the same detection.
    std::sort(ka.begin(), ka.end(), [&](auto& p, auto& q) { return key(p) < key(q); });
    std::sort(kb.begin(), kb.end(), [&](auto& p, auto& q) { return key(p) < key(q); });
    ASSERT_EQ(ka.size(), kb.size());
    for (std::size_t i = 0; i < ka.size(); ++i) {
        EXPECT_FLOAT_EQ(kb[i].x, 2.0f * ka[i].x);
        EXPECT_FLOAT_EQ(kb[i].size, 2.0f * ka[i].size);
    }
}

TEST(Features2dSiftLdah, ErrorsAndClones)
{
    Features2dSiftLdah sift(1);
    KeypointList kps{DetectedKeypoint()};
    DescMat d;
    try {
        // No scale has been set yet, so this must throw. If it returned, FAIL would end the test,
        // because it records a failure and returns instead of throwing.
        sift.compute(FloatImage(FloatImage::Zero(30, 30)), kps, d);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid image scale, should be > 0.0");
    }
    // The output is shaped before the exception leaves: one row of descriptor type 1, the type
    // given to the constructor.
    EXPECT_EQ(d.rows, 1);
    EXPECT_EQ(d.type, 1);
    sift.setParameters(1.0f, 0);
    // Empties the result of the failed call, so that the single row checked below must come from
    // the next one.
    d.clear();
    sift.compute(FloatImage(FloatImage::Constant(12, 500, 1.0f)), kps, d); // too small: one zero row
    EXPECT_EQ(d.rows, 1);
    for (auto w : d.words)
        EXPECT_EQ(w, 0u);
    EXPECT_THROW(sift.detect(ByteImage(ByteImage::Zero(20, 20)), kps), std::runtime_error);
    EXPECT_THROW(sift.compute(ByteImage(ByteImage::Zero(20, 20)), kps, d), std::runtime_error);

    IKeypointDetector& asDetector = sift;
    FeatureDetectorLDAHCuda gpu;
    // The capability answers are read through the common interface, and the CPU and GPU detectors
    // must give the same three.
    for (const IKeypointDetector* detector : {static_cast<const IKeypointDetector*>(&sift),
                                              static_cast<const IKeypointDetector*>(&gpu)}) {
        EXPECT_TRUE(detector->firstCapability());
        EXPECT_FALSE(detector->secondCapability());
        EXPECT_TRUE(detector->thirdCapability());
    }
    // The detector interface's clone does not copy the state: this instance has type 1 and scale
    // 1, the clone has type 0 and scale 0. It needs its own setParameters before use.
    auto clone = asDetector.clone();
    auto* params = dynamic_cast<SiftLdahBaseParams*>(clone.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->descriptorType, 0);
    EXPECT_EQ(params->imageScale, 0.0f);
    // The same object seen as an extractor refuses to be cloned, since description depends on what
    // detection left in this very instance.
    IDescriptorExtractor& asExtractor = sift;
    try {
        (void)asExtractor.clone();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "don't call this - re-use the same instance for descriptor extraction that was used "
                               "for feature extraction");
    }
}

TEST(FeatureDetectorLDAHCuda, ScalesLibraryKeypointsAndMapsStatuses)
{
    ScopedGpuApi gpu;
    FeatureDetectorLDAHCuda det;
    KeypointList kps;
    const FloatImage img = FloatImage(FloatImage::Zero(40, 40));
    try {
        // The scale is checked before the library is called; no detection function has been put in
        // place at this point.
        det.detect(img, kps);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid image scale, should be > 0.0");
    }
    det.setParameters(0.5f, 3);
    // Stands in for the library: it writes one keypoint, sets the count and returns 0 for success.
    // With image scale 0.5 the position (100, 50) must come out as (200, 100) and the size 3 as 6,
    // with angle, octave and level unchanged.
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint* out, std::size_t* count) {
        out[0] = KwcKeypoint{100.0f, 50.0f, 3.0f, 0.7f, 0.02f, 1, 2};
        *count = 1;
        return 0;
    };
    det.detect(img, kps);
    ASSERT_EQ(kps.size(), 1u);
    EXPECT_FLOAT_EQ(kps[0].x, 200.0f);
    EXPECT_FLOAT_EQ(kps[0].y, 100.0f);
    EXPECT_FLOAT_EQ(kps[0].size, 6.0f);
    EXPECT_FLOAT_EQ(kps[0].angle, 0.7f);
    EXPECT_EQ(kps[0].octave, 1);
    EXPECT_EQ(kps[0].level, 2);
    // The clone made here keeps the scale type 3. The temporary lives to the end of the full
    // expression, so the raw pointer is valid for this one read.
    EXPECT_EQ(dynamic_cast<SiftLdahBaseParams*>(det.clone().get())->imageScaleType, 3);

    // Status 2 stands for missing resources and has an exception type of its own; status 3 below
    // becomes the general processing error.
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint*, std::size_t*) { return 2; };
    try {
        det.detect(img, kps);
        FAIL();
    } catch (const cuda::CudaNoResourcesException& e) {
        EXPECT_STREQ(e.what(), "Not enough resources for the detector.");
    }
    // The list still held the keypoint of the successful run, so a failed run must drop old
    // results and release their memory.
    EXPECT_TRUE(kps.empty());
    EXPECT_EQ(kps.capacity(), 0u);
    gpu.api().detectLdah = [](const float*, std::size_t, std::size_t, KwcKeypoint*, std::size_t*) { return 3; };
    try {
        det.detect(img, kps);
        FAIL();
    } catch (const cuda::CudaException& e) {
        EXPECT_STREQ(e.what(), "Cuda processing error.");
    }
    EXPECT_THROW(det.detect(ByteImage(ByteImage::Zero(10, 10)), kps), std::runtime_error);
    EXPECT_EQ(kwcMaximumKeypointsLDAH(5, 100), 0u);
}

TEST(FeatureDetectorLDAHCuda, WithoutADeviceTheLibraryReportsAFailure)
{
    // No library entry is replaced in this test. The type of the exception is left open; what
    // counts is that detection fails and leaves the list empty.
    FeatureDetectorLDAHCuda det;
    det.setParameters(1.0f, 0);
    KeypointList kps;
    EXPECT_ANY_THROW(det.detect(FloatImage(FloatImage::Zero(64, 64)), kps));
    EXPECT_TRUE(kps.empty());
}

TEST(SiftLdahDescriptor, GpuGradientFailuresBecomeCudaExceptions)
{
    ScopedGpuApi gpu;
    SiftLdahDescriptor d(0);
    d.setParameters(1.0f, 0);
    KeypointList kps{DetectedKeypoint(20, 20, 2, 0, 1, 0, 1)};
    DescMat out;
    gpu.api().gradientPyramid = [](const float*, std::size_t, std::size_t, float* const*, float* const*, std::size_t,
                                   std::size_t, float) { return 2; };
    EXPECT_THROW(d.compute(FloatImage(FloatImage::Zero(40, 40)), kps, out), cuda::CudaNoResourcesException);
    gpu.api().gradientPyramid = [](const float*, std::size_t, std::size_t, float* const*, float* const*, std::size_t,
                                   std::size_t, float) { return 3; };
    EXPECT_THROW(d.compute(FloatImage(FloatImage::Zero(40, 40)), kps, out), cuda::CudaException);
    // Even after a failure in the library the output has one row for the one keypoint.
    EXPECT_EQ(out.rows, 1);
    // Too small an image never reaches the library.
    d.compute(FloatImage(FloatImage::Zero(12, 40)), kps, out);
    // The replaced function still returns 3, so reaching it would have thrown. A 12-row image
    // returning normally shows that the size check comes first.
    EXPECT_EQ(out.rows, 1);
    auto c = d.clone();
    // Unlike the clone of Features2dSiftLdah, this one carries the image scale over.
    EXPECT_EQ(dynamic_cast<SiftLdahBaseParams*>(c.get())->imageScale, 1.0f);
}

TEST(Factories, ComponentsByValue)
{
    EXPECT_NE(dynamic_cast<FeatureDetectorLDAHCuda*>(createKeypointDetector(KeypointDetectorType::SIFT, true).get()),
              nullptr);
    auto cpu = createKeypointDetector(KeypointDetectorType::SIFT, false);
    EXPECT_EQ(dynamic_cast<Features2dSiftLdah*>(cpu.get())->descriptorType, 1);
    // Casting a number that has no enumerator is how these checks reach the fallback branches of
    // the factories.
    EXPECT_THROW(createKeypointDetector(static_cast<KeypointDetectorType>(4), false), std::logic_error);
    try {
        createDescriptorExtractor(static_cast<DescriptorExtractorType>(7), false);
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Invalid DescriptorExtractorType: 7");
    }
    try {
        // With the GPU flag the same unknown value 7 gives a different error from the CPU branch
        // above, although SIFT with the flag succeeds below.
        createDescriptorExtractor(static_cast<DescriptorExtractorType>(7), true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cuda flag not set - Gpu processing disabled.");
    }
    EXPECT_NE(dynamic_cast<SiftLdahDescriptor*>(createDescriptorExtractor(DescriptorExtractorType::SIFT, true).get()),
              nullptr);
    try {
        createKeypointSelector(KeypointSelectorAlgo::None);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "KeypointSelectorAlgo 'None' cannot be used to create a selector.");
    }
    try {
        createKeypointSelector(static_cast<KeypointSelectorAlgo>(10));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Invalid KeypointSelectorAlgo");
    }
    EXPECT_THROW(createFeaturesTransform(static_cast<FeaturesTransformationType>(2)), std::logic_error);

    auto top = createKeypointSelector(KeypointSelectorAlgo::TOP);
    // The setters work on the kind of selector they are handed: TOP has no robustness to set and
    // must refuse, while the four ANMS kinds in the loop share the base class that holds it.
    EXPECT_THROW(setAnmsParameter(*top, 0.5f), std::runtime_error);
    for (auto algo : {KeypointSelectorAlgo::ANMS, KeypointSelectorAlgo::ANMSBound, KeypointSelectorAlgo::ANMSOri,
                      KeypointSelectorAlgo::ANMSOrig}) {
        auto s = createKeypointSelector(algo);
        setAnmsParameter(*s, 0.5f);
        EXPECT_EQ(dynamic_cast<KeypointSelectorAnmsBase*>(s.get())->robustness, 0.5f);
    }
    EXPECT_THROW(setSdcParameters(*top, 1, 1, 1, 1), std::runtime_error);
    EXPECT_THROW(setDefaultSelectorParameters(*top, 1, 1), std::runtime_error);
    auto sdc = createKeypointSelector(KeypointSelectorAlgo::SDCOri);
    EXPECT_THROW(setSdcParameters(*sdc, 10, 10, 0.25f, 0.0f), std::out_of_range);

    DefaultTransform t;
    KeypointList in{DetectedKeypoint(1, 2, 3, 0, 1, 0, 1)};
    // The outputs start with 5 and 7 entries to show that the transform replaces their contents.
    // With both offsets 0 the one keypoint keeps its position.
    KeypointList a(5);
    KeypointList b(7);
    t.transformKeypoints(in, a, b, 0, 0);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, 1.0f);
}
