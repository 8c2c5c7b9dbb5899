#include "zovuvov/SharedProjectModel.h"

#include "zovuvov/CloudDataHelper.h"

#include "core/DateTimeHelpers.h"

namespace cloud::models {

SharedProjectModel::SharedProjectModel(QObject* parent) : QAbstractListModel(parent) {}

int SharedProjectModel::rowCount(const QModelIndex&) const { return int(rows.size()); }

QVariant SharedProjectModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rows.size())
        return {};
    const auto& project = rows.at(index.row()).cloudProject;
    switch (role) {
    case NameRole:
        return project.name;
    case ShareLinkRole:
        return CloudDataHelper::projectLink(project.id);
    default:
        return project.createDate.isValid() ? helpers::datetime::toLocalShortDateTime(project.createDate) : QString();
    }
}

QHash<int, QByteArray> SharedProjectModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, "name"}, {ShareLinkRole, "shareLink"}, {UploadDateTimeRole, "uploadDateTime"}};
    return names;
}

} // namespace cloud::models
