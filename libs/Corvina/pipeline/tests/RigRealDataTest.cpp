// The multispectral captures of micasense_rededge through the graph builder's radiometric
// bookkeeping and the band layers of the independent rig alignment. Facts from the data README
// (exiftool).
#include "pipeline/GraphBuilder.h"
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/IndependentRigAlignment.h"
#include "pipeline/RigAlignment.h"

#include "image/PixelType.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <filesystem>

using namespace corv::pipeline;
using corv::image::BandType;

namespace {

corv::utils::CameraDatabasePaths shippedDatabases()
{
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    return {share + "/kwarelCameraModelsDB.json", share + "/kwarelLegacyInternalsDB.json", ""};
}

std::vector<std::string> tiffsOf(const std::filesystem::path& folder)
{
    std::vector<std::string> images;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tif") images.push_back(entry.path().string());
    std::sort(images.begin(), images.end());
    return images;
}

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
        std::lock_guard lock(builder.mutex());
        ASSERT_EQ(builder.pendingCaptures().size(), 2u);
        rigId = builder.pendingCaptures()[0].rigId;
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
        const auto& results = builder.targetResults();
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
        EXPECT_EQ(builder.cameraTable().size(), 5u);
    }
    // Images of a panel are kept out of calibration, whether its factors are known or not.
    const auto panelImages = builder.reflectanceTargetImages();
    EXPECT_EQ(panelImages, std::vector<std::string>(images.begin(), images.begin() + 5));
    // A new scan of the same paths keeps the records (no second detection).
    std::vector<std::size_t> outcomes;
    {
        std::lock_guard lock(builder.mutex());
        for (const auto& list : builder.targetResults())
            for (const auto& record : list) outcomes.push_back(record.targetResult.index());
    }
    builder.removeImagePaths({});
    {
        std::lock_guard lock(builder.mutex());
        std::vector<std::size_t> again;
        for (const auto& list : builder.targetResults())
            for (const auto& record : list) again.push_back(record.targetResult.index());
        EXPECT_EQ(again, outcomes);
    }
    // Committing keeps the targets found per rig camera (the panel capture's, when detected).
    builder.buildNodesOnly(false);
    std::lock_guard lock(builder.mutex());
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
        std::lock_guard lock(builder.engine().mutex());
        std::set<CorrectionType> set;
        for (const auto& [camera, type] : builder.model().correctionTypes) set.insert(type);
        return set;
    };
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithAnglePoseFromIMU});
    // Unknown weather: no sky-sensor correction that needs the sun's direction.
    builder.setCorrectionType(static_cast<std::int32_t>(corv::stitching::WeatherCondition::Unknown));
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithoutAngle});
    builder.setCorrectionType(static_cast<std::int32_t>(corv::stitching::WeatherCondition::Sunny));
    EXPECT_EQ(types(), std::set<CorrectionType>{CorrectionType::SkySensorWithAnglePoseFromIMU});
}

} // namespace
