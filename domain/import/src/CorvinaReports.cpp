#include "CorvinaReports.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "coordinates/GeoImageTransform.h"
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

static_assert(static_cast<int>(corv::pipeline::ImportWarningKind::UndistortedImage) == ScanReport::kUndistortedImageIssue);

void readIssueImageMetadata(ScanReport::IssueImage& image)
{
    corv::imageio::ImageMetadata metadata;
    image.metadataKnown = corv::imageio::readImageMetadata(image.path.toStdString(), metadata, true);
    if (!image.metadataKnown)
        return;
    image.make = QString::fromStdString(metadata.make);
    image.dewarped = metadata.dewarpFlag == "1";
}

} // namespace

std::vector<ScanReport::Issue> importWarningsOf(const std::vector<corv::pipeline::ImportWarning>& warnings)
{
    std::vector<ScanReport::Issue> issues;
    bool dewarpedImageFound = false;
    for (const auto& warning : warnings) {
        ScanReport::Issue issue;
        issue.kind = static_cast<int>(warning.kind);
        for (const auto& file : warning.files)
            issue.images.push_back({QString::fromStdString(file.path)});
        issue.details = QString::fromStdString(warning.details);
        if (issue.kind == ScanReport::kUndistortedImageIssue && !dewarpedImageFound) {
            dewarpedImageFound = true; // only the first such warning is read
            for (ScanReport::IssueImage& image : issue.images) {
                readIssueImageMetadata(image);
                if (image.isDewarpedDji())
                    break;
            }
        }
        issues.push_back(std::move(issue));
    }
    return issues;
}

QMatrix4x4 placementAtZoom19(const Eigen::Matrix3d& homography)
{
    std::array<double, 9> m{};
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
