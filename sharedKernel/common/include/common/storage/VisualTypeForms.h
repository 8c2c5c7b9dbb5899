#pragma once

#include <QString>
#include <QStringView>

// The forms the "visualType" attribute of a stored geometry record takes. Records are written
// with the role's name ("ANNOTATION"); older files may hold the role's number (1), as a number or
// as decimal text, and both are read back. Values follow `geometry::VisualGeometryType`:
// UNSET 0, ANNOTATION 1, BOUNDARY 2, BOUNDARY_TOPS 3, OBSTACLE 4, OBSTACLE_TOPS 5, and the
// segmentation kinds 6-8, which are stored as their base kind.
namespace data::storage {

// The name written for a role; "UNSET" for 0 and for anything outside 0-8.
QString visualTypeName(int type);
// A stored text: a role name (exact, case-sensitive) or a role number in decimal; 0 otherwise.
int visualTypeFromText(QStringView text);
// A stored number; a segmentation kind gives its base kind, anything not a role 0.
int visualTypeFromNumber(double value);

} // namespace data::storage
