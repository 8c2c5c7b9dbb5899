/*
 * Carries out the cloud side of sharing a project: creating or deleting it, fetching S3
 * credentials, registering outputs, sending annotations and uploading files. The JSON requests go
 * through one channel and answer through callbacks, after CloudDataHelper has built their bodies
 * or checked their replies. The project id from createProject feeds the later calls, and the
 * credentials feed uploadFile. File uploads bypass the channel: each runs in its own AwsUploader,
 * held in uploaders until it finishes.
 */
#include "zovuvov/ShareToCloudAPI.h"

#include "zovuvov/AwsUploader.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QJsonDocument>
#include <QPointer>
#include <QThread>

namespace cloud::api {

namespace {

const char* kLog = "ShareToCloudAPI: ";

QJsonObject replyObject(const QByteArray& body)
{
    // A body that is not an object reads as an empty object.
    return helpers::RequestHelper::parseJsonReply(kLog, body).value.toObject();
}

} // namespace

ShareToCloudAPI::ShareToCloudAPI(interfaces::AuthenticationProviderInterface* authProvider)
    : provider(authProvider), channel(std::make_shared<entities::CloudChannel>(authProvider, true, true))
{
    // Queued connections copy their arguments by registered type, so the status needs this to
    // cross threads in a signal.
    qRegisterMetaType<ShareToCloudStatus>();
}

ShareToCloudAPI::~ShareToCloudAPI() = default;

// Sets what the requests have in common and does not send. A body has to be added before the
// request goes to the channel.
std::shared_ptr<entities::CloudRequest> ShareToCloudAPI::makeRequest(entities::CloudRequest::Method method,
                                                                     const QString& url, QObject* context,
                                                                     entities::CloudRequest::Callback callback)
{
    auto request = std::make_shared<entities::CloudRequest>(std::move(callback), context);
    request->method = method;
    request->url = QUrl(url);
    request->transferTimeout = kTimeoutMs;
    return request;
}

void ShareToCloudAPI::createProject(const QString& name, const QString& coordinateSystem, QObject* context,
                                    ProjectCallback callback)
{
    auto request = makeRequest(
        entities::CloudRequest::Method::POST, helpers::projectsUrl(), context,
        [callback = std::move(callback)](const entities::CloudRequest& sent, GenericStatus status, const QByteArray& body) {
            if (status != GenericStatus::SUCCESS) {
                // Failure is mapped from the HTTP code here, while getS3Credentials maps the
                // generic status, so the two may name the same failure differently.
                callback(shareToCloudStatusFromHttpCode(sent.replyHandle->statusCode()), {});
                return;
            }
            const entities::CloudProjectData project = CloudDataHelper::cloudProjectDataFromJson(replyObject(body));
            // A reply that names no project (not a JSON object, no number) is a failed creation:
            // taken as created, the share would send its uploads to, and later delete, project 0.
            if (!CloudDataHelper::isUsableCloudProject(project)) {
                callback(ShareToCloudStatus::FAILED, {});
                return;
            }
            callback(ShareToCloudStatus::SUCCESS, project);
        });
    request->body = CloudDataHelper::createProjectJson(name, coordinateSystem);
    CORV_LOG(5) << kLog << "sending create request " << request->id.toString().toStdString();
    channel->sendRequest(request);
}

void ShareToCloudAPI::getS3Credentials(const QString& projectId, QObject* context, CredentialsCallback callback)
{
    auto request = makeRequest(
        entities::CloudRequest::Method::GET, helpers::s3CredentialsUrl(projectId), context,
        [callback = std::move(callback)](const entities::CloudRequest&, GenericStatus status, const QByteArray& body) {
            if (status != GenericStatus::SUCCESS) {
                callback(toShareToCloudStatus(status), {});
                return;
            }
            const entities::S3Credentials credentials = CloudDataHelper::s3CredentialsFromJson(replyObject(body));
            // Empty credentials are a failed request: taken as granted, every upload would go to an
            // unnamed bucket and the share would fail later, after its project was registered.
            if (!CloudDataHelper::isUsableCredentials(credentials)) {
                callback(ShareToCloudStatus::FAILED, {});
                return;
            }
            callback(ShareToCloudStatus::SUCCESS, credentials);
        });
    CORV_LOG(5) << kLog << "sending get S3 credentials request " << request->id.toString().toStdString();
    channel->sendRequest(request);
}

// The flags go on to outputsJson in the same order, orthomosaic, NDVI, DSM. The reply body is not
// looked at; the request status alone decides the result.
void ShareToCloudAPI::finalizeProject(const QString& projectId, const entities::S3Keys& keys, bool withOrthomosaic,
                                      bool withNdvi, bool withDsm, QObject* context, StatusCallback callback)
{
    auto request = makeRequest(
        entities::CloudRequest::Method::POST, helpers::outputsBulkRegisterUrl(projectId), context,
        [callback = std::move(callback)](const entities::CloudRequest&, GenericStatus status, const QByteArray&) {
            callback(toShareToCloudStatus(status));
        });
    request->body = CloudDataHelper::outputsJson(keys, withOrthomosaic, withNdvi, withDsm);
    CORV_LOG(4) << kLog << " sending finalize request";
    channel->sendRequest(request);
}

void ShareToCloudAPI::cancelProject(const entities::CloudProjectData& project, QObject* context,
                                    StatusCallback callback)
{
    // Without a project number the URL would name the projects collection itself.
    if (!CloudDataHelper::isUsableCloudProject(project)) {
        // This callback runs before cancelProject returns, so a caller must not count on being
        // called back later.
        callback(ShareToCloudStatus::FAILED);
        return;
    }
    auto request = makeRequest(
        entities::CloudRequest::Method::DELETE, helpers::projectUrl(project.id), context,
        [callback = std::move(callback)](const entities::CloudRequest& sent, GenericStatus status, const QByteArray&) {
            // Success and cancellation keep their generic status; for other outcomes the HTTP code
            // says more about the cause.
            if (status == GenericStatus::SUCCESS || status == GenericStatus::CANCELED)
                callback(toShareToCloudStatus(status));
            else
                callback(shareToCloudStatusFromHttpCode(sent.replyHandle->statusCode()));
        });
    CORV_LOG(4) << kLog << " sending cancel request";
    channel->sendRequest(request);
}

// Converts the whole list first, then sends it in chunks starting at 0. The attached files
// themselves are not uploaded here: on success the callback receives their path and key pairs,
// ready for uploadFile.
void ShareToCloudAPI::uploadAnnotations(const QString& projectId, const QJsonObject& geoJson, const QString& bucket,
                                        const QString& region, const QString& basePath, QObject* context,
                                        AnnotationsCallback callback)
{
    const CloudDataHelper::ConvertedAnnotations converted =
        CloudDataHelper::convertAnnotations(projectId, geoJson, bucket, region, basePath);
    // A difference is normal when some annotations have no attachment, so this is logged and the
    // upload goes on.
    if (converted.attachments.size() != converted.features.size())
        CORV_LOG(2) << kLog
                    << "The number of converted annotations and upload attachment paths is not the same. Some of the "
                       "attachments may not be uploaded.";
    uploadAnnotationsChunk(converted.features, converted.attachments, 0, context, std::move(callback));
}

// Sends one chunk and, from its reply, the next, so chunks arrive in order and one request is open
// at a time. The first failure ends the chain with an empty attachment list; chunks already
// accepted are not withdrawn. The callback therefore runs once for the whole chain.
void ShareToCloudAPI::uploadAnnotationsChunk(const QJsonArray& features,
                                             const CloudDataHelper::AttachmentPairs& attachments, int chunkIndex,
                                             QObject* context, AnnotationsCallback callback)
{
    CORV_LOG(4) << kLog << "Start to upload annotations, chunk index: " << chunkIndex;
    // last is the index of the final chunk. Were the chunk size 100, 250 features would give last
    // 2 and counts of 100, 100 and 50. With 200 features last is also 2 and the final request
    // carries an empty list; with no features, chunk 0 is sent empty.
    const int last = int(features.size()) / kAnnotationChunkSize;
    const int first = chunkIndex * kAnnotationChunkSize;
    const int count = chunkIndex < last ? kAnnotationChunkSize : int(features.size()) % kAnnotationChunkSize;
    QJsonArray chunk;
    for (int i = first; i < first + count; ++i)
        chunk.append(features.at(i));
    QPointer<ShareToCloudAPI> self(this);
    QPointer<QObject> guardedContext(context);
    auto request = makeRequest(
        entities::CloudRequest::Method::POST, helpers::annotationsUrl(), context,
        [self, guardedContext, callback, features, attachments, chunkIndex, last](
            const entities::CloudRequest&, GenericStatus status, const QByteArray&) {
            if (status != GenericStatus::SUCCESS) {
                callback(toShareToCloudStatus(status), {});
                return;
            }
            if (chunkIndex < last) {
                // The API object or the context may be destroyed while a chunk is under way, and
                // both are needed for the next one. A null context therefore ends a list of
                // several chunks with CANCELED after the first.
                if (!self || !guardedContext) {
                    callback(ShareToCloudStatus::CANCELED, {});
                    return;
                }
                self->uploadAnnotationsChunk(features, attachments, chunkIndex + 1, guardedContext, callback);
                return;
            }
            CORV_LOG(3) << kLog << "Uploading annotations are done!";
            callback(ShareToCloudStatus::SUCCESS, attachments);
        });
    request->body = CloudDataHelper::annotationsJson(chunk);
    channel->sendRequest(request);
}

// Starts one upload in the calling thread, which needs a running event loop for the replies. The
// result comes through finished, bad settings included, since the uploader reports those from the
// event loop as well.
void ShareToCloudAPI::uploadFile(const QStringList& filePair, const entities::S3Credentials& credentials,
                                 QObject* context, std::function<void(bool)> finished,
                                 std::function<bool(float)> progress)
{
    AwsUploader::Settings settings;
    settings.accessKey = credentials.accessKey;
    settings.secretKey = credentials.secretKey;
    settings.sessionToken = credentials.sessionToken;
    settings.region = credentials.region;
    settings.bucket = credentials.bucket;
    // value() gives an empty string for a missing entry, so a pair that is too short ends as
    // finished(false) in the uploader's own checks.
    settings.objectKey = filePair.value(1);
    settings.localFilePath = filePair.value(0);
    settings.accelerated = credentials.isBucketAccelerated;
    settings.endpointOverride = credentials.endpointOverride;
    settings.progress = std::move(progress);
    settings.finished = std::move(finished);
    auto uploader = std::make_shared<AwsUploader>(std::move(settings));
    // The set is only ever changed on the API's thread: both changes are posted there in order.
    QMetaObject::invokeMethod(this, [this, uploader] { uploaders.insert(uploader); }, Qt::AutoConnection);
    // The lambda holds a shared pointer to the very object that emits the signal, so the uploader
    // would keep itself alive; the single-shot connection releases that reference after the first
    // finished().
    connect(uploader.get(), &AwsUploader::finished, this, [this, uploader] { uploaders.remove(uploader); },
            Qt::SingleShotConnection);
    // Destroying the context cancels the upload, which still calls finished with false, so that
    // callback must not use the context.
    if (context)
        connect(context, &QObject::destroyed, uploader.get(), &AwsUploader::cancel);
    uploader->upload();
}

} // namespace cloud::api
