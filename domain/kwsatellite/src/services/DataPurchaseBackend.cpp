/*
 * Holds the figures of a data purchase and keeps the user's balance up to date against its cost. A
 * refresh from m_requester leads to a balance request; the answer goes through setBalance, whose
 * signal, like that of setCost, recomputes m_balanceExceeded. A change of that flag goes back to
 * m_requester and switches its polling period. The setters drop a value equal to the stored one.
 */
#include "kwsatellite/services/DataPurchaseBackend.h"

#include "kwsatellite/api/CreditsSystemAPI.h"
#include "kwsatellite/services/BalanceRefreshRequester.h"

#include "utils/Log.h"

#include <QPointer>

#include <cmath>
#include <limits>

namespace kwsatellite::services {

namespace {

// min() is the smallest positive normal double, about 2.2e-308, so in practice any difference
// counts as a change. NaN differs from everything, itself included, so setting it signals each
// time.
bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || std::abs(a - b) > std::numeric_limits<double>::min();
}

// The member is written before signal runs, so a slot that reads it, as updateBalanceExceeded
// does, sees the new value.
template <class T, class Signal>
void store(T& member, const T& value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    signal();
}

} // namespace

DataPurchaseBackend::DataPurchaseBackend(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* parent)
    : QObject(parent),
      m_provider(provider),
      m_requester(std::make_unique<BalanceRefreshRequester>(BalanceIntervals{60000, 5000}))
{
    m_credits = std::make_shared<api::CreditsSystemAPI>(provider);
    connect(m_requester.get(), &BalanceRefreshRequester::refresh, this, &DataPurchaseBackend::requestUserBalance);
    connect(this, &DataPurchaseBackend::costChanged, this, &DataPurchaseBackend::updateBalanceExceeded);
    connect(this, &DataPurchaseBackend::balanceChanged, this, &DataPurchaseBackend::updateBalanceExceeded);
    connect(this, &DataPurchaseBackend::balanceExceededChanged, m_requester.get(),
            &BalanceRefreshRequester::onBalanceExceededChanged);
    // Comes after the connections: restartPolling emits refresh at once, and that first balance
    // request needs both the link to requestUserBalance and m_credits.
    m_requester->restartPolling();
}

DataPurchaseBackend::~DataPurchaseBackend() = default;

void DataPurchaseBackend::updateBalanceExceeded()
{
    // Spending the whole balance does not exceed it: cost 100 with balance 100 gives false, cost
    // 101 gives true.
    const bool exceeded = m_cost > m_balance;
    if (exceeded == m_balanceExceeded)
        return;
    m_balanceExceeded = exceeded;
    emit balanceExceededChanged(exceeded);
}

void DataPurchaseBackend::setCost(int cost)
{
    store(m_cost, cost, [&] { emit costChanged(cost); });
}

void DataPurchaseBackend::setBalance(int balance)
{
    store(m_balance, balance, [&] { emit balanceChanged(balance); });
}

void DataPurchaseBackend::setArea(double area)
{
    if (!differs(m_area, area))
        return;
    m_area = area;
    emit areaChanged();
}

void DataPurchaseBackend::setBufferedArea(double area)
{
    if (!differs(m_bufferedArea, area))
        return;
    m_bufferedArea = area;
    emit bufferedAreaChanged();
}

void DataPurchaseBackend::setNumberOfLayers(int count)
{
    store(m_numberOfLayers, count, [&] { emit numberOfLayersChanged(); });
}

void DataPurchaseBackend::setBufferOn(bool on)
{
    store(m_bufferOn, on, [&] { emit bufferOnChanged(); });
}

void DataPurchaseBackend::setImportMode(ImportMode mode)
{
    store(m_importMode, mode, [&] { emit importModeChanged(); });
}

void DataPurchaseBackend::setResolution(Resolution resolution)
{
    store(m_resolution, resolution, [&] { emit resolutionChanged(); });
}

void DataPurchaseBackend::setGsdRange(const QString& range)
{
    store(m_gsdRange, range, [&] { emit gsdRangeChanged(); });
}

void DataPurchaseBackend::setIsMultipolygon(bool value)
{
    store(m_isMultipolygon, value, [&] { emit isMultipolygonChanged(); });
}

void DataPurchaseBackend::resetEstimate()
{
    setCost(0);
    setArea(0.0);
}

void DataPurchaseBackend::requestUserBalance()
{
    // The back end is the request's context, so a request outliving it ends as CANCELED; the
    // guard keeps that late callback to its log line, touching no member of a deleted back end.
    QPointer<DataPurchaseBackend> self(this);
    m_credits->requestBalance(this, [self](api::SatelliteStatus status, int balance) {
        if (status == api::SatelliteStatus::SUCCESS) {
            if (self)
                self->setBalance(balance);
            return;
        }
        CORV_LOG(corv::log::Error) << "PurchaseDataBackend: " << "Cannot retrieve balance, error "
                                   << static_cast<int>(status);
        // Only an authentication error resets the balance. After another failure the last known
        // balance stays, and the next refresh tries again.
        if (!self || status != api::SatelliteStatus::AUTHENTICATION_ERROR)
            return;
        self->setBalance(0);
        emit self->userNotAuthorized();
    });
}

} // namespace kwsatellite::services
