#include "myjohndeere/models/TargetModels.h"

#include "myjohndeere/helpers/Endpoints.h"
#include "utils/Log.h"

#include <algorithm>

namespace myjohndeere::models {

using namespace myjohndeere::entities;

namespace {

// Case-sensitive comparison of UTF-16 code units.
template <class Record>
bool byName(const Record& a, const Record& b)
{
    return QStringView(a.name).compare(QStringView(b.name), Qt::CaseSensitive) < 0;
}

template <class Record>
QVariant uuidRecordData(const QList<Record>& records, const QModelIndex& index, int role)
{
    if (index.row() < 0 || index.row() >= records.size())
        return {};
    const Record& record = records.at(index.row());
    // The three models number their roles alike (Id 257, DisplayName 258, Archived 259); any
    // other role, Qt's own included, answers the archived flag.
    switch (ClientModel::ModelRole(role)) {
    case ClientModel::ModelRole::Id: return record.id;
    case ClientModel::ModelRole::DisplayName: return record.name;
    default: return record.archived;
    }
}

template <class Record>
const Record* selectedRecord(const QList<Record>& records, int row)
{
    return row >= 0 && row < records.size() ? &records.at(row) : nullptr;
}

} // namespace

namespace {

// Sorted by name; not a stable sort: equal names keep no defined order.
template <class Record>
void replaceSorted(QList<Record>& list, QList<Record> records)
{
    list = std::move(records);
    std::sort(list.begin(), list.end(), byName<Record>);
}

// The row of the pre-selected id when present, else 0 (or -1 for an empty list).
template <class Record>
int rowFor(const QList<Record>& records, const QUuid& preSelected)
{
    if (!preSelected.isNull())
        for (int row = 0; row < records.size(); ++row)
            if (records.at(row).id == preSelected)
                return row;
    return records.isEmpty() ? -1 : 0;
}

} // namespace

#define MJD_UUID_MODEL(Model, Record, member, setter, initSelected, selected)                                              \
    int Model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(member.size()); } \
    QVariant Model::data(const QModelIndex& index, int role) const                                                \
    {                                                                                                              \
        return uuidRecordData(member, index, role);                                                      \
    }                                                                                                              \
    QHash<int, QByteArray> Model::roleNames() const                                                                \
    {                                                                                                              \
        return {{int(ModelRole::Id), "id"}, {int(ModelRole::DisplayName), "displayName"},                          \
                {int(ModelRole::Archived), "archived"}};                                                           \
    }                                                                                                              \
    void Model::setter(QList<Record> records, const QUuid& preSelected)                                            \
    {                                                                                                              \
        beginResetModel();                                                                                         \
        replaceSorted(member, std::move(records));                                                                          \
        endResetModel();                                                                                           \
        initSelected(preSelected);                                                                                 \
    }                                                                                                              \
    void Model::initSelected(const QUuid& preSelected) { setSelectedIndex(rowFor(member, preSelected)); }          \
    const Record* Model::selected() const { return selectedRecord(member, selectedIndex()); }

MJD_UUID_MODEL(ClientModel, Client, m_clients, setClients, initSelectedClient, selectedClient)
MJD_UUID_MODEL(FarmModel, Farm, m_farms, setFarms, initSelectedFarm, selectedFarm)
MJD_UUID_MODEL(FieldModel, Field, m_fields, setFields, initSelectedField, selectedField)

#undef MJD_UUID_MODEL

int MyJohnDeerOrganizationModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_organizations.size());
}

QVariant MyJohnDeerOrganizationModel::data(const QModelIndex& index, int role) const
{
    const auto& list = m_organizations;
    if (index.row() < 0 || index.row() >= list.size())
        return {};
    const Organization& record = list.at(index.row());
    switch (ModelRole(role)) {
    case ModelRole::Id: return record.id;
    case ModelRole::DisplayName: return record.name;
    case ModelRole::IsMember: return record.isMember;
    case ModelRole::Enabled: return record.enabled;
    default: return record.isPartnerOrg;
    }
}

