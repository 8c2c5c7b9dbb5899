/*
 * Returns the library's fixed name as a static string that callers must not free.
 */
#include "geogestures/GeoGestures.h"

namespace geogestures {

const char* libraryName() { return "GeoGestures"; }

} // namespace geogestures
