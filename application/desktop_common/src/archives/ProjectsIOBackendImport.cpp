#include "desktop_common/archives/ProjectsIOBackend.h"

#include "ProjectsIOResults.h"

#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"
#include "migration/MigrationService.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include "utils/Log.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace projectsIO {

using application::Result;

namespace {

// The unpacking takes 79 % of the bar, the migration of the imported projects 21 %.
constexpr float kImportWeight = 0.79f;
constexpr float kMigrationWeight = 0.21f;

const QString kCancelledDuringUnzip = QStringLiteral("import canceled during unzip");

} // namespace

// The sequential migration of the projects an import registered. Its handlers run on the back
// end's thread, through a receiver of its own that outlives a cancel: a cancelled import waits for
// the migration that runs and then ends, so that nothing it removes is still being migrated.
struct ProjectsIOBackend::OperationData {
    QPointer<WorkflowTask> task;
    std::function<void(bool)> completion;
    QPointer<ProjectsIOBackend> backend;
    QList<ImportedProject> importedProjects;
    QStringList failedImports;
    QObject* receiver = nullptr;

    void finish(bool ok)
    {
        receiver->deleteLater();
        completion(ok);
    }

    void migrateImportedProject(int index)
    {
        const ImportedProject& project = importedProjects.at(index);
        CORV_LOG(corv::log::Debug) << "ProjectsIOBackend: migrating " << index << " out of " << importedProjects.size();
        // A back end built without a migration service (headless import, tests) would otherwise
        // call through a null pointer; the imported project is then kept as it was unpacked.
        if (project.skipMigration || !backend->m_migrationService)
            onProjectMigrated(project.id, true);
        else
            backend->m_migrationService->migrateProject(project.id);
    }

    void onProjectMigrated(const QUuid& id, bool ok)
    {
        const std::optional<int> stored = task ? task->result<int>() : std::nullopt;
        if (!stored || !backend) {
            finish(false);
            return;
        }
        const int index = *stored;
        const ImportedProject& project = importedProjects.at(index);
        if (id != project.id)
            return; // another run of the migration service
        if (!ok) {
            CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed migration for " << project.name.toStdString()
                                         << ", " << project.id.toString().toStdString();
            removeImportedProject(project);
            // The removed project no longer counts as imported: the outcome would otherwise say
            // success for a project that is gone.
            backend->dropImportedProject(project.id);
        }
        if (index + 1 < importedProjects.size()) {
            if (!task->progressCallback()(float(index + 1) / float(importedProjects.size()))) {
                finish(false);
                return;
            }
            task->setResult(index + 1);
            migrateImportedProject(index + 1);
            return;
        }
        finish(true);
    }
};

void ProjectsIOBackend::importProject(const QString& archivePath)
{
    // An import of one archive has no listing: its analytics event is opened here, with the
    // archive as the one project listed and selected. Not while another operation runs: this
    // import is refused then, and opening its event would replace the running operation's pending
    // one, whose outcome would then be recorded under this refused import's figures and lost.
    const bool running = m_workflow && m_workflow->isRunning();
    if (!running) {
        using application::mixpanel::MixpanelEventType;
        using application::mixpanel::MixpanelProperty;
        totalBytes = QFileInfo(archivePath).size();
        MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECTS_IMPORT,
                                         {{MixpanelProperty::NUMBER_OF_PROJECTS_LISTED, 1},
                                          {MixpanelProperty::SIZE_OF_PROJECTS_LISTED, totalBytes},
                                          {MixpanelProperty::NUMBER_OF_PROJECTS_SELECTED, 1},
                                          {MixpanelProperty::SIZE_OF_PROJECTS_SELECTED, totalBytes},
                                          {MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, 0},
                                          {MixpanelProperty::PROJECTS_OPERATION_RESULT, QStringLiteral("FAILED")},
                                          {MixpanelProperty::PROJECTS_OPERATION_DURATION, 0.0}});
    }
    startImport({QVariantHash{{QStringLiteral("projectPath"), archivePath}}}, true);
}

void ProjectsIOBackend::importSelectedProjects(const QVariantList& projects) { startImport(projects, false); }

