#include "kwarel_calibration_processing/MedianAccumulator.h"

#include <algorithm>

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/median.hpp>
#include <boost/accumulators/statistics/stats.hpp>

namespace kwarel::calibration {

struct MedianAccumulator::Estimator {
  boost::accumulators::accumulator_set<double, boost::accumulators::stats<boost::accumulators::tag::median>> set;
};

MedianAccumulator::MedianAccumulator() = default;
MedianAccumulator::~MedianAccumulator() { delete estimator_; }
MedianAccumulator::MedianAccumulator(MedianAccumulator&& other) noexcept
    : few_(std::move(other.few_)), count_(other.count_), estimator_(other.estimator_) {
  other.estimator_ = nullptr;
}

void MedianAccumulator::add(double value) {
  if (!estimator_) estimator_ = new Estimator;
  estimator_->set(value);
  ++count_;
  if (few_.size() < 5) few_.push_back(value);
}

double MedianAccumulator::median() const {
  if (count_ == 0) return 0.0;
  // Below five samples the P-square estimator answers the third sample fed (0 before it), which
  // is no median of them: the exact median (upper middle) stands in.
  if (count_ < 5) {
    std::vector<double> sorted = few_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
  return boost::accumulators::median(estimator_->set);
}

}  // namespace kwarel::calibration
