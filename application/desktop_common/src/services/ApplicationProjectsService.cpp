#include "services/ApplicationProjectsService.h"

#include "common/Product.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "dashboard/Dashboard.h"
#include "core/BusyStateController.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "kwimage/ImageProvider.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MultiStateBackend.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectImportService.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/services/project/ProjectService.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "export/logs/LogFileExport.h"
#include "export/project/ProjectExport.h"
#include "migration/MigrationService.h"
#include "qtgenerics/services/BackgroundService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "services/ApplicationPageService.h"
#include "shell/UIApplication.h"

#include <QDateTime>
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace application::services {

namespace {

constexpr const char* kLog = "ApplicationProjectsService: ";

const char* defaultNamePattern()
{
    return Product::isDornal() ? QT_TRANSLATE_NOOP("privateScope", "Unnamed map %1")
                               : QT_TRANSLATE_NOOP("privateScope", "Unnamed project %1");
}

// Whether the name is one a new project gets ("Unnamed project 3"): the user never named it.
bool hasDefaultName(const QString& name)
{
    const QStringList parts = QCoreApplication::translate("privateScope", defaultNamePattern()).split(QStringLiteral("%1"));
    if (parts.size() != 2)
        return false;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(parts[0].simplified()) + QStringLiteral("\\s*[0-9]+\\s*") +
        QRegularExpression::escape(parts[1].simplified())));
    return pattern.match(name.simplified()).hasMatch();
}

// A project that holds nothing the user made or typed: no layer, no boundary, no description
// and the name it was given. A new project left without photos, or whose only run was stopped,
// is one; kept on close, it stayed on the dashboard as an empty "Unnamed project" card.
bool holdsNothing(Project& project)
{
    if (project.isProcessing() || !project.statistics() || project.statistics()->numLayersAndBoundaries() != 0
        || !project.description().trimmed().isEmpty() || !hasDefaultName(project.name()))
        return false;
    // The stored record counts too: a layer or boundary whose file is missing or damaged (a drive
    // not mounted) is not loaded, and a farm, client, company or crop is the user's choice; such a
    // project is never taken for an empty one.
    const data::storage::Project& record = project.projectData()->record();
    if (!record.layers().isEmpty() || !record.boundary().isNull() || !record.farmId().isNull()
        || !record.clientId().isNull() || !record.companyId().isNull() || !record.cropTypeId().isNull()
        || !record.cropVarietyId().isNull())
        return false;
    // A first boundary being drawn, or a tool at work, is the user's: the close asks as it does.
    const BoundaryBackend* boundaries = project.boundaryBackend();
    return !(boundaries && (boundaries->editingBoundaryGeometry() || boundaries->editingBoundaryContent()))
           && !project.activeMultiStateBackend();
}

} // namespace

// "Unnamed project 0", "Unnamed project 1", …: the first number no stored name uses (ignoring
// case), so a freed number is used again.
QString ApplicationProjectsService::defaultProjectName()
{
    QSet<QString> taken;
    if (auto storage = StorageProvider::storage(); storage && storage->isOpen())
        for (const auto& project : storage->projects())
            if (project)
                taken.insert(project->name().toLower());
    for (quint32 i = 0; i < 4294967295u; ++i) {
        const QString candidate = QCoreApplication::translate("privateScope", defaultNamePattern()).arg(i);
        if (!taken.contains(candidate.toLower()))
            return candidate.simplified();
    }
    return {};
}

ApplicationProjectsService::ApplicationProjectsService(UIApplication* application, Dashboard* dashboard,
                                                       BusyStateController* busy, OverlayController* overlay,
                                                       ApplicationPageService* pages,
                                                       std::shared_ptr<migration::services::MigrationService> migration)
    : m_application(application), m_dashboard(dashboard), m_busy(busy), m_overlay(overlay), m_pages(pages),
      m_migration(std::move(migration))
{
    if (application)
        connect(this, &ApplicationProjectsService::triggerQuitApplication, application, [application] {
            application->quitApplication();
        });
}

ApplicationProjectsService::~ApplicationProjectsService()
{
    ProjectService::instance()->unloadCurrentProject();
}

