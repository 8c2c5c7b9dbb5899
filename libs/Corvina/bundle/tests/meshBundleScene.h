/*
 * Generates a repeatable survey with exact ground truth from a small set of options. Construction
 * runs the whole build: mesh first, then cameras, then ground points placed on that mesh, and last
 * the matches obtained by projecting the points into camera pairs. Each match is recorded in the
 * graph and in the mesh with the same keypoint indices, so the two must be changed together.
 * Static helpers turn rotations by random amounts and measure the angle between them.
 */
#pragma once

// A synthetic survey: a block of nadir cameras over a rolling ground mesh, with keypoint matches of
// ground points between neighbouring cameras assigned to the faces under them.

#include "bundle/Mesh.h"
#include "graph/ImageGraph.h"
#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

struct MeshBundleSceneOptions {
    int lines = 3;
    int perLine = 6;
    double spacing = 13.6;      // metres between cameras along a line
    // At 40 m and focal length 2344 an image covers about 68 m by 38 m, the short side across the
    // lines, so neighbouring lines still overlap by some 13 m.
    double lineSpacing = 25.0;  // metres between lines
    double altitude = 40.0;
    float focal = 2344.0f;
    int width = 4000, height = 2250;
    double cell = 20.0;         // ground mesh cell size
    int points = 1500;          // ground points
    int matchesPerEdge = 60;
    double pixelNoise = 0.0;
    double outlierRate = 0.0;
    std::function<double(double, double)> ground = [](double x, double y) {
        return 1.5 * std::sin(0.05 * x) + 1.0 * std::cos(0.07 * y);
    };
    unsigned seed = 7;
};

struct MeshBundleScene {
    using Options = MeshBundleSceneOptions;

    Options options;
    corv::graph::ImageGraph truthGraph;
    corv::surface::Mesh truthMesh;
    std::vector<Eigen::Vector3d> groundPoints;

    MeshBundleScene() : MeshBundleScene(Options{}) {}
    // The scene is complete after construction; changing options later does not rebuild it.
    explicit MeshBundleScene(Options o) : options(std::move(o)) { build(); }

    // Nadir: the camera's +z looks down, +y points south.
    static Eigen::Vector4d nadir() { return {1.0, 0.0, 0.0, 0.0}; }

    // Writes the pixel just when it returns true. Points at or behind the camera plane fail before
    // the division, and the image borders count as inside.
    bool project(const corv::graph::NodePayload& camera, const Eigen::Vector3d& point, Eigen::Vector2f& pixel) const
    {
        const Eigen::Vector3d p = corv::geocamera::toCameraFrame(point, camera.position, camera.rotation.coeffs());
        if (p.z() <= 0) return false;
        const Eigen::Vector2d px = Eigen::Vector2d(p.x() / p.z(), p.y() / p.z()) * camera.focalLength +
                                   camera.principalPoint.cast<double>();
        if (px.x() < 0 || px.y() < 0 || px.x() > options.width || px.y() > options.height) return false;
        pixel = px.cast<float>();
        return true;
    }

    // Height of the true mesh under (x, y).
    double trueHeight(double x, double y) const
    {
        // Face 0 stands for no face here, so a position off the mesh yields NaN instead of a
        // height.
        const std::uint64_t face = truthMesh.locateFace({x, y, 0});
        return face == 0 ? std::nan("") : truthMesh.faceHeight(face, x, y);
    }

