#include "services/InterruptedRunRecovery.h"

#include "services/ApplicationProjectsService.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/project/LayerService.h"
#include "utils/Log.h"

#include <QDateTime>
#include <QDir>
#include <QUuid>

#include <algorithm>

namespace application::services {

namespace {

constexpr const char* kLog = "InterruptedRunRecovery: ";
constexpr int kStartSlackSeconds = 2;

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

// True when the run had handed its results to the project before it stopped: its placeholder (the
// first of its layers) is gone from the project and another of its layers is there.
bool resultsWereStored(const data::storage::Project* project, const QStringList& runLayers)
{
    if (!project || runLayers.size() < 2)
        return false;
    QStringList held;
    for (const QUuid& id : project->layers())
        held << idText(id);
    if (held.contains(runLayers.first()))
        return false;
    return std::any_of(runLayers.cbegin() + 1, runLayers.cend(), [&](const QString& id) { return held.contains(id); });
}

// True when neither the run's project (already looked for) nor any of its layers is in this store
// while other local stores exist: the run was another account's.
bool belongsToAnotherStore(interfaces::storage::DataStorageInterface& storage, const QStringList& runLayers)
{
    if (std::any_of(runLayers.cbegin(), runLayers.cend(), [&](const QString& id) { return bool(storage.layer(QUuid(id))); }))
        return false;
    // Each sub-folder of "DBS" under the data root is one local store.
    const QString dataRoot = ApplicationPaths::applicationDataRoot();
    return !dataRoot.isEmpty()
           && QDir(dataRoot + QStringLiteral("/DBS")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1;
}

// Removes the layer records the run made, with the files no other layer uses, and drops them and
// the references to records that are gone from the project.
int removeRunLayers(interfaces::storage::DataStorageInterface& storage, data::storage::Project* project,
                    const QStringList& runLayers)
{
    if (project) {
        QList<QUuid> dropped;
        for (const QUuid& id : project->layers())
            if (runLayers.contains(idText(id)) || !storage.layer(id))
                dropped << id;
        for (const QUuid& id : std::as_const(dropped))
            project->removeLayer(id);
        if (!dropped.isEmpty())
            storage.saveProject(*project);
    }
    int removed = 0;
    for (const QString& text : runLayers) {
        const QUuid id(text);
        const auto layer = id.isNull() ? nullptr : storage.layer(id);
        if (!layer)
            continue;
        if (!layer->fileName().isEmpty() && !LayerService::instance().isLayerFileShared(id))
            core::services::FileCleanerService::instance().removeFileWithRelatedFiles(layer->fileName());
        storage.removeLayer(id);
        ++removed;
    }
    return removed;
}

} // namespace

InterruptedRun recoverInterruptedRun(ApplicationProjectsService& projects)
{
    auto* settings = ApplicationSettings::instance();
    const QString marked = settings->takeLoadingProjectId();
    const QStringList runLayers = runMarks::lastLoadingLayers();
    const QString headless = runMarks::lastHeadlessProject();
    // A little before the mark: file times and the mark's seconds are not taken together.
    const QDateTime started = runMarks::lastLoadingStarted().addSecs(-kStartSlackSeconds);
    InterruptedRun run;
    const auto storage = StorageProvider::storage();
    if ((marked.isEmpty() && headless.isEmpty()) || !storage || !storage->isOpen())
        return run;
    run.projectId = marked.isEmpty() ? headless : marked;
    CORV_LOG(corv::log::Warning) << kLog << "a run in project " << run.projectId.toStdString()
                                 << " did not end; removing what it left";
    // The name comes from the settings: only one safe path component is ever removed.
    if (fileService::isSingleSafeComponent(marked))
        ApplicationPaths::removeTempSubfolder(marked);

    const QUuid projectId(run.projectId);
    const auto project = projectId.isNull() ? nullptr : storage->project(projectId);
    if (project)
        run.projectName = project->name();
    else if (belongsToAnotherStore(*storage, runLayers)) {
        // Another account's run: its records are cleaned when that account signs in.
        CORV_LOG(corv::log::Notice) << kLog << "the project is not in this user's store; its marks stay";
        return {};
    }
    if (resultsWereStored(project.get(), runLayers))
        CORV_LOG(corv::log::Notice) << kLog << "the run had stored its results; they stay";
    else
        run.removedLayers = removeRunLayers(*storage, project.get(), runLayers);
    const bool runsOwnProject = !headless.isEmpty() && QUuid(headless) == projectId;
    if (project && runsOwnProject) {
        projects.deleteProject(idText(projectId), project->name());
        run.projectRemoved = !storage->project(projectId);
    }
    else if (runsOwnProject && !projectId.isNull())
        QDir(projectFolder(projectId)).removeRecursively();  // its record never landed

    // Files the run wrote but never recorded: only those written since it started, so that a file
    // of another user's store that does not read today is never taken for one. The records above
    // are in the files first, as the scan reads every user's store from disk.
    storage->waitForPendingWrites();
    if (started.isValid())
        run.removedFiles = core::services::FileCleanerService::instance().deleteOrphanedFilesModifiedSince(started);
    runMarks::setLastLoadingProject(QString());
    runMarks::setLastLoadingLayers({});
    runMarks::setLastHeadlessProject(QString());
    CORV_LOG(corv::log::Warning) << kLog << "project " << run.projectId.toStdString() << " ('"
                                 << run.projectName.toStdString() << "'): " << run.removedLayers
                                 << " unfinished layers and " << run.removedFiles.size() << " unreferenced files removed; "
                                 << (run.projectRemoved ? "the project made by the run is removed"
                                     : !project         ? "the project is not in the store"
                                                        : "the project is kept for processing again");
    return run;
}

QStringList dropMissingLayerReferences()
{
    QStringList changed;
    const auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return changed;
    for (const auto& project : storage->projects()) {
        if (!project)
            continue;
        QList<QUuid> missing;
        for (const QUuid& id : project->layers())
            if (!storage->layer(id))
                missing << id;
        if (missing.isEmpty())
            continue;
        data::storage::Project repaired;
        repaired.copyFrom(*project);
        for (const QUuid& id : std::as_const(missing))
            repaired.removeLayer(id);
        if (!storage->saveProject(repaired))
            continue;
        CORV_LOG(corv::log::Warning) << kLog << "project " << idText(project->uuid()).toStdString() << " ('"
                                     << project->name().toStdString() << "') referred to " << missing.size()
                                     << " layer records that are not in the store; the references are removed";
        changed << project->name() + QStringLiteral(": ") + QString::number(missing.size());
    }
    return changed;
}

} // namespace application::services
