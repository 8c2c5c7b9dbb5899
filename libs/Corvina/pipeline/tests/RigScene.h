/*
 * Builds a complete synthetic input for rig alignment in memory and on disk: images, image graph,
 * capture records, rig, bundle report and ground mesh. The constructor does all the work in a
 * fixed order: texture and planted rotation first, then the rig, the captures, the edges between
 * them, the report that counts those edges, and the mesh. Poses, focal length and secondary camera
 * position are exact everywhere; the secondary rotation alone is withheld. A test can therefore
 * run an alignment on the public members and measure its result with secondaryErrorDegrees.
 */
#pragma once

// A two-camera rig flown over flat, textured ground: the band images are rendered from one seeded
// noise texture with cv::warpPerspective and written as PNG files, so the alignments read, extract
// and match real images. The secondary camera is turned against the reference by a planted rotation
// that the captures' records do not know (they start at the identity).

#include "TestCameras.h"

#include "bundle/BundleReport.h"
#include "bundle/Mesh.h"
#include "features/BinaryFeatures.h"
#include "geocamera/Rig.h"
#include "imageio/Io.h"
#include "pipeline/GraphModel.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <Eigen/Geometry>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace pipeline_test {

// The PNG files stay in `folder` and nothing here removes them, so the caller owns the directory.
// Two scenes in the same folder overwrite each other, since file names depend on the capture index
// alone.
struct RigScene {
    static constexpr int kWidth = 640, kHeight = 480;
    static constexpr double kFocal = 600.0;
    static constexpr double kAltitude = 40.0;
    static constexpr double kTexel = 0.05;                    // metres per texture pixel
    static constexpr double kGroundX0 = -40.0, kGroundY0 = -40.0; // texture corner in graph metres
    static constexpr std::uint64_t kRigId = 1;
    // Rig, capture records and graph nodes must all carry these same hashes, as they tie a node to
    // its reference camera.
    static constexpr std::uint64_t kReferenceHash = 101, kSecondaryHash = 102;

    std::filesystem::path folder;
    cv::Mat texture;
    Eigen::Quaterniond plantedRelative;    // reference-camera direction -> secondary-camera direction
    Eigen::Vector3d secondaryCentre{0.04, -0.02, 0.0}; // in the reference camera's frame
    corv::pipeline::ImageGraph graph;
    corv::pipeline::CameraMap cameras;
    std::map<std::uint64_t, corv::rig::Rig> rigs;
    corv::bundle::BundleReport report;
    corv::surface::Mesh mesh;

