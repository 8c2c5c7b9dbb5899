/*
 * Holds the project entries as rows of a flat list, with an optional placeholder row after the
 * last entry. Reads go through itemAt(), which also serves the placeholder, while writes check the
 * row against m_items alone and so refuse it. A write that succeeds emits dataChanged, and the
 * handler connected in the constructor then stamps the entry's modification time. The selection is
 * a row number, so setItems() and removeItem() clear it before the rows change. The model owns its
 * entries and deletes the ones it drops through the event loop.
 */
#include "dashboard/ProjectItemModel.h"

#include "core/ApplicationPaths.h"
#include "core/DateTimeHelpers.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

// The placeholder is made once and kept apart from m_items, so sorting, searching by id and
// replacing the list leave it alone.
ProjectItemModel::ProjectItemModel(QObject* parent) : AbstractListModel(parent), m_newProjectItem(new ProjectItem(this))
{
    connect(this, &AbstractListModel::selectedIndexChanged, this, &ProjectItemModel::selectedItemChanged);
    connect(this, &ProjectItemModel::itemDeleted, this, &ProjectItemModel::hasNonInvalidItemsChanged);
    // Every change of an entry stamps it with the time of the change.
    connect(this, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        // itemAt() also returns the placeholder, so the second test on the row keeps that one from
        // being stamped.
        if (ProjectItem* item = itemAt(topLeft.row()); item && topLeft.row() < m_items.size())
            item->setDateModified(QDateTime::currentDateTimeUtc());
    });
}

ProjectItemModel::~ProjectItemModel()
{
    // setItems() strips the entries of their parent, so nothing else deletes them when the model
    // ends.
    for (ProjectItem* item : std::as_const(m_items))
        item->deleteLater();
}

// Maps a grouping kind to its item role, the inverse of kindOfRole(). NONE has no role and gives
// INVALID.
int ProjectItemModel::projectGroupRole(application::ProjectGroupType kind)
{
    using application::ProjectGroupType;
    switch (kind) {
    case ProjectGroupType::FARM:
        return Farm;
    case ProjectGroupType::CLIENT:
        return Client;
    case ProjectGroupType::COMPANY:
        return Company;
    case ProjectGroupType::CROP_TYPE:
        return CropType;
    case ProjectGroupType::CROP_VARIETY:
        return CropVariety;
    case ProjectGroupType::NONE:
        break;
    }
    return INVALID;
}

namespace {

// Lets data() and setData() handle the five grouping roles in one branch. Other roles give NONE.
application::ProjectGroupType kindOfRole(int role)
{
    using application::ProjectGroupType;
    switch (role) {
    case ProjectItemModel::Farm:
        return ProjectGroupType::FARM;
    case ProjectItemModel::Client:
        return ProjectGroupType::CLIENT;
    case ProjectItemModel::Company:
        return ProjectGroupType::COMPANY;
    case ProjectItemModel::CropType:
        return ProjectGroupType::CROP_TYPE;
    case ProjectItemModel::CropVariety:
        return ProjectGroupType::CROP_VARIETY;
    default:
        return ProjectGroupType::NONE;
    }
}

QString displayCaptureDate(const ProjectItem::CaptureDates& dates)
{
    // Both ends of the range are needed: a map holding only a start has size 1 and gives an empty
    // text.
    if (dates.size() != 2)
        return {};
    const QDateTime start = dates.value(helpers::datetime::START), end = dates.value(helpers::datetime::END);
    // Calendar days are compared, not the time elapsed: 09:00 to 11:30 on one day names a single
    // date, while 23:00 to 01:00 the next morning names two.
    if (start.date() == end.date())
        return ProjectItemModel::tr("Captured %1").arg(helpers::datetime::toDisplayDate(start.date()));
    return ProjectItemModel::tr("Captured %1 to %2")
        .arg(helpers::datetime::toDisplayDate(start.date()), helpers::datetime::toDisplayDate(end.date()));
}

QString fullCaptureDateTime(const ProjectItem::CaptureDates& dates)
{
    if (dates.size() != 2)
        return {};
    const QDateTime start = dates.value(helpers::datetime::START), end = dates.value(helpers::datetime::END);
    // The end repeats its date only when it falls on another day than the start; otherwise its
    // time is enough.
    const QString endText = start.date() == end.date() ? helpers::datetime::toDisplayTime(end.time())
                                                       : helpers::datetime::toDisplayDateTime(end);
    return ProjectItemModel::tr("%1 to %2").arg(helpers::datetime::toDisplayDateTime(start), endText);
}

} // namespace

// With four entries and the placeholder visible, rows 0 to 3 give entries, row 4 the placeholder
// and row 5 null. With the placeholder hidden, row 4 gives null too.
ProjectItem* ProjectItemModel::itemAt(int row) const
{
    if (row >= 0 && row < m_items.size())
        return m_items[row];
    if (m_newProjectItemVisible && row == m_items.size())
        return m_newProjectItem;
    return nullptr;
}

int ProjectItemModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children; a list model must report zero rows below a valid parent, or views
    // would take it for a tree.
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_items.size()) + (m_newProjectItemVisible ? 1 : 0);
}

QVariant ProjectItemModel::data(const QModelIndex& index, int role) const
{
    const ProjectItem* item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return {};
    switch (role) {
    case Title:
        return item->name();
    case Description:
        return item->description();
    case SnapshotFilePath: {
        // A path stored with the entry wins over the snapshot file found by id. The file's
        // existence is checked on each read, so a path is handed out only while the file is there.
        if (!item->storedSnapshotPath().isEmpty())
            return QUrl(item->storedSnapshotPath(), QUrl::TolerantMode);
        if (!item->id().isEmpty()) {
            const QString path = ApplicationPaths::projectSnapshotPath(item->id());
            if (QFileInfo::exists(path))
                return QUrl::fromLocalFile(path);
        }
        return QString();
    }
    case Id:
        return item->id();
    case Farm:
    case Client:
    case Company:
    case CropType:
    case CropVariety:
        return item->groupValue(kindOfRole(role));
    case IsInvalid:
        // An entry is judged by its name alone, so a real project without a name counts as invalid
        // just as a nameless placeholder does.
        return item->name().isEmpty();
    case DisplayCaptureDate:
        return displayCaptureDate(item->captureDates());
    case FullCaptureDateTime:
        return fullCaptureDateTime(item->captureDates());
    case FieldSize:
        return item->fieldSize();
    case NumberOfAnnotations:
        return item->numberOfAnnotations();
    case HasUnavailableDataItems:
        return item->hasUnavailableDataItems();
    case IsSupportedVersion:
        return item->isSupportedVersion();
    default:
        return {};
    }
}

// Returns false for the placeholder row, for roles that cannot be edited and when the entry's
// setter refuses. In these cases dataChanged is not emitted, so the modification time stays as it
// was.
bool ProjectItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    ProjectItem* item = m_items[index.row()];
    switch (role) {
    case Title:
        if (!item->setName(value.toString()))
            return false;
        emit dataChanged(index, index, {Title});
        return true;
    case Description:
        if (!item->setDescription(value.toString()))
            return false;
        emit dataChanged(index, index, {Description});
        return true;
    case Farm:
    case Client:
    case Company:
    case CropType:
    case CropVariety:
        return setGroupValueAt(index, kindOfRole(role), value.toString());
    default:
        return false;
    }
}

bool ProjectItemModel::setGroupValueAt(const QModelIndex& index, application::ProjectGroupType kind,
                                       const QString& value)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    ProjectItem* item = m_items[index.row()];
    // The old value is copied before the setter overwrites it, because itemGroupChanged reports
    // both.
    const QString old = item->groupValue(kind);
    // An equal value is turned away before the setter is called, so assigning the same group again
    // neither signals nor stamps the entry.
    if (old == value || !item->setGroupValue(kind, value))
        return false;
    const int role = projectGroupRole(kind);
    // dataChanged goes first, so a listener of itemGroupChanged finds the entry already stamped
    // and the views told.
    emit dataChanged(index, index, {role});
    emit itemGroupChanged(role, old, value);
    return true;
}

QHash<int, QByteArray> ProjectItemModel::roleNames() const
{
    // Of the grouping roles only CropType has a name here; the other four are reached by role
    // number.
    return {{Title, "title"},
            {Description, "description"},
            {SnapshotFilePath, "snapshotFilePath"},
            {Id, "id"},
            {CropType, "cropType"},
            {IsInvalid, "isInvalid"},
            {FieldSize, "fieldSize"},
            {NumberOfAnnotations, "numberOfAnnotations"},
            {HasUnavailableDataItems, "hasUnavailableDataItems"},
            {IsSupportedVersion, "isSupportedVersion"},
            {DisplayCaptureDate, "displayCaptureDate"},
            {FullCaptureDateTime, "fullCaptureDateTime"}};
}

void ProjectItemModel::reconnectWatchers()
{
    for (ProjectItem* item : std::as_const(m_items)) {
        // Dropping the old connection first lets this run after each change of the list; otherwise
        // every run would add another lambda and one change would be announced several times.
        disconnect(item, &ProjectItem::hasUnavailableDataItemsChanged, this, nullptr);
        connect(item, &ProjectItem::hasUnavailableDataItemsChanged, this, [this, item] {
            // The row is looked up when the signal arrives, since sorting and removal move
            // entries. An entry that has left the list but is not yet deleted gives -1 and is
            // ignored.
            const int row = static_cast<int>(m_items.indexOf(item));
            if (row >= 0)
                emit dataChanged(index(row), index(row), {HasUnavailableDataItems});
        });
    }
}

