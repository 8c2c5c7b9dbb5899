/*
 * Drives the magic tool through its states: choosing a layer, setting up a grid, labelling cells,
 * cleaning up the prediction, saving the result. Leaving the grid step starts a background
 * workflow that trims the layer, computes features for its grid cells and makes a temporary layer
 * of the trimmed copy; only its success, handled in onWorkflowFinished, moves the tool on. After
 * that a label change retrains a classifier and repaints the prediction mask, which the clean-up
 * step edits by hand. The tasks and the back end share a Preparation, which has to be closed
 * before its workflow is destroyed.
 */
#include "didar_adar/DidarAdarBackend.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "didar_adar/DidarAdarSettings.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "didar_adar/onnx/MagicToolModelKey.h"
#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/utils/LayerPreparation.h"
#include "didar_adar/utils/Svm.h"
#include "geometryio/TileTrimmer.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/GridDefinition.h"
#include "kwimage/GridRenderBackend.h"
#include "kwimage/GridSetupHandler.h"
#include "kwimage/ImageManager.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/Language.h"
#include "localization/LocalizationSettings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QMutex>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <opencv2/core.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace didar_adar {

using enums::MagicToolExportType;
using enums::MagicToolState;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

constexpr const char* kLog = "DidarAdarBackend: ";
// The masks mark a set cell with a red value of just 1. isSet accepts any non-zero colour channel,
// so a mask filled with white counts as wholly set too.
constexpr QRgb kSet = qRgb(1, 0, 0);
constexpr QRgb kUnset = qRgb(0, 0, 0);

QString progressText(const char* text) { return QCoreApplication::translate("commonStrings::ProgressBarTexts", text); }

// E must be registered with the meta-object system. A value without a key makes valueToKey return
// null, which becomes an empty string here.
template <class E>
QString keyName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// Alpha is left out on purpose: a Format_RGB32 pixel reads back as opaque, so testing the whole
// value against zero would make black cells count as set.
bool isSet(QRgb pixel) { return qRed(pixel) != 0 || qGreen(pixel) != 0 || qBlue(pixel) != 0; }

DidarAdarBackend::Cell cellOf(const QPointF& point)
{
    return DidarAdarBackend::Cell(static_cast<std::int64_t>(point.x()), static_cast<std::int64_t>(point.y()));
}

} // namespace

// What the preparation tasks need, copied on the GUI thread, and what they hand back: the tasks
// never touch the back end, the layer or the project.
struct DidarAdarBackend::Preparation {
    utils::LayerCopySource source;
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> boundaries;
    QUuid fileId;
    QString path;
    QString fileName;
    // The number of cells along one side of the square grid; computeFeatures passes it for both
    // dimensions. It stays 0 when no grid is defined.
    std::int32_t cellCount = 0;
    Eigen::Matrix3d gridToPixel = Eigen::Matrix3d::Identity();
    // The colour map is copied here whatever the number of bands; computeFeatures passes it on
    // only for a layer with a single value band.
    corv::didaradar::PatchRendering rendering;
    // False when no image layer was selected or no project was open. The trim task then skips the
    // trimming and ends the run with code 2.
    bool haveSource = false;
    // The chosen layer's analytics, read on the GUI thread and sent once the record is made.
    double layerArea = 0.0;
    double layerGsd = 0.0;
    int layerBands = 0;

    // Zero means trimmed. It starts at 2, the code also used for a missing source, so a run that
    // has not trimmed yet never reads as a success.
    std::atomic<int> trimCode{2};
    std::atomic_bool featuresFailed{false};
    // The stored record of the trimmed layer, made by the prepare task; the layer is made on it
    // once the overviews are built.
    std::unique_ptr<data::storage::Layer> record;
    // Owned here until addTemporaryLayer releases it to the project. If it is still set
    // afterwards, the layer never joined the project, and the failure and removal paths have to
    // take it out of the image manager themselves.
    std::unique_ptr<ImageLayer> layer;
    QString annotationCopy;
    // Null until the computation has succeeded; onWorkflowFinished treats a null value as a failed
    // run.
    std::shared_ptr<corv::didaradar::DidarAdarFeatures> features;
    // Does not keep the back end alive. The queued call that adds the layer tests it when it runs,
    // not when it is posted.
    QPointer<DidarAdarBackend> owner;

    // The feature computation runs on the background pool and finishes the prepare task; once
    // the run is closed (the tool leaves or starts over) no computation starts any more.
    QMutex mutex;
    // Read and written under the mutex. It never goes back to false, since a new run gets a new
    // Preparation.
    bool closed = false;
    QFuture<void> featureComputation;

    // Closes the run and waits for a computation that already started.
    void close()
    {
        // The future is copied under the lock but waited for outside it, because the prepare task
        // takes the same mutex and would be held up for the whole wait.
        QFuture<void> running;
        {
            QMutexLocker lock(&mutex);
            closed = true;
            running = featureComputation;
        }
        if (running.isValid())
            running.waitForFinished();
    }
};

// Without a project the object is still built, but no boundaries are shown and no layer model is
// made. The other methods therefore test m_project before they use it.
DidarAdarBackend::DidarAdarBackend(QObject* imageProvider, QObject* parent)
    : MultiStateBackend(parent), m_project(MultiStateBackend::project()), m_imageProviderObject(imageProvider)
{
    qRegisterMetaType<enums::MagicToolState>("didar_adar::enums::MagicToolState");
    qRegisterMetaType<enums::MagicToolExportType>("didar_adar::enums::MagicToolExportType");
    // While this text is not empty, canGoToNextState refuses to leave LAYER_SELECTION.
    // giveModelKey works it out again after a key was stored.
    m_modelProblem = utils::magicToolModelProblem();
    if (!m_modelProblem.isEmpty())
        CORV_LOG(corv::log::Warning) << "Magic tool: " << m_modelProblem.toStdString();
    // The cast gives null for a null object or one of another type. The tool then owns a provider
    // of its own, so the image sources made later have one in either case.
    m_imageProvider = dynamic_cast<corv::image::ShaderTextureImageProvider*>(imageProvider);
    if (!m_imageProvider) {
        m_ownProvider = std::make_unique<corv::image::ShaderTextureImageProvider>(QStringLiteral("didar_adar_image_provider"));
        m_imageProvider = m_ownProvider.get();
    }
    // Retraining hangs on the signal, not on the labelling methods. These change the map and the
    // counters first and emit last, so a bulk change such as placeRandomLabels trains once and not
    // once per cell.
    connect(this, &DidarAdarBackend::gridLabelsChanged, this, [this] {
        emit canGoToNextStateChanged();
        updatePredictions();
    });
    // Which mouse button marks a positive cell depends on both flags, so a change of either one is
    // passed on as a change of the derived property.
    connect(this, &DidarAdarBackend::toggleIsLeftChanged, this, &DidarAdarBackend::leftClickIsPositiveChanged);
    connect(this, &DidarAdarBackend::shiftKeyIsHeldChanged, this, &DidarAdarBackend::leftClickIsPositiveChanged);
    if (Project* open = m_project) {
        // The preparation is stopped and the temporary layer taken out while the project can still
        // be used.
        connect(open, &Project::projectAboutToBeClosed, this, &DidarAdarBackend::removeTemporaryLayer);
        if (MapOverlayController* overlay = open->mapOverlayController()) {
            overlay->setBoundariesVisible(true);
            overlay->setBoundariesClickEnabled(true);
        }
        createSourceLayersModel(LayersListFilterModel::IMAGE_LAYERS);
    }
    // The event starts as ABORTED with empty figures, so a tool that is left early reports just
    // that. Only the CONVERT step of goToNextState replaces the status with SUCCESS.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::MAGIC_TOOL_FINISHED,
        {{MixpanelProperty::MAGIC_TOOL_STATUS, QStringLiteral("ABORTED")},
         {MixpanelProperty::VADI_DURA_ENABLED, false},
         {MixpanelProperty::NUMBER_OF_CELLS_IN_LABELING, 0},
         {MixpanelProperty::POSITIVE_LABEL_COUNT, 0},
         {MixpanelProperty::NEGATIVE_LABEL_COUNT, 0},
         {MixpanelProperty::POSITIVE_EDIT_COUNT, 0},
         {MixpanelProperty::NEGATIVE_EDIT_COUNT, 0},
         {MixpanelProperty::AREA_OF_LAYER, 0.0},
         {MixpanelProperty::GSD_OF_LAYER, 0.0},
         {MixpanelProperty::NUMBER_OF_BANDS_OF_LAYER, 0},
         {MixpanelProperty::AREA_OF_ANNOTATION, 0.0},
         {MixpanelProperty::GRID_CREATION_TIME, 0.0},
         {MixpanelProperty::MAGIC_EXPORT_TYPE, QStringLiteral("AREA_ANNOTATION")},
         {MixpanelProperty::DEFAULT_CELL_SIZE, 0.0},
         {MixpanelProperty::SEARCH_TERM_ADDED, false},
         {MixpanelProperty::CELL_SIZE, 0.0},
         {MixpanelProperty::CELL_SIZE_WAS_CHANGED, false}});
}

