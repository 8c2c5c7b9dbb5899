#include "core/BusyStateController.h"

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
    m_states.insert(id, IDLE);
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
