#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QString>
#include <QObject>

// Enumerations of the John Deere connection. The first seven are seen by QML as "MJDEnums";
// all are scoped, so QML names a value through its enumeration (MJDEnums.SidebarPageState.LOGIN).
namespace myjohndeere::entities {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
Q_CLASSINFO("QML.Element", "MJDEnums")

enum class MapLayerType { DRONE = 0, PRESCRIPTION = 1, SATELLITE = 2, OTHER = 3 };
Q_ENUM_NS(MapLayerType)

enum class MapLayerMimeType { PNG = 0, TIF = 1, TIFF = 2, ZIP = 3 };
Q_ENUM_NS(MapLayerMimeType)

enum class SidebarPageState {
    INVALID = -1,
    LOGIN = 0,
    TARGET_SELECTION = 1,
    LAYER_SELECTION = 2,
    LAYER_INFORMATION = 3,
    OPERATION_SELECTION = 4,
    PRESCRIPTION_RATES_SETUP = 5,
    BOUNDARY_SELECTION = 6,
};
Q_ENUM_NS(SidebarPageState)

enum class UploadDataType { INVALID = -1, LAYER = 0, PRESCRIPTION = 1, BOUNDARY = 2 };
Q_ENUM_NS(UploadDataType)

enum class UploadLayerType { INVALID = -1, ORTHOMOSAIC = 0, DSM = 1, INDEX = 2 };
Q_ENUM_NS(UploadLayerType)

enum class BoundaryHoleStyle { HOLE = 0, OBSTACLE = 1 };
Q_ENUM_NS(BoundaryHoleStyle)

enum class ObstacleStyle { IMPASSABLE = 0, PASSABLE = 1 };
Q_ENUM_NS(ObstacleStyle)

// Not in the meta-object, so not seen by QML.
enum class PartnershipStatus { INVALID = -1, PENDING = 0, ACCEPTED = 1, REVOKED = 2, REJECTED = 3, CHANGE_REQUEST = 4 };

enum class PermissionId { PERMISSION_1001 = 0, PERMISSION_1002 = 1, PERMISSION_4003 = 2, PERMISSION_5001 = 3, PERMISSION_5002 = 4 };

// Key name of an enumerator of this namespace ("" for a value without a key).
template <class E>
QString keyName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

} // namespace myjohndeere::entities
