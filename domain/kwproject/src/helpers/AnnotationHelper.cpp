#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/models/AnnotationModel.h"
#include "utils/Log.h"

#include "common/enums/ApplicationEnums.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>

namespace AnnotationHelper {

bool isSafeAttachmentPath(const QString& storedPath)
{
    if (storedPath.startsWith(QLatin1String("qrc:"))) {
        return true;
    }
    if (storedPath.isEmpty() || QDir::isAbsolutePath(storedPath) || storedPath.startsWith('/') ||
        storedPath.startsWith('\\') || storedPath.contains(':')) {
        return false;
    }
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return !storedPath.split(separators).contains(QStringLiteral(".."));
}

QString attachmentAbsolutePath(const QString& storedPath)
{
    if (storedPath.startsWith(QLatin1String("qrc:"))) {
        return storedPath;
    }
    if (!isSafeAttachmentPath(storedPath)) {
        return {};
    }
    return ApplicationPaths::projectsDataPath() + storedPath;
}

QString copyAttachment(const QString& sourcePath)
{
    if (sourcePath.startsWith(QLatin1String("qrc:"))) {
        return {};
    }
    const QFileInfo source(sourcePath);
    const int dot = source.fileName().lastIndexOf('.');
    const QString suffix = dot >= 0 ? source.fileName().mid(dot + 1) : QStringLiteral("unknown");
    const QString name = FileService::attachmentFileName(QUuid::createUuid(), suffix);
    const QString destination = ApplicationPaths::projectsDataPath() + name;
    // A missing source "succeeded" and the annotation listed an attachment with no file behind it.
    if (!source.isFile() ||
        FileService::copyFile(source.absoluteFilePath(), destination, FileService::ExistingFileHandling::FAIL, {}) !=
            application::Result::SUCCESS) {
        CORV_LOG(corv::log::Error) << ("Append Attachment: Failed to copy " + sourcePath + " to " + destination).toStdString();
        return {};
    }
    return name;
}

} // namespace AnnotationHelper

int imageLayerTypeOf(const QObject* object)
{
    if (object == nullptr || !object->inherits("ImageLayer")) {
        return static_cast<int>(application::ImageLayerType::INVALID);
    }
    const QVariant type = object->property("imageLayerType");
    return type.isValid() ? type.toInt() : static_cast<int>(application::ImageLayerType::INVALID);
}

bool isOrthomosaicLayer(const QObject* object)
{
    return imageLayerTypeOf(object) == static_cast<int>(application::ImageLayerType::ORTHOMOSAIC);
}

namespace helpers::annotation {

QSet<QString> attachmentFiles(const AnnotationItem* item)
{
    if (item == nullptr)
        return {};
    return item->attachmentModel()->storedFilePaths();
}

QSet<QString> allAttachmentFiles(const AnnotationModel* model)
{
    QSet<QString> files;
    if (model == nullptr)
        return files;
    // Plain items (boundaries, obstacles) carry no attachments.
    for (const LayerItem* item : model->layerItems())
        files.unite(attachmentFiles(qobject_cast<const AnnotationItem*>(item)));
    return files;
}

} // namespace helpers::annotation
