#include "geometrywidgets/EditableMultiPointController.h"

#include "kwproject/services/MapItemPicker.h"

#include <cmath>

EditableMultiPointControllerImpl::EditableMultiPointControllerImpl(QObject* parent)
    : EditableGeometryItemControllerBaseImpl(parent)
{
    clearSelection();
    connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableMultiPointControllerImpl::onItemChanged);
    connect(this, &EditableGeometryItemControllerBaseImpl::selectedGeometryChanged, this,
            &EditableMultiPointControllerImpl::updateEditingTool);
}

void EditableMultiPointControllerImpl::clearSelection()
{
    selectedPointCoordinate = {};
    setPolygonIndex(-1);
}

void EditableMultiPointControllerImpl::onItemChanged()
{
    if (m_points)
        disconnect(m_points, nullptr, this, nullptr);
    m_points = qobject_cast<MultiPointGeometryItem*>(m_item);
    if (!m_points) {
        if (m_picker)
            disconnect(m_picker, nullptr, this, nullptr);
        return;
    }
    // The base chose polygon 0 for a new item; a point set starts with nothing selected.
    clearSelection();
    updateMapItemPickerConnection();
    // The multi-point item's `pointsChanged` is GeometryItem's own signal, so the base's connection
    // of it to `updateProperties` already fires on point changes: there is nothing to forward.
    connect(m_points, &MultiPointGeometryItem::pointSelected, this, [this](std::pair<QGeoCoordinate, int> point) {
        selectedPointCoordinate = point.first;
        setPolygonIndex(point.second);
        updateProperties();
    });
    connect(m_points, &MultiPointGeometryItem::multiPointTreeChanged, this, [this] {
        clearSelection();
        updateProperties();
    });
    connect(m_points, &MultiPointGeometryItem::hoveredChanged, this, [this] {
        if (!m_picker)
            return;
        const Qt::CursorShape shape =
            m_points->isHovered() && !pointJustAdded ? Qt::PointingHandCursor : Qt::CrossCursor;
        if (MapItemPicker* picker = m_picker.data())
            picker->setCursorShape(shape);
        pointJustAdded = false;
    });
    updateProperties();
}

void EditableMultiPointControllerImpl::updateMapItemPickerConnection()
{
    if (!m_picker)
        return;
    disconnect(m_picker, nullptr, this, nullptr);
    MapItemPicker* picker = m_picker.data();
    if (!picker || !m_points)
        return;
    panStartPosition = {};
    connect(picker, &MapItemPicker::clickMap, this, &EditableMultiPointControllerImpl::onClickMap);
    connect(picker, &MapItemPicker::panStarted, this, &EditableMultiPointControllerImpl::onPanStarted);
    connect(picker, &MapItemPicker::panFinished, this, &EditableMultiPointControllerImpl::onPanFinished);
}

void EditableMultiPointControllerImpl::onClickMap(application::MapPosition, int mouseButton, const QGeoCoordinate& point)
{
    if (mouseButton == Qt::LeftButton)
        addPointAt(point);
}

void EditableMultiPointControllerImpl::onPanStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate&)
{
    panStartPosition = mousePositionOnScreen;
}

void EditableMultiPointControllerImpl::onPanFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate)
{
    // A press that barely moved was meant as a click.
    const QPoint moved = mousePositionOnScreen - panStartPosition;
    if (std::hypot(double(moved.x()), double(moved.y())) < 50)
        addPointAt(coordinate);
}

// The base inserts the coordinate as a vertex of the selected polygon: a count annotation being
// drawn (a MULTIPOINT item that is not a multi-point item) then had its clicked points joined into
// one line, and its export and report lost every point but the line. Each coordinate becomes a
// point of its own instead.
void EditableMultiPointControllerImpl::addPointToSelected(int, const QGeoCoordinate& coordinate)
{
    addPointAt(coordinate);
}

void EditableMultiPointControllerImpl::addPointAt(const QGeoCoordinate& point)
{
    // A press off the map's projection gives no coordinate: a NaN point would be stored and written.
    if (!point.isValid())
        return;
    if (m_points) {
        if (m_points->hasPointAt(point))
            return;
        const QSignalBlocker blocker(this);
        m_points->addPointAt(point);
    } else {
        // A plain point set (a count annotation being drawn): one single-vertex polygon per point;
        // appended to one polygon, the points were drawn, exported and reported as a line.
        if (!m_item || m_item->type() != application::GeometryType::MULTIPOINT || m_item->geoPoints().contains(point))
            return;
        QList<QGeoPolygon> polygons = m_item->geoPolygons();
        polygons.append(QGeoPolygon(QList<QGeoCoordinate>{point}));
        const QSignalBlocker blocker(this);
        m_item->setGeoPolygons(polygons);
    }
    clearSelection();
    updateProperties();
    pointJustAdded = true;
}

QGeoCoordinate EditableMultiPointControllerImpl::anchorCoordinate() const
{
    // A plain point set (a count being drawn): the invalid coordinate left its tool bar at the
    // map's corner behind COMPARE, away from the points it edits; the bar stands over the topmost
    // point and moves with the map.
    if (!m_points)
        return m_item ? highestCoordinate(m_item->geoPoints()) : QGeoCoordinate();
    if (single())
        return m_points->firstPoint().first;
    if (polygonIndex() != -1)
        return selectedPointCoordinate;
    return m_points->geoBoundingBox().topRight();
}

void EditableMultiPointControllerImpl::cancelEditing()
{
    if (polygonIndex() != -1 && !single()) {
        clearSelection();
        updateProperties();
        return;
    }
    emit editGeometryCanceled();
}

void EditableMultiPointControllerImpl::removeSelected()
{
    if (!m_points)
        return;
    {
        const QSignalBlocker blocker(this);
        m_points->removePointAt(selectedPointCoordinate, polygonIndex());
    }
    clearSelection();
    updateProperties();
}

void EditableMultiPointControllerImpl::updateEditingTool()
{
    const bool selected = polygonIndex() != -1;
    const bool one = single();
    m_settings.setRemovingOnAcceptButton(selected && !one);
    m_settings.setAcceptButtonEnabled(canAccept());
    m_settings.setMeasurementsVisible(false);
    m_settings.setDragableArrowCentered(false);
    m_settings.setDragableArrowVisible(!one && !selected);
    m_settings.setDragableArrowPosition(m_points ? m_points->geoBoundingBox().topLeft() : QGeoCoordinate());
    m_settings.setColorPickerVisible(!selected || one);
}
