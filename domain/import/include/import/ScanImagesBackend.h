#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/FileExtensionHelper.h"
#include "import/CaptureEventCircleRenderBackend.h"
#include "import/DatasetChecks.h"
#include "import/ProcessingPipeline.h"
#include "import/ProcessingSettings.h"
#include "import/ScanImagesSummary.h"
#include "import/ScanImagesSummaryModel.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BusyStateController;
class BusyStateHandle;

// Behind the image-import screen: collects the image files the user adds, reads their metadata
// into the pipeline's captures on a background task with progress and cancel, keeps the scan's
// report with its warnings and errors, and hands everything over to processing.
class ScanImagesBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int allowedImageExtension READ allowedImageExtension NOTIFY allowedImageExtensionChanged)
    Q_PROPERTY(ScanImagesSummary* scanImagesSummary READ scanImagesSummary CONSTANT)
    Q_PROPERTY(ScanImagesSummaryModel* warningsModel READ warningsModel NOTIFY warningsModelChanged)
    Q_PROPERTY(ScanImagesSummaryModel* errorsModel READ errorsModel NOTIFY errorsModelChanged)
    Q_PROPERTY(bool datasetReportAvailable READ datasetReportAvailable NOTIFY datasetReportChanged)
    Q_PROPERTY(bool importedDataHasError READ importedDataHasError NOTIFY errorsModelChanged)
    Q_PROPERTY(bool unsuportedCamerasDetected READ unsuportedCamerasDetected NOTIFY unsuportedCamerasDetectedChanged)
    Q_PROPERTY(QString reflectanceTargetDetectionDescription READ reflectanceTargetDetectionDescription NOTIFY
                   reflectanceTargetDetectionDescriptionChanged)
    Q_PROPERTY(QString sequoiaThermDatFileName READ sequoiaThermDatFileName CONSTANT)
    Q_PROPERTY(CaptureEventCircleRenderBackend* circleRenderBackend READ circleRenderBackend CONSTANT)
    Q_PROPERTY(ProcessingSettings* processingSettings READ processingSettings NOTIFY processingSettingsChanged)
    // The camera rig of the scanned images, its bands and the radiometric correction chosen for them.
public:
    // The kinds of reflectance target, for the import pages.
    enum class ReflectanceTargetType : int { NONE = 0, CUSTOM = 1, ZUZIZUVO = 2, MICASENSE = 3 };
    Q_ENUM(ReflectanceTargetType)
    // The outcome of the dataset's reflectance-target detection, as its report gives it.
    enum class ReflectanceTargetDetectionType : int {
        NONE = 0,
        ALL_CAMERAS = 1,
        SOME_BUT_NOT_ALL_CAMERAS = 2,
        ALL_CAMERAS_BUT_MISSING_REFLECTANCE = 3,
        ALL_CAMERAS_BUT_SOME_INCOMPATIBLE = 4,
        ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE = 5,
    };
    Q_ENUM(ReflectanceTargetDetectionType)

    struct ProcessingInput {
        std::unique_ptr<ProcessingSettings> processingSettings;
        std::optional<corv::pipeline::DatasetReport> datasetReport;
        // The photos the scan read but took out of the run, by path, with why.
        QHash<QString, QString> setAside;
        std::unique_ptr<import::ProcessingPipeline> pipeline;
        QList<QUrl> images;
    };

    // `settings` is taken over (defaults when null). The pipeline comes from the registered
    // factory, made with the engine configuration; a custom camera file that does not exist is
    // not used. The busy-state controller (may be null) gets a busy handle for the file collection
    // and one for each metadata read.
    ScanImagesBackend(MapService* mapService, const corv::config::Config& configuration,
                      const QString& cameraParametersFile, ProcessingSettings* settings,
                      BusyStateController* busyStateController, bool showProcessingSettingsOnFirstReport,
                      QObject* parent = nullptr);
    ~ScanImagesBackend() override;

    // The image files the dialogs and further additions accept: a FileExtensionHelper::Extension,
    // INVALID until the first metadata scan starts, then the kind that scan reads.
    int allowedImageExtension() const { return static_cast<int>(m_allowedImageExtension); }
    ScanImagesSummary* scanImagesSummary() const { return m_scanImagesSummary; }
    ScanImagesSummaryModel* warningsModel() const { return m_warningsModel; }
    ScanImagesSummaryModel* errorsModel() const { return m_errorsModel; }
    bool datasetReportAvailable() const { return m_datasetReport.has_value(); }
    bool importedDataHasError() const { return m_errorsModel && !m_errorsModel->isEmpty(); }
    bool unsuportedCamerasDetected() const { return m_unsuportedCamerasDetected; }
    QString reflectanceTargetDetectionDescription() const;
    static QString sequoiaThermDatFileName() { return QStringLiteral("sequoia_therm.dat"); }
    CaptureEventCircleRenderBackend* circleRenderBackend() const { return m_circleRenderBackend; }
    ProcessingSettings* processingSettings() const { return m_processingSettings.get(); }
    const corv::pipeline::DatasetReport* datasetReport() const { return m_datasetReport ? &*m_datasetReport : nullptr; }
    // The photos the scan read but took out of the pipeline, by path, with why (a GPS position
    // far from the flight's).
    const QHash<QString, QString>& setAside() const { return m_setAside; }

    Q_INVOKABLE void addFilesOrFolder(const QList<QUrl>& filesOrFolder);
    // Copies the located thermal calibration file next to that camera's images (never replacing one).
    Q_INVOKABLE void setSequoiaThermDatFilePath(const QUrl& fileUrl, const QString& serialNumber);
    Q_INVOKABLE void updateDatasetReport();
    // Removes the capture events inside the highlight polygon, or the selected one.
    Q_INVOKABLE void removeHighlightedCaptureEvents();
    Q_INVOKABLE void removeSelectedCaptureEvent();
    Q_INVOKABLE void restrictToScannedImageType(scanImages::ScannedImageType scannedImageType);

    // A new import into a project with these layers: starts the run's usage event, then adds.
    void importImages(const QList<QUrl>& filesOrFolder, int existingLayerCount, const QVariantList& existingLayerTypes);
    // Asks before removing images from the scan (unless the user switched the question off).
    void askRemoveImagePaths(const QStringList& paths);
    ProcessingInput takeProcessingInput();
    // What the held report allows the processing options to offer (all false without a report).
    bool isRadiometryAvailable() const;
    bool isWeatherSelectionAvailable() const;
    bool isGpuSwitchAvailable() const;
    bool isRigRelativesSwitchAvailable() const;
    bool isPanSharpeningAvailable() const;
    ReflectanceTargetDetectionType reflectanceTargetDetectionType() const;
    // Bytes the run will write and seconds it will take; 0 without settings.
    double estimatedOutputSize() const;
    double estimatedProcessingTime() const;
    // The run's stages in seconds, as the estimate counts them: its progress is shared by them.
    import::checks::StageSeconds estimatedStageSeconds() const;
    // The text the window showed for the last scan failure (empty when none).
    QString failureText() const { return m_failureText; }

