#pragma once

#include "agIndex/FalseColorComposite.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>

// The program's composite type enumeration (common enums), declared opaque here so that this
// library stays free of Qt.
namespace application {
enum class FalseColorCompositeType : int;
}

// The predefined false-colour composites of the three image families, keyed by the program's
// composite type: multispectral camera images (below 100), satellite
// products (100-199), 8-bit RGB images (200-299). Immutable after first use; lookups copy.
namespace corv::falseColorComposite {

const std::unordered_map<application::FalseColorCompositeType, std::string>& compositeNames();
const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& multispectralComposites();
const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& rgbComposites();
const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& satelliteComposites();

// The name of a type below 300; none for unknown types (100 included).
std::optional<std::string> compositeName(application::FalseColorCompositeType type);
// A copy of a table entry; none when the table has no such type.
std::optional<FalseColorCompositeData> findComposite(const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& table,
                                                     application::FalseColorCompositeType type);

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
