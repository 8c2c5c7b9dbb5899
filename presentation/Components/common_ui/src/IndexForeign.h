#pragma once

// QML declarations of the vegetation-index screens' back ends: the index generator, the custom
// index calculator and its list of stored formulas. QML receives them from the project's index
// service and cannot create them.

#include "kwproject/models/CustomIndexModel.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct CustomIndexModelForeign {
    Q_GADGET
    QML_FOREIGN(CustomIndexModel)
    QML_ANONYMOUS
};

struct IndexCalculatorBackendForeign {
    Q_GADGET
    QML_FOREIGN(IndexCalculatorBackend)
    QML_ANONYMOUS
};

struct IndexGeneratorBackendForeign {
    Q_GADGET
    QML_FOREIGN(IndexGeneratorBackend)
    QML_ANONYMOUS
};
