/*
 * Runs one upload at a time to John Deere's Operations Center, for a field boundary, a
 * prescription shapefile or a map layer, as a chain of workflow tasks. An upload method claims the
 * manager through begin(), connects its finish handler, adds its tasks and starts the workflow.
 * The tasks share no arguments: they find the item in m_entry, cast it to their own type, and
 * leave server locations and file paths in it for the tasks after them. A task ends with
 * finish(true) or finish(false), either directly or from the API callback built by answer(). The
 * finish handler then reports the result, sends the analytics event, clears the shared state and
 * emits uploadFinished, after which begin() accepts another item.
 */
#include "myjohndeere/services/ItemUploadManager.h"

#include "cloud/GenericStatus.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/LayerItem.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/services/MixpanelEventGenerator.h"
#include "utils/Log.h"

#include <QFileInfo>

namespace myjohndeere::services {

using cloud::GenericStatus;
using namespace myjohndeere::entities;

namespace {

const char* kLog = "JohnDeere ItemUploadManager: ";

// Used by begin() for the three kinds of upload. The texts go through ItemUploadManager::tr
// because a free function has no translation context of its own.
WorkflowSettings uploadSettings()
{
    WorkflowSettings settings;
    settings.progressMessage = ItemUploadManager::tr("Uploading\u2026");
    settings.cancelNotificationCode = int(notification::Code::CONFIRM_CANCEL_UPLOADING);
    // Since the user can stop the upload, finishUpload() has a separate branch for a cancelled
    // result.
    settings.cancelable = true;
    settings.cancelButtonText = ItemUploadManager::tr("Stop uploading");
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    return settings;
}

// Looks the enumerator's name up through Qt's meta-object data, so the log shows "SUCCESS" and not
// a bare number.
std::string statusName(GenericStatus status)
{
    return QMetaEnum::fromType<GenericStatus>().valueToKey(int(status));
}

// Ends the task with the API's answer: success text at NOTICE, failure text and status at ERROR.
template <class Store>
auto answer(WorkflowTask& task, Store store, std::function<std::string()> successText, std::string failureText)
{
    // The callback keeps a reference to the task, so the task must still exist when the API
    // answers. The texts and the store function are copied into it. The location defaults to empty
    // so that calls which return just a status can use the same callback.
    return [&task, store, successText, failureText](GenericStatus status, QString location = {}) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << failureText << statusName(status);
            task.finish(false);
            return;
        }
        // The location is stored before the task is finished, because a following task reads it:
        // createMapLayerTask, for example, needs the summary location that
        // createMapLayerSummaryTask stores here.
        store(location);
        CORV_LOG(corv::log::Notice) << kLog << successText();
        task.finish(true);
    };
}

// Logs the end of an upload (its done or cancelled text) or shows the failure with the argument;
// true on success.
bool finishUpload(const Workflow& workflow, const char* doneText, const char* cancelledText, notification::Code failure,
                  const QString& argument)
{
    // Results other than success and cancellation fall into the default branch and reach the user
    // as a notification. A cancellation is just logged, as the user asked for it, but it still
    // returns false, so the analytics event gets the same flag as for a failure.
    const application::Result result = workflow.report().result();
    switch (result) {
    case application::Result::SUCCESS: CORV_LOG(corv::log::Notice) << kLog << doneText; break;
    case application::Result::CANCELLED: CORV_LOG(corv::log::Notice) << kLog << cancelledText; break;
    default: NotificationService::showNotificationWithArgument(failure, argument);
    }
    return result == application::Result::SUCCESS;
}

} // namespace

// A null project gives an empty id, which merely shortens the temporary folder's name. The API
// pointer is kept as it is and not released by the destructor, and begin() refuses to start when
// it is null.
ItemUploadManager::ItemUploadManager(std::shared_ptr<Project> project, api::ItemUploadAPI* api, QObject* parent)
    : QObject(parent), m_projectId(project ? project->id() : QString()), m_api(api),
      m_analytics(std::make_unique<MixpanelEventGenerator>())
{
}

