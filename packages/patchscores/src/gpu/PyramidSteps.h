#pragma once

namespace kwarel::imageprocessing {

// The pyramid's order of steps, shared by the host and the device builders: the initial
// halvings, then level 0 and every further level, each the halving of the previous unfiltered
// level, appended (filtered when a filter is given) by `append`.
template <typename Halve, typename Append>
void runPyramidSteps(unsigned initialHalvings, unsigned levelCount, Halve&& halve, Append&& append) {
  for (unsigned h = 0; h < initialHalvings; ++h) halve();
  append();
  for (unsigned level = 1; level < levelCount; ++level) {
    halve();
    append();
  }
}

}  // namespace kwarel::imageprocessing
