#include "kwproject/services/project/ProjectService.h"

#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include "common/Product.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "core/ProgressUpdater.h"
#include "core/StorageProvider.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/helpers/ImportResult.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/BoundaryService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwimage/ImageManager.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <exception>

namespace {

QString applicationName()
{
    return Product::instance() != nullptr ? Product::instance()->uiApplicationName() : QString();
}

// Runs the callable once when it goes out of scope, however the scope is left.
class CallOnExit {
public:
    explicit CallOnExit(std::function<void()> call) : callable(std::move(call)) {}
    ~CallOnExit()
    {
        try {
            callable();
        } catch (const std::exception& error) {
            qWarning() << "ProjectService: final step failed:" << error.what();
        } catch (...) {
            qWarning() << "ProjectService: final step failed with unknown exception";
        }
    }
    CallOnExit(const CallOnExit&) = delete;
    CallOnExit& operator=(const CallOnExit&) = delete;

private:
    std::function<void()> callable;
};

constexpr int boundaryRejectingCodes = helpers::layerItems::MULTILINEGEOMETRY_IGNORED |
                                       helpers::layerItems::DATA_INCOMPLETE |
                                       helpers::layerItems::UNSUPPORTED_GEOMETRY |
                                       helpers::layerItems::TOO_MANY_POLYGONS |
                                       helpers::layerItems::CONTAIN_INVALID_AREA;
} // namespace