std::shared_ptr<Project> ApplicationProjectsService::currentProject() const
{
    return ProjectService::instance()->currentProject();
}

ProjectDependencies ApplicationProjectsService::dependencies() const
{
    ProjectDependencies deps;
    deps.overlayController = m_overlay;
    deps.busyStateController = m_busy;
    if (m_application) {
        deps.applicationObjectA = m_application->localizationService();
        deps.applicationObjectB = &m_application->configuration();
        deps.applicationObjectC = m_application->qmlEngine();
    }
    return deps;
}

QString projectFolder(const QUuid& id)
{
    return ApplicationPaths::projectsDataPath() + data::storage::uuidToString(id) + QLatin1Char('/');
}

void ApplicationProjectsService::exportProject(const QString& projectId, const QUrl& destinationPath)
{
    QObject* context = currentProject().get();
    projectExporter::exportProject(projectId, destinationPath, context ? context : this, m_busy, {});
}

bool ApplicationProjectsService::createEmptyProject(application::ProjectGroupType groupType, const QString& groupValue)
{
    return createEmptyProjectWithId(QUuid::createUuid(), groupType, groupValue);
}

bool ApplicationProjectsService::createEmptyProjectWithId(const QUuid& id, application::ProjectGroupType groupType,
                                                          const QString& groupValue)
{
    // m_lastError is the reason a headless run prints when it ends with code 1 (a refused creation
    // must not end the run as a success).
    // Without an open storage the project could be neither named (the stored names are read) nor
    // stored: the calls below would read through a null storage.
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        m_lastError = QStringLiteral("the project cannot be created: no storage is open");
        return false;
    }
    // Refused as a second load is: the load in progress makes its own project current when it
    // ends, over the one made here, and two projects would have been opened at once.
    if (isLoading()) {
        m_lastError = QStringLiteral("the project cannot be created while another project is loading");
        return false;
    }
    // A taken id would overwrite the stored project of that id, and its data folder with it.
    if (id.isNull() || storage->project(id)) {
        m_lastError = QStringLiteral("the project cannot be created: its id is null or taken");
        return false;
    }
    // A storage folder that is gone (an unplugged drive, a removed share) is said so.
    if (!QDir().mkpath(ApplicationPaths::projectLocation())) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::STORAGE_FOLDER_NOT_FOUND);
        m_lastError = QStringLiteral("the project cannot be created: the storage folder %1 cannot be made")
                          .arg(ApplicationPaths::projectLocation());
        return false;
    }
    // The project's own folder, made before the record names it: its log and layer files go there.
    const QString folder = projectFolder(id);
    if (!QDir().mkpath(ApplicationPaths::projectDataPath(folder))) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::STORAGE_FOLDER_NOT_FOUND);
        m_lastError = QStringLiteral("the project cannot be created: cannot make the folder %1").arg(folder);
        return false;
    }
    ProjectService::instance()->unloadCurrentProject();
    std::unique_ptr<Project> project = Project::createEmptyProject(id, defaultProjectName(), dependencies());
    // Stored at once: a project never stored is missing from the dashboard after a crash or a kill,
    // with its files left behind in its folder; a refused store leaves no folder.
    if (!project->storeProject()) {
        project.reset();
        QDir(folder).removeRecursively();
        // The new project's log was opened in the folder just removed: its lines go back to the
        // application log, or they would be written nowhere.
        LoggingService::resumeApplicationLogging(QStringLiteral("Project creation failed"));
        m_lastError = QStringLiteral("the project cannot be created: the storage refused it");
        return false;
    }
    ProjectService::instance()->setCurrentProject(std::move(project));
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_CREATED,
                                     {{MixpanelProperty::PROJECT_ID, data::storage::uuidToString(id)},
                                      {MixpanelProperty::PROJECT_CREATED_EMPTY, !Product::isDornal()},
                                      {MixpanelProperty::PROJECT_CREATED_IMPORT_IMAGE, false},
                                      {MixpanelProperty::PROJECT_CREATED_IMPORT_GEOTIFF, false},
                                      {MixpanelProperty::LOW_DISK_SPACE_WARNED_GEOTIFF_IMPORT, false},
                                      {MixpanelProperty::NEEDED_DISK_SPACE_GEOTIFF_IMPORT, 0}});
    if (!Product::isDornal())
        MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CREATED);
    if (const auto current = currentProject()) {
        onProjectOpened(*current);
        // A new project opens on the import workspace.
        current->setProjectState(application::ProjectState::IMPORT);
        // Made in a group section of the dashboard: the project joins that group when it exists.
        const auto kind = groupType;
        const QUuid group = kind == application::ProjectGroupType::NONE || groupValue.isEmpty()
                                ? QUuid()
                                : helpers::projectGroups::projectGroupIdByName(kind, groupValue);
        if (!group.isNull() && current->projectData()) {
            data::storage::Project& record = current->projectData()->record();
            switch (kind) {
            case application::ProjectGroupType::FARM: record.setFarmId(group); break;
            case application::ProjectGroupType::CLIENT: record.setClientId(group); break;
            case application::ProjectGroupType::COMPANY: record.setCompanyId(group); break;
            case application::ProjectGroupType::CROP_TYPE: record.setCropTypeId(group); break;
            case application::ProjectGroupType::CROP_VARIETY: record.setCropVarietyId(group); break;
            default: break;
            }
            current->storeProject();
        }
    }
    return true;
}

