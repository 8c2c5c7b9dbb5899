// The multispectral captures of micasense_rededge through the graph builder's radiometric
// bookkeeping and the band layers of the independent rig alignment. Facts from the data README
// (exiftool).
#include "GraphBuilderImplTestAccess.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/IndependentRigAlignment.h"
#include "pipeline/RigAlignment.h"

#include "RealDataFiles.h"

#include "image/BandType.h"
#include "image/PixelType.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace corv::pipeline;
using corv::image::BandType;

namespace {

using pipeline_test::shippedDatabases;

std::vector<std::string> tiffsOf(const std::filesystem::path& folder) { return pipeline_test::filesOf(folder, ".tif"); }

struct BandFact {
    BandType type;
    std::int32_t wavelength;
    std::int32_t fwhm;
};
// IMG_000N_1 ... _5 (exiftool BandName, CentralWavelength, WavelengthFWHM): not in wavelength order.
const BandFact kBands[5] = {{BandType::Blue, 475, 20},
                            {BandType::Green, 560, 20},
                            {BandType::Red, 668, 10},
                            {BandType::Nir, 840, 40},
                            {BandType::RedEdge, 717, 10}};

TEST(RigRealData, RedEdgeRigCamerasAreDescribedForStitchingAndScannedForTargets)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const auto images = tiffsOf(folder);
    ASSERT_EQ(images.size(), 10u);
    GraphBuilderImpl builder(8ull << 20, 2, {}, 8, shippedDatabases());
    builder.addImagePaths(images);
    std::uint64_t rigId = 0;
    {
        std::lock_guard lock(builder.builderMutex());
        ASSERT_EQ(GraphBuilderImplTestAccess::pendingCaptures(builder).size(), 2u);
        rigId = GraphBuilderImplTestAccess::pendingCaptures(builder)[0].rigId;
        const auto& infos = builder.model().imageInfos;
        ASSERT_EQ(infos.size(), 5u);
        for (std::uint64_t c = 0; c < 5; ++c) {
            const auto& info = infos.at({rigId, c});
            ASSERT_EQ(info.bands.size(), 1u);
            EXPECT_EQ(corv::image::bandTypeName(info.bands[0].type), corv::image::bandTypeName(kBands[c].type));
            EXPECT_EQ(info.bands[0].centralWavelength, kBands[c].wavelength);
            EXPECT_EQ(info.bands[0].wavelengthFwhm, kBands[c].fwhm);
            EXPECT_EQ(info.serialNumber, std::optional<std::string>("1777777"));
            EXPECT_EQ(info.pixelType, corv::image::UInt16);
            // The range maps onto [0, 1].
            EXPECT_NEAR(info.rangeMinimum * info.normalization + info.offset, 0.0, 1e-9);
            EXPECT_NEAR(info.rangeMaximum * info.normalization + info.offset, 1.0, 1e-6);
            EXPECT_GT(info.normalization, 0.0);
        }
        // Two captures, at most five: both scanned, every corrected image examined once.
        const auto& results = GraphBuilderImplTestAccess::targetResults(builder);
        ASSERT_EQ(results.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            ASSERT_EQ(results[k].size(), 5u);
            for (std::size_t c = 0; c < 5; ++c) {
                EXPECT_EQ(results[k][c].imagePath, images[5 * k + c]);
                // The panel capture shows the maker's panel in every band; without its reflectance
                // factors the detection is not usable. The flight capture shows none.
                const auto* failure = std::get_if<kwarel::radiometry::optical::TargetFailure>(&results[k][c].targetResult);
                ASSERT_TRUE(failure) << results[k][c].imagePath;
                EXPECT_EQ(failure->reason,
                          k == 0 ? kwarel::radiometry::optical::ReflectanceTargetFailureReason::UnknownReflectanceFactors
                                 : kwarel::radiometry::optical::ReflectanceTargetFailureReason::NoTargetDetected)
                    << results[k][c].imagePath;
            }
        }
        EXPECT_EQ(GraphBuilderImplTestAccess::cameraTable(builder).size(), 5u);
    }
    // Images of a panel are kept out of calibration, whether its factors are known or not.
    const auto panelImages = builder.reflectanceTargetImages();
    EXPECT_EQ(panelImages, std::vector<std::string>(images.begin(), images.begin() + 5));
    // A new scan of the same paths keeps the records (no second detection).
    std::vector<std::size_t> outcomes;
    {
        std::lock_guard lock(builder.builderMutex());
        for (const auto& list : GraphBuilderImplTestAccess::targetResults(builder))
            for (const auto& record : list) outcomes.push_back(record.targetResult.index());
    }
    builder.removeImagePaths({});
    {
        std::lock_guard lock(builder.builderMutex());
        std::vector<std::size_t> again;
        for (const auto& list : GraphBuilderImplTestAccess::targetResults(builder))
            for (const auto& record : list) again.push_back(record.targetResult.index());
        EXPECT_EQ(again, outcomes);
    }
    // Committing keeps the targets found per rig camera (the panel capture's, when detected).
    builder.buildNodesOnly(false);
    std::lock_guard lock(builder.builderMutex());
    // Every node carries its sensor: the rig's reference camera, whose layer the features come from.
    auto& rig = builder.model().rigs().at(rigId);
    ASSERT_EQ(builder.model().graph.nodeCount(), 2u);
    for (const auto& node : builder.model().graph.nodes()) {
        EXPECT_EQ(node.sensorId, rig.cameras().at(rig.referenceCameraIndex()).hash);
        EXPECT_EQ(nodeCameraId(node), node.sensorId);
    }
    for (const auto& [camera, target] : builder.model().reflectanceTargets) {
        EXPECT_EQ(camera.rigId, rigId);
        EXPECT_NE(target.imagePath.find("IMG_0000_"), std::string::npos);
    }
}

