#pragma once

namespace kwarel::ioimage::gdal {

// Sends GDAL's messages (and libtiff's, which GDAL passes on) to the program's log instead of
// stderr, a repeated one once and then at each tenfold count. The shell calls it at start-up.
void routeGdalMessagesToLog();

} // namespace kwarel::ioimage::gdal
