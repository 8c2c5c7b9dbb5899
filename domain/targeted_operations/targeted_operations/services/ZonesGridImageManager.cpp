/*
 * Carries each change of a layer's zone grid from the caller's thread to the layer's file. apply()
 * copies the geometries it needs and queues the work; processOperation() runs it on a worker,
 * publishes a new image under the mutex and, outside editable mode, hands it to the undo history
 * and to the save queue. updateZoneImageSource() has to come first: it loads the grid and creates
 * the operation queue, and until then apply() drops what it is given. While editing, operations
 * start from a backup, which finishEditing() leaves behind and cancelEditing() restores.
 * GeometriesUpdateHandler drives these calls from the annotation backend's signals.
 */
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/helpers/ZoneGridOperations.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"

#include "core/NotificationService.h"
#include "utils/Log.h"

#include <QGeoCoordinate>
#include <QFileInfo>
#include <QMutexLocker>

#include <cmath>

#include <memory>

namespace tops::services {

namespace {

constexpr auto logPrefix = "ZonesGridImageManager:";

} // namespace

// The layer may be null: no zone model is bound then, and updateZoneImageSource() logs an error
// and loads nothing.
ZonesGridImageManager::ZonesGridImageManager(AnnotationBackend* annotationBackend, OperationLayer* layer,
                                             GridDefinitionPtr gridDefinition,
                                             corv::image::ShaderTextureImageProvider& provider, QObject* parent)
    : QObject(parent)
    , m_annotationBackend(annotationBackend)
    , m_gridDefinition(std::move(gridDefinition))
    , m_provider(provider)
    , m_layer(layer)
{
    qRegisterMetaType<std::shared_ptr<QImage>>("std::shared_ptr<QImage>");
    // Has to exist before updateZoneImageSource(), because the history made there connects to its
    // geometriesUpdated signal. It is a child object, so Qt deletes it with the manager.
    m_geometriesUpdateHandler = new GeometriesUpdateHandler(this, annotationBackend);
    if (m_layer) {
        bindZoneModel();
        connect(m_layer, &OperationLayer::newZoneDataModelChanged, this, &ZonesGridImageManager::bindZoneModel);
        // With the layer going away, waiting edits are dropped instead of written. stop() also
        // resets both queues, so a later apply() returns at once.
        connect(m_layer, &AbstractLayer::layerIsGoingToBeRemoved, this, [this] { stop(true); });
    }
    // processOperation() emits updateZoneImage on the worker; with this object as the receiver,
    // the automatic connection runs endOfApply() on the manager's own thread.
    connect(this, &ZonesGridImageManager::updateZoneImage, this, &ZonesGridImageManager::endOfApply);
    connect(this, &ZonesGridImageManager::editableModeChanged, this, [this] { m_cancelling = false; });
    m_saveQueue = std::make_unique<SaveQueue>(
        [this](std::shared_ptr<QImage> image) { return saveZoneGridImage(image); }, false, 1);
}

ZonesGridImageManager::~ZonesGridImageManager()
{
    // Has to happen before the members are destroyed: the workers use the mutex and the images,
    // which are declared after the queues and would therefore be destroyed before them.
    stop(false);
}

// Runs at construction and again whenever the layer reports a new zone model. The unique
// connections keep a second call with the same model from doubling the slots, which would run
// removeZone() twice for one deleted zone.
void ZonesGridImageManager::bindZoneModel()
{
    auto* model = m_layer ? m_layer->zoneDataModel() : nullptr;
    if (!model)
        return;
    updateColorMap();
    connect(model, &entities::ZoneDataModel::colorsUpdated, this, &ZonesGridImageManager::updateColorMap,
            Qt::UniqueConnection);
    connect(model, &entities::ZoneDataModel::zoneDeleted, this, &ZonesGridImageManager::removeZone,
            Qt::UniqueConnection);
}

// Settles only the name kept in the layer's settings; the file itself is opened or created
// afterwards by openOrCreate().
void ZonesGridImageManager::ensureZoneGridFile()
{
    auto& settings = m_layer->record().targetedOperationsSettings();
    const QString stored = settings.zonesGridFileName();
    // A stored name that is not one plain file name (a path, "..") is replaced as a missing one
    // is: read from a project file, it could otherwise point the grid's writes outside the folder.
    if (stored.isEmpty() || stored != zonegridfile::safeZoneGridFileName(stored, m_layer->id())) {
        CORV_LOG(corv::log::Warning) << logPrefix << ' ' << "layer data does not have zone grid file name. Generating a new one.";
        settings.setZonesGridFileName(zoneGridFileName(m_layer->id()));
        m_layer->touchModificationDate();
    }
}

void ZonesGridImageManager::updateZoneImageSource()
{
    if (!m_layer) {
        CORV_LOG(corv::log::Error) << logPrefix << " no operation layer";
        return;
    }
    ensureZoneGridFile();
    const QString path = zoneGridFilePath(m_layer);
    const int cells = m_gridDefinition ? m_gridDefinition->numberOfCells() : 0;
    auto opened = zonegridfile::openOrCreate(path, cells);
    m_setAsidePath = opened.setAsidePath;
    {
        // The save worker reads the path and the blocked flag, and the operation worker reads the
        // image and its source, so all four change together under the lock.
        QMutexLocker locker(&m_mutex);
        m_savePath = path;
        // A file that could neither be read nor kept aside is never overwritten.
        m_savingBlocked = opened.status == zonegridfile::LoadStatus::Unreadable && opened.setAsidePath.isEmpty();
        m_currentImage = opened.image ? opened.image : std::make_shared<QImage>();
        m_zoneImageSource = std::make_shared<corv::image::ShaderTextureImageSource>(&m_provider, m_currentImage);
    }
    if (!m_setAsidePath.isEmpty()) {
        // The user's zones are in the kept file: say where, before the new grid replaces them.
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::FAILED_TO_LOAD_FILE,
                                                          QFileInfo(m_setAsidePath).fileName());
    }
    // The history's constructor takes the current image as its first state, so it is made after
    // the image is set. It is also made before the operation queue, whose worker passes results to
    // m_history.
    delete m_history;
    m_history = new ZonesGridImageHistory(*this);
    m_operationQueue = std::make_unique<OperationQueue>(
        [this](Operation operation) { return processOperation(operation); }, false, 0);
    // Paints the layer's present geometries over the loaded grid. Outside editable mode the result
    // takes the usual way, so a grid that is not null is also offered to the history and saved.
    apply(Operation{}, allGeometries);
    updateColorMap();
    emit zoneImageSourceChanged();
}

