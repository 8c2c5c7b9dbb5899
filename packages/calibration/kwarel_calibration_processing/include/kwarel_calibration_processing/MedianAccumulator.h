#pragma once

#include <cstddef>
#include <vector>

namespace kwarel::calibration {

// Streaming median: the P-square estimate from five samples on, the exact median (upper middle
// for an even count) below.
class MedianAccumulator {
 public:
  MedianAccumulator();
  ~MedianAccumulator();
  MedianAccumulator(const MedianAccumulator&) = delete;
  MedianAccumulator& operator=(const MedianAccumulator&) = delete;
  MedianAccumulator(MedianAccumulator&&) noexcept;
  void add(double value);
  std::size_t count() const { return few_.size() < 5 ? few_.size() : count_; }
  double median() const;

 private:
  struct Estimator;
  std::vector<double> few_;
  std::size_t count_ = 0;
  Estimator* estimator_ = nullptr;
};

}  // namespace kwarel::calibration
