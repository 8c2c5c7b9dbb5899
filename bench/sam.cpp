// The mask-to-polygons step of a segmentation click on a 1024 x 576 mask, beside OpenCV's
// findContours + approxPolyDP on the same mask; and one whole click (decoder run, cleaning,
// outlines, simplification, clipping) on the tiny test models over a 212 x 212 embedding.
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <boost/geometry.hpp>

#include "TestSupport.h"
#include "TestTransform.h"
#include "kwsam/EmbeddingsContainer.h"
#include "kwsam/MapImageEncoder.h"
#include "kwsam/MaskPolygons.h"

namespace {

// The encoder object's mask helpers.
using Encoder = kwsam::SAMPipeline::MapImageEncoderImpl;

// A few overlapping blobs, a hole and specks, as the decoder's (transposed) mask image.
cv::Mat blobMask() {
  // cv::Mat takes rows first, so this is 1024 rows of 576 columns, while the points below are (x,
  // y): x must stay under 576 and y under 1024.
  cv::Mat mask = cv::Mat::zeros(1024, 576, CV_8U);
  cv::ellipse(mask, {300, 400}, {180, 250}, 20, 0, 360, 255, cv::FILLED);
  cv::circle(mask, {150, 200}, 90, 255, cv::FILLED);
  // Drawn after the ellipse because it writes 0 over it; drawn first, the hole would be filled
  // again.
  cv::circle(mask, {320, 420}, 40, 0, cv::FILLED);
  // The remainders scatter the specks the same way in every run and keep them whole: x is 8 to 567
  // and y 12 to 1011, with radius 3. For i = 7 the centre is (679 % 560 + 8, 1477 % 1000 + 12) =
  // (127, 489).
  for (int i = 0; i < 40; ++i) cv::circle(mask, {(i * 97) % 560 + 8, (i * 211) % 1000 + 12}, 3, 255, cv::FILLED);
  return mask;
}

// Times cleaning and tracing together. The mask is drawn before the loop, so drawing is not
// counted, and the arguments match those of the two part benchmarks below, whose times should
// roughly add up to this one.
void BM_MaskToPolygons(benchmark::State& state) {
  const cv::Mat mask = blobMask();
  for (auto _ : state) {
    const cv::Mat cleaned = Encoder::keepLargeComponents(Encoder::morphologicalClosing(mask), 0.1);
    benchmark::DoNotOptimize(kwsam::maskToPixelPolygons(cleaned, 1.0));
  }
}
BENCHMARK(BM_MaskToPolygons)->Unit(benchmark::kMillisecond);

// The parts: cleaning alone, tracing and simplification alone.
void BM_MaskCleaning(benchmark::State& state) {
  const cv::Mat mask = blobMask();
  for (auto _ : state) benchmark::DoNotOptimize(Encoder::keepLargeComponents(Encoder::morphologicalClosing(mask), 0.1));
}
BENCHMARK(BM_MaskCleaning)->Unit(benchmark::kMillisecond);

void BM_TraceAndSimplify(benchmark::State& state) {
  // Cleaned once ahead of the loop, so that the time holds nothing but maskToPixelPolygons.
  const cv::Mat cleaned = Encoder::keepLargeComponents(Encoder::morphologicalClosing(blobMask()), 0.1);
  for (auto _ : state) benchmark::DoNotOptimize(kwsam::maskToPixelPolygons(cleaned, 1.0));
}
BENCHMARK(BM_TraceAndSimplify)->Unit(benchmark::kMillisecond);

// Works on the mask as drawn, specks included, with no cleaning. RETR_EXTERNAL returns outer
// borders alone, so the hole gives no contour, and CHAIN_APPROX_NONE keeps every border pixel,
// which leaves all the simplifying to approxPolyDP.
void BM_PeerFindContoursApprox(benchmark::State& state) {
  const cv::Mat mask = blobMask();
  for (auto _ : state) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    std::vector<std::vector<cv::Point>> simplified(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i) cv::approxPolyDP(contours[i], simplified[i], 1.0, true);
    benchmark::DoNotOptimize(simplified);
  }
}
BENCHMARK(BM_PeerFindContoursApprox)->Unit(benchmark::kMillisecond);

// One click as the pipeline answers it, on an embedding already held.
void BM_SegmentPerClick(benchmark::State& state) {
  // The key is declared first and so outlives both sessions, since locals are destroyed in reverse
  // order.
  kwarel::infer::test::ScopedTestKey key;
  kwarel::sam::EncoderSession encoder(INFER_TEST_DATA, kwarel::sam::silentHeraldCallback,
                                      kwarel::sam::Device::CPU_ONLY, false);
  kwarel::sam::DecoderSession decoder(INFER_TEST_DATA "/ortho212", kwarel::sam::silentHeraldCallback);
  constexpr int kSide = 212;
  kwarel::sam::ImageMatrix image(kSide, kSide);
  // A bright disc of radius 50 around column 106, row 90, on a dark ground. The edge is exclusive:
  // on row 90, column 155 gives 2401 and is bright, column 156 gives 2500 and is dark.
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      image(r, c) = (c - 106) * (c - 106) + (r - 90) * (r - 90) < 2500 ? 0xFFF0F0F0 : 0xFF101010;
  auto encoded = encoder.run(image);
  const auto transform = kwsam::test::utmTransform(0.1, kSide, kSide);
  const auto nw = transform.pixelToLatLng(0, 0), se = transform.pixelToLatLng(kSide, kSide);
  const QGeoRectangle bounds(QGeoCoordinate(nw.latitude, nw.longitude), QGeoCoordinate(se.latitude, se.longitude));
  kwsam::EmbeddingsContainer container;
  const QUuid layer = QUuid::createUuid();
  container.add(layer, QSize(kSide, kSide), bounds, transform, encoded.embeddings);
  kwsam::PlanePolygon visible;
  // The ring lists (latitude, longitude) pairs one degree beyond the image's corners and repeats
  // the first to close itself, so clipping has a polygon that surrounds the whole image.
  visible.outer() = {{se.latitude - 1, nw.longitude - 1}, {nw.latitude + 1, nw.longitude - 1},
                     {nw.latitude + 1, se.longitude + 1}, {se.latitude - 1, se.longitude + 1},
                     {se.latitude - 1, nw.longitude - 1}};
  // Gives the ring the direction and closure its polygon type expects, so the corners above may
  // run either way round.
  boost::geometry::correct(visible);
  const auto centre = transform.pixelToLatLng(90, 106);
  const QList<kwsam::MapPrompt> prompts{{QGeoCoordinate(centre.latitude, centre.longitude), 1}};
  // The encoder has already run and its embeddings are in the container under this layer's id, so
  // an iteration pays for generateMask alone.
  for (auto _ : state)
    benchmark::DoNotOptimize(kwsam::generateMask(container, decoder, layer, bounds, prompts, visible, 2.0));
}
BENCHMARK(BM_SegmentPerClick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
