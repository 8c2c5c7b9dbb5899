/*
 * Translates visual types and geometry types into base types, names and the notification codes
 * that user messages are chosen by. The discard codes go through familyOf, so the plain, TOPS and
 * SAM variants of one family share a message. The other lookups list their types directly because
 * the variants differ there. The functions keep no state, and where a lookup has no message for a
 * type it returns Code::NONE.
 */
#include "kwproject/models/VisualGeometryTypes.h"

#include "common/storage/VisualTypeForms.h"

namespace geometry {

namespace {
enum class Family { None, Annotation, Boundary, Obstacle };

// A new visual type must be added here, or both discard lookups answer NONE for it.
Family familyOf(VisualGeometryType type)
{
    switch (type) {
    case VisualGeometryType::ANNOTATION:
    case VisualGeometryType::ANNOTATION_SAM:
        return Family::Annotation;
    case VisualGeometryType::BOUNDARY:
    case VisualGeometryType::BOUNDARY_TOPS:
    case VisualGeometryType::BOUNDARY_SAM:
        return Family::Boundary;
    case VisualGeometryType::OBSTACLE:
    case VisualGeometryType::OBSTACLE_TOPS:
    case VisualGeometryType::OBSTACLE_SAM:
        return Family::Obstacle;
    default:
        return Family::None;
    }
}
} // namespace

// Strips only the SAM variants; BOUNDARY_TOPS comes back unchanged because it counts as a kind of
// its own.
VisualGeometryType baseVisualGeometryType(VisualGeometryType type)
{
    switch (type) {
    case VisualGeometryType::ANNOTATION_SAM:
        return VisualGeometryType::ANNOTATION;
    case VisualGeometryType::BOUNDARY_SAM:
        return VisualGeometryType::BOUNDARY;
    case VisualGeometryType::OBSTACLE_SAM:
        return VisualGeometryType::OBSTACLE;
    default:
        return type;
    }
}

QString visualGeometryTypeName(VisualGeometryType type)
{
    // The name is looked up by the enum's number, so renumbering the enum changes which name is
    // found.
    return data::storage::visualTypeName(static_cast<int>(type));
}

using notification::Code;

// This is for edits to an annotation that is already stored; discardUnsavedCode is for one that
// has not been stored yet.
Code discardChangesCode(VisualGeometryType type)
{
    switch (familyOf(type)) {
    case Family::Annotation:
        return Code::CONFIRM_DISCARD_ANNOTATION_CHANGES;
    case Family::Boundary:
        return Code::CONFIRM_DISCARD_BOUNDARY_CHANGES;
    case Family::Obstacle:
        return Code::CONFIRM_DISCARD_OBSTACLE_CHANGES;
    default:
        return Code::NONE;
    }
}

Code discardUnsavedCode(VisualGeometryType type)
{
    switch (familyOf(type)) {
    case Family::Annotation:
        return Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION;
    case Family::Boundary:
        return Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY;
    case Family::Obstacle:
        return Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE;
    default:
        return Code::NONE;
    }
}

Code revertGeometryCode(application::GeometryType type)
{
    switch (type) {
    case application::GeometryType::POINT:
        return Code::REVERT_POINT_POSITION;
    case application::GeometryType::LINE:
        return Code::REVERT_CHANGE_OF_LINE;
    // Both area types share one message, while points and lines each have their own.
    case application::GeometryType::POLYGON:
    case application::GeometryType::MULTIPOLYGON:
        return Code::REVERT_CHANGE_OF_AREA;
    case application::GeometryType::MULTIPOINT:
        return Code::REVERT_CHANGE_OF_MULTIPOINT;
    default:
        return Code::NONE;
    }
}

// Callers pass a base kind; only a plain obstacle has texts of its own.
Code createFailedCode(VisualGeometryType type)
{
    // The comparison is exact, so OBSTACLE_SAM would get the boundary text. Passed through
    // baseVisualGeometryType first, it becomes OBSTACLE and gets the obstacle text.
    return type == VisualGeometryType::OBSTACLE ? Code::FAILED_CREATE_OBSTACLE : Code::FAILED_CREATE_BOUNDARY;
}

Code saveFailedCode(VisualGeometryType type)
{
    // The same exact comparison as in createFailedCode, with the same need for a base kind.
    return type == VisualGeometryType::OBSTACLE ? Code::FAILED_SAVE_OBSTACLE : Code::FAILED_SAVE_BOUNDARY;
}

// Plain boundaries and obstacles report a failed file load of their own.
Code importFailedCode(VisualGeometryType type)
{
    switch (type) {
    case VisualGeometryType::ANNOTATION:
    case VisualGeometryType::ANNOTATION_SAM:
        return Code::IMPORT_ANNOTATION_FAILED;
    case VisualGeometryType::BOUNDARY_TOPS:
        return Code::IMPORT_BOUNDARY_FAILED;
    case VisualGeometryType::OBSTACLE_TOPS:
        return Code::IMPORT_OBSTACLE_FAILED;
    // NONE tells the caller that there is no import message for this type.
    default:
        return Code::NONE;
    }
}

Code invalidAreaCode(VisualGeometryType type)
{
    // Lists its types instead of using familyOf, because the members of one family do not all
    // share an answer here.
    switch (type) {
    case VisualGeometryType::ANNOTATION:
    case VisualGeometryType::ANNOTATION_SAM:
        return Code::CONTAIN_INVALID_AREA_ANNOTATION;
    case VisualGeometryType::BOUNDARY:
    case VisualGeometryType::BOUNDARY_TOPS:
        return Code::CONTAIN_INVALID_AREA_BOUNDARY;
    case VisualGeometryType::OBSTACLE_TOPS:
        return Code::CONTAIN_INVALID_AREA_OBSTACLE;
    default:
        return Code::NONE;
    }
}

} // namespace geometry
