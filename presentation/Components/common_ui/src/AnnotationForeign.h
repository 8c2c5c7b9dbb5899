#pragma once

// QML declarations of the geometry items and annotations: the annotation and measurement back
// ends, the geometry and annotation items and their lists, the attachments of an annotation, the
// map item picker, the filter over the plain annotation list, the multi-point item that screens
// create themselves, and the visual roles and fill kinds as the namespace "GeometryEnum".

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/GlobalAnnotationFilterModel.h"
#include "kwproject/models/MultiPointGeometryItem.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MeasurementBackend.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct AnnotationAsyncStatisticsForeign {
    Q_GADGET
    QML_FOREIGN(AnnotationAsyncStatistics)
    QML_NAMED_ELEMENT(AnnotationAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AnnotationBackendForeign {
    Q_GADGET
    QML_FOREIGN(AnnotationBackend)
    QML_NAMED_ELEMENT(AnnotationBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AnnotationItemForeign {
    Q_GADGET
    QML_FOREIGN(AnnotationItem)
    QML_NAMED_ELEMENT(AnnotationItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AnnotationModelForeign {
    Q_GADGET
    QML_FOREIGN(AnnotationModel)
    QML_NAMED_ELEMENT(AnnotationModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct EditableGeometryItemForeign {
    Q_GADGET
    QML_FOREIGN(EditableGeometryItem)
    QML_NAMED_ELEMENT(EditableGeometryItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct GeometryItemForeign {
    Q_GADGET
    QML_FOREIGN(GeometryItem)
    QML_NAMED_ELEMENT(GeometryItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct MeasurementBackendForeign {
    Q_GADGET
    QML_FOREIGN(MeasurementBackend)
    QML_NAMED_ELEMENT(MeasurementBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct MeasurementItemForeign {
    Q_GADGET
    QML_FOREIGN(MeasurementItem)
    QML_NAMED_ELEMENT(MeasurementItem)
    QML_UNCREATABLE("Only creatable in c++")
};

// One attachment of an annotation, as a value. QML names value types with a lower-case
// first letter (an upper-case one is refused with a warning at every start).
struct AttachmentForeign {
    Q_GADGET
    QML_FOREIGN(Attachment)
    QML_VALUE_TYPE(attachment)
};
// Its kinds by the upper-case name, as QML names enumerations: Attachment.IMAGE.
namespace AttachmentEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Attachment)
QML_NAMED_ELEMENT(Attachment)
} // namespace AttachmentEnumsForeign
struct AttachmentControllerForeign {
    Q_GADGET
    QML_FOREIGN(AttachmentController)
    QML_ANONYMOUS
};

struct AttachmentModelForeign {
    Q_GADGET
    QML_FOREIGN(AttachmentModel)
    QML_ANONYMOUS
};

struct EditableAnnotationItemForeign {
    Q_GADGET
    QML_FOREIGN(EditableAnnotationItem)
    QML_ANONYMOUS
};

struct GlobalAnnotationFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(GlobalAnnotationFilterModel)
    QML_ANONYMOUS
};

struct MapItemPickerForeign {
    Q_GADGET
    QML_FOREIGN(MapItemPicker)
    QML_ANONYMOUS
};

// The points of a multi-point measurement or annotation, made by the screen that shows them.
struct MultiPointGeometryItemForeign {
    Q_GADGET
    QML_FOREIGN(MultiPointGeometryItem)
    QML_NAMED_ELEMENT(MultiPointGeometryItem)
};

struct GeometryNamespace {
    static inline const QMetaObject& staticMetaObject = geometry::staticMetaObject;
};

// Declared after the module's classes: the namespaces register last, in the order of their names.
namespace registeredNamespaces {
namespace Geometry {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GeometryNamespace)
QML_NAMED_ELEMENT(GeometryEnum)
} // namespace Geometry
} // namespace registeredNamespaces