DidarAdarBackend::~DidarAdarBackend()
{
    // Comes first because a running computation must be waited for before any member goes. After
    // exitMode this is a second call, which finds neither workflow nor preparation left.
    removeTemporaryLayer();
    // The final counts replace the zeros given in the constructor; this has to happen before
    // finishEvent closes the event.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::MAGIC_TOOL_FINISHED,
        {{MixpanelProperty::VADI_DURA_ENABLED, vadiDuraEnabled()},
         {MixpanelProperty::MAGIC_EXPORT_TYPE, keyName(m_exportType)},
         {MixpanelProperty::NUMBER_OF_CELLS_IN_LABELING, m_cellsWithFeatures},
         {MixpanelProperty::POSITIVE_LABEL_COUNT, m_positiveLabels},
         {MixpanelProperty::NEGATIVE_LABEL_COUNT, m_negativeLabels},
         {MixpanelProperty::POSITIVE_EDIT_COUNT, m_positiveEditCount},
         {MixpanelProperty::NEGATIVE_EDIT_COUNT, m_negativeEditCount}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::MAGIC_TOOL_FINISHED);
    CORV_LOG(corv::log::Debug) << "DidarAdarBackend destroyed";
}

// ---- flags and simple properties ----

void DidarAdarBackend::setFlag(bool& member, bool value, void (DidarAdarBackend::*signal)())
{
    // Emits only on a real change, so callers can set a flag without testing it first and without
    // setting off connected handlers again.
    if (member == value)
        return;
    member = value;
    emit(this->*signal)();
}

void DidarAdarBackend::setOverlayOpacity(double value)
{
    // A relative comparison to about twelve digits. Going from 0.5 to 0.5 + 1e-13 gives 0.1 <= 0.5
    // and counts as the same, while going from 0 to 1e-13 gives 0.1 <= 0 and is a change. The new
    // value is stored either way; only the signal depends on the outcome.
    const bool same = std::abs(m_overlayOpacity - value) * 1e12 <= std::min(std::abs(m_overlayOpacity), std::abs(value));
    m_overlayOpacity = value;
    if (!same)
        emit overlayOpacityChanged();
}

void DidarAdarBackend::setForceZeroOverlayOpacity(bool value)
{
    if (m_forceZeroOverlayOpacity == value)
        return;
    m_forceZeroOverlayOpacity = value;
    emit forceZeroOverlayOpacityChanged();
    // Listeners of the opacity are told as well, although m_overlayOpacity itself keeps its value,
    // which is there again once the force is lifted.
    emit overlayOpacityChanged();
}

void DidarAdarBackend::setToggleIsLeft(bool value) { setFlag(m_toggleIsLeft, value, &DidarAdarBackend::toggleIsLeftChanged); }

void DidarAdarBackend::setShiftKeyIsHeld(bool value)
{
    setFlag(m_shiftKeyIsHeld, value, &DidarAdarBackend::shiftKeyIsHeldChanged);
}

void DidarAdarBackend::setPredictionsBrushSize(int size)
{
    if (size == m_predictionsBrushSize)
        return;
    m_predictionsBrushSize = size;
    emit predictionsBrushSizeChanged();
}

void DidarAdarBackend::setExportItemTitle(const QString& title)
{
    m_exportItemTitle = title;
    // In SAVE_RESULT the way forward depends on the title not being empty, so an edit of the title
    // can open or close the step.
    emit canGoToNextStateChanged();
}

void DidarAdarBackend::setExportType(MagicToolExportType exportType)
{
    // Read before the type changes, because the getter's answer can depend on the export type.
    // Comparing it afterwards sends the signal only when the answer really moved.
    const bool onePolygon = onePolygonPerGridCell();
    m_exportType = exportType;
    // OPERATION has seven steps and the other types six, so the step display must be read again
    // although the state has not moved.
    emit totalStatesChanged();
    emit stateChanged();
    if (onePolygon != onePolygonPerGridCell())
        emit onePolygonPerGridCellChanged();
}

void DidarAdarBackend::setOnePolygonPerGridCell(bool onePolygonPerGridCell)
{
    setFlag(m_onePolygonPerGridCellRequested, onePolygonPerGridCell, &DidarAdarBackend::onePolygonPerGridCellChanged);
}

void DidarAdarBackend::hideBoundaries(bool hide)
{
    if (Project* open = m_project)
        if (MapOverlayController* overlay = open->mapOverlayController())
            overlay->setBoundariesVisible(!hide);
}

QVariantList DidarAdarBackend::gridLabels() const
{
    QVariantList list;
    for (const auto& [cell, wanted] : m_labels)
        list.append(QVariant::fromValue(QmlGridLabel{QPoint(static_cast<int>(cell.x()), static_cast<int>(cell.y())), wanted}));
    return list;
}

// ---- steps ----

void DidarAdarBackend::switchToState(MagicToolState state)
{
    if (state == m_state)
        return;
    // The state is stored before the signal goes out, so handlers that ask for stateIndex or
    // canGoToNextState already get the answers for the new state.
    m_state = state;
    CORV_LOG(corv::log::Debug) << "DidarAdarBackend: Switching to state '" << keyName(state).toStdString() << "'";
    emit stateChanged();
}

// A position counted from zero that belongs with totalStates: 5 is the last of six steps, and 6
// the last of the seven that OPERATION has.
int DidarAdarBackend::stateIndex() const
{
    switch (m_state) {
    case MagicToolState::UNIT_SELECTION:
        return 6;
    case MagicToolState::SAVE_RESULT:
    case MagicToolState::CONVERT:
    case MagicToolState::EXIT_TOOL:
        return 5;
    default:
        // The earlier states use their enum value as position, so renumbering the enum would
        // change what the step display shows.
        return static_cast<int>(m_state);
    }
}

int DidarAdarBackend::totalStates() const { return m_exportType == MagicToolExportType::OPERATION ? 7 : 6; }

bool DidarAdarBackend::canGoToNextState() const
{
    switch (m_state) {
    case MagicToolState::LAYER_SELECTION:
        return m_modelProblem.isEmpty();
    case MagicToolState::LABEL_SELECTION:
        // The same threshold that updatePredictions needs before it trains. Change both together;
        // a lower one here would let the user go on with an empty mask.
        return m_positiveLabels >= 3 && m_negativeLabels >= 3;
    case MagicToolState::CLEAN_UP: {
        const QImage* image = predictionImage();
        if (!image)
            return false;
        // Stops at the first set cell, so only an empty mask is read to its end. One cell is
        // enough to go on.
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                if (isSet(image->pixel(x, y)))
                    return true;
        return false;
    }
    case MagicToolState::SAVE_RESULT:
        return !m_exportItemTitle.isEmpty();
    case MagicToolState::EXIT_TOOL:
        return false;
    default:
        return true;
    }
}

