/*
 * Checks hull building, the uniting of polygon items and the reading of pixel values, partly on
 * made-up input and partly on shared rasters. The raster test copies a file into the project
 * folder, registers the copy with an image manager under the layer's id, and takes its positions
 * from the image's own transform before asking the extractor for values. Where the
 * gdallocationinfo tool gives an answer, it serves as a second opinion; where it gives none, that
 * comparison is skipped without failing. Decoding is also tested without a file, by passing
 * one-pixel images to the static band function.
 */
#include "kwproject/helpers/LayerImageValueExtractor.h"
#include "kwproject/helpers/geometry/GeometryItemHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "kwimage/ImageManager.h"

#include <QProcess>

using corv::coordinates::LatLng;

namespace {

// The ring is taken as given, neither closed nor checked, so a loose set of points can be passed
// as an outer ring.
corv::geometry::Geometry<> polygonOf(std::vector<LatLng> ring)
{
    corv::geometry::Geometry<> geometry;
    geometry.kind = corv::geometry::POLYGON;
    geometry.parts.resize(1);
    geometry.parts[0].outer = std::move(ring);
    return geometry;
}

} // namespace

TEST(ConvexHullTest, SmallInputsCollinearPointsAndASquare)
{
    corv::geometry::Geometry<> point;
    point.kind = corv::geometry::POINT;
    point.point = {55.5, 9.5};
    const auto single = helpers::geometry::convexHull(point);
    EXPECT_EQ(single.kind, corv::geometry::POINT);
    EXPECT_EQ(single.point.latitude, 55.5);

    corv::geometry::Geometry<> two;
    two.kind = corv::geometry::MULTIPOINT;
    two.parts.resize(1);
    two.parts[0].outer = {{55.5, 9.5}, {55.6, 9.6}};
    const auto pair = helpers::geometry::convexHull(two);
    EXPECT_EQ(pair.kind, corv::geometry::POLYGON);
    // Two points give a polygon of just those two, with no closing repeat, so a hull's ring can't
    // be assumed to be closed or to have an area.
    EXPECT_EQ(pair.parts[0].outer.size(), 2u);

    two.parts[0].outer = {{55.5, 9.5}, {55.55, 9.5}, {55.6, 9.5}, {55.52, 9.5}}; // one meridian
    const auto line = helpers::geometry::convexHull(two);
    // Points between the two ends drop out. The input is out of order, so its first and last
    // points aren't the ends of the segment.
    ASSERT_EQ(line.parts[0].outer.size(), 2u);

    // Four corners and the centre; a hole does not change the hull.
    auto square = polygonOf({{55.6, 9.5}, {55.6, 9.6}, {55.5, 9.6}, {55.5, 9.5}, {55.55, 9.55}});
    const auto hull = helpers::geometry::convexHull(square);
    ASSERT_EQ(hull.kind, corv::geometry::POLYGON);
    const auto& ring = hull.parts[0].outer;
    // Four corners and the repeat of the first one: the centre is gone and, unlike the two-point
    // result, this ring is closed.
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.front().latitude, ring.back().latitude);
    EXPECT_EQ(ring.front().longitude, ring.back().longitude);
    for (const auto& corner : ring)
        EXPECT_FALSE(corner.latitude == 55.55 && corner.longitude == 9.55);
    // Clockwise on a north-up map: the signed area (x east, y north) is negative.
    double twiceArea = 0.0;
    // Shoelace sum. The last point repeats the first, so stopping at i + 1 < size still takes in
    // the closing edge. For this square of 0.1 by 0.1 degrees it comes to about -0.02.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        twiceArea += ring[i].longitude * ring[i + 1].latitude - ring[i + 1].longitude * ring[i].latitude;
    EXPECT_LT(twiceArea, 0.0);
    EXPECT_EQ(ring[ring.size() - 2].longitude, 9.5); // ends with the smallest x

    corv::geometry::Geometry<> empty;
    EXPECT_EQ(helpers::geometry::convexHull(empty).kind, corv::geometry::NONE);
}

