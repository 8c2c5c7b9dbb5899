#include "json_storage/BackupManager.h"

#include "utils/Log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

QDir::Filters fileFilter() { return QDir::Files; }

// The copies of one entity file: its base name, "_*" and ".bak".
QString backupNameFilter(const QString& filePath)
{
    return QFileInfo(filePath).baseName() + QStringLiteral("_*") + QStringLiteral(".bak");
}

// The copy's name is stamped to the second. A second copy within the same second gets a
// fixed-width count after the stamp ("_001" ...): '_' sorts after the '.' of ".bak", so the
// order of names stays the order of creation and the name still matches the copies' filter.
// With the stamp alone a second change within one second found its name taken, and the store
// failed to back it up. Empty when every name of this second is taken.
QString freeBackupPath(const QString& folder, const QString& baseName)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString name = QStringLiteral("%1_%2").arg(baseName, stamp);
    const QDir dir(folder);
    QString candidate = dir.filePath(name + QStringLiteral(".bak"));
    for (int count = 1; QFileInfo::exists(candidate); ++count) {
        if (count > 999)
            return {};
        candidate = dir.filePath(QStringLiteral("%1_%2.bak").arg(name).arg(count, 3, 10, QLatin1Char('0')));
    }
    return candidate;
}

} // namespace

BackupManager& BackupManager::instance()
{
    static BackupManager manager;
    return manager;
}

bool BackupManager::createBackup(const QString& filePath, int maxBackups)
{
    const QFileInfo source(filePath);
    if (!source.exists()) {
        CORV_LOG(corv::log::Warning) << "BackupManager: " << "source file does not exist:" << filePath.toStdString();
        return false;
    }
    const QString folder = QDir(source.absolutePath()).filePath(QStringLiteral("backups"));
    if (!createBackupDirectory(folder))
        return false;

    const QFileInfo latest = latestBackup(filePath, folder);
    if (latest.exists() && latest.size() == source.size()) {
        const QByteArray currentHash = fileHash(source.absoluteFilePath());
        const QByteArray latestHash = fileHash(latest.absoluteFilePath());
        if (!currentHash.isEmpty() && currentHash == latestHash) {
            CORV_LOG(corv::log::Info) << "BackupManager: " << "no changes detected since the last backup. Skipping.";
            pruneBackups(filePath, folder, maxBackups);
            return true;
        }
    }

    const QString destination = freeBackupPath(folder, source.baseName());
    if (destination.isEmpty() || !QFile::copy(filePath, destination)) {
        CORV_LOG(corv::log::Error) << "BackupManager: " << "failed to create backup for" << filePath.toStdString();
        return false;
    }
    CORV_LOG(corv::log::Info) << "BackupManager: " << "successfully created new backup (changes detected):"
                              << destination.toStdString();
    pruneBackups(filePath, folder, maxBackups);
    return true;
}

bool BackupManager::createBackupDirectory(const QString& folderPath)
{
    if (!QFileInfo::exists(folderPath) && !QDir().mkpath(folderPath)) {
        CORV_LOG(corv::log::Error) << "BackupManager: " << "failed to create backup directory:"
                                   << folderPath.toStdString();
        return false;
    }
    return true;
}

QFileInfo BackupManager::latestBackup(const QString& filePath, const QString& backupsFolder)
{
    const QFileInfoList entries =
        QDir(backupsFolder).entryInfoList({backupNameFilter(filePath)}, fileFilter(), QDir::Name | QDir::Reversed);
    return entries.isEmpty() ? QFileInfo() : entries.first();
}

QByteArray BackupManager::fileHash(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Error) << "BackupManager: " << "Could not open file for hashing:" << filePath.toStdString();
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

void BackupManager::pruneBackups(const QString& filePath, const QString& backupsFolder, int maxBackups)
{
    QFileInfoList entries = QDir(backupsFolder).entryInfoList({backupNameFilter(filePath)}, fileFilter(), QDir::Name);
    while (entries.size() > maxBackups) {
        const QFileInfo oldest = entries.takeFirst();
        if (QFile::remove(oldest.absoluteFilePath()))
            CORV_LOG(corv::log::Info) << "BackupManager: " << "pruned old backup:" << oldest.fileName().toStdString();
        else
            CORV_LOG(corv::log::Warning) << "BackupManager: " << "failed to remove old backup:"
                                         << oldest.absoluteFilePath().toStdString();
    }
}
