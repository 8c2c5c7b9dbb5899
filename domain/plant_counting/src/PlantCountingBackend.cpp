/*
 * Runs a plant-counting session as a state machine, from choosing a layer through crop, labels and
 * saving to leaving the tool. Leaving the first state starts a background workflow that trims the
 * selected layer to the chosen boundaries: prepareLayerData packs the inputs into a TrimSource,
 * the tasks fill a shared TrimOutcome, and onTrimmingFinished puts the finished layer into the
 * project on the GUI thread. Labels are then keyed by pixel of that working layer, with user edits
 * going through the undo stack. cleanUp takes it all down again and is reached from leaving the
 * tool, closing the project and destruction.
 */
#include "plant_counting/PlantCountingBackend.h"

#include "common/Version.h"
#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "geometryio/TileTrimmer.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/Language.h"
#include "localization/LocalizationSettings.h"
#include "plant_counting/LayerPatch.h"
#include "plant_counting/PlantCountingCommands.h"
#include "plant_counting/PlantCountingSettings.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QThread>

#include <exception>
#include <limits>
#include <random>
#include <unordered_set>

namespace plant_counting {

namespace {

constexpr const char* kLog = "PlantCountingBackend: ";

// Looks the text up at run time in the context of the shared progress-bar texts. Where no
// translation is loaded, Qt gives back the source text, so the message appears in English.
QString progressText(const char* text) { return QCoreApplication::translate("commonStrings::ProgressBarTexts", text); }

} // namespace

// What the trimming tasks need of the source layer, copied on the GUI thread: the tasks never
// touch the layer, the project or the back end, which the user may change or close meanwhile
// (read from the pool thread, a closed project crashed the program).
struct PlantCountingBackend::TrimSource {
    // Empty when the source has no GeoTIFF; trimSourceLayer turns that into result 2 before it
    // opens anything.
    QString sourcePath;
    QString displayName;
    QUuid sourceId;
    // Chooses which creation function createWorkingLayer calls. The separate layerType below is
    // the general layer kind, which goes into the record as a number.
    application::ImageLayerType type = application::ImageLayerType::ORTHOMOSAIC;
    QString indexName;
    QString indexFormula;
    ColorMapSettings colors;
    QJsonObject processingOptions;
    application::FalseColorCompositeType composite{};
    QString annotationFile;
    int annotationDisplayState = 0;
    // Shared ownership keeps the image manager alive for the tasks even if the project lets go of
    // it during the run.
    std::shared_ptr<ImageManager> images;
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> boundaries;
    // The thread the finished layer is handed to. A QObject belongs to the thread it is created
    // in, which for this layer is the task's thread.
    QThread* mainThread = nullptr;
    // Full path of the working GeoTIFF, used for writing it. fileName is the same name without the
    // folder, as the layer record stores it.
    QString path;
    QString fileName;
    int layerType = 0;
};

// What the tasks hand back to the GUI thread: the trim result code and the finished layer.
struct PlantCountingBackend::TrimOutcome {
    // Starts as 2, the general error, so a run that ends before the trim has given a result is
    // reported as a failure and not as done. It is atomic because a task writes it and the GUI
    // thread reads it.
    std::atomic<int> trimCode{2};
    // Owned here from loadTrimmedLayer until onTrimmingFinished releases it to the project. If a
    // run ends in between, the layer's image has to be taken out of the image manager before the
    // layer is destroyed.
    std::unique_ptr<ImageLayer> layer;
    QString annotationCopy;
    std::atomic_bool overviewsFailed{false};
    // No project or no selected layer when the run started: it fails without a notification.
    bool nothingSelected = false;
    // Filled by createTrimmedLayerRecord and read by loadTrimmedLayer directly afterwards, within
    // the same task.
    data::storage::Layer trimmedLayerRecord;
};

namespace {

// 0 done, 1 the boundaries miss the source, 2 error.
int trimSourceLayer(const QString& sourcePath, const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group,
                    const QString& output, const std::function<bool(float)>& progress)
{
    if (sourcePath.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Source layer has no GeoTIFF image";
        return 2;
    }
    try {
        // The trimmer's window stops before the raster's last row and column; boundaries around
        // the whole raster mask nothing, so the raster is copied whole.
        bool coversRaster = false;
        {
            // The reader lives in its own block so that the source file is closed again before the
            // copy or the trim below opens it by path.
            corv::imageio::GeoTiffReader reader(sourcePath.toStdString());
            const auto extent = corv::geometryio::polygonsPixelExtent(group, reader.geoImageTransform());
            // All four sides have to reach the raster's edge. For a raster 1000 wide and 800 high,
            // an extent from row -5 to 800 and column 0 to 1000 covers it, while one that ends at
            // row 799 does not and goes through the trimmer.
            coversRaster = extent.row0 <= 0 && extent.col0 <= 0 && extent.row1 >= reader.height() &&
                           extent.col1 >= reader.width();
        }
        // The copy is made without overviews because the second workflow task builds them for both
        // routes, copied or trimmed.
        if (coversRaster)
            return corv::imageio::copyImageTiff(output.toStdString(), sourcePath.toStdString(), progress, 1.0,
                                                corv::imageio::OverviewsMode::NoOverviews)
                       ? 0
                       : 2;
        // A plain false from the trimmer is read as boundaries that miss the source, result 1.
        // Other failures are expected as exceptions and become result 2 in the handler below; the
        // user sees a different notice for each.
        return corv::geometryio::trimToGeometry(output.toStdString(), sourcePath.toStdString(), group, progress, false)
                   ? 0
                   : 1;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to trim layer: " << error.what();
        return 2;
    }
}

// Makes a layer of the source's own kind through the layer service. The caller owns the result and
// must expect null.
ImageLayer* createWorkingLayer(const PlantCountingBackend* owner, const QString& fileName, const QString& annotationCopy,
                               const std::shared_ptr<ImageManager>& images, const QString& displayName,
                               application::ImageLayerType type, const QString& indexName, const QString& formula,
                               const ColorMapSettings& colors, const QJsonObject& options, const QUuid& sourceId)
{
    Q_UNUSED(owner);
    Q_UNUSED(annotationCopy);
    auto& service = LayerService::instance();
    switch (type) {
    case application::ImageLayerType::ORTHOMOSAIC:
        return service.createOrthomosaicLayer(displayName, images, options, sourceId);
    case application::ImageLayerType::INDEX:
        return service.createIndexLayer(displayName, images, indexName, formula, colors, options, sourceId);
    case application::ImageLayerType::DSM:
        return service.createDsmLayer(displayName, images, colors, options, sourceId);
    // Kinds other than these three cannot serve as a working layer. The null makes
    // createTrimmedLayerRecord fail, and with it the run, which the user sees as the general
    // trimming error.
    default:
        Q_UNUSED(fileName);
        return nullptr;
    }
}

} // namespace

PlantCountingBackend::PlantCountingBackend(QObject* parent)
    : MultiStateBackend(parent)
{
    // Without an open project only the back end's own signals are connected.
    if (Project* open = project()) {
        // The notice comes before the project closes, so cleanUp can still find the working layer
        // in it and remove it.
        connect(open, &Project::projectAboutToBeClosed, this, &PlantCountingBackend::cleanUp);
        if (MapOverlayController* overlay = open->mapOverlayController()) {
            // The user picks boundaries on the map during the first step, so they are shown and
            // clickable. onTrimmingFinished turns clicking off again once the area is fixed.
            overlay->setBoundariesVisible(true);
            overlay->setBoundariesClickEnabled(true);
        }
        createSourceLayersModel(LayersListFilterModel::IMAGE_LAYERS);
    }
    // The sign of the next label depends on both the toggle and the shift key, so a change of
    // either one announces it.
    connect(this, &PlantCountingBackend::toggleIsLeftChanged, this, &PlantCountingBackend::labelToPlaceIsPositiveChanged);
    connect(this, &PlantCountingBackend::shiftKeyIsHeldChanged, this, &PlantCountingBackend::labelToPlaceIsPositiveChanged);
    connect(&undoStack, &QUndoStack::canUndoChanged, this, &PlantCountingBackend::canUndoChanged);
    connect(&undoStack, &QUndoStack::canRedoChanged, this, &PlantCountingBackend::canRedoChanged);
    connect(&undoStack, &QUndoStack::undoTextChanged, this, &PlantCountingBackend::undoTextChanged);
    connect(&undoStack, &QUndoStack::redoTextChanged, this, &PlantCountingBackend::redoTextChanged);
    // Leaving the labelling step depends on how many labels there are, so each change of the
    // labels has the condition read again.
    connect(this, &PlantCountingBackend::circleLabelsChanged, this, &StateControllerBase::canGoToNextStateChanged);
}

PlantCountingBackend::~PlantCountingBackend()
{
    // Often a second run, after exitMode or the closing project has already cleaned up. It then
    // finds null ids and an empty working path and leaves the project and the disk alone.
    cleanUp();
    CORV_LOG(corv::log::Debug) << kLog << "Destroyed";
}

// Shared body of the simple property setters. The signal goes out only on a real change and after
// the member holds the new value, so a handler that reads the property gets the new one, and a
// binding that writes the same value back does not loop.
void PlantCountingBackend::setFlag(bool& member, bool value, void (PlantCountingBackend::*signal)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*signal)();
}