// Collects what the filter asks for into a pass that will paint zoneGridImage later. Without a
// layer or a valid grid the pass comes back with no geometries added.
helpers::ZoneGridGeometryPass ZonesGridImageManager::gatherGeometries(ZonesGridOperationFilters filter,
                                                                      QImage* zoneGridImage) const
{
    helpers::ZoneGridGeometryPass pass(zoneGridImage, m_gridDefinition);
    if (!m_layer || !m_gridDefinition || !m_gridDefinition->isValid())
        return pass;

    // While a shape is edited its stored form is left out by id and its live form is added below.
    // The filter 62 (2 + 4 + 8 + 16 + 32) sets both flags, so a boundary being dragged is painted
    // once, where it is now.
    QSet<QUuid> excluded;
    EditableAnnotationItem* edited = m_annotationBackend ? m_annotationBackend->editableAnnotation() : nullptr;
    if (filter.testFlag(WithoutEditedAnnotation) && edited)
        excluded.insert(edited->id());

    // Zone polygons are taken only together with boundaries and obstacles, as in the filter 70 (2
    // + 4 + 64); the flag 64 alone adds nothing.
    if (filter.testFlag(ZoneGeometries) && filter.testFlag(Boundaries) && filter.testFlag(Obstacles))
        pass.setZoneGeometries(m_layer->zoneGeometries());
    if (filter.testFlag(Boundaries))
        pass.addBoundaries(m_layer->topsBoundaries(excluded));
    if (filter.testFlag(Obstacles))
        pass.addObstacles(m_layer->topsObstacles(excluded));
    if (filter.testFlag(SprayAreas))
        pass.addSprayAreas(m_layer->sprayAreas(excluded));
    if (filter.testFlag(EditedAnnotation) && edited) {
        GeometryItem* live = edited->geometry();
        if (live && live->visualType() == geometry::VisualGeometryType::BOUNDARY_TOPS)
            pass.addBoundaries({live});
        else if (live && live->visualType() == geometry::VisualGeometryType::OBSTACLE_TOPS)
            pass.addObstacles({live});
    }
    return pass;
}

