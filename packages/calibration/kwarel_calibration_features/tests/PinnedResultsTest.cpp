// Keypoints, descriptors and matches on real photos, pinned bit for bit: the extraction and the
// matchers may get faster, never different. The fingerprints were taken from the straightforward
// single-threaded implementation.
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeaturesController.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

using namespace kwarel::calibration;

namespace {

// The matcher with its portable path in reach: the reference the dispatched paths are checked against.
struct PortableDistFrac : DescMatcherDistFrac {
    using DescMatcherDistFrac::matchPortable;
};

// Folds the bytes in one at a time, xor first and then multiply, so their order counts. h carries
// the running state: feeding one call's result into the next gives the same value as hashing both
// buffers joined, and zero bytes return h unchanged. The stored prints depend on both constants.
std::uint64_t fnv(const void* data, std::size_t bytes, std::uint64_t h = 1469598103934665603ull)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The members of every keypoint in order, each record closed by its two padding bytes taken as zero.
std::uint64_t fingerprint(const KeypointList& k)
{
    // An empty list yields 0 instead of the bare seed, as in the two overloads below.
    if (k.empty())
        return 0;
    std::uint64_t h = 1469598103934665603ull;
    for (const DetectedKeypoint& p : k) {
        // The fields are copied into arrays of fixed order, 20 bytes of floats and then 4 bytes of
        // tail, so the print does not depend on how DetectedKeypoint is laid out in memory. The
        // float bits are hashed as they are: even 0.0 against -0.0 changes the result.
        const float values[5] = {p.x, p.y, p.size, p.angle, p.response};
        const std::uint8_t tail[4] = {p.octave, p.level, 0, 0};
        h = fnv(values, sizeof(values), h);
        h = fnv(tail, sizeof(tail), h);
    }
    return h;
}

// Hashes the words as 8-byte units. The row count is not mixed in, so two matrices with the same
// words but different shapes share a print.
std::uint64_t fingerprint(const DescMat& d)
{
    return d.words.empty() ? 0 : fnv(d.words.data(), d.words.size() * 8);
}

// Hashes the match records as they lie in memory, so the layout of DescriptorMatch and the
// sequence of the matches both count: the same pairs in another order give another print.
std::uint64_t fingerprint(const std::vector<DescriptorMatch>& m)
{
    return m.empty() ? 0 : fnv(m.data(), m.size() * sizeof(DescriptorMatch));
}

// Luminance at the given scale (area resampling), values in [0, 1].
FloatImage photo(const std::filesystem::path& dir, const char* name, double scale)
{
    // The cache is shared by all tests in the process, and the side-by-side test calls in here
    // from several tasks. The lock is held during decoding as well, so a photo wanted by two tasks
    // at once is read once while the other waits.
    static std::mutex mutex;
    static std::map<std::string, FloatImage> cache;
    const std::string key = std::string(name) + "@" + std::to_string(scale);
    std::lock_guard lock(mutex);
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    kwarel::ioimage::initialize();
    const auto full = kwarel::ioimage::converters::readLuminance8((dir / name).string());
    // m only views the pixels of full, and at scale 1.0 g shares them too, so full has to stay
    // alive until the copy into img is done. The const_cast is there because cv::Mat takes a
    // non-const pointer; nothing writes through it.
    const cv::Mat m(static_cast<int>(full.rows()), static_cast<int>(full.cols()), CV_8UC1,
                    const_cast<std::uint8_t*>(full.data()));
    cv::Mat g;
    if (scale == 1.0)
        g = m;
    else
        cv::resize(m, g, cv::Size(), scale, scale, cv::INTER_AREA);
    FloatImage img(g.rows, g.cols);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            img(r, c) = g.at<std::uint8_t>(r, c) / 255.0f;
    cache.emplace(key, img);
    return img;
}

struct Extracted {
    KeypointList keypoints;
    DescMat descriptors;
};

// Runs one photo through a fresh controller. scale must be the factor the image was already
// reduced by in photo(), since this function does no resizing itself.
Extracted extract(const FloatImage& img, DescriptorExtractorType type, KeypointSelectorAlgo selector, double scale,
                  int target)
{
    // LDAH descriptors get LDAH keypoints; any other descriptor type is paired with the SIFT
    // detector.
    const auto detector = type == DescriptorExtractorType::LDAH ? KeypointDetectorType::LDAH : KeypointDetectorType::SIFT;
    FeaturesController controller(detector, type, selector, FeaturesTransformationType::Default, false, FeatureLogger{});
    // The side-by-side test repeats these values by hand and compares with the same pins, so a
    // change here must be made there too.
    controller.setParameters(scale, 4000, 2250, target, 0);
    Extracted e;
    controller.run(img, e.keypoints, e.descriptors);
    return e;
}

// Only the presence of the variable counts, not its value. When it is set, the two table-driven
// tests print their current results and check nothing; the other two tests ignore it.
bool printing()
{
    return std::getenv("TILLORA_PRINT_PINS") != nullptr;
}

// The first five fields are the input, the last three the expected result. target is a request,
// not the expected count: the second row asks for 3000 and pins 2592.
struct ExtractionPin {
    const char* photo;
    DescriptorExtractorType type;
    KeypointSelectorAlgo selector;
    double scale;
    int target;
    std::size_t keypoints;
    std::uint64_t keypointPrint;
    std::uint64_t descriptorPrint;
};

// DJI_0018 is one of the photos whose spread selection searches down to the smallest cells.
const ExtractionPin kExtractionPins[] = {
    {"DJI_0018.JPG", DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri, 0.25, 3000, 3000, 0x869d213093a146e5ull, 0x915cc0aa435f0abbull},
    {"DJI_0018.JPG", DescriptorExtractorType::LDAH, KeypointSelectorAlgo::SDC, 0.25, 3000, 2592, 0x5861e6bbeac2ca06ull, 0x4e8aeb3b5c09d9d1ull},
    {"DJI_0025.JPG", DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri, 0.25, 3000, 2928, 0x6df3f3621ea41cb8ull, 0x50d161caa3fad5cfull},
    {"DJI_0026.JPG", DescriptorExtractorType::LDAH, KeypointSelectorAlgo::SDCOri, 0.25, 8000, 3035, 0xc7e31e81f97a92e3ull, 0x31faa61fdfc09315ull},
    {"DJI_0019.JPG", DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri, 0.5, 8000, 7988, 0x6223d7ed7fdcac46ull, 0x0d7d4d237ab0fbeeull},
};

TEST(PinnedResults, ExtractionOnRealPhotosIsUnchanged)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    for (const auto& pin : kExtractionPins) {
        const Extracted e = extract(photo(dir, pin.photo, pin.scale), pin.type, pin.selector, pin.scale, pin.target);
        if (printing()) {
            // The line follows the table's layout, with "..." in place of the input columns, so
            // just the count and the two prints can be carried over into kExtractionPins.
            std::printf("    {\"%s\", ..., %zu, 0x%016llxull, 0x%016llxull},\n", pin.photo, e.keypoints.size(),
                        static_cast<unsigned long long>(fingerprint(e.keypoints)),
                        static_cast<unsigned long long>(fingerprint(e.descriptors)));
            continue;
        }
        SCOPED_TRACE(std::string(pin.photo) + " " + toString(pin.type) + " " + toString(pin.selector));
        // The count is already implied by the print, but on a failure it tells a changed number of
        // keypoints from changed values. EXPECT lets the remaining pins run after a mismatch.
        EXPECT_EQ(e.keypoints.size(), pin.keypoints);
        EXPECT_EQ(fingerprint(e.keypoints), pin.keypointPrint);
        EXPECT_EQ(fingerprint(e.descriptors), pin.descriptorPrint);
    }
}

