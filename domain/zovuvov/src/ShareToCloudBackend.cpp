/*
 * Turns the chosen image layers into temporary GeoTIFFs, uploads them to a newly created cloud
 * project and then sends the annotations and their attachments. share() copies what the run needs
 * on the GUI thread, and start() builds a two-group Workflow from it. The first group does the
 * checks, creates the project, fetches credentials and adds one convert-and-upload chain per
 * layer; the second registers the outputs and uploads annotations. Tasks hand state on through
 * data, layerJobs and temporaryFolder, so these must not be rebuilt while a workflow runs. The run
 * ends in onUploadFinished(), which reports the outcome, cancels the cloud project unless the
 * share succeeded, and removes the temporary folder.
 */
#include "zovuvov/ShareToCloudBackend.h"

#include "zovuvov/CloudDataHelper.h"

#include "cloud/api/OrganizationsAPI.h"
#include "cloud/entities/Organization.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "cloud/services/ServiceAccessibilityChecker.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "imageio/TiffIo.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/ImageLayer.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <exception>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using cloud::ShareToCloudStatus;
using Geometry = corv::geometry::Geometry<>;

namespace {

const char* kLog = "Share To Kwarelcloud: ";
// share() opens this event, the tasks add properties to it, and onUploadFinished() closes it; an
// early exit from share() after the opening has to close it too.
constexpr auto kEvent = MixpanelEventType::SHARE_TO_CLOUD;

// An absent attribute and one of another type both give an empty string, so callers cannot tell
// the two apart.
QString attributeText(const Geometry& g, const char* name)
{
    const auto found = g.attributes.find(name);
    return found != g.attributes.end() && found->second.type == corv::geometry::TEXT
               ? QString::fromStdString(found->second.text)
               : QString();
}

// A missing, non-text or empty "name" falls back to "title". The result can still be empty, in
// which case the numbered names built in prepareAnnotations() are just " 0", " 1" and so on.
QString displayName(const Geometry& g)
{
    const QString name = attributeText(g, "name");
    return name.isEmpty() ? attributeText(g, "title") : name;
}

void setName(Geometry& g, const QString& name) { g.attributes["name"] = corv::geometry::AttributeValue(name.toStdString()); }

bool hasAttachment(const Geometry& g)
{
    const auto found = g.attributes.find("attachmentPath");
    if (found == g.attributes.end())
        return false;
    // The path may be stored as a text list or as a single text; an attribute that is present but
    // empty counts as no attachment.
    return found->second.type == corv::geometry::TEXT_LIST ? !found->second.list.empty() : !found->second.text.empty();
}

// Path and name go together, so that no attachment name stays behind without its file. Used on the
// copies made when a multi-part geometry is split, so that one file is not listed under several
// features.
void removeAttachments(Geometry& g)
{
    g.attributes.erase("attachmentPath");
    g.attributes.erase("attachmentName");
}

// Points and lines pass whatever their size; the vertex limit is applied to polygons and
// multi-polygons.
bool tooManyVertices(const Geometry& g)
{
    return (g.kind == corv::geometry::POLYGON || g.kind == corv::geometry::MULTIPOLYGON) && helpers::annotation::isTooBig(g);
}

} // namespace

// The parameter is moved into project, so the estimator is built from the member instead. Members
// initialise in the order of their declaration, which means project has to stay declared ahead of
// estimator.
ShareToCloudBackend::ShareToCloudBackend(std::weak_ptr<Project> sharedProject,
                                         cloud::interfaces::CloudAPIProviderInterface* provider,
                                         cloud::interfaces::AuthenticationProviderInterface* authProvider,
                                         QObject* parent)
    : QObject(parent), project(std::move(sharedProject)), apiProvider(provider),
      api(std::make_shared<cloud::api::ShareToCloudAPI>(authProvider)),
      estimator(new FileSizeEstimator(project, this)),
      checker(new cloud::services::ServiceAccessibilityChecker(authProvider, this))
{
}

