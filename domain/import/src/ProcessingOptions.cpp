#include "import/ProcessingOptions.h"

#include "core/ApplicationSettings.h"

#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

namespace import::helpers {

namespace {

struct OptionSpec {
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
    // Holes are filled unless 0 is given: the help states the processing's own default.
    {"processing::stitching::fillOcclusionHoles", "1", "Setting fillOcclusionHoles to 0/1"},
    {"processing::importFolderPath", "", "Setting import folder path, path should start with file:// "},
    {"processing::workflowType", "fast", "Setting workflowType, possible values fast/accurate"},
    {"processing::enableCombinedRGBandMSP", "0",
     "Enable processing of combined RGb and MSP processing, setting enableCombinedRGBandMSP to 0/1"},
};

// What an option's handler reports it set: numbers as read, switches as 0 or 1, texts unchanged.
QString loggedValue(const QString& option, const QString& value)
{
    if (option.startsWith(QLatin1String("processing::stitching::")))
        return value.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (option.startsWith(QLatin1String("processing::dsm::")) || option.startsWith(QLatin1String("processing::densification::")))
        return QString::number(value.toInt());
    return value;
}

QString defaultOf(const QString& option)
{
    for (const OptionSpec& spec : kOptions)
        if (option == QLatin1String(spec.name))
            return QString::fromUtf8(spec.defaultValue);
    return {};
}

} // namespace

CommandLineOptionsHelper* CommandLineOptionsHelper::instance()
{
    static CommandLineOptionsHelper helper;
    return &helper;
}

QList<std::pair<QCommandLineOption, CommandLineOptionsHelper::Handler>> CommandLineOptionsHelper::getCommandLineOptions()
{
    QList<std::pair<QCommandLineOption, Handler>> options;
    for (const OptionSpec& spec : kOptions) {
        const QString name = QString::fromUtf8(spec.name);
        QCommandLineOption option(name, QString::fromUtf8(spec.description), name, QString::fromUtf8(spec.defaultValue));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append({option, [this, name](QList<QString> values) {
                            const QString value = values.isEmpty() ? QString() : values.first();
                            {
                                std::lock_guard lock(m_mutex);
                                m_values.insert(name, value);
                            }
                            if (name == QLatin1String("processing::enableCombinedRGBandMSP")) {
                                if (value.toInt() == 1) {
                                    ApplicationSettings::instance()->enableCombinedRGBandMSP();
                                    CORV_LOG(corv::log::Notice) << "CommandLineOptionsHelper: enabled  combined RGB and MSP processing";
                                }
                                return;
                            }
                            CORV_LOG(corv::log::Notice) << "CommandLineOptionsHelper: setting " << name.toStdString() << " to "
                                                        << loggedValue(name, value).toStdString();
                        }});
    }
    return options;
}

QString CommandLineOptionsHelper::value(const QString& option) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_values.constFind(option);
    return it != m_values.constEnd() ? *it : defaultOf(option);
}

bool CommandLineOptionsHelper::isSet(const QString& option) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(option);
}

PipelineOptions CommandLineOptionsHelper::pipelineOptions() const
{
    std::lock_guard lock(m_mutex);
    PipelineOptions options;
    // Numbers convert as base-10 integers, 0 when the text is not one; an empty text counts as not given.
    const auto given = [this](const char* name) -> std::optional<QString> {
        const auto it = m_values.constFind(QString::fromLatin1(name));
        if (it == m_values.constEnd() || it->isEmpty())
            return std::nullopt;
        return *it;
    };
    if (auto v = given("processing::densification::imageScale"))
        options.densificationImageScale = v->toInt();
    if (auto v = given("processing::densification::pointDensity"))
        options.densificationPointDensity = v->toInt();
    if (auto v = given("processing::dsm::medianRadius"))
        options.dsmMedianRadius = v->toInt();
    if (auto v = given("processing::stitching::enableOcclusionCheckForDsm"))
        options.enableOcclusionCheckForDsm = v->toInt() != 0;
    if (auto v = given("processing::stitching::fillOcclusionHoles"))
        options.fillOcclusionHoles = v->toInt() != 0;
    return options;
}

bool CommandLineOptionsHelper::accurateWorkflow() const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_values.constFind(QStringLiteral("processing::workflowType"));
    return it != m_values.constEnd() && *it != QLatin1String("fast");
}

void CommandLineOptionsHelper::reset()
{
    std::lock_guard lock(m_mutex);
    m_values.clear();
}

QString CommandLineOptionsHelper::localFolder(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(trimmed);
        // A host other than this machine names a share elsewhere, not a local folder.
        if (!url.isValid() || !url.isLocalFile() || (!url.host().isEmpty() && url.host() != QLatin1String("localhost")))
            return {};
        return QDir::cleanPath(url.toLocalFile());
    }
    // Anything else with a scheme ("http://...") is not a local folder.
    if (const QUrl url(trimmed); url.scheme().size() > 1 && trimmed.contains(QLatin1String("://")))
        return {};
    return QDir::cleanPath(QDir(trimmed).absolutePath());
}

} // namespace import::helpers