void PlantCountingBackend::setForceZeroOverlayOpacity(bool value)
{
    if (m_forceZeroOverlayOpacity == value)
        return;
    m_forceZeroOverlayOpacity = value;
    // Two signals are due here, which is why setFlag is not used: the overlay opacity has to be
    // read again together with the flag.
    emit forceZeroOverlayOpacityChanged();
    emit overlayOpacityChanged();
}

void PlantCountingBackend::setShiftKeyIsHeld(bool value)
{
    setFlag(m_shiftKeyIsHeld, value, &PlantCountingBackend::shiftKeyIsHeldChanged);
}

void PlantCountingBackend::setToggleIsLeft(bool value)
{
    setFlag(m_toggleIsLeft, value, &PlantCountingBackend::toggleIsLeftChanged);
}

void PlantCountingBackend::setCircleCreationInProgress(bool value)
{
    setFlag(m_circleCreationInProgress, value, &PlantCountingBackend::circleCreationInProgressChanged);
}

void PlantCountingBackend::setUserConsentVisible(bool visible)
{
    setFlag(m_userConsentVisible, visible, &PlantCountingBackend::userConsentVisibleChanged);
}

// ---- lists for QML ----

namespace {
// Turns labels into the value type QML draws, with radii in metres instead of pixels. It takes any
// container that yields CircleLabel, and forcePositive marks all of them positive whatever their
// own sign.
QVariantList toQml(const auto& circles, double gsd, bool forcePositive)
{
    QVariantList list;
    for (const CircleLabel& label : circles) {
        QmlCircleLabel qml;
        qml.centerCoordinate = label.center;
        // The centre lies in the middle of a pixel, so half a pixel more takes the circle to the
        // outer edge of its last pixel. With 4 pixels and 0.02 m per pixel the radius is 4.5 *
        // 0.02 = 0.09 m. While the pixel size is unknown and 0, the radius is 0 as well.
        qml.radiusInMeters = (label.radiusPixels + 0.5) * gsd;
        qml.isPositive = forcePositive || label.isPositive;
        list.append(QVariant::fromValue(qml));
    }
    return list;
}
} // namespace

QVariantList PlantCountingBackend::circleLabels() const
{
    // The labels are stored as pairs of pixel and label, but toQml walks over plain labels, so the
    // values are copied out first.
    std::vector<CircleLabel> listed;
    listed.reserve(labels.size());
    for (const auto& [pixel, label] : labels)
        listed.push_back(label);
    return toQml(listed, m_layerGSD, false);
}

QVariantList PlantCountingBackend::predictionCircles() const { return toQml(predictions, m_layerGSD, true); }

// ---- working-layer geometry ----

ImageLayer* PlantCountingBackend::trimmedLayer() const
{
    // The project owns the layer, so only its id is kept and the pointer is looked up on each use.
    // Null comes back without a project, before the trim has finished and after cleanUp.
    Project* open = project();
    return open && !m_trimmedLayerId.isNull() ? qobject_cast<ImageLayer*>(open->layer(m_trimmedLayerId)) : nullptr;
}

