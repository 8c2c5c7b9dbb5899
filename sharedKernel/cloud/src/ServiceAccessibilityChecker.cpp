#include "cloud/services/ServiceAccessibilityChecker.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/ReachabilityProbe.h"
#include "utils/Log.h"

namespace cloud::services {

ServiceAccessibilityChecker::ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                         QObject* parent)
    : ServiceAccessibilityChecker(provider, parent, Timing())
{
}

ServiceAccessibilityChecker::ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                         QObject* parent, Timing timing)
    : QObject(parent), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, false, true)),
      m_timing(timing)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        checkIsOnline();
        scheduleNext(m_online);
    });
    connect(this, &ServiceAccessibilityChecker::isOnlineChanged, this, [this](bool online) {
        m_timer.stop();
        scheduleNext(online);
    });
    checkIsOnline();
    m_timer.setInterval(m_timing.offlineInterval);
    m_timer.setSingleShot(true);
    m_timer.start();
}

void ServiceAccessibilityChecker::scheduleNext(bool online)
{
    if (m_closing)
        return;
    m_timer.setInterval(online ? m_timing.onlineInterval : m_timing.offlineInterval);
    m_timer.start();
}

ServiceAccessibilityChecker::~ServiceAccessibilityChecker()
{
    // The channel ends its pending probes when it goes, and their answers arrive at once: they
    // must find this checker whole and be ignored, so the channel goes first, while the timer lives.
    m_closing = true;
    m_timer.stop();
    m_channel.reset();
}

void ServiceAccessibilityChecker::setOnline(bool online)
{
    if (m_closing || m_online == online)
        return;
    m_online = online;
    emit isOnlineChanged(online);
}

void ServiceAccessibilityChecker::checkIsOnline()
{
    helpers::probeReachability(*m_channel, this, m_timing.probeTimeout, [this](bool online) { setOnline(online); });
}

} // namespace cloud::services
