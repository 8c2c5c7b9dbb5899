#include "GraphBuilderImplTestAccess.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/GraphBuilderImpl.h"

#include "RealDataFiles.h"

#include "srs/ProjEnvironment.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

using namespace corv::pipeline;

namespace {

using pipeline_test::shippedDatabases;

std::vector<std::string> photosOf(const std::string& folder) { return pipeline_test::filesOf(folder, ".JPG"); }

} // namespace

TEST(GraphBuilderRealData, BrightonBeachPassGivesNodesAndHomographyEdges)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    ASSERT_EQ(photos.size(), 18u);
    GraphBuilderImpl builder(8ull << 20, 4, {}, 8, shippedDatabases());
    builder.addImagePaths(photos);
    {
        std::lock_guard lock(builder.builderMutex());
        EXPECT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder).size(), 18u);
        EXPECT_TRUE(GraphBuilderImplTestAccess::unsupportedCaptures(builder).empty());
    }
    std::vector<ProcessChunkStatus> statuses;
    builder.build([&](ProcessChunkStatus status) { statuses.push_back(status); return true; }, true);
    // Chunks of four captures: 4, 4, 4, 4, 2.
    EXPECT_EQ(statuses, std::vector<ProcessChunkStatus>(5, ProcessChunkStatus::ChunkAdded));
    const auto& model = builder.model();
    ASSERT_EQ(model.graph.nodeCount(), 18u);
    EXPECT_EQ(builder.progress(), 1.0f);
    for (const auto& node : model.graph.nodes()) {
        EXPECT_TRUE(node.enabled);
        EXPECT_GT(node.features.size(), 1000u);
    }
    // The mean of the 18 positions (python3-gdal) and DJI_0019 as cs2cs EPSG:4326 -> 32615 gives it.
    EXPECT_NEAR(model.center.x(), 576705.106, 2e-3);
    EXPECT_NEAR(model.center.y(), 5188170.605, 2e-3);
    EXPECT_NEAR(model.center.z(), 198.553, 2e-3);
    const Eigen::Vector3d dji0019 = model.graph.node(1).position + model.center;
    EXPECT_NEAR(dji0019.x(), 576673.09, 0.01);
    EXPECT_NEAR(dji0019.y(), 5188173.97, 0.01);
    EXPECT_EQ(model.geolocatedCameras.size(), 18u);
    EXPECT_EQ(model.newNodes.size(), 18u);
    EXPECT_EQ(model.sensorInfoByImage.size(), 18u);
    EXPECT_EQ(model.correctionTypes.size(), 1u);  // the one camera of the one rig
    EXPECT_TRUE(model.thermalCalibrationFiles.empty());

    // Three flight lines of six photos: edges with inliers within each line and between them.
    const auto line = [](std::uint64_t node) { return node / 6; };
    std::set<std::pair<std::uint64_t, std::uint64_t>> linked;
    for (const auto& edge : model.graph.edges()) {
        EXPECT_LT(edge.first, edge.second);
        EXPECT_GE(edge.matches.size(), 10u);
        if (edge.measurements.size() >= 20)
            linked.insert({line(edge.first), line(edge.second)});
    }
    for (const auto& pair : {std::pair<std::uint64_t, std::uint64_t>{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}})
        EXPECT_TRUE(linked.count(pair)) << pair.first << "-" << pair.second;

    // Each edge beside OpenCV's PROSAC homography on the same matches, and the stored homography
    // maps the first node's inliers onto the second's.
    for (const auto& edge : model.graph.edges()) {
        const auto& a = model.graph.node(edge.first);
        const auto& b = model.graph.node(edge.second);
        std::vector<cv::Point2f> from, to;
        double scale = 0.0;
        for (const auto& [i, j] : edge.matches) {
            from.emplace_back(a.features[i].x, a.features[i].y);
            to.emplace_back(b.features[j].x, b.features[j].y);
            scale += a.features[i].scale + b.features[j].scale;
        }
        const double threshold = 3.0 * scale / (2.0 * edge.matches.size());
        cv::Mat mask;
        cv::findHomography(from, to, cv::USAC_PROSAC, threshold, mask);
        const int opencv = mask.empty() ? 0 : cv::countNonZero(mask);
        const auto ours = static_cast<int>(edge.measurements.size());
        // Rough agreement: the fits differ in error measure (symmetric transfer against one-way
        // reprojection) and in their sampling.
        if (opencv >= 30) {
            EXPECT_GE(ours, opencv / 2) << edge.first << "-" << edge.second;
        }
        if (ours == 0) {
            EXPECT_LT(opencv, 20) << edge.first << "-" << edge.second;
        }
        EXPECT_LE(ours, opencv + opencv / 10 + 5) << edge.first << "-" << edge.second;
        std::vector<double> errors;
        for (const auto& [i, j] : edge.measurements) {
            const Eigen::Vector3d p((a.features[i].x - a.principalPoint.x()) / a.focalLength,
                                    (a.features[i].y - a.principalPoint.y()) / a.focalLength, 1.0);
            const Eigen::Vector3d q = edge.homography * p;
            const Eigen::Vector2d pixel = q.hnormalized() * b.focalLength + b.principalPoint.cast<double>();
            errors.push_back((pixel - Eigen::Vector2d(b.features[j].x, b.features[j].y)).norm());
        }
        if (!errors.empty()) {
            std::nth_element(errors.begin(), errors.begin() + errors.size() / 2, errors.end());
            EXPECT_LT(errors[errors.size() / 2], threshold / 2) << edge.first << "-" << edge.second;
        }
    }
}

