/*
 * Rasterises vector geometries into a zone grid with OpenCV and writes the result back as a
 * QImage. The work is done on a separate matrix, in a fixed order: zones, spray points, spray
 * areas, boundaries, obstacles. Later steps override earlier ones, and the boundary step also cuts
 * away whatever was painted outside the field. Outlines are first turned into cells by the shared
 * helpers, then filled or drawn.
 */
#include "targeted_operations/helpers/ZoneGridPainting.h"
#include "targeted_operations/helpers/utils.h"

#include <opencv2/core/mat.hpp>

#include "targeted_operations/TOpsCommon.h"

#include "spatial/Vectorize.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>

namespace tops::helpers {
namespace {

std::vector<cv::Point> toCv(const std::vector<QPoint>& cells)
{
    std::vector<cv::Point> points;
    points.reserve(cells.size());
    for (const QPoint& c : cells)
        points.emplace_back(c.x(), c.y());
    return points;
}

void fillOutline(cv::Mat& m, const std::vector<QPointF>& ring, int value)
{
    std::vector<std::vector<cv::Point>> polygons;
    std::vector<QPoint> cells;
    utils::polygonOutlineCells(ring, cells);
    utils::appendOutline(polygons, toCv(cells));
    if (!polygons.empty())
        cv::fillPoly(m, polygons, cv::Scalar(value), cv::LINE_8);
}

void drawOutline(cv::Mat& m, const std::vector<QPointF>& ring, int value)
{
    std::vector<std::vector<cv::Point>> polygons;
    std::vector<QPoint> cells;
    utils::polygonOutlineCells(ring, cells);
    utils::appendOutline(polygons, toCv(cells));
    if (!polygons.empty())
        cv::polylines(m, polygons, true, cv::Scalar(value), 1, cv::LINE_8);
}

// Builds each polygon in its own mask, so a hole leaves the cells beneath it unchanged instead of
// writing 0 there. With outlinesIncluded the edge cells of the polygon and of its holes are
// painted; without it both stay as they were.
void paintPolygons(cv::Mat& matrix, const std::vector<GridPolygon>& polygons, int value, bool outlinesIncluded)
{
    for (const auto& polygon : polygons) {
        if (polygon.outer.size() < 3)
            continue;
        cv::Mat mask = cv::Mat::zeros(matrix.size(), CV_8U);
        fillOutline(mask, polygon.outer, 1);
        if (!outlinesIncluded)
            drawOutline(mask, polygon.outer, 0);
        for (const auto& hole : polygon.holes)
            fillOutline(mask, hole, 0);
        if (outlinesIncluded)
            for (const auto& hole : polygon.holes)
                drawOutline(mask, hole, 1);
        matrix.setTo(value, mask);
    }
}

} // namespace

void paintGeometries(QImage& image, int n, const GeometryPassInput& input)
{
    // Returns before image is touched, so a grid without cells leaves it as it was.
    if (n <= 0)
        return;
    cv::Mat matrix;
    // An image of another size than the grid would be read out of bounds: it starts cleared too.
    if (image.isNull() || !input.zoneGeometries.empty() || image.width() != n || image.height() != n) {
        matrix = cv::Mat::zeros(n, n, CV_8U);
    } else {
        // The matrix only wraps this temporary's buffer, so it is cloned before `gray` goes out of
        // scope. The stride is passed because QImage rows can be longer than n bytes.
        const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        matrix = cv::Mat(n, n, CV_8U, const_cast<uchar*>(gray.constBits()), static_cast<std::size_t>(gray.bytesPerLine()))
                     .clone();
    }
    for (const auto& [polygon, zone] : input.zoneGeometries)
        paintPolygons(matrix, {polygon}, zone, true);
    for (const QPointF& p : input.sprayPoints) {
        // A cast alone would turn -0.5 into 0 and paint a point outside the grid into column 0;
        // floor gives -1, which the range check drops.
        const int x = static_cast<int>(std::floor(p.x()));
        const int y = static_cast<int>(std::floor(p.y()));
        if (x >= 0 && y >= 0 && x < n && y < n)
            matrix.at<uchar>(y, x) = common::VALID_SPRAY_AREA;
    }
    paintPolygons(matrix, input.sprayAreas, common::VALID_SPRAY_AREA, true);
    if (!input.boundaries.empty()) {
        // The matrix is redrawn as a pure field mask, so the painted values are set aside first
        // and copied back where both are non-zero. Inside the field a kept 3 stays 3 and a kept 0
        // becomes 251; outside it a kept 3 ends as 0.
        const cv::Mat kept = matrix.clone();
        matrix.setTo(0);
        for (const auto& boundary : input.boundaries) {
            if (boundary.outer.size() < 3)
                continue;
            fillOutline(matrix, boundary.outer, common::INNER_BOUNDARY);
            for (const auto& hole : boundary.holes) {
                if (hole.size() < 3)
                    continue;
                fillOutline(matrix, hole, 0);
                // Filling the hole also clears its edge cells; drawing the outline gives them back
                // to the field.
                drawOutline(matrix, hole, common::INNER_BOUNDARY);
            }
        }
        kept.copyTo(matrix, (matrix != 0) & (kept != 0));
    }
    // Runs last, so that obstacles cut into zones and spray areas and the boundary step cannot
    // fill them again.
    paintPolygons(matrix, input.obstacles, common::INVALID_AREA, false);
    QImage result(n, n, QImage::Format_Grayscale8);
    for (int y = 0; y < n; ++y)
        std::memcpy(result.scanLine(y), matrix.ptr(y), static_cast<std::size_t>(n));
    // The caller's pixel format is kept, except that a null image becomes greyscale.
    image = image.isNull() || image.format() == QImage::Format_Grayscale8 ? result : result.convertToFormat(image.format());
}

} // namespace tops::helpers
