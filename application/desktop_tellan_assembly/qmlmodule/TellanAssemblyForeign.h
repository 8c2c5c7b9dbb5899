#pragma once

// QML declarations of the per-project tool services: QML reaches them through the open project
// and never creates them.

#include "basemap_layer/BasemapLayerService.h"
#include "didar_adar/DidarAdarService.h"
#include "plant_counting/PlantCountingService.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct BasemapLayerServiceForeign {
    Q_GADGET
    QML_FOREIGN(basemap_layer::BasemapLayerService)
    QML_NAMED_ELEMENT(BasemapLayerService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct DidarAdarServiceForeign {
    Q_GADGET
    QML_FOREIGN(didar_adar::DidarAdarService)
    QML_NAMED_ELEMENT(DidarAdarService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct PlantCountingServiceForeign {
    Q_GADGET
    QML_FOREIGN(plant_counting::PlantCountingService)
    QML_NAMED_ELEMENT(PlantCountingService)
    QML_UNCREATABLE("Only creatable in c++")
};
