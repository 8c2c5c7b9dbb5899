#pragma once

#include <QFuture>
#include <QList>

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

private:
    QList<QFuture<void>> futures;
};

} // namespace qtgenerics::helpers