bool ApplicationProjectsService::isLoading() const
{
    if (!loadingMutex.tryLock())
        return true;
    loadingMutex.unlock();
    return false;
}

void ApplicationProjectsService::releaseLoadingLock()
{
    // Whether or not it is held, it is free afterwards.
    loadingMutex.tryLock();
    loadingMutex.unlock();
}

void ApplicationProjectsService::loadDBProject(const QString& projectId, application::ProjectState startingState)
{
    if (isLoading()) {
        CORV_LOG(corv::log::Warning) << QString(QStringLiteral("Ignoring a request to load a project '") + projectId
                                                + QStringLiteral("' while an other project is already loading")).toStdString();
        return;
    }
    auto storage = StorageProvider::storage();
    const QUuid id(projectId);
    if (!storage || !storage->isOpen() || id.isNull() || !storage->project(id)) {
        m_lastError = QStringLiteral("the project %1 is not in the storage").arg(projectId);
        qWarning().noquote() << kLog + m_lastError;
        LoggingService::resumeApplicationLogging(QStringLiteral("Project loading failed"));
        return;
    }
    loadingMutex.tryLock();
    if (m_busy) {
        m_loadingBusy = m_busy->createHandle();
        m_loadingBusy->setBusyState(BusyStateController::BLOCKED);
    }
    // The project open before is closed first (one project at a time, its close steps run): its
    // page would show nothing, so the dashboard is shown meanwhile. Otherwise the page stays as it
    // is, and a load that fails leaves the user where they were.
    const bool closedOpenProject = currentProject() != nullptr;
    ProjectService::instance()->unloadCurrentProject();
    if (m_pages && closedOpenProject)
        m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
    ProjectService::instance()->loadProject(projectId, startingState, dependencies(), this, [this] { onLoadFinished(); });
}

void ApplicationProjectsService::onLoadFinished()
{
    if (const auto project = currentProject()) {
        onProjectOpened(*project);
        // The first layer whose data is at hand is shown, the map centred on it.
        if (LayersListModel* layers = project->layersModel()) {
            const QList<AbstractLayer*> available = layers->availableLayers();
            if (!available.isEmpty())
                project->selectAndCenterLayer(available.first()->id());
        }
    } else {
        LoggingService::resumeApplicationLogging(QStringLiteral("Project loading failed"));
    }
    releaseLoadingLock();
    m_loadingBusy.reset();
}

