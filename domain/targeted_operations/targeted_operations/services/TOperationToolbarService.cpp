/*
 * Keeps the settings of the zone editing palette and turns each tool call into a function on the
 * grid image, which the zone image manager receives through hand(). The zone value to paint comes
 * from the layer's zone data model. Opacity runs both ways between palette and layer, and the
 * setters' equality checks stop the echo. While a tool is active, clicks on annotations are
 * switched off, and starting to edit an annotation switches the tool off in turn.
 */
#include "targeted_operations/services/TOperationToolbarService.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/ZoneGridOperations.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwproject/services/AnnotationBackend.h"

#include <QtMath>

#include <cmath>

namespace tops::services {

// Layer, manager and annotation back end may each be null; the parts that depend on a missing one
// are then skipped. The order of the steps matters, because some values have to be loaded before
// or after a connection exists.
TOperationToolbarService::TOperationToolbarService(OperationLayer* layer,
                                                   std::shared_ptr<ZonesGridImageManager> manager,
                                                   AnnotationBackend* annotationBackend, QObject* parent)
    : QObject(parent), m_layer(layer), m_annotationBackend(annotationBackend), m_manager(std::move(manager))
{
    bindZoneDataModel();
    if (m_layer)
        connect(m_layer, &OperationLayer::newZoneDataModelChanged, this, &TOperationToolbarService::bindZoneDataModel);

    // Without a layer, or with no valid stored set, the palette falls back to TURBO.
    auto stored = m_layer ? static_cast<application::ColorMode>(m_layer->gridColorset()) : application::ColorMode::INVALID;
    if (stored == application::ColorMode::INVALID)
        stored = application::ColorMode::TURBO;
    // Runs after bindZoneDataModel, whose colorset connection carries this value to the model. The
    // layer's stored set thus wins over the one the model brought along.
    setColorset(stored);
    m_brushSize = 5;
    emit brushSizeChanged();
    if (m_layer)
        setOpacity(static_cast<int>(m_layer->zonesOpacity() * 100.0));

    connect(this, &TOperationToolbarService::actionChanged, this, &TOperationToolbarService::onActionChanged);
    if (m_annotationBackend) {
        connect(m_annotationBackend, &AnnotationBackend::annotationStateChanged, this, [this] {
            // Editing or adding an annotation and painting zones both need the map's clicks, so
            // the tool gives way.
            const bool busy = m_annotationBackend->editingAnnotation() ||
                              m_annotationBackend->annotationState() == application::AnnotationState::ADD;
            if (busy && m_action != tops::common::ToolbarAction::NONE)
                setAction(tops::common::ToolbarAction::NONE);
        });
    }
    // The manager may already have a grid, for which no change signal will come; later grids
    // arrive through the connection below.
    updateMaxBrushSize();
    if (m_manager) {
        connect(m_manager.get(), &ZonesGridImageManager::gridDefinitionChanged, this,
                &TOperationToolbarService::updateMaxBrushSize);
    }
    // Forms a circle with the zonesOpacityChanged connection. It ends after one round: 40 is
    // stored as 0.4, comes back as 40, and setOpacity returns on the equal value.
    connect(this, &TOperationToolbarService::opacityChanged, this, [this] {
        if (m_layer)
            m_layer->setZonesOpacity(m_opacity * 0.01);
    });
    // The edited zones are drawn with the palette's opacity: without following the layer, its
    // layer settings' opacity slider would move while the zones on the map stayed as they were.
    // Rounded so that the percentage the palette itself stored comes back unchanged (29 % is 0.29).
    if (m_layer)
        connect(m_layer, &OperationLayer::zonesOpacityChanged, this,
                [this] { setOpacity(static_cast<int>(std::lround(m_layer->zonesOpacity() * 100.0))); });
    if (m_manager && m_manager->history())
        connect(m_manager->history(), &ZonesGridImageHistory::numberOfOperationsChanged, this,
                &TOperationToolbarService::undoPossibleChanged);
}

TOperationToolbarService::~TOperationToolbarService() = default;

// Runs at construction and again whenever the layer announces a new model. Here the model's
// colorset replaces the palette's, the reverse of what the constructor does afterwards with the
// stored set.
void TOperationToolbarService::bindZoneDataModel()
{
    if (!m_layer)
        return;
    m_zoneDataModel = m_layer->zoneDataModel();
    auto* model = m_zoneDataModel.data();
    if (model && model->colorset() != m_colorset) {
        m_colorset = model->colorset();
        emit colorsetChanged();
    }
    if (model) {
        model->setColorset(m_colorset);
        // Only real zones are remembered, so that toggleEmptyCellsSelection has a zone to go back
        // to.
        if (!model->emptyCellsSelected())
            m_lastSelectedZone = model->selectedIndex();
        // The model is the context object, so Qt drops the connection when the model is destroyed
        // and the captured pointer is not used after that.
        connect(this, &TOperationToolbarService::colorsetChanged, model, [this, model] { model->setColorset(m_colorset); });
        connect(model, &entities::ZoneDataModel::colorsUpdated, this, &TOperationToolbarService::zoneDataModelChanged);
        connect(model, &entities::ZoneDataModel::prescriptionRatesUpdated, this,
                &TOperationToolbarService::zoneDataModelChanged);
        connect(model, &entities::ZoneDataModel::areasChanged, this, &TOperationToolbarService::clearAllPossibleChanged);
        connect(model, &entities::ZoneDataModel::selectedIndexChanged, this, [this, model] {
            if (!model->emptyCellsSelected())
                m_lastSelectedZone = model->selectedIndex();
        });
    }
    // Sent for a null model too, so that bindings let go of the former one.
    emit zoneDataModelChanged();
}

void TOperationToolbarService::setColorset(application::ColorMode value)
{
    if (m_colorset == value)
        return;
    m_colorset = value;
    emit colorsetChanged();
}

void TOperationToolbarService::setShowColorsets(bool value)
{
    if (m_showColorsets == value)
        return;
    m_showColorsets = value;
    emit showColorsetsChanged();
}

void TOperationToolbarService::setAction(tops::common::ToolbarAction value)
{
    if (m_action == value)
        return;
    // Stored before the signal, because onActionChanged needs it to tell switching a tool on from
    // changing between tools.
    m_previousAction = m_action;
    m_action = value;
    emit actionChanged();
}

// Saves the click setting only when leaving NONE. With clicks enabled, NONE to BRUSH saves true
// and disables them; BRUSH to FILL saves nothing, or the false just set would overwrite it; FILL
// to NONE restores true.
void TOperationToolbarService::onActionChanged()
{
    if (!m_annotationBackend)
        return;
    using tops::common::ToolbarAction;
    if (m_action == ToolbarAction::NONE) {
        m_annotationBackend->setClickEnabled(m_savedClickEnabled);
        return;
    }
    m_annotationBackend->deselectAnnotation();
    if (m_previousAction == ToolbarAction::NONE) {
        m_savedClickEnabled = m_annotationBackend->clickEnabled();
        m_annotationBackend->setClickEnabled(false);
    }
}

void TOperationToolbarService::setBrushSize(int value)
{
    if (m_brushSize == value)
        return;
    m_brushSize = value;
    emit brushSizeChanged();
}

void TOperationToolbarService::setOpacity(int value)
{
    if (m_opacity == value)
        return;
    m_opacity = value;
    emit opacityChanged();
}

void TOperationToolbarService::setMaxBrushSize(int cellsPerSide)
{
    if (cellsPerSide <= 0)
        return;
    // Takes cells but stores a brush size, so reading the property does not return what was
    // written: 100 cells give 12.5, rounded to 13.
    const int value = static_cast<int>(std::round(cellsPerSide * 0.125));
    if (m_maxBrushSize == value)
        return;
    m_maxBrushSize = value;
    emit maxBrushSizeChanged();
}

void TOperationToolbarService::updateMaxBrushSize()
{
    // With no grid yet, the last maximum stays.
    if (!m_manager || !m_manager->gridDefinition())
        return;
    setMaxBrushSize(m_manager->gridDefinition()->numberOfCells());
}

void TOperationToolbarService::setGridAndFillingVisible(bool value)
{
    if (m_gridAndFillingVisible == value)
        return;
    m_gridAndFillingVisible = value;
    emit gridAndFillingVisibleChanged();
}

bool TOperationToolbarService::undoPossible() const
{
    // A history with a single entry offers nothing to undo; the tool becomes available from two
    // entries on.
    return m_manager && m_manager->history() && m_manager->history()->numberOfOperations() > 1;
}

bool TOperationToolbarService::clearAllPossible() const
{
    if (!m_zoneDataModel)
        return false;
    // Possible as soon as some area is not empty: a total of 50 with 48 empty gives true, 50 with
    // 50 gives false. The comparison is approximate, so rounding in the sums does not count as a
    // painted zone.
    return !qFuzzyCompare(m_zoneDataModel->totalArea(), m_zoneDataModel->emptyCellsArea());
}

// The common route for the editing tools; undo goes to the history instead. The function may run
// after the caller has returned, so it has to capture by value and not refer to this object.
void TOperationToolbarService::hand(std::function<void(QImage&)> operation)
{
    if (m_manager)
        m_manager->apply(std::move(operation), ZonesGridImageManager::OperationOnly);
}

void TOperationToolbarService::applyAction(QPoint cellCoord)
{
    if (!m_zoneDataModel || !m_manager)
        return;
    // The int is kept for the comparison with INNER_BOUNDARY, while the byte is what gets written
    // into the image.
    const int value = m_zoneDataModel->currentZoneValue();
    const auto byte = static_cast<std::uint8_t>(value);
    switch (m_action) {
    case tops::common::ToolbarAction::NONE:
        return;
    case tops::common::ToolbarAction::BRUSH: {
        // Copied, so that moving the size slider later does not alter a stroke already handed
        // over.
        const int size = m_brushSize;
        hand([cellCoord, byte, size](QImage& image) { helpers::brush(image, cellCoord, byte, size); });
        // Painting INNER_BOUNDARY means erasing, which is reported as a use of its own. The signal
        // tells that the stroke was handed over, not that it has been drawn.
        if (value == tops::common::INNER_BOUNDARY)
            emit brushEmptyToolUsed();
        else
            emit brushToolUsed();
        m_lastBrushCell = cellCoord;
        return;
    }
    case tops::common::ToolbarAction::FILL:
        hand([cellCoord, byte](QImage& image) { helpers::fill(image, cellCoord, byte); });
        if (value == tops::common::INNER_BOUNDARY)
            emit fillEmptyToolUsed();
        else
            emit fillToolUsed();
        return;
    }
}

void TOperationToolbarService::clearAll()
{
    if (!m_manager)
        return;
    // Needs no zone value, so it works without a zone data model.
    hand([](QImage& image) { helpers::clearAll(image); });
    emit clearAllToolUsed();
}

void TOperationToolbarService::replace(int oldZoneIndex, int newZoneIndex)
{
    if (!m_manager)
        return;
    // Only the low eight bits survive, so 256 would become 0; indices have to lie within 0 to 255.
    const auto from = static_cast<std::uint8_t>(oldZoneIndex);
    const auto to = static_cast<std::uint8_t>(newZoneIndex);
    hand([from, to](QImage& image) { helpers::replace(image, from, to); });
    if (oldZoneIndex == tops::common::INNER_BOUNDARY)
        emit emptyFillWithUsed();
}

void TOperationToolbarService::undo()
{
    // The signal is sent only if the history reports that it undid something.
    if (m_manager && m_manager->history() && m_manager->history()->undo())
        emit undoToolUsed();
}

void TOperationToolbarService::expand()
{
    if (!m_zoneDataModel || !m_manager)
        return;
    // Read now and captured, so selecting another zone afterwards does not change which one grows.
    const auto value = static_cast<std::uint8_t>(m_zoneDataModel->currentZoneValue());
    hand([value](QImage& image) { helpers::expand(image, value); });
}

void TOperationToolbarService::denoise()
{
    if (!m_zoneDataModel || !m_manager)
        return;
    // Works on the zone selected at the time of the call, like expand().
    const auto value = static_cast<std::uint8_t>(m_zoneDataModel->currentZoneValue());
    hand([value](QImage& image) { helpers::denoise(image, value); });
}

// With zone 3 selected, the first call selects the empty cells and m_lastSelectedZone stays 3; the
// second call selects zone 3 again. The remembered index is -1 until a real zone has been seen.
void TOperationToolbarService::toggleEmptyCellsSelection()
{
    if (!m_zoneDataModel)
        return;
    if (m_zoneDataModel->emptyCellsSelected())
        m_zoneDataModel->setSelectedIndex(m_lastSelectedZone);
    else
        m_zoneDataModel->setEmptyCellsSelected(true);
}

} // namespace tops::services