namespace kwproject::services {

ProjectService* ProjectService::instance()
{
    static ProjectService* service = [] {
        auto* created = new ProjectService();
        if (auto* app = QCoreApplication::instance(); app != nullptr && created->thread() != app->thread()) {
            created->moveToThread(app->thread());
        }
        return created;
    }();
    return service;
}

ProjectService::~ProjectService()
{
    waitForLoad();
    QMutexLocker lock(&mutex);
    current.reset();
}

std::shared_ptr<Project> ProjectService::currentProject() const
{
    QMutexLocker lock(&mutex);
    return current;
}

void ProjectService::setCurrentProject(std::unique_ptr<Project> project)
{
    QMutexLocker lock(&mutex);
    current = std::shared_ptr<Project>(std::move(project));
    emit currentProjectChanged();
}

void ProjectService::waitForLoad()
{
    loadFuture.waitForFinished();
}

void ProjectService::loadProject(const QString& projectId, application::ProjectState startState,
                                 const ProjectDependencies& dependencies, QObject* context,
                                 std::function<void()> done)
{
    if (!done || context == nullptr) {
        return;
    }
    auto storage = StorageProvider::storage();
    std::shared_ptr<data::storage::Project> record = storage ? storage->project(QUuid(projectId)) : nullptr;
    if (!record) {
        done();
        return;
    }
    const int version = record->version();
    if (version == -1) {
        auto invalid = NotificationService::notificationWithArgument(
            notification::Type::ERROR, notification::Code::INVALID_PROJECT_FILE, applicationName());
        if (Product::isDornal())
            invalid.message = QCoreApplication::translate("NotificationService",
                                                          "Cannot load map because it is not a %1 map.")
                                  .arg(NotificationService::escapedArgument(applicationName()));
        NotificationService::publish(invalid);
        done();
        return;
    }
    if (version < static_cast<int>(application::ProjectVersion::MINIMUM_SUPPORTED) ||
        version > static_cast<int>(application::ProjectVersion::MAXIMUM_SUPPORTED)) {
        CORV_LOG(corv::log::Warning) << "The following version of project is not supported for loading: "
                                     << version;
        auto message = NotificationService::notificationWithArgument(
            notification::Type::WARNING, notification::Code::PROJECT_VERSION_NOT_SUPPORTED, applicationName());
        if (Product::isDornal())
            message.message =
                QCoreApplication::translate("NotificationService",
                                            "To access this map please download and install the latest version of %1.")
                    .arg(NotificationService::escapedArgument(applicationName()));
        message.options = notification::OK;
        const QUrl url = Product::instance() != nullptr ? Product::instance()->versionUpdateDownloadUrl() : QUrl();
        message.optionCallbacks.insert(notification::OK, [url] {
            if (url.isValid()) {
                QDesktopServices::openUrl(url);
            }
        });
        NotificationService::publish(message);
        done();
        return;
    }

    // The record travels to the worker as a plain copy: storage objects are QObjects of this thread.
    auto copy = std::make_shared<data::storage::Project>();
    copy->copyFrom(*record);
    // The project travels in a shared box that the completion empties: the future keeps its result
    // for as long as it is held, which must not keep a closed project alive.
    auto task = [copy, startState, dependencies]() -> LoadedProject {
        auto box = std::make_shared<std::shared_ptr<Project>>();
        // A throwing load ends with no project; the completion still runs and calls `done`.
        try {
            data::storage::Project worker;
            worker.copyFrom(*copy);
            *box = std::shared_ptr<Project>(loadProjectData(worker, startState, dependencies).release());
        } catch (const std::exception& error) {
            qWarning() << "BackgroundService: runInThread failed:" << error.what();
        } catch (...) {
            qWarning() << "BackgroundService: runInThread failed with unknown exception";
        }
        return box;
    };
    auto completion = [this, done](LoadedProject box) {
        CallOnExit finish(done);
        std::shared_ptr<Project> project;
        if (box) {
            project = std::move(*box);
        }
        if (project && !qtgenerics::services::BackgroundService::instance()->isStopping()) {
            // The workspace state objects live in the application's thread: the requested start
            // state is entered here, once the project is there.
            project->setProjectState(project->startState());
            QMutexLocker lock(&mutex);
            current = std::move(project);
            emit currentProjectChanged();
        }
    };
    loadFuture = QFuture<void>(qtgenerics::services::BackgroundService::instance()->runInThread(
        context, std::move(task), std::move(completion)));
    if (loadFuture.isCanceled()) {
        // No pool to run on (shutting down): nothing was started, so nothing else will call `done`.
        done();
    }
}

void ProjectService::removeMissingLayers(data::storage::Project& record)
{
    auto storage = StorageProvider::storage();
    if (!storage) {
        throw std::runtime_error("no project storage");
    }
    const QList<QUuid> listed = record.layers();
    for (const QUuid& layerId : listed) {
        if (!storage->layer(layerId)) {
            CORV_LOG(corv::log::Warning)
                << "ProjectService: the layer present in a project object is not present in layers storage! "
                   "Going to silently remove layer "
                << layerId.toString().toStdString() << " from the layers storage.";
            record.removeLayer(layerId);
        }
    }
    storage->saveProject(record);
}

std::unique_ptr<Project> ProjectService::makeProjectFromRecord(const data::storage::Project& record,
                                                               const ProjectDependencies& dependencies)
{
    auto project = std::make_unique<Project>(new ProjectData(record), dependencies);
    project->layersModel()->setSortType(LayersListModel::CREATION_DATE_DESC);
    if (BoundaryLayer* boundary = project->boundaryLayer()) {
        boundary->setFieldSize(record.fieldSize());
    }
    return project;
}

bool ProjectService::isProjectFile(const QString& path)
{
    const Product* product = Product::instance();
    return product && QLatin1Char('.') + QFileInfo(path).suffix() == product->projectFileSuffix();
}

bool ProjectService::projectNameExists(const QString& name)
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        return false;
    }
    const auto projects = storage->projects();
    return std::any_of(projects.begin(), projects.end(),
                       [&name](const auto& project) { return project && project->name() == name; });
}

int ProjectService::numberOfProjectsWithLayers()
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        return 0;
    }
    const auto projects = storage->projects();
    return int(std::count_if(projects.begin(), projects.end(),
                             [](const auto& project) { return project && !project->layers().isEmpty(); }));
}

namespace {

// The first record of the list named `oldName` takes `newName` and is saved. A save that fails
// answers false, so the dashboard keeps and shows the old name rather than one the store lacks.
template <typename Records, typename Save>
bool renameFirst(const Records& records, const QString& oldName, const QString& newName, Save save)
{
    for (const auto& record : records) {
        if (record && record->name() == oldName) {
            record->setName(newName);
            return bool(save(*record));
        }
    }
    return false;
}

} // namespace