// Two passes: the first flight line alone, starting under a memory limit of 0, then the rest. The centre
// stays where the first pass put it, and the new nodes are matched against the old ones.
TEST(GraphBuilderRealData, SecondPassGrowsTheGraphAroundTheFirstCentre)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    ASSERT_EQ(photos.size(), 18u);
    GraphBuilderImpl builder(0, 3, {}, 8, shippedDatabases());
    std::vector<std::pair<std::uint64_t, std::int64_t>> previews;
    builder.setImagesLoadedCallback([&](std::uint64_t, const corv::image::ImageBase* image, const Eigen::Vector3d& gps) {
        ASSERT_NE(image, nullptr);
        EXPECT_NEAR(gps.x(), 46.84, 0.01);  // latitude
        previews.emplace_back(image->cols(), image->rows());
    });
    builder.addImagePaths({photos.begin(), photos.begin() + 6});
    int chunks = 0;
    builder.build([&](ProcessChunkStatus) { return ++chunks, true; }, true);
    const auto& model = builder.model();
    ASSERT_EQ(model.graph.nodeCount(), 6u);
    const Eigen::Vector3d centre = model.center;
    EXPECT_NEAR(centre.z(), 198.5, 0.5);
    // The first chunk ran under the limit of 0: its images were released as soon as they were
    // added (the cameras and previews stay). Then the limit follows the available memory.
    // (On a machine short of memory the later ones go too.)
    std::uint64_t held = 0;
    std::deque<std::uint64_t> loaded;
    for (const auto& [node, camera] : model.geolocatedCameras) {
        if (node < 3) {
            EXPECT_TRUE(camera->images().empty()) << node;
        }
        if (!camera->images().empty()) {
            held += camera->memoryKiB();
            loaded.push_back(node);
        }
    }
    EXPECT_EQ(model.loadedOrder, loaded);
    EXPECT_EQ(model.loadedMemoryKb, held);
    ASSERT_EQ(previews.size(), 6u);
    EXPECT_EQ(previews.front().first, 200);  // thumbnails
    EXPECT_EQ(chunks, 2);

    builder.addImagePaths({photos.begin() + 6, photos.end()});
    EXPECT_TRUE(builder.hasPendingImages());
    builder.build([](ProcessChunkStatus) { return true; }, true);
    EXPECT_FALSE(builder.hasPendingImages());
    ASSERT_EQ(model.graph.nodeCount(), 18u);
    EXPECT_EQ(model.center, centre);
    EXPECT_EQ(builder.submittedCaptureCount(), 18u);
    EXPECT_EQ(builder.progress(), 1.0f);
    bool across = false;
    for (const auto& edge : model.graph.edges())
        across = across || (edge.first < 6 && edge.second >= 6 && edge.measurements.size() >= 20);
    EXPECT_TRUE(across);

    // Nothing new: the pass reports that it had no captures.
    std::vector<ProcessChunkStatus> statuses;
    builder.build([&](ProcessChunkStatus status) { return statuses.push_back(status), true; }, true);
    EXPECT_EQ(statuses, std::vector<ProcessChunkStatus>{ProcessChunkStatus::NoCaptures});
}

