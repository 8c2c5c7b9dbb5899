/*
 * Exposes the monitor's orders to a view as a flat list and keeps one piece of view state beside
 * them, a collapsed flag for each row. An ordersChanged signal replaces the whole row list inside
 * a model reset, so the orders are only read here and the flag is the one value a view can write.
 * downloadAll works on the same rows: it hands the resolved ones to the data manager and, once
 * that reports back, moves the project's selection to its first layer and emits the status.
 */
#include "kwsatellite/models/OrdersModel.h"

#include "kwsatellite/services/MixpanelEventGenerator.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"
#include "kwsatellite/services/SatelliteService.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

namespace kwsatellite::models {

using api::OrderState;

OrdersModel::OrdersModel(std::shared_ptr<services::SatelliteDataManager> dataManager, services::OrdersMonitor* monitor,
                         QObject* parent)
    : QAbstractListModel(parent), m_dataManager(std::move(dataManager)), m_monitor(monitor)
{
    // Without a monitor the model stays empty. With one, the direct call loads the orders that
    // exist already, since the signal only tells of later changes.
    if (monitor) {
        connect(monitor, &services::OrdersMonitor::ordersChanged, this, &OrdersModel::reloadOrders);
        reloadOrders();
    }
}

OrdersModel::~OrdersModel() = default;

void OrdersModel::reloadOrders()
{
    if (!m_monitor)
        return;
    beginResetModel();
    m_rows = m_monitor->orders();
    // Flags belong to rows by position, so the list is rebuilt at the new length. A reload
    // therefore collapses every row again, including rows that were expanded.
    m_collapsed = QList<bool>(m_rows.size(), true);
    endResetModel();
}

int OrdersModel::rowCount(const QModelIndex&) const { return static_cast<int>(m_rows.size()); }

QString OrdersModel::description(const api::OrderItem& item) const
{
    const auto project = ProjectService::instance()->currentProject();
    // The time is made local before the date is taken: 23:30 UTC on 3 May reads as 4 May in a
    // UTC+2 zone.
    const QString layer = item.acquisitionDatetime.toLocalTime().date().toString(Qt::ISODate) +
                          trHelpers::commaWithSpaceTr() + (project ? project->name() : QString());
    switch (item.state) {
    case OrderState::FAILED: return tr("Order creation failed.");
    case OrderState::INIT: return tr("Order is initiated.");
    case OrderState::RESOLVED: return tr("Download to create layer \"%1\".").arg(layer);
    default: return tr("Layer \"%1\" was created.").arg(layer);
    }
}

QVariant OrdersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const api::OrderItemPtr& item = m_rows.at(index.row());
    if (!item)
        return {};
    switch (role) {
    case AcquisitionDateRole: return item->acquisitionDatetime;
    case LocalDateRole: return item->acquisitionDatetime.toLocalTime().date().toString(Qt::ISODate);
    case DescriptionRole: return description(*item);
    case StatusRole: return QVariant::fromValue(api::orderStatusOf(item->state));
    case TypeRole: return item->provider != api::Provider::SENTINEL ? tr("HD") : tr("SD");
    // If the two lists differ in length the row counts as expanded, because its position might
    // have no flag.
    case CollapsedRole: return m_collapsed.size() == m_rows.size() ? m_collapsed.at(index.row()) : false;
    default: return {};
    }
}

bool OrdersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (m_collapsed.size() != m_rows.size() || index.row() < 0 || index.row() >= m_rows.size())
        return false;
    const bool collapsed = value.toBool();
    // Writing the value a row already has still returns true but emits nothing, so views are not
    // refreshed needlessly.
    if (m_collapsed.at(index.row()) != collapsed) {
        m_collapsed[index.row()] = collapsed;
        emit dataChanged(index, index, {role});
    }
    return true;
}

QHash<int, QByteArray> OrdersModel::roleNames() const
{
    return {{AcquisitionDateRole, "acquisitionDate"}, {LocalDateRole, "localDate"}, {DescriptionRole, "description"},
            {StatusRole, "status"},                   {TypeRole, "type"},           {CollapsedRole, "collapsed"}};
}

void OrdersModel::downloadAll()
{
    if (!m_dataManager)
        return;
    QList<api::OrderItemPtr> ready;
    for (const auto& item : m_rows)
        if (item && item->state == OrderState::RESOLVED)
            ready.append(item);
    // The callback may run after the model is gone. The event and the layer selection need only
    // the shared services and run regardless; the closing signal needs the model and is skipped
    // without it.
    QPointer<OrdersModel> self(this);
    m_dataManager->downloadItems(ready, [self](api::SatelliteStatus status) {
        if (status != api::SatelliteStatus::SUCCESS)
            CORV_LOG(corv::log::Error) << "OrdersModel: " << "Importing finished with status " << static_cast<int>(status);
        if (auto generator = services::SatelliteService::instance()->eventGenerator())
            generator->sendDataImportedEvent();
        if (auto project = ProjectService::instance()->currentProject())
            if (AbstractLayer* first = project->layersModel() ? project->layersModel()->itemAt(0) : nullptr) {
                project->setSelectedLayer(QUuid());
                project->selectAndCenterLayer(first->id());
            }
        if (self)
            emit self->downloadAllFinished(status);
    });
}

} // namespace kwsatellite::models