ShareToCloudBackend::~ShareToCloudBackend()
{
    // The tasks read this back end: stop them and wait before the members go.
    if (workflow && workflow->isRunning()) {
        workflow->cancel();
        // Events are pumped while waiting, so that completions queued to this thread can still
        // arrive; a plain blocking wait could hold up the very reply a task needs in order to end.
        while (workflow->isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Dropped by hand so that the tasks, which capture this and references into layerJobs, are
    // gone before member destruction begins, whatever the declaration order.
    workflow.reset();
}

// A finished workflow stays held until the next share or the destructor, so a non-null pointer
// alone does not mean that a share is under way.
bool ShareToCloudBackend::isRunning() const { return workflow && workflow->isRunning(); }

// checkUserPermissionsTask() demands the whole list, so the annotation permission is needed even
// for a share without an annotation layer.
QStringList ShareToCloudBackend::requiredPermissions()
{
    return {QStringLiteral("cloud:project:v3:projects:create"), QStringLiteral("cloud:project:v3:projects:s3-credentials"),
            QStringLiteral("cloud:project:v3:projects:outputs-create-bulk"), QStringLiteral("webgis:annotations:write")};
}

// Reads just id and type of each job, which lets share() call it on half-filled jobs before
// collectJobs() has run. Callers test estimator->isReady() first and take 0 otherwise.
float ShareToCloudBackend::totalEstimate() const
{
    float total = 0.0f;
    const double divisor = application::exports::scaleDivisor(scale);
    for (const LayerJob& job : layerJobs)
        total += estimator->estimatedLayerSize(job.id, divisor, job.type == application::ImageLayerType::ORTHOMOSAIC,
                                               false);
    return total;
}

// Rebuilds layerJobs from the guarded layer pointers and skips entries that do not resolve to an
// image layer. temporaryFolder must be set beforehand, since the target paths are made from it.
void ShareToCloudBackend::collectJobs()
{
    layerJobs.clear();
    const auto open = project.lock();
    for (const QPointer<QObject>& entry : layers) {
        ImageLayer* image = exportHelpers::toImageLayer(entry.data());
        if (!image)
            continue;
        LayerJob job;
        job.id = image->id();
        job.displayName = image->displayName();
        job.typeName = image->imageLayerTypeName();
        job.type = image->imageLayerType();
        // Folder and file name are joined without a separator here and in the stem below, so the
        // strings themselves have to supply it.
        job.source = ApplicationPaths::projectsDataPath() + image->fileName();
        // Named by layer id: two layers of one display name never write the same file.
        const QString stem = temporaryFolder + job.id.toString(QUuid::WithoutBraces);
        // The suffix follows the export that convertLayerTask() will choose: ".rgb.tif" for the
        // rendered orthomosaic, ".data.tif" for raw values of the other types.
        job.target = stem + (job.type == application::ImageLayerType::ORTHOMOSAIC ? QStringLiteral(".rgb.tif")
                                                                                  : QStringLiteral(".data.tif"));
        // With the project closed, no image manager or no loaded image this is null, and the
        // display range keeps the defaults of job.rendering.
        const std::shared_ptr<GeoTiffImage> tiff =
            open && open->imageManager() ? open->imageManager()->geoTiffImage(job.id) : nullptr;
        // Set for each job regardless of type, but convertLayerTask() passes rendering on just for
        // orthomosaics.
        job.rendering.orthomosaic = true;
        job.rendering.composite = image->falseColorComposite();
        if (tiff) {
            job.rendering.minimum = tiff->displayMinValue();
            job.rendering.maximum = tiff->displayMaxValue();
        }
        layerJobs.push_back(std::move(job));
    }
    // The shares need the complete total, hence a second pass over the jobs. Estimates of 300 and
    // 100 give shares of 0.75 and 0.25. Without a usable total the layers count equally, so four
    // jobs get 0.25 each; the division by size happens inside the loop and so never meets an empty
    // list.
    const float total = estimator->isReady() ? totalEstimate() : 0.0f;
    const double divisor = application::exports::scaleDivisor(scale);
    for (LayerJob& job : layerJobs)
        job.share = total > 0.0f ? estimator->estimatedLayerSize(job.id, divisor,
                                                                 job.type == application::ImageLayerType::ORTHOMOSAIC,
                                                                 false) /
                                       total
                                 : 1.0f / static_cast<float>(layerJobs.size());
}

// Must be called on the GUI thread, since it reads layers and annotation items directly. The order
// matters: the state of the last share is cleared, the event is opened, the folder is made, and
// then jobs and workflow are built on top of it.
void ShareToCloudBackend::share(application::exports::ImageScale imageScale, const QString& projectName,
                                const QList<QObject*>& chosen, QObject* annotationSource)
{
    // A second share while one runs would delete the running workflow under its own tasks
    // (uploads in flight, files being written) and crash or leave a half-made cloud project.
    if (isRunning()) {
        CORV_LOG(2) << kLog << "a share is running already.";
        return;
    }
    scale = imageScale;
    // Held as QPointer, so a layer deleted later reads as null instead of leaving a dangling
    // pointer.
    layers.clear();
    for (QObject* layer : chosen)
        layers << QPointer<QObject>(layer);
    const auto open = project.lock();
    // An empty id, from a project that is already gone, leaves temporaryFolder empty and ends the
    // share at the check further down.
    projectId = open ? open->id() : QString();

    // Each type is reported once: two orthomosaics and one index layer give two keys.
    QStringList types;
    for (QObject* layer : chosen)
        if (auto* image = qobject_cast<ImageLayer*>(layer)) {
            const QString key = application::exports::keyOf(image->imageLayerType());
            if (!types.contains(key))
                types << key;
        }
    // Cleared first, because a folder left from an earlier share would pass the emptiness check
    // below even when this share failed to create its own.
    temporaryFolder.clear();
    layerJobs.clear();
    // Provisional jobs with id and type, enough for totalEstimate() to size the event before a
    // temporary folder exists; collectJobs() replaces them.
    for (QObject* layer : chosen)
        if (auto* image = qobject_cast<ImageLayer*>(layer)) {
            LayerJob job;
            job.id = image->id();
            job.type = image->imageLayerType();
            layerJobs.push_back(job);
        }
    const float estimate = estimator->isReady() ? totalEstimate() : 0.0f;
    // The status starts as FAILED, so a share that ends without setting another one is recorded as
    // a failure; onUploadFinished() overwrites it with the real outcome.
    MixpanelEventsHelper::startEvent(
        kEvent, {{MixpanelProperty::EXPORTED_LAYER_TYPES, types},
                 {MixpanelProperty::IMAGE_SCALE, QString::number(application::exports::scaleDivisor(scale))},
                 {MixpanelProperty::UPLOAD_SIZE, QString::number(static_cast<qint64>(estimate))},
                 {MixpanelProperty::UPLOAD_TIME, QStringLiteral("0")},
                 {MixpanelProperty::CLOUD_PROJECT_ID, QString()},
                 {MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT, false},
                 {MixpanelProperty::UPLOAD_STATUS, QStringLiteral("FAILED")},
                 {MixpanelProperty::PROJECT_ID, projectId}});

    // Comes before this share's values are filled in. A cloud project kept from the last share
    // could otherwise be cancelled by onUploadFinished() when this one fails before creating its
    // own.
    data.reset();
    data.startTime = QDateTime::currentDateTime();
    data.projectName = projectName;
    annotationLayer = annotationSource;
    annotationFeatures.clear();
    // Only the annotation layer supplies the coordinate system. Without such a layer, or without
    // its GeoTIFF, createProjectTask() sends the value that data.reset() left.
    if (auto* image = qobject_cast<ImageLayer*>(annotationSource)) {
        const std::shared_ptr<GeoTiffImage> tiff =
            open && open->imageManager() ? open->imageManager()->geoTiffImage(image->id()) : nullptr;
        // The georeference's CRS as GDAL reads it from the GeoTIFF: one-line WKT.
        if (tiff)
            data.coordinateSystem = QString::fromStdString(tiff->crs());
    }
    // The annotation model belongs to the GUI thread, where the user may edit or delete
    // annotations while the share runs: read from the workflow's pool thread it races with those
    // edits (a freed item, a crash, or a torn annotation list uploaded). The features are copied
    // here, on the GUI thread; the task only prepares this copy.
    if (annotationSource)
        if (auto* model = qobject_cast<AnnotationModel*>(
                annotationSource->property("annotationModel").value<QObject*>()))
            for (AnnotationItem* item : model->annotationItems())
                if (item && item->geometry())
                    annotationFeatures.append(item->toFeature(true));

    // May stay null when there is no provider; both tasks that use it check for that and fail the
    // share with a message.
    organizations = apiProvider ? apiProvider->organizationsAPI() : nullptr;
    // The id becomes the name of a folder that is created here and removed in onUploadFinished(),
    // so it is accepted only as a single path component.
    if (!projectId.isEmpty() && fileService::isSingleSafeComponent(projectId)) {
        const QString folder = ApplicationPaths::tempSubfolder(projectId);
        if (QDir().mkpath(folder))
            temporaryFolder = folder;
        else
            CORV_LOG(2) << kLog << "could not create temporary project folder";
    }
    // A missing id, a refused id and a failed mkpath() all end up here.
    if (temporaryFolder.isEmpty()) {
        CORV_LOG(1) << kLog << "Failed to create temporary layer file path " << temporaryFolder.toStdString();
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
        // The event is closed here, as FAILED: startEvent keeps an event that is still open, so
        // the next share's event would carry this failed share's layer types, size and project
        // id instead of its own, a wrong record of that share.
        MixpanelEventsHelper::finishEvent(kEvent);
        return;
    }
    collectJobs();
    start();
}

// Builds a task with the second body alternative, which returns nothing: the body, or a callback
// it starts, must call finish() itself, or the task stays open. workflow has to exist already,
// because its progress weight is read here.
std::shared_ptr<WorkflowTask> ShareToCloudBackend::makeTask(float weight, bool stopsOnFailure, bool cancellable,
                                                            std::function<void(WorkflowTask&)> body)
{
    return std::make_shared<WorkflowTask>(WorkflowTaskOptions{weight, stopsOnFailure, cancellable},
                                          WorkflowTask::Body(std::in_place_index<1>, std::move(body)), 0,
                                          workflow->progressWeight());
}

// The first body alternative: the returned bool is the outcome, so the body does not call
// finish(). Meant for work that is complete when the function returns, such as a layer conversion.
std::shared_ptr<WorkflowTask> ShareToCloudBackend::makeSyncTask(float weight, bool stopsOnFailure, bool cancellable,
                                                                std::function<bool(WorkflowTask&)> body)
{
    return std::make_shared<WorkflowTask>(WorkflowTaskOptions{weight, stopsOnFailure, cancellable},
                                          WorkflowTask::Body(std::in_place_index<0>, std::move(body)), 0,
                                          workflow->progressWeight());
}

void ShareToCloudBackend::start()
{
    WorkflowSettings settings;
    settings.progressMessage = tr("Uploading…");
    settings.cancelNotificationCode = static_cast<int>(notification::Code::CONFIRM_CANCEL_UPLOADING);
    settings.cancelable = true;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // Replaces the finished workflow of an earlier share; the isRunning() test in share() keeps a
    // running one from being destroyed here.
    workflow = std::make_unique<Workflow>(settings);
    // Connected before start(), so that even a workflow that ends at once is still reported.
    connect(workflow.get(), &Workflow::uiProcessFinished, this, &ShareToCloudBackend::onUploadFinished);

    // Group 1: checks, cloud project, credentials, then one convert-and-upload chain per layer.
    auto storage = makeTask(0.0f, true, true, [this](WorkflowTask& t) { storageExamineTask(t); });
    // The options are weight, stop on failure, cancellable. Creating the project and fetching
    // credentials cannot be cancelled: a cancel in the middle of the creation could leave a cloud
    // project whose id never reached data, and onUploadFinished() would have nothing to cancel it
    // by.
    storage->then({0.0f, true, true}, [this](WorkflowTask& t) { checkUserOrganizationTask(t); })
        ->then({0.0f, true, true}, [this](WorkflowTask& t) { checkUserPermissionsTask(t); })
        ->then({0.0f, true, false}, [this](WorkflowTask& t) { createProjectTask(t); })
        ->then({0.0f, true, false}, [this](WorkflowTask& t) { getS3CredentialsTask(t); })
        ->then({0.0f, false, true}, [this](WorkflowTask&) {
            // Layer tasks are added as the last link because they read the keys and credentials
            // that getS3CredentialsTask() stores.
            addLayerTasks();
            return true;
        });
    workflow->addTask(storage, false);

    // Group 2, after everything of group 1 has ended without a stop: register, annotations,
    // attachments.
    const float annotationsWeight = annotationLayer ? 0.01f : 0.03f;
    // The layer chains carry 0.97 of the progress. The remaining 0.03 goes wholly to the
    // annotations task when no annotation layer is set; otherwise that task takes 0.01 and leaves
    // the rest to the attachments.
    auto finalize = makeTask(0.0f, true, true, [this](WorkflowTask& t) { finalizeTask(t); });
    finalize->then({annotationsWeight, true, true}, [this](WorkflowTask& t) { uploadAnnotationsTask(t); })
        ->then({0.0f, false, true}, [this](WorkflowTask& t) { return addAttachmentTasks(t); });
    workflow->addTask(finalize, true);
    workflow->start();
}

// When space is short the task is left unfinished on return; the chain waits until the user
// answers the question.
void ShareToCloudBackend::storageExamineTask(WorkflowTask& task)
{
    // An estimator that is not ready gives 0 bytes, so the check then asks for no particular
    // amount.
    const qint64 needed = static_cast<qint64>(estimator->isReady() ? totalEstimate() : 0.0f);
    const DiskSpaceCheckResult check = LowDiskSpaceChecker::check(temporaryFolder, needed);
    if (check.enough) {
        task.finish(true);
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::SHARE_TO_CLOUD_LOW_DISK_SPACE_DETECTED, 0);
    question.message = question.message.arg(helpers::formatDataSize(std::max<qint64>(check.bytesAvailable, 0), 1));
    // The answer can come long after the question, when the task may have been deleted or finished
    // by a cancel. The guarded pointer covers the first case and isFinished() the second, so
    // finish() is not called twice.
    QPointer<WorkflowTask> guard(&task);
    question.optionCallbacks[notification::YES] = [guard] {
        if (guard && !guard->isFinished())
            guard->finish(true);
    };
    // Declining fails a task that stops on failure, so the share ends before a cloud project has
    // been created.
    question.optionCallbacks[notification::CANCEL] = [guard] {
        if (guard && !guard->isFinished())
            guard->finish(false);
    };
    MixpanelEventsHelper::setEventFlag(kEvent, MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT);
    NotificationService::publish(question);
}

void ShareToCloudBackend::checkUserOrganizationTask(WorkflowTask& task)
{
    if (!organizations) {
        CORV_LOG(1) << kLog << "Cannot find organizations API!";
        // The text has to be added before finish(): onUploadFinished() turns the first message of
        // the report back into a status to choose the notification.
        task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::FAILED);
        task.finish(false);
        return;
    }
    // The test for OTHER_ERROR with a 2xx code must stay ahead of the general error branch, which
    // would catch it as well. The integer division keeps the hundreds: 204 / 100 is 2, 404 / 100
    // is 4.
    organizations->userIsPartOfOrganization(task.contextObject(), [&task](cloud::GenericStatus status, int code, bool member) {
        // A reply that arrived and names another organisation (or none) is the cloud's answer
        // that the user left the selected one, not a failure to ask: mapped from its 2xx code it
        // would tell the user of a generic upload failure instead of the organisation change.
        if (status == cloud::GenericStatus::OTHER_ERROR && code / 100 == 2) {
            task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::NO_LONGER_IN_ORGANIZATION);
            task.finish(false);
        } else if (status != cloud::GenericStatus::SUCCESS) {
            task.messages() << cloud::shareToCloudStatusText(cloud::shareToCloudStatusFromHttpCode(code));
            task.finish(false);
        } else if (!member) {
            task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::NO_LONGER_IN_ORGANIZATION);
            task.finish(false);
        } else {
            task.finish(true);
        }
    });
}

