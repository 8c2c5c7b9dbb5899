#pragma once

#include "desktop_common/archives/ProjectArchives.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <QUuid>
#include <QVariantList>

#include <memory>

class BusyStateController;
class BusyStateHandle;
class OverlayController;
class Workflow;
class WorkflowTask;
struct WorkflowReport;

namespace migration::services {
class MigrationService;
}

namespace projectsIO {

// Exports stored projects as archives and imports archives as new projects. Each operation is one
// workflow (global progress bar with its cancel button, a blocking busy state) whose tasks run on
// Qt's global pool; the completion handlers run on the GUI thread.
class ProjectsIOBackend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
public:
    struct ImportedProject {
        QUuid id;
        QString name;
        bool skipMigration = false;
        // The archive it came from: named in the failures when its migration fails.
        QString archivePath;
    };
    struct OperationData;

    // The overlay controller shows the error lists and the busy-state controller gives the busy
    // state; either may be null (no dialog, no busy state).
    ProjectsIOBackend(std::shared_ptr<migration::services::MigrationService> migrationService,
                      OverlayController* overlayController, BusyStateController* busyStateController,
                      QObject* parent = nullptr);
    ~ProjectsIOBackend() override;

    // Entries are project descriptions: "projectId" and "projectName" for the export;
    // "projectPath", "projectName", "excludeData" and "diskSizeNumeric" for the import.
    // Each starts its workflow and returns at once.
    void exportProjects(const QUrl& destination, const QVariantList& projects, bool excludeData);
    void importProject(const QString& archivePath);
    void importSelectedProjects(const QVariantList& projects);
    // Shows the archive files that an import listing could not read.
    void showListingErrors(const QStringList& files);
    // The name under which an archive's project is stored: the name read as a file name (what
    // follows its last "/" or "\", up to its last dot), made unique among the stored projects' names.
    static QString makeUniqueProjectName(const QString& name);

signals:
    void importOneFinished(QUuid id);
    void importFinished();
    void exportFinished();

private:
    // The tests read the last operation's workflow, folder, outcome and import lists.
    friend struct ProjectsIOBackendTestAccess;

    // Replaces the workflow by a new one showing `progressMessage` and takes the busy state;
    // null while the previous operation still runs (it is not interrupted).
    Workflow* newWorkflow(const QString& progressMessage, int cancelNotificationCode, const QString& cancelButtonText);
    void showErrorList(const QStringList& list, const QString& title, const QString& subtitle) const;

    bool collectProjectFiles(WorkflowTask& task, const QVariantList& projects, bool excludeData);
    bool removeNonArchiveFiles(WorkflowTask& task);
    void onExportFinished(const QVariantList& projects, const QUrl& destination);

    void startImport(const QVariantList& entries, bool single);
    bool runImportTask(WorkflowTask& task, const QVariantList& entries, bool single);
    void import(WorkflowTask& task, const QString& archivePath, const QString& temporaryFolder,
                archiveService::OperationProgressInfo& progress, bool skipMigration, const QString& name);
    void migrateSingleImport(WorkflowTask& task);
    void migrateSelectedImports(WorkflowTask& task);
    // Takes a project whose migration failed out of the imported ones and counts its archive as failed.
    void dropImportedProject(const QUuid& id);
    static void removeImportedProject(const ImportedProject& project);
    // The report's cancel overrides the outcome; the analytics event is completed and sent.
    application::Result concludeImport(application::Result outcome, const WorkflowReport& report,
                                       const char* cancelledLog);
    void onImportOneFinished();
    void onImportSelectionFinished();

    qint64 totalBytes = 0;
    QString exportFolder;
    QList<ImportedProject> importedProjects;
    QStringList failedImports;
    std::shared_ptr<migration::services::MigrationService> m_migrationService;
    OverlayController* m_overlayController = nullptr;
    BusyStateController* m_busyStateController = nullptr;
    std::shared_ptr<BusyStateHandle> busyState;
    QElapsedTimer m_timer;
    Workflow* m_workflow = nullptr;
    // Per imported archive that had entries left out as unsafe: its file name and those entries.
    QStringList m_leftOutNotes;
    // The outcome of the last operation, as its analytics event reports it.
    application::Result m_lastResult = application::Result::SUCCESS;
};

} // namespace projectsIO
