#pragma once

// QML declarations of the remaining feature types the workspace pages bind to: the basemap layer,
// the zone creation back end, the histogram legend with application rates, the user label value
// types of plant counting and the magic tool, the crop step's option lists, and the plant-counting
// and zonation enumerations.

#include "tellan/controllers/TellanForeign.h"

#include "basemap_layer/models/BasemapLayer.h"
#include "didar_adar/DidarAdarBackend.h"
#include "plant_counting/DuzuzUvoCropOptionModel.h"
#include "plant_counting/PlantCountingTypes.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "zonation/HistogramLegendItemWithRates.h"
#include "zonation/ZonationTypes.h"

#include <QList>

struct BasemapLayerForeign {
    Q_GADGET
    QML_FOREIGN(BasemapLayer)
    QML_NAMED_ELEMENT(BasemapLayer)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

struct CreateOperationBackendForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::CreateOperationBackend)
    QML_NAMED_ELEMENT(CreateOperationBackend)
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM)
};

// A legend item the zonation pages create themselves.
struct HistogramLegendItemWithRatesForeign {
    Q_GADGET
    QML_FOREIGN(HistogramLegendItemWithRates)
    QML_NAMED_ELEMENT(HistogramLegendItemWithRates)
};

// The option list of one crop step drop-down; a page may also declare one of its own.
struct DuzuzUvoCropOptionModelForeign {
    Q_GADGET
    QML_FOREIGN(plant_counting::DuzuzUvoCropOptionModel)
    QML_NAMED_ELEMENT(DuzuzUvoCropOptionModel)
};

// The user labels as QML reads them: values, also in lists.
struct QmlCircleLabelForeign {
    Q_GADGET
    QML_FOREIGN(plant_counting::QmlCircleLabel)
    QML_VALUE_TYPE(qmlCircleLabel)
};

struct QmlGridLabelForeign {
    Q_GADGET
    QML_FOREIGN(didar_adar::QmlGridLabel)
    QML_VALUE_TYPE(qmlGridLabel)
};

struct QmlCircleLabelListForeign {
    Q_GADGET
    QML_FOREIGN(QList<plant_counting::QmlCircleLabel>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(plant_counting::QmlCircleLabel)
};

struct QmlGridLabelListForeign {
    Q_GADGET
    QML_FOREIGN(QList<didar_adar::QmlGridLabel>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(didar_adar::QmlGridLabel)
};

// Stand-ins that carry the namespaces' meta-objects under type names.
struct PlantCountingEnumsNamespace {
    static inline const QMetaObject& staticMetaObject = plant_counting::staticMetaObject;
};

struct ZonationEnumsNamespace {
    static inline const QMetaObject& staticMetaObject = zonation::staticMetaObject;
};

// The plant-counting and zonation enumerations, always written with their enumeration name.
namespace plant_countingForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PlantCountingEnumsNamespace)
QML_NAMED_ELEMENT(PlantCountingEnum)
} // namespace plant_countingForeign

namespace zonationForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ZonationEnumsNamespace)
QML_NAMED_ELEMENT(Zonation)
} // namespace zonationForeign
