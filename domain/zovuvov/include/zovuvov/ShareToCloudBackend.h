#pragma once

#include "zovuvov/ShareToCloudAPI.h"
#include "zovuvov/ShareToCloudData.h"

#include "common/enums/ApplicationEnums.h"
#include "export/ExportEnums.h"
#include "export/layers/LayerFiles.h"
#include "geometryio/Geometry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <vector>

class FileSizeEstimator;
class Project;
class Workflow;
class WorkflowTask;

namespace cloud::api {
class OrganizationsAPI;
}
namespace cloud::interfaces {
class CloudAPIProviderInterface;
}
namespace cloud::services {
class ServiceAccessibilityChecker;
}

// Sends the chosen image layers of the open project and the annotations of one layer to the
// cloud as one workflow: free space, organisation membership and permissions are checked, a cloud
// project is created, temporary S3 credentials obtained, each layer converted into a temporary
// GeoTIFF and uploaded, the outputs registered, the annotations posted with their first image
// attachment. Success hands out the project's link; a failure or cancel deletes the half-made
// cloud project. The temporary folder goes at the end whatever the outcome.
class ShareToCloudBackend : public QObject {
    Q_OBJECT
public:
    ShareToCloudBackend(std::weak_ptr<Project> project, cloud::interfaces::CloudAPIProviderInterface* apiProvider,
                        cloud::interfaces::AuthenticationProviderInterface* authProvider, QObject* parent = nullptr);
    ~ShareToCloudBackend() override;

    void share(application::exports::ImageScale scale, const QString& projectName, const QList<QObject*>& layers,
               QObject* annotationLayer);

    FileSizeEstimator* sizeEstimator() const { return estimator; }
    cloud::services::ServiceAccessibilityChecker* accessibilityChecker() const { return checker; }

signals:
    void shared(QUrl cloudProjectLink);

private slots:
    void onUploadFinished();

private:
    // Tests check the annotation preparation on its own, and read the record and the workflow.
    friend struct ShareToCloudBackendTestAccess;

    // What one layer's tasks need, taken on the GUI thread when the share starts.
    struct LayerJob {
        QUuid id;
        QString displayName;
        QString typeName;
        application::ImageLayerType type = application::ImageLayerType::ORTHOMOSAIC;
        QString source;
        QString target;
        exportLayers::RgbRendering rendering;
        float share = 1.0f;
    };

    bool isRunning() const;
    // The annotations as the cloud takes them: polygons of 1000 or more outer points dropped,
    // multi-points and multi-polygons split into named single shapes (the attachment kept on the
    // first), holes removed.
    static QList<corv::geometry::Geometry<>> prepareAnnotations(QList<corv::geometry::Geometry<>> geometries);
    // The permissions a share needs.
    static QStringList requiredPermissions();
    void start();
    float totalEstimate() const;
    std::shared_ptr<WorkflowTask> makeTask(float weight, bool stopsOnFailure, bool cancellable,
                                           std::function<void(WorkflowTask&)> body);
    std::shared_ptr<WorkflowTask> makeSyncTask(float weight, bool stopsOnFailure, bool cancellable,
                                               std::function<bool(WorkflowTask&)> body);
    void storageExamineTask(WorkflowTask& task);
    void checkUserOrganizationTask(WorkflowTask& task);
    void checkUserPermissionsTask(WorkflowTask& task);
    void createProjectTask(WorkflowTask& task);
    void getS3CredentialsTask(WorkflowTask& task);
    void addLayerTasks();
    bool convertLayerTask(WorkflowTask& task, const LayerJob& job);
    void uploadFileTask(WorkflowTask& task);
    void finalizeTask(WorkflowTask& task);
    void uploadAnnotationsTask(WorkflowTask& task);
    bool addAttachmentTasks(WorkflowTask& task);
    bool convertAttachmentTask(const QStringList& sourceAndTarget);
    void uplaodAnnotationAttachmentsTask(WorkflowTask& task, const QStringList& pair);
    void collectJobs();
    void notifyFailure(cloud::ShareToCloudStatus status);

    std::weak_ptr<Project> project;
    QPointer<cloud::interfaces::CloudAPIProviderInterface> apiProvider;
    std::shared_ptr<cloud::api::ShareToCloudAPI> api;
    FileSizeEstimator* estimator = nullptr;
    cloud::services::ServiceAccessibilityChecker* checker = nullptr;
    cloud::entities::ShareToCloudData data;
    QList<QPointer<QObject>> layers;
    QPointer<QObject> annotationLayer;
    QList<corv::geometry::Geometry<>> annotationFeatures;
    QString temporaryFolder;
    QString projectId;
    application::exports::ImageScale scale = application::exports::ImageScale::SCALE_100;
    std::vector<LayerJob> layerJobs;
    std::shared_ptr<cloud::api::OrganizationsAPI> organizations;
    std::unique_ptr<Workflow> workflow;
};
