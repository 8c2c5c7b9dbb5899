#pragma once

#include "import/ProcessImagesBackend.h"
#include "import/ScanImagesBackend.h"

#include <QObject>
#include <QPointer>

class Project;

// The project's entry to image import and processing: owns the current scan and processing back
// ends, starts processing after the disk-space check and puts the results into the project.
class ProcessingService : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("kwproject/models/ImageLayer.h")
    Q_PROPERTY(ScanImagesBackend* scanImagesBackend READ scanImagesBackend NOTIFY scanImagesBackendChanged)
    Q_PROPERTY(ProcessImagesBackend* processImagesBackend READ processImagesBackend NOTIFY processImagesBackendChanged)
public:
    explicit ProcessingService(Project* project);
    ~ProcessingService() override;

    Project* project() const;
    ScanImagesBackend* scanImagesBackend() const { return m_scan; }
    ProcessImagesBackend* processImagesBackend() const { return m_processing.get(); }
    ScanImagesBackend* createScanImagesBackend();
    void setScanImagesBackend(ScanImagesBackend* backend);
    Q_INVOKABLE void startProcessing(bool isPhotoStreaming);
    // Without a window nobody answers questions, and a headless run that waits for an answer
    // never ends. Headless, a low-disk question stops the run with its reason, the camera-file
    // notice (OK only) counts as confirmed, and a cancelled run is not scanned again.
    void setHeadless(bool headless) { m_headless = headless; }
    // The warnings and notes of the last run that succeeded (ProcessImagesBackend::warnings): without
    // them a headless run that left photos out would report plain success.
    QStringList lastRunWarnings() const { return m_lastRunWarnings; }
    QStringList lastRunNotes() const { return m_lastRunNotes; }

signals:
    void scanImagesBackendChanged();
    void processImagesBackendChanged();
    void processingCompleted();
    // Processing did not start or did not succeed (failed, cancelled or stopped by a check), with
    // why: without it a failed headless run ends with no cause for the user to act on.
    void processingStopped(const QString& reason);

public slots:
    void onProcessingImagesFinished(ProcessImagesBackend::Result result, ImageLayer* orthoLayer,
                                    QList<ImageLayer*> orthoLayers, ImageLayer* elevationModelLayer,
                                    ImageLayer* indexLayer, ImageLayer* layerToBeSelected);
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    // The configuration every pipeline of this project is made with: the project's.
    const corv::config::Config& engineConfiguration() const;
    // An invalid custom camera database starts the run only once the user confirms its notice.
    void checkCameraDatabaseThenStart(bool isPhotoStreaming);
    void start(bool isPhotoStreaming);
    void setProcessImagesBackend(std::unique_ptr<ProcessImagesBackend> backend);
    void removePlaceholder();
    // The workspace follows the import (never in a headless run).
    void setProjectState(application::ProjectState state);

    QPointer<Project> m_project;
    QPointer<ScanImagesBackend> m_scan;
    std::unique_ptr<ProcessImagesBackend> m_processing;
    QUuid m_placeholderId;
    bool m_headless = false;
    bool m_closing = false; // the project is being closed during a run
    QStringList m_lastRunWarnings;
    QStringList m_lastRunNotes;
};