// The last check before something is created in the cloud, so a user without sufficient rights
// leaves no half-made project behind.
void ShareToCloudBackend::checkUserPermissionsTask(WorkflowTask& task)
{
    if (!organizations) {
        CORV_LOG(1) << kLog << "Cannot find organizations API!";
        task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::FAILED);
        task.finish(false);
        return;
    }
    organizations->getUserPermissions(task.contextObject(), [&task](cloud::GenericStatus status, QStringList granted) {
        if (status != cloud::GenericStatus::SUCCESS) {
            task.messages() << cloud::shareToCloudStatusText(cloud::toShareToCloudStatus(status));
            task.finish(false);
            return;
        }
        // The first missing permission ends the task, and the return keeps finish(true) from
        // following finish(false). Permissions granted beyond the list are ignored.
        for (const QString& needed : requiredPermissions())
            if (!granted.contains(needed)) {
                task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::INSUFFICIENT_PERMISSIONS);
                task.finish(false);
                return;
            }
        task.finish(true);
    });
}

void ShareToCloudBackend::createProjectTask(WorkflowTask& task)
{
    api->createProject(data.projectName, data.coordinateSystem, task.contextObject(),
                          [this, &task](ShareToCloudStatus status, const cloud::entities::CloudProjectData& created) {
                              if (status != ShareToCloudStatus::SUCCESS) {
                                  task.messages() << cloud::shareToCloudStatusText(status);
                                  task.finish(false);
                                  return;
                              }
                              // Stored before finish(), since the next task reads
                              // data.cloudProject.id, and from here on a failed or cancelled share
                              // has a project to cancel.
                              data.setCloudProject(created);
                              MixpanelEventsHelper::setEventProperty(kEvent, MixpanelProperty::CLOUD_PROJECT_ID,
                                                                     created.id);
                              task.finish(true);
                          });
}