ItemUploadManager::~ItemUploadManager()
{
    // The workflow goes before the folder, because its tasks read and write files in that folder.
    m_workflow.reset();
    m_tempDir.reset();
}

// Replaces everything after the first dot of the file name, since baseName() stops there:
// "/t/img_7.png" becomes "/t/img_7.tif", and "/t/a.b.png" would become "/t/a.tif". The layer tasks
// use it to get from the entry's PNG path to the GeoTIFF beside it, so both names must keep the
// same base.
QString ItemUploadManager::toTifPath(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".tif");
}

// Returns the folder's path with a trailing slash, so callers can append a file name directly, or
// an empty string on failure. The folder lasts as long as m_tempDir holds it.
QString ItemUploadManager::createTemporaryFolder()
{
    const QString pattern =
        ApplicationPaths::systemTempPath() + QStringLiteral("-mjd-") + m_projectId + QStringLiteral("-XXXXXX");
    // Qt replaces the XXXXXX with random characters, so two uploads of the same project get
    // different folders. Assigning a new object also deletes the folder of the previous one, if
    // there still is one.
    m_tempDir = std::make_unique<QTemporaryDir>(pattern);
    if (!m_tempDir->isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create temporary directory for MyJohnDeere upload, error "
                                   << m_tempDir->errorString().toStdString();
        return {};
    }
    return m_tempDir->path() + QLatin1Char('/');
}

// Claims the manager for one upload. A set m_entry is the busy mark, and the finish handlers clear
// it again. On true, m_entry and a fresh, not yet started workflow are in place; on false, the
// state is unchanged and the caller must not touch the workflow.
bool ItemUploadManager::begin(const std::shared_ptr<UploadItemBase>& entry, const char* kind)
{
    if (!entry || !m_api)
        return false;
    if (m_entry) {
        // Replacing the running workflow would delete it and its temporary folder under its
        // tasks: the running upload failed half-way or crashed. Refused until uploadFinished.
        CORV_LOG(corv::log::Error) << kLog << "an upload is still running; the " << kind << " upload is not started.";
        return false;
    }
    m_entry = entry;
    // The workflow of the previous upload is destroyed here and not in its finish handler, which
    // runs while that workflow is emitting its signal.
    m_workflow = std::make_unique<Workflow>(uploadSettings());
    return true;
}


bool ItemUploadManager::uploadBoundary(const std::shared_ptr<UploadBoundaryItem>& entry)
{
    if (!begin(entry, "boundary"))
        return false;
    // Connected before start(), so that the end of a very short workflow is not missed.
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, &ItemUploadManager::uploadBoundaryFinished);
    m_workflow->addTask(WorkflowTaskOptions{1.0f, false, false}, [this](WorkflowTask& task) { uploadBoundaryTask(task); });
    m_workflow->start();
    return true;
}

void ItemUploadManager::uploadBoundaryTask(WorkflowTask& task)
{
    // The cast gives null both for an empty m_entry and for an entry of another kind, so this one
    // check covers the two cases.
    auto entry = std::dynamic_pointer_cast<UploadBoundaryItem>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "uploadBoundaryItem is not exist! Cannot continue uploadBoundaryTask.";
        task.finish(false);
        return;
    }
    const corv::geometry::Geometry<> boundary = entry->boundaryGeometry();
    // Points, lines and other kinds of geometry end the task here, before a request is built.
    if (!(boundary.kind == corv::geometry::POLYGON || boundary.kind == corv::geometry::MULTIPOLYGON)) {
        CORV_LOG(corv::log::Error) << kLog << "selected boundary has invalid geometry type!";
        task.finish(false);
        return;
    }
    const QJsonObject body = api::boundaryBody(*entry);
    // The id is copied for the success text, so the callback does not depend on the entry. An
    // entry without a boundary object gives an empty id.
    const QString itemId = entry->boundary() ? entry->boundary()->idString() : QString();
    m_api->uploadBoundary(entry->organizationId(), entry->fieldId(), body, task.contextObject(),
                          [&task, itemId](GenericStatus status) {
                              answer(task, [](const QString&) {},
                                     [itemId] { return "boundary " + itemId.toStdString() + "is uploaded!"; },
                                     "could not upload boundary. ")(status);
                          });
}

