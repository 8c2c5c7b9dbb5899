#pragma once

#include "core/VectorGeometry.h"

#include <QString>

#include <functional>

// The Trimble multi-plane survey file: tab-separated numbered points (the master benchmark, the
// boundary's vertices, a grid of surface points) as offsets in metres from the benchmark, with
// heights from a surface model.
namespace exportTrimble {

enum class Outcome { SUCCESS, FAILED, CANCELLED, INVALID_BOUNDARY };

struct Input {
    corv::coordinates::LatLng benchmark;  // WGS 84
    core::geometry::GeometryGroup boundary; // WGS 84; the first ring of every part is written
    QString dsmPath;
    QString outputPath;
    bool imperial = false; // heights in feet (offsets stay in metres)
};

// "N46:30:37.8" style text of a latitude (N/S) or longitude (E, else W).
QString toDms(double degrees, bool latitude);

// Writes the whole file or nothing: after a failure, an invalid boundary (a vertex outside the
// surface model) or a cancel (progress answering false) no output file remains, and an earlier
// file of that name is left as it was.
Outcome writeTrimbleMultiPlane(const Input& input, const std::function<bool(float)>& progress);

} // namespace exportTrimble
