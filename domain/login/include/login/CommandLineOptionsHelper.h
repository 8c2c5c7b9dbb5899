#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QCommandLineOption>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace login::helpers {

using CommandLineOptionHandler = std::function<void(const QStringList& values)>;
using CommandLineOptions = QList<QPair<QCommandLineOption, CommandLineOptionHandler>>;

// The hidden options "login::username" and "login::password", the option "login::passwordFile"
// (the password from a file or standard input), and their values for the run.
class CommandLineOptionsHelper {
public:
    static CommandLineOptionsHelper* instance();

    CommandLineOptions getCommandLineOptions();
    QString username() const;
    QString password() const;
    // Why the password file given on the command line gave no password; empty otherwise.
    QString passwordError() const;
    // Overwrites the password value in the process's own argument vector (both the
    // "--login::password=VALUE" and the "--login::password VALUE" form). Without it the password
    // typed on the command line stays readable by every user of the machine in the process list
    // for the whole run. Call after the command line has been parsed.
    static void scrubPasswordArgument(int argc, char** argv);

private:
    static constexpr int kMaxPasswordBytes = 4096;

    CommandLineOptionsHelper() = default;
    // The first line of the file (standard input for "-") without its line break; empty with
    // the reason in `error` when it cannot be read, is empty or is too long.
    static QString readPasswordFile(const QString& path, QString* error);

    mutable std::mutex m_mutex;
    QString m_userName;
    QString m_password;
    QString m_passwordError;
    bool m_userNameSet = false;
    bool m_passwordSet = false;
};

} // namespace login::helpers

namespace login {

// The login domain's contribution to the command line: the hidden sign-in options, no operations.
class LoginModule : public common::interfaces::DomainModuleInterface {
public:
    ~LoginModule() override = default;
    CommandLineOptions commandLineOptions() override;
    // The module offers no command-line operation of its own.
    CommandLineOperations commandLineOperations() override { return {}; }
};

// Removes the locally stored session for the uninstall-logout mode.
class UninstallLogoutService {
public:
    static void clearLocalSessionData();
};

} // namespace login
