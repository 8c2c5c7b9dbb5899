/*
 * Turns tool bar presses and point edits into changes of the geometry item being edited, by way of
 * a strategy object chosen for that kind of item. EditableGeometryItemController builds a fresh
 * implementation for each item it is given, relays its signals and forwards every edit to it. The
 * base implementation serves points and lines and supplies defaults for the others: it keeps the
 * selected polygon and hole indices, listens to the item and writes the tool bar settings. Signals
 * are connected before the item is handed over, so the first notifications are relayed too.
 */
#include "geometrywidgets/EditableGeometryItemController.h"
#include "geometrywidgets/EditableMultiPolygonController.h"
#include "geometrywidgets/EditableMultiPointController.h"
#include "geometrywidgets/EditableSAMController.h"

#include "common/helpers/CoordinatesHelpers.h"

#include <QMetaType>

namespace {
// The tool bar's object pointers and its button enumeration under their own names, so that
// QVariant conversions, queued connections and name lookups know them before any QML import.
const bool kEditingToolTypesRegistered = [] {
    // Runs during static initialisation, as the initialiser of the constant; the returned bool
    // only gives the lambda's result somewhere to go.
    qRegisterMetaType<EditableGeometryEditingToolsSettings*>();
    qRegisterMetaType<EditableGeometryItemController*>();
    qRegisterMetaType<editingToolEnums::ButtonId>();
    return true;
}();
} // namespace

// The comparison is with the stored request, not with the effective value. After
// disableAddingHole(), a change from false to true is stored and signalled, yet
// addingHoleEnabled() still returns false.
void EditableGeometryEditingToolsSettings::setAddingHoleEnabled(bool enabled)
{
    if (enabled == m_addingHoleEnabled)
        return;
    m_addingHoleEnabled = enabled;
    emit addingHoleEnabledChanged();
}

void EditableGeometryEditingToolsSettings::setAddingSubPolygonEnabled(bool enabled)
{
    if (enabled == m_addingSubPolygonEnabled)
        return;
    m_addingSubPolygonEnabled = enabled;
    emit addingSubPolygonEnabledChanged();
}

void EditableGeometryEditingToolsSettings::disableAddingHole()
{
    // There is no comparison here, so a second call emits again and bindings simply read false
    // once more.
    m_holesDisabled = true;
    emit addingHoleEnabledChanged();
}

void EditableGeometryEditingToolsSettings::disableAddingSubPolygon()
{
    m_subPolygonsDisabled = true;
    emit addingSubPolygonEnabledChanged();
}

// ---------------------------------------------------------------------------------------------

EditableGeometryItemControllerBaseImpl::EditableGeometryItemControllerBaseImpl(QObject* parent)
    : QObject(parent)
{
    // Qt runs slots in the order they were connected, so this base slot runs before one that a
    // derived constructor connects to the same signal. EditableMultiPointControllerImpl relies on
    // that: the base selects index 0 first, then the derived slot replaces it with -1.
    connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableGeometryItemControllerBaseImpl::onItemChanged);
    // updateEditingTool is virtual, so the connection reaches the override of the derived class.
    connect(this, &EditableGeometryItemControllerBaseImpl::polygonIndexChanged, this,
            &EditableGeometryItemControllerBaseImpl::updateEditingTool);
    // anchorCoordinate() is virtual as well; the bar's position is recomputed at every selection
    // signal instead of being tracked separately.
    connect(this, &EditableGeometryItemControllerBaseImpl::selectedGeometryChanged, this,
            [this] { m_settings.setAnchorCoordinate(anchorCoordinate()); });
    connect(this, &EditableGeometryItemControllerBaseImpl::isStorableChanged, this,
            &EditableGeometryItemControllerBaseImpl::updateEditingTool);
    connect(this, &EditableGeometryItemControllerBaseImpl::mapItemPickerChanged, this,
            &EditableGeometryItemControllerBaseImpl::updateMapItemPickerConnection);
}

void EditableGeometryItemControllerBaseImpl::onItemChanged()
{
    // Without an item only the validator is dropped. The indices keep their last values, so code
    // that uses them has to check m_item first.
    if (!m_item) {
        m_validator.reset();
        return;
    }
    // Written straight to the fields, so polygonIndexChanged is not emitted. The setter would run
    // updateEditingTool while m_validator still belongs to the previous state.
    m_polygonIndex = 0;
    m_holeIndex = -1;
    // Removes every connection from this item to this object, which prevents doubled slots. It
    // would also remove connections made by a derived class, so those have to be made after this
    // slot has run.
    disconnect(m_item, nullptr, this, nullptr);
    connect(m_item, &GeometryItem::pointsChanged, this, &EditableGeometryItemControllerBaseImpl::updateProperties);
    // Signal to signal: a change of the item's validity becomes isStorableChanged, which in turn
    // refreshes the accept button through updateEditingTool.
    connect(m_item, &EditableGeometryItem::validChanged, this, &EditableGeometryItemControllerBaseImpl::isStorableChanged);
    rebuildValidator();
    updateProperties();
}

