// The adaptive extraction against the plain search it replaces, on every real photo set that
// uses these features: keypoints, descriptors, order and the next threshold byte for byte the same.

#include "PlainSearch.h"

#include "imageio/Io.h"
#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

using namespace corv::features;
using plain_search::expectSameAsPlainSearch;

TEST(AdaptiveExtraction, SameAsPlainSearchOnBrightonPhotos)
{
    // Each photo from the graph builder's first threshold, then all of them in flight order with
    // the threshold handed on, as a set of photos is extracted.
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const OpenCvThreadLimit threads(2); // other tests run beside
    kwarel::ioimage::initialize();
    const FeatureExtractionParameters p;
    float chained = 0.001f;
    for (int n = 18; n <= 35; ++n) {
        const std::string name = "DJI_00" + std::to_string(n) + ".JPG";
        const auto gray = kwarel::ioimage::converters::readLuminance8((dir / name).string());
        expectSameAsPlainSearch(gray, 0.001f, p, name + " from 0.001");
        chained = expectSameAsPlainSearch(gray, chained, p, name + " chained");
    }
}

TEST(AdaptiveExtraction, SameAsPlainSearchOnMultispectralBands)
{
    // The rig alignment's settings: every band of both captures, from 0.01 with the threshold
    // handed on; 16-bit bands through the extraction's band conversion.
    TILLORA_REQUIRE_SHARED_DATA(dir, "micasense_rededge");
    kwarel::ioimage::initialize(); // the image readers' drivers
    const OpenCvThreadLimit threads(2);
    FeatureExtractionParameters p;
    p.targetCount = 3000;
    float chained = 0.01f;
    for (const char* capture : {"IMG_0000", "IMG_0001"})
        for (int band = 1; band <= 5; ++band) {
            const std::string name = std::string(capture) + "_" + std::to_string(band) + ".tif";
            const auto image = corv::imageio::readImage((dir / name).string());
            ASSERT_TRUE(image) << name;
            chained = expectSameAsPlainSearch(bandToUInt8(*image, 0), chained, p, name);
        }
}

TEST(AdaptiveExtraction, SameAsPlainSearchOnTinyDronePhotos)
{
    // 48 x 36 pixels: too small for any keypoint, so every threshold is tried.
    TILLORA_REQUIRE_SHARED_DATA(dir, "webodm_fixtures");
    kwarel::ioimage::initialize();
    const FeatureExtractionParameters p;
    for (const char* name : {"tiny_drone_image.jpg", "tiny_drone_image_2.jpg"}) {
        const auto image = corv::imageio::readImage((dir / name).string());
        ASSERT_TRUE(image) << name;
        expectSameAsPlainSearch(bandToUInt8(*image, 0), 0.001f, p, name);
    }
}
