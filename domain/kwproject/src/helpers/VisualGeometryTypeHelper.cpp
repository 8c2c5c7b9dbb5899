#include "kwproject/helpers/VisualGeometryTypeHelper.h"

#include <algorithm>

namespace geometry {

namespace {
const QString kObstacleTexture = QStringLiteral(":/images/targeted_operation/cross_texture.svg");
const QString kHoleTexture = QStringLiteral(":/images/hole_texture.png");
} // namespace

bool isSamType(VisualGeometryType type)
{
    return type == VisualGeometryType::ANNOTATION_SAM || type == VisualGeometryType::BOUNDARY_SAM ||
           type == VisualGeometryType::OBSTACLE_SAM;
}

VisualGeometryType toTopsVisualGeometryType(VisualGeometryType type)
{
    return type == VisualGeometryType::OBSTACLE ? VisualGeometryType::OBSTACLE_TOPS : VisualGeometryType::BOUNDARY_TOPS;
}

bool isBoundaryOrObstacle(VisualGeometryType type)
{
    return type == VisualGeometryType::BOUNDARY || type == VisualGeometryType::OBSTACLE;
}

VisualGeometryType withoutSam(VisualGeometryType type)
{
    return baseVisualGeometryType(type);
}

VisualGeometryFillType fillType(VisualGeometryType type)
{
    switch (type) {
    case VisualGeometryType::BOUNDARY:
    case VisualGeometryType::BOUNDARY_TOPS:
    case VisualGeometryType::BOUNDARY_SAM:
        return VisualGeometryFillType::INVISIBLE;
    case VisualGeometryType::OBSTACLE:
    case VisualGeometryType::OBSTACLE_TOPS:
    case VisualGeometryType::OBSTACLE_SAM:
        return VisualGeometryFillType::TEXTURED;
    default:
        return VisualGeometryFillType::COLORED;
    }
}

VisualGeometryFillType holeType(VisualGeometryType type)
{
    switch (type) {
    case VisualGeometryType::UNSET:
    case VisualGeometryType::ANNOTATION:
    case VisualGeometryType::ANNOTATION_SAM:
        return VisualGeometryFillType::TEXTURED;
    case VisualGeometryType::BOUNDARY:
    case VisualGeometryType::BOUNDARY_SAM:
        return VisualGeometryFillType::COLORED;
    default:
        return VisualGeometryFillType::INVISIBLE;
    }
}

QString fillTexture(VisualGeometryType type)
{
    return fillType(type) == VisualGeometryFillType::TEXTURED ? kObstacleTexture : QString();
}

QString holeTexture(VisualGeometryType type)
{
    return holeType(type) == VisualGeometryFillType::TEXTURED ? kHoleTexture : QString();
}

} // namespace geometry

namespace helpers::annotation {

bool isTooBig(const corv::geometry::Geometry<>& geometry)
{
    return std::any_of(geometry.parts.begin(), geometry.parts.end(),
                       [](const auto& part) { return part.outer.size() >= 1000; });
}

} // namespace helpers::annotation
