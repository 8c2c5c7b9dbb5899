#include "features/BinaryFeatures.h"
#include "AdaptiveExtraction.h"

#include "ThresholdSearch.h"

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

// The picture run k of the search detects on. With normalisation the extraction has always
// stretched its working copy in place before every run, so run k sees it stretched k + 1 times.
cv::Mat imageForRun(const cv::Mat& base, bool normalize, std::size_t run)
{
    if (!normalize)
        return base;
    cv::Mat image = base.clone();
    for (std::size_t i = 0; i <= run; ++i) {
        double minValue = 0.0;
        double maxValue = 0.0;
        cv::minMaxLoc(image, &minValue, &maxValue);
        image.convertTo(image, CV_8U, maxValue > 0.0 ? 256.0 / maxValue : 0.0);
    }
    return image;
}

cv::Ptr<cv::AKAZE> akazeAt(float threshold, const FeatureExtractionParameters& p)
{
    return cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, p.descriptorChannels, threshold, p.octaves,
                             p.octaveLayers, cv::KAZE::DIFF_PM_G2);
}

std::vector<float> responsesOf(const std::vector<cv::KeyPoint>& keypoints)
{
    std::vector<float> responses(keypoints.size());
    for (std::size_t i = 0; i < keypoints.size(); ++i)
        responses[i] = keypoints[i].response;
    return responses;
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

    // The first threshold of the sequence whose run finds the target count (or the last one).
    const std::vector<float> thresholds = thresholdSequence(threshold, p.thresholdDecrease, p.minThreshold);
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
    ThresholdProbes probes;
    probes.full = [&](std::size_t k) {
        keypoints.clear();
        akazeAt(thresholds[k], p)->detectAndCompute(imageForRun(work, p.normalize, k), cv::noArray(), keypoints, descriptors);
        return responsesOf(keypoints);
    };
    probes.detect = [&](std::size_t k) {
        std::vector<cv::KeyPoint> detected;
        akazeAt(thresholds[k], p)->detect(imageForRun(work, p.normalize, k), detected);
        return responsesOf(detected);
    };
    // Not the plain loop over the thresholds (a full run at each until one reaches the target): for
    // speed, one detection at the lowest threshold predicts the counts at the others and only the
    // predicted index and its neighbour are run. It keeps the loop's index whenever the counts it
    // measured rise as the threshold falls and runs the thresholds in turn as soon as two of them
    // disagree; thresholds it never ran are taken to follow the measured ones.
    const ThresholdSearchResult search =
        searchThreshold(thresholds, static_cast<std::size_t>(p.targetCount), probes);
    std::vector<BinaryFeature> found = toFeatures(keypoints, descriptors);
    float hint = thresholds[search.index] * p.thresholdDecrease;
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
        // Counted as the runs of the plain search, one per threshold tried (the search probes fewer).
        CORV_LOG(corv::log::Debug) << "Extract ran " << search.index + 1 << " times. extracted " << n << " and kept "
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
