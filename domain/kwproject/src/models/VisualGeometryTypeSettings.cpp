/*
 * Holds the table that maps a visual type to its look and limits: colour, fill, whether holes may
 * exist, default name, texture and accepted geometry types. The constructor fills one row of that
 * table, and isGeometryTypeAllowed later tests a geometry kind against the mask stored there.
 * Annotation rows take the last used colour from the application settings, so two objects built at
 * different times can differ.
 */
#include "kwproject/models/VisualGeometryTypeSettings.h"

#include "core/ApplicationSettings.h"

#include "kwproject/models/GeometryItem.h"
#include "utils/Log.h"

#include <QCoreApplication>

namespace {
// The geometry types serve as bits here, so their enum values must not overlap.
constexpr int kAreas = int(application::GeometryType::POLYGON) | int(application::GeometryType::MULTIPOLYGON);
constexpr int kAllShapes = int(application::GeometryType::POINT) | int(application::GeometryType::LINE) | kAreas
    | int(application::GeometryType::MULTIPOINT);

// The colour the last kept annotation had, from the one accessor that also stores it.
QColor lastAnnotationColor() { return ApplicationSettings::instance()->lastAnnotationColor(); }

// The literals passed in must match source texts of this translation context; otherwise
// translate() returns them untranslated.
QString spatialEntityText(const char* text)
{
    return QCoreApplication::translate("commonStrings::SpatialEntityTexts", text);
}
} // namespace

VisualGeometryTypeSettings::VisualGeometryTypeSettings(geometry::VisualGeometryType visualType) : type(visualType)
{
    using V = geometry::VisualGeometryType;
    const QColor boundaryColor(QStringLiteral("#FB40F4"));
    const QColor operationColor(QStringLiteral("#48EDDD"));
    const QString boundaryTexture = QStringLiteral(":/images/boundary.svg");
    const QString obstacleTexture = QStringLiteral(":/images/obstacle.svg");
    // The arguments are positional and four of them are bools: colour fixed, filled, fill fixed,
    // holes allowed. BOUNDARY passes true, false, true, true, which means a fixed colour, no fill,
    // a fixed fill choice and holes permitted.
    const auto set = [this](QColor c, bool cFixed, bool f, bool fFixed, bool holes, QString n, QString texture, int allowed) {
        color = std::move(c);
        colorFixed = cFixed;
        filled = f;
        fillFixed = fFixed;
        holesAllowed = holes;
        name = std::move(n);
        texturePath = std::move(texture);
        allowedGeometryTypes = allowed;
    };
    switch (visualType) {
    case V::ANNOTATION:
        set(lastAnnotationColor(), false, true, false, true, {}, {}, kAllShapes);
        break;
    case V::BOUNDARY:
        set(boundaryColor, true, false, true, true, spatialEntityText("Boundary"), boundaryTexture, kAreas);
        break;
    case V::BOUNDARY_TOPS:
        set(operationColor, true, false, true, true, spatialEntityText("Boundary"), boundaryTexture, kAreas);
        break;
    case V::OBSTACLE:
        set(boundaryColor, true, true, true, false, spatialEntityText("Obstacle"), obstacleTexture, kAreas);
        break;
    case V::OBSTACLE_TOPS:
        set(operationColor, true, true, true, false, spatialEntityText("Obstacle"), obstacleTexture, kAreas);
        break;
    case V::ANNOTATION_SAM:
        set(lastAnnotationColor(), false, true, true, false, spatialEntityText("Annotations"), {}, kAreas);
        break;
    case V::BOUNDARY_SAM:
        set(boundaryColor, true, false, true, false, spatialEntityText("Boundary"), boundaryTexture, kAreas);
        break;
    case V::OBSTACLE_SAM:
        set(boundaryColor, true, true, true, false, spatialEntityText("Obstacle"), obstacleTexture, kAreas);
        break;
    // Only type is set for such a value; the other members keep their initial values.
    default:
        CORV_LOG(corv::log::Error) << "VisualGeometryTypeSettings: "
                                   << " Couldn't retrieve settings for unknown VisualGeometryType.";
        break;
    }
}

bool VisualGeometryTypeSettings::isGeometryTypeAllowed(corv::geometry::GeometryKind kind) const
{
    const int bits = int(helpers::geometry::toGeometryType(kind));
    // All bits of the kind must be in the mask. A POINT tested against kAreas shares no bit with
    // it and is refused, and an empty mask refuses everything.
    return allowedGeometryTypes != 0 && (bits & allowedGeometryTypes) == bits;
}
