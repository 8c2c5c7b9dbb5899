#pragma once

// QML declarations of the satellite classes that the screens receive from the program (purchase
// back end, preview models, orders, preview image, usage terms) and cannot create, and of the
// satellite enumerations, written scoped only ("SatelliteEnum.Resolution.STANDARD").

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/entities/SatellitePreviewImage.h"
#include "kwsatellite/helpers/UsageTermsHelper.h"
#include "kwsatellite/models/HDPreviewModel.h"
#include "kwsatellite/models/OrdersModel.h"
#include "kwsatellite/models/PreviewModel.h"
#include "kwsatellite/models/SDPreviewModel.h"
#include "kwsatellite/services/DataPurchaseBackend.h"
#include "kwsatellite/services/OrdersMonitor.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#define KWSATELLITE_CPP_ONLY "Only creatable in c++"

struct DataPurchaseBackendForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::services::DataPurchaseBackend)
    QML_NAMED_ELEMENT(DataPurchaseBackend)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct HDPreviewModelForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::models::HDPreviewModel)
    QML_NAMED_ELEMENT(HDPreviewModel)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct OrdersModelForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::models::OrdersModel)
    QML_NAMED_ELEMENT(OrdersModel)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct OrdersMonitorForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::services::OrdersMonitor)
    QML_NAMED_ELEMENT(OrdersMonitor)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

// Named so that the registration keeps the module's order (the wrappers register by name).
struct PreviewImageForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::entities::SatellitePreviewImage)
    QML_NAMED_ELEMENT(KwSatellitePreviewImage)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct PreviewModelForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::models::PreviewModel)
    QML_NAMED_ELEMENT(PreviewModel)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct SDPreviewModelForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::models::SDPreviewModel)
    QML_NAMED_ELEMENT(SDPreviewModel)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

struct UsageTermsHelperForeign {
    Q_GADGET
    QML_FOREIGN(kwsatellite::helpers::UsageTermsHelper)
    QML_NAMED_ELEMENT(UsageTermsHelper)
    QML_UNCREATABLE(KWSATELLITE_CPP_ONLY)
};

// A stand-in that carries the enumeration namespace's meta-object under a type name.
struct SatelliteEnumsNamespace {
    static inline const QMetaObject& staticMetaObject = kwsatellite::staticMetaObject;
};

// ImportMode, Resolution, PipelineType and OrderStatus, always written with their enumeration name;
// registered last, after the controllers of tellan::controllers.
namespace tellan::satelliteEnumForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SatelliteEnumsNamespace)
QML_NAMED_ELEMENT(SatelliteEnum)
} // namespace tellan::satelliteEnumForeign