void DidarAdarBackend::goToNextState()
{
    // Tested again here and not left to the caller's button, so a call at the wrong moment changes
    // nothing.
    if (!canGoToNextState())
        return;
    Project* open = m_project;
    MapOverlayController* overlay = open ? open->mapOverlayController() : nullptr;
    switch (m_state) {
    case MagicToolState::LAYER_SELECTION:
        // Comes before the grid is made visible, so that listeners of gridVisibleChanged find the
        // grid of the layer just chosen when one could be made.
        setupGridSetupHandler();
        setFlag(m_gridVisible, true, &DidarAdarBackend::gridVisibleChanged);
        if (overlay) {
            overlay->setOnlyCheckedBoundariesVisible(true);
            overlay->setBoundariesClickEnabled(false);
        }
        switchToState(MagicToolState::GRID_SETUP);
        gridCreationTimer.start();
        break;
    case MagicToolState::GRID_SETUP: {
        // The timer runs from the moment the grid step was entered and is not restarted when a
        // preparation fails, so a second Continue sends the whole time spent so far in place of
        // the first value. A timer that was never started reports 0.
        const double seconds = gridCreationTimer.isValid() ? gridCreationTimer.elapsed() / 1000.0 : 0.0;
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                    {{MixpanelProperty::GRID_CREATION_TIME, seconds}});
        if (m_gridSetupHandler) {
            m_gridSetupHandler->logGridSetup();
            const double defaultSize = m_gridSetupHandler->defaultCellSize();
            const double size = m_gridSetupHandler->cellSize();
            // The tolerance is the smallest normal double, so in practice only equal sizes count
            // as unchanged: 1.0 against 1.0000001 is a change, and so is a NaN on either side.
            const bool unchanged = !std::isnan(defaultSize) && !std::isnan(size)
                                   && std::abs(defaultSize - size) <= std::numeric_limits<double>::min();
            MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                        {{MixpanelProperty::DEFAULT_CELL_SIZE, defaultSize},
                                                         {MixpanelProperty::CELL_SIZE, size},
                                                         {MixpanelProperty::CELL_SIZE_WAS_CHANGED, !unchanged}});
            // Copied out of the handler because the export gets these settings through
            // operationData, and the handler is replaced whenever the grid is set up anew.
            m_gridSettings.setCellSize(size);
            m_gridSettings.setRotation(m_gridSetupHandler->rotation());
            m_gridSettings.setOffsetH(m_gridSetupHandler->offsetH());
            m_gridSettings.setOffsetV(m_gridSetupHandler->offsetV());
        }
        // Only starts the background run and leaves the state alone. onWorkflowFinished switches
        // to SEARCH_TERM on success, so after a failure or a cancel the user is still on the grid
        // step and can try again.
        calculateValues(utils::boundaryGeometries(selectedBoundaryItems()));
        if (overlay)
            overlay->setBoundariesClickEnabled(false);
        break;
    }
    case MagicToolState::SEARCH_TERM:
        switchToState(MagicToolState::LABEL_SELECTION);
        // publishCellsWithFeatures hid the grid and the labels for the search term step; labelling
        // needs both again.
        setFlag(m_gridVisible, true, &DidarAdarBackend::gridVisibleChanged);
        setFlag(m_gridLabelsVisible, true, &DidarAdarBackend::gridLabelsVisibleChanged);
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                    {{MixpanelProperty::SEARCH_TERM_ADDED, !m_searchTerm.isEmpty()}});
        break;
    case MagicToolState::LABEL_SELECTION:
        // Runs before the state changes, so the starting picture for a later reset is already
        // stored when listeners hear of CLEAN_UP.
        enterCleanUp();
        switchToState(MagicToolState::CLEAN_UP);
        break;
    case MagicToolState::CLEAN_UP:
        setFlag(m_gridVisible, false, &DidarAdarBackend::gridVisibleChanged);
        setFlag(m_cleanUpOverlayVisible, false, &DidarAdarBackend::cleanUpOverlayVisibleChanged);
        // The consent question comes up only when contributing is switched on, and a development
        // version never asks it.
        if (vadiDuraEnabled() && !QCoreApplication::applicationVersion().startsWith(kDevelopmentVersionPrefix))
            setFlag(m_userConsentVisible,
                    consentDialogRequired(true, QCoreApplication::applicationVersion(),
                                          DidarAdarSettings::instance()->optInAppVersion()),
                    &DidarAdarBackend::userConsentVisibleChanged);
        switchToState(MagicToolState::SAVE_RESULT);
        break;
    case MagicToolState::SAVE_RESULT:
        // Only an operation needs a unit, so it takes one more step before the result is made.
        if (m_exportType == MagicToolExportType::OPERATION) {
            switchToState(MagicToolState::UNIT_SELECTION);
            break;
        }
        // The successful preparation selected the temporary layer; for an area annotation the
        // user's own layer is selected again before the result is generated.
        if (m_exportType == MagicToolExportType::AREA_ANNOTATION && open && !m_sourceLayerId.isNull())
            open->selectAndCenterLayer(m_sourceLayerId);
        // The remaining export types have no unit to choose and go straight on to the conversion.
        [[fallthrough]];
    case MagicToolState::UNIT_SELECTION:
        // CONVERT is entered before the signal, so a directly connected handler that finishes at
        // once and calls goToNextState lands in the CONVERT case below and not in this one again.
        switchToState(MagicToolState::CONVERT);
        emit generateResult();
        break;
    case MagicToolState::CONVERT:
        // Has to be set before exitMode: the destructor finishes the event, and an event finished
        // earlier would still say ABORTED.
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                    {{MixpanelProperty::MAGIC_TOOL_STATUS, QStringLiteral("SUCCESS")}});
        switchToState(MagicToolState::EXIT_TOOL);
        exitMode();
        break;
    case MagicToolState::EXIT_TOOL:
        break;
    }
}

// ---- grid ----

void DidarAdarBackend::setupGridSetupHandler()
{
    // The selected layer's GeoTIFF until a run has put the trimmed copy in its place.
    if (m_temporaryLayerId.isNull() || !layerImage) {
        ImageLayer* selected = selectedImageLayer();
        layerImage = selected ? selected->geoTiffImage() : nullptr;
    }
    const QString layerPath = layerImagePath();
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> boundaries = utils::boundaryGeometries(selectedBoundaryItems());
    corv::geoimage::GeoImageTransform transform;
    try {
        // Without boundaries the grid covers the whole layer. With them it uses the transform that
        // the trimmed file will have, because computeFeatures applies the grid's pixel matrix to
        // the trimmed file and not to the full layer.
        transform = boundaries.empty() ? corv::imageio::GeoTiffReader(layerPath.toStdString()).geoImageTransform()
                                       : corv::geometryio::trimmedGeoImageTransform(layerPath.toStdString(),
                                                                                    boundaries);
    } catch (const std::exception&) {
        // A layer file that cannot be read (or boundaries outside it) has no grid to offer; the
        // exception would otherwise leave this GUI-thread handler and end the program.
        return;
    }
    // Others may still hold the old handler through its shared pointer. Cutting its signals keeps
    // a late change there from replacing the new grid.
    if (m_gridSetupHandler)
        disconnect(m_gridSetupHandler.get(), nullptr, this, nullptr);
    m_gridSetupHandler = std::make_shared<corv::image::GridSetupHandler>(transform);
    // The first definition is fetched directly, since the signal connected next reports only later
    // changes.
    setGridDefinition(m_gridSetupHandler->gridDefinition());
    connect(m_gridSetupHandler.get(), &corv::image::GridSetupHandler::gridDefinitionChanged, this,
            &DidarAdarBackend::setGridDefinition);
}

