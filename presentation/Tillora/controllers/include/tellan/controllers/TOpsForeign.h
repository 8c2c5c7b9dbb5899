#pragma once

// QML declarations of the targeted-operation types that the workspace pages bind to.

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/BaseLayerHandler.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/MeasurementTOpsHelper.h"
#include "targeted_operations/helpers/ZoneAreaCalculator.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// QML reports this text when a page tries to instantiate such a type; the name still works for
// property types and enumeration access.
#define TOPS_CREATED_BY_PROGRAM "Only creatable in c++"
// The zone grid image manager and the editing tools are only used by the program's own code.
#define TOPS_USED_BY_PROGRAM "Only usable in c++"

struct ZonesGridImageManagerForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::ZonesGridImageManager)
    QML_NAMED_ELEMENT(ZonesGridImageManager)
    QML_UNCREATABLE(TOPS_USED_BY_PROGRAM)
};

// The QML name is spelled "Tops", not "TOps" as in the C++ class; pages must use the QML spelling.
struct TOpsGridRenderBackendForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::TOpsGridRenderBackend)
    QML_NAMED_ELEMENT(TopsGridRenderBackend)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

struct TOperationBackendForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::TOperationBackend)
    QML_NAMED_ELEMENT(TOperationBackend)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

struct TOperationServiceForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::TOperationService)
    QML_NAMED_ELEMENT(TOperationService)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

struct TOperationToolbarServiceForeign {
    Q_GADGET
    QML_FOREIGN(tops::services::TOperationToolbarService)
    QML_NAMED_ELEMENT(TOperationToolbarService)
    QML_UNCREATABLE(TOPS_USED_BY_PROGRAM)
};

struct OperationLayerForeign {
    Q_GADGET
    QML_FOREIGN(OperationLayer)
    QML_NAMED_ELEMENT(OperationLayer)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

struct BaseLayerHandlerForeign {
    Q_GADGET
    QML_FOREIGN(BaseLayerHandler)
    QML_NAMED_ELEMENT(BaseLayerHandler)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

// Anonymous: QML can read properties of this type and use the model behind them, but has no name
// with which to declare or create one.
struct BaseLayerListModelForeign {
    Q_GADGET
    QML_FOREIGN(BaseLayerListModel)
    QML_ANONYMOUS
};

struct ZoneDataModelForeign {
    Q_GADGET
    QML_FOREIGN(tops::entities::ZoneDataModel)
    QML_NAMED_ELEMENT(ZoneDataModel)
    QML_UNCREATABLE(TOPS_CREATED_BY_PROGRAM)
};

// No QML_UNCREATABLE here, so pages create their own instances, which requires a default
// constructor.
struct ZoneAreaCalculatorForeign {
    Q_GADGET
    QML_FOREIGN(tops::helpers::ZoneAreaCalculator)
    QML_NAMED_ELEMENT(ZoneAreaCalculator)
};

// As a singleton it is shared by all pages of one QML engine, so state kept in it is shared too.
struct MeasurementTOpsHelperForeign {
    Q_GADGET
    QML_FOREIGN(tops::helpers::MeasurementTOpsHelper)
    QML_NAMED_ELEMENT(MeasurementTOpsHelper)
    QML_SINGLETON
};

// A stand-in that carries the namespace's meta-object under a type name.
struct TOpsEnumsNamespace {
    // A reference, not a copy: the enumerations are looked up in the original meta-object.
    static inline const QMetaObject& staticMetaObject = tops::common::staticMetaObject;
};

// The targeted-operation enumerations, always written with their enumeration name.
namespace commonForeign {
// Q_NAMESPACE gives this namespace its own meta-object, to which the two QML macros below attach
// their registration data.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TOpsEnumsNamespace)
QML_NAMED_ELEMENT(TOpsEnums)
} // namespace commonForeign
