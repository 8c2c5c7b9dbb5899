#include "services/ApplicationProjectsService.h"

#include "common/Product.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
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
#include "kwproject/services/project/ProjectImportService.h"
#include "kwproject/services/project/ProjectService.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "migration/MigrationService.h"
#include "qtgenerics/services/BackgroundService.h"
#include "services/ApplicationPageService.h"
#include "shell/UIApplication.h"

#include <QDateTime>
#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace application::services {

namespace {

constexpr const char* kLog = "ApplicationProjectsService: ";

QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// True when `inner` is `outer` or lies inside it.
bool isSameOrInside(const QString& inner, const QString& outer)
{
    if (outer.isEmpty())
        return false;
    const QString a = cleanAbsolute(inner);
    const QString b = cleanAbsolute(outer);
    return a == b || a.startsWith(b.endsWith('/') ? b : b + '/');
}

QString uniqueProjectName(const std::vector<std::shared_ptr<data::storage::Project>>& projects)
{
    const QString base = QStringLiteral("New project");
    auto taken = [&](const QString& name) {
        return std::any_of(projects.begin(), projects.end(), [&](const auto& p) { return p && p->name() == name; });
    };
    if (!taken(base))
        return base;
    for (int i = 2;; ++i)
        if (const QString name = QStringLiteral("%1 %2").arg(base).arg(i); !taken(name))
            return name;
}

} // namespace

ApplicationProjectsService::ApplicationProjectsService(UIApplication* application, BusyStateController* busy,
                                                       ApplicationPageService* pages)
    : m_application(application), m_busy(busy), m_pages(pages)
{
    connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this,
            &ApplicationProjectsService::currentProjectChanged);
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

QString ApplicationProjectsService::projectFolder(const QUuid& id)
{
    return ApplicationPaths::projectsDataPath() + data::storage::uuidToString(id) + QLatin1Char('/');
}

QObject* ApplicationProjectsService::currentProjectObject() const { return currentProject().get(); }

QString ApplicationProjectsService::currentProjectName() const
{
    const auto project = currentProject();
    return project ? project->name() : QString();
}

QVariantList ApplicationProjectsService::projects() const
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return {};
    auto stored = storage->projects();
    std::sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return a->modificationDate() > b->modificationDate();
    });
    QVariantList list;
    for (const auto& project : stored)
        list.append(QVariantMap{{"id", data::storage::uuidToString(project->uuid())},
                                {"name", project->name()},
                                {"modified", project->modificationDate()}});
    return list;
}

