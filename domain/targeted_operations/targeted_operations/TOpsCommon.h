#pragma once

#include <QObject>
#include <QString>

// Enumerations shared by the targeted-operation classes and their QML pages ("TOpsEnums").
namespace tops::common {
Q_NAMESPACE
// QML writes the enumeration name: TOpsEnums.ZoneAreas.INNER_BOUNDARY.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The pages of the operation creation wizard.
enum class CreateOperationPageState : int {
    OPERATE_OPTION_SELECTION = 0,
    LAYER_BOUNDARY_SELECTION = 1,
    ANNOTATIONS_SELECTION = 2,
    PRESCRIPTION_UNIT_SELECTION = 3,
    GRID_SETUP = 4,
    HISTOGRAM_SETUP = 5,
    EXCLUSION_SETUP = 6,
    ZONATION_SETUP = 7,
};
Q_ENUM_NS(CreateOperationPageState)

// How the zones of a new operation layer are filled.
enum class OperationFillingType : int { MANUAL = 0, ANNOTATIONS = 1, ZONATION = 2, DIDARADAR = 3 };
Q_ENUM_NS(OperationFillingType)

// Values of a zone grid cell. 1 to 7 are the zones (zone list row + 1).
enum class ZoneAreas : int {
    INVALID_AREA = 0,      // outside the field, in a hole or an obstacle
    VALID_SPRAY_AREA = 1,  // the first zone
    LAST_DEFINED_RATE = 7, // the last zone
    OBSTACLE = 250,
    INNER_BOUNDARY = 251, // inside the field without zone: an empty cell
};
Q_ENUM_NS(ZoneAreas)

// The same values as the bytes image code compares and writes.
inline constexpr int INVALID_AREA = static_cast<int>(ZoneAreas::INVALID_AREA);
inline constexpr int VALID_SPRAY_AREA = static_cast<int>(ZoneAreas::VALID_SPRAY_AREA);
inline constexpr int LAST_DEFINED_RATE = static_cast<int>(ZoneAreas::LAST_DEFINED_RATE);
inline constexpr int OBSTACLE = static_cast<int>(ZoneAreas::OBSTACLE);
inline constexpr int INNER_BOUNDARY = static_cast<int>(ZoneAreas::INNER_BOUNDARY);

enum class ToolbarAction : int { NONE = 0, BRUSH = 1, FILL = 2 };
Q_ENUM_NS(ToolbarAction)

enum class PrescriptionUnit : int { VOLUME = 0, WEIGHT = 1, PIECES = 2 };
Q_ENUM_NS(PrescriptionUnit)

enum class ExportFormat : int { SHAPEFILE = 0, GEOTIFF = 1, KML = 2, JSON = 3, ISOXML = 4 };
Q_ENUM_NS(ExportFormat)

// The machines (and the generic form) prescriptions are written for.
enum class ExportTarget : int {
    DJI_T_SERIES = 0,
    TOPXGUN = 1,
    TALOS = 2,
    GENERIC = 3,
    HARDI = 4,
    XAG = 5,
    AMAZONE = 6,
    AGRIFAC = 7,
    HYLIO = 8,
    HORSCH = 9,
    EAVISION = 10,
    ABZ_INNOVATION = 11,
    JOHNDEERE = 12,
};
Q_ENUM_NS(ExportTarget)

// How holes of a field are written: as obstacles or as areas not to spray.
enum class HoleExportMode : int { OBSTACLES = 0, NO_SPRAY_AREA = 1 };
Q_ENUM_NS(HoleExportMode)

enum class ExportPageState : int {
    LAYER_SELECTION = 0,
    FLIGHT_PARAMS = 1,
    ZERO_RATE_SETUP = 2,
    PRESCRIPTION_RATE = 3,
    XAG_HOLE_SETUP = 4,
    ISOXML_SETUP = 5,
    PRESCRIPTION_RATE_ABZ = 6,
};
Q_ENUM_NS(ExportPageState)

// Registers the enumerations as meta types under their qualified names (once; any thread).
void registerMetaTypes();

} // namespace tops::common