void EditableGeometryItemControllerBaseImpl::setEditableGeometryItem(EditableGeometryItem* item)
{
    if (item == m_item)
        return;
    m_item = item;
    emit editableGeometryItemChanged();
}

void EditableGeometryItemControllerBaseImpl::setMapItemPicker(MapItemPicker* picker)
{
    if (picker == m_picker.data())
        return;
    m_picker = picker;
    emit mapItemPickerChanged();
}

// Accepts any index without a range check; -1 stands for no selection in the point-set strategy.
// The index is stored before the signal because updateEditingTool reads it back.
void EditableGeometryItemControllerBaseImpl::setPolygonIndex(int index)
{
    if (index == m_polygonIndex)
        return;
    m_polygonIndex = index;
    emit polygonIndexChanged();
}

void EditableGeometryItemControllerBaseImpl::rebuildValidator()
{
    if (!m_item) {
        m_validator.reset();
        return;
    }
    // Takes the address of the item's own list, so the validator has to be rebuilt or reset
    // whenever the item changes.
    m_validator = std::make_shared<core::helpers::PolygonsIndexValidator>(&m_item->geoPolygons(), m_polygonIndex,
                                                                         m_holeIndex, -1, std::less<int>());
}

bool EditableGeometryItemControllerBaseImpl::subGeometrySelected() const
{
    return m_item && m_validator && m_validator->isPolygonIndexValid();
}

QGeoPolygon EditableGeometryItemControllerBaseImpl::selectedGeometry() const
{
    // Checks the current index with a temporary validator before indexing, since QList does not
    // tolerate an index out of range. A failed check gives an empty polygon. The hole index plays
    // no part: with a hole selected, the whole polygon is returned.
    if (m_item && core::helpers::PolygonsIndexValidator(&m_item->geoPolygons(), m_polygonIndex, -1).isPolygonIndexValid())
        return m_item->geoPolygons()[m_polygonIndex];
    return {};
}

QGeoCoordinate EditableGeometryItemControllerBaseImpl::anchorCoordinate() const
{
    if (!m_item)
        return {};
    const QList<QGeoCoordinate> points = m_item->geoPoints();
    if (points.isEmpty())
        return {};
    // While the shape is still being drawn the bar stays at the first point, which does not move
    // when further points are appended. Once completed, it goes to the point highest on the map.
    if (!m_item->completed())
        return points.first();
    return highestCoordinate(points);
}

QGeoCoordinate EditableGeometryItemControllerBaseImpl::highestCoordinate(const QList<QGeoCoordinate>& path)
{
    if (path.isEmpty())
        return {};
    const int index = helpers::coordinates::indexOfGeoCoordinateWithHighestPixelPosition(path);
    // The helper's index is checked at both ends, so a result such as -1 gives an invalid
    // coordinate instead of a read outside the list.
    return index >= 0 && index < path.size() ? path[index] : QGeoCoordinate();
}

bool EditableGeometryItemControllerBaseImpl::canAccept() const
{
    return m_item && m_item->valid();
}

void EditableGeometryItemControllerBaseImpl::toggleMeasurements()
{
    m_settings.setMeasurementsEnabled(!m_settings.measurementsEnabled());
}

// An override replaces this as a whole. The point-set version does not call it, so a setting added
// here has to be added there too.
void EditableGeometryItemControllerBaseImpl::updateEditingTool()
{
    m_settings.setAcceptButtonEnabled(canAccept());
    m_settings.setMeasurementsVisible(m_item && m_item->type() == application::GeometryType::LINE);
}

