#pragma once

#include "cameracreation/CaptureRecords.h"
#include "image/BandType.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/RadiometryHelper.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corv::pipeline {

// What the dataset report reads of one capture of the builder.
struct ReportCapture {
    const kwarel::cameracreation::Capture* capture = nullptr;
    std::uint64_t rigId = 0;
    const std::vector<image::BandInfo>* bands = nullptr; // the capture's band descriptions
};

// The views of a queue of builder captures (members `capture`, `rigId`, `bands`).
template <class Queue>
std::vector<ReportCapture> reportCaptures(const Queue& queue)
{
    std::vector<ReportCapture> out;
    out.reserve(queue.size());
    for (const auto& c : queue)
        out.push_back({&c.capture, c.rigId, &c.bands});
    return out;
}

// The builder's state the report is made from, besides its captures.
struct DatasetReportSources {
    std::vector<kwarel::cameracreation::CaptureWarning> importFailures;
    std::vector<kwarel::cameracreation::CaptureWarning> importWarnings;
    // Rig relative settings by camera UID (the second table of the capture statistics).
    std::unordered_map<std::uint64_t, kwarel::cameracreation::RigRelativeSettings> rigRelativeSettings;
    std::unordered_set<std::string> sensorSerialNumbers;
    CorrectionTypes correctionTypes;
    TargetResults targetResults;
    RigMap rigs;
};

DatasetReport::CameraDescription makeCameraDescription(const kwarel::cameracreation::CaptureImage& image);
DatasetReport::CaptureData makeCaptureData(const ReportCapture& capture,
                                           std::vector<DatasetReport::CameraDescription> cameras, bool supported);
// Camera UID -> (rig id, image index) over the given pending captures; an index outside them
// throws std::logic_error "Inconsistent input".
CameraTable rigCamerasByUid(const std::vector<ReportCapture>& pending, const std::vector<std::uint64_t>& indices);
// Every image path, pending captures first.
std::vector<std::string> allImagePaths(const std::vector<ReportCapture>& pending,
                                       const std::vector<ReportCapture>& unsupported);

// The report on the scanned images: captures and their cameras, band configurations, captures
// without GPS, import records and the radiometry summary.
DatasetReport makeDatasetReport(const std::vector<ReportCapture>& pending, const std::vector<ReportCapture>& unsupported,
                                const DatasetReportSources& sources);

} // namespace corv::pipeline
