#pragma once

// The protocol that the contributed-data uploaders share (the magic tool's runs and plant
// counting's datasets): a signed JSON description posted to the dataset service, presigned forms
// per item, files posted to the object storage, every request tried a few times, a bounded
// number of items in flight; and the queue of their background managers, which uploads one
// record of the signed-in user at a time after a silent session check.

#include "core/UploadAttemptTracker.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}
namespace login::services {
class SessionValidationService;
}

namespace upload {

// The outcome of one request: success and the reply (empty for file posts).
using JsonCallback = std::function<void(bool ok, QJsonObject reply)>;

// A reply body as an object: an empty body is an empty object; anything else must be JSON.
bool parseReply(const QByteArray& body, QJsonObject& out);

// The whole seconds of a "time_for_upload_in_seconds" value; 0 for anything else (text, a
// fraction, a number too large to count in seconds).
qint64 wholeSeconds(const QJsonValue& value);

// The log lines of a dataset-service request. `log` starts every line.
struct RequestMessages {
    const char* log = "";
    const char* failed = "Request failed";            // the service answered with an error
    const char* unreadable = "Failed to parse server reply"; // the reply is no JSON
    const char* noUser = "Failed to get the user ID";  // signed posts: no token or no subject
};

// The two channels of an uploader, children of `owner`: the dataset service's, which sends the
// access token of `provider`, and the object storage's, which sends none (the forms are signed).
struct UploadChannels {
    cloud::entities::CloudChannel* api = nullptr;
    cloud::entities::CloudChannel* storage = nullptr;
};
UploadChannels createUploadChannels(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* owner);

// Runs `step` with attempt 1, 2, ... until it succeeds or `attempts` were made; `done` gets the
// last outcome. `beforeRetry` (optional) hears the number of each further attempt before it
// starts. Nothing more runs once `context` is gone.
void retry(QObject* context, int attempts, std::function<void(int attempt, JsonCallback next)> step, JsonCallback done,
           std::function<void(int attempt)> beforeRetry = {});

// GETs `url` on `channel` and hands the reply object to `callback`.
void getJson(cloud::entities::CloudChannel* channel, QObject* context, const QUrl& url, const RequestMessages& messages,
             JsonCallback callback);

// Asks `provider` for an access token, takes the user id from it and POSTs `makeBody(userId)` to
// `url` on `channel`; without a provider, token or user id nothing is sent and `callback` hears a
// failure.
void postSignedJson(cloud::interfaces::AuthenticationProviderInterface* provider, cloud::entities::CloudChannel* channel,
                    QObject* context, const QUrl& url, std::function<QJsonObject(const QString& userId)> makeBody,
                    const RequestMessages& messages, JsonCallback callback);

// POSTs the file at `path` to the object storage as a presigned form: the form's `fields` as text
// parts in name order, then the file. The fields are never logged; the outcome is logged with
// the caller's texts, each followed by the path.
struct FormMessages {
    const char* log;
    const char* uploaded;
    const char* failed;
};
void postForm(cloud::entities::CloudChannel* channel, QObject* context, const QString& path, const QUrl& url,
              const QJsonObject& fields, const FormMessages& messages, std::function<void(bool ok)> callback);

// The items of one upload still to be sent: those waiting, how many are in flight, and the
// tracker counting their outcomes. Used on one thread.
template <typename Item>
struct UploadBatch {
    QUuid id;
    std::deque<Item> waiting;
    int inFlight = 0;
    UploadAttemptTracker tracker;
    explicit UploadBatch(int total) : tracker(total) {}

    // Starts waiting items while fewer than `limit` are in flight.
    template <typename Start>
    void startNext(int limit, Start start)
    {
        while (inFlight < limit && !waiting.empty()) {
            const Item item = waiting.front();
            waiting.pop_front();
            ++inFlight;
            start(item);
        }
    }
};

// What a background manager's turn needs to know of its waiting records.
class WaitingRecords {
public:
    virtual ~WaitingRecords() = default;
    virtual bool isEmpty() const = 0;
    virtual bool anyOwnedBy(const QString& userId) const = 0;
};

// The records waiting for upload, under a lock (records are added from other threads).
template <typename Record>
class UploadQueue final : public WaitingRecords {
public:
    using OwnedBy = std::function<bool(const Record&, const QString& userId)>;
    explicit UploadQueue(OwnedBy ownedBy_) : ownedBy(std::move(ownedBy_)) {}

    // The size after appending.
    int append(Record record)
    {
        QMutexLocker lock(&mutex);
        records.append(std::move(record));
        return static_cast<int>(records.size());
    }
    int size() const
    {
        QMutexLocker lock(&mutex);
        return static_cast<int>(records.size());
    }
    bool isEmpty() const override { return size() == 0; }
    bool anyOwnedBy(const QString& userId) const override
    {
        QMutexLocker lock(&mutex);
        for (const Record& record : records)
            if (ownedBy(record, userId))
                return true;
        return false;
    }
    template <typename Predicate>
    bool any(Predicate predicate) const
    {
        QMutexLocker lock(&mutex);
        for (const Record& record : records)
            if (predicate(record))
                return true;
        return false;
    }
    template <typename Visit>
    void forEach(Visit visit) const
    {
        QMutexLocker lock(&mutex);
        for (const Record& record : records)
            visit(record);
    }
    // Removes and returns the first record of `userId`.
    std::optional<Record> takeFirstOwnedBy(const QString& userId)
    {
        QMutexLocker lock(&mutex);
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (!ownedBy(*it, userId))
                continue;
            Record record = std::move(*it);
            records.erase(it);
            return record;
        }
        return std::nullopt;
    }

private:
    OwnedBy ownedBy;
    mutable QMutex mutex;
    QList<Record> records;
};

// The flags that keep a manager at one upload, one session check and one retry timer at a time.
struct UploadSchedule {
    std::atomic_bool uploadInProgress{false};
    std::atomic_bool retryScheduled{false};
    std::atomic_bool sessionCheckInProgress{false};

    // Starts the retry timer unless one runs; `onTimeout` runs on `context`'s thread.
    void scheduleRetry(QObject* context, int delayMs, std::function<void()> onTimeout);
};

// One turn of a manager's queue: nothing while an upload, a session check or a retry is pending,
// the queue is empty, the session's token is about to expire or only other users' records wait;
// otherwise, after a silent session refresh when `session` is given, `start` gets the signed-in
// user's id.
void processUploadQueue(QObject* context, UploadSchedule& schedule, const WaitingRecords& queue,
                        login::services::SessionValidationService* session, const char* log, const char* othersOnly,
                        std::function<void(const QString& userId)> start);

} // namespace upload
