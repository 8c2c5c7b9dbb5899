#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"

#include <QString>

// Names under which the application enumerations are stored in settings and shown in logs: the
// enumerator keys exactly. Unknown values give empty text; unknown names give the fallbacks below.
namespace application {

QString applicationPageName(ApplicationPage value);
QString coordinatesFormatName(CoordinatesFormat value);
QString exportTypeName(ExportType value);
QString projectGroupTypeName(ProjectGroupType value);
QString projectSortOptionName(ProjectSortOption value);
QString projectStateName(ProjectState value);

// Exact, case-sensitive lookups. Fallbacks: DECIMAL_DEGREES, NONE, INVALID.
CoordinatesFormat coordinatesFormatFromName(const QString& name);
ProjectGroupType projectGroupTypeFromName(const QString& name);
ProjectSortOption projectSortOptionFromName(const QString& name);

// True when the value is one of the declared enumerators (INVALID included).
bool isValidColorMapEqualizationMode(ColorMapEqualizationMode value);
bool isValidColorMapOutOfBoundsMode(ColorMapOutOfBoundsMode value);
bool isValidColorMode(ColorMode value);

// Notification codes that the dashboard shows for a project group type; NONE for NONE and any
// other type.
notification::Code deleteGroupConfirmationCode(ProjectGroupType type);
notification::Code deleteGroupFailedCode(ProjectGroupType type);
notification::Code setGroupFailedCode(ProjectGroupType type);

} // namespace application
