#pragma once

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

namespace plant_counting::duzuz_uvo {

// The path with "/" separators, absolute against the current folder and cleaned.
QString normalizedTilePath(const QString& path);
// Whether path names a tile file of the folder: directly in it, "<uuid>.<suffix>" (without
// braces), and not a folder. Paths read back from disk are used only when this holds.
bool isTileFilePath(const QString& folder, const QString& path, const QString& suffix);

// Tile files written by a generation that no saved dataset names yet; the orphan cleaner leaves
// them alone. Every operation holds the registry's mutex.
class DuzuzUvoTileFileRegistry {
public:
    void registerFile(const QString& path);
    void unregisterFiles(const QStringList& paths);
    bool contains(const QString& path) const;

private:
    mutable QMutex mutex;
    QSet<QString> paths;
};

// Deletes the tile files of a folder that neither a dataset nor the registry holds.
class DuzuzUvoOrphanTileCleaner {
public:
    DuzuzUvoOrphanTileCleaner(QString folder, DuzuzUvoTileFileRegistry* registry)
        : folder(std::move(folder)), registry(registry)
    {
    }
    // The number of files deleted.
    int run(const QSet<QString>& referencedPaths) const;

private:
    QString folder;
    DuzuzUvoTileFileRegistry* registry = nullptr;
};

} // namespace plant_counting::duzuz_uvo
