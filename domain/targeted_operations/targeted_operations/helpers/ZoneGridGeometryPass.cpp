#include "targeted_operations/helpers/ZoneGridGeometryPass.h"
#include "targeted_operations/helpers/MatConversions.h"

#include "targeted_operations/TOpsCommon.h"

#include "kwimage/GridDefinition.h"
#include "kwproject/models/GeometryItem.h"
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

QPointF toCell(const QGeoCoordinate& coordinate, const corv::image::GridDefinition& grid)
{
    const auto [x, y] = grid.geoCoordinateToPixel({coordinate.latitude(), coordinate.longitude()});
    return {x, y};
}

std::vector<QPointF> toCells(const QList<QGeoCoordinate>& path, const corv::image::GridDefinition& grid)
{
    std::vector<QPointF> cells;
    cells.reserve(static_cast<std::size_t>(path.size()));
    for (const auto& coordinate : path)
        cells.push_back(toCell(coordinate, grid));
    return cells;
}

GridPolygon toGridPolygon(const QGeoPolygon& polygon, const corv::image::GridDefinition& grid)
{
    GridPolygon result;
    result.outer = toCells(polygon.perimeter(), grid);
    for (int i = 0; i < polygon.holesCount(); ++i)
        result.holes.push_back(toCells(polygon.holePath(i), grid));
    return result;
}

void appendGridPolygons(std::vector<GridPolygon>& target, const QList<QList<QGeoPolygon>>& lists,
                        const corv::image::GridDefinition& grid)
{
    for (const auto& polygons : lists)
        for (const auto& polygon : polygons)
            target.push_back(toGridPolygon(polygon, grid));
}

void appendPolygonLists(QList<QList<QGeoPolygon>>& target, const QList<GeometryItem*>& items)
{
    for (const GeometryItem* item : items)
        if (item)
            target.append(item->geoPolygons());
}

} // namespace

void paintGeometries(QImage& image, int n, const GeometryPassInput& input)
{
    if (n <= 0)
        return;
    cv::Mat matrix;
    // An image of another size than the grid would be read out of bounds: it starts cleared too.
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

ZoneGridGeometryPass::ZoneGridGeometryPass(QImage* zoneGridImage, GridDefinitionPtr gridDefinition)
    : m_zoneGridImage(zoneGridImage)
    , m_gridDefinition(std::move(gridDefinition))
{
}

void ZoneGridGeometryPass::addBoundaries(const QList<GeometryItem*>& items)
{
    appendPolygonLists(m_boundaries, items);
}

void ZoneGridGeometryPass::addObstacles(const QList<GeometryItem*>& items)
{
    appendPolygonLists(m_obstacles, items);
}

void ZoneGridGeometryPass::addSprayAreas(const QList<GeometryItem*>& items)
{
    for (const GeometryItem* item : items) {
        if (!item)
            continue;
        const auto points = item->geoPoints();
        if (item->type() == application::GeometryType::POINT && !points.isEmpty())
            m_sprayPoints.append(points.first());
        if (item->type() == application::GeometryType::MULTIPOINT) {
            m_sprayPoints.append(points);
            continue;
        }
        m_sprayAreas.append(item->geoPolygons());
    }
}

void ZoneGridGeometryPass::setZoneGeometries(const ZoneGeometries& zoneGeometries)
{
    m_zoneGeometries.clear();
    for (const auto& [item, zone] : zoneGeometries)
        if (item)
            m_zoneGeometries.append({item->geoPolygons(), zone});
}

void ZoneGridGeometryPass::paint()
{
    if (!m_zoneGridImage || !m_gridDefinition || !m_gridDefinition->isValid())
        return;
    const auto& grid = *m_gridDefinition;
    GeometryPassInput input;
    for (const auto& [polygons, zone] : m_zoneGeometries)
        for (const auto& polygon : polygons)
            input.zoneGeometries.emplace_back(toGridPolygon(polygon, grid), zone);
    for (const auto& point : m_sprayPoints)
        input.sprayPoints.push_back(toCell(point, grid));
    appendGridPolygons(input.sprayAreas, m_sprayAreas, grid);
    appendGridPolygons(input.boundaries, m_boundaries, grid);
    appendGridPolygons(input.obstacles, m_obstacles, grid);
    paintGeometries(*m_zoneGridImage, grid.numberOfCells(), input);
}

} // namespace tops::helpers