void ShareToCloudBackend::getS3CredentialsTask(WorkflowTask& task)
{
    api->getS3Credentials(data.cloudProject.id, task.contextObject(),
                             [this, &task](ShareToCloudStatus status, const cloud::entities::S3Credentials& credentials) {
                                 if (status != ShareToCloudStatus::SUCCESS) {
                                     task.messages() << cloud::shareToCloudStatusText(status);
                                     task.finish(false);
                                     return;
                                 }
                                 // Credentials and keys must both be in place before finish(),
                                 // because the layer tasks that follow read them from data.
                                 data.setCredentials(credentials);
                                 data.updateKeys();
                                 task.finish(true);
                             });
}

// The lambdas hold references into layerJobs, so that container must not change until the tasks
// have ended; share() refuses to run during that time.
void ShareToCloudBackend::addLayerTasks()
{
    for (const LayerJob& job : layerJobs) {
        // Neither task stops on failure, so one bad layer does not hold back the others. A layer
        // with share 0.75 gets 0.2775 for converting and 0.45 for uploading; over all layers this
        // adds up to 0.97.
        auto convert = makeSyncTask(job.share * 0.37f, false, true,
                                    [this, &job](WorkflowTask& t) { return convertLayerTask(t, job); });
        convert->then({job.share * 0.6f, false, true}, [this](WorkflowTask& t) { uploadFileTask(t); });
        workflow->addTask(convert, false);
    }
}