TEST(GeometryItemHelpersTest, UnitesItemsAndRefusesNullOnes)
{
    GeometryItem a(application::GeometryType::POLYGON);
    a.setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.6, 9.5), QGeoCoordinate(55.6, 9.6),
                                           QGeoCoordinate(55.5, 9.6), QGeoCoordinate(55.5, 9.5)})});
    GeometryItem b(application::GeometryType::POLYGON);
    b.setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.6, 9.55), QGeoCoordinate(55.6, 9.65),
                                           QGeoCoordinate(55.5, 9.65), QGeoCoordinate(55.5, 9.55)})});
    corv::geometry::Geometry<> target;
    // One null refuses the whole call: nothing of item a reaches the target, although a alone
    // could be used.
    GeometryItemHelpers::uniteGeometryItems(target, {&a, nullptr});
    EXPECT_EQ(target.kind, corv::geometry::NONE);
    GeometryItemHelpers::uniteGeometryItems(target, {&a, &b});
    ASSERT_EQ(target.kind, corv::geometry::POLYGON);
    // The items overlap between 9.55 and 9.6, so their union is one part reaching from 9.5 to
    // 9.65, and looking at the first part is enough.
    double west = 180, east = -180;
    for (const auto& p : target.parts[0].outer) {
        west = std::min(west, p.longitude);
        east = std::max(east, p.longitude);
    }
    EXPECT_NEAR(west, 9.5, 1e-9);
    EXPECT_NEAR(east, 9.65, 1e-9);
}

class ValueExtractorTest : public layer_testing::ProjectFolderTest {
protected:
    // Makes a layer with a fresh uuid and loads its raster. The checks inside don't stop the test,
    // so a layer comes back even when the copy or the load failed.
    std::unique_ptr<ImageLayer> layerOf(const std::filesystem::path& file)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(0);
        // Each call replaces the manager, which then knows just the new layer: finish with one
        // layer's image before making the next.
        manager = std::make_shared<ImageManager>();
        auto layer = std::make_unique<ImageLayer>(record, manager);
        // A private copy: opening a raster caches overviews and histograms beside it.
        const QString name = record.uuid().toString(QUuid::WithoutBraces) + ".tif";
        EXPECT_TRUE(copyIn(file, name));
        EXPECT_TRUE(manager->addGeoTiffImage(layer->id(), data + name));
        return layer;
    }
    std::shared_ptr<ImageManager> manager;
};

namespace {
// Returns one number for each line the tool prints, in band order. An empty result means the tool
// is missing, failed or took over 20 seconds, so callers must read it as no answer, not as a
// mismatch.
std::vector<double> gdalValues(const std::filesystem::path& file, double lon, double lat)
{
    QProcess process;
    // Longitude goes first, as the tool wants x before y. Nine decimals keep the position to about
    // a tenth of a millimetre; the default of six would round it to about a tenth of a metre.
    process.start("gdallocationinfo", {"-valonly", "-wgs84", layer_testing::q(file), QString::number(lon, 'f', 9),
                                       QString::number(lat, 'f', 9)});
    std::vector<double> values;
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return values;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        values.push_back(line.toDouble());
    return values;
}
} // namespace

