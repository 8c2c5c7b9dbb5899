#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "stitching/TileMapping.h"

#include <cmath>
#include <cstdint>

namespace corv::stitching {

// Walks the ranked candidates and hands each that sees the pixel to record(point, pixel, id,
// camera, distance, maskValue) until it answers full. xy: the world (x, y) of the pixel centre's
// ground sample, which the projection uses. Mode 0 drops occluded candidates, mode 1 keeps the
// first of them, mode 2 all of them.
template <class Candidates, class Projector, class Record>
ObservationSelection selectWith(const Candidates* candidates, std::int64_t row, std::int64_t col,
                                const Eigen::Vector2d& xy, Projector& projector, const TileMappingInputs& inputs, int mode,
                                Record&& record)
{
    ObservationSelection selection;
    selection.candidatesGiven = candidates != nullptr;
    if (candidates == nullptr)
        return selection;
    for (const auto& candidate : *candidates) {
        const std::uint64_t id = candidateId(candidate);
        const double distance = candidateDistance(candidate);
        const geocamera::GeolocatedCamera* camera = inputs.cameras->at(id);
        if (!camera->hasPosition())
            continue;
        Eigen::Vector3d point;
        Eigen::Vector2d pixel;
        if (!projector.project(row, col, xy, id, *camera, point, pixel))
            continue;
        const auto px = static_cast<std::int64_t>(std::round(pixel.x()));
        const auto py = static_cast<std::int64_t>(std::round(pixel.y()));
        if (px < 0 || px >= camera->cols() || py < 0 || py >= camera->rows())
            continue;
        std::uint8_t maskValue = 255;
        if (const auto& mask = camera->fuzzyMask()) {
            // the mask is read at the pinhole pixel whichever ground model projected the point
            Eigen::Vector2d q;
            projectPinhole(*camera, point, q);
            // truncated toward zero, so (-0.5, y) reads column 0; NaN fails the test
            if (!(q.x() > -1.0 && q.x() < static_cast<double>(camera->cols()) && q.y() > -1.0 &&
                  q.y() < static_cast<double>(camera->rows())))
                continue;
            maskValue = (*mask)(static_cast<std::int64_t>(q.y()), static_cast<std::int64_t>(q.x()));
            if (maskValue == 0)
                continue;
        }
        if (Projector::testsOcclusion && projector.isObservationOccluded(camera->position(), point)) {
            if (mode == 2 || (mode == 1 && selection.occluded.empty()))
                selection.occluded.push_back({id, camera, distance});
            continue;
        }
        ++selection.accepted;
        if (record(point, pixel, id, *camera, distance, maskValue))
            break;
    }
    return selection;
}

} // namespace corv::stitching
