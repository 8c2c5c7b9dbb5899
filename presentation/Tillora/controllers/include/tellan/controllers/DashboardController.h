#pragma once

#include "dashboard/DashboardBackend.h"
#include "dashboard/ProjectDemoItemModel.h"
#include "localization/LocalizationService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// The icon of a project group type, shared by the dashboard and the projects import and export
// dialogs; empty for a value outside the enumeration.
QString projectGroupIcon(application::ProjectGroupType groupType);

// The dashboard page's controller: grouping and sort choices, the tutorial cards, the section
// collapse flags and the sorting of the projects list whenever it is refilled or edited.
class DashboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardBackend* backend READ backend WRITE setBackend NOTIFY backendChanged)
    Q_PROPERTY(LocalizationService* localizationService READ localizationService WRITE setLocalizationService NOTIFY
                   localizationServiceChanged)
    // The models follow the back end, which the page sets after creating the controller: read
    // once as constants, the page would keep the null models it saw before the back end came.
    Q_PROPERTY(ProjectItemModel* projectsModel READ projectsModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectGroupModel* projectsFarmModel READ projectsFarmModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectGroupModel* projectsClientModel READ projectsClientModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectGroupModel* projectsCompanyModel READ projectsCompanyModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectGroupModel* projectsCropTypeModel READ projectsCropTypeModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectGroupModel* projectsCropVarietyModel READ projectsCropVarietyModel NOTIFY backendChanged)
    Q_PROPERTY(ProjectDemoItemModel* projectsDemoModel READ projectsDemoModel CONSTANT)
    Q_PROPERTY(QStringList projectGroups READ projectGroups NOTIFY projectGroupsChanged)
    Q_PROPERTY(ProjectGroupModel* projectGroupModel READ projectGroupModel NOTIFY projectGroupChanged)
    Q_PROPERTY(application::ProjectGroupType projectGroup READ projectGroup WRITE setProjectGroup NOTIFY
                   projectGroupChanged)
    Q_PROPERTY(QStringList projectSortOptions READ projectSortOptions NOTIFY projectSortOptionsChanged)
    Q_PROPERTY(application::ProjectSortOption projectSortOption READ projectSortOption WRITE setProjectSortOption
                   NOTIFY projectSortOptionChanged)
    Q_PROPERTY(bool ungroupedCollapsed MEMBER m_ungroupedCollapsed NOTIFY ungroupedCollapsedChanged)
    Q_PROPERTY(bool projectsCollapsed MEMBER m_projectsCollapsed NOTIFY projectsCollapsedChanged)
    Q_PROPERTY(bool demoCollapsed MEMBER m_demoCollapsed NOTIFY demoCollapsedChanged)
public:
    explicit DashboardController(QObject* parent = nullptr);

    DashboardBackend* backend() const { return m_backend; }
    void setBackend(DashboardBackend* backend);
    LocalizationService* localizationService() const { return m_localization; }
    void setLocalizationService(LocalizationService* service);
    // The projects model of the last back end set; a back end cleared later leaves it in place.
    ProjectItemModel* projectsModel() const { return m_projectsModel; }
    ProjectGroupModel* projectsFarmModel() const { return groupModel(application::ProjectGroupType::FARM); }
    ProjectGroupModel* projectsClientModel() const { return groupModel(application::ProjectGroupType::CLIENT); }
    ProjectGroupModel* projectsCompanyModel() const { return groupModel(application::ProjectGroupType::COMPANY); }
    ProjectGroupModel* projectsCropTypeModel() const { return groupModel(application::ProjectGroupType::CROP_TYPE); }
    ProjectGroupModel* projectsCropVarietyModel() const
    {
        return groupModel(application::ProjectGroupType::CROP_VARIETY);
    }
    ProjectGroupModel* projectGroupModel() const { return m_backend ? m_backend->projectGroupModel() : nullptr; }
    application::ProjectGroupType projectGroup() const;
    void setProjectGroup(application::ProjectGroupType group);
    QStringList projectGroups() const;
    application::ProjectSortOption projectSortOption() const;
    void setProjectSortOption(application::ProjectSortOption option);
    QStringList projectSortOptions() const;
    ProjectDemoItemModel* projectsDemoModel() const { return m_demoModel; }

    Q_INVOKABLE QAbstractItemModel* getProjectGroupFilterModel(const QString& groupValue) const;
    Q_INVOKABLE QString projectGroupIconSource(application::ProjectGroupType groupType) const;
    Q_INVOKABLE bool projectGroupExists(const QString& groupValue) const;
    Q_INVOKABLE bool projectGroupExists(application::ProjectGroupType group, const QString& groupValue) const;

signals:
    void backendChanged();
    void localizationServiceChanged();
    void demoCollapsedChanged();
    void projectsCollapsedChanged();
    void ungroupedCollapsedChanged();
    void projectGroupsChanged();
    void projectGroupChanged();
    void projectSortOptionsChanged();
    void projectSortOptionChanged(application::ProjectSortOption option);

public slots:
    // The language changed: the cards and both choice lists are read again in the new language.
    void retranslate();

private slots:
    // Sorts the projects by the saved option and keeps the selected project selected.
    void sortItems();

private:
    // One tutorial card of the dashboard's demo section, before it becomes a model row.
    struct TutorialCard {
        QString title;
        QString description;
        QString link; // empty when the card opens nothing
        QString image;
    };
    QList<TutorialCard> tutorialCards() const;
    void refillDemoModel();
    ProjectGroupModel* groupModel(application::ProjectGroupType kind) const
    {
        return m_backend ? m_backend->groupModel(kind) : nullptr;
    }

    QPointer<DashboardBackend> m_backend;
    QPointer<ProjectItemModel> m_projectsModel;
    QPointer<LocalizationService> m_localization;
    ProjectDemoItemModel* m_demoModel = nullptr;
    bool m_projectsCollapsed = false;
    bool m_ungroupedCollapsed = false;
    bool m_demoCollapsed = false;
};

} // namespace tellan::controllers
