#include "desktop_common/archives/ProjectsIOBackend.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "migration/MigrationService.h"

#include "common/Product.h"

#include "mixpanel/MixpanelEventsHelper.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace projectsIO {

using application::Result;

struct ProjectsIOBackend::ExportOutcome {
    bool listingFailed = false;
    bool cancelled = false;
    QList<PackResult> packs;
};

struct ProjectsIOBackend::ImportOutcome {
    QList<ImportedProject> imported;
    QStringList failed;
    QStringList messages;
    QStringList failureReasons;
    bool cancelled = false;
};

namespace {

// Completes and sends the pending analytics event of an export or import.
void finishOperationEvent(bool isExport, Result result, qint64 elapsedMs, int processed)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const MixpanelEventType type = isExport ? MixpanelEventType::PROJECTS_EXPORT : MixpanelEventType::PROJECTS_IMPORT;
    if (!MixpanelEventsHelper::isPending(type))
        return;
    MixpanelEventsHelper::updateEventProperties(
        type, {{MixpanelProperty::PROJECTS_OPERATION_RESULT,
                QString::fromLatin1(QMetaEnum::fromType<Result>().valueToKey(int(result)))},
               {MixpanelProperty::PROJECTS_OPERATION_DURATION, double(elapsedMs) / 1000.0}});
    if (processed >= 0)
        MixpanelEventsHelper::setEventProperty(type, MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, processed);
    MixpanelEventsHelper::finishEvent(type);
}

template <typename T, typename Work, typename Done>
void runOnPool(QObject* context, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(work)));
}

// The files of every chosen project, listed before anything is packed; false (logged) as soon as
// one project cannot be listed. `total` gets the bytes to pack plus one per project.
bool collectProjectFiles(const QList<QUuid>& ids, bool excludeData, QList<ProjectFileList>& lists, qint64& total)
{
    const auto storage = StorageProvider::storage();
    for (const QUuid& id : ids) {
        ProjectFileList list = storage ? listProjectFiles(*storage, id, excludeData) : ProjectFileList{};
        if (list.failed) {
            CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed to list files for "
                                         << data::storage::uuidToStdString(id);
            return false;
        }
        total += list.totalSize + 1;
        lists << std::move(list);
    }
    return true;
}

} // namespace

ProjectsIOBackend::ProjectsIOBackend(std::shared_ptr<migration::services::MigrationService> migrationService,
                                     BusyStateController* busyStateController, QObject* parent)
    : QObject(parent), m_migrationService(std::move(migrationService)), m_busyStateController(busyStateController)
{
}

ProjectsIOBackend::~ProjectsIOBackend()
{
    // A running worker sees the cancel flag and stops at its next file.
    m_cancelled->store(true);
}

void ProjectsIOBackend::showListingErrors(const QStringList& fileNames)
{
    // The chosen files that could not even be listed.
    if (m_presentErrors)
        m_presentErrors(tr("Import errors"), tr("The following project files encountered errors during import") + ":",
                        fileNames);
}

void ProjectsIOBackend::cancel()
{
    if (m_running)
        m_cancelled->store(true);
}

bool ProjectsIOBackend::begin(bool isExport)
{
    if (m_running) {
        CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: an operation is running already";
        return false;
    }
    m_running = true;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_timer.start();
    if (m_busyStateController) {
        m_busyState = m_busyStateController->createHandle();
        m_busyState->setBusyState(BusyStateController::BLOCKED);
    }
    // The one progress bar of the window, with its cancel button and the confirmation question.
    // Started first: starting clears the bar's text and cancel button of the previous run.
    ProgressService* progress = ProgressService::instance();
    progress->startProgress(0b011);
    progress->setProgressMessage(isExport ? QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…")
                                          : QCoreApplication::translate("commonStrings::ProgressBarTexts", "Importing…"));
    progress->setCancelNotificationCode(isExport ? notification::Code::CONFIRM_CANCEL_EXPORT
                                                 : notification::Code::CONFIRM_CANCEL_IMPORT);
    progress->setCancelButtonText(isExport ? tr("Stop exporting") : tr("Stop importing"));
    m_progressCancel = connect(progress, &ProgressService::progressCancelled, this, &ProjectsIOBackend::cancel);
    reportProgress(0.0);
    return true;
}

void ProjectsIOBackend::end(application::Result result)
{
    disconnect(m_progressCancel);
    if (result == Result::CANCELLED)
        ProgressService::instance()->stopProgress();
    else
        ProgressService::instance()->completeProgress();
    m_busyState.reset();
    m_running = false;
}

void ProjectsIOBackend::reportProgress(double progress)
{
    if (m_running)
        ProgressService::instance()->setProgress(float(progress));
    emit progressChanged(progress);
}

