#pragma once

#include "zovuvov/CloudDataHelper.h"
#include "zovuvov/ShareToCloudData.h"
#include "zovuvov/ShareToCloudStatus.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class AwsUploader;

namespace cloud::api {

// The client of the cloud's share-to-cloud REST protocol: create a cloud project, its temporary
// S3 credentials, the registration of the uploaded outputs, the annotations in chunks of 49 and
// the deletion of a half-made project; it also starts and keeps the S3 uploads. Every callback
// runs once, in the thread that made the call (which runs an event loop), unless the context
// goes first.
class ShareToCloudAPI : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 60000;

    using StatusCallback = std::function<void(ShareToCloudStatus)>;
    using ProjectCallback = std::function<void(ShareToCloudStatus, const entities::CloudProjectData&)>;
    using CredentialsCallback = std::function<void(ShareToCloudStatus, const entities::S3Credentials&)>;
    using AnnotationsCallback = std::function<void(ShareToCloudStatus, const CloudDataHelper::AttachmentPairs&)>;

    explicit ShareToCloudAPI(interfaces::AuthenticationProviderInterface* provider);
    ~ShareToCloudAPI() override;

    // A reply without a positive "id" is FAILED (the project is then never named again).
    void createProject(const QString& name, const QString& coordinateSystem, QObject* context, ProjectCallback callback);
    // A reply without access key, secret key, session token, bucket or region is FAILED.
    void getS3Credentials(const QString& projectId, QObject* context, CredentialsCallback callback);
    void finalizeProject(const QString& projectId, const entities::S3Keys& keys, bool withOrthomosaic, bool withNdvi,
                         bool withDsm, QObject* context, StatusCallback callback);
    // Nothing is sent for a project without a positive id; the callback gets FAILED at once.
    void cancelProject(const entities::CloudProjectData& project, QObject* context, StatusCallback callback);
    void uploadAnnotations(const QString& projectId, const QJsonObject& geoJson, const QString& bucket,
                           const QString& region, const QString& basePath, QObject* context,
                           AnnotationsCallback callback);

    // Uploads [local path, object key] with the credentials; finished gets the result once, on the
    // calling thread. Destroying the context cancels the upload.
    void uploadFile(const QStringList& filePair, const entities::S3Credentials& credentials, QObject* context,
                    std::function<void(bool)> finished, std::function<bool(float)> progress);

private:
    // Tests count the uploads still running (read on the API's thread).
    friend struct ShareToCloudAPITestAccess;
    int runningUploads() const { return int(uploaders.size()); }
    static constexpr int kAnnotationChunkSize = 49;
    void uploadAnnotationsChunk(const QJsonArray& features, const CloudDataHelper::AttachmentPairs& attachments,
                                int chunkIndex, QObject* context, AnnotationsCallback callback);
    std::shared_ptr<entities::CloudRequest> makeRequest(entities::CloudRequest::Method method, const QString& url,
                                                        QObject* context, entities::CloudRequest::Callback callback);

    interfaces::AuthenticationProviderInterface* provider;
    std::shared_ptr<entities::CloudChannel> channel;
    // Changed on the API's thread only.
    QSet<std::shared_ptr<AwsUploader>> uploaders;
};

} // namespace cloud::api
