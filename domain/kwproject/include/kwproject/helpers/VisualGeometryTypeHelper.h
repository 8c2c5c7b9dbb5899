#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include "geometryio/Geometry.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace geometry {
bool isSamType(VisualGeometryType type);
// OBSTACLE becomes OBSTACLE_TOPS; every other role BOUNDARY_TOPS.
VisualGeometryType toTopsVisualGeometryType(VisualGeometryType type);
bool isBoundaryOrObstacle(VisualGeometryType type);
// The segmentation kinds become their plain role; others stay.
VisualGeometryType withoutSam(VisualGeometryType type);
} // namespace geometry

// How each visual role is drawn, for QML.
class VisualGeometryTypeHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VisualGeometryTypeHelper)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE geometry::VisualGeometryFillType visualAttributeFillType(geometry::VisualGeometryType visualType) const;
    Q_INVOKABLE geometry::VisualGeometryFillType visualAttributeHoleType(geometry::VisualGeometryType visualType) const;
    Q_INVOKABLE QString visualAttributeFillTexture(geometry::VisualGeometryType visualType) const;
    Q_INVOKABLE QString visualAttributeHoleTexture(geometry::VisualGeometryType visualType) const;
    Q_INVOKABLE bool isSamType(geometry::VisualGeometryType visualType) const;
};

namespace helpers::annotation {
// A part whose own point list holds 1000 points or more (holes and parts are not added up).
bool isTooBig(const corv::geometry::Geometry<>& geometry);
} // namespace helpers::annotation