void ApplicationProjectsService::onProjectOpened(Project& project)
{
    // Every usage event from now on names the open project.
    MixpanelEventsHelper::setCommonEventProperty(application::mixpanel::MixpanelEventType::NONE,
                                                 {application::mixpanel::MixpanelProperty::PROJECT_ID, project.id()});
    connect(&project, &Project::onStoreProjectFailed, this, [this] {
        if (const auto open = currentProject())
            NotificationService::showNotificationWithArgument(notification::Code::FAILED_SAVE_PROJECT, open->name());
    });
    connect(&project, &Project::onStoreBoundaryFailed, this, [](const QString& name) {
        NotificationService::showNotificationWithArgument(notification::Code::FAILED_SAVE_BOUNDARY, name);
    });
    connect(&project, &Project::onStoreLayerFaield, this, [](const QString& name) {
        NotificationService::showNotificationWithArgument(notification::Code::FAILED_SAVE_LAYER, name);
    });
    connect(&project, &Project::onLayerRemoveFromStorageFailed, this, [](const QString& name) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_ITEM, name);
    });
    // A project whose processing failed beyond repair asks to go (queued: it is deleted then).
    connect(&project, &Project::triggerDeleteProject, this, [this](bool exportLogs) { deleteCurrentProject(exportLogs); },
            Qt::QueuedConnection);
    if (m_application && m_application->imageProvider())
        m_application->imageProvider()->setImageManager(project.imageManager());
    if (m_pages)
        m_pages->setCurrentPage(application::ApplicationPage::PROJECT);
}

void ApplicationProjectsService::closeCurrentProject()
{
    if (!currentProject())
        return;
    ProjectService::instance()->unloadCurrentProject();
    if (m_pages)
        m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
}

void ApplicationProjectsService::askCloseCurrentProject(application::ProjectCloseMode closeMode, bool askForConfirmation)
{
    const auto project = currentProject();
    if (!project) {
        emit triggerQuitApplication();
        return;
    }
    const bool quitAfter = closeMode == application::ProjectCloseMode::PROJECT_AND_APPLICATION;
    // The Dornal edition discards an empty project, or one still processing, on close; the others
    // discard one that holds nothing of the user's when it is closed back to the dashboard.
    const bool discard = Product::isDornal()
                             ? (project->statistics() && project->statistics()->numLayers() == 0) || project->isProcessing()
                             : !quitAfter && holdsNothing(*project);
    auto closeAction = [this, discard, quitAfter] {
        if (discard) {
            deleteCurrentProject(false);
        } else {
            ProjectService::instance()->unloadCurrentProject();
            if (!quitAfter && m_pages)
                m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
        }
        if (quitAfter)
            emit triggerQuitApplication();
    };
    if (!askForConfirmation) {
        closeAction();
        return;
    }
    askForClosing(std::move(closeAction), discard);
}

void ApplicationProjectsService::askForClosing(std::function<void()> closeAction, bool discardProject)
{
    const auto project = currentProject();
    if (discardProject || !project) {
        closeAction();
        return;
    }
    auto onYes = [closeAction](notification::Option option) {
        if (option == notification::YES)
            closeAction();
    };
    if (project->isProcessing()) {
        NotificationData question =
            NotificationService::composeNotification(notification::Type::QUESTION, notification::Code::CONFIRM_CANCEL_PROCESSING, 0);
        question.optionCallbacks[notification::YES] = closeAction;
        NotificationService::publish(question);
        return;
    }
    if (AnnotationBackend* annotations = project->annotationBackend(); annotations && annotations->editingAnnotation()) {
        annotations->askForCancel(onYes);
        return;
    }
    if (BoundaryBackend* boundaries = project->boundaryBackend();
        boundaries && (boundaries->editingBoundaryGeometry() || boundaries->editingBoundaryContent())) {
        boundaries->askForCancel(onYes);
        return;
    }
    if (MultiStateBackend* tool = project->activeBackend()) {
        // The tool asks itself when it has work to lose; the project closes only on its yes.
        if (tool->confirmDiscardOnClose([closeAction](bool close) {
                if (close)
                    closeAction();
            }))
            return;
    }
    closeAction();
}

void ApplicationProjectsService::deleteCurrentProject(bool exportLogs)
{
    const auto project = currentProject();
    if (!project)
        return;
    const QString id = project->id();
    const QString name = project->name();
    ProjectService::instance()->unloadCurrentProject();
    if (exportLogs)
        askLogExportLocationAndDeleteProject(id, name);
    else
        deleteProject(id, name);
    if (m_pages)
        m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
}

