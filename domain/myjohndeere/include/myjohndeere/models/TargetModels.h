/*
 * Holds the lists from which an upload target is picked: a setter takes a whole new list together
 * with the id to pre-select, and the selected record is then read back through a pointer. The
 * selected row itself is kept by the base list model. Partnerships are not shown as rows; they are
 * a plain lookup that answers which permissions an organisation's partnership carries.
 */
#pragma once

#include "myjohndeere/entities/Records.h"

#include "qtgenerics/AbstractListModel.h"

#include <QList>

namespace tellan::controllers {
// The friend declaration in PartnershipModel names this class with its namespace, which compiles
// only if it was declared before.
class MyJohnDeereController;
}

namespace myjohndeere::models {

// The client, farm and field lists are sorted by name (UTF-16 code units, case-sensitive); a
// pre-selected row is kept when it is still there, else the first row is taken.

class ClientModel : public AbstractListModel {
    Q_OBJECT
public:
    // Qt::UserRole is 256, so Id is 257, DisplayName 258 and Archived 259, clear of Qt's built-in
    // roles. A value inserted in the middle shifts those after it.
    enum class ModelRole { Id = Qt::UserRole + 1, DisplayName, Archived };
    Q_ENUM(ModelRole)

    explicit ClientModel(QObject* parent = nullptr) : AbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setClients(QList<entities::Client> clients, const QUuid& preSelectedClientId);
    // Gives a pointer, not a copy; do not keep it across setClients, which replaces the records.
    const entities::Client* selectedClient() const;
public slots:
    void initSelectedClient(const QUuid& preSelectedClientId);

private:
    QList<entities::Client> m_clients;
};

// The model is not told which client its farms belong to, so the caller has to set a new list when
// the client changes.
class FarmModel : public AbstractListModel {
    Q_OBJECT
public:
    enum class ModelRole { Id = Qt::UserRole + 1, DisplayName, Archived };
    Q_ENUM(ModelRole)

    explicit FarmModel(QObject* parent = nullptr) : AbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setFarms(QList<entities::Farm> farms, const QUuid& preSelectedFarmId);
    const entities::Farm* selectedFarm() const;
public slots:
    void initSelectedFarm(const QUuid& preSelectedFarmId);

private:
    QList<entities::Farm> m_farms;
};

// As with the farms, nothing here ties the fields to a farm; the caller keeps the two in step.
class FieldModel : public AbstractListModel {
    Q_OBJECT
public:
    enum class ModelRole { Id = Qt::UserRole + 1, DisplayName, Archived };
    Q_ENUM(ModelRole)

    explicit FieldModel(QObject* parent = nullptr) : AbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setFields(QList<entities::Field> fields, const QUuid& preSelectedFieldId);
    const entities::Field* selectedField() const;
public slots:
    void initSelectedField(const QUuid& preSelectedFieldId);

private:
    QList<entities::Field> m_fields;
};

// Organisations are identified by text, not by a QUuid as in the other lists. Bindings to
// isSelectedOrgEnabled are refreshed by the base model's selection signal.
class MyJohnDeerOrganizationModel : public AbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool isSelectedOrgEnabled READ isSelectedOrgEnabled NOTIFY selectedIndexChanged)
public:
    // The numbers differ in meaning from the other models: 259 is IsMember here but Archived
    // there.
    enum class ModelRole { Id = Qt::UserRole + 1, DisplayName, IsMember, Enabled, IsPartnerOrg };
    Q_ENUM(ModelRole)

    explicit MyJohnDeerOrganizationModel(QObject* parent = nullptr) : AbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setOrganizations(QList<entities::Organization> organizations, const QString& preSelectedOrganizationId);
    const entities::Organization* selectedOrganization() const;
    QString selectedOrganizationName() const;
    bool isSelectedOrgEnabled() const;
    // Takes a row of the current list, so a row looked up before setOrganizations may mean another
    // organisation afterwards.
    void setIsPartnerOrg(int row, bool isPartnerOrg);

private:
    void selectOrganization(const QString& organizationId);

    QList<entities::Organization> m_organizations;
};

// The account's partnerships with the permissions granted in each.
class PartnershipModel : public QObject {
    Q_OBJECT
public:
    explicit PartnershipModel(QObject* parent = nullptr) : QObject(parent) {}
    void setPartnerships(QList<entities::Partnership> partnerships) { m_partnerships = std::move(partnerships); }
    // Call after setPartnerships: permissions are kept within the partnership records, so
    // replacing the list discards what was set on the old ones.
    void setPermissions(const QUuid& partnershipId, const QMap<QString, bool>& permissions);
    int indexOf(const QUuid& partnershipId) const;
    const entities::Partnership* partnershipForOrganization(const QString& organizationId) const;
    bool hasPermission(const entities::Partnership& partnership, const QString& code) const;
    bool hasPermission1001Or1002(const entities::Partnership& partnership) const;
    bool hasPermission4003(const entities::Partnership& partnership) const;
    bool hasPermission5001Or5002(const entities::Partnership& partnership) const;

private:
    // The controller marks the partner organisations from every accepted partnership.
    friend class tellan::controllers::MyJohnDeereController;
    const QList<entities::Partnership>& partnerships() const { return m_partnerships; }

    QList<entities::Partnership> m_partnerships;
};

} // namespace myjohndeere::models