// Nodes only: captures are placed without pixels or features, and no edge is made.
TEST(GraphBuilderRealData, NodesOnlyPassReadsNoPixels)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    GraphBuilderImpl builder(8ull << 20, 4, {}, 8, shippedDatabases());
    builder.addImagePaths(photos);
    builder.buildNodesOnly(true);
    const auto& model = builder.model();
    ASSERT_EQ(model.graph.nodeCount(), photos.size());
    EXPECT_EQ(model.graph.edgeCount(), 0u);
    for (const auto& node : model.graph.nodes()) {
        EXPECT_TRUE(node.enabled);
        EXPECT_TRUE(node.features.empty());
        EXPECT_GT(node.focalLength, 0.0f);
    }
    EXPECT_EQ(model.geolocatedCameras.size(), photos.size());
    EXPECT_EQ(GraphBuilderImplTestAccess::currentFeatureThreshold(builder), 0.001f);
}

// Answering false to the first chunk stops the pass: later results are dropped, the first stays.
TEST(GraphBuilderRealData, CancelledPassKeepsTheFirstChunk)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    GraphBuilderImpl builder(8ull << 20, 3, {}, 8, shippedDatabases());
    builder.addImagePaths({photos.begin(), photos.begin() + 12});
    std::vector<ProcessChunkStatus> statuses;
    builder.build([&](ProcessChunkStatus status) { return statuses.push_back(status), false; }, true);
    EXPECT_EQ(statuses, std::vector<ProcessChunkStatus>{ProcessChunkStatus::ChunkAdded});
    const auto& model = builder.model();
    EXPECT_EQ(model.graph.nodeCount(), 12u);  // every committed capture has its node
    EXPECT_EQ(model.geolocatedCameras.size(), 3u);
    EXPECT_EQ(model.newNodes.size(), 3u);
    EXPECT_LT(builder.progress(), 1.0f);
}

// Files gone between creation and loading: the chunk fails, the pass goes on with the next one.
TEST(GraphBuilderRealData, ChunkWhoseFilesVanishedFails)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    const auto copies = std::filesystem::temp_directory_path() / "graph_builder_vanishing";
    std::filesystem::remove_all(copies);
    std::filesystem::create_directories(copies);
    std::vector<std::string> paths;
    for (int i = 6; i < 10; ++i) {
        paths.push_back((copies / std::filesystem::path(photos[i]).filename()).string());
        std::filesystem::copy_file(photos[i], paths.back());
    }
    GraphBuilderImpl builder(8ull << 20, 2, {}, 8, shippedDatabases());
    builder.addImagePaths(paths);
    std::filesystem::remove(paths[0]);
    std::filesystem::remove(paths[1]);
    std::vector<ProcessChunkStatus> statuses;
    builder.build([&](ProcessChunkStatus status) { return statuses.push_back(status), true; }, true);
    std::filesystem::remove_all(copies);
    EXPECT_EQ(statuses, (std::vector<ProcessChunkStatus>{ProcessChunkStatus::ChunkFailed, ProcessChunkStatus::ChunkAdded}));
    const auto& model = builder.model();
    ASSERT_EQ(model.graph.nodeCount(), 4u);
    EXPECT_FALSE(model.graph.node(0).enabled);
    EXPECT_TRUE(model.graph.node(2).enabled);
    EXPECT_EQ(model.geolocatedCameras.count(0), 0u);
    EXPECT_EQ(builder.progress(), 0.5f);
    EXPECT_EQ(model.graph.edgeCount(), 1u);  // the two that loaded are neighbours
}

