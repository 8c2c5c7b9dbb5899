#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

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
};

struct ArchiveListing {
    QSet<QString> files;
    qint64 totalSize = 0;
    application::Result result = application::Result::FAILED;
};

// Writes a zip archive (entries stored uncompressed) at destinationArchive. filesByFolder maps a
// folder to paths relative to it; each file is stored under its relative path. A source file
// that cannot be opened fails the whole operation.
application::Result archiveFiles(const QString& destinationArchive, const QHash<QString, QStringList>& filesByFolder,
                                 OperationProgressInfo& info);

// Extracts the selected entries: with an empty nameSuffix every entry, otherwise those whose
// name ends (keepMatching) or does not end (!keepMatching) with it. With a targetPath every
// selected entry is written to exactly that path, else to destinationFolder + "/" + name.
// Only regular files and folders are extracted: links, devices and names that leave the
// destination are refused and skipped. No permissions, owners, ACLs or file flags are restored.
application::Result extractFiles(const QString& destinationFolder, const QString& archivePath,
                                 OperationProgressInfo& info, const QString& nameSuffix = {},
                                 const QString& targetPath = {}, bool keepMatching = true);

ArchiveListing listFiles(const QString& archivePath);

// True when the entry name, joined to the destination folder, stays inside it.
bool isSafeEntryPath(const QString& destinationFolder, const QString& entryName);

} // namespace archiveService
