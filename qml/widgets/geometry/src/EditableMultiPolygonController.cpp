/*
 * Lets a user select, draw and remove the polygons and holes of one geometry item by clicking on
 * the map. The selection is a polygon index and a hole index, where hole index -1 means the
 * polygon itself; selectPoints changes both and then refreshes the validator and the tool bar.
 * While addingMode is not NotAdding, map clicks add points to the part being drawn instead of
 * selecting. Hit tests go through a search index built from the item, which has to be rebuilt
 * whenever parts are removed. Most state changes reach the tool bar through signals that the
 * constructor connects to updateEditingTool.
 */
#include "geometrywidgets/EditableMultiPolygonController.h"

#include "kwproject/models/VisualGeometryTypeSettings.h"

EditableMultiPolygonControllerImpl::EditableMultiPolygonControllerImpl(QObject* parent)
    : EditableGeometryItemControllerBaseImpl(parent)
{
    connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableMultiPolygonControllerImpl::onItemChanged);
    connect(this, &EditableMultiPolygonControllerImpl::holeIndexChanged, this,
            [this] {
                if (m_validator)
                    m_validator->setHoleIndex(m_holeIndex);
            });
    // updateProperties emits this signal, so each call of it also refreshes the tool bar.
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

void EditableMultiPolygonControllerImpl::onItemChanged()
{
    // The lambda below belongs to the previous item; left connected, changes in that item would
    // still rebuild the search of the new one.
    disconnect(m_itemShapeConnection);
    if (m_item) {
        editingHoles = false;
        addingMode = NotAdding;
        rebuildValidator();
        // A removed polygon or hole renumbers the ones after it; the index never renumbers itself.
        m_itemShapeConnection = connect(m_item, &EditableGeometryItem::polygonChanged, this,
                                        [this](const QGeoPolygon&, const QGeoPolygon& newShape, int, int) {
                                            // An empty new shape marks a removal here.
                                            // removeSelected blocks this object's signals while it
                                            // removes a part and rebuilds the search itself
                                            // afterwards, so the check avoids doing the work
                                            // twice.
                                            if (newShape.perimeter().isEmpty() && !signalsBlocked())
                                                rebuildSearch();
                                        });
    }
    // Also runs without an item: the old index is then dropped and none is built.
    rebuildSearch();
    updateMapItemPickerConnection();
}

void EditableMultiPolygonControllerImpl::rebuildSearch()
{
    m_search.reset();
    if (!m_item)
        return;
    m_search = std::make_unique<core::helpers::PolygonSearchHelper>(m_item);
    m_search->init();
}

void EditableMultiPolygonControllerImpl::selectPoints(int polygonIndex, int holeIndex)
{
    // An index pair that names no existing hole counts as polygon editing, so (2, -1) turns hole
    // editing off.
    const bool holes =
        m_item && core::helpers::PolygonsIndexValidator(&m_item->geoPolygons(), polygonIndex, holeIndex).isHoleIndexValid();
    if (holes != editingHoles) {
        editingHoles = holes;
        emit editingHolesChanged();
    }
    setPolygonIndex(polygonIndex);
    if (holeIndex != m_holeIndex) {
        m_holeIndex = holeIndex;
        emit holeIndexChanged();
    }
    // Slots of the signals above may have run with the validator of the old selection. It is
    // rebuilt once both indexes are in place, and updateProperties then refreshes the tool bar
    // from the new one.
    rebuildValidator();
    updateProperties();
}

bool EditableMultiPolygonControllerImpl::selectedHoleValid() const
{
    return m_validator && m_validator->isHoleIndexValid();
}

QGeoPolygon EditableMultiPolygonControllerImpl::selectedGeometry() const
{
    // The hole's ring is returned as a polygon of its own, so callers read its points through
    // perimeter() just as for a polygon. The validity test comes first because the indexes go
    // straight into the list.
    if (editingHoles && selectedHoleValid())
        return QGeoPolygon(polygons()[m_validator->polygonIndex()].holePath(m_validator->holeIndex()));
    return EditableGeometryItemControllerBaseImpl::selectedGeometry();
}

QGeoCoordinate EditableMultiPolygonControllerImpl::anchorCoordinate() const
{
    return highestCoordinate(selectedGeometry().perimeter());
}

