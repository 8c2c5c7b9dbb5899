#pragma once

#include "login/LoginManager.h"

#include <functional>
#include <utility>

namespace login {

// Gives the manager command-line credentials without parsing a command line.
struct LoginManagerTestAccess {
    static void setCommandLineCredentials(LoginManager& manager, std::function<std::pair<QString, QString>()> source)
    {
        manager.m_commandLineCredentials = std::move(source);
    }
};

} // namespace login