TEST(RigRealData, WeatherChangesTheRedEdgeCorrectionTypes)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    GraphBuilder builder(8ull << 20, 2, {}, 8, shippedDatabases());
    builder.addImagePaths(tiffsOf(folder), {});
    using kwarel::radiometry::optical::CorrectionType;
    const auto types = [&] {
        std::lock_guard lock(builder.engine().builderMutex());
        std::set<CorrectionType> set;
        for (const auto& [camera, type] : builder.model().correctionTypes) set.insert(type);
        return set;
    };
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithAnglePoseFromIMU});
    // One type for all five band cameras: the dataset report lists no disagreeing type.
    const auto report = builder.datasetReport();
    EXPECT_TRUE(report.correctionTypeCompatibility.empty());
    // Unknown weather: no sky-sensor correction that needs the sun's direction.
    builder.setCorrectionType(static_cast<std::int32_t>(corv::stitching::WeatherCondition::Unknown));
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithoutAngle});
    builder.setCorrectionType(static_cast<std::int32_t>(corv::stitching::WeatherCondition::Sunny));
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithAnglePoseFromIMU});
}

} // namespace

namespace {

// OpenCV's SIFT homography between two raw band images (pixels of `from` to pixels of `to`).
cv::Mat siftHomography(const std::string& from, const std::string& to)
{
    const auto load = [](const std::string& path) {
        cv::Mat raw = cv::imread(path, cv::IMREAD_UNCHANGED), gray;
        cv::normalize(raw, gray, 0, 255, cv::NORM_MINMAX, CV_8U);
        return gray;
    };
    const cv::Mat a = load(from), b = load(to);
    auto sift = cv::SIFT::create(4000);
    std::vector<cv::KeyPoint> ka, kb;
    cv::Mat da, db;
    sift->detectAndCompute(a, cv::noArray(), ka, da);
    sift->detectAndCompute(b, cv::noArray(), kb, db);
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_L2).knnMatch(da, db, knn, 2);
    std::vector<cv::Point2f> pa, pb;
    for (const auto& m : knn)
        if (m.size() == 2 && m[0].distance <= 0.75f * m[1].distance) {
            pa.push_back(ka[m[0].queryIdx].pt);
            pb.push_back(kb[m[0].trainIdx].pt);
        }
    if (pa.size() < 4) return {};
    return cv::findHomography(pa, pb, cv::RANSAC, 3.0);
}

