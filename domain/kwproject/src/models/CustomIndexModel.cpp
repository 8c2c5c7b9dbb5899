/*
 * Exposes a list of named formulas to Qt views, replaced as a whole by setItems() or shortened by
 * one through removeById(). Lookups by id go through one linear search.
 */
#include "kwproject/models/CustomIndexModel.h"

CustomIndexModel::CustomIndexModel(QObject* parent) : AbstractListModel(parent) {}

int CustomIndexModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant CustomIndexModel::data(const QModelIndex& index, int role) const
{
    // Guards the at() call below, which requires a valid row.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0)
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return entry.name;
    case FormulaRole:
        return entry.formula;
    case IdRole:
        return entry.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> CustomIndexModel::roleNames() const
{
    return {{NameRole, "name"}, {FormulaRole, "formula"}, {IdRole, "id"}};
}

void CustomIndexModel::setItems(QList<Entry> items)
{
    beginResetModel();
    // The parameter is the method's own copy, so swapping avoids another one. The old entries are
    // freed on return, after views have been told of the reset.
    m_entries.swap(items);
    endResetModel();
}

void CustomIndexModel::removeById(const QUuid& id)
{
    const int row = indexOfId(id);
    // An unknown id ends here, before any row signal is sent.
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

// The pointer refers into the list, so use it before the next setItems() or removeById().
const CustomIndexModel::Entry* CustomIndexModel::itemById(const QUuid& id) const
{
    const int row = indexOfId(id);
    return row < 0 ? nullptr : &m_entries.at(row);
}

int CustomIndexModel::indexOfId(const QUuid& id) const { return indexOfId(m_entries, id); }

// Works on any list passed in. If an id occurs twice, the first match wins.
int CustomIndexModel::indexOfId(const QList<Entry>& entries, const QUuid& id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).id == id)
            return static_cast<int>(i);
    }
    return -1;
}
