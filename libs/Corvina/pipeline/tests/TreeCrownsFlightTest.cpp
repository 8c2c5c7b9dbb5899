// The tree crowns along the west edge of the caliterra flight (75 photos over a building site with a
// belt of trees), in the Accurate orthomosaic. The dense cloud thins out over the crowns; where the
// photos are projected through a surface that stands in plateaus and rings around its lone points,
// the mosaic draws the crowns as swirls and bull's-eyes: thin lines that run on for many pixels in
// one direction, which foliage seen from above does not have. Their share of the crowns' pixels is
// the figure: pixels whose structure tensor (over about 5 pixels) is strong and points one way.
// Reads $TILLORA_EXTRA_DATA/caliterra; skips without it.
#include "pipeline/Pipeline.h"

#include "PipelineHarness.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace corv::pipeline;

namespace {

struct LineShare {
    double share = 0.0;     // pixels on coherent lines, of the box's pixels with colour
    std::size_t pixels = 0; // the box's pixels with colour
};

// Over the box (map coordinates of the raster's frame: west, north, east, south) of an RGBA
// orthomosaic: the share of its pixels with colour, away from the edge of the colour, on long thin
// lines (coherence above 0.8 where the gradient's energy exceeds 4 grey levels squared).
LineShare coherentLineShare(GDALDataset& ortho, double west, double north, double east, double south)
{
    double g[6] = {};
    if (ortho.GetGeoTransform(g) != CE_None || g[1] <= 0.0 || g[5] >= 0.0 || g[2] != 0.0 || g[4] != 0.0)
        return {};
    const int W = ortho.GetRasterXSize(), H = ortho.GetRasterYSize();
    const int c0 = std::clamp(static_cast<int>(std::floor((west - g[0]) / g[1])), 0, W);
    const int c1 = std::clamp(static_cast<int>(std::ceil((east - g[0]) / g[1])), 0, W);
    const int r0 = std::clamp(static_cast<int>(std::floor((north - g[3]) / g[5])), 0, H);
    const int r1 = std::clamp(static_cast<int>(std::ceil((south - g[3]) / g[5])), 0, H);
    const int w = c1 - c0, h = r1 - r0;
    if (w <= 0 || h <= 0) return {};
    std::printf("box: columns %d-%d, rows %d-%d of %d x %d pixels of %.4f m from (%.2f, %.2f)\n", c0, c1, r0, r1, W,
                H, g[1], g[0], g[3]);
    cv::Mat grey(h, w, CV_32F, cv::Scalar(0)), band(h, w, CV_8U), alpha(h, w, CV_8U, cv::Scalar(255));
    for (int b = 1; b <= 3; ++b) {
        if (ortho.GetRasterBand(b)->RasterIO(GF_Read, c0, r0, w, h, band.data, w, h, GDT_Byte, 0, 0) != CE_None)
            return {};
        cv::Mat asFloat;
        band.convertTo(asFloat, CV_32F, 1.0 / 3.0);
        grey += asFloat;
    }
    if (ortho.GetRasterCount() >= 4 &&
        ortho.GetRasterBand(4)->RasterIO(GF_Read, c0, r0, w, h, alpha.data, w, h, GDT_Byte, 0, 0) != CE_None)
        return {};
    cv::Mat gx, gy;
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3, 1.0 / 8.0);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3, 1.0 / 8.0);
    cv::Mat jxx, jyy, jxy;
    cv::GaussianBlur(gx.mul(gx), jxx, cv::Size(0, 0), 2.0);
    cv::GaussianBlur(gy.mul(gy), jyy, cv::Size(0, 0), 2.0);
    cv::GaussianBlur(gx.mul(gy), jxy, cv::Size(0, 0), 2.0);
    cv::Mat valid;
    cv::erode(alpha > 0, valid, cv::Mat::ones(9, 9, CV_8U));
    std::size_t inside = 0, lines = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            if (!valid.at<std::uint8_t>(r, c)) continue;
            ++inside;
            const float xx = jxx.at<float>(r, c), yy = jyy.at<float>(r, c), xy = jxy.at<float>(r, c);
            const float trace = xx + yy;
            if (trace <= 4.0f) continue;
            const float spread = std::sqrt((xx - yy) * (xx - yy) + 4.0f * xy * xy);
            lines += spread / trace > 0.8f;
        }
    if (inside == 0) return {};
    return {static_cast<double>(lines) / static_cast<double>(inside), inside};
}

class TreeCrownsFlight : public tillora::testing::TempDirTest {};

} // namespace

TEST_F(TreeCrownsFlight, CrownsAlongTheWestEdgeAreDrawnWithoutSwirls)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "caliterra");
    const auto photos = tillora::testing::filesWithExtension(folder, ".jpg");
    ASSERT_EQ(photos.size(), 75u);
    auto pipeline = pipeline_test::makeFolderPipeline(tempDir.path(), WorkflowType::Accurate, photos);
    // As the program's processing worker configures a run with the command line's defaults, in a
    // window or without one: no occlusion test against the surface model, the holes such a test
    // would leave filled, the first overview made with the map. With the occlusion test on, the
    // photos that see the crowns from the side lose them at every step of the surface, others
    // take their place, and the box reads 0.7 points more swirls than the user's map has.
    auto settings = pipeline->settings();
    settings.enableOcclusion = false;
    settings.fillOcclusionHoles = true;
    settings.precreateOvr1 = true;
    pipeline->updateSettings(settings);
    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(*pipeline, cancel);
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(pipeline->outputPaths()[0].c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ortho);
    // The belt of crowns west of the fence: 12 m x 50 m of map (WGS 84 / UTM zone 14N), held by
    // the orthomosaic's geotransform, so that it covers the same crowns whatever extent and pixel
    // size a run gives the map (the runs place the flight within centimetres of each other: the
    // map's corner at 587536.49, 3338214.67). Through the opened, closed and low-passed surface
    // this run reads 4.5 % of the box's pixels on such lines (the program's own run, on all the
    // processors, 4.4 %, its map framed a few pixels differently); through the surface model as
    // written 5.6 %; the fast workflow's mosaic over its ground mesh has 1.8 %.
    // The box holds about 0.7 million pixels with colour: a hole in the crowns fails the count.
    const LineShare crowns = coherentLineShare(*ortho, 587562.0, 3338150.0, 587574.0, 3338100.0);
    std::printf("caliterra accurate: %.2f %% of %zu crown pixels on coherent lines\n", 100.0 * crowns.share,
                crowns.pixels);
    ASSERT_GT(crowns.pixels, 550000u);
    EXPECT_LT(crowns.share, 0.050);
}
