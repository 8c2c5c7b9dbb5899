/*
 * Joins the project cards to the lists of group values so that the screen can show projects by
 * farm, client or another kind. The getters for single kinds and for the current grouping all read
 * one map of group models keyed by kind. Dashboard fills those models first and hands over the
 * project entries afterwards with setProjects. Later edits arrive as small in-memory updates,
 * which Dashboard sends once the storage side of the change has been tried.
 */
#pragma once

#include "dashboard/ProjectGroupModel.h"
#include "dashboard/ProjectItemModel.h"

#include <QHash>
#include <QMap>
#include <QObject>

// The data side of the dashboard screen while it is shown: the project entries, one group model
// per kind of project group and the filter models of the current grouping's values.
class DashboardBackend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    Q_PROPERTY(ProjectItemModel* projectsModel READ projectsModel NOTIFY projectsModelChanged)
    Q_PROPERTY(ProjectGroupModel* projectsCropTypeModel READ projectsCropTypeModel CONSTANT)
    Q_PROPERTY(ProjectGroupModel* projectsCropVarietyModel READ projectsCropVarietyModel CONSTANT)
    Q_PROPERTY(ProjectGroupModel* projectsFarmModel READ projectsFarmModel CONSTANT)
    Q_PROPERTY(ProjectGroupModel* projectsCompanyModel READ projectsCompanyModel CONSTANT)
    Q_PROPERTY(ProjectGroupModel* projectsClientModel READ projectsClientModel CONSTANT)
    Q_PROPERTY(ProjectGroupModel* projectGroupModel READ projectGroupModel NOTIFY projectGroupChanged)
public:
    explicit DashboardBackend(QObject* parent = nullptr);
    ~DashboardBackend() override;

    ProjectItemModel* projectsModel() const { return m_projects; }
    ProjectGroupModel* projectsCropTypeModel() const { return groupModel(application::ProjectGroupType::CROP_TYPE); }
    ProjectGroupModel* projectsCropVarietyModel() const
    {
        return groupModel(application::ProjectGroupType::CROP_VARIETY);
    }
    ProjectGroupModel* projectsFarmModel() const { return groupModel(application::ProjectGroupType::FARM); }
    ProjectGroupModel* projectsCompanyModel() const { return groupModel(application::ProjectGroupType::COMPANY); }
    ProjectGroupModel* projectsClientModel() const { return groupModel(application::ProjectGroupType::CLIENT); }
    // Follows the saved grouping kind, so two calls can return different models; QML rereads it on
    // projectGroupChanged.
    ProjectGroupModel* projectGroupModel() const { return groupModel(currentGroupType()); }

    // Gives null for a kind that has no model in the map. Dashboard uses the result unchecked for
    // each of the five kinds, so all of them need an entry from construction on.
    ProjectGroupModel* groupModel(application::ProjectGroupType kind) const { return m_groupModels.value(kind); }
    void setCurrentGroupType(application::ProjectGroupType kind);

    // Dashboard creates the entries without a parent and does not touch them after this call; they
    // end up owned by the project model.
    void setProjects(const QList<ProjectItem*>& items);
    // A reference to the live list, not a snapshot. A caller that changes entries should collect
    // their ids first and loop over those, as Dashboard does.
    const QList<ProjectItem*>& projectItems() const { return m_projects->items(); }

    // Changes the shown list only; Dashboard stores the value before it calls this.
    void appendGroupValue(application::ProjectGroupType kind, const QString& value);
    void removeGroupValue(application::ProjectGroupType kind, const QString& value);
    void renameGroupValue(application::ProjectGroupType kind, const QString& oldValue, const QString& newValue);
    void moveGroupValue(application::ProjectGroupType kind, int from, int to);
    // An empty value takes the project out of its group of that kind.
    void setProjectGroupValue(const QString& projectId, application::ProjectGroupType kind, const QString& value);

    // In-place updates after the projects service changed a stored project.
    void renameProject(const QString& id, const QString& newName);
    void setProjectDescription(const QString& id, const QString& newDescription);
    void removeProject(const QString& id);

    Q_INVOKABLE bool projectGroupExists(application::ProjectGroupType group, const QString& groupValue) const;
    bool currentGroupContains(const QString& groupValue) const;
    ProjectItemGroupFilterModel* filterModel(const QString& groupValue);
    // The dashboard controller's name for it.
    ProjectItemGroupFilterModel* projectGroupFilterModel(const QString& groupValue) { return filterModel(groupValue); }

signals:
    void projectsAboutToBeSet();
    void projectsSet();
    void projectsModelChanged();
    void projectGroupChanged();

private slots:
    void onProjectGroupItemDeleted(QString item);
    void onProjectGroupItemRenamed(QString oldItem, QString newItem);

private:
    // The grouping kind saved in the dashboard settings, read each time.
    application::ProjectGroupType currentGroupType() const;
    void connectCurrentGroupModel();
    void dropFilterModels();

    ProjectItemModel* m_projects = nullptr;
    QMap<application::ProjectGroupType, ProjectGroupModel*> m_groupModels;
    QHash<QString, ProjectItemGroupFilterModel*> m_filterModels;
};
