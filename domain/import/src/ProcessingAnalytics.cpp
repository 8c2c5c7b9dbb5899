/*
 * Builds up usage events step by step through MixpanelEventsHelper; the functions here keep no
 * state of their own between calls. PROCESSING_FINISHED is opened with placeholder values, then
 * the scan, the settings, the run outputs and the process report overwrite their share, and
 * finishProcessing closes it. The smaller IMPORTED_IMAGES_SCANNED event is opened by
 * startImagesScanned, then filled and closed by recordScanAnalytics. A start call therefore has to
 * come before the record calls for its event, and finishProcessing comes last.
 */
#include "import/ProcessingAnalytics.h"

#include "EnumKey.h"
#include "core/DateTimeHelpers.h"

#include "import/DatasetChecks.h"
#include "import/ProcessingSettings.h"
#include "core/DisplayTexts.h"
#include "import/ScanImagesSummary.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "pipeline/CameraModelSource.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSet>

#include <cmath>

namespace import::analytics {

namespace {

using import::keyOf;

using application::mixpanel::MixpanelEventType;
using P = application::mixpanel::MixpanelProperty;


} // namespace

// Reads a size such as "4000x3000" and returns 12.0, or -1.0 when the text is not two integers
// around a single lowercase x. Spaces around the numbers are trimmed. On failure the width and
// height targets are left untouched, so the caller's start values stay. Either pointer may be
// null.
double megapixels(const QString& imageSize, int* width, int* height)
{
    const QStringList parts = imageSize.split(QLatin1Char('x'));
    bool okWidth = false, okHeight = false;
    // The ok flags stay false unless there are exactly two parts, so "4000" and "4000x3000x3" both
    // fail, and parts[1] is not read when it does not exist.
    const int w = parts.size() == 2 ? parts[0].trimmed().toInt(&okWidth) : -1;
    const int h = parts.size() == 2 ? parts[1].trimmed().toInt(&okHeight) : -1;
    if (!okWidth || !okHeight || w == -1 || h == -1)
        return -1.0;
    if (width)
        *width = w;
    if (height)
        *height = h;
    // The factors become double before the product, since 50000 x 50000 is more than a 32-bit int
    // can hold. The result is cut to two decimals, not rounded: 5184 x 3888 is 20.155392 and gives
    // 20.15.
    return std::trunc(double(w) * double(h) / 1e6 * 100.0) / 100.0;
}

// A property that no later call updates is left at the value given here. A run that never gets to
// finishProcessing therefore keeps the status INCOMPLETE, and a time or GSD that was not recorded
// stays -1, which can't be taken for a measured 0. The layer count and types come from the caller,
// and nothing later in this namespace updates them.
void startProcessingFinished(int existingLayerCount, const QVariantList& existingLayerTypes)
{
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::PROCESSING_FINISHED,
        {{P::PROCESSING_STATUS, QStringLiteral("INCOMPLETE")},
         {P::IMAGE_TYPE, QStringLiteral("NONE")},
         {P::WEATHER_CONDITION, QStringLiteral("UNSET")},
         {P::PREXISTING_LAYER_COUNT, existingLayerCount},
         {P::PREXISTING_LAYER_TYPES, existingLayerTypes},
         {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, true},
         {P::PROCESSING_TIME, -1}, {P::OVERVIEWS_GENERATION_TIME, -1}, {P::MAP_GSD, -1}, {P::MIN_GSD, -1},
         {P::MAX_SIZE_MP, -1},
         {P::IMAGE_COUNT_PER_MINUTE, 0}, {P::IMAGES_WITH_NO_GPS_DATA, 0}, {P::CAMERA_IMAGE_WIDTH, 0},
         {P::CAMERA_IMAGE_HEIGHT, 0}, {P::CAMERA_MEGAPIXEL, 0}, {P::DATASET_SIZE, 0},
         {P::NUMBER_OF_DISCARDED_IMAGES, 0}, {P::NUMBER_OF_IMAGES_IN_DATASET, 0}, {P::NUMBER_OF_PROCESSED_FILES, 0},
         {P::NUMBER_OF_UNPROCESSED_FILES, 0}, {P::ORTHO_SIZE_WITH_LIMITATION, 0},
         {P::ORTHO_SIZE_WITHOUT_LIMITATION, 0}, {P::SIZE_OF_LIMITATION, 0}, {P::NEEDED_DISK_SPACE_ORTHO, 0},
         {P::NEEDED_DISK_SPACE_ELEVATION_MODEL, 0}, {P::GPS_ACCURACY, 0},
         {P::PROCESSING_TIME_ESTIMATION, 0.0}, {P::PROCESSING_OUTPUT_SIZE_ESTIMATION, 0.0},
         {P::CAMERA_RIG, false}, {P::RIG_RELATIVE_CALIBRATION_USED, false}, {P::RADIOMETRY_AVAILABLE, false},
         {P::RADIOMETRY_SWITCH, false}, {P::IS_SEQUOIA_THERM_FILE_USED, false}, {P::IS_REFLECTANCE_TARGET_USED, false},
         {P::MULTIPLE_FOLDERS_IMPORTED, false}, {P::MIN_GSD_ENABLED, false}, {P::MAX_SIZE_MP_ENABLED, false},
         {P::LOW_DISK_SPACE_WARNED_PROCESSING, false}, {P::RTK_USED, false}, {P::RTK_AVAILABLE, false},
         {P::GPU_SWITCH, false}, {P::GPU_USED, false}, {P::PAN_SHARPENING_USED, false}, {P::FULL_BLENDING, false},
         {P::FAILURE_REASON, QString()}, {P::CORRECTION_TYPE, QString()}, {P::DETECTION_OF_REFLECTANCE_TARGET, QString()},
         {P::GPU_SELECTED_DEVICE, QString()}, {P::GPU_FAILURE_REASON, QString()}, {P::WORKFLOW_TYPE, QString()},
         {P::IMAGE_FORMAT, QStringList()}, {P::CAMERA_EXIF_NAME, QStringList()}, {P::CAMERA_EXIF_ID, QStringList()},
         {P::CAMERA_BANDS, QStringList()}, {P::REFLECTANCE_TARGET_TYPE, QStringList()},
         {P::CAMERA_FIRMWARES, QStringList()}, {P::CAMERA_SUPPORTED, QVariantList()},
         {P::DATE_OF_CAPTURE, QDateTime()}, {P::DATE_OF_SCAN, QDateTime()}});
}

