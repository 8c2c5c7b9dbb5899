#pragma once

#include "cloud/entities/Organization.h"
#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace cloud::models {

// The user's organizations for the organization choice; preselects the one used last, else the
// user's default organization, else the first.
class OrganizationModel : public AbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(OrganizationModel)
    QML_UNCREATABLE("Only creatable in c++")
public:
    enum Role { IdRole = Qt::UserRole + 1, CompanyNameRole, LogoRole };

    explicit OrganizationModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int indexOf(const QUuid& uuid) const;
    void saveSelectedOrganization() const;

public slots:
    void clear();
    void setOrganizations(const QList<cloud::entities::Organization>& organizationList);

signals:
    void selectedOrganizationChanged(QUuid id);

private slots:
    void setInitialSelectedIndex();

private:
    QList<cloud::entities::Organization> m_organizations;
};

} // namespace cloud::models
