#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>

class EditableAnnotationItem;

namespace AnnotationFileHelpers {

enum class CreationStatus { CREATED = 1, SKIPPED = 2 };

struct GeotaggedAnnotation {
    EditableAnnotationItem* item = nullptr; // owned by the caller
    CreationStatus status = CreationStatus::SKIPPED;
};

// A point annotation at the GPS position of a photograph, named after the file, with the photo
// attached (copied into the projects data folder). Photos without metadata or with no position
// (within one degree of 0, 0) are skipped.
GeotaggedAnnotation createAnnotationFromGeotaggedImage(const QUrl& fileUrl, const QColor& color, QObject* imageLayer);

} // namespace AnnotationFileHelpers
