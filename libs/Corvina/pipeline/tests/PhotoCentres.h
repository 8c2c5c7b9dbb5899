#pragma once

// Where a beach photo's centre lies in an orthomosaic: SIFT on the photo scaled to the
// orthomosaic's pixel size (its own GSD is 1.715 cm: 40.1 m x 6.16 mm / (3.6 mm x 4000 px)) against
// SIFT on an 80 m window of the orthomosaic around the photo's GPS position, Lowe's ratio test and a
// RANSAC homography; the centre mapped through it and the geotransform, in the orthomosaic's
// projected units. Nothing when the window cannot place the photo.
#include <Eigen/Core>
#include <gdal_priv.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pipeline_test {

// A photo as it lies in an orthomosaic: the homography from its pixels to the orthomosaic's pixels
// and its size in pixels.
struct PhotoInMosaic {
    Eigen::Matrix3d toMosaic = Eigen::Matrix3d::Identity();
    int width = 0;
    int height = 0;
};

// Where the photo lies in the orthomosaic, found as above.
// `photoGsd`: metres per photo pixel (the beach photos' 1.715 cm by default); the search window
// reaches `searchMetres` around the GPS position.
inline std::optional<PhotoInMosaic> photoInOrthomosaic(GDALDataset& ortho, const std::string& photo,
                                                       const Eigen::Vector2d& gps, double photoGsd = 0.01715,
                                                       double searchMetres = 40.0)
{
    double t[6];
    if (ortho.GetGeoTransform(t) != CE_None) return std::nullopt;
    const double pixel = t[1];
    const int half = static_cast<int>(searchMetres / pixel);
    const int cx = static_cast<int>((gps.x() - t[0]) / pixel);
    const int cy = static_cast<int>((gps.y() - t[3]) / t[5]);
    const int x0 = std::max(0, cx - half), y0 = std::max(0, cy - half);
    const int w = std::min(ortho.GetRasterXSize(), cx + half) - x0;
    const int h = std::min(ortho.GetRasterYSize(), cy + half) - y0;
    if (w < 100 || h < 100) return std::nullopt;
    // Both at twice the orthomosaic's pixel size: plenty for metre checks, four times faster.
    constexpr int kReduce = 2;
    cv::Mat window(h / kReduce, w / kReduce, CV_8UC1);
    if (ortho.GetRasterBand(2)->RasterIO(GF_Read, x0, y0, w, h, window.data, window.cols, window.rows, GDT_Byte, 0,
                                         0) != CE_None)
        return std::nullopt;
    cv::Mat image = cv::imread(photo, cv::IMREAD_GRAYSCALE);
    if (image.empty()) return std::nullopt;
    PhotoInMosaic placed;
    placed.width = image.cols;
    placed.height = image.rows;
    const double scale = photoGsd / pixel / kReduce;
    cv::resize(image, image, cv::Size(), scale, scale, cv::INTER_AREA);
    const auto sift = cv::SIFT::create(4000);
    std::vector<cv::KeyPoint> kp1, kp2;
    cv::Mat d1, d2;
    sift->detectAndCompute(image, cv::noArray(), kp1, d1);
    sift->detectAndCompute(window, cv::noArray(), kp2, d2);
    if (d1.empty() || d2.empty()) return std::nullopt;
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_L2).knnMatch(d1, d2, knn, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : knn)
        if (m.size() == 2 && m[0].distance < 0.75f * m[1].distance) {
            from.push_back(kp1[m[0].queryIdx].pt);
            to.push_back(kp2[m[0].trainIdx].pt);
        }
    if (from.size() < 20) return std::nullopt;
    cv::Mat inliers;
    const cv::Mat H = cv::findHomography(from, to, cv::RANSAC, 3.0, inliers);
    if (H.empty() || cv::countNonZero(inliers) < 15) return std::nullopt;
    Eigen::Matrix3d reduced;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) reduced(r, c) = H.at<double>(r, c);
    const Eigen::Matrix3d toWindow = Eigen::Vector3d(scale, scale, 1.0).asDiagonal();
    Eigen::Matrix3d fromWindow;
    fromWindow << kReduce, 0, x0, 0, kReduce, y0, 0, 0, 1;
    placed.toMosaic = fromWindow * reduced * toWindow;
    return placed;
}

// The photo's centre in the orthomosaic's projected units; nothing when the window cannot place it.
inline std::optional<Eigen::Vector2d> photoCentreInOrthomosaic(GDALDataset& ortho, const std::string& photo,
                                                               const Eigen::Vector2d& gps, double photoGsd = 0.01715,
                                                               double searchMetres = 40.0)
{
    const auto placed = photoInOrthomosaic(ortho, photo, gps, photoGsd, searchMetres);
    if (!placed) return std::nullopt;
    double t[6];
    ortho.GetGeoTransform(t);
    const Eigen::Vector3d centre = placed->toMosaic * Eigen::Vector3d(placed->width / 2.0, placed->height / 2.0, 1.0);
    return Eigen::Vector2d(t[0] + centre.x() / centre.z() * t[1], t[3] + centre.y() / centre.z() * t[5]);
}

} // namespace pipeline_test