// Runs when the workflow has ended, whatever its result. The local pointer keeps the item alive
// for the analytics call and beyond the reset of m_entry.
void ItemUploadManager::uploadBoundaryFinished()
{
    auto entry = std::dynamic_pointer_cast<UploadBoundaryItem>(m_entry);
    if (!entry)
        return;
    const bool success = finishUpload(*m_workflow, "share boundary and obstacles to John Deere operation center is done!",
                                      "share boundary and obstacles to John Deere operation center is cancelled!",
                                      notification::Code::FAILED_MJD_BOUNDARY_UPLOADING, entry->boundaryName());
    m_analytics->sendBoundaryUploadEvent(*entry, success);
    // Cleared before the signal, so a listener of uploadFinished already finds the manager free.
    // There is no folder to remove, since the boundary travels in the request body and no file is
    // written.
    m_entry.reset();
    emit uploadFinished();
}

// Last step of the prescription and layer chains: sends the file at tempFilePath() to the location
// that an earlier task stored in the entry. The entry is used just for these arguments and not by
// the callbacks. failureText is captured as a pointer and must therefore outlive the request, as
// the string literals of the callers do.
void ItemUploadManager::putFile(WorkflowTask& task, const AbstractUploadLayer& entry, const char* successText,
                                const char* failureText)
{
    // The progress function may be empty, hence the test before it is called. It is copied into
    // the callback, because this method returns while the transfer may still be running.
    auto progress = task.progressCallback();
    const std::string success = successText;
    m_api->uploadFile(
        entry.fileResourceLocation(), entry.tempFilePath(), task.contextObject(),
        [&task, success, failureText](GenericStatus s) {
            answer(task, [](const QString&) {}, [success] { return success; }, failureText)(s);
        },
        [progress](float fraction) {
            if (progress)
                progress(fraction);
        });
}

// --- prescription ---

bool ItemUploadManager::uploadPrescription(const std::shared_ptr<UploadPrescriptionItem>& entry)
{
    if (!begin(entry, "prescription"))
        return false;
    // The operation layer, its zone model and the zone grid belong to the GUI thread, where the
    // user may edit them while the upload runs: read from the workflow's pool thread they race
    // with those edits (a torn or freed zone list, a crash or a prescription of mixed states).
    // They are copied here, on the GUI thread, and the tasks work only on this copy.
    if (!entry->shapefileData())
        entry->createShapefileData();
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, &ItemUploadManager::uploadPrescriptionFinished);
    // The file is written first, then a file ID is requested, and the upload goes to the location
    // which that request returned. Changing the order would leave putFile() without a location or
    // without a file.
    m_workflow
        ->addTask(WorkflowTaskOptions{0.5f, true, false}, [this](WorkflowTask& task) { generatePrescriptionFileTask(task); })
        ->then(WorkflowTaskOptions{0.0f, true, false}, [this](WorkflowTask& task) { createPrescriptionFileIdTask(task); })
        ->then(WorkflowTaskOptions{0.5f, true, false}, [this](WorkflowTask& task) { uploadPrescriptionFileTask(task); });
    m_workflow->start();
    return true;
}