// Writes the temporary file and leaves a pair of file path and cloud key as the task result for
// uploadFileTask(). A standard exception from the export is logged and becomes a plain failure of
// this layer.
bool ShareToCloudBackend::convertLayerTask(WorkflowTask& task, const LayerJob& job)
{
    bool ok = false;
    try {
        if (job.type == application::ImageLayerType::ORTHOMOSAIC)
            ok = exportLayers::exportRgb(job.source, job.target, job.rendering, task.progressCallback(), scale,
                                         application::exports::OverviewsType::NONE);
        else
            ok = exportLayers::exportRawFile(job.source, job.target, task.progressCallback(), scale,
                                             application::exports::OverviewsType::NONE);
    } catch (const std::exception& error) {
        CORV_LOG(1) << kLog << "Failed to convert and create temporary file " << job.source.toStdString()
                    << " to location " << job.target.toStdString() << " : " << error.what();
        return false;
    }
    if (!ok)
        return false;
    // Types other than orthomosaic and index are filed as surface model. The path is recorded
    // after a successful export, so a failed conversion leaves data as it was for finalizeTask().
    QString key;
    switch (job.type) {
    case application::ImageLayerType::ORTHOMOSAIC:
        data.setOrthomosaicPath(job.target);
        key = data.keys.orthomosaic;
        break;
    case application::ImageLayerType::INDEX:
        data.setNdviPath(job.target);
        key = data.keys.ndvi;
        break;
    default:
        data.setDsmPath(job.target);
        key = data.keys.dsm;
        break;
    }
    // The order is fixed, local file first and cloud key second, as api->uploadFile() receives the
    // list unchanged.
    task.setResult(QStringList{job.target, key});
    CORV_LOG(3) << kLog << "The temporary " << job.typeName.toStdString() << " layer successfully created.";
    return true;
}

