#include "targeted_operations/helpers/ZoneGridGeometryPass.h"

#include "targeted_operations/TOpsCommon.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <limits>

namespace tops::helpers {
namespace {

void appendCell(std::vector<QPoint>& cells, QPoint cell)
{
    if (cells.empty() || cells.back() != cell)
        cells.push_back(cell);
}

// Every cell the segment a -> b passes through, a's cell first.
void segmentCells(QPointF a, QPointF b, std::vector<QPoint>& cells)
{
    int x = static_cast<int>(std::floor(a.x()));
    int y = static_cast<int>(std::floor(a.y()));
    const int xEnd = static_cast<int>(std::floor(b.x()));
    const int yEnd = static_cast<int>(std::floor(b.y()));
    appendCell(cells, {x, y});
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;
    const double inf = std::numeric_limits<double>::infinity();
    const double tDeltaX = dx != 0 ? std::abs(1.0 / dx) : inf;
    const double tDeltaY = dy != 0 ? std::abs(1.0 / dy) : inf;
    double tMaxX = dx > 0 ? (x + 1 - a.x()) / dx : dx < 0 ? (a.x() - x) / -dx : inf;
    double tMaxY = dy > 0 ? (y + 1 - a.y()) / dy : dy < 0 ? (a.y() - y) / -dy : inf;
    const int steps = std::abs(xEnd - x) + std::abs(yEnd - y);
    for (int i = 0; i < steps; ++i) {
        if (tMaxX < tMaxY) {
            x += stepX;
            tMaxX += tDeltaX;
        } else {
            y += stepY;
            tMaxY += tDeltaY;
        }
        appendCell(cells, {x, y});
    }
}

std::vector<cv::Point> toCv(const std::vector<QPoint>& cells)
{
    std::vector<cv::Point> points;
    points.reserve(cells.size());
    for (const QPoint& c : cells)
        points.emplace_back(c.x(), c.y());
    return points;
}

// OpenCV's polygon drawing asserts on a contour without points: empty outlines are left out.
void appendOutline(std::vector<std::vector<cv::Point>>& outlines, std::vector<cv::Point> outline)
{
    if (!outline.empty())
        outlines.push_back(std::move(outline));
}

void fillOutline(cv::Mat& m, const std::vector<QPointF>& ring, int value)
{
    std::vector<std::vector<cv::Point>> polygons;
    appendOutline(polygons, toCv(polygonOutlineCells(ring)));
    if (!polygons.empty())
        cv::fillPoly(m, polygons, cv::Scalar(value), cv::LINE_8);
}

void drawOutline(cv::Mat& m, const std::vector<QPointF>& ring, int value)
{
    std::vector<std::vector<cv::Point>> polygons;
    appendOutline(polygons, toCv(polygonOutlineCells(ring)));
    if (!polygons.empty())
        cv::polylines(m, polygons, true, cv::Scalar(value), 1, cv::LINE_8);
}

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

std::vector<QPoint> polygonOutlineCells(const std::vector<QPointF>& points)
{
    std::vector<QPoint> cells;
    if (points.size() == 1) {
        cells.emplace_back(static_cast<int>(std::floor(points[0].x())), static_cast<int>(std::floor(points[0].y())));
        return cells;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        segmentCells(points[i], points[(i + 1) % points.size()], cells);
    if (cells.size() > 1 && cells.front() == cells.back())
        cells.pop_back();
    return cells;
}

void paintGeometries(QImage& image, int n, const GeometryPassInput& input)
{
    if (n <= 0)
        return;
    cv::Mat matrix;
    if (image.isNull() || !input.zoneGeometries.empty() || image.width() != n || image.height() != n) {
        matrix = cv::Mat::zeros(n, n, CV_8U);
    } else {
        const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        matrix = cv::Mat(n, n, CV_8U, const_cast<uchar*>(gray.constBits()), static_cast<std::size_t>(gray.bytesPerLine()))
                     .clone();
    }
    for (const auto& [polygon, zone] : input.zoneGeometries)
        paintPolygons(matrix, {polygon}, zone, true);
    for (const QPointF& p : input.sprayPoints) {
        const int x = static_cast<int>(std::floor(p.x()));
        const int y = static_cast<int>(std::floor(p.y()));
        if (x >= 0 && y >= 0 && x < n && y < n)
            matrix.at<uchar>(y, x) = common::VALID_SPRAY_AREA;
    }
    paintPolygons(matrix, input.sprayAreas, common::VALID_SPRAY_AREA, true);
    if (!input.boundaries.empty()) {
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
                drawOutline(matrix, hole, common::INNER_BOUNDARY);
            }
        }
        kept.copyTo(matrix, (matrix != 0) & (kept != 0));
    }
    paintPolygons(matrix, input.obstacles, common::INVALID_AREA, false);
    QImage result(n, n, QImage::Format_Grayscale8);
    for (int y = 0; y < n; ++y)
        std::memcpy(result.scanLine(y), matrix.ptr(y), static_cast<std::size_t>(n));
    image = image.isNull() || image.format() == QImage::Format_Grayscale8 ? result : result.convertToFormat(image.format());
}

} // namespace tops::helpers
