#pragma once

#include "import/ProcessingPipeline.h"
#include "import/ScanImagesBackend.h"

#include <QString>
#include <QVariantList>

class ProcessingSettings;
class ScanImagesSummary;

// The usage events of an import: the scan's `IMPORTED_IMAGES_SCANNED` and the pending
// `PROCESSING_FINISHED`, which the scan starts and the processing run completes and sends.
namespace import::analytics {

void startProcessingFinished(int existingLayerCount, const QVariantList& existingLayerTypes);
void startImagesScanned();
// The pending run event learns which kind of images the scan reads.
void setProcessingImageType(const QString& scannedImageTypeKey);
void recordScanAnalytics(const corv::pipeline::DatasetReport& report, const ScanImagesSummary& summary,
                         ScanImagesBackend::ReflectanceTargetDetectionType reflectanceTargetDetectionType,
                         bool radiometryAvailable,
                         double processingTimeEstimate, double outputSizeEstimate);
void recordRunSettings(const ProcessingSettings& settings, const WorkerSettings& worker);
void recordRunOutputs(qint64 processingSeconds, double mapGsd, qint64 orthoBytes, qint64 dsmBytes);
void recordOverviewsTime(double seconds);
// What the pipeline reported of a successful run.
void recordProcessReport(const RunReport& report);
void recordLowDiskSpaceWarning();
// A project made by importing images: flags and sends the pending project-created event.
void recordProjectCreatedByImport();
// Sets the status (and the failure reason unless it is SUCCESS) and sends the event.
void finishProcessing(const QString& resultKey, bool success);

// Megapixels of an image-size text "4000x3000" (-1 when it does not read so), truncated to two decimals.
double megapixels(const QString& imageSize, int* width = nullptr, int* height = nullptr);

} // namespace import::analytics
