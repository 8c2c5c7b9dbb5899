#include "import/ProcessingService.h"

#include "localization/LocalizationService.h"

#include "kwproject/services/OverlayController.h"

#include "EnumKey.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "pipeline/Settings.h"
#include "utils/Log.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>

namespace {

using import::keyOf;

const char* kLog = "ProcessingService: ";


QString nameOf(const ImageLayer* layer) { return layer ? layer->displayName() : QStringLiteral("null"); }

} // namespace

ProcessingService::ProcessingService(Project* project) : QObject(project), m_project(project)
{
    if (project)
        connect(project, &Project::projectStateChanged, this, &ProcessingService::onProjectStateChanged);
    // A project closed during a run: the run stops and its placeholder goes, without a new scan.
    if (project)
        connect(project, &Project::projectAboutToBeClosed, this, [this] {
            if (!m_processing)
                return;
            auto backend = std::move(m_processing);
            backend->disconnect(this);
            backend.reset();
            emit processImagesBackendChanged();
            // With the back end gone the cancellation only removes the placeholder: no new scan.
            m_closing = true;
            onProcessingImagesFinished(ProcessImagesBackend::Result::CANCELLED, nullptr, {nullptr}, nullptr, nullptr,
                                       nullptr);
            m_closing = false;
        });
}

ProcessingService::~ProcessingService() = default;

Project* ProcessingService::project() const { return m_project; }

const corv::config::Config& ProcessingService::engineConfiguration() const
{
    static const corv::config::Config none;
    return m_project ? m_project->configuration() : none;
}

ScanImagesBackend* ProcessingService::createScanImagesBackend()
{
    // The project's map: the capture events show on it, and it moves to them.
    auto* backend = new ScanImagesBackend(
        m_project ? m_project->mapService() : nullptr, engineConfiguration(), ApplicationPaths::cameraParametersFile(),
        nullptr, m_project ? qobject_cast<BusyStateController*>(m_project->busyStateController()) : nullptr, true, this);
    setScanImagesBackend(backend);
    return backend;
}

void ProcessingService::setScanImagesBackend(ScanImagesBackend* backend)
{
    if (backend == m_scan)
        return;
    LocalizationService* localization = m_project ? m_project->dependencies().applicationObjectA : nullptr;
    if (m_scan) {
        m_scan->disconnect(this);
        if (localization)
            localization->disconnect(m_scan);
        m_scan->deleteLater();
    }
    m_scan = backend;
    if (m_scan) {
        // A change of interface language makes the scan's warnings and errors again.
        if (localization)
            connect(localization, &LocalizationService::languageChanged, m_scan, &ScanImagesBackend::retranslate);
        // A failed or cancelled scan, or options closed without saving, go back to the import page.
        connect(m_scan, &ScanImagesBackend::scanningImagesCompleted, this, [this](application::Result result) {
            if (result == application::Result::FAILED || result == application::Result::CANCELLED)
                setProjectState(application::ProjectState::IMPORT);
        });
        connect(m_scan, &ScanImagesBackend::processingOptionsSaved, this, [this](bool saved) {
            if (!saved)
                setProjectState(application::ProjectState::IMPORT);
        });
    }
    emit scanImagesBackendChanged();
}

void ProcessingService::setProjectState(application::ProjectState state)
{
    if (m_project && !m_headless)
        m_project->setProjectState(state);
}

void ProcessingService::onProjectStateChanged(application::ProjectState oldState, application::ProjectState)
{
    // The scan lives as long as its summary page.
    if (oldState != application::ProjectState::SCAN_IMAGES_SUMMARY || !m_scan)
        return;
    m_scan->disconnect(this);
    if (LocalizationService* localization = m_project ? m_project->dependencies().applicationObjectA : nullptr)
        localization->disconnect(m_scan);
    m_scan->deleteLater();
    m_scan = nullptr;
    emit scanImagesBackendChanged();
}

void ProcessingService::setProcessImagesBackend(std::unique_ptr<ProcessImagesBackend> backend)
{
    if (backend.get() == m_processing.get())
        return;
    m_processing = std::move(backend);
    if (m_processing)
        connect(m_processing.get(), &ProcessImagesBackend::processingImagesFinished, this,
                &ProcessingService::onProcessingImagesFinished, Qt::QueuedConnection);
    emit processImagesBackendChanged();
}