    // lines x perLine nadir captures 10 m apart along a line, lines 12 m apart.
    RigScene(const std::filesystem::path& where, int lines = 3, int perLine = 5,
             const Eigen::Vector3d& relativeAxis = Eigen::Vector3d(0.3, -0.5, 1.0), double relativeDegrees = 1.0)
        : folder(where)
    {
        std::filesystem::create_directories(folder);
        // Covers 120 by 100 m from the corner at (-40, -40), about 2400 by 2000 texels. Both this
        // and plantedRelative must be set before addCapture, which renders from them.
        makeTexture(int((-2 * kGroundX0 + 40) / kTexel), int((-2 * kGroundY0 + 20) / kTexel));
        plantedRelative = Eigen::AngleAxisd(relativeDegrees * M_PI / 180.0, relativeAxis.normalized());
        makeRig();
        // Takes (x, y, z) to (x, -y, -z), so the camera's viewing axis points at the ground. It
        // stands to the right of the yaw, which then turns the camera about the world's vertical.
        const Eigen::Quaterniond down(0.0, 1.0, 0.0, 0.0); // w, x, y, z: half a turn about x
        for (int l = 0; l < lines; ++l)
            for (int k = 0; k < perLine; ++k) {
                // A little yaw per capture, so no two captures show the ground the same way.
                const Eigen::Quaterniond yaw(Eigen::AngleAxisd(0.02 * (l * perLine + k), Eigen::Vector3d::UnitZ()));
                addCapture(Eigen::Vector3d(-20.0 + 10.0 * k, -12.0 + 12.0 * l, kAltitude), yaw * down);
            }
        // 17 m links direct and diagonal neighbours (10, 12 and 15.6 m apart) but not captures two
        // steps along a line (20 m).
        for (std::uint64_t a = 0; a < graph.nodeCount(); ++a)
            for (std::uint64_t b = a + 1; b < graph.nodeCount(); ++b)
                if ((graph.node(a).position - graph.node(b).position).norm() < 17.0) graph.findOrAddEdge(a, b);
        report.nodes.resize(graph.nodeCount());
        for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
            auto& q = report.nodes[i];
            q.enabled = true;
            q.sameCameraEdges = graph.node(i).edges.size();
            // Spreads the errors so that nodes can be told apart: with the default 15 captures, 7
            // shares no factor with 15 and the values 0.50 to 0.64 each occur once. A capture
            // count divisible by 7 would repeat values.
            q.meanReprojectionError = 0.5 + 0.01 * double((i * 7) % graph.nodeCount());
        }
        const auto v0 = mesh.addVertex({-200, -200, 0}), v1 = mesh.addVertex({200, -200, 0});
        const auto v2 = mesh.addVertex({200, 200, 0}), v3 = mesh.addVertex({-200, 200, 0});
        mesh.addFace(v0, v1, v2);
        mesh.addFace(v0, v2, v3);
        for (auto& [id, face] : mesh.faces()) face.enabled = true;
    }

    // The secondary camera's relative rotation as the rig holds it, against the planted one (degrees).
    double secondaryErrorDegrees(const Eigen::Matrix3d& relative) const
    {
        // U * V^T is the orthogonal matrix nearest to `relative`, which removes scale or shear
        // left by an estimate. The input needs a positive determinant; otherwise the product is a
        // reflection and has no quaternion.
        const Eigen::JacobiSVD<Eigen::Matrix3d> svd(relative, Eigen::ComputeFullU | Eigen::ComputeFullV);
        const Eigen::Quaterniond found(Eigen::Matrix3d(svd.matrixU() * svd.matrixV().transpose()));
        return found.angularDistance(plantedRelative) * 180.0 / M_PI;
    }

    static corv::geocamera::PlacedRigCamera bandCamera(std::uint64_t hash, corv::image::BandType band)
    {
        corv::geocamera::PlacedRigCamera camera;
        camera.kind = corv::geocamera::CameraKind::Perspective;
        camera.rows = kHeight;
        camera.cols = kWidth;
        camera.hash = hash;
        // The same focal length and image centre as the matrix in render, so the internals
        // describe the images exactly.
        camera.internals = pinhole(kFocal, kWidth / 2.0, kHeight / 2.0);
        camera.bands = {corv::image::BandInfo{band, 0, 0, {}}};
        camera.optimizeInternals = corv::rig::OptimizeInternals(false);
        return camera;
    }

