#include "cloud/services/ServiceAccessibilityChecker.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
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
    : QObject(parent), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, false, false)),
      m_timing(timing)
{
    m_timer.setSingleShot(true);
    // Without an account host there is nothing to ask: the cloud counts as unreachable (reporting
    // it online would be plainly wrong), and no probe is sent (nor its failure logged) every few
    // seconds for the rest of the run.
    if (!helpers::cloudHostConfigured()) {
        m_online = false;
        return;
    }
    connect(&m_timer, &QTimer::timeout, this, [this] {
        checkIsOnline();
        scheduleNext(m_online);
    });
    connect(this, &ServiceAccessibilityChecker::isOnlineChanged, this, [this](bool online) {
        m_timer.stop();
        scheduleNext(online);
    });
    checkIsOnline();
    scheduleNext(false);
}

void ServiceAccessibilityChecker::scheduleNext(bool online)
{
    if (m_closing || !helpers::cloudHostConfigured())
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
    // The host may be taken away while the program runs: from then on nothing is sent.
    if (!helpers::cloudHostConfigured()) {
        m_timer.stop();
        setOnline(false);
        return;
    }
    helpers::probeReachability(*m_channel, this, m_timing.probeTimeout, [this](bool online) { setOnline(online); });
}

} // namespace cloud::services
