#pragma once

#include "export/trimble/TrimbleMultiPlane.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class Workflow;
class WorkflowTask;

namespace application::exports {

// One Trimble multi-plane export: reads the master benchmark and the field boundary from the
// vector files the controller saved, and writes the survey file around the benchmark with heights
// from the surface model, as a cancellable workflow of five steps. A cancel lets the running step
// finish and starts no later one; the grid step always runs to its end. The file is written whole
// or not at all: a run stopped before the grid is done leaves none, since a survey file cut short
// would be loaded into the receiver and staked out as if it covered the whole field.
class TrimbleMultiPlaneConverter : public QObject {
    Q_OBJECT
public:
    // The lowest finite float: the benchmark's height is read from the surface model.
    static constexpr float kElevationFromDsm = -3.4028235e38f;

    TrimbleMultiPlaneConverter(QString benchmarkFile, QString boundaryFile, QString dsmFile, QString outputFile,
                               float benchmarkElevation = kElevationFromDsm);
    ~TrimbleMultiPlaneConverter() override;

    void generate();

signals:
    // A boundary vertex lies outside the surface model (from the worker thread).
    void invalidBoundaryDetected();
    // Once per run, on the converter's thread: true when the run succeeded or was cancelled,
    // false when a step failed.
    void generationFinished(bool result);

private:
    // Tests follow the run through its workflow.
    friend struct TrimbleMultiPlaneConverterProbe;

    bool openInputs(WorkflowTask& task);
    bool writeMasterBenchmark(WorkflowTask& task);
    bool writeBoundary(WorkflowTask& task);
    bool computeValueRange(WorkflowTask& task);
    bool writeGrid(WorkflowTask& task);
    void onWorkflowFinished();

    QString benchmarkFile;
    QString boundaryFile;
    QString dsmFile;
    QString outputFile;
    float benchmarkElevation;
    std::unique_ptr<exportTrimble::MultiPlaneFile> file;
    std::unique_ptr<Workflow> workflow;
};

} // namespace application::exports
