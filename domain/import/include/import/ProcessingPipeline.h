#pragma once

#include "pipeline/DatasetReport.h"
#include "utils/Config.h"

#include <QGeoCoordinate>
#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace import {

// The processing worker's record of one run: filled by the processing back end from the user's
// processing settings and the scan's findings, written into the pipeline's settings.
struct WorkerSettings {
    QString orthomosaicPath;
    QString dsmPath;
    QString temporaryFolder;
    bool applyRadiometry = false;
    bool applyRigRelatives = false;
    bool rigRelatives = false;
    bool radiometry = false;
    int weatherCondition = 2; // pipeline code: 0 sunny, 1 overcast, 2 unknown
    int workflow = 0;         // pipeline code: 0 standard, 1 detailed_dsm, 2 accurate, 3 calibration_only
    double minGsd = 0.0;      // 0: no limit
    double maxSizeMegapixels = 0.0;
    bool enableGpu = true;
    bool fullBlending = false;
    bool panSharpening = false;
};

// What a successful run reports besides its outputs, as the run's analytics read it.
struct RunReport {
    struct Gpu {
        bool used = false;
        QString selectedDevice;
        QString failureReason;
    };
    QStringList corrections;                  // applied radiometric corrections, by name
    int discardedImages = 0;
    bool thermalCalibrationFileUsed = false;
    bool reflectanceTargetsUsed = false;
    bool rigRelativesPerformed = false;
    bool rigRelativesSucceeded = false;
    quint64 orthoWidth = 0, orthoHeight = 0;               // with the size limit
    quint64 unlimitedOrthoWidth = 0, unlimitedOrthoHeight = 0; // without it
    double sizeLimit = 0.0;                   // megapixels; 0 when none applied
    double orthoGsd = 0.0;                    // metres per pixel, with the size limit
    double unlimitedOrthoGsd = 0.0;           // the photos' median ground resolution
    double rtkUsed = 0.0;
    double rtkAvailable = 0.0;
    float gpsAccuracy[2] = {0.0f, 0.0f};
    std::optional<Gpu> gpu;                   // only when the run tried the GPU
    // What the user must know of a run that succeeded: each one line, such as the cameras'
    // disagreement with their GPS positions.
    QStringList warnings;
    // The files the orthomosaic was made of, and those the run set aside with why.
    QStringList usedImages;
    QHash<QString, QString> leftOutReasons;
    // Of the surface model's cells with a height, those the photos measured; the others were
    // filled from the ground model. Both 0 when the run did not tell.
    quint64 surfaceCells = 0, measuredSurfaceCells = 0;
};

// Preview placement of one capture on the map (web-map zoom level 19).
struct WorkerItem {
    quint64 id = 0;
    QMatrix4x4 transform;
    QGeoCoordinate coordinate;
    bool visible = false;
};

// The narrow face of the processing pipeline that the scan and the processing worker drive: it
// reads image metadata into captures, takes the run's settings, executes one state per step and
// gives its outputs. The worker serialises every call of `step` with its own lock.
class ProcessingPipeline {
public:
    using Progress = std::function<bool(float)>;
    using ImageSink = std::function<void(const WorkerItem&, const QImage&)>;
    using GeometrySink = std::function<void(const WorkerItem&)>;

    virtual ~ProcessingPipeline() = default;

    // Reads the metadata of the images into the pipeline's captures; a false answer of the
    // progress callback stops the reading.
    virtual void addImagePaths(const QStringList& paths, const Progress& progress) = 0;
    virtual void removeImagePaths(const QStringList& paths) = 0;
    // The pipeline's report of the images read so far.
    virtual corv::pipeline::DatasetReport datasetReport() const = 0;

    // Writes the run's settings and the command-line processing values into the pipeline.
    virtual void configure(const WorkerSettings& settings) = 0;
    // Executes the current state once and moves along the transition table; returns the state
    // number reached (0 START ... 9 END, 10 ERROR). May throw std::exception.
    virtual int step() = 0;
    virtual int state() const = 0;
    virtual void setProgressCallback(Progress progress) = 0;
    // Preview sinks: `image` for raw thumbnails and orthorectified captures, `geometry` for
    // refined placements. They may be called from the pipeline's own threads.
    virtual void setPreviewSinks(ImageSink image, GeometrySink geometry) = 0;
    virtual void setPhotoStreaming(bool on) = 0;
    virtual QStringList orthomosaicPaths() const = 0;
    virtual QString dsmPath() const = 0;
    // The report of the last successful run.
    virtual RunReport runReport() const { return {}; }
};

// Makes the pipeline of a scan; empty while this build has no processing pipeline. The arguments
// are the engine configuration the run is made with (the program's "-c" and "-f" options, handed
// on by the project) and the custom camera parameters file (empty when none is used).
using PipelineFactory = std::function<std::unique_ptr<ProcessingPipeline>(const corv::config::Config& configuration,
                                                                          const QString& cameraParametersFile)>;
void setPipelineFactory(PipelineFactory factory);
PipelineFactory pipelineFactory();

} // namespace import

Q_DECLARE_METATYPE(import::WorkerItem)
Q_DECLARE_METATYPE(import::RunReport)