signals:
    void processingSettingsChanged();
    void allowedImageExtensionChanged();
    void datasetReportChanged();
    void unsuportedCamerasDetectedChanged();
    void reflectanceTargetDetectionDescriptionChanged();
    void warningsModelChanged();
    void errorsModelChanged();
    void showRestrictScannedImageTypeDialog();
    void showProcessingSettings();
    void scanningImagesCompleted(application::Result result);
    void processingOptionsSaved(bool saveSettings);

public slots:
    void retranslate();

private slots:
    void generateDatasetReport(scanImages::ScannedImageType scannedImageType);
    void updateDatasetReport(const corv::pipeline::DatasetReport& report);

private:
    // The name patterns of the image files an addition collects (upper and lower case).
    static QStringList imageNameFilters(FileExtensionHelper::Extension allowed);
    bool scanning() const;
    // Removes images from the scan and from the pipeline and refreshes the report.
    void removeImagePaths(const QStringList& paths);
    // Takes the captures that lie alone far from the flight out of the pipeline, each with why.
    void setAsideStrayCaptures();
    import::checks::ProcessingTimeEstimateInput estimateInput() const;
    void fail(const QString& text, bool notify);
    void updateWarningsModel();
    void updateErrorsModel();
    // The texts of the report's entries.
    QString bandConfigurationText() const;
    QString imagesWithoutGpsText() const;
    QString unsupportedCamerasText() const;
    QString unprocessedFilesText(const QSet<QString>& files) const;

    FileExtensionHelper::Extension m_allowedImageExtension = FileExtensionHelper::Extension::INVALID;
    CaptureEventCircleRenderBackend* m_circleRenderBackend;
    QPointer<BusyStateController> m_busyStateController;
    std::unique_ptr<import::ProcessingPipeline> m_pipeline;
    std::optional<corv::pipeline::DatasetReport> m_datasetReport;
    std::unique_ptr<ProcessingSettings> m_processingSettings;
    ScanImagesSummary* m_scanImagesSummary;
    QPointer<ScanImagesSummaryModel> m_warningsModel;
    QPointer<ScanImagesSummaryModel> m_errorsModel;
    std::atomic_bool m_cancel{false};
    QFuture<void> m_scanningFuture;
    QFuture<void> m_collectionFuture;
    std::function<void()> m_scanFinished;
    bool m_showProcessingSettingsOnFirstReport;
    bool m_unsuportedCamerasDetected = false;
    // The photos left out before the run, by absolute path, each with why.
    QHash<QString, QString> m_setAside;
    QString m_failureText;
};