void ProjectsIOBackend::startImport(const QVariantList& entries, bool single)
{
    Workflow* workflow =
        newWorkflow(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Importing…"),
                    int(notification::Code::CONFIRM_CANCEL_IMPORT), tr("Stop importing"));
    if (!workflow) {
        if (single)
            emit importOneFinished(QUuid());
        else
            emit importFinished();
        return;
    }
    connect(workflow, &Workflow::uiProcessFinished, this,
            single ? &ProjectsIOBackend::onImportOneFinished : &ProjectsIOBackend::onImportSelectionFinished);
    const auto importTask =
        workflow->addTask({kImportWeight, false, true}, [this, entries, single](WorkflowTask& task) {
            return runImportTask(task, entries, single);
        });
    importTask->then({kMigrationWeight, false, true}, [this, single](WorkflowTask& task) {
        if (single)
            migrateSingleImport(task);
        else
            migrateSelectedImports(task);
    });
    workflow->start();
}

bool ProjectsIOBackend::runImportTask(WorkflowTask& task, const QVariantList& entries, bool single)
{
    importedProjects.clear();
    failedImports.clear();
    m_leftOutNotes.clear();
    // The run's own (made with owner-only rights under a name nobody can guess), removed with
    // everything unpacked in it when the task ends.
    const QTemporaryDir temporary(ApplicationPaths::systemTempPath() + QStringLiteral("-import-XXXXXX"));
    if (!temporary.isValid()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOBackend: Temporary directory is invalid";
        return false;
    }
    // Without an open store there is nowhere to put a project: the import fails here instead of
    // dereferencing the missing store, which would end the program.
    if (!StorageProvider::storage()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOBackend: the project store is not open";
        return false;
    }
    const QString folder = temporary.path() + QLatin1Char('/');
    CORV_LOG(corv::log::Debug) << "ProjectsIOBackend: " << (single ? "Using temp folder: " : "Using temporary folder: ")
                               << folder.toStdString();
    if (!single) {
        totalBytes = 0;
        for (const QVariant& entry : entries)
            totalBytes += entry.toHash().value(QStringLiteral("diskSizeNumeric")).toLongLong();
    }
    archiveService::OperationProgressInfo progress(task.progressCallback());
    progress.totalBytes = totalBytes;
    for (const QVariant& entry : entries) {
        const QVariantHash project = entry.toHash();
        const QString archive = project.value(QStringLiteral("projectPath")).toString();
        if (single)
            this->import(task, archive, folder, progress, false, QString());
        else
            this->import(task, archive, folder, progress, project.value(QStringLiteral("excludeData")).toBool(),
                         project.value(QStringLiteral("projectName")).toString());
        if (task.isCanceled())
            break;
    }
    return true;
}

void ProjectsIOBackend::import(WorkflowTask& task, const QString& archivePath, const QString& temporaryFolder,
                               archiveService::OperationProgressInfo& progress, bool skipMigration, const QString& name)
{
    // A fresh folder of its own inside the operation's folder, removed with what was unpacked in
    // it: archives sharing a base name ("Field 2.1.kwz", "Field 2.2.kwz") were unpacked into the
    // same "Field 2" folder, where the second could meet the first one's project document.
    const QFileInfo info(archivePath);
    QTemporaryDir unpacked(temporaryFolder + QStringLiteral("archive-XXXXXX"));
    if (!unpacked.isValid()) {
        failedImports << archivePath;
        CORV_LOG(corv::log::Info) << "ProjectsIOBackend: Could not create temporary folder for importing "
                                  << archivePath.toStdString();
        task.messages() << info.fileName() + QStringLiteral(": no temporary folder could be made to unpack it");
        return;
    }
    const QString unpackFolder = unpacked.path();
    CORV_LOG(corv::log::Debug) << "ProjectsIOBackend: unpacking " << info.fileName().toStdString() << " in "
                               << unpackFolder.toStdString();
    const ImportResult result = importArchive(*StorageProvider::storage(), archivePath, unpackFolder, name, progress);
    switch (result.status) {
    case Result::SUCCESS:
        importedProjects << ImportedProject{result.projectId, result.projectName, skipMigration, archivePath};
        if (!result.leftOut.isEmpty())
            m_leftOutNotes << info.fileName() + QStringLiteral(": entries left out: ") +
                                  result.leftOut.join(QStringLiteral(", "));
        break;
    case Result::CANCELLED:
        task.messages() << kCancelledDuringUnzip;
        break;
    default:
        failedImports << archivePath;
        task.messages() << info.fileName() + QStringLiteral(": ") + result.error;
        break;
    }
}

