#pragma once

// QML declaration of the main window's geometry keeper, which the desktop layer defines; the
// window creates it.

#include "shell/WindowGeometryKeeper.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct WindowGeometryKeeperForeign {
    Q_GADGET
    QML_FOREIGN(WindowGeometryKeeper)
    QML_NAMED_ELEMENT(WindowGeometryKeeper)
};
