// Feature extraction and matching beside OpenCV's equivalents on the same data.
#include "AdaptiveExtraction.h"
#include "kwarel_calibration_features/DescriptorHistogram.h"
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace kwarel::calibration;

namespace {

// Type 0 is the binary kind, with two 64-bit words (128 bits) per row. The fixed seed gives the
// same rows in every run, so figures from different runs compare.
DescMat randomBinary(std::int64_t rows, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    DescMat m(rows, 0);
    for (auto& w : m.words)
        w = rng();
    return m;
}

// Type 1 is the float kind, with 128 values per row, here uniform in [0, 0.2). Two unrelated rows
// are then about 128 * 2 * 0.04 / 12 = 0.85 apart in squared distance.
DescMat randomFloat(std::int64_t rows, std::uint64_t seed)
{
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    std::uniform_real_distribution<float> u(0.0f, 0.2f);
    DescMat m(rows, 1);
    for (std::int64_t r = 0; r < rows; ++r)
        for (int k = 0; k < 128; ++k)
            floatRow(m, r)[k] = u(rng);
    return m;
}

// The second matrix holds noisy copies of half of the first, so matches exist.
std::pair<DescMat, DescMat> binaryPair(std::int64_t n)
{
    DescMat a = randomBinary(n, 1);
    DescMat b = randomBinary(n, 2);
    std::mt19937_64 rng(3);
    // A bit survives the AND of three random words with probability 1/8, so a copy differs from
    // its source in about 16 of 128 bits, while unrelated rows differ in about 64. Odd rows of b
    // stay unrelated to a.
    for (std::int64_t i = 0; i < n; i += 2)
        for (int w = 0; w < 2; ++w)
            b.row(i)[w] = a.row(i)[w] ^ (rng() & rng() & rng());
    return {a, b};
}

// Even rows of b become shifted copies of the same rows of a, and odd rows stay random. A shift of
// 0.01 in each of 128 values makes a squared distance of 128 * 0.0001 = 0.0128, far below that of
// unrelated rows, so the copies stand out clearly in a ratio test.
std::pair<DescMat, DescMat> floatPair(std::int64_t n)
{
    DescMat a = randomFloat(n, 1);
    DescMat b = randomFloat(n, 2);
    for (std::int64_t i = 0; i < n; i += 2)
        for (int k = 0; k < 128; ++k)
            floatRow(b, i)[k] = floatRow(a, i)[k] + 0.01f;
    return {a, b};
}

// Binary matching thread for thread: our matcher on a budget of `threads`, OpenCV on as many.
void BM_MatchLdah(benchmark::State& state)
{
    // Being static, the data is made once and reused by every argument combination, before the
    // timed loop starts.
    static const auto data = binaryPair(10000);
    ThreadBudgetScope budget(static_cast<unsigned>(state.range(1)));
    auto m = createDescriptorMatcher("DistFrac");
    setDistFracParameters(*m, 50, 0.8f, state.range(0) != 0);
    std::size_t found = 0;
    for (auto _ : state)
        found = m->match(data.first, data.second).size();
    // One iteration compares 10,000 x 10,000 = 1e8 pairs. The counter multiplies this by the
    // iterations and divides by the time, so 0.1 s per iteration shows as 1e9 pairs/s. Change it
    // together with the row count above.
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_MatchLdah)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->ArgNames({"crossCheck", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MatchSift(benchmark::State& state)
{
    static const auto data = floatPair(10000);
    auto m = createDescriptorMatcher("DistFrac");
    setDistFracParameters(*m, 1000000.0f, 0.66f, state.range(0) != 0);
    std::size_t found = 0;
    for (auto _ : state)
        found = m->match(data.first, data.second).size();
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_MatchSift)->Arg(0)->Arg(1)->ArgName("crossCheck")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_OpenCvKnnHamming(benchmark::State& state)
{
    static const auto data = binaryPair(10000);
    // The matrix is only a header over the descriptor words: 16 bytes per row, two words, with no
    // gap between rows. Nothing is copied, so data must outlive it, which the static ensures. The
    // const_cast is there because cv::Mat takes a non-const pointer; the matcher only reads.
    const cv::Mat a(10000, 16, CV_8UC1, const_cast<std::uint64_t*>(data.first.words.data()));
    const cv::Mat b(10000, 16, CV_8UC1, const_cast<std::uint64_t*>(data.second.words.data()));
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    // OpenCV's thread count holds for the whole process, so the old value is kept and put back
    // after the loop; otherwise later benchmarks would run with this one's setting.
    const int previous = cv::getNumThreads();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(a, b, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    cv::setNumThreads(previous);
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnHamming)->Arg(1)->Arg(8)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvKnnL2(benchmark::State& state)
{
    static const auto data = floatPair(10000);
    // Here a row is 128 floats, or 64 words, again used in place without a copy.
    const cv::Mat a(10000, 128, CV_32FC1, const_cast<std::uint64_t*>(data.first.words.data()));
    const cv::Mat b(10000, 128, CV_32FC1, const_cast<std::uint64_t*>(data.second.words.data()));
    // Squared distances order the neighbours just as plain ones do and save the square root.
    cv::BFMatcher matcher(cv::NORM_L2SQR);
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(a, b, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    state.counters["pairs/s"] = benchmark::Counter(1e8, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnL2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The photo is read once, on the first call, and the reference stays valid for the rest of the
// program. The optional is empty when the shared data is absent, so callers must test it before
// use.
const std::optional<corv::image::Matrix<std::uint8_t>>& realPhoto()
{
    static const std::optional<corv::image::Matrix<std::uint8_t>> photo = []() -> std::optional<corv::image::Matrix<std::uint8_t>> {
        const auto dir = tillora::testing::sharedData("brighton_beach");
        if (!dir)
            return std::nullopt;
        kwarel::ioimage::initialize();
        return kwarel::ioimage::converters::readLuminance8((*dir / "DJI_0025.JPG").string());
    }();
    return photo;
}

void BM_CpuDetector9MP(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    // The detector gets floats in 0 to 1, so 255 becomes 1.0. The conversion is done before the
    // loop and is not part of the time.
    FloatImage img = photo->cast<float>() / 255.0f;
    std::size_t count = 0;
    for (auto _ : state) {
        // The detector is built inside the loop, so its construction is timed too, unlike the
        // OpenCV detector in the next benchmark, which is created once beforehand.
        Features2dSiftLdah detector(0);
        detector.setParameters(1.0f, 0);
        KeypointList kps;
        detector.detect(img, kps);
        count = kps.size();
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(img.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["keypoints"] = static_cast<double>(count);
}
BENCHMARK(BM_CpuDetector9MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OpenCvSiftDetect9MP(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    // Wraps the photo's pixels without a copy, which relies on them lying row by row without gaps.
    // The photo is static, so the header cannot outlive it.
    const cv::Mat m(static_cast<int>(photo->rows()), static_cast<int>(photo->cols()), CV_8UC1,
                    const_cast<std::uint8_t*>(photo->data()));
    auto sift = cv::SIFT::create();
    std::size_t count = 0;
    for (auto _ : state) {
        std::vector<cv::KeyPoint> kps;
        sift->detect(m, kps);
        count = kps.size();
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(m.total()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["keypoints"] = static_cast<double>(count);
}
BENCHMARK(BM_OpenCvSiftDetect9MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AkazeExtractionPerCapture(benchmark::State& state)
{
    const auto& photo = realPhoto();
    if (!photo) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    corv::features::FeatureExtractionParameters p;
    std::vector<corv::features::BinaryFeature> features;
    float hint = 0.001f;
    for (auto _ : state) {
        // The threshold returned in next is dropped and hint stays at 0.001, so every iteration
        // repeats the same search instead of starting where the last one ended.
        float next = 0.0f;
        corv::features::extractFeaturesFromGray(*photo, {}, hint, features, next, p);
    }
    state.counters["features"] = static_cast<double>(features.size());
}
BENCHMARK(BM_AkazeExtractionPerCapture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The adaptive binary features per capture on all 18 photos from the graph builder's first
// threshold (0.001, 3,500 features), beside what it replaces and its floor, on the same pictures
// downsized as the extraction does (1,000 columns at most: by 5):
//   mode 0: our extraction (downsizing included);
//   mode 1: the plain search it replaced: OpenCV AKAZE detectAndCompute at 0.001, 0.0008, ...
//           until 3,500 keypoints are found;
//   mode 2: the floor: one OpenCV AKAZE detectAndCompute at the threshold the search ends at.
// threads: OpenCV's worker threads (0: its default).
struct AkazePhotos {
    // The three vectors run in parallel: entry i of each belongs to the same photo, and
    // finalThreshold[i] was found on small[i]. Add to all of them together, since the benchmark
    // loops over photos and uses the same index in the others.
    std::vector<corv::image::Matrix<std::uint8_t>> photos;
    std::vector<cv::Mat> small;
    std::vector<float> finalThreshold;
};

// Descriptors are 384 bits, or 48 bytes, from 3 channels, over 4 octaves of 4 layers. Modes 1 and
// 2 both come through here, so they differ only in the thresholds they try. A new detector is made
// for each threshold.
cv::Ptr<cv::AKAZE> benchAkaze(float threshold)
{
    return cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2);
}

// The plain search; returns the threshold it ends at.
float plainAkazeSearch(const cv::Mat& small, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors)
{
    const corv::features::FeatureExtractionParameters p;
    float t = 0.001f;
    for (;;) {
        keypoints.clear();
        benchAkaze(t)->detectAndCompute(small, cv::noArray(), keypoints, descriptors);
        // The next threshold is worked out before the test, so the search stops on the last one
        // above the minimum, and the returned t is the one that gave the current keypoints and
        // descriptors. With a factor of 0.8, 0.001 is followed by 0.0008 and 0.00064. The factor
        // must be below 1, or a photo with too few keypoints would keep the loop running for ever.
        const float next = t * p.thresholdDecrease;
        if (keypoints.size() >= p.targetCount || !(next > p.minThreshold))
            return t;
        t = next;
    }
}

const std::optional<AkazePhotos>& akazePhotos()
{
    // The first call reads all photos and runs the full plain search on each, which is slow but
    // happens before any timing. Later calls reuse the result.
    static const std::optional<AkazePhotos> set = []() -> std::optional<AkazePhotos> {
        const auto dir = tillora::testing::sharedData("brighton_beach");
        if (!dir)
            return std::nullopt;
        kwarel::ioimage::initialize();
        AkazePhotos s;
        for (int n = 18; n <= 35; ++n) {
            s.photos.push_back(kwarel::ioimage::converters::readLuminance8(
                (*dir / ("DJI_00" + std::to_string(n) + ".JPG")).string()));
            const auto& m = s.photos.back();
            // This header points into the matrix just stored and is used only within this pass;
            // the resized picture has its own pixels, so it can be kept.
            const cv::Mat full(static_cast<int>(m.rows()), static_cast<int>(m.cols()), CV_8UC1,
                               const_cast<std::uint8_t*>(m.data()));
            // Integer division plus one keeps the width below 1,000: 4,000 columns give f = 5 and
            // 800 columns, 999 give f = 1 and stay as they are, and 1,000 give f = 2 and 500.
            const int f = full.cols / 1000 + 1;
            cv::Mat small;
            cv::resize(full, small, cv::Size(full.cols / f, full.rows / f), 0, 0, cv::INTER_AREA);
            std::vector<cv::KeyPoint> keypoints;
            cv::Mat descriptors;
            s.finalThreshold.push_back(plainAkazeSearch(small, keypoints, descriptors));
            s.small.push_back(std::move(small));
        }
        return s;
    }();
    return set;
}

void BM_AkazeSearchPerCapture(benchmark::State& state)
{
    const auto& set = akazePhotos();
    if (!set) {
        state.SkipWithError("brighton_beach data not present");
        return;
    }
    const auto mode = state.range(0);
    const int threads = static_cast<int>(state.range(1));
    // The limit is set only for a positive thread count and lasts until the function returns. With
    // 0 the optional stays empty and OpenCV keeps its own setting.
    std::optional<corv::features::OpenCvThreadLimit> limit;
    if (threads > 0)
        limit.emplace(threads);
    const corv::features::FeatureExtractionParameters p;
    std::size_t features = 0;
    for (auto _ : state) {
        // Reset in every iteration, so the count after the loop is that of one pass over the
        // photos and not the sum of all passes.
        features = 0;
        for (std::size_t i = 0; i < set->photos.size(); ++i) {
            std::vector<cv::KeyPoint> keypoints;
            cv::Mat descriptors;
            if (mode == 0) {
                std::vector<corv::features::BinaryFeature> found;
                // As above, next is not carried over: each photo starts at 0.001, like the plain
                // search in mode 1, so the modes do comparable work.
                float next = 0.0f;
                corv::features::extractFeaturesFromGray(set->photos[i], {}, 0.001f, found, next, p);
                features += found.size();
            } else if (mode == 1) {
                plainAkazeSearch(set->small[i], keypoints, descriptors);
                features += keypoints.size();
            } else {
                benchAkaze(set->finalThreshold[i])->detectAndCompute(set->small[i], cv::noArray(), keypoints,
                                                                     descriptors);
                features += keypoints.size();
            }
        }
    }
    // The rate is photos per second and kInvert turns it into seconds per photo: 18 photos in 9 s
    // are 2 per second, shown as 0.5.
    state.counters["s_per_capture"] = benchmark::Counter(
        static_cast<double>(set->photos.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["features_per_capture"] = static_cast<double>(features) / static_cast<double>(set->photos.size());
}
BENCHMARK(BM_AkazeSearchPerCapture)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"mode", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Only the descriptors are filled; the other fields keep their initial values. Calls with the same
// seed and size give the same descriptors, which lets the two benchmarks below match equal data
// from separate copies.
std::vector<corv::features::BinaryFeature> randomBinaryFeatures(std::size_t n, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    std::vector<corv::features::BinaryFeature> f(n);
    for (auto& x : f)
        for (auto& w : x.descriptor)
            w = rng();
    return f;
}

void BM_BinaryMatch3500(benchmark::State& state)
{
    static const auto a = randomBinaryFeatures(3500, 1);
    static const auto b = randomBinaryFeatures(3500, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(corv::features::matchBinaryFeatures(a, b, 0.8).size());
    state.counters["pairs/s"] = benchmark::Counter(3500.0 * 3500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BinaryMatch3500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvKnnHamming3500x48(benchmark::State& state)
{
    static const auto a = randomBinaryFeatures(3500, 1);
    static const auto b = randomBinaryFeatures(3500, 2);
    // The descriptors sit inside larger objects, so they cannot be wrapped in place as the DescMat
    // rows are. They are packed into 48-byte rows before the loop, and the copying is not timed.
    cv::Mat da(3500, 48, CV_8UC1);
    cv::Mat db(3500, 48, CV_8UC1);
    for (int i = 0; i < 3500; ++i) {
        std::memcpy(da.ptr(i), a[static_cast<std::size_t>(i)].descriptor.data(), 48);
        std::memcpy(db.ptr(i), b[static_cast<std::size_t>(i)].descriptor.data(), 48);
    }
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    for (auto _ : state) {
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(da, db, knn, 2);
        benchmark::DoNotOptimize(knn.data());
    }
    state.counters["pairs/s"] = benchmark::Counter(3500.0 * 3500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvKnnHamming3500x48)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram(benchmark::State& state)
{
    // The argument is both the matrix kind and the histogram type, and the two must agree: 0 takes
    // 2,000 binary rows, 1 takes 200 float rows.
    const auto type = static_cast<std::uint8_t>(state.range(0));
    const DescMat d = type == 0 ? randomBinary(2000, 9) : randomFloat(200, 9);
    DescriptorHistogram h(type);
    for (auto _ : state) {
        h.compute(d);
        benchmark::DoNotOptimize(h.bins.data());
    }
    state.counters["ns/descriptor"] =
        benchmark::Counter(static_cast<double>(d.rows), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_Histogram)->Arg(0)->Arg(1)->ArgName("sift")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
