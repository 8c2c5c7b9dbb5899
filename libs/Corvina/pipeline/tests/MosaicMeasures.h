#pragma once

// How much of the photos an orthomosaic shows besides the ground, in two numbers:
// - the seam measure: the brightness step between the two sides of the line where one photo's part
//   of the mosaic meets its neighbour's, averaged along each seam, against the same step over a line
//   parallel to it inside one photo's part (a mosaic without visible seams has a ratio near 1);
// - the pattern measure: how far the mosaic's brightness, relative to its surroundings, follows
//   the distance from the frame's centre of the photo pixel it came from (vignetting): the spread
//   of its mean over rings of that distance, near 0 for a map of the ground alone (and the same
//   over a grid of the frame, which also sees what is not round, but also a shore along the flight).
// Each mosaic pixel is taken to come from the photo whose seam site is nearest, as the composition
// chooses its nearest camera: the photo's centre on the ground (mosaics over the ground mesh) or
// the point beneath the camera (mosaics over the surface model). Photos are placed by the SIFT
// homographies of PhotoCentres.h.
#include "PhotoCentres.h"

#include <Eigen/Dense>
#include <gdal_priv.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace pipeline_test {

enum class SeamSites { PhotoCentre, BeneathCamera };

// The mosaic pixel whose nearest photo is this one. Beneath the camera: the camera centre of the
// plane homography with focal length `focalPixels`, dropped onto the ground.
inline Eigen::Vector2d seamSite(const PhotoInMosaic& photo, SeamSites sites, double focalPixels)
{
    if (sites == SeamSites::PhotoCentre) {
        const Eigen::Vector3d c = photo.toMosaic * Eigen::Vector3d(photo.width / 2.0, photo.height / 2.0, 1.0);
        return c.head<2>() / c.z();
    }
    // Ground frame in mosaic pixels with y up: mosaic (x, y) = (X, -Y).
    Eigen::Matrix3d K;
    K << focalPixels, 0, photo.width / 2.0, 0, focalPixels, photo.height / 2.0, 0, 0, 1;
    const Eigen::Matrix3d M = K.inverse() * photo.toMosaic.inverse() * Eigen::Vector3d(1, -1, 1).asDiagonal();
    double lambda = (M.col(0).norm() + M.col(1).norm()) / 2.0;
    if (M(2, 2) < 0) lambda = -lambda;
    const Eigen::Vector3d r1 = M.col(0) / lambda, r2 = M.col(1) / lambda, t = M.col(2) / lambda;
    return {-r1.dot(t), r2.dot(t)};
}

struct MosaicMeasures {
    double seamStep = 0.0;    // median over the seams of the mean brightness step across them, percent
    double withinStep = 0.0;  // the same over lines parallel to them within one photo's part, percent
    double pattern = 0.0;       // spread of the relative brightness over rings around the frame's centre, percent
    double framePattern = 0.0;  // the same over a grid of the frame
    std::size_t seams = 0;        // pairs of photos with a seam measured
    std::size_t seamPairs = 0;    // pixel pairs across those seams
    std::size_t withinPairs = 0;
    double seamRatio() const { return withinStep > 0.0 ? seamStep / withinStep : 0.0; }
};

