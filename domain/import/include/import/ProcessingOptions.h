#pragma once

#include "import/ProcessingSettings.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace import::helpers {

// The densification and DSM values of the command line that go straight into every pipeline the
// processing worker configures: the values given on this run, else these initial values.
struct PipelineOptions {
    std::optional<int> densificationImageScale;
    int densificationPointDensity = 2;
    double dsmResolutionFactor = 1.0;
    qint64 dsmMedianRadius = 2;
    qint64 dsmFilterParameter = 7;
    bool enableOcclusionCheckForDsm = false;
    bool fillOcclusionHoles = true;
};

// The processing options of the command line ("processing::..."), their handlers and the values
// they set, kept for the rest of the run.
class CommandLineOptionsHelper {
public:
    using Handler = std::function<void(QList<QString>)>;

    static CommandLineOptionsHelper* instance();

    // The eight options in registration order, each with its handler.
    QList<std::pair<QCommandLineOption, Handler>> getCommandLineOptions();

    // The densification and DSM groups the processing worker copies into every pipeline.
    PipelineOptions pipelineOptions() const;
    std::optional<int> densificationImageScale() const;
    int densificationPointDensity() const;
    double dsmResolutionFactor() const;
    qint64 dsmMedianRadius() const;
    qint64 dsmFilterParameter() const;
    bool enableOcclusionCheckForDsm() const;
    bool fillOcclusionHoles() const;
    QString importFolderPath() const;
    ProcessingSettings::WorkFlowType workflowType() const;


private:
    friend struct CommandLineOptionsTestAccess; // tests start every parse from the initial values
    CommandLineOptionsHelper() = default;
    // Back to the initial values.
    void reset();
    void apply(const QString& name, const QString& value);
    mutable std::mutex m_mutex;
    PipelineOptions m_pipeline;
    QString m_importFolderPath;
    ProcessingSettings::WorkFlowType m_workflowType = ProcessingSettings::WorkFlowType::FAST;
};

} // namespace import::helpers
