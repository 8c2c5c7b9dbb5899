#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_imageprocessing/gauss.h"

using namespace kwarel::calibration;

namespace {

FloatImage randomImage(int rows, int cols, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> value(0.0f, 255.0f);
  FloatImage image(rows, cols);
  for (int i = 0; i < image.size(); ++i) image.data()[i] = value(generator);
  return image;
}

// The same blur by OpenCV: the same taps along rows and columns, replicated borders.
FloatImage openCvBlur(const FloatImage& source, const std::vector<float>& kernel) {
  cv::Mat in(static_cast<int>(source.rows()), static_cast<int>(source.cols()), CV_32F,
             const_cast<float*>(source.data()));
  cv::Mat taps(1, static_cast<int>(kernel.size()), CV_32F, const_cast<float*>(kernel.data()));
  cv::Mat out;
  cv::sepFilter2D(in, out, CV_32F, taps, taps, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
  FloatImage result(source.rows(), source.cols());
  for (int r = 0; r < out.rows; ++r)
    for (int c = 0; c < out.cols; ++c) result(r, c) = out.at<float>(r, c);
  return result;
}

// The OpenMP team size of the calling thread for one block.
struct TeamSize {
  explicit TeamSize(int threads) : saved(omp_get_max_threads()) { omp_set_num_threads(threads); }
  ~TeamSize() { omp_set_num_threads(saved); }
  int saved;
};

// Threads of this process, as the kernel counts them.
int threadCount() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// A blur and a gradient under a budget of one thread and an OpenMP team size of 8: true when the
// process has as many threads afterwards as before.
bool passesOnOneThreadBudgetStartNoThread() {
  const FloatImage source = randomImage(1200, 1100, 5);
  FloatImage image = source;
  const int before = threadCount();
  ThreadBudgetScope budget(1);
  const TeamSize team(8);  // the OpenMP team size a pass would take
  gaussianBlur(image, 2.0);
  FloatImage magnitude, orientation;
  computeGradient(source, magnitude, orientation);
  return threadCount() == before;
}

std::string errorText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(GaussianKernel, RadiusAndTaps) {
  const std::pair<double, std::size_t> cases[] = {{0.5, 5}, {1.0, 7}, {1.6, 9}, {2.0, 11}, {3.0, 15}};
  for (const auto& [sigma, length] : cases) EXPECT_EQ(gaussianKernel(sigma).size(), length) << sigma;

  const std::vector<float> k = gaussianKernel(1.6);
  const double centre = 1.0 / (1.0 + 2.0 * (std::exp(-1 / 5.12) + std::exp(-4 / 5.12) + std::exp(-9 / 5.12) +
                                            std::exp(-16 / 5.12)));
  EXPECT_FLOAT_EQ(k[4], static_cast<float>(centre));
  double sum = 0;
  for (std::size_t i = 0; i < k.size(); ++i) {
    sum += k[i];
    EXPECT_EQ(k[i], k[k.size() - 1 - i]);
  }
  EXPECT_NEAR(sum, 1.0, 1e-6);
}

TEST(GaussianKernel, NonPositiveSigmaIsRejected) {
  for (double sigma : {0.0, -1.0, -1.6, std::nan(""), std::numeric_limits<double>::infinity()}) {
    const std::string text = errorText([sigma] { (void)gaussianKernel(sigma); });
    EXPECT_NE(text.find("invalid sigma"), std::string::npos) << sigma;
    EXPECT_EQ(text.rfind("[gauss.cpp:", 0), 0u);
  }
  FloatImage image = FloatImage::Constant(4, 4, 1.0f);
  EXPECT_THROW(gaussianBlur(image, 0.0), std::runtime_error);
  EXPECT_EQ(image, FloatImage::Constant(4, 4, 1.0f));
}

TEST(GaussianBlur, MatchesOpenCvSepFilter2D) {
  for (double sigma : {0.7, 1.6, 5.0}) {
    for (const auto& [rows, cols] : {std::pair{37, 53}, std::pair{5, 200}, std::pair{120, 3}}) {
      FloatImage image = randomImage(rows, cols, static_cast<unsigned>(rows * cols));
      const FloatImage expected = openCvBlur(image, gaussianKernel(sigma));
      gaussianBlur(image, sigma);
      EXPECT_LT((image - expected).cwiseAbs().maxCoeff(), 2e-3f) << sigma << " " << rows << "x" << cols;
    }
  }
}

TEST(GaussianBlur, ResultDoesNotDependOnTheThreadCount) {
  const FloatImage source = randomImage(391, 377, 3);
  FloatImage one = source, many = source;
  {
    ThreadBudgetScope budget(1);
    gaussianBlur(one, 2.0);
  }
  {
    ThreadBudgetScope budget(4);
    gaussianBlur(many, 2.0);
  }
  EXPECT_EQ(one, many);
  FloatImage magnitudeOne, orientationOne, magnitudeMany, orientationMany;
  {
    ThreadBudgetScope budget(1);
    computeGradient(source, magnitudeOne, orientationOne);
  }
  {
    ThreadBudgetScope budget(4);
    computeGradient(source, magnitudeMany, orientationMany);
  }
  EXPECT_EQ(magnitudeOne, magnitudeMany);
  EXPECT_EQ(orientationOne, orientationMany);
}

// The passes run on the calling thread's budget and open no OpenMP team of their own: with a
// budget of one thread, a large OpenMP team size starts no thread at all (an OpenMP team would
// start its workers and leave them spinning). Run in a fresh process, whose threads are all known.
TEST(GaussianBlurDeathTest, PassesStartNoThreadBeyondTheBudget) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(passesOnOneThreadBudgetStartNoThread() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(GaussianBlur, DotProductOrderIsFixed) {
  // One row, 9 taps: the output is (p0 + p2) + (p1 + p3) over taps 0..7, then tap 8.
  const std::vector<float> k = gaussianKernel(1.6);
  FloatImage row(1, 12);
  for (int c = 0; c < 12; ++c) row(0, c) = 1.0f + 0.37f * static_cast<float>(c * c);
  FloatImage out = row;
  convolveRows(out.data(), 0, 12, 0, 1, 1, 12, k.data(), 9);
  for (int c = 0; c < 12; ++c) {
    float w[9];
    for (int t = 0; t < 9; ++t) w[t] = row(0, std::clamp(c + t - 4, 0, 11));
    // The vector sums add block by block: 0 + first block, then + second block.
    float p[4];
    for (int j = 0; j < 4; ++j) p[j] = (0.0f + k[j] * w[j]) + k[4 + j] * w[4 + j];
    float expected = (p[0] + p[2]) + (p[1] + p[3]);
    expected += k[8] * w[8];
    EXPECT_EQ(out(0, c), expected) << c;
  }
}

TEST(GaussianBlur, ConstantImagesAndSingleRows) {
  FloatImage constant = FloatImage::Constant(30, 40, 7.25f);
  gaussianBlur(constant, 3.0);
  EXPECT_LT((constant.array() - 7.25f).abs().maxCoeff(), 1e-5f);

  FloatImage row = randomImage(1, 50, 9);
  const FloatImage before = row;
  const std::vector<float> k = gaussianKernel(1.0);
  convolveColumns(row.data(), 0, 50, 0, 1, 1, 50, k.data(), static_cast<int>(k.size()));
  EXPECT_LT((row - before).cwiseAbs().maxCoeff(), 1e-4f);
}

TEST(GaussianBlur, PartialRangesLeaveTheRestAlone) {
  FloatImage image = randomImage(20, 20, 4);
  const FloatImage before = image;
  const std::vector<float> k = gaussianKernel(1.0);
  convolveRows(image.data(), 5, 10, 2, 4, 20, 20, k.data(), static_cast<int>(k.size()));
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 20; ++c)
      if (r < 2 || r >= 4 || c < 5 || c >= 10) { EXPECT_EQ(image(r, c), before(r, c)); }
  EXPECT_NE(image(3, 7), before(3, 7));
}

TEST(GaussianBlur, SizeLimitsAndInvalidSizes) {
  const std::vector<float> k = gaussianKernel(1.6);
  std::vector<float> wide(65530, 1.0f);
  const std::string text = errorText([&] { convolveRows(wide.data(), 0, 65530, 0, 1, 1, 65530, k.data(), 9); });
  EXPECT_NE(text.find("conv_horizontal_sse out of bounds: 9+65530>= 65536"), std::string::npos) << text;
  std::vector<float> fits(65526, 1.0f);
  EXPECT_NO_THROW(convolveRows(fits.data(), 0, 65526, 0, 1, 1, 65526, k.data(), 9));
  const std::string tall = errorText([&] { convolveColumns(wide.data(), 0, 1, 0, 65530, 65530, 1, k.data(), 9); });
  EXPECT_NE(tall.find("conv_vertical_sse out of bounds: 9+65530>= 65536"), std::string::npos) << tall;

  // A tall image is refused before the row pass touches it.
  std::vector<float> column(65530);
  for (std::size_t i = 0; i < column.size(); ++i) column[i] = static_cast<float>(i % 7);
  const std::vector<float> copy = column;
  EXPECT_THROW(gaussianBlur(column.data(), 65530, 1, 1.6), std::runtime_error);
  EXPECT_EQ(column, copy);

  const std::string empty = errorText([] { gaussianBlur(nullptr, 0, 5, 1.0); });
  EXPECT_NE(empty.find("invalid convolution size: 0x5 (*) 7"), std::string::npos) << empty;
  EXPECT_EQ(empty.rfind("[gauss.cpp:", 0), 0u);
}

TEST(Gradient, RampAndBorders) {
  FloatImage ramp(6, 5);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 5; ++c) ramp(r, c) = static_cast<float>(c);
  FloatImage magnitude, orientation;
  computeGradient(ramp, magnitude, orientation);
  EXPECT_EQ(magnitude, FloatImage::Constant(6, 5, 2.0f));
  EXPECT_EQ(orientation, FloatImage::Zero(6, 5));

  FloatImage rows(4, 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) rows(r, c) = static_cast<float>(r * r);
  computeGradient(rows, magnitude, orientation);
  // y grows upwards: the row above minus the row below.
  EXPECT_EQ(magnitude(0, 1), 2.0f);   // 2 * (0 - 1)
  EXPECT_EQ(magnitude(2, 1), 8.0f);   // 1 - 9
  EXPECT_EQ(magnitude(3, 1), 10.0f);  // 2 * (4 - 9)
  EXPECT_FLOAT_EQ(orientation(2, 1), static_cast<float>(-M_PI / 2));

  FloatImage tooSmall(1, 4);
  EXPECT_THROW(computeGradient(tooSmall, magnitude, orientation), std::runtime_error);
}

TEST(GaussianBlur, ColumnPassEqualsRowPassOnTheTransposeBitForBit) {
  for (double sigma : {1.0, 1.6, 5.0}) {
    const std::vector<float> k = gaussianKernel(sigma);
    const int length = static_cast<int>(k.size());
    FloatImage image = randomImage(45, 71, 21);  // 71 columns: full and partial column blocks
    FloatImage transposed = image.transpose();
    convolveColumns(image.data(), 0, 71, 0, 45, 45, 71, k.data(), length);
    convolveRows(transposed.data(), 0, 45, 0, 71, 71, 45, k.data(), length);
    EXPECT_EQ(image, FloatImage(transposed.transpose())) << sigma;
  }
}
