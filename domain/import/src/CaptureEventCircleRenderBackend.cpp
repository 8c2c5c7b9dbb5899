/*
 * Places the capture events of a scan report on the map as pixel offsets from a common origin, and
 * lets the user pick one event or enclose several in a polygon. A new report passes through
 * initializeEvents and onViewport, which fix the origin, and then recompute, which a zoom change
 * also calls directly. States and centres are indexed like the report's captures, so an index
 * found on the map leads straight to the image paths. Selection and highlight are dropped with
 * each new report because they refer to the old one.
 */
#include "import/CaptureEventCircleRenderBackend.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "import/DatasetChecks.h"
#include "kwmap/MapService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGeoRectangle>
#include <QPolygonF>

#include <cmath>
#include <limits>

namespace {

// The bound is the smallest normal double, about 2.2e-308, so in practice only an exact zero
// passes; a coordinate of 0.000001 does not.
bool nearZero(double value) { return std::abs(value) <= std::numeric_limits<double>::min(); }

QGeoCoordinate positionOf(const corv::pipeline::DatasetReport::CaptureData& capture)
{
    // A capture without a position still needs a centre, or the centres would no longer line up
    // with the captures by index.
    if (std::isnan(capture.latitude) || std::isnan(capture.longitude))
        return QGeoCoordinate(0.0, 0.0);
    return QGeoCoordinate(capture.latitude, capture.longitude);
}

} // namespace

CaptureEventCircleRenderBackend::CaptureEventCircleRenderBackend(MapService* mapService, QObject* parent)
    : QObject(parent), m_mapService(mapService)
{
    qRegisterMetaType<CaptureEventSelectedCircle>("CaptureEventSelectedCircle");
    if (m_mapService)
        connect(m_mapService, &MapService::mapZoomLevelChanged, this,
                [this](application::MapPosition, const QGeoShape&, const QGeoCoordinate&, double zoom) { recompute(zoom); });
}

CaptureEventCircleRenderBackend::CircleState CaptureEventCircleRenderBackend::stateOf(const corv::pipeline::DatasetReport::CaptureData& capture)
{
    // The location is judged before the altitude, so a capture lacking both is reported as
    // INVALID_LOCATION. Both coordinates must be zero to be refused: latitude 0 with longitude 12
    // is a valid place on the equator.
    if (std::isnan(capture.latitude) || std::isnan(capture.longitude) ||
        (nearZero(capture.latitude) && nearZero(capture.longitude)))
        return CircleState::INVALID_LOCATION;
    if (std::isnan(capture.altitude))
        return CircleState::ALTITUDE_NAN;
    return CircleState::NONE;
}

