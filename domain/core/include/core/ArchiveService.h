#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Packs files into zip archives, lists archives and extracts entries from them (libarchive),
// with a progress callback that can cancel. Runs in the caller's thread.
namespace archiveService {

// The progress of one user operation; one record may carry several calls.
struct OperationProgressInfo {
    explicit OperationProgressInfo(std::function<bool(float)> callback) : progress(std::move(callback)) {}

    // Receives processedBytes / totalBytes; returning false cancels.
    std::function<bool(float)> progress;
    qint64 totalBytes = 0;
    qint64 processedBytes = 0;
    // Keys archive path + "/" + entry name of the entries already extracted with this record.
    QSet<QString> seenEntries;
    bool entrySeen = false;
    // Why the last extraction with this record was refused, in the user's words; empty when none was.
    QString refusal;
    // The entries every extraction with this record left out, each once, by name with why, in the
    // user's words ("a symbolic link", "an absolute path", ...).
    QMap<QString, QString> leftOut;
};
// The project export's name for the record that follows a packing's copied bytes.
using FileCopyProgress = OperationProgressInfo;

struct ArchiveListing {
    QSet<QString> files;
    qint64 totalSize = 0;
    application::Result result = application::Result::FAILED;
};

// Writes a zip archive (entries stored uncompressed) at destinationArchive. filesByFolder maps a
// folder to paths relative to it; each file is stored under its relative path. A source file
// that cannot be opened fails the whole operation: an archive without it would be reported as a
// complete export, and the user would find the project incomplete only when restoring it.
application::Result archiveFiles(const QString& destinationArchive, const QHash<QString, QStringList>& filesByFolder,
                                 OperationProgressInfo& info);
// The project export's name for it.
inline application::Result createArchive(const QString& destinationArchive,
                                         const QHash<QString, QStringList>& filesByFolder, FileCopyProgress& info)
{
    return archiveFiles(destinationArchive, filesByFolder, info);
}

// Reads zip and tar archives, plain or compressed with gzip, bzip2, xz/lzma or zstd, decoded in
// process (never by an outside program).
//
// Extracts the selected entries: with an empty nameSuffix every entry, otherwise those whose
// name ends (keepMatching) or does not end (!keepMatching) with it. With a targetPath every
// selected entry is written to exactly that path, else to destinationFolder + "/" + name.
// Only regular files and folders are extracted: links, devices and names that leave the
// destination are refused and skipped. No permissions, owners, ACLs or file flags are restored.
// Sparse entries are written as ordinary data. An archive whose entries would take more than the
// target's free space (less a margin) or expand beyond 200 times the archive's size (above
// 64 MiB) is refused while extracting: what it wrote is removed and the result is FAILED.
application::Result extractFiles(const QString& destinationFolder, const QString& archivePath,
                                 OperationProgressInfo& info, const QString& nameSuffix = {},
                                 const QString& targetPath = {}, bool keepMatching = true);

// Extracts the one entry named exactly entryName (no suffix or folder matching) to targetPath,
// with the same refusals as extractFiles. FAILED when the archive holds no such entry or the
// entry is unsafe (a link, a special file).
application::Result extractEntry(const QString& archivePath, const QString& entryName, const QString& targetPath,
                                 OperationProgressInfo& info);

ArchiveListing listFiles(const QString& archivePath);
// The same listing under the name the project listings use.
inline ArchiveListing listEntries(const QString& archivePath) { return listFiles(archivePath); }

// The name with control characters (line feeds, escapes, ...) and backslashes escaped, for logs.
std::string printableName(const QString& name);

// True when the entry name, joined to the destination folder, stays inside it.
bool isSafeEntryPath(const QString& destinationFolder, const QString& entryName);

} // namespace archiveService