void ProcessingService::startProcessing(bool isPhotoStreaming)
{
    const auto mode = isPhotoStreaming ? ProcessImagesBackend::ProcessMode::PHOTO_STREAMING
                                       : ProcessImagesBackend::ProcessMode::FROM_IMAGE_SCAN;
    if (m_headless && !isPhotoStreaming && m_scan) {
        const qint64 input = m_scan->scanImagesSummary()->storageSize();
        const DiskSpaceCheckResult check = LowDiskSpaceChecker::checkForProcessing(input);
        if (!check.enough) {
            // Base 1024 named KiB, MiB, GiB, as everywhere in the program ("MB" would claim base 1000).
            emit processingStopped(QStringLiteral("not enough disk space for processing: %1 needed, %2 available")
                                       .arg(QLocale::c().formattedDataSize(check.bytesNeeded, 1, QLocale::DataSizeIecFormat),
                                            QLocale::c().formattedDataSize(std::max<qint64>(check.bytesAvailable, 0), 1,
                                                                                  QLocale::DataSizeIecFormat)));
            return;
        }
    }
    ProcessImagesBackend::checkDiskSpaceBeforeProcessing(
        mode, m_scan, this, [this, isPhotoStreaming](ProcessImagesBackend::ShowWarningsResult result) {
            qDebug().noquote() << kLog + QStringLiteral("Pre-processing warnings done, result = ") + keyOf(result);
            if (result == ProcessImagesBackend::ShowWarningsResult::CONTINUE) {
                checkCameraDatabaseThenStart(isPhotoStreaming);
            } else if (result == ProcessImagesBackend::ShowWarningsResult::CANCEL) {
                emit processingStopped(QStringLiteral("processing was not started"));
            } else if (result == ProcessImagesBackend::ShowWarningsResult::SHOW_PROCESSING_DIALOG && m_project) {
                if (auto* overlay = qobject_cast<OverlayController*>(m_project->dependencies().overlayController))
                    overlay->showDialog(application::OverlayControllerDialog::PROCESSING_SETTINGS, {});
            }
        });
}

void ProcessingService::checkCameraDatabaseThenStart(bool isPhotoStreaming)
{
    const QString cameraFile = ApplicationPaths::cameraParametersFile();
    const QFileInfo info(cameraFile);
    if (cameraFile.isEmpty() || !info.isFile() || !info.isReadable()) {
        qWarning().noquote() << kLog + QStringLiteral("camera parameters file doesn't exist or unreadable. \nignoring custom camera XML");
        start(isPhotoStreaming);
        return;
    }
    const auto error = corv::pipeline::validateCameraDatabase(QFile::encodeName(info.absoluteFilePath()).toStdString());
    if (!error) {
        start(isPhotoStreaming);
        return;
    }
    qWarning().noquote() << kLog + QStringLiteral("Error initializing camera database:\n") + QString::fromStdString(*error) +
                                QStringLiteral("\nignoring custom camera XML");
    // Without a window the notice (OK only) is taken as confirmed.
    if (m_headless) {
        start(isPhotoStreaming);
        return;
    }
    NotificationData notice = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::CAMERA_PARAMETERS_FILE_IGNORED, 0);
    // The confirmation does nothing once the service is gone.
    QPointer<ProcessingService> guard(this);
    notice.optionCallbacks[notification::OK] = [guard, isPhotoStreaming] {
        if (guard)
            guard->start(isPhotoStreaming);
    };
    NotificationService::publish(notice);
}

void ProcessingService::start(bool isPhotoStreaming)
{
    if (!m_project)
        return;
    if (!isPhotoStreaming && !m_scan) {
        emit processingStopped(QStringLiteral("no scanned images to process"));
        return;
    }
    std::unique_ptr<ProcessImagesBackend> backend;
    auto* busy = qobject_cast<BusyStateController*>(m_project->busyStateController());
    if (isPhotoStreaming) {
        backend.reset(ProcessImagesBackend::createForPhotoStreaming(engineConfiguration(),
                                                                    ApplicationPaths::cameraParametersFile(), busy,
                                                                    m_project->imageManager()));
    } else {
        backend.reset(ProcessImagesBackend::createFromImageScan(m_scan, busy, m_project->imageManager(), nullptr));
        // Processing shows on the map: the scan's contents now belong to the processing back end.
        setProjectState(application::ProjectState::DEFAULT);
    }
    ProcessImagesBackend* raw = backend.get();
    raw->setAsksQuestions(!m_headless);
    setProcessImagesBackend(std::move(backend));
    m_project->setProcessing(true);
    // The new layers' names are made unique among the image and operation layers; a boundary may
    // share a name with a map layer.
    QSet<QString> names = m_project->projectData()->imageAndOperationLayerNames();
    ImageLayer* placeholder = raw->startProcessing(m_project->id(), names);
    if (placeholder) {
        m_placeholderId = placeholder->id();
        m_project->addLayer(placeholder);
        m_project->setSelectedLayer(placeholder->id());
    }
}

