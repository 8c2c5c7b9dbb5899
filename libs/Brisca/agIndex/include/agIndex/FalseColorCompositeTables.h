#pragma once

#include "agIndex/FalseColorComposite.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>

// The predefined false-colour composites of the three image families, keyed by the values of the
// program's composite type enumeration: multispectral camera images (below 100), satellite
// products (100-199), 8-bit RGB images (200-299). Immutable after first use; lookups copy.
namespace corv::falseColorComposite {

const std::unordered_map<std::int32_t, std::string>& compositeNames();
const std::map<std::int32_t, FalseColorCompositeData>& multispectralComposites();
const std::map<std::int32_t, FalseColorCompositeData>& rgbComposites();
const std::map<std::int32_t, FalseColorCompositeData>& satelliteComposites();

// The name of a type below 300; none for unknown types (100 included).
std::optional<std::string> compositeName(std::int32_t type);
// A copy of a table entry; none when the table has no such type.
std::optional<FalseColorCompositeData> findComposite(const std::map<std::int32_t, FalseColorCompositeData>& table,
                                                     std::int32_t type);

// The pixel functions of the RGB composites.
namespace pixel {
std::uint8_t red(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t green(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t blue(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t meanOfRedAndGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t greenMinusRed(std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::uint8_t excessGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b);
} // namespace pixel

} // namespace corv::falseColorComposite
