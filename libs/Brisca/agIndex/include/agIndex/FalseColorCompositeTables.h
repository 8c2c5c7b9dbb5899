#pragma once

#include "agIndex/FalseColorComposite.h"

#include <cstdint>
#include <map>
#include <unordered_map>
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

} // namespace corv::falseColorComposite