void ApplicationProjectsService::askLogExportLocationAndDeleteProject(const QString& projectId, const QString& name)
{
    // Without an overlay there is no folder dialog to ask with: the project goes without its logs.
    if (!m_overlay) {
        deleteProject(projectId, name);
        return;
    }
    QPointer<ApplicationProjectsService> self(this);
    m_overlay->showFileDialog(
        [self, projectId, name](const QUrl& folder) {
            if (!self)
                return;
            logFileExporter::exportLogs(projectId, name, folder, self->m_busy, [self, projectId, name] {
                if (self)
                    self->deleteProject(projectId, name);
            });
        },
        [self, projectId, name] {
            if (self)
                self->deleteProject(projectId, name);
        });
}

bool ApplicationProjectsService::exitCurrentMode()
{
    const auto project = currentProject();
    if (!project)
        return false;
    if (AnnotationBackend* annotations = project->annotationBackend(); annotations && annotations->exitCurrentState())
        return true;
    if (BoundaryBackend* boundaries = project->boundaryBackend(); boundaries && boundaries->exitCurrentState())
        return true;
    if (MultiStateBackend* tool = project->activeBackend(); tool && tool->exitCurrentState())
        return true;
    const application::ProjectState state = project->projectState();
    if (state == application::ProjectState::INDEX_CALCULATOR && m_busy && m_busy->isBusy())
        return true;
    if (state == application::ProjectState::DEFAULT ||
        (Product::isDornal() && state == application::ProjectState::IMPORT)) {
        askCloseCurrentProject(application::ProjectCloseMode::PROJECT_ONLY, true);
        return false;
    }
    project->goToNextProjectState();
    return true;
}

bool ApplicationProjectsService::renameProject(const QString& id, const QString& oldName, const QString& newName)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    if (oldName == newName || id.isEmpty())
        return false;
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_RENAMED,
                                     {{MixpanelProperty::PROJECT_ID, id}, {MixpanelProperty::RESULT, QString()}});
    if (const auto open = currentProject()) {
        // The open project holds its own record: it takes the name and stores itself.
        open->setName(newName);
    } else {
        auto storage = StorageProvider::storage();
        const QUuid uuid(id);
        auto project = storage && storage->isOpen() && !uuid.isNull() ? storage->project(uuid) : nullptr;
        if (project) {
            project->setName(newName);
            project->setModificationDate(QDateTime::currentDateTimeUtc());
        }
        if (!project || !storage->saveProject(*project)) {
            MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_RENAMED, MixpanelProperty::RESULT,
                                                   QStringLiteral("FAILED"));
            MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_RENAMED);
            NotificationData failed = NotificationService::notificationWithArgument(
                notification::Type::ERROR, notification::Code::PROJECT_RENAME_FAILED, oldName);
            failed.message.replace(QStringLiteral("%2"), NotificationService::escapedArgument(newName));
            NotificationService::publish(failed);
            return false;
        }
    }
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_RENAMED, MixpanelProperty::RESULT,
                                           QStringLiteral("SUCCEEDED"));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_RENAMED);
    if (m_dashboard && m_dashboard->dashboardBackend())
        m_dashboard->dashboardBackend()->renameProject(id, newName);
    return true;
}

bool ApplicationProjectsService::setProjectDescription(const QString& projectId, const QString& oldDescription,
                                                       const QString& newDescription)
{
    if (oldDescription == newDescription || projectId.isEmpty())
        return false;
    if (const auto open = currentProject()) {
        // The open project holds its own record and stores itself.
        open->setDescription(newDescription);
    } else {
        auto storage = StorageProvider::storage();
        const QUuid id(projectId);
        auto project = storage && storage->isOpen() && !id.isNull() ? storage->project(id) : nullptr;
        if (project) {
            project->setDescription(newDescription);
            project->setModificationDate(QDateTime::currentDateTimeUtc());
        }
        if (!project || !storage->saveProject(*project)) {
            NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                              notification::Code::PROJECT_SET_DESCRIPTION_FAILED, newDescription);
            return false;
        }
    }
    if (m_dashboard && m_dashboard->dashboardBackend())
        m_dashboard->dashboardBackend()->setProjectDescription(projectId, newDescription);
    return true;
}

