/*
 * Groups, filters and sorts the project list through its model. A change of group runs
 * refreshGroupEntries by signal, which rebuilds the list of values, picks an entry and applies the
 * filter; choosing an entry later only filters again. The first sort order comes from the
 * dashboard settings once the projects are listed.
 */
#include "tellan/controllers/ProjectsIOController.h"

#include "tellan/controllers/DashboardController.h"

#include "core/ApplicationSettings.h"
#include "core/DisplayTexts.h"

#include "utils/Log.h"

#include <QMetaEnum>

namespace projectsIO {

using application::ProjectGroupType;

ProjectsIOController::ProjectsIOController(QObject* parent) : ProjectsIOControllerBase(parent)
{
    connect(this, &ProjectsIOController::projectGroupChanged, this, &ProjectsIOController::refreshGroupEntries);
}

QStringList ProjectsIOController::projectGroups() const
{
    return {tr("All projects"), tr("Farms"), tr("Clients"), tr("Organizations"), tr("Crop types"), tr("Crop varieties")};
}

QString ProjectsIOController::projectGroupIconSource(ProjectGroupType groupType) const
{
    return tellan::controllers::projectGroupIcon(groupType);
}

void ProjectsIOController::setProjectGroup(ProjectGroupType group)
{
    if (group == m_projectGroup)
        return;
    m_projectGroup = group;
    emit projectGroupChanged();
}

void ProjectsIOController::setGroupEntry(const QString& entry)
{
    if (entry == m_groupEntry)
        return;
    m_groupEntry = entry;
    model()->filterByGroup(static_cast<int>(m_projectGroup), m_groupEntry);
    emit groupEntryChanged();
}

void ProjectsIOController::refreshGroupEntries()
{
    // "All projects" keeps the last value list and entry; the filter then lets every project through.
    if (m_projectGroup != ProjectGroupType::NONE) {
        // The model's value sets are looked up by the enumerator's name as text, so renaming an
        // enumerator without changing those keys makes the lookup come back empty.
        const QString key = QString::fromLatin1(QMetaEnum::fromType<ProjectGroupType>().valueToKey(static_cast<int>(m_projectGroup)));
        const QSet<QString> values = model()->groupValues().value(key);
        if (values.isEmpty()) {
            CORV_LOG(corv::log::Error) << "ProjectsIOController: empty group for invalid group key";
            return;
        }
        // The values in the set's own order; only "Not set" moves to the front, under "Any".
        m_groupEntries = QStringList(values.cbegin(), values.cend());
        // A single value is chosen directly, with no "Any" above it. With Wheat, Maize and "Not
        // set" in that order, the swap gives "Not set", Maize, Wheat, and "Any" then goes in
        // front. An index of 0 or -1 needs no swap.
        if (m_groupEntries.size() < 2) {
            setGroupEntry(m_groupEntries.value(0));
        } else {
            const qsizetype notSet = m_groupEntries.indexOf(ProjectsIOModel::notSetEntryText());
            if (notSet > 0)
                m_groupEntries.swapItemsAt(0, notSet);
            m_groupEntries.prepend(ProjectsIOModel::anyEntryText());
            setGroupEntry(ProjectsIOModel::anyEntryText());
        }
    }
    // Needed even after setGroupEntry, which returns early when the entry text is unchanged.
    // Moving between two groups that both show "Any" would otherwise keep filtering by the old
    // group.
    model()->filterByGroup(static_cast<int>(m_projectGroup), m_groupEntry);
    emit groupEntriesChanged();
}

void ProjectsIOController::onProjectsListed()
{
    applyInitialSort();
}

// Column 3 is sorted for the modification date options and column 0 for the name. An option
// without a case falls back to ascending names.
void ProjectsIOController::applyInitialSort()
{
    using application::ProjectSortOption;
    switch (DashboardSettings::instance()->projectSortOption()) {
    case ProjectSortOption::MODIFICATION_DATE:
        model()->sort(3, Qt::DescendingOrder);
        break;
    case ProjectSortOption::MODIFICATION_DATE_REVERSE:
        model()->sort(3, Qt::AscendingOrder);
        break;
    case ProjectSortOption::NAME_REVERSE:
        model()->sort(0, Qt::DescendingOrder);
        break;
    default:
        model()->sort(0, Qt::AscendingOrder);
        break;
    }
}

QString ProjectsIOController::selectionInfoText(int count, qint64 bytes) const
{
    if (count == 0)
        return tr("No projects selected");
    // tr replaces %n with the model's row count, which also selects the plural form. Each arg call
    // then fills the lowest marker left, so the count goes to %1 and the size to %3 although there
    // is no %2.
    return tr("%1 of %n project(s) selected. Storage space required: ~%3", nullptr, model()->rowCount())
        .arg(count)
        .arg(helpers::formatDataSize(bytes, 1));
}

} // namespace projectsIO