void DidarAdarBackend::setGridDefinition(std::shared_ptr<const corv::image::GridDefinition> gridDefinition)
{
    m_gridDefinition = std::move(gridDefinition);
    if (!m_gridDefinition)
        return;
    // The render back end is kept across grid changes and only given the new definition, so the
    // map connections below are made once and do not pile up.
    if (m_gridRenderBackend) {
        m_gridRenderBackend->setGridDefinition(m_gridDefinition);
    } else {
        m_gridRenderBackend = std::make_shared<corv::image::GridRenderBackend>(m_gridDefinition);
        if (Project* open = m_project; open && open->mapService()) {
            MapService* maps = open->mapService();
            auto* render = m_gridRenderBackend.get();
            for (auto signal : {&MapService::mapZoomLevelChanged, &MapService::mapCenterChanged,
                                &MapService::mapWidthChanged, &MapService::mapHeightChanged})
                connect(maps, signal, render, &corv::image::GridRenderBackend::onMapVisibleRegionChanged);
            // The connections above hear only later changes. This passes on the view as it is, so
            // the grid does not have to wait for the map to move.
            maps->withViewport(application::MapPosition::LEFT, render,
                               [render](const QGeoShape& region, QSize, const QGeoCoordinate& center, double zoom) {
                                   render->onMapVisibleRegionChanged(application::MapPosition::INVALID, region, center,
                                                                     zoom);
                               });
        }
    }
    emit gridRenderBackendChanged();
    // One pixel stands for one cell: a grid with 40 cells a side gets a mask of 40 x 40. A
    // negative count is raised to 0.
    const int n = std::max(0, static_cast<int>(m_gridDefinition->numberOfCells()));
    auto image = std::make_shared<QImage>(n, n, QImage::Format_RGB32);
    // White counts as set, so until the features are known isGridCellValid accepts each cell
    // inside the grid. publishCellsWithFeatures later narrows the mask to the cells that have
    // features.
    image->fill(Qt::white);
    m_availableCells = std::make_shared<corv::image::ShaderTextureImageSource>(m_imageProvider, image);
    emit availableGridCellsImageSourceChanged();
}

// ---- labels and predictions ----

QImage* DidarAdarBackend::predictionImage() const { return m_predictions ? m_predictions->image().get() : nullptr; }

// Belongs after direct changes to a mask's pixels: the image is edited in place, and the refresh
// is what makes the source show it. A null source is ignored.
void DidarAdarBackend::republish(corv::image::ShaderTextureImageSource* source)
{
    if (source)
        source->refresh();
}

bool DidarAdarBackend::isGridCellValid(const QPointF& cellCoord) const
{
    if (!m_availableCells || !m_availableCells->image())
        return false;
    const QImage& image = *m_availableCells->image();
    const auto x = static_cast<int>(std::round(cellCoord.x()));
    const auto y = static_cast<int>(std::round(cellCoord.y()));
    // The bounds are tested before the pixel is read, because QImage has no valid answer for
    // coordinates outside the image.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    return isSet(image.pixel(x, y));
}

void DidarAdarBackend::toggleLabel(const Cell& cell, bool isPositive)
{
    // Tested here as well as in setOrResetLabel, because placeRandomLabels comes here directly
    // with coordinates that can lie beyond the mask.
    if (!isGridCellValid(QPointF(static_cast<qreal>(cell.x()), static_cast<qreal>(cell.y()))))
        return;
    auto it = m_labels.find(cell);
    // References to the counter of the kind being set and to the opposite one, so a single body
    // serves both kinds. Each branch below has to move them in step with the map.
    int& same = isPositive ? m_positiveLabels : m_negativeLabels;
    int& other = isPositive ? m_negativeLabels : m_positiveLabels;
    // A mark on an unlabelled cell adds it, the same mark again removes it, and the opposite mark
    // turns it over. With 3 positive and 2 negative labels, marking a negative cell positive gives
    // 4 and 1; marking that cell positive once more gives 3 and 1.
    if (it == m_labels.end()) {
        m_labels.emplace(cell, isPositive);
        ++same;
    } else if (it->second == isPositive) {
        m_labels.erase(it);
        --same;
    } else {
        it->second = isPositive;
        ++same;
        --other;
    }
}

void DidarAdarBackend::setOrResetLabel(const QPointF& cellCoord, bool isPositive)
{
    if (!isGridCellValid(cellCoord))
        return;
    toggleLabel(cellOf(cellCoord), isPositive);
    // Sent only after the map and the counter agree, because the connected handler trains from
    // both at once.
    emit gridLabelsChanged();
}