void ApplicationProjectsService::askDeleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name)
{
    NotificationData question = NotificationService::notificationWithArgument(
        notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_PROJECT, name);
    question.optionCallbacks[notification::YES] = [this, target = projectIdOrLegacyProjectFilePath, name] {
        deleteProject(target, name);
    };
    NotificationService::publish(question);
}

QString ApplicationProjectsService::uniqueProjectNameFor(const QString& baseName)
{
    QSet<QString> names;
    if (auto storage = StorageProvider::storage(); storage && storage->isOpen())
        for (const auto& project : storage->projects())
            if (project)
                names.insert(project->name());
    return helpers::uniqueName(names, baseName, false);
}

bool ApplicationProjectsService::projectNameExists(const QString& name, const QString& projectId) const
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return false;
    const QUuid except = projectId.isEmpty() ? QUuid() : QUuid(projectId);
    const QString wanted = name.toLower();
    for (const auto& project : storage->projects())
        if (project && (except.isNull() || project->uuid() != except) && project->name().toLower() == wanted)
            return true;
    return false;
}

void ApplicationProjectsService::deleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name)
{
    CORV_LOG(corv::log::Debug) << "Store: Deleting project " << name.toStdString() << " from database and disk.";
    const QUuid id = QUuid::fromString(projectIdOrLegacyProjectFilePath);
    auto storage = StorageProvider::storage();
    const auto removeEntry = [this, &projectIdOrLegacyProjectFilePath] {
        if (m_dashboard && m_dashboard->dashboardBackend())
            m_dashboard->dashboardBackend()->removeProject(projectIdOrLegacyProjectFilePath);
    };
    if (id.isNull()) {
        if (fileService::isProjectFile(projectIdOrLegacyProjectFilePath)
            && !deleteLegacyProject(projectIdOrLegacyProjectFilePath, name))
            return;  // the folder stays, and so does its entry
        removeEntry();
        return;
    }
    if (!storage || !storage->isOpen() || !storage->project(id)) {
        removeEntry();
        return;
    }
    if (const auto open = currentProject(); open && QUuid(open->id()) == id)
        closeCurrentProject();
    // The project's layers, boundaries, attachments, logs and snapshot go with it (files another
    // project still uses stay).
    QStringList notDeleted;
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_DELETED,
                                     {{MixpanelProperty::PROJECT_ID, projectIdOrLegacyProjectFilePath},
                                      {MixpanelProperty::RESULT, QString()}});
    ProjectService::deleteProject(data::storage::uuidToString(id), name, ApplicationPaths::projectLocation(), notDeleted);
    if (!storage->project(id))
        QDir(projectFolder(id)).removeRecursively();
    if (!notDeleted.isEmpty())
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT_FILES,
                                                          notDeleted.join(QLatin1Char('\n')));
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_DELETED, MixpanelProperty::RESULT,
                                           notDeleted.isEmpty() ? QStringLiteral("SUCCESS") : QStringLiteral("INCOMPLETE"));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_DELETED);
    removeEntry();
}

bool ApplicationProjectsService::deleteLegacyProject(const QString& projectFilePath, const QString& name)
{
    const QString suffix = Product::instance() ? Product::instance()->projectFileSuffix() : QStringLiteral(".kwf");
    // Only the project's own folder is removed: a project file lying among other data (a home
    // folder, a download folder) would take all of it with it.
    if (!ProjectImportService::isProjectsOwnFolder(projectFilePath, suffix)
        || !QDir(QFileInfo(projectFilePath).absolutePath()).removeRecursively()) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, name);
        return false;
    }
    return true;
}

