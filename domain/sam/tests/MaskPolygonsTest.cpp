/*
 * Checks the steps from a decoder mask to geographic polygons: dropping small components, closing
 * narrow gaps, tracing outlines in pixels, then projecting them and clipping them to the visible
 * area. Pixel polygons have the column as x and the row as y, while geographic plane polygons have
 * latitude as x and longitude as y. The last test compares the traced areas with those from GDAL,
 * where Python and its GDAL bindings are installed.
 */
#include "kwsam/MapImageEncoder.h"
#include "kwsam/MaskPolygons.h"

#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <opencv2/imgproc.hpp>

#include "TestTransform.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <opencv2/imgcodecs.hpp>
#include <sstream>

namespace bg = boost::geometry;
using namespace kwsam;

namespace {

// The encoder object's mask helpers.
using Encoder = kwsam::SAMPipeline::MapImageEncoderImpl;

TEST(MaskPolygonsTest, SmallComponentsAreDropped) {
  cv::Mat mask = cv::Mat::zeros(100, 100, CV_8U);
  cv::rectangle(mask, cv::Rect(10, 10, 40, 40), 255, cv::FILLED);  // 1600 pixels
  cv::rectangle(mask, cv::Rect(70, 70, 12, 12), 255, cv::FILLED);  // 144: under a tenth
  cv::rectangle(mask, cv::Rect(70, 10, 13, 13), 255, cv::FILLED);  // 169: above a tenth
  // The limit is a share of the largest component, not of all set pixels: a tenth of 1600 is 160,
  // which drops 144 and keeps 169. A tenth of the total 1913 would be 191 and would drop both.
  const cv::Mat kept = Encoder::keepLargeComponents(mask, 0.1);
  EXPECT_EQ(cv::countNonZero(kept), 1600 + 169);
  EXPECT_EQ(kept.at<uint8_t>(75, 75), 0);
}

TEST(MaskPolygonsTest, ClosingFillsNarrowGaps) {
  cv::Mat mask = cv::Mat::zeros(40, 40, CV_8U);
  cv::rectangle(mask, cv::Rect(5, 5, 10, 20), 255, cv::FILLED);
  cv::rectangle(mask, cv::Rect(17, 5, 10, 20), 255, cv::FILLED);  // two-pixel gap
  // The first rectangle ends at column 14 and the second starts at 17, so row 10, column 15 lies
  // in the gap. An empty mask has to come back empty.
  EXPECT_EQ(Encoder::morphologicalClosing(mask).at<uint8_t>(10, 15), 255);
  EXPECT_TRUE(Encoder::morphologicalClosing(cv::Mat()).empty());
}

TEST(MaskPolygonsTest, MaskOutlinesBecomeValidPolygonsWithoutHoles) {
  // Decoder mask: rows 10-29, columns 30-69, with a hole.
  kwarel::sam::MaskMatrix mask = kwarel::sam::MaskMatrix::Zero(48, 80);
  // Eigen's block takes the start row and column, then the height and width: 20 rows by 40
  // columns, 800 pixels, of which the hole takes 64.
  mask.block(10, 30, 20, 40).setOnes();
  mask.block(15, 40, 8, 8).setZero();
  // maskImage() transposes, so the 48 x 80 mask becomes 80 rows by 48 columns.
  // maskToPixelPolygons() undoes this by taking the image row as x: mask column 30 is image row 30
  // and comes back as x = 30.
  const cv::Mat image = maskImage(mask);
  EXPECT_EQ(image.rows, 80);
  EXPECT_EQ(image.cols, 48);
  const PlaneMultiPolygon polygons = maskToPixelPolygons(image, 1.0);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_TRUE(polygons[0].inners().empty());
  EXPECT_TRUE(bg::is_valid(polygons));
  bg::model::box<PlanePoint> envelope;
  bg::envelope(polygons[0], envelope);
  EXPECT_DOUBLE_EQ(envelope.min_corner().x(), 30);  // x is the column
  // Outlines run along the outer pixel edges, not through the centres: columns 30 to 69 span 30 to
  // 70 and rows 10 to 29 span 10 to 30, hence the area 40 * 20 = 800.
  EXPECT_DOUBLE_EQ(envelope.max_corner().x(), 70);
  EXPECT_DOUBLE_EQ(envelope.min_corner().y(), 10);
  EXPECT_DOUBLE_EQ(envelope.max_corner().y(), 30);
  EXPECT_DOUBLE_EQ(bg::area(polygons[0]), 800.0);  // the hole is not kept
  EXPECT_TRUE(maskToPixelPolygons(cv::Mat::zeros(10, 10, CV_8U), 1.0).empty());
}

// Builds a visible area with latitude as x and longitude as y. The first point is repeated to
// close the ring, and correct() gives it the orientation that Boost.Geometry's area and
// intersection rely on.
PlanePolygon latLngBox(double south, double west, double north, double east) {
  PlanePolygon p;
  p.outer() = {{south, west}, {north, west}, {north, east}, {south, east}, {south, west}};
  bg::correct(p);
  return p;
}

TEST(MaskPolygonsTest, GeoPolygonsAreClippedToTheVisibleArea) {
  const auto transform = test::utmTransform(1.0, 100, 100);
  PlaneMultiPolygon square;
  square.resize(1);
  bg::read_wkt("POLYGON((10 10,10 90,90 90,90 10,10 10))", square[0]);
  bg::correct(square[0]);
  const auto topLeft = transform.pixelToLatLng(0, 0), bottomRight = transform.pixelToLatLng(100, 100);

  // One degree of margin on each side, so nothing is clipped. Row 0 is the northern edge, which is
  // why the southern limit comes from bottomRight.
  const PlanePolygon everything = latLngBox(bottomRight.latitude - 1, topLeft.longitude - 1, topLeft.latitude + 1,
                                            bottomRight.longitude + 1);
  const QList<QGeoPolygon> inside = Encoder::toGeoPolygons(square, transform, everything);
  ASSERT_EQ(inside.size(), 1);
  const auto path = inside[0].perimeter();
  EXPECT_EQ(path.first(), path.last());
  const auto corner = transform.pixelToLatLng(10, 10);
  // Without clipping, the ring still starts at its first WKT point, (10 10).
  EXPECT_NEAR(path.first().latitude(), corner.latitude, 1e-9);

  // Only the western half is visible.
  const auto middle = transform.pixelToLatLng(50, 50);
  const PlanePolygon west = latLngBox(bottomRight.latitude - 1, topLeft.longitude - 1, topLeft.latitude + 1,
                                      middle.longitude);
  const QList<QGeoPolygon> clipped = Encoder::toGeoPolygons(square, transform, west);
  ASSERT_EQ(clipped.size(), 1);
  // The margin of 1e-7 degrees, about a centimetre on the ground, allows for rounding where the
  // clip edge cuts the square.
  for (const auto& c : clipped[0].perimeter()) EXPECT_LE(c.longitude(), middle.longitude + 1e-7);

  // A visible area that misses the square and an empty one both give an empty list.
  const PlanePolygon elsewhere = latLngBox(10, 10, 11, 11);
  EXPECT_TRUE(Encoder::toGeoPolygons(square, transform, elsewhere).isEmpty());
  EXPECT_TRUE(Encoder::toGeoPolygons(square, transform, PlanePolygon()).isEmpty());
}

// GDAL's polygonize (4-connected) of the cleaned mask gives the same areas for shapes whose
// outlines simplification keeps (axis-aligned edges).
TEST(MaskPolygonsTest, AreasMatchGdalPolygonize) {
  if (!tillora::testing::hasCommand("/usr/bin/python3")) GTEST_SKIP() << "no python3";
  tillora::testing::TempDir dir;
  cv::Mat mask = cv::Mat::zeros(120, 90, CV_8U);
  cv::rectangle(mask, cv::Rect(5, 5, 30, 20), 255, cv::FILLED);
  // This and the next rectangle share their top left corner. The longer one adds 10 * 15 pixels
  // below, so the L has 1800 + 150 = 1950 pixels, and the separate 30 x 20 block, with 600, is
  // well above a tenth of that.
  cv::rectangle(mask, cv::Rect(50, 40, 30, 60), 255, cv::FILLED);
  cv::rectangle(mask, cv::Rect(50, 40, 10, 75), 255, cv::FILLED);  // an L
  const cv::Mat cleaned = Encoder::keepLargeComponents(Encoder::morphologicalClosing(mask), 0.1);
  const std::string png = (dir / "mask.png").string();
  ASSERT_TRUE(cv::imwrite(png, cleaned));
  // The script prints the rounded areas of the shapes with value 255, leaving out the background.
  // The PNG has no georeferencing, so GDAL's areas are in square pixels like ours.
  const std::string script =
      "from osgeo import gdal, ogr\n"
      "ds = gdal.Open('" + png + "'); band = ds.GetRasterBand(1)\n"
      "mem = ogr.GetDriverByName('Memory').CreateDataSource('m'); layer = mem.CreateLayer('p')\n"
      "layer.CreateField(ogr.FieldDefn('v', ogr.OFTInteger))\n"
      "gdal.Polygonize(band, None, layer, 0, [])\n"
      "print(' '.join(sorted(str(int(round(f.GetGeometryRef().GetArea()))) for f in layer if f.GetField('v') == 255)))\n";
  tillora::testing::TempDir scriptDir;
  const auto scriptPath = scriptDir.writeFile("polygonize.py", script);
  const auto output = tillora::testing::runCommandChecked("/usr/bin/python3 " + scriptPath.string() + " 2>/dev/null");
  if (!output) GTEST_SKIP() << "python3-gdal is not available";

  // The decoder mask is the transpose of the mask image.
  const PlaneMultiPolygon polygons = maskToPixelPolygons(cleaned, 1.0);
  // Reading the cleaned image as a transposed mask mirrors the shapes but leaves their areas as
  // they are, so the areas can be compared directly.
  std::vector<std::string> ours;
  for (const auto& p : polygons) ours.push_back(std::to_string(static_cast<long>(std::lround(bg::area(p)))));
  // Sorted as text, as Python sorts the strings in the script: "1950" comes before "600", where
  // numeric order would put it last.
  std::sort(ours.begin(), ours.end());
  std::string joined;
  for (const auto& a : ours) joined += (joined.empty() ? "" : " ") + a;
  std::string expected = *output;
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' ')) expected.pop_back();
  EXPECT_EQ(std::count(expected.begin(), expected.end(), ' '), 1) << expected;  // two shapes
  EXPECT_EQ(joined, expected);
}

}  // namespace
