/*
 * Runs the path from an image to geographic polygons: the encoder turns a synthetic picture into
 * embeddings, the container keeps them under a layer, and generateMask() finds them, runs the
 * decoder on the clicked points and returns polygons. The fixture encodes the picture before each
 * test, so the tests differ in layer, area, prompts and visible polygon alone.
 */
#include <gtest/gtest.h>

#include <boost/geometry.hpp>

#include "TestSupport.h"
#include "TestTransform.h"
#include "kwsam/EmbeddingsContainer.h"
#include "kwsam/MaskPolygons.h"

namespace bg = boost::geometry;
using namespace kwsam;

namespace {

// The tiny test decoder answers 48 x 80 masks.
constexpr int kRows = 48, kCols = 80;

class GenerateMaskTest : public ::testing::Test {
protected:
  // Members are built in declaration order and destroyed in reverse, so the key exists before both
  // sessions and outlives them.
  kwarel::infer::test::ScopedTestKey key;
  kwarel::sam::EncoderSession encoder{INFER_TEST_DATA, kwarel::sam::silentHeraldCallback,
                                      kwarel::sam::Device::CPU_ONLY, false};
  kwarel::sam::DecoderSession decoder{INFER_TEST_DATA, kwarel::sam::silentHeraldCallback};
  EmbeddingsContainer container;
  QUuid layer = QUuid::createUuid();
  corv::geoimage::GeoImageTransform transform = test::utmTransform(0.5, kRows, kCols);
  QGeoRectangle bounds;
  PlanePolygon visible;

  void SetUp() override {
    kwarel::sam::ImageMatrix image(kRows, kCols);
    // A light disc with a radius of about 14 pixels (14 * 14 = 196 < 200) around row 24, column
    // 40, on a dark ground. The tests click at its centre.
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) image(r, c) = (c - 40) * (c - 40) + (r - 24) * (r - 24) < 200 ? 0xFFF0F0F0 : 0xFF101010;
    auto encoded = encoder.run(image);
    // A fatal failure leaves SetUp at once and gtest then skips the test body, so no test runs on
    // an empty container.
    ASSERT_EQ(encoded.status, 0);
    const auto nw = transform.pixelToLatLng(0, 0), se = transform.pixelToLatLng(kRows, kCols);
    bounds = QGeoRectangle(QGeoCoordinate(nw.latitude, nw.longitude), QGeoCoordinate(se.latitude, se.longitude));
    // QSize is width first, so columns come before rows here, the other way round than in the
    // transform.
    container.add(layer, QSize(kCols, kRows), bounds, transform, encoded.embeddings);
    // Plane points hold latitude as x and longitude as y. The ring runs 0.01 degrees outside the
    // image on each side, so it cuts nothing off.
    visible.outer() = {{se.latitude - 0.01, nw.longitude - 0.01}, {nw.latitude + 0.01, nw.longitude - 0.01},
                       {nw.latitude + 0.01, se.longitude + 0.01}, {se.latitude - 0.01, se.longitude + 0.01},
                       {se.latitude - 0.01, nw.longitude - 0.01}};
    bg::correct(visible);
  }

  QGeoCoordinate at(double row, double col) const {
    const auto p = transform.pixelToLatLng(row, col);
    return {p.latitude, p.longitude};
  }
};

TEST_F(GenerateMaskTest, ClicksBecomeClosedPolygonsInsideTheLayer) {
  const QGeoRectangle area(at(5, 5), at(40, 70));
  const QList<QGeoPolygon> polygons = generateMask(container, decoder, layer, area, {{at(24, 40), 1}, {at(5, 5), 0}}, visible);
  EXPECT_FALSE(polygons.isEmpty());
  for (const QGeoPolygon& polygon : polygons) {
    const auto path = polygon.perimeter();
    // A closed ring repeats its first point, so even a triangle has four.
    ASSERT_GE(path.size(), 4);
    EXPECT_EQ(path.first(), path.last());
    for (const auto& c : path) {
      // The result has the column as x and the row as y. The 1e-6 margin below absorbs the
      // rounding of the trip to degrees and back.
      const Eigen::Vector2d colRow = transform.latLngToPixel({c.latitude(), c.longitude()});
      EXPECT_GE(colRow.x(), -1e-6);
      EXPECT_LE(colRow.x(), kCols + 1e-6);
      EXPECT_GE(colRow.y(), -1e-6);
      EXPECT_LE(colRow.y(), kRows + 1e-6);
    }
  }
  // Prompts all outside the embedding still run the decoder on the padding point alone.
  EXPECT_NO_THROW(generateMask(container, decoder, layer, area, {{QGeoCoordinate(10, 10), 1}}, visible));
}

TEST_F(GenerateMaskTest, NothingWithoutEmbeddingOrVisibleArea) {
  const QGeoRectangle area(at(5, 5), at(40, 70));
  EXPECT_TRUE(generateMask(container, decoder, QUuid::createUuid(), area, {{at(24, 40), 1}}, visible).isEmpty());
  EXPECT_TRUE(generateMask(container, decoder, layer, area, {{at(24, 40), 1}}, PlanePolygon()).isEmpty());
  // An area sticking out of the encoded image has no embedding.
  EXPECT_TRUE(generateMask(container, decoder, layer, QGeoRectangle(at(-50, -50), at(40, 70)), {{at(24, 40), 1}}, visible)
                  .isEmpty());
}

}  // namespace