void ProjectsIOBackend::migrateSingleImport(WorkflowTask& task)
{
    if (importedProjects.isEmpty()) {
        task.finish(false);
        return;
    }
    const ImportedProject project = importedProjects.first();
    // No migration service: nothing to migrate through (a null call otherwise); the import stands.
    if (!m_migrationService) {
        task.finish(true);
        return;
    }
    // Answered on this object's thread, through a receiver that outlives a cancel (see OperationData).
    QPointer<WorkflowTask> running(&task);
    QPointer<ProjectsIOBackend> self(this);
    auto* receiver = new QObject;
    receiver->moveToThread(thread());
    connect(m_migrationService.get(), &migration::services::MigrationService::finished, receiver,
            [self, running, receiver, project](QUuid id, bool ok) {
                if (id != project.id)
                    return;
                receiver->deleteLater();
                if (!self) {
                    if (running)
                        running->finish(false);
                    return;
                }
                // A project that cannot be brought to the current form is taken back and its
                // archive counts as failed: otherwise the import would be reported as a success and
                // a project the program cannot read would be opened.
                if (!ok) {
                    CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed migration for " << project.name.toStdString()
                                                 << ", " << project.id.toString().toStdString();
                    removeImportedProject(project);
                    self->dropImportedProject(project.id);
                }
                if (running)
                    running->finish(ok);
            });
    QMetaObject::invokeMethod(receiver, [self, running, receiver, project] {
        if (self)
            self->m_migrationService->migrateProject(project.id);
        else if (running)
            running->finish(false);
    }, Qt::QueuedConnection);
}

void ProjectsIOBackend::migrateSelectedImports(WorkflowTask& task)
{
    if (importedProjects.isEmpty()) {
        task.finish(false);
        return;
    }
    CORV_LOG(corv::log::Debug) << "ProjectsIOBackend: importedProjects.importedProjects.size "
                               << importedProjects.size();
    task.setResult(0);
    auto operation = std::make_shared<OperationData>();
    operation->task = &task;
    operation->completion = [running = QPointer<WorkflowTask>(&task)](bool ok) {
        if (running)
            running->finish(ok);
    };
    operation->backend = this;
    operation->importedProjects = importedProjects;
    operation->failedImports = failedImports;
    operation->receiver = new QObject;
    operation->receiver->moveToThread(thread());
    if (m_migrationService)
        connect(m_migrationService.get(), &migration::services::MigrationService::finished, operation->receiver,
                [operation](QUuid id, bool ok) { operation->onProjectMigrated(id, ok); });
    // The connection holds the operation until the receiver goes, when the operation ends.
    QMetaObject::invokeMethod(operation->receiver, [operation] {
        if (operation->backend)
            operation->migrateImportedProject(0);
        else
            operation->finish(false);
    }, Qt::QueuedConnection);
}

void ProjectsIOBackend::dropImportedProject(const QUuid& id)
{
    // A project that could not be brought to the current form is not imported: its archive counts
    // as failed.
    for (qsizetype i = 0; i < importedProjects.size(); ++i) {
        if (importedProjects.at(i).id == id) {
            failedImports << importedProjects.takeAt(i).archivePath;
            return;
        }
    }
}

