/*
 * Exports the library's symbols while it is being built and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(GEOGESTURES_BUILDING)
#define GEOGESTURES_EXPORT Q_DECL_EXPORT
#else
#define GEOGESTURES_EXPORT Q_DECL_IMPORT
#endif
