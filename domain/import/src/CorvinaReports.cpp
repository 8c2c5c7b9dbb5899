/*
 * Translates the engine's reports and homographies into the Qt types that the worker and the
 * import screen use. runReportOf copies a finished run field by field,
 * readUndistortedImageMetadata completes a scan's warnings in place, and previewPlacement fits one
 * capture to the map and passes the homography on to placementAtZoom19. Nothing is kept between
 * calls, so the functions can be called in any order.
 */
#include "CorvinaReports.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "coordinates/GeoImageTransform.h"
#include "import/DatasetChecks.h"
#include "imageio/Metadata.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/MapPlacement.h"
#include "pipeline/ProcessReport.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <exception>

namespace import {

namespace {

// The image's metadata as the import screen reads it; none when it cannot be read.
std::optional<corv::pipeline::ImportFile::Metadata> issueImageMetadata(const std::string& path)
{
    corv::imageio::ImageMetadata metadata;
    if (!corv::imageio::readImageMetadata(path, metadata, true))
        return std::nullopt;
    // The flag counts as set only when its text is exactly "1"; an empty or different text gives
    // false.
    return corv::pipeline::ImportFile::Metadata{metadata.make, metadata.dewarpFlag == "1"};
}

} // namespace

void readUndistortedImageMetadata(std::vector<corv::pipeline::ImportWarning>& warnings)
{
    const auto warning = std::find_if(warnings.begin(), warnings.end(), [](const corv::pipeline::ImportWarning& w) {
        return w.kind == corv::pipeline::ImportWarningKind::UndistortedImage;
    });
    if (warning == warnings.end())
        return; // only the first such warning is read
    // Stopping early saves file reads: for files A (not dewarped), B (dewarped DJI) and C, only A
    // and B are read and C keeps the metadata it came with. checks::firstDewarpedDjiImage searches
    // the same first warning and so finds B.
    for (corv::pipeline::ImportFile& image : warning->files) {
        image.metadata = issueImageMetadata(image.path);
        if (checks::isDewarpedDji(image))
            break;
    }
}

QMatrix4x4 placementAtZoom19(const Eigen::Matrix3d& homography)
{
    std::array<double, 9> m{};
    // Eigen stores a Matrix3d column by column, so m[1] is row 1, column 0 and m[3] is row 0,
    // column 1. A row-major matrix type here would hand over the transpose.
    std::copy(homography.data(), homography.data() + 9, m.begin());
    return ::helpers::coordinates::pixelTransformMatrix(m, 19.0);
}

RunReport runReportOf(const corv::pipeline::ProcessReport& report, double maxSizeMpx)
{
    RunReport run;
    run.rigRelativesPerformed = report.rigRelativesOptimization.performed;
    run.rigRelativesSucceeded = report.rigRelativesOptimization.succeeded;
    run.gpsAccuracy[0] = report.geolocationAccuracy.medianX;
    run.gpsAccuracy[1] = report.geolocationAccuracy.medianY;
    const auto& stitching = report.stitchingReport;
    run.orthoWidth = stitching.requestedSize.first;
    run.orthoHeight = stitching.requestedSize.second;
    run.unlimitedOrthoWidth = stitching.medianGsdSize.first;
    run.unlimitedOrthoHeight = stitching.medianGsdSize.second;
    // With a limit of 100, a requested size of 10000 x 10000 against a median one of 20000 x 20000
    // sets sizeLimit to 100; equal sizes, or a limit of 0, leave it at its default.
    if (maxSizeMpx > 0 && stitching.requestedSize != stitching.medianGsdSize)
        run.sizeLimit = maxSizeMpx;
    run.orthoGsd = stitching.requestedGsd;
    run.unlimitedOrthoGsd = stitching.medianImageGsd;
    run.surfaceCells = report.surfaceModel.cells;
    run.measuredSurfaceCells = report.surfaceModel.measured;
    for (const std::string& file : report.usedImages)
        run.usedImages.append(QString::fromStdString(file));
    for (const auto& [file, reason] : report.leftOutImages)
        run.leftOutReasons.insert(QString::fromStdString(file), QString::fromStdString(reason));
    // A GPS worse than it claims is told too: the map rests on it for where it lies.
    if (!report.gpsAgreement.agrees() || report.gpsAgreement.gpsWorseThanClaimed())
        run.warnings.append(QString::fromStdString(corv::pipeline::describe(report.gpsAgreement)));
    if (stitching.gpuRequested)
        run.gpu = RunReport::Gpu{stitching.gpuSucceeded, QString(), QString::fromStdString(stitching.gpuFailureReason)};
    // The corrections stitching applied, each type once, in the order of its name.
    const auto& radiometry = report.radiometryReport;
    if (radiometry.radiometryApplied) {
        // The entry "none" is skipped: cameras with the types b, none, a and b give the list a, b.
        // If every camera has "none", the list is empty although radiometry was applied.
        QStringList applied;
        for (const auto& [camera, type] : radiometry.correctionTypes)
            if (type != "none" && !applied.contains(QString::fromStdString(type)))
                applied.append(QString::fromStdString(type));
        applied.sort();
        run.corrections = applied;
    }
    run.discardedImages = static_cast<int>(radiometry.discardedImageCount);
    run.reflectanceTargetsUsed = radiometry.reflectanceTargetsUsed;
    return run;
}

std::optional<WorkerItem> previewPlacement(std::uint64_t id, const corv::geoimage::GeoImageTransform& transform)
{
    WorkerItem item;
    item.id = id;
    item.visible = true;
    try {
        corv::pipeline::MapPlacement placement;
        // There are two ways to get no placement: a false return ends here without a message from
        // this function, while an exception is logged below. Both give nullopt, so the caller need
        // not tell them apart.
        if (!corv::pipeline::mapPlacementHomography(transform, placement))
            return std::nullopt;
        item.transform = placementAtZoom19(placement.homography);
        item.coordinate = QGeoCoordinate(placement.anchor.latitude, placement.anchor.longitude);
    } catch (const std::exception& error) {
        // A capture reaching a pole cannot be placed on the map: its preview is skipped.
        qWarning().noquote() << QStringLiteral("ProcessImagesWorker: No preview for capture %1: %2").arg(id).arg(error.what());
        return std::nullopt;
    }
    return item;
}

} // namespace import
