#include "core/BusyStateController.h"

#include <QThread>

BusyStateController::BusyStateController(int debounceMilliseconds, QObject* parent)
    : QObject(parent), m_debounce(new QTimer(this))
{
    qRegisterMetaType<BusyStateController::BusyState>("BusyStateController::BusyState");
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(debounceMilliseconds);
    connect(m_debounce, &QTimer::timeout, this, &BusyStateController::update);
}

std::shared_ptr<BusyStateHandle> BusyStateController::createHandle()
{
    const QUuid id = QUuid::createUuid();
    // The states are only ever written in the controller's thread. Export checks make handles on
    // a pool thread; writing the map there raced with the GUI thread's updates and could corrupt
    // it. From another thread the entry is queued, ahead of any state of the new handle, so its
    // states find the entry.
    if (QThread::currentThread() == thread())
        m_states.insert(id, IDLE);
    else
        QMetaObject::invokeMethod(this, [this, id] { m_states.insert(id, IDLE); }, Qt::QueuedConnection);
    auto handle = std::make_shared<BusyStateHandle>(BusyStateHandle::Key());
    connect(handle.get(), &BusyStateHandle::busyStateChanged, this,
            [this, id](BusyStateController::BusyState state) { setBusyState(id, state); });
    return handle;
}

void BusyStateController::setBusyState(QUuid id, BusyStateController::BusyState busyState)
{
    if (busyState == INVALID) {
        m_states.remove(id);
        update();
        return;
    }
    m_states.insert(id, busyState);
    m_debounce->start();
}

void BusyStateController::update()
{
    BusyState state = IDLE;
    for (BusyState entry : std::as_const(m_states)) {
        if (entry == BLOCKED) {
            state = BLOCKED;
            break;
        }
        if (entry == BUSY)
            state = BUSY;
    }
    if (state == m_state)
        return;
    m_state = state;
    emit isBusyChanged();
    emit isBlockedChanged();
}

BusyStateHandle::~BusyStateHandle() { emit busyStateChanged(BusyStateController::INVALID); }
