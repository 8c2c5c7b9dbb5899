#pragma once

// QML declaration of the list of projects shared to the cloud: QML holds and reads it but does
// not create it by name.

#include "zovuvov/SharedProjectModel.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct SharedProjectModelForeign {
    Q_GADGET
    QML_FOREIGN(cloud::models::SharedProjectModel)
    QML_ANONYMOUS
};
