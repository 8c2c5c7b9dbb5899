/*
 * Setting a monitor leads, through this object's own change signal, to a new row model. That
 * model's finish signal then decides the outcome. Success leaves the screen, failure offers a
 * retry that starts the same download again, and other statuses do nothing here.
 */
#include "OrdersController.h"

#include "ScreenActions.h"

#include "kwsatellite/services/SatelliteService.h"

#include "kwproject/services/project/ProjectService.h"

namespace tellan::controllers {

OrdersController::OrdersController(QObject* parent)
    : QObject(parent)
{
    connect(this, &OrdersController::monitorChanged, this, &OrdersController::onMonitorChanged);
}

void OrdersController::setMonitor(kwsatellite::services::OrdersMonitor* monitor)
{
    if (m_monitor == monitor)
        return;
    m_monitor = monitor;
    emit monitorChanged();
}

void OrdersController::downloadAll()
{
    if (m_orders)
        m_orders->downloadAll();
}

void OrdersController::onMonitorChanged()
{
    // Without a project or a monitor the current rows stay in place and ordersChanged is not sent.
    if (!ProjectService::instance()->currentProject() || !m_monitor)
        return;
    m_orders = new kwsatellite::models::OrdersModel(kwsatellite::services::SatelliteService::instance()->dataManager(),
                                                    m_monitor, this);
    connect(m_orders, &kwsatellite::models::OrdersModel::downloadAllFinished, this,
            &OrdersController::onDownloadAllFinished);
    emit ordersChanged();
}

void OrdersController::onDownloadAllFinished(kwsatellite::api::SatelliteStatus status)
{
    using kwsatellite::api::SatelliteStatus;
    if (status == SatelliteStatus::FAILED) {
        askToGoBackOrRetry();
        return;
    }
    if (status == SatelliteStatus::SUCCESS)
        returnToDefaultWorkspace();
}

void OrdersController::askToGoBackOrRetry()
{
    // The action runs when the user answers, by which time this controller may be gone, so it
    // holds a guarded pointer and tests both it and the rows.
    QPointer<OrdersController> self(this);
    publishNotification(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_SATELLITE_LAYERS,
                        {{notification::OK, [self] {
                              if (self && self->m_orders)
                                  self->m_orders->downloadAll();
                          }}});
}

} // namespace tellan::controllers