bool ApplicationProjectsService::createEmptyProject(int groupType, const QString& groupValue)
{
    Q_UNUSED(groupType);
    Q_UNUSED(groupValue);
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        m_lastError = QStringLiteral("the project cannot be created: no storage is open");
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    if (m_loading) {
        m_lastError = QStringLiteral("the project cannot be created while another project is loading");
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    const QUuid id = QUuid::createUuid();
    const QString folder = projectFolder(id);
    if (!QDir().mkpath(ApplicationPaths::projectDataPath(folder))) {
        m_lastError = QStringLiteral("the project cannot be created: cannot make the folder %1").arg(folder);
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    ProjectService::instance()->unloadCurrentProject();
    std::unique_ptr<Project> project = Project::createEmptyProject(id, uniqueProjectName(storage->projects()), dependencies());
    if (!project->storeProject()) {
        project.reset();
        QDir(folder).removeRecursively();
        LoggingService::resumeApplicationLogging(QStringLiteral("Project creation failed"));
        m_lastError = QStringLiteral("the project cannot be created: the storage refused it");
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("created project ") + data::storage::uuidToString(id)).toStdString();
    emit projectsChanged();
    ProjectService::instance()->setCurrentProject(std::move(project));
    if (const auto current = currentProject()) {
        onProjectOpened(*current);
        // A new project opens on the import workspace.
        current->setProjectState(application::ProjectState::IMPORT);
    }
    return true;
}

bool ApplicationProjectsService::loadDBProject(const QString& projectId, application::ProjectState startingState)
{
    if (m_loading) {
        CORV_LOG(corv::log::Warning) << QString(QStringLiteral("Ignoring a request to load a project '") + projectId
                                                + QStringLiteral("' while an other project is already loading")).toStdString();
        return false;
    }
    auto storage = StorageProvider::storage();
    const QUuid id(projectId);
    if (!storage || !storage->isOpen() || id.isNull() || !storage->project(id)) {
        m_lastError = QStringLiteral("the project %1 is not in the storage").arg(projectId);
        qWarning().noquote() << kLog + m_lastError;
        LoggingService::resumeApplicationLogging(QStringLiteral("Project loading failed"));
        return false;
    }
    m_loading = true;
    if (m_busy) {
        m_loadingBusy = m_busy->createHandle();
        m_loadingBusy->setBusyState(BusyStateController::BLOCKED);
    }
    // The project open before is closed first: one project at a time.
    ProjectService::instance()->unloadCurrentProject();
    if (m_pages)
        m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
    ProjectService::instance()->loadProject(projectId, startingState, dependencies(), this, [this] { onLoadFinished(); });
    return true;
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
    m_loading = false;
    m_loadingBusy.reset();
}

void ApplicationProjectsService::onProjectOpened(Project& project)
{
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
    if (m_application && m_application->defaultImageProvider())
        m_application->defaultImageProvider()->setImageManager(project.imageManager());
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
    // Only the Dornal edition discards an empty project, or one still processing, on close.
    const bool discard = Product::isDornal() &&
                         ((project->statistics() && project->statistics()->numLayers() == 0) || project->isProcessing());
    const bool quitAfter = closeMode == application::ProjectCloseMode::PROJECT_AND_APPLICATION;
    auto closeAction = [this, discard, quitAfter] {
        if (discard) {
            deleteCurrentProject();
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
    if (MultiStateBackend* tool = project->activeMultiStateBackend()) {
        // The tool asks itself when it has work to lose; the project closes only on its yes.
        if (tool->confirmDiscardOnClose([closeAction](bool close) {
                if (close)
                    closeAction();
            }))
            return;
    }
    closeAction();
}

void ApplicationProjectsService::deleteCurrentProject()
{
    const auto project = currentProject();
    if (!project)
        return;
    const QString id = project->id();
    ProjectService::instance()->unloadCurrentProject();
    deleteProject(id);
    if (m_pages)
        m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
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
    if (MultiStateBackend* tool = project->activeMultiStateBackend(); tool && tool->exitCurrentState())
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

bool ApplicationProjectsService::renameProject(const QString& projectId, const QString& name)
{
    auto storage = StorageProvider::storage();
    const QString trimmed = name.trimmed();
    auto project = storage && storage->isOpen() ? storage->project(QUuid(projectId)) : nullptr;
    if (!project || trimmed.isEmpty())
        return false;
    // The open project holds its own record: it takes the name and stores itself.
    if (const auto open = currentProject(); open && QUuid(open->id()) == project->uuid()) {
        open->setName(trimmed);
        emit currentProjectChanged();
        emit projectsChanged();
        return true;
    }
    project->setName(trimmed);
    project->setModificationDate(QDateTime::currentDateTimeUtc());
    if (!storage->saveProject(*project))
        return false;
    emit projectsChanged();
    return true;
}

bool ApplicationProjectsService::deleteProject(const QString& projectId)
{
    auto storage = StorageProvider::storage();
    const QUuid id(projectId);
    if (!storage || !storage->isOpen() || id.isNull() || !storage->project(id)) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, projectId);
        return false;
    }
    if (const auto open = currentProject(); open && QUuid(open->id()) == id)
        closeCurrentProject();
    // The project's layers, boundaries, attachments, logs and snapshot go with it (files another
    // project still uses stay).
    const QString name = storage->project(id)->name();
    QStringList notDeleted;
    ProjectService::deleteProject(data::storage::uuidToString(id), name, ApplicationPaths::projectLocation(), notDeleted);
    if (storage->project(id))
        return false;  // the service has told the user
    QDir(projectFolder(id)).removeRecursively();
    if (!notDeleted.isEmpty())
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT_FILES,
                                                          notDeleted.join(QLatin1Char('\n')));
    emit projectsChanged();
    return true;
}

bool ApplicationProjectsService::isDeletableLegacyProjectFolder(const QString& projectFilePath, const QString& projectFileSuffix)
{
    const QFileInfo file(projectFilePath);
    if (!file.isFile() || !projectFilePath.endsWith(projectFileSuffix))
        return false;
    const QString folder = cleanAbsolute(file.absolutePath());
    const QDir dir(folder);
    if (dir.isRoot())
        return false;
    const QStringList protectedFolders = {QDir::homePath(), QDir::rootPath(), ApplicationPaths::projectLocation(),
                                          ApplicationPaths::projectsDataPath(), ApplicationPaths::applicationDataRoot(),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)};
    for (const QString& guarded : protectedFolders)
        if (!guarded.isEmpty() && isSameOrInside(guarded, folder))
            return false;  // the folder is, or holds, a folder that is not the project's own
    // Another project file beside this one: the folder is shared, not the project's own.
    const QStringList projectFiles = dir.entryList({QLatin1Char('*') + projectFileSuffix}, QDir::Files | QDir::Hidden);
    return projectFiles.size() == 1;
}

bool ApplicationProjectsService::deleteLegacyProject(const QString& projectFilePath)
{
    const QString suffix = Product::instance() ? Product::instance()->projectFileSuffix() : QStringLiteral(".kwf");
    if (!isDeletableLegacyProjectFolder(projectFilePath, suffix)) {
        qWarning().noquote() << kLog + QStringLiteral("not deleting the folder of ") + projectFilePath
                                  + QStringLiteral(": it is not the project's own folder");
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, QFileInfo(projectFilePath).fileName());
        return false;
    }
    const QString folder = QFileInfo(projectFilePath).absolutePath();
    if (!QDir(folder).removeRecursively()) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, QFileInfo(projectFilePath).fileName());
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
    if (m_loading) {
        CORV_LOG(corv::log::Warning) << "Ignoring a request to load a project '" << filePath.toStdString()
                                     << "' while an other project is already loading";
        return;
    }
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        CORV_LOG(corv::log::Error) << kLog << "no storage is open to import " << filePath.toStdString();
        return;
    }
    m_loading = true;
    QSet<QString> names;
    for (const auto& project : storage->projects())
        if (project)
            names.insert(project->name());
    const QString name = helpers::uniqueName(names, QFileInfo(filePath).completeBaseName(), false);
    if (names.contains(name)) {
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::PROJECT_ALREADY_EXISTS_WILL_NOT_BE_IMPORTED, name);
        m_loading = false;
        return;
    }
    NotificationData question = NotificationService::notificationWithArgument(
        notification::Type::QUESTION, notification::Code::CONFIRM_PROJECT_FILE_IMPORT, name);
    const QString product = Product::instance() ? Product::instance()->uiApplicationName() : QString();
    question.message.replace(QStringLiteral("%2"), NotificationService::escapedArgument(product));
    const QString path = QFileInfo(filePath).absoluteFilePath();
    // The loading lock stays held from here to the end of the import, or to CANCEL.
    auto start = [this, name, path](ProjectImportService::ImportMode mode) {
        QTimer::singleShot(100, this, [this, name, path, mode] { importLegacyProject(name, path, int(mode)); });
    };
    question.optionCallbacks[notification::YES] = [start] { start(ProjectImportService::ImportMode::Import); };
    question.optionCallbacks[notification::YES_TO_ALL] = [start] { start(ProjectImportService::ImportMode::Migrate); };
    question.optionCallbacks[notification::CANCEL] = [this] { m_loading = false; };
    NotificationService::publish(question);
}

