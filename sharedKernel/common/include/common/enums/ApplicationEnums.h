/*
 * Defines the enumerations that C++, stored data and QML share, with a fixed number for each
 * enumerator. Q_NAMESPACE gives each enclosing namespace a meta-object and Q_ENUM_NS adds an
 * enumeration to it, which is what makes conversion between names and values possible at run time.
 * The application and satellite sets are also offered to QML as ApplicationEnum and
 * SatelliteEnums. registerEnumMetaTypes covers the separate need of enumerations carried in
 * variants and queued signals.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Enumerations shared by native code, stored data and QML. Values are stored in entity files
// and settings, so they never change.
namespace application {
// Q_ENUM_NS does not work in a namespace without this. With unscoped registration switched off
// below, QML has to write the enumeration's name too, as in ApplicationEnum.MapType.NONE; names
// such as INVALID and DEFAULT occur in many enumerations with different values and would otherwise
// clash.
Q_NAMESPACE
QML_NAMED_ELEMENT(ApplicationEnum)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class MeasurementSystem : int { METRIC = 0, IMPERIAL = 1 };
Q_ENUM_NS(MeasurementSystem)

enum class MapPosition : int { INVALID = -1, LEFT = 0, RIGHT = 1 };
Q_ENUM_NS(MapPosition)

enum class MapType : int { CUSTOM = -1, NONE = 0, SATELLITE = 1, STREET = 2 };
// A negative value is a real choice here: CUSTOM is -1 and the absence of a map is 0, so a "below
// zero means invalid" test does not fit.
Q_ENUM_NS(MapType)

enum class MapDisplayMode : int { INVALID = -1, NORMAL = 0, SPLIT = 1, DOUBLE = 2 };
Q_ENUM_NS(MapDisplayMode)

enum class DashboardSectionType : int { INVALID = -1, DEMO = 0, GROUPED = 1, UNGROUPED = 2 };
Q_ENUM_NS(DashboardSectionType)

enum class ProjectSortOption : int {
    // Each sort key takes a pair of values, the even one for the plain order and the next odd one
    // for its reverse.
    INVALID = -1,
    MODIFICATION_DATE = 0,
    MODIFICATION_DATE_REVERSE = 1,
    NAME = 2,
    NAME_REVERSE = 3
};
Q_ENUM_NS(ProjectSortOption)

enum class MapSortOption : int {
    // Not interchangeable with ProjectSortOption: MODIFICATION_DATE is 2 here and 0 there, so a
    // cast between the two would sort by capture date instead.
    INVALID = -1,
    CAPTURE_DATE = 0,
    CAPTURE_DATE_REVERSE = 1,
    MODIFICATION_DATE = 2,
    MODIFICATION_DATE_REVERSE = 3,
    NAME = 4,
    NAME_REVERSE = 5
};
Q_ENUM_NS(MapSortOption)

// Colour ramp of single-band layers; stored by name in targeted-operation settings.
enum class ColorMode : int { INVALID = -2, GRAYSCALE = -1, RED_GREEN = 0, GLOW = 1, TURBO = 2, RAINBOW = 3 };
// INVALID is -2 because -1 is already GRAYSCALE; compare with INVALID itself, not with zero. Since
// the name is what gets stored, renaming an enumerator breaks saved settings.
Q_ENUM_NS(ColorMode)

enum class ColorMapEqualizationMode : int { INVALID = -1, DISABLED = 0, ENABLED = 1 };
Q_ENUM_NS(ColorMapEqualizationMode)

enum class ColorMapOutOfBoundsMode : int { INVALID = -1, TRANSPARENT = 0, SOLID = 1 };
Q_ENUM_NS(ColorMapOutOfBoundsMode)

enum class AnnotationDisplayState : int { INVISIBLE = 0, VISIBLE = 1, VISIBLE_WITHOUT_TEXT = 2 };
Q_ENUM_NS(AnnotationDisplayState)

enum class PolygonAddingState : int { DEFAULT = 0, ADDING_SUBPOLYGON = 1, ADDING_HOLE = 2 };
Q_ENUM_NS(PolygonAddingState)

enum class LegendType : int { NONE = 0, LENGTH = 1 };
Q_ENUM_NS(LegendType)

enum class ProjectToolbarButtonId : int {
    INVALID = -1,
    IMPORT = 0,
    EXPORT = 1,
    CREATE_INDICES = 2,
    CREATE_OPERATION = 3,
    CREATE_BASEMAP_LAYER = 4,
    MAGIC_TOOL = 5,
    PLANT_COUNTING = 6,
    ANNOTATE_ADD_POINT = 7,
    ANNOTATE_ADD_LINE = 8,
    ANNOTATE_ADD_AREA = 9,
    ANNOTATE_COUNT = 10,
    ANNOTATE_SAM = 11,
    DOUBLE_SCREEN = 12,
    SPLIT_SCREEN = 13,
    MEASURE_LINE = 14,
    MEASURE_AREA = 15,
    DEFAULT_VIEW = 16,
    BOUNDARY = 17,
    BOUNDARY_ADD_DEFAULT = 18,
    BOUNDARY_ADD_SAM = 19,
    BOUNDARY_ADD_OBSTACLE = 20,
    BOUNDARY_ADD_OBSTACLE_SAM = 21,
    BOUNDARY_TOPS_ADD_DEFAULT = 22,
    BOUNDARY_TOPS_ADD_OBSTACLE = 23
};
Q_ENUM_NS(ProjectToolbarButtonId)

enum class Result : int { SUCCESS = 0, FAILED = 1, CANCELLED = 2, INCOMPLETE = 3 };
// SaveResult below agrees with this only for 0 and 1. A cast would turn its UNCHANGED (2) into
// CANCELLED.
Q_ENUM_NS(Result)

enum class ProjectState : int {
    // The same word has different numbers in related enumerations: PLANT_COUNTING is 14 here, 7 in
    // SidebarContent and 6 in ProjectToolbarButtonId. Convert by name, never by cast.
    INVALID = -1,
    DEFAULT = 0,
    INDEX = 1,
    MAGIC_TOOL = 2,
    INDEX_CALCULATOR = 3,
    COMPARE = 4,
    MEASURE = 5,
    ANNOTATE = 6,
    IMPORT = 7,
    SCAN_IMAGES_SUMMARY = 8,
    EXPORT = 9,
    TRIM = 10,
    BOUNDARY = 11,
    SATELLITE_IMPORT = 12,
    TARGETED_OPERATION = 13,
    PLANT_COUNTING = 14,
    BASEMAP_LAYER = 15
};
Q_ENUM_NS(ProjectState)

enum class ProductId : int { TILLORA = 0, DORNAL = 1 };
Q_ENUM_NS(ProductId)

enum class LayerCreationType : int { UNKNOWN = -1, IMPORT = 0, SATELLITE = 1, PROCESSED = 2, BASEMAP = 3 };
Q_ENUM_NS(LayerCreationType)

enum class LayerType : int { INVALID = -1, IMAGE = 0, ZONATION = 1, TARGETED_OPERATION = 12, BOUNDARY = 2 };
// The numbers match ItemType for the same kinds: 0, 1 and 12 under equal names, and BOUNDARY is 2
// like BORDER there. That explains the jump to 12.
Q_ENUM_NS(LayerType)

// Item-type tag written under "layerType" by every stored entity; 3 and 6 are unused.
enum class ItemType : int {
    INVALID = -1,
    IMAGE = 0,
    ZONATION = 1,
    BORDER = 2,
    PROJECT = 4,
    CUSTOM_INDEX = 5,
    FARM = 7,
    COMPANY = 8,
    CLIENT = 9,
    CROP_TYPE = 10,
    CROP_VARIETY = 11,
    TARGETED_OPERATION = 12
};
Q_ENUM_NS(ItemType)

enum class ImageLayerType : int { INVALID = -1, ORTHOMOSAIC = 0, INDEX = 1, DSM = 2, EMPTY = 3 };
Q_ENUM_NS(ImageLayerType)

enum class ProjectGroupType : int { NONE = 0, FARM = 1, CLIENT = 2, COMPANY = 3, CROP_TYPE = 4, CROP_VARIETY = 5 };
// No fixed offset leads to ItemType: FARM is 1 here and 7 there, CLIENT 2 and 9, COMPANY 3 and 8.
// A conversion has to map each value.
Q_ENUM_NS(ProjectGroupType)

enum class ExportType : int {
    INVALID = -1,
    LAYERS = 0,
    BORDERS = 1,
    STATISTICS = 2,
    PDF_REPORT = 3,
    SNAPSHOT = 4,
    PROJECT = 5,
    LOG_FILES = 6,
    ANNOTATIONS = 7,
    OPERATIONS = 8
};
Q_ENUM_NS(ExportType)

enum class ApplicationPage : int { INVALID = -1, LOGIN = 0, LOCALIZATION = 1, DASHBOARD = 3, PROJECT = 4, GETTING_STARTED = 5 };
// The number 2 belongs to no page, so the values cannot be walked as an unbroken range.
Q_ENUM_NS(ApplicationPage)

enum class SidebarContent : int {
    INVALID = -1,
    DEFAULT = 0,
    ANNOTATIONS = 1,
    GENERATE_INDICES = 2,
    INDEX_CALCULATOR = 3,
    COMPARISON = 4,
    ZONATION = 5,
    MAGIC_TOOL = 6,
    PLANT_COUNTING = 7,
    ANNOTATE = 8,
    IMPORT_IMAGES = 9,
    SCAN_IMAGES_SUMMARY = 10,
    EXPORT_MENU = 11,
    EXPORT_LAYERS_OPTIONS = 12,
    EXPORT_OPERATIONS_OPTIONS = 13,
    EXPORT_BOUNDARIES_OPTIONS = 14,
    EXPORT_ANNOTATIONS_OPTIONS = 15,
    EXPORT_CSV_OPTIONS = 16,
    EXPORT_SNAPSHOT_OPTIONS = 17,
    EXPORT_PDF_OPTIONS = 18,
    EXPORT_WATER_MANAGEMENT = 19,
    EXPORT_XYZ = 20,
    EXPORT_TRIMBLE = 21,
    TRIM_LAYERS = 22,
    BOUNDARIES = 23,
    SHARE_MENU = 24,
    SHARE_TO_CLOUD = 25,
    SHARE_TO_JOHNDEERE = 26,
    TARGETED_OPERATIONS = 27,
    BASEMAP_LAYER = 28
};
Q_ENUM_NS(SidebarContent)

enum class AnnotationState : int { INVALID = -1, DEFAULT = 0, ADD = 1, EDIT = 2, EDIT_ADD = 3, EDIT_GEOMETRY = 4, EDIT_GEOMETRY_ADD = 5 };
Q_ENUM_NS(AnnotationState)

// Distinct bits so that kinds can be combined; INVALID is 1, 0 is no kind.
enum class GeometryType : int { INVALID = 1, POINT = 2, LINE = 4, POLYGON = 8, MULTIPOINT = 16, MULTIPOLYGON = 32 };
// POINT and LINE combine to 2 | 4 = 6. A scoped enumeration has no built-in | operator, so the
// values must be cast to int first.
Q_ENUM_NS(GeometryType)

enum class OverlayControllerDialog : int {
    // Zero is a real dialog, so test against NONE; a zero-initialised value means
    // RENAME_ATTACHMENT.
    NONE = -1,
    RENAME_ATTACHMENT = 0,
    RENAME_PROJECT = 1,
    PROCESSING_SETTINGS = 2,
    RESTRICT_SCANNED_IMAGE_TYPE = 3,
    SCAN_IMAGES_WARNINGS = 4,
    FILE_DIALOG = 5,
    RELEASE_NOTES = 6,
    DIDAR_ADAR_USER_CONSENT = 7,
    DUZUZ_UVO_USER_CONSENT = 8,
    VADUD_ORAVUROV_SETTINGS = 9,
    VADUD_ORAVUROV_REPORT = 10,
    VADUD_ORAVUROV_OTHER_CROP = 11,
    EXPORT_TOPS_DISCLAIMER = 12,
    PROJECTS_IO_EXPORT = 13,
    PROJECTS_IO_IMPORT = 14,
    PROJECTS_IO_INCOMPLETE_LIST = 15,
    SATELLITE_DATA_PURCHASE = 16,
    SATELLITE_TERMS = 17
};
Q_ENUM_NS(OverlayControllerDialog)

enum class OverlayView : int { NONE = -1, ATTACHMENTS_VIEWER = 0 };
Q_ENUM_NS(OverlayView)

enum class MediaControllerState : int { NONE = -1, IMAGE = 0 };
Q_ENUM_NS(MediaControllerState)

// Data-format version of stored entities. V20 is 13 for historical reasons.
enum class ProjectVersion : int {
    // Numbers rise with the versions, so < and > order them correctly (V12 = 12, V20 = 13, V25 =
    // 25). The range has gaps, however: 14 to 24, 26 and 27 lie between the supported limits
    // without naming a version.
    INVALID = 0,
    V1 = 1,
    V2 = 2,
    V3 = 3,
    V4 = 4,
    V5 = 5,
    V6 = 6,
    V7 = 7,
    V8 = 8,
    V9 = 9,
    V10 = 10,
    V11 = 11,
    V12 = 12,
    V20 = 13,
    V25 = 25,
    V28 = 28,
    V29 = 29,
    V30 = 30,
    V31 = 31,
    // These three are second names for values above, so a switch cannot list both V31 and CURRENT.
    // A new format version has to move MAXIMUM_SUPPORTED and CURRENT along with it.
    MINIMUM_SUPPORTED = V1,
    MAXIMUM_SUPPORTED = V31,
    CURRENT = V31
};
Q_ENUM_NS(ProjectVersion)

enum class SaveResult : int { SUCCEEDED = 0, FAILED = 1, UNCHANGED = 2 };
Q_ENUM_NS(SaveResult)

enum class ProjectCloseMode : int { PROJECT_ONLY = 0, PROJECT_AND_APPLICATION = 1 };
Q_ENUM_NS(ProjectCloseMode)

enum class LayerServiceErrorCode : int {
    NONE = 0,
    PARSE_SHAPE_FILE_ERROR = 1,
    PARSE_ANNOTATION_FILE_FAILED = 2,
    CANNOT_LOAD_PIPELINE_GEO_IMAGE = 3,
    CANNOT_COMPUTE_HOMOGRAPHY = 4
};
Q_ENUM_NS(LayerServiceErrorCode)

enum class ImportImagesMode : int { INVALID = 0, IMAGES = 1, FOLDER = 2, GEO_TIFF = 3 };
// INVALID is 0 here, so a zero-initialised value is invalid; in CoordinatesFormat below, zero is
// already DECIMAL_DEGREES.
Q_ENUM_NS(ImportImagesMode)

enum class CoordinatesFormat : int { INVALID = -1, DECIMAL_DEGREES = 0, DEGREE_MINUTE_SECOND = 1, PLUS_CODE = 2 };
Q_ENUM_NS(CoordinatesFormat)

enum class ProjectsIOColumnHeaders : int { NAME = 0, SIZE = 1, CREATION_DATE = 2, MODIFIED_DATE = 3 };
Q_ENUM_NS(ProjectsIOColumnHeaders)

enum class ProjectsIOStorageStatus : int { STORAGE_OK = 0, STORAGE_CAUTION = 1, STORAGE_INSUFFICIENT = 2 };
Q_ENUM_NS(ProjectsIOStorageStatus)

// Band combination shown for an image layer. Blocks: drone cameras 0-9, satellites 100-108,
// RGB cameras 200-207, single bands 300-314 (BANDn = 299 + n).
enum class FalseColorCompositeType : int {
    DEFAULT = 0,
    RED_EDGE_COMPOSITE = 1,
    AGRICULTURE_STRESS_COMPOSITE = 2,
    TRADITIONAL = 3,
    FALSE_COLOR = 4,
    RED_EDGE_EMPHASIS = 5,
    MINIMAL_VEG_CONTRAST = 6,
    NIR_RE_Green = 7,
    NIR_Green_Red = 8,
    RE_NIR_Red = 9,
    TRUE_COLOR = 100,
    SWIR = 101,
    AGRICULTURE = 102,
    GEOLOGY = 103,
    RGB_8_6_4 = 104,
    RGB_8_5_4 = 105,
    RGB_8_11_4 = 106,
    RGB_8_11_12 = 107,
    RGB_11_8_3 = 108,
    YELLOW_COMPOSITE = 200,
    RBG_COMPOSITE = 201,
    GRB_COMPOSITE = 202,
    EXCESS_GREEN_COMPOSITE = 203,
    INFRARED_SIMULATED = 204,
    RED_ONLY = 205,
    GREEN_ONLY = 206,
    BLUE_ONLY = 207,
    // For example BAND8 is 299 + 8 = 307, and 307 - 299 gives band 8 back. This holds only while
    // the block stays unbroken and in order.
    BAND1 = 300,
    BAND2 = 301,
    BAND3 = 302,
    BAND4 = 303,
    BAND5 = 304,
    BAND6 = 305,
    BAND7 = 306,
    BAND8 = 307,
    BAND9 = 308,
    BAND10 = 309,
    BAND11 = 310,
    BAND12 = 311,
    BAND13 = 312,
    BAND14 = 313,
    BAND15 = 314
};
Q_ENUM_NS(FalseColorCompositeType)

} // namespace application

namespace data {
namespace satellite {
Q_NAMESPACE
QML_NAMED_ELEMENT(SatelliteEnums)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// Stored by enumerator name in a layer's satellite options.
enum class ProviderType : int { SENTINEL = 0, MAXAR = 1, UNKNOWN_TYPE = 2 };
// UNKNOWN_TYPE is the last value, not zero, so a zero-initialised provider reads as SENTINEL.
// Because names are stored, renaming an enumerator makes existing layers unreadable in this field.
Q_ENUM_NS(ProviderType)

} // namespace satellite
} // namespace data

namespace platform {
// This namespace has no QML_NAMED_ELEMENT, so its enumeration gets run-time names but no QML type
// of its own.
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class System : int { WINDOWS = 0, LINUX = 1, OSX = 2 };
Q_ENUM_NS(System)

} // namespace platform

namespace common {
// Registers the enumerations that travel in variants and queued signals under their qualified
// names (for example "application::ItemType"), and the pointer types of the stored entities.
// Safe to call more than once.
void registerEnumMetaTypes();
} // namespace common
