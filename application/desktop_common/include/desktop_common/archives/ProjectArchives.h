#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/ArchiveService.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace interfaces::storage {
class DataStorageInterface;
}

// Whole projects as archive files: the project document (".kwf", the stored records of the
// project with its layers and boundaries embedded) at the archive's root and every data file
// under "Data/" followed by its path in the projects data folder.
namespace projectsIO {

// "<product>-export-2024-05-01-14-03-09" for a start at 2024-05-01 14:03:09 local time.
QString exportFolderName(const QString& productName, const QDateTime& start);
// The path itself when nothing lies there, else the path followed by " (2)", " (3)", ...
QString newFolderPath(const QString& path);
// A file base name made from a project name: never a path (separators, "..", forbidden
// characters replaced) and unique within one export, compared without regard to case.
QString uniqueFileBase(QSet<QString>& usedLowerCase, const QString& projectName);

// Deletes every file directly in the folder whose name does not end with ".<archiveSuffix>".
void removeNonArchiveFiles(const QString& exportFolder);

// The archive's project document among its entry names: the one ".kwf" at its root. Empty, with
// why in `why`, when there is none or there are several: the listing and the import both take
// the document from here, so that an archive is never listed as one project and imported as
// another.
QString archiveDocumentEntry(const QSet<QString>& entries, QString* why = nullptr);

struct ImportResult {
    QUuid projectId; // null when nothing was stored
    QString projectName;
    application::Result status = application::Result::FAILED;
    QString error;
    // The entries the unpacking left out as unsafe, each "<entry> (<why>)", in name order; a
    // failed import's error names them too.
    QStringList leftOut;
};

// Imports one archive as a new stored project: a new id, a unique name and new ids and file names
// for its layers and boundaries. unpackFolder must be a fresh empty folder of this archive alone.
// Everything but the rasters is unpacked into unpackFolder; the document is the archive's one
// root ".kwf" (archiveDocumentEntry), checked before anything is stored; each data file is
// unpacked from its exact entry "Data/<path>" to its destination inside the projects data folder. Each layer of the stored
// project is then read as the project's load reads it: a layer whose file is damaged, or whose
// entry was left out as unsafe, fails the import with the load's reason. Nothing is stored and no
// data file is left behind when the import fails.
ImportResult importArchive(interfaces::storage::DataStorageInterface& storage, const QString& archivePath,
                           const QString& unpackFolder, const QString& wantedName,
                           archiveService::OperationProgressInfo& progress);

} // namespace projectsIO
