#pragma once

#include "common/enums/ApplicationEnums.h"
#include "desktop_common/controllers/ProjectsIOControllerBase.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace projectsIO {

// The controller that the export and import dialogs create: adds the group filter and the texts.
class ProjectsIOController : public ProjectsIOControllerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList projectGroups READ projectGroups NOTIFY projectGroupsChanged)
    Q_PROPERTY(application::ProjectGroupType projectGroup READ projectGroup WRITE setProjectGroup NOTIFY projectGroupChanged)
    Q_PROPERTY(QStringList groupEntries READ groupEntries NOTIFY groupEntriesChanged)
    Q_PROPERTY(QString groupEntry READ groupEntry WRITE setGroupEntry NOTIFY groupEntryChanged)
public:
    explicit ProjectsIOController(QObject* parent = nullptr);

    QStringList projectGroups() const;
    application::ProjectGroupType projectGroup() const { return m_projectGroup; }
    void setProjectGroup(application::ProjectGroupType group);
    QStringList groupEntries() const { return m_groupEntries; }
    QString groupEntry() const { return m_groupEntry; }
    void setGroupEntry(const QString& entry);
    Q_INVOKABLE QString projectGroupIconSource(application::ProjectGroupType groupType) const;

signals:
    // Declared for QML bindings; a dialog reads the texts once, in the language it opens in.
    void projectGroupsChanged();
    void projectGroupChanged();
    void groupEntriesChanged();
    void groupEntryChanged();

private slots:
    // The value menu of the chosen group type, then the list filtered by it.
    void refreshGroupEntries();

protected:
    // The base's hook after every listing (its own name); it runs applyInitialSort, the name this
    // controller's description gives the same step.
    void onProjectsListed() override;
    // Sorts the listed projects once by the dashboard's saved sort option.
    void applyInitialSort();
    QString selectionInfoText(int count, qint64 bytes) const override;

private:
    application::ProjectGroupType m_projectGroup = application::ProjectGroupType::NONE;
    QStringList m_groupEntries;
    QString m_groupEntry;
};

} // namespace projectsIO