// Checks the name first, then creates the folder and fills it. Each failing step logs its own
// message and finishes the task once; the return after fail() is what prevents a second finish.
void ItemUploadManager::generatePrescriptionFileTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadPrescriptionItem>(m_entry);
    auto fail = [&task](const char* message) {
        CORV_LOG(corv::log::Error) << kLog << message;
        task.finish(false);
    };
    if (!entry)
        return fail("uploadPrescriptionItem is not exist! Cannot continue generatePrescriptionFileTask.");
    if (entry->shapefileName().isEmpty())
        return fail("shapefileName is not exisst!");
    // The name becomes a folder below the temporary folder: nothing else may be touched.
    if (!entry->validShapefileName())
        return fail("shapefileName is not a valid file name! Cannot continue to upload prescription map.");
    const QString folder = createTemporaryFolder();
    if (folder.isEmpty())
        return fail("Failed to create temp folder for prescription upload");
    // The entry gets the folder itself here, while a layer entry gets the path of its PNG. It must
    // be set before the export folders and the generator's output folder, whose calls take no path
    // and rely on what the entry knows.
    entry->setTempFilePath(folder);
    if (!entry->createExportFolders())
        return fail("can't create temp pathes for generating.");
    // The data was created in uploadPrescription() on the GUI thread. If it is missing, the task
    // fails and does not create it here, where the layer could be changing.
    if (!entry->shapefileData())
        return fail("shapefileData is not exist!");
    entry->createShapefileGenerator();
    if (!entry->shapefileGenerator())
        return fail("shapefileGenerator is not exist!");
    entry->setGeneratorOutputFolder();
    if (!entry->writeAndCompressShapefile(task))
        return fail("failed write and compress Shapefile! Cannot continue to upload prescription map.");
    task.finish(true);
}

void ItemUploadManager::createPrescriptionFileIdTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadPrescriptionItem>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "uploadPrescriptionItem is not exist! Cannot continue createPrescriptionFileIdTask.";
        task.finish(false);
        return;
    }
    // The callback holds a shared pointer to the entry, so the location can still be written when
    // the answer arrives, even if m_entry has been cleared by then.
    m_api->createFileId(entry->organizationId(), api::fileIdBody(entry.get()), task.contextObject(),
                        [&task, entry](GenericStatus s, QString l) {
                            answer(task, [entry](const QString& location) { entry->setFileResourceLocation(location); },
                                   [entry] { return "create file ID is done! Shapefile name: " + entry->shapefileName().toStdString(); },
                                   "Failed to create file ID. Error code: ")(s, l);
                        });
}

void ItemUploadManager::uploadPrescriptionFileTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadPrescriptionItem>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "uploadPrescriptionItem is not exist! Cannot continue uploadPrescriptionFileTask.";
        task.finish(false);
        return;
    }
    putFile(task, *entry, "Uploading file is done!", "Failed to upload file. ");
}

void ItemUploadManager::uploadPrescriptionFinished()
{
    auto entry = std::dynamic_pointer_cast<UploadPrescriptionItem>(m_entry);
    if (!entry)
        return;
    const bool success = finishUpload(*m_workflow, "share prescription map shapefile to John Deere operation center is done!",
                                      "share prescription map shapefile to John Deere operation center is cancelled!",
                                      notification::Code::FAILED_MJD_PRESCRIPTION_MAP_UPLOADING, entry->shapefileName());
    m_analytics->sendPrescriptionUploadEvent(*entry, success);
    // Deletes the shapefile and its folder after success, failure and cancellation alike. This has
    // to wait until the workflow has ended, because the last task reads the file from there.
    m_tempDir.reset();
    m_entry.reset();
    emit uploadFinished();
}

// --- map layer ---

bool ItemUploadManager::uploadLayer(const std::shared_ptr<UploadLayer>& entry)
{
    if (!begin(entry, "map layer"))
        return false;
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, &ItemUploadManager::uploadLayerFinished);
    // Three steps prepare the files (copy, reproject, render), then four talk to the API. Each of
    // the last three needs the location stored by the one before it: the layer is created under
    // the summary, the file resource under the layer, and the PNG is sent to the file resource.
    auto first = m_workflow->addTask(WorkflowTaskOptions{0.3f, true, false},
                                     [this](WorkflowTask& task) { copyTiffFileToTempFolderTask(task); });
    first->then(WorkflowTaskOptions{0.2f, true, false}, [this](WorkflowTask& task) { reprojectTiffFileTask(task); })
        ->then(WorkflowTaskOptions{0.2f, true, false}, [this](WorkflowTask& task) { convertMapLayerFileResourceTask(task); })
        ->then(WorkflowTaskOptions{0.0f, true, false}, [this](WorkflowTask& task) { createMapLayerSummaryTask(task); })
        ->then(WorkflowTaskOptions{0.0f, true, false}, [this](WorkflowTask& task) { createMapLayerTask(task); })
        ->then(WorkflowTaskOptions{0.0f, true, false}, [this](WorkflowTask& task) { createMapLayerFileResourceTask(task); })
        ->then(WorkflowTaskOptions{0.3f, true, false}, [this](WorkflowTask& task) { uploadMapLayerFileResourceTask(task); });
    m_workflow->start();
    return true;
}

