#pragma once

// Insertion order for the Delaunay triangulations: a shuffle followed by the multiscale Hilbert
// order with median splits, the same order as the geometry library's own spatial sort, computed
// with the four quadrants of each level spread over a thread budget.
#include <omp.h>

#include <CGAL/algorithm.h>

#include <algorithm>
#include <boost/random/linear_congruential.hpp>
#include <boost/random/random_number_generator.hpp>
#include <cstddef>
#include <iterator>

namespace kwarel::dsm {

struct SpatialSortSettings {
  std::ptrdiff_t leafSize = 4;
  int threads = 1;
  std::ptrdiff_t multiscaleThreshold = 16;
  double multiscaleRatio = 0.25;
};

// Shuffles with rand48 in its default state, as the geometry library's spatial sort does, so
// that the same input always gives the same order.
template <class It>
void shuffleForInsertion(It first, It last) {
  using Diff = typename std::iterator_traits<It>::difference_type;
  boost::rand48 random;
  boost::random_number_generator<boost::rand48, Diff> rng(random);
  CGAL::cpp98::random_shuffle(first, last, rng);
}

namespace detail {

// Records with members x and y; axis 0 is x. `down` reverses the order.
template <class It>
It hilbertSplit(It first, It last, int axis, bool down) {
  if (first >= last) return first;
  const It middle = first + (last - first) / 2;
  using R = typename std::iterator_traits<It>::value_type;
  if (axis == 0) {
    if (down)
      std::nth_element(first, middle, last, [](const R& p, const R& q) { return q.x < p.x; });
    else
      std::nth_element(first, middle, last, [](const R& p, const R& q) { return p.x < q.x; });
  } else {
    if (down)
      std::nth_element(first, middle, last, [](const R& p, const R& q) { return q.y < p.y; });
    else
      std::nth_element(first, middle, last, [](const R& p, const R& q) { return p.y < q.y; });
  }
  return middle;
}

template <class It>
void hilbertSort(It first, It last, int axis, bool downA, bool downB, int budget, std::ptrdiff_t leaf) {
  if (last - first <= leaf) return;
  const int other = 1 - axis;
  const It m2 = hilbertSplit(first, last, axis, downA);
  It m1 = first, m3 = m2;
  if (budget <= 1) {
    m1 = hilbertSplit(first, m2, other, downB);
    m3 = hilbertSplit(m2, last, other, !downB);
    hilbertSort(first, m1, other, downB, downA, 1, leaf);
    hilbertSort(m1, m2, axis, downA, downB, 1, leaf);
    hilbertSort(m2, m3, axis, downA, downB, 1, leaf);
    hilbertSort(m3, last, other, !downB, !downA, 1, leaf);
    return;
  }
#pragma omp parallel sections num_threads(std::min(budget, 2))
  {
#pragma omp section
    m1 = hilbertSplit(first, m2, other, downB);
#pragma omp section
    m3 = hilbertSplit(m2, last, other, !downB);
  }
  int q = budget / 4, r = budget % 4;
  if (budget < 4) {
    q = 1;
    r = 0;
  }
#pragma omp parallel sections num_threads(std::min(budget, 4))
  {
#pragma omp section
    hilbertSort(first, m1, other, downB, downA, r >= 1 ? q + 1 : q, leaf);
#pragma omp section
    hilbertSort(m1, m2, axis, downA, downB, r >= 2 ? q + 1 : q, leaf);
#pragma omp section
    hilbertSort(m2, m3, axis, downA, downB, r >= 3 ? q + 1 : q, leaf);
#pragma omp section
    hilbertSort(m3, last, other, !downB, !downA, q, leaf);
  }
}

}  // namespace detail

// Sorts [first, last) in place (records with float members x and y); the caller shuffles first.
// The thread budget changes only who does the work, never the order.
template <class It>
void spatialSortParallel(It first, It last, const SpatialSortSettings& settings) {
  It middle = first;
  if (last - first >= settings.multiscaleThreshold) {
    middle = first + static_cast<std::ptrdiff_t>(static_cast<double>(last - first) * settings.multiscaleRatio);
    spatialSortParallel(first, middle, settings);
  }
  // Every level's Hilbert sort gets the whole thread budget.
  detail::hilbertSort(middle, last, 0, false, false, std::max(1, settings.threads), settings.leafSize);
}

}  // namespace kwarel::dsm
