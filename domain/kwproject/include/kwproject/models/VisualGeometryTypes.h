#pragma once

#include "core/NotificationTypes.h"
#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The role a geometry plays on the map, and the fill style of its drawing settings.
namespace geometry {
Q_NAMESPACE
QML_NAMED_ELEMENT(GeometryEnum)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The SAM kinds (made with the segmentation tool) exist only while the program runs: they are
// written as their base kind.
enum class VisualGeometryType : int {
    UNSET = 0,
    ANNOTATION = 1,
    BOUNDARY = 2,
    BOUNDARY_TOPS = 3,
    OBSTACLE = 4,
    OBSTACLE_TOPS = 5,
    ANNOTATION_SAM = 6,
    BOUNDARY_SAM = 7,
    OBSTACLE_SAM = 8,
};
Q_ENUM_NS(VisualGeometryType)

enum class VisualGeometryFillType : int { INVISIBLE = 0, COLORED = 1, TEXTURED = 2 };
Q_ENUM_NS(VisualGeometryFillType)

VisualGeometryType baseVisualGeometryType(VisualGeometryType type);
// The text written to "visualType"; "UNSET" for any value outside the enumeration.
QString visualGeometryTypeName(VisualGeometryType type);

// Notification codes chosen by role; NONE means no specific text.
notification::Code discardChangesCode(VisualGeometryType type);
notification::Code discardUnsavedCode(VisualGeometryType type);
notification::Code revertGeometryCode(application::GeometryType type);
notification::Code createFailedCode(VisualGeometryType type);
notification::Code saveFailedCode(VisualGeometryType type);
notification::Code importFailedCode(VisualGeometryType type);
notification::Code invalidAreaCode(VisualGeometryType type);

} // namespace geometry