    // The mesh and graph a solve starts from: the true graph with its keypoints and the true mesh with
    // its measurements; callers disturb copies.
    void build()
    {
        // One engine feeds points, match selection, noise and outliers in turn, so adding or
        // removing a draw changes everything generated after it.
        std::mt19937 random(options.seed);
        std::normal_distribution<double> noise(0.0, 1.0);
        std::uniform_real_distribution<double> unit(0.0, 1.0);

        // Mesh over the block's footprint.
        const double x0 = -35, y0 = -25;
        const double x1 = (options.perLine - 1) * options.spacing + 35;
        const double y1 = (options.lines - 1) * options.lineSpacing + 25;
        // Rounding up lets the mesh cover the whole footprint. The defaults span 138 m by 100 m,
        // which gives 7 by 5 cells.
        const int nx = int(std::ceil((x1 - x0) / options.cell)), ny = int(std::ceil((y1 - y0) / options.cell));
        // The bounds are inclusive because n cells need n + 1 vertices per direction.
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                const double x = x0 + i * options.cell, y = y0 + j * options.cell;
                truthMesh.addVertex({x, y, options.ground(x, y)});
            }
        // Row-major vertex number, relying on vertices being numbered from 0 in the order added
        // above. With nx = 7, at(2, 1) is 1 * 8 + 2 = 10.
        const auto at = [nx](int i, int j) { return std::uint64_t(j * (nx + 1) + i); };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and run
                // counter-clockwise seen from above.
                truthMesh.addFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                truthMesh.addFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }

        for (int l = 0; l < options.lines; ++l)
            for (int k = 0; k < options.perLine; ++k) {
                corv::graph::NodePayload node;
                // The altitude is an absolute z. The default ground varies by at most 2.5 m around
                // zero, so cameras are 37.5 to 42.5 m above it.
                node.position = {k * options.spacing, l * options.lineSpacing, options.altitude};
                node.priorPosition = node.position;
                node.rotation.coeffs() = nadir();
                node.focalLength = options.focal;
                node.principalPoint = {options.width / 2.0f, options.height / 2.0f};
                node.gpsAccuracy.head<2>() = Eigen::Vector2d(1.0, 1.0);
                node.gpsAccuracy.z() = 1.5;
                node.enabled = true;
                truthGraph.addNode(node);
            }

        for (int p = 0; p < options.points; ++p) {
            // The inset from the mesh border, 20 m in x and 15 m in y, keeps points on the mesh
            // and so their heights defined. By default x runs from -15 to 83.
            const double x = x0 + 20 + unit(random) * (x1 - x0 - 40);
            const double y = y0 + 15 + unit(random) * (y1 - y0 - 30);
            // The height comes from the flat face, not from the ground function, so the point lies
            // exactly in the plane of its face. Between vertices the two differ.
            groundPoints.push_back({x, y, trueHeight(x, y)});
        }

        // Edges between cameras that see common points, each with up to matchesPerEdge matches.
        auto& nodes = truthGraph.nodes();
        std::uint64_t hint = 0;
        for (std::uint64_t a = 0; a < nodes.size(); ++a)
            for (std::uint64_t b = a + 1; b < nodes.size(); ++b) {
                // By default this links cameras up to two steps apart on a line and, across
                // neighbouring lines, the opposite one and its direct neighbours at 28.5 m.
                if ((nodes[a].position - nodes[b].position).norm() > 32) continue;
                // Each pair is visited once, so the edge is new and takes the current count as its
                // id. The count must be read before the edge is added.
                const std::uint64_t edge = truthGraph.edges().size();
                truthGraph.findOrAddEdge(a, b);
                int added = 0;
                for (const Eigen::Vector3d& point : groundPoints) {
                    if (added >= options.matchesPerEdge) break;
                    Eigen::Vector2f pa, pb;
                    if (!project(nodes[a], point, pa) || !project(nodes[b], point, pb)) continue;
                    if (unit(random) < 0.5) continue; // spread the matches over the overlap
                    if (options.pixelNoise > 0) {
                        pa += Eigen::Vector2f(noise(random), noise(random)) * float(options.pixelNoise);
                        pb += Eigen::Vector2f(noise(random), noise(random)) * float(options.pixelNoise);
                    }
                    // The draw happens even at rate 0, where it can't succeed because values lie
                    // in [0, 1). An outlier replaces the second pixel alone; the measurement keeps
                    // the true ground point.
                    if (unit(random) < options.outlierRate)
                        pb = Eigen::Vector2f(unit(random) * options.width, unit(random) * options.height);
                    // A point matched on several edges gets a new keypoint each time, so keypoints
                    // are not shared between edges.
                    nodes[a].features.push_back({float(pa.x()), float(pa.y())});
                    nodes[b].features.push_back({float(pb.x()), float(pb.y())});
                    corv::surface::FaceMeasurement m;
                    m.edge = edge;
                    m.firstKeypoint = nodes[a].features.size() - 1;
                    m.secondKeypoint = nodes[b].features.size() - 1;
                    m.point = point;
                    // The result is passed on as the starting value of the next call, also across
                    // edges.
                    hint = truthMesh.addMeasurement(m, hint);
                    truthGraph.edge(edge).matches.push_back({m.firstKeypoint, m.secondKeypoint});
                    truthGraph.edge(edge).measurements.push_back({m.firstKeypoint, m.secondKeypoint});
                    ++added;
                }
            }
    }

    std::uint64_t measurementCount() const
    {
        std::uint64_t n = 0;
        for (const auto& [id, face] : truthMesh.faces()) n += face.measurements.size();
        return n;
    }

    // A rotation turned by a random small angle (radians, standard deviation per axis).
    static Eigen::Vector4d disturb(const Eigen::Vector4d& rotation, double angle, std::mt19937& random)
    {
        std::normal_distribution<double> noise(0.0, angle);
        const Eigen::Vector3d axis(noise(random), noise(random), noise(random));
        // Eigen's four-number constructor takes w first, although coeffs() stores it last; passing
        // the vector in storage order would give a different rotation.
        const Eigen::Quaterniond q(rotation.w(), rotation.x(), rotation.y(), rotation.z());
        // The three draws form a rotation vector whose length is the angle, so the typical turn is
        // about 1.7 times `angle`: 0.017 rad for 0.01. Multiplying on the right applies it in the
        // camera's own frame.
        const Eigen::Quaterniond d(Eigen::AngleAxisd(axis.norm(), axis.normalized()));
        return (q * d).coeffs();
    }

    // Angle between two rotations, radians.
    static double angleBetween(const Eigen::Vector4d& a, const Eigen::Vector4d& b)
    {
        const Eigen::Quaterniond qa(a.w(), a.x(), a.y(), a.z()), qb(b.w(), b.x(), b.y(), b.z());
        // Normalising first lets callers pass coefficients that have drifted from unit length; q
        // and -q give an angle of zero.
        return qa.normalized().angularDistance(qb.normalized());
    }
};
