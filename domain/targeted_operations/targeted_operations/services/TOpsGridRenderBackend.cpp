#include "targeted_operations/services/TOpsGridRenderBackend.h"

#include "kwmap/MapService.h"

#include <algorithm>
#include <cmath>

namespace tops::services {

TOpsGridRenderBackend::TOpsGridRenderBackend(MapService* mapService, application::MapPosition mapPosition,
                                             std::shared_ptr<const corv::image::GridDefinition> grid, QObject* parent)
    : corv::image::GridRenderBackend(std::move(grid), parent), m_mapPosition(mapPosition)
{
    updateGridOnMapChanges(mapService);
    for (auto signal : {&GridRenderBackend::gridFullInViewChanged, &GridRenderBackend::cellSizeInPixelsChanged,
                        &GridRenderBackend::mostTopLeftVisibleGridPixelChanged,
                        &GridRenderBackend::mostBottomRightVisibleGridPixelChanged})
        connect(this, signal, this, &TOpsGridRenderBackend::updateClipValues);
    updateClipValues();
}

TOpsGridRenderBackend::TOpsGridRenderBackend(std::shared_ptr<const corv::image::GridDefinition> grid,
                                             const QGeoShape& visibleRegion, const QGeoCoordinate& center,
                                             double zoomLevel, QObject* parent)
    : corv::image::GridRenderBackend(std::move(grid), visibleRegion, center, zoomLevel, parent)
{
}

void TOpsGridRenderBackend::updateGridOnMapChanges(MapService* mapService)
{
    if (!mapService)
        return;
    const auto follow = [this](application::MapPosition map, const QGeoShape& region, const QGeoCoordinate& center,
                               double zoom) {
        if (map == m_mapPosition)
            onMapVisibleRegionChanged(map, region, center, zoom);
    };
    connect(mapService, &MapService::mapZoomLevelChanged, this, follow);
    connect(mapService, &MapService::mapCenterChanged, this, follow);
    connect(mapService, &MapService::mapWidthChanged, this, follow);
    connect(mapService, &MapService::mapHeightChanged, this, follow);
    mapService->withViewport(m_mapPosition, this,
                             [this](const QGeoShape& region, QSize, const QGeoCoordinate& center, double zoom) {
                                 onMapVisibleRegionChanged(application::MapPosition::INVALID, region, center, zoom);
                             });
}

TOpsGridRenderBackend::Clip TOpsGridRenderBackend::computeClip(QSize cells, QSizeF c, bool fullInView, QPoint topLeft,
                                                               QPoint bottomRight)
{
    Clip clip;
    if (fullInView) {
        clip.start = {0, 0};
        clip.end = {cells.width() - 1, cells.height() - 1};
        clip.visibleCells = cells;
    } else {
        const auto axis = [](int count, double cell, int first, int last, int& from, int& to) {
            const double a = cell > 0.0 ? std::trunc(first / cell) : 0.0;
            const double b = cell > 0.0 ? std::trunc(last / cell) : 0.0;
            from = std::max(0, static_cast<int>(100.0 * std::floor(a / 100.0)));
            to = std::min(count - 1, static_cast<int>(100.0 * std::ceil(b / 100.0)));
        };
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        axis(cells.width(), c.width(), topLeft.x(), bottomRight.x(), x0, x1);
        axis(cells.height(), c.height(), topLeft.y(), bottomRight.y(), y0, y1);
        clip.start = {x0, y0};
        clip.end = {x1, y1};
        clip.visibleCells = {x1 - x0 + 1, y1 - y0 + 1};
    }
    const auto ratio = [](double cell) { return std::min(1.0, std::ceil(100.0 * cell) / 100.0); };
    // Visible cells take at least a pixel each way: zoomed far out the product truncates to 0, and
    // the image provider answers a size of 0 with the whole window at one pixel per cell (up to
    // 10,240 x 10,240 pixels for a grid that covers a few screen pixels).
    const auto pixels = [](int cells, double cell) {
        return cells > 0 ? std::max(1, static_cast<int>(std::trunc(cells * cell))) : 0;
    };
    clip.imageSize = QSize(pixels(clip.visibleCells.width(), ratio(c.width())),
                           pixels(clip.visibleCells.height(), ratio(c.height())));
    return clip;
}

void TOpsGridRenderBackend::updateClipValues()
{
    const Clip clip = computeClip(numberOfGridCells(), cellSizeInPixels(), gridFullInView(),
                                  mostTopLeftVisibleGridPixel(), mostBottomRightVisibleGridPixel());
    const bool changed = clip.start != m_clipStart || clip.end != m_clipEnd || clip.imageSize != m_gridImageSize ||
                         clip.visibleCells != m_numberOfVisibleGridCells;
    m_clipStart = clip.start;
    m_clipEnd = clip.end;
    m_gridImageSize = clip.imageSize;
    m_numberOfVisibleGridCells = clip.visibleCells;
    if (changed)
        emit clipValuesChanged();
}

void TOpsGridRenderBackend::setClipStart(const QPoint& value)
{
    if (m_clipStart == value)
        return;
    m_clipStart = value;
    emit clipValuesChanged();
}

void TOpsGridRenderBackend::setClipEnd(const QPoint& value)
{
    if (m_clipEnd == value)
        return;
    m_clipEnd = value;
    emit clipValuesChanged();
}

void TOpsGridRenderBackend::setGridImageSize(const QSize& value)
{
    if (m_gridImageSize == value)
        return;
    m_gridImageSize = value;
    emit clipValuesChanged();
}

void TOpsGridRenderBackend::setNumberOfVisibleGridCells(const QSize& value)
{
    if (m_numberOfVisibleGridCells == value)
        return;
    m_numberOfVisibleGridCells = value;
    emit clipValuesChanged();
}

QString TOpsGridRenderBackend::getVisibleImageUrl(const QString& url) const
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
        .arg(url)
        .arg(m_clipStart.x())
        .arg(m_clipStart.y())
        .arg(m_clipEnd.x())
        .arg(m_clipEnd.y())
        .arg(m_gridImageSize.width())
        .arg(m_gridImageSize.height());
}

} // namespace tops::services