// Has to run before recordScanAnalytics, which overwrites these five properties and finishes the
// event.
void startImagesScanned()
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED,
                                     {{P::CAMERA_EXIF_NAME, QStringList()},
                                      {P::CAMERA_EXIF_ID, QStringList()},
                                      {P::CAMERA_PARAMETER_SOURCE, QStringList()},
                                      {P::CAMERA_SUPPORTED, QVariantList()},
                                      {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, true}});
}

// Replaces the NONE that startProcessingFinished puts in, so it belongs after that call.
void setProcessingImageType(const QString& scannedImageTypeKey)
{
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED, {{P::IMAGE_TYPE, scannedImageTypeKey}});
}

// Condenses one scan report into camera lists and counts and writes them to both events. Only the
// scan event is finished here; PROCESSING_FINISHED stays open for the settings and results of the
// run.
void recordScanAnalytics(const corv::pipeline::DatasetReport& report, const ScanImagesSummary& summary,
                         ScanImagesBackend::ReflectanceTargetDetectionType reflectanceTargetDetectionType,
                         bool radiometryAvailable, double processingTimeEstimate, double outputSizeEstimate)
{
    // valueToKey returns a null pointer for a number that is not in the enum, and fromLatin1 turns
    // that into an empty string.
    const QString reflectanceDetectionKey = QString::fromLatin1(
        QMetaEnum::fromType<ScanImagesBackend::ReflectanceTargetDetectionType>().valueToKey(
            static_cast<int>(reflectanceTargetDetectionType)));
    // The band names of every band configuration in turn: the last one's remain.
    QStringList bands;
    for (const auto& configuration : report.bandConfigurations)
        bands = ::helpers::bandNames(configuration.bands);
    // -1 means that no size has been found yet. If no camera has a readable size, -1 is what gets
    // sent, in place of the 0 from the start of the event.
    int width = -1, height = -1;
    double mpx = -1.0;
    QSet<QString> firmwares;
    QStringList models, sources, ids;
    QVariantList supported;
    for (const auto& camera : report.cameras) {
        // Collected before the check for repeated models, so two cameras of one model with
        // different firmware both count. The set drops repeats but gives no fixed order.
        firmwares.insert(QString::fromStdString(camera.firmware()));
        // The first camera whose size can be read decides width, height and megapixels together;
        // later cameras are not looked at for this.
        if (width == -1 || height == -1) {
            int w = -1, h = -1;
            const double value = megapixels(QString::fromStdString(camera.imageSize()), &w, &h);
            if (value >= 0.0) {
                width = w;
                height = h;
                mpx = value;
            }
        }
        const QString model = QString::fromStdString(camera.modelName());
        // The four lists run in parallel: index i in each describes the same model. Cameras with
        // models A, B, A give two entries, and the id and source of the second A are dropped. A
        // new list has to be appended to in this block to stay in step.
        if (!models.contains(model)) {
            models.append(model);
            const int sourceCode = static_cast<int>(camera.source);
            // A source outside 0 to 7 is not passed to the pipeline helpers: it counts as
            // unsupported and adds an empty source name, which keeps the lists equally long.
            const bool known = sourceCode >= 0 && sourceCode <= 7;
            const auto source = camera.source;
            supported.append(known && corv::pipeline::isFromCameraDatabase(source));
            sources.append(known ? QString::fromStdString(corv::pipeline::toString(source)) : QString());
            ids.append(QString::fromStdString(camera.cameraId()));
        }
    }
    const qsizetype processedFiles = checks::processedFiles(report).size();
    const double perMinute = double(summary.acquisitionDuration()) / double(processedFiles) / 60.0;
    QStringList targetTypes;
    // Repeats are dropped while the order of first appearance is kept, which a QSet would not do.
    for (const std::string& name : report.reflectanceTargetTypes)
        if (const QString type = QString::fromStdString(name); !targetTypes.contains(type))
            targetTypes.append(type);
    // Held in a local so that both iterators below come from the same set.
    const QSet<QString> fileSuffixes = summary.fileSuffixes();
    const QStringList suffixes(fileSuffixes.cbegin(), fileSuffixes.cend());
    // The storage size is divided by 1048576, so 5242880 bytes are sent as 5.0. The scan date is
    // the moment of this call in UTC, while the capture date comes from the images' summary.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROCESSING_FINISHED,
        {{P::CAMERA_IMAGE_WIDTH, width}, {P::CAMERA_IMAGE_HEIGHT, height}, {P::CAMERA_EXIF_NAME, models},
         {P::CAMERA_SUPPORTED, supported}, {P::CAMERA_EXIF_ID, ids}, {P::CAMERA_MEGAPIXEL, mpx},
         {P::CAMERA_RIG, report.isRig()}, {P::CAMERA_BANDS, bands},
         {P::DATE_OF_CAPTURE, summary.acquisitionStart()},
         {P::DATE_OF_SCAN, QDateTime::currentDateTimeUtc()}, {P::RADIOMETRY_AVAILABLE, radiometryAvailable},
         {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, report.correctionTypeInconsistencies().empty()},
         {P::DATASET_SIZE, double(summary.storageSize()) / 1048576.0},
         {P::NUMBER_OF_IMAGES_IN_DATASET, summary.imageCount()},
         {P::IMAGES_WITH_NO_GPS_DATA, int(report.capturesWithoutGps.size())}, {P::IMAGE_COUNT_PER_MINUTE, perMinute},
         {P::IMAGE_FORMAT, suffixes}, {P::DETECTION_OF_REFLECTANCE_TARGET, reflectanceDetectionKey},
         {P::REFLECTANCE_TARGET_TYPE, targetTypes}, {P::MULTIPLE_FOLDERS_IMPORTED, summary.multipleFoldersImported()},
         {P::NUMBER_OF_PROCESSED_FILES, int(processedFiles)},
         {P::PROCESSING_TIME_ESTIMATION, processingTimeEstimate},
         {P::PROCESSING_OUTPUT_SIZE_ESTIMATION, outputSizeEstimate},
         {P::CAMERA_FIRMWARES, QStringList(firmwares.begin(), firmwares.end())},
         {P::NUMBER_OF_UNPROCESSED_FILES, int(summary.unprocessedFiles(report).size())}});
    // The parameter sources go to this event only. The update has to come before finishEvent so
    // that the finished event carries the lists.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::IMPORTED_IMAGES_SCANNED,
        {{P::CAMERA_EXIF_NAME, models}, {P::CAMERA_SUPPORTED, supported}, {P::CAMERA_PARAMETER_SOURCE, sources},
         {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, report.correctionTypeInconsistencies().empty()}, {P::CAMERA_EXIF_ID, ids}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED);
}