void DidarAdarBackend::resetLabels(bool isPositive)
{
    int removed = 0;
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        if (it->second == isPositive) {
            // erase returns the next entry, so the iterator must not be advanced as well; doing
            // both would skip labels.
            it = m_labels.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    int& counter = isPositive ? m_positiveLabels : m_negativeLabels;
    // Held at zero or above, since canGoToNextState and updatePredictions compare this count with
    // their threshold.
    counter = std::max(0, counter - removed);
    emit gridLabelsChanged();
}

void DidarAdarBackend::placeRandomLabels()
{
    if (!m_availableCells || !m_availableCells->image())
        return;
    const QImage& image = *m_availableCells->image();
    // Seeded once and kept between calls, so repeated calls go on with new cells and do not draw
    // the same ones again.
    static std::mt19937 rng{std::random_device{}()};
    for (bool positive : {true, false}) {
        // Both ends are included. For a mask 40 cells wide x runs from 0 to 20, which gives
        // positive columns 0 to 40 and negative columns 1 to 41; toggleLabel drops those above 39.
        std::uniform_int_distribution<int> xs(0, image.width() / 2), ys(0, image.height() / 2);
        // A reference on purpose: toggleLabel changes the counter behind it, and the loop below
        // reads the new value on each pass.
        const int& counter = positive ? m_positiveLabels : m_negativeLabels;
        // Stops at 500 labels of the kind. The limit on tries ends the loop on grids with too few
        // usable cells, and also because drawing a cell twice takes its label away again.
        for (int i = 0; i < 50000 && counter < 500; ++i) {
            const int x = xs(rng), y = ys(rng);
            // Positive labels go to even columns and rows and negative ones to odd, so the two
            // rounds never draw the same cell and cannot turn over each other's labels.
            toggleLabel(positive ? Cell(2 * x, 2 * y) : Cell(2 * x + 1, 2 * y + 1), positive);
        }
    }
    emit gridLabelsChanged();
}

void DidarAdarBackend::updatePredictions()
{
    QImage* image = predictionImage();
    if (!image)
        return;
    // Starts from an empty mask, so too few labels, missing features or training without a result
    // all leave an empty prediction and not the previous one.
    image->fill(kUnset);
    if (m_positiveLabels >= 3 && m_negativeLabels >= 3 && m_features && m_features->features.rows() > 0) {
        try {
            const auto predicted = utils::trainAndPredict(m_features->features, m_labels, m_features->cellIndex);
            // No result from the training becomes an empty list; the loop below then paints
            // nothing and the range check further down skips the marks.
            const std::vector<double> values = predicted ? *predicted : std::vector<double>();
            for (std::size_t row = 0; row < values.size(); ++row) {
                const auto& [x, y] = m_features->cells[row];
                // Row i of the values belongs to entry i of the cells, and a value above zero
                // means wanted. The bounds are tested because the mask takes its size from the
                // grid and not from the feature list.
                if (values[row] > 0 && x < image->width() && y < image->height())
                    image->setPixel(static_cast<int>(x), static_cast<int>(y), kSet);
            }
            // The user's marks override the classifier.
            for (const auto& [cell, wanted] : m_labels) {
                const auto found = m_features->cellIndex.find({cell.x(), cell.y()});
                const QPoint pixel(static_cast<int>(cell.x()), static_cast<int>(cell.y()));
                if (found == m_features->cellIndex.end() || !image->valid(pixel))
                    continue;
                // The cell index still names rows when the training gave no values, so the row has
                // to be checked before it is used.
                if (static_cast<std::size_t>(found->second) >= values.size())
                    continue;
                const double value = values[static_cast<std::size_t>(found->second)];
                // Only a disagreement is repainted: a cell marked wanted with the value -0.4 is
                // set, and one marked not wanted with 0.7 is cleared.
                if (wanted && value < 0)
                    image->setPixel(pixel, kSet);
                else if (!wanted && value > 0)
                    image->setPixel(pixel, kUnset);
            }
        } catch (const std::exception&) {
            // A labelled cell without features makes the training throw (the cell index's lookup);
            // the handler runs on every label change in the GUI thread, so the prediction stays
            // empty instead of ending the program.
            image->fill(kUnset);
        }
    }
    // Outside the condition, so an emptied mask is shown as well as a freshly trained one.
    republish(m_predictions.get());
}

void DidarAdarBackend::setOrResetPrediction(const QPointF& cellCoord, bool isPositive)
{
    QImage* image = predictionImage();
    if (!image)
        return;
    // The brush size is a diameter in cells. Size 3 gives r = 1.5 and R = 2: the loop visits 5 x 5
    // cells and paints those whose squared distance is at most 2.25, which is the 3 x 3 block.
    // Size 1 paints the centre cell alone.
    const float r = static_cast<float>(m_predictionsBrushSize) * 0.5f;
    const int R = static_cast<int>(std::ceil(r));
    const int cx = static_cast<int>(cellCoord.x()), cy = static_cast<int>(cellCoord.y());
    // The loop limits are cut to the image, so a stroke over the edge still paints the part that
    // lies inside.
    for (int i = std::max(0, cx - R); i <= std::min(image->width() - 1, cx + R); ++i)
        for (int j = std::max(0, cy - R); j <= std::min(image->height() - 1, cy + R); ++j)
            if (static_cast<float>((i - cx) * (i - cx) + (j - cy) * (j - cy)) <= r * r)
                image->setPixel(i, j, isPositive ? kSet : kUnset);
    republish(m_predictions.get());
    setFlag(m_predictionsWereEdited, true, &DidarAdarBackend::predictionsWereEditedChanged);
    // A stroke can set the first cell or clear the last one, and CLEAN_UP may be left only while
    // at least one is set.
    emit canGoToNextStateChanged();
    // Counts calls, not cells: a wide brush stroke is one edit.
    ++(isPositive ? m_positiveEditCount : m_negativeEditCount);
}

void DidarAdarBackend::resetPredictionsToStartOfCleanupState()
{
    // The stored picture is assigned through this pointer, so the image source keeps the image
    // object it holds and needs only a refresh.
    QImage* image = predictionImage();
    if (!image)
        return;
    *image = predictionsAtStartOfCleanUp.copy();
    republish(m_predictions.get());
    // Only the flag goes back. The edit counters keep their values, so the analytics still tell of
    // edits that were undone.
    setFlag(m_predictionsWereEdited, false, &DidarAdarBackend::predictionsWereEditedChanged);
    emit canGoToNextStateChanged();
}

void DidarAdarBackend::expandPredictions()
{
    QImage* image = predictionImage();
    if (!image)
        return;
    utils::expandPredictions(*image);
    republish(m_predictions.get());
    setFlag(m_predictionsWereEdited, true, &DidarAdarBackend::predictionsWereEditedChanged);
    emit canGoToNextStateChanged();
    // The whole expansion counts as one positive edit, however many cells it adds.
    ++m_positiveEditCount;
}

void DidarAdarBackend::shrinkPredictions()
{
    QImage* image = predictionImage();
    if (!image)
        return;
    utils::shrinkPredictions(*image);
    republish(m_predictions.get());
    setFlag(m_predictionsWereEdited, true, &DidarAdarBackend::predictionsWereEditedChanged);
    // Shrinking can remove the last set cell, and the step can then no longer be left.
    emit canGoToNextStateChanged();
    ++m_negativeEditCount;
}

void DidarAdarBackend::enterCleanUp()
{
    setFlag(m_gridLabelsVisible, false, &DidarAdarBackend::gridLabelsVisibleChanged);
    setFlag(m_cleanUpOverlayVisible, true, &DidarAdarBackend::cleanUpOverlayVisibleChanged);
    if (m_availableCells && m_availableCells->image()) {
        // Lifts the restriction to cells with features: from here on isGridCellValid accepts each
        // cell inside the grid.
        m_availableCells->image()->fill(Qt::white);
        republish(m_availableCells.get());
    }
    // Both flags are assigned before either signal goes out, so a listener of
    // leftClickIsPositiveChanged never sees one reset and the other not. setFlag would have
    // emitted in between.
    m_shiftKeyIsHeld = false;
    m_toggleIsLeft = true;
    emit shiftKeyIsHeldChanged();
    emit toggleIsLeftChanged();
    // A deep copy, because the strokes that follow edit the prediction in place and the reset
    // needs it as it is now.
    if (const QImage* image = predictionImage())
        predictionsAtStartOfCleanUp = image->copy();
}

double DidarAdarBackend::predictedArea() const
{
    const QImage* image = predictionImage();
    if (!m_gridDefinition || !image)
        return 0.0;
    // Counts the set cells and multiplies by the area of one: 120 set cells of size 0.5 give 120 *
    // 0.5 * 0.5 = 30, in the square of the cell size's unit. Without a grid or a mask the area is
    // 0.
    qint64 set = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            set += isSet(image->pixel(x, y));
    return static_cast<double>(set) * m_gridDefinition->cellSize() * m_gridDefinition->cellSize();
}

MagicToolOperationData DidarAdarBackend::operationData() const
{
    // Hands over the addresses of the live mask, the grid settings and the boundary geometries.
    // The result is therefore for use while this back end exists and before a new run replaces the
    // mask.
    return MagicToolOperationData{m_project,
                                  m_sourceLayerId,
                                  m_exportItemTitle,
                                  selectedBoundaryItems(),
                                  &selectedBoundaryGeometries(),
                                  predictionImage(),
                                  &m_gridSettings,
                                  m_prescriptionUnit,
                                  utils::boundaryGeometries(selectedBoundaryItems())};
}

void DidarAdarBackend::visualizeFeatures()
{
    if (m_features)
        utils::visualizeFeatures(m_features->features, m_features->cellIndex);
}

void DidarAdarBackend::visualizeModelInput()
{
    Project* open = m_project;
    // After a run the selected layer is the temporary copy, so the remembered source layer is
    // preferred. Before the first run none is remembered and the selection is used.
    QObject* layer = open && !m_sourceLayerId.isNull() ? open->layer(m_sourceLayerId) : selectedImageLayer();
    utils::visualizeModelInput(layer, layerImagePath(), m_labels, m_gridDefinition);
}

// ---- preparation ----

QString DidarAdarBackend::layerImagePath() const { return layerImage ? layerImage->sourcePath() : QString(); }

bool DidarAdarBackend::isPreparing() const { return m_workflow && m_workflow->isRunning(); }

namespace {

constexpr const char* kNoImageLayer = "DidarAdarBackend: Couldn't convert selected layer into ImageLayer";

// The trimmed copy of a run, in the projects Data folder.
QString trimmedFileName(const QUuid& fileId) { return QStringLiteral("temporary_trimmed_layer%1.tif").arg(fileId.toString()); }
// The location follows from the id alone, so the computation and the clean-up can both rebuild it,
// the latter even after the Preparation is gone.
QString trimmedFileLocation(const QUuid& fileId) { return ApplicationPaths::projectsDataPath() + trimmedFileName(fileId); }

} // namespace

void DidarAdarBackend::calculateValues(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& boundaries)
{
    // A new id for each run gives the trimmed file a new name, so a run that reads the previous
    // trimmed file does not write over its own input.
    trimmedFileId = QUuid::createUuid();
    // The previous run starts no computation any more; its workflow goes below.
    if (m_preparation)
        m_preparation->close();
    // Shared with the task functions, so a run that is still ending keeps its data after the back
    // end has dropped it or started another.
    auto prep = std::make_shared<Preparation>();
    prep->fileId = trimmedFileId;
    prep->fileName = trimmedFileName(trimmedFileId);
    prep->path = trimmedFileLocation(trimmedFileId);
    prep->owner = this;
    // What the tasks need of the layer and the project is copied here, on the GUI thread, where
    // the layer's statistics for the analytics are read too.
    Project* open = m_project;
    ImageLayer* source = selectedImageLayer();
    if (source && open) {
        m_sourceLayerId = source->id();
        prep->source = utils::LayerCopySource::of(*source, *open);
        // The grid was set up on this image, so its path takes precedence over the one copied from
        // the layer; grid and trim then refer to the same file.
        if (layerImage)
            prep->source.sourcePath = layerImage->sourcePath();
        prep->rendering.colorMap = utils::indexColorMapData(*source, true);
        prep->rendering.composite = source->falseColorComposite();
        prep->haveSource = true;
        prep->layerArea = utils::layerArea(source);
        // Read only for the analytics. A layer without an opened image leaves the pixel size and
        // the band count at 0.
        if (const auto image = source->geoTiffImage()) {
            prep->layerGsd = image->geoImageTransform().pixelSizeInMeters();
            prep->layerBands = static_cast<int>(image->bandInfos().size());
        }
    }
    // The trim works on its own copy of the boundaries, taken now.
    prep->boundaries = boundaries;
    if (m_gridDefinition) {
        prep->cellCount = m_gridDefinition->numberOfCells();
        prep->gridToPixel = m_gridDefinition->gridToPixelMatrix();
    }
    // Marks this run as the current one. addTemporaryLayer compares against it to turn away a late
    // call from an earlier run.
    m_preparation = prep;

    // The assignment destroys the previous workflow together with its tasks. calculate works with
    // a reference to such a task, which is why close() had to wait for it first.
    m_workflow = std::make_unique<Workflow>(WorkflowSettings{progressText("Trimming\u2026"), 0, true, QString(), 2, 0, 1.0f});
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, &DidarAdarBackend::onWorkflowFinished);
    // Trim: the layer's GeoTIFF (or the previous run's trimmed file) cut to the boundaries.
    auto trim = m_workflow->addTask(WorkflowTaskOptions{0.33f, true, true}, [prep](WorkflowTask& task) {
        emit ProgressService::instance()->requestSetProgressMessage(progressText("Trimming\u2026"));
        prep->trimCode = prep->haveSource ? utils::trimLayerToBoundaries(prep->source.sourcePath, prep->boundaries,
                                                                         prep->path, task.progressCallback())
                                          : 2;
        // A run the user cancelled ends without a message; only a real failure is reported.
        if (prep->trimCode != 0 && !task.isCanceled())
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::TRIM_LAYER_NO_INTERSECT);
        return prep->trimCode == 0;
    });
    // Prepare: the trimmed layer's record, then the feature computation on the background pool,
    // which finishes this task.
    auto features = trim->then(WorkflowTaskOptions{0.33f, true, true}, [prep](WorkflowTask& task) {
        emit ProgressService::instance()->requestSetProgressMessage(progressText("Preparing grid\u2026"));
        // This task does not end when the function returns but when finish is called, here, below,
        // or at the end of calculate. A path that left it out would leave the workflow waiting.
        if (!prepareTrimmedLayerRecord(*prep)) {
            task.finish(false);
            return;
        }
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                    {{MixpanelProperty::AREA_OF_LAYER, prep->layerArea},
                                                     {MixpanelProperty::GSD_OF_LAYER, prep->layerGsd},
                                                     {MixpanelProperty::NUMBER_OF_BANDS_OF_LAYER, prep->layerBands}});
        // Held from the test of closed until the future is stored. close() takes the same lock, so
        // it either sees the future and waits for it or sets closed first and nothing starts;
        // without the lock a computation could begin unseen in between.
        QMutexLocker lock(&prep->mutex);
        if (prep->closed) {
            task.finish(false);
            return;
        }
        // The task is captured by reference. It lives as long as its workflow, and both places
        // that drop the workflow close the run beforehand.
        prep->featureComputation = QtConcurrent::run(qtgenerics::services::BackgroundService::instance()->threadPool.data(),
                                                     [prep, &task] { calculate(task, prep); });
    });
    // Overviews: built on the trimmed file, then its layer on the record.
    features->then(WorkflowTaskOptions{0.33f, true, true}, [prep](WorkflowTask& task) {
        emit ProgressService::instance()->requestSetProgressMessage(progressText("Creating overviews\u2026"));
        // The record comes from the prepare task; without it there is nothing to make the layer on
        // and the run fails here.
        if (!prep->record || !utils::createTrimmedLayer(prep->source, prep->path, *prep->record, task.progressCallback(),
                                                        [&task] { return task.isCanceled(); }, prep->layer))
            return false;
        // The project belongs to the GUI thread: the layer joins it there, before the end of the
        // workflow is reported there.
        QMetaObject::invokeMethod(prep->owner, [prep] {
            if (prep->owner)
                prep->owner->addTemporaryLayer(prep);
        }, Qt::QueuedConnection);
        return true;
    });
    m_workflow->start();
}