// Selector, scale and target are missing here because the test fixes them for all rows: SDCOri,
// 0.25 and 3000. Changing them there invalidates every row.
struct MatchPin {
    const char* first;
    const char* second;
    DescriptorExtractorType type;
    bool crossCheck;
    std::size_t matches;
    std::uint64_t print;
};

const MatchPin kMatchPins[] = {
    {"DJI_0018.JPG", "DJI_0019.JPG", DescriptorExtractorType::SIFT, false, 276, 0xf844ca6f166ba2b3ull},
    {"DJI_0018.JPG", "DJI_0019.JPG", DescriptorExtractorType::SIFT, true, 233, 0x2b5247a92fbbbd57ull},
    {"DJI_0025.JPG", "DJI_0032.JPG", DescriptorExtractorType::SIFT, false, 266, 0x09d44065e626a60eull},
    {"DJI_0018.JPG", "DJI_0019.JPG", DescriptorExtractorType::LDAH, false, 305, 0x6b9cc245bd081bc7ull},
    {"DJI_0018.JPG", "DJI_0019.JPG", DescriptorExtractorType::LDAH, true, 203, 0xf14debfee711201bull},
};

TEST(PinnedResults, MatchesOnRealPhotosAreUnchanged)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    for (const auto& pin : kMatchPins) {
        const auto a = extract(photo(dir, pin.first, 0.25), pin.type, KeypointSelectorAlgo::SDCOri, 0.25, 3000);
        const auto b = extract(photo(dir, pin.second, 0.25), pin.type, KeypointSelectorAlgo::SDCOri, 0.25, 3000);
        // The matcher settings depend on the descriptor type, 50 and 0.8 for LDAH against 1000000
        // and 0.66 for SIFT, while crossCheck comes from the pin. On the first photo pair
        // cross-checking reduces the SIFT matches from 276 to 233.
        auto matcher = createDescriptorMatcher("DistFrac");
        if (pin.type == DescriptorExtractorType::LDAH)
            setDistFracParameters(*matcher, 50, 0.8f, pin.crossCheck);
        else
            setDistFracParameters(*matcher, 1000000.0f, 0.66f, pin.crossCheck);
        const auto matches = matcher->match(a.descriptors, b.descriptors);
        if (printing()) {
            std::printf("    {\"%s\", \"%s\", ..., %zu, 0x%016llxull},\n", pin.first, pin.second, matches.size(),
                        static_cast<unsigned long long>(fingerprint(matches)));
            continue;
        }
        SCOPED_TRACE(std::string(pin.first) + " / " + pin.second + " " + toString(pin.type) +
                     (pin.crossCheck ? " cross-checked" : ""));
        EXPECT_EQ(matches.size(), pin.matches);
        EXPECT_EQ(fingerprint(matches), pin.print);
    }
}

} // namespace

