#pragma once

#include "desktop_common/archives/ProjectArchives.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <QUuid>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

class BusyStateController;
class BusyStateHandle;

namespace migration::services {
class MigrationService;
}

namespace projectsIO {

// Exports stored projects as archives and imports archives as new projects. One operation at
// a time; the packing and unpacking run on Qt's global pool, everything else on the GUI thread.
class ProjectsIOBackend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
public:
    struct ImportedProject {
        QUuid id;
        QString name;
        bool skipMigration = false;
        QString archivePath;
    };
    // Shows the list of failed projects (the shell wires its errors dialog here).
    using ErrorListPresenter =
        std::function<void(const QString& title, const QString& subtitle, const QStringList& projects)>;

    ProjectsIOBackend(std::shared_ptr<migration::services::MigrationService> migrationService,
                      BusyStateController* busyStateController, QObject* parent = nullptr);
    ~ProjectsIOBackend() override;

    void setErrorListPresenter(ErrorListPresenter presenter) { m_presentErrors = std::move(presenter); }

    // Entries are project descriptions: "projectId" and "projectName" for the export;
    // "projectPath", "projectName", "excludeData" and "diskSizeNumeric" for the import.
    Q_INVOKABLE void exportProjects(const QUrl& destination, const QVariantList& projects, bool excludeData);
    Q_INVOKABLE void importProject(const QString& archivePath);
    Q_INVOKABLE void importSelectedProjects(const QVariantList& projects);
    // Shows the archives that an import listing could not read.
    void showListingErrors(const QStringList& fileNames);
    // Stops the running operation at the next file; what it wrote is removed.
    Q_INVOKABLE void cancel();

    bool isRunning() const { return m_running; }
    QString exportFolder() const { return m_exportFolder; }
    application::Result lastResult() const { return m_lastResult; }
    const QList<ImportedProject>& importedProjects() const { return m_importedProjects; }
    const QStringList& failedImports() const { return m_failedImports; }

signals:
    void importOneFinished(QUuid id);
    void importFinished();
    void exportFinished();
    // Every chosen project was written, as archives in `folder` (a local path); before exportFinished.
    void exportSucceeded(const QString& folder, int projects);
    // Fraction of the running operation done, 0..1.
    void progressChanged(double progress);

private:
    struct ExportOutcome;
    struct ImportOutcome;
    bool begin(bool isExport);
    void end(application::Result result);
    void finishExport(const QVariantList& projects, const ExportOutcome& outcome);
    void startImport(const QVariantList& entries, bool single);
    // Migrates the imported projects from `index` on, one at a time, then finishes the import.
    void migrateImportedProject(int index, bool single);
    void onProjectMigrated(int index, bool single, bool ok);
    static void removeImportedProject(const ImportedProject& project);
    void finishImport(bool single);
    void reportProgress(double progress);
    // Reports a worker thread's progress on this object's thread (nothing once it is gone).
    std::function<void(double)> progressFromWorker();

    std::shared_ptr<migration::services::MigrationService> m_migrationService;
    BusyStateController* m_busyStateController = nullptr;
    std::shared_ptr<BusyStateHandle> m_busyState;
    ErrorListPresenter m_presentErrors;
    QElapsedTimer m_timer;
    QString m_exportFolder;
    QList<ImportedProject> m_importedProjects;
    QStringList m_failedImports;
    // Why each failed archive was refused, in the order of m_failedImports.
    QStringList m_importFailureReasons;
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    bool m_running = false;
    QMetaObject::Connection m_progressCancel;
    application::Result m_lastResult = application::Result::SUCCESS;
};

} // namespace projectsIO
