#pragma once

#include "tellan/controllers/TopsMouseArea.h"

namespace tellan::entities {
// The application's key events as the mouse area hears them, and its panning and empty-zone
// states, which only tests and benchmarks look at.
struct TopsMouseAreaTestAccess {
    static void keyPressed(TopsMouseArea& area, QKeyEvent* event) { area.onKeyPressed(event); }
    static void keyReleased(TopsMouseArea& area, QKeyEvent* event) { area.onKeyReleased(event); }
    static bool spacePanning(const TopsMouseArea& area) { return area.m_spacePanning; }
    static bool emptyZoneToggled(const TopsMouseArea& area) { return area.m_emptyZoneToggle; }
    static const char* gestureProperty() { return TopsMouseArea::kGestureProperty; }
};
} // namespace tellan::entities
