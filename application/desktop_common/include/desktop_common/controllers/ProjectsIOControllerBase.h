#pragma once

#include "desktop_common/archives/ProjectsIOBackend.h"
#include "desktop_common/models/ProjectsIOModel.h"

#include "dashboard/Dashboard.h"

#include "core/BusyStateController.h"

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

class Workflow;
class WorkflowTask;

namespace projectsIO {

// The QML-facing controller of whole-project export and import: lists the projects in the
// background, keeps the texts and flags the dialogs show about the selection, checks free disk
// space and hands the selection to the archive back end. The presentation subclass supplies
// the sorting after a listing and the selection text.
class ProjectsIOControllerBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(CheckableItemModel* projectsModel READ projectsModel NOTIFY projectsModelChanged)
    Q_PROPERTY(bool excludeData READ excludeData WRITE setExcludeData NOTIFY excludeDataChanged)
    Q_PROPERTY(Dashboard* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged REQUIRED)
    Q_PROPERTY(projectsIO::ProjectsIOBackend* projectsIOBackend READ projectsIOBackend WRITE setProjectsIOBackend NOTIFY
                   projectsIOBackendChanged REQUIRED)
    Q_PROPERTY(QString projectsSelectionInfoText READ projectsSelectionInfoText NOTIFY projectsSelectionInfoTextChanged)
    Q_PROPERTY(QString storageInfoText READ storageInfoText NOTIFY storageInfoTextChanged)
    Q_PROPERTY(application::ProjectsIOStorageStatus projectsSelectionStorageStatus READ projectsSelectionStorageStatus WRITE
                   setProjectsSelectionStorageStatus NOTIFY projectsSelectionStorageStatusChanged)
    Q_PROPERTY(bool projectsWithMissingDataSelected READ projectsWithMissingDataSelected NOTIFY
                   projectsWithMissingDataSelectedChanged)
    Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE setBusyStateController NOTIFY
                   busyStateControllerChanged REQUIRED)
public:
    enum ListingMode { EXPORT = 0, IMPORT = 1 };

    explicit ProjectsIOControllerBase(QObject* parent = nullptr);
    ~ProjectsIOControllerBase() override;

    CheckableItemModel* projectsModel() const { return m_model; }
    bool excludeData() const { return m_excludeData; }
    void setExcludeData(bool value);
    Dashboard* dashboard() const { return m_dashboard; }
    void setDashboard(Dashboard* dashboard);
    ProjectsIOBackend* projectsIOBackend() const { return m_backend; }
    void setProjectsIOBackend(ProjectsIOBackend* backend);
    QString projectsSelectionInfoText() const { return m_selectionInfoText; }
    QString storageInfoText() const { return m_storageInfoText; }
    application::ProjectsIOStorageStatus projectsSelectionStorageStatus() const { return m_storageStatus; }
    void setProjectsSelectionStorageStatus(application::ProjectsIOStorageStatus status);
    bool projectsWithMissingDataSelected() const { return m_missingDataSelected; }
    BusyStateController* busyStateController() const { return m_busyStateController; }
    void setBusyStateController(BusyStateController* controller);

    Q_INVOKABLE void listProjectsForImport(const QList<QUrl>& urls);
    Q_INVOKABLE void listProjectsForExport();
    Q_INVOKABLE void importProjects() const;
    Q_INVOKABLE void importProjectsSelection(const QList<QUrl>& urls);
    Q_INVOKABLE void exportProject(const QString& projectId, const QUrl& destFolder);
    Q_INVOKABLE void exportProjects(const QUrl& destFolder) const;
    // Exports the project open in the workspace; a project holding commercial satellite imagery
    // asks for the imagery's usage terms first.
    Q_INVOKABLE void showTermsAndExport(const QUrl& destFolder);
    Q_INVOKABLE void sortProjects(int column, bool ascending = true);

signals:
    void projectsModelChanged();
    void excludeDataChanged();
    void closeListing();
    void dashboardChanged();
    void projectsIOBackendChanged();
    void projectsSelectionInfoTextChanged();
    void storageInfoTextChanged();
    void projectsWithMissingDataSelectedChanged();
    void repeatSelection() const;
    void projectsSelectionStorageStatusChanged();
    void busyStateControllerChanged();

protected:
    ProjectsIOModel* model() const { return m_model; }

    virtual void onProjectsListed() = 0;
    virtual QString selectionInfoText(int checkedCount, qint64 selectedBytes) const = 0;

    void exportProjects(const QVariantList& selection, const QUrl& destFolder) const;
    void projectsModelRefresh(std::function<bool(WorkflowTask&)> body, const QString& progressText);

private:
    // The tests give a fixed free space and read the listing state and the storage status rule.
    friend struct ProjectsIOControllerBaseTestAccess;
    bool isListing() const;
    // The status of a selection of that size against the free space of the storage folder.
    static application::ProjectsIOStorageStatus storageStatus(qint64 selectedBytes, qint64 freeBytes);
    // Gives the free bytes on the volume of a folder; the disk itself is asked unless a source
    // is set. An empty source goes back to the disk.
    using FreeSpaceSource = std::function<qint64(const QString& folder)>;
    void setFreeSpaceSource(FreeSpaceSource source) { m_freeSpaceSource = std::move(source); }
    // Opens the analytics event of an export or import; the back end completes and sends it.
    void startOperationEvent(bool isExport, const QVariantList& selection) const;
    // Free bytes on the volume of the storage folder (the projects location without storage).
    qint64 storageFreeBytes() const;
    qint64 folderFreeBytes(const QString& folder) const;
    void exportCurrentProject(const QUrl& destFolder);
    void updateSelectionInfo();
    void onListingFinished();
    // Deletes the workflow of the last listing; one still running is cancelled and waited for.
    void dropWorkflow();

    ProjectsIOModel* m_model = nullptr;
    // The dashboard, the back end and the busy-state controller are QML objects that QML may
    // destroy before this controller (their destruction order is not fixed): guarded pointers turn
    // a late back-end signal or listing end into "none set" instead of a use after free.
    QPointer<Dashboard> m_dashboard;
    bool m_excludeData = false;
    QPointer<ProjectsIOBackend> m_backend;
    QList<QMetaObject::Connection> m_backendConnections;
    QString m_selectionInfoText;
    QString m_storageInfoText;
    application::ProjectsIOStorageStatus m_storageStatus = application::ProjectsIOStorageStatus::STORAGE_OK;
    bool m_missingDataSelected = false;
    ListingMode m_listingMode = EXPORT;
    QPointer<BusyStateController> m_busyStateController;
    std::shared_ptr<BusyStateHandle> m_busyHandle;
    Workflow* m_workflow = nullptr;
    FreeSpaceSource m_freeSpaceSource;
};

} // namespace projectsIO