bool EditableMultiPolygonControllerImpl::canAccept() const
{
    // A part being drawn needs at least three points: with 2 the answer is no, with 3 it is yes.
    // Outside drawing the validity of the whole item decides.
    if (addingMode != NotAdding)
        return selectedGeometry().perimeter().size() > 2;
    return m_item && m_item->valid();
}

void EditableMultiPolygonControllerImpl::startAddingSubGeometry(editingToolEnums::ButtonId button)
{
    // One part is drawn at a time: a second start while drawing would leave the first part
    // unfinished (an empty or open ring) inside the item.
    if (!m_item || addingMode != NotAdding)
        return;
    using editingToolEnums::ButtonId;
    if (button == ButtonId::ADD_SUB_POLYGON) {
        m_item->setCompleted(false);
        m_item->appendPolygon(QGeoPolygon());
        // Forgets the last click of an earlier part, so that a first point at the same place is
        // not taken for its echo.
        lastAddedPoint = {};
        // The new polygon is the last in the list: with three polygons after the append, index 2
        // is selected.
        selectPoints(int(m_item->geoPolygons().size()) - 1, -1);
        addingMode = AddingSubPolygon;
    } else if (button == ButtonId::ADD_HOLE) {
        // A hole needs a polygon to go into; without a valid selection nothing starts (the hole
        // count below would read past the item's polygon list).
        if (!core::helpers::PolygonsIndexValidator(&m_item->geoPolygons(), m_polygonIndex, -1).isPolygonIndexValid())
            return;
        m_item->setCompleted(false);
        m_item->addHole(m_polygonIndex, QGeoPolygon());
        lastAddedPoint = {};
        // The new hole is the last one of its polygon: for a first hole the count is 1 and the
        // index 0.
        selectPoints(m_polygonIndex, polygons()[m_polygonIndex].holesCount() - 1);
        addingMode = AddingHole;
    } else {
        // Other buttons leave before the signal below, since no drawing has started.
        return;
    }
    emit addingSubGeometryChanged();
}

bool EditableMultiPolygonControllerImpl::onClick(application::MapPosition, double zoomLevel, const QGeoCoordinate& point,
                                                 int mouseButton)
{
    if (mouseButton != Qt::LeftButton)
        return false;
    if (!m_item)
        return true;
    if (addingMode == AddingSubPolygon || addingMode == AddingHole) {
        m_item->addPoint(0, point, m_polygonIndex, addingMode == AddingHole ? m_holeIndex : -1);
        lastAddedPoint = point;
        return true;
    }
    if (m_search) {
        // The zoom level is cut to a whole number: 15.8 is searched as 15. A click that hits
        // nothing keeps the current selection.
        const auto [polygonIndex, holeIndex] = m_search->search(point, int(zoomLevel));
        if (polygonIndex != -1)
            selectPoints(polygonIndex, holeIndex);
    }
    return true;
}

bool EditableMultiPolygonControllerImpl::onPositionChanged(double zoomLevel, const QGeoCoordinate& point)
{
    if (!m_search || !m_picker)
        return false;
    // The hit test comes first, so the hand is shown over an existing part even while drawing; the
    // cross appears only elsewhere.
    const Qt::CursorShape shape = m_search->search(point, int(zoomLevel)).first != -1 ? Qt::PointingHandCursor
                                  : addingMode != NotAdding                         ? Qt::CrossCursor
                                                                                    : Qt::ArrowCursor;
    if (MapItemPicker* picker = m_picker.data())
        picker->setCursorShape(shape);
    return true;
}

void EditableMultiPolygonControllerImpl::addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    // The map click that the listener already applied may come back from the map item.
    if (addingMode != NotAdding && lastAddedPoint.isValid() && coordinate == lastAddedPoint) {
        // Only one echo is dropped. A later point at the same coordinate is passed on as a new
        // one.
        lastAddedPoint = {};
        return;
    }
    EditableGeometryItemControllerBaseImpl::addPointToSelected(pointIndex, coordinate);
}

void EditableMultiPolygonControllerImpl::acceptEditing()
{
    // Accepting while drawing ends only the part; the editing goes on, and a further accept
    // finishes it.
    if (addingMode != NotAdding)
        finishAdding();
    else
        emit editGeometryFinished();
}

