#pragma once

// QML declarations of the feature back ends and enumerations that the workspace pages bind to:
// the pages receive these objects from the program and never create them.

#include "basemap_layer/BasemapLayerBackend.h"
#include "didar_adar/DidarAdarBackend.h"
#include "plant_counting/PlantCountingBackend.h"
#include "tellan/controllers/TellanUncreatableReasons.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct BasemapLayerBackendForeign {
    Q_GADGET
    QML_FOREIGN(basemap_layer::BasemapLayerBackend)
    QML_NAMED_ELEMENT(BasemapLayerBackend)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

struct DidarAdarBackendForeign {
    Q_GADGET
    QML_FOREIGN(didar_adar::DidarAdarBackend)
    QML_NAMED_ELEMENT(DidarAdarBackend)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

struct PlantCountingBackendForeign {
    Q_GADGET
    QML_FOREIGN(plant_counting::PlantCountingBackend)
    QML_NAMED_ELEMENT(PlantCountingBackend)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

// A stand-in that carries the namespace's meta-object under a type name: this Qt's type
// registration names the foreign namespace as a type.
struct DidarAdarEnumsNamespace {
    static inline const QMetaObject& staticMetaObject = didar_adar::enums::staticMetaObject;
};

// The magic tool's enumerations, always written with their enumeration name.
namespace enumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(DidarAdarEnumsNamespace)
QML_NAMED_ELEMENT(DidarAdarEnum)
} // namespace enumsForeign
