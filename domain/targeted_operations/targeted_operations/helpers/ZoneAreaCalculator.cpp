/*
 * Turns a zone grid image into areas per zone. With a manager, an image change marks the model's
 * areas as not ready, takes the new image and field and restarts a timer; when it runs out the
 * pair goes to the background handler, and onResult() stores the count, which makes
 * updateZoneDataModelAreas() fill the model. m_mutex guards m_image and m_field, which belong
 * together. The constructors that take an image have no handler and count on the calling thread
 * before they return.
 */
#include "targeted_operations/helpers/ZoneAreaCalculator.h"

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/entities/export/LayerSnapshot.h"
#include "targeted_operations/entities/export/SprayArea.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "qtgenerics/services/BackgroundService.h"

#include <QMutexLocker>
#include <QTimerEvent>

#include <cmath>

namespace tops::helpers {

ZoneAreaCalculator::ZoneAreaCalculator(QObject* parent) : QObject(parent)
{
    connect(this, &ZoneAreaCalculator::zoneGridManagerChanged, this, &ZoneAreaCalculator::onManagerChanged);
    connect(this, &ZoneAreaCalculator::indicesOccurenceChanged, this, &ZoneAreaCalculator::updateZoneDataModelAreas);
    connect(this, &ZoneAreaCalculator::zoneDataModelChanged, this, &ZoneAreaCalculator::updateZoneDataModelAreas);
    // The function has to be set before the handler is created, because the handler copies it; a
    // later change would reach only counts made without a handler.
    setCounterFunction([this](Input input) { return count(input); });
    m_handler = qtgenerics::services::BackgroundService::instance()->createObjectsQueueAsyncHandler<Input, Count>(
        m_counterFunction, true, 1, this);
    // Queued, so the result is taken in this object's thread and not in the thread that counted.
    connect(m_handler.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            &ZoneAreaCalculator::onResult, Qt::QueuedConnection);
}

void ZoneAreaCalculator::setCounterFunction(CounterFunction function)
{
    m_counterFunction = std::move(function);
}

// Connects no signals, so areas reach a model only through a direct call of
// updateZoneDataModelAreas(). No field is given, so whole cells are counted.
ZoneAreaCalculator::ZoneAreaCalculator(std::shared_ptr<QImage> image, double cellSizeInMeters, QObject* parent)
    : QObject(parent), m_image(std::move(image)), m_cellSizeInMeters(cellSizeInMeters)
{
    setCounterFunction([this](Input input) { return count(input); });
    if (m_image && !m_image->isNull())
        setIndicesOccurence(m_counterFunction({m_image, nullptr}));
}

// The grid is copied, not moved, into fieldOf() because its cell size is still read afterwards.
// Without a boundary m_field is null and the areas are those of whole cells.
ZoneAreaCalculator::ZoneAreaCalculator(std::shared_ptr<QImage> image,
                                       std::shared_ptr<const corv::image::GridDefinition> grid, OperationLayer* layer,
                                       QObject* parent)
    : QObject(parent), m_image(std::move(image)), m_field(fieldOf(layer, grid)),
      m_cellSizeInMeters(grid ? grid->cellSize() : 0.0)
{
    setCounterFunction([this](Input input) { return count(input); });
    if (m_image && !m_image->isNull())
        setIndicesOccurence(m_counterFunction({m_image, m_field}));
}

ZoneAreaCalculator::~ZoneAreaCalculator()
{
    // The background service stops the handler only when QObject's part of this calculator goes,
    // after the members a running count reads: stop it here and let that count end first.
    if (m_handler) {
        // The flag goes first: counts that have not begun then return empty at once, which keeps
        // the wait short.
        m_handler->stopRequested = true;
        m_handler->waitForIdle();
    }
}

ZoneAreaCalculator::Occurrences ZoneAreaCalculator::countOccurrences(const QImage& image)
{
    Occurrences result;
    const uchar* pixels = image.constBits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Rows start at multiples of bytesPerLine, not of the width, since QImage pads them:
            // at width 10 a row takes 12 bytes, so the cell at x = 3, y = 2 is byte 27.
            const int value = pixels[y * bytesPerLine + x];
            if (value == common::INVALID_AREA || value == common::OBSTACLE)
                continue;
            ++result[value];
        }
    }
    return result;
}

ZoneAreaCalculator::Count ZoneAreaCalculator::count(const Input& input) const
{
    Count result;
    if ((m_handler && m_handler->stopRequested) || !input.image || input.image->isNull())
        return result;
    result.cells = countOccurrences(*input.image);
    // Whole cells counted at cellSize² include the parts of the edge cells outside the boundary and
    // inside obstacles, where nothing is applied: the zone table and the PDF's prescription table
    // then showed more area and more product than the machine applies (17 % more on a real field)
    // and disagreed with the prescription files written from the same zones. With a known boundary
    // the areas are the cells cut to the boundary less its obstacles, as the files are.
    if (input.field && input.field->grid) {
        const int zones = entities::ZoneDataModel::maximalNumberOfZones;
        result.clippedAreas = entities::sprayarea::clippedZoneAreas(input.image, input.field->grid,
                                                                    input.field->boundaries, input.field->obstacles, zones);
    }
    return result;
}