QString ProjectsIOBackend::makeUniqueProjectName(const QString& name)
{
    // Read as a file name: what follows its last separator, up to its last dot.
    const qsizetype separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString base = name.mid(separator + 1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base = base.left(dot);
    QSet<QString> storedNames;
    if (const auto storage = StorageProvider::storage())
        for (const auto& stored : storage->projects())
            if (stored)
                storedNames.insert(stored->name());
    return helpers::uniqueName(storedNames, base, true);
}

void ProjectsIOBackend::removeImportedProject(const ImportedProject& project)
{
    QStringList undeleted;
    ProjectService::deleteProject(project.id.toString(QUuid::WithBraces), project.name,
                                  ApplicationPaths::projectLocation(), undeleted);
    if (undeleted.isEmpty())
        return;
    CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed cleanup of following files: ";
    for (const QString& file : undeleted)
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: " << file.toStdString();
}

namespace {

void reportImportFailure(const WorkflowReport& report)
{
    NotificationService::publish(NotificationService::composeNotification(
        notification::Type::ERROR, notification::Code::FAILED_PROJECTS_IMPORT, 0));
    // The report's messages say why, archive by archive.
    if (report.messages.empty())
        CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: import failed ";
    for (const QString& message : report.messages)
        CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: import failed for " << message.toStdString();
}

// An import that stored its projects says which entries of their archives it left out, and why:
// a project imported without some of its archive's entries is not passed off as a whole one.
void showLeftOutEntries(const QStringList& notes)
{
    if (!notes.isEmpty())
        NotificationService::showNotice(QCoreApplication::translate("projectsIO::ProjectsIOBackend", "Imported; ") +
                                        notes.join(QStringLiteral("; ")));
}

} // namespace

Result ProjectsIOBackend::concludeImport(Result outcome, const WorkflowReport& report, const char* cancelledLog)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    if (report.result() == Result::CANCELLED) {
        outcome = Result::CANCELLED;
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: " << cancelledLog;
    }
    m_lastResult = outcome;
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROJECTS_IMPORT,
        {{MixpanelProperty::PROJECTS_OPERATION_RESULT, resultKey(outcome)},
         {MixpanelProperty::PROJECTS_OPERATION_DURATION, double(m_timer.elapsed()) / 1000.0},
         {MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, int(importedProjects.size())}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECTS_IMPORT);
    return outcome;
}

void ProjectsIOBackend::onImportOneFinished()
{
    const WorkflowReport report = m_workflow->report();
    const QUuid id = importedProjects.isEmpty() ? QUuid() : importedProjects.first().id;
    Result outcome = Result::SUCCESS;
    if (importedProjects.isEmpty() || !failedImports.isEmpty()) {
        outcome = Result::FAILED;
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: Project import failed";
    }
    outcome = concludeImport(outcome, report, "Project import cancelled");
    switch (outcome) {
    case Result::FAILED:
        reportImportFailure(report);
        break;
    case Result::CANCELLED:
        // The project stays when it was registered already.
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: import cancelled";
        break;
    default:
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: import success";
        showLeftOutEntries(m_leftOutNotes);
        break;
    }
    busyState.reset();
    emit importOneFinished(id);
}

void ProjectsIOBackend::onImportSelectionFinished()
{
    const WorkflowReport report = m_workflow->report();
    Result outcome = Result::SUCCESS;
    if (importedProjects.isEmpty()) {
        outcome = Result::FAILED;
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: Projects import failed";
    } else if (!failedImports.isEmpty()) {
        outcome = Result::INCOMPLETE;
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: Projects import incomplete. some projects encountered errors";
    }
    outcome = concludeImport(outcome, report, "Projects import cancelled");
    switch (outcome) {
    case Result::FAILED:
        reportImportFailure(report);
        break;
    case Result::CANCELLED:
        // A cancelled selection keeps nothing of what it stored.
        if (importedProjects.isEmpty()) {
            CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: importResults.empty()!!";
            break;
        }
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: AT CANCEL: imported projects: " << importedProjects.size();
        for (const ImportedProject& project : std::as_const(importedProjects)) {
            CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: removing " << project.name.toStdString();
            removeImportedProject(project);
        }
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: import cancelled";
        break;
    case Result::INCOMPLETE:
        showErrorList(failedImports, tr("Import errors"),
                      tr("The following projects encountered errors during import") + ":");
        showLeftOutEntries(m_leftOutNotes);
        break;
    default:
        CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: import success";
        showLeftOutEntries(m_leftOutNotes);
        break;
    }
    busyState.reset();
    emit importFinished();
}

} // namespace projectsIO