void ProjectItemModel::setItems(const QList<ProjectItem*>& items)
{
    // A row number of the old list would point at an unrelated entry in the new one.
    setSelectedIndex(-1);
    beginResetModel();
    // An entry handed back in the new list stays alive: deleting it would leave a dangling row.
    for (ProjectItem* item : std::as_const(m_items))
        if (!items.contains(item))
            item->deleteLater();
    m_items = items;
    // The model takes ownership: without a parent, an entry cannot be deleted along with whatever
    // object held it before.
    for (ProjectItem* item : std::as_const(m_items))
        item->setParent(nullptr);
    reconnectWatchers();
    endResetModel();
}

void ProjectItemModel::removeItem(const QString& id)
{
    // A null QString compares equal to an empty one, so without this check a null id could match
    // an entry whose id is empty.
    if (id.isNull())
        return;
    const int row = indexOf(id);
    if (row < 0)
        return;
    setSelectedIndex(-1);
    beginRemoveRows({}, row, row);
    m_items.takeAt(row)->deleteLater();
    reconnectWatchers();
    endRemoveRows();
    // Sent after endRemoveRows(), so listeners already see the shortened list.
    emit itemDeleted();
}

bool ProjectItemModel::setDataById(const QString& id, const QVariant& value, int role)
{
    const int row = id.isNull() ? -1 : indexOf(id);
    return row >= 0 && setData(index(row), value, role);
}

QString ProjectItemModel::selectedId() const
{
    const int row = selectedIndex();
    // No selection (-1) and the placeholder row (m_items.size()) both give a null string.
    return row >= 0 && row < m_items.size() ? m_items[row]->id() : QString();
}

void ProjectItemModel::setSelectedId(const QString& id)
{
    // A null id stands for the placeholder, whose row follows the last entry. An unknown id gives
    // -1 and clears the selection.
    setSelectedIndex(id.isNull() ? static_cast<int>(m_items.size()) : indexOf(id));
}

int ProjectItemModel::indexOf(const QString& id) const
{
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items[row]->id() == id)
            return row;
    return -1;
}

ProjectItem* ProjectItemModel::selectedItem() const
{
    const int row = selectedIndex();
    return row >= 0 && row < m_items.size() ? m_items[row] : nullptr;
}

void ProjectItemModel::sortItems(application::ProjectSortOption option)
{
    using application::ProjectSortOption;
    if (option == ProjectSortOption::INVALID || m_items.size() < 2)
        return;
    emit layoutAboutToBeChanged();
    // Read after layoutAboutToBeChanged, because views and proxies may create persistent indexes
    // in answer to that signal.
    const QModelIndexList before = persistentIndexList();
    QList<ProjectItem*> beforeItems;
    // Rows are about to change meaning, so each index is remembered by the entry it points at.
    for (const QModelIndex& index : before)
        beforeItems << itemAt(index.row());
    auto byName = [](const ProjectItem* a, const ProjectItem* b) {
        return QString::localeAwareCompare(a->name().toLower(), b->name().toLower()) < 0;
    };
    auto byDate = [](const ProjectItem* a, const ProjectItem* b) {
        return a->dateModified().toUTC() < b->dateModified().toUTC();
    };
    switch (option) {
    case ProjectSortOption::MODIFICATION_DATE:
        // Descending order swaps the arguments instead of negating the result. Negation would make
        // equal entries compare as less than each other, which std::stable_sort does not allow;
        // swapped, ties keep their order.
        std::stable_sort(m_items.begin(), m_items.end(), [&](auto* a, auto* b) { return byDate(b, a); });
        break;
    case ProjectSortOption::MODIFICATION_DATE_REVERSE:
        std::stable_sort(m_items.begin(), m_items.end(), byDate);
        break;
    case ProjectSortOption::NAME_REVERSE:
        std::stable_sort(m_items.begin(), m_items.end(), [&](auto* a, auto* b) { return byName(b, a); });
        break;
    case ProjectSortOption::NAME:
    default:
        std::stable_sort(m_items.begin(), m_items.end(), byName);
        break;
    }
    // Persistent indexes (views, proxies) follow their entries.
    QModelIndexList after;
    for (ProjectItem* item : std::as_const(beforeItems)) {
        // The placeholder is not in m_items, where indexOf() would give -1; its row stays right
        // after the entries.
        const int row = item == m_newProjectItem ? static_cast<int>(m_items.size())
                                                 : static_cast<int>(m_items.indexOf(item));
        after << index(row);
    }
    // Both lists pair up by position, which is why beforeItems was filled in the order of before.
    changePersistentIndexList(before, after);
    reconnectWatchers();
    emit layoutChanged();
}
