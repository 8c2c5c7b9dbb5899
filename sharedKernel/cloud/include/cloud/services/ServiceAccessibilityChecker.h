#pragma once

#include "cloud/entities/CloudChannel.h"

#include <QTimer>

#include <memory>

namespace cloud::services {

// Follows whether the account cloud answers: a probe every 30 s while online, every 5 s while
// offline, each given up after 4 s. Reports changes only.
class ServiceAccessibilityChecker : public QObject {
    Q_OBJECT
public:
    explicit ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider,
                                         QObject* parent = nullptr);
    ~ServiceAccessibilityChecker() override;
    // The state so far: a probe that fails at once (no cloud host configured) reports offline
    // before a caller can connect, which would otherwise show the cloud as reachable for good.
    bool isOnline() const { return m_online; }

signals:
    void isOnlineChanged(bool online);

private:
    // The tests run the checker with short intervals and look at its timer.
    friend struct ServiceAccessibilityCheckerTestAccess;
    struct Timing {
        int onlineInterval = 30000;
        int offlineInterval = 5000;
        int probeTimeout = 4000;
    };
    ServiceAccessibilityChecker(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* parent,
                                Timing timing);
    bool isProbing() const { return m_timer.isActive(); }

    void checkIsOnline();
    void scheduleNext(bool online);
    void setOnline(bool online);

    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
    bool m_online = true;
    bool m_closing = false;
    QTimer m_timer;
    Timing m_timing;
};

} // namespace cloud::services
