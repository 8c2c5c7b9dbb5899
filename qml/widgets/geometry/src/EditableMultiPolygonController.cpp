#include "geometrywidgets/EditableMultiPolygonController.h"

#include "kwproject/models/VisualGeometryTypeSettings.h"

PolygonPartHit findPolygonPart(const QList<QGeoPolygon>& polygons, const QGeoCoordinate& point)
{
    for (int p = int(polygons.size()) - 1; p >= 0; --p) {
        const QGeoPolygon& polygon = polygons[p];
        if (polygon.perimeter().size() < 3 || !QGeoPolygon(polygon.perimeter()).contains(point))
            continue;
        for (int h = 0; h < polygon.holesCount(); ++h) {
            const QList<QGeoCoordinate> hole = polygon.holePath(h);
            if (hole.size() >= 3 && QGeoPolygon(hole).contains(point))
                return {p, h};
        }
        return {p, -1};
    }
    return {};
}

EditableMultiPolygonControllerImpl::EditableMultiPolygonControllerImpl(QObject* parent)
    : EditableGeometryItemControllerBaseImpl(parent)
{
    connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableMultiPolygonControllerImpl::onOwnItemChanged);
    connect(this, &EditableMultiPolygonControllerImpl::holeIndexChanged, this,
            [this] { m_validator.holeIndex = m_holeIndex; });
    connect(this, &EditableMultiPolygonControllerImpl::removingSelectedPossibleChanged, this,
            &EditableMultiPolygonControllerImpl::updateEditingTool);
    connect(this, &EditableMultiPolygonControllerImpl::editingHolesChanged, this,
            &EditableMultiPolygonControllerImpl::updateEditingTool);
    connect(this, &EditableGeometryItemControllerBaseImpl::addingSubGeometryChanged, this,
            &EditableMultiPolygonControllerImpl::updateEditingTool);
    connect(this, &EditableMultiPolygonControllerImpl::holeIndexChanged, this,
            &EditableMultiPolygonControllerImpl::updateEditingTool);
}

EditableMultiPolygonControllerImpl::~EditableMultiPolygonControllerImpl()
{
    if (m_registeredWith)
        m_registeredWith->removeListener(this);
}

void EditableMultiPolygonControllerImpl::onOwnItemChanged()
{
    if (m_item) {
        m_editingHoles = false;
        m_addingMode = NotAdding;
        m_validator = {m_polygonIndex, m_holeIndex};
    }
    updateMapItemPickerConnection();
}

void EditableMultiPolygonControllerImpl::selectPoints(int polygonIndex, int holeIndex)
{
    const bool holes = PolygonPartIndexes{polygonIndex, holeIndex}.holeValid(polygons());
    if (holes != m_editingHoles) {
        m_editingHoles = holes;
        emit editingHolesChanged();
    }
    setPolygonIndex(polygonIndex);
    if (holeIndex != m_holeIndex) {
        m_holeIndex = holeIndex;
        emit holeIndexChanged();
    }
    m_validator = {m_polygonIndex, m_holeIndex};
    m_selectionPolygonIndex = m_polygonIndex;
    updateProperties();
}

bool EditableMultiPolygonControllerImpl::selectedHoleValid() const
{
    return m_validator.holeValid(polygons());
}

QGeoPolygon EditableMultiPolygonControllerImpl::selectedGeometry() const
{
    if (m_editingHoles && selectedHoleValid())
        return QGeoPolygon(polygons()[m_validator.polygonIndex].holePath(m_validator.holeIndex));
    return EditableGeometryItemControllerBaseImpl::selectedGeometry();
}

QGeoCoordinate EditableMultiPolygonControllerImpl::anchorCoordinate() const
{
    return highestCoordinate(selectedGeometry().perimeter());
}

bool EditableMultiPolygonControllerImpl::canAccept() const
{
    if (m_addingMode != NotAdding)
        return selectedGeometry().perimeter().size() > 2;
    return m_item && m_item->valid();
}

void EditableMultiPolygonControllerImpl::startAddingSubGeometry(editingToolEnums::ButtonId button)
{
    if (!m_item || m_addingMode != NotAdding)
        return;
    using editingToolEnums::ButtonId;
    if (button == ButtonId::ADD_SUB_POLYGON) {
        m_item->setCompleted(false);
        m_item->addPolygon(QGeoPolygon());
        m_lastAddedPoint = {};
        selectPoints(int(m_item->geoPolygons().size()) - 1, -1);
        m_addingMode = AddingSubPolygon;
    } else if (button == ButtonId::ADD_HOLE) {
        // A hole needs a polygon to go into; without a valid selection nothing starts.
        if (!PolygonPartIndexes{m_polygonIndex, -1}.polygonValid(polygons()))
            return;
        m_item->setCompleted(false);
        m_item->addHole(m_polygonIndex, QGeoPolygon());
        m_lastAddedPoint = {};
        selectPoints(m_polygonIndex, polygons()[m_polygonIndex].holesCount() - 1);
        m_addingMode = AddingHole;
    } else {
        return;
    }
    emit addingSubGeometryChanged();
}