void ApplicationProjectsService::importLegacyProject(const QString& name, const QString& filePath, int mode)
{
    const QString projectId = data::storage::uuidToString(QUuid::createUuid());
    std::shared_ptr<BusyStateHandle> busy = m_busy ? m_busy->createHandle() : nullptr;
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    const QString location = ApplicationPaths::projectLocation();
    qtgenerics::services::BackgroundService::instance()->run(
        this,
        [location, name, projectId, filePath, mode] {
            ProjectImportService import(location, name, projectId, static_cast<ProjectImportService::ImportMode>(mode),
                                        &ProjectImportService::copyWithoutOverwriting);
            auto status = import.importLocalProject(filePath, true);
            if (status == ProjectImportService::ProjectImportStatus::Success && !ProjectImportService::migrateLegacyAnnotationFiles()) {
                CORV_LOG(corv::log::Error) << "Importing of annotations' file format to GeoJSON failed.";
                status = ProjectImportService::ProjectImportStatus::Failed;
            }
            return int(status);
        },
        [this, busy, name, projectId](int status) {
            onLegacyImportFinished(status, name, projectId);
            if (busy)
                busy->setBusyState(BusyStateController::IDLE);
        });
}

void ApplicationProjectsService::onLegacyImportFinished(int status, const QString& name, const QString& projectId)
{
    using Status = ProjectImportService::ProjectImportStatus;
    m_loading = false;
    switch (static_cast<Status>(status)) {
    case Status::Success: {
        emit projectsChanged();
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
    case Status::NotEnoughSpace:
        CORV_LOG(corv::log::Error) << "Not enough empty space to perform project import or migration.";
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION, name);
        break;
    case Status::GroupsFailed:
        CORV_LOG(corv::log::Warning) << "Failed to migrate one or more of the project groups to storage format.";
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_MIGRATING_PROJECT_GROUPS);
        break;
    case Status::Failed:
        CORV_LOG(corv::log::Error) << "Failed to import or migrate project.";
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::FAILED_PROJECT_IMPORT_OR_MIGRATION, name);
        break;
    case Status::Canceled:
        CORV_LOG(corv::log::Warning) << "Migration has been canceled!";
        break;
    }
    emit legacyImportFinished(status, status == int(Status::Success) ? projectId : QString());
}

} // namespace application::services
