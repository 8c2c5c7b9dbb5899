#pragma once

#include <QtGlobal>

// The requirements of the fixed jobs of LowDiskSpaceChecker, reserve included.
namespace lowdiskspace {
qint64 processingDataNeed(qint64 inputBytes);
qint64 processingTempNeed(qint64 inputBytes);
qint64 geoTiffImportNeed(qint64 fileBytes);
qint64 indexGenerationNeed(qint64 imageBytes);
qint64 overviewsNeed(qint64 imageBytes);
qint64 trimNeed(qint64 layerBytes);
} // namespace lowdiskspace
