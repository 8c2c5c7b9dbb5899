#include "tellan/controllers/ProjectsIOController.h"

#include "tellan/controllers/DashboardController.h"

#include "core/ApplicationSettings.h"
#include "core/DisplayTexts.h"

#include "utils/Log.h"

#include <QMetaEnum>

namespace projectsIO {

using application::ProjectGroupType;

ProjectsIOController::ProjectsIOController(QObject* parent) : ProjectsIOControllerBase(parent) {}

QStringList ProjectsIOController::projectGroups() { return tellan::controllers::DashboardController::projectGroups(); }

QString ProjectsIOController::projectGroupIconSource(int kind)
{
    return tellan::controllers::DashboardController::projectGroupIconSource(kind);
}

void ProjectsIOController::setProjectGroup(int group)
{
    if (group == m_projectGroup)
        return;
    m_projectGroup = group;
    emit projectGroupChanged();
    refreshGroupEntries();
}

void ProjectsIOController::setGroupEntry(const QString& entry)
{
    if (entry == m_groupEntry)
        return;
    m_groupEntry = entry;
    model()->filterByGroup(m_projectGroup, m_groupEntry);
    emit groupEntryChanged();
}

void ProjectsIOController::refreshGroupEntries()
{
    // "All projects" keeps the last value list and entry; the filter then lets every project through.
    if (m_projectGroup != static_cast<int>(ProjectGroupType::NONE)) {
        const QString key = QString::fromLatin1(QMetaEnum::fromType<ProjectGroupType>().valueToKey(m_projectGroup));
        const QSet<QString> values = model()->groupEntries().value(key);
        if (values.isEmpty()) {
            CORV_LOG(corv::log::Error) << "ProjectsIOController: empty group for invalid group key";
            return;
        }
        // Sorted, so that the menu reads the same every time the dialog opens.
        QStringList entries(values.cbegin(), values.cend());
        entries.sort(Qt::CaseInsensitive);
        m_groupEntries = entries;
        if (entries.size() < 2) {
            setGroupEntry(entries.value(0));
        } else {
            const QString notSet = ProjectsIOModel::notSetEntryText();
            if (m_groupEntries.removeAll(notSet) > 0)
                m_groupEntries.prepend(notSet);
            m_groupEntries.prepend(ProjectsIOModel::anyEntryText());
            setGroupEntry(ProjectsIOModel::anyEntryText());
        }
    }
    model()->filterByGroup(m_projectGroup, m_groupEntry);
    emit groupEntriesChanged();
}

void ProjectsIOController::onProjectsListed()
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

QString ProjectsIOController::selectionInfoText(int checkedCount, qint64 selectedBytes) const
{
    if (checkedCount == 0)
        return tr("No projects selected");
    return tr("%1 of %n project(s) selected. Storage space required: ~%3", nullptr, model()->rowCount())
        .arg(checkedCount)
        .arg(helpers::formatDataSize(selectedBytes, 1));
}

} // namespace projectsIO