void ShareToCloudBackend::uploadFileTask(WorkflowTask& task)
{
    const std::optional<QStringList> pair =
        task.previousTask() ? task.previousTask()->result<QStringList>() : std::nullopt;
    // A failed conversion does not stop its chain, so this task can be reached without a result;
    // it then fails instead of uploading nothing.
    if (!pair || pair->size() != 2 || task.isCanceled()) {
        task.finish(false);
        return;
    }
    api->uploadFile(*pair, data.credentials, task.contextObject(), [&task](bool ok) { task.finish(ok); },
                       task.progressCallback());
}

// The flags tell the cloud which of the keys stand for a real output. A failure stops the group,
// so annotations are not sent to a project that was not finalised.
void ShareToCloudBackend::finalizeTask(WorkflowTask& task)
{
    api->finalizeProject(data.cloudProject.id, data.keys, data.hasOrthomosaic(), data.hasNdvi(), data.hasDsm(),
                            task.contextObject(),
                            [&task](ShareToCloudStatus status) { task.finish(status == ShareToCloudStatus::SUCCESS); });
}

// Takes the list by value because it moves and rewrites the geometries; annotationFeatures stays
// intact. The result holds no multi-polygons: first the remaining features, then the further
// points of multi-points, then the single polygons.
QList<Geometry> ShareToCloudBackend::prepareAnnotations(QList<Geometry> geometries)
{
    QList<Geometry> kept;
    for (Geometry& g : geometries)
        if (!tooManyVertices(g))
            kept.append(std::move(g));

    // Multi-points: the first point stays in place, every further one is appended.
    QList<Geometry> extraPoints;
    // New points are gathered in extraPoints, since appending to kept inside this loop would
    // invalidate its iterators. A multi-point without parts is left as it is.
    for (Geometry& g : kept) {
        if (g.kind != corv::geometry::MULTIPOINT || g.parts.empty())
            continue;
        const QString name = displayName(g);
        const bool attached = hasAttachment(g);
        // Starts at 1 because part 0 replaces the original below. "Tree" with three parts becomes
        // "Tree 0", "Tree 1" and "Tree 2"; if part 1 is empty it is skipped but still counted,
        // leaving "Tree 0" and "Tree 2".
        for (std::size_t k = 1; k < g.parts.size(); ++k) {
            if (g.parts[k].outer.empty())
                continue;
            Geometry point;
            point.kind = corv::geometry::POINT;
            point.point = g.parts[k].outer.front();
            point.attributes = g.attributes;
            setName(point, name + QStringLiteral(" %1").arg(k));
            if (attached)
                removeAttachments(point);
            extraPoints.append(std::move(point));
        }
        // Has to read the first part before parts is cleared. If that part is empty, the point
        // keeps the value it already had.
        if (!g.parts.front().outer.empty())
            g.point = g.parts.front().outer.front();
        g.kind = corv::geometry::POINT;
        g.parts.clear();
        setName(g, name + QStringLiteral(" 0"));
    }
    kept.append(extraPoints);

    // Done ahead of the split, so that the polygons copied from these parts carry no holes either.
    for (Geometry& g : kept)
        if ((g.kind == corv::geometry::POLYGON || g.kind == corv::geometry::MULTIPOLYGON))
            for (auto& part : g.parts)
                part.holes.clear();

    CORV_LOG(3) << kLog << "Start converting multi-polygon annotation to single polygon annotations.";
    QList<Geometry> singles;
    // A multi-polygon without parts yields no polygon here and is dropped by the removal at the
    // end. One with a single part is converted as well, so "Field" becomes "Field 0".
    for (const Geometry& g : kept) {
        if (g.kind != corv::geometry::MULTIPOLYGON || g.parts.empty())
            continue;
        const QString name = displayName(g);
        const bool attached = hasAttachment(g);
        QList<Geometry> own;
        for (std::size_t i = 0; i < g.parts.size(); ++i) {
            Geometry polygon;
            polygon.kind = corv::geometry::POLYGON;
            polygon.parts = {g.parts[i]};
            polygon.attributes = g.attributes;
            setName(polygon, name + QStringLiteral(" %1").arg(i));
            // The first polygon keeps the attachment for the whole group.
            if (i > 0 && attached)
                removeAttachments(polygon);
            own.append(std::move(polygon));
        }
        if (own.size() != qsizetype(g.parts.size()))
            CORV_LOG(2) << kLog
                        << "Cannot finish to convert multi-polygon annotation to single polygons. The result might be wrong.";
        CORV_LOG(3) << kLog << "Got single polygons from multi-polygon! Adding single polygons into geometries.";
        singles.append(own);
    }
    kept.append(singles);
    CORV_LOG(3) << kLog << "Remove multi-polygon annotations after converting to single polygons.";
    // The originals go after their parts have been appended; leaving them in would send the same
    // area twice.
    kept.removeIf([](const Geometry& g) { return g.kind == corv::geometry::MULTIPOLYGON; });
    return kept;
}