QPoint CaptureEventCircleRenderBackend::offset(const QGeoCoordinate& coordinate) const
{
    // Poles have no Web-Mercator position: such an event lands far outside any view.
    if (std::abs(coordinate.latitude()) >= 90.0)
        return QPoint(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
    // The world is 2^(zoom + 8) pixels wide: 256 at zoom 0, 1024 at zoom 2. The result depends on
    // m_origin and m_zoomLevel, so offsets taken before either changed cannot be compared with
    // later ones.
    const auto [x, y] = helpers::coordinates::pixelOffset(helpers::coordinates::toMercator(helpers::coordinates::toPoint(m_origin)),
                                                          std::exp2(m_zoomLevel + 8.0),
                                                          {coordinate.latitude(), coordinate.longitude()});
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

void CaptureEventCircleRenderBackend::setDatasetReport(const corv::pipeline::DatasetReport* report)
{
    // Only the pointer is kept: the report must outlive its use here, or be replaced by another
    // call first. Null empties the display.
    m_report = report;
    initializeEvents();
}

void CaptureEventCircleRenderBackend::initializeEvents()
{
    // Decided before onViewport resizes the centres. A later report keeps the origin and the
    // user's map view; only a first one, or one after a reset, sets them anew.
    const bool first = m_centres.empty() || !m_origin.isValid();
    clearSelectedEvent();
    clearHighlight();
    if (m_mapService)
        m_mapService->withViewport(application::MapPosition::LEFT, this,
                                   [this, first](const QGeoShape&, QSize, const QGeoCoordinate&, double zoom) {
                                       onViewport(zoom, first);
                                   });
    else
        onViewport(m_zoomLevel, first);
}

void CaptureEventCircleRenderBackend::onViewport(double zoomLevel, bool first)
{
    if (!m_report || m_report->captures.empty()) {
        reset();
        return;
    }
    const auto& captures = m_report->captures;
    m_states.resize(captures.size());
    QGeoRectangle bounds;
    for (size_t i = 0; i < captures.size(); ++i) {
        m_states[i] = stateOf(captures[i]);
        // Captures with a missing position or altitude are left out, so an event at 0, 0 cannot
        // drag the origin away from the flight.
        if (first && m_states[i] == CircleState::NONE)
            helpers::coordinates::extendBoundingRectangle(
                bounds, QGeoCoordinate(captures[i].latitude, captures[i].longitude, captures[i].altitude));
    }
    // Sized before recompute even when no origin can be found: with three captures lacking a
    // position, the origin stays invalid, and these three centres are what makes recompute take
    // its clearing branch.
    m_centres.resize(captures.size());
    if (first) {
        const QGeoCoordinate origin = bounds.isValid() ? bounds.center() : QGeoCoordinate();
        if (origin != m_origin) {
            m_origin = origin;
            emit originChanged();
        }
    }
    recompute(zoomLevel);
    if (first && bounds.isValid() && m_mapService) {
        helpers::coordinates::expandGeoRectangle(bounds, 20.0);
        // Kept clear of the sidebars: without the margins the events shown can lie under the
        // sidebar that covers the map's left part, out of the user's sight.
        m_mapService->moveMapToBounds(application::MapPosition::LEFT, bounds, true);
    }
}

void CaptureEventCircleRenderBackend::recompute(double zoomLevel)
{
    if (m_report && !m_report->captures.empty() && m_origin.isValid()) {
        // Must be set before the loop, since offset() reads it.
        m_zoomLevel = zoomLevel;
        const auto& captures = m_report->captures;
        m_centres.resize(captures.size());
        for (size_t i = 0; i < captures.size(); ++i)
            m_centres[i] = offset(positionOf(captures[i]));
        emit circlesChanged();
        // The polygon's geographic vertices stay as they are; only their pixels depend on the zoom
        // and are rebuilt in the same order.
        m_highlightPixels.clear();
        for (const QGeoCoordinate& vertex : m_highlight.perimeter())
            m_highlightPixels.append(helpers::coordinates::pixelPosition(m_zoomLevel, m_origin, vertex));
        emit highlightPolygonChanged();
    } else if (!m_centres.empty()) {
        clearSelectedEvent();
        clearHighlight();
        reset();
    }
}

void CaptureEventCircleRenderBackend::reset()
{
    // An invalid origin also makes the next report count as a first one, so the map is centred
    // again.
    if (m_origin.isValid()) {
        m_origin = QGeoCoordinate();
        emit originChanged();
    }
    m_centres.clear();
    m_states.clear();
    emit circlesChanged();
}

void CaptureEventCircleRenderBackend::clearSelectedEvent()
{
    // Index -1 means nothing is selected; returning here avoids a signal without a change.
    if (m_selected.index == -1)
        return;
    m_selected = CaptureEventSelectedCircle();
    emit selectedEventChanged();
}

int CaptureEventCircleRenderBackend::eventAt(const QGeoCoordinate& position) const
{
    if (!m_origin.isValid() || m_centres.empty() || !position.isValid())
        return -1;
    const QPoint p = offset(position);
    for (size_t i = 0; i < m_centres.size(); ++i) {
        const float dx = float(m_centres[i].x() - p.x());
        const float dy = float(m_centres[i].y() - p.y());
        // The hit radius is 8 pixels at any zoom: a distance of (6, 5) is about 7.8 and hits, (6,
        // 6) is about 8.5 and misses. Where circles overlap, the lowest index wins, not the
        // nearest centre.
        if (std::sqrt(dx * dx + dy * dy) <= 8.0f)
            return int(i);
    }
    return -1;
}

bool CaptureEventCircleRenderBackend::selectEvent(const QGeoCoordinate& position)
{
    if (!m_origin.isValid() || m_centres.empty())
        return false;
    const int found = eventAt(position);
    if (found >= 0)
        return select(found);
    // A click beside all events removes the current selection.
    select(-1);
    return false;
}

bool CaptureEventCircleRenderBackend::select(int index)
{
    if (!m_report || index < 0 || index >= int(m_report->captures.size())) {
        clearSelectedEvent();
        return false;
    }
    const auto& capture = m_report->captures[size_t(index)];
    CaptureEventSelectedCircle selected;
    switch (stateOf(capture)) {
    case CircleState::ALTITUDE_NAN:
        selected.errorReason = QCoreApplication::translate("CaptureEventCircleRenderBackend", "Invalid altitude");
        break;
    case CircleState::INVALID_LOCATION:
        selected.errorReason = QCoreApplication::translate("CaptureEventCircleRenderBackend", "Invalid location");
        break;
    default:
        break;
    }
    QStringList names;
    for (const std::string& path : capture.imagePaths())
        names.append(QFileInfo(QString::fromStdString(path)).fileName());
    selected.fileNames = names.join('\n');
    selected.index = index;
    // A NaN altitude is harmless to the position: Qt then treats the coordinate as
    // two-dimensional.
    selected.coordinate = std::isnan(capture.latitude) || std::isnan(capture.longitude)
                              ? QGeoCoordinate(0.0, 0.0)
                              : QGeoCoordinate(capture.latitude, capture.longitude, capture.altitude);
    m_selected = selected;
    emit selectedEventChanged();
    return true;
}

void CaptureEventCircleRenderBackend::setHighlightPreview(const QGeoCoordinate& coordinate)
{
    if (!m_origin.isValid() || !coordinate.isValid())
        return;
    QList<QGeoCoordinate> perimeter = m_highlight.perimeter();
    // The last vertex is the one that follows the pointer, so from two vertices on it is replaced
    // instead of added to. The pixel list below is changed the same way to stay parallel to the
    // perimeter.
    if (perimeter.size() > 1)
        perimeter.last() = coordinate;
    else
        perimeter.append(coordinate);
    m_highlight.setPerimeter(perimeter);
    emit highlightGeoPolygonChanged();
    const QPointF point(offset(coordinate));
    if (m_highlightPixels.size() > 1)
        m_highlightPixels.last() = point;
    else
        m_highlightPixels.append(point);
    emit highlightPolygonChanged();
}

void CaptureEventCircleRenderBackend::appendHighlight(const QGeoCoordinate& coordinate)
{
    if (!m_origin.isValid() || !coordinate.isValid())
        return;
    QList<QGeoCoordinate> perimeter = m_highlight.perimeter();
    // A fixed vertex goes in before the moving last one: with A fixed and B as preview, appending
    // C gives A, C, B, and the next preview replaces B.
    perimeter.insert(perimeter.size() >= 2 ? perimeter.size() - 1 : 0, coordinate);
    m_highlight.setPerimeter(perimeter);
    emit highlightGeoPolygonChanged();
    const QPointF point(offset(coordinate));
    m_highlightPixels.insert(m_highlightPixels.size() >= 2 ? m_highlightPixels.size() - 1 : 0, point);
    emit highlightPolygonChanged();
}

void CaptureEventCircleRenderBackend::clearHighlight()
{
    // The two lists are checked separately, so each signal is sent only when its own list changed.
    if (!m_highlight.perimeter().isEmpty()) {
        m_highlight.setPerimeter({});
        emit highlightGeoPolygonChanged();
    }
    if (!m_highlightPixels.isEmpty()) {
        m_highlightPixels.clear();
        emit highlightPolygonChanged();
    }
}

bool CaptureEventCircleRenderBackend::isInsideHighlight(int index) const
{
    // Fewer than three points enclose no area.
    if (m_highlightPixels.size() <= 2 || index < 0 || index >= int(m_centres.size()))
        return false;
    // Tested in pixels, so the centres and the polygon must come from the same zoom and origin.
    // With the odd-even rule, a region that a self-crossing outline encloses twice counts as
    // outside.
    return QPolygonF(m_highlightPixels).containsPoint(QPointF(m_centres[size_t(index)]), Qt::OddEvenFill);
}

QStringList CaptureEventCircleRenderBackend::highlightedCaptureEventPaths() const
{
    QStringList paths;
    if (!m_report || m_highlightPixels.size() <= 2)
        return paths;
    // Bounded by both sizes, since the centres follow a new report only once onViewport has run.
    for (size_t i = 0; i < m_report->captures.size() && i < m_centres.size(); ++i)
        if (isInsideHighlight(int(i)))
            paths += import::checks::imagePaths(m_report->captures[i]);
    return paths;
}

QStringList CaptureEventCircleRenderBackend::selectedCaptureEventPaths() const
{
    if (!m_report || m_selected.index < 0 || m_selected.index >= int(m_report->captures.size()))
        return {};
    return import::checks::imagePaths(m_report->captures[size_t(m_selected.index)]);
}