void ZonesGridImageManager::apply(Operation operation, ZonesGridOperationFilters filter)
{
    if (!m_operationQueue)
        return;
    // OperationOnly wins over any other flag: with 1 | 2 no boundaries are painted.
    if (filter.testFlag(OperationOnly)) {
        m_operationQueue->enqueue(std::move(operation));
        return;
    }
    // The geometries are copied here, on the thread that owns them; the worker reads only the
    // copies. Read from the worker, an item the user is moving could change or go under the pass,
    // which would then paint torn shapes or read freed memory.
    // The pass writes the image it was made for, so the work image is lent to it and taken back.
    auto target = std::make_shared<QImage>();
    // The pass holds a plain pointer to target, and the captured shared pointer keeps that image
    // alive, also when the std::function is copied. The swaps move the pixels in and out without
    // copying them, and the operation runs first so that the geometries are painted over its
    // result.
    m_operationQueue->enqueue([operation = std::move(operation), target, pass = gatherGeometries(filter, target.get())](
                               QImage& image) mutable {
        if (operation)
            operation(image);
        target->swap(image);
        pass.paint();
        image.swap(*target);
    });
}

bool ZonesGridImageManager::processOperation(const Operation& operation)
{
    // A shared copy: the first write of the operation detaches it, so the published image is never
    // changed, and operations that replace the image (undo, cancel) copy nothing.
    QImage work;
    {
        // In editable mode each operation starts from the backup, not from the last result. Three
        // moves of a boundary thus give three images with one position each, instead of one image
        // with the traces of all three.
        QMutexLocker locker(&m_mutex);
        if (m_editableMode && m_backupImage)
            work = *m_backupImage;
        else if (m_currentImage)
            work = *m_currentImage;
    }
    // The operation runs with the mutex released; the one queued by cancelEditing() locks it
    // itself and would otherwise deadlock.
    if (operation)
        operation(work);
    auto published = std::make_shared<QImage>(work);
    {
        QMutexLocker locker(&m_mutex);
        m_currentImage = published;
        // The source lives on the GUI thread, where the map's image reads it: set from this worker
        // it would change under a frame being drawn.
        if (auto* source = m_zoneImageSource.get())
            QMetaObject::invokeMethod(source, [source, published] { source->setImage(published); },
                                      Qt::QueuedConnection);
    }
    emit zoneImageChanged();
    emit updateZoneImage();
    // The mode is read again after the operation, because a cancel switches it off while it runs;
    // the restored image is therefore recorded and saved, whereas previews made during editing are
    // not.
    if (!m_editableMode && !published->isNull() && published->format() != QImage::Format_Invalid) {
        if (m_history)
            m_history->store(published);
        if (m_saveQueue)
            m_saveQueue->enqueue(published);
    }
    return true;
}

bool ZonesGridImageManager::saveZoneGridImage(const std::shared_ptr<QImage>& image)
{
    QString path;
    bool blocked = false;
    {
        // Copies the path and the flag so that the slow file write does not hold up threads
        // waiting for the image.
        QMutexLocker locker(&m_mutex);
        path = m_savePath;
        blocked = m_savingBlocked;
    }
    if (blocked)
        CORV_LOG(corv::log::Error) << logPrefix << " not saving over the unreadable zone grid file " << path.toStdString();
    else if (image && !path.isEmpty())
        zonegridfile::save(*image, path); // logs its own failure
    // Announces the end of editing after a save attempt, even one that was blocked or failed, so
    // listeners are not left waiting by a bad file. The exchange lets one finishEditing() cause
    // one signal here.
    if (m_finishPending.exchange(false))
        emit editingFinished();
    return true;
}