void ShareToCloudBackend::uploadAnnotationsTask(WorkflowTask& task)
{
    // Without an annotation layer the task succeeds without setting a result, which
    // addAttachmentTasks() allows for.
    if (!annotationLayer) {
        task.finish(true);
        return;
    }
    const QList<Geometry> prepared = prepareAnnotations(annotationFeatures);
    // Uses the coordinate system held by the created cloud project, not the one read from the
    // GeoTIFF in share().
    data.setAnnotations(helpers::geometry::toGeoJson(prepared, data.cloudProject.coordinateSystem));
    api->uploadAnnotations(
        data.cloudProject.id, data.annotations, data.credentials.bucket, data.credentials.region,
        data.cloudProject.s3BasePath, task.contextObject(),
        [&task](ShareToCloudStatus status, const CloudDataHelper::AttachmentPairs& pairs) {
            // The result is set ahead of finish(), because the next link reads it as soon as it
            // starts.
            task.setResult(pairs);
            task.finish(status == ShareToCloudStatus::SUCCESS);
        });
}

// Adds one convert-and-upload chain per attachment that the annotation upload reported. An empty
// list adds nothing and succeeds, while a missing one fails the share.
bool ShareToCloudBackend::addAttachmentTasks(WorkflowTask& task)
{
    // Must come before the test for pairs: with no annotation layer there is no result, and the
    // share would otherwise end as failed.
    if (!annotationLayer)
        return true;
    const auto* pairs =
        task.previousTask() ? task.previousTask()->resultPointer<CloudDataHelper::AttachmentPairs>() : nullptr;
    if (!pairs) {
        task.messages() << cloud::shareToCloudStatusText(ShareToCloudStatus::FAILED);
        return false;
    }
    const auto count = static_cast<float>(pairs->size());
    int index = 0;
    for (const QStringList& pair : *pairs) {
        const QFileInfo file(pair.value(0));
        // completeSuffix() is everything after the first dot and case is ignored, so both
        // "photo.TIFF" and "plan.v2.tif" are converted.
        const bool tiff = file.completeSuffix().contains(QLatin1String("tif"), Qt::CaseInsensitive);
        // A copy, in which a TIFF's local path is replaced by the PNG's path; the second element
        // stays as the cloud reported it.
        QStringList upload = pair;
        // Named by index: two attachments of one base name never write the same file.
        if (tiff)
            upload[0] = temporaryFolder + QStringLiteral("attachment-%1.png").arg(index);
        ++index;
        // Applied to the conversion and again to the upload. Four TIFFs give 0.01 / 4 = 0.0025 per
        // task, so eight tasks make up 0.02.
        const float weight = (tiff ? 0.01f : 0.02f) / count;
        const QStringList conversion{file.absoluteFilePath(), upload.value(0)};
        // Paths are captured by value, since the loop variables are gone when the task runs.
        // Unlike the layer tasks, these stop on failure.
        auto convert = makeTask(weight, true, true, [this, conversion](WorkflowTask& t) {
            t.finish(convertAttachmentTask(conversion));
        });
        convert->then({weight, true, true},
                      [this, upload](WorkflowTask& t) { uplaodAnnotationAttachmentsTask(t, upload); });
        workflow->addTask(convert, false);
    }
    return true;
}

