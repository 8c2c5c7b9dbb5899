/*
 * Free functions that build JSON from the inside out, with all input passed as arguments. The
 * caller collects point objects into an array for a ring, rings into an array for a polygon, and
 * polygons into the array handed to boundary.
 */
#pragma once

#include "myjohndeere/entities/MJDEnums.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// Builders of the JSON objects that the upload requests send.
namespace myjohndeere::helpers::jsonGenerator {

QJsonObject boundary(const QString& name, const QJsonArray& multipolygons);
QJsonObject polygon(const QJsonArray& rings);
QJsonObject exteriorRing(const QJsonArray& points);
QJsonObject interiorRing(const QJsonArray& points, bool passable);
// Latitude comes first; both are plain doubles, so a swapped pair still compiles.
QJsonObject point(double latitude, double longitude);
QJsonObject contributionDefinitionLink(const QString& address);
QJsonObject owningOrganizationLink(const QString& address);
QJsonObject metadataItem(const QString& name, const QString& value);
QJsonObject nameObject(const QString& name);
QJsonObject extent(double minimumLatitude, double maximumLatitude, double minimumLongitude, double maximumLongitude);
QJsonObject legends(const QString& unitId, const QList<QJsonObject>& ranges);
QJsonObject mapLayerSummary(const QJsonArray& links, const QString& title, const QString& text,
                            entities::MapLayerType type, const QJsonArray& metadata, const QString& dateCreated);
QJsonObject mapLayer(const QString& title, const QString& text, const QJsonArray& metadata, const QJsonObject& extent,
                     const QJsonObject& legends);
QJsonObject fileResource(const QJsonArray& links, entities::MapLayerMimeType mimeType, const QJsonArray& metadata,
                         const QDateTime& timestamp);

} // namespace myjohndeere::helpers::jsonGenerator