QHash<int, QByteArray> MyJohnDeerOrganizationModel::roleNames() const
{
    return {{int(ModelRole::Id), "id"},
            {int(ModelRole::DisplayName), "displayName"},
            {int(ModelRole::IsMember), "isMember"},
            {int(ModelRole::Enabled), "enabled"},
            {int(ModelRole::IsPartnerOrg), "isPartnerOrg"}};
}

void MyJohnDeerOrganizationModel::setOrganizations(QList<Organization> organizations, const QString& preSelected)
{
    beginResetModel();
    replaceSorted(m_organizations, std::move(organizations));
    endResetModel();
    selectOrganization(preSelected);
}

void MyJohnDeerOrganizationModel::selectOrganization(const QString& organizationId)
{
    const auto& list = m_organizations;
    for (int row = 0; row < list.size(); ++row) {
        const bool match = organizationId.isEmpty() ? list.at(row).enabled : list.at(row).id == organizationId;
        if (match) {
            setSelectedIndex(row);
            return;
        }
    }
    CORV_LOG(corv::log::Warning) << "MyJohnDeere: could not select connected/pre-selected organization! Select first "
                                    "organization.";
    if (!list.isEmpty())
        setSelectedIndex(0);
}

const Organization* MyJohnDeerOrganizationModel::selectedOrganization() const
{
    return selectedRecord(m_organizations, selectedIndex());
}

QString MyJohnDeerOrganizationModel::selectedOrganizationName() const
{
    const Organization* organization = selectedOrganization();
    return organization ? organization->name : QString();
}

bool MyJohnDeerOrganizationModel::isSelectedOrgEnabled() const
{
    const Organization* organization = selectedOrganization();
    return organization && organization->enabled;
}

void MyJohnDeerOrganizationModel::setIsPartnerOrg(int row, bool isPartnerOrg)
{
    auto& list = m_organizations;
    if (row < 0 || row >= list.size() || list[row].isPartnerOrg == isPartnerOrg)
        return;
    list[row].isPartnerOrg = isPartnerOrg;
    emit dataChanged(index(row), index(row), {});
}

void PartnershipModel::setPermissions(const QUuid& partnershipId, const QMap<QString, bool>& permissions)
{
    const int row = indexOf(partnershipId);
    if (row < 0) {
        CORV_LOG(corv::log::Notice) << "PartnershipModel: " << "Cannot find partnership "
                                    << helpers::urlGenerator::uuidToString(partnershipId).toStdString();
        return;
    }
    m_partnerships[row].permissions = permissions;
}

int PartnershipModel::indexOf(const QUuid& partnershipId) const
{
    for (int row = 0; row < m_partnerships.size(); ++row)
        if (m_partnerships.at(row).id == partnershipId)
            return row;
    return -1;
}

const Partnership* PartnershipModel::partnershipForOrganization(const QString& organizationId) const
{
    for (const Partnership& partnership : m_partnerships)
        if (partnership.fromOrganizationId == organizationId)
            return &partnership;
    return nullptr;
}

bool PartnershipModel::hasPermission(const Partnership& partnership, const QString& code) const
{
    const int row = indexOf(partnership.id);
    if (row < 0)
        return false;
    const auto& permissions = m_partnerships.at(row).permissions;
    return permissions.value(code, false);
}

bool PartnershipModel::hasPermission1001Or1002(const Partnership& p) const
{
    return hasPermission(p, QStringLiteral("1001")) || hasPermission(p, QStringLiteral("1002"));
}

bool PartnershipModel::hasPermission4003(const Partnership& p) const { return hasPermission(p, QStringLiteral("4003")); }

bool PartnershipModel::hasPermission5001Or5002(const Partnership& p) const
{
    return hasPermission(p, QStringLiteral("5001")) || hasPermission(p, QStringLiteral("5002"));
}

} // namespace myjohndeere::models
