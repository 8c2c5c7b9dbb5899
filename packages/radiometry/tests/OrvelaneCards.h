#pragma once

// The marker codes a card printer puts on an Orvelane card, for making test cards: the fields laid
// out from the highest down, the 12-bit check over them, and the whole spread over five marker ids
// and orientations. The check is computed here on its own, so a card checks out only when the
// reader's check agrees with it.

#include "reflectancetarget/OrvelaneFormat.h"
#include "reflectancetarget/Payloads.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace radiometry_test {

inline uint16_t orvelaneCardCheck(uint64_t word)
{
    namespace f = kwarel::reflectancetarget::orvelane;
    uint16_t reg = f::kCheckStart;
    for (; word != 0; word >>= 8) {
        reg = static_cast<uint16_t>(reg ^ ((word & 0xFF) << 4));
        for (int bit = 0; bit < 8; ++bit) {
            const bool top = (reg & 0x800) != 0;
            reg = static_cast<uint16_t>((reg << 1) & 0xFFF);
            if (top) reg = static_cast<uint16_t>(reg ^ (f::kCheckGenerator & 0xFFF));
        }
    }
    return reg;
}

// Six codes, reference first, for a serial of 2000-9999 and factors of 0.100-0.499 in payload band
// order; std::invalid_argument outside.
inline std::vector<kwarel::reflectancetarget::OrvelaneMarkerCode> encodeOrvelanePayload(
    uint32_t serial, const std::array<float, 4>& factors)
{
    namespace f = kwarel::reflectancetarget::orvelane;
    if (serial < 2000 || serial > 9999) throw std::invalid_argument("Serial number out of range");
    std::array<uint32_t, 4> a{};
    std::array<uint32_t, 4> b{};
    for (size_t k = 0; k < 4; ++k) {
        const auto thousandths = static_cast<int>(std::lround(factors[k] * 1000.0f));
        if (thousandths < 100 || thousandths > 499) throw std::invalid_argument("Reflectance factor out of range");
        a[k] = static_cast<uint32_t>(thousandths / 100 - 1);
        b[k] = static_cast<uint32_t>(thousandths % 100);
    }
    uint64_t rest = 0;
    for (size_t k = 4; k-- > 0;) rest = rest * f::kReflectanceLowRadix + b[k];
    for (size_t k = 4; k-- > 0;) rest = rest * f::kReflectanceHighRadix + a[k];
    rest = rest * f::kSerialLowRadix + (serial - 2000) % 1000;
    rest = rest * f::kSerialHighRadix + (serial - 2000) / 1000;
    unsigned __int128 payload = static_cast<unsigned __int128>(rest) * f::kCheckRadix + orvelaneCardCheck(rest);

    std::vector<kwarel::reflectancetarget::OrvelaneMarkerCode> codes(6);
    codes[0] = {"255", 0};
    for (size_t k = 1; k < 6; ++k) {
        const auto digit = static_cast<uint32_t>(payload % f::kIdRadix);
        payload /= f::kIdRadix;
        const auto rotation = static_cast<int32_t>(payload % f::kOrientationRadix);
        payload /= f::kOrientationRadix;
        int id = static_cast<int>(digit);
        for (const uint16_t forbidden : f::kForbiddenIds)
            if (forbidden <= id) ++id;
        codes[k] = {std::to_string(id), rotation};
    }
    if (payload != 0) throw std::invalid_argument("Payload does not fit the card");
    return codes;
}

} // namespace radiometry_test
