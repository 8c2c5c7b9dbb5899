#include "targeted_operations/helpers/ZoneAreaCalculator.h"

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwimage/ShaderTextureImageProvider.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QMutexLocker>
#include <QTimerEvent>

#include <cmath>

namespace tops::helpers {

ZoneAreaCalculator::ZoneAreaCalculator(QObject* parent) : QObject(parent)
{
    setCounterFunction([this](std::shared_ptr<QImage> image) { return count(image); });
    connect(this, &ZoneAreaCalculator::zoneGridManagerChanged, this, &ZoneAreaCalculator::onManagerChanged);
    connect(this, &ZoneAreaCalculator::indicesOccurenceChanged, this, &ZoneAreaCalculator::updateZoneDataModelAreas);
    connect(this, &ZoneAreaCalculator::zoneDataModelChanged, this, &ZoneAreaCalculator::updateZoneDataModelAreas);
    m_handler = qtgenerics::services::BackgroundService::instance()
                    ->createObjectsQueueAsyncHandler<std::shared_ptr<QImage>, Occurrences>(m_counterFunction, true, 1,
                                                                                           this);
    connect(m_handler.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            &ZoneAreaCalculator::onResult, Qt::QueuedConnection);
}

ZoneAreaCalculator::ZoneAreaCalculator(std::shared_ptr<QImage> image, double cellSizeInMeters, QObject* parent)
    : QObject(parent), m_image(std::move(image)), m_cellSizeInMeters(cellSizeInMeters)
{
    setCounterFunction([this](std::shared_ptr<QImage> image) { return count(image); });
    if (m_image && !m_image->isNull())
        setIndicesOccurence(m_counterFunction(m_image));
}

ZoneAreaCalculator::~ZoneAreaCalculator()
{
    // The background service stops the handler only when QObject's part of this calculator goes,
    // after the members a running count reads: stop it here and let that count end first.
    if (m_handler) {
        m_handler->stopRequested = true;
        m_handler->waitForIdle();
    }
}

void ZoneAreaCalculator::setCounterFunction(CounterFunction function)
{
    m_counterFunction = std::move(function);
}

ZoneAreaCalculator::Occurrences ZoneAreaCalculator::count(const std::shared_ptr<QImage>& image)
{
    Occurrences result;
    if ((m_handler && m_handler->isStopRequested()) || !image || image->isNull())
        return result;
    const uchar* pixels = nullptr;
    qsizetype bytesPerLine = 0;
    {
        QMutexLocker locker(&m_mutex);
        pixels = image->constBits();
        bytesPerLine = image->bytesPerLine();
    }
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const int value = pixels[y * bytesPerLine + x];
            if (value == common::INVALID_AREA || value == common::OBSTACLE)
                continue;
            ++result[value];
        }
    }
    return result;
}

void ZoneAreaCalculator::takeFromManager()
{
    const auto source = m_zoneGridManager->zoneImageSource();
    if (!source)
        return;
    QMutexLocker locker(&m_mutex);
    m_image = source->image();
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
    if (!m_zoneGridManager)
        return;
    connect(m_zoneGridManager, &services::ZonesGridImageManager::zoneImageChanged, this,
            &ZoneAreaCalculator::onZoneImageChanged);
    connect(m_zoneGridManager, &services::ZonesGridImageManager::gridDefinitionChanged, this,
            &ZoneAreaCalculator::updateCellSize);
    takeFromManager();
    updateCellSize();
    countIndicesOccurrence();
}

void ZoneAreaCalculator::onZoneImageChanged()
{
    if (m_zoneDataModel)
        m_zoneDataModel->setAreaReady(false);
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    if (!m_zoneGridManager)
        return;
    takeFromManager();
    m_timerId = startTimer(coalescingMs, Qt::CoarseTimer);
}

void ZoneAreaCalculator::updateCellSize()
{
    const auto grid = m_zoneGridManager ? m_zoneGridManager->gridDefinition() : nullptr;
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
    countIndicesOccurrence();
    killTimer(m_timerId);
    m_timerId = 0;
}

void ZoneAreaCalculator::countIndicesOccurrence()
{
    std::shared_ptr<QImage> image;
    {
        QMutexLocker locker(&m_mutex);
        image = m_image;
    }
    if (!image)
        return;
    if (m_handler)
        m_handler->push(image);
    else
        setIndicesOccurence(m_counterFunction(image));
}

void ZoneAreaCalculator::onResult()
{
    if (!m_handler || m_handler->isStopRequested())
        return;
    setIndicesOccurence(m_handler->result());
    if (m_zoneDataModel)
        m_zoneDataModel->setAreaReady(true);
}

void ZoneAreaCalculator::setIndicesOccurence(const Occurrences& occurrences)
{
    if (occurrences == m_occurrences)
        return;
    m_occurrences = occurrences;
    emit indicesOccurenceChanged();
}

void ZoneAreaCalculator::updateZoneDataModelAreas()
{
    if (!m_zoneDataModel)
        return;
    m_areas.clear();
    const double cellArea = m_cellSizeInMeters * m_cellSizeInMeters;
    for (int row = 0; row < entities::ZoneDataModel::maximalNumberOfZones; ++row)
        m_areas.push_back(m_occurrences.contains(row + 1) ? m_occurrences.value(row + 1) * cellArea : 0.0);
    m_areas.push_back(m_occurrences.contains(common::INNER_BOUNDARY) ? m_occurrences.value(common::INNER_BOUNDARY) * cellArea
                                                                     : 0.0);
    m_zoneDataModel->setAreas(m_areas);
}

} // namespace tops::helpers