void ZonesGridImageManager::endOfApply()
{
    // updateZoneImage follows every operation, but only a grid change sets m_applying; the
    // exchange keeps ordinary operations from announcing a finished grid change.
    if (m_applying.exchange(false)) {
        emit gridDefinitionChanged();
        emit applyingNewGridDefinitionFinished();
    }
}

void ZonesGridImageManager::setGridDefinition(GridDefinitionPtr gridDefinition)
{
    // Compares pointers, not contents: an equal grid in another object counts as a change and
    // empties the cells.
    if (gridDefinition == m_gridDefinition) {
        CORV_LOG(corv::log::Debug) << logPrefix << ' ' << "grid definition update has been ignored since it has not been changed!";
        return;
    }
    m_gridDefinition = std::move(gridDefinition);
    m_applying = true;
    emit applyingNewGridDefinitionStarted();
    // The worker gets the cell count by value, so it does not read m_gridDefinition while this
    // thread may replace it. No grid gives 0 cells.
    const int cells = m_gridDefinition ? m_gridDefinition->numberOfCells() : 0;
    apply([cells](QImage& image) { image = helpers::newZoneGrid(cells); }, OperationOnly);
}

void ZonesGridImageManager::resampleZoneImage(GridDefinitionPtr gridDefinition)
{
    if (gridDefinition == m_gridDefinition) {
        CORV_LOG(corv::log::Debug) << logPrefix << ' ' << "grid definition update has been ignored since it has not been changed!";
        return;
    }
    // Outside editable mode the image still belongs to the previous grid: resample from that one.
    // Left as it is, an image of the old cells would be read through the new grid, and every zone
    // would be drawn and exported in cells it does not belong to.
    GridDefinitionPtr from = m_savedGridDefinition ? m_savedGridDefinition : m_gridDefinition;
    // Replaced before apply() is called, because gatherGeometries() builds the pass from
    // m_gridDefinition straight away. In editable mode the source stays the grid editing began
    // with: going from A to B and then to C resamples the backup from A to C, not from B.
    m_gridDefinition = std::move(gridDefinition);
    m_applying = true;
    GridDefinitionPtr to = m_gridDefinition;
    apply(
        [from, to](QImage& image) {
            if (!from || !to || !from->isValid() || !to->isValid() || image.isNull())
                return;
            image = helpers::resample(image, from->cellSize(), from->numberOfCells(), to->cellSize(),
                                      to->numberOfCells());
        },
        allGeometries);
}

void ZonesGridImageManager::applyZoneGeometries(
    const std::vector<std::pair<int, corv::geometry::Geometry<>>>& zoneGeometries, GridDefinitionPtr gridDefinition)
{
    m_gridDefinition = std::move(gridDefinition);
    m_applying = true;
    emit applyingNewGridDefinitionStarted();
    OperationLayer::ZoneGeometries pairs;
    // The input pairs are (zone, geometry) and the layer's are (item, zone). A geometry that
    // yields no item is skipped.
    for (const auto& [zone, geometry] : zoneGeometries)
        if (auto* item = GeometryItem::fromGeometry(geometry))
            pairs.append({item, zone});
    // Stored before apply(), which reads the zone geometries back from the layer as it queues the
    // pass.
    if (m_layer)
        m_layer->setZoneGeometries(pairs);
    apply(Operation{}, fromZoneGeometries);
}

void ZonesGridImageManager::removeZone(int index)
{
    // The helper receives the list row, not the cell value: row 2 gives removed = 3, and 3 - 1
    // passes 2 on.
    const int removed = index + 1;
    apply([removed](QImage& image) { helpers::removeZone(image, removed - 1); }, allGeometries);
}

void ZonesGridImageManager::updateColorMap()
{
    // On failure the previous colour map stays in use and no change is signalled.
    auto image = zonesColorMapImage(m_layer);
    if (!image) {
        CORV_LOG(corv::log::Error) << logPrefix << ' ' << " Not possible to create color map image";
        return;
    }
    m_colorMapSource = std::make_shared<corv::image::ShaderTextureImageSource>(&m_provider, image);
    emit colorMapSourceChanged();
}

