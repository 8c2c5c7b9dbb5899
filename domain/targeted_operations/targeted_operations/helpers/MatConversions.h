#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>

#include <opencv2/core/mat.hpp>

#include <functional>
#include <vector>

// Moving 8-bit zone grid images between QImage and OpenCV matrices.
namespace utils {

// A new zero-filled 8-bit matrix of the image's size holding the pixels the filter accepts (all
// without filter). An image that is not 8-bit gives an empty matrix.
cv::Mat imageToMat(const QImage& image, const std::function<bool(uchar)>& filter = {});
// A matrix over the image's own pixels (no copy): valid only as long as those pixels are.
cv::Mat imageAsMat(QImage& image);
// A deep copy of an 8-bit single-channel matrix in the given format; other matrices give a null
// image and a warning.
QImage matToImage(const cv::Mat& matrix, QImage::Format format = QImage::Format_Grayscale8);

// Appends to `cells` the integer cells an outline passes through (every cell a segment crosses),
// closed, without repeats of the cell appended last (also against what `cells` already holds).
void polygonOutlineCells(const std::vector<QPointF>& points, std::vector<QPoint>& cells);
// OpenCV's polygon drawing asserts on a contour without points: empty outlines are left out.
void appendOutline(std::vector<std::vector<cv::Point>>& outlines, std::vector<cv::Point> outline);

} // namespace utils
