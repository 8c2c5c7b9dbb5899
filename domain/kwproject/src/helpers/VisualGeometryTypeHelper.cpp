/*
 * Decides how a geometry is drawn from its type: whether its area and its holes are coloured,
 * textured or invisible, and which texture image goes with them. The two switch functions hold the
 * decisions; the texture functions derive from them, so a texture path is returned exactly when
 * the matching fill type is TEXTURED. The class methods forward to these free functions. Small
 * tests on types and on the size of a geometry stand beside them.
 */
#include "kwproject/helpers/VisualGeometryTypeHelper.h"

#include <algorithm>

namespace geometry {

bool isSamType(VisualGeometryType type)
{
    return type == VisualGeometryType::ANNOTATION_SAM || type == VisualGeometryType::BOUNDARY_SAM ||
           type == VisualGeometryType::OBSTACLE_SAM;
}

// Expects a plain type: only OBSTACLE gives OBSTACLE_TOPS, and any other value, OBSTACLE_TOPS
// included, gives BOUNDARY_TOPS.
VisualGeometryType toTopsVisualGeometryType(VisualGeometryType type)
{
    return type == VisualGeometryType::OBSTACLE ? VisualGeometryType::OBSTACLE_TOPS : VisualGeometryType::BOUNDARY_TOPS;
}

// Matches the two plain types alone; their TOPS and SAM variants give false.
bool isBoundaryOrObstacle(VisualGeometryType type)
{
    return type == VisualGeometryType::BOUNDARY || type == VisualGeometryType::OBSTACLE;
}

VisualGeometryType withoutSam(VisualGeometryType type)
{
    return baseVisualGeometryType(type);
}

} // namespace geometry

namespace {

const QString kObstacleTexture = QStringLiteral(":/images/targeted_operation/cross_texture.svg");
const QString kHoleTexture = QStringLiteral(":/images/hole_texture.png");

geometry::VisualGeometryFillType fillType(geometry::VisualGeometryType type)
{
    switch (type) {
    case geometry::VisualGeometryType::BOUNDARY:
    case geometry::VisualGeometryType::BOUNDARY_TOPS:
    case geometry::VisualGeometryType::BOUNDARY_SAM:
        return geometry::VisualGeometryFillType::INVISIBLE;
    case geometry::VisualGeometryType::OBSTACLE:
    case geometry::VisualGeometryType::OBSTACLE_TOPS:
    case geometry::VisualGeometryType::OBSTACLE_SAM:
        return geometry::VisualGeometryFillType::TEXTURED;
    // Takes in UNSET and the annotation types, and a newly added type lands here too.
    default:
        return geometry::VisualGeometryFillType::COLORED;
    }
}

geometry::VisualGeometryFillType holeType(geometry::VisualGeometryType type)
{
    switch (type) {
    case geometry::VisualGeometryType::UNSET:
    case geometry::VisualGeometryType::ANNOTATION:
    case geometry::VisualGeometryType::ANNOTATION_SAM:
        return geometry::VisualGeometryFillType::TEXTURED;
    case geometry::VisualGeometryType::BOUNDARY:
    case geometry::VisualGeometryType::BOUNDARY_SAM:
        return geometry::VisualGeometryFillType::COLORED;
    // The obstacle types and BOUNDARY_TOPS end here, so BOUNDARY_TOPS differs from the other two
    // boundary types in its holes though not in its fill.
    default:
        return geometry::VisualGeometryFillType::INVISIBLE;
    }
}

QString fillTexture(geometry::VisualGeometryType type)
{
    // An empty string means that no texture applies.
    return fillType(type) == geometry::VisualGeometryFillType::TEXTURED ? kObstacleTexture : QString();
}

QString holeTexture(geometry::VisualGeometryType type)
{
    return holeType(type) == geometry::VisualGeometryFillType::TEXTURED ? kHoleTexture : QString();
}

} // namespace

geometry::VisualGeometryFillType VisualGeometryTypeHelper::visualAttributeFillType(
    geometry::VisualGeometryType visualType) const
{
    return fillType(visualType);
}

geometry::VisualGeometryFillType VisualGeometryTypeHelper::visualAttributeHoleType(
    geometry::VisualGeometryType visualType) const
{
    return holeType(visualType);
}

QString VisualGeometryTypeHelper::visualAttributeFillTexture(geometry::VisualGeometryType visualType) const
{
    return fillTexture(visualType);
}

QString VisualGeometryTypeHelper::visualAttributeHoleTexture(geometry::VisualGeometryType visualType) const
{
    return holeTexture(visualType);
}

bool VisualGeometryTypeHelper::isSamType(geometry::VisualGeometryType visualType) const
{
    return geometry::isSamType(visualType);
}

namespace helpers::annotation {

bool isTooBig(const corv::geometry::Geometry<>& geometry)
{
    // The limit holds for one part's outer ring, not for the sum: two parts of 900 points are not
    // too big, one of 1000 is. Holes are not counted, and a geometry without parts gives false.
    return std::any_of(geometry.parts.begin(), geometry.parts.end(),
                       [](const auto& part) { return part.outer.size() >= 1000; });
}

} // namespace helpers::annotation
