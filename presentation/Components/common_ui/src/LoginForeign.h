#pragma once

// QML declaration of the login flow, the application facade's login controller, for the screens
// that import this module; the assembly's own module declares it for the login page as well.

#include "login/LoginManager.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct LoginManagerForeign {
    Q_GADGET
    QML_FOREIGN(login::LoginManager)
    QML_NAMED_ELEMENT(LoginController)
    QML_UNCREATABLE("Only creatable in c++")
};
