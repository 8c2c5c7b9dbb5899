#include "core/LowDiskSpaceChecker.h"
#include "LowDiskSpaceNeeds.h"

#include "core/ApplicationPaths.h"

#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <cmath>

namespace {

// ceil in double precision on the size converted to double.
qint64 ceilD(qint64 bytes, double factor) { return static_cast<qint64>(std::ceil(static_cast<double>(bytes) * factor)); }
// ceilf in single precision on the size converted to float.
qint64 ceilF(qint64 bytes, float factor) { return static_cast<qint64>(std::ceil(static_cast<float>(bytes) * factor)); }

// The volume of a path that may not exist yet is that of its nearest existing ancestor: the
// storage query of a missing folder (the Data or Temp folder before the first project) answers
// with no volume, and every job would be refused for want of space on a disk that has it.
QString existingAncestor(QString path)
{
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QString parent = QFileInfo(QDir::cleanPath(path)).path();
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

} // namespace

DiskSpaceCheckResult LowDiskSpaceChecker::check(const QString& path, qint64 bytesNeeded)
{
    DiskSpaceCheckResult result;
    result.bytesNeeded = bytesNeeded;
    const QStorageInfo storage(existingAncestor(path));
    result.bytesAvailable = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
    const QLocale c = QLocale::c();
    CORV_LOG(corv::log::Debug) << "Checking available disk space: Needed "
                               << c.formattedDataSize(bytesNeeded, 2, QLocale::DataSizeIecFormat).toStdString()
                               << ", available "
                               << c.formattedDataSize(result.bytesAvailable, 2, QLocale::DataSizeIecFormat).toStdString();
    result.enough = bytesNeeded < result.bytesAvailable;
    return result;
}

qint64 lowdiskspace::processingDataNeed(qint64 inputBytes)
{
    const qint64 s = ceilD(inputBytes, 2.2);
    return s + ceilF(s, 1.5f) + LowDiskSpaceChecker::kReserveBytes;
}

qint64 lowdiskspace::processingTempNeed(qint64 inputBytes) { return ceilD(ceilD(inputBytes, 2.2), 1.8) + LowDiskSpaceChecker::kReserveBytes; }

qint64 lowdiskspace::geoTiffImportNeed(qint64 fileBytes) { return fileBytes + ceilF(fileBytes, 1.5f) + LowDiskSpaceChecker::kReserveBytes; }

qint64 lowdiskspace::indexGenerationNeed(qint64 imageBytes) { return ceilD(imageBytes, 0.2) + LowDiskSpaceChecker::kReserveBytes; }

qint64 lowdiskspace::overviewsNeed(qint64 imageBytes) { return ceilF(imageBytes, 1.5f) + LowDiskSpaceChecker::kReserveBytes; }

qint64 lowdiskspace::trimNeed(qint64 layerBytes) { return layerBytes + LowDiskSpaceChecker::kReserveBytes; }

DiskSpaceCheckResult LowDiskSpaceChecker::checkForProcessing(qint64 inputBytes)
{
    const DiskSpaceCheckResult data = check(ApplicationPaths::projectsDataPath(), lowdiskspace::processingDataNeed(inputBytes));
    if (!data.enough)
        return data;
    return check(ApplicationPaths::tempPath(), lowdiskspace::processingTempNeed(inputBytes));
}

DiskSpaceCheckResult LowDiskSpaceChecker::checkForGeoTiffImport(qint64 fileBytes)
{
    return check(ApplicationPaths::projectsDataPath(), lowdiskspace::geoTiffImportNeed(fileBytes));
}

DiskSpaceCheckResult LowDiskSpaceChecker::checkForIndexGeneration(qint64 imageBytes)
{
    return check(ApplicationPaths::projectsDataPath(), lowdiskspace::indexGenerationNeed(imageBytes));
}

DiskSpaceCheckResult LowDiskSpaceChecker::checkForOverviews(qint64 imageBytes)
{
    return check(ApplicationPaths::projectsDataPath(), lowdiskspace::overviewsNeed(imageBytes));
}

DiskSpaceCheckResult LowDiskSpaceChecker::checkForTrim(qint64 layerBytes)
{
    return check(ApplicationPaths::projectsDataPath(), lowdiskspace::trimNeed(layerBytes));
}
