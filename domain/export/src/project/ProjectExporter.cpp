/*
 * Packs a project into a single archive. The project document is first written to the work folder,
 * then the usable data files are collected, and both go into a temporary archive that gets its
 * final name only on success. The returned pair carries the intended archive path even on failure,
 * so callers must look at the result before using it.
 */
#include "export/project/ProjectExporter.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/ArchiveService.h"
#include "core/FileService.h"
#include "core/VectorFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>

namespace projectExporter {

std::pair<QString, application::Result> exportProjectArchive(const ProjectFileList& list, const QString& workFolder,
                                                             WorkflowTask& task, bool excludeData)
{
    using application::Result;
    const QString folder = QDir::cleanPath(workFolder);
    const QString documentName = list.projectName + Product::instance()->projectFileSuffix();
    const QString archivePath =
        folder + QLatin1Char('/') + list.projectName + QLatin1Char('.') + Product::instance()->projectsIOFileSuffix();
    // Checked before the first write, so a refused name leaves nothing on disk.
    if (!fileService::isSingleSafeComponent(documentName)) {
        CORV_LOG(corv::log::Warning) << "ProjectExporter: refusing document name "
                                     << archiveService::printableName(documentName);
        return {archivePath, Result::FAILED};
    }
    const QString documentPath = folder + QLatin1Char('/') + documentName;
    const ResultWrapper written = fileService::writeJsonFile(documentPath, QJsonDocument(list.projectJson));
    if (written.result != Result::SUCCESS)
        return {archivePath, Result::FAILED};

    // Maps a base folder to entries relative to it. The two base folders must differ, because
    // inserting an equal key replaces its list.
    QHash<QString, QStringList> byFolder;
    byFolder.insert(folder, {documentName});
    CORV_LOG(corv::log::Notice) << "ProjectExporter " << archivePath.toStdString() << ", "
                                << documentName.toStdString() << ", " << folder.toStdString();
    archiveService::FileCopyProgress info(task.progressCallback());
    // Without data the document is the only entry, so its size is the whole total.
    info.totalBytes = QFileInfo(documentPath).size();
    if (!excludeData) {
        const QString dataPath = ApplicationPaths::projectsDataPath();
        QStringList dataEntries;
        for (const QString& file : list.files) {
            // Stored names come from files users may edit: only names inside the data folder count.
            if (file.isEmpty() || !fileService::isSafeRelativePath(dataPath, file) ||
                !QFileInfo(dataPath + file).isFile())
                continue;
            // The entries are relative to the project location, not to the data folder, so "a.tif"
            // is listed as "Data/a.tif".
            dataEntries << QStringLiteral("Data/") + file;
        }
        if (!dataEntries.isEmpty())
            byFolder.insert(QDir::cleanPath(ApplicationPaths::projectLocation()), dataEntries);
        info.totalBytes = list.totalSize;
    }
    // Packed beside its final name and renamed when whole: a failed or cancelled archive never
    // looks finished.
    const QString partial = archivePath + QStringLiteral(".part");
    Result status = archiveService::createArchive(partial, byFolder, info);
    if (status == Result::SUCCESS) {
        // QFile::rename does not overwrite, so an older archive has to go first. This happens only
        // after packing succeeded; a failed or cancelled run leaves the older archive in place.
        QFile::remove(archivePath);
        if (!QFile::rename(partial, archivePath))
            status = Result::FAILED;
    }
    // Also covers a failed rename, so no partial archive is left behind in that case either.
    if (status != Result::SUCCESS)
        QFile::remove(partial);
    return {archivePath, status};
}

} // namespace projectExporter
