#include "features/BinaryFeatures.h"
#include "AdaptiveExtraction.h"

#include "utils/Log.h"

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <algorithm>
#include <cstring>

namespace corv::features {

namespace {

// f x f block means, truncated; f = 1 copies.
cv::Mat downsample(const cv::Mat& src, int f)
{
    if (f <= 1)
        return src.clone();
    const int rows = src.rows / f;
    const int cols = src.cols / f;
    cv::Mat dst(rows, cols, CV_8UC1);
    const int area = f * f;
    for (int r = 0; r < rows; ++r) {
        std::uint8_t* out = dst.ptr<std::uint8_t>(r);
        for (int c = 0; c < cols; ++c) {
            int sum = 0;
            for (int i = 0; i < f; ++i) {
                const std::uint8_t* in = src.ptr<std::uint8_t>(r * f + i) + c * f;
                for (int j = 0; j < f; ++j)
                    sum += in[j];
            }
            out[c] = static_cast<std::uint8_t>(sum / area);
        }
    }
    return dst;
}

// Stretches the matrix itself so that its maximum maps to the top of the 8-bit range; every
// further run stretches the already stretched matrix again.
void stretchInPlace(cv::Mat& image)
{
    double minValue = 0.0;
    double maxValue = 0.0;
    cv::minMaxLoc(image, &minValue, &maxValue);
    image.convertTo(image, CV_8U, maxValue > 0.0 ? 256.0 / maxValue : 0.0);
}

cv::Ptr<cv::AKAZE> akazeAt(float threshold, const FeatureExtractionParameters& p)
{
    return cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, p.descriptorChannels, threshold, p.octaves,
                             p.octaveLayers, cv::KAZE::DIFF_PM_G2);
}

std::vector<BinaryFeature> toFeatures(const std::vector<cv::KeyPoint>& keypoints, const cv::Mat& descriptors)
{
    std::vector<BinaryFeature> features(keypoints.size());
    for (std::size_t i = 0; i < keypoints.size(); ++i) {
        const cv::KeyPoint& k = keypoints[i];
        BinaryFeature& f = features[i];
        f.x = k.pt.x;
        f.y = k.pt.y;
        f.scale = 1.0f;
        f.angle = k.angle;
        f.response = k.response;
        f.octave = k.octave;
        if (!descriptors.empty() && descriptors.cols >= 48)
            std::memcpy(f.descriptor.data(), descriptors.ptr<std::uint8_t>(static_cast<int>(i)), 48);
    }
    return features;
}

} // namespace

