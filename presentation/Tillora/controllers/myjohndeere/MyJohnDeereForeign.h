#pragma once

// QML declarations of the John Deere connection's models, upload entries and enumerations.

#include "myjohndeere/entities/MJDEnums.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/models/TargetModels.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#define MJD_CREATED_BY_PROGRAM "Only creatable in c++"

struct ClientModelForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::models::ClientModel)
    QML_NAMED_ELEMENT(ClientModel)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct FarmModelForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::models::FarmModel)
    QML_NAMED_ELEMENT(FarmModel)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct FieldModelForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::models::FieldModel)
    QML_NAMED_ELEMENT(FieldModel)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct MyJohnDeerOrganizationModelForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::models::MyJohnDeerOrganizationModel)
    QML_NAMED_ELEMENT(OrganizationModel)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct UploadLayerForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::entities::UploadLayer)
    QML_NAMED_ELEMENT(UploadLayer)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct UploadPrescriptionItemForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::entities::UploadPrescriptionItem)
    QML_NAMED_ELEMENT(UploadPrescriptionItem)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

struct UploadBoundaryItemForeign {
    Q_GADGET
    QML_FOREIGN(myjohndeere::entities::UploadBoundaryItem)
    QML_NAMED_ELEMENT(UploadBoundaryItem)
    QML_UNCREATABLE(MJD_CREATED_BY_PROGRAM)
};

// A stand-in that carries the namespace's meta-object under a type name.
struct MJDEnumsNamespace {
    static inline const QMetaObject& staticMetaObject = myjohndeere::entities::staticMetaObject;
};

// The John Deere enumerations, always written with their enumeration name.
namespace entitiesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(MJDEnumsNamespace)
QML_NAMED_ELEMENT(MJDEnums)
} // namespace entitiesForeign
