#include "core/LoggingService.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"

#include "utils/Log.h"
#include "utils/RotatingLogFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <exception>

namespace {

std::atomic<bool> g_logLevelFromCommandLine{false};
const QString kMask = QStringLiteral("********");

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Option names (without leading dashes) whose values must never reach the log.
bool isSecretOption(const QString& name)
{
    static const char* const kSecretParts[] = {"password", "passwd", "pwd", "secret", "token", "key", "credential"};
    const QString lower = name.toLower();
    return std::any_of(std::begin(kSecretParts), std::end(kSecretParts),
                       [&](const char* part) { return lower.contains(QLatin1String(part)); });
}

// "scheme://user:pass@host/..." -> "scheme://********@host/...", for every URL in the word.
QString maskUserInfo(QString word)
{
    for (qsizetype from = 0;;) {
        const qsizetype scheme = word.indexOf(QLatin1String("://"), from);
        if (scheme < 0)
            return word;
        const qsizetype start = scheme + 3;
        qsizetype end = start;
        while (end < word.size() && word[end] != QLatin1Char('/') && word[end] != QLatin1Char('?') &&
               word[end] != QLatin1Char('#'))
            ++end;
        const qsizetype at = word.lastIndexOf(QLatin1Char('@'), end - 1);
        if (at >= start) {
            word.replace(start, at - start, kMask);
            end = start + kMask.size() + (end - at);
        }
        from = end;
    }
}

// "name=value" pairs of a query or of a word ("?token=x&y=1", "apikey=x"): secret values masked.
QString maskSecretPairs(QString word)
{
    qsizetype nameStart = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char(';')) {
            nameStart = i + 1;
        } else if (c == QLatin1Char('=')) {
            QString name = word.mid(nameStart, i - nameStart);
            while (name.startsWith(QLatin1Char('-')))
                name.remove(0, 1);
            qsizetype valueEnd = i + 1;
            while (valueEnd < word.size() && word[valueEnd] != QLatin1Char('&') && word[valueEnd] != QLatin1Char(';'))
                ++valueEnd;
            if (isSecretOption(name) && valueEnd > i + 1) {
                word.replace(i + 1, valueEnd - i - 1, kMask);
                valueEnd = i + 1 + kMask.size();
            }
            i = valueEnd - 1;
        }
    }
    return word;
}

// Masks one list of words as a command line: "--secret value", "--secret=value", "--secret= value"
// and URL user-info; every word is kept, only secret values become the mask.
QStringList maskWords(const QStringList& words)
{
    QStringList masked;
    masked.reserve(words.size());
    bool maskNext = false;
    for (const QString& word : words) {
        if (maskNext && !word.isEmpty()) {
            masked << kMask;
            maskNext = false;
            continue;
        }
        if (word.startsWith(QLatin1Char('-'))) {
            QString option = word;
            while (option.startsWith(QLatin1Char('-')))
                option.remove(0, 1);
            const qsizetype equals = option.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? option : option.left(equals);
            if (isSecretOption(name)) {
                // The value follows as the next word, or after '=' (then possibly as the next word).
                if (equals < 0 || equals == option.size() - 1) {
                    masked << word;
                    maskNext = true;
                } else {
                    masked << word.left(word.size() - (option.size() - equals - 1)) + kMask;
                }
                continue;
            }
        }
        masked << maskSecretPairs(maskUserInfo(word));
    }
    return masked;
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
        if (folder.isEmpty() || !fileService::makePrivatePath(folder)) {
            corv::utils::logToConsole();
            return QStringLiteral("Could not create log directory: ") + folder;
        }
        // Logs name the user's account and fields: the file is made theirs alone before the
        // logger opens it, so that it keeps that mode.
        fileService::makePrivateFile(helpers::withTrailingSlash(folder) + fileName);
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
    // Qt's own messages can carry what the program handed to Qt: a request URL with its access
    // token, a form with a password. They are written with the values of secret words masked,
    // so that the log, which users send with their reports, never keeps a secret in clear text.
    const std::string text = "qt-msg: " + maskSecrets(message).toStdString();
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

QString LoggingService::maskSecrets(const QString& text)
{
    // Split at blanks keeping them, so that the text reads as before apart from the masks.
    QStringList words;
    QStringList blanks;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        while (j < text.size() && !text[j].isSpace())
            ++j;
        words << text.mid(i, j - i);
        qsizetype k = j;
        while (k < text.size() && text[k].isSpace())
            ++k;
        blanks << text.mid(j, k - j);
        i = k;
    }
    if (words.isEmpty())
        return text;
    const QStringList masked = maskWords(words);
    QString out;
    out.reserve(text.size());
    for (qsizetype w = 0; w < masked.size(); ++w)
        out += masked[w] + blanks[w]; // leading blanks follow an empty first word
    return out;
}

// The launch line lists every argument, but the values of secret options (a password, a token)
// are masked: the line is written to the application log, which users send with their reports,
// and a password given on the command line would otherwise be kept there in clear text.
QString LoggingService::launchReason(const QStringList& arguments)
{
    return QStringLiteral("Launching app with arguments: '%1'").arg(maskWords(arguments).join(QLatin1Char(' ')));
}
