#include "cloud/models/OrganizationModel.h"

#include "cloud/entities/UserInfo.h"
#include "utils/Log.h"

namespace cloud::models {

OrganizationModel::OrganizationModel(QObject* parent) : AbstractListModel(parent)
{
    connect(this, &AbstractListModel::selectedIndexChanged, this, [this] {
        const int row = selectedIndex();
        if (row >= 0 && row < m_organizations.size())
            emit selectedOrganizationChanged(m_organizations[row].uuid());
    });
}

int OrganizationModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_organizations.size());
}

QVariant OrganizationModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_organizations.size())
        return {};
    const auto& organization = m_organizations[index.row()];
    if (role == IdRole)
        return organization.uuid();
    if (role == CompanyNameRole)
        return organization.companyName();
    return organization.logo();
}

QHash<int, QByteArray> OrganizationModel::roleNames() const
{
    return {{IdRole, "id"}, {CompanyNameRole, "companyName"}, {LogoRole, "logo"}};
}

int OrganizationModel::indexOf(const QUuid& uuid) const
{
    for (qsizetype i = 0; i < m_organizations.size(); ++i)
        if (m_organizations[i].uuid() == uuid)
            return int(i);
    return -1;
}

void OrganizationModel::saveSelectedOrganization() const
{
    const int row = selectedIndex();
    if (row >= 0 && row < m_organizations.size())
        m_organizations[row].saveToSettings();
}

void OrganizationModel::clear()
{
    beginResetModel();
    m_organizations.clear();
    setSelectedIndex(-1);
    endResetModel();
}

void OrganizationModel::setOrganizations(const QList<cloud::entities::Organization>& organizationList)
{
    beginResetModel();
    m_organizations = organizationList;
    if (!m_organizations.isEmpty())
        setInitialSelectedIndex();
    endResetModel();
}

void OrganizationModel::setInitialSelectedIndex()
{
    const auto stored = cloud::entities::Organization::fromSettings();
    if (stored.isValid()) {
        const int row = indexOf(stored.uuid());
        if (row >= 0) {
            CORV_LOG(5) << "OrganizationModel: " << "Set index " << row << " of the last selected organization.";
            setSelectedIndex(row);
            return;
        }
    }
    const QUuid defaultOrganization = cloud::entities::UserInfo::fromSettings().defaultOrganization();
    const int row = defaultOrganization.isNull() ? -1 : indexOf(defaultOrganization);
    if (row >= 0) {
        CORV_LOG(5) << "OrganizationModel: " << "Set index " << row << " of user default organization.";
        setSelectedIndex(row);
        return;
    }
    CORV_LOG(5) << "OrganizationModel: " << "Set default index";
    setSelectedIndex(0);
}

} // namespace cloud::models
