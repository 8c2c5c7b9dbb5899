#pragma once

#include "myjohndeere/api/ItemUploadAPI.h"

// The parts of the upload bodies that the body builders share.
namespace myjohndeere::api {

// "image/png" unless the file's complete suffix is one of the media keys.
entities::MapLayerMimeType mimeTypeOfFile(const QString& filePath);
// Outer rings exterior and passable; holes interior, passable when they stay holes or when
// obstacles are passable; each obstacle polygon a polygon of its own with one interior ring.
QJsonArray boundaryMultipolygons(const corv::geometry::Geometry<>& boundary,
                                 const std::vector<corv::geometry::Geometry<>>& obstacles,
                                 entities::BoundaryHoleStyle holeStyle, entities::ObstacleStyle obstacleStyle);

} // namespace myjohndeere::api
