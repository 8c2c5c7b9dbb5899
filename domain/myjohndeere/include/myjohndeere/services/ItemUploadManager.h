#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class GeoTiffImage;
class Project;
class Workflow;
class WorkflowTask;

namespace myjohndeere::api {
class ItemUploadAPI;
}
namespace myjohndeere::entities {
class UploadItemBase;
class AbstractUploadLayer;
class UploadLayer;
class UploadPrescriptionItem;
class UploadBoundaryItem;
} // namespace myjohndeere::entities

namespace myjohndeere::services {

class MixpanelEventGenerator;

// Sends one upload entry at a time to the Operations Center as a chain of workflow tasks with
// progress and a stop button; ends with a log line, a notification on failure, an analytics
// event and uploadFinished.
class ItemUploadManager : public QObject {
    Q_OBJECT
public:
    // The project open now names the temporary folders of its uploads.
    ItemUploadManager(std::shared_ptr<Project> project, api::ItemUploadAPI* api, QObject* parent = nullptr);
    ~ItemUploadManager() override;

    // Start the upload of the entry and return at once; uploadFinished tells its end. An upload
    // started while another runs is refused (logged): the running one keeps its entry, workflow
    // and files. Return whether the upload was started.
    bool uploadLayer(const std::shared_ptr<entities::UploadLayer>& entry);
    bool uploadPrescription(const std::shared_ptr<entities::UploadPrescriptionItem>& entry);
    bool uploadBoundary(const std::shared_ptr<entities::UploadBoundaryItem>& entry);
    // Percentage of the full size at which the layer would be sent (100: not downscaled); 0
    // without an entry.
    double preScaledRatio(const std::shared_ptr<entities::UploadLayer>& entry) const;

signals:
    void uploadFinished();

private slots:
    void uploadLayerFinished();
    void uploadPrescriptionFinished();
    void uploadBoundaryFinished();

private:
    // Tests reach the file preparation and the busy state.
    friend struct ItemUploadManagerProbe;

    bool isBusy() const { return bool(m_entry); }

    // Folder for the files of the running upload (ending in "/"); empty when it cannot be made.
    QString createTemporaryFolder();
    // The GeoTIFF beside a file: same folder and base name, suffix ".tif".
    static QString toTifPath(const QString& path);

    // A map layer goes as a PNG of a WGS 84 copy of its GeoTIFF of at most this many bytes.
    static constexpr qint64 kSizeLimit = 100LL * 1024 * 1024;
    // Downscale factor (a power of two) for one attempt, predicted from the opened raster's size
    // and pixel format; 1 (logged) without an image.
    static double findOptimalRatio(const std::shared_ptr<GeoTiffImage>& image, bool orthomosaic, double rescaling);
    // The same prediction from an estimated byte size of the written copy.
    static double ratioForEstimate(double estimatedBytes, double rescaling);
    // Bytes per pixel of the written copy: RGB or RGBA for an orthomosaic, the bands as stored else.
    static int bytesPerPixel(const GeoTiffImage& image, bool orthomosaic);
    // The raster opened for the GUI thread; empty (logged) when the file cannot be opened.
    static std::shared_ptr<GeoTiffImage> openGeoTiffImage(const QString& path);
    // The layer's source GeoTIFF in the project data folder.
    static QString sourceTiffPath(const entities::UploadLayer& entry);

    bool begin(const std::shared_ptr<entities::UploadItemBase>& entry, const char* kind);
    void copyTiffFileToTempFolderTask(WorkflowTask& task);
    void reprojectTiffFileTask(WorkflowTask& task);
    void convertMapLayerFileResourceTask(WorkflowTask& task);
    void createMapLayerSummaryTask(WorkflowTask& task);
    void createMapLayerTask(WorkflowTask& task);
    void createMapLayerFileResourceTask(WorkflowTask& task);
    void uploadMapLayerFileResourceTask(WorkflowTask& task);
    void generatePrescriptionFileTask(WorkflowTask& task);
    void createPrescriptionFileIdTask(WorkflowTask& task);
    void uploadPrescriptionFileTask(WorkflowTask& task);
    void uploadBoundaryTask(WorkflowTask& task);
    // PUTs the entry's file to its file resource; the task follows the upload's progress.
    void putFile(WorkflowTask& task, const entities::AbstractUploadLayer& entry, const char* successText,
                 const char* failureText);

    QString m_projectId;
    api::ItemUploadAPI* m_api;
    std::shared_ptr<entities::UploadItemBase> m_entry;
    std::unique_ptr<MixpanelEventGenerator> m_analytics;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    std::unique_ptr<Workflow> m_workflow;
};

} // namespace myjohndeere::services
