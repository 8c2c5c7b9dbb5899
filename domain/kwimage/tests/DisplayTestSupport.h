#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace display_testing {

// Runs the event loop until the condition holds; false after the time limit.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000);
// Overview builds write into the file: tests work on copies.
std::filesystem::path copyFixture(const std::filesystem::path& source, const std::filesystem::path& folder);
// python-gdal's read of a window at a buffer size (band 1-based), row by row.
std::optional<std::vector<double>> gdalWindow(const std::filesystem::path& file, int band, long xoff, long yoff,
                                              long xsize, long ysize, long bufx, long bufy);

} // namespace display_testing