private:
    void makeTexture(int cols, int rows)
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        cv::Mat sum(rows, cols, CV_32F, cv::Scalar(0));
        // Noise at about 3.2, 0.8 and 0.2 m gives features at several scales. One image pixel sees
        // 40 / 600 = 0.067 m of ground, so the finest cells still span about three pixels.
        for (const int cell : {64, 16, 4}) {
            cv::Mat coarse(rows / cell + 2, cols / cell + 2, CV_32F);
            for (int r = 0; r < coarse.rows; ++r)
                for (int c = 0; c < coarse.cols; ++c) coarse.at<float>(r, c) = unit(random);
            cv::Mat fine;
            cv::resize(coarse, fine, cv::Size(cols, rows), 0, 0, cv::INTER_CUBIC);
            sum += fine * (cell == 4 ? 0.6f : 1.0f);
        }
        cv::GaussianBlur(sum, sum, cv::Size(0, 0), 1.0);
        // Cubic interpolation can overshoot; stretching to 0..255 first keeps the 8-bit conversion
        // from clipping.
        cv::normalize(sum, sum, 0, 255, cv::NORM_MINMAX);
        sum.convertTo(texture, CV_8U);
    }

    void makeRig()
    {
        corv::rig::Rig rig;
        rig.addCamera(bandCamera(kReferenceHash, corv::image::BandType::Green));
        rig.addCamera(bandCamera(kSecondaryHash, corv::image::BandType::Nir));
        rig.setFeatureLayer(std::uint64_t{0});
        // The translation is -R * centre with R still the identity. The index order follows the
        // addCamera calls: 0 reference, 1 secondary.
        rig.setRelatives({Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity()},
                         {Eigen::Vector3d::Zero(), -secondaryCentre});
        rigs.emplace(kRigId, std::move(rig));
    }

    // The image of a camera (camera -> world rotation, centre) of the flat ground z = 0.
    cv::Mat render(const Eigen::Quaterniond& rotation, const Eigen::Vector3d& centre) const
    {
        Eigen::Matrix3d k;
        k << kFocal, 0, kWidth / 2.0, 0, kFocal, kHeight / 2.0, 0, 0, 1;
        Eigen::Matrix3d ground; // texture pixel (u, v, 1) -> ground point minus centre
        ground.col(0) = Eigen::Vector3d(kTexel, 0, 0);
        ground.col(1) = Eigen::Vector3d(0, kTexel, 0);
        ground.col(2) = Eigen::Vector3d(kGroundX0, kGroundY0, 0) - centre;
        // Maps texture pixels to image pixels; warpPerspective inverts it itself. For the first
        // capture at (-20, -12, 40), texel (400, 560) is the ground straight below: (0, 0, -40)
        // from the centre, (0, 0, 40) in the camera, pixel (320, 240).
        const Eigen::Matrix3d h = k * rotation.toRotationMatrix().transpose() * ground;
        cv::Mat homography(3, 3, CV_64F);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) homography.at<double>(r, c) = h(r, c);
        cv::Mat image;
        // Ground beyond the texture comes out black.
        cv::warpPerspective(texture, image, homography, cv::Size(kWidth, kHeight), cv::INTER_LINEAR,
                            cv::BORDER_CONSTANT, cv::Scalar(0));
        return image;
    }

    void addCapture(const Eigen::Vector3d& position, const Eigen::Quaterniond& rotation)
    {
        // Taken before addNode, so it is at once the node's index, the key in `cameras` and the
        // number in the file names.
        const std::uint64_t index = graph.nodeCount();
        const std::string name = "capture" + std::to_string(index);
        const std::string referencePath = (folder / (name + "_1.png")).string();
        const std::string secondaryPath = (folder / (name + "_2.png")).string();
        const cv::Mat reference = render(rotation, position);
        // Has to be written before extractFeatures reads it back below.
        cv::imwrite(referencePath, reference);
        // Secondary: R_cam = R_ref * R_rel^T, centre = C_ref + R_ref * c.
        cv::imwrite(secondaryPath,
                    render(rotation * plantedRelative.conjugate(), position + rotation * secondaryCentre));

        corv::graph::NodePayload node;
        node.position = position;
        node.rotation = rotation;
        // The priors equal the true pose, so a capture starts without any position or attitude
        // error.
        node.priorPosition = position;
        node.priorRotation = rotation;
        node.principalPoint = {kWidth / 2.0f, kHeight / 2.0f};
        node.focalLength = float(kFocal);
        node.enabled = true;
        node.sensorId = kReferenceHash;
        node.referenceCameraId = kReferenceHash;
        float hint = 0.01f;
        corv::features::extractFeatures(*corv::imageio::readImage(referencePath), corv::image::preferredBandTypes, hint,
                                        node.features, hint, corv::features::FeatureExtractionParameters{});
        graph.addNode(std::move(node));

        std::vector<corv::geocamera::PlacedRigCamera> records = {bandCamera(kReferenceHash, corv::image::BandType::Green),
                                                                 bandCamera(kSecondaryHash, corv::image::BandType::Nir)};
        // Must match the rig's translation. The 1 degree default rotation, missing here, moves the
        // image centre by about 5 px, while the 4 cm offset moves it by only 0.6 px.
        records[1].translation = -secondaryCentre;
        auto capture = std::make_unique<corv::geocamera::GeolocatedCamera>(
            std::vector<std::unique_ptr<corv::image::ImageBase>>{}, records, kFocal, kHeight, kWidth, position,
            rotation, std::vector<std::string>{referencePath, secondaryPath}, std::vector<corv::image::BandInfo>{}, 0,
            kRigId, index, 0, 0, std::string{}, std::string{"rig camera"});
        capture->setPose(true, position, rotation);
        cameras.emplace(index, std::move(capture));
    }
};

} // namespace pipeline_test
