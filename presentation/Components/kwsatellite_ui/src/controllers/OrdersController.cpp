#include "OrdersController.h"

#include "kwsatellite/services/SatelliteService.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"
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
    if (status != SatelliteStatus::SUCCESS)
        return;
    auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    project->setProjectState(application::ProjectState::DEFAULT);
    auto* layers = project->layersModel();
    for (int row = 0; layers && row < layers->rowCount(); ++row) {
        auto* layer = layers->itemAt(row);
        if (layer && layer->dataItemAvailable()) {
            project->setSelectedLayer(layer->id());
            break;
        }
    }
}

void OrdersController::askToGoBackOrRetry()
{
    NotificationData question = NotificationService::composeNotification(
        notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_SATELLITE_LAYERS, 0);
    QPointer<OrdersController> self(this);
    question.optionCallbacks.insert(notification::OK, [self] {
        if (self && self->m_orders)
            self->m_orders->downloadAll();
    });
    NotificationService::publish(question);
}

} // namespace tellan::controllers