// The flight capture's band layers: keypoints of every band in the reference band's pinhole image
// and the matches across bands, which one homography must explain (the bands see the orchard from
// centimetres apart, a hundred metres up). OpenCV's RANSAC homography fit is the judge.
TEST(RigRealData, RedEdgeBandLayersMatchAcrossBands)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    std::vector<std::string> flight;
    for (const auto& path : tiffsOf(folder))
        if (path.find("IMG_0001_") != std::string::npos) flight.push_back(path);
    ASSERT_EQ(flight.size(), 5u);
    GraphBuilderImpl builder(8ull << 20, 2, {}, 8, shippedDatabases());
    builder.addImagePaths(flight);
    builder.build([](ProcessChunkStatus) { return true; }, false);
    auto& model = builder.model();
    ASSERT_EQ(model.graph.nodeCount(), 1u);
    ASSERT_TRUE(model.graph.node(0).enabled);
    ASSERT_GT(model.graph.node(0).features.size(), 1000u);

    const RigLayers layers = collectRigLayers(model.rigs(), model.geolocatedCameras, model.graph, {});
    ASSERT_TRUE(layers.valid);
    EXPECT_EQ(layers.bandKinds.at(layers.referenceIndex), BandType::Nir); // the preferred band
    EXPECT_EQ(layers.targetLayers.size(), 4u);
    corv::bundle::MultiLayerGraph layered(layers.referenceIndex, model.graph, layers.targetLayers);
    corv::utils::StopwatchCollection laps("test", false);
    IndependentRigAlignmentSettings settings;
    MultiLayerGraphInitializer initializer(settings, layers.referenceCameraIds, layered, model.graph, laps, 2);
    initializer.run({}, model.geolocatedCameras);

    const auto pixels = [](const corv::graph::NodePayload& node, std::uint64_t k) {
        return cv::Point2f(node.features.at(k).x, node.features.at(k).y);
    };
    for (const std::uint64_t t : layers.targetLayers) {
        const auto& band = layered.layerGraphs[t]->node(0);
        EXPECT_TRUE(band.enabled);
        EXPECT_GT(band.features.size(), 1000u);
        const auto& pairs = layered.captures[0].matchesBetween(layers.referenceIndex, t);
        ASSERT_GE(pairs.size(), 20u) << "band " << t;
        EXPECT_LE(pairs.size(), 100u);
        std::vector<cv::Point2f> a, b;
        for (const auto& [i, j] : pairs) {
            a.push_back(pixels(model.graph.node(0), i));
            b.push_back(pixels(band, j));
        }
        std::vector<unsigned char> inliers;
        const cv::Mat h = cv::findHomography(a, b, cv::RANSAC, 3.0, inliers);
        ASSERT_FALSE(h.empty());
        const double share = double(std::count(inliers.begin(), inliers.end(), 1)) / double(inliers.size());
        // Where the homography takes the image centre: the bands' offset from the reference band.
        std::vector<cv::Point2f> centre{{640.0f, 480.0f}}, moved;
        cv::perspectiveTransform(centre, moved, h);
        std::cout << "band " << t << ": " << pairs.size() << " cross pairs, " << share * 100
                  << " % homography inliers, centre moves by " << moved[0] - centre[0] << std::endl;
        // Across spectra fewer descriptors agree (red and blue see vegetation dark where the
        // near-infrared sees it bright), but every band keeps a consistent core.
        EXPECT_GE(std::count(inliers.begin(), inliers.end(), 1), 25) << "band " << t;
        if (layers.bandKinds.at(t) == BandType::RedEdge) { EXPECT_GT(share, 0.9); }
        // OpenCV on its own: SIFT on the two raw band images, ratio test, RANSAC homography. Its
        // raw correspondence of the centre, taken through each band's lens into the reference
        // pinhole image, against where our layers' homography takes the centre.
        const cv::Mat peer = siftHomography(flight[layers.referenceIndex], flight[t]);
        ASSERT_FALSE(peer.empty());
        std::vector<cv::Point2f> rawCentre{{640.0f, 480.0f}}, rawMoved;
        cv::perspectiveTransform(rawCentre, rawMoved, peer);
        const auto& capture = *model.geolocatedCameras.at(0);
        const auto& node = model.graph.node(0);
        const auto ideal = [&](std::uint64_t layer, const cv::Point2f& p) {
            const auto& lens = capture.cameras().at(layer);
            const auto q = toIdealPinhole(lens.kind, lens.internals, Eigen::Matrix3d::Identity(), node.focalLength,
                                          node.principalPoint.cast<double>(), Eigen::Vector2d(p.x, p.y));
            return q ? cv::Point2f(float(q->x()), float(q->y())) : cv::Point2f(-1e6f, -1e6f);
        };
        std::vector<cv::Point2f> from{ideal(layers.referenceIndex, rawCentre[0])}, ours;
        cv::perspectiveTransform(from, ours, h);
        const cv::Point2f expected = ideal(t, rawMoved[0]);
        std::cout << "  at the centre: ours " << ours[0] << ", OpenCV's " << expected << std::endl;
        EXPECT_LT(cv::norm(ours[0] - expected), 2.0) << "band " << t;
    }
}

} // namespace