bool ProjectService::renameProjectGroup(application::ProjectGroupType type, const QString& oldName,
                                        const QString& newName)
{
    using application::ProjectGroupType;
    auto storage = StorageProvider::storage();
    if (!storage) {
        return false;
    }
    auto& s = *storage;
    switch (type) {
    case ProjectGroupType::FARM:
        return renameFirst(s.farms(), oldName, newName, [&s](const auto& e) { return s.saveFarm(e); });
    case ProjectGroupType::CLIENT:
        return renameFirst(s.clients(), oldName, newName, [&s](const auto& e) { return s.saveClient(e); });
    case ProjectGroupType::COMPANY:
        return renameFirst(s.companies(), oldName, newName, [&s](const auto& e) { return s.saveCompany(e); });
    case ProjectGroupType::CROP_TYPE:
        return renameFirst(s.cropTypes(), oldName, newName, [&s](const auto& e) { return s.saveCropType(e); });
    case ProjectGroupType::CROP_VARIETY:
        return renameFirst(s.cropVarieties(), oldName, newName,
                           [&s](const auto& e) { return s.saveCropVariety(e); });
    default:
        return false;
    }
}

bool ProjectService::setProjectGroup(const QString& projectId, application::ProjectGroupType type,
                                     const QString& groupId)
{
    using application::ProjectGroupType;
    auto storage = StorageProvider::storage();
    auto project = storage ? storage->project(QUuid(projectId)) : nullptr;
    if (!project) {
        return true;
    }
    const QUuid id(groupId);
    switch (type) {
    case ProjectGroupType::FARM:
        project->setFarmId(id);
        break;
    case ProjectGroupType::CLIENT:
        project->setClientId(id);
        break;
    case ProjectGroupType::COMPANY:
        project->setCompanyId(id);
        break;
    case ProjectGroupType::CROP_TYPE:
        project->setCropTypeId(id);
        break;
    case ProjectGroupType::CROP_VARIETY:
        project->setCropVarietyId(id);
        break;
    default:
        break;
    }
    return !storage->saveProject(*project);
}

std::unique_ptr<Project> ProjectService::loadProjectData(const data::storage::Project& stored,
                                                         application::ProjectState startState,
                                                         const ProjectDependencies& dependencies)
{
    data::storage::Project record;
    record.copyFrom(stored);
    // Layers the record names but the store lost are dropped from the record.
    removeMissingLayers(record);
    auto storage = StorageProvider::storage();
    auto project = makeProjectFromRecord(record, dependencies);

    using helpers::progress::ProgressTarget;
    ProgressTarget* progress = ProgressTarget::target();
    if (progress != nullptr) {
        progress->startProgress(2u); // bar visible, no cancel, no time estimation
        progress->setProgressMessage(Product::isDornal()
                                         ? QCoreApplication::translate("privateScope", "Loading map\u2026")
                                         : QCoreApplication::translate("privateScope", "Loading project\u2026"));
        progress->setProgress(0.0f);
    }
    // When a layer's load throws, the bar is completed all the same: it would otherwise stay up
    // over the window, with no load behind it, for the rest of the session.
    bool progressCompleted = false;
    CallOnExit completeOnThrow([progress, &progressCompleted] {
        if (progress != nullptr && !progressCompleted) {
            progress->completeProgress();
        }
    });
    CORV_LOG(corv::log::Notice) << "Loading project with name " << record.name().toStdString() << " and id: "
                                << record.uuid().toString().toStdString();
    project->setLoading();
    if (progress != nullptr) {
        progress->setProgress(0.1f);
    }
    const float step = 0.9f / static_cast<float>(record.layers().size() + 1);
    auto advance = [progress, step] {
        if (progress != nullptr) {
            progress->incrementProgress(step);
        }
    };

    QStringList failures;
    for (const QUuid& layerId : record.layers()) {
        if (auto stored = storage->layer(layerId)) {
            if (const QString why = loadLayer(*stored, *project); !why.isEmpty()) {
                failures.append(why);
            }
        }
        advance();
    }
    if (!record.boundary().isNull()) {
        if (auto stored = storage->boundary(record.boundary())) {
            if (const QString why = loadBoundary(*stored, *project); !why.isEmpty()) {
                failures.append(why);
            }
        }
        advance();
    }
    if (!failures.isEmpty()) {
        // The count, then each failed layer or boundary with why: a count alone left the user no
        // way to tell which file was damaged or missing.
        NotificationData failed = NotificationService::composeNotification(
            notification::Type::ERROR, notification::Code::PROJECT_LOAD_FAIL, int(failures.size()));
        failed.message += QLatin1Char(' ') + NotificationService::escapedArgument(failures.join(QStringLiteral("; "))) +
                          QLatin1Char('.');
        NotificationService::publish(failed);
    }
    if (auto* app = QCoreApplication::instance(); app != nullptr && project->thread() != app->thread()) {
        project->moveToThread(app->thread());
    }
    project->finishLoading(startState);
    if (progress != nullptr) {
        progress->completeProgress();
    }
    progressCompleted = true;
    CORV_LOG(corv::log::Notice) << "Load: Total time: " << project->elapsedSinceOpen() << "ms";
    return project;
}