bool DidarAdarBackend::prepareTrimmedLayerRecord(Preparation& prep)
{
    if (!prep.haveSource) {
        CORV_LOG(corv::log::Error) << kNoImageLayer;
        return false;
    }
    prep.record = utils::prepareTrimmedLayerRecord(prep.source, prep.fileName, prep.annotationCopy);
    // A null record fails the prepare task, so no features are computed for a layer that could not
    // be recorded.
    return prep.record != nullptr;
}

void DidarAdarBackend::calculate(WorkflowTask& task, const std::shared_ptr<Preparation>& prep)
{
    QElapsedTimer featureTimer;
    featureTimer.start();
    // Stays false when an exception leaves computeFeatures, so a thrown error and a plain false
    // take the same way out below.
    bool ok = false;
    // An error inside the computation still finishes the task, unsuccessfully.
    try {
        ok = computeFeatures(*prep, task.progressCallback(), prep->fileId);
    } catch (const cv::Exception& error) {
        // cv::Exception derives from std::exception, so its handler has to stand first to be
        // reached at all.
        CORV_LOG(corv::log::Error) << "Feature computation failed. Message was '" << error.what() << "'";
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "Feature computation failed. Message was '" << error.what() << "'";
    }
    if (!ok) {
        prep->featuresFailed = true;
        // A cancelled computation also ends up here, and the user needs no error message for that.
        if (!task.isCanceled())
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::DIDAR_ADAR_FAILED);
        task.finish(false);
        return;
    }
    CORV_LOG(corv::log::Info) << QStringLiteral("Feature computation took %1 seconds")
                                     .arg(QString::number(featureTimer.elapsed() / 1000.0, 'g', 6))
                                     .toStdString();
    // The last use of the task: after this the workflow may go on to the overviews.
    task.finish(true);
}

