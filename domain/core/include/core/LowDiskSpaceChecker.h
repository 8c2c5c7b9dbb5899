#pragma once

#include <QString>
#include <QtGlobal>

struct DiskSpaceCheckResult {
    bool enough = false;
    qint64 bytesAvailable = -1;
    qint64 bytesNeeded = 0;
};

// Tells before a long job whether the volume of a path has room for it.
class LowDiskSpaceChecker {
public:
    // Fixed reserve added to every job requirement (5 GiB less 3000 bytes).
    static constexpr qint64 kReserveBytes = 5368706120;

    // enough = bytesNeeded < bytes available to the user on the path's volume (-1 when unknown).
    static DiskSpaceCheckResult check(const QString& path, qint64 bytesNeeded);
    static DiskSpaceCheckResult checkForProcessing(qint64 inputBytes);
    static DiskSpaceCheckResult checkForGeoTiffImport(qint64 fileBytes);
    static DiskSpaceCheckResult checkForIndexGeneration(qint64 imageBytes);
    static DiskSpaceCheckResult checkForOverviews(qint64 imageBytes);
    static DiskSpaceCheckResult checkForTrim(qint64 layerBytes);
    // The names the processing, index and layer-import code call the checks above by.
    static DiskSpaceCheckResult checkForImageProcessing(qint64 inputBytes) { return checkForProcessing(inputBytes); }
    static DiskSpaceCheckResult checkForIndices(qint64 imageBytes) { return checkForIndexGeneration(imageBytes); }
    static DiskSpaceCheckResult checkOverviewsSpace(qint64 imageBytes) { return checkForOverviews(imageBytes); }
};
