#pragma once

#include "geometryio/Geometry.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The Trimble multi-plane survey file: tab-separated numbered points (the master benchmark, the
// boundary's vertices, a grid of surface points) as offsets in metres from the benchmark, with
// heights from a surface model.
namespace exportTrimble {

enum class Outcome { SUCCESS, FAILED, CANCELLED, INVALID_BOUNDARY };

struct Input {
    corv::coordinates::LatLng benchmark;  // WGS 84
    corv::geometry::GeometryGroup<> boundary; // WGS 84; the first ring of every part is written
    QString dsmPath;
    QString outputPath;
    bool imperial = false; // heights in feet (offsets stay in metres)
    // The benchmark's height in metres when given, else the surface model's value under it.
    std::optional<float> benchmarkHeight;
};

// Writes the whole file or nothing: after a failure, an invalid boundary (a vertex outside the
// surface model) or a cancel (progress answering false) no output file remains, and an earlier
// file of that name is left as it was.
Outcome writeTrimbleMultiPlane(const Input& input, const std::function<bool(float)>& progress);

class MultiPlaneWriter;

// The survey file written step by step, one call per step of the converter's workflow, in this
// order. The text is kept until the grid is done and only then replaces the output file: a run
// stopped before (failure, invalid boundary, cancel) leaves no file and an earlier file of that
// name as it was.
class MultiPlaneFile {
public:
    explicit MultiPlaneFile(Input input);
    ~MultiPlaneFile();

    // What the later steps read, given when they start.
    void setBenchmark(const corv::coordinates::LatLng& point) { input.benchmark = point; }
    void setBoundary(corv::geometry::GeometryGroup<> boundary) { input.boundary = std::move(boundary); }

    bool openInputs();
    bool writeMasterBenchmark();
    // False at the first vertex off the surface model (invalidBoundary() then holds).
    bool writeBoundary();
    bool invalidBoundary() const;
    // The surface model's value range; false answers of the progress stop the reading early.
    void computeValueRange(const std::function<bool(float)>& progress);
    // The grid over the whole overview (progress is reported, its answer not consulted), then the
    // file; false when the file cannot be written.
    bool writeGridAndCommit(const std::function<void(float)>& progress);

private:
    Input input;
    std::unique_ptr<MultiPlaneWriter> writer;
};

// "N46:30:37.8" style text of a latitude (N/S) or longitude (E, else W).
QString toDms(double degrees, bool latitude);


} // namespace exportTrimble
