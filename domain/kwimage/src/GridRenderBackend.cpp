/*
 * Keeps the overlay grid aligned with the map view: it turns the grid definition and the view's
 * centre, zoom and corners into a matrix that places grid-plane pixels on the screen. Each new
 * grid or map change is stored first and then goes through one recalculation, which needs both a
 * usable grid and a valid centre and otherwise leaves the published values alone. The
 * recalculation also tells whether the whole grid is in view and which part of it is visible.
 * Screen positions here are pixel offsets from the map centre.
 */
#include "kwimage/GridRenderBackend.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "image/HomographyFit.h"
#include "utils/Log.h"

#include <Eigen/Dense>

#include <array>
#include <tuple>

#include <cmath>

namespace corv::image {
namespace {

// Takes the difference to the centre before scaling and rounds it to whole screen pixels, so the
// centre itself lands on (0, 0) and an offset of 12.4 becomes 12.
Eigen::Vector2d screenOffset(const coordinates::LatLng& position, const helpers::coordinates::MercatorPoint& centre,
                             double zoom)
{
    const auto m = helpers::coordinates::toMercator(position);
    const double s = helpers::coordinates::scaleForZoom(zoom);
    return {std::round((m.x - centre.x) * s), std::round((m.y - centre.y) * s)};
}

} // namespace

GridRenderBackend::GridRenderBackend(std::shared_ptr<const GridDefinition> grid, const QGeoShape& mapVisibleRegion,
                                     const QGeoCoordinate& center, double zoomLevel, QObject* parent)
    : QObject(parent)
{
    // The grid has to be in place before the map change is handled, because that call computes the
    // transform and gives up while no grid is held.
    takeGrid(std::move(grid));
    onMapVisibleRegionChanged(application::MapPosition::INVALID, mapVisibleRegion, center, zoomLevel);
}

GridRenderBackend::GridRenderBackend(std::shared_ptr<const GridDefinition> grid, QObject* parent) : QObject(parent)
{
    takeGrid(std::move(grid));
}

void GridRenderBackend::takeGrid(std::shared_ptr<const GridDefinition> grid)
{
    m_grid = std::move(grid);
    // A null grid is accepted and reported as 0 by 0 cells.
    const int n = m_grid ? m_grid->numberOfCells() : 0;
    m_numberOfGridCells = QSize(n, n);
    emit numberOfGridCellsChanged();
}

void GridRenderBackend::setGridDefinition(std::shared_ptr<const GridDefinition> grid)
{
    takeGrid(std::move(grid));
    // Without a usable grid this returns early, so the previous matrix and cell size stay
    // published while the cell count has already changed.
    updateGridTransform();
}

void GridRenderBackend::onMapVisibleRegionChanged(application::MapPosition, const QGeoShape& mapVisibleRegion,
                                                  const QGeoCoordinate& center, double zoomLevel)
{
    // An invalid centre rejects the whole update: centre, zoom and region keep their earlier
    // values together, so they never describe different views.
    if (!center.isValid()) {
        CORV_LOG(log::Error) << "GridRenderBackend: map center is invalid.";
        return;
    }
    m_center = center;
    m_zoomLevel = zoomLevel;
    m_visibleRegion = mapVisibleRegion.boundingGeoRectangle();
    updateGridTransform();
}

void GridRenderBackend::setGridFullInView(bool value)
{
    if (value == m_gridFullInView)
        return;
    m_gridFullInView = value;
    emit gridFullInViewChanged();
}

void GridRenderBackend::setMostTopLeftVisibleGridPixel(const QPoint& point)
{
    if (point == m_mostTopLeftVisibleGridPixel)
        return;
    m_mostTopLeftVisibleGridPixel = point;
    emit mostTopLeftVisibleGridPixelChanged();
}

void GridRenderBackend::setMostBottomRightVisibleGridPixel(const QPoint& point)
{
    if (point == m_mostBottomRightVisibleGridPixel)
        return;
    m_mostBottomRightVisibleGridPixel = point;
    emit mostBottomRightVisibleGridPixelChanged();
}

void GridRenderBackend::updateGridTransform()
{
    // Nothing to place before the first map change (no centre) or without a usable grid (no cells
    // to divide by).
    if (!m_grid || !m_center.isValid() || !m_grid->isValid())
        return;
    const double n = m_grid->numberOfCells();
    const auto centre = helpers::coordinates::toMercator(helpers::coordinates::toPoint(m_center));
    const auto offsetOf = [&](double x, double y) {
        return screenOffset(m_grid->pixelToGeoCoordinate(x, y), centre, m_zoomLevel);
    };
    // The four grid corners on screen, named by column and row: sn0 is the far end of the first
    // row, s0n the far end of the first column.
    const Eigen::Vector2d s00 = offsetOf(0, 0), sn0 = offsetOf(n, 0), s0n = offsetOf(0, n), snn = offsetOf(n, n);
    // Length of a grid edge on screen divided by the cell count. With 4 cells and an edge from
    // (-100, 0) to (300, 0), a cell is 400 / 4 = 100 pixels wide. Taking the norm keeps this right
    // for a rotated grid.
    const double cellWidth = (sn0 - s00).norm() / n;
    const double cellHeight = (s0n - s00).norm() / n;

    const std::array<QGeoCoordinate, 4> corners = {m_visibleRegion.topLeft(), m_visibleRegion.topRight(),
                                                   m_visibleRegion.bottomLeft(), m_visibleRegion.bottomRight()};
    std::array<Eigen::Vector2d, 4> g, v;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto position = helpers::coordinates::toPoint(corners[i]);
        // A corner of the view the grid's coordinate system cannot take (the map far out, or on
        // its way to the grid) leaves the transform of the last view the grid could follow; the
        // conversion's error escaping this slot would end the program.
        double gx = 0.0, gy = 0.0;
        try {
            std::tie(gx, gy) = m_grid->geoCoordinateToPixel(position);
        } catch (const std::exception&) {
            return;
        }
        // geoCoordinateToPixel counts in cells, so the cell size turns its result into grid-plane
        // pixels: column 2.5 at 100 pixels per cell becomes 250.
        g[i] = {gx * cellWidth, gy * cellHeight};
        v[i] = screenOffset(position, centre, m_zoomLevel);
    }
    // The comparisons are strict: a grid corner lying exactly on the edge of the view counts as
    // not fully in view.
    const bool fullInView = s00.x() > v[0].x() && s00.y() > v[0].y() && snn.x() < v[3].x() && snn.y() < v[3].y();
    const double width = n * cellWidth, height = n * cellHeight;

