#pragma once

// Fills a mesh bundle problem record from the graph, the mesh and the settings.

#include "meshBundleProblem.h"

#include "bundle/Mesh.h"
#include "bundle/faceResidualGeometry.h"
#include "bundle/keypointBearing.h"

#include "utils/Log.h"

#include <cstdint>
#include <unordered_map>

namespace corv::bundle {

// Adds one face cost per usable face measurement, the face priors and the camera priors. A measurement
// is usable when both its cameras are below cameraLimit, its face has at least the minimum number of
// measurements and both rays meet the face's plane in front of their cameras. True when at least one
// measurement was accepted. The problem points into the graph, the mesh and the record from then on.
template <class Record>
bool setupCeresProblem(graph::ImageGraph& graph, std::uint64_t cameraLimit, surface::Mesh& mesh, Record& record,
                       const MeshBundleSettings& settings)
{
    constexpr bool withFocalLengths =
        Record::kLayout == MeshOptimizationType::FixedLocationWithFocalLengthPixel;
    constexpr bool disconnected = Record::kLayout == MeshOptimizationType::PixelDisconnected;
    ceres::Problem& problem = record.problem;

    if constexpr (withFocalLengths) {
        // One block per sensor, starting from its first enabled camera's focal length.
        for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
            const graph::NodePayload& node = graph.node(i);
            if (!node.enabled) continue;
            const std::uint64_t sensor = node.sensorId;
            if (record.focalLengths.count(sensor) > 0) continue;
            double& block = record.focalLengths.emplace(sensor, double(node.focalLength)).first->second;
            problem.AddParameterBlock(&block, 1);
            if (record.focalLengthSensors.count(sensor) > 0)
                CORV_LOG(corv::log::Debug) << "optimising focal length for sensor " << sensor;
            else
                problem.SetParameterBlockConstant(&block);
        }
    }

    const std::uint64_t minimum =
        disconnected ? settings.minNumberOfMeasurementsDisconnectedFace : settings.minNumberOfMeasurements;

    std::uint64_t faceCount = 0;
    std::uint64_t measurementCount = 0;
    for (const auto& [id, face] : mesh.faces())
        if (face.enabled) {
            ++faceCount;
            measurementCount += face.measurements.size();
        }
    if constexpr (withFocalLengths)
        if (!record.faceCosts.functors.empty()) throw std::logic_error("cannot resize");
    record.faceCosts.reserve(measurementCount);
    record.facePriors.reserve(faceCount);
    // the location priors of types 6, 7 and 8 keep cameraLimit places; the centre-ray priors of the
    // other types hold no per-camera list and reserve nothing
    record.cameraPriors.reserve(cameraLimit);

    std::uint64_t total = 0;
    std::uint64_t rejected = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> acceptedPerCamera;
    auto& vertices = mesh.vertices();
    for (auto& [id, face] : mesh.faces()) {
        if (!face.enabled) continue;
        Eigen::Vector3d* corner[3] = {&vertices.at(face.vertices[0]).position, &vertices.at(face.vertices[1]).position,
                                      &vertices.at(face.vertices[2]).position};
        const Eigen::Vector3d normal = triangleNormal<double>(*corner[0], *corner[1], *corner[2]);
        const double offset = normal.dot(*corner[0]);
        const std::uint64_t k = face.measurements.size();
        total += k;
        std::uint64_t accepted = 0;
        if (k >= minimum) {
            for (const surface::FaceMeasurement& measurement : face.measurements) {
                const auto [i, j] = edgeNodes(graph, measurement.edge);
                if (std::max(i, j) >= cameraLimit) continue;
                graph::NodePayload& cameraI = graph.node(i);
                graph::NodePayload& cameraJ = graph.node(j);
                const Eigen::Vector3d bearingI = keypointBearing(graph, i, measurement.firstKeypoint);
                const Eigen::Vector3d bearingJ = keypointBearing(graph, j, measurement.secondKeypoint);
                Eigen::Vector3d difference;
                if (!planeHitDifference<double>(cameraI.rotation.coeffs(), cameraI.position, cameraJ.rotation.coeffs(), cameraJ.position,
                                                normal, offset, bearingI, bearingJ, difference))
                    continue;
                if constexpr (withFocalLengths) {
                    double* focalJ = focalLengthBlock(record.focalLengths, graph.node(j).sensorId);
                    double* focalI = focalLengthBlock(record.focalLengths, graph.node(i).sensorId);
                    record.faceCosts.AddMeasurementFunc(problem, corner[0], corner[1], corner[2],
                                                        face.cornerHeights.data(), &cameraI, &cameraJ, focalI, focalJ,
                                                        bearingI, bearingJ);
                } else {
                    record.faceCosts.AddMeasurementFunc(problem, corner[0], corner[1], corner[2],
                                                        face.cornerHeights.data(), &cameraI, &cameraJ, bearingI,
                                                        bearingJ);
                }
                ++accepted;
                ++acceptedPerCamera[i];
                ++acceptedPerCamera[j];
            }
        }
        rejected += k - accepted;
        if constexpr (disconnected) {
            record.facePriors.AddFaceDisconnectedFunc(problem, corner[0], corner[1], corner[2],
                                                      face.cornerHeights.data(), accepted);
            face.disconnected = true;
        } else {
            record.facePriors.AddFaceFunc(problem, corner[0], corner[1], corner[2], face.cornerHeights.data(),
                                          accepted);
        }
    }

    for (const auto& [camera, count] : acceptedPerCamera)
        record.cameraPriors.AddCameraFunc(problem, &graph.node(camera), camera, count);

    if (rejected != 0)
        CORV_LOG(corv::log::Info) << "Mesh bundle adjustment rejected " << rejected << " of " << total
                                  << " features.";
    return rejected != total;
}

} // namespace corv::bundle
