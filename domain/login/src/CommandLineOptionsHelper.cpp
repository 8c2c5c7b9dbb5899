#include "login/CommandLineOptionsHelper.h"

#include "cloud/services/AuthenticationService.h"
#include "core/ApplicationSettings.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace login::helpers {

namespace {
const char kPasswordOption[] = "login::password";
}

CommandLineOptionsHelper* CommandLineOptionsHelper::instance()
{
    static CommandLineOptionsHelper* helper = new CommandLineOptionsHelper();
    return helper;
}

CommandLineOptions CommandLineOptionsHelper::getCommandLineOptions()
{
    QCommandLineOption user(QStringLiteral("login::username"), QStringLiteral("Authentication username"),
                            QStringLiteral("login::username"));
    user.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption password(QStringLiteral("login::password"), QStringLiteral("Authentication password"),
                                QStringLiteral("login::password"));
    password.setFlags(QCommandLineOption::HiddenFromHelp);
    // Without this option a headless run could only sign in with the password typed on the command
    // line, where every user of the machine can read it in the process list while the run lasts.
    QCommandLineOption passwordFile(
        QStringLiteral("login::passwordFile"),
        QStringLiteral("Read the authentication password from the first line of <file>, or from standard input when "
                       "<file> is '-'. Unlike --login::password, the password never shows in the process list."),
        QStringLiteral("file"));
    return {
        {user,
         [this](const QStringList& values) {
             if (values.isEmpty())
                 return;
             std::lock_guard<std::mutex> guard(m_mutex);
             if (m_userNameSet)
                 return;
             m_userNameSet = true;
             m_userName = values.first();
             CORV_LOG(4) << "set username: " << m_userName.toStdString();
         }},
        {password,
         [this](const QStringList& values) {
             if (values.isEmpty())
                 return;
             std::lock_guard<std::mutex> guard(m_mutex);
             if (m_passwordSet)
                 return;
             m_passwordSet = true;
             m_password = values.first();
             CORV_LOG(4) << "set password (value not logged)";
         }},
        {passwordFile,
         [this](const QStringList& values) {
             if (values.isEmpty())
                 return;
             QString error;
             const QString read = readPasswordFile(values.first(), &error);
             std::lock_guard<std::mutex> guard(m_mutex);
             if (m_passwordSet)
                 return;
             if (!error.isEmpty()) {
                 m_passwordError = error;
                 CORV_LOG(1) << "password not read: " << error.toStdString();
                 return;
             }
             m_passwordSet = true;
             m_password = read;
             CORV_LOG(4) << "set password from " << (values.first() == QLatin1String("-") ? "standard input" : "a file")
                         << " (value not logged)";
         }},
    };
}

QString CommandLineOptionsHelper::readPasswordFile(const QString& path, QString* error)
{
    const bool standardInput = path == QLatin1String("-");
    // A named pipe or a terminal waits for whoever writes to it: the run says so rather than
    // seeming to hang.
    struct stat status {};
    const bool waits = standardInput ? ::isatty(STDIN_FILENO) == 1
                                     : ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    if (waits) {
        std::fprintf(stderr, "%s: waiting for the password on %s\n", qPrintable(QCoreApplication::applicationName()),
                     standardInput ? "standard input" : qPrintable(QStringLiteral("the pipe ") + path));
        std::fflush(stderr);
    }
    QFile file(standardInput ? QString() : path);
    if (!(standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly))) {
        *error = QStringLiteral("cannot read the password file %1: %2").arg(path, file.errorString());
        return {};
    }
    // One line: a password never holds a line break, and files usually end with one.
    QByteArray line = file.readLine(kMaxPasswordBytes + 2);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty()) {
        *error = standardInput ? QStringLiteral("no password on standard input")
                               : QStringLiteral("the password file %1 is empty").arg(path);
        return {};
    }
    if (line.size() > kMaxPasswordBytes) {
        *error = QStringLiteral("the password in %1 is longer than %2 bytes").arg(path).arg(kMaxPasswordBytes);
        return {};
    }
    return QString::fromUtf8(line);
}

QString CommandLineOptionsHelper::passwordError() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_passwordError;
}

QString CommandLineOptionsHelper::username() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_userName;
}

QString CommandLineOptionsHelper::password() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_password;
}

void CommandLineOptionsHelper::scrubPasswordArgument(int argc, char** argv)
{
    const std::size_t nameLength = std::strlen(kPasswordOption);
    for (int i = 1; i < argc; ++i) {
        char* argument = argv[i];
        if (!argument)
            continue;
        const char* name = argument;
        while (*name == '-')
            ++name;
        if (name == argument || std::strncmp(name, kPasswordOption, nameLength) != 0)
            continue;
        const char* rest = name + nameLength;
        if (*rest == '=') {
            std::memset(const_cast<char*>(rest) + 1, 'x', std::strlen(rest + 1));
        } else if (*rest == '\0' && i + 1 < argc && argv[i + 1]) {
            std::memset(argv[i + 1], 'x', std::strlen(argv[i + 1]));
            ++i;
        }
    }
}

} // namespace login::helpers

namespace login {

LoginModule::CommandLineOptions LoginModule::commandLineOptions()
{
    CommandLineOptions options;
    for (const auto& [option, handler] : helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions())
        options.append({option, [handler](QList<QString> values) { handler(QStringList(values)); }});
    return options;
}

void UninstallLogoutService::clearLocalSessionData()
{
    {
        cloud::services::AuthenticationService authentication;
        authentication.logOut();
        ApplicationSettings::instance()->setUserEmail(QString());
        CORV_LOG(3) << "UninstallLogoutService: " << "Local session data cleared.";
    }
}

} // namespace login
