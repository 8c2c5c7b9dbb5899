/*
 * Holds the processing options given on the command line and hands them to readers in other
 * threads. The option table yields a QCommandLineOption and a handler per entry; the handler
 * passes its first value to apply, which parses it by name and stores it under the mutex. The
 * getters take the same mutex and return copies. The combined RGB and MSP option is the exception:
 * it goes to ApplicationSettings. Until a handler has run, the getters return defaults.
 */
#include "import/ProcessingOptions.h"

#include "core/ApplicationSettings.h"

#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

namespace import::helpers {

namespace {

// One row of the option table. A new row also needs a branch in apply, which silently ignores
// names it doesn't know.
struct OptionSpec {
    // Serves as option name, as value name in the parser and as the key that apply compares, so
    // the spelling must match there.
    const char* name;
    const char* defaultValue;
    const char* description;
};

// Registration order; the value name is the option name.
const OptionSpec kOptions[] = {
    {"processing::dsm::medianRadius", "2", "the median filter kernel radius"},
    {"processing::densification::imageScale", "", "Sets the highest resolution image that will be used for matching"},
    {"processing::densification::pointDensity", "", "cell size in pixels we require at least a point to reproject into."},
    {"processing::stitching::enableOcclusionCheckForDsm", "0", "Setting enableOcclusionCheckForDsm to 0/1"},
    {"processing::stitching::fillOcclusionHoles", "0", "Setting fillOcclusionHoles to 0/1"},
    // A plain local path is taken as well as a file:// URL: the help must not send the user to a
    // URL they do not need.
    {"processing::importFolderPath", "",
     "Setting import folder path: a local path (relative to the working folder) or a file:// URL"},
    {"processing::workflowType", "fast", "Setting workflowType, possible values fast/accurate"},
    {"processing::enableCombinedRGBandMSP", "0",
     "Enable processing of combined RGb and MSP processing, setting enableCombinedRGBandMSP to 0/1"},
};

// For numeric options the callers pass the stored number, not the typed text, so the log shows
// what really took effect.
void logSetting(const QString& option, const QString& value)
{
    CORV_LOG(corv::log::Notice) << "CommandLineOptionsHelper: setting " << option.toStdString() << " to "
                                << value.toStdString();
}

} // namespace

// Initialization of a function's static runs once, even if several threads make the first call
// together.
CommandLineOptionsHelper* CommandLineOptionsHelper::instance()
{
    // Never destroyed: the option handlers and the workers may still read it while the process ends.
    static CommandLineOptionsHelper* const helper = new CommandLineOptionsHelper;
    return helper;
}

// If a handler gets several values, the first wins: {"3", "5"} applies "3". An empty list changes
// nothing.
QList<std::pair<QCommandLineOption, CommandLineOptionsHelper::Handler>> CommandLineOptionsHelper::getCommandLineOptions()
{
    QList<std::pair<QCommandLineOption, Handler>> options;
    for (const OptionSpec& spec : kOptions) {
        const QString name = QString::fromUtf8(spec.name);
        QCommandLineOption option(name, QString::fromUtf8(spec.description), name, QString::fromUtf8(spec.defaultValue));
        // Hidden options are left out of the help text but are still parsed.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        // The name is captured by value because it ends with the loop pass. The bare this pointer
        // requires a helper that outlives the handlers, as the one from instance() does.
        options.append({option, [this, name](QList<QString> values) {
                            if (!values.isEmpty())
                                apply(name, values.first());
                        }});
    }
    return options;
}

void CommandLineOptionsHelper::apply(const QString& name, const QString& value)
{
    // Held to the end of the method, so a reader sees the state before or after an option, not
    // halfway.
    std::lock_guard lock(m_mutex);
    if (name == QLatin1String("processing::dsm::medianRadius")) {
        // toInt gives 0 for text that is not a number, so "abc" stores and logs 0 here and in the
        // other integer options.
        m_pipeline.dsmMedianRadius = value.toInt();
        logSetting(name, QString::number(m_pipeline.dsmMedianRadius));
    } else if (name == QLatin1String("processing::densification::imageScale")) {
        // The assignment always fills the optional, even with 0 from unreadable text, so the
        // dereference below is valid.
        m_pipeline.densificationImageScale = value.toInt();
        logSetting(name, QString::number(*m_pipeline.densificationImageScale));
    } else if (name == QLatin1String("processing::densification::pointDensity")) {
        m_pipeline.densificationPointDensity = value.toInt();
        logSetting(name, QString::number(m_pipeline.densificationPointDensity));
    } else if (name == QLatin1String("processing::stitching::enableOcclusionCheckForDsm")) {
        // Any nonzero integer switches it on, "2" included; "true" is not a number and switches it
        // off.
        m_pipeline.enableOcclusionCheckForDsm = value.toInt() != 0;
        logSetting(name, QString::number(int(m_pipeline.enableOcclusionCheckForDsm)));
    } else if (name == QLatin1String("processing::stitching::fillOcclusionHoles")) {
        m_pipeline.fillOcclusionHoles = value.toInt() != 0;
        logSetting(name, QString::number(int(m_pipeline.fillOcclusionHoles)));
    } else if (name == QLatin1String("processing::importFolderPath")) {
        m_importFolderPath = value;
        logSetting(name, value);
    } else if (name == QLatin1String("processing::workflowType")) {
        // The comparison is exact: anything but "fast", even "Fast", selects ACCURATE.
        m_workflowType = value == QLatin1String("fast") ? ProcessingSettings::WorkFlowType::FAST
                                                         : ProcessingSettings::WorkFlowType::ACCURATE;
        logSetting(name, value);
    } else if (name == QLatin1String("processing::enableCombinedRGBandMSP") && value.toInt() == 1) {
        // Reached only for the value 1. Other values neither switch it off nor write a log line.
        ApplicationSettings::instance()->enableCombinedRGBandMSP();
        CORV_LOG(corv::log::Notice) << "CommandLineOptionsHelper: enabled  combined RGB and MSP processing";
    }
}

// Copies the whole struct under one lock, so its fields belong together. The single getters below
// lock anew each time, and two of them in a row may straddle a change.
PipelineOptions CommandLineOptionsHelper::pipelineOptions() const
{
    std::lock_guard lock(m_mutex);
    return m_pipeline;
}

std::optional<int> CommandLineOptionsHelper::densificationImageScale() const { return pipelineOptions().densificationImageScale; }
int CommandLineOptionsHelper::densificationPointDensity() const { return pipelineOptions().densificationPointDensity; }
double CommandLineOptionsHelper::dsmResolutionFactor() const { return pipelineOptions().dsmResolutionFactor; }
qint64 CommandLineOptionsHelper::dsmMedianRadius() const { return pipelineOptions().dsmMedianRadius; }
qint64 CommandLineOptionsHelper::dsmFilterParameter() const { return pipelineOptions().dsmFilterParameter; }
bool CommandLineOptionsHelper::enableOcclusionCheckForDsm() const { return pipelineOptions().enableOcclusionCheckForDsm; }
bool CommandLineOptionsHelper::fillOcclusionHoles() const { return pipelineOptions().fillOcclusionHoles; }

QString CommandLineOptionsHelper::importFolderPath() const
{
    std::lock_guard lock(m_mutex);
    return m_importFolderPath;
}

ProcessingSettings::WorkFlowType CommandLineOptionsHelper::workflowType() const
{
    std::lock_guard lock(m_mutex);
    return m_workflowType;
}

// Restores this helper's own state only; a combined RGB and MSP mode already enabled in
// ApplicationSettings is not touched.
void CommandLineOptionsHelper::reset()
{
    std::lock_guard lock(m_mutex);
    m_pipeline = {};
    m_importFolderPath.clear();
    m_workflowType = ProcessingSettings::WorkFlowType::FAST;
}

} // namespace import::helpers
