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

// Over the box (fractions of the raster's columns and rows) of an RGBA orthomosaic: the share of
// its pixels with colour, away from the edge of the colour, on long thin lines (coherence above
// 0.8 where the gradient's energy exceeds 4 grey levels squared).
LineShare coherentLineShare(GDALDataset& ortho, double col0, double row0, double col1, double row1)
{
    const int W = ortho.GetRasterXSize(), H = ortho.GetRasterYSize();
    const int c0 = static_cast<int>(col0 * W), c1 = static_cast<int>(col1 * W);
    const int r0 = static_cast<int>(row0 * H), r1 = static_cast<int>(row1 * H);
    const int w = c1 - c0, h = r1 - r0;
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
    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(*pipeline, cancel);
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(pipeline->outputPaths()[0].c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ortho);
    // The belt of crowns west of the fence, a tenth to a fifth of the map's width in, a third to a
    // half of its height down (about 25 m x 35 m). In the program's own runs of the flight (the
    // headless import) the box holds the same ground from run to run: projected through the surface
    // model as written the swirls put 4.5 % of its pixels on such lines (3.5 % without the
    // occlusion test), through the opened, closed and low-passed surface 2.7 %; the fast
    // workflow's mosaic over its ground mesh has 1.9 %. The runs of this harness place the map a
    // little differently each time, so the box does not always hold the same ground (2.5 % and
    // 2.7 % of 0.64 and 0.71 million pixels before and after): the bound only catches the swirls
    // at their full strength.
    const LineShare crowns = coherentLineShare(*ortho, 0.107, 0.344, 0.2275, 0.523);
    std::printf("caliterra accurate: %.2f %% of %zu crown pixels on coherent lines\n", 100.0 * crowns.share,
                crowns.pixels);
    ASSERT_GT(crowns.pixels, 100000u);
    EXPECT_LT(crowns.share, 0.035);
}