namespace {

// Why a layer's file gives no picture: missing, empty or not readable as one.
QString fileTrouble(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("its file %1 is missing").arg(file.fileName());
    if (file.size() == 0)
        return QStringLiteral("its file %1 is empty").arg(file.fileName());
    return QStringLiteral("its file %1 is damaged: it cannot be read as a map image").arg(file.fileName());
}

} // namespace

namespace {

// A layer built from its record as a project's load builds it: the layer (owned by the caller)
// with its creation code, or null and why it gives no layer. The codes of layers that load with
// a fault of their items come back with the layer.
struct CheckedLayer {
    LayerCreationResult created;
    QString why;
};

CheckedLayer createCheckedLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> images)
{
    const QString folder = ApplicationPaths::projectsDataPath();
    const QString path = folder + record.fileName();
    CheckedLayer checked{LayerService::instance().createLayer(folder, record, std::move(images)), {}};
    using Code = application::LayerServiceErrorCode;
    const QString named = QStringLiteral("Layer '%1'").arg(record.displayName());
    switch (checked.created.error) {
    case Code::NONE:
    case Code::PARSE_SHAPE_FILE_ERROR:
    case Code::PARSE_ANNOTATION_FILE_FAILED:
        return checked;
    case Code::CANNOT_LOAD_PIPELINE_GEO_IMAGE:
        checked.why = named + QStringLiteral(": ") + fileTrouble(path);
        CORV_LOG(corv::log::Error) << "Failed to load image " << path.toStdString()
                                   << " for layer: " << path.toStdString();
        break;
    default:
        CORV_LOG(corv::log::Error) << "Failed to compute homography for layer: " << path.toStdString();
        checked.why = named + QStringLiteral(": its place on the map cannot be computed from its file %1")
                                  .arg(QFileInfo(path).fileName());
        break;
    }
    delete checked.created.layer;
    checked.created.layer = nullptr;
    return checked;
}

} // namespace

QString ProjectService::loadLayer(const data::storage::Layer& record, Project& project)
{
    const QString folder = ApplicationPaths::projectsDataPath();
    const QString path = folder + record.fileName();
    CheckedLayer checked = createCheckedLayer(record, project.imageManager());
    if (!checked.why.isEmpty())
        return checked.why;
    using Code = application::LayerServiceErrorCode;
    switch (checked.created.error) {
    case Code::PARSE_SHAPE_FILE_ERROR:
        CORV_LOG(corv::log::Error) << "Failed to load layer: " << path.toStdString();
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::PARSE_GEOMETRY_INCOMPLETE,
                                                          record.displayName());
        break;
    case Code::PARSE_ANNOTATION_FILE_FAILED:
        CORV_LOG(corv::log::Error) << "Failed to parse annotation file: "
                                   << (folder + record.annotationFileName()).toStdString()
                                   << " for layer: " << path.toStdString();
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::PARSE_GEOMETRY_INCOMPLETE,
                                                          record.displayName());
        break;
    default:
        break;
    }
    project.addLayer(checked.created.layer);
    return {};
}