void EditableMultiPolygonControllerImpl::finishAdding()
{
    if (addingMode == NotAdding)
        return;
    if (m_item)
        m_item->setCompleted(true);
    // The mode has to change before the signal, because updateEditingTool runs from it and reads
    // addingMode.
    addingMode = NotAdding;
    lastAddedPoint = {};
    emit addingSubGeometryChanged();
    updateProperties();
}

void EditableMultiPolygonControllerImpl::cancelEditing()
{
    if (addingMode == NotAdding) {
        emit editGeometryCanceled();
        return;
    }
    // The part being drawn is still the selected one, since clicks do not change the selection
    // while drawing. Ending the drawing first lets removeSelected take out just that part and
    // refresh the tool bar in its normal state.
    finishAdding();
    removeSelected();
}

void EditableMultiPolygonControllerImpl::removeSelected()
{
    if (!m_item)
        return;
    // Without a valid selected part nothing is removed: the whole geometry is never wiped here.
    if (!m_validator)
        return;
    // A copy keeps the indexes of the removed part for the steps below, even if m_validator is
    // rebuilt meanwhile.
    const core::helpers::PolygonsIndexValidator selected = *m_validator;
    const bool hole = selected.holeIndex() >= 0;
    if (hole ? !selected.isHoleIndexValid() : !selected.isPolygonIndexValid())
        return;
    {
        // The block ends before selectPoints runs, so the signals of the new selection do go out.
        const QSignalBlocker blocker(this);
        m_item->removePolygonOrHole(selected.polygonIndex(), hole ? selected.holeIndex() : -1);
    }
    rebuildSearch();
    // After a hole, its polygon's first remaining hole, or the polygon; after a polygon, the first.
    if (hole) {
        // The hole count is read after the removal: taking out hole 1 of two leaves one, and hole
        // 0 is selected; taking out the last one selects the polygon.
        const bool holesLeft =
            selected.isPolygonIndexValid() && polygons()[selected.polygonIndex()].holesCount() > 0;
        selectPoints(selected.polygonIndex(), holesLeft ? 0 : -1);
    } else {
        selectPoints(0, -1);
    }
}

void EditableMultiPolygonControllerImpl::updateMapItemPickerConnection()
{
    MapItemPicker* picker = m_picker.data();
    // A replaced picker must not keep this listener.
    if (m_registeredWith && (m_registeredWith != picker || !m_item)) {
        m_registeredWith->removeListener(this);
        m_registeredWith = nullptr;
    }
    // The last test keeps a second call with the same picker from registering this listener twice.
    if (!picker || !m_item || m_registeredWith == picker)
        return;
    picker->addListener(this);
    m_registeredWith = picker;
}

void EditableMultiPolygonControllerImpl::updateProperties()
{
    emit removingSelectedPossibleChanged();
    const QList<QGeoPolygon> list = polygons();
    // The arrow needs at least two polygons and is hidden while a part is drawn.
    m_settings.setDragableArrowVisible(m_item && list.size() >= 2 && addingMode == NotAdding);
    m_settings.setDragableArrowPosition(m_item ? m_item->geoBoundingBox().topLeft() : QGeoCoordinate());
    EditableGeometryItemControllerBaseImpl::updateProperties();
}

void EditableMultiPolygonControllerImpl::updateEditingTool()
{
    // The base class goes first, so that the values set below win over its own.
    EditableGeometryItemControllerBaseImpl::updateEditingTool();
    const bool adding = addingMode != NotAdding;
    const int count = int(polygons().size());
    m_settings.setAddingHoleEnabled(!adding && canAccept());
    // An item without a visual type has no settings to ask: asking would log an error about an
    // unknown type on every tool update, so its hole button simply stays hidden.
    m_settings.setAddingHoleVisible(m_item && m_item->visualType() != geometry::VisualGeometryType::UNSET &&
                                    VisualGeometryTypeSettings(m_item->visualType()).holesAllowed);
    m_settings.setAddingSubPolygonEnabled(!adding && canAccept());
    m_settings.setMeasurementsVisible(true);
    bool removable = false;
    // A hole can be removed whenever it is valid, a polygon only if another one remains: with a
    // count of 1 the answer is no, with 2 yes.
    if (!adding)
        removable = editingHoles ? selectedHoleValid() : (subGeometrySelected() && count >= 2);
    m_settings.setRemovingSelectedEnabled(removable);
    m_settings.setRemovingSelectedVisible((editingHoles || count > 1) && !adding);
}
