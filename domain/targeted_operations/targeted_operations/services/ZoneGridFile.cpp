#include "targeted_operations/services/ZoneGridFile.h"

#include "utils/Log.h"

#include "core/FileService.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/helpers/ZoneGridOperations.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSaveFile>

namespace tops::services::zonegridfile {
namespace {

void ensureAllocationLimit()
{
    // Raise the process-wide bound once, never lower it and never lift it entirely: without any
    // bound a damaged or crafted file that declares a huge size would have the reader allocate
    // gigabytes and take the application down; the bound still admits the largest grid.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < readerAllocationLimitMb)
        QImageReader::setAllocationLimit(readerAllocationLimitMb);
}

} // namespace

QString zoneGridFileName(const QUuid& layerId)
{
    return QStringLiteral("tops_zgf_") + layerId.toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".png");
}

QString safeZoneGridFileName(const QString& storedName, const QUuid& layerId)
{
    if (!storedName.isEmpty() && fileService::isSingleSafeComponent(storedName))
        return storedName;
    if (!storedName.isEmpty())
        CORV_LOG(corv::log::Warning) << "ZonesGridImageManager: ignoring unsafe zone grid file name " << storedName.toStdString();
    return zoneGridFileName(layerId);
}

LoadResult load(const QString& path, int cellsPerSide)
{
    LoadResult result;
    if (!QFileInfo::exists(path))
        return result;
    result.status = LoadStatus::Unreadable;
    ensureAllocationLimit();
    QImageReader reader(path);
    reader.setAutoDetectImageFormat(true);
    // A file of another size (or pixel format) is not this grid's: taken as it is, its zones would
    // be drawn and exported in the wrong cells and the passes would read past its edges.
    const QSize size = reader.size();
    if (size != QSize(cellsPerSide, cellsPerSide)) {
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: zone grid file " << path.toStdString() << " has size "
                                   << size.width() << " x " << size.height() << " instead of " << cellsPerSide << " x "
                                   << cellsPerSide;
        return result;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: cannot read zone grid file " << path.toStdString() << " "
                                   << reader.errorString().toStdString();
        return result;
    }
    image = utils::toZoneGridFormat(image);
    if (image.format() != QImage::Format_Grayscale8) {
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: zone grid file " << path.toStdString()
                                   << " has an unknown pixel format";
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.image = std::make_shared<QImage>(std::move(image));
    return result;
}

QString setAside(const QString& path, const QDateTime& when)
{
    const QString aside = path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (!QFile::rename(path, aside)) {
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: cannot move unreadable zone grid file " << path.toStdString()
                                   << " aside";
        return {};
    }
    CORV_LOG(corv::log::Error) << "ZonesGridImageManager: unreadable zone grid file kept as " << aside.toStdString();
    return aside;
}

// Written to a temporary file and moved into place: a crash or a full disk during the write would
// otherwise leave a torn file, and every zone of the layer would be lost at the next load.
bool save(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: cannot write zone grid file " << path.toStdString() << " "
                                   << file.errorString().toStdString();
        return false;
    }
    if (!image.save(&file, "PNG", 100) || !file.commit()) {
        file.cancelWriting();
        CORV_LOG(corv::log::Error) << "ZonesGridImageManager: saving zone grid file " << path.toStdString() << " failed";
        return false;
    }
    return true;
}

OpenResult openOrCreate(const QString& path, int cellsPerSide)
{
    OpenResult result;
    auto loaded = load(path, cellsPerSide);
    result.status = loaded.status;
    if (loaded.status == LoadStatus::Loaded) {
        result.image = std::move(loaded.image);
        return result;
    }
    // A file that cannot be read is kept under another name rather than overwritten: rewritten
    // from the geometries, the zones the user painted into it would be gone for good.
    if (loaded.status == LoadStatus::Unreadable) {
        result.setAsidePath = setAside(path);
        if (result.setAsidePath.isEmpty())
            return result; // never overwrite a file that could not be kept
    } else {
        CORV_LOG(corv::log::Warning) << "ZonesGridImageManager: layer data does not have zone grid file. Generating a new one.";
    }
    result.image = std::make_shared<QImage>(helpers::newZoneGrid(cellsPerSide));
    save(*result.image, path);
    return result;
}

MigrationResult migrateToGrayscale(const QString& path)
{
    if (!QFileInfo::exists(path))
        return MigrationResult::Missing;
    ensureAllocationLimit();
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return MigrationResult::Failed;
    // An older 32-bit grid becomes 8-bit greyscale; any other image, an 8-bit greyscale one included,
    // is written back as read.
    const QImage gray = utils::toZoneGridFormat(image);
    // Written through a save file: a rewrite that fails leaves the file as it was, and is not told.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !gray.save(&file, "PNG", 100) || !file.commit()) {
        file.cancelWriting();
        return MigrationResult::Failed;
    }
    return MigrationResult::Rewritten;
}

} // namespace tops::services::zonegridfile
