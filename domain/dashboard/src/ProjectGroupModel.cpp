/*
 * Holds the ordered names of one group type with their collapsed state, and filters the projects
 * down to those of one group value. The group model announces each edit twice: through the usual
 * model signals for views, and through its own signals for listeners that save the order or keep
 * filters in step. The filter listens to both models, following renames of its group and projects
 * that move between groups, and signals when its section may have become empty or filled.
 */
#include "dashboard/ProjectGroupModel.h"

#include "dashboard/ProjectItemModel.h"

#include "core/ApplicationSettings.h"

#include <QHash>

#include <algorithm>

ProjectGroupModel::ProjectGroupModel(application::ProjectGroupType groupType, QObject* parent)
    : AbstractListModel(parent), m_groupType(groupType)
{
}

int ProjectGroupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant ProjectGroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    if (role == Value)
        return m_entries[index.row()].value;
    if (role == Collapsed)
        return m_entries[index.row()].collapsed;
    return {};
}

bool ProjectGroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the collapsed state can be edited this way; names change through rename(), which also
    // emits itemRenamed.
    if (role != Collapsed || !index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return false;
    Entry& entry = m_entries[index.row()];
    if (entry.collapsed != value.toBool()) {
        entry.collapsed = value.toBool();
        emit dataChanged(index, index, {Collapsed});
    }
    // Setting the state it already has counts as success but emits nothing.
    return true;
}

QHash<int, QByteArray> ProjectGroupModel::roleNames() const { return {{Value, "value"}, {Collapsed, "collapsed"}}; }

void ProjectGroupModel::setValues(const QStringList& names)
{
    beginResetModel();
    QList<Entry> entries;
    for (const QString& name : names) {
        // Looks in the old entries, which is why the new list is built aside: a name that stays
        // keeps its collapsed state, a new one starts expanded.
        const int old = indexOf(name);
        entries.append({name, old >= 0 && m_entries[old].collapsed});
    }
    m_entries = entries;
    sortByOrder(DashboardSettings::instance()->groupOrder(m_groupType));
    endResetModel();
}

void ProjectGroupModel::sortByOrder(const QStringList& order)
{
    QHash<QString, int> position;
    for (int i = 0; i < order.size(); ++i)
        position.insert(order[i], i); // a name listed twice keeps its later place
    // Names missing from the order count as position 0 and tie with its first name; the stable
    // sort keeps ties as they came. With order B, C and names A, C, B the positions are 0, 1, 0,
    // giving A, B, C.
    std::stable_sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) {
        return position.value(a.value, 0) < position.value(b.value, 0);
    });
}

void ProjectGroupModel::append(const QString& value)
{
    // A name already listed is ignored, and no signal is sent.
    if (contains(value))
        return;
    const int row = static_cast<int>(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append({value, false});
    endInsertRows();
    emit itemAppended();
}

void ProjectGroupModel::remove(const QString& value)
{
    const int row = indexOf(value);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    // Sent after the row is gone, so a listener that reads values() gets the list without it.
    emit itemDeleted(value);
}

void ProjectGroupModel::rename(const QString& oldValue, const QString& newValue)
{
    const int row = indexOf(oldValue);
    if (row < 0 || m_entries[row].value == newValue)
        return;
    m_entries[row].value = newValue;
    emit dataChanged(index(row), index(row), {Value});
    emit itemRenamed(oldValue, newValue);
}

void ProjectGroupModel::move(int from, int to)
{
    const int count = static_cast<int>(m_entries.size());
    // A drop after the last value moves it to the end.
    if (from < 0 || from >= count || to < 0 || from == to)
        return;
    // The target is the index after the move: in A, B, C, D, moving 0 to 2 gives B, C, A, D. A
    // target of 4 becomes 3, so moving the last entry there changes nothing.
    to = std::min(to, count - 1);
    if (from == to)
        return;
    // Views see a removal and an insertion, but itemDeleted is not emitted, so the group's filter
    // model survives the move.
    beginRemoveRows({}, from, from);
    const Entry entry = m_entries.takeAt(from);
    endRemoveRows();
    beginInsertRows({}, to, to);
    m_entries.insert(to, entry);
    endInsertRows();
    emit itemMoved();
}

QStringList ProjectGroupModel::values() const
{
    QStringList list;
    for (const Entry& entry : m_entries)
        list << entry.value;
    return list;
}

int ProjectGroupModel::indexOf(const QString& value) const
{
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].value == value)
            return row;
    return -1;
}

ProjectItemGroupFilterModel::ProjectItemGroupFilterModel(ProjectGroupModel* groupModel, ProjectItemModel* projectsModel,
                                                         const QString& groupValue,
                                                         application::ProjectGroupType groupType, QObject* parent)
    : QSortFilterProxyModel(parent), m_groupValue(groupValue), m_groupType(groupType), m_projects(projectsModel)
{
    // Set before the source model, so that rows are filtered by the right role from the start.
    setFilterRole(ProjectItemModel::projectGroupRole(groupType));
    setSourceModel(projectsModel);
    if (projectsModel) {
        connect(projectsModel, &ProjectItemModel::itemDeleted, this, [this] {
            invalidateFilter();
            emit hasNonInvalidItemsChanged();
        });
        connect(projectsModel, &ProjectItemModel::itemGroupChanged, this, &ProjectItemGroupFilterModel::onProjectGroupChanged);
        // A refill of the list changes what the filter shows: unannounced, the dashboard would keep
        // a section shown empty, or hidden while it has projects.
        connect(projectsModel, &QAbstractItemModel::modelReset, this, &ProjectItemGroupFilterModel::hasNonInvalidItemsChanged);
    }
    if (groupModel)
        connect(groupModel, &ProjectGroupModel::itemRenamed, this, &ProjectItemGroupFilterModel::onGroupRenamed);
}

bool ProjectItemGroupFilterModel::hasNonInvalidItems() const
{
    // One row is discounted while the new project item is visible: a single row then gives 0 and
    // false, two rows give 1 and true.
    const int extra = m_projects && m_projects->isNewProjectItemVisible() ? 1 : 0;
    return rowCount() - extra > 0;
}

bool ProjectItemGroupFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    // Invalid rows pass in every section, whatever their group, so this test comes before the role
    // and value tests.
    if (source->data(index, ProjectItemModel::IsInvalid).toBool())
        return true;
    if (filterRole() < 0)
        return false;
    const QVariant value = source->data(index, filterRole());
    // The value must really be a string: a missing value does not match the section for the empty
    // group value.
    return value.typeId() == QMetaType::QString && value.toString() == (m_groupValue.isNull() ? QString("") : m_groupValue);
}

void ProjectItemGroupFilterModel::onProjectGroupChanged(int role, QString oldValue, QString newValue)
{
    const QString mine = m_groupValue.isNull() ? QString("") : m_groupValue;
    // Only the section a project leaves or enters reacts. A move from A to B refreshes the filters
    // for A and B, not the one for C.
    if (role != filterRole() || (oldValue != mine && newValue != mine))
        return;
    invalidateFilter();
    emit hasNonInvalidItemsChanged();
}

void ProjectItemGroupFilterModel::onGroupRenamed(QString oldValue, QString newValue)
{
    // A rename of another group leaves this filter alone.
    if (oldValue != m_groupValue)
        return;
    m_groupValue = newValue;
    invalidateFilter();
    emit hasNonInvalidItemsChanged();
}
