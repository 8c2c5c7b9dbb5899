#pragma once

#include "common/storage/JsonKeys.h"
#include "geometryio/Geometry.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include <QColor>
#include <QDateTime>
#include <QGeoCoordinate>
#include <QString>
#include <QStringList>

// Reading and writing the attributes that annotation, boundary and obstacle records carry.
// Getters answer true when they produced a value and leave the output untouched otherwise.
// Getters that address an attribute of the fixed table also find its name cut to ten characters,
// as shapefiles store it.
namespace helpers::geometry {

using GeometryRecord = corv::geometry::Geometry<>;

void setGeometryAttribute(GeometryRecord& record, const QString& name, const QString& value);
void setGeometryAttribute(GeometryRecord& record, const QString& name, float value);
void setGeometryAttribute(GeometryRecord& record, const QString& name, const QStringList& value);
void removeGeometryAttribute(GeometryRecord& record, const QString& name);

using AttributeKey = data::storage::AnnotationPropertyKey;

bool geometryTextAttribute(const GeometryRecord& record, const QString& name, QString& value);
bool geometryTextAttribute(const GeometryRecord& record, AttributeKey attribute, QString& value);
bool geometryNumberAttribute(const GeometryRecord& record, const QString& name, double& value);
bool geometryListAttribute(const GeometryRecord& record, const QString& name, QStringList& value);
bool geometryListAttribute(const GeometryRecord& record, AttributeKey attribute, QStringList& value);
// A text list as stored, or the double-quoted items of a text value; no short-name fallback.
bool geometryTextListAttribute(const GeometryRecord& record, const QString& name, QStringList& value);

void setGeometryName(GeometryRecord& record, const QString& name);
// "name" when non-empty, else "title" when non-empty, else empty.
QString geometryDisplayName(const GeometryRecord& record);

void setGeometryVisualType(GeometryRecord& record, ::geometry::VisualGeometryType type);
::geometry::VisualGeometryType geometryVisualType(const GeometryRecord& record);

void setGeometryFilled(GeometryRecord& record, bool filled);
bool geometryFilled(const GeometryRecord& record, bool& filled);

void setGeometryColor(GeometryRecord& record, const QColor& color);
bool geometryColor(const GeometryRecord& record, QString& color);

void setGeometryCreationDate(GeometryRecord& record, const QDateTime& time);
// True whenever the attribute is present, even when its text does not parse.
bool geometryCreationDate(const GeometryRecord& record, QDateTime& time);

void setGeometryCoordinate(GeometryRecord& record, const QGeoCoordinate& coordinate, const QString& name);
bool geometryCoordinate(const GeometryRecord& record, const QString& name, QGeoCoordinate& coordinate);
// Only polygon and multipolygon records carry extreme points; others are left untouched.
void setGeometryHighestLowestPoints(const QGeoCoordinate& highest, const QGeoCoordinate& lowest,
                                    GeometryRecord& record);
bool geometryHighestPoint(const GeometryRecord& record, QGeoCoordinate& coordinate);
bool geometryLowestPoint(const GeometryRecord& record, QGeoCoordinate& coordinate);

bool geometryAttachments(const GeometryRecord& record, QStringList& names, QStringList& paths);
bool hasGeometryAttachments(const GeometryRecord& record);
void removeGeometryAttachments(GeometryRecord& record);

void markAsTopsBoundary(GeometryRecord& record, const QString& name);

} // namespace helpers::geometry
