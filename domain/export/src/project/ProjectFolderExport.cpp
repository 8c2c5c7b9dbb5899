#include "export/project/ProjectFolderExport.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/VectorFiles.h"
#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace projectExporter {

namespace {

// What one run wrote, so that a cancelled or failed run leaves nothing behind: the files and the
// topmost folders that did not exist before. A half-copied project folder would otherwise sit at
// the destination looking like an export (and, with its document, open as a project whose layers
// lack their files), so the run removes what it wrote instead of keeping it.
class RunOutput {
public:
    bool makePath(const QString& path)
    {
        QString top;
        for (QString p = QDir::cleanPath(path); !p.isEmpty() && !QFileInfo::exists(p);) {
            top = p;
            const QString parent = QFileInfo(p).path();
            if (parent == p)
                break;
            p = parent;
        }
        if (!QDir().mkpath(path))
            return false;
        if (!top.isEmpty())
            folders << top;
        return true;
    }
    void wrote(const QString& file) { files << file; }
    application::Result undo(application::Result result)
    {
        for (const QString& file : files)
            QFile::remove(file);
        for (auto it = folders.crbegin(); it != folders.crend(); ++it)
            QDir(*it).removeRecursively();
        return result;
    }

private:
    QStringList files;
    QStringList folders;
};

} // namespace

application::Result exportProjectFiles(const ProjectFiles& project, const QString& sourceRoot,
                                       const QString& destination, const QString& documentSuffix,
                                       const std::function<bool(float)>& progress)
{
    if (!fileService::isSingleSafeComponent(project.name)) {
        CORV_LOG(corv::log::Error) << "Project Export Failed: the project name is not a plain folder name: "
                                   << project.name.toStdString();
        return application::Result::FAILED;
    }
    QString folder = destination;
    if (!destination.endsWith(project.name))
        folder = QDir(destination).absolutePath() + QLatin1Char('/') + project.name;
    const QString dataFolder = ApplicationPaths::projectDataPath(folder);
    RunOutput output;
    if (!output.makePath(folder) || !output.makePath(dataFolder)) {
        CORV_LOG(corv::log::Error) << "Project Export Failed: could not create destination directory.";
        return output.undo(application::Result::FAILED);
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
            const QString snapshot = folder + QStringLiteral("/snapshot.png");
            if (fileService::copy(source, snapshot, fileProgress) == application::Result::SUCCESS)
                output.wrote(snapshot);
            continue;
        }
        const QString target = QDir(dataFolder).absoluteFilePath(relative);
        // A data file in a subfolder (a layer's own folder) gets that folder first: the copy makes
        // none, so such a file failed the whole export.
        output.makePath(QFileInfo(target).absolutePath());
        if (fileService::copy(source, target, fileProgress) != application::Result::SUCCESS) {
            if (cancelled)
                return output.undo(application::Result::CANCELLED);
            CORV_LOG(corv::log::Error) << "Project Export Failed: could not export project file item: '"
                                       << source.toStdString() << "'.";
            return output.undo(application::Result::FAILED);
        }
        output.wrote(target);
    }
    if (cancelled)
        return output.undo(application::Result::CANCELLED);
    const QString document = folder + QLatin1Char('/') + project.name + documentSuffix;
    const ResultWrapper written = fileService::writeJsonFile(document, QJsonDocument(project.projectJson));
    if (written != application::Result::SUCCESS) {
        CORV_LOG(corv::log::Error) << "Project Export Failed: could not export project file";
        return output.undo(application::Result::FAILED);
    }
    output.wrote(document);
    if (progress && !progress(1.0f))
        return output.undo(application::Result::CANCELLED);
    return application::Result::SUCCESS;
}

} // namespace projectExporter
