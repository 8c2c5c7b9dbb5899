#pragma once

#include <array>
#include <cstdint>

namespace kwarel::reflectancetarget::orvelane {

// Constants of the Orvelane card payload. Cards are printed with these values; a reader with
// other values rejects every card. Five marker codes of radix 4 * 1005 hold the payload, so
// everything above the 12-bit check fits in one 64-bit word.
constexpr uint32_t kOrientationRadix = 4;
constexpr uint32_t kMarkerIdCount = 1024;  // ids of the classic ArUco dictionary
constexpr std::array<uint16_t, 19> kForbiddenIds{0,   1,   2,   3,   4,   5,   6,   7,   8,   15,
                                                 16,  31,  32,  63,  64,  127, 128, 255, 1023};
constexpr uint32_t kIdRadix = kMarkerIdCount - static_cast<uint32_t>(kForbiddenIds.size());
constexpr uint16_t kCheckStart = 0xFFF;
constexpr uint16_t kCheckGenerator = 0x80F;  // x^12 + x^11 + x^3 + x^2 + x + 1

constexpr uint32_t kCheckRadix = 1u << 12;
constexpr uint32_t kSerialHighRadix = 1u << 3;
constexpr uint32_t kSerialLowRadix = 1000;
constexpr uint32_t kReflectanceHighRadix = 1u << 2;
constexpr uint32_t kReflectanceLowRadix = 100;

// Band keys of the four reflectance values, in payload order: (central wavelength, FWHM).
constexpr std::array<std::array<uint32_t, 2>, 4> kBands{{{790, 40}, {735, 10}, {660, 40}, {550, 40}}};

} // namespace kwarel::reflectancetarget::orvelane
