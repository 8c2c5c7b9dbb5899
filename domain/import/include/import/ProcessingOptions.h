#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace import::helpers {

// The processing values of the command line that go straight into every pipeline the processing
// worker configures: the values given on this run, else these initial values.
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
// kept for the next processing run.
class CommandLineOptionsHelper {
public:
    using Handler = std::function<void(QList<QString>)>;

    static CommandLineOptionsHelper* instance();

    // The eight options in registration order, each with its handler.
    QList<std::pair<QCommandLineOption, Handler>> getCommandLineOptions();

    // The value given for an option on this run; the option's default when none was given.
    QString value(const QString& option) const;
    bool isSet(const QString& option) const;
    PipelineOptions pipelineOptions() const;
    // "processing::workflowType": accurate unless the value given is exactly "fast".
    bool accurateWorkflow() const;
    // Forgets the values given (tests).
    void reset();

    // "processing::importFolderPath" as a local folder: a file URL or a plain local path;
    // empty when the value is empty or names no local file.
    static QString localFolder(const QString& value);

private:
    CommandLineOptionsHelper() = default;
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;
};

} // namespace import::helpers
