// The mask-to-polygons step of a segmentation click on a 1024 x 576 mask, beside OpenCV's
// findContours + approxPolyDP on the same mask.
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include "kwsam/MaskPolygons.h"

namespace {

// A few overlapping blobs, a hole and specks, as the decoder's (transposed) mask image.
cv::Mat blobMask() {
  cv::Mat mask = cv::Mat::zeros(1024, 576, CV_8U);
  cv::ellipse(mask, {300, 400}, {180, 250}, 20, 0, 360, 255, cv::FILLED);
  cv::circle(mask, {150, 200}, 90, 255, cv::FILLED);
  cv::circle(mask, {320, 420}, 40, 0, cv::FILLED);
  for (int i = 0; i < 40; ++i) cv::circle(mask, {(i * 97) % 560 + 8, (i * 211) % 1000 + 12}, 3, 255, cv::FILLED);
  return mask;
}

void BM_MaskToPolygons(benchmark::State& state) {
  const cv::Mat mask = blobMask();
  for (auto _ : state) {
    const cv::Mat cleaned = kwsam::keepLargeComponents(kwsam::morphologicalClosing(mask), 0.1);
    benchmark::DoNotOptimize(kwsam::maskToPixelPolygons(cleaned, 1.0));
  }
}
BENCHMARK(BM_MaskToPolygons)->Unit(benchmark::kMillisecond);

// The parts: cleaning alone, tracing and simplification alone.
void BM_MaskCleaning(benchmark::State& state) {
  const cv::Mat mask = blobMask();
  for (auto _ : state) benchmark::DoNotOptimize(kwsam::keepLargeComponents(kwsam::morphologicalClosing(mask), 0.1));
}
BENCHMARK(BM_MaskCleaning)->Unit(benchmark::kMillisecond);

void BM_TraceAndSimplify(benchmark::State& state) {
  const cv::Mat cleaned = kwsam::keepLargeComponents(kwsam::morphologicalClosing(blobMask()), 0.1);
  for (auto _ : state) benchmark::DoNotOptimize(kwsam::maskToPixelPolygons(cleaned, 1.0));
}
BENCHMARK(BM_TraceAndSimplify)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