void EditableGeometryItemControllerBaseImpl::addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    // Without an item the edit is dropped silently. Nothing is refreshed here: the tool bar
    // follows through the item's pointsChanged, connected in onItemChanged.
    if (m_item)
        m_item->addPoint(pointIndex, coordinate, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::movePointOfSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    if (m_item)
        m_item->movePoint(pointIndex, coordinate, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::moveSelected(double deltaLatitude, double deltaLongitude)
{
    // The arguments are offsets in degrees, not a target position.
    if (m_item)
        m_item->movePoints(deltaLatitude, deltaLongitude, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::removePointOfSelected(int pointIndex)
{
    if (m_item)
        m_item->removePoint(pointIndex, m_polygonIndex, m_holeIndex);
}

// ---------------------------------------------------------------------------------------------

EditableGeometryItemController::EditableGeometryItemController(QObject* parent)
    : QObject(parent)
    , m_impl(std::make_unique<EditableGeometryItemControllerBaseImpl>())
{
    // The lambda looks up m_impl when it runs, so a new picker reaches whichever implementation is
    // current at that time.
    connect(this, &EditableGeometryItemController::mapItemPickerChanged, this,
            [this] { m_impl->setMapItemPicker(m_picker.data()); });
}

EditableGeometryItemController::~EditableGeometryItemController() = default;

// Always returns an object: a null item passes both checks and gets the base implementation. The
// forwarding methods below therefore use m_impl without a null check.
std::unique_ptr<EditableGeometryItemControllerBaseImpl>
EditableGeometryItemController::createImplementation(EditableGeometryItem* item)
{
    // Segmentation results get the segmentation strategy, other polygons the polygon strategy
    // and point sets the point-set strategy; points and lines are served by the base.
    using geometry::VisualGeometryType;
    if (item && item->type() == application::GeometryType::MULTIPOINT)
        return std::make_unique<EditableMultiPointControllerImpl>();
    if (item && (item->type() == application::GeometryType::POLYGON || item->type() == application::GeometryType::MULTIPOLYGON)) {
        // The visual type is consulted for polygons and multi-polygons only. A POLYGON item with
        // BOUNDARY_SAM gets the segmentation strategy, while a LINE item never reaches this test.
        const VisualGeometryType visual = item->visualType();
        if (visual == VisualGeometryType::ANNOTATION_SAM || visual == VisualGeometryType::BOUNDARY_SAM ||
            visual == VisualGeometryType::OBSTACLE_SAM)
            return std::make_unique<EditableSAMControllerImpl>();
        return std::make_unique<EditableMultiPolygonControllerImpl>();
    }
    return std::make_unique<EditableGeometryItemControllerBaseImpl>();
}

void EditableGeometryItemController::setEditableGeometryItem(EditableGeometryItem* item)
{
    // Destroys the previous implementation at once, and Qt drops its connections along with it, so
    // no disconnect is needed. A pointer to the old implementation is dangling from here on.
    m_impl = createImplementation(item);
    EditableGeometryItemControllerBaseImpl* impl = m_impl.get();
    connect(impl, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableGeometryItemController::editableGeometryItemChanged);
    connect(impl, &EditableGeometryItemControllerBaseImpl::selectedGeometryChanged, this,
            &EditableGeometryItemController::selectedGeometryChanged);
    connect(impl, &EditableGeometryItemControllerBaseImpl::editGeometryFinished, this,
            &EditableGeometryItemController::editGeometryFinished);
    connect(impl, &EditableGeometryItemControllerBaseImpl::editGeometryCanceled, this,
            &EditableGeometryItemController::editGeometryCanceled);
    connect(impl, &EditableGeometryItemControllerBaseImpl::addingSubGeometryChanged, this,
            &EditableGeometryItemController::addingSubGeometryChanged);
    connect(impl, &EditableGeometryItemControllerBaseImpl::polygonIndexChanged, this,
            &EditableGeometryItemController::polygonIndexChanged);
    // The picker goes first, so that it is already stored when the item arrives: the point-set
    // strategy connects to the picker's clicks from its own onItemChanged.
    impl->setMapItemPicker(m_picker.data());
    impl->setEditableGeometryItem(item);
    // Called explicitly because the base onItemChanged returns early for a null item and would
    // leave the settings unwritten.
    impl->updateEditingTool();
    // Emitted on every call, even for the same item again, since the implementation is a new
    // object each time.
    emit implChanged();
}

void EditableGeometryItemController::setMapItemPicker(MapItemPicker* picker)
{
    if (picker == m_picker.data())
        return;
    m_picker = picker;
    emit mapItemPickerChanged();
}

void EditableGeometryItemController::addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    m_impl->addPointToSelected(pointIndex, coordinate);
}

void EditableGeometryItemController::movePointOfSelected(int pointIndex, const QGeoCoordinate& coordinate)
{
    m_impl->movePointOfSelected(pointIndex, coordinate);
}

void EditableGeometryItemController::moveSelected(double deltaLatitude, double deltaLongitude)
{
    m_impl->moveSelected(deltaLatitude, deltaLongitude);
}

void EditableGeometryItemController::removePointOfSelected(int pointIndex)
{
    m_impl->removePointOfSelected(pointIndex);
}

void EditableGeometryItemController::buttonClicked(editingToolEnums::ButtonId selectedButton)
{
    using editingToolEnums::ButtonId;
    switch (selectedButton) {
    case ButtonId::ADD_HOLE:
    case ButtonId::ADD_SUB_POLYGON:
        // Both adding buttons share one call; the id goes along so that the implementation can
        // tell the two modes apart.
        m_impl->startAddingSubGeometry(selectedButton);
        break;
    case ButtonId::DELETE:
        m_impl->removeSelected();
        break;
    case ButtonId::CANCEL:
        m_impl->cancelEditing();
        break;
    case ButtonId::ACCEPT:
        m_impl->acceptEditing();
        break;
    case ButtonId::MEASUREMENT:
        m_impl->toggleMeasurements();
        break;
    }
}

// The colour is kept in the controller, not in the implementation, so it survives a change of
// item.
void EditableGeometryItemController::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}