// The pair is passed in, because the conversion before it sets no result to read it from.
void ShareToCloudBackend::uplaodAnnotationAttachmentsTask(WorkflowTask& task, const QStringList& pair)
{
    api->uploadFile(pair, data.credentials, task.contextObject(), [&task](bool ok) { task.finish(ok); },
                       task.progressCallback());
}

bool ShareToCloudBackend::convertAttachmentTask(const QStringList& sourceAndTarget)
{
    const QString source = sourceAndTarget.value(0);
    const QString target = sourceAndTarget.value(1);
    // addAttachmentTasks() gives a non-TIFF its own path as target; there is nothing to convert,
    // and the file is uploaded as it is.
    if (source == target)
        return true;
    // An unreadable attachment throws: the workflow logs it and fails the task.
    std::unique_ptr<corv::image::ImageBase> image = corv::imageio::readTiff(source.toStdString(), false);
    if (!image)
        return false;
    // A failed conversion or write fails the task, so the upload does not go on to look for a
    // missing PNG. Quality 100 means least compression for PNG and does not affect the pixels.
    const QImage shown = ImageConverter::toQImage(*image, {}, 0.0f, 0.0f, false);
    return !shown.isNull() && shown.save(target, "PNG", 100);
}

// Two statuses have a message of their own; the rest share the general upload failure.
void ShareToCloudBackend::notifyFailure(ShareToCloudStatus status)
{
    const QString organization = cloud::entities::Organization::fromSettings().companyName();
    notification::Code code = notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED;
    if (status == ShareToCloudStatus::NO_LONGER_IN_ORGANIZATION)
        code = notification::Code::NO_LONGER_IN_ORGANIZATION;
    else if (status == ShareToCloudStatus::INSUFFICIENT_PERMISSIONS)
        code = notification::Code::INSUFFICIENT_PERMISSIONS;
    NotificationData message = NotificationService::composeNotification(notification::Type::ERROR, code, 0);
    // Only the two specific messages take the organisation's name, which is escaped before it is
    // inserted.
    if (code != notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED)
        message.message = message.message.arg(NotificationService::escapedArgument(organization));
    NotificationService::publish(message);
}

// Runs after success, cancel and failure alike. The workflow is not released here, because it is
// the sender of the signal being handled.
void ShareToCloudBackend::onUploadFinished()
{
    if (!workflow)
        return;
    const WorkflowReport report = workflow->report();
    MixpanelEventsHelper::setEventProperty(kEvent, MixpanelProperty::UPLOAD_TIME,
                                           QString::number(data.startTime.secsTo(QDateTime::currentDateTime())));
    const application::Result result = report.result();
    // A share that ended before createProjectTask() succeeded has no usable project, so no cancel
    // request is sent.
    auto cancelCloudProject = [this] {
        if (!CloudDataHelper::isUsableCloudProject(data.cloudProject))
            return;
        // The context is this object and not a task, since the request goes out after the workflow
        // has ended.
        api->cancelProject(data.cloudProject, this,
                              [](ShareToCloudStatus) { CORV_LOG(3) << kLog << " Share project canceled"; });
    };
    if (result == application::Result::SUCCESS) {
        CORV_LOG(3) << kLog << "Uploading layers to Kwarelcloud successfully finished.";
        MixpanelEventsHelper::setEventProperty(kEvent, MixpanelProperty::UPLOAD_STATUS, QStringLiteral("SUCCESS"));
        // Slots connected directly run at this point, before the event is closed and the temporary
        // folder is removed.
        emit shared(CloudDataHelper::projectLink(data.cloudProject.id));
    } else if (result == application::Result::CANCELLED) {
        cancelCloudProject();
        MixpanelEventsHelper::setEventProperty(kEvent, MixpanelProperty::UPLOAD_STATUS, QStringLiteral("CANCELED"));
    } else {
        cancelCloudProject();
        // The first message decides the status. Some failures, such as a declined disk space
        // question or a failed finalisation, add none, and an empty text is then mapped.
        const QString first = report.messages.empty() ? QString() : report.messages.front();
        const ShareToCloudStatus status = cloud::shareToCloudStatusFromText(first);
        MixpanelEventsHelper::setEventProperty(kEvent, MixpanelProperty::UPLOAD_STATUS,
                                               cloud::shareToCloudStatusKey(status));
        notifyFailure(status);
    }
    // Last of the event calls, so that status and upload time are part of the record.
    MixpanelEventsHelper::finishEvent(kEvent);
    // The converted files are no longer needed once the uploads have ended, so the folder goes
    // whatever the outcome.
    if (!projectId.isEmpty())
        ApplicationPaths::removeTempSubfolder(projectId);
}