    // A fully visible grid is fitted through its own four corners. Otherwise the corners of the
    // view are used, so the fit rests on points at the edge of what is shown.
    std::vector<HomographyPointPair> pairs;
    if (fullInView)
        pairs = {{{0, 0}, s00}, {{width, 0}, sn0}, {{0, height}, s0n}, {{width, height}, snn}};
    else
        for (std::size_t i = 0; i < 4; ++i)
            pairs.push_back({g[i], v[i]});
    Eigen::Matrix3d h = Eigen::Matrix3d::Identity();
    if (!estimateHomography(pairs, h))
        h = Eigen::Matrix3d::Identity();
    // Corners that coincide or fall on one line can give a non-finite or singular fit: the overlay
    // keeps the transform of the last view it could follow instead of drawing through it.
    if (!h.allFinite() || !(std::abs(h.determinant()) > 1e-12))
        return;
    const auto f = [](double x) { return static_cast<float>(x); };
    // Cell size and matrix are both stored before either signal goes out, so a directly connected
    // slot reads a matching pair.
    m_cellSizeInPixels = QSizeF(cellWidth, cellHeight);
    // The 3 by 3 matrix is spread over a 4 by 4 one that ignores z and outputs z as 0. Its last
    // row goes into the w row, where the division by w gives the perspective.
    m_transformationMatrix = QMatrix4x4(f(h(0, 0)), f(h(0, 1)), 0, f(h(0, 2)), f(h(1, 0)), f(h(1, 1)), 0, f(h(1, 2)),
                                        0, 0, 0, 0, f(h(2, 0)), f(h(2, 1)), 0, f(h(2, 2)));
    emit transformationMatrixChanged();
    emit cellSizeInPixelsChanged();
    setGridFullInView(fullInView);

    if (fullInView) {
        setMostTopLeftVisibleGridPixel({0, 0});
        setMostBottomRightVisibleGridPixel(
            {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))});
        return;
    }
    // NaN positions fall back to the grid's own edges.
    const auto atLeastZero = [](double x) { return std::isnan(x) ? 0.0 : std::max(x, 0.0); };
    const auto atMost = [](double x, double limit) { return std::isnan(x) ? limit : std::min(x, limit); };
    // The range is widened to whole pixels, down at the left and top, up at the right and bottom,
    // so partly visible pixels stay included. View corners at x = 37.6 and 41.2 on the left give
    // 37, and a negative position gives 0.
    const double left = std::floor(atLeastZero(std::min(g[0].x(), g[2].x())));
    const double top = std::floor(atLeastZero(std::min(g[0].y(), g[1].y())));
    const double right = std::ceil(atMost(std::max(g[1].x(), g[3].x()), width));
    const double bottom = std::ceil(atMost(std::max(g[2].y(), g[3].y()), height));
    setMostTopLeftVisibleGridPixel({static_cast<int>(left), static_cast<int>(top)});
    setMostBottomRightVisibleGridPixel({static_cast<int>(right), static_cast<int>(bottom)});
}

} // namespace corv::image
