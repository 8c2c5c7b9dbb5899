#include "targeted_operations/services/ZonesGridImageHistory.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/ApplicationPaths.h"
#include "utils/Log.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimerEvent>

namespace tops::services {

namespace {
constexpr auto logPrefix = "ZonesGridImageHistory:";
}

ZonesGridImageHistory::ZonesGridImageHistory(ZonesGridImageManager& manager)
    : QObject(&manager)
    , m_manager(&manager)
    , m_temporaryDir(ApplicationPaths::systemTempPath() + QStringLiteral("-zones-history-XXXXXX"))
{
    qRegisterMetaType<Operation>("Operation");
    m_storeQueue = std::make_unique<qtgenerics::helpers::ObjectsQueueAsyncHandler<Operation, bool>>(
        [this](Operation operation) { return addStep(operation); }, false, 0);
    connect(this, &ZonesGridImageHistory::storeNeeded, this, &ZonesGridImageHistory::onStoreNeeded,
            Qt::QueuedConnection);
    connect(manager.geometriesUpdateHandler(), &GeometriesUpdateHandler::geometriesUpdated, this,
            &ZonesGridImageHistory::reset);
    if (auto* layer = manager.layer(); layer && layer->zoneDataModel())
        connect(layer->zoneDataModel(), &entities::ZoneDataModel::colorsUpdated, this, &ZonesGridImageHistory::reset);
    store(manager.zoneGridImage());
}

ZonesGridImageHistory::~ZonesGridImageHistory()
{
    killTimerIfRunning();
    {
        QMutexLocker locker(&m_mutex);
        m_pending.reset();
    }
    m_temporaryDir.remove();
    m_storeQueue.reset();
}

void ZonesGridImageHistory::store(std::shared_ptr<QImage> image)
{
    if (m_skipNext.exchange(false))
        return;
    emit storeNeeded(std::make_shared<ZonesGridImageOperation>(ZonesGridImageOperation{std::move(image)}));
}

void ZonesGridImageHistory::onStoreNeeded(const Operation& operation)
{
    {
        QMutexLocker locker(&m_mutex);
        // A state offered before a reset reaches here after it: recorded again, it would make a
        // second step of the same image, and undo would offer a step that restores nothing.
        if (!m_steps.empty() && m_steps.front()->image == operation->image)
            return;
        m_pending = operation;
    }
    killTimerIfRunning();
    m_timerId = startTimer(m_debounceMs, Qt::CoarseTimer);
}

void ZonesGridImageHistory::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    Operation pending;
    {
        QMutexLocker locker(&m_mutex);
        pending = std::move(m_pending);
        m_pending.reset();
    }
    if (pending)
        m_storeQueue->enqueue(pending);
    killTimerIfRunning();
}

bool ZonesGridImageHistory::addStep(const Operation& operation)
{
    bool changed = true;
    {
        QMutexLocker locker(&m_mutex);
        if (m_steps.size() >= maximalNumberOfOperations) {
            m_steps.pop_back();
            changed = false;
        }
        m_steps.push_front(operation);
    }
    if (changed)
        emit numberOfOperationsChanged();
    return true;
}

void ZonesGridImageHistory::killTimerIfRunning()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

std::size_t ZonesGridImageHistory::numberOfOperations() const
{
    QMutexLocker locker(&m_mutex);
    return m_steps.size();
}

bool ZonesGridImageHistory::hasPendingStep() const
{
    QMutexLocker locker(&m_mutex);
    return static_cast<bool>(m_pending);
}

void ZonesGridImageHistory::reset()
{
    // The starting state is the image once the operations already handed over have run, and it is
    // recorded at once: left pending for the debounce interval, an edit made within that second
    // would take its place, the state at the reset would never be recorded, and the user could not
    // undo that edit (nor ever get back to the zones as they were at the reset).
    m_manager->waitForIdle();
    m_storeQueue->waitForIdle(); // a step still being added must not survive the reset
    killTimerIfRunning();
    m_skipNext = false;
    {
        QMutexLocker locker(&m_mutex);
        m_pending.reset();
        m_steps.clear();
        if (auto image = m_manager->zoneGridImage(); image && !image->isNull())
            m_steps.push_front(std::make_shared<ZonesGridImageOperation>(ZonesGridImageOperation{std::move(image)}));
    }
    emit numberOfOperationsChanged();
}

bool ZonesGridImageHistory::undo()
{
    if (m_manager->isApplying())
        return false;
    std::shared_ptr<QImage> target;
    bool stepDropped = false;
    {
        QMutexLocker locker(&m_mutex);
        const std::size_t states = m_steps.size() + (m_pending ? 1 : 0);
        if (states < 2)
            return false;
        m_skipNext = true;
        if (m_pending) {
            CORV_LOG(corv::log::Notice) << logPrefix << ' ' << "there is a queued operation while calling undo, killing the timer";
            m_pending.reset();
        } else {
            m_steps.pop_front();
            stepDropped = true;
        }
        target = m_steps.front()->image;
    }
    killTimerIfRunning();
    if (stepDropped)
        emit numberOfOperationsChanged();
    m_manager->apply(
        [target](QImage& image) { image = target ? target->copy() : QImage(); },
        ZonesGridImageManager::OperationOnly);
    return true;
}

} // namespace tops::services
