#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include "geometryio/Geometry.h"

#include <QColor>
#include <QString>

// The drawing and editing settings of one visual role.
struct VisualGeometryTypeSettings {
    explicit VisualGeometryTypeSettings(geometry::VisualGeometryType visualType);

    // True when every bit of the record kind's geometry type is allowed (a mask of 0 allows none).
    bool isGeometryTypeAllowed(corv::geometry::GeometryKind kind) const;

    geometry::VisualGeometryType type = geometry::VisualGeometryType::UNSET;
    QColor color;
    bool colorFixed = false;
    bool filled = false;
    bool fillFixed = false;
    bool holesAllowed = false;
    QString name;
    QString texturePath;
    int allowedGeometryTypes = 0;
};