std::function<void(double)> ProjectsIOBackend::progressFromWorker()
{
    QPointer<ProjectsIOBackend> self(this);
    return [self](double value) {
        QMetaObject::invokeMethod(self, [self, value] {
            if (self)
                self->reportProgress(value);
        }, Qt::QueuedConnection);
    };
}

void ProjectsIOBackend::exportProjects(const QUrl& destination, const QVariantList& projects, bool excludeData)
{
    if (!begin(true)) {
        emit exportFinished();
        return;
    }
    // Always a folder of its own: clean-up and cancel then delete only what this export wrote.
    const QString root = destination.isLocalFile() ? destination.toLocalFile() : destination.toString();
    m_exportFolder = newFolderPath(QDir::cleanPath(root) + QLatin1Char('/') +
                                   exportFolderName(Product::instance()->name(), QDateTime::currentDateTime())) +
                     QLatin1Char('/');
    fileService::makePath(m_exportFolder);

    QList<QUuid> ids;
    for (const QVariant& entry : projects)
        ids << entry.toHash().value(QStringLiteral("projectId")).toUuid();
    const QString folder = m_exportFolder;
    const auto cancelled = m_cancelled;
    QPointer<ProjectsIOBackend> self(this);
    const auto progress = progressFromWorker();
    runOnPool<ExportOutcome>(
        this,
        [ids, folder, excludeData, cancelled, progress] {
            ExportOutcome outcome;
            QList<ProjectFileList> lists;
            qint64 total = 0;
            if (!collectProjectFiles(ids, excludeData, lists, total)) {
                outcome.listingFailed = true;
                return outcome;
            }
            QSet<QString> usedNames;
            qint64 done = 0;
            for (const ProjectFileList& list : std::as_const(lists)) {
                const QString base =
                    uniqueFileBase(usedNames, list.document.value(QStringLiteral("name")).toString());
                const double share = double(list.totalSize + 1) / double(total);
                const double start = double(done) / double(total);
                PackResult pack = exportProject(list, folder, base, [&](float fraction) {
                    progress(0.01 + 0.95 * (start + share * fraction));
                    return !cancelled->load();
                });
                done += list.totalSize + 1;
                if (pack.status == Result::CANCELLED || cancelled->load())
                    outcome.cancelled = true;
                outcome.packs << pack;
                if (outcome.cancelled)
                    return outcome;
            }
            removeNonArchiveFiles(folder);
            progress(1.0);
            return outcome;
        },
        [self, projects](const ExportOutcome& outcome) {
            if (self)
                self->finishExport(projects, outcome);
        });
}

void ProjectsIOBackend::finishExport(const QVariantList& projects, const ExportOutcome& outcome)
{
    QList<QUuid> failedIds;
    int processed = 0;
    for (const PackResult& pack : outcome.packs) {
        if (pack.status == Result::SUCCESS)
            ++processed;
        else
            failedIds << pack.projectId;
    }
    Result result = Result::SUCCESS;
    if (outcome.cancelled)
        result = Result::CANCELLED;
    else if (outcome.listingFailed || (processed == 0 && !failedIds.isEmpty()))
        result = Result::FAILED;
    else if (!failedIds.isEmpty())
        result = Result::INCOMPLETE;
    m_lastResult = result;
    const QString folder = m_exportFolder;
    finishOperationEvent(true, result, m_timer.elapsed(),
                         result == Result::SUCCESS ? int(projects.size()) : result == Result::INCOMPLETE ? processed : -1);

    switch (result) {
    case Result::SUCCESS:
        // The full bar says so for its last moment; the window tells where the archives went.
        ProgressService::instance()->setProgressMessage(tr("Export finished"));
        emit exportSucceeded(QDir::toNativeSeparators(QDir::cleanPath(folder)), int(projects.size()));
        fileService::openInFileBrowser(folder);
        break;
    case Result::FAILED:
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        fileService::deleteDirectory(folder);
        break;
    case Result::CANCELLED:
        CORV_LOG(corv::log::Info) << "ProjectsIOBackend: exportProjects cancelled. cleaning up folder "
                                  << folder.toStdString();
        fileService::deleteDirectory(folder);
        break;
    case Result::INCOMPLETE: {
        for (const PackResult& pack : outcome.packs)
            if (pack.status != Result::SUCCESS)
                fileService::deleteFile(pack.archivePath);
        QStringList names;
        for (const QVariant& entry : projects) {
            const QVariantHash project = entry.toHash();
            if (failedIds.contains(project.value(QStringLiteral("projectId")).toUuid()))
                names << project.value(QStringLiteral("projectName")).toString();
        }
        if (m_presentErrors)
            m_presentErrors(tr("Export errors"), tr("The following projects encountered errors during export") + ":",
                            names);
        break;
    }
    }
    end(result);
    emit exportFinished();
}