std::shared_ptr<const ZoneAreaCalculator::Field>
ZoneAreaCalculator::fieldOf(OperationLayer* layer, std::shared_ptr<const corv::image::GridDefinition> grid)
{
    if (!layer || !grid)
        return nullptr;
    // The background count works on this snapshot and does not read the layer.
    entities::OperationLayerSnapshot snapshot = entities::snapshotOfLayer(layer, nullptr);
    if (snapshot.boundaries.isEmpty())
        return nullptr;
    auto field = std::make_shared<Field>();
    field->grid = std::move(grid);
    field->boundaries = std::move(snapshot.boundaries);
    field->obstacles = std::move(snapshot.obstacles);
    return field;
}

void ZoneAreaCalculator::takeFromManager()
{
    // Built before the lock is taken, so the mutex is held only for the two assignments.
    std::shared_ptr<const Field> field = fieldOf(m_manager->layer(), m_manager->gridDefinition());
    QMutexLocker locker(&m_mutex);
    m_image = m_manager->zoneGridImage();
    m_field = std::move(field);
}

void ZoneAreaCalculator::setZoneGridManager(services::ZonesGridImageManager* manager)
{
    if (m_manager == manager)
        return;
    m_manager = manager;
    emit zoneGridManagerChanged();
}

void ZoneAreaCalculator::setZoneDataModel(entities::ZoneDataModel* model)
{
    if (m_zoneDataModel == model)
        return;
    m_zoneDataModel = model;
    emit zoneDataModelChanged();
}

void ZoneAreaCalculator::onManagerChanged()
{
    if (!m_manager)
        return;
    connect(m_manager, &services::ZonesGridImageManager::zoneImageChanged, this, &ZoneAreaCalculator::onZoneImageChanged);
    connect(m_manager, &services::ZonesGridImageManager::gridDefinitionChanged, this, &ZoneAreaCalculator::updateCellSize);
    takeFromManager();
    updateCellSize();
    countIndicesOccurrence();
}

void ZoneAreaCalculator::onZoneImageChanged()
{
    if (m_zoneDataModel)
        m_zoneDataModel->setAreaReady(false);
    // Each change restarts the wait: with 1000 ms, changes at 0, 400 and 900 ms lead to one count
    // at about 1900 ms.
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    if (!m_manager)
        return;
    takeFromManager();
    m_timerId = startTimer(m_coalescingMs, Qt::CoarseTimer);
}

void ZoneAreaCalculator::updateCellSize()
{
    const auto grid = m_manager ? m_manager->gridDefinition() : nullptr;
    // A missing grid keeps the last known cell size.
    if (!grid)
        return;
    const double size = grid->cellSize();
    if (std::isnan(size) || std::isnan(m_cellSizeInMeters) || size != m_cellSizeInMeters) {
        m_cellSizeInMeters = size;
        emit cellSizeInMetersChanged();
    }
}

void ZoneAreaCalculator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    killTimer(m_timerId);
    m_timerId = 0;
    countIndicesOccurrence();
}

void ZoneAreaCalculator::countIndicesOccurrence()
{
    Input input;
    {
        QMutexLocker locker(&m_mutex);
        // Copying the shared pointers keeps this image and field alive during the count, even if
        // takeFromManager() replaces the members meanwhile.
        input = {m_image, m_field};
    }
    if (!input.image)
        return;
    if (m_handler)
        m_handler->enqueue(input);
    else
        setIndicesOccurence(m_counterFunction(input));
}

void ZoneAreaCalculator::onResult()
{
    if (!m_handler || m_handler->stopRequested)
        return;
    setIndicesOccurence(m_handler->result());
    // Set even when the count is unchanged and setIndicesOccurence() emits nothing; otherwise the
    // model would stay not ready after onZoneImageChanged(). Changed areas are already in the
    // model by now.
    if (m_zoneDataModel)
        m_zoneDataModel->setAreaReady(true);
}

void ZoneAreaCalculator::setIndicesOccurence(const Count& count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit indicesOccurenceChanged();
}

void ZoneAreaCalculator::updateZoneDataModelAreas()
{
    m_areas.clear();
    // One row per zone and a last one for the inner boundary cells. An empty clippedAreas fails
    // the size test below and leads to whole-cell areas.
    const std::size_t rows = entities::ZoneDataModel::maximalNumberOfZones + 1;
    if (m_count.clippedAreas.size() == rows) {
        m_areas = m_count.clippedAreas;
    } else {
        const double cellArea = m_cellSizeInMeters * m_cellSizeInMeters;
        // Row 0 holds zone value 1: 30 cells of value 1 at a cell size of 2 m give 30 * 4 = 120
        // square metres. Values absent from the image give 0.
        for (int row = 0; row < entities::ZoneDataModel::maximalNumberOfZones; ++row)
            m_areas.push_back(m_count.cells.value(row + 1, 0) * cellArea);
        m_areas.push_back(m_count.cells.value(common::INNER_BOUNDARY, 0) * cellArea);
    }
    if (m_zoneDataModel)
        m_zoneDataModel->setAreas(m_areas);
}

} // namespace tops::helpers
