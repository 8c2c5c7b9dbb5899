/*
 * Emits refresh at a steady period, and also when the application becomes active, so a listener
 * can fetch the balance again. A changed exceeded flag picks the other period and runs through
 * pollIntervallChanged into restartPolling.
 */
#include "kwsatellite/services/BalanceRefreshRequester.h"

#include <QGuiApplication>

namespace kwsatellite::services {

BalanceRefreshRequester::BalanceRefreshRequester(Intervals intervals, QObject* parent)
    : QObject(parent), m_normal(intervals.normal), m_fast(intervals.fast), m_current(intervals.normal)
{
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                emit refresh();
        });
    connect(&m_timer, &QTimer::timeout, this, &BalanceRefreshRequester::refresh);
    connect(this, &BalanceRefreshRequester::pollIntervallChanged, this, &BalanceRefreshRequester::restartPolling);
}

void BalanceRefreshRequester::restartPolling()
{
    emit refresh();
    // Starting a running timer begins its period anew, so the next tick comes a full m_current
    // after the refresh just emitted.
    m_timer.start(m_current);
}

void BalanceRefreshRequester::onBalanceExceededChanged(bool exceeded)
{
    const int wanted = exceeded ? m_fast : m_normal;
    if (wanted == m_current)
        return;
    m_current = wanted;
    emit pollIntervallChanged();
}

} // namespace kwsatellite::services
