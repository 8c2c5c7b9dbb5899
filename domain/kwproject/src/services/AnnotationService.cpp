#include "kwproject/services/AnnotationService.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "geometryio/ShapeFileWrapper.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AttachmentModel.h"
#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

struct Reference {
    QString name;
    QString path;
    // Where the file lies; empty for a resource or a path that leaves the folder.
    QString file;
};

// The attachment references of every feature, or nothing when the file cannot be read: its
// attributes only, or its features with their geometries.
std::optional<QList<Reference>> references(const QString& filePath, bool withGeometries)
{
    corv::geometry::GeometryGroup<> features;
    const ResultWrapper read = withGeometries ? fileService::readShapefile(filePath, features, true)
                                              : fileService::readShapefileMetaData(filePath, features);
    if (read != application::Result::SUCCESS) {
        return std::nullopt;
    }
    const QString folder = QFileInfo(filePath).absolutePath();
    QList<Reference> result;
    for (const auto& feature : features) {
        QStringList names;
        QStringList paths;
        if (!helpers::geometry::geometryAttachments(feature, names, paths)) {
            continue;
        }
        if (names.size() != paths.size()) {
            CORV_LOG(corv::log::Warning) << "Attachments integrity in annotation file " << filePath.toStdString()
                                         << " is broken.";
        }
        const qsizetype count = std::min(names.size(), paths.size());
        for (qsizetype i = 0; i < count; ++i) {
            const QString& path = paths.at(i);
            if (path.startsWith(QLatin1String("qrc:"))) {
                continue; // a resource, not a file of the project
            }
            // The path is outside input from the annotation file: "..", a drive colon or a leading
            // backslash would make listing, counting or archiving read a file outside the data folder.
            if (!AnnotationHelper::isSafeAttachmentPath(path)) {
                CORV_LOG(corv::log::Warning) << "Annotation attachment " << path.toStdString()
                                             << " is not in data folder, unable to list it.";
                continue;
            }
            result.append({names.at(i), path, folder + QLatin1Char('/') + path});
        }
    }
    return result;
}

} // namespace

AnnotationService* AnnotationService::instance()
{
    static AnnotationService service;
    return &service;
}

bool AnnotationService::hasUnavailableDataItems(const QString& fileName) const
{
    if (fileName.isEmpty()) {
        return false;
    }
    // The name comes from a stored record: one leaving the data folder is treated as missing, not read.
    const QString path = AnnotationHelper::attachmentAbsolutePath(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return true;
    }
    return hasMissingImageAttachments(path);
}

bool AnnotationService::hasMissingImageAttachments(const QString& filePath) const
{
    const auto listed = references(filePath, false);
    if (!listed) {
        return false;
    }
    for (const Reference& reference : *listed) {
        if (!QFileInfo::exists(reference.file) && AttachmentEntry::isImageFile(reference.path)) {
            return true;
        }
    }
    return false;
}

bool AnnotationService::isAnnotationFileShared(const QString& fileName) const
{
    const auto storage = StorageProvider::storage();
    // An empty name is no file: counting it would report every layer without annotations as shared.
    if (!storage || fileName.isEmpty()) {
        return false;
    }
    int count = 0;
    for (const auto& layer : storage->layers()) {
        if (layer && layer->annotationFileName() == fileName) {
            ++count;
        }
    }
    return count > 1;
}

AnnotationAttachmentList AnnotationService::listAttachments(const QString& filePath, QSet<QString>* seen,
                                                            int flags) const
{
    AnnotationAttachmentList result;
    const auto listed = references(filePath, true);
    if (!listed) {
        return result;
    }
    for (const Reference& reference : *listed) {
        const QFileInfo file(reference.file);
        const bool exists = file.isFile();
        if (exists || (flags & ListMissing)) {
            result.attachments.append({reference.name, reference.path});
        }
        if (!exists) {
            result.missingImage = result.missingImage || AttachmentEntry::isImageFile(reference.path);
            continue;
        }
        if ((flags & CountOnce) && seen != nullptr) {
            if (seen->contains(reference.path)) {
                continue;
            }
            seen->insert(reference.path);
        }
        result.totalSize += file.size();
    }
    return result;
}
