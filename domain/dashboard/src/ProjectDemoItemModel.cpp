/*
 * Serves a flat, read-only list of demo projects to views through named roles. The model owns its
 * items: they are created without a parent, handed over through setItems() and deleted on the next
 * refill or with the model.
 */
#include "dashboard/ProjectDemoItemModel.h"

#include <QUrl>

ProjectDemoItem::ProjectDemoItem(const QString& title, const QString& link, const QString& description,
                                 const QString& snapshot)
    : QObject(nullptr), m_title(title), m_description(description), m_snapshot(snapshot), m_link(link)
{
}

ProjectDemoItemModel::ProjectDemoItemModel(QObject* parent) : AbstractListModel(parent) {}

ProjectDemoItemModel::~ProjectDemoItemModel() { qDeleteAll(m_items); }

int ProjectDemoItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ProjectDemoItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const ProjectDemoItem* item = m_items[index.row()];
    switch (role) {
    case Title:
        return item->title();
    case Description:
        return item->description();
    case SnapshotFilePath:
        // Converted to a URL here, while the link is returned as the item holds it.
        return QUrl(item->snapshot());
    case Link:
        return item->link();
    default:
        return {};
    }
}

QHash<int, QByteArray> ProjectDemoItemModel::roleNames() const
{
    return {{Title, "title"}, {Description, "description"}, {SnapshotFilePath, "snapshotFilePath"}, {Link, "link"}};
}

// Takes ownership of the new items. The old ones are deleted first, so the list must not contain
// an item the model already holds.
void ProjectDemoItemModel::setItems(const QList<ProjectDemoItem*>& items)
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items = items;
    endResetModel();
}
