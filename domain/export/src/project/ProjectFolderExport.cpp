/*
 * Copies a project's files into a folder of its own and then writes the project document beside
 * the data. Paths that leave the source or target folder and files that do not exist are skipped,
 * while a failed copy of a data file ends the export. The caller supplies a progress function for
 * each file, and its return value is also the way to cancel.
 */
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

application::Result exportProjectFiles(const ProjectFiles& project, const QString& sourceRoot,
                                       const QString& destination, const QString& documentSuffix,
                                       const std::function<FileProgress()>& fileProgress,
                                       bool* documentWritten)
{
    // Reset first, so every early return reports that no document was written.
    if (documentWritten)
        *documentWritten = false;
    if (!fileService::isSingleSafeComponent(project.name)) {
        CORV_LOG(corv::log::Error) << "Project Export Failed: the project name is not a plain folder name: "
                                   << project.name.toStdString();
        return application::Result::FAILED;
    }
    QString folder = destination;
    // With the project "Roof", the destination "/out" becomes "/out/Roof", while "/out/Roof" is
    // used as it is.
    if (!destination.endsWith(project.name))
        folder = QDir(destination).absolutePath() + QLatin1Char('/') + project.name;
    const QString dataFolder = ApplicationPaths::projectDataPath(folder);
    // mkpath also succeeds for a folder that exists, so exporting into an existing project folder
    // goes on.
    if (!QDir().mkpath(folder) || !QDir().mkpath(dataFolder)) {
        CORV_LOG(corv::log::Error) << "Project Export Failed: could not create destination directory.";
        return application::Result::FAILED;
    }
    bool cancelled = false;
    for (const QString& relative : project.files) {
        // Fetched before the checks below, so that a skipped file still takes its share of the
        // progress.
        FileProgress forFile = fileProgress ? fileProgress() : FileProgress{};
        // Once set, cancelled stays set, so later copies are told to stop as well. An empty
        // progress function never cancels.
        const auto copyProgress = [&](float f) {
            if (forFile && !forFile(f))
                cancelled = true;
            return !cancelled;
        };
        // The same relative path is read under one root and written under the other, so it has to
        // stay inside both.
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
            // The snapshot goes next to the document, not into the data folder. Its result is not
            // checked, so a snapshot that cannot be copied does not fail the export.
            fileService::copy(source, snapshot, copyProgress);
            continue;
        }
        const QString target = QDir(dataFolder).absoluteFilePath(relative);
        // A data file in a subfolder (a layer's own folder) gets that folder first: the copy makes
        // none, so such a file failed the whole export, and a project holding one could not be
        // exported to a folder at all.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (fileService::copy(source, target, copyProgress) != application::Result::SUCCESS) {
            // A cancelled copy also comes back as not successful. Asking for the cancel first
            // keeps it from being logged and returned as a failure.
            if (cancelled)
                return application::Result::CANCELLED;
            CORV_LOG(corv::log::Error) << "Project Export Failed: could not export project file item: '"
                                       << source.toStdString() << "'.";
            return application::Result::FAILED;
        }
    }
    // Files already copied stay where they are; a cancel after the last one still writes the
    // document and ends as cancelled.
    const QString document = folder + QLatin1Char('/') + project.name + documentSuffix;
    // Written after the copies, so an export that stopped earlier writes no document.
    const ResultWrapper written = fileService::writeJsonFile(document, QJsonDocument(project.projectJson));
    if (documentWritten)
        *documentWritten = written == application::Result::SUCCESS;
    if (written != application::Result::SUCCESS) {
        if (!cancelled)
            CORV_LOG(corv::log::Error) << "Project Export Failed: could not export project file";
        return cancelled ? application::Result::CANCELLED : application::Result::FAILED;
    }
    return cancelled ? application::Result::CANCELLED : application::Result::SUCCESS;
}

} // namespace projectExporter
