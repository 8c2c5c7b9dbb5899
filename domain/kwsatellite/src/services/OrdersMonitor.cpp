/*
 * Keeps a sorted list of the user's order items and polls for news as long as one of them is being
 * prepared. Each check asks the data manager for the orders, and the reply replaces m_orders and
 * emits ordersChanged, which updates the derived properties and then decides about the next poll.
 * The project's state controls whether downloaded items are listed.
 */
#include "kwsatellite/services/OrdersMonitor.h"

#include "kwsatellite/services/SatelliteDataManager.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <algorithm>

namespace kwsatellite::services {

using api::OrderState;

namespace {
int g_pollInterval = 30000;
} // namespace

// Read once by the constructor, so a new value affects only monitors made afterwards. Zero or a
// negative value brings back 30000.
void OrdersMonitor::setPollIntervalForTesting(int milliseconds) { g_pollInterval = milliseconds > 0 ? milliseconds : 30000; }

OrdersMonitor::OrdersMonitor(std::shared_ptr<SatelliteDataManager> dataManager)
    : QObject(nullptr), m_dataManager(std::move(dataManager))
{
    m_timer.setInterval(g_pollInterval);
    // Single shot, because applyPollRule starts the timer again only after a reply: a slow reply
    // delays the next poll instead of letting timer requests pile up.
    m_timer.setSingleShot(true);
    if (auto project = ProjectService::instance()->currentProject())
        connect(project.get(), &Project::projectStateAboutToBeChanged, this,
                &OrdersMonitor::onProjectStateAboutToBeChanged);
    connect(&m_timer, &QTimer::timeout, this, &OrdersMonitor::checkOrders);
    connect(this, &OrdersMonitor::showDownloadedChanged, this, &OrdersMonitor::checkOrders);
    connect(this, &OrdersMonitor::ordersChanged, this, &OrdersMonitor::visibleChanged);
    connect(this, &OrdersMonitor::ordersChanged, this, &OrdersMonitor::canDownloadChanged);
    connect(this, &OrdersMonitor::ordersChanged, this, &OrdersMonitor::applyPollRule);
    if (m_dataManager) {
        connect(m_dataManager.get(), &SatelliteDataManager::itemsDownloaded, this, &OrdersMonitor::checkOrders);
        checkOrders();
    }
}

OrdersMonitor::~OrdersMonitor() { m_timer.stop(); }

bool OrdersMonitor::visible() const
{
    return std::any_of(m_orders.cbegin(), m_orders.cend(),
                       [](const api::OrderItemPtr& item) { return item->state != OrderState::DOWNLOADED; });
}

bool OrdersMonitor::canDownload() const
{
    return std::any_of(m_orders.cbegin(), m_orders.cend(),
                       [](const api::OrderItemPtr& item) { return item->state == OrderState::RESOLVED; });
}

void OrdersMonitor::checkOrders()
{
    if (!m_dataManager)
        return;
    m_dataManager->getOrders(showDownloaded, this, [this](const api::OrderListResult& result) { onOrders(result); });
}

void OrdersMonitor::onOrders(const api::OrderListResult& result)
{
    if (result.status != api::SatelliteStatus::SUCCESS) {
        // The last list stays: a failed poll is no news about the orders. Emptying it hid the
        // user's orders after one failed reply and stopped polling for good, so an order being
        // prepared was never seen to finish. Polling goes on while that list still waits for an item.
        CORV_LOG(corv::log::Error) << "OrdersMonitor: could not list the orders, status "
                                   << static_cast<int>(result.status);
        applyPollRule();
        return;
    }
    m_orders.clear();
    QList<api::OrderItemPtr> kept;
    for (const auto& order : result.orders) {
        if (!order || (!showDownloaded && order->state == OrderState::DOWNLOADED))
            continue;
        for (const auto& item : order->items)
            if (item && (showDownloaded || item->state != OrderState::DOWNLOADED))
                kept.append(item);
    }
    // Groups the items by the numeric order of their states and puts the newest acquisition first
    // within a state. Items equal in both keep the order of the reply, so the list does not jump
    // between polls.
    std::stable_sort(kept.begin(), kept.end(), [](const api::OrderItemPtr& a, const api::OrderItemPtr& b) {
        if (a->state != b->state)
            return static_cast<int>(a->state) < static_cast<int>(b->state);
        return a->acquisitionDatetime > b->acquisitionDatetime;
    });
    m_orders = kept;
    emit ordersChanged();
}

// Only an item in INIT can still change without the user's doing, so polling goes on for those
// alone. With an empty list any_of is false and the timer stops.
void OrdersMonitor::applyPollRule()
{
    const bool waiting = std::any_of(m_orders.cbegin(), m_orders.cend(),
                                     [](const api::OrderItemPtr& item) { return item->state == OrderState::INIT; });
    if (waiting)
        m_timer.start();
    else
        m_timer.stop();
}

// Entering SATELLITE_IMPORT lists downloaded items too, any other state hides them. The flag is
// set before the signal, since checkOrders runs from it and passes the flag on.
void OrdersMonitor::onProjectStateAboutToBeChanged(application::ProjectState, application::ProjectState newState)
{
    const bool show = newState == application::ProjectState::SATELLITE_IMPORT;
    if (show == showDownloaded)
        return;
    showDownloaded = show;
    emit showDownloadedChanged();
}

} // namespace kwsatellite::services
