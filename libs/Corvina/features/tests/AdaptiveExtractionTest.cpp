// The adaptive extraction against the plain search it replaces: keypoints, descriptors, order
// and the next threshold byte for byte the same.

#include "PlainSearch.h"

#include <opencv2/imgproc.hpp>

using namespace corv::features;
using corv::image::Matrix;
using plain_search::expectSameAsPlainSearch;

namespace {

// The seed fixes the picture, so both searches get the same pixels on each run. The single memcpy
// works because a newly created cv::Mat has no gaps between rows and the Matrix is read row by
// row.
Matrix<std::uint8_t> texture(int rows, int cols, int seed)
{
    cv::Mat noise(rows, cols, CV_8UC1);
    cv::RNG rng(static_cast<std::uint64_t>(seed));
    rng.fill(noise, cv::RNG::UNIFORM, 0, 200);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.0);
    Matrix<std::uint8_t> m(rows, cols);
    std::memcpy(m.data(), noise.data, static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    return m;
}

} // namespace

TEST(AdaptiveExtraction, SameAsPlainSearchOnSyntheticPictures)
{
    struct Case {
        const char* name;
        int rows, cols;
        float threshold;
        std::uint64_t target;
        bool normalize, invert;
    };
    // Starting at 0.001 with a decrease of 0.8 per run, the unreachable target takes 31 runs:
    // 0.001 * 0.8^30 is still above the 1e-6 floor, 0.001 * 0.8^31 is not. The four 200 x 300
    // cases share seed 500 and so the same texture; only their settings differ.
    const std::vector<Case> cases = {
        {"far target", 200, 300, 0.01f, 600, false, false},
        {"first threshold enough", 200, 300, 0.0001f, 100, false, false},
        {"never reached", 120, 160, 0.001f, 100000, false, false},
        {"normalised, stretched again per run", 200, 300, 0.01f, 600, true, false},
        {"inverted", 200, 300, 0.005f, 500, false, true},
    };
    for (const Case& c : cases) {
        FeatureExtractionParameters p;
        p.targetCount = c.target;
        p.countMargin = 100;
        p.minThreshold = 1e-6f;
        p.normalize = c.normalize;
        p.invert = c.invert;
        expectSameAsPlainSearch(texture(c.rows, c.cols, c.rows + c.cols), c.threshold, p, c.name);
    }
}

