/*
 * Exports the library's symbols while it is being built and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(KWMAPVIEW_BUILDING)
#define KWMAPVIEW_EXPORT Q_DECL_EXPORT
#else
#define KWMAPVIEW_EXPORT Q_DECL_IMPORT
#endif
