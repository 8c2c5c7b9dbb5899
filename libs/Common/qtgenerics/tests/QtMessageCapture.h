/*
 * Replaces Qt's message handler during its lifetime and stores each message with its type, for
 * tests to query. Qt accepts only a plain function as handler, so a static pointer leads from it
 * to the live object; keep one instance at a time.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace qtgenerics::testing {

// Collects Qt's log messages (qWarning, qInfo, ...) while alive.
class QtMessageCapture {
public:
    QtMessageCapture() { previous_ = qInstallMessageHandler(&QtMessageCapture::handle); current() = this; }
    ~QtMessageCapture()
    {
        // The earlier handler returns before the pointer is cleared.
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    QStringList messages(QtMsgType type)
    {
        std::lock_guard lock(mutex_);
        QStringList result;
        for (const auto& [messageType, text] : entries_) {
            if (messageType == type) {
                result.append(text);
            }
        }
        return result;
    }
    int count(QtMsgType type, const QString& part)
    {
        // Takes no lock itself, because messages() locks the same non-recursive mutex. The match
        // is a case-sensitive substring.
        return static_cast<int>(messages(type).filter(part).size());
    }

private:
    static QtMessageCapture*& current()
    {
        static QtMessageCapture* instance = nullptr;
        return instance;
    }
    // Messages may come from any thread, hence the lock. They are not passed on to the previous
    // handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (QtMessageCapture* self = current()) {
            std::lock_guard lock(self->mutex_);
            self->entries_.append({type, text});
        }
    }

    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    QList<std::pair<QtMsgType, QString>> entries_;
};

} // namespace qtgenerics::testing
