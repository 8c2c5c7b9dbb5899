// A tile server that never answers in time: after max(n x tileTimeout, 30 s) the render goes on
// without those tiles, logs the time-out and the missing tiles, and leaves their cells
// transparent. Long (about 30 s): its own label.
#include "RenderTestSupport.h"

#include "kwmap/MapService.h"

#include "testing/QmlTestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

TEST(MapRendererTimeout, UnansweredTilesTimeOutAndStayTransparent)
{
    tillora::testing::guiApplication();
    const auto ortho = rendertest::orthophoto();
    if (!ortho)
        GTEST_SKIP() << "shared data 'webodm_fixtures/orthophoto.tif' is not present";
    rendertest::TileServer tiles(*ortho, 19);
    tillora::testing::TempDir cache;
    MapService service;
    service.setMapType(application::MapType::SATELLITE);
    MapRenderer renderer(&service);
    MapRendererTestAccess::tileSource(renderer).setTemplate(BasemapTileSource::Style::SatelliteMapDay, tiles.urlTemplate());
    MapRendererTestAccess::tileSource(renderer).setCacheDirectory(QString::fromStdString(cache.path().string()));
    MapRenderer::Settings settings;
    settings.geoRectangle = rendertest::orthophotoBounds(*ortho);
    settings.size = QSize(400, 400);
    settings.showCompass = false;

    tiles.hangMs = 33000; // the first request holds the server past the time-out
    rendertest::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    const QImage image = renderer.render(settings, 1.0f, {});
    const qint64 elapsed = clock.elapsed();
    tiles.hangMs = 0;
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(elapsed, 29500);
    EXPECT_LT(elapsed, 33000);
    EXPECT_EQ(log.count("Tile request timed out. Some basemap tiles may not appear"), 1);
    EXPECT_GE(log.count("Tile could not be found"), 1);
    // Nothing arrived: the view is transparent away from the scale bar and the attribution.
    EXPECT_EQ(image.pixelColor(200, 150).alpha(), 0);
}
