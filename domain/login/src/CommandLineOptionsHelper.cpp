#include "login/CommandLineOptionsHelper.h"

#include "cloud/services/AuthenticationService.h"
#include "core/ApplicationSettings.h"
#include "utils/Log.h"

#include <cstring>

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
    };
}

QString CommandLineOptionsHelper::userName() const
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

helpers::CommandLineOptions LoginModule::commandLineOptions()
{
    return helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions();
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

bool UninstallLogoutService::isRequested(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--uninstall-logout"));
}

void UninstallLogoutService::run()
{
    CORV_LOG(3) << "UninstallLogoutService: " << "Starting uninstall logout.";
    clearLocalSessionData();
}

} // namespace login