TEST_F(ValueExtractorTest, OrthomosaicAndSurfaceModelAgreeWithGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    auto orthoLayer = layerOf(ortho);
    const auto transform = manager->geoTiffImage(orthoLayer->id())->geoImageTransform();
    LayerImageValueExtractor extractor(orthoLayer.get());
    // Halves address pixel centres: row 100.5 is the middle of pixel row 100. The last pair lies
    // in the first column.
    for (const auto& [row, col] : {std::pair{100.5, 100.5}, {10.5, 200.5}, {211.5, 0.5}}) {
        const auto position = transform.pixelToLatLng(row, col);
        const auto values = extractor.valuesAt(QGeoCoordinate(position.latitude, position.longitude));
        ASSERT_TRUE(values.has_value());
        ASSERT_EQ(values->size(), 4u);
        EXPECT_EQ((*values)[0].name, "Red");
        const auto gdal = gdalValues(ortho, position.longitude, position.latitude);
        if (gdal.size() == 4) {
            for (std::size_t band = 0; band < 4; ++band)
                EXPECT_EQ(std::get<int>((*values)[band].value), static_cast<int>(gdal[band])) << row << " " << band;
        }
    }
    // On the right edge: nothing; just inside: the last pixel.
    const auto edge = transform.pixelToLatLng(50.5, 212.0);
    // Column 212.0 is the outer border of the last pixel column, 211. The extra 1e-9 degrees keeps
    // rounding in the conversion from landing the position back inside.
    EXPECT_FALSE(extractor.valuesAt(QGeoCoordinate(edge.latitude, edge.longitude + 1e-9)).has_value());
    const auto inside = transform.pixelToLatLng(50.5, 211.9);
    EXPECT_TRUE(extractor.valuesAt(QGeoCoordinate(inside.latitude, inside.longitude)).has_value());

    extractor.setSkipAlpha(true);
    const auto centre = transform.pixelToLatLng(100.5, 100.5);
    EXPECT_EQ(extractor.valuesAt(QGeoCoordinate(centre.latitude, centre.longitude))->size(), 3u);

    auto dsmLayer = layerOf(dsm);
    const auto dsmTransform = manager->geoTiffImage(dsmLayer->id())->geoImageTransform();
    const auto point = dsmTransform.pixelToLatLng(1000.5, 300.5);
    const auto height = LayerImageValueExtractor(dsmLayer.get()).valuesAt(QGeoCoordinate(point.latitude, point.longitude));
    ASSERT_TRUE(height.has_value());
    ASSERT_EQ(height->size(), 1u);
    const auto gdal = gdalValues(dsm, point.longitude, point.latitude);
    if (!gdal.empty()) {
        EXPECT_NEAR(std::get<float>((*height)[0].value), gdal[0], 1e-4);
    }
}

TEST(ValueExtractorDecodingTest, TransparencyNaNAndWideIntegers)
{
    corv::image::Image<std::int32_t> rgba(corv::image::Matrix<std::int32_t>::Constant(1, 1, 0x00102030));
    EXPECT_FALSE(LayerImageValueExtractor::extractBandsValues(rgba, true, {0, 0}, false, true).has_value());
    // The cast gives a negative number, as a top byte of 0x80 or more does in a signed pixel, so
    // the bytes have to be masked out and not just shifted down.
    const auto opaque = LayerImageValueExtractor::extractBandsValues(
        corv::image::Image<std::int32_t>(corv::image::Matrix<std::int32_t>::Constant(1, 1, int(0xFF102030u))), true,
        {0, 0}, true, true);
    ASSERT_TRUE(opaque.has_value());
    ASSERT_EQ(opaque->size(), 3u);
    // The first band is the lowest byte: 0xFF102030 gives 0x30 first and 0x10 third, and the alpha
    // byte 0xFF is left out.
    EXPECT_EQ(std::get<int>((*opaque)[0].value), 0x30);
    EXPECT_EQ(std::get<int>((*opaque)[2].value), 0x10);

    corv::image::Image<float> nan(corv::image::Matrix<float>::Constant(1, 1, std::nanf("")));
    // A NaN pixel counts as no value at all and is not handed on as a number.
    EXPECT_FALSE(LayerImageValueExtractor::extractBandsValues(nan, false, {0, 0}, false, false).has_value());

    corv::image::Image<std::uint16_t> wide(corv::image::Matrix<std::uint16_t>::Constant(1, 1, 65535));
    const auto value = LayerImageValueExtractor::extractBandsValues(wide, false, {0, 0}, false, false);
    ASSERT_TRUE(value.has_value());
    // The largest 16-bit value has to widen to 65535; read as a signed 16-bit number it would be
    // -1.
    EXPECT_EQ(std::get<int>((*value)[0].value), 65535);
}

TEST(ValueExtractorDecodingTest, MissingImage)
{
    LayerImageValueExtractor extractor(nullptr);
    EXPECT_FALSE(extractor.valuesAt(QGeoCoordinate(1, 1)).has_value());
}