bool DidarAdarBackend::computeFeatures(Preparation& prep, const std::function<bool(float)>& progress, const QUuid& fileId)
{
    const std::string path = trimmedFileLocation(fileId).toStdString();
    // The widest float range stands in for layers with several value bands; only a single value
    // band replaces it with its own minimum and maximum.
    std::pair<float, float> range{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    corv::didaradar::PatchRendering rendering;
    rendering.composite = prep.rendering.composite;
    {
        // A single-band layer (an index or a surface model) is shown through its colour map over
        // its value range; the network sees it so.
        // The trimmer adds an alpha band to a layer that is not one float band, so the value band
        // is the one band that is not alpha.
        corv::imageio::GeoTiffReader reader(path);
        // An index layer with an added alpha band yields the list {0} and takes the colour map
        // path. A layer with three colour bands and alpha yields {0, 1, 2} and keeps its bands as
        // they are.
        const std::vector<corv::image::BandInfo> bands = reader.bandInfos();
        std::vector<std::uint64_t> valueBands;
        for (std::size_t i = 0; i < bands.size(); ++i)
            if (bands[i].type != corv::image::BandType::Alpha)
                valueBands.push_back(i);
        if (valueBands.size() == 1) {
            const auto [low, high] = reader.minMax(valueBands.front(), {});
            range = {static_cast<float>(low), static_cast<float>(high)};
            if (!prep.haveSource) {
                CORV_LOG(corv::log::Error) << "Feature computation failed. Layer invalid";
                return false;
            }
            // A single band is shown to the network only in its colours, so without a colour map
            // the run fails here and does not go on with the raw values.
            if (!prep.rendering.colorMap) {
                CORV_LOG(corv::log::Error) << "Feature computation failed. Index colormap data is not available.";
                return false;
            }
            rendering.colorMap = prep.rendering.colorMap;
        }
    }
    // Cleared before the remaining exits, so a failure cannot leave older features for
    // onWorkflowFinished to accept.
    prep.features.reset();
    if (!prep.haveSource) {
        CORV_LOG(corv::log::Error) << "Feature computation failed. Layer invalid";
        return false;
    }
    // Runs on the trimmed file with the same count for columns and rows. The colour map is the
    // local one, which is empty unless the layer has a single value band.
    prep.features = corv::didaradar::computeFeatures(path, {prep.cellCount, prep.cellCount}, prep.gridToPixel, 0, range,
                                                     rendering.colorMap, rendering.composite, progress, {4000, 4000},
                                                     32);
    return prep.features != nullptr;
}

void DidarAdarBackend::addTemporaryLayer(const std::shared_ptr<Preparation>& prep)
{
    // A successful run can come here twice, through the queued call of the overviews task and from
    // onWorkflowFinished. The first call releases prep->layer, so the second finds it null and
    // adds nothing.
    Project* open = m_project;
    // A run that was replaced or undone meanwhile adds nothing.
    if (prep != m_preparation || !prep->layer || !open)
        return;
    {
        QMutexLocker lock(&prep->mutex);
        if (prep->closed)
            return;
    }
    // A cancelled run may have left its layer behind; it would stay in the project for good once
    // the new one takes its place.
    if (!m_temporaryLayerId.isNull() && open->layer(m_temporaryLayerId))
        open->removeLayer(m_temporaryLayerId);
    // Ownership leaves the Preparation here. From now on the layer is reached through its id and
    // taken away with removeLayer.
    ImageLayer* layer = prep->layer.release();
    open->addLayer(layer);
    m_temporaryLayerId = layer->id();
}

void DidarAdarBackend::onWorkflowFinished()
{
    // removeTemporaryLayer drops both, so a report that arrives after the tool was left finds
    // nothing to do.
    if (!m_workflow || !m_preparation)
        return;
    // A copy of the pointer keeps the run's data alive through the signals sent below.
    const auto prep = m_preparation;
    const WorkflowReport& report = m_workflow->report();
    Project* open = m_project;
    // Makes sure the layer has joined the project before it is looked up, whether or not the
    // queued call has already run.
    if (report.result() == application::Result::SUCCESS)
        addTemporaryLayer(prep);
    auto* temporary = open && !m_temporaryLayerId.isNull()
                          ? qobject_cast<AbstractLayerWithImage*>(open->layer(m_temporaryLayerId))
                          : nullptr;
    // Success of the workflow alone is not enough: the temporary layer must be in the project, be
    // a layer with an image, and have features to go with it.
    if (report.result() != application::Result::SUCCESS || !temporary || !prep->features) {
        CORV_LOG(corv::log::Warning) << "Feature computation failed or canceled";
        // A layer still held here never joined the project, so its image has to be taken out of
        // the manager by hand before the layer is deleted.
        if (prep->layer && prep->layer->imageManager())
            prep->layer->imageManager()->removeGeoTiffImage(prep->layer->id());
        prep->layer.reset();
        // Only a run that left no layer in the project takes its files with it.
        if (m_temporaryLayerId.isNull())
            utils::deleteTrimmedFiles(prep->path, prep->annotationCopy);
        return;
    }
    // The later steps work on the trimmed copy, so it becomes the selected layer. The user's own
    // one is remembered in m_sourceLayerId.
    open->setSelectedLayer(m_temporaryLayerId);
    // The trimmed copy becomes the layer image only here, once the run has succeeded: a failed run
    // that left no layer in the project deletes its trimmed file (above), so a layer image taken at
    // the prepare step would leave the next run trimming a file that no longer exists, and every
    // later Continue would fail with "boundaries do not meet the layer". The prepare step also runs
    // on a pool thread while the GUI thread reads the layer image.
    layerImage = temporary->geoTiffImage();
    m_features = prep->features;
    // The masks have to be in place before the state changes, since listeners of SEARCH_TERM may
    // read them right away.
    publishCellsWithFeatures();
    switchToState(MagicToolState::SEARCH_TERM);
}

void DidarAdarBackend::publishCellsWithFeatures()
{
    if (m_availableCells && m_availableCells->image()) {
        QImage& image = *m_availableCells->image();
        // Replaces the white fill from the grid setup: from now on only cells with features can be
        // labelled, which the training relies on when it looks a labelled cell up.
        image.fill(kUnset);
        int count = 0;
        if (m_features)
            for (const auto& [x, y] : m_features->cells)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
                    image.setPixel(static_cast<int>(x), static_cast<int>(y), kSet);
                    // Only cells inside the mask are counted; this number goes into the analytics
                    // as the cells offered for labelling.
                    ++count;
                }
        republish(m_availableCells.get());
        m_cellsWithFeatures = count;
    }
    m_labels.clear();
    const int n = m_gridDefinition ? std::max(0, static_cast<int>(m_gridDefinition->numberOfCells())) : 0;
    // A new image, because the grid may have another size than in the previous run. The new source
    // needs its own signal, as a refresh of the old one would not show it.
    auto predictions = std::make_shared<QImage>(n, n, QImage::Format_RGB32);
    predictions->fill(kUnset);
    m_predictions = std::make_shared<corv::image::ShaderTextureImageSource>(m_imageProvider, predictions);
    emit predictionsImageSourceChanged();
    setFlag(m_predictionsVisible, true, &DidarAdarBackend::predictionsVisibleChanged);
    setFlag(m_gridVisible, false, &DidarAdarBackend::gridVisibleChanged);
    setFlag(m_gridLabelsVisible, false, &DidarAdarBackend::gridLabelsVisibleChanged);
}

