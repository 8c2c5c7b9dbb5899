/*
 * Gives the QML engine a cache folder named after the running executable, through an environment
 * variable it reads, and clears sibling folders on the way.
 */
#include "shell/QmlDiskCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace shell {

QString qmlDiskCacheFolder(const QString& cacheRoot, const QFileInfo& executable)
{
    // Both numbers are hexadecimal: 255 bytes modified at 4096 ms give "ff-1000".
    const QString build = QString::number(executable.size(), 16) + QLatin1Char('-') +
                          QString::number(executable.lastModified().toMSecsSinceEpoch(), 16);
    return QDir(cacheRoot).filePath(QStringLiteral("qmlcache/") + build);
}

void useQmlDiskCacheOfThisBuild()
{
    if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH"))
        return;
    const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (root.isEmpty())
        return;
    const QString folder = qmlDiskCacheFolder(root, QFileInfo(QCoreApplication::applicationFilePath()));
    // If the parent folder does not exist yet, the listing is empty and nothing is removed.
    // Symbolic links are left alone.
    QDir builds(QFileInfo(folder).absolutePath());
    for (const QFileInfo& other : builds.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (other.absoluteFilePath() != QFileInfo(folder).absoluteFilePath())
            QDir(other.absoluteFilePath()).removeRecursively();
    // If the folder cannot be made, the variable stays unset and the engine keeps its default
    // location.
    if (QDir().mkpath(folder))
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder));
}

} // namespace shell