namespace detail {

inline double median(std::vector<float>& values)
{
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace detail

// The measures of the mosaic (RGB, alpha last) read at 1/`reduce` of its size; `sites` in mosaic
// pixels, one per photo.
inline MosaicMeasures measureMosaic(GDALDataset& ortho, const std::vector<PhotoInMosaic>& photos,
                                    const std::vector<Eigen::Vector2d>& sites, int reduce = 2)
{
    MosaicMeasures result;
    const int W = ortho.GetRasterXSize() / reduce, H = ortho.GetRasterYSize() / reduce;
    const int bandCount = ortho.GetRasterCount();
    if (W < 16 || H < 16 || bandCount < 3 || photos.empty() || photos.size() != sites.size()) return result;
    GDALRasterIOExtraArg average;
    INIT_RASTERIO_EXTRA_ARG(average);
    average.eResampleAlg = GRIORA_Average;
    cv::Mat luminance(H, W, CV_32F, cv::Scalar(0)), valid(H, W, CV_8U, cv::Scalar(1));
    cv::Mat band(H, W, CV_32F);
    for (int b = 1; b <= std::min(bandCount, 4); ++b) {
        if (ortho.GetRasterBand(b)->RasterIO(GF_Read, 0, 0, W * reduce, H * reduce, band.data, W, H, GDT_Float32, 0,
                                             0, &average) != CE_None)
            return result;
        if (b <= 3)
            luminance += band / 3.0;
        else
            valid.setTo(0, band < 254.5f);  // edges of the covered area are left out
    }
    valid.setTo(0, luminance < 1.0f);
    cv::Mat logLuminance;
    cv::log(luminance + 1.0f, logLuminance);

    // Nearest photo of every pixel (labels of the sites' distance transform, in scan order).
    cv::Mat seeds(H, W, CV_8U, cv::Scalar(255));
    std::vector<int> siteAt;  // the photo of each label
    std::vector<std::pair<int, int>> sitePixels;
    for (std::size_t k = 0; k < sites.size(); ++k) {
        const int x = static_cast<int>(std::lround(sites[k].x() / reduce));
        const int y = static_cast<int>(std::lround(sites[k].y() / reduce));
        if (x < 0 || y < 0 || x >= W || y >= H || seeds.at<std::uint8_t>(y, x) == 0) continue;
        seeds.at<std::uint8_t>(y, x) = 0;
        sitePixels.push_back({y * W + x, static_cast<int>(k)});
    }
    if (sitePixels.size() < 2) return result;
    std::sort(sitePixels.begin(), sitePixels.end());
    siteAt.push_back(-1);
    for (const auto& [index, photo] : sitePixels) siteAt.push_back(photo);
    cv::Mat distance, labels;
    cv::distanceTransform(seeds, distance, labels, cv::DIST_L2, cv::DIST_MASK_5, cv::DIST_LABEL_PIXEL);

    // Each pixel's photo (-1 outside its frame or the covered area) and frame position in [0, 1).
    cv::Mat photoOf(H, W, CV_32S, cv::Scalar(-1));
    cv::Mat frameU(H, W, CV_32F, cv::Scalar(0)), frameV(H, W, CV_32F, cv::Scalar(0));
    std::vector<Eigen::Matrix3d> toPhoto;
    for (const auto& photo : photos) toPhoto.push_back(photo.toMosaic.inverse());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!valid.at<std::uint8_t>(y, x)) continue;
            const int k = siteAt.at(static_cast<std::size_t>(labels.at<int>(y, x)));
            const Eigen::Vector3d p =
                toPhoto[static_cast<std::size_t>(k)] * Eigen::Vector3d((x + 0.5) * reduce, (y + 0.5) * reduce, 1.0);
            const double u = p.x() / p.z() / photos[static_cast<std::size_t>(k)].width;
            const double v = p.y() / p.z() / photos[static_cast<std::size_t>(k)].height;
            if (p.z() <= 0 || u < 0 || v < 0 || u >= 1 || v >= 1) continue;
            photoOf.at<int>(y, x) = k;
            frameU.at<float>(y, x) = static_cast<float>(u);
            frameV.at<float>(y, x) = static_cast<float>(v);
        }