void ItemUploadManager::createMapLayerSummaryTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue createMapLayerSummaryTask.";
        task.finish(false);
        return;
    }
    // Starts the server part of the chain. The summary's location, stored on success, is the
    // address under which createMapLayerTask creates the layer.
    const QJsonObject body = api::mapLayerSummaryBody(*entry);
    m_api->createMapLayerSummary(
        entry->organizationId(), entry->fieldId(), body, task.contextObject(), [&task, entry](GenericStatus s, QString l) {
            answer(task, [entry](const QString& location) { entry->mapLayerSummaryLocation = location; },
                   [entry] { return "John Deere map layer summary " + entry->mapLayerSummaryName().toStdString() + " is uploaded!"; },
                   "could not upload map layer summary. ")(s, l);
        });
}

void ItemUploadManager::createMapLayerTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue createMapLayerTask.";
        task.finish(false);
        return;
    }
    // The layer is described from the reprojected GeoTIFF, the picture from which the PNG was
    // made, and not from the project's source file. The copy must therefore stay in the temporary
    // folder until this step.
    const QString working = toTifPath(entry->tempFilePath());
    const std::shared_ptr<GeoTiffImage> image = openGeoTiffImage(working);
    if (!image) {
        CORV_LOG(corv::log::Error) << kLog << "failed to get GeoTiffImage for file " << working.toStdString();
        task.finish(false);
        return;
    }
    const QJsonObject body = api::mapLayerBody(*entry, image, QString());
    m_api->createMapLayer(entry->mapLayerSummaryLocation, body, task.contextObject(), [&task, entry](GenericStatus s, QString l) {
        answer(task, [entry](const QString& location) { entry->mapLayerLocation = location; },
               [entry] { return "John Deere map layer " + entry->uploadLayerName().toStdString() + " is uploaded!"; },
               "could not upload map layer. ")(s, l);
    });
}

void ItemUploadManager::createMapLayerFileResourceTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue createMapLayerFileResourceTask.";
        task.finish(false);
        return;
    }
    // Creates the server's entry for the file, not its content. The returned location is what
    // putFile() reads through fileResourceLocation().
    const QJsonObject body = api::mapLayerFileResourceBody(*entry);
    m_api->createMapLayerFileResource(entry->mapLayerLocation, body, task.contextObject(),
                                      [&task, entry](GenericStatus s, QString l) {
                                          answer(task, [entry](const QString& location) { entry->setFileResourceLocation(location); },
                                                 [entry] {
                                                     return "create map layer file resource is done! Original layer id: " +
                                                            entry->layerIdString().toStdString();
                                                 },
                                                 "Failed to create map layer file resource. ")(s, l);
                                      });
}

void ItemUploadManager::uploadMapLayerFileResourceTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue uploadMapLayerFileResourceTask.";
        task.finish(false);
        return;
    }
    // tempFilePath() is the PNG written by convertMapLayerFileResourceTask. The GeoTIFFs beside it
    // are working files and are not sent.
    putFile(task, *entry, "Uploading map layer file resource is done!", "Failed to upload map layer file resource. ");
}

void ItemUploadManager::uploadLayerFinished()
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry)
        return;
    const bool success = finishUpload(*m_workflow, "share layer to John Deere operation center is done!",
                                      "share layer to John Deere operation center is cancelled!",
                                      notification::Code::FAILED_MJD_LAYER_UPLOADING, entry->uploadLayerName());
    m_analytics->sendLayerUploadEvent(*entry, success);
    // Removes the working copies and the PNG together. The layer's source file lies outside this
    // folder and stays.
    m_tempDir.reset();
    m_entry.reset();
    emit uploadFinished();
}

} // namespace myjohndeere::services
