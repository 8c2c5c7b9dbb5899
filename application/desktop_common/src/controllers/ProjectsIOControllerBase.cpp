/*
 * Runs the project export and import dialogs: it lists projects in a cancelable workflow, keeps
 * the selection's size and storage state up to date, and hands the chosen projects to the back
 * end. A listing starts in projectsModelRefresh and ends in onListingFinished, with the busy
 * handle held in between when a busy state controller is set. Exports and imports compare the
 * needed size with the free space and ask the user before going on when it does not fit. Closing
 * the dialog can destroy the controller, so callbacks that may come late hold it through QPointer.
 */
#include "desktop_common/controllers/ProjectsIOControllerBase.h"

#include "desktop_common/archives/ProjectsIOBackend.h"

#include "dashboard/Dashboard.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"

#include "common/storage/Project.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <utility>

namespace projectsIO {

using application::ProjectsIOStorageStatus;

namespace {

// An entry without diskSizeNumeric, or one that is not a hash, adds 0 instead of failing, so the
// total can be lower than the real need.
qint64 sizeOf(const QVariantList& selection)
{
    qint64 total = 0;
    for (const QVariant& entry : selection)
        total += entry.toHash().value("diskSizeNumeric").toLongLong();
    return total;
}

} // namespace

// The model gets no parent, so the destructor has to delete it. Both of its signals lead to
// updateSelectionInfo, which recomputes everything derived from the checked rows.
ProjectsIOControllerBase::ProjectsIOControllerBase(QObject* parent) : QObject(parent), m_model(new ProjectsIOModel())
{
    connect(m_model, &ProjectsIOModel::allItemsChanged, this, &ProjectsIOControllerBase::updateSelectionInfo);
    connect(m_model, &ProjectsIOModel::numberOfCheckedItemsChanged, this, &ProjectsIOControllerBase::updateSelectionInfo);
}

ProjectsIOControllerBase::~ProjectsIOControllerBase()
{
    // The workflow goes before the model because the listing task holds the raw model pointer and
    // would otherwise be left with a dangling one.
    dropWorkflow();
    m_busyHandle.reset();
    for (const auto& connection : std::as_const(m_backendConnections))
        disconnect(connection);
    delete m_model;
}

void ProjectsIOControllerBase::dropWorkflow()
{
    if (!m_workflow)
        return;
    // The member is cleared before the deletion, so isListing already gives false and
    // onListingFinished ignores anything this workflow still emits.
    Workflow* workflow = std::exchange(m_workflow, nullptr);
    if (workflow->isRunning()) {
        // Its end is never reported once it is deleted: the progress bar it started goes with it.
        delete workflow;
        ProgressService::instance()->stopProgress();
    } else {
        // Possibly still emitting its end, which may have closed the dialog that owns us.
        workflow->deleteLater();
    }
}

// A finished workflow stays in m_workflow until the next listing or destruction, so a non-null
// pointer alone does not mean that a listing is running.
bool ProjectsIOControllerBase::isListing() const { return m_workflow && m_workflow->isRunning(); }

void ProjectsIOControllerBase::setExcludeData(bool value)
{
    if (value == m_excludeData)
        return;
    m_excludeData = value;
    emit excludeDataChanged();
}

void ProjectsIOControllerBase::setDashboard(Dashboard* dashboard)
{
    if (dashboard == m_dashboard)
        return;
    m_dashboard = dashboard;
    emit dashboardChanged();
}

void ProjectsIOControllerBase::setProjectsIOBackend(ProjectsIOBackend* backend)
{
    // The old connections are cut first. Otherwise a previous back end could still close the
    // dialog, and setting the same one twice would run the handlers twice.
    for (const auto& connection : std::as_const(m_backendConnections))
        disconnect(connection);
    m_backendConnections.clear();
    m_backend = nullptr;
    if (!backend)
        return;
    m_backend = backend;
    m_backendConnections << connect(backend, &ProjectsIOBackend::exportFinished, this, [this] {
        if (m_dashboard)
            m_dashboard->dashboardSidebarController()->close();
        emit closeListing();
    });
    m_backendConnections << connect(backend, &ProjectsIOBackend::importFinished, this, [this] {
        if (m_dashboard) {
            // An import adds projects, so the dashboard's list is refilled here; the export
            // handler has no need for that.
            m_dashboard->fillProjectModel();
            m_dashboard->dashboardSidebarController()->close();
        }
        emit closeListing();
    });
    emit projectsIOBackendChanged();
}

// Lets the status be set from outside, which an export needs because updateSelectionInfo computes
// it for imports alone.
void ProjectsIOControllerBase::setProjectsSelectionStorageStatus(ProjectsIOStorageStatus status)
{
    if (status == m_storageStatus)
        return;
    m_storageStatus = status;
    emit projectsSelectionStorageStatusChanged();
}

void ProjectsIOControllerBase::setBusyStateController(BusyStateController* controller)
{
    if (controller == m_busyStateController)
        return;
    m_busyStateController = controller;
    emit busyStateControllerChanged();
}

// Rates the selection against the free space. With 100 bytes free, 89 selected is OK, 90 to 100 is
// CAUTION since both limits are inclusive there, and 101 is INSUFFICIENT.
ProjectsIOStorageStatus ProjectsIOControllerBase::storageStatus(qint64 selectedBytes, qint64 freeBytes)
{
    // Handled apart because 0 / 0 has no useful ratio. A non-empty selection with no free space
    // gets an infinite ratio below and so is INSUFFICIENT.
    if (selectedBytes == 0 && freeBytes == 0)
        return ProjectsIOStorageStatus::STORAGE_CAUTION;
    const double ratio = freeBytes == 0 ? std::numeric_limits<double>::infinity() : double(selectedBytes) / double(freeBytes);
    if (ratio < 0.9)
        return ProjectsIOStorageStatus::STORAGE_OK;
    if (ratio > 1.0)
        return ProjectsIOStorageStatus::STORAGE_INSUFFICIENT;
    return ProjectsIOStorageStatus::STORAGE_CAUTION;
}

qint64 ProjectsIOControllerBase::storageFreeBytes() const
{
    // Without an open storage the default project location is measured, so a figure is available
    // in that case too.
    const auto storage = StorageProvider::storage();
    return folderFreeBytes(storage ? storage->storagePath() : ApplicationPaths::projectLocation());
}

qint64 ProjectsIOControllerBase::folderFreeBytes(const QString& folder) const
{
    const qint64 free =
        m_freeSpaceSource ? m_freeSpaceSource(folder) : LowDiskSpaceChecker::check(folder, 0).bytesAvailable;
    // A negative figure, such as -1 for a volume that cannot be read, counts as no free space.
    return std::max<qint64>(0, free);
}

void ProjectsIOControllerBase::updateSelectionInfo()
{
    const qint64 free = storageFreeBytes();
    const QVariantList checked = m_model->checkedItemReferences();
    const qint64 selected = sizeOf(checked);
    m_selectionInfoText = selectionInfoText(static_cast<int>(checked.size()), selected);
    // Imports go into the application's own storage, so its free space can be judged here. An
    // export's destination is not known yet: its status keeps the last value, and the space is
    // checked in exportProjects.
    if (m_listingMode == IMPORT) {
        m_storageInfoText = tr("Storage space available: %1").arg(helpers::formatDataSize(free, 1));
        m_storageStatus = storageStatus(selected, free);
    }
    emit projectsSelectionStorageStatusChanged();
    emit projectsSelectionInfoTextChanged();
    emit storageInfoTextChanged();
    // One checked project with missing items is enough to set the flag; an empty selection clears
    // it.
    m_missingDataSelected = std::any_of(checked.cbegin(), checked.cend(), [](const QVariant& entry) {
        return entry.toHash().value("hasMissingItems").toBool();
    });
    emit projectsWithMissingDataSelectedChanged();
}

namespace {
QString listingProgressText()
{
    return QCoreApplication::translate("commonStrings::ProgressBarTexts", "Listing projects…");
}
} // namespace

void ProjectsIOControllerBase::listProjectsForExport()
{
    // Set before the listing starts, because updateSelectionInfo reads the mode as soon as the
    // model reports changes.
    m_listingMode = EXPORT;
    ProjectsIOModel* model = m_model;
    projectsModelRefresh([model](WorkflowTask& task) { return model->listProjectsForExport(task); },
                         listingProgressText());
}

void ProjectsIOControllerBase::listProjectsForImport(const QList<QUrl>& urls)
{
    m_listingMode = IMPORT;
    ProjectsIOModel* model = m_model;
    // The URLs are captured by value since the task can run after this call has returned. The
    // model is captured instead of the controller, so the task touches no controller state.
    projectsModelRefresh([model, urls](WorkflowTask& task) { return model->listProjectsForImport(task, urls); },
                         listingProgressText());
}

void ProjectsIOControllerBase::importProjectsSelection(const QList<QUrl>& urls)
{
    // An empty choice leaves the current list and the listing mode as they were.
    if (urls.isEmpty()) {
        CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: empty import selection";
        return;
    }
    listProjectsForImport(urls);
}

// Common start of both listings. The body does the model's work and its bool result goes to the
// workflow; the outcome is dealt with in onListingFinished.
void ProjectsIOControllerBase::projectsModelRefresh(std::function<bool(WorkflowTask&)> body, const QString& progressText)
{
    WorkflowSettings settings;
    settings.progressMessage = progressText;
    settings.cancelNotificationCode = static_cast<int>(notification::Code::CONFIRM_CANCEL_PROCESSING);
    settings.cancelable = true;
    settings.cancelButtonText = QString();
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // One listing at a time: a previous one is abandoned, since two tasks would otherwise fill the
    // same model.
    dropWorkflow();
    m_workflow = new Workflow(settings);
    if (m_busyStateController) {
        // Blocks the interface until the handle is released in onListingFinished or in the
        // destructor.
        m_busyHandle = m_busyStateController->createHandle();
        m_busyHandle->setBusyState(BusyStateController::BLOCKED);
    }
    // Connected before start so that an early end is not missed.
    connect(m_workflow, &Workflow::uiProcessFinished, this, &ProjectsIOControllerBase::onListingFinished);
    m_workflow->addTask(WorkflowTaskOptions{1.0f, false, true}, std::move(body));
    m_workflow->start();
}

void ProjectsIOControllerBase::onListingFinished()
{
    auto* workflow = qobject_cast<Workflow*>(sender());
    // Guards against the late end of a workflow that a newer listing has replaced. It also means
    // that calling this method directly, without a sender, does nothing.
    if (!workflow || workflow != m_workflow)
        return;
    const WorkflowReport& report = workflow->report();
    const std::vector<ProjectsIOModel::ListingResult> results = report.results<ProjectsIOModel::ListingResult>();
    if (!results.empty()) {
        CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: listing projects errors";
        const ProjectsIOModel::ListingResult& first = results.front();
        // Some projects were found but some archives failed: the failures are shown and the list
        // stays usable. When no project was found, the branch below offers a new selection
        // instead.
        if (!first.projectNames.isEmpty() && !first.failedArchives.isEmpty() && m_backend)
            m_backend->showListingErrors(first.failedArchives);
        if (first.projectNames.isEmpty()) {
            NotificationData warning = NotificationService::composeNotification(
                notification::Type::WARNING, notification::Code::INVALID_FILES_SELECTED_FOR_IMPORT, 0);
            // The notification can outlive the dialog, so the answer must check that the
            // controller still exists.
            QPointer<ProjectsIOControllerBase> self(this);
            warning.optionCallbacks.insert(notification::OK, [self] {
                if (self)
                    emit self->repeatSelection();
            });
            NotificationService::publish(warning);
        }
    }
    const application::Result result = report.result();
    if (result == application::Result::CANCELLED) {
        CORV_LOG(corv::log::Warning) << "ProjectsIOControllerBase: listing projects cancelled";
        const QPointer<ProjectsIOControllerBase> alive(this);
        emit closeListing();
        if (!alive)
            return; // the closed dialog took its controller along
    }
    if (result != application::Result::SUCCESS)
        CORV_LOG(corv::log::Warning) << "ProjectsIOControllerBase: listing projects failed";
    // Reached for every outcome unless the controller is gone, so a failed or cancelled listing
    // also refreshes the views and releases the busy state.
    onProjectsListed();
    emit projectsModelChanged();
    m_busyHandle.reset();
}

void ProjectsIOControllerBase::exportProjects(const QUrl& destFolder) const
{
    exportProjects(m_model->checkedItemReferences(), destFolder);
}

// Opens the analytics event with the listed and selected totals. The result starts as FAILED with
// 0 processed, and these values stand until later code overwrites them.
void ProjectsIOControllerBase::startOperationEvent(bool isExport, const QVariantList& selection) const
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const MixpanelEventType type = isExport ? MixpanelEventType::PROJECTS_EXPORT : MixpanelEventType::PROJECTS_IMPORT;
    MixpanelEventsHelper::startEvent(
        type, {{MixpanelProperty::NUMBER_OF_PROJECTS_LISTED, m_model->rowCount()},
               {MixpanelProperty::SIZE_OF_PROJECTS_LISTED, sizeOf(m_model->allItemReferences())},
               {MixpanelProperty::NUMBER_OF_PROJECTS_SELECTED, int(selection.size())},
               {MixpanelProperty::SIZE_OF_PROJECTS_SELECTED, sizeOf(selection)},
               {MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, 0},
               {MixpanelProperty::PROJECTS_OPERATION_RESULT, QStringLiteral("FAILED")},
               {MixpanelProperty::PROJECTS_OPERATION_DURATION, 0.0}});
    // Just exports record the storage status, written as its key name instead of its number.
    if (isExport)
        MixpanelEventsHelper::setEventProperty(
            type, MixpanelProperty::STORAGE_STATUS_BEFORE_EXPORT,
            QString::fromLatin1(QMetaEnum::fromType<ProjectsIOStorageStatus>().valueToKey(int(m_storageStatus))));
}

