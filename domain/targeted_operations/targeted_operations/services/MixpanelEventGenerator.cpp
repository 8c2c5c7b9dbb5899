/*
 * Turns work on a targeted-operation layer into Mixpanel events, each opened with its full
 * property list and finished straight after. Which constructor runs decides the event: two of them
 * report an export or a creation at once from a summary, while the third listens to toolbar and
 * annotation signals and leaves the report to the destructor. All three first look up the
 * project's selected layer, and the small const helpers then read values from that layer, the back
 * end or the project, falling back to zero, false or empty text when their source is gone.
 */
#include "targeted_operations/services/MixpanelEventGenerator.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "geometryio/GeometryExtFunctions.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>

namespace tops::services {

namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// Gives the enumerator's name as text, so events carry readable keys instead of numbers. The enum
// must be registered with Qt's meta-object system for fromType to compile. A value without an
// enumerator makes valueToKey return null, which becomes an empty string here.
template <typename Enum>
QString keyOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

} // namespace

// Starts a recording for an editing session. The toolbar service has to exist already, because its
// signals are connected once, here; TOperationBackend::initialize therefore creates the generator
// after the grid setup that builds the toolbar. Without a toolbar only annotation saves are
// recorded.
MixpanelEventGenerator::MixpanelEventGenerator(TOperationBackend* backend) : m_backend(backend)
{
    findLayer();
    if (auto* toolbar = backend ? backend->toolbarService() : nullptr) {
        // Builds one slot per tool from a pointer to the matching flag. The slot calls usage()
        // when the signal arrives, not when it is connected, so connecting alone creates no record
        // and a session without any action stays unreported.
        const auto mark = [this](bool Usage::*flag) { return [this, flag] { usage().*flag = true; }; };
        connect(toolbar, &TOperationToolbarService::brushToolUsed, this, mark(&Usage::brush));
        connect(toolbar, &TOperationToolbarService::brushEmptyToolUsed, this, mark(&Usage::brushEmpty));
        connect(toolbar, &TOperationToolbarService::fillToolUsed, this, mark(&Usage::fill));
        connect(toolbar, &TOperationToolbarService::fillEmptyToolUsed, this, mark(&Usage::fillEmpty));
        connect(toolbar, &TOperationToolbarService::emptyFillWithUsed, this, mark(&Usage::emptyFillWith));
        connect(toolbar, &TOperationToolbarService::undoToolUsed, this, mark(&Usage::undo));
        connect(toolbar, &TOperationToolbarService::clearAllToolUsed, this, mark(&Usage::clearAll));
        // Keeps the last colour set chosen. A change of colours counts as usage on its own, so it
        // is enough to make the destructor send the edit event.
        connect(toolbar, &TOperationToolbarService::colorsetChanged, this,
                [this, toolbar] { usage().colorMode = toolbar->colorset(); });
    }
    if (const auto project = ProjectService::instance()->currentProject(); project && project->annotationBackend())
        connect(project->annotationBackend(), &AnnotationBackend::annotationAboutToBeSaved, this,
                &MixpanelEventGenerator::onAnnotationAboutToBeSaved);
}

