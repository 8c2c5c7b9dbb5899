#pragma once

// Keys of a capture's start and end in a map of capture dates (the image information's keys 0
// and 2).
namespace captureDates {

enum Key : int { START = 0, END = 2 };

} // namespace captureDates
