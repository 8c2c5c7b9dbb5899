#pragma once

#include "kwsatellite/api/Records.h"

#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kwsatellite::services {

class SatelliteDataManager;

// The order items of the open project as the satellite-data service knows them, asked again
// every 30 s while an item is still being prepared. Outside the satellite workspace only what is
// left to download is listed; inside it everything.
class OrdersMonitor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY canDownloadChanged)
public:
    explicit OrdersMonitor(std::shared_ptr<SatelliteDataManager> dataManager);
    ~OrdersMonitor() override;

    bool visible() const;
    bool canDownload() const;
    QList<api::OrderItemPtr> orders() const { return m_orders; }

    void checkOrders();

signals:
    void visibleChanged();
    void canDownloadChanged();
    void ordersChanged();
    void showDownloadedChanged();

private slots:
    void onProjectStateAboutToBeChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    // Tests read the timer and shorten the poll interval of the monitors they make.
    friend struct OrdersMonitorTestAccess;

    bool isPolling() const { return m_timer.isActive(); }
    int pollInterval() const { return m_timer.interval(); }
    // The poll interval of monitors made from now on (30 s; 0 restores it).
    static void setPollIntervalForTesting(int milliseconds);

    void onOrders(const api::OrderListResult& result);
    void applyPollRule();

    std::shared_ptr<SatelliteDataManager> m_dataManager;
    QList<api::OrderItemPtr> m_orders;
    bool showDownloaded = false;
    QTimer m_timer;
};

} // namespace kwsatellite::services
