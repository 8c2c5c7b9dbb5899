#pragma once

#include "kwsatellite/api/Records.h"
#include "kwsatellite/models/OrdersModel.h"
#include "kwsatellite/services/OrdersMonitor.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// The orders list's controller: builds the rows for the monitor it is given, forwards
// "Download all" and, when the download ends, goes back to the default workspace with a fresh
// layer selection or asks whether to retry.
class OrdersController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kwsatellite::services::OrdersMonitor* monitor READ monitor WRITE setMonitor NOTIFY monitorChanged REQUIRED)
    Q_PROPERTY(kwsatellite::models::OrdersModel* orders READ orders NOTIFY ordersChanged)
public:
    explicit OrdersController(QObject* parent = nullptr);

    kwsatellite::services::OrdersMonitor* monitor() const { return m_monitor; }
    void setMonitor(kwsatellite::services::OrdersMonitor* monitor);
    kwsatellite::models::OrdersModel* orders() const { return m_orders; }

    Q_INVOKABLE void downloadAll();

signals:
    void ordersChanged();
    void monitorChanged();

private:
    void onMonitorChanged();
    void onDownloadAllFinished(kwsatellite::api::SatelliteStatus status);
    void askToGoBackOrRetry();

    QPointer<kwsatellite::services::OrdersMonitor> m_monitor;
    QPointer<kwsatellite::models::OrdersModel> m_orders;
};

} // namespace tellan::controllers
