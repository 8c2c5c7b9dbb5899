#include "export/utils/ExportHelpers.h"
#include "src/utils/SafeFileComponent.h"

#include "core/FileService.h"
#include "core/NotificationService.h"
#include "export/layers/LayerFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <QUrl>

#include <gdal_priv.h>
#include <gdal_utils.h>

#include <stdexcept>

namespace exportHelpers {

QString safeFileComponent(const QString& displayName)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString name;
    name.reserve(displayName.size());
    for (const QChar c : displayName)
        name.append(c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) ? QChar(u'_') : c);
    // Windows drops trailing dots and blanks, which would turn "a." into another name.
    while (!name.isEmpty() && (name.endsWith(u'.') || name.endsWith(u' ')))
        name.chop(1);
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("_");
    return name;
}

QString withDefaultSuffix(const QString& path, FileExtensionHelper::Extension extension)
{
    if (extension == FileExtensionHelper::Extension::INVALID)
        return path;
    const QUrl url = FileExtensionHelper::appendDefaultSuffix(QUrl(path, QUrl::TolerantMode), extension);
    return QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
}

QString buildExportFilePath(const QString& folder, const QString& baseName, FileExtensionHelper::Extension extension,
                            const QString& suffix)
{
    // The base name is a display name the user typed. It becomes one plain file name: a "/" or
    // ".." in it would put the file outside the export folder (or overwrite a file there), and a
    // character Windows refuses (< > : " \ | ? * or a control character) or a trailing dot or
    // blank gives a file that cannot be written on Windows or copied there from here. Those
    // characters become "_", trailing dots and blanks are dropped, and an empty name is "_".
    QString text = folder + QLatin1Char('/') + safeFileComponent(baseName);
    if (!suffix.isEmpty())
        text += suffix;
    return withDefaultSuffix(text, extension);
}

QString prepareExportFolder(const QString& folder, const QString& subfolderName)
{
    const QDir dir(folder);
    if (dir.dirName() == subfolderName)
        return dir.path();
    // The project name is the user's text: one that is not a single safe folder name ("..",
    // "a/b") would put the export beside or above the chosen folder, so it gives no folder.
    if (!fileService::isSingleSafeComponent(subfolderName))
        return {};
    const QString candidate = QDir::cleanPath(folder + QLatin1Char('/') + subfolderName);
    if (!QDir().mkpath(candidate))
        return {};
    return candidate;
}

bool requiresUsageTerms(QObject* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    return image && image->needsUsageTerms();
}

void runAfterTermsAccepted(bool showTerms, std::function<void()> action)
{
    if (!action)
        return;
    if (!showTerms) {
        action();
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    if (auto* overlay = qobject_cast<OverlayController*>(project->dependencies().overlayController))
        overlay->showUsageTerms(std::move(action));
}

ImageLayer* toImageLayer(QObject* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    if (!image)
        CORV_LOG(corv::log::Error) << "Export: Cannot extract ImageLayer.";
    return image;
}

} // namespace exportHelpers

void gdalTranslate(const std::string& source, const std::string& destination, char** arguments)
{
    GDALDatasetH input = GDALOpen(source.c_str(), GA_ReadOnly);
    if (!input)
        throw std::runtime_error("Cannot open file " + source);
    GDALTranslateOptions* options = GDALTranslateOptionsNew(arguments, nullptr);
    int usageError = 0;
    CPLErrorReset();
    GDALDatasetH output = GDALTranslate(destination.c_str(), input, options, &usageError);
    if (output)
        GDALClose(output); // flushes the file: a failed write shows as an error here
    const bool written = output != nullptr && CPLGetLastErrorType() != CE_Failure;
    GDALTranslateOptionsFree(options);
    GDALClose(input);
    if (usageError != 0)
        throw std::runtime_error("GDALTranslate failed with error code: " + std::to_string(usageError));
    // A translate that wrote no file (a full disk, a folder that cannot be written) is a failure:
    // otherwise the prescription GeoTIFF would count as exported while it is missing or torn.
    if (!written)
        throw std::runtime_error("Cannot write file " + destination + ": " + CPLGetLastErrorMsg());
}
