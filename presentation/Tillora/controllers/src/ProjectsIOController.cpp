#include "tellan/controllers/ProjectsIOController.h"

#include "tellan/controllers/DashboardController.h"

#include "core/ApplicationSettings.h"
#include "core/DisplayTexts.h"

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
    model()->filterByGroup(m_projectGroup, m_groupEntry);
}

void ProjectsIOController::setGroupEntry(const QString& entry)
{
    if (entry == m_groupEntry)
        return;
    m_groupEntry = entry;
    emit groupEntryChanged();
    model()->filterByGroup(m_projectGroup, m_groupEntry);
}

void ProjectsIOController::refreshGroupEntries()
{
    const QString key = QString::fromLatin1(QMetaEnum::fromType<ProjectGroupType>().valueToKey(m_projectGroup));
    const QSet<QString> values = model()->groupEntries().value(key);
    QStringList entries(values.cbegin(), values.cend());
    entries.sort(Qt::CaseInsensitive);
    const QString notSet = ProjectsIOModel::notSetEntryText();
    const bool hasNotSet = entries.removeAll(notSet) > 0;
    if (entries.size() + (hasNotSet ? 1 : 0) > 1) {
        if (hasNotSet)
            entries.prepend(notSet);
        entries.prepend(ProjectsIOModel::anyEntryText());
    } else if (hasNotSet) {
        entries = {notSet};
    }
    m_groupEntries = entries;
    emit groupEntriesChanged();
    const QString first = entries.value(0);
    if (first != m_groupEntry) {
        m_groupEntry = first;
        emit groupEntryChanged();
    }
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
    refreshGroupEntries();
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
