#include "core/LoggingService.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"

#include "utils/Log.h"
#include "utils/RotatingLogFile.h"

#include <QCoreApplication>

#include <atomic>
#include <exception>

namespace {

std::atomic<bool> g_logLevelFromCommandLine{false};
const QString kMask = QStringLiteral("********");

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Option names (without leading dashes) whose values must never reach the log.
bool isSecretOption(const QString& name)
{
    const QString lower = name.toLower();
    return lower == QLatin1String("login::password") || lower.contains(QLatin1String("password")) ||
           lower.contains(QLatin1String("token")) || lower.contains(QLatin1String("secret"));
}

} // namespace

void LoggingService::initialize()
{
    qInstallMessageHandler(&LoggingService::qtMessageHandler);
    corv::utils::setLogPrefixFields({corv::log::LocalDate, corv::log::LocalTime, corv::log::Level});
    corv::utils::setLogLevel(ApplicationSettings::instance()->logLevel());
}

void LoggingService::removeMessageHandler() { qInstallMessageHandler(nullptr); }

QString LoggingService::setLogFile(const QString& folder, const QString& fileName)
{
    try {
        const bool toConsole = ApplicationSettings::instance()->logToConsole();
        corv::utils::setLogAlwaysFlush(toConsole || g_logLevelFromCommandLine.load());
        if (toConsole) {
            corv::utils::logToConsole();
            return {};
        }
        if (folder.isEmpty() || !fileService::makePath(folder)) {
            corv::utils::logToConsole();
            return QStringLiteral("Could not create log directory: ") + folder;
        }
        corv::utils::logToRotatingFile(folder.toStdString(), fileName.toStdString(), kMaxLogFileBytes, kMaxLogFiles);
        return {};
    } catch (const std::exception& e) {
        corv::utils::logToConsole();
        corv::utils::setLogAlwaysFlush(true);
        return QString::fromLocal8Bit(e.what());
    }
}

void LoggingService::writeSeparator() { CORV_LOG(corv::log::Notice) << std::string(64, '-'); }

void LoggingService::writeHeader()
{
    CORV_LOG(corv::log::Notice) << local8(QCoreApplication::applicationName()) << ": "
                                << local8(QCoreApplication::applicationVersion());
    CORV_LOG(corv::log::Notice) << "Qt (runtime): " << qVersion();
    CORV_LOG(corv::log::Notice) << "Qt (build-time): " << QT_VERSION_STR;
    CORV_LOG(corv::log::Notice) << "Application: " << ApplicationSettings::instance()->applicationId().toStdString();
}

void LoggingService::resumeApplicationLogging(const QString& reason)
{
    const QString error = setLogFile(ApplicationPaths::logFolder(), ApplicationPaths::applicationLogFileName());
    writeSeparator();
    writeHeader();
    CORV_LOG(corv::log::Notice) << "Resuming application-level logging (" << reason.toStdString() << ").";
    if (error.isEmpty())
        CORV_LOG(corv::log::Notice) << "Logging to: " << local8(ApplicationPaths::applicationLogPath());
    else
        CORV_LOG(corv::log::Error) << "Failed to log to file: " << local8(error);
    corv::utils::flushLog();
}

void LoggingService::startProjectLogging(const QString& projectId, const QString& projectName)
{
    const QString error = setLogFile(ApplicationPaths::logFolder(), ApplicationPaths::projectLogFileName(projectId));
    writeSeparator();
    writeHeader();
    CORV_LOG(corv::log::Notice) << "Project: " << local8(projectName) << " (" << local8(projectId) << ") ";
    if (error.isEmpty())
        CORV_LOG(corv::log::Notice) << "Logging to: " << local8(ApplicationPaths::projectLogFilePath(projectId));
    else
        CORV_LOG(corv::log::Error) << "Failed to log to file: " << local8(error);
    corv::utils::flushLog();
}

void LoggingService::qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::string text = "qt-msg: " + message.toStdString();
    switch (type) {
    case QtDebugMsg:
        CORV_LOG(corv::log::Debug) << text;
        break;
    case QtWarningMsg:
        if (!message.startsWith(QLatin1String("QQuickItem::stackAfter")))
            CORV_LOG(corv::log::Warning) << text;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        CORV_LOG(corv::log::Critical) << text;
        corv::utils::flushLog();
        break;
    default:
        CORV_LOG(corv::log::Info) << text;
        break;
    }
}

void LoggingService::setLogLevelByName(const QString& name)
{
    if (name.isEmpty())
        return;
    static const struct {
        const char* name;
        int level;
    } kLevels[] = {{"critical", 0}, {"error", 1}, {"warning", 2}, {"info", 4}, {"debug", 5}, {"verbose", 6}};
    bool known = false;
    for (const auto& entry : kLevels) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            corv::utils::setLogLevel(entry.level);
            known = true;
            break;
        }
    }
    if (!known)
        CORV_LOG(corv::log::Warning) << "Unknown log level provided : " << name.toStdString();
    corv::utils::setLogAlwaysFlush(true);
    g_logLevelFromCommandLine = true;
}

QStringList LoggingService::maskedArguments(const QStringList& arguments)
{
    QStringList masked;
    bool maskNext = false;
    for (const QString& argument : arguments) {
        if (maskNext) {
            masked << kMask;
            maskNext = false;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            masked << argument;
            continue;
        }
        QString option = argument;
        while (option.startsWith(QLatin1Char('-')))
            option.remove(0, 1);
        const int equals = option.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? option : option.left(equals);
        if (!isSecretOption(name)) {
            masked << argument;
            continue;
        }
        if (equals < 0) {
            masked << argument;
            maskNext = true;
        } else {
            masked << argument.left(argument.size() - (option.size() - equals - 1)) + kMask;
        }
    }
    return masked;
}

QString LoggingService::launchReason(const QStringList& arguments)
{
    return QStringLiteral("Launching app with arguments: '%1'").arg(maskedArguments(arguments).join(QLatin1Char(' ')));
}
