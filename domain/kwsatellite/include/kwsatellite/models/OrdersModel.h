#pragma once

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/api/Records.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kwsatellite::services {
class OrdersMonitor;
class SatelliteDataManager;
} // namespace kwsatellite::services

namespace kwsatellite::models {

// The rows of the orders list: one per order item of the project's orders monitor, each folded
// or unfolded, and "Download all" of the ready ones.
class OrdersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
public:
    enum Role {
        AcquisitionDateRole = Qt::UserRole + 1,
        LocalDateRole,
        DescriptionRole,
        StatusRole,
        TypeRole,
        CollapsedRole
    };

    OrdersModel(std::shared_ptr<services::SatelliteDataManager> dataManager, services::OrdersMonitor* monitor,
                QObject* parent = nullptr);
    ~OrdersModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void downloadAll();
    void reloadOrders();

signals:
    void downloadAllFinished(kwsatellite::api::SatelliteStatus status);

private:
    QString description(const api::OrderItem& item) const;

    std::shared_ptr<services::SatelliteDataManager> m_dataManager;
    QPointer<services::OrdersMonitor> m_monitor;
    QList<api::OrderItemPtr> m_rows;
    QList<bool> m_collapsed;
};

} // namespace kwsatellite::models
