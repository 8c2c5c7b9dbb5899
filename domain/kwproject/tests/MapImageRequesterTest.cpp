/*
 * Runs one requester through its life on a real GeoTIFF: a check says whether a new picture is
 * needed, a request starts the read, and a signal delivers the result. The requester remembers the
 * window and image id of the last good read, and later checks are answered against that memory.
 * The steps therefore depend on order, because each expectation builds on the state left by the
 * calls before it.
 */
#include "kwproject/DynamicMapImageRequester.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include <QGeoRectangle>
#include <QSignalSpy>

namespace {

class MapImageRequesterTest : public layer_testing::ProjectFolderTest {
protected:
    std::shared_ptr<GeoTiffImage> openCopy(const std::filesystem::path& source)
    {
        EXPECT_TRUE(copyIn(source, "img_requester.tif"));
        auto image = std::make_shared<GeoTiffImage>();
        EXPECT_TRUE(image->open(data + "img_requester.tif"));
        return image;
    }
};

QGeoRectangle shifted(const QGeoRectangle& region, double fractionNorth)
{
    QGeoRectangle moved = region;
    moved.translate(region.height() * fractionNorth, 0.0);
    return moved;
}

} // namespace

TEST_F(MapImageRequesterTest, ReadsTheVisibleWindowAndAsksAgainOnlyBeyondTheMargin)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    auto image = openCopy(dsm);
    const application::Uuid id = QUuid::createUuid();
    // The raster centre, a view of about 10 m x 10 m at zoom 22.
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    const QGeoRectangle view(QGeoCoordinate(lat + 0.00005, lon - 0.00006), QGeoCoordinate(lat - 0.00005, lon + 0.00006));

    DynamicMapImageRequester requester;
    // An invalid rectangle asks for nothing, even before the first read.
    EXPECT_FALSE(requester.checkUpdateMapImage(image, id, QGeoRectangle(), 22));
    EXPECT_TRUE(requester.checkUpdateMapImage(image, id, view, 22));
    EXPECT_EQ(requester.requestStatus(), QStringLiteral("START"));

    // The spy must exist before the request, since it records only signals sent after its
    // construction.
    QSignalSpy done(&requester, &DynamicMapImageRequester::updateMapImageDone);
    EXPECT_TRUE(requester.requestUpdateMapImage(image, id, view, 22, true, {}, {}, true, {}));
    ASSERT_TRUE(layer_testing::waitUntil([&] { return !done.isEmpty(); }, 120000));
    const auto result = done.first().at(0).value<readImage::Result>();
    EXPECT_EQ(result.error, readImage::Error::NONE);
    EXPECT_FALSE(result.image.isNull());
    EXPECT_EQ(requester.requestStatus(), "DONE");

    EXPECT_FALSE(requester.checkUpdateMapImage(image, id, view, 22));
    EXPECT_FALSE(requester.checkUpdateMapImage(image, id, shifted(view, 0.05), 22));
    EXPECT_TRUE(requester.checkUpdateMapImage(image, id, shifted(view, 0.3), 22));
    EXPECT_TRUE(requester.checkUpdateMapImage(image, QUuid::createUuid(), view, 22));

    // A failed read clears the last window.
    readImage::Result failed;
    failed.error = readImage::Error::FAILED;
    requester.processReadImage(failed, view);
    EXPECT_TRUE(requester.checkUpdateMapImage(image, id, view, 22));

    // A view outside the raster is discarded.
    done.clear();
    const QGeoRectangle far(QGeoCoordinate(10.0, 10.0), QGeoCoordinate(9.999, 10.001));
    requester.requestUpdateMapImage(image, id, far, 22, true, {}, {}, true, {});
    // The spy was cleared first; otherwise this wait would end at once on an earlier result.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return !done.isEmpty(); }, 60000));
    EXPECT_EQ(done.first().at(0).value<readImage::Result>().error, readImage::Error::DISCARDED);
}