void ProjectsIOControllerBase::exportProjects(const QVariantList& selection, const QUrl& destFolder) const
{
    const qint64 needed = sizeOf(selection);
    // The event starts before the space check, so an export that the user then declines has been
    // opened as well.
    startOperationEvent(true, selection);
    // A URL that is not a local file is measured by its text form, as toLocalFile would give an
    // empty path for it.
    const QString folder = destFolder.isLocalFile() ? destFolder.toLocalFile() : destFolder.toString();
    const qint64 free = folderFreeBytes(folder);
    // The comparison is strict: needing exactly the free amount, say 500 of 500 bytes, already
    // leads to the warning.
    if (needed < free) {
        if (m_backend)
            m_backend->exportProjects(destFolder, selection, m_excludeData);
        return;
    }
    CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: "
                                << QString("insufficient storage space: %1 needed, %2 available")
                                       .arg(helpers::formatDataSize(needed, 1), helpers::formatDataSize(free, 1))
                                       .toStdString();
    NotificationData warning = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::NOTIFY_INSUFICIENT_DISK_SPACE_AT_EXPORT, 0);
    QPointer<const ProjectsIOControllerBase> self(this);
    // Held apart from the controller, so that confirming still starts the export after the dialog
    // has closed, provided the back end exists.
    QPointer<ProjectsIOBackend> backend = m_backend;
    // Going on anyway takes the exclude-data choice as it stands then (as it was, when the
    // controller has gone with its dialog).
    warning.optionCallbacks.insert(notification::OK, [self, backend, destFolder, selection,
                                                      excludeData = m_excludeData] {
        if (backend)
            backend->exportProjects(destFolder, selection, self ? self->m_excludeData : excludeData);
    });
    // Declining sends the user back to the selection, where another folder can be chosen.
    warning.optionCallbacks.insert(notification::CANCEL, [self] {
        if (self)
            emit self->repeatSelection();
    });
    NotificationService::publish(warning);
}