QString ProjectService::layerTrouble(const data::storage::Layer& record)
{
    CheckedLayer checked = createCheckedLayer(record, std::make_shared<ImageManager>());
    delete checked.created.layer;
    return checked.why;
}

QString ProjectService::loadBoundary(const data::storage::Boundary& record, Project& project)
{
    const QString path = ApplicationPaths::projectsDataPath() + record.fileName();
    auto [layer, codes] = BoundaryService::loadBoundaryLayer(record);
    const int value = static_cast<int>(codes);
    if (!layer || value == 0 || (value & boundaryRejectingCodes) != 0) {
        if (value & boundaryRejectingCodes) {
            CORV_LOG(corv::log::Warning) << "Invalid or unsupported boundary: " << path.toStdString();
        }
        const QFileInfo file(path);
        const QString why = !file.exists() ? QStringLiteral("its file %1 is missing").arg(file.fileName())
                            : (value & boundaryRejectingCodes) != 0
                                ? QStringLiteral("its file %1 holds no outline that can be used").arg(file.fileName())
                                : QStringLiteral("its file %1 is damaged: it cannot be read").arg(file.fileName());
        return QStringLiteral("The boundary: ") + why;
    }
    if (value & helpers::layerItems::FAILED) {
        CORV_LOG(corv::log::Warning) << "Failed to load boundary: " << path.toStdString();
    }
    if (value & helpers::layerItems::HOLES_REMOVED) {
        CORV_LOG(corv::log::Warning) << "Holes removed during loading boundary: " << path.toStdString();
    }
    // The boundary layer is made here, after the project: the project's own step finds no boundary
    // layer yet. Without its stored field size the layer holds none, and the project's next store
    // writes that into the record, so the dashboard's card loses the field's area.
    layer->setFieldSize(project.projectData()->record().fieldSize());
    project.addLayer(layer.release());
    return {};
}

void ProjectService::unloadCurrentProject()
{
    std::shared_ptr<Project> closing;
    {
        QMutexLocker lock(&mutex);
        if (!current) {
            return;
        }
        closing = current;
    }
    const QString name = closing->name();
    CORV_LOG(corv::log::Debug) << "ProjectService: Closing project " << name.toStdString() << "...";
    const QString temp = ApplicationPaths::tempPath();
    const QString projectTemp = QDir(temp).filePath(closing->id());
    if (!temp.isEmpty() && !closing->id().isEmpty()) {
        QDir(projectTemp).removeRecursively();
    }
    // Where the user was looking: the next map without a project starts there.
    if (MapService* maps = closing->mapService())
        maps->withViewport(application::MapPosition::LEFT, this,
                           [](const QGeoShape&, QSize, const QGeoCoordinate& center, double) {
                               if (center.isValid())
                                   MapSettings::instance()->saveLastMapCenter(center);
                           });
    emit closing->projectAboutToBeClosed();
    {
        QMutexLocker lock(&mutex);
        current.reset();
    }
    closing.reset();
    // Whatever the project's writers (GDAL, imports, boundaries) made in the storage folder is the
    // user's alone, like the folder, whatever the umask.
    fileService::restrictFolderFilesToOwner(ApplicationPaths::projectsDataPath());
    MixpanelEventsHelper::removeCommonEventProperty(application::mixpanel::MixpanelEventType::NONE,
                                                    application::mixpanel::MixpanelProperty::PROJECT_ID);
    const bool shuttingDown = qtgenerics::services::BackgroundService::instance()->isStopping();
    if (!shuttingDown) {
        LoggingService::resumeApplicationLogging(QStringLiteral("Project '%1' was closed").arg(name));
        emit currentProjectChanged();
    }
    CORV_LOG(corv::log::Debug) << "ProjectService: Closing project " << name.toStdString() << " finished.";
}

} // namespace kwproject::services
