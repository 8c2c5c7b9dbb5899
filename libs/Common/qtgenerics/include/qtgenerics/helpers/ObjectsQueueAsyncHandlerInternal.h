#pragma once

#include <QFuture>
#include <QMutex>
#include <QObject>

namespace qtgenerics::helpers {

// The QObject part of a job queue: the signal cannot live in the class template, so the mutex,
// the future of the running job and `resultUpdated` live here.
class ObjectsQueueAsyncHandlerInternal : public QObject {
    Q_OBJECT
public:
    ObjectsQueueAsyncHandlerInternal();
    ~ObjectsQueueAsyncHandlerInternal() override;

signals:
    // Emitted from the pool thread after a job stored its result; receivers in other threads get
    // it queued.
    void resultUpdated();

protected:
    mutable QMutex mutex;
    // A default future counts as started, finished and cancelled: waiting on it returns at once
    // while no job ever ran.
    QFuture<void> jobFuture;
};

} // namespace qtgenerics::helpers