void ProjectsIOControllerBase::importProjects() const
{
    const QVariantList selection = m_model->checkedItemReferences();
    const qint64 needed = sizeOf(selection);
    startOperationEvent(false, selection);
    // The space is measured at the application's storage, not at a chosen folder as for an export.
    const qint64 free = storageFreeBytes();
    if (needed < free) {
        if (m_backend)
            m_backend->importSelectedProjects(selection);
        return;
    }
    CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: "
                                << QString("insufficient storage space: %1 needed, %2 available")
                                       .arg(helpers::formatDataSize(needed, 1), helpers::formatDataSize(free, 1))
                                       .toStdString();
    NotificationData warning = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::NOTIFY_INSUFICIENT_DISK_SPACE_AT_IMPORT, 0);
    QPointer<ProjectsIOBackend> backend = m_backend;
    // The selection is copied into the callback, so boxes changed while the warning is open do not
    // alter what is imported. There is no CANCEL callback here, unlike for the export.
    warning.optionCallbacks.insert(notification::OK, [backend, selection] {
        if (backend)
            backend->importSelectedProjects(selection);
    });
    NotificationService::publish(warning);
}

void ProjectsIOControllerBase::exportProject(const QString& projectId, const QUrl& destFolder)
{
    const auto storage = StorageProvider::storage();
    // With no open storage or an unknown id there is nothing to export, and the method returns
    // without a message.
    const auto project = storage ? storage->getProject(QUuid(projectId)) : nullptr;
    if (!project)
        return;
    CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: Exporting project " << project->name().toStdString()
                                << ", in " << destFolder.toLocalFile().toStdString();
    // describeProject needs a place for its group entries, which a single export does not use.
    ProjectsIOModel::GroupEntries unused;
    const QVariantHash description = ProjectsIOModel::describeProject(*project, unused);
    // A single project always goes with its data.
    setExcludeData(false);
    // Has to come after the flag is cleared, because exportProjects passes m_excludeData on. The
    // description stands in for a checked row, so the size check and the event work as for a
    // selection.
    exportProjects(QVariantList{description}, destFolder);
}

