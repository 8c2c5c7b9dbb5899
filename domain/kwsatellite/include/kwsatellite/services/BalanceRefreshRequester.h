#pragma once

#include <QObject>
#include <QTimer>

namespace kwsatellite::services {

// Decides when the credit balance is asked again: every 60 s, every 5 s while the balance is
// exceeded, and whenever the program becomes active again.
struct BalanceIntervals {
    int normal = 60000;
    int fast = 5000;
};

class BalanceRefreshRequester : public QObject {
    Q_OBJECT
public:
    using Intervals = BalanceIntervals;

    explicit BalanceRefreshRequester(Intervals intervals = Intervals{}, QObject* parent = nullptr);

    void restartPolling();

signals:
    void refresh();
    void pollIntervallChanged();

public slots:
    void onBalanceExceededChanged(bool exceeded);

private:
    friend struct BalanceRefreshRequesterTestAccess; // tests read the interval and the timer state

    int currentInterval() const { return m_current; }
    bool isPolling() const { return m_timer.isActive(); }

    QTimer m_timer;
    int m_normal;
    int m_fast;
    int m_current;
};

} // namespace kwsatellite::services