void ProjectsIOBackend::importProject(const QString& archivePath)
{
    // An import of one archive has no listing: its analytics event is opened here, with the
    // archive as the one project listed and selected. Not while another operation runs, whose
    // event is the one pending.
    if (!m_running) {
        using application::mixpanel::MixpanelEventType;
        using application::mixpanel::MixpanelProperty;
        const qint64 size = QFileInfo(archivePath).size();
        MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECTS_IMPORT,
                                         {{MixpanelProperty::NUMBER_OF_PROJECTS_LISTED, 1},
                                          {MixpanelProperty::SIZE_OF_PROJECTS_LISTED, size},
                                          {MixpanelProperty::NUMBER_OF_PROJECTS_SELECTED, 1},
                                          {MixpanelProperty::SIZE_OF_PROJECTS_SELECTED, size},
                                          {MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, 0},
                                          {MixpanelProperty::PROJECTS_OPERATION_RESULT, QStringLiteral("FAILED")},
                                          {MixpanelProperty::PROJECTS_OPERATION_DURATION, 0.0}});
    }
    QVariantHash entry;
    entry.insert(QStringLiteral("projectPath"), archivePath);
    startImport({entry}, true);
}

void ProjectsIOBackend::importSelectedProjects(const QVariantList& projects) { startImport(projects, false); }

void ProjectsIOBackend::startImport(const QVariantList& entries, bool single)
{
    if (!begin(false)) {
        if (single)
            emit importOneFinished(QUuid());
        else
            emit importFinished();
        return;
    }
    m_importedProjects.clear();
    m_failedImports.clear();
    m_importFailureReasons.clear();
    const auto cancelled = m_cancelled;
    QPointer<ProjectsIOBackend> self(this);
    const auto progress = progressFromWorker();
    runOnPool<ImportOutcome>(
        this,
        [entries, single, cancelled, progress] {
            ImportOutcome outcome;
            const auto storage = StorageProvider::storage();
            // The run's own (made with owner-only rights under a name nobody can guess), removed
            // with everything unpacked in it when the task ends.
            QTemporaryDir operationFolder(ApplicationPaths::systemTempPath() + QStringLiteral("-import-XXXXXX"));
            if (!storage || !operationFolder.isValid()) {
                CORV_LOG(corv::log::Error) << "Temporary directory is invalid";
                for (const QVariant& entry : entries) {
                    outcome.failed << entry.toHash().value(QStringLiteral("projectPath")).toString();
                    outcome.failureReasons << (storage ? QStringLiteral("no temporary folder could be made to unpack it")
                                                       : QStringLiteral("the project store is not open"));
                }
                return outcome;
            }
            const QString operationPath = operationFolder.path() + QLatin1Char('/');
            CORV_LOG(corv::log::Debug) << (single ? "Using temp folder: " : "Using temporary folder: ")
                                       << operationPath.toStdString();
            qint64 total = 0;
            for (const QVariant& entry : entries) {
                const QVariantHash hash = entry.toHash();
                const qint64 size = single ? QFileInfo(hash.value(QStringLiteral("projectPath")).toString()).size()
                                           : hash.value(QStringLiteral("diskSizeNumeric")).toLongLong();
                total += std::max<qint64>(size, 1);
            }
            archiveService::OperationProgressInfo info([&](float fraction) {
                progress(0.79 * fraction);
                return !cancelled->load();
            });
            info.totalBytes = total;
            for (const QVariant& entry : entries) {
                const QVariantHash hash = entry.toHash();
                const QString archive = hash.value(QStringLiteral("projectPath")).toString();
                if (cancelled->load()) {
                    outcome.cancelled = true;
                    break;
                }
                // The archive's base name (up to its first dot) in the operation's folder; it is
                // removed again after the archive, so archives sharing a base name never meet.
                const QString baseName = QFileInfo(archive).fileName().section(QLatin1Char('.'), 0, 0);
                const QString unpackFolder = QFileInfo(archive).isFile() && !baseName.isEmpty()
                                                 ? operationPath + baseName
                                                 : operationFolder.path();
                const auto removeUnpacked = qScopeGuard([&unpackFolder] { QDir(unpackFolder).removeRecursively(); });
                if (!QDir(unpackFolder).removeRecursively() || !fileService::makePath(unpackFolder)) {
                    CORV_LOG(corv::log::Info) << "Could not create temporary folder for importing " << archive.toStdString();
                    outcome.failed << archive;
                    outcome.failureReasons << QStringLiteral("no temporary folder could be made to unpack it");
                    continue;
                }
                const QString wanted = single ? QString() : hash.value(QStringLiteral("projectName")).toString();
                const ImportResult result = importArchive(*storage, archive, unpackFolder, wanted, info);
                if (result.status == Result::SUCCESS) {
                    outcome.imported << ImportedProject{result.projectId, result.projectName,
                                                        !single && hash.value(QStringLiteral("excludeData")).toBool(),
                                                        archive};
                } else if (result.status == Result::CANCELLED) {
                    outcome.messages << result.error;
                    outcome.cancelled = true;
                    break;
                } else {
                    outcome.messages << result.error;
                    outcome.failed << archive;
                    outcome.failureReasons << result.error;
                }
            }
            return outcome;
        },
        [self, single](const ImportOutcome& outcome) {
            if (!self)
                return;
            self->m_importedProjects = outcome.imported;
            self->m_failedImports = outcome.failed;
            self->m_importFailureReasons = outcome.failureReasons;
            if (outcome.cancelled)
                self->m_cancelled->store(true);
            self->migrateImportedProject(0, single);
        });
}

