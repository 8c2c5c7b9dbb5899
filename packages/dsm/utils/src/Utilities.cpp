/*
 * Settles the thread count of parallel work, fills name patterns with random digits and deletes a
 * temporary file when its holder ends.
 */
#include "kwarel_dsm/Utilities.h"

#include <omp.h>

#include <random>
#include <thread>

#include "kwarel_model/Callbacks.h"

namespace kwarel::dsm {

uint64_t selectThreadCount(uint64_t requested, model::LogFunction log) {
  const uint64_t n = requested == 0 ? static_cast<uint64_t>(omp_get_max_threads()) : requested;
  const uint64_t hw = std::thread::hardware_concurrency();
  // Zero means the hardware count is unknown. Without this early return every count would be
  // reported as too high.
  if (hw == 0) {
    model::callLog(log, model::LogLevel::Warning,
                   "Failed to determine the maximal number of available system threads. Processing is continuing "
                   "using " + std::to_string(n) + " threads.");
    return n;
  }
  if (n > hw)
    model::callLog(log, model::LogLevel::Warning,
                   "The selected thread count (" + std::to_string(n) +
                       ") is higher than std::thread::hardware_concurrency() (" + std::to_string(hw) +
                       "). This might decrease the performances");
  model::callLog(log, model::LogLevel::Debug, "The selected processing thread count is: " + std::to_string(n));
  return n;
}

std::string makeUniqueName(std::string pattern) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Seeded afresh on each call. The name is not checked against existing files.
  std::random_device device;
  std::mt19937 generator(device());
  std::uniform_int_distribution<int> digit(0, 15);
  for (char& c : pattern)
    if (c == '%') c = kDigits[digit(generator)];
  return pattern;
}

TemporaryFilePath::~TemporaryFilePath() {
  // A holder that was moved from has an empty path and no longer owns a file.
  if (path_.empty()) return;
  // The error_code overload reports failure without throwing, which would terminate the program
  // inside a destructor.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace kwarel::dsm
