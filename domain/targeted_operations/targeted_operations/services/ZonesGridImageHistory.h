#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QTemporaryDir>

#include <atomic>
#include <deque>
#include <memory>

namespace tops::services {

class ZonesGridImageManager;

// The recent states of a zone grid image for undo, newest first, at most ten. A state is recorded
// once the image has been still for a second, so a burst of operations (one brush stroke) becomes
// one undo step. A change of geometries or zone colours starts the history afresh.
class ZonesGridImageHistory : public QObject {
    Q_OBJECT
public:
    struct ZonesGridImageOperation {
        std::shared_ptr<QImage> image;
    };
    using Operation = std::shared_ptr<ZonesGridImageOperation>;

    explicit ZonesGridImageHistory(ZonesGridImageManager& manager);
    ~ZonesGridImageHistory() override;

    // Offers a new state (any thread).
    void store(std::shared_ptr<QImage> image);
    // Goes back one state; false while the manager is busy or with fewer than two states.
    bool undo();
    std::size_t numberOfOperations() const;

public slots:
    void reset();

signals:
    void numberOfOperationsChanged();
    void storeNeeded(tops::services::ZonesGridImageHistory::Operation operation);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Tests shorten the one-second wait and wait for the steps being recorded.
    friend struct ZonesGridImageHistoryTestAccess;
    static constexpr std::size_t maximalNumberOfOperations = 10;
    // How long an image must stay unchanged before it is recorded: one second unless tests
    // shorten it (applies to histories made afterwards).
    static void setDefaultDebounceInterval(int milliseconds) { defaultDebounceMs = milliseconds; }
    void waitForIdle() const { m_storeQueue->waitForIdle(); }
    bool hasPendingStep() const;

    void onStoreNeeded(const Operation& operation);
    bool addStep(const Operation& operation);
    void killTimerIfRunning();

    ZonesGridImageManager* m_manager;
    std::deque<Operation> m_steps;
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<Operation, bool>> m_storeQueue;
    QTemporaryDir m_temporaryDir;
    Operation m_pending;
    mutable QMutex m_mutex;
    int m_timerId = 0;
    std::atomic_bool m_skipNext{false};
    int m_debounceMs = defaultDebounceMs;
    static inline std::atomic_int defaultDebounceMs{1000};
};

} // namespace tops::services

Q_DECLARE_METATYPE(tops::services::ZonesGridImageHistory::Operation)
