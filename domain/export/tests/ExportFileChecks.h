#pragma once

#include "coordinates/LatLng.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QDeadlineTimer>
#include <QTest>

#include <filesystem>
#include <sstream>
#include <string>

// Small helpers of the tests that read exported files back with outside tools.
namespace exportChecks {

// The text single-quoted for the shell (paths of our own temporary folders, no quotes inside).
inline std::string shellQuoted(const std::string& text)
{
    return "'" + text + "'";
}

// A private copy of a shared data file, so no side file ever lands in the shared data.
using ::tillora::testing::privateCopy;

// EX_DSM1's georeference (gdalinfo): origin and pixel size in EPSG:32616.
constexpr double kDsmX0 = 296605.637969999981578, kDsmY0 = 4888250.940200001001358;
constexpr double kDsmPixelX = 0.031280000000008, kDsmPixelY = 0.031279999999745;

// WGS 84 position of a (fractional) pixel position of EX_DSM1, by cs2cs.
inline corv::coordinates::LatLng dsmLatLngOfPixel(double row, double col)
{
    std::ostringstream cmd;
    cmd.precision(17);
    cmd << "echo '" << kDsmX0 + col * kDsmPixelX << " " << kDsmY0 - row * kDsmPixelY
        << "' | cs2cs -f %.12f EPSG:32616 EPSG:4326";
    std::istringstream out(tillora::testing::runCommand(cmd.str()));
    corv::coordinates::LatLng p;
    out >> p.latitude >> p.longitude;
    return p;
}

// Spins the event loop until the condition holds; false after the time-out.
template <typename Condition>
bool waitUntil(Condition condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace exportChecks
