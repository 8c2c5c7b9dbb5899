#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUuid>

#include <memory>

// The zone grid file of an operation layer: "tops_zgf_<uuid>.png" in the projects data folder, an
// 8-bit greyscale PNG with one pixel per grid cell.
namespace tops::services::zonegridfile {

// Largest allocation the image reader may make; fits a 10,240 x 10,240 grid (the PNG reader counts
// four bytes a pixel).
inline constexpr int readerAllocationLimitMb = 400;

QString zoneGridFileName(const QUuid& layerId);
// The stored name when it is one safe path component, else the layer's own file name.
QString safeZoneGridFileName(const QString& storedName, const QUuid& layerId);

enum class LoadStatus { Loaded, Missing, Unreadable };
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::shared_ptr<QImage> image; // 8-bit greyscale when loaded
};
// Reads the grid; a file whose header is not n x n or that fails to decode is Unreadable. Older
// 32-bit images are converted in memory.
LoadResult load(const QString& path, int cellsPerSide);

// Renames an unreadable file aside as "<name>.unreadable-<yyyyMMddHHmmss>"; returns the new path
// (empty when the rename failed).
QString setAside(const QString& path, const QDateTime& when = QDateTime::currentDateTimeUtc());

// Writes the image atomically (temporary file and rename); false with an ERROR line on failure.
bool save(const QImage& image, const QString& path);

// The grid a layer starts from: the file when it loads; otherwise a new grid of empty cells that is
// saved in its place. An unreadable file is first kept aside (setAside) so that no zones are lost;
// `setAsidePath` then names the kept copy.
struct OpenResult {
    std::shared_ptr<QImage> image;
    LoadStatus status = LoadStatus::Missing;
    QString setAsidePath;
};
OpenResult openOrCreate(const QString& path, int cellsPerSide);

enum class MigrationResult { Rewritten, Missing, Failed };
// Reads a zone grid file and writes it again in place, atomically: an older 32-bit one as 8-bit
// greyscale, any other as read.
MigrationResult migrateToGrayscale(const QString& path);

} // namespace tops::services::zonegridfile
