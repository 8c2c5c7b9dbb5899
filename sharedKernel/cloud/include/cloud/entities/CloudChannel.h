#pragma once

#include "cloud/entities/CloudRequest.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QUuid>

#include <memory>
#include <mutex>

struct CloudChannelProbe;

namespace cloud::entities {

// Sends requests one after another on its own thread, with a bearer token from its provider
// when configured so. send may be called from any thread.
class CloudChannel : public QObject {
    Q_OBJECT
public:
    CloudChannel(cloud::interfaces::AuthenticationProviderInterface* provider, bool useToken, bool logRequests);
    ~CloudChannel() override;

    // Queues one request; the outcome arrives through the request's callback.
    void send(const std::shared_ptr<CloudRequest>& request);
    // The same operation under the name the clients of the other services call it by.
    void sendRequest(const std::shared_ptr<CloudRequest>& request) { send(request); }


signals:
    void sendRequestNeeded();

private slots:
    void drainQueue();

private:
    // The tests read which requests are still running.
    friend struct ::CloudChannelProbe;

    void failUnsent(const std::shared_ptr<CloudRequest>& request, cloud::GenericStatus status);
    QNetworkRequest buildNetworkRequest(const CloudRequest& request, const QString& token) const;
    QNetworkReply* dispatch(const std::shared_ptr<CloudRequest>& request, QNetworkRequest networkRequest);

    QPointer<cloud::interfaces::AuthenticationProviderInterface> m_provider;
    QString m_accessToken;
    QNetworkAccessManager* m_manager = nullptr;
    bool m_useToken = false;
    bool m_logRequests = false;
    std::mutex m_lock;
    QQueue<std::shared_ptr<CloudRequest>> m_queue;
    QHash<QUuid, std::shared_ptr<CloudRequest>> m_running;
};

} // namespace cloud::entities
