#include "dashboard/ProjectDemoItemModel.h"

#include <QUrl>

ProjectDemoItemModel::ProjectDemoItemModel(QObject* parent) : AbstractListModel(parent) {}

int ProjectDemoItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ProjectDemoItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const ProjectDemoItem& item = m_items[index.row()];
    switch (role) {
    case Title:
        return item.title;
    case Description:
        return item.description;
    case SnapshotFilePath:
        return QUrl(item.snapshot);
    case Link:
        return item.link;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProjectDemoItemModel::roleNames() const
{
    return {{Title, "title"}, {Description, "description"}, {SnapshotFilePath, "snapshotFilePath"}, {Link, "link"}};
}

void ProjectDemoItemModel::setItems(const QList<ProjectDemoItem>& items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}
