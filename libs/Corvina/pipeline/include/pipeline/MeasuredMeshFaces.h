#pragma once

#include "bundle/Mesh.h"

#include <cstdint>

namespace corv::pipeline {

// Where the ground mesh rests on what the photos saw: the faces that hold at least `minimum` tie
// points, as many as the mesh bundle asks of a face before its tie points weigh on its heights.
// The other faces take their heights from their neighbours. Keeps the last face found, so one
// object serves one walk over neighbouring points.
class MeasuredMeshFaces {
public:
    MeasuredMeshFaces(const surface::Mesh& mesh, std::uint64_t minimum) : mesh_(mesh), minimum_(minimum) {}

    // Whether any face holds its tie points: the mesh has measurements to tell from.
    bool known() const;
    // The face under (x, y), in the mesh's frame, holds enough tie points; false off the mesh.
    bool covers(double x, double y);

private:
    const surface::Mesh& mesh_;
    std::uint64_t minimum_;
    std::uint64_t hint_ = 0;
};

} // namespace corv::pipeline