bool EditableMultiPolygonControllerImpl::onClick(application::MapPosition, double zoomLevel, const QGeoCoordinate& point,
                                                 int mouseButton)
{
    (void)zoomLevel;
    if (mouseButton != Qt::LeftButton)
        return false;
    if (!m_item)
        return true;
    if (m_addingMode == AddingSubPolygon || m_addingMode == AddingHole) {
        m_item->addPoint(0, point, m_polygonIndex, m_addingMode == AddingHole ? m_holeIndex : -1);
        m_lastAddedPoint = point;
        return true;
    }
    const PolygonPartHit hit = findPolygonPart(polygons(), point);
    if (hit.polygonIndex != -1)
        selectPoints(hit.polygonIndex, hit.holeIndex);
    return true;
}

bool EditableMultiPolygonControllerImpl::onPositionChanged(double zoomLevel, const QGeoCoordinate& point)
{
    (void)zoomLevel;
    if (!m_item || !m_picker)
        return false;
    if (findPolygonPart(polygons(), point).polygonIndex != -1)
        m_cursorShape = Qt::PointingHandCursor;
    else
        m_cursorShape = m_addingMode != NotAdding ? Qt::CrossCursor : Qt::ArrowCursor;
    if (auto* picker = qobject_cast<MapItemPicker*>(m_picker.data()))
        picker->setCursorShape(m_cursorShape);
    return true;
}

void EditableMultiPolygonControllerImpl::addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    // The map click that the listener already applied may come back from the map item.
    if (m_addingMode != NotAdding && m_lastAddedPoint.isValid() && coordinate == m_lastAddedPoint) {
        m_lastAddedPoint = {};
        return;
    }
    EditableGeometryItemControllerBaseImpl::addPointToSelected(pointIndex, coordinate);
}

void EditableMultiPolygonControllerImpl::acceptEditing()
{
    if (m_addingMode != NotAdding)
        finishAdding();
    else
        emit editGeometryFinished();
}

void EditableMultiPolygonControllerImpl::finishAdding()
{
    if (m_addingMode == NotAdding)
        return;
    if (m_item)
        m_item->setCompleted(true);
    m_addingMode = NotAdding;
    m_lastAddedPoint = {};
    emit addingSubGeometryChanged();
    updateProperties();
}

void EditableMultiPolygonControllerImpl::cancelEditing()
{
    if (m_addingMode == NotAdding) {
        emit editGeometryCanceled();
        return;
    }
    finishAdding();
    removeSelected();
}

void EditableMultiPolygonControllerImpl::removeSelected()
{
    if (!m_item)
        return;
    // Without a valid selected part nothing is removed: the whole geometry is never wiped here.
    const QList<QGeoPolygon> before = polygons();
    const bool hole = m_validator.holeIndex >= 0;
    if (hole ? !m_validator.holeValid(before) : !m_validator.polygonValid(before))
        return;
    {
        const QSignalBlocker blocker(this);
        m_item->removeSubGeometry(m_validator.polygonIndex, hole ? m_validator.holeIndex : -1);
    }
    PolygonPartIndexes next{0, m_holeIndex};
    if (hole) {
        const QList<QGeoPolygon> after = polygons();
        const bool holesLeft = m_validator.polygonValid(after) && after[m_validator.polygonIndex].holesCount() > 0;
        next = {m_validator.polygonIndex, holesLeft ? 0 : -1};
    } else {
        next.holeIndex = -1;
    }
    selectPoints(next.polygonIndex, next.holeIndex);
}

void EditableMultiPolygonControllerImpl::updateMapItemPickerConnection()
{
    auto* picker = qobject_cast<MapItemPicker*>(m_picker.data());
    // A replaced picker must not keep this listener.
    if (m_registeredWith && (m_registeredWith != picker || !m_item)) {
        m_registeredWith->removeListener(this);
        m_registeredWith = nullptr;
    }
    if (!picker || !m_item || m_registeredWith == picker)
        return;
    picker->addListener(this);
    m_registeredWith = picker;
}

void EditableMultiPolygonControllerImpl::updateProperties()
{
    emit removingSelectedPossibleChanged();
    const QList<QGeoPolygon> list = polygons();
    m_settings.setDragableArrowVisible(m_item && list.size() >= 2 && m_addingMode == NotAdding);
    m_settings.setDragableArrowPosition(m_item ? m_item->geoBoundingBox().topLeft() : QGeoCoordinate());
    EditableGeometryItemControllerBaseImpl::updateProperties();
}

void EditableMultiPolygonControllerImpl::updateEditingTool()
{
    EditableGeometryItemControllerBaseImpl::updateEditingTool();
    const bool adding = m_addingMode != NotAdding;
    const int count = int(polygons().size());
    m_settings.setAddingHoleEnabled(!adding && canAccept());
    m_settings.setAddingHoleVisible(m_item && m_item->visualType() != geometry::VisualGeometryType::UNSET &&
                                    VisualGeometryTypeSettings(m_item->visualType()).holesAllowed);
    m_settings.setAddingSubPolygonEnabled(!adding && canAccept());
    m_settings.setMeasurementsVisible(true);
    bool removable = false;
    if (!adding)
        removable = m_editingHoles ? selectedHoleValid() : (subGeometrySelected() && count >= 2);
    m_settings.setRemovingSelectedEnabled(removable);
    m_settings.setRemovingSelectedVisible((m_editingHoles || count > 1) && !adding);
}
