/*
 * Converts 8-bit single-channel pictures between QImage and cv::Mat and turns polygon outlines
 * into grid cells. imageToMat() and matToImage() return independent copies, while imageAsMat()
 * lets OpenCV work on the image's own memory. polygonOutlineCells() sends the cells of each edge
 * through appendCell(), which drops immediate repeats.
 */
#include "targeted_operations/helpers/MatConversions.h"

#include "spatial/Vectorize.h"

#include <QDebug>

#include <cmath>

namespace utils {

namespace {
bool isByteImage(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Indexed8 ||
           image.format() == QImage::Format_Alpha8;
}
void appendCell(std::vector<QPoint>& cells, QPoint cell)
{
    // Only the last cell is compared, so an outline that comes back to an earlier cell lists it
    // again.
    if (cells.empty() || cells.back() != cell)
        cells.push_back(cell);
}
} // namespace

cv::Mat imageToMat(const QImage& image, const std::function<bool(uchar)>& filter)
{
    if (image.isNull() || !isByteImage(image))
        return {};
    cv::Mat matrix = cv::Mat::zeros(image.height(), image.width(), CV_8UC1);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* source = image.constScanLine(y);
        uchar* target = matrix.ptr<uchar>(y);
        for (int x = 0; x < image.width(); ++x)
            if (!filter || filter(source[x]))
                target[x] = source[x];
    }
    return matrix;
}

cv::Mat imageAsMat(QImage& image)
{
    if (image.isNull() || !isByteImage(image))
        return {};
    // bits() detaches an image that shares its pixels, so writes through the matrix reach this
    // image and not its copies.
    return cv::Mat(image.height(), image.width(), CV_8UC1, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
}

QImage matToImage(const cv::Mat& matrix, QImage::Format format)
{
    if (matrix.type() != CV_8UC1) {
        qWarning() << "Unimplemented code.";
        return {};
    }
    // The view borrows the matrix's memory, so it is copied before returning; passing the step
    // keeps padded rows aligned.
    const QImage view(matrix.data, matrix.cols, matrix.rows, static_cast<qsizetype>(matrix.step),
                      QImage::Format_Grayscale8);
    QImage copy = view.copy();
    return format == QImage::Format_Grayscale8 ? copy : copy.convertToFormat(format);
}

void polygonOutlineCells(const std::vector<QPointF>& points, std::vector<QPoint>& cells)
{
    if (points.size() == 1) {
        // floor() and not a plain cast, which rounds towards zero: x = -0.5 belongs to cell -1,
        // not 0.
        appendCell(cells, {static_cast<int>(std::floor(points[0].x())), static_cast<int>(std::floor(points[0].y()))});
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& a = points[i];
        // The modulo closes the ring: with 4 points the last segment runs from point 3 to point 0.
        const QPointF& b = points[(i + 1) % points.size()];
        for (const cv::Point& cell : ::helpers::geometry::segmentCells({a.x(), a.y()}, {b.x(), b.y()}))
            appendCell(cells, {cell.x, cell.y});
    }
}

void appendOutline(std::vector<std::vector<cv::Point>>& outlines, std::vector<cv::Point> outline)
{
    if (!outline.empty())
        outlines.push_back(std::move(outline));
}

} // namespace utils
