#pragma once

#include "cloud/GenericStatus.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonObject>
#include <QMultiMap>
#include <QObject>
#include <QVariant>

#include <deque>
#include <memory>

namespace cloud::entities {
class CloudReplyHandle;
}
namespace cloud::services {
class CloudAPIProvider;
}

// Turns finished usage events into records with the session's context and uploads them to the
// analytics proxy one request at a time; what cannot be sent goes to the offline store and
// comes back from it as bulks. One per process, living in the GUI thread.
class MixpanelService : public QObject {
    Q_OBJECT
public:
    static MixpanelService* instance();

    // The cloud client the events go out through and the folder of the offline store.
    void initialize(cloud::services::CloudAPIProvider* provider, const QString& folder);
    // Any thread.
    void addEvent(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties);
    void enableSending();
    void disableSending();

signals:
    void eventReceived(QString eventName, QMultiMap<QString, QVariant> eventProperties);

public slots:
    void onCloseCleanup();
    void sendNextMixpanelEvents();
    void onOffline();

private slots:
    void addEventImpl(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties);

private:
    // The tests read the queues and states and start each case afresh.
    friend struct MixpanelServiceProbe;

    MixpanelService();
    // Returns to the state after construction (queues, flags, folder).
    void resetForTests();
    void saveEventsInFile();
    void onSendFinished(cloud::GenericStatus status);
    void onEventsLoaded();
    QJsonObject createEvent(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties);
    static const QVariantMap& contextProperties();
    static QJsonObject markEventOffline(QJsonObject event);
    void upload(const QJsonArray& payload, int state);

    const int m_flushThreshold = 30;
    QFutureWatcher<std::deque<QJsonArray>> m_loadWatcher;
    QFuture<void> m_saveFuture;
    QString m_sessionId;
    std::deque<QJsonObject> m_unsentEvents;
    std::deque<QJsonArray> m_unsentBulks;
    QJsonObject m_eventInFlight;
    QJsonArray m_bulkInFlight;
    QString m_eventNamePrefix;
    int m_sendingState = 0;
    std::shared_ptr<cloud::entities::CloudReplyHandle> m_replyHandle;
    cloud::services::CloudAPIProvider* m_provider = nullptr;
    bool m_sendingEnabled = false;
    bool m_loadPending = false; // a load started whose bulks have not been taken yet
    QString m_eventsFolder;
};
