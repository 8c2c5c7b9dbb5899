#pragma once

#include <QtCore/qglobal.h>

#if defined(GEOGESTURES_BUILDING)
#define GEOGESTURES_EXPORT Q_DECL_EXPORT
#else
#define GEOGESTURES_EXPORT Q_DECL_IMPORT
#endif

namespace geogestures {

// The library's name as the program reports it among its components.
GEOGESTURES_EXPORT const char* libraryName();

} // namespace geogestures
