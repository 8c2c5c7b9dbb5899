#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/ProgressUpdater.h"
#include "import/ProcessImagesModel.h"
#include "import/PhotoUsage.h"
#include "import/ProcessImagesWorker.h"
#include "import/ProcessingSettings.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BusyStateController;
class BusyStateHandle;
class GeoTiffImage;
class ImageLayer;
class ImageManager;
class ScanImagesBackend;
class MapService;

// One processing run: takes over the scan's pipeline and settings, prepares the placeholder and
// surface-model layers, runs the worker and turns its outputs into layers with overviews, or
// removes everything the run made.
class ProcessImagesBackend : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("kwproject/models/ImageLayer.h")
    Q_PROPERTY(ProcessImagesModel* processImagesModel READ processImagesModel NOTIFY processImagesModelChanged)
    Q_PROPERTY(bool processingPhotoStreaming READ processingPhotoStreaming NOTIFY processingChanged)
public:
    // Clears the crash-recovery mark of the run (settings "LastLoadingProject" and
    // "LastLoadingLayers") once the records the project changed for its end are in the store; the
    // processing service calls it when it has taken the results or dropped the placeholder. Cleared
    // any earlier, a program killed before the store's write left a project naming layers that have
    // no record and data files that nothing names.
    static void clearRunMark();

    enum class Result : int { SUCCESS = 0, FAILED_DO_NOTHING = 1, FAILED_DELETE_PROJECT = 2,
                              FAILED_DELETE_PROJECT_AND_EXPORT_LOGS = 3, CANCELLED = 4 };
    Q_ENUM(Result)
    enum class InternalResult : int {
        SUCCESS = 0, FAILED_NO_STORAGE_FOLDER = 1, FAILED_PROCESSING = 2, FAILED_ADDING_ORTHO_IMAGE_TO_LAYER = 3,
        FAILED_ADDING_ELEVATION_IMAGE_TO_LAYER = 4, FAILED_INDEX_GENERATION = 5, FAILED_OVERVIEWS_GENERATION = 6,
        CANCELLED_PROCESSING = 7, CANCELLED_OVERVIEWS_GENERATION = 8, FAILED_ADDING_ORTHO_IMAGES_TO_LAYER = 9
    };
    Q_ENUM(InternalResult)
    enum class ProcessMode : int { FROM_IMAGE_SCAN = 0, PHOTO_STREAMING = 1 };
    Q_ENUM(ProcessMode)
    enum class ShowWarningsResult : int { CANCEL = 0, CONTINUE = 1, SHOW_PROCESSING_DIALOG = 2 };
    Q_ENUM(ShowWarningsResult)

    // A run from a scan marks the application busy and blocked through `busyStateController`.
    ProcessImagesBackend(ProcessMode mode, BusyStateController* busyStateController,
                         std::shared_ptr<ImageManager> imageManager, QObject* parent = nullptr);
    ~ProcessImagesBackend() override;

    static ProcessImagesBackend* createFromImageScan(ScanImagesBackend* scan, BusyStateController* busyStateController,
                                                     std::shared_ptr<ImageManager> imageManager,
                                                     QObject* parent = nullptr);
    // A run over photos that arrive while it goes: the worker makes its own pipeline, which waits
    // for further images; the run ends in an NDVI layer. Without settings the defaults apply.
    static ProcessImagesBackend* createForPhotoStreaming(const corv::config::Config& configuration,
                                                         const QString& cameraParametersFile,
                                                         BusyStateController* busyStateController,
                                                         std::shared_ptr<ImageManager> imageManager,
                                                         std::unique_ptr<ProcessingSettings> settings = {},
                                                         QObject* parent = nullptr);
    // After a cancelled run: a new scan of the same images with the run's settings, shown on
    // (and moving) the given map like the first scan.
    ScanImagesBackend* recreateScanImagesBackend(QObject* parent, const corv::config::Config& configuration,
                                                 const QString& cameraParametersFile, MapService* mapService = nullptr);

    // Asks before a run when the disk looks too small for it; `callback` gets the answer (at
    // once when no question is needed). `context` ties the answer to a receiver's lifetime.
    static void checkDiskSpaceBeforeProcessing(ProcessMode mode, ScanImagesBackend* scan, QObject* context,
                                               std::function<void(ShowWarningsResult)> callback);
    // The disk-space question for the scanned images' size: CONTINUE at once when there is room,
    // else the low-disk warning whose answer reaches `callback`.
    static void showLowDiskSpaceWarning(ScanImagesBackend* scan, QObject* context,
                                        std::function<void(ShowWarningsResult)> callback);

    // Starts the run for the project; returns the placeholder orthomosaic layer (the caller owns
    // it) or null when the run could not start (it has then finished already).
    ImageLayer* startProcessing(const QString& projectId, const QSet<QString>& layerNames);

    ProcessImagesModel* processImagesModel() const { return m_model; }
    bool processingPhotoStreaming() const { return m_processing && m_mode == ProcessMode::PHOTO_STREAMING; }
    bool processing() const { return m_processing; }
    ProcessMode processMode() const { return m_mode; }
    InternalResult internalResult() const { return m_internalResult; }
    // Why the run failed, in one line; empty when it did not fail or nothing said why. Without it
    // a headless run that failed ends on a bare result key: a full disk and an unreadable photo
    // look alike, and the user has nothing to act on.
    QString failureReason() const { return m_failureReason; }
    // The warnings of a run that succeeded (RunReport::warnings), the photos it left out first, and
    // its facts ("N of M photos used" last). Without them a run that left photos out of the map
    // reports a bare success: the user never learns that part of the field is missing.
    QStringList warnings() const { return m_warnings; }
    QStringList notes() const { return m_notes; }
    const ProcessingSettings* processingSettings() const { return m_settings.get(); }
    QList<QUrl> images() const { return m_images; }
    ProcessImagesWorker* worker() const { return m_worker.get(); }
    // Without a window nobody answers: a failure then asks nothing and keeps the project.
    void setAsksQuestions(bool asks) { m_asksQuestions = asks; }

    static QString key(InternalResult result);

