#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace AnnotationHelper {
// Copies an attached file into the projects data folder under a new "ann_att_<uuid>.<suffix>" name
// and returns that name; empty for a "qrc:" source or a failed copy (logged).
QString copyAttachment(const QString& sourcePath);

// Where a stored attachment path points: a "qrc:" path as it stands, a plain name inside the
// projects data folder. Stored paths come from files users may edit: an absolute path or one
// that climbs out with ".." resolves to nothing, so it is never opened, sized, copied or deleted.
QString attachmentAbsolutePath(const QString& storedPath);
bool isSafeAttachmentPath(const QString& storedPath);
} // namespace AnnotationHelper

// True for an image layer showing an orthomosaic.
bool isOrthomosaicLayer(const QObject* object);
// The image-layer kind of a layer object (application::ImageLayerType), INVALID for anything else.
int imageLayerTypeOf(const QObject* object);

class AnnotationItem;
class AnnotationModel;

namespace helpers::annotation {
// The stored names of the files attached to an annotation, or to every annotation of a model.
// Collected before annotations are removed, so their files can be deleted afterwards; empty for null.
QSet<QString> attachmentFiles(const AnnotationItem* item);
QSet<QString> allAttachmentFiles(const AnnotationModel* model);
} // namespace helpers::annotation