// The switches come from the user's settings, the two limits and pan-sharpening from the worker's.
// The limits are written whether or not their switch is on, so MIN_GSD and MAX_SIZE_MP have to be
// read together with their ENABLED property.
void recordRunSettings(const ProcessingSettings& settings, const WorkerSettings& worker)
{
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROCESSING_FINISHED,
        {{P::WEATHER_CONDITION, keyOf(settings.weatherCondition())},
         {P::RADIOMETRY_SWITCH, settings.enableRadiometry()},
         {P::MIN_GSD_ENABLED, settings.enableOrthoMinGsd()},
         {P::MIN_GSD, worker.minGsd},
         {P::MAX_SIZE_MP, worker.maxSizeMegapixels},
         {P::MAX_SIZE_MP_ENABLED, settings.enableOrthoMaxSizeMPixels()},
         {P::GPU_SWITCH, settings.enableGPU()},
         {P::WORKFLOW_TYPE, keyOf(settings.workFlowType())},
         {P::PAN_SHARPENING_USED, worker.panSharpening},
         {P::FULL_BLENDING, settings.enableFullBlending()}});
}

// The sizes are sent in bytes as given, unlike DATASET_SIZE, which is divided down first.
void recordRunOutputs(qint64 processingSeconds, double mapGsd, qint64 orthoBytes, qint64 dsmBytes)
{
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED,
                                                {{P::PROCESSING_TIME, processingSeconds},
                                                 {P::MAP_GSD, mapGsd},
                                                 {P::NEEDED_DISK_SPACE_ORTHO, orthoBytes},
                                                 {P::NEEDED_DISK_SPACE_ELEVATION_MODEL, dsmBytes}});
}

