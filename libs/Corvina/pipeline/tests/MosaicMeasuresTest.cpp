// The seam and pattern measures of the real-data mosaic tests on mosaics made here: an 8 x 6 block
// of photos over a textured ground, each mosaic pixel from the photo whose centre is nearest, with
// and without the faults the measures are to see (a vignetting falloff, exposures that differ from
// photo to photo).
#include "MosaicMeasures.h"

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

using namespace pipeline_test;

namespace {

constexpr int kPhotoWidth = 200, kPhotoHeight = 150;

struct Faults {
    const char* name;
    double vignetting = 0.0;  // gain 1 - vignetting x r^2, r = 1 at the frame's corners
    double exposureSpread = 0.0;
    bool seamsVisible = false;
    bool patternVisible = false;
};

struct SyntheticMosaic {
    std::unique_ptr<GDALDataset> dataset;
    std::vector<PhotoInMosaic> photos;
    std::vector<Eigen::Vector2d> sites;
};

// Photos 200 x 150 pixels on an 8 x 6 grid 150 x 110 mosaic pixels apart (overlaps of 25 %), their
// frames mapped 1:1 into a 1280 x 760 mosaic.
SyntheticMosaic makeMosaic(const Faults& faults)
{
    GDALAllRegister();
    SyntheticMosaic m;
    const int W = 1280, H = 760;
    m.dataset.reset(GetGDALDriverManager()->GetDriverByName("MEM")->Create("", W, H, 4, GDT_Byte, nullptr));
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 6.0f);
    std::uniform_real_distribution<double> exposure(1.0 - faults.exposureSpread, 1.0 + faults.exposureSpread);
    std::vector<double> exposures;
    // Patches of brighter and darker ground a few pixels across.
    cv::Mat patches(H, W, CV_32F);
    cv::randn(patches, 0.0, 1.0);
    cv::GaussianBlur(patches, patches, cv::Size(), 4.0);
    cv::Scalar mean, deviation;
    cv::meanStdDev(patches, mean, deviation);
    patches = patches / deviation[0];
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 8; ++i) {
            PhotoInMosaic photo;
            photo.width = kPhotoWidth;
            photo.height = kPhotoHeight;
            photo.toMosaic << 1, 0, 40 + 150 * i, 0, 1, 30 + 110 * j, 0, 0, 1;
            m.photos.push_back(photo);
            m.sites.push_back(seamSite(photo, SeamSites::PhotoCentre, 500.0));
            exposures.push_back(exposure(random));
        }
    std::vector<std::uint8_t> rgb[3], alpha(std::size_t(W) * H, 0);
    for (auto& band : rgb) band.assign(std::size_t(W) * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < m.sites.size(); ++k)
                if ((m.sites[k] - Eigen::Vector2d(x + 0.5, y + 0.5)).norm() <
                    (m.sites[nearest] - Eigen::Vector2d(x + 0.5, y + 0.5)).norm())
                    nearest = k;
            const Eigen::Vector3d p = m.photos[nearest].toMosaic.inverse() * Eigen::Vector3d(x + 0.5, y + 0.5, 1);
            const double u = p.x() / kPhotoWidth - 0.5, v = p.y() / kPhotoHeight - 0.5;
            if (std::abs(u) >= 0.5 || std::abs(v) >= 0.5) continue;
            const double ground = 120.0 * (1.0 + 0.04 * patches.at<float>(y, x));
            double gain = exposures[nearest] * (1.0 - faults.vignetting * 2.0 * (u * u + v * v));
            const std::size_t at = std::size_t(y) * W + x;
            for (int b = 0; b < 3; ++b)
                rgb[b][at] = static_cast<std::uint8_t>(std::clamp(ground * gain + noise(random), 1.0, 255.0));
            alpha[at] = 255;
        }
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(m.dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, W, H, b < 3 ? rgb[b].data() : alpha.data(),
                                                             W, H, GDT_Byte, 0, 0),
                  CE_None);
    return m;
}

} // namespace

TEST(MosaicMeasures, SeeSeamsAndPhotoPatternsOnlyWhereTheMosaicHasThem)
{
    const Faults table[] = {
        {"ground alone", 0.0, 0.0, false, false},
        {"vignetting", 0.25, 0.0, false, true},
        {"exposures differing by up to 8 %", 0.0, 0.08, true, false},
        {"vignetting and exposures", 0.25, 0.08, true, true},
    };
    for (const Faults& faults : table) {
        SCOPED_TRACE(faults.name);
        const auto mosaic = makeMosaic(faults);
        const MosaicMeasures measures = measureMosaic(*mosaic.dataset, mosaic.photos, mosaic.sites, 1);
        std::printf("%s: seam step %.2f %% against %.2f %% within (ratio %.2f, %zu seams), pattern %.2f %% (over the frame "
                    "%.2f %%)\n",
                    faults.name, measures.seamStep, measures.withinStep, measures.seamRatio(), measures.seams,
                    measures.pattern, measures.framePattern);
        // 8 x 6 photos meet along 5 x 8 + 7 x 6 seams.
        EXPECT_GE(measures.seams, 70u);
        if (faults.seamsVisible)
            EXPECT_GT(measures.seamRatio(), 1.8);
        else
            EXPECT_LT(measures.seamRatio(), 1.4);
        if (faults.patternVisible)
            EXPECT_GT(measures.pattern, 2.0);
        else
            EXPECT_LT(measures.pattern, 0.5);
    }
}

// The point beneath a camera tilted 10 degrees, found from the homography its photo makes with the
// ground plane.
TEST(MosaicMeasures, SiteBeneathATiltedCameraIsWhereItsCentreDropsOntoTheGround)
{
    const double focal = 500.0;
    Eigen::Matrix3d K;
    K << focal, 0, kPhotoWidth / 2.0, 0, focal, kPhotoHeight / 2.0, 0, 0, 1;
    // Looking down (camera z along -Z of the ground, y up in the mosaic), turned 10 degrees about x.
    const Eigen::Matrix3d down = Eigen::Vector3d(1, -1, -1).asDiagonal();
    const Eigen::Matrix3d R = Eigen::AngleAxisd(10.0 * M_PI / 180.0, Eigen::Vector3d::UnitX()).toRotationMatrix() * down;
    const Eigen::Vector3d C(520.0, -380.0, 600.0);  // ground frame: mosaic (520, 380), 600 pixels up
    const Eigen::Vector3d t = -R * C;
    Eigen::Matrix3d groundToPhoto;
    groundToPhoto << R.col(0), R.col(1), t;
    PhotoInMosaic photo;
    photo.width = kPhotoWidth;
    photo.height = kPhotoHeight;
    photo.toMosaic = (K * groundToPhoto * Eigen::Vector3d(1, -1, 1).asDiagonal()).inverse();
    const Eigen::Vector2d beneath = seamSite(photo, SeamSites::BeneathCamera, focal);
    EXPECT_NEAR(beneath.x(), 520.0, 1e-6);
    EXPECT_NEAR(beneath.y(), 380.0, 1e-6);
    // The frame's centre lies 600 x tan(10 degrees) = 106 pixels away from it.
    const Eigen::Vector2d centre = seamSite(photo, SeamSites::PhotoCentre, focal);
    EXPECT_NEAR((centre - beneath).norm(), 600.0 * std::tan(10.0 * M_PI / 180.0), 1.0);
}