void ProjectsIOControllerBase::showTermsAndExport(const QUrl& destFolder)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    bool commercialImagery = false;
    // The search stops at the first such layer and skips layers that are not images. A project
    // without a layers model counts as having none.
    if (const LayersListModel* layers = project->layersModel())
        for (int row = 0; row < layers->layerCount() && !commercialImagery; ++row)
            if (const auto* image = qobject_cast<const ImageLayer*>(layers->itemAt(row)))
                commercialImagery = image->isMaxarSatelliteLayer();
    if (!commercialImagery) {
        exportCurrentProject(destFolder);
        return;
    }
    // The export goes on only once the user accepts the imagery's usage terms.
    auto* overlay = qobject_cast<OverlayController*>(project->dependencies().overlayController);
    // Without an overlay the terms cannot be shown, so the export does not start.
    if (!overlay)
        return;
    QPointer<ProjectsIOControllerBase> self(this);
    overlay->showUsageTerms([self, destFolder] {
        if (self)
            self->exportCurrentProject(destFolder);
    });
}

// Looks the current project up again instead of receiving it, because the terms may be accepted
// later: what is exported is the project open at that moment.
void ProjectsIOControllerBase::exportCurrentProject(const QUrl& destFolder)
{
    const auto current = ProjectService::instance()->currentProject();
    const auto storage = current ? StorageProvider::storage() : nullptr;
    const auto project = storage ? storage->project(QUuid(current->id())) : nullptr;
    if (!project)
        return;
    ProjectsIOModel::GroupEntries unused;
    const QVariantHash description = ProjectsIOModel::describeProject(*project, unused);
    // Changes the controller's own setting, not just this export: the choice stays off afterwards,
    // and listeners are told if it was on.
    setExcludeData(false);
    CORV_LOG(corv::log::Notice) << "ProjectsIOControllerBase: Exporting current project in "
                                << destFolder.toLocalFile().toStdString();
    exportProjects(QVariantList{description}, destFolder);
}

void ProjectsIOControllerBase::sortProjects(int column, bool ascending)
{
    m_model->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Emitted after the sort, so listeners read the rows in their new order.
    emit projectsModelChanged();
}

} // namespace projectsIO