void extractFeaturesFromGray(const corv::image::Matrix<std::uint8_t>& gray, const corv::image::MaskMatrix& mask,
                             float threshold, std::vector<BinaryFeature>& features, float& thresholdHint,
                             const FeatureExtractionParameters& p)
{
    const auto H = static_cast<std::int64_t>(gray.rows());
    const auto W = static_cast<std::int64_t>(gray.cols());
    const bool useMask = mask.rows() == H && mask.cols() == W;

    const cv::Mat src(static_cast<int>(H), static_cast<int>(W), CV_8UC1, const_cast<std::uint8_t*>(gray.data()));
    const std::uint64_t limit = std::max<std::uint64_t>(p.maxDownsizedWidth, 1);
    const int f = static_cast<int>(static_cast<std::uint64_t>(W) / limit + 1);
    cv::Mat work = downsample(src, f);
    if (p.invert)
        cv::bitwise_not(work, work);
    CORV_LOG(corv::log::Debug) << "Downsample image for feature extraction from (" << W << ", " << H
                               << ") to a new size of (" << work.cols << ", " << work.rows << ").";

    // Lowered by thresholdDecrease after every run until the target count is found or the next
    // threshold would not exceed the floor; the hint is the last lowered value.
    float hint = threshold;
    float t = threshold;
    std::size_t runs = 0;
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
    for (;;) {
        const cv::Ptr<cv::AKAZE> akaze = akazeAt(t, p);
        if (p.normalize)
            stretchInPlace(work);
        keypoints.clear();
        akaze->detectAndCompute(work, cv::noArray(), keypoints, descriptors);
        const float lowered = hint * p.thresholdDecrease;
        ++runs;
        // A factor that does not lower the threshold would repeat the same run for ever.
        const bool falls = lowered < hint;
        hint = lowered;
        if (keypoints.size() < p.targetCount && hint > p.minThreshold && falls) {
            t = hint;
            continue;
        }
        break;
    }
    std::vector<BinaryFeature> found = toFeatures(keypoints, descriptors);
    const std::size_t n = found.size();
    if (n > p.targetCount) {
        const auto target = static_cast<std::size_t>(p.targetCount);
        std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(target), found.end(),
                         [](const BinaryFeature& a, const BinaryFeature& b) { return a.response > b.response; });
        // found[target] is the strongest of those cut off.
        const float cutResponse = found[target].response;
        found.resize(target);
        const float current = hint;
        if (n > p.targetCount + p.countMargin)
            hint = (static_cast<float>(n) / static_cast<float>(p.targetCount)) * current;
        CORV_LOG(corv::log::Debug) << "Extract ran " << runs << " times. extracted " << n << " and kept "
                                   << p.targetCount << " with response " << cutResponse
                                   << " and thresholds hint:" << threshold << " - final:" << current
                                   << " - nextHint:" << hint;
    }

    features.clear();
    features.reserve(found.size());
    const auto scale = static_cast<float>(f);
    for (BinaryFeature feature : found) {
        feature.x = (feature.x + 0.5f) * scale;
        feature.y = (feature.y + 0.5f) * scale;
        feature.scale = scale;
        if (useMask) {
            const auto row = static_cast<std::int64_t>(feature.y);
            const auto col = static_cast<std::int64_t>(feature.x);
            // Features of the last downsampled row or column scale back past the mask's edge;
            // reading there would run off the mask's memory.
            if (row < 0 || col < 0 || row >= H || col >= W || mask(row, col) == 0)
                continue;
        }
        features.push_back(feature);
    }
    CORV_LOG(corv::log::Debug) << "Threshold for feature extraction is " << hint;
    thresholdHint = hint;
}

void extractFeatures(const corv::image::ImageBase& image, const std::vector<corv::image::BandType>& preferredBands,
                     const corv::image::MaskMatrix& mask, float threshold, std::vector<BinaryFeature>& features,
                     float& thresholdHint, const FeatureExtractionParameters& parameters)
{
    using corv::image::Image;
    if (image.pixelType() == corv::image::UInt8 && image.bandCount() == 1) {
        const auto& img = corv::image::imageCast<std::uint8_t>(image);
        extractFeaturesFromGray(img.band(0).pixels, mask, threshold, features, thresholdHint, parameters);
    } else {
        std::size_t band = 0;
        const auto infos = image.bandInfos();
        bool chosen = false;
        for (auto type : preferredBands) {
            for (std::size_t i = 0; i < infos.size() && !chosen; ++i) {
                if (infos[i].type == type) {
                    band = i;
                    chosen = true;
                }
            }
            if (chosen)
                break;
        }
        const auto gray = bandToUInt8(image, band);
        extractFeaturesFromGray(gray, mask, threshold, features, thresholdHint, parameters);
    }
    CORV_LOG(corv::log::Debug) << "Extracted " << features.size() << " features.";
}

void extractFeatures(const corv::image::ImageBase& image, const std::vector<corv::image::BandType>& preferredBands,
                     float threshold, std::vector<BinaryFeature>& features, float& thresholdHint,
                     const FeatureExtractionParameters& parameters)
{
    extractFeatures(image, preferredBands, corv::image::MaskMatrix(), threshold, features, thresholdHint, parameters);
}

OpenCvThreadLimit::OpenCvThreadLimit(std::int32_t threads) : previous_(cv::getNumThreads())
{
    cv::setNumThreads(threads);
}

OpenCvThreadLimit::~OpenCvThreadLimit()
{
    cv::setNumThreads(previous_);
}

} // namespace corv::features