signals:
    void processImagesModelChanged();
    void processingChanged();
    void processingImagesFinished(ProcessImagesBackend::Result result, ImageLayer* orthoLayer,
                                  QList<ImageLayer*> orthoLayers, ImageLayer* elevationModelLayer,
                                  ImageLayer* indexLayer, ImageLayer* layerToBeSelected);

private slots:
    void addProcessedImage(const import::WorkerItem& item, const QImage& qImage);
    void updateItemGeometry(const import::WorkerItem& item);
    void handleWorkerFinished(application::Result result);
    void recordProcessReport(const import::RunReport& report);

private:
    // The tests read what a run's caller is told of each outcome.
    friend struct ProcessImagesBackendTestAccess;

    static Result resultFor(InternalResult result);
    bool addOrthoImageLayers(const QStringList& paths);
    bool addElevationModelImage(const QString& dsmPath);
    void generateIndexOrOverviews();
    void generateIndex();
    // Takes the NDVI task's layer (owned from here on, whether the task failed or not).
    void receiveIndexLayer(ImageLayer* layer, bool failed, const QString& name);
    void generateOverviews();
    void overviewsFailed(application::Result result, const QString& file);
    // The layer whose overviews end the run: the index layer of a photo-streaming run, else the
    // first orthomosaic layer, else the placeholder.
    ImageLayer* overviewsTarget() const;
    void processingFinished(InternalResult result);
    void clear();
    void clearLayer(ImageLayer* layer);
    void finishFailed(Result result);
    // Deletes a run's output file, but only inside the data folder.
    void removeOutputFile(const QString& path) const;
    // Removes a raster and its side files, only when it lies inside the data folder.
    static void removeOutputFileIn(const QString& dataFolder, const QString& path);

    ProcessMode m_mode;
    std::shared_ptr<ImageManager> m_imageManager;
    std::unique_ptr<ProcessImagesWorker> m_worker;
    std::unique_ptr<ProcessingSettings> m_settings;
    std::optional<corv::pipeline::DatasetReport> m_report;
    // The photos the scan took out of the run, by path, with why: beside the report, for the
    // photo usage of the run.
    QHash<QString, QString> m_setAside;
    QList<QUrl> m_images;
    QPointer<ImageLayer> m_placeholder;
    QPointer<ProcessImagesModel> m_model;
    QList<QUuid> m_previewImageIds;
    ImageLayer* m_elevationModelLayer = nullptr;
    ImageLayer* m_indexLayer = nullptr;
    QList<ImageLayer*> m_orthoLayers;
    QSet<QString> m_layerNames;
    QUuid m_referenceLayerId;
    QStringList m_pendingOutputs;
    QString m_dataFolder;
    std::shared_ptr<helpers::progress::ProgressUpdater> m_progress;
    QPointer<BusyStateController> m_busyStateController;
    std::shared_ptr<BusyStateHandle> m_busyHandle;
    bool m_processing = false;
    bool m_asksQuestions = true;
    bool m_finished = false;
    InternalResult m_internalResult = InternalResult::SUCCESS;
    QDateTime m_startTime;
    QString m_failureReason;
    QStringList m_warnings;
    QStringList m_notes;
    import::GivenPhotos m_givenPhotos;
    // The running NDVI task and its stop flag.
    QFuture<void> m_indexTask;
    std::shared_ptr<std::atomic_bool> m_indexCancel = std::make_shared<std::atomic_bool>(false);
};
