#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <memory>

class BusyStateHandle;

// Aggregates the busy states that parts of the program report through their handles: busy shows
// the busy indicator, blocked also blocks input. Changes show after a quiet debounce interval; a
// destroyed handle's state goes at once.
class BusyStateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool isBlocked READ isBlocked NOTIFY isBlockedChanged)
public:
    enum BusyState { INVALID = -1, IDLE = 0, BUSY = 1, BLOCKED = 2 };
    Q_ENUM(BusyState)

    explicit BusyStateController(int debounceMilliseconds = 250, QObject* parent = nullptr);

    bool isBusy() const { return m_state == BUSY || m_state == BLOCKED; }
    bool isBlocked() const { return m_state == BLOCKED; }

    // Safe on any thread: the new entry is written in the controller's thread. The handle itself
    // may report and be dropped on any thread.
    std::shared_ptr<BusyStateHandle> createHandle();

signals:
    void isBusyChanged();
    void isBlockedChanged();

private slots:
    void setBusyState(QUuid id, BusyStateController::BusyState busyState);

private:
    void update();

    BusyState m_state = IDLE;
    QTimer* m_debounce;
    QHash<QUuid, BusyState> m_states;
};

// One reporter's busy state; withdrawn when the last shared reference goes.
class BusyStateHandle : public QObject {
    Q_OBJECT
public:
    ~BusyStateHandle() override;
    void setBusyState(BusyStateController::BusyState busyState) { emit busyStateChanged(busyState); }

signals:
    void busyStateChanged(BusyStateController::BusyState busyState);

public:
    // Only the controller makes handles (the key's constructor is its own).
    class Key {
        friend class BusyStateController;
        Key() = default;
    };
    explicit BusyStateHandle(Key) {}
};