// Paths removed before a pass never reach the graph, and capture indices are handed out again.
TEST(GraphBuilderRealData, RemovedPathsNeverBecomeNodes)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    GraphBuilderImpl builder(8ull << 20, 4, {}, 8, shippedDatabases());
    builder.addImagePaths({photos[0], photos[1], photos[2]});
    builder.removeImagePaths({photos[1]});
    {
        std::lock_guard lock(builder.builderMutex());
        ASSERT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder).size(), 2u);
        EXPECT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder)[0].index, 0u);
        EXPECT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder)[1].index, 1u);
    }
    builder.removeImagePaths({photos[0], photos[2]});
    EXPECT_FALSE(builder.hasPendingImages());
    builder.build([](ProcessChunkStatus) { return true; }, true);
    EXPECT_EQ(builder.model().nodeCount(), 0u);
    EXPECT_EQ(builder.submittedCaptureCount(), 0u);
}

// The extraction threshold is renewed once per batch of captures, batches spanning chunks.
TEST(GraphBuilderRealData, ThresholdRenewedPerBatchAcrossChunks)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    GraphBuilderImpl builder(8ull << 20, 3, {}, 3, shippedDatabases());
    builder.addImagePaths({photos.begin() + 6, photos.begin() + 14});
    std::ostringstream log;
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Info);
    corv::utils::setLogConsoleStream(&log);
    builder.build([](ProcessChunkStatus) { return true; }, true);
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);

    // Chunks of 3, 3 and 2 captures with batches of 3: renewed after the 3rd and the 6th.
    std::vector<int> divisors;
    int renewals = 0;
    std::istringstream lines(log.str());
    for (std::string line; std::getline(lines, line);) {
        if (const auto at = line.find("Divisor: "); at != std::string::npos)
            divisors.push_back(std::stoi(line.substr(at + 9)));
        renewals += line.find("Current feature extraction threshold is ") != std::string::npos;
    }
    std::sort(divisors.begin(), divisors.end());
    EXPECT_EQ(divisors, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(renewals, 2);
    EXPECT_NE(GraphBuilderImplTestAccess::currentFeatureThreshold(builder), 0.001f);
}

// In the accurate workflow the first capture of a rig chooses its feature layer; a later pass over
// the same, now aligned, rig goes on with that layer instead of failing.
TEST(GraphBuilderRealData, AccurateWorkflowSecondPassKeepsTheAlignedRigsLayer)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    GraphBuilderImpl builder(8ull << 20, 3, {}, 8, shippedDatabases());
    builder.setAccurateWorkflow(true);
    builder.addImagePaths({photos.begin() + 6, photos.begin() + 9});
    builder.buildNodesOnly(true);
    builder.addImagePaths({photos.begin() + 9, photos.begin() + 12});
    EXPECT_NO_THROW(builder.buildNodesOnly(true));
    EXPECT_EQ(builder.model().nodeCount(), 6u);
    auto& rigs = builder.model().rigManager.rigs();
    ASSERT_EQ(rigs.size(), 1u);
    EXPECT_EQ(rigs.begin()->second.featureLayer(), 0u);
}