void ProcessingService::removePlaceholder()
{
    // The placeholder goes by its id: never whichever layer happens to be first in the list.
    if (m_project && !m_placeholderId.isNull() && m_project->layer(m_placeholderId)) {
        // The selection moves on to the next layer with its data after the placeholder's row
        // (from the top again at the end), or is cleared when the placeholder is the only layer.
        LayersListModel* layers = m_project->layersModel();
        const int rows = layers ? layers->rowCount() : 0;
        int row = 0;
        while (row < rows && layers->itemAt(row)->id() != m_placeholderId)
            ++row;
        QUuid next;
        for (int step = 1; rows > 1 && step < rows && next.isNull(); ++step) {
            const AbstractLayer* candidate = layers->itemAt((row + step) % rows);
            if (candidate && candidate->dataItemAvailable())
                next = candidate->id();
        }
        m_project->setSelectedLayer(next);
        m_project->removeLayer(m_placeholderId);
    }
    m_placeholderId = QUuid();
}

void ProcessingService::onProcessingImagesFinished(ProcessImagesBackend::Result result, ImageLayer* orthoLayer,
                                                   QList<ImageLayer*> orthoLayers, ImageLayer* elevationModelLayer,
                                                   ImageLayer* indexLayer, ImageLayer* layerToBeSelected)
{
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral(" Project: Processing images completed  with result = ") + keyOf(result)).toStdString();
    qDebug().noquote() << kLog + QStringLiteral("  Layers: Ortho = %1, Elevation = %2, Index = %3")
                                     .arg(nameOf(orthoLayer), nameOf(elevationModelLayer), nameOf(indexLayer));
    const QString internal = m_processing ? ProcessImagesBackend::key(m_processing->internalResult()) : keyOf(result);
    const QString reason = m_processing ? m_processing->failureReason() : QString();
    if (result != ProcessImagesBackend::Result::SUCCESS) {
        removePlaceholder();
        // Whatever the outcome, nothing runs any more. A project left marked as processing is
        // taken for one whose run is still going: closing it asks whether to cancel a run that
        // does not exist, its dashboard picture is never renewed, and the Dornal edition deletes
        // it with all its layers on close, as it does a project closed during processing.
        if (m_project)
            m_project->setProcessing(false);
        // A cancelled run goes back to the scan of the same images, with the same settings.
        const bool rescan = result == ProcessImagesBackend::Result::CANCELLED && m_processing && !m_headless;
        if (rescan)
            setScanImagesBackend(m_processing->recreateScanImagesBackend(this, engineConfiguration(),
                                                                         ApplicationPaths::cameraParametersFile(),
                                                                         m_project ? m_project->mapService() : nullptr));
        setProcessImagesBackend(nullptr);
        if (rescan)
            setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
        if (m_project && (result == ProcessImagesBackend::Result::FAILED_DELETE_PROJECT ||
                          result == ProcessImagesBackend::Result::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS))
            emit m_project->triggerDeleteProject(result == ProcessImagesBackend::Result::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS);
        ProcessImagesBackend::clearRunMark();
        if (m_closing)
            emit processingStopped(QStringLiteral("the project was closed during processing"));
        else
            emit processingStopped(reason.isEmpty() ? QStringLiteral("processing ended with %1").arg(internal)
                                                    : QStringLiteral("processing ended with %1: %2").arg(internal, reason));
        return;
    }
    m_lastRunWarnings = m_processing ? m_processing->warnings() : QStringList();
    m_lastRunNotes = m_processing ? m_processing->notes() : QStringList();
    const bool photoStreaming = m_processing && m_processing->processMode() == ProcessImagesBackend::ProcessMode::PHOTO_STREAMING;
    if (m_project) {
        if (photoStreaming) {
            // The streamed mosaic only feeds the index: its placeholder goes with its record.
            if (orthoLayer && m_project->layer(orthoLayer->id()))
                m_project->removeLayer(orthoLayer->id());
        } else if (orthoLayer) {
            orthoLayer->setProcessing(false);
        }
        if (photoStreaming)
            m_project->addLayer(indexLayer);
        m_project->addLayer(elevationModelLayer);
        if (!photoStreaming)
            m_project->addLayer(indexLayer);
        removePlaceholder();
        for (ImageLayer* layer : orthoLayers)
            m_project->addLayer(layer);
        m_project->setProcessing(false);
        if (layerToBeSelected && m_project->layer(layerToBeSelected->id()))
            m_project->selectAndCenterLayer(layerToBeSelected->id());
    }
    setProcessImagesBackend(nullptr);
    ProcessImagesBackend::clearRunMark();
    emit processingCompleted();
}
