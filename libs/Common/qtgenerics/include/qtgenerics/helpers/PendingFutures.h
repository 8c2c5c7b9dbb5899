#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace qtgenerics::helpers {

// The background work an owner has started and that reads the owner (or what it holds): every
// piece, not only the last one, since several may run at once. Finished pieces are dropped as new
// ones come; the owner calls `waitForAll` before it lets go of what the work reads (usually first
// thing in its destructor), and the keeper waits once more when it goes itself.
class PendingFutures {
public:
    PendingFutures() = default;
    PendingFutures(const PendingFutures&) = delete;
    PendingFutures& operator=(const PendingFutures&) = delete;
    ~PendingFutures() { waitForAll(); }

    template <typename T>
    void add(const QFuture<T>& future)
    {
        futures.removeIf([](const QFuture<void>& pending) { return pending.isFinished(); });
        futures.append(QFuture<void>(future));
    }

    // The piece added last (an invalid future before the first).
    QFuture<void> last() const { return futures.isEmpty() ? QFuture<void>() : futures.last(); }

    // How many pieces have not finished yet.
    int running() const
    {
        int count = 0;
        for (const QFuture<void>& pending : futures)
            count += pending.isFinished() ? 0 : 1;
        return count;
    }

    void waitForAll()
    {
        // A piece may be added while waiting (from a completion run by the wait): index, not iterator.
        for (qsizetype i = 0; i < futures.size(); ++i) {
            QFuture<void> pending = futures.at(i);
            pending.waitForFinished();
        }
    }

    // Deletes `object` (deleteLater, in its own thread) once every piece running now has finished;
    // at once when none runs. For an object the pieces read that its owner lets go of early.
    void deleteWhenDone(QObject* object) const
    {
        if (!object)
            return;
        QList<QFuture<void>> running;
        for (const QFuture<void>& pending : futures)
            if (!pending.isFinished())
                running.append(pending);
        if (running.isEmpty()) {
            object->deleteLater();
            return;
        }
        auto remaining = std::make_shared<qsizetype>(running.size());
        const QPointer<QObject> guarded(object);
        for (const QFuture<void>& pending : running) {
            auto* watcher = new QFutureWatcher<void>();
            QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [watcher, guarded, remaining] {
                if (--*remaining == 0 && guarded)
                    guarded->deleteLater();
                watcher->deleteLater();
            });
            watcher->setFuture(pending);
        }
    }

private:
    QList<QFuture<void>> futures;
};

} // namespace qtgenerics::helpers
