#pragma once

#include <QObject>
#include <QString>

// Enumerations shared by the targeted-operation classes and their QML pages ("TOpsEnums").
namespace tops::common {
Q_NAMESPACE

// Values of a zone grid cell. 1 to 7 are the zones (zone list row + 1).
enum ZoneAreas : int {
    INVALID_AREA = 0,      // outside the field, in a hole or an obstacle
    VALID_SPRAY_AREA = 1,  // the first zone
    LAST_DEFINED_RATE = 7, // the last zone
    OBSTACLE = 250,
    INNER_BOUNDARY = 251, // inside the field without zone: an empty cell
};
Q_ENUM_NS(ZoneAreas)

enum class PrescriptionUnit : int { VOLUME = 0, WEIGHT = 1, PIECES = 2 };
Q_ENUM_NS(PrescriptionUnit)

enum class ToolbarAction : int { NONE = 0, BRUSH = 1, FILL = 2 };
Q_ENUM_NS(ToolbarAction)

// The stored text of a unit ("VOLUME", "WEIGHT", "PIECES") and back; an unknown text is VOLUME.
QString prescriptionUnitName(PrescriptionUnit unit);
PrescriptionUnit prescriptionUnitFromName(const QString& name);

} // namespace tops::common