void DidarAdarBackend::removeTemporaryLayer()
{
    // A running preparation is cancelled and waited for before anything it uses goes.
    if (m_workflow)
        m_workflow->cancel();
    // The order matters: cancel asks the tasks to stop, close waits for the computation on the
    // pool, and only then may the workflow go. Destroyed earlier, it would leave calculate with a
    // reference to a task that no longer exists.
    if (m_preparation)
        m_preparation->close();
    m_workflow.reset();
    if (m_preparation && m_preparation->layer) {
        if (m_preparation->layer->imageManager())
            m_preparation->layer->imageManager()->removeGeoTiffImage(m_preparation->layer->id());
        m_preparation->layer.reset();
    }
    // Saved before the Preparation is dropped, because the files are deleted only at the end,
    // after the layer that uses them has left the project.
    const QString annotationCopy = m_preparation ? m_preparation->annotationCopy : QString();
    m_preparation.reset();
    if (Project* open = m_project) {
        // Brings the user back to the layer the tool was started on; after an operation the
        // selection is left as it is.
        if (!m_sourceLayerId.isNull() && m_exportType != MagicToolExportType::OPERATION)
            open->selectAndCenterLayer(m_sourceLayerId);
        if (!m_temporaryLayerId.isNull()) {
            // The layer may already have been removed by other means, so it is looked up by id and
            // not kept as a pointer.
            if (AbstractLayer* layer = open->layer(m_temporaryLayerId)) {
                if (LayerItemsController* items = layer->layerItemsController())
                    items->clearItems();
                open->removeLayer(m_temporaryLayerId);
            }
            // Cleared so that a second call, such as the one from the destructor after exitMode,
            // does not look for the layer again.
            m_temporaryLayerId = QUuid();
        }
    }
    if (!trimmedFileId.isNull())
        utils::deleteTrimmedFiles(trimmedFileLocation(trimmedFileId), annotationCopy);
}

// ---- leaving ----

void DidarAdarBackend::exitMode()
{
    // Listeners hear this while the temporary layer and the prediction are still there. The
    // project moves on only after the layer has been removed.
    emit aboutToExit();
    removeTemporaryLayer();
    if (Project* open = m_project)
        open->goToNextProjectState();
}

bool DidarAdarBackend::hasWorkToDiscard() const
{
    // Having left the first state counts as work even without a label, because the grid settings
    // would be lost as well.
    return m_state != MagicToolState::LAYER_SELECTION || !m_labels.empty();
}

bool DidarAdarBackend::exitCurrentState()
{
    // Nothing made yet: leaving loses nothing and asks nothing.
    if (!hasWorkToDiscard()) {
        exitMode();
        return true;
    }
    // The answer can arrive after the tool has been destroyed; the guarded pointer is null by then
    // and the answer is ignored.
    QPointer<DidarAdarBackend> self(this);
    askExitConfirmation([self](bool confirmed) {
        if (self && confirmed)
            self->exitMode();
    });
    // True says that the request was taken care of, not that the tool was left; the user may still
    // decline.
    return true;
}

bool DidarAdarBackend::confirmDiscardOnClose(std::function<void(bool)> onDecision)
{
    // False means there is nothing to ask, and onDecision is then never called. With true the
    // decision comes through the callback, and leaving is up to the caller.
    if (!hasWorkToDiscard())
        return false;
    askExitConfirmation(std::move(onDecision));
    return true;
}

bool DidarAdarBackend::giveModelKey(const QString& text)
{
    QString why;
    const bool stored = utils::storeModelKey(text, &why);
    // An accepted key also clears the message left by an earlier rejected one.
    m_modelKeyError = stored ? QString() : why;
    if (stored) {
        // Worked out again and not simply cleared, since the check may still find a problem once
        // the key is stored.
        m_modelProblem = utils::magicToolModelProblem();
        CORV_LOG(corv::log::Notice) << "Magic tool: a model key was given in the window";
    }
    // Sent for a rejected key too, because the error text has changed even though the problem has
    // not.
    emit modelProblemChanged();
    emit canGoToNextStateChanged();
    return stored;
}

// ---- opt-in ----

bool DidarAdarBackend::consentDialogRequired(bool enabled, const QString& appVersion, const QString& storedOptInVersion)
{
    // The comparison is strict. If the constant were 5.2, a stored 5.1 would bring the question up
    // again, while a stored 5.2 or later would not.
    return enabled && !appVersion.startsWith(kDevelopmentVersionPrefix)
           && LAST_VADI_DURA_OPT_IN_APP_VERSION_REQUIRING_NEW_OPT_IN > common::Version::fromString(storedOptInVersion);
}

bool DidarAdarBackend::vadiDuraAvailable() const { return DidarAdarSettings::instance()->vadiDuraAvailable(); }

bool DidarAdarBackend::vadiDuraEnabled() const { return DidarAdarSettings::instance()->vadiDuraEnabled(); }

void DidarAdarBackend::storeOptInData(bool enabled)
{
    auto* settings = DidarAdarSettings::instance();
    if (enabled) {
        // Remembers under which version the user agreed; consentDialogRequired compares it later
        // to decide whether to ask again.
        settings->setOptInAppVersion(QCoreApplication::applicationVersion());
        settings->setOptInAppLanguage(
            localization::languageCode(localization::common::LocalizationSettings::instance()->language()));
    } else {
        // A refusal overwrites both values with a marker, so no version or language of an earlier
        // consent stays behind.
        settings->setOptInAppVersion(QStringLiteral("opted out"));
        settings->setOptInAppLanguage(QStringLiteral("opted out"));
    }
}

void DidarAdarBackend::setVadiDuraEnabled(bool enabled)
{
    // The dialog closes even when the answer leaves the setting as it was, so this comes before
    // the early return.
    setFlag(m_userConsentVisible, false, &DidarAdarBackend::userConsentVisibleChanged);
    if (enabled == vadiDuraEnabled())
        return;
    DidarAdarSettings::instance()->setVadiDuraEnabled(enabled);
    // The opt-in data is stored before the signal, so a listener that starts work on it already
    // finds the version and the language.
    storeOptInData(enabled);
    emit vadiDuraEnabledChanged();
}

void DidarAdarBackend::updateOptInData()
{
    // For confirming a consent that is already switched on. setVadiDuraEnabled returns early in
    // that case and would leave the old version stored, and the question would come up again next
    // time.
    setFlag(m_userConsentVisible, false, &DidarAdarBackend::userConsentVisibleChanged);
    if (vadiDuraEnabled())
        storeOptInData(true);
}

// ---- analytics ----

void sendVadiDuraDataFinishedEvent(const QString& uploadStatus, double layerArea, double layerGsd, int bandCount,
                                   int cellsInLabelling, int positiveLabels, int negativeLabels, int positiveEdits,
                                   int negativeEdits, double annotationArea, bool searchTermAdded,
                                   MagicToolExportType exportType)
{
    // Started with its full set of properties and finished at once, unlike MAGIC_TOOL_FINISHED,
    // which stays open as long as the back end exists.
    MixpanelEventsHelper::startEvent(MixpanelEventType::VADI_DURA_DATA_FINISHED,
                                     {{MixpanelProperty::UPLOAD_STATUS, uploadStatus},
                                      {MixpanelProperty::NUMBER_OF_CELLS_IN_LABELING, cellsInLabelling},
                                      {MixpanelProperty::POSITIVE_LABEL_COUNT, positiveLabels},
                                      {MixpanelProperty::NEGATIVE_LABEL_COUNT, negativeLabels},
                                      {MixpanelProperty::POSITIVE_EDIT_COUNT, positiveEdits},
                                      {MixpanelProperty::NEGATIVE_EDIT_COUNT, negativeEdits},
                                      {MixpanelProperty::AREA_OF_LAYER, layerArea},
                                      {MixpanelProperty::GSD_OF_LAYER, layerGsd},
                                      {MixpanelProperty::NUMBER_OF_BANDS_OF_LAYER, bandCount},
                                      {MixpanelProperty::AREA_OF_ANNOTATION, annotationArea},
                                      {MixpanelProperty::SEARCH_TERM_ADDED, searchTermAdded},
                                      {MixpanelProperty::MAGIC_EXPORT_TYPE, keyName(exportType)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::VADI_DURA_DATA_FINISHED);
}

void setAreaOfAnnotationProperty(double area)
{
    // Adds to the event that the back end's constructor starts and its destructor finishes, so the
    // area has to be set while the tool is still open.
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::MAGIC_TOOL_FINISHED,
                                                {{MixpanelProperty::AREA_OF_ANNOTATION, area}});
}

} // namespace didar_adar
