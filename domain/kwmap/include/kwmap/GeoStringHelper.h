#pragma once

#include <QGeoCoordinate>
#include <QString>

// Positions typed or pasted into the map search: decimal degrees ("46.52, 6.63") and degrees,
// minutes and seconds with hemisphere letters or signs ("46°31'12.5"N 6°37'45"E").
namespace GeoStringHelper {

bool isDegreesMinutesSeconds(const QString& text);
bool isDecimalDegrees(const QString& text);
// The default (invalid) coordinate when the text does not match.
QGeoCoordinate parseDegreesMinutesSeconds(const QString& text);
// The default coordinate unless the text has exactly two comma-separated parts.
QGeoCoordinate parseDecimalDegrees(const QString& text);

} // namespace GeoStringHelper
