#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Decides where the program's log goes: sets up the log library at start-up, routes Qt's
// messages into it, switches between the application log and one log per open project (each
// switch writes a separator and a header) and sets the threshold from settings or command line.
class LoggingService {
public:
    static void initialize();
    static void removeMessageHandler();
    // Makes the rotating file folder/fileName the sink (or the console); the error text, empty on
    // success.
    static QString setLogFile(const QString& folder, const QString& fileName);
    static void writeSeparator();
    static void writeHeader();
    static void resumeApplicationLogging(const QString& reason);
    static void startProjectLogging(const QString& projectId, const QString& projectName);
    static void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void setLogLevelByName(const QString& name);
    // The name the shell's "log-level" option knows setLogLevelByName by.
    static void setLogLevel(const QString& name) { setLogLevelByName(name); }

    // Command lines and Qt's messages can carry passwords and tokens, which a log the user exports
    // or sends for support must not hold in the clear.
    // The launch reason "Launching app with arguments: '%1'" with the arguments joined by blanks.
    // Values of options whose names contain password, passwd, pwd, secret, token, key or
    // credential ("--opt value", "--opt=value", "--opt= value", "name=value" in a query) and the
    // user-info of URLs ("user:pass@") become "********"; the option names stay.
    static QString launchReason(const QStringList& arguments);

private:
    // The same masking for free text (Qt's messages): words are separated by blanks.
    static QString maskSecrets(const QString& text);
    static constexpr qint64 kMaxLogFileBytes = 10485760;
    static constexpr int kMaxLogFiles = 50;
};