// Reports a finished export as two events: a general one shared with other kinds of export, then
// one with the prescription details. It creates no usage record, so the destructor adds nothing to
// them.
MixpanelEventGenerator::MixpanelEventGenerator(TOperationBackend* backend, const OperationExportSummary& summary)
    : m_backend(backend)
{
    findLayer();
    if (!m_layer)
        return;
    const QString name = m_layer->displayName();
    // The format property joins target and format, for example "GENERIC, SHAPEFILE" for a default
    // summary. This event alone carries the export's result; the detailed one below is sent with
    // the same values whether the export succeeded or not.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ITEMS_EXPORTED,
        {{MixpanelProperty::LAYER_NAME, name},
         {MixpanelProperty::LAYER_ID, layerIdText()},
         {MixpanelProperty::EXPORT_TYPE, QStringLiteral("OPERATIONS")},
         {MixpanelProperty::EXPORT_FORMAT, keyOf(summary.target) + QStringLiteral(", ") + keyOf(summary.format)},
         {MixpanelProperty::EXPORT_RESULT, keyOf(summary.result)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);

    // Compares the cell size saved in the layer's record with the one of the back end's current
    // grid.
    const double stored = m_layer->record().targetedOperationsSettings().gridSettings().cellSize();
    const double current = cellSize();
    // The tolerance is the smallest normal positive double, so in practice any difference counts:
    // 5.0 against 5.0 is unchanged, 5.0 against 5.1 is changed. Without a grid the current size is
    // 0.0, so a stored 5.0 also reports a change. NaN is tested separately because every ordered
    // comparison with it is false and would read as unchanged.
    const bool cellSizeChanged = std::isnan(stored) || std::isnan(current) ||
                                 std::abs(stored - current) > std::numeric_limits<double>::min();
    // Areas go out in hectares: a total of 25000 square metres is sent as 2.5. The prescription
    // area comes from the summary, whereas the boundary area is measured on the layer, so the two
    // can differ. An empty base image has no pixel size to look up and reports 0.0.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::TOPS_LAYER_EXPORTED,
        {{MixpanelProperty::LAYER_NAME, name},
         {MixpanelProperty::LAYER_ID, layerIdText()},
         {MixpanelProperty::EXPORT_TYPE, keyOf(summary.target)},
         {MixpanelProperty::EXPORT_FORMAT, keyOf(summary.format)},
         {MixpanelProperty::ZERO_RATE_USED, summary.zeroRateZone},
         {MixpanelProperty::CELL_SIZE_CHANGED, cellSizeChanged},
         {MixpanelProperty::CELL_SIZE, current},
         {MixpanelProperty::BASE_LAYER_TYPE, baseLayerType()},
         {MixpanelProperty::BASE_LAYER_GSD,
          m_layer->imageLayerType() != application::ImageLayerType::EMPTY ? baseLayerPixelSize() : 0.0},
         {MixpanelProperty::PRESCRIPTION_UNIT, keyOf(summary.prescriptionUnit)},
         {MixpanelProperty::PRESCRIPTION_ZONES, summary.prescriptionRatesCount},
         {MixpanelProperty::PRESCRIPTION_AREA, summary.totalArea / 10000.0},
         {MixpanelProperty::GRID_COLORS, keyOf(summary.colorset)},
         {MixpanelProperty::BOUNDARY_AREA, boundaryAreaHectares()},
         {MixpanelProperty::OBSTACLES, obstaclesPresent()},
         {MixpanelProperty::TOTAL_AMOUNT, utils::metricAmount(summary.prescriptionUnit, summary.totalAmount)},
         {MixpanelProperty::AVERAGE_RATE, utils::metricRatePerHectare(summary.prescriptionUnit, summary.meanRate, 2)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::TOPS_LAYER_EXPORTED);
}

// Reports a newly created layer at once. The new layer must already be the project's selected
// layer, since that is where findLayer takes it from. The zonation parameters are read through the
// summary's pointer during this call and not kept, so they need to live only until the constructor
// returns.
MixpanelEventGenerator::MixpanelEventGenerator(TOperationBackend* backend, const CreationSummary& summary)
    : m_backend(backend)
{
    findLayer();
    if (!m_layer)
        return;
    // A layer without a zone data model is reported with the volume unit.
    const auto unit = m_layer->zoneDataModel() ? m_layer->zoneDataModel()->prescriptionUnit()
                                               : tops::common::PrescriptionUnit::VOLUME;
    // The values common to both variants of the event are worked out once, so the two property
    // lists below cannot disagree.
    const QVariant baseType = baseLayerType(), area = boundaryAreaHectares(), gsd = baseLayerPixelSize(),
                   obstacles = obstaclesPresent(), cell = cellSize(), name = m_layer->displayName();
    const QVariant option = keyOf(static_cast<tops::common::OperationFillingType>(summary.fillingType)),
                   unitKey = keyOf(unit);
    // The zonation list needs both the matching filling type and the parameters; a zonation
    // filling with a null pointer is reported through the shorter list.
    if (summary.fillingType == static_cast<int>(tops::common::OperationFillingType::ZONATION) && summary.zonation) {
        // The position in each table is the integer mode found in the parameters, so the order of
        // the names matters.
        static const char* const creations[] = {"LINEAR", "QUANTILE", "MANUAL"};
        static const char* const values[] = {"MEAN", "MIN", "MAX"};
        const ZonationParameters& zonation = *summary.zonation;
        // Maps a mode to its name with a range check: 1 in the creation table gives "QUANTILE",
        // while -1 or 3 gives an empty string instead of reading past the table. The counts in the
        // event are raised to at least 0 before the cast for a similar reason, as -1 would turn
        // into a huge unsigned number.
        const auto keyIn = [](const char* const (&keys)[3], int value) {
            return value >= 0 && value < 3 ? QString::fromLatin1(keys[value]) : QString();
        };
        // The zonation's five are part of the event from its start: an event takes updates only of
        // the properties it was started with.
        MixpanelEventsHelper::startEvent(
            MixpanelEventType::TOPS_LAYER_CREATED,
            {{MixpanelProperty::BASE_LAYER_TYPE, baseType},
             {MixpanelProperty::BOUNDARY_AREA, area},
             {MixpanelProperty::BASE_LAYER_GSD, gsd},
             {MixpanelProperty::OBSTACLES_SELECTED, obstacles},
             {MixpanelProperty::LAYER_OPERATE_OPTION, option},
             {MixpanelProperty::PRESCRIPTION_UNIT, unitKey},
             {MixpanelProperty::NUMBER_OF_SELECTED_ANNOTATIONS, summary.checkedAnnotations},
             {MixpanelProperty::GRID_CREATION_TIME, summary.gridSetupSeconds},
             {MixpanelProperty::CELL_SIZE, cell},
             {MixpanelProperty::LAYER_NAME, name},
             {MixpanelProperty::NUMBER_OF_ZONES, static_cast<unsigned>(std::max(0, zonation.numberOfZones))},
             {MixpanelProperty::ZONE_CREATION, keyIn(creations, zonation.binGenerationMode)},
             {MixpanelProperty::VISIBLE_PIXELS_SETTINGS, static_cast<unsigned>(std::max(0, zonation.exclusionPercentage))},
             {MixpanelProperty::INDEX_VALUE_OF_CELL, keyIn(values, zonation.indexCellMode)},
             {MixpanelProperty::ZONE_DETAIL, static_cast<unsigned>(std::max(0, zonation.mergeCells))}});
    } else {
        MixpanelEventsHelper::startEvent(MixpanelEventType::TOPS_LAYER_CREATED,
                                         {{MixpanelProperty::BASE_LAYER_TYPE, baseType},
                                          {MixpanelProperty::BOUNDARY_AREA, area},
                                          {MixpanelProperty::BASE_LAYER_GSD, gsd},
                                          {MixpanelProperty::OBSTACLES_SELECTED, obstacles},
                                          {MixpanelProperty::LAYER_OPERATE_OPTION, option},
                                          {MixpanelProperty::PRESCRIPTION_UNIT, unitKey},
                                          {MixpanelProperty::NUMBER_OF_SELECTED_ANNOTATIONS, summary.checkedAnnotations},
                                          {MixpanelProperty::GRID_CREATION_TIME, summary.gridSetupSeconds},
                                          {MixpanelProperty::CELL_SIZE, cell},
                                          {MixpanelProperty::LAYER_NAME, name}});
    }
    MixpanelEventsHelper::finishEvent(MixpanelEventType::TOPS_LAYER_CREATED);
}

// Sends the edit event, if there is anything to tell. A record exists only after a first recorded
// action, which keeps idle sessions and the creation and export generators silent. The id was
// copied in findLayer, so the event can still name the layer when the layer itself has already
// been destroyed.
MixpanelEventGenerator::~MixpanelEventGenerator()
{
    if (m_usage && !m_layerId.isNull()) {
        const Usage& u = *m_usage;
        MixpanelEventsHelper::startEvent(MixpanelEventType::TOPS_LAYER_EDITED,
                                         {{MixpanelProperty::LAYER_ID, layerIdText()},
                                          {MixpanelProperty::TOPS_BRUSH_USED, u.brush},
                                          {MixpanelProperty::TOPS_BRUSH_EMPTY_USED, u.brushEmpty},
                                          {MixpanelProperty::TOPS_FILL_USED, u.fill},
                                          {MixpanelProperty::TOPS_FILL_EMPTY_USED, u.fillEmpty},
                                          {MixpanelProperty::TOPS_EMPTY_FILL_WITH_USED, u.emptyFillWith},
                                          {MixpanelProperty::TOPS_UNDO_USED, u.undo},
                                          {MixpanelProperty::TOPS_CLEAR_ALL_USED, u.clearAll},
                                          {MixpanelProperty::TOPS_SELECTED_COLOR_MODE, QVariant::fromValue(u.colorMode)},
                                          {MixpanelProperty::TOPS_BOUNDARIES_MODIFIED, u.boundariesModified},
                                          {MixpanelProperty::TOPS_OBSTACLES_MODIFIED, u.obstaclesModified}});
        MixpanelEventsHelper::finishEvent(MixpanelEventType::TOPS_LAYER_EDITED);
    }
}

// Takes the layer from the current project's selection, not from the back end. Both the layer type
// and the cast must fit; otherwise an error is logged, m_layer stays null and m_layerId stays
// null, which is what the constructors and the destructor test before reporting.
void MixpanelEventGenerator::findLayer()
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* selected = project ? project->selectedLayer() : nullptr;
    if (selected && selected->layerType() == application::LayerType::TARGETED_OPERATION) {
        m_layer = qobject_cast<OperationLayer*>(selected);
        m_layerId = m_layer ? m_layer->id() : QUuid();
        if (m_layer)
            return;
    }
    CORV_LOG(corv::log::Error) << "MixpanelEventGenerator: Could not find a selected layer or selected layer type is not "
                                  "targeted operation layer.";
}

// Creates the record on first access. Its mere existence means that something was used, so call
// this only to record an action; a call just to read would cause an edit event with every flag
// false.
MixpanelEventGenerator::Usage& MixpanelEventGenerator::usage()
{
    if (!m_usage)
        m_usage = std::make_unique<Usage>();
    return *m_usage;
}

// The signal comes for annotations of the whole project, so the geometry's type decides whether
// the save concerns this layer's kind of items. Only operation boundaries and operation obstacles
// set a flag; a save without an annotation being edited, without a geometry or with another type
// leaves the record untouched and uncreated.
void MixpanelEventGenerator::onAnnotationAboutToBeSaved()
{
    const auto project = ProjectService::instance()->currentProject();
    AnnotationBackend* annotations = project ? project->annotationBackend() : nullptr;
    if (!annotations || !annotations->editingAnnotation() || !annotations->editableAnnotation())
        return;
    const GeometryItem* geometry = annotations->editableAnnotation()->geometry();
    if (!geometry)
        return;
    if (geometry->visualType() == geometry::VisualGeometryType::BOUNDARY_TOPS)
        usage().boundariesModified = true;
    else if (geometry->visualType() == geometry::VisualGeometryType::OBSTACLE_TOPS)
        usage().obstaclesModified = true;
}

// Size from the back end's current grid definition; 0.0 stands for no back end or no grid.
double MixpanelEventGenerator::cellSize() const
{
    const auto grid = m_backend ? m_backend->gridDefinition() : nullptr;
    return grid ? grid->cellSize() : 0.0;
}

// Measures the union of the boundaries, so overlapping ground counts once: areas of 20000 and
// 10000 square metres that share 5000 give 25000, reported as 2.5 hectares.
double MixpanelEventGenerator::boundaryAreaHectares() const
{
    if (!m_layer)
        return 0.0;
    corv::geometry::GeometryGroup<> group;
    for (GeometryItem* item : m_layer->topsBoundaries())
        group.push_back(item->toGeometry(false, true));
    return corv::geometryio::totalUnionArea(group) / 10000.0;
}

bool MixpanelEventGenerator::obstaclesPresent() const
{
    return m_layer && !m_layer->topsObstacles().isEmpty();
}

QString MixpanelEventGenerator::baseLayerType() const
{
    return m_layer ? keyOf(m_layer->imageLayerType()) : QString();
}

// Asks the project for the image information registered under the layer's id; 0.0 when there is no
// project or no layer.
double MixpanelEventGenerator::baseLayerPixelSize() const
{
    const auto project = ProjectService::instance()->currentProject();
    return project && m_layer ? project->gatherImageInformationForLayer(m_layer->id()).gsd : 0.0;
}

// A null id becomes an empty string, as its normal text form would be a row of zeros that looks
// like a real id.
QString MixpanelEventGenerator::layerIdText() const
{
    return m_layerId.isNull() ? QString() : m_layerId.toString(QUuid::WithoutBraces);
}

} // namespace tops::services
