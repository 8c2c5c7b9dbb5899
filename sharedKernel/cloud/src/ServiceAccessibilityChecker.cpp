#include "cloud/services/ServiceAccessibilityChecker.h"

#include "cloud/helpers/CloudEndpoints.h"

namespace cloud::services {

using cloud::entities::CloudRequest;

ServiceAccessibilityChecker::ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                         QObject* parent)
    : ServiceAccessibilityChecker(provider, parent, Timing())
{
}

ServiceAccessibilityChecker::ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                         QObject* parent, Timing timing)
    : QObject(parent), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, false, false)),
      m_timing(timing)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        checkIsOnline();
        m_timer.setInterval(m_online ? m_timing.onlineInterval : m_timing.offlineInterval);
        m_timer.start();
    });
    connect(this, &ServiceAccessibilityChecker::isOnlineChanged, this, [this](bool online) {
        m_timer.stop();
        m_timer.setInterval(online ? m_timing.onlineInterval : m_timing.offlineInterval);
        m_timer.start();
    });
    checkIsOnline();
    m_timer.setInterval(m_timing.offlineInterval);
    m_timer.start();
}

void ServiceAccessibilityChecker::setOnline(bool online)
{
    if (m_online == online)
        return;
    m_online = online;
    emit isOnlineChanged(online);
}

void ServiceAccessibilityChecker::checkIsOnline()
{
    auto request = std::make_shared<CloudRequest>(
        [this](const CloudRequest& request, GenericStatus status, const QByteArray&) {
            if (status != GenericStatus::SUCCESS) {
                setOnline(false);
                return;
            }
            if (request.replyHandle->isSettled())
                return;
            request.replyHandle->settle();
            setOnline(true);
        },
        this);
    request->method = CloudRequest::Method::GET;
    request->url = QUrl(helpers::cloudBaseUrl());
    std::weak_ptr<CloudRequest> weak = request;
    m_channel->send(request);
    QTimer::singleShot(m_timing.probeTimeout, this, [this, weak] {
        const auto pending = weak.lock();
        if (!pending || pending->replyHandle->isSettled())
            return;
        pending->replyHandle->settle();
        setOnline(false);
    });
}

} // namespace cloud::services