std::shared_ptr<corv::image::ShaderTextureImageSource> ZonesGridImageManager::zoneImageSource() const
{
    QMutexLocker locker(&m_mutex);
    return m_zoneImageSource;
}

OperationLayer* ZonesGridImageManager::layer() const
{
    return m_layer.data();
}

std::shared_ptr<QImage> ZonesGridImageManager::zoneGridImage() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentImage;
}

int ZonesGridImageManager::zoneAt(const QGeoCoordinate& coordinate) const
{
    // Holding the shared pointer keeps this image alive and unchanged even if a worker publishes
    // another one during the lookup.
    const std::shared_ptr<QImage> image = zoneGridImage();
    if (!image || image->isNull() || !m_gridDefinition || !m_gridDefinition->isValid() || !coordinate.isValid())
        return -1;
    // Both formats store one byte a pixel, so the byte read below is the cell's value.
    if (image->format() != QImage::Format_Grayscale8 && image->format() != QImage::Format_Indexed8)
        return -1;
    const auto [gx, gy] = m_gridDefinition->geoCoordinateToPixel({coordinate.latitude(), coordinate.longitude()});
    // NaN has to be caught here, since every comparison with it is false and it would slip through
    // the range test below.
    if (!std::isfinite(gx) || !std::isfinite(gy))
        return -1;
    // Rounds down instead of truncating: -0.4 becomes -1 and is refused, where a plain cast would
    // give column 0. A position of (12.7, 3.2) reads column 12 of row 3. The range is tested on
    // doubles, before a huge value could overflow the cast to int.
    const double column = std::floor(gx);
    const double row = std::floor(gy);
    if (column < 0 || row < 0 || column >= image->width() || row >= image->height())
        return -1;
    return image->constScanLine(int(row))[int(column)];
}

bool ZonesGridImageManager::isApplying() const
{
    // A queue that is not stopped clears its running flag only once nothing waits.
    return m_operationQueue && m_operationQueue->running;
}

void ZonesGridImageManager::clearPendingOperations()
{
    if (m_operationQueue)
        m_operationQueue->dropPending(0);
}

void ZonesGridImageManager::dropPendingOperationsButNewest()
{
    if (m_operationQueue)
        m_operationQueue->dropPending(1);
}

void ZonesGridImageManager::waitForIdle() const
{
    // Operations first: each may still queue a save, which waiting in the other order could miss.
    if (m_operationQueue)
        m_operationQueue->waitForIdle();
    if (m_saveQueue)
        m_saveQueue->waitForIdle();
}

void ZonesGridImageManager::startEditing()
{
    // A repeated call keeps the first backup, so a cancel still returns to the state before
    // editing began.
    if (m_editableMode)
        return;
    m_savedGridDefinition = m_gridDefinition;
    m_editableMode = true;
    emit editableModeChanged();
    {
        QMutexLocker locker(&m_mutex);
        m_backupImage = std::make_shared<QImage>(m_currentImage ? *m_currentImage : QImage());
    }
    // Changes no pixels; it publishes the backup as the image on show.
    apply(Operation{}, OperationOnly);
}

void ZonesGridImageManager::finishEditing()
{
    if (!m_editableMode) {
        // Nothing will be saved for this call, so the signal is sent at once for callers that wait
        // for it.
        emit editingFinished();
        return;
    }
    m_savedGridDefinition.reset();
    // Set before the pass is queued, because the save that follows the pass takes this flag.
    // Switching the mode off first makes the pass start from the current image and lets its result
    // be recorded and saved.
    m_finishPending = true;
    m_editableMode = false;
    emit editableModeChanged();
    apply(Operation{}, allGeometries);
}

void ZonesGridImageManager::cancelEditing()
{
    if (!m_editableMode || m_cancelling)
        return;
    // Stays set until the mode change is signalled, so a second cancel does not queue another
    // restore; by then m_savedGridDefinition is already empty and would wipe the grid.
    m_cancelling = true;
    m_gridDefinition = m_savedGridDefinition;
    emit gridDefinitionChanged();
    m_savedGridDefinition.reset();
    apply(
        [this](QImage& image) {
            {
                QMutexLocker locker(&m_mutex);
                image = m_backupImage ? *m_backupImage : QImage();
            }
            // Switched off here, on the worker, and not when the cancel is requested, so that the
            // mode ends together with the return of the backup.
            m_editableMode = false;
            emit editableModeChanged();
        },
        OperationOnly);
}