    // Brightness relative to the surroundings: the log luminance less its mean over about twice the
    // photo spacing (a blur of the covered area at 1/8 of the size).
    double spacing = 0.0;
    for (std::size_t a = 0; a < sites.size(); ++a) {
        double nearest = 1e300;
        for (std::size_t b = 0; b < sites.size(); ++b)
            if (a != b) nearest = std::min(nearest, (sites[a] - sites[b]).norm());
        spacing += nearest / static_cast<double>(sites.size());
    }
    const double sigma = std::max(2.0, 2.0 * spacing / reduce / 8.0);
    cv::Mat validFloat, weighted, smallSum, smallWeight;
    valid.convertTo(validFloat, CV_32F);
    weighted = logLuminance.mul(validFloat);
    const cv::Size small(std::max(1, W / 8), std::max(1, H / 8));
    cv::resize(weighted, smallSum, small, 0, 0, cv::INTER_AREA);
    cv::resize(validFloat, smallWeight, small, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(smallSum, smallSum, cv::Size(), sigma);
    cv::GaussianBlur(smallWeight, smallWeight, cv::Size(), sigma);
    cv::Mat background = smallSum / cv::max(smallWeight, 1e-6f);
    cv::resize(background, background, cv::Size(W, H), 0, 0, cv::INTER_LINEAR);
    const cv::Mat relative = logLuminance - background;

    // Pattern: the spread (count-weighted standard deviation) of the mean relative brightness over
    // bins of frame positions with at least a tenth of the average count: a 12 x 9 grid of the frame,
    // and 8 rings of the distance from its centre (1 at the corners), where what a flight along a
    // shore or a field edge shows on one side of every frame averages out.
    const auto spread = [&](int bins, auto binOf) {
        std::vector<double> sums(static_cast<std::size_t>(bins), 0.0), counts(sums.size(), 0.0);
        double total = 0.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (photoOf.at<int>(y, x) < 0) continue;
                const auto bin = static_cast<std::size_t>(binOf(frameU.at<float>(y, x), frameV.at<float>(y, x)));
                sums[bin] += relative.at<float>(y, x);
                counts[bin] += 1.0;
                total += 1.0;
            }
        const double least = total / bins / 10.0;
        double used = 0.0, mean = 0.0;
        for (std::size_t b = 0; b < sums.size(); ++b)
            if (counts[b] > 0 && counts[b] >= least) {
                used += counts[b];
                mean += sums[b];
            }
        if (used <= 0) return 0.0;
        mean /= used;
        double squares = 0.0;
        for (std::size_t b = 0; b < sums.size(); ++b)
            if (counts[b] > 0 && counts[b] >= least) squares += counts[b] * std::pow(sums[b] / counts[b] - mean, 2);
        return 100.0 * std::sqrt(squares / used);
    };
    constexpr int kBinsU = 12, kBinsV = 9, kRings = 8;
    result.framePattern = spread(kBinsU * kBinsV, [](float u, float v) {
        return std::min(kBinsV - 1, static_cast<int>(v * kBinsV)) * kBinsU + std::min(kBinsU - 1, static_cast<int>(u * kBinsU));
    });
    result.pattern = spread(kRings, [](float u, float v) {
        const double r = std::hypot(u - 0.5, v - 0.5) / std::sqrt(0.5);
        return std::min(kRings - 1, static_cast<int>(r * kRings));
    });

    // Seams: the step between the mean brightness of the w pixels on either side of a line between
    // neighbouring pixels of two photos, averaged along the seam of each pair of photos; against it
    // the same step over the line 3 w pixels into the first photo's part, parallel to the seam.
    constexpr int w = 6, shift = 3 * w;
    cv::Mat smooth;
    cv::GaussianBlur(logLuminance, smooth, cv::Size(), 1.5);
    struct Seam {
        double across = 0.0, within = 0.0;
        std::size_t acrossCount = 0, withinCount = 0;
    };
    std::map<std::pair<int, int>, Seam> seams;
    const auto visit = [&](int length, int lines, auto at) {
        // The mean over [from, from + w) when all of it comes from `photo`.
        const auto side = [&](int line, int from, int photo, double& mean) {
            if (from < 0 || from + w > length) return false;
            mean = 0.0;
            for (int j = from; j < from + w; ++j) {
                const auto [p, value] = at(line, j);
                if (p != photo) return false;
                mean += value / w;
            }
            return true;
        };
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i + 1 < length; ++i) {
                const int a = at(line, i).first, b = at(line, i + 1).first;
                if (a < 0 || b < 0 || a == b) continue;
                double meanA = 0.0, meanB = 0.0;
                if (!side(line, i - w + 1, a, meanA) || !side(line, i + 1, b, meanB)) continue;
                const double sign = a < b ? 1.0 : -1.0;
                Seam& seam = seams[{std::min(a, b), std::max(a, b)}];
                seam.across += sign * (meanA - meanB);
                ++seam.acrossCount;
                // The same line moved into a's part: towards lower i when a lies before the seam.
                if (side(line, i - shift - w + 1, a, meanA) && side(line, i - shift + 1, a, meanB)) {
                    seam.within += sign * (meanA - meanB);
                    ++seam.withinCount;
                }
            }
    };
    visit(W, H, [&](int row, int col) { return std::pair{photoOf.at<int>(row, col), smooth.at<float>(row, col)}; });
    visit(H, W, [&](int col, int row) { return std::pair{photoOf.at<int>(row, col), smooth.at<float>(row, col)}; });
    std::vector<float> across, within;
    for (const auto& [pair, seam] : seams) {
        if (seam.acrossCount < 30 || seam.withinCount < 30) continue;
        across.push_back(static_cast<float>(std::abs(seam.across / seam.acrossCount)));
        within.push_back(static_cast<float>(std::abs(seam.within / seam.withinCount)));
        result.seamPairs += seam.acrossCount;
        result.withinPairs += seam.withinCount;
    }
    result.seams = across.size();
    result.seamStep = 100.0 * detail::median(across);
    result.withinStep = 100.0 * detail::median(within);
    return result;
}

} // namespace pipeline_test
