/*
 * Checks how a georeferenced image is placed on a map: a coordinate anchors it and a matrix maps
 * image pixels to map pixels around that anchor. Populating computes both from the image's
 * transform and the zoom level, so the tests set the zoom first. A refused image must leave the
 * former placement in place. Further tests pin the change signals and the order of signals and
 * properties in the meta-object.
 */
#include "kwmap/MapImageData.h"

#include "kwimage/ImageUrls.h"
#include "testing/Command.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <QGeoRectangle>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A north-up image of 212 by 212 pixels of about 0.5 m in UTM zone 15N. The negative y scale is
// there because rows run down while northings run up.
corv::geoimage::GeoImageTransform orthophoto()
{
    Eigen::Matrix3d m;
    m << 0.500329000000042, 0, 576667.262870999984443, 0, -0.500135896226637, 5188223.147699999623001, 0, 0, 1;
    return corv::geoimage::GeoImageTransform(corv::geoimage::GeoImageTransformUnits("EPSG:32615", m, 212, 212));
}

QPointF project(const QMatrix4x4& m, double x, double y)
{
    // The matrix works on homogeneous coordinates, so the result has to be divided by w.
    const QVector4D v = m * QVector4D(static_cast<float>(x), static_cast<float>(y), 0, 1);
    return {v.x() / v.w(), v.y() / v.w()};
}

} // namespace

TEST(MapImageData, ZoomLevelTolerance)
{
    MapImageData data;
    data.setZoomLevel(19);
    QSignalSpy zoom(&data, &MapImageData::zoomLevelChanged);
    // A step of 5e-10 counts as no change. qFuzzyCompare on doubles would report one, as it allows
    // only about one part in 1e12.
    data.setZoomLevel(19.0000000005);
    EXPECT_EQ(zoom.count(), 0);
    data.setZoomLevel(19.1);
    EXPECT_EQ(zoom.count(), 1);
}

TEST(MapImageData, SignalsKeepTheirMetaObjectIndices)
{
    const QMetaObject& meta = MapImageData::staticMetaObject;
    // indexOfSignal counts inherited methods too; subtracting the offset gives the index within
    // this class. Reordering or inserting signals shifts these numbers. Index 4 is not checked
    // here.
    const int offset = meta.methodOffset();
    struct Case {
        const char* signature;
        int index;
    };
    for (const Case& c : {Case{"visibleChanged()", 0}, Case{"imageSourceChanged()", 1}, Case{"transformChanged()", 2},
                          Case{"coordinateChanged()", 3}, Case{"zoomLevelChanged()", 5}})
        EXPECT_EQ(meta.indexOfSignal(c.signature) - offset, c.index) << c.signature;
    const char* properties[] = {"visible", "imageSource", "transform", "coordinate", "zoomLevel"};
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(meta.property(meta.propertyOffset() + i).name(), properties[i]);
}

TEST(MapImageData, ImageIdTogglesTheSource)
{
    MapImageData data;
    QSignalSpy source(&data, &MapImageData::imageSourceChanged);
    const QUuid id = QUuid::createUuid();
    // Setting the same id again still changes the source text, so each call is announced. After
    // three calls the text is back at the plain URL.
    data.setImageId(id);
    data.setImageId(id);
    data.setImageId(id);
    EXPECT_EQ(source.count(), 3);
    EXPECT_EQ(data.imageSource(), imageurls::imageUrl(id)); // "", url, url?, url
}

TEST(MapImageData, PlacementAtTheImageCentre)
{
    MapImageData data;
    data.setZoomLevel(19);
    ASSERT_TRUE(data.populate(orthophoto()));
    const auto centre = orthophoto().pixelToLatLng(106, 106);
    EXPECT_NEAR(data.coordinate().latitude(), centre.latitude, 1e-12);
    EXPECT_NEAR(data.coordinate().longitude(), centre.longitude, 1e-12);
    // Pixel 106 is half of 212, the image centre, and has to land on the origin because the
    // coordinate anchors that point.
    const QPointF middle = project(data.transform(), 106, 106);
    EXPECT_NEAR(middle.x(), 0.0, 0.01);
    EXPECT_NEAR(middle.y(), 0.0, 0.01);
    const QPointF corner = project(data.transform(), 0, 0);
    EXPECT_LT(corner.x(), 0.0);
    EXPECT_LT(corner.y(), 0.0);
    // The corner's offset in EPSG:3857 metres (cs2cs) at zoom 19, where a map pixel is 0.2986 m.
    const auto out = tillora::testing::runCommandChecked(
        "printf '576667.262871 5188223.1477\\n576720.297745 5188170.133191\\n' | cs2cs -f %.6f EPSG:32615 EPSG:3857");
    if (out) {
        double x0, y0, z0, x1, y1;
        ASSERT_EQ(std::sscanf(out->c_str(), "%lf %lf %lf %lf %lf", &x0, &y0, &z0, &x1, &y1), 5);
        // At zoom 19 the world is 256 * 2^19 = 2^27 pixels wide, so 40075016.69 m / 134217728
        // gives 0.2986 m.
        const double metresPerPixel = 2 * 20037508.342789244 / std::ldexp(1.0, 27);
        EXPECT_NEAR(corner.x(), (x0 - x1) / metresPerPixel, 0.02);
        // The operands are swapped compared with x because northings grow upwards and map pixels
        // downwards.
        EXPECT_NEAR(corner.y(), (y1 - y0) / metresPerPixel, 0.02);
    }

    auto* copy = data.copy();
    EXPECT_EQ(copy->transform(), data.transform());
    EXPECT_EQ(copy->coordinate(), data.coordinate());
    // The copy has no parent to delete it, so the caller owns it.
    EXPECT_EQ(copy->parent(), nullptr);
    delete copy;
}

TEST(MapImageData, PolarImagesAreRefused)
{
    Eigen::Matrix3d m;
    // Pixel (5, 5) of this 10 by 10 image maps to (0, 0), the North Pole, where the Web Mercator
    // northing is infinite.
    m << 1, 0, -5, 0, -1, 5, 0, 0, 1;
    const corv::geoimage::GeoImageTransform polar(corv::geoimage::GeoImageTransformUnits("EPSG:3995", m, 10, 10));
    MapImageData data;
    ASSERT_TRUE(data.populate(orthophoto()));
    const auto before = data.transform();
    EXPECT_FALSE(data.populate(polar));
    EXPECT_EQ(data.transform(), before);
    EXPECT_NEAR(data.coordinate().latitude(), 46.84, 0.01);
}

TEST(MapImageData, RegionPlacement)
{
    MapImageData data;
    data.setZoomLevel(19);
    const auto t = orthophoto();
    const auto tl = t.pixelToLatLng(0, 0), centre = t.pixelToLatLng(106, 106);
    // This region ends at the image centre and so covers only the upper left quarter, which moves
    // the anchor north of the centre.
    ASSERT_TRUE(data.populateForRegion(t, QGeoRectangle(QGeoCoordinate(tl.latitude + 1, tl.longitude - 1),
                                                        QGeoCoordinate(centre.latitude, centre.longitude))));
    EXPECT_GT(data.coordinate().latitude(), centre.latitude);
    // Repopulating reuses the transform given before. The region now covers the whole image, so
    // the anchor returns to its centre; a region that misses the image is refused.
    ASSERT_TRUE(data.repopulate({tl.latitude + 1, tl.longitude - 1}, {centre.latitude - 1, centre.longitude + 1}));
    EXPECT_NEAR(data.coordinate().latitude(), centre.latitude, 1e-4);
    EXPECT_FALSE(data.repopulate({10, 10}, {9, 11}));
}