namespace {

// The blocked float search against the exhaustive scan at 8,000 features per photo.
TEST(PinnedResults, BlockedFloatSearchEqualsTheExhaustiveScanOnRealPhotos)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const auto a = extract(photo(dir, "DJI_0019.JPG", 0.5), DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri,
                           0.5, 8000);
    const auto b = extract(photo(dir, "DJI_0020.JPG", 0.5), DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri,
                           0.5, 8000);
    // ASSERT ends the test here: with far fewer descriptors the comparison could still pass
    // without having exercised the search at the intended size.
    ASSERT_GT(a.descriptors.rows, 7000);
    ASSERT_GT(b.descriptors.rows, 7000);
    for (bool cross : {false, true}) {
        // Both searches run on one object with one set of parameters, so a difference can come
        // only from the path taken. The using-declaration in PortableDistFrac is what makes
        // matchPortable callable.
        PortableDistFrac m;
        m.setParameters(1000000.0f, 0.8f, cross);
        const auto expected = m.matchPortable(a.descriptors, b.descriptors);
        const auto got = m.match(a.descriptors, b.descriptors);
        // Two empty results would both have the print 0 and count as equal; this floor rules that
        // out.
        EXPECT_GT(expected.size(), 500u);
        EXPECT_EQ(fingerprint(got), fingerprint(expected)) << (cross ? "cross-checked" : "");
        EXPECT_EQ(got.size(), expected.size());
    }
}

} // namespace

namespace {

// Photos side by side, each with a controller of its own: the same results as one photo at a time,
// whatever the number of threads.
TEST(PinnedResults, PhotosExtractedSideBySideGiveThePinnedResults)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    // Rows 0 and 2 are both SIFT with SDCOri at 0.25 and target 3000, exactly what the tasks below
    // hard-code. Reordering the table or picking an LDAH row would compare against the wrong
    // prints.
    const ExtractionPin& first = kExtractionPins[0];
    const ExtractionPin& second = kExtractionPins[2];
    const std::vector<const ExtractionPin*> order{&first, &second, &first, &second, &second};
    // With five tasks, the budgets cover one thread, fewer threads than tasks, and more threads
    // than tasks. The scope object lives for one pass of the loop, so each budget ends before the
    // next is set.
    for (unsigned threads : {1u, 3u, 8u}) {
        kwarel::calibration::ThreadBudgetScope budget(threads);
        // Sized before the tasks start: each task writes only to its own slot k, so the vector
        // never grows and needs no lock.
        std::vector<Extracted> results(order.size());
        kwarel::calibration::parallelTasks(order.size(), [&](std::size_t k) {
            auto c = FeaturesController::create(KeypointDetectorType::SIFT, DescriptorExtractorType::SIFT,
                                                KeypointSelectorAlgo::SDCOri, FeaturesTransformationType::Default,
                                                false, FeatureLogger{});
            c->setParameters(0.25, 4000, 2250, 3000, 0);
            c->run(photo(dir, order[k]->photo, 0.25), results[k].keypoints, results[k].descriptors);
        });
        // The checks come after parallelTasks, on the test's own thread, and rely on all tasks
        // having finished when it returns.
        for (std::size_t k = 0; k < order.size(); ++k) {
            SCOPED_TRACE(std::to_string(threads) + " threads, photo " + std::to_string(k));
            EXPECT_EQ(fingerprint(results[k].keypoints), order[k]->keypointPrint);
            EXPECT_EQ(fingerprint(results[k].descriptors), order[k]->descriptorPrint);
        }
    }
}

} // namespace