// Touches one property only, so it may come before or after recordRunOutputs.
void recordOverviewsTime(double seconds)
{
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED,
                                                {{P::OVERVIEWS_GENERATION_TIME, seconds}});
}

void recordProcessReport(const RunReport& report)
{
    // Same cut to two decimals as megapixels, but for 64-bit sizes that are already numbers: 50000
    // x 40000 gives 2000.0, and a missing ortho of 0 x 0 gives 0.0.
    const auto megapixelsOf = [](quint64 width, quint64 height) {
        return std::trunc(double(width) * double(height) / 1e6 * 100.0) / 100.0;
    };
    // Only the first correction is reported, or an empty string if there is none. Rig calibration
    // counts as used only if it was both performed and successful. The RTK counts shrink to yes or
    // no, and the GPS accuracy is the mean of the first two components: 0.02 and 0.04 give 0.03.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROCESSING_FINISHED,
        {{P::CORRECTION_TYPE, report.corrections.isEmpty() ? QString() : report.corrections.first()},
         {P::NUMBER_OF_DISCARDED_IMAGES, report.discardedImages},
         {P::IS_SEQUOIA_THERM_FILE_USED, report.thermalCalibrationFileUsed},
         {P::IS_REFLECTANCE_TARGET_USED, report.reflectanceTargetsUsed},
         {P::RIG_RELATIVE_CALIBRATION_USED, report.rigRelativesPerformed && report.rigRelativesSucceeded},
         {P::ORTHO_SIZE_WITH_LIMITATION, megapixelsOf(report.orthoWidth, report.orthoHeight)},
         {P::ORTHO_SIZE_WITHOUT_LIMITATION, megapixelsOf(report.unlimitedOrthoWidth, report.unlimitedOrthoHeight)},
         {P::SIZE_OF_LIMITATION, report.sizeLimit},
         {P::RTK_USED, report.rtkUsed > 0},
         {P::RTK_AVAILABLE, report.rtkAvailable > 0},
         {P::GPS_ACCURACY, (report.gpsAccuracy[0] + report.gpsAccuracy[1]) / 2.0f}});
    // Without GPU data the GPU properties keep their start values: not used, no device, no reason.
    if (!report.gpu)
        return;
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROCESSING_FINISHED,
        {{P::GPU_USED, report.gpu->used}, {P::GPU_SELECTED_DEVICE, report.gpu->selectedDevice}});
    // A reason is written only when the GPU was not used; otherwise the property stays empty.
    if (!report.gpu->used)
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED,
                                                    {{P::GPU_FAILURE_REASON, report.gpu->failureReason}});
}

// startProcessingFinished passes false for this property, so the flag has to be set after it.
void recordLowDiskSpaceWarning()
{
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROCESSING_FINISHED, P::LOW_DISK_SPACE_WARNED_PROCESSING);
}

// PROJECT_CREATED is not started by any function in this namespace. The flag is set first so that
// the finished event carries it.
void recordProjectCreatedByImport()
{
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CREATED, P::PROJECT_CREATED_IMPORT_IMAGE);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CREATED);
}

// On failure the same key goes into both properties: ("CANCELLED", false) gives status and failure
// reason CANCELLED. On success the reason stays empty. Record calls for this run have to be made
// before this one.
void finishProcessing(const QString& resultKey, bool success)
{
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED, {{P::PROCESSING_STATUS, resultKey}});
    if (!success)
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROCESSING_FINISHED, {{P::FAILURE_REASON, resultKey}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROCESSING_FINISHED);
}

} // namespace import::analytics