std::shared_ptr<GeoTiffImage> PlantCountingBackend::trimmedLayerImage() const
{
    ImageLayer* layer = trimmedLayer();
    return layer ? layer->geoTiffImage() : nullptr;
}

// Converts a map position into the working layer's column and row, or gives no value when there is
// no layer, the coordinate is invalid, the transform throws or the position lies off the raster.
std::optional<LayerPixel> PlantCountingBackend::coordinateToPixel(const QGeoCoordinate& coordinate) const
{
    const auto image = trimmedLayerImage();
    if (!image || !coordinate.isValid())
        return std::nullopt;
    Eigen::Vector2d position;
    try {
        position = image->geoImageTransform().latLngToPixel({coordinate.latitude(), coordinate.longitude()});
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The condition is written as a negated whole so that a NaN position, for which each
    // comparison is false, is refused too. The upper bounds are exclusive: at a width of 100, x =
    // 99.9 becomes column 99 and x = 100 is outside. Testing before the cast matters, because -0.3
    // would otherwise be cut to column 0.
    if (!(position.x() >= 0 && position.y() >= 0 && position.x() < static_cast<double>(image->width())
          && position.y() < static_cast<double>(image->height())))
        return std::nullopt;
    return LayerPixel{static_cast<std::int64_t>(position.x()), static_cast<std::int64_t>(position.y())};
}

std::optional<QGeoCoordinate> PlantCountingBackend::pixelCenterCoordinate(const LayerPixel& pixel) const
{
    const auto image = trimmedLayerImage();
    if (!image)
        return std::nullopt;
    // Mind the order: this call takes the row first, while LayerPixel is built with the column
    // first. The 0.5 moves from the pixel's corner to its middle, so column 12, row 7 is asked for
    // as row 7.5, column 12.5.
    const auto position = image->geoImageTransform().pixelToLatLng(static_cast<double>(pixel.row) + 0.5,
                                                                   static_cast<double>(pixel.column) + 0.5);
    return QGeoCoordinate(position.latitude, position.longitude);
}

// Goes to the pixel and back, so different points within one pixel give the same coordinate. Off
// the layer the result is an invalid coordinate, which callers have to test.
QGeoCoordinate PlantCountingBackend::snappedToLayerPixelCenter(const QGeoCoordinate& coordinate) const
{
    const auto pixel = coordinateToPixel(coordinate);
    if (!pixel)
        return {};
    return pixelCenterCoordinate(*pixel).value_or(QGeoCoordinate());
}

// Tells whether the user can see something at this point, by reading the single pixel from the
// file and rendering it as the layer is shown. Any alpha above 0 counts as visible. A failure on
// the way counts as not visible, so no label is placed there. The file is opened anew on each
// call, which makes this costly in a loop.
bool PlantCountingBackend::isCoordinateOnVisiblePixel(const QGeoCoordinate& coordinate) const
{
    if (!coordinate.isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot check pixel visibility for invalid coordinate";
        return false;
    }
    const auto pixel = coordinateToPixel(coordinate);
    ImageLayer* layer = trimmedLayer();
    const auto image = layer ? layer->geoTiffImage() : nullptr;
    if (!pixel || !image)
        return false;
    try {
        corv::imageio::GeoTiffReader reader(image->sourcePath().toStdString());
        // A window of one row by one column, again with the row first. It may come back empty, so
        // both the window and its image are tested before rendering.
        const auto window = reader.readGeolocated(pixel->row, pixel->column, 1, 1, 1.0);
        if (!window || !window->image())
            return false;
        const QImage rendered = renderLayerPatch(*window->image(), *layer);
        return !rendered.isNull() && qAlpha(rendered.pixel(0, 0)) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- labels ----

void PlantCountingBackend::addCircleLabel(const QGeoCoordinate& centerCoordinate, bool isPositive, int radiusPixels)
{
    if (!centerCoordinate.isValid()) {
        CORV_LOG(corv::log::Warning) << kLog << "addCircleLabel - Invalid center coordinate";
        return;
    }
    const auto pixel = coordinateToPixel(centerCoordinate);
    // The tests run from cheap to costly, with the one that opens the file last. A second label on
    // a pixel that already has one is dropped without a message, since the pixel is the key of the
    // collection.
    if (!pixel || labels.count(*pixel) || !isCoordinateOnVisiblePixel(centerCoordinate))
        return;
    // The label is centred on its pixel and not on the point clicked, so the stored coordinate
    // agrees with the pixel it is filed under.
    const auto center = pixelCenterCoordinate(*pixel);
    if (!center)
        return;
    // QUndoStack takes ownership of the command and runs it as part of the push, so the label is
    // placed by this line and can be undone afterwards.
    undoStack.push(new AddLabelsCommand(this, {CircleLabel{*pixel, *center, radiusPixels, isPositive}}));
}

// Adds a batch and announces it once, so a large batch costs the listeners a single update. An
// empty batch sends no signal.
void PlantCountingBackend::addLabels(const std::vector<CircleLabel>& added)
{
    if (added.empty())
        return;
    for (const CircleLabel& label : added) {
        // emplace refuses a pixel that already has a label. Skipping the counter in that case
        // keeps both counters equal to the number of stored labels of each sign, which
        // canGoToNextState relies on.
        if (!labels.emplace(label.pixel, label).second)
            continue;
        ++(label.isPositive ? m_positiveLabels : m_negativeLabels);
    }
    emit circleLabelsChanged();
}

// Counterpart of addLabels: labels are matched by pixel alone, and pixels without a label are
// passed over.
void PlantCountingBackend::removeLabels(const std::vector<CircleLabel>& removed)
{
    if (removed.empty())
        return;
    for (const CircleLabel& label : removed) {
        const auto found = labels.find(label.pixel);
        if (found == labels.end())
            continue;
        // The sign is taken from the stored label and not from the one passed in, because the
        // stored one is what was counted. The counter has to change before erase, which makes the
        // iterator invalid.
        --(found->second.isPositive ? m_positiveLabels : m_negativeLabels);
        labels.erase(found);
    }
    emit circleLabelsChanged();
}

// Clearing goes through the undo stack like the other edits, so it takes its place in their order
// and does not leave earlier commands out of step with the labels.
void PlantCountingBackend::resetLabels(bool isPositive) { undoStack.push(new ClearLabelsCommand(this, isPositive)); }

void PlantCountingBackend::undo()
{
    // Returning early keeps the counter below from counting a request that had nothing to undo.
    if (!undoStack.canUndo())
        return;
    undoStack.undo();
    // One counter serves both undo and redo, so an undo followed by a redo raises it by 2.
    ++m_undoRedoCount;
    emit undoRedoCountChanged();
    CORV_LOG(corv::log::Debug) << kLog << "undo - " << undoStack.undoText().toStdString();
}

void PlantCountingBackend::redo()
{
    if (!undoStack.canRedo())
        return;
    undoStack.redo();
    ++m_undoRedoCount;
    emit undoRedoCountChanged();
    CORV_LOG(corv::log::Debug) << kLog << "redo - " << undoStack.redoText().toStdString();
}

// The circles are a copy of the positive labels as they stand now: 5 positive and 3 negative
// labels give 5 circles. Later label edits do not reach them until this runs again, so
// goToNextState calls it on leaving the labelling step.
void PlantCountingBackend::generatePredictionCircles()
{
    predictions.clear();
    for (const auto& [pixel, label] : labels)
        if (label.isPositive)
            predictions.push_back(label);
    CORV_LOG(corv::log::Info) << kLog << "Generated " << predictions.size() << " prediction circles from positive labels";
    emit predictionCirclesChanged();
}

void PlantCountingBackend::setExportItemTitle(const QString& title)
{
    m_exportItemTitle = title;
    // The title must not be empty when the result is saved, so the condition is read again after
    // each change.
    emit canGoToNextStateChanged();
}

// The two flags guard different steps: complete lets the user leave the crop selection, and
// consistent is asked for later, when the result is saved.
void PlantCountingBackend::setCropData(const DuzuzUvoCropData& data, bool complete, bool consistent)
{
    m_cropData = data;
    cropSelectionComplete = complete;
    cropSelectionConsistent = consistent;
    emit canGoToNextStateChanged();
}

void PlantCountingBackend::hideBoundaries(bool hide)
{
    if (Project* open = project())
        if (MapOverlayController* overlay = open->mapOverlayController())
            overlay->setBoundariesVisible(!hide);
}

// ---- state machine ----

void PlantCountingBackend::setState(PlantCountingState state)
{
    if (state == m_state)
        return;
    m_state = state;
    CORV_LOG(corv::log::Debug) << kLog << "Switching to state '"
                               << QMetaEnum::fromType<PlantCountingState>().valueToKey(static_cast<int>(state)) << "'";
    emit stateChanged();
}

// Says whether the current step has what it needs. goToNextState asks the same question first, so
// calling that directly does not get round these conditions.
bool PlantCountingBackend::canGoToNextState() const
{
    switch (m_state) {
    case PlantCountingState::LAYER_SELECTION: return true;
    case PlantCountingState::CROP_SELECTION: return cropSelectionComplete;
    // More than 2 means at least 3 of each sign: 3 positive and 2 negative labels are not enough.
    case PlantCountingState::LABEL_SELECTION: return m_positiveLabels > 2 && m_negativeLabels > 2;
    case PlantCountingState::SAVE_RESULT: return !m_exportItemTitle.isEmpty() && cropSelectionConsistent;
    case PlantCountingState::CONVERT: return true;
    case PlantCountingState::EXIT_TOOL: return false;
    }
    return false;
}

// Performs the work that belongs to leaving the current state. Most steps switch state here, but
// the first one only starts the trim.
void PlantCountingBackend::goToNextState()
{
    if (!canGoToNextState())
        return;
    Project* open = project();
    switch (m_state) {
    case PlantCountingState::LAYER_SELECTION:
        if (open && open->selectedLayer()) {
            // The source is remembered first, because the working layer becomes the selected one
            // after the trim and the selection no longer leads back to the source. The state stays
            // as it is until onTrimmingFinished switches it, so after a failed or cancelled trim
            // the user can try again from the same page.
            setSourceLayer(open->selectedLayer()->id());
            prepareLayerData();
        }
        return;
    case PlantCountingState::CROP_SELECTION:
        setFlag(m_circleLabelsVisible, true, &PlantCountingBackend::circleLabelsVisibleChanged);
        setState(PlantCountingState::LABEL_SELECTION);
        return;
    case PlantCountingState::LABEL_SELECTION:
        // The circles are made before they become visible, so the map does not show those of an
        // earlier pass.
        generatePredictionCircles();
        setFlag(m_circleLabelsVisible, false, &PlantCountingBackend::circleLabelsVisibleChanged);
        setFlag(m_predictionsVisible, true, &PlantCountingBackend::predictionsVisibleChanged);
        setState(PlantCountingState::SAVE_RESULT);
        checkOptInStatus();
        return;
    case PlantCountingState::SAVE_RESULT:
        // The source layer is selected again before generateResult goes out, so the listeners find
        // the source and not the working layer as the selected one.
        if (open && !m_sourceLayerId.isNull())
            open->selectAndCenterLayer(m_sourceLayerId);
        setState(PlantCountingState::CONVERT);
        emit generateResult();
        return;
    case PlantCountingState::CONVERT:
        // The final state is set before the clean-up, and canGoToNextState refuses to go on from
        // it.
        setState(PlantCountingState::EXIT_TOOL);
        exitMode();
        return;
    case PlantCountingState::EXIT_TOOL:
        return;
    }
}

void PlantCountingBackend::exitMode()
{
    // Sent before cleanUp, while the labels and the working layer are still there for listeners
    // that need them. The project moves on only after the clean-up.
    emit aboutToExit();
    cleanUp();
    if (Project* open = project())
        open->goToNextProjectState();
}

bool PlantCountingBackend::exitCurrentState()
{
    // While a circle is being drawn, the request ends just the drawing; leaving the tool takes a
    // second request.
    if (m_circleCreationInProgress) {
        emit cancelCircleCreationRequested();
        return true;
    }
    // The answer may come after this object has gone, so the callback holds a guarded pointer that
    // turns null then, and the answer is dropped.
    QPointer<PlantCountingBackend> self(this);
    askExitConfirmation([self](bool yes) {
        if (self && yes)
            self->exitMode();
    });
    return true;
}

bool PlantCountingBackend::confirmDiscardOnClose(std::function<void(bool)> onDecision)
{
    // Only asks the question and passes the answer on. Nothing is discarded here; the clean-up
    // follows from the project's closing signal.
    askExitConfirmation(std::move(onDecision));
    return true;
}

void PlantCountingBackend::setSourceLayer(const QUuid& id)
{
    if (id == m_sourceLayerId)
        return;
    m_sourceLayerId = id;
    // Reset first, so a layer without a GeoTIFF leaves 0 and not the pixel size of the previous
    // source. The size is taken from the source layer but also scales circles on the working
    // layer, so it relies on the trim keeping the pixel size.
    m_layerGSD = 0.0;
    if (Project* open = project())
        if (auto* layer = qobject_cast<ImageLayer*>(open->layer(id)))
            if (const auto image = layer->geoTiffImage())
                m_layerGSD = image->geoImageTransform().pixelSizeInMeters();
    emit layerGSDChanged();
}

// ---- working layer ----

bool PlantCountingBackend::isPreparingLayer() const { return workflow && workflow->isRunning(); }

// Collects the inputs on the GUI thread, then sets up and starts two chained tasks: the first
// writes the trimmed raster, the second adds overviews and builds the layer. It returns at once,
// and the result arrives in onTrimmingFinished.
void PlantCountingBackend::prepareLayerData()
{
    Project* open = project();
    auto* source = open ? qobject_cast<ImageLayer*>(open->selectedLayer()) : nullptr;
    // A new run replaces the previous one and its unfinished layer.
    workflow.reset();
    // The old workflow is gone by now, so nothing still writes to the outcome. The image manager
    // holds the image under the layer's id, which is lost with the layer, so the image has to be
    // taken out first.
    if (m_outcome && m_outcome->layer) {
        if (m_outcome->layer->geoTiffImage() && m_outcome->layer->imageManager())
            m_outcome->layer->imageManager()->removeGeoTiffImage(m_outcome->layer->id());
        m_outcome->layer.reset();
    }
    // A fresh object for each run; the tasks get shared ownership of it and do not need the back
    // end to reach it.
    m_outcome = std::make_shared<TrimOutcome>();
    m_outcome->nothingSelected = !open || !open->selectedLayer();

    // A new id in the file name gives each run its own working file, apart from one that an
    // earlier run may have left.
    temporaryFileId = QUuid::createUuid();
    auto input = std::make_shared<TrimSource>();
    input->fileName = QStringLiteral("temporary_plant_counting_trimmed_layer%1.tif").arg(temporaryFileId.toString());
    input->path = ApplicationPaths::projectsDataPath() + input->fileName;
    // Noted before the run starts, so cleanUp can delete the file even when the run fails and no
    // layer ever refers to it.
    m_workingFile = input->path;
    if (source) {
        const auto image = source->geoTiffImage();
        input->sourcePath = image ? image->sourcePath() : QString();
        input->displayName = source->displayName();
        input->sourceId = source->id();
        input->layerType = static_cast<int>(source->layerType());
        input->type = source->imageLayerType();
        input->indexName = source->imageIndexName();
        input->indexFormula = source->imageIndexFormula();
        // A source without a colour map leaves these settings at their defaults.
        if (const ColorMapData* map = source->colorMapData()) {
            input->colors.mode = map->mode();
            input->colors.equalizationMode = map->equalizationMode();
            input->colors.outOfBoundsMode = map->outOfBoundsMode();
            input->colors.minimum = map->userSetMinValue();
            input->colors.maximum = map->userSetMaxValue();
        }
        input->processingOptions = source->processingOptions();
        input->composite = source->colorCompositeType();
        if (LayerItemsController* items = source->layerItemsController())
            input->annotationFile = items->itemsFileName();
        if (open->annotationBackend())
            input->annotationDisplayState = static_cast<int>(open->annotationBackend()->annotationDisplayState());
        input->images = open->imageManager();
        // The boundaries ticked on the page by id, and those the sidebar controller handed over.
        QList<QUuid> taken;
        // A boundary can arrive more than once, so it is taken only the first time its id is seen;
        // otherwise its shapes would be in the group twice. Items of another class come out of the
        // cast as null and are skipped.
        const auto add = [&input, &taken](const LayerItem* item) {
            if (!item || taken.contains(item->id()))
                return;
            taken.append(item->id());
            for (auto& feature : item->toFeatureGroup(false))
                input->boundaries.push_back(std::move(feature));
        };
        for (QObject* item : selectedBoundaryItems())
            add(qobject_cast<LayerItem*>(item));
    }
    // The application object lives on the GUI thread. Without one, this object's own thread is
    // used, so the layer always has a thread to go to.
    input->mainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : thread();

    // Its own progress display, cancellable, the project blocked while it runs.
    workflow = std::make_unique<Workflow>(WorkflowSettings{progressText("Trimming\u2026"), 0, true, QString(), 2, 0, 1.0f});
    // Connected before start, so the end of a run that fails at once is not missed.
    connect(workflow.get(), &Workflow::uiProcessFinished, this, &PlantCountingBackend::onTrimmingFinished);

    // A local copy lets the tasks capture the outcome itself. Naming the member in the lambda
    // would capture this, and with it the back end.
    const std::shared_ptr<TrimOutcome> outcome = m_outcome;
    // The tasks learn only whether there was a source; the layer pointer itself is not passed to
    // them.
    const bool haveSource = source != nullptr;
    auto trimming = workflow->addTask(WorkflowTaskOptions{0.5f, true, true}, [input, outcome, haveSource](WorkflowTask& task) {
        emit ProgressService::instance()->requestSetProgressMessage(progressText("Trimming\u2026"));
        if (outcome->nothingSelected)
            return false;
        if (!haveSource) {
            CORV_LOG(corv::log::Error) << kLog << "Source layer has no GeoTIFF image";
            return false;
        }
        // The code is stored even if the task then fails, since onTrimmingFinished chooses the
        // notice from it.
        outcome->trimCode = trimSourceLayer(input->sourcePath, input->boundaries, input->path, task.progressCallback());
        // A cancelled trim counts as failed even when the file was completed.
        return !task.isCanceled() && outcome->trimCode == 0;
    });
    // Continues on the file the first task has written, so it cannot run beside it.
    trimming->then(WorkflowTaskOptions{0.5f, true, true}, [input, outcome](WorkflowTask& task) {
        emit ProgressService::instance()->requestSetProgressMessage(progressText("Creating overviews\u2026"));
        bool built = false;
        // A build that throws counts as not built: left to the workflow, the exception would end
        // the task without the trimming-failed notice the user is owed.
        try {
            // External overviews go into a separate .ovr file next to the GeoTIFF, which is why
            // deleteWorkingFiles removes that one too.
            built = corv::imageio::applyOverviewsMode(input->path.toStdString(), task.progressCallback(),
                                                       corv::imageio::OverviewsMode::ExternalOverviews, false, 0, "");
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to build overviews: " << error.what();
        }
        // Tested before the build result, so that a build cut short by the user is not recorded as
        // a failure.
        if (task.isCanceled())
            return false;
        if (!built) {
            outcome->overviewsFailed = true;
            return false;
        }
        if (!finishTrimmedLayer(*input, *outcome)) {
            outcome->overviewsFailed = true;
            return false;
        }
        return true;
    });
    // Started last, when both tasks and the finished signal are in place.
    workflow->start();
}

// The order matters: the second step loads the layer from the record the first one fills, and it
// is skipped when the first fails.
bool PlantCountingBackend::finishTrimmedLayer(const TrimSource& source, TrimOutcome& outcome)
{
    return createTrimmedLayerRecord(source, outcome) && loadTrimmedLayer(source, outcome);
}

bool PlantCountingBackend::createTrimmedLayerRecord(const TrimSource& source, TrimOutcome& outcome)
{
    // The working layer: same kind and look as the source, its own copy of the annotations.
    std::unique_ptr<ImageLayer> layer(createWorkingLayer(nullptr, source.fileName, {}, source.images, source.displayName,
                                                         source.type, source.indexName, source.indexFormula,
                                                         source.colors, source.processingOptions, source.sourceId));
    if (!layer)
        return false;
    // The record of the working layer: a copy of the new layer's record with the working
    // file, the source's composite and the annotation copy.
    data::storage::Layer& record = outcome.trimmedLayerRecord;
    // The layer made above serves only as a template for its record and is dropped right after the
    // copy. The real working layer is loaded from the record later.
    record.copyFrom(layer->record());
    layer.reset();
    // A new id, so the working layer is not mistaken for the template it came from.
    record.setUuid(QUuid::createUuid());
    record.setFileName(source.fileName);
    // An operation layer's type would make the working copy an operation layer: it would get a zone
    // grid file of its own and the zone and grid overlays over the plant count. The copy stays the
    // image layer it was made as; any other source gives its own type.
    if (source.layerType != static_cast<int>(application::LayerType::TARGETED_OPERATION))
        record.setLayerType(source.layerType);
    record.setColorCompositeType(static_cast<int>(source.composite));
    record.setAnnotationDisplayState(source.annotationDisplayState);
    if (!source.annotationFile.isEmpty()) {
        const QString copy = fileService::newAnnotationFileName();
        const QString data = ApplicationPaths::projectsDataPath();
        // The name is checked to be a single path component before it is joined to the folder.
        // QFile::copy does not overwrite and returns false when the target exists.
        if (fileService::isSingleSafeComponent(source.annotationFile)
            && QFile::copy(data + source.annotationFile, data + copy)) {
            // Set only after the copy has succeeded, so cleanUp later deletes a file that was made
            // here.
            outcome.annotationCopy = copy;
            record.setAnnotationFileName(copy);
        } else {
            CORV_LOG(corv::log::Warning) << kLog << "Failed to copy annotation file for temporary trimmed layer; continuing "
                                         << "without annotations";
            // Missing annotations do not stop the run. The name is cleared so that the record does
            // not refer to a copy that was not made.
            record.setAnnotationFileName(QString());
        }
    }
    return true;
}

bool PlantCountingBackend::loadTrimmedLayer(const TrimSource& source, TrimOutcome& outcome)
{
    const LayerCreationResult created =
        LayerService::instance().createLayer(ApplicationPaths::projectsDataPath(), outcome.trimmedLayerRecord, source.images);
    std::unique_ptr<ImageLayer> layer(qobject_cast<ImageLayer*>(created.layer));
    if (created.error != application::LayerServiceErrorCode::NONE || !layer) {
        // When the service returns a layer of another class, the cast gives null and the smart
        // pointer holds nothing, so that object has to be deleted by hand.
        if (created.layer && !layer)
            delete created.layer;
        CORV_LOG(corv::log::Error) << kLog << "Failed to load temporary trimmed layer";
        return false;
    }
    // Qt lets an object be moved only from the thread it currently belongs to, so this has to
    // happen here in the task and cannot be left to the GUI thread.
    layer->moveToThread(source.mainThread);
    // The layer joins the project in onTrimmingFinished, on the GUI thread, and takes its id there:
    // Project::addLayer changes the layers model the map and the layer list are bound to, and a
    // model changed from this pool thread while the GUI thread reads it crashes the window.
    outcome.layer = std::move(layer);
    return true;
}

// Takes over the result on the GUI thread: either the layer joins the project and the crop step
// begins, or the leftovers are dropped and the user is told why.
void PlantCountingBackend::onTrimmingFinished()
{
    // cleanUp may have reset either of these before the signal is handled, and then there is
    // nothing to take over.
    if (!workflow || !m_outcome)
        return;
    const WorkflowReport report = workflow->report();
    const bool cancelled = report.canceled > 0;
    if (report.result() != application::Result::SUCCESS || !m_outcome->layer) {
        // Cancelling is the user's own choice, and a run with nothing selected is meant to end
        // quietly, so neither brings a notice.
        if (!cancelled && !m_outcome->nothingSelected) {
            const int code = m_outcome->trimCode;
            // Only result 1 brings the notice about boundaries that miss the layer. A trim that
            // succeeded with result 0 but whose overviews failed gets the general one, as does
            // result 2.
            NotificationService::instance()->notify(notification::Type::ERROR,
                                                    code == 1 && !m_outcome->overviewsFailed
                                                        ? notification::Code::TRIM_LAYER_NO_INTERSECT
                                                        : notification::Code::TRIM_LAYERS_FAILED);
        }
        if (m_outcome->layer && m_outcome->layer->imageManager())
            m_outcome->layer->imageManager()->removeGeoTiffImage(m_outcome->layer->id());
        // Only the layer goes. The outcome itself stays, because cleanUp still needs the name of
        // the annotation copy from it.
        m_outcome->layer.reset();
        return;
    }
    // Without a project the layer stays in the outcome, where cleanUp finds and frees it.
    Project* open = project();
    if (!open)
        return;
    // Ownership passes from the outcome to the project, so after this the outcome no longer frees
    // the layer.
    ImageLayer* layer = m_outcome->layer.release();
    m_trimmedLayerId = layer->id();
    m_workingAnnotationFile = m_outcome->annotationCopy;
    open->addLayer(layer);
    // Selection goes by id, so the layer has to be in the project before this.
    open->setSelectedLayer(m_trimmedLayerId);
    if (MapOverlayController* overlay = open->mapOverlayController()) {
        overlay->setOnlyCheckedBoundariesVisible(true);
        overlay->setBoundariesClickEnabled(false);
    }
    // Last, so that whoever reacts to the new state finds the working layer added and selected.
    setState(PlantCountingState::CROP_SELECTION);
}

void PlantCountingBackend::deleteWorkingFiles(const QString& path, const QString& annotationFile)
{
    // An empty path means that no run was started or that its files have already been dealt with,
    // and then the annotation copy is not looked at either.
    if (path.isEmpty())
        return;
    // Only the tool's own working files in the data folder: the GeoTIFF, its overviews and the
    // annotation copy.
    const QString data = ApplicationPaths::projectsDataPath();
    // The endings are added to the full name and do not replace .tif: a.tif goes together with
    // a.tif.ovr and a.tif.aux.xml. Files that were never made are skipped.
    for (const QString& file : {path, path + QStringLiteral(".ovr"), path + QStringLiteral(".aux.xml")})
        if (QFile::exists(file))
            QFile::remove(file);
    // Unlike path, this is a bare name, so it is checked and then joined to the data folder.
    if (!annotationFile.isEmpty() && fileService::isSingleSafeComponent(annotationFile) && QFile::exists(data + annotationFile))
        QFile::remove(data + annotationFile);
}

// Brings the tool back to its starting point. It can run more than once, because ids, path and
// outcome are cleared as they are dealt with.
void PlantCountingBackend::cleanUp()
{
    // A running trim ends (cancelled) before anything it reads goes.
    workflow.reset();
    // A layer is still here only when the project did not take it over, and its image has to leave
    // the image manager before it goes.
    if (m_outcome && m_outcome->layer) {
        if (m_outcome->layer->imageManager())
            m_outcome->layer->imageManager()->removeGeoTiffImage(m_outcome->layer->id());
        m_outcome->layer.reset();
    }
    Project* open = project();
    const QString workingFile = m_workingFile;
    // Read before the outcome is reset further down, since the name of the copy is lost with it.
    const QString annotationCopy = m_outcome ? m_outcome->annotationCopy : QString();
    if (open) {
        // The source is selected before the working layer is removed, so the selection does not
        // rest on a layer that is about to go.
        if (!m_sourceLayerId.isNull())
            open->selectAndCenterLayer(m_sourceLayerId);
        if (!m_trimmedLayerId.isNull()) {
            if (AbstractLayer* layer = open->layer(m_trimmedLayerId)) {
                // The items are cleared while their layer still exists; after removeLayer the
                // controller must not be used.
                if (LayerItemsController* items = layer->layerItemsController())
                    items->clearItems();
                open->removeLayer(m_trimmedLayerId);
            }
            m_trimmedLayerId = QUuid();
        }
    }
    // What the working layer's removal does not take goes here: a failed run has no layer, and
    // without this every run would leave its full-size GeoTIFF, overviews and annotation copy in
    // the data folder.
    deleteWorkingFiles(workingFile, annotationCopy);
    m_workingFile.clear();
    m_outcome.reset();
    // QUndoStack::clear drops the commands without undoing them, so the labels and both counters
    // have to be emptied by hand as well.
    undoStack.clear();
    labels.clear();
    predictions.clear();
    m_positiveLabels = 0;
    m_negativeLabels = 0;
    setFlag(m_predictionsVisible, false, &PlantCountingBackend::predictionsVisibleChanged);
    setFlag(m_circleLabelsVisible, true, &PlantCountingBackend::circleLabelsVisibleChanged);
    // Resets a counter and signals only if it was not 0 already, so a repeated clean-up stays
    // quiet.
    const auto zero = [this](int& counter, void (PlantCountingBackend::*signal)()) {
        if (counter == 0)
            return;
        counter = 0;
        emit(this->*signal)();
    };
    zero(m_positiveLabelsEdit, &PlantCountingBackend::positiveLabelsEditChanged);
    zero(m_negativeLabelsEdit, &PlantCountingBackend::negativeLabelsEditChanged);
    zero(m_undoRedoCount, &PlantCountingBackend::undoRedoCountChanged);
    m_sourceLayerId = QUuid();
    m_layerGSD = 0.0;
}

// ---- opt-in ----

bool PlantCountingBackend::duzuzUvoAvailable() const { return PlantCountingSettings::instance()->duzuzUvoAvailable(); }

bool PlantCountingBackend::duzuzUvoEnabled() const { return PlantCountingSettings::instance()->duzuzUvoEnabled(); }

// Records which version and language the user agreed under. Opting out overwrites both with the
// same marker text, so no earlier consent data remains in these two settings.
void PlantCountingBackend::storeOptInData(bool enabled)
{
    auto* settings = PlantCountingSettings::instance();
    if (enabled) {
        settings->setOptInAppVersion(QCoreApplication::applicationVersion());
        settings->setOptInAppLanguage(localization::languageCode(localization::common::LocalizationSettings::instance()->language()));
    } else {
        settings->setOptInAppVersion(QStringLiteral("opted out"));
        settings->setOptInAppLanguage(QStringLiteral("opted out"));
    }
}

void PlantCountingBackend::setDuzuzUvoEnabled(bool enabled)
{
    setUserConsentVisible(false);
    // An unchanged answer only closes the question. The stored version and language stay as they
    // were; updateOptInData is the way to renew them.
    if (enabled == duzuzUvoEnabled())
        return;
    PlantCountingSettings::instance()->setDuzuzUvoEnabled(enabled);
    // The data is stored before the signal, so listeners find the flag and the consent data in
    // agreement.
    storeOptInData(enabled);
    emit duzuzUvoEnabledChanged();
}

// Renews the consent of a user who has already opted in: the running version replaces the stored
// one, which checkOptInStatus compares next time. For a user who has opted out it only closes the
// question.
void PlantCountingBackend::updateOptInData()
{
    setUserConsentVisible(false);
    if (duzuzUvoEnabled())
        storeOptInData(true);
}

void PlantCountingBackend::checkOptInStatus()
{
    // Someone who has not opted in has no consent to renew, and versions that begin with 0.0.0 are
    // exempt from the question.
    if (!duzuzUvoEnabled() || QCoreApplication::applicationVersion().startsWith(QStringLiteral("0.0.0")))
        return;
    const common::Version required = common::Version::fromString(QString::fromLatin1(LAST_DUZUZ_UVO_OPT_IN_APP_VERSION_REQUIRING_NEW_OPT_IN));
    const common::Version stored = common::Version::fromString(PlantCountingSettings::instance()->optInAppVersion());
    // Asks again only when the stored consent is older than the required version. If 2.1.0 were
    // required, consent from 2.0.5 would bring the question up and consent from 2.1.0 would not.
    setUserConsentVisible(required > stored);
}

// ---- debug tools ----

void PlantCountingBackend::placeRandomLabelsWip()
{
    CORV_LOG(corv::log::Notice) << kLog << "WIP debug: placing random Plant Counting labels for Duzuz Uvo tile-limit testing";
    const auto image = trimmedLayerImage();
    if (!image) {
        CORV_LOG(corv::log::Warning) << kLog << "placeRandomLabelsWip called without a valid trimmed image layer";
        return;
    }
    // An empty image would give the distributions below an upper bound of -1 under a lower bound
    // of 0, which the standard library does not allow.
    if (image->width() < 1 || image->height() < 1) {
        CORV_LOG(corv::log::Warning) << kLog << "placeRandomLabelsWip called with an empty trimmed image layer";
        return;
    }
    std::mt19937 random(std::random_device{}());
    // Both ends of the range are included, hence the - 1: a width of 100 gives columns 0 to 99.
    std::uniform_int_distribution<std::int64_t> columns(0, image->width() - 1);
    std::uniform_int_distribution<std::int64_t> rows(0, image->height() - 1);
    std::uniform_int_distribution<int> radii(4, 160);
    struct PixelHash {
        // Mixes both numbers into one value: column 2, row 5 gives 2 * 1000003 + 5 = 2000011. Two
        // pixels with the same hash cost only time, since equality still decides.
        std::size_t operator()(const LayerPixel& p) const { return std::hash<std::int64_t>()(p.column * 1000003 + p.row); }
    };
    // Pixels picked in this run are not in labels until the push at the end, so they need a set of
    // their own to keep a pixel from being taken twice.
    std::unordered_set<LayerPixel, PixelHash> chosen;
    std::vector<CircleLabel> placed;
    placed.reserve(500);
    for (const bool positive : {true, false}) {
        int count = 0;
        // Tries up to 25000 positions for each sign and stops at 250 labels, so both signs
        // together fill at most the 500 places reserved. The limit on attempts ends the loop on a
        // layer that is mostly transparent or nearly full of labels.
        for (int attempt = 0; attempt < 25000 && count < 250; ++attempt) {
            const LayerPixel pixel{columns(random), rows(random)};
            if (labels.count(pixel) || chosen.count(pixel))
                continue;
            const auto center = pixelCenterCoordinate(pixel);
            if (!center || !isCoordinateOnVisiblePixel(*center))
                continue;
            chosen.insert(pixel);
            placed.push_back(CircleLabel{pixel, *center, radii(random), positive});
            ++count;
        }
        CORV_LOG(corv::log::Notice) << kLog << "placeRandomLabelsWip placed " << count << (positive ? " positive" : " negative")
                                    << " labels";
    }
    if (placed.empty()) {
        CORV_LOG(corv::log::Warning) << kLog << "placeRandomLabelsWip did not find any valid label positions";
        return;
    }
    // The whole batch goes in as one command, so a single undo takes it back.
    undoStack.push(new AddLabelsCommand(this, std::move(placed)));
}

void PlantCountingBackend::updateDuzuzUvoUploadTileCountWip()
{
    CORV_LOG(corv::log::Notice) << kLog << "WIP debug: counting selected Duzuz Uvo upload tiles";
    // -1 means that the count could not be found, which keeps it apart from a true 0. Without
    // labels the answer is 0 even if there is no layer; with labels, a missing layer or a count
    // that gives no value leaves -1.
    int count = -1;
    if (labels.empty()) {
        count = 0;
    } else if (ImageLayer* layer = trimmedLayer(); layer && layer->geoTiffImage()) {
        duzuz_uvo::DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
        count = generator.countSelectedUploadTiles(QPointer<ImageLayer>(layer), labels).value_or(-1);
    } else {
        CORV_LOG(corv::log::Warning) << kLog << "Cannot count Duzuz Uvo upload tiles without a valid trimmed image layer";
    }
    if (count != m_duzuzUvoUploadTileCountWip) {
        m_duzuzUvoUploadTileCountWip = count;
        emit duzuzUvoUploadTileCountWipChanged();
    }
}

} // namespace plant_counting