// A five-camera rig: two captures of five images in one band configuration, with a correction
// type for each of the rig's cameras from the images' radiometric metadata.
TEST(GraphBuilderRealData, RedEdgeRigCapturesGetCorrectionTypesPerCamera)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const auto images = pipeline_test::filesOf(folder, ".tif");
    ASSERT_EQ(images.size(), 10u);
    GraphBuilderImpl builder(8ull << 20, 2, {}, 8, shippedDatabases());
    builder.addImagePaths(images);
    std::lock_guard lock(builder.builderMutex());
    ASSERT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder).size(), 2u);
    EXPECT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder)[0].images().size(), 5u);
    EXPECT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder)[0].bands.size(), 5u);
    EXPECT_EQ(builder.model().rigManager.rigs().size(), 1u);
    const auto& types = builder.model().correctionTypes;
    ASSERT_EQ(types.size(), 5u);
    const auto rigId = GraphBuilderImplTestAccess::pendingCaptures(builder)[0].rigId;
    // The sunshine sensor's irradiance with the IMU's orientation is in every image's metadata.
    for (std::uint64_t camera = 0; camera < 5; ++camera) {
        ASSERT_TRUE(types.count({rigId, camera}));
        EXPECT_EQ(types.at({rigId, camera}), kwarel::radiometry::optical::CorrectionType::SkySensorWithAnglePoseFromIMU);
    }
    EXPECT_EQ(builder.model().sensorInfoByImage.size(), 0u);  // filled when a pass commits
}

// What the import shows before processing: each photo's capture at its EXIF position (exiftool -n).
TEST(GraphBuilderRealData, BrightonBeachDatasetReportPlacesEveryCaptureAtItsExifPosition)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    ASSERT_EQ(photos.size(), 18u);
    GraphBuilder builder(8ull << 20, 4, {}, 8, shippedDatabases());
    builder.addImagePaths(photos, {});
    const DatasetReport report = builder.datasetReport();
    ASSERT_EQ(report.captures.size(), 18u);
    EXPECT_TRUE(report.capturesWithoutGps.empty());
    for (const auto& capture : report.captures) {
        ASSERT_EQ(capture.files.size(), 1u);
        EXPECT_TRUE(std::isfinite(capture.latitude) && std::isfinite(capture.longitude)) << capture.files.front();
        EXPECT_NEAR(capture.latitude, 46.8427, 0.001) << capture.files.front();
        EXPECT_NEAR(capture.longitude, -91.9946, 0.002) << capture.files.front();
    }
    const auto dji0019 = std::find_if(report.captures.begin(), report.captures.end(), [](const auto& capture) {
        return std::filesystem::path(capture.files.front()).filename() == "DJI_0019.JPG";
    });
    ASSERT_NE(dji0019, report.captures.end());
    EXPECT_NEAR(dji0019->latitude, 46.8426906666667, 1e-9);
    EXPECT_NEAR(dji0019->longitude, -91.9944272777778, 1e-9);
}

// A program that never pointed PROJ at its database cannot read the photos' GPS coordinate
// system: the report says so for each photo instead of only listing them as lacking GPS.
TEST(GraphBuilderRealData, UnreadableGpsCoordinateSystemIsReportedPerPhoto)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    const auto configured = kwarel::srs::projSearchPaths();
    kwarel::srs::setProjSearchPaths(std::vector<std::filesystem::path>{});
    GraphBuilder builder(8ull << 20, 4, {}, 8, shippedDatabases());
    builder.addImagePaths(photos, {});
    const DatasetReport report = builder.datasetReport();
    kwarel::srs::setProjSearchPaths(configured);
    ASSERT_EQ(report.captures.size(), 18u);
    EXPECT_EQ(report.capturesWithoutGps.size(), 18u);
    ASSERT_EQ(report.importWarnings.size(), 1u);
    const auto& warning = report.importWarnings.front();
    EXPECT_EQ(warning.kind, ImportWarningKind::InvalidExif);
    EXPECT_EQ(warning.files.size(), 18u);
    EXPECT_NE(warning.details.find("Invalid GPS CRS"), std::string::npos) << warning.details;
}
