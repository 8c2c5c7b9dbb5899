#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// Rolling backups of the entity files: a new timestamped copy ("<base>_yyyy-MM-dd_HH-mm-ss.bak"
// in the "backups" folder beside the file) only when the content differs from the newest copy,
// at most a given number of copies per file, the oldest removed first. Stateless.
class BackupManager {
public:
    static BackupManager& instance();

    // True when a copy was made or none was needed.
    bool createBackup(const QString& filePath, int maxBackups);
    bool createBackupDirectory(const QString& folderPath);
    QFileInfo latestBackup(const QString& filePath, const QString& backupsFolder);
    // SHA-256 of the file's content; empty when the file cannot be read.
    QByteArray fileHash(const QString& filePath);
    void pruneBackups(const QString& filePath, const QString& backupsFolder, int maxBackups);
};