void ApplicationProjectsService::loadLegacyProject(const QString& filePath)
{
    if (!QFileInfo(filePath).isFile()) {
        CORV_LOG(corv::log::Error) << "can't import/migrate project file that doesn't exist: " << filePath.toStdString();
        return;
    }
    if (!loadingMutex.tryLock()) {
        CORV_LOG(corv::log::Warning) << "Ignoring a request to load a project '" << filePath.toStdString()
                                     << "' while an other project is already loading";
        return;
    }
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        CORV_LOG(corv::log::Error) << kLog << "no storage is open to import " << filePath.toStdString();
        releaseLoadingLock();
        return;
    }
    const QString name = uniqueProjectNameFor(QFileInfo(filePath).completeBaseName());
    if (ProjectService::hasProjectNamed(name)) {
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::PROJECT_ALREADY_EXISTS_WILL_NOT_BE_IMPORTED, name);
        releaseLoadingLock();
        return;
    }
    NotificationData question = NotificationService::notificationWithArgument(
        notification::Type::QUESTION, notification::Code::CONFIRM_PROJECT_FILE_IMPORT, name);
    const QString product = Product::instance() ? Product::instance()->uiApplicationName() : QString();
    question.message.replace(QStringLiteral("%2"), NotificationService::escapedArgument(product));
    const QString path = QFileInfo(filePath).absoluteFilePath();
    // The loading lock stays held from here to the end of the import, or to CANCEL.
    auto start = [this, name, path](ProjectImportService::ImportMode mode) {
        QTimer::singleShot(100, this, [this, name, path, mode] { importLegacyProject(name, path, mode); });
    };
    question.optionCallbacks[notification::YES] = [start] { start(ProjectImportService::ImportMode::COPY); };
    question.optionCallbacks[notification::YES_TO_ALL] = [start] { start(ProjectImportService::ImportMode::MOVE); };
    question.optionCallbacks[notification::CANCEL] = [this] { releaseLoadingLock(); };
    NotificationService::publish(question);
}

void ApplicationProjectsService::importLegacyProject(const QString& name, const QString& filePath,
                                                     ProjectImportService::ImportMode mode)
{
    const QString projectId = data::storage::uuidToString(QUuid::createUuid());
    std::shared_ptr<BusyStateHandle> busy = m_busy ? m_busy->createHandle() : nullptr;
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    const QString location = ApplicationPaths::projectLocation();
    qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [location, name, projectId, filePath, mode] {
            ProjectImportService import(location, name, projectId, mode,
                                        &fileService::copyFile);
            auto status = import.importLocalProject(filePath, true);
            if (status == ProjectImportService::ProjectImportStatus::SUCCESS && !ProjectImportService::convertLegacyAnnotationFiles()) {
                CORV_LOG(corv::log::Error) << "Importing of annotations' file format to GeoJSON failed.";
                status = ProjectImportService::ProjectImportStatus::FAILED;
            }
            return int(status);
        },
        [this, busy, name, projectId](int status) {
            onLegacyImportFinished(static_cast<ProjectImportService::ProjectImportStatus>(status), name, projectId);
            if (busy)
                busy->setBusyState(BusyStateController::IDLE);
        });
}

void ApplicationProjectsService::onLegacyImportFinished(ProjectImportService::ProjectImportStatus status,
                                                        const QString& name, const QString& projectId)
{
    using Status = ProjectImportService::ProjectImportStatus;
    releaseLoadingLock();
    switch (status) {
    case Status::SUCCESS: {
        // The imported project opens after its data migrations, whatever their outcome.
        if (m_migration) {
            connect(m_migration.get(), &migration::services::MigrationService::finished, this,
                    [this, projectId](QUuid, bool) { loadDBProject(projectId); }, Qt::SingleShotConnection);
            m_migration->migrateProject(QUuid(projectId));
        } else {
            loadDBProject(projectId);
        }
        break;
    }
    case Status::NOT_ENOUGH_DISK_SPACE:
        CORV_LOG(corv::log::Error) << "Not enough empty space to perform project import or migration.";
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION, name);
        break;
    case Status::PROJECT_GROUPS_MIGRATION_FAILED:
        CORV_LOG(corv::log::Warning) << "Failed to migrate one or more of the project groups to storage format.";
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_MIGRATING_PROJECT_GROUPS);
        break;
    case Status::FAILED:
        CORV_LOG(corv::log::Error) << "Failed to import or migrate project.";
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::FAILED_PROJECT_IMPORT_OR_MIGRATION, name);
        break;
    case Status::CANCELED:
        CORV_LOG(corv::log::Warning) << "Migration has been canceled!";
        break;
    }
}

} // namespace application::services