void ZonesGridImageManager::stop(bool dropWaiting)
{
    // Dropping is for a removed layer; otherwise waiting operations and the newest waiting image
    // still reach the file: they hold the user's latest edits, which closing the project right
    // after a brush stroke would otherwise lose.
    const auto finish = [dropWaiting](auto& queue) {
        if (!queue)
            return;
        if (dropWaiting)
            queue->dropPending(0);
        // Waiting on the flag alone: a stopped queue keeps its waiting inputs, and counting them
        // would wait for ever.
        while (queue->running)
            queue->waitForIdle();
        queue.reset();
    };
    // The operation queue ends first because its last operations still feed the save queue. Both
    // pointers are null afterwards, so the destructor's call after a layer removal does nothing.
    finish(m_operationQueue);
    finish(m_saveQueue);
}

GeometriesUpdateHandler::GeometriesUpdateHandler(ZonesGridImageManager* manager, AnnotationBackend* annotationBackend)
    : QObject(manager), m_manager(manager), m_annotationBackend(annotationBackend)
{
    if (!annotationBackend)
        return;
    connect(annotationBackend, &AnnotationBackend::editingAboutToStart, manager,
            &ZonesGridImageManager::startEditing);
    const auto cancel = [this] {
        m_manager->clearPendingOperations();
        m_manager->cancelEditing();
        // Forgets the moves of the cancelled edit, which would otherwise make the next finished
        // edit report changed geometries.
        m_geometryChanged = false;
    };
    connect(annotationBackend, &AnnotationBackend::editGeometryCanceled, this, cancel);
    connect(annotationBackend, &AnnotationBackend::editAnnotationCanceled, this, cancel);
    connect(annotationBackend, &AnnotationBackend::editableAnnotationChanged, this,
            &GeometriesUpdateHandler::bindEditableAnnotation);
    connect(annotationBackend, &AnnotationBackend::editAnnotationFinished, this, [this] {
        // While editing, each waiting pass repaints from the backup, so the newest one alone
        // carries the latest shape and the older ones can go.
        m_manager->dropPendingOperationsButNewest();
        m_manager->finishEditing();
        if (m_geometryChanged) {
            m_geometryChanged = false;
            // Sent after finishEditing() has queued its pass: the history's reset() answers by
            // waiting for the queues, and so starts from the finished image.
            emit geometriesUpdated();
        }
    });
    connect(annotationBackend, &AnnotationBackend::annotationModelChanged, this,
            &GeometriesUpdateHandler::bindAnnotationModel);
    bindAnnotationModel();
}

void GeometriesUpdateHandler::bindEditableAnnotation()
{
    // Drops the link to the shape edited before, whose moves would otherwise keep queuing passes.
    disconnect(m_pointsConnection);
    EditableAnnotationItem* edited = m_annotationBackend ? m_annotationBackend->editableAnnotation() : nullptr;
    GeometryItem* geometry = edited ? edited->geometry() : nullptr;
    if (!geometry)
        return;
    m_pointsConnection = connect(geometry, &GeometryItem::pointsChanged, this, [this] {
        m_geometryChanged = true;
        m_manager->apply(ZonesGridImageManager::Operation{}, ZonesGridImageManager::whileEditingGeometry);
    });
}

void GeometriesUpdateHandler::bindAnnotationModel()
{
    disconnect(m_rowCountConnection);
    AnnotationModel* model = m_annotationBackend ? m_annotationBackend->annotationModel() : nullptr;
    if (!model)
        return;
    m_rowCountConnection = connect(model, &AnnotationModel::rowCountChanged, this, [this] {
        // Uses the filter 6 (2 + 4), so spray areas are not repainted here. The pass is queued
        // before the signal so that the history's reset() waits for it and records its result.
        m_manager->apply(ZonesGridImageManager::Operation{}, ZonesGridImageManager::boundariesAndObstacles);
        emit geometriesUpdated();
    });
}

} // namespace tops::services
