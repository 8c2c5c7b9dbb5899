#include "export/project/ProjectFolderExport.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/VectorFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace projectExporter {

application::Result exportProjectFiles(const ProjectFiles& project, const QString& sourceRoot,
                                       const QString& destination, const QString& documentSuffix,
                                       const std::function<bool(float)>& progress)
{
    if (!fileService::isSingleSafeComponent(project.name)) {
        qCritical().noquote() << "Project Export Failed: the project name is not a plain folder name: " + project.name;
        return application::Result::FAILED;
    }
    QString folder = destination;
    if (!destination.endsWith(project.name))
        folder = QDir(destination).absolutePath() + QLatin1Char('/') + project.name;
    const QString dataFolder = ApplicationPaths::projectDataPath(folder);
    if (!QDir().mkpath(folder) || !QDir().mkpath(dataFolder)) {
        qCritical() << "Project Export Failed: could not create destination directory.";
        return application::Result::FAILED;
    }
    bool cancelled = false;
    const auto count = static_cast<float>(project.files.size() + 1);
    for (qsizetype i = 0; i < project.files.size() && !cancelled; ++i) {
        const QString& relative = project.files[i];
        const auto fileProgress = [&](float f) {
            if (progress && !progress((static_cast<float>(i) + f) / count))
                cancelled = true;
            return !cancelled;
        };
        if (!fileService::isSafeRelativePath(sourceRoot, relative) ||
            !fileService::isSafeRelativePath(dataFolder, relative)) {
            qWarning().noquote() << "Project Export: skipping a data path outside the project: " + relative;
            continue;
        }
        const QString source = QDir(sourceRoot).absoluteFilePath(relative);
        if (!QFileInfo::exists(source))
            continue;
        if (source.endsWith(QLatin1String("snapshot.png"))) {
            fileService::copy(source, folder + QStringLiteral("/snapshot.png"), fileProgress);
            continue;
        }
        const QString target = QDir(dataFolder).absoluteFilePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (fileService::copy(source, target, fileProgress) != application::Result::SUCCESS) {
            if (cancelled)
                return application::Result::CANCELLED;
            qCritical().noquote() << "Project Export Failed: could not export project file item: '" + source + "'.";
            return application::Result::FAILED;
        }
    }
    if (cancelled)
        return application::Result::CANCELLED;
    const ResultWrapper written = fileService::writeJsonFile(folder + QLatin1Char('/') + project.name + documentSuffix,
                                                             QJsonDocument(project.projectJson));
    if (written != application::Result::SUCCESS) {
        qCritical() << "Project Export Failed: could not export project file";
        return application::Result::FAILED;
    }
    if (progress && !progress(1.0f))
        return application::Result::CANCELLED;
    return application::Result::SUCCESS;
}

} // namespace projectExporter