void ProjectsIOBackend::migrateImportedProject(int index, bool single)
{
    for (; index < m_importedProjects.size(); ++index) {
        if (m_cancelled->load())
            break;
        const ImportedProject& project = m_importedProjects[index];
        if (project.skipMigration || !m_migrationService)
            continue;
        reportProgress(0.79 + 0.21 * double(index) / double(m_importedProjects.size()));
        QPointer<ProjectsIOBackend> self(this);
        const QUuid id = project.id;
        connect(m_migrationService.get(), &migration::services::MigrationService::finished, this,
                [self, index, single, id](QUuid migrated, bool ok) {
                    if (self && migrated == id)
                        self->onProjectMigrated(index, single, ok);
                },
                Qt::SingleShotConnection);
        m_migrationService->migrateProject(id);
        return;
    }
    finishImport(single);
}

void ProjectsIOBackend::onProjectMigrated(int index, bool single, bool ok)
{
    if (ok) {
        migrateImportedProject(index + 1, single);
        return;
    }
    // A project that could not be brought to the current layout is not imported: removed again,
    // and its archive counted as failed.
    const ImportedProject failed = m_importedProjects.takeAt(index);
    CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed migration for " << failed.name.toStdString() << ", "
                                 << failed.id.toString().toStdString();
    removeImportedProject(failed);
    m_failedImports << failed.archivePath;
    m_importFailureReasons << QStringLiteral("the project could not be brought to this version's form");
    migrateImportedProject(index, single);
}

void ProjectsIOBackend::removeImportedProject(const ImportedProject& project)
{
    if (const auto storage = StorageProvider::storage())
        removeProject(*storage, project.id);
}

void ProjectsIOBackend::finishImport(bool single)
{
    Result result = Result::SUCCESS;
    if (m_importedProjects.isEmpty())
        result = Result::FAILED;
    else if (!m_failedImports.isEmpty())
        result = single ? Result::FAILED : Result::INCOMPLETE;
    if (m_cancelled->load())
        result = Result::CANCELLED;
    m_lastResult = result;

    QUuid reported;
    if (result == Result::CANCELLED && !single) {
        // A cancelled selection import keeps nothing of what it stored.
        if (const auto storage = StorageProvider::storage())
            for (const ImportedProject& project : std::as_const(m_importedProjects)) {
                CORV_LOG(corv::log::Notice) << "ProjectsIOBackend: removing " << project.name.toStdString();
                removeProject(*storage, project.id);
            }
        m_importedProjects.clear();
    } else if (result == Result::FAILED) {
        if (const auto storage = StorageProvider::storage())
            for (const ImportedProject& project : std::as_const(m_importedProjects))
                removeProject(*storage, project.id);
        m_importedProjects.clear();
        // The message says why, archive by archive.
        NotificationData failed =
            NotificationService::composeNotification(notification::Type::ERROR, notification::Code::FAILED_PROJECTS_IMPORT, 0);
        QStringList reasons;
        for (qsizetype i = 0; i < m_failedImports.size() && i < m_importFailureReasons.size(); ++i)
            reasons << (m_failedImports.size() == 1 ? m_importFailureReasons[i]
                                                    : QFileInfo(m_failedImports[i]).fileName() + QStringLiteral(": ") +
                                                          m_importFailureReasons[i]);
        if (!reasons.isEmpty())
            failed.message += QStringLiteral(": ") + NotificationService::escapedArgument(reasons.join(QStringLiteral("; ")));
        NotificationService::publish(failed);
    } else if (result == Result::INCOMPLETE && m_presentErrors) {
        m_presentErrors(tr("Import errors"), tr("The following projects encountered errors during import") + ":",
                        m_failedImports);
    }
    if (single && !m_importedProjects.isEmpty() && result != Result::FAILED)
        reported = m_importedProjects.first().id;
    finishOperationEvent(false, result, m_timer.elapsed(), int(m_importedProjects.size()));
    reportProgress(1.0);
    end(result);
    if (single)
        emit importOneFinished(reported);
    else
        emit importFinished();
}

} // namespace projectsIO
