#pragma once

#include "zovuvov/ShareToCloudData.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace cloud::models {

// Projects shared to the cloud, one row per share record: name, link and upload date.
class SharedProjectModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { NameRole = Qt::UserRole + 1, ShareLinkRole, UploadDateTimeRole };

    explicit SharedProjectModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<cloud::entities::ShareToCloudData> rows;
};

} // namespace cloud::models
