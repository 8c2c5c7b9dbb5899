/*
 * Tells tile files from other files by their paths and deletes the ones nobody needs any more.
 * Paths are compared as text after one common normalization, in the path test, the registry and
 * the cleaner alike. The registry guards its set with a mutex, and the cleaner spares what its
 * caller references as well as what the registry holds.
 */
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"

#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUuid>

namespace plant_counting::duzuz_uvo {

QString normalizedTilePath(const QString& path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QFileInfo(slashed).absoluteFilePath());
}

bool isTileFilePath(const QString& folder, const QString& path, const QString& suffix)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(normalizedTilePath(path));
    if (info.absolutePath() != normalizedTilePath(folder) || info.suffix() != suffix || info.isDir() || info.isSymLink())
        return false;
    const QString base = info.completeBaseName();
    // The length test turns away other spellings that QUuid parses, such as the braced one of 38
    // characters; 32 digits and 4 hyphens make 36.
    return base.size() == 36 && !QUuid::fromString(base).isNull();
}

void DuzuzUvoTileFileRegistry::registerFile(const QString& path)
{
    QMutexLocker lock(&mutex);
    paths.insert(normalizedTilePath(path));
}

void DuzuzUvoTileFileRegistry::unregisterFiles(const QStringList& list)
{
    QMutexLocker lock(&mutex);
    for (const QString& path : list)
        paths.remove(normalizedTilePath(path));
}

bool DuzuzUvoTileFileRegistry::contains(const QString& path) const
{
    QMutexLocker lock(&mutex);
    return paths.contains(normalizedTilePath(path));
}

int DuzuzUvoOrphanTileCleaner::run(const QSet<QString>& referencedPaths) const
{
    QSet<QString> referenced;
    for (const QString& path : referencedPaths)
        referenced.insert(normalizedTilePath(path));
    int deleted = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.tif"), QStringLiteral("*.png")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = normalizedTilePath(entry.absoluteFilePath());
        // A tile run registers its files before it writes them, so this check keeps tiles that the
        // caller's set does not name yet.
        if (referenced.contains(path) || (registry && registry->contains(path)))
            continue;
        // Images whose names are not ids stay, even in this folder.
        if (QUuid::fromString(entry.completeBaseName()).isNull())
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    if (deleted > 0)
        CORV_LOG(corv::log::Info) << "DuzuzUvoOrphanTileCleaner: " << "Deleted " << deleted << " orphaned tile files";
    return deleted;
}

} // namespace plant_counting::duzuz_uvo
